// Tick X values, list rows and the 100-ml time of a running measurement.
#include "measurement/messablauf.h"

#include "measurement/readingtext.h"

namespace measurement {

double tickX(qint64 vergangenMs, int messintervall, bool gleichlauf, int zeit100ml)
{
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
    return parseReading(messText(wert).replace(QLatin1Char(','), QLatin1Char('.')));
}

QString messzeile(int nummer, const QString &xText, const QString &yText)
{
    return QStringLiteral("%1. %2/%3").arg(nummer).arg(xText, yText);
}

static double zahl(QString text)
{
    return parseReading(text.replace(QLatin1Char(','), QLatin1Char('.')));
}

std::optional<Messpunkt> zeileLesen(const QString &zeile)
{
    const int blank = zeile.indexOf(QLatin1Char(' '));
    const int strich = zeile.indexOf(QLatin1Char('/'));
    if (blank < 0 || strich < 0 || strich < blank)
        return std::nullopt;
    Messpunkt p;
    p.x = zahl(zeile.mid(blank + 1, strich - blank - 1));
    p.y = zahl(zeile.mid(strich + 1));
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
    const int komma = z.text.indexOf(QLatin1Char(','));
    if (komma >= 0) {
        z.text = z.text.left(komma);
    } else {
        const int punkt = z.text.indexOf(QLatin1Char('.'));
        if (punkt >= 0)
            z.text = z.text.left(punkt);
    }
    bool ok = false;
    const int s = z.text.trimmed().toInt(&ok);
    if (ok && s > 0)
        z.sekunden = s;
    return z;
}

} // namespace measurement
