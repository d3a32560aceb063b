// Fitting a value into a number display.
#include "measurement/grossanzeige.h"

#include "numbers/zahllesen.h"

#include <QLocale>

#include <cmath>

namespace measurement {

namespace {

int plaetze(const QString &t)
{
    int n = 0;
    for (const QChar c : t)
        if (c != QLatin1Char('.'))
            ++n;
    return n;
}

} // namespace

QString lcdText(const QString &text, int stellen)
{
    const auto wert = numbers::zahlLesen(text);
    if (!wert || stellen < 1)
        return QString();
    const QString t = text.trimmed();
    if (plaetze(t) <= stellen && !t.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return t;
    const double betrag = std::abs(*wert);
    const int vorzeichen = *wert < 0 ? 1 : 0;
    const int ganzStellen = betrag < 1 ? 1 : int(std::floor(std::log10(betrag))) + 1;
    if (ganzStellen + vorzeichen > stellen)
        return QString();
    // Decimals that fit after the whole part; 'f' rounds, which may add a
    // whole digit (9.99 -> 10.0), so the result is checked once more.
    for (int dezimalen = stellen - vorzeichen - ganzStellen; dezimalen >= 0; --dezimalen) {
        QString r = QLocale::c().toString(*wert, 'f', dezimalen);
        if (r.contains(QLatin1Char('.'))) {
            while (r.endsWith(QLatin1Char('0')))
                r.chop(1);
            if (r.endsWith(QLatin1Char('.')))
                r.chop(1);
        }
        if (r == QLatin1String("-0"))
            r = QStringLiteral("0");
        if (plaetze(r) <= stellen)
            return r;
    }
    return QString();
}

} // namespace measurement
