// Fuzz target: the substance tables: splitting a table file into rows and
// cells and reading every cell as number, pK value and integer.
#include "chemistry/tabelle.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    if (groesse < 2)
        return 0;
    const int zeilen = daten[0] % 64;
    const int spalten = daten[1] % 16;
    const QByteArray inhalt(reinterpret_cast<const char *>(daten + 2), int(groesse - 2));
    const QVector<QStringList> tabelle = chemistry::tabelleZerlegen(inhalt, zeilen, spalten);
    if (tabelle.size() > zeilen)
        std::abort();
    for (const QStringList &zeile : tabelle) {
        if (zeile.size() > spalten)
            std::abort();
        for (const QString &zelle : zeile) {
            chemistry::zahlZelle(zelle);
            chemistry::pkZelle(zelle, chemistry::keinPKS);
            chemistry::ganzzahlZelle(zelle);
        }
    }
    return 0;
}
