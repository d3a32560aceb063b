// Least-squares lines, intersections and line texts.
#include "evaluation/ausgleichsgerade.h"

#include "numbers/zahltext.h"

#include <cmath>

namespace evaluation {

std::optional<Gerade> ausgleichsgerade(const QVector<double> &x, const QVector<double> &y,
                                       int von, int bis)
{
    if (von > bis)
        std::swap(von, bis);
    const int n = qMin(x.size(), y.size());
    if (von < 0 || bis >= n)
        return std::nullopt;
    // All X equal makes D = n·ΣX² − (ΣX)² zero in exact arithmetic; tested
    // on the values themselves, because rounding can leave D a tiny number.
    bool verschieden = false;
    for (int i = von + 1; i <= bis && !verschieden; ++i)
        verschieden = x[i] != x[von];
    if (!verschieden)
        return std::nullopt;
    // Least squares, m = (nΣXY − ΣXΣY)/D and c = (ΣYΣX² − ΣXΣXY)/D, computed
    // about the means (two-pass form), which is the same line without the
    // cancellation of the raw sums when X lies far from 0.
    const int anzahl = bis - von + 1;
    double mx = 0, my = 0;
    for (int i = von; i <= bis; ++i) {
        mx += x[i];
        my += y[i];
    }
    mx /= anzahl;
    my /= anzahl;
    double sxx = 0, sxy = 0;
    for (int i = von; i <= bis; ++i) {
        sxx += (x[i] - mx) * (x[i] - mx);
        sxy += (x[i] - mx) * (y[i] - my);
    }
    if (!(sxx > 0))
        return std::nullopt;
    Gerade g;
    g.steigung = sxy / sxx;
    g.abschnitt = my - g.steigung * mx;
    if (!std::isfinite(g.steigung) || !std::isfinite(g.abschnitt))
        return std::nullopt;
    return g;
}

std::optional<QPointF> schnittpunkt(const Gerade &p, const Gerade &q)
{
    if (p.steigung == q.steigung)
        return std::nullopt;
    const double x = (q.abschnitt - p.abschnitt) / (p.steigung - q.steigung);
    const double y = p.abschnitt + p.steigung * x;
    if (!std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    return QPointF(x, y);
}

QString geradenGleichung(int nummer, const Gerade &g)
{
    return QStringLiteral("    Y") + QString::number(nummer) + QStringLiteral(" = ")
           + QString::number(g.steigung, 'g', 4) + QStringLiteral("·X")
           + (g.abschnitt >= 0 ? QStringLiteral(" + ") : QStringLiteral(" "))
           + numbers::zahlText(g.abschnitt, 3);
}

int schnittpunktDezimalen(double xMin, double xMax, double yMin, double yMax)
{
    return (yMax - yMin <= 1.5 || xMax - xMin <= 1.5) ? 3 : 2;
}

Linienenden linienEnden(const Gerade &g, double xMin, double xMax, double yMin, double yMax)
{
    auto innen = [&](double y) { return y >= yMin && y <= yMax; };
    auto xBei = [&](double y) { return (y - g.abschnitt) / g.steigung; };
    Linienenden e;
    e.anfang = QPointF(xMin, g.bei(xMin));
    e.ende = QPointF(xMax, g.bei(xMax));
    if (g.steigung != 0 && !innen(e.anfang.y())) {
        const double y = g.steigung < 0 ? yMax : yMin;
        e.anfang = QPointF(xBei(y), y);
    }
    if (g.steigung != 0 && !innen(e.ende.y())) {
        const double y = g.steigung < 0 ? yMin : yMax;
        e.ende = QPointF(xBei(y), y);
    }
    return e;
}

} // namespace evaluation
