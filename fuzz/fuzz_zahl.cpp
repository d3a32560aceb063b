// Fuzz target: the number rule on bytes against the same rule on text. For
// any ASCII input zahlAusBytes() must give what zahlLesen() gives, bit for
// bit (also the sign of a zero); with a byte above 127 it gives nothing.
#include "numbers/zahllesen.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const char *text = reinterpret_cast<const char *>(daten);
    const std::optional<double> bytes = numbers::zahlAusBytes({text, groesse});
    bool ascii = true;
    for (size_t i = 0; i < groesse; ++i)
        ascii = ascii && daten[i] < 128;
    if (!ascii) {
        if (bytes)
            std::abort();
        return 0;
    }
    const std::optional<double> zeichen = numbers::zahlLesen(QString::fromLatin1(text, int(groesse)));
    if (bytes.has_value() != zeichen.has_value())
        std::abort();
    if (bytes && std::memcmp(&*bytes, &*zeichen, sizeof(double)) != 0)
        std::abort();
    return 0;
}
