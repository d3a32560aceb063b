// Ranges of the right-axis mode, in which curve 1 and curve 2 each fill the
// whole plot with their own X and Y ranges.
#pragma once

#include <QVector>

#include <optional>

namespace plot {

/// The two curves' own values and ranges in right-axis mode.
struct RechteAchse
{
    QVector<double> k1XWerte, k1YWerte;     ///< curve 1, start to its inclusive end
    QVector<double> k2XWerte, k2YWerte;     ///< curve 2, start to its exclusive end
    double k1XMin = 0, k1XMax = 0, k1YMin = 0, k1YMax = 0;
    double x2Min = 0, x2Max = 0, y2Min = 0, y2Max = 0;
};

/// Copies the values of curve 1 and curve 2 and takes their extremes.
///
/// @param xWerte, yWerte the values of all curves (equal lengths)
/// @param kurvenBereiche start/end pairs; exactly two curves, the first end
///        inclusive and the second exclusive
///
/// @return the ranges; nullopt unless there are exactly two curves, each
///         with at least one value inside the lists.
std::optional<RechteAchse> rechteAchseBerechnen(const QVector<double> &xWerte,
                                                const QVector<double> &yWerte,
                                                const QVector<int> &kurvenBereiche);

} // namespace plot
