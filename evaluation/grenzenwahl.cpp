// Count rule and texts of the limit picking.
#include "evaluation/grenzenwahl.h"

#include <cmath>

namespace evaluation {

std::optional<int> anzahlAusEingabe(double wert, bool gc)
{
    // Infinity equals its own truncation, so only the finiteness test catches it; 2.5 fails on the
    // truncation.
    if (!std::isfinite(wert) || wert == 0 || std::trunc(wert) != wert)
        return std::nullopt;
    const double hoechstens = gc ? 5 : 3;
    // The limit is applied while the value is still a double, so a huge entry such as 1e12 cannot
    // overflow the int. An entry of −2 gives 2.
    return int(qMin(std::abs(wert), hoechstens));
}

QString grenzenTitel(int anzahl, bool gc)
{
    const QString was = gc ? (anzahl < 2 ? QStringLiteral(" GC-Fläche") : QStringLiteral(" GC-Flächen"))
                           : (anzahl < 2 ? QStringLiteral(" Gerade") : QStringLiteral(" Geraden"));
    return QString::number(2 * anzahl) + QStringLiteral(" Grenzen, ") + QString::number(anzahl) + was;
}

QStringList grenzenZeilen(const QVector<int> &grenzen, bool gc)
{
    QStringList zeilen;
    // Ten picks are the two limits of five areas, the most that anzahlAusEingabe() allows.
    for (int k = 1; k <= qMin(int(grenzen.size()), 10); ++k) {
        const QString m = QString::number(grenzen[k - 1] + 1);
        if (k % 2 == 0) {
            zeilen << QStringLiteral("\t2. Grenze: Messwert ") + m;
            continue;
        }
        // Only odd picks get here, so pick 5 opens pair 3.
        const int j = (k + 1) / 2;
        if (!gc)
            zeilen << QString::number(j) + QStringLiteral(". Ausgleichsgerade:");
        else if (j <= 3)
            zeilen << QString::number(j) + QStringLiteral(". GC-Fläche");
        else
            zeilen << QString::number(j) + QStringLiteral(". GC-Fläche:");
        zeilen << QStringLiteral("\t1. Grenze: Messwert ") + m;
    }
    return zeilen;
}

} // namespace evaluation
