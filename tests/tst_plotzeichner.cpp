// Painting of the coordinate system: frame, solid ticks and dotted grid,
// label colours, line clipping and colours, start picture.
#include "plot/linienzug.h"
#include "plot/plotzeichner.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Runs f on a fresh white image, so a pixel that is not white afterwards was painted by f. The
// painter keeps its default of no antialiasing, which lets the tests compare exact colours.
QImage malen(const std::function<void(QPainter &)> &f)
{
    QImage bild(980, 616, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    f(maler);
    return bild;
}

// Counts exact matches, so a blended shade counts as nothing. The rectangle has to lie inside the
// image.
int zaehlen(const QImage &bild, const QRect &r, const QColor &farbe)
{
    int n = 0;
    // QRect::bottom() and right() name the last row and column inside, hence <=. QRect(310, 448,
    // 1, 9) covers rows 448 to 456, nine pixels.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += QColor(bild.pixel(x, y)) == farbe;
    return n;
}

} // namespace

// QtTest runs a slot ending in _data first and then calls its namesake once per row, so the two
// names have to stay in step.
class TestPlotzeichner : public QObject
{
    Q_OBJECT
private slots:
    void rahmen();
    void strichUndGitter();
    void beschriftungsfarbe_data();
    void beschriftungsfarbe();
    void linienBeschnitten_data();
    void linienBeschnitten();
    void linienfarben();
    void spaltenLinienGleichePixel_data();
    void spaltenLinienGleichePixel();
    void startbild();
};

void TestPlotzeichner::rahmen()
{
    const QImage b = malen([](QPainter &p) { plot::drawFrame(p); });
    const QColor schwarz(Qt::black);
    // Opposite corners of the frame. Both belong to it, so the plot area is 890 - 310 + 1 = 581
    // columns by 447 - 86 + 1 = 362 rows, the sizes used again further down.
    QCOMPARE(QColor(b.pixel(310, 86)), schwarz);
    QCOMPARE(QColor(b.pixel(890, 447)), schwarz);
    QCOMPARE(QColor(b.pixel(600, 86)), schwarz);
    QCOMPARE(QColor(b.pixel(310, 300)), schwarz);
    QCOMPARE(QColor(b.pixel(891, 447)), QColor(Qt::white));
    QCOMPARE(QColor(b.pixel(890, 448)), QColor(Qt::white));
    QCOMPARE(QColor(b.pixel(600, 300)), QColor(Qt::white));
}

void TestPlotzeichner::strichUndGitter()
{
    const QImage b = malen([](QPainter &p) { plot::drawXAchse(p, 0, 0, 8, Qt::darkBlue, false); });
    // The tick under x 310 is solid from 448 to 456.
    QCOMPARE(zaehlen(b, QRect(310, 448, 1, 9), Qt::black), 9);
    // The grid line over the second tick (x 382.625) is dotted: part black,
    // part white, and reaches the top of the area.
    int spalte = -1;
    // Where 382.625 lands after rounding is left to the painter, so the column is searched for
    // nearby; -1 remains if none holds black.
    for (int x = 381; x <= 384; ++x)
        if (zaehlen(b, QRect(x, 100, 1, 300), Qt::black) > 0)
            spalte = x;
    QVERIFY(spalte > 0);
    // The strip has 350 pixels. A solid line would give 350 and a missing one 0, so the limits 100
    // and 300 accept just a broken line without fixing the dot pattern.
    const int schwarz = zaehlen(b, QRect(spalte, 90, 1, 350), Qt::black);
    QVERIFY2(schwarz > 100 && schwarz < 300, qPrintable(QString::number(schwarz)));
    QVERIFY(zaehlen(b, QRect(spalte, 86, 1, 4), Qt::black) > 0);
    QCOMPARE(zaehlen(b, QRect(spalte, 60, 1, 25), Qt::black), 0);
}

void TestPlotzeichner::beschriftungsfarbe_data()
{
    QTest::addColumn<bool>("rechteAchse");
    QTest::addColumn<bool>("farbig");
    QTest::newRow("ohne rechte Achse schwarz") << false << false;
    QTest::newRow("mit rechter Achse in der Kurvenfarbe") << true << true;
}

void TestPlotzeichner::beschriftungsfarbe()
{
    QFETCH(bool, rechteAchse);
    QFETCH(bool, farbig);
    const QColor gruen(Qt::darkGreen);
    const QImage x = malen([&](QPainter &p) { plot::drawXAchse(p, 14, 0, 8, gruen, rechteAchse); });
    // The strip begins below the tick ends at 456, so black ticks are not taken for black labels.
    // With a right axis it starts 12 rows lower.
    const QRect zeile(280, rechteAchse ? 470 : 458, 640, 20);
    QCOMPARE(zaehlen(x, zeile, gruen) > 0, farbig);
    QCOMPARE(zaehlen(x, zeile, Qt::black) > 0, !farbig);

    const QImage y = malen([&](QPainter &p) {
        plot::drawYAchse(p, 11, 891, 0, 8, gruen, Qt::AlignLeft, rechteAchse);
    });
    // Columns 902 to 979, up to the right edge of the 980 pixel wide image.
    const QRect spalte(902, 70, 78, 390);
    QCOMPARE(zaehlen(y, spalte, gruen) > 0, farbig);
}

void TestPlotzeichner::linienBeschnitten_data()
{
    QTest::addColumn<double>("punktGroesse");
    QTest::addColumn<int>("rechterRand");      // last column drawn
    // The last column is 890 plus half the point size, fraction dropped: 890 + 3 = 893, 890 + 5 =
    // 895, and 890 + 2.5 gives 892.
    QTest::newRow("Punktgröße 6") << 6.0 << 893;
    QTest::newRow("Punktgröße 10") << 10.0 << 895;
    QTest::newRow("Punktgröße 5") << 5.0 << 892;
}

void TestPlotzeichner::linienBeschnitten()
{
    QFETCH(double, punktGroesse);
    QFETCH(int, rechterRand);
    // One horizontal line across the whole window at offset y 100 (y 186).
    const QVector<double> px{-300, 900}, py{100, 100};
    const QImage b = malen([&](QPainter &p) {
        plot::drawLines(p, px, py, {0, 2}, {{false, false, false, false}}, false, punktGroesse);
    });
    const QColor blau(Qt::darkBlue);
    QCOMPARE(zaehlen(b, QRect(309, 180, 1, 12), blau), 0);
    QCOMPARE(zaehlen(b, QRect(310, 180, 1, 12), blau), 2);        // pen 2 pixels wide
    QCOMPARE(zaehlen(b, QRect(rechterRand, 180, 1, 12), blau), 2);
    QCOMPARE(zaehlen(b, QRect(rechterRand + 1, 180, 1, 12), blau), 0);
}

void TestPlotzeichner::linienfarben()
{
    // Curve 1: values 0, 1; curve 2: values 2, 3 (two horizontal lines, no
    // joining line between them); curve 3 hidden.
    const QVector<double> px{0, 200, 300, 500, 0, 500};
    // Offsets 50, 150 and 250 become rows 136, 236 and 336, each inside one of the strips counted
    // below.
    const QVector<double> py{50, 50, 150, 150, 250, 250};
    const QImage b = malen([&](QPainter &p) {
        // Ranges are pairs of first and last index, except that the final pair ends at the number
        // of values: 6 here, although the highest index is 5. A true flag hides its curve.
        plot::drawLines(p, px, py, {0, 1, 2, 3, 4, 6}, {{false, false, true, false}}, false, 6);
    });
    QVERIFY(zaehlen(b, QRect(400, 130, 1, 12), Qt::darkBlue) == 2);
    QVERIFY(zaehlen(b, QRect(700, 230, 1, 12), Qt::darkGreen) == 2);
    QCOMPARE(zaehlen(b, QRect(310, 320, 581, 30), Qt::blue), 0);       // hidden curve 3
    // Nothing between the end of curve 1 (510, 136) and the start of curve 2 (610, 236).
    QCOMPARE(zaehlen(b, QRect(530, 150, 60, 70), Qt::darkBlue) + zaehlen(b, QRect(530, 150, 60, 70), Qt::darkGreen), 0);
}

// Lets QVariant hold a PixelCache, which addColumn and QFETCH need. It has to stand outside any
// namespace and before the first use.
Q_DECLARE_METATYPE(plot::PixelCache)

void TestPlotzeichner::spaltenLinienGleichePixel_data()
{
    QTest::addColumn<plot::PixelCache>("cache");
    QTest::addColumn<QVector<int>>("bereiche");
    QTest::addColumn<bool>("zweiKanal");
    // A fixed seed gives the same points on each run, so a failing row can be repeated.
    unsigned zufall = 99;
    auto naechste = [&](double von, double bis) {
        // Unsigned arithmetic wraps without undefined behaviour. The shift drops the low bits,
        // which repeat quickly in such a generator, and the remainder divided by a million lies in
        // [0, 1), so bis itself is not reached.
        zufall = zufall * 1103515245u + 12345u;
        return von + (bis - von) * ((zufall >> 8) % 1000000u) / 1000000.0;
    };
    plot::PixelCache steigend, hinUndHer, gleich, aussen;
    for (int i = 0; i < 40000; ++i) {
        // 40000 values over 590 pixels are about 68 per column, and x runs from -3 to just under
        // 587, past both sides of the area.
        steigend.x << i * 590.0 / 40000 - 3;
        steigend.y << 181 + 170 * std::tanh((i - 20000) / 3000.0) + naechste(-8, 8);
        hinUndHer.x << naechste(-40, 640);
        hinUndHer.y << naechste(-40, 420);
        // 500 values in a row share one x, which then moves half a pixel; y changes after 1000
        // values, so long runs are the same point.
        gleich.x << 100 + (i / 500) * 0.5;
        gleich.y << 50 + (i / 1000) % 7;
        // One value in 1000 jumps up to ten million pixels sideways, and where i is also a
        // multiple of 3000 its y is NaN. The others crowd into three columns.
        const bool weit = i % 1000 == 0;
        aussen.x << (weit ? naechste(-1e7, 1e7) : 200 + naechste(0, 3));
        aussen.y << (weit && i % 3000 == 0 ? std::numeric_limits<double>::quiet_NaN() : naechste(0, 362));
    }
    const QVector<int> eine{0, 40000}, zwei{0, 19999, 20000, 40000};
    QTest::newRow("steigend mit Rauschen") << steigend << eine << false;
    QTest::newRow("zwei Kurven übereinander") << steigend << zwei << false;
    QTest::newRow("hin und her") << hinUndHer << zwei << false;
    QTest::newRow("gleiche Punkte, halbe Pixel") << gleich << eine << false;
    QTest::newRow("weit außerhalb und ohne Zahlenwert") << aussen << eine << false;
    QTest::newRow("zwei Kanäle") << steigend << eine << true;
}

// Fewer lines, same pixels: the lines per column against one line for every
// pair of values, drawn as the plot drew them before.
void TestPlotzeichner::spaltenLinienGleichePixel()
{
    QFETCH(plot::PixelCache, cache);
    QFETCH(QVector<int>, bereiche);
    QFETCH(bool, zweiKanal);
    const std::array<bool, 4> sichtbar{{false, false, false, false}};
    const QImage soll = malen([&](QPainter &p) {
        // Has to match the clipping in drawLines for point size 6.0, passed below: the last column
        // is 310 + 584 - 1 = 893, as in linienBeschnitten.
        p.setClipRect(QRect(310, 86 - 3, 581 + 3, 362 + 3));
        for (const plot::Segment &s : plot::linienSegmente(cache, bereiche, sichtbar, zweiKanal)) {
            p.setPen(QPen(plot::kurvenFarbe(s.kurve), 2));
            p.drawLine(s.linie);
        }
    });
    const QImage ist = malen([&](QPainter &p) {
        plot::drawLines(p, cache.x, cache.y, bereiche, sichtbar, zweiKanal, 6.0);
    });
    QCOMPARE(ist, soll);
    // Equal pixels alone would also pass with no saving, so the count is checked too; equality is
    // allowed.
    QVERIFY(plot::spaltenLinien(cache, bereiche, sichtbar, zweiKanal).size()
            <= plot::linienSegmente(cache, bereiche, sichtbar, zweiKanal).size());
}

void TestPlotzeichner::startbild()
{
    const QImage b = malen([](QPainter &p) { plot::drawStartbild(p, 616); });
    const QColor grau(Qt::lightGray);
    // A lower bound, since the exact number of grey pixels depends on the font in use.
    QVERIFY(zaehlen(b, QRect(205, 200, 700, 108), grau) > 500);
    QCOMPARE(zaehlen(b, QRect(0, 0, 205, 616), grau), 0);
    QCOMPARE(zaehlen(b, QRect(0, 330, 980, 286), grau), 0);    // above the base line, no descenders
}

// QTEST_MAIN also sets up the application object that drawing text needs. The .moc include has to
// follow because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPlotzeichner)
#include "tst_plotzeichner.moc"
