// One run of the three-line method as a plain plan: the regression lines in
// values and in pixels, the markers for line ends, intersections and the
// equivalence point, the rows for the list of values, the equations and the
// reasons why a line or point could not be made.
#pragma once

#include "evaluation/ausgleichsgerade.h"

#include <QLineF>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace evaluation {

/// Lower and upper limits of both axes of the plot.
struct Achsengrenzen
{
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

/// What a run of the three-line method reads.
struct DreiGeradenEingabe
{
    QVector<double> x, y;               ///< values of all curves
    QVector<double> pixelX, pixelY;     ///< their pixel offsets from the plot origin
    QVector<int> grenzen;               ///< 2N value indices in click order (N = 1 to 3)
    bool aepAnzeigen = false;           ///< mark and list the equivalence point
    Achsengrenzen grenzenLinks;         ///< xMin..yMax (curve 1 in right-axis mode)
    bool rechteAchse = false;           ///< curve 2 has its own right axis
    Achsengrenzen grenzenRechts;        ///< x2Min..y2Max
    int kurve2Start = -1;               ///< index of the first value of curve 2
    double punktGroesse = 6.0;          ///< marker diameter in pixels
};

/// A marker that the run asks for.
struct ErgebnisMarke
{
    enum class Art { LinienEnde, Schnittpunkt, Aequivalenzpunkt };
    Art art = Art::LinienEnde;
    QPointF wert;           ///< X and Y in values
    QPoint ecke;            ///< top-left corner in main-window pixels
    double groesse = 10.0;  ///< side in pixels
    QString tip;            ///< tool tip; empty: none
};

/// The plan of one run.
struct DreiGeradenErgebnis
{
    /// Per line in line order: the fit in values, or nothing when it failed.
    QVector<std::optional<Gerade>> geraden;
    /// The drawn lines across the plot width, in main-window pixels.
    QVector<QLineF> linien;
    /// Centres of the red circles on the first and last value of every range.
    QVector<QPointF> grenzKreise;
    /// Markers whose corner lies in the plot area, in creation order.
    QVector<ErgebnisMarke> marken;
    QVector<QPointF> schnittpunkte;
    std::optional<QPointF> aequivalenzpunkt;
    QStringList listenZeilen;   ///< rows to append to the list of values
    QStringList gleichungen;    ///< equation texts of the fitted lines
    QStringList fehler;         ///< German reasons for missing lines or points
};

/// Normalises the ranges: swaps the two limits of every pair whose second
/// limit is smaller. An odd last limit stays as it is.
QVector<int> bereicheOrdnen(QVector<int> grenzen);

/// Runs the three-line method.
///
/// Every range is fitted in values and in pixels; the line is drawn across
/// the plot from the pixel fit. Lines 1 and 2, and lines 2 and 3, are
/// intersected; the equivalence point is the midpoint of the two
/// intersections. Results on curve 2 in right-axis mode are placed with the
/// right-axis limits (for an intersection: when the later line ends in
/// curve 2). Markers outside the plot area are left out; their list rows are
/// not.
///
/// @return the plan; @c fehler names every line that has no fit (fewer than
///         two distinct X values) and every intersection of parallel lines.
DreiGeradenErgebnis dreiGeradenAuswerten(const DreiGeradenEingabe &e);

} // namespace evaluation
