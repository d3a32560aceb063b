// The simulation as it was computed before the charge balance was solved
// directly: the balance iteration (charge, acid and titrant balances tested
// in this order, the first that fails by more than 1e-4 corrected by a power
// of its ratio), then each point refined by bisection on the exact charge
// balance around the iteration's value. Kept only as the reference the
// direct solution is compared with; it costs 50–900 ms per curve.
#pragma once

#include "chemistry/simulation.h"
#include "numbers/zahllesen.h"
#include "numbers/zahltext.h"

#include <QVector>

#include <cmath>
#include <optional>

namespace bilanziteration {

namespace detail {

constexpr double kw = 1e-14;
constexpr double kTitrator = 1000;
constexpr double toleranz = 1e-4;
constexpr int maxSchritte = 5000000;

inline bool passt(double ist, double soll) { return std::abs(ist / soll - 1) < toleranz; }

inline double ladungsUeberschuss(int n, const double k[3], double t, double nT, double x)
{
    const double u = kw / x;
    const double b1 = k[0] / x, b2 = n >= 2 ? b1 * k[1] / x : 0, b3 = n >= 3 ? b2 * k[2] / x : 0;
    const double anionen = t * (b1 + 2 * b2 + 3 * b3) / (1 + b1 + b2 + b3);
    return x + nT * kTitrator / (kTitrator + u) - u - anionen;
}

inline double verfeinern(int n, const double k[3], double t, double nT, double x)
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

} // namespace detail

/// [H+] of one point by the balance iteration and the refinement.
inline std::optional<double> protonenKonzentration(int n, const double k[3], double gesamtSaeure,
                                                   double gesamtTitrator, bool titratorZugegeben)
{
    using namespace detail;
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

/// The curve's Y values as the former simulation computed them (pH, or
/// 14 − pOH for a base, rounded to two decimals), on the same point grid;
/// nothing when a point did not settle. The former pH 7 forced on the middle
/// point of a strong acid is left out: here every point is its solver's.
inline std::optional<QVector<double>> kurve(const chemistry::SimEingabe &e)
{
    const int n = chemistry::protolyseStufen(e);
    const int p = chemistry::punktAnzahl(e);
    const double k[3] = {std::pow(10.0, -e.pK1), std::pow(10.0, -e.pK2), std::pow(10.0, -e.pK3)};
    const double v0 = e.vTitrandMl / 1000;
    const long long zehntel = std::llround(e.schrittMl * 10);
    QVector<double> ph;
    for (int i = 0; i < p; ++i) {
        const double vt = static_cast<double>(i * zehntel) / 10 / 1000;
        const std::optional<double> h = protonenKonzentration(n, k, e.cTitrand * v0 / (v0 + vt),
                                                              e.cTitrator * vt / (v0 + vt), i > 0);
        if (!h)
            return std::nullopt;
        const double wert = -std::log10(*h);
        ph << numbers::zahlOderNull(numbers::zahlText(e.base ? 14 - wert : wert, 2));
    }
    return ph;
}

} // namespace bilanziteration
