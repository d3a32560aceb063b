// Two-point calibration line.
#include "measurement/kalibrierung.h"

#include <cmath>

namespace measurement {

// Derives the slope from the differences, then the offset from the second point.
std::optional<Kalibriergerade> kalibriergerade(double anzeige0, double referenz0, double anzeige1,
                                               double referenz1)
{
    if (anzeige1 == anzeige0)
        return std::nullopt;
    Kalibriergerade g;
    g.steigung = (referenz1 - referenz0) / (anzeige1 - anzeige0);
    g.offset = referenz1 - g.steigung * anzeige1;
    // A NaN reading passes the equality test above, since NaN equals nothing, and is caught here.
    if (!std::isfinite(g.steigung) || !std::isfinite(g.offset))
        return std::nullopt;
    return g;
}

} // namespace measurement
