// Number texts of readings (format 'g', 6 digits) and the overload words of
// text meters.
#include "measurement/readingtext.h"

#include <QStringList>

namespace measurement {

namespace {

// The blanks of the pattern \s: tab, line feed, vertical tab, form feed,
// carriage return and space.
bool istLeer(QChar c)
{
    const ushort u = c.unicode();
    return u == ' ' || (u >= '\t' && u <= '\r');
}

bool wortZeigtUeberlauf(QStringView wort)
{
    // Without sign and points the word is compared in capitals. Plain ASCII
    // words, nearly all of them, are compared without a copy.
    char kern[5];
    int laenge = 0;
    for (const QChar c : wort) {
        const ushort u = c.unicode();
        if (u == '.' || u == '-' || u == '+')
            continue;
        if (u > 127) {
            QString w = wort.toString();
            w.remove(QLatin1Char('.'));
            w.remove(QLatin1Char('-'));
            w.remove(QLatin1Char('+'));
            w = w.toUpper();
            return w == QLatin1String("OL") || w == QLatin1String("0L") || w == QLatin1String("OVER");
        }
        if (laenge == 4)
            return false;
        kern[laenge++] = char(u >= 'a' && u <= 'z' ? u - 32 : u);
    }
    const QLatin1String k(kern, laenge);
    return k == QLatin1String("OL") || k == QLatin1String("0L") || k == QLatin1String("OVER");
}

} // namespace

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
    // " OL", "-0.L"); the sign and the points say nothing about it. Words are
    // split at ASCII blanks by hand: this runs for every line a meter sends.
    const int n = text.size();
    int i = 0;
    while (i < n) {
        while (i < n && istLeer(text.at(i)))
            ++i;
        const int anfang = i;
        while (i < n && !istLeer(text.at(i)))
            ++i;
        if (i > anfang && wortZeigtUeberlauf(QStringView(text).mid(anfang, i - anfang)))
            return true;
    }
    return false;
}

} // namespace measurement
