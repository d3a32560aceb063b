// Least-squares lines, intersections, equation texts, decimals and the ends
// of a line in the plot.
#include "evaluation/ausgleichsgerade.h"

#include <QtTest>

#include <cmath>

using evaluation::Gerade;

// Checks the straight-line functions of the evaluation namespace with tables of hand-computed
// cases. Each slot ending in _data fills a table, and Qt Test then calls the slot of the same name
// without that ending once per row, where QFETCH reads the columns by name. Column names and types
// must therefore agree between the two slots of a pair. No row depends on another, since the class
// keeps no members between calls.
class TestAusgleichsgerade : public QObject
{
    Q_OBJECT
private slots:
    void gerade_data();
    void gerade();
    void keineGerade_data();
    void keineGerade();
    void schnitt_data();
    void schnitt();
    void gleichung_data();
    void gleichung();
    void dezimalen_data();
    void dezimalen();
    void enden_data();
    void enden();
};

void TestAusgleichsgerade::gerade_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("tol");
    const QVector<double> x{1, 2, 3, 4}, y{2, 3, 5, 6};
    // Sx = 10, Sy = 16, Sxx = 30, Sxy = 47, D = 20: m = 28/20, c = 10/20.
    QTest::newRow("vier Punkte") << x << y << 0 << 3 << 1.4 << 0.5 << 1e-12;
    // The limits may come in either order: 3 to 0 must give the same line as 0 to 3.
    QTest::newRow("von rechts nach links") << x << y << 3 << 0 << 1.4 << 0.5 << 1e-12;
    // Both limits are inclusive, so 2 to 5 takes (0,1), (1,3), (2,5) and (3,7), which is y = 2x +
    // 1. The points with X = 9 lie outside and would bend the line if they were counted.
    QTest::newRow("exakte Gerade, Teilbereich")
        << QVector<double>{9, 9, 0, 1, 2, 3, 9} << QVector<double>{0, 0, 1, 3, 5, 7, 0} << 2 << 5 << 2.0 << 1.0 << 1e-12;
    QTest::newRow("zwei Punkte") << x << y << 1 << 2 << 2.0 << -1.0 << 1e-12;
    // Sx = 6, Sy = 9, Sxx = 20, Sxy = 8, D = 3·20 - 36 = 24: m = (24 - 54)/24 = -1.25, c = (9 +
    // 7.5)/3 = 5.5.
    QTest::newRow("fallend") << QVector<double>{0, 2, 4} << QVector<double>{5, 4, 0} << 0 << 2 << -1.25 << 5.5 << 1e-12;
    // Far from 0 the raw sums cancel; the line must still be exact.
    QTest::newRow("X weit von 0")
        << QVector<double>{1e8, 1e8 + 1, 1e8 + 2} << QVector<double>{3, 5, 7} << 0 << 2 << 2.0 << 3 - 2e8 << 1e-6;
}

void TestAusgleichsgerade::gerade()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(double, m);
    QFETCH(double, c);
    QFETCH(double, tol);
    const auto g = evaluation::ausgleichsgerade(x, y, von, bis);
    // QVERIFY leaves the slot on failure, so the result is not dereferenced below when there is no
    // line.
    QVERIFY(g);
    QVERIFY2(qAbs(g->steigung - m) <= tol, qPrintable(QString::number(g->steigung, 'g', 17)));
    QVERIFY2(qAbs(g->abschnitt - c) <= tol, qPrintable(QString::number(g->abschnitt, 'g', 17)));
}

void TestAusgleichsgerade::keineGerade_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::newRow("ein Messwert") << QVector<double>{1, 2, 3} << 1 << 1;
    // 0.1 has no exact binary form, so rounding in the sums could leave a tiny denominator instead
    // of 0; equal X values must still be refused.
    QTest::newRow("alle X gleich") << QVector<double>{0.1, 0.1, 0.1, 0.1} << 0 << 3;
    // With three values the last valid index is 2, so 3 is one past the end.
    QTest::newRow("Index zu groß") << QVector<double>{1, 2, 3} << 0 << 3;
    QTest::newRow("Index negativ") << QVector<double>{1, 2, 3} << -1 << 2;
}

void TestAusgleichsgerade::keineGerade()
{
    QFETCH(QVector<double>, x);
    QFETCH(int, von);
    QFETCH(int, bis);
    // Y is as long as X, which leaves only the X values or the limits as the reason for a refusal.
    const QVector<double> y(x.size(), 1.0);
    QVERIFY(!evaluation::ausgleichsgerade(x, y, von, bis));
}

void TestAusgleichsgerade::schnitt_data()
{
    QTest::addColumn<double>("m1");
    QTest::addColumn<double>("c1");
    QTest::addColumn<double>("m2");
    QTest::addColumn<double>("c2");
    QTest::addColumn<bool>("gibtEs");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("gekreuzt") << 1.0 << 0.0 << -1.0 << 2.0 << true << 1.0 << 1.0;
    // 0.2x + 4 = 5x - 44 gives 4.8x = 48, so x = 10 and y = 6.
    QTest::newRow("flach und steil") << 0.2 << 4.0 << 5.0 << -44.0 << true << 10.0 << 6.0;
    QTest::newRow("parallel") << 0.5 << 1.0 << 0.5 << 3.0 << false << 0.0 << 0.0;
    // Identical lines share all their points, yet count as having no single intersection. X and Y
    // are only fillers in rows with false.
    QTest::newRow("gleich") << 0.5 << 1.0 << 0.5 << 1.0 << false << 0.0 << 0.0;
}

void TestAusgleichsgerade::schnitt()
{
    QFETCH(double, m1);
    QFETCH(double, c1);
    QFETCH(double, m2);
    QFETCH(double, c2);
    QFETCH(bool, gibtEs);
    QFETCH(double, x);
    QFETCH(double, y);
    const auto s = evaluation::schnittpunkt(Gerade{m1, c1}, Gerade{m2, c2});
    QCOMPARE(bool(s), gibtEs);
    if (s) {
        QVERIFY(qAbs(s->x() - x) < 1e-12);
        QVERIFY(qAbs(s->y() - y) < 1e-12);
    }
}

void TestAusgleichsgerade::gleichung_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("c");
    QTest::addColumn<QString>("text");
    QTest::newRow("positiver Abschnitt") << 1 << 0.191288 << 3.804255 << QString("    Y1 = 0.1913·X + 3.804");
    // A negative intercept brings its own minus sign, so neither a plus nor a space follows the
    // gap after X.
    QTest::newRow("negativer Abschnitt") << 2 << 5.348304 << -44.764478 << QString("    Y2 = 5.348·X -44.764");
    QTest::newRow("Null") << 3 << 0.0 << 0.0 << QString("    Y3 = 0·X + 0.00");
    QTest::newRow("große Steigung") << 1 << 12345.6 << 2.5 << QString("    Y1 = 1.235e+04·X + 2.50");
    // The intercept switches to an exponent with a capital E, while the slope above uses a small
    // e.
    QTest::newRow("fallend, Abschnitt ab 10000") << 2 << -0.5 << 12345.678 << QString("    Y2 = -0.5·X + 1.2346E+04");
}

void TestAusgleichsgerade::gleichung()
{
    QFETCH(int, nummer);
    QFETCH(double, m);
    QFETCH(double, c);
    QFETCH(QString, text);
    QCOMPARE(evaluation::geradenGleichung(nummer, Gerade{m, c}), text);
}

void TestAusgleichsgerade::dezimalen_data()
{
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("yMin");
    QTest::addColumn<double>("yMax");
    QTest::addColumn<int>("d");
    QTest::newRow("weite Achsen") << 0.0 << 20.0 << 2.0 << 12.5 << 2;
    // The Y span is 2.0 - 0.5 = 1.5, and one axis that narrow is enough for the third decimal
    // although X spans 20.
    QTest::newRow("Y genau 1.5") << 0.0 << 20.0 << 0.5 << 2.0 << 3;
    QTest::newRow("X schmal") << 0.0 << 1.2 << 0.0 << 100.0 << 3;
    QTest::newRow("knapp über 1.5") << 0.0 << 1.51 << 0.0 << 1.51 << 2;
}

void TestAusgleichsgerade::dezimalen()
{
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(double, yMin);
    QFETCH(double, yMax);
    QFETCH(int, d);
    QCOMPARE(evaluation::schnittpunktDezimalen(xMin, xMax, yMin, yMax), d);
}

void TestAusgleichsgerade::enden_data()
{
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("c");
    QTest::addColumn<QPointF>("anfang");
    QTest::addColumn<QPointF>("ende");
    // Plot 0..10 in X, 0..10 in Y.
    QTest::newRow("ganz innen") << 0.5 << 2.0 << QPointF(0, 2) << QPointF(10, 7);
    QTest::newRow("steigend, verlässt oben") << 2.0 << 1.0 << QPointF(0, 1) << QPointF(4.5, 10);
    QTest::newRow("steigend, tritt unten ein") << 2.0 << -4.0 << QPointF(2, 0) << QPointF(7, 10);
    // y = 14 - 2x reaches 10 at x = 2 and 0 at x = 7; the start remains the left end even when the
    // line falls.
    QTest::newRow("fallend, tritt oben ein, verlässt unten") << -2.0 << 14.0 << QPointF(2, 10) << QPointF(7, 0);
    // A horizontal line never meets the upper or lower edge, so it keeps its full width at Y = 12,
    // outside the plot.
    QTest::newRow("waagrecht außerhalb") << 0.0 << 12.0 << QPointF(0, 12) << QPointF(10, 12);
}

void TestAusgleichsgerade::enden()
{
    QFETCH(double, m);
    QFETCH(double, c);
    QFETCH(QPointF, anfang);
    QFETCH(QPointF, ende);
    const evaluation::Linienenden e = evaluation::linienEnden(Gerade{m, c}, 0, 10, 0, 10);
    QCOMPARE(e.anfang, anfang);
    QCOMPARE(e.ende, ende);
}

// No window is needed here: QPointF belongs to Qt Core, so the test runs without a display.
QTEST_GUILESS_MAIN(TestAusgleichsgerade)
#include "tst_ausgleichsgerade.moc"
