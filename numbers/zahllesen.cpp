// Reading numbers from text in the C locale, with a decimal comma allowed.
#include "numbers/zahllesen.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstring>

namespace numbers {

namespace {

unsigned code(QChar c)
{
    return c.unicode();
}

unsigned code(char c)
{
    return static_cast<unsigned char>(c);
}

/// What the form check found besides the verdict: the byte reader needs to
/// know whether it must copy the text before std::from_chars can take it.
struct Zahlform
{
    bool gueltig = false;
    bool plus = false;        // a leading '+', which from_chars does not read
    bool komma = false;       // a decimal comma
    bool nichtNull = false;   // a mantissa digit other than 0
};

// Whether text is sign, digits with one optional decimal separator ('.' or
// ','), and an optional exponent: exactly what zahlLesen accepts. One check
// for both the text and the byte form, so that they cannot drift apart.
template <typename Zeichen>
Zahlform zahlform(const Zeichen *text, std::size_t n)
{
    Zahlform f;
    std::size_t i = 0;
    auto ziffern = [&]() {
        const std::size_t start = i;
        while (i < n && code(text[i]) >= '0' && code(text[i]) <= '9') {
            f.nichtNull = f.nichtNull || code(text[i]) != '0';
            ++i;
        }
        return i - start;
    };
    if (i < n && (code(text[i]) == '+' || code(text[i]) == '-')) {
        f.plus = code(text[i]) == '+';
        ++i;
    }
    std::size_t mantisse = ziffern();
    if (i < n && (code(text[i]) == '.' || code(text[i]) == ',')) {
        f.komma = code(text[i]) == ',';
        ++i;
        mantisse += ziffern();
    }
    if (mantisse == 0)
        return f;
    if (i < n && (code(text[i]) == 'e' || code(text[i]) == 'E')) {
        ++i;
        if (i < n && (code(text[i]) == '+' || code(text[i]) == '-'))
            ++i;
        const bool nichtNull = f.nichtNull;
        if (ziffern() == 0)
            return f;
        f.nichtNull = nichtNull;   // exponent digits say nothing about zero
    }
    f.gueltig = i == n;
    return f;
}

bool istAsciiLeer(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

std::optional<double> zahlLesen(QStringView text)
{
    text = text.trimmed();
    if (!zahlform(text.data(), std::size_t(text.size())).gueltig)
        return std::nullopt;
    // The C locale is built once: this runs for every frame a meter sends.
    static const QLocale c = QLocale::c();
    bool ok = false;
    double wert;
    if (text.contains(QLatin1Char(','))) {
        QString punkt = text.toString();
        punkt.replace(QLatin1Char(','), QLatin1Char('.'));
        wert = c.toDouble(punkt, &ok);
    } else {
        wert = c.toDouble(text, &ok);
    }
    // QLocale reports an overflow as not ok; a very long digit string may
    // still come back as infinity, which is no measured value either.
    if (!ok || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

std::optional<double> zahlAusBytes(std::string_view text)
{
    std::size_t anfang = 0;
    std::size_t ende = text.size();
    while (anfang < ende && istAsciiLeer(text[anfang]))
        ++anfang;
    while (ende > anfang && istAsciiLeer(text[ende - 1]))
        --ende;
    const char *zahl = text.data() + anfang;
    std::size_t laenge = ende - anfang;
    const Zahlform form = zahlform(zahl, laenge);
    if (!form.gueltig)
        return std::nullopt;
    // Both texts are correctly rounded to the nearest double, so the values
    // agree; a leading '+' and a decimal comma are what from_chars does not
    // read, and only such texts are copied.
    char kopie[64];
    if (form.plus || form.komma) {
        if (laenge > sizeof kopie)
            return zahlLesen(QString::fromLatin1(text.data(), int(text.size())));
        if (form.plus) {
            ++zahl;
            --laenge;
        }
        std::memcpy(kopie, zahl, laenge);
        if (char *komma = static_cast<char *>(std::memchr(kopie, ',', laenge)))
            *komma = '.';
        zahl = kopie;
    }
    double wert = 0;
    const std::from_chars_result r = std::from_chars(zahl, zahl + laenge, wert, std::chars_format::general);
    // Overflow and underflow to zero are no number for zahlLesen either;
    // they are rare enough to take its own word for it.
    if (r.ec != std::errc() || r.ptr != zahl + laenge || (wert == 0 && form.nichtNull))
        return zahlLesen(QString::fromLatin1(text.data(), int(text.size())));
    return wert;
}

double zahlOderNull(QStringView text)
{
    return zahlLesen(text).value_or(0.0);
}

} // namespace numbers
