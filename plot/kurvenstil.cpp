// Line or markers per curve in the point style.
#include "plot/kurvenstil.h"

namespace plot {

bool berechneteKurve(const QString &kurvenInfo)
{
    // The first mark may stand anywhere in the text, the others only at its start. The "ä" needs
    // QStringLiteral, since QLatin1String would read its UTF-8 bytes as separate characters.
    return kurvenInfo.contains(QLatin1String("(simul. Werte)"))
        || kurvenInfo.startsWith(QLatin1String("angepasste Simulation"))
        || kurvenInfo.startsWith(QStringLiteral("geglättet (Savitzky-Golay"))
        || kurvenInfo.startsWith(QLatin1String("1. Ableitung (Savitzky-Golay"))
        || kurvenInfo.startsWith(QLatin1String("2. Ableitung (Savitzky-Golay"));
}

std::array<bool, 4> linienKurven(const QStringList &kurvenInfos, int kurvenAnzahl)
{
    std::array<bool, 4> linie{};
    if (kurvenAnzahl < 2)
        return linie;
    // With three curves but two info texts the loop stops after k = 1, and entries 2 and 3 stay
    // false.
    for (int k = 0; k < 4 && k < kurvenAnzahl && k < kurvenInfos.size(); ++k)
        linie[size_t(k)] = berechneteKurve(kurvenInfos[k]);
    return linie;
}

} // namespace plot
