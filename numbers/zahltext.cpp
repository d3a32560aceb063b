// Fixed-decimal number texts, and values with their error.
#include "numbers/zahltext.h"

#include <algorithm>
#include <cmath>

namespace numbers {

QString zahlText(double x, int d)
{
    if (!std::isfinite(x))
        return QString::number(x);
    // Round through double arithmetic instead of a 32-bit integer, so that
    // values times 10^d beyond 2^31 keep their digits.
    const double f = std::pow(10.0, d);
    double r = std::floor(x * f + 0.5) / f;
    if (!std::isfinite(r))          // x * f overflowed: keep x itself
        r = x;
    if (r == 0.0)
        r = 0.0;                    // no "-0"

    // Negative values switch to the exponent form at the same size as
    // positive ones; below that, 'g' with six digits shows every digit of
    // the rounded value, so the padding below never invents one.
    QString s = std::abs(r) < 10000 ? QString("%1").arg(r, 2, 'g', 6) : QString::number(r, 'E', 4);
    s = s.trimmed();
    const int n = s.size();
    if (n >= 2 && s.at(n - 2) == QLatin1Char('.'))
        s += QLatin1Char('0');
    // An exponent text ("1e-05") is a complete number; appending ".00" to it
    // would make it unreadable.
    const bool exponent = s.contains(QLatin1Char('e')) || s.contains(QLatin1Char('E'));
    if (s == QLatin1String("0") || (!s.contains(QLatin1Char('.')) && !exponent))
        s += QLatin1String(".00");
    return s;
}

QString kommaZahl(double x, int d)
{
    if (!std::isfinite(x))
        return QStringLiteral("–");
    // Rounding left of the comma goes through the scaled value; 'f' with 0
    // decimals then writes the whole number without an exponent.
    const double stelle = d < 0 ? std::pow(10.0, -d) : 1.0;
    const double r = d < 0 ? std::round(x / stelle) * stelle : x;
    QString s = QString::number(r, 'f', std::max(d, 0));
    // "-0,000": a negative value that rounds to zero is zero.
    if (s.startsWith(QLatin1Char('-')) && s.count(QLatin1Char('0')) == s.size() - 1 - s.count(QLatin1Char('.')))
        s.remove(0, 1);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

std::optional<int> fehlerDezimalen(double fehler)
{
    if (!(fehler > 0) || !std::isfinite(fehler))
        return std::nullopt;
    int exponent = int(std::floor(std::log10(fehler)));
    double mantisse = fehler / std::pow(10.0, exponent);
    // log10 of a power of ten may come out a hair too small or too large.
    if (mantisse >= 10) {
        mantisse /= 10;
        ++exponent;
    } else if (mantisse < 1) {
        mantisse *= 10;
        --exponent;
    }
    // A leading 1 or 2 keeps a second digit: rounding 0,014 to 0,01 would
    // change the error by almost a third.
    return mantisse < 3 ? 1 - exponent : -exponent;
}

QString mitFehlerText(double wert, double fehler, int ersatzDezimalen)
{
    const std::optional<int> d = fehlerDezimalen(fehler);
    if (!d)
        return kommaZahl(wert, ersatzDezimalen) + QStringLiteral(" ± ")
               + kommaZahl(std::isfinite(fehler) ? std::abs(fehler) : fehler, ersatzDezimalen);
    // The error is rounded up; the small allowance keeps an error that is a
    // whole digit in binary ("0,0005" stored as 0.000500000001) at that digit.
    const double skaliert = fehler * std::pow(10.0, *d);
    const double aufgerundet = std::ceil(skaliert * (1 - 1e-9)) / std::pow(10.0, *d);
    return kommaZahl(wert, *d) + QStringLiteral(" ± ") + kommaZahl(aufgerundet, *d);
}

} // namespace numbers
