// Line rule of the plot: no line between curves, none for hidden curves, one
// polyline per channel in a two-channel recording; and the conversion of
// lines to screen pixels, including lines to values far outside the limits.
#include "plot/liniensegment.h"

#include <QTest>

#include <limits>

Q_DECLARE_METATYPE(std::optional<QLine>)

namespace {
// Bit k of the mask hides curve k + 1, so a data row can name hidden curves with one number: 2
// gives {false, true, false, false}, and 0 hides none.
std::array<bool, 4> verborgen(int maske)
{
    return {{bool(maske & 1), bool(maske & 2), bool(maske & 4), bool(maske & 8)}};
}
} // namespace

class TestLiniensegment : public QObject
{
    Q_OBJECT
private slots:
    void start_data();
    void start();
    void segmente_data();
    void segmente();
    void bildschirm_data();
    void bildschirm();
};

void TestLiniensegment::start_data()
{
    // Each curve has a pair in bereiche: its first index and its last. Only the final entry
    // differs, being the count of values, one past the last index. So {0, 4, 5, 8} means values 0
    // to 4 and 5 to 7.
    QTest::addColumn<int>("i");
    QTest::addColumn<QVector<int>>("bereiche");
    QTest::addColumn<int>("verborgenMaske");
    QTest::addColumn<bool>("zweiKanal");
    QTest::addColumn<int>("soll");
    const QVector<int> eine{0, 5};
    const QVector<int> zwei{0, 4, 5, 8};
    const QVector<int> drei{0, 2, 3, 5, 6, 9};
    // The expected result is the index of the value where the line to value i begins, or -1 when
    // no line leads to i.
    QTest::newRow("erster Wert hat keine Linie") << 0 << eine << 0 << false << -1;
    QTest::newRow("zweiter Wert vom ersten") << 1 << eine << 0 << false << 0;
    // The final entry 5 is exclusive, so value 4 still belongs to the curve and connects to 3.
    QTest::newRow("letzter Wert der letzten Kurve") << 4 << eine << 0 << false << 3;
    // Here the 4 is an inclusive end: value 4 is the last of curve 1, not the first of curve 2.
    QTest::newRow("letzter Wert von Kurve 1") << 4 << zwei << 0 << false << 3;
    QTest::newRow("erster Wert von Kurve 2: keine Verbindung") << 5 << zwei << 0 << false << -1;
    QTest::newRow("zweiter Wert von Kurve 2") << 6 << zwei << 0 << false << 5;
    QTest::newRow("erster Wert von Kurve 3") << 6 << drei << 0 << false << -1;
    QTest::newRow("erster Wert von Kurve 2 von 3") << 3 << drei << 0 << false << -1;
    QTest::newRow("innerhalb Kurve 3") << 7 << drei << 0 << false << 6;
    // Mask 2 hides the second curve, which holds value 6; without the mask the line would start at
    // 5, as in the row for the second value of that curve.
    QTest::newRow("Kurve 2 verborgen") << 6 << zwei << 2 << false << -1;
    QTest::newRow("Kurve 1 sichtbar, Kurve 2 verborgen") << 3 << zwei << 2 << false << 2;
    QTest::newRow("Wert hinter allen Kurven") << 9 << zwei << 0 << false << -1;
    // In a two-channel recording the channels alternate, so the predecessor is i - 2. Value 1 is
    // the first of its channel and has none.
    QTest::newRow("zwei Kanäle: Wert 1 verbindet keine Kanäle") << 1 << QVector<int>{0, 10} << 0 << true << -1;
    QTest::newRow("zwei Kanäle: Wert 2 von Wert 0") << 2 << QVector<int>{0, 10} << 0 << true << 0;
    QTest::newRow("zwei Kanäle: ungerade 3 von 1") << 3 << QVector<int>{0, 10} << 0 << true << 1;
    QTest::newRow("zwei Kanäle: gerade 4 von 2") << 4 << QVector<int>{0, 10} << 0 << true << 2;
    QTest::newRow("zwei Kanäle: letzter Wert") << 9 << QVector<int>{0, 10} << 0 << true << 7;
    // Mask 1 hides the single curve that holds both channels, so neither channel gets lines.
    QTest::newRow("zwei Kanäle, Kurve verborgen") << 4 << QVector<int>{0, 10} << 1 << true << -1;
}

void TestLiniensegment::start()
{
    QFETCH(int, i);
    QFETCH(QVector<int>, bereiche);
    QFETCH(int, verborgenMaske);
    QFETCH(bool, zweiKanal);
    QFETCH(int, soll);
    QCOMPARE(plot::linienStart(i, bereiche, verborgen(verborgenMaske), zweiKanal), soll);
}

void TestLiniensegment::segmente_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QVector<int>>("bereiche");
    QTest::addColumn<int>("verborgenMaske");
    QTest::addColumn<bool>("zweiKanal");
    QTest::addColumn<QVector<int>>("sollVon");      // start value of each segment
    QTest::addColumn<QVector<int>>("sollKurve");
    QTest::newRow("eine Kurve: durchgehender Linienzug")
        << 4 << QVector<int>{0, 4} << 0 << false << QVector<int>{0, 1, 2} << QVector<int>{0, 0, 0};
    // Values 0 to 2 and 3 to 5 form the curves. No segment starts at 2, because that one would
    // bridge the gap to value 3.
    QTest::newRow("zwei Kurven aus 3 und 3 Werten: Lücke zwischen den Kurven")
        << 6 << QVector<int>{0, 2, 3, 6} << 0 << false << QVector<int>{0, 1, 3, 4} << QVector<int>{0, 0, 1, 1};
    QTest::newRow("zwei Kurven, Kurve 1 verborgen")
        << 6 << QVector<int>{0, 2, 3, 6} << 1 << false << QVector<int>{3, 4} << QVector<int>{1, 1};
    // The segments run 0-2, 1-3, 2-4 and 3-5: the channels interleave in the result, ordered by
    // value, and both carry curve index 0.
    QTest::newRow("zwei Kanäle: gerade und ungerade Werte getrennt")
        << 6 << QVector<int>{0, 6} << 0 << true << QVector<int>{0, 1, 2, 3} << QVector<int>{0, 0, 0, 0};
}

void TestLiniensegment::segmente()
{
    QFETCH(int, anzahl);
    QFETCH(QVector<int>, bereiche);
    QFETCH(int, verborgenMaske);
    QFETCH(bool, zweiKanal);
    QFETCH(QVector<int>, sollVon);
    QFETCH(QVector<int>, sollKurve);
    // Value i lies at offset (10·i, i), so each segment tells its values.
    plot::PixelCache cache;
    for (int i = 0; i < anzahl; ++i) {
        cache.x << 10.0 * i;
        cache.y << double(i);
    }
    const QVector<plot::Segment> s = plot::linienSegmente(cache, bereiche, verborgen(verborgenMaske), zweiKanal);
    QVector<int> von, kurve;
    for (const plot::Segment &seg : s) {
        // Screen x is 310 plus the offset and screen y is 86 plus the offset. Value 3 lies at
        // (340, 89), and (340 - 310) / 10 gives back 3.
        const int a = (seg.linie.x1() - 310) / 10;
        const int b = (seg.linie.x2() - 310) / 10;
        // The row must name the same value as the column, which catches a segment that mixes
        // coordinates of different values.
        QCOMPARE(seg.linie.y1() - 86, a);
        QCOMPARE(seg.linie.y2() - 86, b);
        // A segment joins neighbours, or every second value when two channels alternate.
        QCOMPARE(b - a, zweiKanal ? 2 : 1);
        von << a;
        kurve << seg.kurve;
    }
    QCOMPARE(von, sollVon);
    QCOMPARE(kurve, sollKurve);
}

void TestLiniensegment::bildschirm_data()
{
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("y2");
    QTest::addColumn<std::optional<QLine>>("soll");
    QTest::addColumn<int>("tol");       // pixels; cut lines may round either way
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Fractions are dropped before the shift: 1.7 becomes 1 and then 311, 50.5 becomes 50 and then
    // 136.
    QTest::newRow("abgeschnitten und verschoben")
        << 1.7 << 2.2 << 100.9 << 50.5 << std::optional<QLine>(QLine(311, 88, 410, 136)) << 0;
    // Truncation goes towards zero, so -0.5 gives 310 and -1.7 gives 85; rounding down would give
    // 309 and 84.
    QTest::newRow("negative Versätze zur Null hin abgeschnitten")
        << -0.5 << -1.7 << 10.0 << 10.0 << std::optional<QLine>(QLine(310, 85, 320, 96)) << 0;
    // Offsets are cut at 1000000 in either direction. The line has slope 1/2, so it leaves the box
    // at (1000000, 500000), which is (1000310, 500086) on screen.
    QTest::newRow("weit außerhalb: gekappt, Richtung bleibt")
        << 0.0 << 0.0 << 2e12 << 1e12 << std::optional<QLine>(QLine(310, 86, 1000310, 500086)) << 1;
    QTest::newRow("weit außerhalb nach links oben")
        << 100.0 << 100.0 << -1e15 << -1e15 << std::optional<QLine>(QLine(410, 186, -999690, -999914)) << 1;
    // Both ends lie outside, yet the line crosses the box, so it must be cut at both sides and not
    // dropped. The row stays 181 + 86 = 267.
    QTest::newRow("beide Enden weit außerhalb, Linie quer durch")
        << -1e13 << 181.0 << 1e13 << 181.0 << std::optional<QLine>(QLine(-999690, 267, 1000310, 267)) << 1;
    // From 2000000 to 3000000 the line never enters the box, so there is nothing to draw.
    QTest::newRow("ganz außerhalb des Kastens") << 2e6 << 0.0 << 3e6 << 0.0 << std::optional<QLine>() << 0;
    QTest::newRow("kein Zahlenwert") << nan << 0.0 << 1.0 << 1.0 << std::optional<QLine>() << 0;
    QTest::newRow("unendlich") << 0.0 << 0.0 << inf << 1.0 << std::optional<QLine>() << 0;
}

void TestLiniensegment::bildschirm()
{
    QFETCH(double, x1);
    QFETCH(double, y1);
    QFETCH(double, x2);
    QFETCH(double, y2);
    QFETCH(std::optional<QLine>, soll);
    QFETCH(int, tol);
    const auto ist = plot::bildschirmLinie(x1, y1, x2, y2);
    QCOMPARE(bool(ist), bool(soll));
    // Past the comparison above both sides are either empty or filled, so leaving here for the
    // empty case keeps the dereferences below valid.
    if (!soll)
        return;
    // Not a line to draw: the QLine just holds the four coordinate differences between the result
    // and the expectation.
    const QLine d(ist->p1() - soll->p1(), ist->p2() - soll->p2());
    QVERIFY2(qAbs(d.x1()) <= tol && qAbs(d.y1()) <= tol && qAbs(d.x2()) <= tol && qAbs(d.y2()) <= tol,
             qPrintable(QString("%1,%2 -> %3,%4").arg(ist->x1()).arg(ist->y1()).arg(ist->x2()).arg(ist->y2())));
}

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestLiniensegment)
#include "tst_liniensegment.moc"
