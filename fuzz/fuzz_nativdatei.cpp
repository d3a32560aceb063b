// Fuzz target: the reader of native measurement files and the round trip
// read -> write -> read, which must give the same values. Every value read
// must be finite.
#include "data/nativdatei.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray inhalt(reinterpret_cast<const char *>(daten), int(groesse));
    const data::NativDatei d = data::leseNativDatei(inhalt, QStringLiteral("fuzz.vxl"));
    if (!d.ok())
        return 0;
    if (d.x.size() != d.y.size() || d.x.size() != d.listenZeilen.size())
        std::abort();
    for (int i = 0; i < d.x.size(); ++i) {
        if (!std::isfinite(d.x[i]) || !std::isfinite(d.y[i]))
            std::abort();
    }
    const QByteArray geschrieben =
        data::nativDateiInhalt(d.messInfos, d.xEinheit, d.yEinheit, d.x, d.y);
    const data::NativDatei zurueck = data::leseNativDatei(geschrieben, QStringLiteral("fuzz.vxl"));
    if (!zurueck.ok() || zurueck.x != d.x || zurueck.y != d.y)
        std::abort();
    return 0;
}
