// Saving series through the info question, the info input and the save
// dialog, reading them back, the two-channel files with their additional
// info, and the info texts of the loaded series.
#include "dateitest.h"
#include "ui/wertliste.h"

#include "data/textdatei.h"
#include "data/kurvenspeicher.h"
#include "kleinerdatentraeger.h"
#include "ui/mylabel.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace dateitest;

// Each test builds its own GuiTest and works on the widget inside it. Dialogs are answered by the
// script t.skript, so an answer has to be queued before the click that opens the dialog; the
// script also records the calls, which the tests then inspect.
class TestSpeichern : public QObject
{
    Q_OBJECT
private slots:
    void rundreise_data();
    void rundreise();
    void zweiKurvenJeEineDatei_data();
    void zweiKurvenJeEineDatei();
    void weitereDateiVorhanden_data();
    void weitereDateiVorhanden();
    void vollerDatentraeger_data();
    void vollerDatentraeger();
    void kopfzeilenSindKeineWerte_data();
    void kopfzeilenSindKeineWerte();
    void ungueltigeZeilenRundreise();
    void fremdeInfoWirdAngeboten_data();
    void fremdeInfoWirdAngeboten();
    void abgebrochen_data();
    void abgebrochen();
    void ohneWerte();
    void nichtSchreibbar();
    void zweiKanal_data();
    void zweiKanal();
    void zweiKanalZusatzinfos_data();
    void zweiKanalZusatzinfos();
    void infosMessreihe_data();
    void infosMessreihe();
};

// QFINDTESTDATA resolves the name relative to this source file among other places and returns an
// empty string if nothing is found.
static QString probe(const QString &name)
{
    return QFINDTESTDATA(QStringLiteral("data/") + name);
}

static QStringList dateiZeilen(const QString &pfad)
{
    QFile f(pfad);
    // A file that cannot be opened gives an empty list, so the comparison in the calling test
    // fails on the content instead of needing a check of its own.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return data::textZeilen(data::dekodiere(f.readAll(), data::Kodierung::Windows1250));
}

/// "Datei &speichern...": the info question answered with ja or nein, the
/// info input (for ja) with @p eingabe unless it is null, the save dialog with @p ziel.
static void speichere(GuiTest &t, bool ja, const QString &eingabe, const QString &ziel)
{
    t.w->infos_speichern();
    MyFrame *frage = rahmen("Speicherung der Messreihe");
    // A failing check returns from this helper only. The test is marked as failed, but the caller
    // goes on with its next statement.
    QVERIFY(frage);
    // "ja" is the preselected choice, so only "nein" needs a click on its button.
    if (!ja)
        frage->auswahl2->click();
    // Queued before the click because with "nein" that click leads straight to the save dialog.
    // With "ja" the answer waits until the info input has been confirmed.
    t.skript.datei(ziel);
    knopf(frage, "weiter")->click();
    if (!ja)
        return;
    MyFrame *info = rahmen("Messreihen-Infos");
    QVERIFY(info);
    QVERIFY(info->eingabe1);
    // Null and empty differ here: a null string leaves the preset text, while "" clears the field.
    // The row "Info leer" relies on that, since a test for isEmpty() would save the old info
    // "Start" instead.
    if (!eingabe.isNull())
        info->eingabe1->setText(eingabe);
    knopf(info, "weiter")->click();
}

void TestSpeichern::rundreise_data()
{
    QTest::addColumn<bool>("ja");
    QTest::addColumn<QString>("eingabe");     // null: keep the preset text
    QTest::addColumn<QString>("zeile1");
    // Ten times ten characters make 100. The cut to 80 ends exactly behind a word and its blank,
    // so the expected first line has a trailing blank.
    const QString hundert = QString("Messreihe ").repeated(10);
    QTest::newRow("ja, Vorgabe aus der Datei") << true << QString() << "Kleine und große Werte";
    QTest::newRow("ja, Zeilenumbruch wird Blank") << true << "Messung A\nzweite Zeile" << "Messung A zweite Zeile";
    QTest::newRow("ja, 100 Zeichen werden 80") << true << hundert << hundert.left(80);
    QTest::newRow("ja, Umlaute") << true << QString::fromUtf8("Säure – Gefäß Č") << QString::fromUtf8("Säure – Gefäß Č");
    // "nein" enters no info: the file keeps the one the curve has
    QTest::newRow("nein: die Info der Kurve bleibt") << false << QString() << "Kleine und große Werte";
}

void TestSpeichern::rundreise()
{
    QFETCH(bool, ja);
    QFETCH(QString, eingabe);
    QFETCH(QString, zeile1);
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath("runde.vxl");
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, probe("exponent.vxl"));
    // Kept as copies, because the later load replaces the contents of the widget.
    const QVector<double> x = w->xWerte, y = w->yWerte;
    // Clearing after the load makes the save dialog the first recorded call, which the checks
    // below fetch with value(0).
    t.skript.leeren();
    speichere(t, ja, eingabe, ziel);

    // value(0) gives a default-constructed call if no dialog came up, so the test then fails at a
    // comparison and not at an invalid index.
    const dialoge::Aufruf dlg = t.skript.aufrufe().value(0);
    QCOMPARE(dlg.art, dialoge::Art::DateiSpeichern);
    QCOMPARE(dlg.titel, QString("Dateinamen eingeben"));
    QCOMPARE(dlg.vorgabe, "Messung_" + QDate::currentDate().toString("dd.MM.yy") + ".vxl");
    QCOMPARE(dlg.filter, QString("vexolab (*.vxl)"));
    QCOMPARE(t.skript.letzter().art, dialoge::Art::Information);
    QCOMPARE(t.skript.letzter().titel, QString("Datei wurde gespeichert"));
    QCOMPARE(t.skript.letzter().text, QString("<b>Die Daten wurden als 'runde.vxl'\nim aktuellen Pfad gespeichert.</b>"));
    QCOMPARE(t.status(), QString("Die Messwerte wurden gespeichert!"));
    QCOMPARE(w->letzteSpeicherDatei, ziel);
    // The widget keeps the typed text cut to 80 characters but with its line break. Only the file
    // gets a blank in its place, which is why this does not simply compare with zeile1.
    QCOMPARE(w->messInfos, eingabe.isNull() ? zeile1 : eingabe.left(80));
    const QStringList zeilen = dateiZeilen(ziel);
    QCOMPARE(zeilen.value(0), zeile1);
    QCOMPARE(zeilen.value(1), QString("sec\tmA"));
    // Info line and unit line, then one line for each value pair.
    QCOMPARE(zeilen.size(), 2 + x.size());

    // read back through the GUI: every value as it was
    lade(t, ziel, "ja");
    // The answer "ja" lets the new file replace the loaded curve, so one curve remains. With
    // "nein", as used in other tests, the old curve stays and the new one is added.
    QCOMPARE(w->kurvenAnzahl, 1);
    QCOMPARE(w->xWerte, x);
    QCOMPARE(w->yWerte, y);
    QCOMPARE(w->xEinheiten, QStringList{"sec"});
    QCOMPARE(w->yEinheiten, QStringList{"mA"});
    // Loading strips the info. In the 100-character row the file line ends with a blank, the info
    // in the widget does not.
    QCOMPARE(w->kurvenInfos, QStringList{zeile1.trimmed()});
}

/// The values of curve @p k (0-based) of the store.
static QPair<QVector<double>, QVector<double>> kurve(MyWidget *w, int k)
{
    // The ranges are rebuilt first, so that the span read next matches the current store.
    w->bereicheNeuBilden();
    // The end is exclusive, hence the length ende - anfang. The first curve of titration.vxl with
    // its five values has the span 0 to 5 and yields mid(0, 5).
    const auto [anfang, ende] = data::kurvenSpanne(w->kurvenBereiche, k);
    return {w->xWerte.mid(anfang, ende - anfang), w->yWerte.mid(anfang, ende - anfang)};
}

// A typed info applies to curve 1 only. In both rows the second file is expected to carry the info
// its curve was loaded with.
void TestSpeichern::zweiKurvenJeEineDatei_data()
{
    QTest::addColumn<bool>("ja");
    QTest::addColumn<QString>("info1");
    QTest::newRow("ja: eingegebene Info für Kurve 1") << true << "zwei Kurven";
    // This is the info line of titration.vxl itself; nothing is typed in this row, so the text
    // serves purely as the expected value.
    QTest::newRow("nein: jede Datei mit der Info ihrer Kurve") << false
        << QString::fromUtf8("Probe Nr. 3 – Salzsäure mit Natronlauge, 20 °C, Gefäß B");
}

void TestSpeichern::zweiKurvenJeEineDatei()
{
    QFETCH(bool, ja);
    QFETCH(QString, info1);
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath("beide.vxl");
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, probe("titration.vxl"));
    lade(t, probe("exponent.vxl"), "nein");
    QCOMPARE(w->kurvenAnzahl, 2);
    // Both curves are copied before saving, since the loads at the end replace the store they come
    // from.
    const auto kurve1 = kurve(w, 0), kurve2 = kurve(w, 1);
    // Together the two spans have to cover the whole store, so no value is lost between them or
    // counted twice.
    QCOMPARE(kurve1.first.size() + kurve2.first.size(), w->wertAnzahl);
    // with two curves the labels carry colour markup ...
    QCOMPARE(w->xEinheitLabel->text(), QString("<font color=darkBlue>ml</font>"));
    t.skript.leeren();
    speichere(t, ja, ja ? info1 : QString(), ziel);
    // Only one name is chosen in the dialog. The second is derived from it by putting _2 before
    // the suffix: beide.vxl becomes beide_2.vxl.
    QCOMPARE(t.skript.letzter().titel, QString("Dateien wurden gespeichert"));
    QCOMPARE(t.skript.letzter().text, QString("<b>Die Kurven wurden einzeln als 'beide.vxl' (Kurve 1) und "
                                              "'beide_2.vxl' (Kurve 2)\nim aktuellen Pfad gespeichert.</b>"));
    QCOMPARE(t.status(), QString("Die Messwerte wurden gespeichert!"));
    // ... but each unit line holds its curve's units as the labels show them
    QCOMPARE(dateiZeilen(ziel).mid(0, 2), (QStringList{info1, "ml\tpH"}));
    QCOMPARE(dateiZeilen(ordner.filePath("beide_2.vxl")).mid(0, 2),
             (QStringList{QString::fromUtf8("Kleine und große Werte"), "sec\tmA"}));

    // each file reads back as its curve, value by value
    lade(t, ziel, "alle Kurven");
    // "alle Kurven" is the answer when two curves are present, and it drops both. Before the next
    // load only one is left, so the answer there is "ja" again.
    QCOMPARE(w->kurvenAnzahl, 1);
    QCOMPARE(w->xWerte, kurve1.first);
    QCOMPARE(w->yWerte, kurve1.second);
    QCOMPARE(w->kurvenInfos, QStringList{info1});
    lade(t, ordner.filePath("beide_2.vxl"), "ja");
    QCOMPARE(w->kurvenAnzahl, 1);
    QCOMPARE(w->xWerte, kurve2.first);
    QCOMPARE(w->yWerte, kurve2.second);
    QCOMPARE(w->xEinheiten, QStringList{"sec"});
    QCOMPARE(w->yEinheiten, QStringList{"mA"});
}

void TestSpeichern::weitereDateiVorhanden_data()
{
    QTest::addColumn<QString>("antwort");
    QTest::newRow("ersetzen") << "ersetzen";
    QTest::newRow("abbrechen") << "abbrechen";
}

// The user chose only the name of curve 1: an existing file of curve 2 is
// replaced only after asking.
void TestSpeichern::weitereDateiVorhanden()
{
    QFETCH(QString, antwort);
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath("beide.vxl"), ziel2 = ordner.filePath("beide_2.vxl");
    // The content is unlike both loaded curves, so a look at the bytes or at the first line shows
    // whether the file was replaced.
    const QByteArray alt = "andere Messung\nml\tpH\n1\t2\n";
    schreibe(ziel2, alt);
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, probe("titration.vxl"));
    lade(t, probe("exponent.vxl"), "nein");
    // Read after both loads, so it is the state that a cancelled save has to leave behind.
    const QString status = t.status();
    t.skript.leeren();
    // This answer is queued before speichere() queues the file name, although the dialogs appear
    // the other way round: the save dialog first, the question second. The script has to match
    // answers by kind of dialog, not by the order in which they were queued.
    t.skript.knopf(antwort);
    speichere(t, false, QString(), ziel);
    QCOMPARE(anzahl(t.skript, dialoge::Art::Frage), 1);
    // Call 0 is the save dialog, so the question is found at index 1.
    const dialoge::Aufruf frage = t.skript.aufrufe().value(1);
    QCOMPARE(frage.titel, QString("Dateien ersetzen?"));
    QVERIFY2(frage.text.contains("'beide_2.vxl'"), qPrintable(frage.text));
    if (antwort == "ersetzen") {
        QCOMPARE(t.skript.letzter().titel, QString("Dateien wurden gespeichert"));
        QCOMPARE(dateiZeilen(ziel2).value(0), QString::fromUtf8("Kleine und große Werte"));
        QVERIFY(QFile::exists(ziel));
    } else {
        // Cancelling must leave both files alone. Not even curve 1 may exist afterwards, so the
        // question has to be asked before the first file is written; otherwise half of the save
        // would remain.
        QCOMPARE(anzahl(t.skript, dialoge::Art::Information), 0);
        QCOMPARE(t.status(), status);
        QFile f(ziel2);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), alt);
        QVERIFY(!QFile::exists(ziel));
    }
    QCOMPARE(w->kurvenAnzahl, 2);
}

// Each row has header lines that could be taken for measurements: "1 2" reads as a value pair, and
// so does the unit line of the last row, which is 1 and 2 separated by a tab.
void TestSpeichern::kopfzeilenSindKeineWerte_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("xEinheit");
    QTest::addColumn<QString>("yEinheit");
    QTest::newRow("Info ein Datum") << "12.05.2023" << "ml" << "pH";
    QTest::newRow("Info nur Ziffern") << "2" << "sec" << "pH";
    QTest::newRow("Info zwei Zahlen") << "1 2" << "sec" << "pH";
    QTest::newRow("Info leer") << "" << "sec" << "pH";
    QTest::newRow("Einheiten 10^3 und %") << "Probe" << "10^3" << "%";
    QTest::newRow("Einheiten ---") << "Probe" << "---" << "---";
    QTest::newRow("Datum und Ziffern als Einheiten") << "12.05.2023" << "1" << "2";
}

void TestSpeichern::kopfzeilenSindKeineWerte()
{
    QFETCH(QString, info);
    QFETCH(QString, xEinheit);
    QFETCH(QString, yEinheit);
    QTemporaryDir ordner;
    const QString quelle = ordner.filePath("quelle.vxl");
    const QString ziel = ordner.filePath("ziel.vxl");
    // The units come from this source file, whereas the info is typed while saving and takes the
    // place of "Start".
    schreibe(quelle, ("Start\n" + xEinheit + '\t' + yEinheit + "\n1\t3\n2\t4\n").toUtf8());
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, quelle);
    // Checks the first load already: if the unit line were read as a pair, an additional value
    // would stand in front of 1 and 2.
    QCOMPARE(w->xWerte, (QVector<double>{1, 2}));
    speichere(t, true, info, ziel);
    QCOMPARE(dateiZeilen(ziel).mid(0, 2), (QStringList{info, xEinheit + '\t' + yEinheit}));

    // the reload holds exactly the saved values, no pair made of the header
    lade(t, ziel, "ja");
    QCOMPARE(w->xWerte, (QVector<double>{1, 2}));
    QCOMPARE(w->yWerte, (QVector<double>{3, 4}));
    QCOMPARE(t.listenZeilen(), (QStringList{"1.  1/3", "2.  2/4"}));
    // An empty info still occupies an entry. In the row "Info leer" the list holds one empty
    // string, so infos and curves keep the same index.
    QCOMPARE(w->kurvenInfos, QStringList{info});
    QCOMPARE(w->xEinheitLabel->text(), xEinheit);
    QCOMPARE(w->yEinheitLabel->text(), yEinheit);
    QCOMPARE(t.geladeneDatei(), "geladene Datei:  " + ziel);
}

void TestSpeichern::ungueltigeZeilenRundreise()
{
    // Skipped lines of a damaged file are gone; what is saved reads back
    // exactly, without a note about skipped lines.
    QTemporaryDir ordner;
    const QString quelle = ordner.filePath("kaputt.vxl");
    const QString ziel = ordner.filePath("repariert.vxl");
    schreibe(quelle, "Info\nml\tpH\n1 2 3\n6 1e309\n2,5\t-1e-300\n" + QByteArray(100000, '1') + "\n1e308 7\n");
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, quelle);
    const QVector<double> x{1, 2.5, 1e308}, y{2, -1e-300, 7};
    QCOMPARE(w->xWerte, x);
    QCOMPARE(w->yWerte, y);
    QVERIFY2(t.status().endsWith("2 Zeilen ohne gültiges Zahlenpaar übersprungen (erste: Zeile 4)"), qPrintable(t.status()));

    speichere(t, false, QString(), ziel);
    lade(t, ziel, "ja");
    QCOMPARE(w->xWerte, x);
    QCOMPARE(w->yWerte, y);
    QCOMPARE(t.geladeneDatei(), "geladene Datei:  " + ziel);
    // The save has put its own message into the status; loading an intact file has to clear it
    // again.
    QVERIFY(t.status().isEmpty());
}

void TestSpeichern::fremdeInfoWirdAngeboten_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QPoint>("xZelle");     // row, column as x, y
    QTest::addColumn<QPoint>("yZelle");
    QTest::addColumn<QString>("info");
    // The cells need not share a row: x starts in row 5, y in row 6. The expected info ends with a
    // blank, which is kept in the saved line and stripped on loading.
    QTest::newRow("GCG") << "lauf.GCG" << QPoint(5, 1) << QPoint(6, 0) << QString::fromUtf8("Probe A Säule 1 x ");
    QTest::newRow("vxc mit txt") << "essig.vxc" << QPoint(0, 0) << QPoint(0, 1)
                                 << QString::fromUtf8("Essigsäure-Titration, Gruppe Weiß");
    QTest::newRow("WER") << "abkuehlung.WER" << QPoint(18, 0) << QPoint(18, 1)
                         << QString::fromUtf8("Abkühlkurve Wasser, Temperatur in Grad Celcius");
}

void TestSpeichern::fremdeInfoWirdAngeboten()
{
    QFETCH(QString, datei);
    QFETCH(QPoint, xZelle);
    QFETCH(QPoint, yZelle);
    QFETCH(QString, info);
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath("fremd.vxl");
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, probe(datei));
    // The first click picks the cell for x, the second the one for y. QPoint::x() carries the row
    // here, so the arguments are row and column in that order.
    klicke(t, xZelle.x(), xZelle.y());
    klicke(t, yZelle.x(), yZelle.y());
    // Objects released with deleteLater() go away only when an event loop handles the request, and
    // this test runs none. Sending the events by hand clears them before the frames of the save
    // are looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The frames are opened step by step instead of through speichere(), because the preset text
    // has to be read before the input is confirmed.
    w->infos_speichern();
    MyFrame *frage = rahmen("Speicherung der Messreihe");
    QVERIFY(frage);
    knopf(frage, "weiter")->click();
    MyFrame *eingabe = rahmen("Messreihen-Infos");
    QVERIFY(eingabe);
    QCOMPARE(eingabe->eingabe1->text(), info);
    t.skript.datei(ziel);
    knopf(eingabe, "weiter")->click();

    QCOMPARE(dateiZeilen(ziel).value(0), info);
    lade(t, ziel, "ja");
    QCOMPARE(w->kurvenInfos, QStringList{info.trimmed()});
}

// The three rows stop the save at successive stages, and the test expects the same untouched state
// after each of them.
void TestSpeichern::abgebrochen_data()
{
    QTest::addColumn<QString>("wo");
    QTest::newRow("Infofrage abbrechen") << "Frage";
    QTest::newRow("Infoeingabe abbrechen") << "Eingabe";
    QTest::newRow("Speicherdialog abbrechen") << "Dialog";
}

void TestSpeichern::abgebrochen()
{
    QFETCH(QString, wo);
    QTemporaryDir ordner;
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, probe("titration.vxl"));
    // Status and info are noted after loading and compared at the end, so a cancelled save may
    // change neither.
    const QString status = t.status();
    const QString infos = w->messInfos;
    t.skript.leeren();
    w->infos_speichern();
    MyFrame *frage = rahmen("Speicherung der Messreihe");
    QVERIFY(frage);
    if (wo == "Frage") {
        knopf(frage, "abbrechen")->click();
    } else {
        knopf(frage, "weiter")->click();
        MyFrame *info = rahmen("Messreihen-Infos");
        QVERIFY(info);
        if (wo == "Eingabe") {
            // The typed text has to be discarded along with the frame; the comparison of messInfos
            // below would show it if it had been taken over.
            info->eingabe1->setText("verworfen");
            knopf(info, "abbrechen")->click();
        } else {
            knopf(info, "weiter")->click();     // the script answers nothing: cancelled
        }
    }
    QVERIFY(!rahmen("Speicherung der Messreihe"));
    QVERIFY(!rahmen("Messreihen-Infos"));
    // Only the last row gets as far as the save dialog. The other two have to end before it opens.
    QCOMPARE(anzahl(t.skript, dialoge::Art::DateiSpeichern), wo == "Dialog" ? 1 : 0);
    QCOMPARE(anzahl(t.skript, dialoge::Art::Information), 0);
    QCOMPARE(t.status(), status);
    QCOMPARE(w->messInfos, infos);
    QVERIFY(w->letzteSpeicherDatei.isEmpty());
    QCOMPARE(w->wertAnzahl, 5);
    QVERIFY(QDir(ordner.path()).entryList(QDir::Files).isEmpty());
}

void TestSpeichern::ohneWerte()
{
    GuiTest t;
    // Goes through the keyboard shortcut and so covers its binding too. With no values loaded, one
    // message is expected and the info question must not open.
    t.druecke(QKeySequence("Ctrl+S"));
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().titel, QString("Es liegen keine Messwerte vor!"));
    QCOMPARE(t.skript.letzter().text, QString("<b>Zuerst eine Datei mit Messwerten laden!</b>"));
    QVERIFY(!rahmen("Speicherung der Messreihe"));
}

void TestSpeichern::nichtSchreibbar()
{
    QTemporaryDir ordner;
    // Neither "fehlt" nor "unter" exists below the temporary folder. A missing folder makes the
    // write fail for every user, even for one to whom file permissions do not apply.
    const QString ziel = ordner.filePath("fehlt/unter/ordner.vxl");
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, probe("titration.vxl"));
    const QString status = t.status();
    t.skript.leeren();
    speichere(t, false, QString(), ziel);
    QCOMPARE(t.skript.letzter().art, dialoge::Art::Warnung);
    QCOMPARE(t.skript.letzter().titel, QString("Datei nicht gespeichert"));
    // the reason in German, not the C library's English
    QCOMPARE(t.skript.letzter().text, QString::fromUtf8("Die Datei '%1' konnte nicht gespeichert werden:\n"
                                                        "Der Ordner '%2' existiert nicht.")
                                          .arg(ziel, QDir::toNativeSeparators(ordner.filePath("fehlt/unter"))));
    // A failed save must not look like a success: there is no confirmation, the status stays as it
    // was, and the values remain loaded for another attempt.
    QCOMPARE(anzahl(t.skript, dialoge::Art::Information), 0);
    QCOMPARE(t.status(), status);
    QVERIFY(!QFile::exists(ziel));
    QCOMPARE(w->wertAnzahl, 5);
}

void TestSpeichern::vollerDatentraeger_data()
{
    QTest::addColumn<int>("werte");        // values of curve 1
    QTest::addColumn<int>("werte2");       // values of a second curve, 0: none
    QTest::addColumn<qint64>("frei");
    QTest::addColumn<QString>("voll");     // the file the full-disk text names
    // The 1400 lines take about 13.6 kB in the form messreihe() writes them, well over the 8192
    // bytes left.
    QTest::newRow("1400 Werte, 8 kB frei") << 1400 << 0 << qint64(8192) << "messung.vxl";
    QTest::newRow("3 Werte, Datenträger ganz voll") << 3 << 0 << qint64(0) << "messung.vxl";
    // Here the first curve would fit and the second would not. The test still expects the old
    // messung.vxl, so no file may be replaced until the data of both curves has been written.
    QTest::newRow("zwei Kurven, die zweite passt nicht") << 3 << 1400 << qint64(8192) << "messung_2.vxl";
}

// Saving over an older file on a full disk: the old file stays byte for
// byte, nothing is reported as saved, and the warning says the disk is full.
void TestSpeichern::vollerDatentraeger()
{
    QFETCH(int, werte);
    QFETCH(int, werte2);
    QFETCH(qint64, frei);
    QFETCH(QString, voll);
    QTemporaryDir quelle;
    auto messreihe = [&](const QString &name, int n) {
        QByteArray b = "Essigsäure 0,1 M\nml\tpH\n";
        // The second column repeats after 100 lines: i = 150 gives x = 75 and y = 7 + 50 · 0.01 =
        // 7.5.
        for (int i = 0; i < n; ++i)
            b += QByteArray::number(i * 0.5) + '\t' + QByteArray::number(7 + (i % 100) * 0.01) + '\n';
        schreibe(quelle.filePath(name), b);
        return quelle.filePath(name);
    };
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, messreihe("a.vxl", werte));
    if (werte2 > 0)
        lade(t, messreihe("b.vxl", werte2), "nein");
    // The source files lie in the ordinary temporary folder; only the target is on the small disk,
    // so the loads take none of its space.
    KleinerDatentraeger d;
    QVERIFY(d.gueltig());
    const QString ziel = d.datei("messung.vxl");
    const QByteArray alt = "alte Messung\nml\tpH\n0\t2.5\n1\t3.5\n";
    // The older file has to be written before fuellen(), which leaves only frei bytes.
    schreibe(ziel, alt);
    const QString status = t.status();
    t.skript.leeren();
    QVERIFY(d.fuellen(frei));
    speichere(t, false, QString(), ziel);
    // Called ahead of the checks, because a failing check returns at once and would skip it.
    d.freigeben();

    QCOMPARE(anzahl(t.skript, dialoge::Art::Information), 0);
    QCOMPARE(t.skript.letzter().art, dialoge::Art::Warnung);
    QCOMPARE(t.skript.letzter().titel, QString("Datei nicht gespeichert"));
    const QString text = t.skript.letzter().text;
    // The exact wording is demanded only if echt() holds. The remaining checks, such as the
    // unchanged old file and the absence of a confirmation, apply in either case.
    if (d.echt())
        QVERIFY2(text.startsWith(QString::fromUtf8("Auf dem Datenträger ist nicht genug Platz für die Datei '%1'. "
                                                   "Bitte an einem anderen Ort speichern oder Platz schaffen.")
                                     .arg(voll)),
                 qPrintable(text));
    QVERIFY(!text.contains("Unbekannter Fehler"));
    QCOMPARE(t.status(), status);
    QFile f(ziel);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), alt);
    // When the second curve does not fit, no partial file of it may be left behind. In the rows
    // with one curve this holds trivially.
    QVERIFY(!QFile::exists(d.datei("messung_2.vxl")));
    // The loaded values survive the failed save, those of the second curve included.
    QCOMPARE(w->wertAnzahl, werte + werte2);
}

void TestSpeichern::zweiKanal_data()
{
    QTest::addColumn<QStringList>("kanalEinheiten");
    QTest::addColumn<QString>("y1");
    QTest::addColumn<QString>("y2");
    QTest::addColumn<QString>("xLabel");
    QTest::newRow("mit Einheiten") << QStringList{"pH", QString::fromUtf8("°C")} << "pH" << QString::fromUtf8("°C")
                                   << "sec";
    QTest::newRow("ohne Einheiten") << QStringList{} << "---" << "---" << "sec";
    // The label may carry the colour markup of a two-curve display. The file is still expected to
    // hold the plain unit "sec".
    QTest::newRow("X-Beschriftung mit Farbe") << QStringList{"pH", "mV"} << "pH" << "mV"
                                              << "<font color=darkBlue>sec</font>";
}

void TestSpeichern::zweiKanal()
{
    QFETCH(QStringList, kanalEinheiten);
    QFETCH(QString, y1);
    QFETCH(QString, y2);
    QFETCH(QString, xLabel);
    QTemporaryDir ordner;
    // The two-channel files have fixed names without a path, so the current directory decides
    // where they go. Declared after ordner, this object is destroyed before it, while the folder
    // still exists.
    ArbeitsOrdner hier(ordner.path());
    GuiTest t;
    MyWidget *w = t.w.get();
    w->kanal1X = {0, 1, 2.5};
    w->kanal1Y = {7, 6.5, 1e-05};
    w->kanal2X = {0, 1, 2.5};
    // 123456789 needs nine digits; written with the usual six it would become 1.23457e+08 and not
    // read back as the same value. 1e-05 tests the same at the small end.
    w->kanal2Y = {20, 21, 123456789};
    w->kanalEinheiten = kanalEinheiten;
    w->xEinheitLabel->setText(xLabel);
    const QString datum = "04.09.2023 10:15";

    // Saving a channel also puts its unit into the y label, so the label is checked after each
    // call. The infos of both calls collect in kurvenInfos, while messInfos holds only the later
    // one.
    w->speichere2Kanal("zweiKanal-1.vxl", datum);
    QCOMPARE(w->yEinheitLabel->text(), y1);
    QCOMPARE(t.status(), QString("Die Messwerte wurden gespeichert!"));
    w->speichere2Kanal("zweiKanal-2.vxl", datum);
    QCOMPARE(w->yEinheitLabel->text(), y2);
    const QString info1 = "2-Kanalmessung vom 04.09.2023 10:15, 3 Messwerte: 1. Messreihe";
    const QString info2 = "2-Kanalmessung vom 04.09.2023 10:15, 3 Messwerte: 2. Messreihe";
    QCOMPARE(w->messInfos, info2);
    QCOMPARE(w->kurvenInfos, (QStringList{info1, info2}));
    QVERIFY(w->zweiKanalGespeichert);
    QCOMPARE(dateiZeilen("zweiKanal-1.vxl"), (QStringList{info1, "sec\t" + y1, "0\t7", "1\t6.5", "2.5\t1e-05"}));
    QCOMPARE(dateiZeilen("zweiKanal-2.vxl"), (QStringList{info2, "sec\t" + y2, "0\t20", "1\t21", "2.5\t123456789"}));

    // Set before the call to lade_2Kanal(), which reads the two files back from the current
    // directory and stores channel 2 behind channel 1.
    w->zweiKanalLaden = true;
    w->lade_2Kanal();
    QCOMPARE(w->kurvenAnzahl, 2);
    QCOMPARE(w->xWerte, (QVector<double>{0, 1, 2.5, 0, 1, 2.5}));
    QCOMPARE(w->yWerte, (QVector<double>{7, 6.5, 1e-05, 20, 21, 123456789}));
    // The ends are exclusive: the first curve takes the indices 0 to 2 and the second 3 to 5.
    QCOMPARE(w->kurvenEnden, (QVector<int>{3, 6}));
    QCOMPARE(w->xEinheiten, (QStringList{"sec", "sec"}));
    QCOMPARE(w->yEinheiten, (QStringList{y1, y2}));
    QCOMPARE(w->kurvenInfos, (QStringList{info1, info2}));
    // The text between prefix and "Uhr" is not compared, only the fixed parts around it.
    QVERIFY(w->messInfos.startsWith("2-Kanalmessung vom "));
    QVERIFY(w->messInfos.endsWith(" Uhr"));
    // the redraw colours the labels of two curves; the units are those of the files
    QVERIFY(w->xEinheitLabel->text().contains("sec"));
    QVERIFY(w->yEinheitLabel->text().contains(y1));
    QVERIFY(w->xEinheitLabel->isVisible() && w->y2EinheitLabel && w->y2EinheitLabel->isVisible());
    // The flag was set by the two saves and is expected to be cleared once the data has been
    // loaded.
    QVERIFY(!w->zweiKanalGespeichert);
    QCOMPARE(w->dateiPfad, QString("./"));
    QCOMPARE(t.geladeneDatei(), QString("geladene Datei:  2-Kanalmessung - zweiKanal-1.vxl und zweiKanal-2.vxl"));
    // Entry 3 is the first pair of the second curve. The numbering runs on across the curves and
    // does not restart at 1.
    QCOMPARE(t.listenZeilen().value(3), QString("4.  0/20"));
}

void TestSpeichern::zweiKanalZusatzinfos_data()
{
    QTest::addColumn<QString>("wahl");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("zusatz");
    QTest::newRow("nein: voreingestellte Infos") << "nein" << "" << "keine Zusatzinfos zur 2-Kanalmessung";
    QTest::newRow("abbrechen: voreingestellte Infos") << "abbrechen" << "" << "keine Zusatzinfos zur 2-Kanalmessung";
    QTest::newRow("ja: eigene Infos") << "ja" << "Becherglas 2\ngerührt" << "Becherglas 2 gerührt";
    // Nine times ten characters make 90, of which the first 80 are expected in the file.
    const QString lang = QString("abcdefghij").repeated(9);
    QTest::newRow("ja: auf 80 Zeichen gekuerzt") << "ja" << lang << lang.left(80);
    // "+": typed at the end of the preset "2-Kanalmessung vom … Uhr", which
    // ends with a blank; the expected info is the preset and the typed text.
    QTest::newRow("ja: an die Vorgabe getippt") << "ja" << "+Becherglas 2" << "+Becherglas 2";
    QTest::newRow("ja: Vorgabe übernommen") << "ja" << "+" << "+";
}

void TestSpeichern::zweiKanalZusatzinfos()
{
    QFETCH(QString, wahl);
    QFETCH(QString, eingabe);
    QFETCH(QString, zusatz);
    QTemporaryDir ordner;
    ArbeitsOrdner hier(ordner.path());
    GuiTest t;
    MyWidget *w = t.w.get();
    w->kanal1X = w->kanal2X = {0, 1};
    w->kanal1Y = {7, 8};
    w->kanal2Y = {20, 21};
    w->kanalEinheiten = QStringList{"pH", "mV"};
    w->xEinheitLabel->setText("sec");
    w->speichere2Kanal("zweiKanal-1.vxl", "04.09.2023 10:15");
    w->speichere2Kanal("zweiKanal-2.vxl", "04.09.2023 10:15");
    w->zweiKanalLaden = true;
    w->lade_2Kanal();
    t.skript.leeren();
    // The "+" rows depend on a preset that exists only after lade_2Kanal(), so the expectation is
    // completed here. messInfos ends with "Uhr" and no blank, so one is put before typed text; for
    // "+" alone the result is messInfos unchanged.
    if (zusatz.startsWith('+'))
        zusatz = zusatz.size() > 1 ? w->messInfos + " " + zusatz.mid(1) : w->messInfos;

    w->infos_speichern();
    // The measurement files already exist, so the confirmation comes before the frame is dealt
    // with, and the last check of this test expects that no save dialog was shown.
    QCOMPARE(t.skript.letzter().titel, QString("Die Messung wurde gespeichert"));
    QCOMPARE(t.skript.letzter().text, "<b>Die Daten der Zweikanalmessung wurden im \nVerzeichnis '"
                                          + QDir(ordner.path()).dirName() + "' gespeichert.</b>");
    MyFrame *frage = rahmen("Speicherung der Messreihe");
    QVERIFY(frage);
    QStringList texte;
    for (QLabel *l : frage->findChildren<QLabel *>())
        texte << l->text();
    QCOMPARE(texte, QStringList{"Eingabe von Zusatzinformationen zur 2-Kanalmessung"});
    // Unlike the save of a single series, cancelling here still writes a file: it gets the same
    // default text as "nein", only without the message that shows the infos.
    if (wahl == "abbrechen") {
        knopf(frage, "abbrechen")->click();
    } else if (wahl == "nein") {
        frage->auswahl2->click();
        knopf(frage, "weiter")->click();
        QCOMPARE(t.skript.letzter().titel, QString("Informationen zu den Messreihen"));
        QVERIFY(t.skript.letzter().text.endsWith("\n\nZusatzinfos: " + zusatz));
    } else {
        knopf(frage, "weiter")->click();
        MyFrame *info = rahmen("Messreihen-Infos");
        QVERIFY(info);
        QVERIFY(info->eingabe1->text().startsWith("2-Kanalmessung vom "));
        if (eingabe.startsWith('+')) {
            // Typed characters go in at the cursor, behind the preset, whereas setText() would
            // replace it. For "+" alone mid(1) is empty, nothing is typed and the preset is
            // confirmed as it stands.
            QApplication::setActiveWindow(info);
            QTest::keyClicks(info->eingabe1, eingabe.mid(1));
        } else {
            info->eingabe1->setText(eingabe);
        }
        knopf(info, "weiter")->click();
    }
    // The additional info is the whole content of its file, without unit line or values; the next
    // line reads it back through the widget.
    QCOMPARE(dateiZeilen("zweiKanal-Zusatzinfos.vxl"), QStringList{zusatz});
    QCOMPARE(w->lade_2kanal_Zusatzinfos(), zusatz);
    QCOMPARE(anzahl(t.skript, dialoge::Art::DateiSpeichern), 0);
}

void TestSpeichern::infosMessreihe_data()
{
    QTest::addColumn<QStringList>("dateien");   // "*" marks a file written by the test
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("text");
    QTest::newRow("keine Werte") << QStringList{} << "Es liegen keine Messwerte vor!"
                                 << "<b>Zuerst eine Datei mit Messwerten laden!</b>";
    QTest::newRow("eine Kurve ohne Info") << QStringList{"*ohneinfo.vxl"} << "Informationen zur Messreihe"
                                          << "Es liegen keine Informationen\nzur Messreihe vor!";
    QTest::newRow("eine Kurve") << QStringList{"exponent.vxl"} << "Informationen zur Messreihe"
                                << "Kurve 1 (blau): Kleine und große Werte";
    QTest::newRow("zwei Kurven")
        << QStringList{"titration.vxl", "exponent.vxl"} << "Informationen zu den Messreihen"
        << QString::fromUtf8("Kurve 1 (blau): Probe Nr. 3 – Salzsäure mit Natronlauge, 20 °C, Gefäß B\n"
                             "Kurve 2 (grün): Kleine und große Werte");
    // The third curve comes from a file whose columns are picked in the preview, and its info has
    // to appear in the list just like those of the files loaded directly.
    QTest::newRow("drei Kurven, eine aus der Vorschau")
        << QStringList{"exponent.vxl", "exponent.vxl", "*essig.vxc"} << "Informationen zu den Messreihen"
        << QString::fromUtf8("Kurve 1 (blau): Kleine und große Werte\nKurve 2 (grün): Kleine und große Werte\n"
                             "Kurve 3 (hellblau): Essigsäure-Titration, Gruppe Weiß");
}

void TestSpeichern::infosMessreihe()
{
    QFETCH(QStringList, dateien);
    QFETCH(QString, titel);
    QFETCH(QString, text);
    QTemporaryDir ordner;
    GuiTest t;
    MyWidget *w = t.w.get();
    for (const QString &d : dateien) {
        // Chooses the answer that keeps the loaded curves. With three files the first load needs
        // none, the second gets "nein" with one curve present, and the third "keine Kurve" with
        // two, so none is removed.
        const QString antwort = w->listWidget->count() == 0 ? QString() : w->kurvenAnzahl == 1 ? "nein" : "keine Kurve";
        if (d == "*ohneinfo.vxl") {
            // The empty first line is what makes this a curve without info; units and values
            // follow as usual.
            schreibe(ordner.filePath("ohneinfo.vxl"), "\nml\tpH\n1 2\n3 4\n");
            lade(t, ordner.filePath("ohneinfo.vxl"), antwort);
        } else if (d == "*essig.vxc") {
            lade(t, probe("essig.vxc"), antwort);
            // Picks the first cell of column 0 for x and of column 1 for y, after which the
            // preview is done.
            klicke(t, 0, 0);
            klicke(t, 0, 1);
        } else {
            lade(t, probe(d), antwort);
        }
    }
    // Drops what the loads have recorded, so that the single call expected below is the one caused
    // by Ctrl+I.
    t.skript.leeren();
    // the preview frame has gone; the main window takes the shortcut again
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setActiveWindow(w);
    t.druecke(QKeySequence("Ctrl+I"));
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().titel, titel);
    QCOMPARE(t.skript.letzter().text, text);
}

// Widgets need a full QApplication, which QTEST_MAIN sets up in a program that links Qt Widgets;
// the guiless variant would not do here.
QTEST_MAIN(TestSpeichern)
#include "tst_speichern.moc"
