// Right-axis ranges of two curves.
#include "plot/rechteachse.h"

#include "data/kurvenspeicher.h"

namespace plot {

// Both index ranges are checked before anything is copied; each extreme then comes from a curve's
// own slice, so values outside it have no influence.
std::optional<RechteAchse> rechteAchseBerechnen(const QVector<double> &xWerte,
                                                const QVector<double> &yWerte,
                                                const QVector<int> &kurvenBereiche)
{
    if (kurvenBereiche.size() != 4)
        return std::nullopt;
    // The shorter list sets the limit, so an accepted range fits both.
    const int n = qMin(xWerte.size(), yWerte.size());
    const int s1 = kurvenBereiche[0], e1 = kurvenBereiche[1];   // e1 inclusive
    const int s2 = kurvenBereiche[2], e2 = kurvenBereiche[3];   // e2 exclusive
    // With its inclusive end, e1 == s1 is still one value, but e2 == s2 would be empty; e2 may
    // equal n, e1 may not.
    if (s1 < 0 || e1 < s1 || e1 >= n || s2 < 0 || e2 <= s2 || e2 > n)
        return std::nullopt;

    RechteAchse r;
    // For 10 values and {0, 4, 5, 10}, curve 1 takes indexes 0 to 4 (4 - 0 + 1 = 5 values), curve
    // 2 takes 5 to 9.
    r.k1XWerte = xWerte.mid(s1, e1 - s1 + 1);
    r.k1YWerte = yWerte.mid(s1, e1 - s1 + 1);
    r.k2XWerte = xWerte.mid(s2, e2 - s2);
    r.k2YWerte = yWerte.mid(s2, e2 - s2);
    using data::Extrem;
    r.k1XMin = data::extremwert(r.k1XWerte, Extrem::Min);
    r.k1XMax = data::extremwert(r.k1XWerte, Extrem::Max);
    r.k1YMin = data::extremwert(r.k1YWerte, Extrem::Min);
    r.k1YMax = data::extremwert(r.k1YWerte, Extrem::Max);
    r.x2Min = data::extremwert(r.k2XWerte, Extrem::Min);
    r.x2Max = data::extremwert(r.k2XWerte, Extrem::Max);
    r.y2Min = data::extremwert(r.k2YWerte, Extrem::Min);
    r.y2Max = data::extremwert(r.k2YWerte, Extrem::Max);
    return r;
}

} // namespace plot
