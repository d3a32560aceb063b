// Fuzz target: the journal reader never fails and never recovers more than
// it was given; what it recovers it writes back to the same values.
#include "data/journal.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray inhalt(reinterpret_cast<const char *>(daten), int(groesse));
    const data::Journal j = data::journalLesen(inhalt);
    if (!j.kopfGueltig)
        return 0;
    QByteArray neu = data::journalKopfText(j.kopf);
    for (int i = 0; i < j.werte.size(); ++i)
        neu += data::journalWertZeile(i + 1, j.werte[i]);
    const data::Journal wieder = data::journalLesen(neu);
    if (wieder.werte.size() != j.werte.size() || wieder.uebersprungen != 0)
        std::abort();
    for (int i = 0; i < j.werte.size(); ++i)
        if (wieder.werte[i].x != j.werte[i].x || wieder.werte[i].y != j.werte[i].y
            || wieder.werte[i].kanal != j.werte[i].kanal)
            std::abort();
    return 0;
}
