// Fuzz target: the formula automaton, the cutting out of a, b and c of an
// accepted formula and its evaluation over a few values. An accepted
// transformation must give only finite values.
#include "editing/formel.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QString eingabe = QString::fromUtf8(reinterpret_cast<const char *>(daten), int(groesse));
    const QString formel = editing::formelOhneLeerzeichen(eingabe);
    const editing::FormelPruefung pruefung = editing::formelPruefen(formel);
    if (!pruefung.angenommen) {
        editing::formelFehlerMeldung(formel, pruefung);
        return 0;
    }
    editing::formelZerlegen(formel, editing::Achse::X);
    const QVector<double> werte{0.0, 1.0, -2.5, 1e-300, 1e300};
    const editing::Umrechnung u = editing::formelUmrechnen(eingabe, editing::Achse::Y, werte);
    for (double w : u.werte) {
        if (!std::isfinite(w))
            std::abort();
    }
    return 0;
}
