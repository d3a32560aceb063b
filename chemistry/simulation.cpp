// Neutralisation curve simulation: mass and charge balances of a weak or
// strong, mono- to triprotic acid (or base) with a fully dissociating titrant.
#include "chemistry/simulation.h"

#include "numbers/zahllesen.h"
#include "numbers/zahltext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chemistry {

namespace {

constexpr double kw = 1e-14;
// The titrant NaOH (HCl) is an electrolyte with dissociation constant 1000.
constexpr double kTitrator = 1000;
constexpr double ln10 = 2.302585092994045684;
// Newton steps stop below this change of the pH (quadratic convergence
// takes the last step far below it); the bound of steps only ends a
// search in the rounding noise of the balance.
constexpr double phGenauigkeit = 1e-13;
constexpr int maxSchritte = 200;

// The charge balance of one point with the acid and titrant balances
// solved exactly for x = [H+]:
//   f(x) = x + N·K/(K + Kw/x) − Kw/x − T·n̄(x),
// n̄ the mean charge of the acid's anions, Σ i·β_i / Σ β_i with
// β_i = K1·…·Ki / x^i. f rises strictly with x; its derivative by ln x is
//   x + Kw/x + N·K·u/(K + u)² + T·Var(i),
// all terms positive, the variance of the charge under the weights β_i.
struct Ladungsbilanz
{
    int n;
    const double *k;
    double t, nT;

    struct Wert
    {
        double f, ableitung;    // ableitung: df/dpH, negative
    };

    Wert bei(double ph) const
    {
        const double x = std::exp(-ph * ln10), u = kw / x, y = 1 / x;
        const double b1 = k[0] * y, b2 = n >= 2 ? b1 * k[1] * y : 0, b3 = n >= 3 ? b2 * k[2] * y : 0;
        const double s0 = 1 + b1 + b2 + b3, s1 = b1 + 2 * b2 + 3 * b3, s2 = b1 + 4 * b2 + 9 * b3;
        const double mittel = s1 / s0;
        const double varianz = std::max(0.0, s2 / s0 - mittel * mittel);
        const double titrator = kTitrator + u;
        const double f = x + nT * kTitrator / titrator - u - t * mittel;
        const double dLnX = x + u + nT * kTitrator * u / (titrator * titrator) + t * varianz;
        return {f, -ln10 * dLnX};
    }
};

// The root of the balance in pH: first a bracket, widened from @p start in
// doubling steps towards the root but not beyond @p grenzeUnten and
// @p grenzeOben (a root outside gives that limit), then Newton steps inside
// the bracket, a bisection in place of any step that would leave it or
// would not halve the step before. Not a number when the balance itself is
// not finite (inputs not finite).
double wurzel(const Ladungsbilanz &b, double start, double grenzeUnten, double grenzeOben)
{
    // f > 0 below the root (too much H+), f < 0 above it.
    double unten = std::clamp(start, grenzeUnten, grenzeOben);
    Ladungsbilanz::Wert wu = b.bei(unten);
    if (!std::isfinite(wu.f))
        return std::numeric_limits<double>::quiet_NaN();
    double oben = unten;
    Ladungsbilanz::Wert wo = wu;
    double weite = 0.5;
    if (wu.f > 0) {
        do {
            unten = oben;
            wu = wo;
            if (unten >= grenzeOben)
                return grenzeOben;
            oben = std::min(unten + weite, grenzeOben);
            wo = b.bei(oben);
            weite *= 2;
        } while (wo.f > 0);
    } else {
        while (wu.f < 0) {
            oben = unten;
            wo = wu;
            if (oben <= grenzeUnten)
                return grenzeUnten;
            unten = std::max(oben - weite, grenzeUnten);
            wu = b.bei(unten);
            weite *= 2;
        }
    }
    if (wu.f == 0)
        return unten;
    if (wo.f == 0)
        return oben;
    // Start at the end nearer to the root by its value.
    const bool vonUnten = std::abs(wu.f) < std::abs(wo.f);
    double ph = vonUnten ? unten : oben;
    Ladungsbilanz::Wert w = vonUnten ? wu : wo;
    double schritt = oben - unten, schrittVorher = schritt;
    for (int i = 0; i < maxSchritte; ++i) {
        const double newton = ph - w.f / w.ableitung;
        if (!(newton > unten && newton < oben) || std::abs(2 * w.f) > std::abs(schrittVorher * w.ableitung)) {
            schrittVorher = schritt;
            schritt = (oben - unten) / 2;
            ph = unten + schritt;
        } else {
            schrittVorher = schritt;
            schritt = ph - newton;
            ph = newton;
        }
        if (std::abs(schritt) < phGenauigkeit)
            break;
        w = b.bei(ph);
        if (w.f == 0)
            break;
        (w.f > 0 ? unten : oben) = ph;
    }
    return ph;
}

} // namespace

double phLadungsbilanz(int n, const double k[3], double gesamtSaeure, double gesamtTitrator)
{
    return wurzel(Ladungsbilanz{n, k, gesamtSaeure, gesamtTitrator}, 7, -3, 17);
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

SimKurve simulieren(const SimEingabe &e, const std::function<void(int)> &fortschritt)
{
    SimKurve kurve;
    const int n = protolyseStufen(e);
    if (n == 0)
        return kurve;
    const int p = punktAnzahl(e);
    const double k[3] = {std::pow(10.0, -e.pK1), std::pow(10.0, -e.pK2), std::pow(10.0, -e.pK3)};
    const double v0 = e.vTitrandMl / 1000;
    // Steps are whole tenths of a ml; X = i · step from integers keeps the
    // values exact decimals (10 ml, not 9.999999999999998).
    const long long zehntel = std::llround(e.schrittMl * 10);
    kurve.xMl.reserve(p);
    kurve.ph.reserve(p);
    // Each point starts from the pH of the one before, which is close to it
    // except at an equivalence point; the limits lie far beyond any school
    // concentration and keep [H+] and [OH−] within double range.
    double ph = 7;
    for (int i = 0; i < p; ++i) {
        if (fortschritt)
            fortschritt(i);
        const double xMl = static_cast<double>(i * zehntel) / 10;
        const double vt = xMl / 1000;
        const Ladungsbilanz bilanz{n, k, e.cTitrand * v0 / (v0 + vt), e.cTitrator * vt / (v0 + vt)};
        ph = wurzel(bilanz, ph, -40, 54);
        if (!std::isfinite(ph)) {
            kurve = SimKurve();
            kurve.konvergiert = false;
            return kurve;
        }
        kurve.xMl << xMl;
        kurve.ph << numbers::zahlOderNull(numbers::zahlText(e.base ? 14 - ph : ph, 2));
    }
    return kurve;
}

} // namespace chemistry
