// Peak areas by Simpson's rule (with the 3/8 rule and the trapezoid for odd
// interval counts), their texts, the result window's sizes and the hatching.
#include "evaluation/flaechen.h"

#include <QtTest>

#include <cmath>

namespace {
// Returns n + 1 positions for n intervals, from 0 to n * h, so the index of the last point equals
// the interval count; stellen(4, 0.5) gives 0, 0.5, 1, 1.5, 2.
QVector<double> stellen(int n, double h = 1.0)
{
    QVector<double> x;
    for (int i = 0; i <= n; ++i)
        x << i * h;
    return x;
}

// The function pointer parameter accepts only lambdas that capture nothing.
QVector<double> werte(const QVector<double> &x, double (*f)(double))
{
    QVector<double> y;
    for (double v : x)
        y << f(v);
    return y;
}
} // namespace

class TestFlaechen : public QObject
{
    Q_OBJECT
private slots:
    void flaeche_data();
    void flaeche();
    void summeUndText_data();
    void summeUndText();
    void fenster_data();
    void fenster();
    void schraffur();
    void grenzLinien();
};

void TestFlaechen::flaeche_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<double>("basis");
    QTest::addColumn<double>("soll");
    // Tells Simpson's rule from the trapezoid: with h = 1, Simpson gives (0 + 4 * 1 + 0) / 3 =
    // 4/3, trapezoids would give 1.
    const QVector<double> dreieck{0, 1, 0};
    QTest::newRow("0, 1, 0 gibt 4/3") << stellen(2) << dreieck << 0 << 2 << 0.0 << 4.0 / 3;
    // Swapped limits must not turn the area negative.
    QTest::newRow("rechts nach links") << stellen(2) << dreieck << 2 << 0 << 0.0 << 4.0 / 3;
    // The baseline shifts the area by its distance times the width: 1 below over width 2 adds 2,
    // and 0.5 above in the next row takes 1 away.
    QTest::newRow("Grundlinie tiefer") << stellen(2) << dreieck << 0 << 2 << -1.0 << 4.0 / 3 + 2;
    QTest::newRow("Grundlinie höher") << stellen(2) << dreieck << 0 << 2 << 0.5 << 4.0 / 3 - 1;
    QTest::newRow("ein Messwert") << stellen(2) << dreieck << 1 << 1 << 0.0 << 0.0;
    const QVector<double> x4 = stellen(4, 0.5);
    QTest::newRow("x² auf [0, 2], 4 Intervalle") << x4 << werte(x4, [](double v) { return v * v; }) << 0 << 4 << 0.0 << 8.0 / 3;
    // Odd interval counts: the 3/8 rule is exact for cubics as well.
    const QVector<double> x3 = stellen(3);
    // 3/8 * (0 + 3 * 1 + 3 * 8 + 27) = 20.25 = 81/4.
    QTest::newRow("x³ auf [0, 3], 3 Intervalle") << x3 << werte(x3, [](double v) { return v * v * v; }) << 0 << 3 << 0.0 << 81.0 / 4;
    const QVector<double> x5 = stellen(5);
    // Five intervals are exact for a cubic only if three go to the 3/8 rule and two to Simpson; a
    // trapezoid for the odd one would miss 156.25.
    QTest::newRow("x³ auf [0, 5], 5 Intervalle") << x5 << werte(x5, [](double v) { return v * v * v; }) << 0 << 5 << 0.0 << 625.0 / 4;
    // A start index other than 0 shows that the interval count comes from the limits, not from the
    // array length.
    QTest::newRow("x³ auf [1, 4], Teilbereich") << x5 << werte(x5, [](double v) { return v * v * v; }) << 1 << 4 << 0.0 << (256.0 - 1) / 4;
    QTest::newRow("Gerade, 1 Intervall") << stellen(1) << QVector<double>{1, 3} << 0 << 1 << 0.0 << 2.0;
    // Index 3 lies behind the three values; the answer is 0, not the area of the part that exists.
    QTest::newRow("Index außerhalb") << stellen(2) << dreieck << 0 << 3 << 0.0 << 0.0;
}

void TestFlaechen::flaeche()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(double, basis);
    QFETCH(double, soll);
    const double a = evaluation::flaeche(x, y, von, bis, basis);
    // The tolerance is relative for expected areas above 1 and absolute below, so rows expecting 0
    // can still pass.
    QVERIFY2(qAbs(a - soll) <= 1e-12 * qMax(1.0, qAbs(soll)), qPrintable(QString::number(a, 'g', 17)));
}

void TestFlaechen::summeUndText_data()
{
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<QVector<int>>("grenzen");
    QTest::addColumn<QStringList>("texte");
    // The limits are read in pairs, and a pair may run from right to left.
    QTest::newRow("eine Fläche: 100 %") << QVector<double>{0, 1, 0, 0, 0} << QVector<int>{2, 0}
                                        << QStringList{"1.33 FE  (100.00%)"};
    // Areas 4/3 and 4: 25 % and 75 %.
    QTest::newRow("zwei Flächen") << QVector<double>{0, 1, 0, 0, 3, 0} << QVector<int>{0, 2, 3, 5}
                                  << QStringList{"1.33 FE  (25.00%)", "4.00 FE  (75.00%)"};
    // With a total of 0 there is no share to compute, so the percentage is left out of the text.
    QTest::newRow("Summe 0") << QVector<double>{0, 0, 0, 0, 0} << QVector<int>{0, 2, 2, 4}
                             << QStringList{"0.00 FE", "0.00 FE"};
}

void TestFlaechen::summeUndText()
{
    QFETCH(QVector<double>, y);
    QFETCH(QVector<int>, grenzen);
    QFETCH(QStringList, texte);
    const evaluation::GcFlaechen r = evaluation::gcFlaechen(stellen(y.size() - 1), y, grenzen, 0.0);
    QCOMPARE(r.flaechen.size(), texte.size());
    double summe = 0;
    QStringList ist;
    for (double a : r.flaechen) {
        summe += a;
        // Each percentage needs the finished total, so the texts can only be made after all areas
        // are known.
        ist << evaluation::flaechenText(a, r.summe);
    }
    QCOMPARE(r.summe, summe);
    QCOMPARE(ist, texte);
}

void TestFlaechen::fenster_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("okY");
    // The height grows unevenly (25, 35, 25, 30), so each count has its own row; okY stays 35
    // below the height throughout.
    QTest::newRow("1") << 1 << 90 << 55;
    QTest::newRow("2") << 2 << 115 << 80;
    QTest::newRow("3") << 3 << 150 << 115;
    QTest::newRow("4") << 4 << 175 << 140;
    QTest::newRow("5") << 5 << 205 << 170;
}

void TestFlaechen::fenster()
{
    QFETCH(int, anzahl);
    QFETCH(int, hoehe);
    QFETCH(int, okY);
    const evaluation::GcFenstermasse m = evaluation::gcFenstermasse(anzahl);
    QCOMPARE(m.hoehe, hoehe);
    QCOMPARE(m.okY, okY);
}

void TestFlaechen::schraffur()
{
    const QVector<double> px{10.7, 20.2, 30.9, std::nan("")};
    const QVector<double> py{100, 362, 0.5, 5};
    // x truncated, from the bottom edge 448 up to 86 + py; picked right to left.
    const QVector<QLineF> l = evaluation::schraffur(px, py, 3, 1);
    // Index 3 is skipped for its NaN. Index 1 gives x = 310 + 20 and y = 86 + 362 = 448, a line of
    // length zero that is still kept; index 2 follows, so the lines run left to right although the
    // limits were 3 and 1.
    QCOMPARE(l, (QVector<QLineF>{QLineF(330, 448, 330, 448), QLineF(340, 448, 340, 86.5)}));
}

void TestFlaechen::grenzLinien()
{
    const QVector<double> px{10.7, 20.2, std::nan(""), 2e7};
    // x truncated, over the whole plot height 448 to 86; a limit repeated
    // gets its line twice, indices outside and pixels not finite none.
    const QVector<QLineF> l = evaluation::grenzLinien(px, {1, 0, 1, -1, 2, 3, 4});
    // The lines keep the order of the limits. The pixel 2e7 is finite and still gets no line, so
    // very large positions are left out too.
    QCOMPARE(l, (QVector<QLineF>{QLineF(330, 448, 330, 86), QLineF(320, 448, 320, 86), QLineF(330, 448, 330, 86)}));
}

QTEST_GUILESS_MAIN(TestFlaechen)
#include "tst_flaechen.moc"
