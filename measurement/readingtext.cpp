// Number texts of readings (format 'g', 6 digits; C-locale parsing).
#include "measurement/readingtext.h"

#include <cmath>

namespace measurement {

QString readingText(double value)
{
    return QStringLiteral("%1").arg(value);
}

double parseReading(const QString &text)
{
    bool ok = false;
    // QString::toDouble always parses in the C locale and rejects group separators.
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

QString eightBitText(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    const QByteArray b = nul < 0 ? bytes : bytes.left(nul);
    const QString utf8 = QString::fromUtf8(b);
    // A replacement character that was not sent as such means invalid UTF-8:
    // the meter sent 8-bit text (for example 0xB5 for "µ").
    if (utf8.contains(QChar::ReplacementCharacter) && !b.contains("\xEF\xBF\xBD"))
        return QString::fromLatin1(b);
    return utf8;
}

} // namespace measurement
