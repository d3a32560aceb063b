// Peak search by prominence on a lightly smoothed curve, a base line through
// the valleys and limits where the curve comes back to it.
#include "evaluation/peaksuche.h"

#include <QPointF>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <vector>

namespace evaluation {

namespace {

// Half width of the moving average: five values.
constexpr int glaettungsHalbbreite = 2;
// A peak must rise this many noise deviations (of the smoothed curve) above
// its valleys; smoothed white noise on a few hundred values stays below.
constexpr double rauschFaktor = 8.0;
// Without noise a limit lies where the curve is within this share of the
// largest prominence above the base line (about 2.8 widths of a Gaussian of
// a tenth of that height, which leaves out less than 1 % of its area).
constexpr double grundlinienAnteil = 0.002;

QString keinePeaks()
{
    return QStringLiteral("Keine Peaks gefunden – die Kurve ist flach oder die Mindesthöhe zu groß.");
}

// Moving average; at the ends over the values there are.
QVector<double> geglaettet(const QVector<double> &y)
{
    const int n = y.size();
    QVector<double> s(n);
    for (int i = 0; i < n; ++i) {
        const int a = qMax(0, i - glaettungsHalbbreite), b = qMin(n - 1, i + glaettungsHalbbreite);
        double summe = 0;
        for (int j = a; j <= b; ++j)
            summe += y[j];
        s[i] = summe / (b - a + 1);
    }
    return s;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    const auto mitte = v.begin() + v.size() / 2;
    std::nth_element(v.begin(), mitte, v.end());
    return *mitte;
}

// Standard deviation of white noise from the second differences, which a
// smooth curve leaves nearly at zero: y(i−1) − 2y(i) + y(i+1) of noise has
// the deviation σ·√6, and the median of its absolute value is 0.6745 times
// that (median absolute deviation of a normal distribution). Where more than
// half the differences are zero (coarse steps of a converter) the mean
// absolute value, √(2/π)·σ·√6, stands in.
double rauschen(const QVector<double> &y)
{
    std::vector<double> d;
    double summe = 0;
    for (int i = 1; i + 1 < y.size(); ++i) {
        d.push_back(std::abs(y[i - 1] - 2 * y[i] + y[i + 1]));
        summe += d.back();
    }
    if (d.empty())
        return 0.0;
    const double m = median(d);
    if (m > 0)
        return m / 0.6745 / std::sqrt(6.0);
    return summe / double(d.size()) * 1.2533141373155003 / std::sqrt(6.0);    // √(π/2)
}

// For every index the lowest value between it and the nearest strictly
// higher value on one side (or the end of the curve), in one pass with a
// stack: every index is pushed, and an entry keeps the lowest value between
// the entry below it and itself, so the entries a new value pops together
// cover the stretch back to its higher neighbour.
QVector<double> basisMinima(const QVector<double> &s, bool vonLinks)
{
    const int n = s.size();
    QVector<double> basis(n);
    std::vector<std::pair<int, double>> stapel;     // index, lowest value since the entry below
    for (int k = 0; k < n; ++k) {
        const int i = vonLinks ? k : n - 1 - k;
        double tiefst = s[i];
        while (!stapel.empty() && s[stapel.back().first] <= s[i]) {
            tiefst = qMin(tiefst, stapel.back().second);
            stapel.pop_back();
        }
        basis[i] = tiefst;
        stapel.emplace_back(i, tiefst);
    }
    return basis;
}

// The prominence of every local maximum (the first value of a flat top);
// -1 for all other values.
QVector<double> prominenzen(const QVector<double> &s)
{
    const QVector<double> links = basisMinima(s, true), rechts = basisMinima(s, false);
    QVector<double> p(s.size(), -1.0);
    for (int i = 1; i + 1 < s.size(); ++i)
        if (s[i] > s[i - 1] && s[i] >= s[i + 1])
            p[i] = s[i] - qMax(links[i], rechts[i]);
    return p;
}

int tiefsterIndex(const QVector<double> &s, int von, int bis)
{
    return int(std::min_element(s.begin() + von, s.begin() + bis + 1) - s.begin());
}

// The lower convex hull through the points (index, s[index]) of @p stellen
// (ascending), as a function of the index; constant beyond its ends.
class Grundlinie
{
public:
    Grundlinie(const QVector<double> &s, const QVector<int> &stellen)
    {
        for (int i : stellen) {
            // Monotone chain: drop the last point while it lies on or above
            // the line from the one before it to the new point.
            while (m_punkte.size() >= 2) {
                const QPointF &a = m_punkte[m_punkte.size() - 2], &b = m_punkte.last();
                if ((b.x() - a.x()) * (s[i] - a.y()) - (b.y() - a.y()) * (i - a.x()) > 0)
                    break;
                m_punkte.removeLast();
            }
            m_punkte.append(QPointF(i, s[i]));
        }
    }
    double operator()(int i) const
    {
        const auto b = std::lower_bound(m_punkte.begin(), m_punkte.end(), double(i),
                                        [](const QPointF &p, double x) { return p.x() < x; });
        if (b == m_punkte.begin())
            return b->y();
        if (b == m_punkte.end())
            return m_punkte.last().y();
        const QPointF &a = *(b - 1);
        return a.y() + (b->y() - a.y()) * (i - a.x()) / (b->x() - a.x());
    }

private:
    QVector<QPointF> m_punkte;
};

// The first index from apex + schritt on to ende (inclusive) where the
// smoothed curve is back within toleranz of the base line; ende if none.
int grenzeSuchen(const QVector<double> &s, const Grundlinie &g, int scheitel, int ende, int schritt,
                 double toleranz)
{
    for (int i = scheitel + schritt; schritt > 0 ? i < ende : i > ende; i += schritt)
        if (s[i] <= g(i) + toleranz)
            return i;
    return ende;
}

QString eingabeFehler(const QVector<double> &x, const QVector<double> &y)
{
    if (x.size() != y.size())
        return QStringLiteral("Die Kurve hat nicht gleich viele X- und Y-Werte.");
    if (y.size() < 5)
        return QStringLiteral("Für die Peaksuche sind mindestens 5 Messwerte nötig.");
    const auto endlich = [](double v) { return std::isfinite(v); };
    if (!std::all_of(x.begin(), x.end(), endlich) || !std::all_of(y.begin(), y.end(), endlich))
        return QStringLiteral("Die Kurve enthält ungültige Messwerte.");
    return QString();
}

double grundlinienNiveau(const QVector<double> &y, const QVector<Peak> &peaks)
{
    std::vector<double> aussen;
    int naechster = 0;
    for (const Peak &p : peaks) {
        for (int i = naechster; i < p.links; ++i)
            aussen.push_back(y[i]);
        naechster = qMax(naechster, p.rechts + 1);
    }
    for (int i = naechster; i < y.size(); ++i)
        aussen.push_back(y[i]);
    if (!aussen.empty())
        return median(aussen);
    double tiefst = y[peaks.first().links];
    for (const Peak &p : peaks)
        tiefst = qMin(tiefst, qMin(y[p.links], y[p.rechts]));
    return tiefst;
}

// The peaks at the apexes @p scheitel of the smoothed curve @p s with their
// limits: back within @p toleranz of the base line through the valleys, or
// the valley to the neighbour.
QVector<Peak> peaksMitGrenzen(const QVector<double> &x, const QVector<double> &y, const QVector<double> &s,
                              const QVector<double> &prominenz, const QVector<int> &scheitel, double toleranz)
{
    // Valleys: before the first peak, between neighbours, after the last.
    const int n = y.size();
    QVector<int> taeler{tiefsterIndex(s, 0, scheitel.first())};
    for (int k = 0; k + 1 < scheitel.size(); ++k)
        taeler.append(tiefsterIndex(s, scheitel[k], scheitel[k + 1]));
    taeler.append(tiefsterIndex(s, scheitel.last(), n - 1));
    const Grundlinie grundlinie(s, taeler);
    QVector<Peak> peaks;
    for (int k = 0; k < scheitel.size(); ++k) {
        Peak p;
        p.scheitel = scheitel[k];
        p.links = grenzeSuchen(s, grundlinie, p.scheitel, k == 0 ? 0 : taeler[k], -1, toleranz);
        p.rechts = grenzeSuchen(s, grundlinie, p.scheitel, k + 1 == scheitel.size() ? n - 1 : taeler[k + 1], 1,
                                toleranz);
        p.linksX = x[p.links];
        p.rechtsX = x[p.rechts];
        p.scheitelX = x[p.scheitel];
        p.scheitelY = y[p.scheitel];
        p.prominenz = prominenz[p.scheitel];
        peaks.append(p);
    }
    return peaks;
}

} // namespace

PeakSuchErgebnis peaksSuchen(const QVector<double> &x, const QVector<double> &y, double mindestProzent)
{
    PeakSuchErgebnis r;
    r.fehler = eingabeFehler(x, y);
    if (!r.fehler.isEmpty())
        return r;
    if (!std::isfinite(mindestProzent))
        mindestProzent = standardMindestProzent;
    mindestProzent = qBound(0.0, mindestProzent, 100.0);

    const QVector<double> s = geglaettet(y);
    const QVector<double> prominenz = prominenzen(s);
    const double hoechste = qMax(0.0, *std::max_element(prominenz.begin(), prominenz.end()));
    double betrag = 0;
    for (double v : y)
        betrag = qMax(betrag, std::abs(v));
    const double rauschS = rauschen(y) / std::sqrt(2.0 * glaettungsHalbbreite + 1);
    // Rounding-level bumps of a flat line are no peaks either.
    const double schwelle = qMax(qMax(hoechste * mindestProzent / 100, rauschFaktor * rauschS), 1e-9 * betrag);
    QVector<int> scheitel;
    for (int i = 0; i < prominenz.size(); ++i)
        if (prominenz[i] > 0 && prominenz[i] >= schwelle)
            scheitel.append(i);
    if (scheitel.isEmpty()) {
        r.fehler = keinePeaks();
        return r;
    }

    // The valleys of noise lie some 2.5 deviations below the true base line,
    // so a limit within four of them lies about 1.5 above it.
    r.peaks = peaksMitGrenzen(x, y, s, prominenz, scheitel, 4 * rauschS + grundlinienAnteil * hoechste);
    r.grundlinie = grundlinienNiveau(y, r.peaks);
    return r;
}

QVector<int> peakGrenzen(const QVector<Peak> &peaks)
{
    QVector<int> g;
    for (const Peak &p : peaks)
        g << p.links << p.rechts;
    return g;
}

QString peakAuswahlPruefen(const QVector<int> &grenzen)
{
    if (grenzen.size() < 2)
        return QStringLiteral("Es ist kein Peak ausgewählt.");
    if (grenzen.size() / 2 > hoechstePeakAnzahl)
        return QStringLiteral("Es lassen sich höchstens %1 Flächen bestimmen – bitte Peaks abwählen.")
            .arg(hoechstePeakAnzahl);
    for (int k = 0; k + 1 < grenzen.size(); k += 2)
        if (grenzen[k] == grenzen[k + 1])
            return QStringLiteral("Bei einem Peak liegen beide Grenzen auf demselben Messwert.");
    return QString();
}

} // namespace evaluation
