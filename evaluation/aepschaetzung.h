// The equivalence point estimated while a titration is still running: the
// derivative method on the values recorded so far, once the steepest rise
// lies behind the last value.
#pragma once

#include <QString>
#include <QVector>

#include <optional>

namespace evaluation {

/// An estimated equivalence point.
struct AepSchaetzung
{
    double x = 0;   ///< volume (X unit of the curve, usually ml)
    double y = 0;   ///< Y there (pH), interpolated linearly between the values
};

/// Estimates the equivalence point of a titration from the values recorded
/// so far. The first derivative |dY/dX| must have passed its maximum: it
/// must have risen to the maximum from half of it or less before, and have
/// fallen to half of it or less at a later value. The point is then the one
/// of aepErsteAbleitung(). Rising and falling curves are alike. The work is
/// linear in the number of values, so the call may follow every new value.
///
/// @param x volumes, strictly increasing; values at the start that lie
///        very close to the first volume are left out (anfangZusammenfassen())
/// @param y the measured values (pH) at @p x
///
/// @return the point; nothing before the jump has passed, for fewer than 5
///         values, X that does not increase, values that are no numbers, or
///         a curve without a jump (see kurvePruefen()).
std::optional<AepSchaetzung> aepSchaetzen(QVector<double> x, QVector<double> y);

/// The line the measurement shows: "Äquivalenzpunkt ≈ 10,02 ml (pH 8,71)",
/// both numbers with two decimals and a decimal comma. A Y unit "pH" is
/// written before the number, any other unit after it ("(250,00 mV)"), and
/// without a unit (empty or "---") the number is written as "(Y = 8,71)".
QString schaetzungsText(const AepSchaetzung &s, const QString &xEinheit, const QString &yEinheit);

} // namespace evaluation
