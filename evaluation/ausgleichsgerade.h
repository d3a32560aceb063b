// Straight lines through ranges of measured values by least squares, their
// intersections, their equation texts and where they cross the plot area.
#pragma once

#include <QPointF>
#include <QString>
#include <QVector>

#include <optional>

namespace evaluation {

/// A straight line Y = steigung · X + abschnitt.
struct Gerade
{
    double steigung = 0.0;
    double abschnitt = 0.0;

    double bei(double x) const { return steigung * x + abschnitt; }
};

/// The least-squares line through the values with the indices @p von to
/// @p bis inclusive (either order).
///
/// @param x, y the values (equal lengths)
/// @param von, bis first and last index of the range, both valid indices
///
/// @return the line; nothing when the range holds fewer than two distinct X
///         values (a single value, or all X equal: the fit's denominator is
///         0), when an index is out of range or when the result is not finite.
std::optional<Gerade> ausgleichsgerade(const QVector<double> &x, const QVector<double> &y,
                                       int von, int bis);

/// The intersection of lines @p p and @p q.
///
/// @return the point; nothing when the lines are parallel (equal slopes) or
///         the intersection is not finite.
std::optional<QPointF> schnittpunkt(const Gerade &p, const Gerade &q);

/// Equation text of line number @p nummer (from 1):
/// "    Y1 = 0.5·X + 1.000" — the slope with up to four significant digits,
/// the intercept by zahlText() with three decimals, " + " before a
/// non-negative and " " before a negative intercept.
QString geradenGleichung(int nummer, const Gerade &g);

/// Decimals of the intersection texts: 3 when either axis range is at most
/// 1.5, otherwise 2.
int schnittpunktDezimalen(double xMin, double xMax, double yMin, double yMax);

/// Where the markers at the two ends of a line lie, in values.
struct Linienenden
{
    QPointF anfang, ende;
};

/// The ends of line @p g in the plot xMin..xMax, yMin..yMax.
///
/// The start lies at xMin when the line is inside the plot there, else
/// where it enters the plot: at yMax for a falling, at yMin for a rising
/// line. The end lies at xMax when inside, else where the line leaves the
/// plot: at yMin for a falling, at yMax for a rising line. A horizontal line
/// outside the plot keeps its points at xMin and xMax.
Linienenden linienEnden(const Gerade &g, double xMin, double xMax, double yMin, double yMax);

} // namespace evaluation
