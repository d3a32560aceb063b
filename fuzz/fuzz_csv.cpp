// Fuzz target: a CSV table split by libcsv into the preview, the units and
// info text from its heading row, the values of the first two columns, and
// those values written as a CSV table and read back unchanged.
#include "data/csvdatei.h"
#include "data/vorschau.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray inhalt(reinterpret_cast<const char *>(daten), int(groesse));
    const data::Vorschau v = data::leseCsvVorschau(inhalt);
    if (!v.ok() || v.zeilen.isEmpty() || v.vorschauSpalten < 2)
        return 0;
    for (const QStringList &zeile : v.zeilen)
        if (zeile.size() != v.vorschauSpalten)
            std::abort();
    const data::Zelle x{v.vorschauKopf ? 1 : 0, 0};
    const data::Zelle y{x.zeile, 1};
    data::csvKopf(v.zeilen, x, y);
    const data::VorschauWerte w = data::werteAusVorschau(v.zeilen, x, y);
    if (!w.ok())
        return 0;
    if (w.x.size() != w.y.size())
        std::abort();
    for (int i = 0; i < w.x.size(); ++i)
        if (!std::isfinite(w.x[i]) || !std::isfinite(w.y[i]))
            std::abort();

    // Round trip: what was read, written as a table and read again.
    data::CsvKurve k;
    k.x = w.x;
    k.y = w.y;
    k.xEinheit = QStringLiteral("ml");
    k.yEinheit = QStringLiteral("pH");
    const data::Vorschau zurueck = data::leseCsvVorschau(data::csvInhalt({k}));
    if (!zurueck.ok())
        std::abort();
    const data::VorschauWerte w2 = data::werteAusVorschau(zurueck.zeilen, data::Zelle{1, 0}, data::Zelle{1, 1});
    if (!w2.ok() || w2.x != w.x || w2.y != w.y)
        std::abort();
    return 0;
}
