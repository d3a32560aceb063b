// Pixel offsets, marker corners and marker texts.
#include "plot/punktlage.h"

#include "data/kurvenspeicher.h"

#include <QRect>

#include <cmath>

namespace plot {

namespace {
// Offsets beyond this are far outside the window; they are not converted to
// int (which would overflow) but count as outside the plot area.
constexpr double grenzeGanzzahl = 1e6;

// Six significant digits without trailing zeros, with an exponent where that is shorter: 0.5 stays
// "0.5", 1234567 becomes "1.23457e+06".
QString zahl(double v)
{
    return QString::number(v, 'g', 6);
}

// Where the top-left corner of a marker of one size may lie: the rectangle
// x int(310 − t), y int(86 − t), width int(581 + t), height int(362 + t)
// with t = size / 2, as its inclusive bounds.
class Innenrahmen
{
public:
    // Computes the bounds once so that punktEcken() can test many values cheaply. For size 6, t is
    // 3: the left bound is 307 and the width 584, so the right bound is 307 + 584 - 1 = 890; top
    // and bottom are 83 and 447.
    explicit Innenrahmen(double punktGroesse)
        : m_t(punktGroesse / 2)
    {
        const QRect r(int(ursprungX - m_t), int(ursprungY - m_t), int(flaecheBreite + m_t), int(flaecheHoehe + m_t));
        m_links = r.left();
        m_rechts = r.right();
        m_oben = r.top();
        m_unten = r.bottom();
    }

    /// The corner (int(px − t) + 310, int(py − t) + 86) when it lies inside.
    bool ecke(double px, double py, QPoint &ecke) const
    {
        // The output corner is written only on success; after false it still holds its earlier
        // value.
        const double ex = px - m_t;
        const double ey = py - m_t;
        // Also false for NaN.
        if (!(std::abs(ex) < grenzeGanzzahl && std::abs(ey) < grenzeGanzzahl))
            return false;
        // Truncation toward zero moves negative offsets to the right. With size 6, px = -0.5 gives
        // -3.5, then -3 and x = 307, still inside; px = -1 gives 306 and is rejected. On the
        // right, px = 581 gives 888, while px = 584 gives 891 and is rejected.
        const int x = int(ex) + ursprungX, y = int(ey) + ursprungY;
        if (x < m_links || x > m_rechts || y < m_oben || y > m_unten)
            return false;
        ecke = QPoint(x, y);
        return true;
    }

private:
    // Half the marker size, the distance from a value's centre to its marker's corner.
    double m_t;
    int m_links = 0, m_rechts = 0, m_oben = 0, m_unten = 0;
};
} // namespace

Abbildung Abbildung::normal(double xMin, double xMax, double yMin, double yMax)
{
    // The maps for the right axis keep their defaults; they are not read while rechteAchse is
    // false.
    Abbildung a;
    a.x = ScaleMap::xAchse(xMin, xMax);
    a.y = ScaleMap::yAchse(yMin, yMax);
    return a;
}

Abbildung Abbildung::mitRechterAchse(double k1XMin, double k1XMax, double k1YMin, double k1YMax,
                                     double x2Min, double x2Max, double y2Min, double y2Max)
{
    Abbildung a;
    a.rechteAchse = true;
    // The general maps get curve 1's ranges too, so a value of any other curve still has a valid
    // mapping.
    a.x = a.k1X = ScaleMap::xAchse(k1XMin, k1XMax);
    a.y = a.k1Y = ScaleMap::yAchse(k1YMin, k1YMax);
    a.x2 = ScaleMap::xAchse(x2Min, x2Max);
    a.y2 = ScaleMap::yAchse(y2Min, y2Max);
    return a;
}

QString farbWort(int kurve)
{
    switch (kurve) {
    case 0: return QStringLiteral("blau");
    case 1: return QStringLiteral("grün");
    case 2: return QStringLiteral("hellblau");
    case 3: return QStringLiteral("hellgrün");
    default: return QString();
    }
}

PixelCache pixelVersatz(const QVector<double> &xWerte, const QVector<double> &yWerte,
                        const QVector<int> &kurvenBereiche, const Abbildung &abbildung)
{
    // Unequal lists are cut to the shorter length, so no index runs past either one.
    const int n = qMin(xWerte.size(), yWerte.size());
    PixelCache c;
    c.x.resize(n);
    c.y.resize(n);
    for (int i = 0; i < n; ++i) {
        const ScaleMap *mx = &abbildung.x;
        const ScaleMap *my = &abbildung.y;
        if (abbildung.rechteAchse) {
            // The curve is looked up only in right-axis mode, because otherwise all values share
            // the same maps.
            const int k = data::kurveVonIndex(kurvenBereiche, i);
            if (k == 0) {
                mx = &abbildung.k1X;
                my = &abbildung.k1Y;
            } else if (k == 1) {
                mx = &abbildung.x2;
                my = &abbildung.y2;
            }
        }
        c.x[i] = mx->toPixel(xWerte[i]);
        c.y[i] = my->toPixel(yWerte[i]);
    }
    return c;
}

std::optional<QPoint> punktEcke(double px, double py, double punktGroesse)
{
    // Builds the bounds for one marker. For many markers of one size, punktEcken() keeps a single
    // frame instead.
    const Innenrahmen innen(punktGroesse);
    QPoint ecke;
    if (!innen.ecke(px, py, ecke))
        return std::nullopt;
    return ecke;
}

std::vector<Ecke> punktEcken(const QVector<double> &xWerte, const QVector<double> &yWerte,
                             const QVector<int> &kurvenBereiche, const std::array<bool, 4> &ohneMarker,
                             const Abbildung &abbildung, double punktGroesse)
{
    const int n = qMin(xWerte.size(), yWerte.size());
    // Each entry starts unset, so values skipped below, whether hidden or outside, need no step of
    // their own and the index still matches the value.
    std::vector<Ecke> ecken(static_cast<std::size_t>(n));
    if (kurvenBereiche.isEmpty())
        return ecken;
    const int erster = qMax(0, kurvenBereiche.first());
    const Innenrahmen innen(punktGroesse);
    for (const data::Kurvenabschnitt &a : data::kurvenAbschnitte(kurvenBereiche, n)) {
        // The number is compared with the array size first; only then may it serve as an index.
        if (a.kurve >= int(ohneMarker.size()) || ohneMarker[std::size_t(a.kurve)])
            continue;
        // The maps of the curve, as pixelVersatz() chooses them.
        const bool eigene = abbildung.rechteAchse && (a.kurve == 0 || a.kurve == 1);
        // Chosen once per curve section rather than per value. In right-axis mode curve index 1
        // takes x2 and y2, while index 2 falls back to x and y.
        const ScaleMap &mx = eigene ? (a.kurve == 0 ? abbildung.k1X : abbildung.x2) : abbildung.x;
        const ScaleMap &my = eigene ? (a.kurve == 0 ? abbildung.k1Y : abbildung.y2) : abbildung.y;
        QPoint e;
        // Values before the first curve's start stay unset. The corners fit into qint16: with size
        // 10, x runs from 305 to 890, far from the marker value keine.
        for (int i = qMax(a.von, erster); i < a.bis; ++i)
            if (innen.ecke(mx.toPixel(xWerte[i]), my.toPixel(yWerte[i]), e))
                ecken[std::size_t(i)] = {qint16(e.x()), qint16(e.y())};
    }
    return ecken;
}

QString punktTooltip(int wertNr, int kurve, int kurvenAnzahl, double x, double y)
{
    QString s = QString::number(wertNr) + QStringLiteral(". Messwert");
    // The curve is named only when there are several to tell apart. Its index counts from 0 but is
    // shown from 1: value 12 at index 1 reads "12. Messwert, Kurve 2, grün".
    if (kurvenAnzahl > 1 && kurve >= 0 && kurve <= 3)
        s += QStringLiteral(", Kurve ") + QString::number(kurve + 1) + QStringLiteral(", ") + farbWort(kurve);
    s += QStringLiteral("\n    X-Wert: ") + zahl(x) + QStringLiteral("\n") + QStringLiteral("    Y-Wert: ") + zahl(y);
    return s;
}

QString punktInfoText(int wertNr, double x, double y)
{
    return QString::number(wertNr) + QStringLiteral(". Messwert\n\n") + QStringLiteral("X: ") + zahl(x)
           + QStringLiteral("  ") + QStringLiteral("Y: ") + zahl(y);
}

} // namespace plot
