// Curve store bookkeeping: ranges, limits, appending and emptying.
#include "data/kurvenspeicher.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace data {

double extremwert(const QVector<double> &liste, Extrem modus)
{
    if (liste.isEmpty())
        return 0.0;
    double e = liste.first();
    for (double v : liste) {
        if (modus == Extrem::Max ? v > e : v < e)
            e = v;
    }
    return e;
}

int kurveVonIndex(const QVector<int> &bereiche, int index)
{
    const int n = bereiche.size() / 2;
    for (int k = 0; k < n; ++k) {
        const int start = bereiche[2 * k];
        const int ende = bereiche[2 * k + 1];
        const bool letzte = (k == n - 1);
        if (index >= start && (letzte ? index < ende : index <= ende))
            return k;
    }
    return -1;
}

std::pair<int, int> kurvenSpanne(const QVector<int> &kurvenBereiche, int kurve)
{
    const int a = 2 * kurve, b = a + 1;
    if (kurve < 0 || b >= kurvenBereiche.size())
        return {0, 0};
    const bool letzte = b == kurvenBereiche.size() - 1;
    return {kurvenBereiche[a], kurvenBereiche[b] + (letzte ? 0 : 1)};
}

QVector<Kurvenabschnitt> kurvenAbschnitte(const QVector<int> &kurvenBereiche, int anzahl)
{
    // The ends of all ranges cut the indices into pieces on which the
    // curve does not change; neighbouring pieces of one curve are joined.
    const int kurven = kurvenBereiche.size() / 2;
    std::vector<int> grenzen{0, anzahl};
    for (int k = 0; k < kurven; ++k) {
        const auto [von, bis] = kurvenSpanne(kurvenBereiche, k);
        grenzen.push_back(qBound(0, von, anzahl));
        grenzen.push_back(qBound(0, bis, anzahl));
    }
    std::sort(grenzen.begin(), grenzen.end());
    grenzen.erase(std::unique(grenzen.begin(), grenzen.end()), grenzen.end());
    QVector<Kurvenabschnitt> abschnitte;
    for (std::size_t g = 0; g + 1 < grenzen.size(); ++g) {
        const int von = grenzen[g], bis = grenzen[g + 1];
        const int k = kurveVonIndex(kurvenBereiche, von);
        if (k < 0)
            continue;
        if (!abschnitte.isEmpty() && abschnitte.last().kurve == k && abschnitte.last().bis == von)
            abschnitte.last().bis = bis;
        else
            abschnitte.append({von, bis, k});
    }
    return abschnitte;
}

void Kurvenspeicher::grenzenAusDaten(const QVector<double> &xs, const QVector<double> &ys)
{
    xMin = extremwert(xs, Extrem::Min);
    xMax = extremwert(xs, Extrem::Max);
    yMin = extremwert(ys, Extrem::Min);
    yMax = extremwert(ys, Extrem::Max);
}

void Kurvenspeicher::bereicheNeuBilden()
{
    vorBereicheNeuBilden();
    kurvenBereiche.clear();
    kurvenAnzahl = 1;
    const int n = xWerte.size();
    if (kurve1Ende > 0) {
        kurvenBereiche << 0 << kurve1Ende << kurve2Start;
        kurvenAnzahl = 2;
    } else if (n > 0) {
        kurvenBereiche << 0;
        for (int i = 0; i < n; ++i) {
            const int k = kurvenAnzahl - 1;
            if (k < kurvenEnden.size() && i == kurvenEnden[k]) {
                kurvenBereiche << i - 1 << i;
                ++kurvenAnzahl;
            }
        }
    }
    kurvenBereiche << n;
    nachBereicheNeuBilden();
}

void Kurvenspeicher::kurveAnhaengen(const QVector<double> &xs, const QVector<double> &ys,
                                    const QString &xEinheit, const QString &yEinheit,
                                    const QString &info)
{
    const int n = qMin(xs.size(), ys.size());
    const auto endlich = [](double v) { return std::isfinite(v); };
    if (xs.size() == ys.size() && std::all_of(xs.cbegin(), xs.cend(), endlich)
        && std::all_of(ys.cbegin(), ys.cend(), endlich)) {
        // Every pair enters: the lists are taken as a whole. Into an empty
        // store they are shared, not copied (the values and their originals
        // are one block each until one of them is changed).
        for (QVector<double> *liste : {&xWerte, &urXWerte, &yWerte, &urYWerte})
            liste->reserve(liste->isEmpty() ? 0 : liste->size() + n);
        xWerte += xs;
        urXWerte += xs;
        yWerte += ys;
        urYWerte += ys;
    } else {
        for (QVector<double> *liste : {&xWerte, &urXWerte, &yWerte, &urYWerte})
            liste->reserve(liste->size() + n);
        for (int i = 0; i < n; ++i) {
            // The last guard: a pair that is not finite would spoil the limits
            // and every evaluation, so it never enters the store.
            if (!std::isfinite(xs[i]) || !std::isfinite(ys[i]))
                continue;
            xWerte.append(xs[i]);
            urXWerte.append(xs[i]);
            yWerte.append(ys[i]);
            urYWerte.append(ys[i]);
        }
    }
    // A file that names no unit gets "---", never a unit of another curve.
    xEinheiten.append(xEinheit.isEmpty() ? keineEinheit : xEinheit);
    yEinheiten.append(yEinheit.isEmpty() ? keineEinheit : yEinheit);
    kurvenInfos.append(info);
    urEinheitenLabels.reset();
    wertAnzahl = xWerte.size();
    kurvenEnden.append(wertAnzahl);
    if (wertAnzahl > 0)
        grenzenAusDaten(xWerte, yWerte);
    werteGeaendert();
    kurvenBereiche.clear();
    bereicheAktuell = false;
}

bool Kurvenspeicher::messwertAnhaengen(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    xWerte.append(x);
    yWerte.append(y);
    urXWerte.append(x);
    urYWerte.append(y);
    const int n = xWerte.size();
    if (n == 1) {
        kurvenBereiche = {0, 1};
        kurvenAnzahl = 1;
        xMin = xMax = x;
        yMin = yMax = y;
    } else {
        if (kurvenBereiche.size() < 2)
            kurvenBereiche = {0, n};
        kurvenBereiche.last() = n;
        xMin = qMin(xMin, x);
        xMax = qMax(xMax, x);
        yMin = qMin(yMin, y);
        yMax = qMax(yMax, y);
    }
    bereicheAktuell = true;
    wertAnzahl = n;
    return true;
}

void Kurvenspeicher::werteGeaendert()
{
    pixelX.clear();
    pixelY.clear();
    ++werteStand;
}

void Kurvenspeicher::leeren()
{
    // The run and two-channel flags describe what is going on around the
    // store, not its content: a new measurement empties the store while running.
    const bool laeuft = messungLaeuft;
    const bool laden = zweiKanalLaden;
    const bool gespeichert = zweiKanalGespeichert;
    const quint64 stand = werteStand;
    *this = Kurvenspeicher();
    werteStand = stand + 1;     // the next values are not an appendix of the old ones
    messungLaeuft = laeuft;
    zweiKanalLaden = laden;
    zweiKanalGespeichert = gespeichert;
}

} // namespace data
