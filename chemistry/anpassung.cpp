// Least-squares fit of the simulation to a measured titration curve
// (Levenberg–Marquardt as in Numerical Recipes, 3rd ed., section 15.5.2).
#include "chemistry/anpassung.h"

#include "chemistry/simulation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace chemistry {

namespace {

// Parameters are counted and indexed with std::size_t, the index type of
// std::array; there are at most three.
constexpr std::size_t maxParameter = 3;
using Vektor = std::array<double, maxParameter>;
using Matrix = std::array<Vektor, maxParameter>;

// Parameters in fit order: pKS1, [pKS2,] lg c. The logarithm keeps c positive.
struct Modell
{
    const AnpassungsEingabe &e;
    // lg c always sits at index p() - 1, so t[1] is lg c without a second step and pKS2 with one.
    std::size_t p() const { return e.zweiteStufe ? 3 : 2; }
    double ph(const Vektor &t, double vMl) const
    {
        const double pK2 = e.zweiteStufe ? t[1] : 0;
        return modellPh(t[0], pK2, std::pow(10.0, t[p() - 1]), e.cTitrator, e.vTitrandMl, vMl);
    }
    QVector<double> residuen(const Vektor &t) const
    {
        QVector<double> r(e.xMl.size());
        for (int i = 0; i < r.size(); ++i)
            r[i] = ph(t, e.xMl[i]) - e.ph[i];
        return r;
    }
};

double quadratsumme(const QVector<double> &r)
{
    double s = 0;
    for (double v : r)
        s += v * v;
    return s;
}

// Jacobian of the residuals, forward differences.
QVector<Vektor> jacobi(const Modell &m, const Vektor &t, const QVector<double> &r)
{
    QVector<Vektor> j(r.size());
    for (std::size_t k = 0; k < m.p(); ++k) {
        Vektor u = t;
        // The step grows with the parameter but never falls below 1e-6, so a value near 0 still
        // gets a usable difference: 4.75 gives 4.75e-6, lg c = -1 gives 1e-6.
        const double h = 1e-6 * std::max(1.0, std::abs(t[k]));
        u[k] += h;
        const QVector<double> ru = m.residuen(u);
        for (int i = 0; i < r.size(); ++i)
            j[i][k] = (ru[i] - r[i]) / h;
    }
    return j;
}

// Inverse of the p × p matrix a by Gauss–Jordan with partial pivoting;
// false when it is singular.
bool invertieren(Matrix a, std::size_t p, Matrix &inv)
{
    // inv starts as the identity and undergoes every row operation applied to a; once a has become
    // the identity, inv holds the inverse.
    for (std::size_t i = 0; i < p; ++i)
        for (std::size_t k = 0; k < p; ++k)
            inv[i][k] = i == k ? 1 : 0;
    for (std::size_t s = 0; s < p; ++s) {
        std::size_t piv = s;
        for (std::size_t i = s + 1; i < p; ++i)
            if (std::abs(a[i][s]) > std::abs(a[piv][s]))
                piv = i;
        // The negated comparison rejects a NaN pivot too. inv is then only partly reduced and must
        // not be used.
        if (!(std::abs(a[piv][s]) > 1e-300))
            return false;
        std::swap(a[s], a[piv]);
        std::swap(inv[s], inv[piv]);
        // The pivot is saved first, because the loop overwrites a[s][s] with 1 at k = s; f below
        // is saved for the same reason.
        const double d = a[s][s];
        for (std::size_t k = 0; k < p; ++k) {
            a[s][k] /= d;
            inv[s][k] /= d;
        }
        for (std::size_t i = 0; i < p; ++i) {
            if (i == s)
                continue;
            const double f = a[i][s];
            for (std::size_t k = 0; k < p; ++k) {
                a[i][k] -= f * a[s][k];
                inv[i][k] -= f * inv[s][k];
            }
        }
    }
    return true;
}

Matrix normalMatrix(const QVector<Vektor> &j, std::size_t p)
{
    Matrix a{};
    for (const Vektor &z : j)
        for (std::size_t i = 0; i < p; ++i)
            for (std::size_t k = 0; k < p; ++k)
                a[i][k] += z[i] * z[k];
    return a;
}

bool imBereich(const Vektor &t, std::size_t p)
{
    for (std::size_t k = 0; k < p; ++k)
        if (!std::isfinite(t[k]))
            return false;
    // With p == 2 the slot t[1] holds lg c, which has its own limits in the return, so the pKS
    // test must skip it.
    const bool pkOk = t[0] > -2 && t[0] < 16 && (p == 2 || (t[1] > -2 && t[1] < 16));
    return pkOk && t[p - 1] > -6 && t[p - 1] < 1;
}

Anpassung nichtKonvergiert(const QString &grund)
{
    Anpassung a;
    a.fehler = grund;
    return a;
}

// The parameters, their standard errors and the spread at the minimum.
Anpassung ergebnis(const Modell &m, const Vektor &t, int iterationen)
{
    const std::size_t p = m.p();
    const int n = m.e.xMl.size();
    const QVector<double> r = m.residuen(t);
    // The covariance needs the undamped normal matrix. Damping can hide a dependence between
    // parameters, so a fit that settled may still fail here.
    Matrix kov;
    if (!invertieren(normalMatrix(jacobi(m, t, r), p), p, kov))
        return nichtKonvergiert(QStringLiteral("Die Parameter lassen sich aus dieser Kurve nicht "
                                               "getrennt bestimmen."));
    // levenbergMarquardt() demands at least p + 2 values, so the divisor is 2 or more.
    const double s2 = quadratsumme(r) / (n - int(p));
    Anpassung a;
    a.konvergiert = true;
    a.iterationen = iterationen;
    a.pK1 = t[0];
    a.pK1Fehler = std::sqrt(s2 * kov[0][0]);
    if (m.e.zweiteStufe) {
        a.pK2 = t[1];
        a.pK2Fehler = std::sqrt(s2 * kov[1][1]);
    }
    // c was fitted as its logarithm, so its error is carried over by the derivative: c = 0.1 with
    // an error of 0.01 in lg c gives about 0.0023 mol/l.
    a.c = std::pow(10.0, t[p - 1]);
    // σ(c) = c · ln 10 · σ(lg c)
    a.cFehler = a.c * std::log(10.0) * std::sqrt(s2 * kov[p - 1][p - 1]);
    a.streuung = std::sqrt(s2);
    return a;
}

} // namespace

double modellPh(double pK1, double pK2, double c, double cTitrator, double vTitrandMl, double vMl)
{
    // A pK2 of exactly 0 marks a missing second step and must give the constant 0, not 10^0 = 1.
    const double k[3] = {std::pow(10.0, -pK1), pK2 != 0 ? std::pow(10.0, -pK2) : 0, 0};
    // Mixing dilutes both sides: 10 ml of 0.1 mol/l acid plus 10 ml of 0.1 mol/l titrant give 0.05
    // mol/l each.
    const double gesamt = vTitrandMl + vMl;
    return phLadungsbilanz(pK2 != 0 ? 2 : 1, k, c * vTitrandMl / gesamt, cTitrator * vMl / gesamt);
}

AnpassungsEingabe startwerte(AnpassungsEingabe e)
{
    const QVector<double> &x = e.xMl, &y = e.ph;
    if (x.size() < 3 || x.size() != y.size())
        return e;
    int steilster = -1;
    double groessteSteigung = 0;
    for (int i = 0; i + 1 < x.size(); ++i) {
        // Equal volumes would divide by zero, and lower_bound() below needs rising x. The negated
        // test also stops on NaN.
        if (!(x[i + 1] > x[i]))
            return e;
        const double s = std::abs((y[i + 1] - y[i]) / (x[i + 1] - x[i]));
        if (s > groessteSteigung) {
            groessteSteigung = s;
            steilster = i;
        }
    }
    if (steilster < 0)
        return e;
    // The steepest step of a diprotic acid is usually its second equivalence point.
    const double ve = (x[steilster] + x[steilster + 1]) / 2 / (e.zweiteStufe ? 2 : 1);
    // Takes the first measured pH at or beyond v, without interpolation; past the last volume the
    // clamp yields the last value.
    auto phBei = [&](double v) {
        const int i = int(std::lower_bound(x.begin(), x.end(), v) - x.begin());
        return y[std::clamp(i, 0, int(y.size()) - 1)];
    };
    // A steepest step from 19 to 21 ml means ve = 20 with one pKS, read at 10 ml, and ve = 10 with
    // two, read at 5 and 15 ml.
    e.pK1Start = phBei(ve / 2);
    e.pK2Start = e.zweiteStufe ? phBei(1.5 * ve) : 0;
    e.cStart = e.cTitrator * ve / e.vTitrandMl;
    return e;
}

namespace {

Anpassung levenbergMarquardt(const AnpassungsEingabe &e)
{
    const Modell m{e};
    const std::size_t p = m.p();
    const int n = e.xMl.size();
    const int mindestens = int(p) + 2;
    if (n != e.ph.size() || n < mindestens)
        return nichtKonvergiert(QStringLiteral("Für die Anpassung sind mindestens %1 Messwerte nötig.").arg(mindestens));
    // A cStart left at its default 0 by startwerte() is caught here, before log10 would turn it
    // into minus infinity.
    if (!(e.cStart > 0) || !(e.cTitrator > 0) || !(e.vTitrandMl > 0))
        return nichtKonvergiert(QStringLiteral("Die Kurve liefert keine Startwerte für die Anpassung."));
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(e.xMl[i]) || !std::isfinite(e.ph[i]) || e.xMl[i] < 0)
            return nichtKonvergiert(QStringLiteral("Die Kurve enthält Werte, die keine Volumina "
                                                   "oder pH-Werte sind."));
    // With one pKS, pK2Start lands in slot 1 and is overwritten there by lg c, so lg c must be set
    // second.
    Vektor t{e.pK1Start, e.pK2Start, 0};
    t[p - 1] = std::log10(e.cStart);
    if (!imBereich(t, p))
        return nichtKonvergiert(QStringLiteral("Die Startwerte liegen außerhalb des sinnvollen Bereichs."));
    QVector<double> r = m.residuen(t);
    double ssr = quadratsumme(r);
    double lambda = 1e-3;
    for (int it = 1; it <= 200; ++it) {
        const QVector<Vektor> j = jacobi(m, t, r);
        const Matrix a = normalMatrix(j, p);
        // Residuals are model minus measurement, so g = -Jᵀr points downhill, and the inverse of
        // the damped matrix times g is the step to add to t.
        Vektor g{};
        for (int i = 0; i < n; ++i)
            for (std::size_t k = 0; k < p; ++k)
                g[k] -= j[i][k] * r[i];
        // Try damped steps until one lowers the sum of squares.
        for (;;) {
            Matrix d = a;
            // A small lambda leaves nearly the Gauss–Newton step, a large one shortens it. d is a
            // fresh copy of a on each try, so the factors of rejected tries do not pile up.
            for (std::size_t k = 0; k < p; ++k)
                d[k][k] *= 1 + lambda;
            Matrix inv;
            if (!invertieren(d, p, inv))
                return nichtKonvergiert(QStringLiteral("Die Anpassung findet keine eindeutige Lösung."));
            Vektor neu = t, schritt{};
            for (std::size_t k = 0; k < p; ++k) {
                for (std::size_t l = 0; l < p; ++l)
                    schritt[k] += inv[k][l] * g[l];
                neu[k] += schritt[k];
            }
            // An out-of-range trial is not simulated: its empty residuals count as an infinite
            // sum, so it is rejected like a worse step and retried with stronger damping.
            const QVector<double> rNeu = imBereich(neu, p) ? m.residuen(neu) : QVector<double>();
            const double ssrNeu = rNeu.isEmpty() ? HUGE_VAL : quadratsumme(rNeu);
            if (ssrNeu < ssr) {
                const double gross = std::abs(*std::max_element(schritt.begin(), schritt.begin() + p,
                                                                [](double u, double v) { return std::abs(u) < std::abs(v); }));
                // Settled when no parameter moved by 1e-7 or more, or when the sum fell by less
                // than a 1e-12 share of itself. Only accepted steps are judged.
                const bool fertig = gross < 1e-7 || ssr - ssrNeu < 1e-12 * ssr;
                t = neu;
                r = rNeu;
                ssr = ssrNeu;
                lambda = std::max(lambda / 10, 1e-12);
                if (fertig)
                    return ergebnis(m, t, it);
                break;
            }
            lambda *= 10;
            // No step however small lowers the sum: t is the minimum.
            if (lambda > 1e10)
                return imBereich(t, p) ? ergebnis(m, t, it)
                                       : nichtKonvergiert(QStringLiteral("Die Anpassung läuft aus dem sinnvollen Bereich."));
        }
    }
    return nichtKonvergiert(QStringLiteral("Die Anpassung kommt nach 200 Schritten zu keinem Ergebnis."));
}

} // namespace

Anpassung simulationAnpassen(const AnpassungsEingabe &e)
{
    // Twelve values, two parameters and a sum of squares of 3.6 give a spread of sqrt(3.6 / 10) =
    // 0.6 pH, which is discarded; the result then carries the reason and none of the fitted
    // numbers.
    const Anpassung a = levenbergMarquardt(e);
    // A minimum far from the values is a local one of a wrong start, not a fit.
    if (a.konvergiert && a.streuung > 0.5)
        return nichtKonvergiert(QStringLiteral("Die angepasste Kurve weicht um %1 pH von den Messwerten ab.")
                                    .arg(a.streuung, 0, 'f', 2));
    return a;
}

} // namespace chemistry
