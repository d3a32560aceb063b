// Lines per pixel column: the block summary of the values (extremes, where X
// falls), kept up to date by appending; the lines found through it are the
// lines found value by value; runs in one column become one vertical line.
#include "plot/linienzug.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(QVector<plot::Segment>)

namespace {

unsigned zufall = 1;

double naechste()
{
    zufall = zufall * 1103515245u + 12345u;
    return ((zufall >> 8) % 100000u) / 100000.0;
}

struct Daten
{
    QVector<double> x, y;
    QVector<int> bereiche;
};

// A titration-like curve of n values with noise, X rising in steps of
// @p schritt (several values per step give plateaus).
Daten titration(int n, int proSchritt = 1, double rauschen = 0.05)
{
    Daten d;
    for (int i = 0; i < n; ++i) {
        const double t = (i - n / 2) * 20.0 / n;
        d.x << (i / proSchritt) * 0.05;
        d.y << 7 + 5 * std::tanh(t) + rauschen * (naechste() - 0.5);
    }
    d.bereiche = {0, n};
    return d;
}

QString text(const QVector<plot::Segment> &s, int i)
{
    if (i >= s.size())
        return QStringLiteral("(keine)");
    const QLine l = s[i].linie;
    return QStringLiteral("%1: (%2,%3)-(%4,%5) Kurve %6")
        .arg(i).arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2()).arg(s[i].kurve);
}

// The first difference of two line lists, empty when equal.
QString unterschied(const QVector<plot::Segment> &a, const QVector<plot::Segment> &b)
{
    for (int i = 0; i < qMax(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i].linie != b[i].linie || a[i].kurve != b[i].kurve)
            return text(a, i) + QStringLiteral(" / ") + text(b, i);
    return QString();
}

} // namespace

class TestLinienzug : public QObject
{
    Q_OBJECT
private slots:
    void extreme_data();
    void extreme();
    void glatt();
    void anhaengenWieNeuBauen();
    void suchenWieWertFuerWert_data();
    void suchenWieWertFuerWert();
    void spaltenlauf();
    void wenigeLinienJeSpalte();
};

void TestLinienzug::extreme_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::newRow("ein Wert") << 1;
    QTest::newRow("ein Block weniger eins") << 63;
    QTest::newRow("genau ein Block") << 64;
    QTest::newRow("ein Block und einer") << 65;
    QTest::newRow("drei Stufen") << 5000;
    QTest::newRow("vier Stufen") << 300000;
}

void TestLinienzug::extreme()
{
    QFETCH(int, anzahl);
    QVector<double> x(anzahl), y(anzahl);
    for (int i = 0; i < anzahl; ++i) {
        x[i] = i;
        y[i] = std::sin(i * 0.37) * 100 + naechste();
    }
    plot::Spaltenauszug a;
    a.aktualisieren(x, y, 1);
    // Ranges of every length at every kind of edge, against looking at each value.
    for (int probe = 0; probe < 400; ++probe) {
        int von = int(naechste() * anzahl), bis = int(naechste() * anzahl) + 1;
        if (probe % 4 == 0)
            von = 0;
        if (probe % 4 == 1)
            bis = anzahl;
        if (von >= bis)
            std::swap(von, bis);
        if (von == bis)
            continue;
        double min = 0, max = 0;
        a.yExtreme(y.constData(), von, bis, min, max);
        const auto [lo, hi] = std::minmax_element(y.begin() + von, y.begin() + bis);
        QVERIFY2(min == *lo && max == *hi, qPrintable(QStringLiteral("%1 bis %2").arg(von).arg(bis)));
    }
}

void TestLinienzug::glatt()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QVector<double> x{0, 1, 1, 2, 1.5, 3, 4, nan, 5, 6};
    const QVector<double> y{0, 0, 0, 0, 0, 0, 0, 0, 0, nan};
    plot::Spaltenauszug a;
    a.aktualisieren(x, y, 1);
    QVERIFY(a.glatt(0, 4));         // equal X does not fall
    QVERIFY(!a.glatt(0, 5));        // 1.5 after 2
    QVERIFY(!a.glatt(3, 5));
    QVERIFY(a.glatt(5, 7));
    QVERIFY(!a.glatt(5, 8));        // X not a number
    QVERIFY(!a.glatt(6, 9));        // the value after it
    QVERIFY(!a.glatt(8, 10));       // Y not a number
}

// Appending in pieces gives the summary that building at once gives; a new
// stand or other lists start it anew.
void TestLinienzug::anhaengenWieNeuBauen()
{
    const Daten d = titration(20000);
    QVector<double> x, y;
    x.reserve(d.x.size());
    y.reserve(d.y.size());
    plot::Spaltenauszug stueckweise;
    for (int i = 0; i < d.x.size(); ++i) {
        x << d.x[i];
        y << d.y[i];
        if (i % 997 == 0 || i == d.x.size() - 1)
            stueckweise.aktualisieren(x, y, 3);
    }
    QVERIFY(stueckweise.passtZu(x, y));
    const plot::Abbildung a = plot::Abbildung::normal(0, x.last(), 1, 13);
    const QVector<plot::Segment> soll = plot::spaltenLinien(x, y, d.bereiche, {}, false, a);
    QCOMPARE(unterschied(plot::spaltenLinien(x, y, d.bereiche, {}, false, a, &stueckweise), soll), QString());
    // Changed values under the same stand and storage would go unseen, so a
    // change counts up the stand: then the summary is built again.
    y[100] = 1000;
    stueckweise.aktualisieren(x, y, 4);
    QCOMPARE(unterschied(plot::spaltenLinien(x, y, d.bereiche, {}, false, a, &stueckweise),
                         plot::spaltenLinien(x, y, d.bereiche, {}, false, a)),
             QString());
    // A summary of other lists is not used.
    const QVector<double> kopie = QVector<double>(x.begin(), x.end());
    QVERIFY(!stueckweise.passtZu(kopie, y));
}

void TestLinienzug::suchenWieWertFuerWert_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<QVector<int>>("bereiche");
    QTest::addColumn<int>("verborgen");
    QTest::addColumn<bool>("rechteAchse");
    QTest::addColumn<QVector<double>>("grenzen");   // xMin, xMax, yMin, yMax
    const Daten t = titration(100000);
    const QVector<double> g{0, t.x.last(), 1.9, 12.1};
    QTest::newRow("10^5 Werte, eine Kurve") << t.x << t.y << t.bereiche << 0 << false << g;
    const Daten stufen = titration(30000, 50);
    QTest::newRow("gleiche X in Stufen") << stufen.x << stufen.y << stufen.bereiche << 0 << false
                                         << QVector<double>{0, stufen.x.last(), 1.9, 12.1};
    QTest::newRow("Achsen enger als die Werte") << t.x << t.y << t.bereiche << 0 << false
                                                << QVector<double>{1000, 2000, 6, 8};
    QTest::newRow("Werte weit jenseits der Achsen") << t.x << t.y << t.bereiche << 0 << false
                                                    << QVector<double>{0, 1e-4, 6, 6.000001};
    Daten zwei = titration(4000);
    const Daten zweite = titration(3000);
    zwei.x << zweite.x;
    zwei.y << zweite.y;
    zwei.bereiche = {0, 3999, 4000, 7000};
    QTest::newRow("zwei Kurven") << zwei.x << zwei.y << zwei.bereiche << 0 << false
                                 << QVector<double>{0, 200, 1.9, 12.1};
    QTest::newRow("zwei Kurven, die erste verborgen") << zwei.x << zwei.y << zwei.bereiche << 1 << false
                                                      << QVector<double>{0, 200, 1.9, 12.1};
    QTest::newRow("rechte Achse") << zwei.x << zwei.y << zwei.bereiche << 0 << true
                                  << QVector<double>{0, 200, 1.9, 12.1};
    Daten zurueck = titration(5000);
    for (int i = 2000; i < 2100; ++i)
        zurueck.x[i] = 50 - i * 0.01;
    QTest::newRow("X fällt zwischendurch") << zurueck.x << zurueck.y << zurueck.bereiche << 0 << false
                                           << QVector<double>{0, 250, 1.9, 12.1};
    QTest::newRow("ein Wert") << QVector<double>{3} << QVector<double>{4} << QVector<int>{0, 1} << 0 << false
                              << QVector<double>{0, 10, 0, 10};
}

// The search through the summary must give exactly the lines of going
// through the values one by one.
void TestLinienzug::suchenWieWertFuerWert()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(QVector<int>, bereiche);
    QFETCH(int, verborgen);
    QFETCH(bool, rechteAchse);
    QFETCH(QVector<double>, grenzen);
    const std::array<bool, 4> ohne{{bool(verborgen & 1), bool(verborgen & 2), false, false}};
    const plot::Abbildung a = rechteAchse
        ? plot::Abbildung::mitRechterAchse(0, 200, 1.9, 12.1, 0, 150, 0, 14)
        : plot::Abbildung::normal(grenzen[0], grenzen[1], grenzen[2], grenzen[3]);
    plot::Spaltenauszug auszug;
    auszug.aktualisieren(x, y, 1);
    const QVector<plot::Segment> gesucht = plot::spaltenLinien(x, y, bereiche, ohne, false, a, &auszug);
    const QVector<plot::Segment> einzeln = plot::spaltenLinien(x, y, bereiche, ohne, false, a);
    QCOMPARE(unterschied(gesucht, einzeln), QString());
    // And both are the lines of the pixel offsets.
    QCOMPARE(unterschied(plot::spaltenLinien(plot::pixelVersatz(x, y, bereiche, a), bereiche, ohne, false), einzeln),
             QString());
}

void TestLinienzug::spaltenlauf()
{
    // Offsets: three values in column 10, then one in column 11, one far
    // outside, one in column 12.
    const plot::PixelCache c{{10.2, 10.9, 10.5, 11.0, 5e6, 12.0}, {50.5, 20.0, 80.9, 40.0, 40.0, 40.0}};
    const QVector<plot::Segment> s = plot::spaltenLinien(c, {0, 6}, {}, false);
    QVector<QLine> linien;
    for (const plot::Segment &l : s)
        linien << l.linie;
    const QVector<QLine> soll{
        QLine(320, 106, 320, 166),      // column 10 from its highest (20) to its lowest (80) row
        QLine(320, 166, 321, 126),      // from the last of the column on
        *plot::bildschirmLinie(11.0, 40.0, 5e6, 40.0),
        *plot::bildschirmLinie(5e6, 40.0, 12.0, 40.0),
    };
    QCOMPARE(linien, soll);
}

void TestLinienzug::wenigeLinienJeSpalte()
{
    const Daten d = titration(1000000);
    plot::Spaltenauszug auszug;
    auszug.aktualisieren(d.x, d.y, 1);
    const QVector<plot::Segment> s = plot::spaltenLinien(
        d.x, d.y, d.bereiche, {}, false, plot::Abbildung::normal(0, d.x.last(), 1.9, 12.1), &auszug);
    // At most a vertical line and one to the next column per column.
    QVERIFY2(s.size() <= 2 * 582, qPrintable(QString::number(s.size())));
}

QTEST_GUILESS_MAIN(TestLinienzug)
#include "tst_linienzug.moc"
