// Tests of the preview of foreign files: the column rule, the table of words,
// pairing the clicked cells into values, and the column of clock times.
#include "data/vorschau.h"

#include <QtTest>

using namespace data;

using Tabelle = QVector<QStringList>;
// QTest::addColumn and QFETCH pass values through Qt's meta-type system. The table and the cell
// type have to be declared to it before paarung and ungueltigeAuswahl can use them as columns.
Q_DECLARE_METATYPE(Tabelle)
Q_DECLARE_METATYPE(data::Zelle)

class TestVorschau : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls a slot ending in _data first and then runs the slot of the same name once per
    // row, so each QFETCH below must match a column name and type of its _data slot.
    void spalten_data();
    void spalten();
    void tabelle();
    void kaputteDateien_data();
    void kaputteDateien();
    void werteGrenze_data();
    void werteGrenze();
    void tabellenBreite_data();
    void tabellenBreite();
    void paarung_data();
    void paarung();
    void zeitspalte_data();
    void zeitspalte();
    void uhrzeit_data();
    void uhrzeit();
    void ungueltigeAuswahl_data();
    void ungueltigeAuswahl();
    void beispielDatei();
};

namespace {

// leseVorschau takes the raw bytes of a file, so test text written as a QString is encoded first.
QByteArray ibm850(const QString &text)
{
    return kodiere(text, Kodierung::Ibm850);
}

/// Table of one X and one Y column.
Tabelle zweiSpalten(const QStringList &x, const QStringList &y)
{
    Tabelle t;
    // x sets the number of rows. A shorter y is filled up with empty strings by value(i), and
    // surplus y entries are dropped.
    for (int i = 0; i < x.size(); ++i)
        t.append(QStringList{x.at(i), y.value(i)});
    return t;
}

} // namespace

void TestVorschau::spalten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("kopf");
    QTest::addColumn<int>("spalten");

    // Three TABs stand in the first line, yet without a header word the TABs are not counted and
    // the table stays at two columns.
    QTest::newRow("ohne Kopf immer zwei Spalten") << "1\t2\t3\t4\n5\t6\t7\t8\n" << false << 2;
    // With a header the columns are the TABs of the first line plus one: 3 + 1 = 4. The second
    // line is separated by blanks, which split words just as TABs do.
    QTest::newRow("Time mit drei TABs") << "Time\tpH\tmV\tT\n1 2 3 4\n" << true << 4;
    // One TAB gives 1 + 1 = 2 columns, the same as without a header, so here the kopf flag is what
    // shows that "Unit" was recognised.
    QTest::newRow("Unit") << "Unit\tsec\n" << true << 2;
    // A colon in the first line makes it a header as well. With no TAB that means one column, so
    // the four words form four rows.
    QTest::newRow("Doppelpunkt ohne TAB") << "Messung: Titration\n1 2\n" << true << 1;
    QTest::newRow("Kopfwort erst in Zeile 2 zaehlt nicht") << "1 2\nTime\tpH\tmV\n" << false << 2;
    QTest::newRow("klein geschriebenes time ist kein Kopf") << "time\tpH\tmV\n" << false << 2;
}

void TestVorschau::spalten()
{
    QFETCH(QString, text);
    QFETCH(bool, kopf);
    QFETCH(int, spalten);

    const Vorschau v = leseVorschau(ibm850(text));

    QVERIFY(v.ok());
    QCOMPARE(v.vorschauKopf, kopf);
    QCOMPARE(v.vorschauSpalten, spalten);
    // Short last rows must be filled up too, because werteAusVorschau addresses cells by row and
    // column.
    for (const QStringList &zeile : v.zeilen)
        QCOMPARE(zeile.size(), spalten);
}

// The literals are split before "C" because a hex escape takes in every hex digit that follows,
// and C is one.
void TestVorschau::tabelle()
{
    // Words fill the rows in turn regardless of line ends; commas become
    // points; the last row is filled up with empty cells; IBM 850 "°" (0xF8).
    const Vorschau v = leseVorschau(QByteArray("Time\tTemp \xf8" "C\n10:00:00  20,5\n\n10:00:05\t21\n"));

    QVERIFY(v.ok());
    QCOMPARE(v.vorschauSpalten, 2);
    // One TAB in the header gives 2 columns. The seven words Time, Temp, °C, 10:00:00, 20.5,
    // 10:00:05 and 21 then need four rows, with one empty cell at the end. The blank line adds no
    // row.
    QCOMPARE(v.zeilen, (Tabelle{{"Time", "Temp"}, {"\u00b0C", "10:00:00"}, {"20.5", "10:00:05"}, {"21", ""}}));

    // After a UTF-8 byte order mark the text is UTF-8 and the mark no word.
    const Vorschau utf8 = leseVorschau(QByteArray("\xEF\xBB\xBFTime\tTemp \xC2\xB0" "C\n0\t20,5\n"));
    QVERIFY(utf8.ok());
    // Five words in two columns make three rows. A mark left in the text would stick to "Time" and
    // the header would not be recognised.
    QCOMPARE(utf8.zeilen, (Tabelle{{"Time", "Temp"}, {"\u00b0C", "0"}, {"20.5", ""}}));
}

void TestVorschau::kaputteDateien_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("fehlerTeil");

    QTest::newRow("leer") << QByteArray() << "keine Werte";
    QTest::newRow("nur Leerraum") << QByteArray(" \n\t\r\n") << "keine Werte";
    // The explicit length keeps the NUL bytes, at which a plain conversion from the literal would
    // stop after "1 2\n". The 10 bytes are the nine written ones and the literal's closing NUL.
    QTest::newRow("Binaerdaten") << QByteArray("1 2\n\0\0\x03 4", 10) << "Binärdaten";
    // By the TAB rule this header asks for 100,001 columns, and filling up the rows would make a
    // huge table from a few words. It has to be refused with a message about the columns.
    QTest::newRow("Kopf mit 100000 TABs") << "Time" + QByteArray(100000, '\t') + "\n1 2\n" << "Spalten";
}

void TestVorschau::kaputteDateien()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, fehlerTeil);

    const Vorschau v = leseVorschau(inhalt);

    QVERIFY(!v.ok());
    // Just a part of the message is compared, so its remaining wording may change without breaking
    // the test.
    QVERIFY2(v.fehler.text.contains(fehlerTeil), qPrintable(v.fehler.text));
    QVERIFY(v.zeilen.isEmpty());
}

void TestVorschau::werteGrenze_data()
{
    QTest::addColumn<QByteArray>("kopf");
    QTest::addColumn<int>("woerter");
    QTest::addColumn<QString>("fehler");

    // 2 * maxWerte words in two columns fill exactly maxWerte rows, so both limits are reached and
    // neither is passed.
    QTest::newRow("2 Spalten, Zeilen und Zellen an der Grenze") << QByteArray() << 2 * maxWerte << QString();
    // One column ("Time" without TAB): the header word is the first row.
    QTest::newRow("1 Spalte, eine Zeile zu viel")
        << QByteArray("Time\n") << maxWerte
        << "Die Datei 'fremd.txt' hat mehr als 1.000.000 Zeilen. VEXOLAB liest höchstens "
           "1.000.000 Zeilen je Datei.";
    // The odd word would also open row maxWerte + 1, but the expected text names the cells: for
    // two columns the cell limit is the one reported.
    QTest::newRow("2 Spalten, eine Zelle zu viel")
        << QByteArray() << 2 * maxWerte + 1
        << "Die Datei 'fremd.txt' hat mehr als 2.000.000 Zellen. VEXOLAB liest höchstens "
           "2.000.000 Zellen je Datei.";
}

void TestVorschau::werteGrenze()
{
    QFETCH(QByteArray, kopf);
    QFETCH(int, woerter);
    QFETCH(QString, fehler);
    // One-character words: far below the byte limit, so only the limits in
    // rows and cells decide.
    QByteArray inhalt = kopf;
    // Two bytes per word, the character and its line end. Reserving them avoids repeated growth
    // while millions of words are appended.
    inhalt.reserve(inhalt.size() + 2 * woerter);
    // Starting at 1 leaves room for the closing "7", so that exactly woerter words follow the
    // header. The differing last word shows later whether the end of the input reached the table.
    for (int i = 1; i < woerter; ++i)
        inhalt += "1\n";
    inhalt += "7\n";
    // Were the input over the byte limit, the load could fail for its size in bytes and the test
    // would no longer say anything about rows and cells.
    QVERIFY(inhalt.size() < maxDateiGroesse);

    // The content is passed in, so the path serves for the message, which names the file without
    // its folder.
    const Vorschau v = leseVorschau(inhalt, QStringLiteral("/tmp/fremd.txt"));

    if (fehler.isEmpty()) {
        QVERIFY2(v.ok(), qPrintable(v.fehler.text));
        QCOMPARE(v.zeilen.size(), maxWerte);
        // A reader that stopped early or lost a word would not have the 7 in the last cell.
        QCOMPARE(v.zeilen.last(), QStringList({"1", "7"}));
    } else {
        QCOMPARE(v.fehler.titel, QStringLiteral("Datei zu groß"));
        QCOMPARE(v.fehler.text, fehler);
        QVERIFY(v.zeilen.isEmpty());
    }
}

void TestVorschau::tabellenBreite_data()
{
    QTest::addColumn<int>("spalten");
    QTest::addColumn<int>("breite");

    // The widths do not grow evenly: the second column adds 120, the third 84. They are therefore
    // listed as fixed values and not computed in the test.
    QTest::newRow("1 Spalte") << 1 << 130;
    QTest::newRow("2 Spalten") << 2 << 250;
    QTest::newRow("3 Spalten") << 3 << 334;
    QTest::newRow("5 Spalten") << 5 << 550;
}

void TestVorschau::tabellenBreite()
{
    QFETCH(int, spalten);
    QFETCH(int, breite);
    QCOMPARE(vorschauTabellenBreite(spalten), breite);
    // The frame adds 95 to the table width, and its height does not depend on the columns: two
    // columns give 250 + 95 = 345 by 415.
    QCOMPARE(vorschauRahmenGroesse(spalten), QSize(breite + 95, 415));
}

void TestVorschau::paarung_data()
{
    QTest::addColumn<Tabelle>("tabelle");
    QTest::addColumn<Zelle>("x");
    QTest::addColumn<Zelle>("y");
    QTest::addColumn<QVector<double>>("xWerte");
    QTest::addColumn<QVector<double>>("yWerte");
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<int>("uebersprungen");
    QTest::addColumn<int>("ersteZeile");

    const Tabelle t = zweiSpalten({"x", "1", "2", "3"}, {"y", "10", "20", "30"});
    // Row 0 holds the words "x" and "y", so the selection starts in row 1. The list numbers start
    // at 4 because the test passes 3 as the last argument of werteAusVorschau.
    QTest::newRow("gleiche Zeile") << t << Zelle{1, 0} << Zelle{1, 1} << QVector<double>{1, 2, 3}
                                   << QVector<double>{10, 20, 30}
                                   << QStringList{"4. 1/10", "5. 2/20", "6. 3/30"} << 0 << 0;
    // The distance of one row between the clicked cells is kept for all pairs: 1 goes with 20 and
    // 2 with 30. X value 3 finds no Y below the table's end and is dropped without being counted
    // as skipped.
    QTest::newRow("Y eine Zeile tiefer: X mit dem Y der Folgezeile")
        << t << Zelle{1, 0} << Zelle{2, 1} << QVector<double>{1, 2} << QVector<double>{20, 30}
        << QStringList{"4. 1/20", "5. 2/30"} << 0 << 0;
    // Here Y runs ahead by one row, so X ends first and the 30 stays without a partner.
    QTest::newRow("Y eine Zeile hoeher") << t << Zelle{2, 0} << Zelle{1, 1} << QVector<double>{2, 3}
                                        << QVector<double>{10, 20} << QStringList{"4. 2/10", "5. 3/20"} << 0 << 0;
    QTest::newRow("Y-Spalte links von X") << t << Zelle{1, 1} << Zelle{1, 0}
                                         << QVector<double>{10, 20, 30} << QVector<double>{1, 2, 3}
                                         << QStringList{"4. 10/1", "5. 20/2", "6. 30/3"} << 0 << 0;
    // Rows 2 and 3 have one empty cell each and are passed over uncounted. "Ende"/"x" and
    // "5"/"---" hold text and count as 2 skipped, the first of them in row 4, counted from 1.
    QTest::newRow("leere Zellen still, Text gezaehlt")
        << zweiSpalten({"1", "", "3", "Ende", "5"}, {"-1", "-2", "", "x", "---"}) << Zelle{0, 0}
        << Zelle{0, 1} << QVector<double>{1} << QVector<double>{-1} << QStringList{"4. 1/-1"} << 2 << 4;
    // "7.1pH" is no number, while 1e309 and a million nines exceed the range of double. These
    // three rows are skipped, the first in row 1. The list shows the words as written ("1e-3", not
    // 0.001) and numbers the kept pairs without gaps.
    QTest::newRow("keine endliche Zahl wird nie 0")
        << zweiSpalten({"1", "2", "3", "4", QString(1000000, '9')}, {"7.1pH", "1e-3", "1e309", "1.5e3", "5"})
        << Zelle{0, 0} << Zelle{0, 1} << QVector<double>{2, 4} << QVector<double>{1e-3, 1500}
        << QStringList{"4. 2/1e-3", "5. 4/1.5e3"} << 3 << 1;
    QTest::newRow("X-Spalte aus mehreren Spalten")
        << Tabelle{{"a", "b", "c"}, {"0.5", "7", "9"}, {"1.5", "8", "10"}} << Zelle{1, 0} << Zelle{1, 2}
        << QVector<double>{0.5, 1.5} << QVector<double>{9, 10} << QStringList{"4. 0.5/9", "5. 1.5/10"} << 0 << 0;
}

void TestVorschau::paarung()
{
    QFETCH(Tabelle, tabelle);
    QFETCH(Zelle, x);
    QFETCH(Zelle, y);
    QFETCH(QVector<double>, xWerte);
    QFETCH(QVector<double>, yWerte);
    QFETCH(QStringList, zeilen);
    QFETCH(int, uebersprungen);
    QFETCH(int, ersteZeile);

    const VorschauWerte w = werteAusVorschau(tabelle, x, y, 3);

    QVERIFY2(w.ok(), qPrintable(w.fehler.text));
    QVERIFY(!w.zeitspalte);
    QCOMPARE(w.x, xWerte);
    QCOMPARE(w.y, yWerte);
    QCOMPARE(w.listenZeilen, zeilen);
    QCOMPARE(w.uebersprungen.anzahl, uebersprungen);
    // ersteZeile is 0 when nothing was skipped, which is unambiguous because rows count from 1.
    QCOMPARE(w.uebersprungen.ersteZeile, ersteZeile);
}

void TestVorschau::zeitspalte_data()
{
    QTest::addColumn<QStringList>("zeiten");
    QTest::addColumn<QVector<double>>("x");

    QTest::newRow("gleichmaessig 5 s") << QStringList{"10:00:00", "10:00:05", "10:00:10", "10:00:15"}
                                       << QVector<double>{0, 5, 10, 15};
    QTest::newRow("ungleichmaessig: jede Zeile ihre eigene Zeit")
        << QStringList{"10:00:00", "10:00:05", "10:00:15", "10:00:20"} << QVector<double>{0, 5, 15, 20};
    // A time smaller than the one before means a new day: 00:00:05 is 5 + 86400 - 86390 = 15 s
    // after 23:59:50.
    QTest::newRow("ueber Mitternacht") << QStringList{"23:59:50", "23:59:55", "00:00:05", "00:01:00"}
                                       << QVector<double>{0, 5, 15, 70};
    QTest::newRow("Stundenwechsel und Zehntelsekunden")
        << QStringList{"9:59:59.5", "10:00:00.5", "10:00:02"} << QVector<double>{0, 1, 2.5};
    // "10:00:99" and "Ende:" drop out together with their Y values, and the next valid time still
    // counts from the first one.
    QTest::newRow("Zeile ohne gueltige Uhrzeit faellt weg")
        << QStringList{"10:00:00", "10:00:99", "Ende:", "10:01:00"} << QVector<double>{0, 60};
    QTest::newRow("eine Zeile") << QStringList{"12:00:00"} << QVector<double>{0};
}

void TestVorschau::zeitspalte()
{
    QFETCH(QStringList, zeiten);
    QFETCH(QVector<double>, x);
    QStringList y;
    // Y is the row's own number, so the last list line shows whether each Y stayed with its time.
    // With the two middle rows dropped, it must read "2. 60/4".
    for (int i = 0; i < zeiten.size(); ++i)
        y.append(QString::number(i + 1));

    const VorschauWerte w = werteAusVorschau(zweiSpalten(zeiten, y), Zelle{0, 0}, Zelle{0, 1});

    QVERIFY2(w.ok(), qPrintable(w.fehler.text));
    QVERIFY(w.zeitspalte);
    QCOMPARE(w.x, x);
    // The list shows the elapsed seconds, not the clock time.
    QCOMPARE(w.listenZeilen.last(), QStringLiteral("%1. %2/%3")
                                        .arg(x.size())
                                        .arg(QString::number(x.last(), 'g', 6))
                                        .arg(zweiSpalten(zeiten, y).at(zeiten.size() - 1).at(1)));
}

void TestVorschau::uhrzeit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("sekunden"); // -1: no clock time

    QTest::newRow("10:00:05") << "10:00:05" << 36005.0;
    QTest::newRow("0:00:00") << "0:00:00" << 0.0;
    // Fractions of a second are kept: 86400 - 0.75 = 86399.25.
    QTest::newRow("23:59:59.25") << "23:59:59.25" << 86399.25;
    QTest::newRow("24 Stunden") << "24:00:00" << -1.0;
    QTest::newRow("60 Minuten") << "10:60:00" << -1.0;
    QTest::newRow("nur hh:mm") << "10:00" << -1.0;
    QTest::newRow("Text") << "Zeit:" << -1.0;
    // Reading the parts as plain signed numbers would give -3600 here, so a sign has to be
    // refused.
    QTest::newRow("Vorzeichen") << "-1:00:00" << -1.0;
}

void TestVorschau::uhrzeit()
{
    QFETCH(QString, text);
    QFETCH(double, sekunden);
    const std::optional<double> s = uhrzeitSekunden(text);
    // No valid time is negative, so -1 can stand for "none", while midnight with 0.0 still has to
    // come back as a value.
    QCOMPARE(s.has_value(), sekunden >= 0);
    if (s)
        QCOMPARE(*s, sekunden);
}

void TestVorschau::ungueltigeAuswahl_data()
{
    QTest::addColumn<Zelle>("x");
    QTest::addColumn<Zelle>("y");
    QTest::addColumn<QString>("fehlerTeil");

    QTest::newRow("Zeile hinter der Tabelle") << Zelle{5, 0} << Zelle{0, 1} << "außerhalb";
    QTest::newRow("negative Spalte") << Zelle{0, 0} << Zelle{0, -1} << "außerhalb";
    // A default-made Zelle has to lie outside every table. If it meant row 0, column 0, a missing
    // selection would be read as a click on the first cell.
    QTest::newRow("keine Zelle gewaehlt") << Zelle{} << Zelle{} << "außerhalb";
    // Within a column an invalid time merely loses its row, but as the first cell it is an error,
    // because the elapsed seconds have no start to count from.
    QTest::newRow("erste Zeit ungueltig") << Zelle{1, 0} << Zelle{1, 1} << "keine Uhrzeit";
    // The last row holds text in both columns and nothing follows it, so no pair is left.
    QTest::newRow("keine Werte unter der Auswahl") << Zelle{3, 0} << Zelle{3, 1} << "keine Messwerte";
}

void TestVorschau::ungueltigeAuswahl()
{
    QFETCH(Zelle, x);
    QFETCH(Zelle, y);
    QFETCH(QString, fehlerTeil);

    const VorschauWerte w = werteAusVorschau(zweiSpalten({"1", "Zeit:", "3", "Ende"}, {"4", "5", "6", "---"}), x, y);

    QVERIFY(!w.ok());
    QVERIFY2(w.fehler.text.contains(fehlerTeil), qPrintable(w.fehler.text));
    QVERIFY(w.x.isEmpty());
}

void TestVorschau::beispielDatei()
{
    // The blank in "Temperatur °C" shifts the words by one cell: the first
    // time lands in column 1, its temperature one row below in column 0.
    const Vorschau v = ladeVorschau(QFINDTESTDATA("data/zeitreihe.txt"));
    QVERIFY2(v.ok(), qPrintable(v.fehler.text));
    QVERIFY(v.vorschauKopf);
    QCOMPARE(v.vorschauSpalten, 2);
    QCOMPARE(v.zeilen.at(1).at(1), QStringLiteral("10:00:00"));
    QCOMPARE(v.zeilen.at(2).at(0), QStringLiteral("20.5"));

    // X starts in row 1 and Y in row 2, so each time is paired with the word one row below it,
    // which undoes the shift caused by the blank.
    const VorschauWerte w = werteAusVorschau(v.zeilen, Zelle{1, 1}, Zelle{2, 0});
    QVERIFY2(w.ok(), qPrintable(w.fehler.text));
    // The uneven step from 5 to 15 must survive: the seconds come from each row's time and not
    // from the first interval.
    QCOMPARE(w.x, (QVector<double>{0, 5, 15, 20}));
    QCOMPARE(w.y, (QVector<double>{20.5, 21, 22.5, 23}));
    QCOMPARE(w.listenZeilen.first(), QStringLiteral("1. 0/20.5"));
}

// Nothing here opens a window, so the tests run on a core application without a display.
QTEST_GUILESS_MAIN(TestVorschau)
#include "tst_vorschau.moc"
