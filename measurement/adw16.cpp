// Steiber ADW-16 text line decoder.
#include "measurement/adw16.h"

#include "measurement/readingtext.h"
#include "numbers/zahllesen.h"

namespace measurement {

QString adw16Text(const QByteArray &line)
{
    QString text = eightBitText(line);
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

double decodeAdw16(const QByteArray &line)
{
    return numbers::zahlOderNull(adw16Text(line));
}

FrameCheck adw16Check(const QByteArray &line)
{
    return textShowsOverload(eightBitText(line)) ? FrameCheck::Overload : FrameCheck::Reading;
}

} // namespace measurement
