// A curve from a foreign file: preview pairs plus header data.
#include "data/fremdkurve.h"

#include "data/csvdatei.h"

namespace data {

FremdKurve ladeFremdKurve(const QString &pfad, const QVector<QStringList> &tabelle, Zelle xZelle,
                          Zelle yZelle, int vorhandeneZeilen)
{
    FremdKurve kurve;
    kurve.werte = werteAusVorschau(tabelle, xZelle, yZelle, vorhandeneZeilen);
    // The header is read only for a usable curve.
    if (kurve.werte.ok())
        kurve.kopf = fremdtyp(dateiEndung(pfad)) == Fremdtyp::Csv ? csvKopf(tabelle, xZelle, yZelle)
                                                                  : ladeFremdKopf(pfad);
    return kurve;
}

} // namespace data
