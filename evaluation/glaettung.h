// Savitzky-Golay smoothing of one curve as a local least-squares fit, valid
// for unevenly spaced X, and the first and second derivative from the same
// local polynomial; the unit of a derivative from the curve's units.
#pragma once

#include <QString>
#include <QVector>

namespace evaluation {

/// Smallest, largest and preset window (number of values, odd).
constexpr int glaettungFensterMin = 5;
constexpr int glaettungFensterMax = 51;
constexpr int glaettungFensterVorgabe = 11;

/// The smoothed values and both derivatives at every value of the curve.
struct Glaettung
{
    QVector<double> werte;              ///< smoothed Y, in the curve's Y unit
    QVector<double> ersteAbleitung;     ///< dY/dX, in Y unit per X unit
    QVector<double> zweiteAbleitung;    ///< d²Y/dX², in Y unit per X unit squared
    /// Values that share their X with the value before them (see below).
    int gleicheX = 0;
    /// German text for the user when the curve cannot be smoothed; empty: ok.
    QString fehler;

    bool ok() const { return fehler.isEmpty(); }
};

/// Smooths a curve and differentiates it by Savitzky-Golay: for every value
/// a polynomial of order @p ordnung is fitted by least squares to the
/// @p fenster values around it (X centred at that value and scaled to
/// [−1, 1]); the smoothed value and the derivatives are the polynomial's
/// value and derivatives there. Near the ends, where no window centred on
/// the value fits, the first or last full window is fitted and evaluated at
/// the value, so a polynomial of order ≤ @p ordnung is returned unchanged
/// everywhere, and its derivatives exactly.
///
/// The X values may be spaced unevenly. Equal X values in a row (a reading
/// taken twice at the same volume) count as one point of the window whose Y
/// is their mean, weighted by their number, which is the least-squares fit
/// of all of them; each of them gets that point's result, so the curve keeps
/// its length.
///
/// @param x X values of the curve, ascending (equal neighbours allowed)
/// @param y Y values, as many as X values, all finite
/// @param fenster odd window of 5 to 51 distinct X values; preset 11
/// @param ordnung order of the local polynomial, 2 or 3
/// @param geglaettetAbleiten the derivatives are those of the smoothed curve
///        (the same fit applied once more to the smoothed values) instead of
///        the fit of the values themselves
///
/// @return one result per value; an empty result with a German error text
///         when the window or order is out of range, the curve has fewer
///         distinct X values than the window, X falls somewhere, the lists
///         differ in length or a value is not finite.
Glaettung savitzkyGolay(const QVector<double> &x, const QVector<double> &y,
                        int fenster = glaettungFensterVorgabe, int ordnung = 2,
                        bool geglaettetAbleiten = false);

/// The unit of the @p stufe-th derivative (1 or 2) of a curve with Y unit
/// @p yEinheit over X unit @p xEinheit: "pH/ml", "pH/ml²". A compound unit
/// is put in brackets ("(mS/cm)/s"); a missing unit (empty or "---") makes
/// the result "---".
QString ableitungsEinheit(const QString &yEinheit, const QString &xEinheit, int stufe);

} // namespace evaluation
