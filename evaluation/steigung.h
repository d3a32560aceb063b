// The slope method for the equivalence point: the slopes between
// neighbouring values of one curve, the value that ends the steepest step,
// and the magnified slope curve drawn into the plot.
#pragma once

#include <QLineF>
#include <QVector>

#include <optional>

namespace evaluation {

/// Which curve a run examines.
enum class SteigungsFall {
    Einzelkurve,    ///< the only curve loaded
    Kanal1,         ///< curve 1 of a two-channel measurement
    Kanal2          ///< curve 2 of a two-channel measurement
};

/// The slopes of one run.
struct SteigungsLauf
{
    /// Entry j is the negated slope −|ΔY/ΔX| of the step from value j − 1 to
    /// value j (so every entry is ≤ 0); 0 for values before the first
    /// examined step. The list ends with the entry of the last step.
    QVector<double> steigungen;
    /// Index of the value that ends the steepest counted step; nothing when
    /// no counted step has a slope other than 0.
    std::optional<int> aepIndex;
};

/// Computes the slopes of one curve and its equivalence point.
///
/// A single curve examines the steps from its first value to its last; only
/// steps that begin after the fourth value (i > 3) may give the equivalence
/// point. Curve 1 of a two-channel measurement examines its steps up to its
/// inclusive end index, curve 2 the steps from its first value to the last
/// value; every step counts. A step with equal X repeats the slope of the
/// step before (0 for the first examined step). The first of equally steep
/// steps wins.
///
/// @param x, y the values of all curves
/// @param kurvenBereiche start/end pairs; the last end exclusive, the
///        others inclusive
/// @param fall the curve to examine; Kanal2 needs two pairs
///
/// @return the slopes and the equivalence point; an empty run for missing
///         ranges.
SteigungsLauf steigungenBerechnen(const QVector<double> &x, const QVector<double> &y,
                                  const QVector<int> &kurvenBereiche, SteigungsFall fall);

/// Magnification of the slope curve for its smallest entry @p steigungMin.
///
/// When steigungMin + 350 > 128, the smallest 7m (m = 1, 2, …, at most
/// 1000) with steigungMin · (7m + 1) + 350 ≤ 128, and 7000 when even
/// m = 1000 does not reach it (a minimum very close to 0). A minimum of 0
/// (no rise) gives 0. For steigungMin ≤ −222 (very steep curves) the factor
/// 222 / |steigungMin| keeps the peak 222 pixels above the base line.
double vergroesserung(double steigungMin);

/// How the slope curve of a run is drawn.
struct SteigungsBild
{
    double steigungMin = 0.0;       ///< smallest entry searched
    double vergroesserung = 0.0;    ///< factor k of the entries
    int von = 0;                    ///< first entry b drawn (with b − 1)
    int bis = 0;                    ///< b runs while below this
};

/// Scale and drawn range of a run.
///
/// The smallest entry is searched from entry 1 (from e/10 when @p pKS > 6,
/// e being the second element of @p kurvenBereiche) while below e; the
/// curve is drawn from entry 3 (start of curve 1 + 5 when @p pKS > 6) up to
/// the entry before the last. For curve 1 of a two-channel measurement,
/// hiding curve 2 starts the drawing at 2 and hiding curve 1 draws nothing.
/// For curve 2 the search covers the entries of curve 2 and the drawing
/// starts two entries into it, so that the slope curve lies under curve 2.
SteigungsBild steigungsBild(const QVector<double> &steigungen, SteigungsFall fall,
                            const QVector<int> &kurvenBereiche, double pKS,
                            bool kurve1Verborgen, bool kurve2Verborgen);

/// The magenta lines of the slope curve in main-window pixels: for every b
/// of the drawn range whose value does not lie left of the value before
/// (X(b − 1) ≤ X(b)), a line from (310 + pixelX[b], k·s[b] + 436) to
/// (310 + pixelX[b − 1], k·s[b − 1] + 436). Y is kept within ±1e5 pixels.
QVector<QLineF> steigungsLinien(const QVector<double> &steigungen, const QVector<double> &x,
                                const QVector<double> &pixelX, const SteigungsBild &bild);

} // namespace evaluation
