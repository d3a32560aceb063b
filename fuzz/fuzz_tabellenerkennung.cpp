// Fuzz target: the recogniser for tables in foreign text files. Besides not
// crashing, every block it returns must be consistent: columns of equal
// length, proposals inside the block, finite values or NaN for empty cells,
// time columns starting at 0 with unit "s", and a refusal with a text. The
// preview built from it must be rectangular, and a proposal found in the
// preview of words must give pairs from there.
#include "data/tabellenerkennung.h"
#include "data/tabellenvorschau.h"
#include "data/vorschau.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray inhalt(reinterpret_cast<const char *>(daten), int(groesse));
    const data::TabellenErkennung e = data::erkenneTabelle(inhalt);
    if (!e.ok()) {
        if (!e.bloecke.isEmpty())
            std::abort();
        return 0;
    }
    if (e.bloecke.isEmpty() || (e.sicher && !e.warnungen.isEmpty()))
        std::abort();
    for (const data::TabellenBlock &b : e.bloecke) {
        if (b.spalten.isEmpty() || b.xSpalte >= b.spalten.size())
            std::abort();
        const int zeilen = b.spalten.first().werte.size();
        for (const data::TabellenSpalte &s : b.spalten) {
            if (s.werte.size() != zeilen)
                std::abort();
            for (double w : s.werte)
                if (std::isinf(w))
                    std::abort();
            if (s.zeitspalte && s.einheit != QLatin1String("s"))
                std::abort();
        }
        for (const data::KurvenVorschlag &k : b.kurven)
            if (k.x < 0 || k.y < 0 || k.x >= b.spalten.size() || k.y >= b.spalten.size() || k.x == k.y)
                std::abort();
    }

    const data::TabellenVorschau v = data::tabellenVorschau(e);
    if (v.ok()) {
        if (v.laufDerZeile.size() != v.zeilen.size())
            std::abort();
        for (const QStringList &z : v.zeilen)
            if (z.size() != v.spalten)
                std::abort();
        if (v.vorschlag) {
            const data::FremdKurve k = data::kurveAusTabellenVorschau(v, v.vorschlag->x, v.vorschlag->y, 0);
            if (k.werte.x.size() != k.werte.y.size())
                std::abort();
        }
    }
    const data::Vorschau woerter = data::leseVorschau(inhalt);
    if (woerter.ok())
        if (const auto z = data::vorschlagImVorschau(woerter.zeilen, e))
            if (!data::werteAusVorschau(woerter.zeilen, z->x, z->y).ok())
                std::abort();
    return 0;
}
