// The short result of an equivalence-point evaluation, written into the
// permanent part of the status bar so that it stays in sight while the list
// of values is hidden or the limits window is closed.
#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

namespace evaluation {

/// One line with the equivalence point and the line equations.
///
/// @param methode    the lead of the line, e.g. "ÄP" or "ÄP (Steigung)"
/// @param aep        the equivalence point in values (X, Y)
/// @param xEinheit, yEinheit units of the curve the point lies on; an empty
///                   unit or the placeholder "---" is left out
/// @param gleichungen equation texts of the fitted lines (may be empty);
///                   their leading blanks are dropped
///
/// @return methode + ": X = " + x + unit + ",  Y = " + y + unit, both numbers
///         by zahlText() with 2 decimals, followed by the equations, each
///         after "   |   "
QString ergebnisZeile(const QString &methode, const QPointF &aep, const QString &xEinheit,
                      const QString &yEinheit, const QStringList &gleichungen = {});

} // namespace evaluation
