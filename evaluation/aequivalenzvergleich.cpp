// Four automatic ways to the equivalence point of a pH curve and their
// comparison. The derivatives use the three-point formulas for uneven
// spacing (Fornberg, Math. Comp. 51 (1988), the stencil x(i-1), x(i), x(i+1));
// Gran's function for a weak acid follows from [H+] = KS·(Ve − V)/V in the
// buffer region (Gran, Analyst 77 (1952) 661).
#include "evaluation/aequivalenzvergleich.h"

#include "evaluation/ausgleichsgerade.h"
#include "evaluation/steigung.h"

#include <algorithm>
#include <cmath>

namespace evaluation {

namespace {

// Y at X = @p xs, linear between the neighbouring values (X increasing).
double yBei(const QVector<double> &x, const QVector<double> &y, double xs)
{
    // The search finds the first X not below xs, so an exact hit gives t = 1 and returns the
    // measured Y itself. Outside the curve the nearest end value is returned, without
    // extrapolation. With X = 10, 12 and Y = 4, 8, xs = 10.5 gives t = 0.25 and Y = 5.
    const auto it = std::lower_bound(x.begin(), x.end(), xs);
    if (it == x.begin())
        return y.first();
    if (it == x.end())
        return y.last();
    const int i = int(it - x.begin());
    // The divisor is positive because the callers have run kurvePruefen() first, which demands
    // strictly increasing X.
    const double t = (xs - x[i - 1]) / (x[i] - x[i - 1]);
    return y[i - 1] + t * (y[i] - y[i - 1]);
}

// The methods determine just the X; Y is read off the measured curve here, so the results of all
// methods stay comparable.
AepPunkt punkt(const QVector<double> &x, const QVector<double> &y, double xs)
{
    AepPunkt p;
    p.gefunden = true;
    p.x = xs;
    p.y = yBei(x, y, xs);
    return p;
}

AepPunkt fehler(const QString &text)
{
    AepPunkt p;
    p.fehler = text;
    return p;
}

// The strict comparison keeps the first of equally steep entries: −3, 3 gives index 0. An empty
// list also gives 0, so the result may index only a list with entries.
int steilsterIndex(const QVector<double> &d)
{
    int k = 0;
    for (int i = 1; i < d.size(); ++i)
        if (std::abs(d[i]) > std::abs(d[k]))
            k = i;
    return k;
}

// Takes a copy because nth_element reorders it. For an even count this is the upper of the two
// middle values (1, 2, 3, 4 gives 3), not their mean. The list must not be empty, since the end
// would then be dereferenced.
double median(QVector<double> v)
{
    const auto mitte = v.begin() + v.size() / 2;
    std::nth_element(v.begin(), mitte, v.end());
    return *mitte;
}

// First derivative of a checked curve and the index of its steepest inner
// value; the reason instead when the curve is unusable or the step lies at an end.
struct Steilster
{
    QVector<double> d1;
    int k = -1;
    QString fehler;
};

Steilster steilsterInnen(const QVector<double> &x, const QVector<double> &y)
{
    Steilster s;
    s.fehler = kurvePruefen(x, y);
    if (!s.fehler.isEmpty())
        return s;
    s.d1 = ersteAbleitung(x, y);
    s.k = steilsterIndex(s.d1);
    // The parabola in aepErsteAbleitung() reads k − 1 and k + 1, so an index at either end has to
    // be refused here.
    if (s.k == 0 || s.k == s.d1.size() - 1)
        s.fehler = QStringLiteral("Der steilste Anstieg liegt am Rand der Kurve; "
                                  "der Sprung muss zwischen den Messwerten liegen.");
    return s;
}

} // namespace

// The order of the checks matters: equal lengths make the indexing valid, and finite, strictly
// increasing X keeps the divisions in ersteAbleitung() defined.
QString kurvePruefen(const QVector<double> &x, const QVector<double> &y)
{
    if (x.size() != y.size() || x.size() < 5)
        return QStringLiteral("Für die Auswertung sind mindestens 5 Messwerte nötig.");
    for (int i = 0; i < x.size(); ++i) {
        // This comes before the comparison of neighbours because a comparison with NaN is false
        // and would let such an X pass.
        if (!std::isfinite(x[i]) || !std::isfinite(y[i]))
            return QStringLiteral("Die Kurve enthält Werte, die keine Zahlen sind.");
        if (i > 0 && x[i] <= x[i - 1])
            return QStringLiteral("Die X-Werte müssen von Messwert zu Messwert zunehmen "
                                  "(Messwert %1 ist nicht größer als der vorige).").arg(i + 1);
    }
    QVector<double> betraege;
    for (double d : ersteAbleitung(x, y))
        betraege << std::abs(d);
    const double groesste = *std::max_element(betraege.begin(), betraege.end());
    // A flat curve needs the first test: its largest slope and its median are both 0, and 0 < 0
    // would not refuse it. Slopes of 0.2, 0.3, 0.3, 0.4 and 2.0 have the median 0.3, so 2.0 passes
    // the limit of 0.9, while 0.8 in its place would be refused.
    if (!(groesste > 0) || groesste < 3 * median(betraege))
        return QStringLiteral("Die Kurve hat keinen pH-Sprung; "
                              "es lässt sich kein Äquivalenzpunkt bestimmen.");
    return QString();
}

void anfangZusammenfassen(QVector<double> &x, QVector<double> &y)
{
    const int n = std::min(x.size(), y.size());
    // An X that is not finite leaves both lists unchanged, because the median needs values that
    // can be ordered.
    if (n < 3 || !std::all_of(x.begin(), x.begin() + n, [](double v) { return std::isfinite(v); }))
        return;
    QVector<double> schritte(n - 1);
    for (int i = 1; i < n; ++i)
        schritte[i - 1] = x[i] - x[i - 1];
    // For X = 0, 0.01, 0.5, 1.0, 1.5 the median step is 0.5 and the limit 0.05, so the value at
    // 0.01 goes and the one at 0.5 stays.
    const double nah = median(schritte) / 10;
    int weg = 0;
    // The distance is taken from the first X, not from the value before, so a run of several close
    // values is removed in one go.
    while (1 + weg < n && x[1 + weg] - x[0] < nah)
        ++weg;
    if (weg > 0) {
        x.remove(1, weg);
        y.remove(1, weg);
    }
}

QVector<double> ersteAbleitung(const QVector<double> &x, const QVector<double> &y)
{
    const int n = x.size();
    QVector<double> d(n, 0.0);
    if (n < 2)
        return d;
    // The end entries have one neighbour each and take the plain slope to it. Equal neighbouring X
    // would divide by zero, so the curve must be strictly increasing.
    d[0] = (y[1] - y[0]) / (x[1] - x[0]);
    d[n - 1] = (y[n - 1] - y[n - 2]) / (x[n - 1] - x[n - 2]);
    for (int i = 1; i + 1 < n; ++i) {
        const double hm = x[i] - x[i - 1], hp = x[i + 1] - x[i];
        // This is the mean of the two one-sided slopes, each weighted with the spacing of the
        // opposite side, so the nearer neighbour counts more. It is exact for a parabola: Y = X²
        // at 0, 1, 3 gives 12 / 6 = 2 at X = 1.
        d[i] = (hm * hm * y[i + 1] - hp * hp * y[i - 1] + (hp * hp - hm * hm) * y[i]) / (hm * hp * (hm + hp));
    }
    return d;
}

QVector<double> zweiteAbleitung(const QVector<double> &x, const QVector<double> &y)
{
    const int n = x.size();
    QVector<double> d(n, 0.0);
    for (int i = 1; i + 1 < n; ++i) {
        const double hm = x[i] - x[i - 1], hp = x[i + 1] - x[i];
        // Twice the change of slope over the combined spacing. Y = X² at 0, 1, 3 gives 2 · 6 / 6 =
        // 2.
        d[i] = 2 * (hm * y[i + 1] - (hm + hp) * y[i] + hp * y[i - 1]) / (hm * hp * (hm + hp));
    }
    return d;
}

AepPunkt aepSteigung(const QVector<double> &x, const QVector<double> &y)
{
    const QString grund = kurvePruefen(x, y);
    if (!grund.isEmpty())
        return fehler(grund);
    const SteigungsLauf lauf = steigungenBerechnen(x, y, {0, int(x.size())}, SteigungsFall::Einzelkurve);
    if (!lauf.aepIndex)
        return fehler(QStringLiteral("Die Messwerte ändern sich ab dem 5. Messwert nicht."));
    // The point sits on a measured value, so this method resolves no finer than the spacing of the
    // values.
    return punkt(x, y, x[*lauf.aepIndex]);
}

AepPunkt aepErsteAbleitung(const QVector<double> &x, const QVector<double> &y)
{
    const Steilster s = steilsterInnen(x, y);
    if (!s.fehler.isEmpty())
        return fehler(s.fehler);
    const QVector<double> &d = s.d1;
    const int k = s.k;
    // Vertex of the parabola through (x, |d|) at k − 1, k, k + 1
    // (Numerical Recipes, 3rd ed., eq. 10.3.1).
    const double a = x[k - 1], b = x[k], c = x[k + 1];
    const double fa = std::abs(d[k - 1]), fb = std::abs(d[k]), fc = std::abs(d[k + 1]);
    // The vertex shifts from b towards the steeper neighbour. With X = 9, 10, 11 and slopes 2, 4,
    // 3 the quotient is −1 / 3, which gives 10.17.
    const double zaehler = (b - a) * (b - a) * (fb - fc) - (b - c) * (b - c) * (fb - fa);
    const double nenner = (b - a) * (fb - fc) - (b - c) * (fb - fa);
    double xs = b;
    // Without a finite quotient the measured maximum b stands. The clamp holds the result between
    // the two neighbours.
    if (nenner != 0 && std::isfinite(zaehler / nenner))
        xs = std::clamp(b - 0.5 * zaehler / nenner, a, c);
    return punkt(x, y, xs);
}

AepPunkt aepZweiteAbleitung(const QVector<double> &x, const QVector<double> &y)
{
    const Steilster s = steilsterInnen(x, y);
    if (!s.fehler.isEmpty())
        return fehler(s.fehler);
    const int k = s.k;
    // Oriented so that the second derivative falls through zero at the
    // maximum, for rising and for falling curves.
    const double richtung = s.d1[k] > 0 ? 1 : -1;
    const QVector<double> d2 = zweiteAbleitung(x, y);
    const int n = x.size();
    bool gefunden = false;
    double besteX = 0;
    // The bounds keep i and i + 1 on inner values: the end entries of d2 are fixed zeros, and a
    // zero at the start would pass as p ≥ 0.
    for (int i = std::max(1, k - 2); i <= std::min(n - 3, k + 1); ++i) {
        const double p = richtung * d2[i], q = richtung * d2[i + 1];
        if (!(p >= 0 && q < 0))
            continue;
        // Since p ≥ 0 and q < 0, the divisor is positive. Between X = 10 and 10.2 with p = 3 and q
        // = −1 the crossing lies at 10.15.
        const double xs = x[i] + (x[i + 1] - x[i]) * p / (p - q);
        // Noise can produce several crossings; the one nearest to the steepest value wins, and the
        // earlier one on a tie.
        if (!gefunden || std::abs(xs - x[k]) < std::abs(besteX - x[k]))
            besteX = xs;
        gefunden = true;
    }
    if (!gefunden)
        return fehler(QStringLiteral("Die 2. Ableitung wechselt neben dem steilsten Anstieg "
                                     "nicht das Vorzeichen."));
    return punkt(x, y, besteX);
}

GranBereich granBereichVorschlag(double aepX)
{
    // Rounded to what the window's range fields show, so that "neu berechnen"
    // with the shown range gives the same Gran point as the first run.
    const auto hundertstel = [](double v) { return std::round(v * 100) / 100; };
    // An estimate of 10.02 gives 3.006 and 9.018, hence the range 3.01 to 9.02.
    return {hundertstel(0.3 * aepX), hundertstel(0.9 * aepX)};
}

AepPunkt aepGran(const QVector<double> &x, const QVector<double> &y, const GranBereich &bereich)
{
    const QString grund = kurvePruefen(x, y);
    if (!grund.isEmpty())
        return fehler(grund);
    const QVector<double> d1 = ersteAbleitung(x, y);
    // The sign of the steepest slope tells a rising from a falling curve and so selects the
    // exponent of G below.
    const bool steigend = d1[steilsterIndex(d1)] > 0;
    QVector<double> gx, gy;
    for (int i = 0; i < x.size(); ++i) {
        if (x[i] < bereich.von || x[i] > bereich.bis)
            continue;
        gx << x[i];
        gy << x[i] * std::pow(10.0, steigend ? -y[i] : y[i] - 14);
    }
    if (gx.size() < 3)
        return fehler(QStringLiteral("Im Gran-Bereich liegen weniger als 3 Messwerte."));
    const std::optional<Gerade> g = ausgleichsgerade(gx, gy, 0, int(gx.size()) - 1);
    // G must shrink towards the equivalence point; a level or rising line has no zero ahead of the
    // range.
    if (!g || !(g->steigung < 0))
        return fehler(QStringLiteral("Die Gran-Gerade fällt nicht; der Gran-Bereich muss "
                                     "vor dem Äquivalenzpunkt liegen."));
    // The zero of the fitted line: an intercept of 1e-4 and a slope of −1e-5 give X = 10. It may
    // lie beyond the Gran range but not beyond the measured values, where yBei() would just return
    // an end value.
    const double xs = -g->abschnitt / g->steigung;
    if (!std::isfinite(xs) || xs < x.first() || xs > x.last())
        return fehler(QStringLiteral("Die Gran-Gerade schneidet die X-Achse außerhalb der Messwerte."));
    return punkt(x, y, xs);
}

QStringList methodenNamen()
{
    return {QStringLiteral("steilster Schritt"), QStringLiteral("Maximum 1. Ableitung"),
            QStringLiteral("Nullstelle 2. Ableitung"), QStringLiteral("Gran-Methode")};
}

QVector<AepPunkt> alleMethoden(const QVector<double> &x, const QVector<double> &y,
                               const GranBereich &bereich)
{
    // Computed first because the automatic Gran range is built on it. If it fails and no range is
    // given, the Gran entry carries the same reason.
    const AepPunkt erste = aepErsteAbleitung(x, y);
    AepPunkt gran;
    if (bereich.von < bereich.bis)
        gran = aepGran(x, y, bereich);
    else if (erste.gefunden)
        gran = aepGran(x, y, granBereichVorschlag(erste.x));
    else
        gran = fehler(erste.fehler);
    return {aepSteigung(x, y), erste, aepZweiteAbleitung(x, y), gran};
}

AepVergleich vergleichen(const QVector<AepPunkt> &punkte, const QStringList &namen)
{
    AepVergleich v;
    QVector<int> gefunden;
    // Indices into punkte are kept rather than the points, so that ausreisser still matches the
    // method order and namen.
    for (int i = 0; i < punkte.size(); ++i)
        if (punkte[i].gefunden)
            gefunden << i;
    if (gefunden.size() < 2) {
        v.urteil = QStringLiteral("Zu wenige Methoden liefern einen Äquivalenzpunkt.");
        return v;
    }
    double kleinste = punkte[gefunden[0]].x, groesste = kleinste, summe = 0;
    for (int i : gefunden) {
        kleinste = std::min(kleinste, punkte[i].x);
        groesste = std::max(groesste, punkte[i].x);
        summe += punkte[i].x;
    }
    v.spanne = groesste - kleinste;
    // The relative part takes over above a mean of 10. Points at 10.00, 10.02, 10.05 and 10.30
    // spread over 0.30 against a tolerance of about 0.101 and so disagree.
    v.toleranz = std::max(0.1, 0.01 * std::abs(summe / gefunden.size()));
    // A hair of slack, so that 10.1 − 10.0 counts as within 0.1.
    v.uebereinstimmend = v.spanne <= v.toleranz * (1 + 1e-9);
    if (v.uebereinstimmend) {
        v.urteil = QStringLiteral("übereinstimmend");
        return v;
    }
    double weiteste = -1;
    // Each point is left out of its own reference, so an outlier cannot pull the median towards
    // itself. In that example 10.30 lies 0.28 from the median 10.02 of the others. With two points
    // both distances are equal and the first is named.
    for (int i : gefunden) {
        QVector<double> andere;
        for (int j : gefunden)
            if (j != i)
                andere << punkte[j].x;
        std::sort(andere.begin(), andere.end());
        const int m = andere.size();
        const double mitte = m % 2 ? andere[m / 2] : (andere[m / 2 - 1] + andere[m / 2]) / 2;
        if (std::abs(punkte[i].x - mitte) > weiteste) {
            weiteste = std::abs(punkte[i].x - mitte);
            v.ausreisser = i;
        }
    }
    v.urteil = QStringLiteral("nicht übereinstimmend: %1 weicht ab").arg(namen.value(v.ausreisser));
    return v;
}

HalbAequivalenz halbAequivalenz(const QVector<double> &x, const QVector<double> &y, double aepX)
{
    HalbAequivalenz h;
    h.fehler = kurvePruefen(x, y);
    if (!h.fehler.isEmpty())
        return h;
    const double halb = aepX / 2;
    // Checked before yBei(), which would otherwise return an end value for a volume outside the
    // curve.
    if (!std::isfinite(halb) || halb < x.first() || halb > x.last()) {
        h.fehler = QStringLiteral("Das halbe Äquivalenzvolumen liegt außerhalb der Messwerte.");
        return h;
    }
    h.gefunden = true;
    h.volumen = halb;
    h.ph = yBei(x, y, halb);
    // pH = pKS + lg([A-]/[HA]) is pKS where half the acid is neutralised;
    // it holds while [H+] is small against the concentrations, which the
    // starting pH and the buffer rise up to half the volume indicate.
    const QVector<double> d1 = ersteAbleitung(x, y);
    const bool steigend = d1[steilsterIndex(d1)] > 0;
    // A start at pH 2.9 and 4.7 at half the volume qualify. If the test fails the point still
    // counts as found, but ph is then a plain reading and not a pKS.
    h.schwacheSaeure = steigend && y.first() >= 1.8 && y.first() <= 7 && h.ph - y.first() >= 0.8;
    return h;
}

} // namespace evaluation
