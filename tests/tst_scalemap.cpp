// Value/pixel mapping of the plot area: both directions, the inverse, and
// ranges of zero width.
#include "plot/scalemap.h"

#include <QTest>

#include <limits>

#include <cmath>

using plot::ScaleMap;

// The rows are worked out for a plot area 581 pixels wide and 362 high, with pixel 0 at the left
// for x and at the top for y. toPixel() and toValue() check the two directions with differing
// limits, nullBreite() the widening that equal limits get.
class TestScaleMap : public QObject
{
    Q_OBJECT
private slots:
    void toPixel_data();
    void toPixel();
    void toValue_data();
    void toValue();
    void nullBreite_data();
    void nullBreite();
};

void TestScaleMap::toPixel_data()
{
    QTest::addColumn<bool>("waagrecht");
    QTest::addColumn<double>("untere");
    QTest::addColumn<double>("obere");
    QTest::addColumn<double>("wert");
    QTest::addColumn<double>("soll");
    QTest::newRow("X: untere Grenze links") << true << 2.0 << 12.0 << 2.0 << 0.0;
    QTest::newRow("X: obere Grenze rechts") << true << 2.0 << 12.0 << 12.0 << 581.0;
    QTest::newRow("X: Mitte") << true << 2.0 << 12.0 << 7.0 << 290.5;
    // x follows (value - lower) / (upper - lower) * 581, here 0.5 / 2 * 581 = 145.25.
    QTest::newRow("X: negativer Bereich") << true << -4.0 << -2.0 << -3.5 << 145.25;
    // Values outside the limits are not clamped: -1 / 10 * 581 = -58.1.
    QTest::newRow("X: links außerhalb") << true << 0.0 << 10.0 << -1.0 << -58.1;
    QTest::newRow("Y: obere Grenze oben") << false << 0.0 << 14.0 << 14.0 << 0.0;
    QTest::newRow("Y: untere Grenze unten") << false << 0.0 << 14.0 << 0.0 << 362.0;
    // y counts down from the upper limit: (8 - 6) / 8 * 362 = 90.5.
    QTest::newRow("Y: Viertel von oben") << false << 0.0 << 8.0 << 6.0 << 90.5;
    QTest::newRow("Y: über der oberen Grenze") << false << 0.0 << 10.0 << 11.0 << -36.2;
    // The width 2e308 is larger than the largest double. A plain subtraction gives infinity, which
    // would put the middle at pixel 0 and turn the upper limit into NaN.
    QTest::newRow("X: Bereich ±1e308 läuft nicht über, Mitte") << true << -1e308 << 1e308 << 0.0 << 290.5;
    QTest::newRow("X: Bereich ±1e308, obere Grenze") << true << -1e308 << 1e308 << 1e308 << 581.0;
    QTest::newRow("Y: Bereich ±1e308, obere Grenze oben") << false << -1e308 << 1e308 << 1e308 << 0.0;
    QTest::newRow("Y: Bereich ±1e308, untere Grenze unten") << false << -1e308 << 1e308 << -1e308 << 362.0;
}

void TestScaleMap::toPixel()
{
    QFETCH(bool, waagrecht);
    QFETCH(double, untere);
    QFETCH(double, obere);
    QFETCH(double, wert);
    QFETCH(double, soll);
    const ScaleMap m = waagrecht ? ScaleMap::xAchse(untere, obere) : ScaleMap::yAchse(untere, obere);
    // An absolute tolerance, because several expected pixels are 0 and a relative comparison with
    // 0 is of no use.
    QVERIFY2(std::abs(m.toPixel(wert) - soll) < 1e-9, qPrintable(QString::number(m.toPixel(wert), 'g', 17)));
    // Differing limits must be kept as given, even when they are very far apart.
    QVERIFY(!m.aufgeweitet());
}

void TestScaleMap::toValue_data()
{
    QTest::addColumn<bool>("waagrecht");
    QTest::addColumn<double>("untere");
    QTest::addColumn<double>("obere");
    QTest::addColumn<double>("pixel");
    QTest::addColumn<double>("soll");
    QTest::newRow("X: Pixel 0 ist die untere Grenze") << true << 5.0 << 9.0 << 0.0 << 5.0;
    QTest::newRow("X: Pixel 581 ist die obere Grenze") << true << 5.0 << 9.0 << 581.0 << 9.0;
    QTest::newRow("X: halbe Breite") << true << -1.0 << 1.0 << 290.5 << 0.0;
    QTest::newRow("Y: Pixel 0 ist die obere Grenze") << false << 1.0 << 13.0 << 0.0 << 13.0;
    QTest::newRow("Y: Pixel 362 ist die untere Grenze") << false << 1.0 << 13.0 << 362.0 << 1.0;
    // 90.5 is a quarter of 362, so the value lies a quarter of the range below the upper limit: 4
    // - 1 = 3.
    QTest::newRow("Y: Viertel der Höhe") << false << 0.0 << 4.0 << 90.5 << 3.0;
}

void TestScaleMap::toValue()
{
    QFETCH(bool, waagrecht);
    QFETCH(double, untere);
    QFETCH(double, obere);
    QFETCH(double, pixel);
    QFETCH(double, soll);
    const ScaleMap m = waagrecht ? ScaleMap::xAchse(untere, obere) : ScaleMap::yAchse(untere, obere);
    QVERIFY2(std::abs(m.toValue(pixel) - soll) < 1e-12, qPrintable(QString::number(m.toValue(pixel), 'g', 17)));
    // and back again
    QVERIFY(std::abs(m.toPixel(m.toValue(pixel)) - pixel) < 1e-9);
}

// A single value or a flat reading gives equal limits; the mapping must
// still put the value in the middle of the area instead of dividing by zero.
void TestScaleMap::nullBreite_data()
{
    QTest::addColumn<bool>("waagrecht");
    QTest::addColumn<double>("wert");
    QTest::addColumn<double>("sollUntere");
    QTest::addColumn<double>("sollObere");
    QTest::addColumn<double>("sollPixel");
    // The limits move out by 1 on each side, 5 becoming 4 to 6, so the value lands at half of 581.
    QTest::newRow("X: ein einzelner Wert 5") << true << 5.0 << 4.0 << 6.0 << 290.5;
    QTest::newRow("X: Wert 0") << true << 0.0 << -1.0 << 1.0 << 290.5;
    QTest::newRow("Y: flacher Verlauf bei 7") << false << 7.0 << 6.0 << 8.0 << 181.0;
    QTest::newRow("Y: negativer flacher Verlauf") << false << -0.25 << -1.25 << 0.75 << 181.0;
    // Near 1e20 neighbouring doubles are 16384 apart, so adding 1 changes nothing. The margin
    // therefore grows with the value, here 1e20 * 1e-12 = 1e8.
    QTest::newRow("Y: riesiger Wert bekommt trotzdem Breite") << false << 1e20 << 1e20 - 1e8 << 1e20 + 1e8 << 181.0;
    // Widening upwards would overflow to infinity. The upper limit stays and the lower one moves
    // down by twice the margin, which puts the value at the top edge, pixel 0, instead of the
    // middle.
    QTest::newRow("Y: größte Zahl wird nur nach unten aufgeweitet")
        << false << std::numeric_limits<double>::max()
        << std::numeric_limits<double>::max() - 2 * (std::numeric_limits<double>::max() * 1e-12)
        << std::numeric_limits<double>::max() << 0.0;
}

void TestScaleMap::nullBreite()
{
    QFETCH(bool, waagrecht);
    QFETCH(double, wert);
    QFETCH(double, sollUntere);
    QFETCH(double, sollObere);
    QFETCH(double, sollPixel);
    const ScaleMap m = waagrecht ? ScaleMap::xAchse(wert, wert) : ScaleMap::yAchse(wert, wert);
    // The map has to report that its limits are not the ones passed in.
    QVERIFY(m.aufgeweitet());
    QCOMPARE(m.untere(), sollUntere);
    QCOMPARE(m.obere(), sollObere);
    QVERIFY2(std::abs(m.toPixel(wert) - sollPixel) < 1e-6, qPrintable(QString::number(m.toPixel(wert), 'g', 17)));
    // spanne() must give the same limits as the map, so that code using either agrees on the range
    // shown.
    const plot::Spanne s = plot::spanne(wert, wert);
    QCOMPARE(s.untere, sollUntere);
    QCOMPARE(s.obere, sollObere);
}

// Only calculations are tested, so no GUI application is created.
QTEST_GUILESS_MAIN(TestScaleMap)
#include "tst_scalemap.moc"
