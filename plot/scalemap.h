// Conversion between values and pixel offsets of the plot area, and the fixed
// geometry of that area in main-window pixels.
#pragma once

namespace plot {

/// Top-left corner of the plot area in main-window pixels.
constexpr int ursprungX = 310;
constexpr int ursprungY = 86;
/// Width and height of the plot area in pixels.
constexpr double flaecheBreite = 581.0;
constexpr double flaecheHoehe = 362.0;

/// Lower and upper limit of an axis.
struct Spanne
{
    double untere = 0.0;
    double obere = 0.0;
};

/// The range an axis actually uses for @p untere .. @p obere.
///
/// Equal limits (a single value, a flat reading) would make the mapping
/// divide by zero, so a range of zero width is widened by one unit on each
/// side (by 1e-12 of the value when that is larger, so that huge values still
/// get a range of non-zero width). Every other range is returned unchanged.
///
/// @param untere lower limit in value units
/// @param obere upper limit in value units
///
/// @return the limits to map and label with.
Spanne spanne(double untere, double obere);

/// Maps values of one axis to pixel offsets from the plot origin and back.
///
/// X offsets grow to the right: px = länge / (obere − untere) · (v − untere).
/// Y offsets grow downwards, so the upper limit lies at offset 0:
/// py = länge / (obere − untere) · (obere − v). A range of zero width is
/// widened first (see spanne()).
class ScaleMap
{
public:
    enum class Richtung { Steigend, Fallend };

    ScaleMap() = default;
    ScaleMap(double untere, double obere, double pixelLaenge, Richtung richtung);

    /// The horizontal map over the plot width (581 pixels).
    static ScaleMap xAchse(double xMin, double xMax);
    /// The vertical map over the plot height (362 pixels), upper limit on top.
    static ScaleMap yAchse(double yMin, double yMax);

    /// Pixel offset of value @p v from the plot origin (not truncated).
    double toPixel(double v) const
    {
        if (m_skala != 1.0) {
            return m_richtung == Richtung::Steigend ? m_faktor * (v * m_skala - m_untere * m_skala)
                                                    : m_faktor * (m_obere * m_skala - v * m_skala);
        }
        return m_richtung == Richtung::Steigend ? m_faktor * (v - m_untere) : m_faktor * (m_obere - v);
    }
    /// Value at pixel offset @p px; the inverse of toPixel().
    double toValue(double px) const;

    double untere() const { return m_untere; }
    double obere() const { return m_obere; }
    double pixelLaenge() const { return m_laenge; }
    /// True when the given range had zero width and was widened.
    bool aufgeweitet() const { return m_aufgeweitet; }

private:
    double m_untere = 0.0;
    double m_obere = 1.0;
    double m_laenge = 1.0;
    double m_faktor = 1.0;      // pixels per (scaled) value unit
    // 1, or 0.5 when obere − untere overflows (limits near ±1.8e308): the
    // values are then halved before the subtraction, so that it stays finite.
    double m_skala = 1.0;
    Richtung m_richtung = Richtung::Steigend;
    bool m_aufgeweitet = false;
};

} // namespace plot
