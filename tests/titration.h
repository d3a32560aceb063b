// The computed titration curve the evaluation tests share: 10 ml acetic acid
// (0.1 mol/l, pKS 4.76) titrated with sodium hydroxide (0.1 mol/l).
#pragma once

#include <QVector>

#include <cmath>
#include <random>

namespace titration {

/// pH after @p vMl ml of sodium hydroxide (0.1 mol/l) added to 10 ml of a
/// monoprotic acid (@p pKS, @p c mol/l): the charge balance
/// [H+] + [Na+] = [OH-] + [A-] solved for lg [H+] by bisection.
inline double phEssigsaeure(double vMl, double pKS = 4.76, double c = 0.1)
{
    const double ks = std::pow(10.0, -pKS), kw = 1e-14;
    const double saeure = c * 10 / (10 + vMl), natrium = 0.1 * vMl / (10 + vMl);
    double unten = -14.5, oben = 0.5;
    for (int i = 0; i < 200; ++i) {
        const double mitte = (unten + oben) / 2, h = std::pow(10.0, mitte);
        const double ladung = h + natrium - kw / h - saeure * ks / (ks + h);
        (ladung > 0 ? oben : unten) = mitte;
    }
    return -(unten + oben) / 2;
}

/// Volumes 0 to 20 ml in steps of 0.5 ml (41 values) and their pH.
struct Kurve
{
    QVector<double> ml, ph;
};

inline Kurve essigsaeure()
{
    Kurve k;
    for (int i = 0; i <= 40; ++i) {
        k.ml << i * 0.5;
        k.ph << phEssigsaeure(i * 0.5);
    }
    return k;
}

/// Normally distributed noise from a fixed seed: std::mt19937 (whose output
/// the standard fixes) and Box–Muller, so every library gives the same numbers.
class Rauschen
{
public:
    explicit Rauschen(unsigned seed) : m_gen(seed) {}
    double operator()(double sigma)
    {
        const double u1 = (m_gen() + 0.5) / 4294967296.0, u2 = (m_gen() + 0.5) / 4294967296.0;
        return sigma * std::sqrt(-2 * std::log(u1)) * std::cos(2 * M_PI * u2);
    }

private:
    std::mt19937 m_gen;
};

/// 0 to 20 ml in steps of @p schrittMl, pH of phEssigsaeure() plus noise of
/// standard deviation @p rauschenPh (seed @p seed).
inline Kurve essigsaeureFein(double schrittMl, double rauschenPh = 0, unsigned seed = 1,
                             double pKS = 4.76, double c = 0.1)
{
    Kurve k;
    Rauschen r(seed);
    const int n = int(std::lround(20 / schrittMl));
    for (int i = 0; i <= n; ++i) {
        k.ml << i * schrittMl;
        k.ph << phEssigsaeure(i * schrittMl, pKS, c) + r(rauschenPh);
    }
    return k;
}

} // namespace titration
