// Mastech MS8250D decoder. Checked against a real frame
// (0.659 kΩ): kilo is byte 9 bit 2; byte 9 bit 1 is micro and only counts with
// the farad flag (byte 10 bit 1).
#include "measurement/ms8250d.h"

#include "measurement/framebytes.h"
#include "measurement/readingtext.h"

namespace measurement {

namespace {

int gather(const int (&bits)[7][2], unsigned char p, unsigned char q)
{
    // bits[k] = {0 for p / 1 for q, bit number} gives bit k of the code.
    int c = 0;
    for (int k = 0; k < 7; ++k) {
        const unsigned char b = bits[k][0] == 0 ? p : q;
        c |= ((b >> bits[k][1]) & 1) << k;
    }
    return c;
}

// The character a digit's segment code shows: '0'-'9', 'L', or 0 for none.
char digitChar(int code)
{
    if (code == kMs8250dCodeL)
        return 'L';
    for (int d = 0; d < 10; ++d) {
        if (kMs8250dDigitCodes[d] == code)
            return char('0' + d);
    }
    return 0;
}

} // namespace

int ms8250dCodeA(unsigned char p, unsigned char q)
{
    static const int bits[7][2] = {{1, 5}, {1, 4}, {1, 2}, {1, 1}, {1, 0}, {0, 5}, {0, 4}};
    return gather(bits, p, q);
}

int ms8250dCodeB(unsigned char p, unsigned char q)
{
    static const int bits[7][2] = {{1, 1}, {1, 0}, {0, 6}, {0, 5}, {0, 4}, {0, 1}, {0, 0}};
    return gather(bits, p, q);
}

namespace {

// The display text: sign, four digits or "L", three points at most.
DisplayChars displayChars(FrameView frame)
{
    const auto b = [frame](int i) { return frameByte(frame, i); };
    DisplayChars text;
    const auto add = [&text](char c) {
        if (c != 0)
            text.add(c);
    };
    if (frameBit(frame, 2, 0))
        add('-');
    add(digitChar(ms8250dCodeA(b(2), b(3))));
    if (frameBit(frame, 3, 6))
        add('.');
    add(digitChar(ms8250dCodeB(b(4), b(5))));
    if (frameBit(frame, 5, 6))
        add('.');
    add(digitChar(ms8250dCodeA(b(5), b(6))));
    if (frameBit(frame, 7, 2))
        add('.');
    add(digitChar(ms8250dCodeB(b(7), b(8))));
    return text;
}

} // namespace

QString ms8250dDisplayText(FrameView frame)
{
    return displayChars(frame).toString();
}

std::optional<double> ms8250dNumber(FrameView frame)
{
    return displayChars(frame).number();
}

double ms8250dMultiplier(FrameView frame)
{
    if (frameBit(frame, 9, 1) && frameBit(frame, 10, 1))
        return 1e-6;
    if (frameBit(frame, 9, 2))
        return 1000.0;
    if (frameBit(frame, 8, 5))
        return 1e-9;
    if (frameBit(frame, 8, 4))
        return 1e-6;
    if (frameBit(frame, 8, 6))
        return 1e6;
    if (frameBit(frame, 9, 0) || frameBit(frame, 9, 5))
        return 0.001;
    return 1.0;
}

double decodeMs8250d(FrameView frame)
{
    return ms8250dNumber(frame).value_or(0.0) * ms8250dMultiplier(frame);
}

FrameCheck ms8250dCheck(FrameView frame)
{
    if (frame.size != kMs8250dFrameSize || frameByte(frame, kMs8250dFrameSize - 1) != 0)
        return FrameCheck::Invalid;
    const auto b = [frame](int i) { return frameByte(frame, i); };
    const int codes[4] = {ms8250dCodeA(b(2), b(3)), ms8250dCodeB(b(4), b(5)), ms8250dCodeA(b(5), b(6)),
                          ms8250dCodeB(b(7), b(8))};
    bool ueberlauf = false;
    for (const int code : codes) {
        if (code == kMs8250dCodeL)
            ueberlauf = true;
        else if (code != 0 && digitChar(code) == 0)
            return FrameCheck::Invalid;
    }
    return ueberlauf ? FrameCheck::Overload : FrameCheck::Reading;
}

} // namespace measurement
