// Line rule of the curves and conversion of lines to screen pixels.
#include "plot/liniensegment.h"

#include "data/kurvenspeicher.h"

#include <algorithm>
#include <cmath>

namespace plot {

namespace {
// Lines are cut to this box (offsets from the plot origin) before they are
// converted to int; it holds the window many times over.
constexpr double box = linienBox;

// Cuts the segment a + s·(b − a), s in [0, 1], to |x|, |y| <= box
// (Liang–Barsky). False when nothing of it is left.
bool kappen(double &x1, double &y1, double &x2, double &y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    double s0 = 0.0, s1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 + box, box - x1, y1 + box, box - y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0)
                return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0.0)
            s0 = std::max(s0, r);
        else
            s1 = std::min(s1, r);
        if (s0 > s1)
            return false;
    }
    const double ax = x1, ay = y1;
    if (s0 > 0.0) {
        x1 = ax + s0 * dx;
        y1 = ay + s0 * dy;
    }
    if (s1 < 1.0) {
        x2 = ax + s1 * dx;
        y2 = ay + s1 * dy;
    }
    return true;
}
} // namespace

int linienStart(int i, const QVector<int> &kurvenBereiche,
                const std::array<bool, 4> &kurveVerborgen, bool zweiKanal)
{
    const int von = zweiKanal ? i - 2 : i - 1;
    if (von < 0)
        return -1;
    const int k = data::kurveVonIndex(kurvenBereiche, i);
    if (k < 0 || k >= int(kurveVerborgen.size()) || kurveVerborgen[static_cast<std::size_t>(k)])
        return -1;
    if (data::kurveVonIndex(kurvenBereiche, von) != k)
        return -1;
    return von;
}

std::optional<QLine> bildschirmLinie(double px1, double py1, double px2, double py2)
{
    if (!std::isfinite(px1) || !std::isfinite(py1) || !std::isfinite(px2) || !std::isfinite(py2))
        return std::nullopt;
    const bool innen = std::abs(px1) <= box && std::abs(py1) <= box && std::abs(px2) <= box
                       && std::abs(py2) <= box;
    if (!innen && !kappen(px1, py1, px2, py2))
        return std::nullopt;
    return QLine(int(px1) + ursprungX, int(py1) + ursprungY, int(px2) + ursprungX, int(py2) + ursprungY);
}

QVector<Segment> linienSegmente(const PixelCache &cache, const QVector<int> &kurvenBereiche,
                                const std::array<bool, 4> &kurveVerborgen, bool zweiKanal)
{
    QVector<Segment> segmente;
    const int n = qMin(cache.x.size(), cache.y.size());
    segmente.reserve(n);
    for (int i = 1; i < n; ++i) {
        const int von = linienStart(i, kurvenBereiche, kurveVerborgen, zweiKanal);
        if (von < 0)
            continue;
        const auto linie = bildschirmLinie(cache.x[von], cache.y[von], cache.x[i], cache.y[i]);
        if (linie)
            segmente.append({*linie, data::kurveVonIndex(kurvenBereiche, i)});
    }
    return segmente;
}

} // namespace plot
