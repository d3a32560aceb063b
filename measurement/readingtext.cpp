// Number texts of readings (format 'g', 6 digits) and the overload words of
// text meters.
#include "measurement/readingtext.h"

#include "numbers/zahllesen.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <cstring>

namespace measurement {

namespace {

unsigned code(QChar c)
{
    return c.unicode();
}

unsigned code(char c)
{
    return static_cast<unsigned char>(c);
}

// The blanks of the pattern \s: tab, line feed, vertical tab, form feed,
// carriage return and space.
template <typename Zeichen>
bool istLeer(Zeichen c)
{
    const unsigned u = code(c);
    return u == ' ' || (u >= '\t' && u <= '\r');
}

bool kernZeigtUeberlauf(QLatin1String k)
{
    return k == QLatin1String("OL") || k == QLatin1String("0L") || k == QLatin1String("OVER");
}

// A word with a character above 127, compared in capitals as a string.
bool wortMitUmlautZeigtUeberlauf(QString w)
{
    w.remove(QLatin1Char('.'));
    w.remove(QLatin1Char('-'));
    w.remove(QLatin1Char('+'));
    w = w.toUpper();
    return w == QLatin1String("OL") || w == QLatin1String("0L") || w == QLatin1String("OVER");
}

QString alsText(const QChar *wort, int n)
{
    return QString(wort, n);
}

QString alsText(const char *wort, int n)
{
    return QString::fromLatin1(wort, n);
}

template <typename Zeichen>
bool wortZeigtUeberlauf(const Zeichen *wort, int n)
{
    // Without sign and points the word is compared in capitals. Plain ASCII
    // words, nearly all of them, are compared without a copy.
    char kern[5];
    int laenge = 0;
    for (int i = 0; i < n; ++i) {
        const unsigned u = code(wort[i]);
        if (u == '.' || u == '-' || u == '+')
            continue;
        if (u > 127)
            return wortMitUmlautZeigtUeberlauf(alsText(wort, n));
        if (laenge == 4)
            return false;
        kern[laenge++] = char(u >= 'a' && u <= 'z' ? u - 32 : u);
    }
    return kernZeigtUeberlauf(QLatin1String(kern, laenge));
}

// Metex-style meters write the overload in several forms (".OL", "O.L",
// " OL", "-0.L"); the sign and the points say nothing about it. Words are
// split at ASCII blanks by hand: this runs for every line a meter sends.
template <typename Zeichen>
bool zeigtUeberlauf(const Zeichen *text, int n)
{
    int i = 0;
    while (i < n) {
        while (i < n && istLeer(text[i]))
            ++i;
        const int anfang = i;
        while (i < n && !istLeer(text[i]))
            ++i;
        if (i > anfang && wortZeigtUeberlauf(text + anfang, i - anfang))
            return true;
    }
    return false;
}

} // namespace

QString readingText(double value)
{
    return QStringLiteral("%1").arg(value);
}

double readingTextValue(double value)
{
    // "inf" and "nan" are no number; the text of -0 is "0".
    if (!std::isfinite(value) || value == 0)
        return 0.0;
    char text[32];
    // The shortest text that reads back as the value: with at most six
    // digits, six digits show exactly that text, which reads back as the
    // value itself (nearly every frame meter reading).
    std::to_chars_result r = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    int ziffern = 0;
    for (const char *c = text; c != r.ptr && *c != 'e'; ++c)
        ziffern += *c >= '0' && *c <= '9';
    if (ziffern <= 6)
        return value;
    // Seven digits show whether the sixth is rounded from a 5: to_chars
    // rounds such a tie to even, the text half up; that rare case is left to
    // the text itself.
    r = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 6);
    const char *e = static_cast<const char *>(std::memchr(text, 'e', size_t(r.ptr - text)));
    if (e && e[-1] == '5')
        return numbers::zahlOderNull(readingText(value));
    r = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    return numbers::zahlAusBytes({text, size_t(r.ptr - text)}).value_or(0.0);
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

int asciiTextLength(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b == 0)
            return int(i);
        if (b > 127)
            return -1;
    }
    return int(bytes.size());
}

bool textShowsOverload(const QString &text)
{
    return zeigtUeberlauf(text.constData(), text.size());
}

bool textShowsOverload(std::string_view ascii)
{
    return zeigtUeberlauf(ascii.data(), int(ascii.size()));
}

bool eightBitTextShowsOverload(std::string_view bytes)
{
    const int n = asciiTextLength(bytes);
    if (n >= 0)
        return textShowsOverload(bytes.substr(0, std::size_t(n)));
    return textShowsOverload(eightBitText(QByteArray::fromRawData(bytes.data(), int(bytes.size()))));
}

std::optional<double> latin1Number(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) > 127)
            return numbers::zahlLesen(QString::fromLatin1(text.data(), int(text.size())));
    }
    return numbers::zahlAusBytes(text);
}

} // namespace measurement
