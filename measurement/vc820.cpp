// Voltcraft VC-820 decoder; bit layout of the FS9721 display chip.
#include "measurement/vc820.h"

#include "measurement/framebytes.h"
#include "numbers/zahllesen.h"

namespace measurement {

int vc820SegmentCode(unsigned char a, unsigned char b)
{
    return ((a & 0x07) << 4) | (b & 0x0F);
}

QString vc820DisplayText(const QByteArray &frame)
{
    QString text;
    if (frameBit(frame, 1, 3))
        text += QLatin1Char('-');
    for (int digit = 0; digit < 4; ++digit) {
        const int a = 1 + 2 * digit;
        // The point bit sits in the first byte of the digit it stands before.
        if (digit > 0 && frameBit(frame, a, 3))
            text += QLatin1Char('.');
        const int code = vc820SegmentCode(frameByte(frame, a), frameByte(frame, a + 1));
        for (int d = 0; d < 10; ++d) {
            if (kVc820DigitCodes[d] == code) {
                text += QLatin1Char(char('0' + d));
                break;
            }
        }
    }
    return text;
}

double vc820Multiplier(const QByteArray &frame)
{
    if (frameBit(frame, 9, 1))
        return 1000.0;
    if (frameBit(frame, 9, 2))
        return 1e-9;
    if (frameBit(frame, 9, 3))
        return 1e-6;
    if (frameBit(frame, 10, 1))
        return 1e6;
    if (frameBit(frame, 10, 3))
        return 0.001;
    return 1.0;
}

double decodeVc820(const QByteArray &frame)
{
    return numbers::zahlOderNull(vc820DisplayText(frame)) * vc820Multiplier(frame);
}

FrameCheck vc820Check(const QByteArray &frame)
{
    // The position numbers are the chip's only frame mark: random bytes and
    // a frame picked up in the middle fail them.
    if (frame.size() != kVc820FrameSize)
        return FrameCheck::Invalid;
    for (int i = 0; i < kVc820FrameSize; ++i) {
        if ((frameByte(frame, i) >> 4) != i + 1)
            return FrameCheck::Invalid;
    }
    for (int digit = 0; digit < 4; ++digit) {
        const int a = 1 + 2 * digit;
        if (vc820SegmentCode(frameByte(frame, a), frameByte(frame, a + 1)) == kVc820CodeL)
            return FrameCheck::Overload;
    }
    return FrameCheck::Reading;
}

} // namespace measurement
