// Neutralisation curve simulation: mass and charge balances of a weak or
// strong, mono- to triprotic acid (or base) with a fully dissociating titrant.
#include "chemistry/simulation.h"

#include "numbers/zahllesen.h"
#include "numbers/zahltext.h"

#include <cmath>

namespace chemistry {

namespace {

constexpr double kw = 1e-14;
// The titrant NaOH (HCl) is an electrolyte with dissociation constant 1000.
constexpr double kTitrator = 1000;
constexpr double toleranz = 1e-4;
// Ordinary inputs settle within 300000 steps (triprotic acids, points next
// to an equivalence point); the bound only ends
// runs that would never settle.
constexpr int maxSchritte = 5000000;

bool passt(double ist, double soll) { return std::abs(ist / soll - 1) < toleranz; }

// Charge balance with the acid and titrant balances solved exactly for x:
// cations minus anions, rising strictly with x.
double ladungsUeberschuss(int n, const double k[3], double t, double nT, double x)
{
    const double u = kw / x;
    const double b1 = k[0] / x, b2 = n >= 2 ? b1 * k[1] / x : 0, b3 = n >= 3 ? b2 * k[2] / x : 0;
    const double anionen = t * (b1 + 2 * b2 + 3 * b3) / (1 + b1 + b2 + b3);
    return x + nT * kTitrator / (kTitrator + u) - u - anionen;
}

// The balances above hold only to 1e-4 of their largest terms; near an
// equivalence point [H+] and [OH−] are far smaller than those, and the pH
// would be off by tenths. Bisection on the pH around the iteration's value
// finds the exact root of the charge balance.
double verfeinern(int n, const double k[3], double t, double nT, double x)
{
    double unten = -std::log10(x) - 0.5, oben = unten + 1;
    while (unten > -5 && ladungsUeberschuss(n, k, t, nT, std::pow(10.0, -unten)) < 0)
        unten -= 1;
    while (oben < 19 && ladungsUeberschuss(n, k, t, nT, std::pow(10.0, -oben)) > 0)
        oben += 1;
    for (int i = 0; i < 100 && oben - unten > 1e-12; ++i) {
        const double mitte = (unten + oben) / 2;
        (ladungsUeberschuss(n, k, t, nT, std::pow(10.0, -mitte)) > 0 ? unten : oben) = mitte;
    }
    return std::pow(10.0, -(unten + oben) / 2);
}

} // namespace

double phLadungsbilanz(int n, const double k[3], double gesamtSaeure, double gesamtTitrator)
{
    // The charge excess rises strictly with [H+], so it falls with the pH:
    // bisection on the pH between -3 and 17 always brackets the root.
    double unten = -3, oben = 17;
    for (int i = 0; i < 64 && oben - unten > 1e-13; ++i) {
        const double mitte = (unten + oben) / 2;
        (ladungsUeberschuss(n, k, gesamtSaeure, gesamtTitrator, std::pow(10.0, -mitte)) > 0 ? unten : oben) = mitte;
    }
    return (unten + oben) / 2;
}

int protolyseStufen(const SimEingabe &e)
{
    if (e.pK1 == 0)
        return 0;
    if (e.pK2 == 0)
        return 1;
    return e.pK3 == 0 ? 2 : 3;
}

int punktAnzahl(const SimEingabe &e)
{
    const int m = protolyseStufen(e) + 1;
    const double vMaxMl = m * e.cTitrand * e.vTitrandMl / e.cTitrator;
    // The small allowance keeps 20 / 0.1 from becoming 199.99999999999997.
    const long long k = static_cast<long long>(vMaxMl / e.schrittMl * (1 + 1e-12));
    return static_cast<int>(k % 2 == 0 ? k + 1 : k + 2);
}

std::optional<double> protonenKonzentration(int n, const double k[3], double gesamtSaeure,
                                            double gesamtTitrator, bool titratorZugegeben)
{
    // Start values and exponent by the number of steps.
    double x = n == 1 ? 1e-4 : 1e-3;
    double s = n == 1 ? 0.1 : 1e-4;
    double g = 0.1;
    const double e = n == 3 ? 0.3 : 0.5;
    for (int schritt = 0; schritt < maxSchritte; ++schritt) {
        if (!std::isfinite(x) || !std::isfinite(s) || !std::isfinite(g) || x <= 0)
            return std::nullopt;
        const double a1 = k[0] * s / x;
        const double a2 = n >= 2 ? k[1] * a1 / x : 0;
        const double a3 = n >= 3 ? k[2] * a2 / x : 0;
        const double u = kw / x;
        const double w = titratorZugegeben ? kTitrator * g / u : 0;
        const double anionen = u + a1 + 2 * a2 + 3 * a3;
        const double kationen = x + w;
        const double saeure = s + a1 + a2 + a3;
        if (!passt(kationen, anionen))
            x *= std::pow(anionen / kationen, e);
        else if (!passt(saeure, gesamtSaeure))
            s *= std::pow(gesamtSaeure / saeure, e);
        else if (!titratorZugegeben || passt(g + w, gesamtTitrator))
            return verfeinern(n, k, gesamtSaeure, titratorZugegeben ? gesamtTitrator : 0, x);
        else
            g *= std::pow(gesamtTitrator / (g + w), e);
    }
    return std::nullopt;
}

SimKurve simulieren(const SimEingabe &e, const std::function<void(int)> &fortschritt)
{
    SimKurve kurve;
    const int n = protolyseStufen(e);
    if (n == 0)
        return kurve;
    const int p = punktAnzahl(e);
    const int mitte = p / 2;
    const double k[3] = {std::pow(10.0, -e.pK1), std::pow(10.0, -e.pK2), std::pow(10.0, -e.pK3)};
    const double v0 = e.vTitrandMl / 1000;
    // Steps are whole tenths of a ml; X = i · step from integers keeps the
    // values exact decimals (10 ml, not 9.999999999999998).
    const long long zehntel = std::llround(e.schrittMl * 10);
    for (int i = 0; i < p; ++i) {
        if (fortschritt)
            fortschritt(i);
        const double xMl = static_cast<double>(i * zehntel) / 10;
        const double vt = xMl / 1000;
        const double gesamtSaeure = e.cTitrand * v0 / (v0 + vt);
        const double gesamtTitrator = e.cTitrator * vt / (v0 + vt);
        const std::optional<double> h = protonenKonzentration(n, k, gesamtSaeure, gesamtTitrator, i > 0);
        if (!h) {
            kurve = SimKurve();
            kurve.konvergiert = false;
            return kurve;
        }
        double ph = -std::log10(*h);
        // A strong acid (base) is exactly neutral at its equivalence point.
        if (n == 1 && e.pK1 <= 1.3 && i == mitte)
            ph = 7;
        if (e.base)
            ph = 14 - ph;
        kurve.xMl << xMl;
        kurve.ph << numbers::zahlOderNull(numbers::zahlText(ph, 2));
    }
    return kurve;
}

} // namespace chemistry
