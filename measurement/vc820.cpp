// Voltcraft VC-820 decoder; bit layout of the FS9721 display chip.
#include "measurement/vc820.h"

#include "measurement/framebytes.h"
#include "measurement/readingtext.h"

namespace measurement {

int vc820SegmentCode(unsigned char a, unsigned char b)
{
    return ((a & 0x07) << 4) | (b & 0x0F);
}

namespace {

// The display text: sign, four digits, three points at most.
DisplayChars displayChars(FrameView frame)
{
    DisplayChars text;
    if (frameBit(frame, 1, 3))
        text.add('-');
    for (int digit = 0; digit < 4; ++digit) {
        const int a = 1 + 2 * digit;
        // The point bit sits in the first byte of the digit it stands before.
        if (digit > 0 && frameBit(frame, a, 3))
            text.add('.');
        const int code = vc820SegmentCode(frameByte(frame, a), frameByte(frame, a + 1));
        for (int d = 0; d < 10; ++d) {
            if (kVc820DigitCodes[d] == code) {
                text.add(char('0' + d));
                break;
            }
        }
    }
    return text;
}

} // namespace

QString vc820DisplayText(FrameView frame)
{
    return displayChars(frame).toString();
}

std::optional<double> vc820Number(FrameView frame)
{
    return displayChars(frame).number();
}

double vc820Multiplier(FrameView frame)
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

double decodeVc820(FrameView frame)
{
    return vc820Number(frame).value_or(0.0) * vc820Multiplier(frame);
}

FrameCheck vc820Check(FrameView frame)
{
    // The position numbers are the chip's only frame mark: random bytes and
    // a frame picked up in the middle fail them.
    if (frame.size != kVc820FrameSize)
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
