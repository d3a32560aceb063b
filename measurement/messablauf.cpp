// Tick X values, list rows and the 100-ml time of a running measurement.
#include "measurement/messablauf.h"

#include "measurement/readingtext.h"
#include "numbers/zahllesen.h"

#include <cmath>

namespace measurement {

// Turns the elapsed time and the typed 100-ml time of a recording into numbers, and its values
// into list rows and back. Values go through a six-digit text, and rows are split at their first
// blank and first "/", so the row writer and the row reader have to keep the same layout. The
// functions hold no state; the caller supplies the clock reading.
double tickX(qint64 vergangenMs, int messintervall, bool gleichlauf, double zeit100ml)
{
    // With an interval of 5 s, 15000 ms give 10, and at 50 s per 100 ml that becomes 20 ml. At the
    // start the difference is -5, which is raised to 0.
    double x = double(vergangenMs) / 1000.0 - messintervall;
    if (x < 0)
        x = 0;
    if (gleichlauf && zeit100ml > 0)
        x = 100.0 / zeit100ml * x;
    return x;
}

QString messText(double wert)
{
    return readingText(wert);
}

double sechsStellen(double wert)
{
    return numbers::zahlOderNull(messText(wert));
}

QString messzeile(int nummer, const QString &xText, const QString &yText)
{
    return QStringLiteral("%1. %2/%3").arg(nummer).arg(xText, yText);
}

std::optional<Messpunkt> zeileLesen(const QString &zeile)
{
    const int blank = zeile.indexOf(QLatin1Char(' '));
    const int strich = zeile.indexOf(QLatin1Char('/'));
    if (blank < 0 || strich < 0 || strich < blank)
        return std::nullopt;
    Messpunkt p;
    // In "12. 3.5/7.01" the blank is at 3 and the slash at 7, so three characters from index 4
    // give "3.5".
    p.x = numbers::zahlOderNull(QStringView(zeile).mid(blank + 1, strich - blank - 1));
    p.y = numbers::zahlOderNull(QStringView(zeile).mid(strich + 1));
    return p;
}

QVector<Messpunkt> zeilenLesen(const QStringList &zeilen)
{
    QVector<Messpunkt> punkte;
    punkte.reserve(zeilen.size());
    for (const QString &z : zeilen) {
        if (const auto p = zeileLesen(z))
            punkte.append(*p);
    }
    return punkte;
}

Zeit100ml zeit100mlLesen(const QString &eingabe)
{
    Zeit100ml z;
    z.text = eingabe;
    const std::optional<double> zahl = numbers::zahlLesen(eingabe);
    // The decimals count: cutting 40.5 s to 40 s would make every volume
    // about 1 % too large.
    if (zahl && *zahl >= 1 && *zahl <= kMaxZeit100ml) {
        z.sekunden = *zahl;
        z.text = QString::number(*zahl, 'g', 10);
    }
    return z;
}

qint64 stilleGrenzeMs(int messintervall)
{
    // An interval of 1 s gives the minimum of 3000 ms, one of 5 s gives 15000 ms.
    return qMax<qint64>(3000, 3 * qint64(messintervall) * 1000);
}

bool geraetStumm(qint64 seitLetztemWertMs, int messintervall)
{
    return seitLetztemWertMs >= stilleGrenzeMs(messintervall);
}

} // namespace measurement
