// Fuzz target: the preview table of foreign files, the value pairs taken
// from it and the header rules of every foreign file type. The first four
// bytes choose the clicked X and Y cells, the rest is the file. Every pair
// taken must be finite and must survive a round trip through the native
// format unchanged.
#include "data/fremdkopf.h"
#include "data/nativdatei.h"
#include "data/vorschau.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    if (groesse < 4)
        return 0;
    const QByteArray inhalt(reinterpret_cast<const char *>(daten + 4), int(groesse - 4));

    // The header rules read any bytes; they must only never crash.
    data::parameterKopf(inhalt);
    data::textInfo(inhalt);
    data::instrumentKopf(inhalt);
    data::werKopf(inhalt);
    const QString erste = QString::fromLatin1(inhalt.left(64));
    data::parameterXEinheit(erste);
    data::parameterYEinheit(erste);
    data::instrumentYEinheit(erste);
    data::uhrzeitSekunden(erste);

    const data::Vorschau v = data::leseVorschau(inhalt, QStringLiteral("fuzz.txt"));
    if (!v.ok())
        return 0;
    for (const QStringList &zeile : v.zeilen) {
        if (zeile.size() != v.vorschauSpalten)
            std::abort();
    }
    // Cells may also lie outside the table: that must give a message.
    const int zeilen = v.zeilen.size() + 1;
    const int spalten = v.vorschauSpalten + 1;
    const data::Zelle x{daten[0] % zeilen, daten[1] % spalten};
    const data::Zelle y{daten[2] % zeilen, daten[3] % spalten};
    const data::VorschauWerte w = data::werteAusVorschau(v.zeilen, x, y);
    if (!w.ok())
        return 0;
    if (w.x.isEmpty() || w.x.size() != w.y.size() || w.x.size() != w.listenZeilen.size())
        std::abort();
    for (int i = 0; i < w.x.size(); ++i) {
        if (!std::isfinite(w.x[i]) || !std::isfinite(w.y[i]))
            std::abort();
    }
    const QByteArray geschrieben = data::nativDateiInhalt(QStringLiteral("fuzz"), QStringLiteral("sec"),
                                                          QStringLiteral("pH"), w.x, w.y);
    const data::NativDatei zurueck = data::leseNativDatei(geschrieben, QStringLiteral("fuzz.vxl"));
    if (!zurueck.ok() || zurueck.x != w.x || zurueck.y != w.y)
        std::abort();
    return 0;
}
