// The equivalence point of a pH curve found automatically in four ways (the
// steepest step, the maximum of the first derivative, the zero of the second
// derivative, Gran's linearisation), the comparison of their results, and
// the pH at half the equivalence volume.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace evaluation {

/// The equivalence point of one method.
struct AepPunkt
{
    bool gefunden = false;
    double x = 0;       ///< volume (X unit of the curve, usually ml)
    double y = 0;       ///< pH there, interpolated linearly between the values
    QString fehler;     ///< German reason when nothing was found
};

/// Checks that a curve can be evaluated: at least 5 values, all finite, X
/// strictly increasing, and a step whose steepest slope is at least three
/// times the median slope of the curve.
///
/// @return an empty text when the curve is usable, else the German reason.
QString kurvePruefen(const QVector<double> &x, const QVector<double> &y);

/// Drops the values after the first one whose X lies less than a tenth of
/// the median step (X of a value minus X of the one before) from the first
/// X, keeping the first: a burette recording takes the start and its first
/// tick at almost the same volume (it counts from one interval after the
/// start), and so short a first step would make the start the steepest
/// point of the curve. Repeated X later on stay for kurvePruefen() to refuse.
void anfangZusammenfassen(QVector<double> &x, QVector<double> &y);

/// First derivative by centred differences on unevenly spaced X (second-order
/// formula with the neighbouring spacings); the first and last entry repeat
/// the one-sided slope.
QVector<double> ersteAbleitung(const QVector<double> &x, const QVector<double> &y);

/// Second derivative at the inner values from the three-point formula for
/// uneven spacing; the first and last entry are 0.
QVector<double> zweiteAbleitung(const QVector<double> &x, const QVector<double> &y);

/// The value that ends the steepest step (the program's slope method on the
/// whole curve).
AepPunkt aepSteigung(const QVector<double> &x, const QVector<double> &y);

/// The maximum of |first derivative|, refined by the vertex of the parabola
/// through the derivative at the maximum and its two neighbours.
AepPunkt aepErsteAbleitung(const QVector<double> &x, const QVector<double> &y);

/// The zero crossing of the second derivative next to the maximum of the
/// first derivative, by linear interpolation.
AepPunkt aepZweiteAbleitung(const QVector<double> &x, const QVector<double> &y);

/// X range of the Gran line.
struct GranBereich
{
    double von = 0, bis = 0;
};

/// The automatic Gran range: 30 % to 90 % of the first estimate @p aepX,
/// each rounded to 0.01 X units as the range fields show it. The Gran line
/// of a weak acid bends near the start of the curve, so the range begins late.
GranBereich granBereichVorschlag(double aepX);

/// Gran's method for a weak acid titrated with a strong base (rising curve):
/// G = X · 10^(−pH) over the range is fitted by a least-squares line whose X
/// intercept is the equivalence point. A falling curve (weak base titrated
/// with a strong acid) uses G = X · 10^(pH − 14).
///
/// @return the point; nothing (with the reason) when the range holds fewer
///         than three values or the line does not fall to zero.
AepPunkt aepGran(const QVector<double> &x, const QVector<double> &y, const GranBereich &bereich);

/// The names of the four methods in the order of alleMethoden().
QStringList methodenNamen();

/// The four methods in a fixed order: steepest step, first derivative,
/// second derivative, Gran (with @p bereich; an empty range (von ≥ bis)
/// takes the automatic one from the first-derivative result).
QVector<AepPunkt> alleMethoden(const QVector<double> &x, const QVector<double> &y,
                               const GranBereich &bereich = {});

/// How well the methods agree.
struct AepVergleich
{
    double spanne = 0;          ///< largest minus smallest X of the found points
    double toleranz = 0;        ///< 0.1 X units or 1 % of the mean X, the larger
    bool uebereinstimmend = false;
    int ausreisser = -1;        ///< method farthest from the median of the others; -1 none
    QString urteil;             ///< German verdict shown below the table
};

/// Compares the found points: they agree when their spread is within the
/// tolerance; otherwise the method farthest from the median of the others
/// stands out.
///
/// @return the verdict; with fewer than two found points a text that says so.
AepVergleich vergleichen(const QVector<AepPunkt> &punkte, const QStringList &namen);

/// The curve at half the equivalence volume.
struct HalbAequivalenz
{
    bool gefunden = false;
    double volumen = 0;         ///< half the equivalence volume (X unit)
    double ph = 0;              ///< Y there, interpolated linearly between the values
    /// The curve looks like a weak acid titrated with a strong base, so that
    /// ph is its pKS (Henderson–Hasselbalch: pH = pKS where [HA] = [A⁻]).
    bool schwacheSaeure = false;
    QString fehler;             ///< German reason when nothing was found
};

/// The pH at half the equivalence volume @p aepX, interpolated on the curve.
/// It counts as the pKS of a weak acid when the curve rises, its first value
/// lies between pH 1.8 and 7 (a weak acid, not too dilute, has not yet
/// given up most of its protons) and the pH at half the volume lies at least
/// 0.8 above the first value (a buffer; a strong acid rises by only about
/// lg 2 ≈ 0.3 plus dilution up to there).
///
/// @param x volumes, strictly increasing; @param y pH at @p x
/// @param aepX equivalence volume, inside the curve
///
/// @return the point; nothing (with the reason) for a curve kurvePruefen()
///         refuses or half the volume outside the values.
HalbAequivalenz halbAequivalenz(const QVector<double> &x, const QVector<double> &y, double aepX);

} // namespace evaluation
