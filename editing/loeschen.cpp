// Deleting values and curves, hiding curves: the bookkeeping.
#include "editing/loeschen.h"

#include "numbers/zahllesen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace editing {

namespace {

// The first and last value number (1-based) of curve kurve (1 to 4) in flat
// start/end pairs whose last end is exclusive: for the last curve the upper
// number lies past the last value, which ends the range there.
QPair<int, int> kurvenNummern(const QVector<int> &kurvenBereiche, int kurve)
{
    const int i = 2 * (kurve - 1);
    if (kurve < 1 || i + 1 >= kurvenBereiche.size())
        return {0, -1};
    return {kurvenBereiche[i] + 1, kurvenBereiche[i + 1] + 1};
}

// The split override and the info text to update after one value was deleted.
struct Teilung
{
    int kurve1Ende = 0;
    int kurve2Start = 0;
    int infoKurve = -1;     // curve (0 or 1) whose info text gets a new count
    int infoAnzahl = 0;
};

// b1 is the end of curve 1 and s2 the start of curve 2 before the deletion.
Teilung teilungNachLoeschen(const QVector<int> &kurvenBereiche, int kurvenAnzahl, int index,
                            int neueAnzahl)
{
    Teilung t;
    if (kurvenBereiche.size() < 2)
        return t;
    const int b1 = kurvenBereiche[1];
    if (index > b1) {
        if (kurvenBereiche.size() < 3)
            return t;
        const int s2 = kurvenBereiche[2];
        t.kurve1Ende = b1;
        t.kurve2Start = s2;
        t.infoKurve = 1;
        t.infoAnzahl = neueAnzahl - s2;
    } else if (kurvenAnzahl == 2) {
        t.kurve1Ende = b1 - 1;
        t.kurve2Start = b1;
        t.infoKurve = 0;
        t.infoAnzahl = b1;
    }
    return t;
}

// Every curve end behind a deleted value moves down, so that the ends stay
// the cumulative counts of the curves.
QVector<int> endenOhneWerte(const QVector<int> &kurvenEnden, int von, int bis)
{
    QVector<int> e = kurvenEnden;
    for (int &ende : e)
        ende -= qMax(0, qMin(ende, bis + 1) - von);
    return e;
}

// The hidden flags after curve kurve (1 to 4) was deleted: the later curves
// move up with their flags.
std::array<bool, 4> verborgenOhneKurve(const std::array<bool, 4> &verborgen, int kurve)
{
    std::array<bool, 4> v{{false, false, false, false}};
    int j = 0;
    for (int i = 0; i < 4; ++i)
        if (i != kurve - 1)
            v[std::size_t(j++)] = verborgen[std::size_t(i)];
    return v;
}

// The remaining values become the current values and the values as first
// loaded; limits, caches and ranges follow.
void werteUebernehmen(data::Kurvenspeicher &s, const Werte &w)
{
    s.xWerte = w.x;
    s.yWerte = w.y;
    s.urXWerte = w.x;
    s.urYWerte = w.y;
    s.urEinheitenLabels.reset();     // the remaining values keep the units they are shown in
    s.wertAnzahl = w.x.size();
    s.werteGeaendert();
    if (!w.x.isEmpty())
        s.grenzenAusDaten(s.xWerte, s.yWerte);
    s.kurvenBereiche.clear();
    s.bereicheAktuell = false;
}

} // namespace

int nummerLesen(QStringView text)
{
    const std::optional<double> z = numbers::zahlLesen(text);
    if (!z || std::floor(*z) != *z || *z > std::numeric_limits<int>::max()
        || *z < std::numeric_limits<int>::min())
        return 0;
    return int(*z);
}

BereichsPruefung bereichPruefen(int anzahl, int unten, int oben)
{
    BereichsPruefung p;
    p.unten = qMin(unten, oben);
    p.oben = qMax(unten, oben);
    // In 64 bits: the numbers are typed by the user and may be huge.
    const qint64 bleiben = qint64(anzahl) - (qint64(p.oben) - p.unten + 1);
    p.erlaubt = bleiben >= 2;
    // ohneBereich() starts deleting only at a lower number within the values.
    p.leer = p.unten < 1 || p.unten > anzahl;
    return p;
}

data::Meldung bereichZuGross(int anzahl)
{
    return {QStringLiteral("Grenzeneingabe beachten"),
            QStringLiteral("Es dürfen maximal %1 Messwerte gelöscht werden!\n\nBitte neue Grenzen eingeben.")
                .arg(anzahl - 2)};
}

data::Meldung bereichLeer(int anzahl, int unten, int oben)
{
    return {QStringLiteral("lösche Messwerte"),
            QStringLiteral("Im Bereich %1 bis %2 liegt kein Messwert: Es wurde nichts gelöscht.\n\n"
                           "Die Messwerte haben die Nummern 1 bis %3.")
                .arg(unten).arg(oben).arg(anzahl)};
}

Werte ohneBereich(const QVector<double> &x, const QVector<double> &y, int unten, int oben)
{
    const int n = qMin(x.size(), y.size());
    Werte w;
    w.x.reserve(n);
    w.y.reserve(n);
    const bool loeschen = unten >= 1 && unten <= n;
    for (int i = 0; i < n; ++i) {
        if (loeschen && i >= unten - 1 && i <= qint64(oben) - 1)
            continue;
        w.x.append(x[i]);
        w.y.append(y[i]);
    }
    return w;
}

QString infoAnzahlSetzen(const QString &info, int anzahl)
{
    const int komma = info.indexOf(QLatin1Char(','));
    if (komma < 0)
        return info;
    int i = komma + 1;
    while (i < info.size() && info.at(i) == QLatin1Char(' '))
        ++i;
    int ende = i;
    while (ende < info.size() && info.at(ende).isDigit())
        ++ende;
    if (ende == i)
        return info;
    return info.left(komma + 1) + QLatin1Char(' ') + QString::number(anzahl) + info.mid(ende);
}

QStringList sichtbareZeilen(const QVector<double> &x, const QVector<double> &y,
                            const QVector<int> &kurvenBereiche, const std::array<bool, 4> &verborgen)
{
    QStringList zeilen;
    const int n = qMin(x.size(), y.size());
    for (int i = 0; i < n; ++i) {
        int kurve = 3;
        for (int k = 0; k < 3; ++k) {
            const int ende = 2 * k + 1;
            if (ende < kurvenBereiche.size() && i <= kurvenBereiche[ende]) {
                kurve = k;
                break;
            }
        }
        if (verborgen[std::size_t(kurve)])
            continue;
        zeilen << QStringLiteral("%1.  %2/%3").arg(i + 1).arg(x[i], 0, 'g').arg(y[i], 0, 'g');
    }
    return zeilen;
}

void wertEntfernen(data::Kurvenspeicher &s, int index)
{
    const int n = qMin(s.xWerte.size(), s.yWerte.size());
    if (index < 0 || index >= n)
        return;
    const QVector<int> bereiche = s.kurvenBereiche;
    s.kurvenEnden = endenOhneWerte(s.kurvenEnden, index, index);
    werteUebernehmen(s, ohneBereich(s.xWerte, s.yWerte, index + 1, index + 1));
    const Teilung t = teilungNachLoeschen(bereiche, s.kurvenAnzahl, index, s.wertAnzahl);
    s.kurve1Ende = t.kurve1Ende;
    s.kurve2Start = t.kurve2Start;
    if (t.infoKurve >= 0 && t.infoKurve < s.kurvenInfos.size())
        s.kurvenInfos[t.infoKurve] = infoAnzahlSetzen(s.kurvenInfos[t.infoKurve], t.infoAnzahl);
}

void bereichEntfernen(data::Kurvenspeicher &s, int unten, int oben)
{
    const int n = qMin(s.xWerte.size(), s.yWerte.size());
    if (unten >= 1 && unten <= n && oben >= unten)
        s.kurvenEnden = endenOhneWerte(s.kurvenEnden, unten - 1, qMin(oben, n) - 1);
    werteUebernehmen(s, ohneBereich(s.xWerte, s.yWerte, unten, oben));
}

void kurveEntfernen(data::Kurvenspeicher &s, int kurve)
{
    const QPair<int, int> nummern = kurvenNummern(s.kurvenBereiche, kurve);
    if (nummern.second < nummern.first)
        return;
    bereichEntfernen(s, nummern.first, nummern.second);
    if (kurve - 1 < s.kurvenEnden.size())
        s.kurvenEnden.remove(kurve - 1);
    for (QStringList *liste : {&s.kurvenInfos, &s.xEinheiten, &s.yEinheiten})
        if (kurve - 1 < liste->size())
            liste->removeAt(kurve - 1);
    s.kurveVerborgen = verborgenOhneKurve(s.kurveVerborgen, kurve);
    s.verborgenAnzahl = int(std::count(s.kurveVerborgen.begin(), s.kurveVerborgen.end(), true));
    s.kurve1Ende = 0;
    s.kurve2Start = 0;
    s.kurvenAnzahl -= 1;
}

} // namespace editing
