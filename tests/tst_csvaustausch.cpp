// Spreadsheet exchange through the real main window: loading a CSV file
// through the preview, "Als CSV speichern" with every curve, reloading the
// saved table value for value, and the messages for broken files.
#include "dateitest.h"

#include "ui/mylabel.h"

#include "ui/wertliste.h"
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>

#include <cstring>

using namespace dateitest;

// Takes tables in and out of the main window: lade() opens a file with scripted answers, klicke()
// picks cells in the preview, and the tests then compare the window's vectors, units and info
// texts. Saving runs through the menu entry, whose file dialog gets its path from the script. The
// log of the script shows which dialogs came and in which order. A reload needs two clicks per
// curve, first the x column and then the y column.
class TestCsvAustausch : public QObject
{
    Q_OBJECT
private slots:
    void deutscheTabelleLaden_data();
    void deutscheTabelleLaden();
    void kaputteTabelle();
    void menueintrag();
    void ohneWerte();
    void speichernUndWiederLaden();
    void abgebrochenesSpeichern();
};

void TestCsvAustausch::deutscheTabelleLaden_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("xEinheit");
    QTest::addColumn<QString>("yEinheit");
    QTest::addColumn<QString>("info");
    // The heading holds a semicolon and a comma inside quotes, so neither may split it. The last
    // bracket becomes the unit and the rest the info text.
    QTest::newRow("semicolon and decimal comma, BOM, CRLF")
        << QByteArray("\xEF\xBB\xBFV (ml);\"Essigsäure; 0,1 mol/l (pH)\"\r\n0;2,88\r\n0,5;3,5\r\n1;3,75\r\n")
        << "ml" << "pH" << QString::fromUtf8("Essigsäure; 0,1 mol/l");
    QTest::newRow("comma and decimal point, square brackets")
        << QByteArray("V [ml],pH-Wert [pH]\n0,2.88\n0.5,3.5\n1,3.75\n") << "ml" << "pH" << "pH-Wert";
}

void TestCsvAustausch::deutscheTabelleLaden()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, xEinheit);
    QFETCH(QString, yEinheit);
    QFETCH(QString, info);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("titration.csv");
    schreibe(pfad, inhalt);
    GuiTest t;
    lade(t, pfad);
    QCOMPARE(t.skript.aufrufe().first().art, dialoge::Art::DateiOeffnen);
    QCOMPARE(t.skript.aufrufe().first().filter, QString("Alle Dateien (*);;CSV-Tabellen (*.csv)"));
    // The one-step confirmation was declined (neutral answer): the preview opens.
    QCOMPARE(t.skript.letzter().art, dialoge::Art::Optionen);
    QVERIFY(rahmen("Dateivorschau"));
    QCOMPARE(t.w->vorschauTabelle->columnCount(), 2);
    // The preview shows the decimal comma whatever the file used.
    QCOMPARE(t.w->vorschauTabelle->item(2, 0)->text(), QString("0,5"));
    QCOMPARE(t.w->vorschauTabelle->item(1, 1)->text(), QString("2,88"));
    // Row 0 holds the headings, so the values start in row 1. The first click sets the start of x;
    // the second sets y, closes the preview and takes the values over.
    klicke(t, 1, 0);
    klicke(t, 1, 1);
    QVERIFY(!rahmen("Dateivorschau"));
    QCOMPARE(t.w->xWerte, (QVector<double>{0, 0.5, 1}));
    QCOMPARE(t.w->yWerte, (QVector<double>{2.88, 3.5, 3.75}));
    QCOMPARE(t.w->xEinheiten, QStringList{xEinheit});
    QCOMPARE(t.w->yEinheiten, QStringList{yEinheit});
    QCOMPARE(t.w->xEinheitLabel->text(), xEinheit);
    QCOMPARE(t.w->yEinheitLabel->text(), yEinheit);
    QCOMPARE(t.w->kurvenInfos, QStringList{info});
    // The list of values keeps the decimal point, unlike the preview.
    QCOMPARE(t.listenZeilen(), (QStringList{"1. 0/2.88", "2. 0.5/3.5", "3. 1/3.75"}));
}

void TestCsvAustausch::kaputteTabelle()
{
    QTemporaryDir ordner;
    // The ending in capitals must still be recognised as CSV.
    const QString pfad = ordner.filePath("kaputt.CSV");
    schreibe(pfad, "V (ml);pH\n0;2,88\n\"0,5;3,5\n1;3,75\n");
    GuiTest t;
    lade(t, pfad);
    QCOMPARE(t.skript.letzter().art, dialoge::Art::Warnung);
    QCOMPARE(t.skript.letzter().titel, QString("CSV-Datei"));
    QVERIFY(t.skript.letzter().text.contains("In Zeile 3 steht ein Anführungszeichen"));
    QVERIFY(!rahmen("Dateivorschau"));
    QVERIFY(t.w->xWerte.isEmpty());
}

void TestCsvAustausch::menueintrag()
{
    GuiTest t;
    const QList<QAction *> datei = t.w->menuBar()->actions().first()->menu()->actions();
    // The position in the first menu is part of the check, so a new entry above this one breaks
    // the test.
    QCOMPARE(datei[2]->text(), QString("Als CSV speichern"));
    // Blocked with the other entries while a measurement runs.
    QVERIFY(t.w->menuAktionen.contains(datei[2]));
    QVERIFY(t.w->messGesperrteAktionen.contains(datei[2]));
}

void TestCsvAustausch::ohneWerte()
{
    GuiTest t;
    t.aktion("Als CSV speichern")->trigger();
    // A single logged call means that the warning comes before, and in place of, the file dialog.
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().art, dialoge::Art::Warnung);
    QCOMPARE(t.skript.letzter().titel, QString("Es liegen keine Messwerte vor!"));
}

void TestCsvAustausch::speichernUndWiederLaden()
{
    // Two example curves and a curve with values that six digits would
    // round: all of them come back exactly, with units and info texts.
    QTemporaryDir ordner;
    const QString titration = QFINDTESTDATA("../resources/beispiele/essigsaeure_natronlauge.vxl");
    const QString gc = QFINDTESTDATA("../resources/beispiele/gaschromatogramm.vxl");
    const QString genau = ordner.filePath("genau.vxl");
    // Info text, units and values, separated by tabs. The first x needs full double precision, the
    // first y ten digits, and the last x an exponent.
    schreibe(genau, "Drittel\nsec\tmV\n0.333333333333333315\t-1234567.891\n1e-07\t2.5\n");
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, titration);
    // With the answers "nein" and "keine Kurve" the curves already loaded stay, hence three curves
    // afterwards.
    lade(t, gc, "nein");
    lade(t, genau, "keine Kurve");
    QCOMPARE(w->kurvenAnzahl, 3);
    // Kept as the reference for the bitwise comparison after the reload.
    const QVector<double> x = w->xWerte, y = w->yWerte;
    const QStringList infos = w->kurvenInfos;
    // Shows that loading itself kept the small value; otherwise the round trip would only compare
    // numbers that were already spoiled.
    QVERIFY(qAbs(x.last() - 1e-07) < 1e-20);

    const QString csv = ordner.filePath("alle.csv");
    t.skript.datei(csv);
    t.aktion("Als CSV speichern")->trigger();
    const QList<dialoge::Aufruf> a = t.skript.aufrufe();
    // The last call is the success message, so the save dialog is the one before it.
    QCOMPARE(a[a.size() - 2].art, dialoge::Art::DateiSpeichern);
    QCOMPARE(a[a.size() - 2].titel, QString("Als CSV speichern"));
    QCOMPARE(a[a.size() - 2].filter, QString("CSV-Tabelle (*.csv)"));
    QCOMPARE(t.skript.letzter().titel, QString("Datei wurde gespeichert"));
    QCOMPARE(t.status(), QString("Die Messwerte wurden gespeichert!"));

    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return on the line, hence the \r at the end
    // of the expected heading.
    const QList<QByteArray> zeilen = f.readAll().split('\n');
    QCOMPARE(zeilen.first(), QByteArray("\xEF\xBB\xBFX-Werte Kurve 1 (ml);") + infos[0].toUtf8()
                                 + " (pH);X-Werte Kurve 2 (sec);" + infos[1].toUtf8()
                                 + " (mV);X-Werte Kurve 3 (sec);Drittel (mV)\r");

    // Reload each curve from the table into an empty window.
    GuiTest neu;
    for (int k = 0; k < 3; ++k) {
        lade(neu, csv, QStringList{QString(), "nein", "keine Kurve"}[k]);
        // Curve k lies in columns 2k and 2k + 1, so the third one (k = 2) is picked from columns 4
        // and 5.
        klicke(neu, 1, 2 * k);
        klicke(neu, 1, 2 * k + 1);
    }
    QCOMPARE(neu.w->kurvenAnzahl, 3);
    QCOMPARE(neu.w->xWerte.size(), x.size());
    // Compares bytes because QCOMPARE treats nearly equal doubles as equal. The size check above
    // must come first, or memcmp could read past the shorter vector.
    QVERIFY(std::memcmp(neu.w->xWerte.constData(), x.constData(), sizeof(double) * x.size()) == 0);
    QVERIFY(std::memcmp(neu.w->yWerte.constData(), y.constData(), sizeof(double) * y.size()) == 0);
    QCOMPARE(neu.w->kurvenInfos, infos);
    QCOMPARE(neu.w->xEinheiten, (QStringList{"ml", "sec", "sec"}));
    QCOMPARE(neu.w->yEinheiten, (QStringList{"pH", "mV", "mV"}));
}

void TestCsvAustausch::abgebrochenesSpeichern()
{
    GuiTest t;
    lade(t, QFINDTESTDATA("../resources/beispiele/gaschromatogramm.vxl"));
    // Drops the calls logged while loading, so that the count below covers the saving alone.
    t.skript.leeren();
    t.aktion("Als CSV speichern")->trigger();
    QCOMPARE(t.skript.anzahl(), 1);    // the cancelled dialog and nothing after it
    QCOMPARE(t.skript.letzter().art, dialoge::Art::DateiSpeichern);
}

QTEST_MAIN(TestCsvAustausch)
#include "tst_csvaustausch.moc"
