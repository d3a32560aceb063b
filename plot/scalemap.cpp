// Value/pixel mapping of the plot area.
#include "plot/scalemap.h"

#include <algorithm>
#include <cmath>

namespace plot {

Spanne spanne(double untere, double obere)
{
    if (untere != obere)
        return {untere, obere};
    // One unit on each side; for very large values one unit would vanish in
    // the rounding, so the step grows with the value.
    const double schritt = std::max(1.0, std::abs(untere) * 1e-12);
    // At the ends of the double range one side cannot grow: widen the other.
    if (!std::isfinite(obere + schritt))
        return {untere - 2 * schritt, obere};
    if (!std::isfinite(untere - schritt))
        return {untere, obere + 2 * schritt};
    return {untere - schritt, obere + schritt};
}

ScaleMap::ScaleMap(double untere, double obere, double pixelLaenge, Richtung richtung)
    : m_laenge(pixelLaenge), m_richtung(richtung)
{
    const Spanne s = spanne(untere, obere);
    m_untere = s.untere;
    m_obere = s.obere;
    m_aufgeweitet = (s.untere != untere || s.obere != obere);
    // Same operation order as px = 581 / (xMax − xMin) · (x − xMin), so that
    // the truncation at the area's edges gives the same pixels.
    m_faktor = m_laenge / (m_obere - m_untere);
    if (!std::isfinite(m_obere - m_untere)) {
        m_skala = 0.5;
        m_faktor = m_laenge / (m_obere * m_skala - m_untere * m_skala);
    }
}

ScaleMap ScaleMap::xAchse(double xMin, double xMax)
{
    return ScaleMap(xMin, xMax, flaecheBreite, Richtung::Steigend);
}

ScaleMap ScaleMap::yAchse(double yMin, double yMax)
{
    return ScaleMap(yMin, yMax, flaecheHoehe, Richtung::Fallend);
}

double ScaleMap::toValue(double px) const
{
    if (m_skala != 1.0) {
        return m_richtung == Richtung::Steigend ? m_untere + (px / m_faktor) / m_skala
                                                : m_obere - (px / m_faktor) / m_skala;
    }
    return m_richtung == Richtung::Steigend ? m_untere + px / m_faktor
                                            : m_obere - px / m_faktor;
}

} // namespace plot
