// Number texts of readings (format 'g', 6 digits) and the overload words of
// text meters.
#include "measurement/readingtext.h"

#include <QRegularExpression>
#include <QStringList>

namespace measurement {

QString readingText(double value)
{
    return QStringLiteral("%1").arg(value);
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

bool textShowsOverload(const QString &text)
{
    // Metex-style meters write the overload in several forms (".OL", "O.L",
    // " OL", "-0.L"); the sign and the points say nothing about it.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (QString wort : text.split(blanks, Qt::SkipEmptyParts)) {
        wort.remove(QLatin1Char('.'));
        wort.remove(QLatin1Char('-'));
        wort.remove(QLatin1Char('+'));
        wort = wort.toUpper();
        if (wort == QLatin1String("OL") || wort == QLatin1String("0L") || wort == QLatin1String("OVER"))
            return true;
    }
    return false;
}

} // namespace measurement
