// Fixed-decimal number texts.
#include "ui/zahltext.h"

#include <cmath>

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
