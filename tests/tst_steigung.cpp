// The slope method: the stored slopes and the value that ends the steepest
// step (first four steps, ties, equal X, two-channel curves), the
// magnification, the scale and range of the slope curve and its lines.
#include "evaluation/steigung.h"

#include "titration.h"

#include <QtTest>

#include <cmath>

using evaluation::SteigungsFall;

// addColumn and QFETCH pass the values through Qt's meta-type system, so SteigungsFall must be
// declared to it before the data functions below use it. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(SteigungsFall)

namespace {
// Gives 0, 1 ... n-1 as X values. With steps of one in X, the slope of a step is simply the
// difference of its two Y values, so expected results can be read off the Y lists.
QVector<double> bis(int n)
{
    QVector<double> x;
    for (int i = 0; i < n; ++i)
        x << i;
    return x;
}
} // namespace

// Except for linien(), a test takes its rows from the slot of the same name with the suffix _data,
// which Qt Test runs first. The tests follow the evaluation: steigungenBerechnen() stores slopes
// and picks the steepest step, steigungsBild() derives scale and index range from the slopes, and
// steigungsLinien() turns these into lines.
class TestSteigung : public QObject
{
    Q_OBJECT
private slots:
    void aepIndex_data();
    void aepIndex();
    void eintraege_data();
    void eintraege();
    void vergroesserung_data();
    void vergroesserung();
    void bild_data();
    void bild();
    void linien();
};

// For a single curve, bereiche holds the first index and the number of values. With two channels
// it holds the first and last index of curve 1, then the first index of curve 2 and the total
// count. {0, 4, 5, 10} thus means values 0-4 and 5-9: the second number is inclusive, the fourth
// exclusive.
void TestSteigung::aepIndex_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<QVector<int>>("bereiche");
    QTest::addColumn<SteigungsFall>("fall");
    QTest::addColumn<int>("soll");       // -1: none
    const titration::Kurve k = titration::essigsaeure();
    // 9.5 -> 10 ml rises by 2.69, 10 -> 10.5 ml by 2.66: the value at 10 ml.
    QTest::newRow("Essigsäure") << k.ml << k.ph << QVector<int>{0, 41} << SteigungsFall::Einzelkurve << 20;
    const QVector<double> frueh{0, 10, 10.5, 11, 11.5, 12, 14, 14.5};
    // The steps rise by 10, 0.5, 0.5, 0.5, 0.5, 2 and 0.5. A single curve passes over the first
    // four, so the 2 that ends at value 6 wins over the 10 at value 1.
    QTest::newRow("steilster Schritt unter den ersten vier") << bis(8) << frueh << QVector<int>{0, 8}
                                                             << SteigungsFall::Einzelkurve << 6;
    // The same values read as channel 1 give 1, because no early steps are skipped there.
    QTest::newRow("Kanal 1: jeder Schritt zählt") << bis(8) << frueh << QVector<int>{0, 7, 8, 10}
                                                  << SteigungsFall::Kanal1 << 1;
    // The steps to values 5 and 7 both rise by 3. A later step must be strictly steeper to replace
    // an earlier one.
    QTest::newRow("gleich steil: der frühere") << bis(9) << QVector<double>{0, 0, 0, 0, 0, 3, 3, 6, 6}
                                               << QVector<int>{0, 9} << SteigungsFall::Einzelkurve << 5;
    // The drop from 8 to 2 is the largest change, so the amount of the slope decides and not its
    // sign.
    QTest::newRow("fallend zählt wie steigend") << bis(8) << QVector<double>{9, 9, 9, 9, 9, 8, 2, 1}
                                                << QVector<int>{0, 8} << SteigungsFall::Einzelkurve << 6;
    // Slope 0 everywhere gives no result at all, not the first index that was searched.
    QTest::newRow("ohne Anstieg") << bis(8) << QVector<double>(8, 4.0) << QVector<int>{0, 8}
                                  << SteigungsFall::Einzelkurve << -1;
    // The only rise ends at value 1, among the four skipped steps, and the rest is flat.
    QTest::newRow("nur Anstieg am Anfang") << bis(7) << QVector<double>{0, 5, 5, 5, 5, 5, 5}
                                           << QVector<int>{0, 7} << SteigungsFall::Einzelkurve << -1;
    QTest::newRow("ein Messwert") << bis(1) << QVector<double>{3} << QVector<int>{0, 1}
                                  << SteigungsFall::Einzelkurve << -1;
    // Curve 2 (values 5-9) begins far below the end of curve 1; that jump
    // between the curves is no step of curve 2.
    const QVector<double> x2{0, 1, 2, 3, 4, 0, 1, 2, 3, 4}, y2{0, 1, 2, 3, 90, 0, 1, 2, 6, 7};
    // Curve 2 rises by 1, 1, 4 and 1. The result 8 counts from the start of the whole list, not
    // from the start of curve 2.
    QTest::newRow("Kanal 2") << x2 << y2 << QVector<int>{0, 4, 5, 10} << SteigungsFall::Kanal2 << 8;
    QTest::newRow("Kanal 1 endet an seinem letzten Wert") << x2 << y2 << QVector<int>{0, 4, 5, 10}
                                                          << SteigungsFall::Kanal1 << 4;
}

void TestSteigung::aepIndex()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(QVector<int>, bereiche);
    QFETCH(SteigungsFall, fall);
    QFETCH(int, soll);
    const evaluation::SteigungsLauf lauf = evaluation::steigungenBerechnen(x, y, bereiche, fall);
    // An empty optional becomes -1, which can't be mistaken for an index.
    QCOMPARE(lauf.aepIndex.value_or(-1), soll);
    // Slopes are stored as negative amounts, so the steepest step is the minimum of the list.
    // steigungsBild() reports that minimum as steigungMin.
    for (double s : lauf.steigungen)
        QVERIFY(s <= 0);
}

// A step with equal X can't be divided and takes over the entry before it. In the first row value
// 3 repeats X = 2 and gets the -2 of value 2 again, while the flat step to value 4 gets 0.
void TestSteigung::eintraege_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<QVector<int>>("bereiche");
    QTest::addColumn<SteigungsFall>("fall");
    QTest::addColumn<QVector<double>>("soll");
    // Entry j belongs to the step that ends at value j; entry 0 is 0.
    QTest::newRow("einzeln, gleiches X wiederholt") << QVector<double>{0, 1, 2, 2, 4, 5}
                                                    << QVector<double>{0, 1, 3, 5, 5, 9}
                                                    << QVector<int>{0, 6} << SteigungsFall::Einzelkurve
                                                    << QVector<double>{0, -1, -2, -2, 0, -4};
    // No slope exists yet that the first step could take over, so its entry is 0.
    QTest::newRow("erster Schritt mit gleichem X") << QVector<double>{1, 1, 2, 3} << QVector<double>{0, 5, 6, 8}
                                                   << QVector<int>{0, 4} << SteigungsFall::Einzelkurve
                                                   << QVector<double>{0, 0, -1, -2};
    // The list stops with curve 1: three entries for five values.
    QTest::newRow("Kanal 1 bis zu seinem Ende") << QVector<double>{0, 1, 2, 0, 1} << QVector<double>{0, 2, 3, 7, 9}
                                                << QVector<int>{0, 2, 3, 5} << SteigungsFall::Kanal1
                                                << QVector<double>{0, -2, -1};
    // Entries 0-3 are zeros that keep the index equal to the value number. Then follow (9-7)/1 = 2
    // and (10-9)/2 = 0.5, both stored negative.
    QTest::newRow("Kanal 2 nach Wertnummer") << QVector<double>{0, 1, 2, 0, 1, 3} << QVector<double>{0, 2, 3, 7, 9, 10}
                                             << QVector<int>{0, 2, 3, 6} << SteigungsFall::Kanal2
                                             << QVector<double>{0, 0, 0, 0, -2, -0.5};
}

void TestSteigung::eintraege()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(QVector<int>, bereiche);
    QFETCH(SteigungsFall, fall);
    QFETCH(QVector<double>, soll);
    QCOMPARE(evaluation::steigungenBerechnen(x, y, bereiche, fall).steigungen, soll);
}

// For flat curves k is 7m, with the smallest m for which |minimum| · (7m + 1) reaches 222. For
// steep ones the rows give k = 222 / |minimum|.
void TestSteigung::vergroesserung_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("k");
    QTest::newRow("kein Anstieg") << 0.0 << 0.0;
    QTest::newRow("Grenzfall m = 1") << -27.75 << 7.0;      // -27.75 · 8 + 350 = 128
    // 27.7 · 8 = 221.6 just misses 222, so m goes up to 2 and k to 14.
    QTest::newRow("knapp darüber") << -27.7 << 14.0;
    QTest::newRow("Steigung 1") << -1.0 << 224.0;           // 7·32 + 1 = 225 ≥ 222
    // Reaching 222 would take a factor of about 2e11; k stops at 7 · 1000 instead.
    QTest::newRow("fast 0") << -1e-9 << 7000.0;
    QTest::newRow("sehr steil") << -444.0 << 0.5;           // peak 222 pixels above the base line
    QTest::newRow("genau -222") << -222.0 << 1.0;
}

void TestSteigung::vergroesserung()
{
    QFETCH(double, minimum);
    QFETCH(double, k);
    QCOMPARE(evaluation::vergroesserung(minimum), k);
}

void TestSteigung::bild_data()
{
    QTest::addColumn<QVector<double>>("st");
    QTest::addColumn<SteigungsFall>("fall");
    QTest::addColumn<QVector<int>>("bereiche");
    QTest::addColumn<double>("pKS");
    QTest::addColumn<bool>("verborgen1");
    QTest::addColumn<bool>("verborgen2");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bisB");
    // Entries of a single curve of 12 values; the steepest lies at entry 1.
    const QVector<double> st{0, -9, -1, -1, -2, -3, -1, -1, -1, -1, -1, -4};
    QTest::newRow("einzeln") << st << SteigungsFall::Einzelkurve << QVector<int>{0, 12} << 0.0 << false << false
                             << -9.0 << 3 << 11;
    // pKS > 6: search from entry 12/10 = 1 ... and draw from entry 5.
    QTest::newRow("einzeln, schwache Säure") << st << SteigungsFall::Einzelkurve << QVector<int>{0, 12} << 7.0
                                             << false << false << -9.0 << 5 << 11;
    // Channel 1 is drawn from entry 2, where a single curve starts at 3.
    QTest::newRow("Kanal 1, Kurve 2 verborgen") << st.mid(0, 8) << SteigungsFall::Kanal1 << QVector<int>{0, 7, 8, 12}
                                                << 0.0 << false << true << -9.0 << 2 << 7;
    // With its own curve hidden, von equals bis and no line results, yet the minimum and thus the
    // scale stay the same.
    QTest::newRow("Kanal 1, Kurve 1 verborgen") << st.mid(0, 8) << SteigungsFall::Kanal1 << QVector<int>{0, 7, 8, 12}
                                                << 0.0 << true << false << -9.0 << 7 << 7;
    // Curve 2 from value 6: only its entries 7 to 11 are searched.
    QTest::newRow("Kanal 2") << st << SteigungsFall::Kanal2 << QVector<int>{0, 5, 6, 12} << 0.0 << false << false
                             << -4.0 << 8 << 11;
}

void TestSteigung::bild()
{
    QFETCH(QVector<double>, st);
    QFETCH(SteigungsFall, fall);
    QFETCH(QVector<int>, bereiche);
    QFETCH(double, pKS);
    QFETCH(bool, verborgen1);
    QFETCH(bool, verborgen2);
    QFETCH(double, minimum);
    QFETCH(int, von);
    QFETCH(int, bisB);
    const evaluation::SteigungsBild b = evaluation::steigungsBild(st, fall, bereiche, pKS, verborgen1, verborgen2);
    QCOMPARE(b.steigungMin, minimum);
    // The scale must follow from the minimum found in the searched range, not from the whole list.
    QCOMPARE(b.vergroesserung, evaluation::vergroesserung(minimum));
    QCOMPARE(b.von, von);
    QCOMPARE(b.bis, bisB);
}

void TestSteigung::linien()
{
    // Value 3 lies left of value 2: that step is not drawn; the last entry
    // is never the end of a line.
    const QVector<double> x{0, 1, 2, 1.5, 3, 4, 5};
    const QVector<double> st{0, -1, -2, -3, -4, -5, -6};
    const QVector<double> px{0, 10, 20, 15, 30, 40, 50};
    evaluation::SteigungsBild b;
    b.vergroesserung = 2;
    b.von = 1;
    b.bis = 6;
    const QVector<QLineF> l = evaluation::steigungsLinien(st, x, px, b);
    // Points lie at x = 310 + px and y = 436 + 2 · slope, and each line runs from value j back to
    // j-1. Value 1 gives (320, 434) to (310, 436). Value 3 is skipped as an end but still starts
    // the line to value 4, at (325, 430).
    QCOMPARE(l, (QVector<QLineF>{QLineF(320, 434, 310, 436), QLineF(330, 432, 320, 434),
                                 QLineF(340, 428, 325, 430), QLineF(350, 426, 340, 428)}));
    // a huge entry stays within ±1e5 pixels
    b.vergroesserung = 7000;
    const QVector<double> steil{0, -1e300, 0};
    // -1e300 · 7000 would give a coordinate far outside any drawing area; y1 belongs to the later
    // value of the step, here value 1.
    const QVector<QLineF> s = evaluation::steigungsLinien(steil, {0, 1, 2}, {0, 1, 2}, {0, 7000, 1, 2});
    QCOMPARE(s.size(), 1);
    QCOMPARE(s[0].y1(), -1e5);
}

QTEST_GUILESS_MAIN(TestSteigung)
#include "tst_steigung.moc"
