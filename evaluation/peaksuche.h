// Peaks of a chromatogram found without clicks: every peak that stands out
// from its surroundings by a minimum prominence, with proposed limits where
// the signal returns to the base line or, for overlapping peaks, at the
// valley between them.
#pragma once

#include <QString>
#include <QVector>

namespace evaluation {

/// One peak found by peaksSuchen(). Indices refer to the value lists given.
struct Peak
{
    int links = 0;          ///< index of the left limit
    int rechts = 0;         ///< index of the right limit (links < rechts)
    int scheitel = 0;       ///< index of the apex (links < scheitel < rechts)
    double linksX = 0.0;    ///< X of the left limit
    double rechtsX = 0.0;   ///< X of the right limit
    double scheitelX = 0.0; ///< X of the apex
    double scheitelY = 0.0; ///< measured Y at the apex
    /// Height of the apex above the higher of the two lowest points that
    /// separate it from higher parts of the curve (or from its ends), in Y
    /// units of the lightly smoothed curve.
    double prominenz = 0.0;
};

/// Result of the peak search: the peaks in index order, or a German error
/// text and no peaks.
struct PeakSuchErgebnis
{
    QVector<Peak> peaks;
    /// Level of the base line in Y units: the median of the values outside
    /// all peaks (of the lowest limit values when there are none). 0 on error.
    double grundlinie = 0.0;
    QString fehler;         ///< empty on success
};

/// Minimum prominence used when the caller gives none: 5 % of the most
/// prominent peak.
constexpr double standardMindestProzent = 5.0;

/// Finds the peaks of a curve and proposes limits for their areas.
///
/// The values are taken in index order (X only names the positions). The
/// curve is smoothed by a moving average of five values before the search,
/// and its noise is estimated from the second differences of the raw
/// values; a local maximum counts as a peak when its prominence reaches
/// @p mindestProzent percent of the largest prominence and also clearly
/// exceeds the noise, so noise wiggles on the base line or on a peak's top
/// are no peaks. The base line is the lower convex hull through the valleys
/// between neighbouring peaks and the lowest points before the first and
/// after the last peak. Each limit is the first value, going outwards from
/// the apex, that comes back to the base line; where the curve does not
/// reach it before the valley to the next peak (overlapping peaks), both
/// peaks end at the lowest point of that valley and share that limit.
///
/// @param x              X values
/// @param y              Y values, as many as X values
/// @param mindestProzent minimum prominence in percent of the largest
///                       prominence, 0 to 100 (clamped; not finite: the default)
///
/// @return the peaks with at least one value between apex and each limit;
///         no peaks and a German text in `fehler` when the lists differ in
///         length, hold fewer than 5 values or values that are not finite,
///         or when no peak reaches the minimum (a flat curve, too high a
///         minimum).
PeakSuchErgebnis peaksSuchen(const QVector<double> &x, const QVector<double> &y,
                             double mindestProzent = standardMindestProzent);

/// The limits of @p peaks as index pairs (left, right) one after the other,
/// in the order the peak-area evaluation takes them.
QVector<int> peakGrenzen(const QVector<Peak> &peaks);

/// Most peaks the peak-area evaluation takes at once.
constexpr int hoechstePeakAnzahl = 5;

/// Checks the limits the user kept for the peak-area evaluation (index
/// pairs as peakGrenzen() gives them, either order within a pair).
///
/// @return empty when they can be evaluated; otherwise a German reason:
///         no peak, more than hoechstePeakAnzahl peaks, or a peak whose two
///         limits are the same value.
QString peakAuswahlPruefen(const QVector<int> &grenzen);

} // namespace evaluation
