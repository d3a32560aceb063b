// Where the values of the curve store land in the plot: their pixel offsets
// (with the two mappings of the right-axis mode), the markers' top-left
// corners and the inside test, and the texts a marker shows.
#pragma once

#include "plot/scalemap.h"

#include <QPoint>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace plot {

/// How values map to pixel offsets.
///
/// Normally every curve uses @c x and @c y. With the right Y axis shown
/// (exactly two curves), curve 1 uses its own ranges @c k1X, @c k1Y and
/// curve 2 the right-axis ranges @c x2, @c y2; the values of other curves
/// (none exist in that mode) use @c x and @c y.
struct Abbildung
{
    ScaleMap x, y;
    bool rechteAchse = false;
    ScaleMap k1X, k1Y;
    ScaleMap x2, y2;

    /// All curves on one pair of axes with the limits xMin..xMax, yMin..yMax.
    static Abbildung normal(double xMin, double xMax, double yMin, double yMax);
    /// Right-axis mode: curve 1 over k1XMin..k1YMax, curve 2 over x2Min..y2Max.
    static Abbildung mitRechterAchse(double k1XMin, double k1XMax, double k1YMin, double k1YMax,
                                     double x2Min, double x2Max, double y2Min, double y2Max);
};

/// Pixel offsets of every value from the plot origin (the pixel caches).
struct PixelCache
{
    QVector<double> x, y;
};

/// Name of the colour of curve @p kurve (0 to 3): "blau", "grün", "hellblau",
/// "hellgrün"; empty for any other number.
QString farbWort(int kurve);

/// The pixel offsets of all values, one entry per value in store order.
///
/// @param xWerte, yWerte the values of all curves (equal lengths)
/// @param kurvenBereiche start/end pairs of the curves, last end exclusive
/// @param abbildung the value mapping; in right-axis mode curve 1 and
///        curve 2 are mapped with their own ranges
///
/// @return offsets not truncated; a value far outside the limits gives a
///         large offset, a non-finite value a non-finite one.
PixelCache pixelVersatz(const QVector<double> &xWerte, const QVector<double> &yWerte,
                        const QVector<int> &kurvenBereiche, const Abbildung &abbildung);

/// Top-left corner of a marker at the pixel offsets @p px, @p py, if the
/// marker is placed at all.
///
/// With t = @p punktGroesse / 2 the corner is (int(px − t) + 310,
/// int(py − t) + 86) (truncated toward zero), and the marker is placed only
/// when that corner lies in the rectangle x int(310 − t), y int(86 − t),
/// width int(581 + t), height int(362 + t). Thus a value on xMax (px = 581)
/// is placed, one beyond px = 581 + t is not.
///
/// @param px, py offsets from the plot origin in pixels
/// @param punktGroesse marker diameter in pixels
///
/// @return the corner in main-window pixels; nullopt for markers outside the
///         area and for non-finite or huge offsets.
std::optional<QPoint> punktEcke(double px, double py, double punktGroesse);

/// Top-left corner of a value's marker in main-window pixels, or none.
struct Ecke
{
    static constexpr qint16 keine = std::numeric_limits<qint16>::min();
    qint16 x = keine, y = keine;

    bool gesetzt() const { return x != keine; }
    QPoint punkt() const { return QPoint(x, y); }
};

/// The marker corners of all values, one entry per value: set for the
/// values from the first curve's start on whose corner lies inside the area
/// (punktEcke() of the offsets pixelVersatz() gives) and whose curve is
/// neither hidden nor missing, unset for every other value.
///
/// @param kurvenBereiche start/end pairs of the curves, last end exclusive
/// @param ohneMarker curves 1 to 4 that get no markers (hidden ones)
/// @param punktGroesse marker diameter in pixels
std::vector<Ecke> punktEcken(const QVector<double> &xWerte, const QVector<double> &yWerte,
                             const QVector<int> &kurvenBereiche, const std::array<bool, 4> &ohneMarker,
                             const Abbildung &abbildung, double punktGroesse);

/// Tool tip of the marker of value number @p wertNr (1-based):
/// "<n>. Messwert", with ", Kurve <k>, <colour>" when more than one curve is
/// loaded, then "\n    X-Wert: <x>\n    Y-Wert: <y>" (six significant digits).
///
/// @param kurve 0-based curve of the value
/// @param kurvenAnzahl number of curves loaded
QString punktTooltip(int wertNr, int kurve, int kurvenAnzahl, double x, double y);

/// Text of the information box of a clicked marker:
/// "<n>. Messwert\n\nX: <x>  Y: <y>" (six significant digits).
QString punktInfoText(int wertNr, double x, double y);

} // namespace plot
