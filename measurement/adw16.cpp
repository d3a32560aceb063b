// Steiber ADW-16 text line decoder.
#include "measurement/adw16.h"

#include "measurement/readingtext.h"
#include "numbers/zahllesen.h"

namespace measurement {

namespace {

// Longest line read without a string; the FrameAssembler keeps at most 257
// bytes, longer ones only come from other callers.
constexpr int kKurzeZeile = 512;

QString achtBitText(FrameView line)
{
    return eightBitText(QByteArray::fromRawData(line.data, line.size));
}

} // namespace

QString adw16Text(FrameView line)
{
    QString text = achtBitText(line);
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

std::optional<double> adw16Number(FrameView line)
{
    // ASCII bytes are their own 8-bit text; others go the way of the string.
    const int n = asciiTextLength({line.data, size_t(line.size)});
    if (n < 0 || n > kKurzeZeile)
        return numbers::zahlLesen(adw16Text(line));
    char text[kKurzeZeile];
    int k = 0;
    for (int i = 0; i < n; ++i) {
        const char c = line.data[i];
        if (c != ' ' && c != '\r' && c != '\n')
            text[k++] = c;
    }
    return numbers::zahlAusBytes({text, size_t(k)});
}

double decodeAdw16(FrameView line)
{
    return adw16Number(line).value_or(0.0);
}

FrameCheck adw16Check(FrameView line)
{
    return eightBitTextShowsOverload({line.data, size_t(line.size)}) ? FrameCheck::Overload : FrameCheck::Reading;
}

} // namespace measurement
