// Fuzz target: a two-channel set. The input is cut at the first two bytes
// 0x1E into channel 1, channel 2 and the additional-info file; both channel
// files are read by the native reader, their values written again as channel
// files and read back unchanged, and the set's names are derived from text.
#include "data/nativdatei.h"
#include "data/zweikanal.h"

#include <QDateTime>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void kanalPruefen(int kanal, const QByteArray &inhalt)
{
    const data::NativDatei d = data::leseNativDatei(inhalt, QStringLiteral("zweiKanal-%1.vxl").arg(kanal));
    if (!d.ok())
        return;
    if (d.x.size() != d.y.size())
        std::abort();
    for (int i = 0; i < d.x.size(); ++i) {
        if (!std::isfinite(d.x[i]) || !std::isfinite(d.y[i]))
            std::abort();
    }
    const data::ZweiKanalDatei k =
        data::zweiKanalDatei(kanal, QStringLiteral("04.09.2023 10:15"), d.xEinheit,
                             {d.yEinheit, d.yEinheit}, d.x, d.y);
    const data::NativDatei zurueck = data::leseNativDatei(k.inhalt, QStringLiteral("zweiKanal-1.vxl"));
    if (!zurueck.ok() || zurueck.x != d.x || zurueck.y != d.y)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray alles(reinterpret_cast<const char *>(daten), int(groesse));
    const QList<QByteArray> teile = alles.split('\x1e');
    kanalPruefen(1, teile.value(0));
    kanalPruefen(2, teile.value(1));
    const QString zusatz = data::leseZusatzinfos(teile.value(2));
    if (zusatz.size() > 81)
        std::abort();
    data::leseZusatzinfos(data::zusatzinfosInhalt(QString::fromUtf8(teile.value(2))));
    const QString name = QString::fromUtf8(teile.value(3).left(256));
    data::zweiKanalPfade(name);
    data::geladeneDateiText(name, true);
    return 0;
}
