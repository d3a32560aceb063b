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

bool isDroppedLetter(QChar c)
{
    const ushort u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
        return true;
    return u > 127 && c.isLetter();
}

} // namespace

QString textMeterText(const QByteArray &answer)
{
    // At most 13 bytes and one more chunk are kept: gathered on the stack,
    // as this runs for every line a meter sends.
    char kept[13 + kTextMeterChunk];
    int anzahl = 0;
    for (int pos = 0; pos < answer.size(); pos += kTextMeterChunk) {
        const char *chunk = answer.constData() + pos;
        int laenge = std::min(kTextMeterChunk, answer.size() - pos);
        if (const void *nul = std::memchr(chunk, '\0', size_t(laenge)))
            laenge = int(static_cast<const char *>(nul) - chunk);
        if (std::memchr(chunk, '\r', size_t(laenge)))
            break;
        std::memcpy(kept + anzahl, chunk, size_t(laenge));
        anzahl += laenge;
        if (anzahl > 13)
            break;
    }
    QString text = eightBitText(QByteArray::fromRawData(kept, anzahl));
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!isDroppedLetter(c) && c != QLatin1Char('\n'))
            result.append(c);
    }
    return result;
}

double decodeTextMeter(const QByteArray &answer)
{
    return numbers::zahlOderNull(textMeterText(answer));
}

FrameCheck textMeterCheck(const QByteArray &answer)
{
    // The whole answer, not the chunk text: the letters of "OL" are removed there.
    return textShowsOverload(eightBitText(answer)) ? FrameCheck::Overload : FrameCheck::Reading;
}

} // namespace measurement
