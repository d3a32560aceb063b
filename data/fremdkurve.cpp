// A curve from a foreign file: preview pairs plus header data.
#include "data/fremdkurve.h"

namespace data {

FremdKurve ladeFremdKurve(const QString &pfad, const QVector<QStringList> &tabelle, Zelle xZelle,
                          Zelle yZelle, int vorhandeneZeilen, const QString &vorigeX,
                          const QString &vorigeY)
{
    FremdKurve kurve;
    kurve.kopf.xEinheit = vorigeX;
    kurve.kopf.yEinheit = vorigeY;
    kurve.werte = werteAusVorschau(tabelle, xZelle, yZelle, vorhandeneZeilen);
    // The header is read only for a usable curve, so that a failed attempt
    // leaves the remembered units as they were.
    if (kurve.werte.ok())
        kurve.kopf = ladeFremdKopf(pfad, vorigeX, vorigeY);
    return kurve;
}

} // namespace data
