// UNI-T UT70B decoder. Checked against real frames: diode (function "1")
// shows its point after one digit ("0.026" V); continuity ("5") reads like resistance; capacitance ("6")
// has the ranges 4.000 nF ... 40.00 mF without the gap at range "2".
#include "measurement/ut70b.h"

#include "measurement/framebytes.h"
#include "measurement/readingtext.h"

#include <cstring>

namespace measurement {

namespace {

// One row of the table: scales of the ranges "0", "1", ... and of any other range.
struct Row
{
    char function;
    int count;            // ranges listed
    Ut70bScale ranges[8];
    Ut70bScale other;
};

const Ut70bScale kNone{-1, 1.0};

const Row kRows[] = {
    {'1', 0, {}, {1, 1.0}},                                         // diode, volt
    {'2', 6, {{1, 1e3}, {2, 1e3}, {3, 1e3}, {1, 1e6}, {2, 1e6}, {3, 1e6}}, kNone},
    {'3', 6, {{3, 1.0}, {1, 1e3}, {2, 1e3}, {3, 1e3}, {1, 1e6}, {2, 1e6}}, kNone},
    {'4', 0, {}, kNone},                                            // temperature
    {'5', 6, {{3, 1.0}, {1, 1e3}, {2, 1e3}, {3, 1e3}, {1, 1e6}, {2, 1e6}}, kNone},
    {'6', 8, {{1, 1e-9}, {2, 1e-9}, {3, 1e-9}, {1, 1e-6}, {2, 1e-6}, {3, 1e-6},
              {1, 1e-3}, {2, 1e-3}}, kNone},
    {'9', 2, {{2, 1e-3}, {3, 1e-3}}, {-1, 1e-3}},                  // mA
    {';', 4, {{3, 1e-3}, {1, 1.0}, {2, 1.0}, {3, 1.0}}, kNone},     // volt
    {'=', 1, {{3, 1e-6}}, {-1, 1e-6}},                              // µA
    {'?', 0, {}, {2, 1.0}},                                         // A
};

} // namespace

Ut70bScale ut70bScale(char function, char range)
{
    for (const Row &row : kRows) {
        if (row.function != function)
            continue;
        const int r = range - '0';
        return (r >= 0 && r < row.count) ? row.ranges[r] : row.other;
    }
    return kNone;
}

FrameCheck ut70bCheck(FrameView frame)
{
    if (frame.size != kUt70bFrameSize || frameByte(frame, 9) != '\r' || frameByte(frame, 10) != '\n')
        return FrameCheck::Invalid;
    const auto zwischen = [](unsigned char b, char von, char bis) { return b >= von && b <= bis; };
    if (!zwischen(frameByte(frame, 0), '0', '7'))
        return FrameCheck::Invalid;
    for (int i = 1; i <= 4; ++i) {
        if (!zwischen(frameByte(frame, i), '0', '9'))
            return FrameCheck::Invalid;
    }
    bool bekannt = false;
    for (const Row &row : kRows)
        bekannt = bekannt || row.function == char(frameByte(frame, 5));
    if (!bekannt)
        return FrameCheck::Invalid;
    return frameBit(frame, 6, 0) ? FrameCheck::Overload : FrameCheck::Reading;
}

namespace {

// The display text: sign, the four bytes read as Latin-1 characters, point.
DisplayChars displayChars(FrameView frame)
{
    DisplayChars text;
    if ((frameByte(frame, 6) >> 2) & 1)
        text.add('-');
    for (int i = 1; i <= 4 && i < frame.size; ++i)
        text.add(char(frameByte(frame, i)));
    if (frameByte(frame, 6) & 1) {
        text.size = 0;
        text.add('0');
        text.add('L');
    }
    if (frame.size < 6)
        return text;
    const Ut70bScale s = ut70bScale(char(frameByte(frame, 5)), char(frameByte(frame, 0)));
    if (s.point >= 0) {
        const int pos = s.point + (text.size > 0 && text.text[0] == '-' ? 1 : 0);
        if (pos <= text.size) {
            std::memmove(text.text + pos + 1, text.text + pos, size_t(text.size - pos));
            text.text[pos] = '.';
            ++text.size;
        }
    }
    return text;
}

} // namespace

QString ut70bDisplayText(FrameView frame)
{
    return displayChars(frame).toString();
}

std::optional<double> ut70bNumber(FrameView frame)
{
    return displayChars(frame).number();
}

double decodeUt70b(FrameView frame)
{
    const double shown = ut70bNumber(frame).value_or(0.0);
    if (frame.size < 6)
        return shown;
    return shown * ut70bScale(char(frameByte(frame, 5)), char(frameByte(frame, 0))).multiplier;
}

} // namespace measurement
