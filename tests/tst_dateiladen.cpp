// Reading measurement files through the real slots of the main window: the
// file dialog, native files, the preview of foreign files with its two
// clicks, two-channel sets, the curve limit, the question before a further
// file and damaged files.
#include "dateitest.h"
#include "sonderdateien.h"
#include "ui/wertliste.h"

#include "ui/mylabel.h"

#include <QLabel>
#include <QRadioButton>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

using namespace dateitest;

// Loads files into a main window built for the test and compares the stored values, list rows,
// unit labels and messages with expected ones. The usual path runs through a GuiTest: dialog
// answers are queued in its script, lade() or vonAussen() brings in the file, and klicke() picks
// the two cells if a preview opens. After that the members of MyWidget are read directly, and the
// script tells which dialogs appeared. Answers must be queued before the load starts, because the
// dialogs are answered while the load call is still running. Test functions build their own
// GuiTest, so curves do not carry over from one data row to the next.
class TestDateiladen : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs a slot named with the suffix _data before the slot of the same name and then
    // calls that slot once for each row. Renaming one of the two breaks the pair. QFETCH finds the
    // columns by name and type, so both must agree with addColumn.
    void nativeDatei_data();
    void nativeDatei();
    void grossgeschriebeneEndung();
    void fremdeDatei_data();
    void fremdeDatei();
    void vorschauRahmen();
    void vorschauMitMausklick();
    void vorschauSchliessenFuegtNichtsHinzu();
    void vorschauFalscheZellen();
    void langeZeileInDerVorschau();
    void zweiteFremdeKurveGruen();
    void einheitenNurAusDerEigenenDatei_data();
    void einheitenNurAusDerEigenenDatei();
    void ungueltigeZahlen_data();
    void ungueltigeZahlen();
    void zweiKanalSatz_data();
    void zweiKanalSatz();
    void vierKurvenGrenze();
    void zweiKanalSatzUeberDerGrenze();
    void frageVorWeitererDatei_data();
    void frageVorWeitererDatei();
    void abgebrochenerDialog();
    void beschaedigteDatei_data();
    void beschaedigteDatei();
    void dateiVonAussen_data();
    void dateiVonAussen();
    void ablegenAlsZweiteKurve();
    void sonderdateiAufJedemWeg_data();
    void sonderdateiAufJedemWeg();
};

// The result is empty if the name is not found below data/. Folders are found too, which
// zweiKanalSatz() relies on for its set.
static QString probe(const QString &name)
{
    return QFINDTESTDATA(QStringLiteral("data/") + name);
}

// The column zeilen expects the number texts with their own spelling, while x and y hold the
// parsed doubles: the third titration row is listed as 1.0/1.66 and stored as 1 and 1.66. Rows of
// native files have two blanks after the running number, rows from the preview have one.
void TestDateiladen::nativeDatei_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QString>("xEinheit");
    QTest::addColumn<QString>("yEinheit");
    QTest::addColumn<QString>("info");
    QTest::newRow("Titration mit Kommas, TABs und Blanks")
        << probe("titration.vxl") << QVector<double>{0, 0.5, 1, 1.5, 2}
        << QVector<double>{1.52, 1.58, 1.66, 1.75, 2.01}
        << QStringList{"1.  0/1.52", "2.  0.5/1.58", "3.  1.0/1.66", "4.  1.5/1.75", "5.  2.0/2.01"}
        << "ml" << "pH" << QString::fromUtf8("Probe Nr. 3 – Salzsäure mit Natronlauge, 20 °C, Gefäß B");
    QTest::newRow("Exponenten und CRLF")
        << probe("exponent.vxl") << QVector<double>{1e-05, 2.5e-03} << QVector<double>{123456789, 1.5e4}
        << QStringList{"1.  1e-05/123456789", "2.  2.5e-03/1.5E+04"} << "sec" << "mA"
        << "Kleine und große Werte";
}

void TestDateiladen::nativeDatei()
{
    QFETCH(QString, datei);
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(QStringList, zeilen);
    QFETCH(QString, xEinheit);
    QFETCH(QString, yEinheit);
    QFETCH(QString, info);
    GuiTest t;
    MyWidget *w = t.w.get();
    // An old text is planted here so that the later check of messInfos proves that loading
    // replaced it.
    w->messInfos = "alt";
    lade(t, datei);

    // With no curve present there is nothing to ask about, so the file dialog is the one recorded
    // call.
    QCOMPARE(t.skript.anzahl(), 1);
    const dialoge::Aufruf d = t.skript.letzter();
    QCOMPARE(d.art, dialoge::Art::DateiOeffnen);
    QCOMPARE(d.titel, QString::fromUtf8("Datei auswählen und laden"));
    QCOMPARE(d.filter, QString("Alle Dateien (*);;CSV-Tabellen (*.csv)"));

    QCOMPARE(w->xWerte, x);
    QCOMPARE(w->yWerte, y);
    // Directly after loading, the ur vectors equal the working vectors.
    QCOMPARE(w->urXWerte, x);
    QCOMPARE(w->urYWerte, y);
    QCOMPARE(t.listenZeilen(), zeilen);
    QCOMPARE(w->wertAnzahl, x.size());
    // An entry of kurvenEnden is the index just behind the last value of its curve: five values
    // give 5, and a second curve of two values would add 7.
    QCOMPARE(w->kurvenEnden, QVector<int>{int(x.size())});
    QCOMPARE(w->kurvenAnzahl, 1);
    QCOMPARE(w->xEinheiten, QStringList{xEinheit});
    QCOMPARE(w->yEinheiten, QStringList{yEinheit});
    QCOMPARE(w->xEinheitLabel->text(), xEinheit);
    QCOMPARE(w->yEinheitLabel->text(), yEinheit);
    QVERIFY(w->xEinheitLabel->isVisible() && w->yEinheitLabel->isVisible());
    QCOMPARE(w->kurvenInfos, QStringList{info});
    // At most the first 80 characters are expected; left() returns a shorter text whole.
    QCOMPARE(w->messInfos, info.left(80));
    QVERIFY(w->rB_PunkteKurve->isChecked());
    QCOMPARE(t.geladeneDatei(), "geladene Datei:  " + datei);
    QCOMPARE(w->dateiName, datei);
    QCOMPARE(w->dateiEndung, QString("VXL"));
    // The folder keeps its final slash, hence the + 1: for /a/b.vxl the last slash is at index 2
    // and left(3) gives /a/.
    QCOMPARE(w->dateiPfad, datei.left(datei.lastIndexOf('/') + 1));
    // Comparing with the first and last value works because x ascends in both data rows. A new row
    // with unsorted x would need the real minimum and maximum here.
    QCOMPARE(w->xMin, x.first());
    QCOMPARE(w->xMax, x.last());
}

void TestDateiladen::grossgeschriebeneEndung()
{
    // Without a lower-case "vxl" in the path the units only reach the labels
    // from line 2; the unit lists still get one entry for the curve.
    QTemporaryDir ordner;
    // The folder name has a random part. If it happened to contain a lower-case vxl, the path
    // would no longer be the case under test, so the run stops here.
    QVERIFY(!ordner.path().contains("vxl"));
    const QString pfad = ordner.filePath("TITRATION.VXL");
    // QFile::copy returns false if the sample is missing, which stops the test before it loads
    // anything.
    QVERIFY(QFile::copy(probe("titration.vxl"), pfad));
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, pfad);
    QCOMPARE(w->wertAnzahl, 5);
    QCOMPARE(w->xEinheitLabel->text(), QString("ml"));
    QCOMPARE(w->yEinheitLabel->text(), QString("pH"));
    QCOMPARE(w->xEinheiten, QStringList{"ml"});
    // The extension is reported in capitals, just as nativeDatei() expects it for a lower-case
    // file name.
    QCOMPARE(w->dateiEndung, QString("VXL"));
}

// The two cells of a row are the clicks a user would make. Where they lie in different rows, as
// with (1, 1) for X and (2, 0) for Y, the values of a pair come from different table rows. A unit
// that cannot be found is expected as three dashes.
void TestDateiladen::fremdeDatei_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QPoint>("xZelle");     // row, column as x, y
    QTest::addColumn<QPoint>("yZelle");
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<QString>("ersteZeile");
    QTest::addColumn<QString>("xEinheit");
    QTest::addColumn<QString>("yEinheit");
    QTest::addColumn<QString>("info");
    QTest::newRow("vxc mit par und txt")
        << probe("essig.vxc") << QPoint(0, 0) << QPoint(0, 1) << QVector<double>{0, 10, 20}
        << QVector<double>{4.75, 4.8, 4.91} << "1. 0/4.75" << "sec" << "pH"
        << QString::fromUtf8("Essigsäure-Titration, Gruppe Weiß");
    QTest::newRow("vxc mit PAR, Strom I")
        << probe("strom.vxc") << QPoint(0, 0) << QPoint(0, 1) << QVector<double>{0.5, 1.0}
        << QVector<double>{12, 14} << "1. 0.5/12" << "ml" << "mA" << " I       ElektrolyseKupfer(II)-sulfat";
    QTest::newRow("vxc ohne par: keine Einheiten")
        << probe("ohnepar.vxc") << QPoint(0, 0) << QPoint(0, 1) << QVector<double>{1, 3}
        << QVector<double>{2, 4} << "1. 1/2" << "---" << "---" << "";
    QTest::newRow("txt mit Uhrzeiten, Y eine Zeile tiefer")
        << probe("zeitreihe.txt") << QPoint(1, 1) << QPoint(2, 0) << QVector<double>{0, 5, 15, 20}
        << QVector<double>{20.5, 21, 22.5, 23} << "1. 0/20.5" << "---" << "---"
        << QString::fromUtf8("Time\tTemperatur °C");
    // The list shows 0.10 although the stored value is 0.1, so the row is made from the text of
    // the cell and not from the double.
    QTest::newRow("dat mit par: Spannung in mV")
        << probe("spannung.dat") << QPoint(1, 1) << QPoint(2, 0) << QVector<double>{0, 1, 2}
        << QVector<double>{0.1, 0.25, 0.41} << "1. 0/0.10" << "---" << "mV" << "Spannungsmessung Zelle 2";
    QTest::newRow("TEM-Geraetedatei")
        << probe("wasser.TEM") << QPoint(5, 1) << QPoint(6, 0) << QVector<double>{0, 5, 10}
        << QVector<double>{20.1, 21.3, 22.8} << "1. 0/20.1" << "sec" << "Temp."
        << QString::fromUtf8("Wasser erhitzen bis 80 °C Gruppe3");
    QTest::newRow("GCG-Geraetedatei")
        << probe("lauf.GCG") << QPoint(5, 1) << QPoint(6, 0) << QVector<double>{0.1, 0.2}
        << QVector<double>{3, 7} << "1. 0.1/3" << "min" << "GC-Int." << QString::fromUtf8("Probe A Säule 1 x ");
    QTest::newRow("WER-Datei")
        << probe("abkuehlung.WER") << QPoint(18, 0) << QPoint(18, 1) << QVector<double>{0, 30}
        << QVector<double>{80.5, 75} << "1. 0/80.5" << "s" << QString::fromUtf8("°C")
        << QString::fromUtf8("Abkühlkurve Wasser, Temperatur in Grad Celcius");
}

// Checks the load in three stages: after opening the file, after the X click and after the Y
// click. The value store may change in the last stage alone, which is why the empty list is
// checked twice before it.
void TestDateiladen::fremdeDatei()
{
    QFETCH(QString, datei);
    QFETCH(QPoint, xZelle);
    QFETCH(QPoint, yZelle);
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(QString, ersteZeile);
    QFETCH(QString, xEinheit);
    QFETCH(QString, yEinheit);
    QFETCH(QString, info);
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, datei);
    QVERIFY(w->vorschauRahmen && w->vorschauRahmen->isVisible());
    QVERIFY(rahmen(QString::fromUtf8("Ersten X-Wert auswählen")));
    // The label already names the file while the preview is still waiting for its clicks.
    QCOMPARE(t.geladeneDatei(), "geladene Datei:  " + datei);
    QCOMPARE(w->listWidget->count(), 0);

    klicke(t, xZelle.x(), xZelle.y());
    QCOMPARE(t.skript.letzter().titel, QString("Den 1. Y-Wert aussuchen"));
    // The box must belong to the preview frame and not to the main window. QCOMPARE needs the same
    // type on both sides, hence the cast to QWidget.
    QCOMPARE(t.skript.letzter().eltern, static_cast<QWidget *>(w->vorschauRahmen.data()));
    QCOMPARE(w->listWidget->count(), 0);
    klicke(t, yZelle.x(), yZelle.y());

    // The second click ends the preview: the guarded pointer is empty again, and the instruction
    // window has gone as well.
    QVERIFY(!w->vorschauRahmen);
    QVERIFY(!rahmen(QString::fromUtf8("Ersten X-Wert auswählen")));
    QCOMPARE(w->xWerte, x);
    QCOMPARE(w->yWerte, y);
    QCOMPARE(w->urXWerte, x);
    // value(0) gives an empty string for an empty list, so a failed load is reported as a mismatch
    // instead of stopping the program with an index error.
    QCOMPARE(t.listenZeilen().value(0), ersteZeile);
    QCOMPARE(w->listWidget->count(), x.size());
    QCOMPARE(w->kurvenAnzahl, 1);
    QCOMPARE(w->kurvenEnden, QVector<int>{int(x.size())});
    QCOMPARE(w->xEinheitLabel->text(), xEinheit);
    QCOMPARE(w->yEinheitLabel->text(), yEinheit);
    QVERIFY(w->xEinheitLabel->isVisible());
    // a unit the file does not name is "---" in the list as on the label
    QCOMPARE(w->xEinheiten, QStringList{xEinheit});
    QCOMPARE(w->yEinheiten, QStringList{yEinheit});
    QCOMPARE(w->kurvenInfos, QStringList{info});
    // the info text is offered for saving, as line 1 of a native file is
    QCOMPARE(w->messInfos, info.left(80));
    QVERIFY(w->rB_PunkteKurve->isChecked());
    QCOMPARE(t.geladeneDatei(), "geladene Datei:  " + datei);
}

void TestDateiladen::vorschauRahmen()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, probe("essig.vxc"));
    // This guarded pointer follows the first frame by itself. The member of the main window gets a
    // new frame with the second file, and the last check needs to know what became of the old one.
    QPointer<MyFrame> v = w->vorschauRahmen;
    QVERIFY(v);
    QCOMPARE(v->windowTitle(), QString("Dateivorschau"));
    // The width grows with the columns: 2 * 120 + 10 = 250 for the table, which is the width
    // checked below, plus 95 around it, 345 in all.
    QCOMPARE(v->size(), QSize(2 * 120 + 10 + 95, 415));
    QVERIFY(v->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(w->vorschauTabelle->geometry(), QRect(40, 65, 250, 330));
    QCOMPARE(w->vorschauTabelle->columnCount(), 2);
    QCOMPARE(w->vorschauTabelle->rowCount(), 3);
    // The cell holds the text 4.80 as it was written, while the value loaded from it in
    // fremdeDatei() is 4.8.
    QCOMPARE(w->vorschauTabelle->item(1, 1)->text(), QString("4.80"));
    QStringList texte;
    for (QLabel *l : v->findChildren<QLabel *>())
        texte << l->text();
    QVERIFY(texte.contains("Den <b>1. X-Wert</b> und den <b>1. Y-Wert</b> durch <b>Klick</b>"));
    QVERIFY(texte.contains(QString::fromUtf8("<b>in</b> die jeweils entsprechende <b>Zelle auswählen</b>:")));
    QCOMPARE(w->vorschauKopf, false);
    QCOMPARE(w->vorschauSpalten, 2);

    MyFrame *a = rahmen(QString::fromUtf8("Ersten X-Wert auswählen"));
    QVERIFY(a);
    QCOMPARE(a->size(), QSize(320, 140));
    QCOMPARE(a->pos(), QPoint(w->width() / 2 + 310, w->height() / 2 + 80));
    QPushButton *weiter = knopf(a, "ok, weiter");
    QVERIFY(weiter);
    QCOMPARE(weiter->geometry(), QRect(200, 100, 90, 25));
    // The raw pointer a must not be used after the click, since the window is about to be deleted.
    // The guarded pointer turns null and can be asked.
    QPointer<MyFrame> anleitung = a;
    weiter->click();
    // deleteLater() only posts an event, and no event loop runs between these lines. Sending the
    // posted DeferredDelete events carries out the deletion now, so that the next check can see
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!anleitung);
    // the preview stays for the two clicks
    QVERIFY(w->vorschauRahmen && w->vorschauRahmen->isVisible());

    // a header line with TABs sets the number of columns
    QTemporaryDir ordner;
    const QString kopf = ordner.filePath("kopf.txt");
    // Three words separated by TABs give three columns. The header takes table row 0, so the first
    // line with values is found in row 1.
    schreibe(kopf, "Time\tUnit\tWert\n10:00:00\ta\t1\n");
    // No answer is needed although a preview is open: no curve has been stored yet, so there is
    // nothing to ask about.
    lade(t, kopf);
    QVERIFY(w->vorschauKopf);
    QCOMPARE(w->vorschauSpalten, 3);
    // With three columns 36 pixels are taken off: 3 * 120 - 36 + 10 + 95 = 429.
    QCOMPARE(w->vorschauRahmen->size(), QSize(3 * 120 - 36 + 10 + 95, 415));
    QCOMPARE(w->vorschauTabelle->item(1, 0)->text(), QString("10:00:00"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!v);   // the first preview was closed with the new file
}

// Sends real mouse events to the table, so the path from the click to the chosen cell is tested as
// well.
void TestDateiladen::vorschauMitMausklick()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, probe("zeitreihe.txt"));
    QTableWidget *tab = w->vorschauTabelle;
    QVERIFY(tab);
    // The frame must be on the screen before the click positions are worked out and the mouse
    // events are sent.
    QVERIFY(QTest::qWaitForWindowExposed(w->vorschauRahmen));
    // The row is x and the column is y, as in the data of fremdeDatei(). The second click ends the
    // preview, so tab must not be touched after this loop.
    for (const QPoint zelle : {QPoint(1, 1), QPoint(2, 0)}) {
        const QModelIndex i = tab->model()->index(zelle.x(), zelle.y());
        // The cell is scrolled into view first, since visualRect() gives its place in the visible
        // part. These are coordinates of the viewport, which is why the click goes there and not
        // to the table itself.
        tab->scrollTo(i);
        QTest::mouseClick(tab->viewport(), Qt::LeftButton, {}, tab->visualRect(i).center());
    }
    QCOMPARE(w->xWerte, (QVector<double>{0, 5, 15, 20}));
    QCOMPARE(w->yWerte, (QVector<double>{20.5, 21, 22.5, 23}));
    QCOMPARE(t.listenZeilen(), (QStringList{"1. 0/20.5", "2. 5/21.0", "3. 15/22.5", "4. 20/23.0"}));
}

// Closes the preview between the two clicks, when an X cell is chosen and no Y cell yet. Neither
// values nor units nor info texts may be left behind by the half-finished selection.
void TestDateiladen::vorschauSchliessenFuegtNichtsHinzu()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, probe("essig.vxc"));
    klicke(t, 0, 0);
    QCOMPARE(w->xZelle, (QVector<int>{0, 0}));
    w->vorschauRahmen->close();
    // The closed frame is deleted through a posted event, so that event has to be delivered before
    // the pointer can be expected to be empty.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w->vorschauRahmen);
    QCOMPARE(w->listWidget->count(), 0);
    QVERIFY(w->xWerte.isEmpty() && w->xEinheiten.isEmpty() && w->kurvenInfos.isEmpty());

    // the next file starts with empty selections: two clicks load it
    lade(t, probe("essig.vxc"));
    QVERIFY(w->xZelle.isEmpty());
    klicke(t, 0, 0);
    klicke(t, 0, 1);
    QCOMPARE(w->xWerte, (QVector<double>{0, 10, 20}));
}

void TestDateiladen::vorschauFalscheZellen()
{
    // The Y cell four rows below a header word: every pair has an empty or
    // wordy cell, so none results. The store
    // stays unchanged and the preview waits for two new clicks.
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, probe("spannung.dat"));
    klicke(t, 0, 0);
    klicke(t, 4, 1);
    QCOMPARE(t.skript.letzter().art, dialoge::Art::Warnung);
    QCOMPARE(t.skript.letzter().titel, QString("Dateivorschau"));
    QCOMPARE(w->listWidget->count(), 0);
    QVERIFY(w->xEinheiten.isEmpty());
    QVERIFY(w->vorschauRahmen);
    // Both selections are cleared together, so the next click counts as the X cell again. The two
    // clicks below depend on this.
    QVERIFY(w->xZelle.isEmpty() && w->yZelle.isEmpty());
    klicke(t, 1, 1);
    klicke(t, 2, 0);
    QCOMPARE(w->yWerte, (QVector<double>{0.1, 0.25, 0.41}));
}

void TestDateiladen::langeZeileInDerVorschau()
{
    // One word of 100 000 characters: a preview of one row, and no curve.
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("lang.txt");
    schreibe(pfad, QByteArray(100000, 'x') + '\n');
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, pfad);
    QVERIFY(w->vorschauTabelle);
    QCOMPARE(w->vorschauTabelle->rowCount(), 1);
    // The cell must hold the whole word; it is not shortened for display.
    QCOMPARE(w->vorschauTabelle->item(0, 0)->text().size(), 100000);
    klicke(t, 0, 0);
    // The only word stands in column 0, so this click cannot supply a number for Y, and the word
    // is no number for X either. The result is a warning and an unchanged store.
    klicke(t, 0, 1);
    QCOMPARE(t.skript.letzter().art, dialoge::Art::Warnung);
    QCOMPARE(t.skript.letzter().titel, QString("Dateivorschau"));
    QCOMPARE(w->listWidget->count(), 0);
    QVERIFY(w->xWerte.isEmpty() && w->kurvenInfos.isEmpty() && w->kurvenEnden.isEmpty());
}

// Puts a foreign curve behind a native one. The first curve keeps its labels, and the second gets
// a pair of its own with dark green text.
void TestDateiladen::zweiteFremdeKurveGruen()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, probe("titration.vxl"));
    // The last argument of lade() answers the question that comes up because a curve is already
    // there: nein keeps it.
    lade(t, probe("wasser.TEM"), "nein");
    klicke(t, 5, 1);
    klicke(t, 6, 0);
    QCOMPARE(w->kurvenAnzahl, 2);
    QCOMPARE(w->xEinheiten, (QStringList{"ml", "sec"}));
    QCOMPARE(w->yEinheiten, (QStringList{"pH", "Temp."}));
    QVERIFY(w->x2EinheitLabel && w->y2EinheitLabel);
    QCOMPARE(w->x2EinheitLabel->text(), QString("<font color=darkGreen>sec</font>"));
    QCOMPARE(w->y2EinheitLabel->text(), QString("<font color=darkGreen>Temp.</font>"));
    QVERIFY(w->x2EinheitLabel->isVisible() && w->y2EinheitLabel->isVisible());
    QCOMPARE(w->x2EinheitLabel->geometry(), QRect(780, 477, 81, 21));
    QCOMPARE(w->y2EinheitLabel->geometry(), QRect(200, 149, 81, 21));
    // numbering of the list continues after the first curve
    QCOMPARE(t.listenZeilen().value(5), QString("6. 0/20.1"));
    // The first curve has five values and the second three, so the ends are 5 and 5 + 3 = 8.
    QCOMPARE(w->kurvenEnden, (QVector<int>{5, 8}));
    // the units of this file are remembered for the next foreign file
    QCOMPARE(w->xEinheitDatei, QString("sec"));
    QCOMPARE(w->yEinheitDatei, QString("Temp."));
}

void TestDateiladen::einheitenNurAusDerEigenenDatei_data()
{
    // A GC file names its units; the time series after it names none.
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QStringList>("xEinheiten");
    QTest::addColumn<QStringList>("yEinheiten");
    QTest::addColumn<QString>("einheitenZeile");    // line 2 of the saved file
    QTest::newRow("alle Kurven geloescht") << "ja" << QStringList{"---"} << QStringList{"---"} << "---\t---";
    QTest::newRow("als zweite Kurve") << "nein" << QStringList{"min", "---"} << QStringList{"GC-Int.", "---"}
                                      << "min\tGC-Int.";
}

void TestDateiladen::einheitenNurAusDerEigenenDatei()
{
    QFETCH(QString, antwort);
    QFETCH(QStringList, xEinheiten);
    QFETCH(QStringList, yEinheiten);
    QFETCH(QString, einheitenZeile);
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, probe("lauf.GCG"));
    klicke(t, 5, 1);
    klicke(t, 6, 0);
    QCOMPARE(w->yEinheitLabel->text(), QString("GC-Int."));
    // The units of the first file are still remembered at this point. They must not pass to this
    // file, which names none.
    lade(t, probe("zeitreihe.txt"), antwort);
    klicke(t, 1, 1);
    klicke(t, 2, 0);

    QCOMPARE(w->xEinheiten, xEinheiten);
    QCOMPARE(w->yEinheiten, yEinheiten);
    // One entry means that the old curve was replaced, so the black labels show the dashes. With
    // two entries the dashes belong to the green labels of the second curve.
    if (xEinheiten.size() == 1) {
        QCOMPARE(w->xEinheitLabel->text(), QString("---"));
        QCOMPARE(w->yEinheitLabel->text(), QString("---"));
        // The remembered units are empty, not dashes: the dashes stand for a missing unit in the
        // lists and labels.
        QVERIFY(w->xEinheitDatei.isEmpty() && w->yEinheitDatei.isEmpty());
    } else {
        QCOMPARE(w->x2EinheitLabel->text(), QString("<font color=darkGreen>---</font>"));
        QCOMPARE(w->y2EinheitLabel->text(), QString("<font color=darkGreen>---</font>"));
    }
    // saving writes the units shown, as plain text
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath("einheiten.vxl");
    w->speichereDatei(ziel);
    QFile f(ziel);
    QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
    f.readLine();
    // chopped(1) takes off the line feed. One character is enough because text mode turns CR LF
    // into a single line feed when reading.
    QCOMPARE(QString::fromLatin1(f.readLine()).chopped(1), einheitenZeile);
}

void TestDateiladen::ungueltigeZahlen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<QString>("hinweis");     // "" : the status bar names only the file
    QTest::newRow("vxl: drei Spalten, Ueberlauf, eine Million Ziffern")
        << "kaputt.vxl" << "Info\nml\tpH\n1 2 3\n6 1e309\n" + QByteArray(1000000, '7') + "\n4,5\t5\n"
        << QVector<double>{1, 4.5} << QVector<double>{2, 5}
        << "2 Zeilen ohne gültiges Zahlenpaar übersprungen (erste: Zeile 4)";
    QTest::newRow("vxl: Bytes ohne Windows-1250-Zeichen")
        << "bytes.vxl" << QByteArray("Info\nml\tpH\n1\x81\t2\n3\t4\n") << QVector<double>{3}
        << QVector<double>{4} << "1 Zeile ohne gültiges Zahlenpaar übersprungen (Zeile 3)";
    QTest::newRow("vxl: alles gueltig") << "gut.vxl" << QByteArray("Info\nml\tpH\n1 2\n")
                                        << QVector<double>{1} << QVector<double>{2} << "";
    QTest::newRow("Vorschau: Zelle ohne Zahl")
        << "kaputt.txt" << QByteArray("1 2\n3 4;\n5 1e400\n7 8\n") << QVector<double>{1, 7}
        << QVector<double>{2, 8} << "2 Zeilen ohne gültiges Zahlenpaar übersprungen (erste: Zeile 2)";
}

void TestDateiladen::ungueltigeZahlen()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, inhalt);
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(QString, hinweis);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(name);
    schreibe(pfad, inhalt);
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, pfad);
    // The txt file opens a preview and needs its two clicks, while the vxl files are complete
    // after lade().
    if (name.endsWith(".txt")) {
        klicke(t, 0, 0);
        klicke(t, 0, 1);
    }

    QCOMPARE(w->xWerte, x);
    QCOMPARE(w->yWerte, y);
    QCOMPARE(w->listWidget->count(), x.size());
    QCOMPARE(t.geladeneDatei(), "geladene Datei:  " + pfad);
    // Skipped lines are reported in the status bar and not in a dialog, because the remaining
    // values were loaded.
    QCOMPARE(t.status(), hinweis);
    QCOMPARE(w->dateiName, pfad);
}

// Whichever file of the set is chosen, the same two curves must result, so all rows share the
// expected values in the test.
void TestDateiladen::zweiKanalSatz_data()
{
    QTest::addColumn<QString>("gewaehlt");
    QTest::newRow("Kanal 2 gewaehlt") << "zweiKanal-2.vxl";
    QTest::newRow("Kanal 1 gewaehlt") << "zweiKanal-1.vxl";
    QTest::newRow("Zusatzinfos gewaehlt") << "zweiKanal-Zusatzinfos.vxl";
}

void TestDateiladen::zweiKanalSatz()
{
    QFETCH(QString, gewaehlt);
    GuiTest t;
    MyWidget *w = t.w.get();
    const QString ordner = probe("zweiKanal_04.09.2023_10.15");
    QVERIFY(!ordner.isEmpty());
    lade(t, ordner + '/' + gewaehlt);

    // The second channel is loaded without a further question, although the first one is then
    // already present. The file dialog stays the only call.
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(w->kurvenAnzahl, 2);
    QCOMPARE(w->xWerte, (QVector<double>{0, 1, 2, 0, 1, 2}));
    QCOMPARE(w->yWerte, (QVector<double>{7, 6.5, 6, 20, 21, 22}));
    // Both channels lie one behind the other in the same vectors, three values each: indices 0 to
    // 2 belong to channel 1 and 3 to 5 to channel 2.
    QCOMPARE(w->kurvenEnden, (QVector<int>{3, 6}));
    QCOMPARE(w->xEinheiten, (QStringList{"sec", "sec"}));
    QCOMPARE(w->yEinheiten, (QStringList{"pH", QString::fromUtf8("°C")}));
    QCOMPARE(w->kurvenInfos.value(1), QString("2-Kanalmessung vom 04.09.2023 10:15, 3 Messwerte: 2. Messreihe"));
    QCOMPARE(w->y2EinheitLabel->text(), QString::fromUtf8("<font color=darkGreen>°C</font>"));
    // The path is made absolute before comparing, in case the sample folder was found by a
    // relative one. absolutePath() ends without a slash, so it is added.
    QCOMPARE(w->dateiPfad, QDir(ordner).absolutePath() + '/');
    // Channel 2 is loaded last, so its name stands in the label even if channel 1 or the
    // additional info was chosen.
    QCOMPARE(t.geladeneDatei(), "geladene Datei:  " + QDir(ordner).absolutePath() + "/zweiKanal-2.vxl");

    // the additional info of the set belongs to the info texts
    w->Infos_Messreihe();
    QCOMPARE(t.skript.letzter().titel, QString("Informationen zu den Messreihen"));
    QCOMPARE(t.skript.letzter().text,
             QString::fromUtf8("Kurve 1 (blau): 2-Kanalmessung vom 04.09.2023 10:15, 3 Messwerte: 1. Messreihe\n"
                               "Kurve 2 (grün): 2-Kanalmessung vom 04.09.2023 10:15, 3 Messwerte: 2. Messreihe"
                               "\n\nZusatzinfos: Puffer pH 7, Temperaturfühler in Becherglas 2 – gerührt"));
}

// Fills the window with four curves and then asks for a fifth. The button texts change on the way:
// with one curve the answer is nein, from two curves on it is keine Kurve.
void TestDateiladen::vierKurvenGrenze()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, probe("titration.vxl"));
    lade(t, probe("exponent.vxl"), "nein");
    lade(t, probe("titration.vxl"), "keine Kurve");
    lade(t, probe("exponent.vxl"), "keine Kurve");
    QCOMPARE(w->kurvenAnzahl, 4);
    QCOMPARE(w->wertAnzahl, 14);
    // The files have 5, 2, 5 and 2 values, so the ends add up to 5, 7, 12 and 14.
    QCOMPARE(w->kurvenEnden, (QVector<int>{5, 7, 12, 14}));
    QCOMPARE(w->xEinheiten.size(), 4);
    QCOMPARE(w->kurvenInfos.size(), 4);
    // Must be counted before leeren(), which empties the record of the script.
    const int dateiDialoge = anzahl(t.skript, dialoge::Art::DateiOeffnen);

    // the shortcut of "Messwerte &laden" reaches the same slot
    t.skript.leeren();
    t.druecke(QKeySequence("Ctrl+L"));
    // At the limit the information is the only call: neither the question about the curves nor the
    // file dialog comes first.
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().art, dialoge::Art::Information);
    QCOMPARE(t.skript.letzter().titel, QString("maximal 4 Messkurven"));
    QCOMPARE(t.skript.letzter().text, QString("Die maximale Anzahl von 4 Messkurven ist erreicht!"));
    QCOMPARE(dateiDialoge, 4);
    QCOMPARE(w->wertAnzahl, 14);
}

void TestDateiladen::zweiKanalSatzUeberDerGrenze()
{
    // Three curves leave room for one: the two-channel set would make five.
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, probe("titration.vxl"));
    lade(t, probe("exponent.vxl"), "nein");
    lade(t, probe("titration.vxl"), "keine Kurve");
    QCOMPARE(w->kurvenAnzahl, 3);
    // The set is refused as a whole. Taking only its first channel would fit the limit but would
    // tear the pair apart, so curves and values stay at 3 and 5 + 2 + 5 = 12.
    lade(t, probe("zweiKanal_04.09.2023_10.15") + "/zweiKanal-1.vxl", "keine Kurve");
    QCOMPARE(t.skript.letzter().titel, QString("maximal 4 Messkurven"));
    QCOMPARE(w->kurvenAnzahl, 3);
    QCOMPARE(w->wertAnzahl, 12);
}

// The counts follow from the samples: titration.vxl has 5 values and exponent.vxl has 2. Keeping
// one curve gives 5 + 2 = 7, keeping two gives 7 + 2 = 9, and replacing everything leaves 2.
void TestDateiladen::frageVorWeitererDatei_data()
{
    QTest::addColumn<int>("kurven");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("dateiDialog");
    QTest::addColumn<int>("kurvenDanach");
    QTest::addColumn<int>("werteDanach");
    // one curve: "nein" keeps it, "ja" replaces it
    QTest::newRow("eine Kurve: nein") << 1 << "nein" << true << 2 << 7;
    QTest::newRow("eine Kurve: ja") << 1 << "ja" << true << 1 << 2;
    QTest::newRow("eine Kurve: Abbruch") << 1 << "Abbruch" << false << 1 << 5;
    QTest::newRow("zwei Kurven: keine Kurve") << 2 << "keine Kurve" << true << 3 << 9;
    QTest::newRow("zwei Kurven: alle Kurven") << 2 << "alle Kurven" << true << 1 << 2;
    // This answer opens no file dialog and, like Abbruch, leaves both curves as they are in this
    // test.
    QTest::newRow("zwei Kurven: eine Kurve") << 2 << "eine Kurve" << false << 2 << 7;
    QTest::newRow("zwei Kurven: Abbruch") << 2 << "Abbruch" << false << 2 << 7;
}

void TestDateiladen::frageVorWeitererDatei()
{
    QFETCH(int, kurven);
    QFETCH(QString, antwort);
    QFETCH(bool, dateiDialog);
    QFETCH(int, kurvenDanach);
    QFETCH(int, werteDanach);
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, probe("titration.vxl"));
    if (kurven == 2)
        lade(t, probe("exponent.vxl"), "nein");
    // The calls of the preparation are removed, so that the question is entry 0 of the record and
    // the counts below belong to this one click.
    t.skript.leeren();
    // Button and file are queued before the slot is called. In the rows with Abbruch or eine Kurve
    // the file dialog does not appear, and the queued file is not loaded.
    t.skript.knopf(antwort);
    t.skript.datei(probe("exponent.vxl"));
    w->pB_einlesenClicked();

    const dialoge::Aufruf frage = t.skript.aufrufe().value(0);
    QCOMPARE(frage.art, dialoge::Art::Frage);
    QCOMPARE(frage.titel, QString::fromUtf8(kurven == 1 ? "Messkurve löschen" : "Messkurven löschen"));
    // The box says what keeping the curves does: the file comes as a further curve.
    QCOMPARE(frage.infoText, QString::fromUtf8(kurven == 1 ? "„nein“: Die Datei wird als weitere Messkurve geladen."
                                                           : "„keine Kurve“: Die Datei wird als weitere Messkurve geladen."));
    QCOMPARE(anzahl(t.skript, dialoge::Art::DateiOeffnen), dateiDialog ? 1 : 0);
    QCOMPARE(w->kurvenAnzahl, kurvenDanach);
    QCOMPARE(w->wertAnzahl, werteDanach);
    QCOMPARE(w->listWidget->count(), werteDanach);
    QCOMPARE(w->xEinheiten.size(), kurvenDanach);
    QCOMPARE(w->kurvenInfos.size(), kurvenDanach);
    // One curve alone does not prove a replacement: after Abbruch the old curve is still there.
    // The file dialog must have appeared as well.
    if (kurvenDanach == 1 && dateiDialog) {
        // replaced: only the new file's values, numbered from 1
        QCOMPARE(w->xWerte, (QVector<double>{1e-05, 2.5e-03}));
        QCOMPARE(t.listenZeilen().first(), QString("1.  1e-05/123456789"));
        QCOMPARE(w->xEinheitLabel->text(), QString("sec"));
    }
    if (dateiDialog)
        QCOMPARE(t.geladeneDatei(), "geladene Datei:  " + probe("exponent.vxl"));
}

// Cancels the file dialog twice, first with an empty window and then with a curve loaded. Each
// time the state before the click must remain.
void TestDateiladen::abgebrochenerDialog()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    t.w->pB_einlesenClicked();     // no answer queued: the dialog is cancelled
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(w->listWidget->count(), 0);
    QCOMPARE(t.status(), QString("Es sind keine Messwerte geladen"));

    lade(t, probe("titration.vxl"));
    const QString datei = t.geladeneDatei();
    QVERIFY(datei.endsWith("titration.vxl"));
    // Only the answer to the question is queued and no file, so the file dialog that follows is
    // cancelled.
    t.skript.knopf("nein");
    w->pB_einlesenClicked();
    QCOMPARE(w->wertAnzahl, 5);
    QCOMPARE(w->kurvenAnzahl, 1);
    QCOMPARE(t.geladeneDatei(), datei);
    QCOMPARE(w->xEinheiten, QStringList{"ml"});
}

void TestDateiladen::beschaedigteDatei_data()
{
    QTest::addColumn<QString>("name");      // file in a temporary folder
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("textAnfang");
    QTest::addColumn<QString>("textEnde");
    // The length is given because the data contains zero bytes; without it the array would end at
    // the first one. The count is 8 bytes of PNG signature, 8 for the length field and IHDR, and 2
    // more, 18 in all.
    const QByteArray binaer("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\x00\x01", 18);
    // The same bytes are used for vxl and dat. Only the title differs, since the native reader and
    // the preview each report under their own.
    QTest::newRow("binaere vxl") << "binaer.vxl" << binaer << "Datei nicht lesbar" << "Die Datei enthält Binärdaten" << "";
    QTest::newRow("binaere dat") << "binaer.dat" << binaer << "Dateivorschau" << "Die Datei enthält Binärdaten" << "";
    QTest::newRow("leere vxl") << "leer.vxl" << QByteArray() << "Keine Messwerte" << "Die Datei enthält keine Messwerte" << "";
    QTest::newRow("nur Kopf") << "nurkopf.vxl" << QByteArray("Nur Kopf\nsec\tpH\n") << "Keine Messwerte"
                              << "Die Datei enthält keine Messwerte" << "";
    QTest::newRow("Werte in Zeile 1 und 2") << "ohnekopf.vxl" << QByteArray("1 2\n3 4\n") << "Keine Messwerte"
                                           << "Die Datei enthält keine Messwerte" << "beginnen in Zeile 3.";
    // Both value lines fail, 1e309 by overflow and 2;3 because the semicolon does not separate two
    // numbers. The warning therefore also gives the number of skipped lines and the first of them.
    QTest::newRow("keine gueltige Zahl") << "kaputt.vxl" << QByteArray("Info\nml\tpH\n1 1e309\n2;3\n")
                                        << "Keine Messwerte" << "Die Datei enthält keine Messwerte"
                                        << "2 Zeilen ohne gültiges Zahlenpaar übersprungen (erste: Zeile 3).";
    QTest::newRow("leere txt") << "leer.txt" << QByteArray() << "Dateivorschau" << "Die Datei enthält keine Werte" << "";
    QTest::newRow("100000 Zeichen in einer Zeile") << "lang.vxl" << QByteArray(100000, 'a')
                                                   << "Keine Messwerte" << "Die Datei enthält keine Messwerte" << "";
    // The reason is German; the frame of the message is the program's fixed text.
    QTest::newRow("fehlende Datei") << "" << QByteArray() << "Recent Files" << "Cannot read file "
                                    << ":\nDie Datei existiert nicht.";
    // The slash at the end tells the test to create a folder. It is removed before the path is
    // used.
    QTest::newRow("Ordner statt Datei") << "ordner.vxl/" << QByteArray() << "Recent Files" << "Cannot read file "
                                        << ":\n'ordner.vxl' ist ein Ordner und keine Datei.";
}

// Loads a good file first and then the damaged one as a further curve. The failure must show a
// warning and leave the first curve with its units, info, list and file label untouched.
void TestDateiladen::beschaedigteDatei()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, titel);
    QFETCH(QString, textAnfang);
    QFETCH(QString, textEnde);
    QTemporaryDir ordner;
    // Without a name nothing is written, and the path points to a file that does not exist in the
    // new folder.
    QString pfad = ordner.filePath(name.isEmpty() ? QString("fehlt.vxl") : name);
    if (name.endsWith('/')) {
        pfad.chop(1);
        QVERIFY(QDir().mkdir(pfad));
    } else if (!name.isEmpty()) {
        schreibe(pfad, inhalt);
    }
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, probe("titration.vxl"));
    const QString datei = t.geladeneDatei();
    QVERIFY(datei.endsWith("titration.vxl"));
    lade(t, pfad, "nein");

    // The question and the file dialog come before it, so the warning is looked for as the last
    // call.
    QCOMPARE(t.skript.letzter().art, dialoge::Art::Warnung);
    QCOMPARE(t.skript.letzter().titel, titel);
    QVERIFY2(t.skript.letzter().text.startsWith(textAnfang), qPrintable(t.skript.letzter().text));
    QVERIFY2(t.skript.letzter().text.endsWith(textEnde), qPrintable(t.skript.letzter().text));
    QVERIFY(!w->vorschauRahmen);
    QCOMPARE(w->wertAnzahl, 5);
    QCOMPARE(w->kurvenEnden, QVector<int>{5});
    QCOMPARE(w->xEinheiten, QStringList{"ml"});
    QCOMPARE(w->kurvenInfos.size(), 1);
    QCOMPARE(w->listWidget->count(), 5);
    // The label must go on naming the file whose values are shown, not the one that failed.
    QCOMPARE(t.geladeneDatei(), datei);
}

// How a file reaches the program from outside: as the program argument or
// dropped on the main window.
static void vonAussen(GuiTest &t, const QString &weg, const QString &pfad)
{
    if (weg == "Argument") {
        // The first entry stands for the program name, as in argv, and the second is the file.
        t.w->startArgumente({"vexolab", pfad});
        return;
    }
    QMimeData mime;
    // Both events only point to this object, so it has to live until the drop has been handled.
    mime.setUrls({QUrl::fromLocalFile(pfad)});
    QDragEnterEvent rein(QPoint(500, 250), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t.w.get(), &rein);
    // In a real drag the drop only follows if entering was accepted, so that is checked first. A
    // failing QVERIFY leaves just this helper; the test is marked as failed, but its caller goes
    // on.
    QVERIFY(rein.isAccepted());
    QDropEvent ab(QPointF(500, 250), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // sendEvent() returns after the event has been handled, so the caller can check the result at
    // once.
    QApplication::sendEvent(t.w.get(), &ab);
}

void TestDateiladen::dateiVonAussen_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("datei");
    for (const char *weg : {"Argument", "Ablegen"}) {
        QTest::addRow("%s, native Datei", weg) << weg << probe("titration.vxl");
        QTest::addRow("%s, fremde Datei", weg) << weg << probe("spannung.dat");
        // Nothing creates this file; the row counts on the name being absent from the temporary
        // folder.
        QTest::addRow("%s, fehlende Datei", weg) << weg << QDir::temp().filePath("fehlt_vexolab.vxl");
    }
}

void TestDateiladen::dateiVonAussen()
{
    QFETCH(QString, weg);
    QFETCH(QString, datei);
    GuiTest t;
    MyWidget *w = t.w.get();
    vonAussen(t, weg, datei);
    if (datei.endsWith("titration.vxl")) {
        // loaded at once, without a file dialog
        QCOMPARE(t.skript.anzahl(), 0);
        QCOMPARE(w->xWerte, (QVector<double>{0, 0.5, 1, 1.5, 2}));
        QCOMPARE(t.geladeneDatei(), "geladene Datei:  " + datei);
    } else if (datei.endsWith(".dat")) {
        QVERIFY(w->vorschauRahmen);
        // The preview is open, but without the two clicks no value is stored.
        QCOMPARE(w->wertAnzahl, 0);
    } else {
        // the same warning as for a missing file chosen in the dialog
        GuiTest menue;
        // The same missing file goes through the dialog in a second window. Its title and text
        // serve as the expected ones, so the wording is not repeated here.
        lade(menue, datei);
        // The warning is the only call, since a file from outside does not open the file dialog.
        QCOMPARE(t.skript.anzahl(), 1);
        QCOMPARE(t.skript.letzter().art, dialoge::Art::Warnung);
        QCOMPARE(t.skript.letzter().titel, menue.skript.letzter().titel);
        QCOMPARE(t.skript.letzter().text, menue.skript.letzter().text);
        QCOMPARE(w->listWidget->count(), 0);
    }
}

void TestDateiladen::ablegenAlsZweiteKurve()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, probe("titration.vxl"));
    // Must be queued before the drop, because the question appears while the event is being
    // handled.
    t.skript.knopf("nein");          // keep the curve that is there
    vonAussen(t, "Ablegen", probe("essigsaeure.vxl"));
    // The question is the last call: the dropped file is already known, so no file dialog follows
    // it.
    QCOMPARE(t.skript.letzter().art, dialoge::Art::Frage);
    QCOMPARE(w->kurvenAnzahl, 2);
    QVERIFY(t.geladeneDatei().endsWith("essigsaeure.vxl"));
}


// Each kind of special file comes in by at least one way, and the expected reason depends on the
// kind and not on the way. The reasons are only a part of the message, so the file name in front
// of them need not be written out.
void TestDateiladen::sonderdateiAufJedemWeg_data()
{
    QTest::addColumn<QString>("weg");       // Dialog, Argument, Ablegen
    QTest::addColumn<QString>("art");       // kind of sonderdateien::anlegen()
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("gewaehlt");  // "" : the special file itself is chosen
    QTest::addColumn<QString>("grund");     // a part of the reason in the warning
    // The text starts with the closing quotation mark of the file name in the message.
    const QString keineGewoehnliche = "' ist keine gewöhnliche Datei";
    QTest::newRow("Dialog, FIFO als native Datei") << "Dialog" << "fifo" << "mess.vxl" << "" << keineGewoehnliche;
    QTest::newRow("Dialog, FIFO in der Vorschau") << "Dialog" << "fifo" << "mess.dat" << "" << keineGewoehnliche;
    QTest::newRow("Dialog, FIFO als CSV") << "Dialog" << "fifo" << "mess.csv" << "" << keineGewoehnliche;
    QTest::newRow("Dialog, /dev/null") << "Dialog" << "geraet" << "" << "" << keineGewoehnliche;
    QTest::newRow("Dialog, Schleife") << "Dialog" << "schleife" << "" << ""
                                      << "Die symbolischen Verknüpfungen im Pfad verweisen im Kreis";
    QTest::newRow("Dialog, ungueltiges UTF-8") << "Dialog" << "utf8" << "" << ""
                                               << "Der Dateiname enthält Zeichen, die kein gültiges UTF-8 sind";
    // Kanal 1 of a set is a FIFO; choosing Kanal 2 loads Kanal 1 first.
    QTest::newRow("Dialog, Zwei-Kanal-Satz mit FIFO") << "Dialog" << "fifo" << "zweiKanal-1.vxl"
                                                      << "zweiKanal-2.vxl" << keineGewoehnliche;
    QTest::newRow("Argument, FIFO") << "Argument" << "fifo" << "mess.vxl" << "" << keineGewoehnliche;
    QTest::newRow("Argument, ungueltiges UTF-8") << "Argument" << "utf8" << "" << ""
                                                 << "Der Dateiname enthält Zeichen, die kein gültiges UTF-8 sind";
    QTest::newRow("Ablegen, FIFO in der Vorschau") << "Ablegen" << "fifo" << "mess.dat" << "" << keineGewoehnliche;
    QTest::newRow("Ablegen, Schleife") << "Ablegen" << "schleife" << "" << ""
                                       << "Die symbolischen Verknüpfungen im Pfad verweisen im Kreis";
}

void TestDateiladen::sonderdateiAufJedemWeg()
{
#ifndef Q_OS_UNIX
    QSKIP("FIFOs, devices and byte file names are made with POSIX calls");
#endif
    QFETCH(QString, weg);
    QFETCH(QString, art);
    QFETCH(QString, name);
    QFETCH(QString, gewaehlt);
    QFETCH(QString, grund);
    QTemporaryDir ordner;
    // Declared after ordner and therefore destroyed before it, while the folder still exists. The
    // order of these two lines matters.
    const sonderdateien::Utf8Aufraeumer aufraeumer{ordner.path()};
    // Without a name the two-argument call leaves the choice of the name to anlegen().
    const QString pfad = name.isEmpty() ? sonderdateien::anlegen(ordner.path(), art)
                                        : sonderdateien::anlegen(ordner.path(), art, name);
    QVERIFY(!pfad.isEmpty());
    QString auswahl = pfad;
    if (!gewaehlt.isEmpty()) {
        // For the two-channel set an ordinary file is created next to the FIFO and chosen instead
        // of it, so the FIFO is reached only through its partner.
        auswahl = sonderdateien::anlegen(ordner.path(), "datei", gewaehlt);
        QVERIFY(!auswahl.isEmpty());
    }
    GuiTest t;
    MyWidget *w = t.w.get();
    {
        // Should the FIFO be opened after all, a writer ends the wait, so
        // that the fault fails the test instead of hanging it.
        sonderdateien::FifoWaechter waechter(art == "fifo" ? pfad : QString());
        if (weg == "Dialog")
            lade(t, auswahl);
        else
            vonAussen(t, weg, auswahl);
        QVERIFY2(!waechter.gebraucht(), "the FIFO was opened");
    }
    // Exactly one warning is expected, for the two-channel set too: the failure of channel 1 must
    // not bring up a second message for channel 2.
    QCOMPARE(anzahl(t.skript, dialoge::Art::Warnung), 1);
    QCOMPARE(t.skript.letzter().titel, QString("Recent Files"));
    const QString text = t.skript.letzter().text;
    // The message names pfad, the special file, and not auswahl. In the two-channel row these
    // differ: zweiKanal-2.vxl is chosen and zweiKanal-1.vxl is reported.
    const QString anfang = "Cannot read file " + pfad + ":\n";
    QVERIFY2(text.startsWith(anfang), qPrintable(text));
    // The search starts behind the path, so a match can only come from the reason itself.
    QVERIFY2(text.mid(anfang.size()).contains(grund), qPrintable(text));
    QVERIFY(!w->vorschauRahmen);
    QCOMPARE(w->listWidget->count(), 0);
    // For the two-channel set this also means that channel 2 is not loaded on its own after
    // channel 1 has failed.
    QCOMPARE(w->kurvenAnzahl, 0);
}

// Supplies main() with the application object that the widgets need. The moc file is included
// after it because a class with Q_OBJECT inside a cpp file needs its generated code in the same
// file.
QTEST_MAIN(TestDateiladen)
#include "tst_dateiladen.moc"
