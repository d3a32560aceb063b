// Peak areas of a chromatogram: the area between a range of values and a
// horizontal base line by Simpson's rule, the areas of all picked ranges
// with their share of the sum, and the vertical lines that hatch a range.
#pragma once

#include <QLine>
#include <QString>
#include <QVector>

namespace evaluation {

/// The area between the values with the indices @p von to @p bis (either
/// order) and the line Y = @p basis, in X units times Y units.
///
/// The X values are taken as equally spaced with h = (X_bis − X_von) / n
/// over the n = bis − von intervals. For an even n this is the composite
/// Simpson rule, h/3 · (y0 + 4y1 + 2y2 + … + 4y(n−1) + yn) with
/// yi = Yi − basis. For an odd n from 3 on the last three intervals use the
/// 3/8 rule, 3h/8 · (y0 + 3y1 + 3y2 + y3), and the rest Simpson's rule; a
/// single interval uses the trapezoid h/2 · (y0 + y1). All of them are exact
/// for straight lines, the Simpson and 3/8 parts for cubics.
///
/// @return the area; 0 for a single value and for indices out of range.
double flaeche(const QVector<double> &x, const QVector<double> &y, int von, int bis, double basis);

/// The areas of all picked ranges and their sum.
struct GcFlaechen
{
    QVector<double> flaechen;   ///< A1 … AN in range order
    double summe = 0.0;         ///< A1 + … + AN
};

/// The area of every range given by the limit pairs in @p grenzen (value
/// indices, the two of a pair in either order) above Y = @p basis.
GcFlaechen gcFlaechen(const QVector<double> &x, const QVector<double> &y,
                      const QVector<int> &grenzen, double basis);

/// Result text of one area: A + " FE  (" + P + "%)" with P = A · 100 / S,
/// both by zahlText() with 2 decimals; just A + " FE" when S is 0.
QString flaechenText(double flaeche, double summe);

/// Height of the result window and the y of its "Ok" button for @p anzahl
/// areas (1 to 5; clamped).
struct GcFenstermasse
{
    int hoehe;
    int okY;
};
GcFenstermasse gcFenstermasse(int anzahl);

/// The hatching of the range @p von to @p bis (either order): for every
/// value a vertical line at x = 310 + int(pixelX) from the bottom edge of
/// the plot (y = 448) up to y = 86 + pixelY, in main-window pixels. Values
/// without a finite pixel offset get none.
QVector<QLineF> schraffur(const QVector<double> &pixelX, const QVector<double> &pixelY,
                          int von, int bis);

/// Vertical lines over the whole height of the plot (y = 86 to 448) at
/// x = 310 + int(pixelX) of every value index in @p indizes, in main-window
/// pixels: the limits of proposed areas. Indices out of range and values
/// without a finite pixel offset get none.
QVector<QLineF> grenzLinien(const QVector<double> &pixelX, const QVector<int> &indizes);

} // namespace evaluation
