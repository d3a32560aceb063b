// Fuzz target: the parameter file of a meter, its port settings and texts,
// and the round trip through the text the parameter dialog writes.
#include "measurement/parameterdatei.h"
#include "measurement/protocols.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray inhalt(reinterpret_cast<const char *>(daten), int(groesse));
    const measurement::Wandlerparameter p = measurement::parseParameterdatei(inhalt);
    measurement::portSettings(p, QStringLiteral("/dev/ttyUSB0"));
    measurement::wandlerText(p);
    measurement::sendefelderVerbergen(p);
    measurement::protocolFor(p.geraetName);
    measurement::isDauersender(p.geraetName);
    const measurement::Wandlerparameter eingabe = measurement::dialogEingabe(p);
    measurement::dialogWandlerText(eingabe);
    const QByteArray geschrieben = measurement::myadwDateiText(eingabe).toUtf8();
    if (!(measurement::parseParameterdatei(geschrieben) == eingabe))
        std::abort();
    return 0;
}
