// The equivalence point while titrating: the derivative method of the
// comparison, offered only once the jump has visibly passed.
#include "evaluation/aepschaetzung.h"

#include "evaluation/aequivalenzvergleich.h"
#include "numbers/zahltext.h"

#include <cmath>

namespace evaluation {

std::optional<AepSchaetzung> aepSchaetzen(QVector<double> x, QVector<double> y)
{
    anfangZusammenfassen(x, y);
    if (!kurvePruefen(x, y).isEmpty())
        return std::nullopt;
    const QVector<double> d1 = ersteAbleitung(x, y);
    // The first of equally steep values, as aepErsteAbleitung() takes it.
    int k = 0;
    for (int i = 1; i < d1.size(); ++i)
        if (std::abs(d1[i]) > std::abs(d1[k]))
            k = i;
    const double halbe = std::abs(d1[k]) / 2;
    // A maximum at the first values without a rise before it is the start
    // of a weak acid's curve (its pH climbs fast at the first drops), not
    // the jump; a maximum without a fall after it may still be growing.
    bool davor = false, danach = false;
    for (int i = 0; i < k && !davor; ++i)
        davor = std::abs(d1[i]) <= halbe;
    for (int i = k + 1; i < d1.size() && !danach; ++i)
        danach = std::abs(d1[i]) <= halbe;
    if (!davor || !danach)
        return std::nullopt;
    const AepPunkt p = aepErsteAbleitung(x, y);
    if (!p.gefunden)
        return std::nullopt;
    return AepSchaetzung{p.x, p.y};
}

QString schaetzungsText(const AepSchaetzung &s, const QString &xEinheit, const QString &yEinheit)
{
    const QString y = numbers::kommaZahl(s.y, 2);
    QString yText;
    if (yEinheit == QLatin1String("pH"))
        yText = QStringLiteral("pH ") + y;
    else if (yEinheit.isEmpty() || yEinheit == QLatin1String("---"))
        yText = QStringLiteral("Y = ") + y;
    else
        yText = y + QLatin1Char(' ') + yEinheit;
    return QStringLiteral("Äquivalenzpunkt ≈ %1 %2 (%3)").arg(numbers::kommaZahl(s.x, 2), xEinheit, yText);
}

} // namespace evaluation
