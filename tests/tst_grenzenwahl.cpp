// The number of lines or areas typed into the count dialogs, and the title
// and lines of the limits window.
#include "evaluation/grenzenwahl.h"

#include "numbers/zahllesen.h"

#include <QtTest>

// Checks the pure functions behind the count dialogs and the limits window with tables of input
// and expected result. QtTest runs each test once per row of the matching _data slot and hands the
// columns over by name, so a renamed column has to change in both. Typed text passes through
// zahlOderNull before anzahlAusEingabe judges it.
class TestGrenzenwahl : public QObject
{
    Q_OBJECT
private slots:
    void anzahl_data();
    void anzahl();
    void titel_data();
    void titel();
    void zeilen_data();
    void zeilen();
};

void TestGrenzenwahl::anzahl_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<bool>("gc");
    QTest::addColumn<int>("soll");       // 0: the warning
    QTest::newRow("drei") << "3" << false << 3;
    QTest::newRow("minus zwei") << "-2" << false << 2;
    // Too large a count is cut to the maximum, not refused: 7 gives 3 lines, while 6 with gc set
    // gives 5 areas.
    QTest::newRow("sieben") << "7" << false << 3;
    QTest::newRow("eins mit Blanks") << " 1 " << false << 1;
    QTest::newRow("null") << "0" << false << 0;
    QTest::newRow("leer") << "" << false << 0;
    QTest::newRow("Buchstaben") << "drei" << false << 0;
    QTest::newRow("Bruch") << "2,5" << false << 0;
    // Far outside the range of int, yet it must still end at the maximum of 3.
    QTest::newRow("riesig") << "1e300" << false << 3;
    QTest::newRow("GC fünf") << "5" << true << 5;
    QTest::newRow("GC sechs") << "6" << true << 5;
    QTest::newRow("GC minus neun") << "-9" << true << 5;
    QTest::newRow("GC vier") << "4" << true << 4;
    QTest::newRow("GC leer") << "" << true << 0;
}

void TestGrenzenwahl::anzahl()
{
    QFETCH(QString, eingabe);
    QFETCH(bool, gc);
    QFETCH(int, soll);
    const std::optional<int> n = evaluation::anzahlAusEingabe(numbers::zahlOderNull(eingabe), gc);
    // An empty optional becomes 0, the value the table uses for refused input.
    QCOMPARE(n.value_or(0), soll);
}

void TestGrenzenwahl::titel_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<bool>("gc");
    QTest::addColumn<QString>("soll");
    QTest::newRow("eine Gerade") << 1 << false << "2 Grenzen, 1 Gerade";
    QTest::newRow("drei Geraden") << 3 << false << "6 Grenzen, 3 Geraden";
    QTest::newRow("eine GC-Fläche") << 1 << true << "2 Grenzen, 1 GC-Fläche";
    QTest::newRow("fünf GC-Flächen") << 5 << true << "10 Grenzen, 5 GC-Flächen";
}

void TestGrenzenwahl::titel()
{
    QFETCH(int, anzahl);
    QFETCH(bool, gc);
    QFETCH(QString, soll);
    QCOMPARE(evaluation::grenzenTitel(anzahl, gc), soll);
}

void TestGrenzenwahl::zeilen_data()
{
    QTest::addColumn<QVector<int>>("grenzen");
    QTest::addColumn<bool>("gc");
    QTest::addColumn<QStringList>("soll");
    // Limits are zero-based indices shown one-based, so 4 reads "Messwert 5". Two limits make one
    // line; the third opens a second line that has no second limit yet.
    QTest::newRow("drei Grenzen") << QVector<int>{4, 9, 12} << false
                                  << QStringList{"1. Ausgleichsgerade:", "\t1. Grenze: Messwert 5",
                                                 "\t2. Grenze: Messwert 10", "2. Ausgleichsgerade:",
                                                 "\t1. Grenze: Messwert 13"};
    QStringList gc;
    // Area j owns limits 2j-1 and 2j: j = 3 gives Messwert 5 and 6. Headings carry a colon from
    // the fourth on.
    for (int j = 1; j <= 5; ++j)
        gc << (j <= 3 ? QString("%1. GC-Fläche").arg(j) : QString("%1. GC-Fläche:").arg(j))
           << QString("\t1. Grenze: Messwert %1").arg(2 * j - 1) << QString("\t2. Grenze: Messwert %1").arg(2 * j);
    QTest::newRow("fünf GC-Flächen") << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << true << gc;
    // Ten limits fill five areas, so the eleventh leaves the expected list unchanged.
    QTest::newRow("elfte Grenze ohne Zeile") << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << true << gc;
    QTest::newRow("keine") << QVector<int>{} << false << QStringList{};
}

void TestGrenzenwahl::zeilen()
{
    QFETCH(QVector<int>, grenzen);
    QFETCH(bool, gc);
    QFETCH(QStringList, soll);
    QCOMPARE(evaluation::grenzenZeilen(grenzen, gc), soll);
}

QTEST_GUILESS_MAIN(TestGrenzenwahl)
#include "tst_grenzenwahl.moc"
