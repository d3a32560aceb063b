// Generic text meter decoder. The answer is taken in chunks of 4 bytes, as
// reads of at most 4 bytes would take it from the port, but from the collected
// answer, so that the result does not depend on when the bytes arrived.
#include "measurement/textmeter.h"

#include "measurement/readingtext.h"
#include "ui/zahllesen.h"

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
    QByteArray kept;
    for (int pos = 0; pos < answer.size(); pos += kTextMeterChunk) {
        QByteArray chunk = answer.mid(pos, kTextMeterChunk);
        const int nul = chunk.indexOf('\0');
        if (nul >= 0)
            chunk.truncate(nul);
        if (chunk.contains('\r'))
            break;
        kept += chunk;
        if (kept.size() > 13)
            break;
    }
    QString text = eightBitText(kept);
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
    return zahlOderNull(textMeterText(answer));
}

FrameCheck textMeterCheck(const QByteArray &answer)
{
    // The whole answer, not the chunk text: the letters of "OL" are removed there.
    return textShowsOverload(eightBitText(answer)) ? FrameCheck::Overload : FrameCheck::Reading;
}

} // namespace measurement
