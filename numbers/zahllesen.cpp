// Reading numbers from text in the C locale, with a decimal comma allowed.
#include "numbers/zahllesen.h"

#include <QLocale>

#include <cmath>

namespace numbers {

namespace {

bool istZiffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// True when text is sign, digits with one optional decimal separator ('.' or
// ','), and an optional exponent: exactly what zahlLesen accepts.
bool hatZahlform(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto ziffern = [&]() {
        const qsizetype start = i;
        while (i < n && istZiffer(text.at(i)))
            ++i;
        return i - start;
    };
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    qsizetype mantisse = ziffern();
    if (i < n && (text.at(i) == QLatin1Char('.') || text.at(i) == QLatin1Char(','))) {
        ++i;
        mantisse += ziffern();
    }
    if (mantisse == 0)
        return false;
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        ++i;
        if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
            ++i;
        if (ziffern() == 0)
            return false;
    }
    return i == n;
}

} // namespace

std::optional<double> zahlLesen(QStringView text)
{
    text = text.trimmed();
    if (!hatZahlform(text))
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

double zahlOderNull(QStringView text)
{
    return zahlLesen(text).value_or(0.0);
}

} // namespace numbers
