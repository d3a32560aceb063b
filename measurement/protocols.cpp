// Protocol table and decoder selection.
#include "measurement/protocols.h"

#include "measurement/adw16.h"
#include "measurement/ms8250d.h"
#include "measurement/readingtext.h"
#include "measurement/textmeter.h"
#include "measurement/ut70b.h"
#include "measurement/vc820.h"

namespace measurement {

namespace {

// Longest text line kept without its terminator: far above the 14-character
// answers, so that only garbage without line ends is dropped.
constexpr int kMaxLine = 256;
// An incomplete text line or UT70B frame is dropped 2 s after its first byte:
// a meter needs at most 0.25 s for a line even at 600 baud.
constexpr int kDropMs = 2000;

} // namespace

// Fields: id, key, marker, kind, size, lineEnd, windowMs, quietMs,
// loneLineFeedMs, resyncOnCrLf, dropAfterMs, givesText, displayText, number,
// decode, check.
const ProtocolInfo kProtocols[5] = {
    {ProtocolId::Adw16, "adw16", "ADW-16", FrameKind::Line, kMaxLine, '\n', 0, 0, -1, false,
     kDropMs, true, adw16Text, adw16Number, decodeAdw16, adw16Check},
    {ProtocolId::Vc820, "vc820", "VC-820", FrameKind::Fixed, kVc820FrameSize, 0, 80, 0, -1,
     false, 0, false, vc820DisplayText, vc820Number, decodeVc820, vc820Check},
    {ProtocolId::Ut70b, "ut70b", "UT70B", FrameKind::Fixed, kUt70bFrameSize, 0, 0, 0, 10, true,
     kDropMs, false, ut70bDisplayText, ut70bNumber, decodeUt70b, ut70bCheck},
    {ProtocolId::Ms8250d, "ms8250d", "MS8250D", FrameKind::Fixed, kMs8250dFrameSize, 0, 80, 20,
     -1, false, 0, false, ms8250dDisplayText, ms8250dNumber, decodeMs8250d, ms8250dCheck},
    {ProtocolId::TextMeter, "text", nullptr, FrameKind::Line, kMaxLine, '\r', 0, 0, -1, false,
     kDropMs, true, textMeterText, textMeterNumber, decodeTextMeter, textMeterCheck},
};

const ProtocolInfo &protocolFor(const QString &geraetName)
{
    for (const ProtocolInfo &p : kProtocols) {
        if (p.nameMarker && geraetName.contains(QLatin1String(p.nameMarker)))
            return p;
    }
    return protocolById(ProtocolId::TextMeter);
}

const ProtocolInfo &protocolById(ProtocolId id)
{
    for (const ProtocolInfo &p : kProtocols) {
        if (p.id == id)
            return p;
    }
    return kProtocols[4];
}

const ProtocolInfo *protocolByKey(const QString &key)
{
    for (const ProtocolInfo &p : kProtocols) {
        if (key == QLatin1String(p.key))
            return &p;
    }
    return nullptr;
}

bool isDauersender(const QString &geraetName)
{
    return geraetName.contains(QLatin1String("VC-820")) || geraetName.contains(QLatin1String("UT70B"))
           || geraetName.contains(QLatin1String("MS8250D"));
}

QString readingTextOf(const ProtocolInfo &protocol, FrameView frame)
{
    return protocol.givesText ? protocol.displayText(frame) : readingText(protocol.decode(frame));
}

double readingOf(const ProtocolInfo &protocol, FrameView frame)
{
    // Without a string: the text of a text decoder read as a number, or the
    // number of a frame decoder as its six-digit text gives it back.
    return protocol.givesText ? protocol.number(frame).value_or(0.0) : readingTextValue(protocol.decode(frame));
}

FrameCheck checkFrame(const ProtocolInfo &protocol, FrameView frame)
{
    const FrameCheck c = protocol.check(frame);
    if (c != FrameCheck::Reading)
        return c;
    // A dark display or a line without a number is no reading; it must not
    // become a 0 that looks like a true zero.
    return protocol.number(frame) ? FrameCheck::Reading : FrameCheck::Invalid;
}

} // namespace measurement
