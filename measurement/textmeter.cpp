// Generic text meter decoder. The answer is taken in chunks of 4 bytes, as
// reads of at most 4 bytes would take it from the port, but from the collected
// answer, so that the result does not depend on when the bytes arrived.
#include "measurement/textmeter.h"

#include "measurement/readingtext.h"
#include "numbers/zahllesen.h"

#include <algorithm>
#include <cstring>

namespace measurement {

namespace {

// At most 13 bytes and one more chunk are kept.
constexpr int kKept = 13 + kTextMeterChunk;

bool isDroppedLetter(QChar c)
{
    const ushort u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
        return true;
    return u > 127 && c.isLetter();
}

// The bytes the chunk rule keeps of the answer, gathered on the stack, as
// this runs for every line a meter sends; returns their number.
int keptBytes(FrameView answer, char *kept)
{
    int anzahl = 0;
    for (int pos = 0; pos < answer.size; pos += kTextMeterChunk) {
        const char *chunk = answer.data + pos;
        int laenge = std::min(kTextMeterChunk, answer.size - pos);
        if (const void *nul = std::memchr(chunk, '\0', size_t(laenge)))
            laenge = int(static_cast<const char *>(nul) - chunk);
        if (std::memchr(chunk, '\r', size_t(laenge)))
            break;
        std::memcpy(kept + anzahl, chunk, size_t(laenge));
        anzahl += laenge;
        if (anzahl > 13)
            break;
    }
    return anzahl;
}

} // namespace

QString textMeterText(FrameView answer)
{
    char kept[kKept];
    const int anzahl = keptBytes(answer, kept);
    QString text = eightBitText(QByteArray::fromRawData(kept, anzahl));
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!isDroppedLetter(c) && c != QLatin1Char('\n'))
            result.append(c);
    }
    return result;
}

std::optional<double> textMeterNumber(FrameView answer)
{
    char kept[kKept];
    const int anzahl = keptBytes(answer, kept);
    // The kept bytes hold no NUL: ASCII bytes are their own 8-bit text,
    // others go the way of the string.
    if (asciiTextLength({kept, size_t(anzahl)}) != anzahl)
        return numbers::zahlLesen(textMeterText(answer));
    char text[kKept];
    int k = 0;
    for (int i = 0; i < anzahl; ++i) {
        const char c = kept[i];
        const bool buchstabe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!buchstabe && c != '\n')
            text[k++] = c;
    }
    return numbers::zahlAusBytes({text, size_t(k)});
}

double decodeTextMeter(FrameView answer)
{
    return textMeterNumber(answer).value_or(0.0);
}

FrameCheck textMeterCheck(FrameView answer)
{
    // The whole answer, not the chunk text: the letters of "OL" are removed there.
    return eightBitTextShowsOverload({answer.data, size_t(answer.size)}) ? FrameCheck::Overload
                                                                         : FrameCheck::Reading;
}

} // namespace measurement
