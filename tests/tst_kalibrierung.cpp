// The two-point calibration line: slope and offset from two points, the
// corrected reading, and the refusal of two equal readings.
#include "measurement/kalibrierung.h"
#include "measurement/messablauf.h"

#include <QtTest>

// Checks kalibriergerade, which turns two pairs of displayed value and reference into a line with
// steigung and offset, and anwenden, which corrects a later reading with that line. The result
// goes through sechsStellen before it is compared, as the expected values are rounded. Two equal
// displayed values must yield no line.
class TestKalibrierung : public QObject
{
    Q_OBJECT
private slots:
    void gerade_data();
    void gerade();
    void gleicheAnzeigen_data();
    void gleicheAnzeigen();
};

void TestKalibrierung::gerade_data()
{
    QTest::addColumn<double>("a0");
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("r1");
    QTest::addColumn<double>("steigung");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("anzeige");     // a later reading
    QTest::addColumn<double>("aufgenommen"); // recorded with 6 digits

    // Slope (6.86 - 4.01) / (7 - 4) = 0.95, offset 4.01 - 0.95 * 4 = 0.21, and a reading of 5
    // becomes 0.95 * 5 + 0.21 = 4.96. The next row swaps the points and must give the same line.
    QTest::newRow("pH-Puffer 4,01 und 6,86") << 4.0 << 4.01 << 7.0 << 6.86 << 0.95 << 0.21 << 5.0 << 4.96;
    QTest::newRow("Punkte vertauscht") << 7.0 << 6.86 << 4.0 << 4.01 << 0.95 << 0.21 << 5.0 << 4.96;
    QTest::newRow("fallende Gerade") << 0.0 << 10.0 << 2.0 << 0.0 << -5.0 << 10.0 << 1.0 << 5.0;
    QTest::newRow("ohne Korrektur") << 1.0 << 1.0 << 3.0 << 3.0 << 1.0 << 0.0 << -2.5 << -2.5;
    QTest::newRow("Referenz 0 für Text") << 100.0 << 0.0 << 200.0 << 50.0 << 0.5 << -50.0 << 150.0 << 25.0;
}

void TestKalibrierung::gerade()
{
    QFETCH(double, a0);
    QFETCH(double, r0);
    QFETCH(double, a1);
    QFETCH(double, r1);
    QFETCH(double, steigung);
    QFETCH(double, offset);
    QFETCH(double, anzeige);
    QFETCH(double, aufgenommen);

    const auto g = measurement::kalibriergerade(a0, r0, a1, r1);
    // QVERIFY leaves the function on failure, so g is not dereferenced below when there is no
    // line.
    QVERIFY(g);
    QVERIFY2(qAbs(g->steigung - steigung) < 1e-12, qPrintable(QString::number(g->steigung, 'g', 17)));
    QVERIFY2(qAbs(g->offset - offset) < 1e-12, qPrintable(QString::number(g->offset, 'g', 17)));
    QCOMPARE(measurement::sechsStellen(g->anwenden(anzeige)), aufgenommen);
}

void TestKalibrierung::gleicheAnzeigen_data()
{
    QTest::addColumn<double>("a0");
    QTest::addColumn<double>("a1");
    QTest::newRow("beide 7") << 7.0 << 7.0;
    QTest::newRow("beide 0") << 0.0 << 0.0;
    // 0.0 and -0.0 compare equal and their difference is zero, so no slope can be formed here
    // either.
    QTest::newRow("0 und -0") << 0.0 << -0.0;
}

void TestKalibrierung::gleicheAnzeigen()
{
    QFETCH(double, a0);
    QFETCH(double, a1);
    QVERIFY(!measurement::kalibriergerade(a0, 4.01, a1, 6.86));
}

QTEST_GUILESS_MAIN(TestKalibrierung)
#include "tst_kalibrierung.moc"
