// Fuzz target: every meter protocol with its frame collection. The first
// byte chooses the protocol; the rest is a sequence of chunks, each a length
// byte, a time step byte (ms) and that many bytes from the meter. Every frame
// is judged, decoded and shown; a frame judged a reading must give a finite
// value.
#include "measurement/frameassembler.h"
#include "measurement/protocols.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void rahmenPruefen(const measurement::ProtocolInfo &p, const QVector<QByteArray> &rahmen)
{
    for (const QByteArray &r : rahmen) {
        const measurement::FrameCheck c = measurement::checkFrame(p, r);
        p.displayText(r);
        const double roh = p.decode(r);
        const double wert = measurement::readingOf(p, r);
        measurement::readingTextOf(p, r);
        if (!std::isfinite(wert))
            std::abort();
        if (c == measurement::FrameCheck::Reading && !p.givesText && !std::isfinite(roh))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    if (groesse < 1)
        return 0;
    const measurement::ProtocolInfo &p = measurement::kProtocols[daten[0] % 5];
    measurement::FrameAssembler a(p);
    qint64 jetzt = 0;
    size_t i = 1;
    while (i + 2 <= groesse) {
        const size_t laenge = daten[i];
        jetzt += qint64(daten[i + 1]) * 4; // up to about 1 s per step
        i += 2;
        const size_t n = std::min(laenge, groesse - i);
        const QByteArray stueck(reinterpret_cast<const char *>(daten + i), int(n));
        i += n;
        rahmenPruefen(p, a.poll(jetzt));
        rahmenPruefen(p, a.feed(stueck, jetzt));
        if (a.pendingBytes() > p.frameSize + 2)
            std::abort();
    }
    rahmenPruefen(p, a.poll(jetzt + 5000));
    // The whole input as one frame, too: the decoders see any length.
    rahmenPruefen(p, {QByteArray(reinterpret_cast<const char *>(daten + 1), int(groesse - 1))});
    return 0;
}
