// Fuzz target: every meter protocol with its frame collection. The first
// byte chooses the protocol; the rest is a sequence of chunks, each a length
// byte, a time step byte (ms) and that many bytes from the meter. Every frame
// is judged, decoded and shown; a frame judged a reading must give a finite
// value. The string-free paths that run for every frame must agree with the
// texts they stand for: the number of a frame with its display text read by
// zahlLesen(), the reading with its reading text read back, bit for bit.
#include "measurement/frameassembler.h"
#include "measurement/protocols.h"
#include "measurement/readingtext.h"
#include "numbers/zahllesen.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool gleich(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void rahmenPruefen(const measurement::ProtocolInfo &p, measurement::FrameView r)
{
    const measurement::FrameCheck c = measurement::checkFrame(p, r);
    const QString anzeige = p.displayText(r);
    const double roh = p.decode(r);
    const double wert = measurement::readingOf(p, r);
    const QString text = measurement::readingTextOf(p, r);
    if (!std::isfinite(wert))
        std::abort();
    if (c == measurement::FrameCheck::Reading && !p.givesText && !std::isfinite(roh))
        std::abort();
    const std::optional<double> zahl = p.number(r);
    const std::optional<double> ausText = numbers::zahlLesen(anzeige);
    if (zahl.has_value() != ausText.has_value() || (zahl && !gleich(*zahl, *ausText)))
        std::abort();
    if (!gleich(wert, numbers::zahlOderNull(text)))
        std::abort();
    if (!p.givesText && !gleich(measurement::readingTextValue(roh), numbers::zahlOderNull(measurement::readingText(roh))))
        std::abort();
}

void rahmenPruefen(const measurement::ProtocolInfo &p, const measurement::FrameList &rahmen)
{
    for (int i = 0; i < rahmen.size(); ++i)
        rahmenPruefen(p, rahmen.at(i));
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
        const char *stueck = reinterpret_cast<const char *>(daten + i);
        i += n;
        rahmenPruefen(p, a.pollFrames(jetzt));
        rahmenPruefen(p, a.feedFrames(stueck, int(n), jetzt));
        if (a.pendingBytes() > p.frameSize + 2)
            std::abort();
    }
    rahmenPruefen(p, a.pollFrames(jetzt + 5000));
    // The whole input as one frame, too: the decoders see any length.
    rahmenPruefen(p, measurement::FrameView(reinterpret_cast<const char *>(daten + 1), int(groesse - 1)));
    return 0;
}
