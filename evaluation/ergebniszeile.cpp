// The result line of the equivalence-point evaluations.
#include "evaluation/ergebniszeile.h"

#include "numbers/zahltext.h"

namespace evaluation {

namespace {

// Blanks around the unit are trimmed before the test, so a unit made only of blanks counts as
// missing as well.
QString mitEinheit(double wert, const QString &einheit)
{
    const QString e = einheit.trimmed();
    const QString zahl = numbers::zahlText(wert, 2);
    // The condition chooses between two whole texts: the bare number, or the number, one blank and
    // the unit.
    return e.isEmpty() || e == QLatin1String("---") ? zahl : zahl + QLatin1Char(' ') + e;
}

} // namespace

QString ergebnisZeile(const QString &methode, const QPointF &aep, const QString &xEinheit,
                      const QString &yEinheit, const QStringList &gleichungen)
{
    QString z = methode + QStringLiteral(": X = ") + mitEinheit(aep.x(), xEinheit) + QStringLiteral(",  Y = ")
        + mitEinheit(aep.y(), yEinheit);
    // Each equation brings its separator in front, so an empty list leaves no trailing bar.
    for (const QString &g : gleichungen)
        z += QStringLiteral("   |   ") + g.trimmed();
    return z;
}

} // namespace evaluation
