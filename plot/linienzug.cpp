// Lines per pixel column, and the block summary that finds the columns.
#include "plot/linienzug.h"

#include "data/kurvenspeicher.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plot {

namespace {

constexpr int blockBits = 6;
constexpr int blockGroesse = 1 << blockBits;

bool normal(double px, double py)
{
    // Also false for NaN.
    return std::abs(px) <= linienBox && std::abs(py) <= linienBox;
}

/// Builds the lines of one polyline point by point: consecutive points in
/// one pixel column are gathered, and a vertical line over their rows
/// stands for the lines between them.
class ZugBauer
{
public:
    ZugBauer(QVector<Segment> &aus, int kurve)
        : m_aus(aus), m_kurve(kurve)
    {
    }

    void punkt(double px, double py)
    {
        const bool n = normal(px, py);
        if (n && m_lauf > 0 && int(px) == m_spalte) {
            const int zeile = int(py);
            m_oben = std::min(m_oben, zeile);
            m_unten = std::max(m_unten, zeile);
            ++m_lauf;
            m_vx = px;
            m_vy = py;
            return;
        }
        laufAbschliessen();
        if (m_hatVorigen) {
            if (const auto linie = bildschirmLinie(m_vx, m_vy, px, py))
                m_aus.append({*linie, m_kurve});
        }
        m_hatVorigen = true;
        m_vx = px;
        m_vy = py;
        if (n) {
            m_spalte = int(px);
            m_oben = m_unten = int(py);
            m_lauf = 1;
        }
    }

    void ende()
    {
        laufAbschliessen();
        m_hatVorigen = false;
    }

private:
    void laufAbschliessen()
    {
        if (m_lauf >= 2)
            m_aus.append({QLine(m_spalte + ursprungX, m_oben + ursprungY, m_spalte + ursprungX, m_unten + ursprungY),
                          m_kurve});
        m_lauf = 0;
    }

    QVector<Segment> &m_aus;
    int m_kurve;
    bool m_hatVorigen = false;
    double m_vx = 0, m_vy = 0;
    int m_lauf = 0;     // points in the current column run, all within the box
    int m_spalte = 0, m_oben = 0, m_unten = 0;
};

/// The polylines of every shown curve, each point given by @p punkt(i, kurve)
/// as pixel offsets; @p glatterZug(aus, kurve, von, bis) may append the
/// lines of a stretch itself and returns whether it did.
template <typename Punkt, typename GlatterZug>
QVector<Segment> linien(int anzahl, const QVector<int> &kurvenBereiche,
                        const std::array<bool, 4> &kurveVerborgen, bool zweiKanal, Punkt punkt,
                        GlatterZug glatterZug)
{
    QVector<Segment> aus;
    for (const data::Kurvenabschnitt &a : data::kurvenAbschnitte(kurvenBereiche, anzahl)) {
        if (a.kurve >= int(kurveVerborgen.size()) || kurveVerborgen[std::size_t(a.kurve)])
            continue;
        if (!zweiKanal && glatterZug(aus, a.kurve, a.von, a.bis))
            continue;
        // In a two-channel recording the channels alternate: two polylines.
        const int zuege = zweiKanal ? 2 : 1;
        for (int z = 0; z < zuege; ++z) {
            ZugBauer bauer(aus, a.kurve);
            for (int i = a.von + z; i < a.bis; i += zuege) {
                const auto [px, py] = punkt(i, a.kurve);
                bauer.punkt(px, py);
            }
            bauer.ende();
        }
    }
    return aus;
}

/// The lines of values @p von to @p bis − 1 whose X never falls, found
/// column by column through the summary; false (nothing added) when a value
/// lies too far outside for the columns to be whole pixels.
bool glatterZug(QVector<Segment> &aus, int kurve, const double *x, const double *y, int von, int bis,
                const ScaleMap &mx, const ScaleMap &my, const Spaltenauszug &auszug)
{
    double yMin = 0, yMax = 0;
    auszug.yExtreme(y, von, bis, yMin, yMax);
    if (!normal(mx.toPixel(x[von]), my.toPixel(yMax)) || !normal(mx.toPixel(x[bis - 1]), my.toPixel(yMin)))
        return false;
    auto spalte = [&](int i) { return int(mx.toPixel(x[i])); };
    double vx = 0, vy = 0;
    for (int i = von; i < bis;) {
        const double px = mx.toPixel(x[i]);
        const int s = int(px);
        // The first value right of column s: doubling steps, then halving.
        int unten = i, oben = i + 1, schritt = 1;
        while (oben < bis && spalte(oben) <= s) {
            unten = oben;
            schritt *= 2;
            oben = std::min(bis, i + schritt);
        }
        while (oben - unten > 1) {
            const int mitte = unten + (oben - unten) / 2;
            (spalte(mitte) <= s ? unten : oben) = mitte;
        }
        const int j = oben;
        const double py = my.toPixel(y[i]);
        if (i > von)
            aus.append({QLine(int(vx) + ursprungX, int(vy) + ursprungY, s + ursprungX, int(py) + ursprungY), kurve});
        if (j - i >= 2) {
            // Y falls as the offset grows: the largest value is the top row.
            double lMin = 0, lMax = 0;
            auszug.yExtreme(y, i, j, lMin, lMax);
            aus.append({QLine(s + ursprungX, int(my.toPixel(lMax)) + ursprungY, s + ursprungX,
                              int(my.toPixel(lMin)) + ursprungY),
                        kurve});
        }
        vx = mx.toPixel(x[j - 1]);
        vy = my.toPixel(y[j - 1]);
        i = j;
    }
    return true;
}

} // namespace

void Spaltenauszug::aktualisieren(const QVector<double> &x, const QVector<double> &y, quint64 stand)
{
    const int n = std::min(x.size(), y.size());
    int ab = m_anzahl;
    if (stand != m_stand || n < m_anzahl || x.constData() != m_x || y.constData() != m_y) {
        ab = 0;
        m_brueche.clear();
        m_stufen.clear();
    }
    m_stand = stand;
    m_x = x.constData();
    m_y = y.constData();
    m_anzahl = n;
    for (int i = ab; i < n; ++i) {
        const bool faellt = i > 0 && !(x[i] >= x[i - 1]);
        if (faellt || !std::isfinite(x[i]) || !std::isfinite(y[i]))
            m_brueche.push_back(i);
    }
    stufenErneuern(y.constData(), ab);
}

void Spaltenauszug::stufenErneuern(const double *y, int ab)
{
    // Every block from the one holding value `ab` on is summarised again
    // from the stage below; earlier blocks are unchanged.
    int unterAnzahl = m_anzahl;     // entries of the stage below
    int unterAb = ab;
    for (std::size_t s = 0; unterAnzahl > 1 || s == 0; ++s) {
        const int anzahl = (unterAnzahl + blockGroesse - 1) >> blockBits;
        const int erster = unterAb >> blockBits;
        if (m_stufen.size() <= s)
            m_stufen.emplace_back();
        std::vector<Block> &stufe = m_stufen[s];
        stufe.resize(std::size_t(anzahl));
        for (int b = erster; b < anzahl; ++b) {
            const int von = b << blockBits, bis = std::min(unterAnzahl, von + blockGroesse);
            Block k{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
            for (int i = von; i < bis; ++i) {
                const double lo = s == 0 ? y[i] : m_stufen[s - 1][std::size_t(i)].min;
                const double hi = s == 0 ? y[i] : m_stufen[s - 1][std::size_t(i)].max;
                k.min = std::min(k.min, lo);
                k.max = std::max(k.max, hi);
            }
            stufe[std::size_t(b)] = k;
        }
        unterAnzahl = anzahl;
        unterAb = erster;
        if (anzahl <= 1)
            break;
    }
}

bool Spaltenauszug::glatt(int von, int bis) const
{
    const auto b = std::lower_bound(m_brueche.begin(), m_brueche.end(), von);
    return b == m_brueche.end() || *b >= bis;
}

void Spaltenauszug::yExtreme(const double *y, int von, int bis, double &min, double &max) const
{
    min = std::numeric_limits<double>::infinity();
    max = -min;
    int lo = von, hi = bis;
    // The values at the ends up to whole blocks, then the blocks of each
    // stage up to whole blocks of the next.
    for (; lo < hi && (lo & (blockGroesse - 1)); ++lo) {
        min = std::min(min, y[lo]);
        max = std::max(max, y[lo]);
    }
    for (; hi > lo && (hi & (blockGroesse - 1)); --hi) {
        min = std::min(min, y[hi - 1]);
        max = std::max(max, y[hi - 1]);
    }
    for (std::size_t s = 0; s < m_stufen.size() && lo < hi; ++s) {
        lo >>= blockBits;
        hi >>= blockBits;
        const std::vector<Block> &stufe = m_stufen[s];
        const bool oberste = s + 1 == m_stufen.size();
        auto nehmen = [&](int b) {
            min = std::min(min, stufe[std::size_t(b)].min);
            max = std::max(max, stufe[std::size_t(b)].max);
        };
        for (; lo < hi && (oberste || (lo & (blockGroesse - 1))); ++lo)
            nehmen(lo);
        for (; hi > lo && (hi & (blockGroesse - 1)); --hi)
            nehmen(hi - 1);
    }
}

QVector<Segment> spaltenLinien(const PixelCache &cache, const QVector<int> &kurvenBereiche,
                               const std::array<bool, 4> &kurveVerborgen, bool zweiKanal)
{
    const int n = std::min(cache.x.size(), cache.y.size());
    return linien(
        n, kurvenBereiche, kurveVerborgen, zweiKanal,
        [&](int i, int) { return std::pair<double, double>(cache.x[i], cache.y[i]); },
        [](QVector<Segment> &, int, int, int) { return false; });
}

QVector<Segment> spaltenLinien(const QVector<double> &xWerte, const QVector<double> &yWerte,
                               const QVector<int> &kurvenBereiche,
                               const std::array<bool, 4> &kurveVerborgen, bool zweiKanal,
                               const Abbildung &abbildung, const Spaltenauszug *auszug)
{
    const int n = std::min(xWerte.size(), yWerte.size());
    // The maps of each curve, as pixelVersatz() chooses them.
    auto karten = [&](int kurve) -> std::pair<const ScaleMap *, const ScaleMap *> {
        if (abbildung.rechteAchse && kurve == 0)
            return {&abbildung.k1X, &abbildung.k1Y};
        if (abbildung.rechteAchse && kurve == 1)
            return {&abbildung.x2, &abbildung.y2};
        return {&abbildung.x, &abbildung.y};
    };
    const double *x = xWerte.constData(), *y = yWerte.constData();
    return linien(
        n, kurvenBereiche, kurveVerborgen, zweiKanal,
        [&](int i, int kurve) {
            const auto [mx, my] = karten(kurve);
            return std::pair<double, double>(mx->toPixel(x[i]), my->toPixel(y[i]));
        },
        [&](QVector<Segment> &aus, int kurve, int von, int bis) {
            if (!auszug || !auszug->passtZu(xWerte, yWerte) || !auszug->glatt(von, bis))
                return false;
            const auto [mx, my] = karten(kurve);
            return glatterZug(aus, kurve, x, y, von, bis, *mx, *my, *auszug);
        });
}

} // namespace plot
