// Fuzz target: the molar-mass parser and the sum over a small element table.
#include "chemistry/molmasse.h"

#include <cstdint>

// Decodes the input as UTF-8 and passes it through the parser, the sum and the text output,
// stopping at the first stage that sets an error title. No result is compared with an expected
// one, so a run fails only when one of these calls itself crashes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    // Static, so the table is built on the first call and reused for later inputs.
    static const QHash<QString, double> atommassen{{QStringLiteral("H"), 1.008},
                                                   {QStringLiteral("O"), 15.999},
                                                   {QStringLiteral("C"), 12.011},
                                                   {QStringLiteral("Cu"), 63.546},
                                                   {QStringLiteral("S"), 32.06},
                                                   {QStringLiteral("I"), 126.9}};
    const QString eingabe = QString::fromUtf8(reinterpret_cast<const char *>(daten), int(groesse));
    const chemistry::Formel f = chemistry::formelLesen(eingabe);
    if (!f.fehlerTitel.isEmpty())
        return 0;
    const chemistry::Molmasse m = chemistry::molmasseBerechnen(f, atommassen);
    if (m.fehlerTitel.isEmpty())
        chemistry::molmasseText(f, m.wert);
    return 0;
}
