// The computed titration curve the evaluation tests share: 10 ml acetic acid
// (0.1 mol/l, pKS 4.76) titrated with sodium hydroxide (0.1 mol/l).
#pragma once

#include <QVector>

#include <cmath>

namespace titration {

/// pH after @p vMl ml of sodium hydroxide: the charge balance
/// [H+] + [Na+] = [OH-] + [Ac-] solved for lg [H+] by bisection.
inline double phEssigsaeure(double vMl)
{
    const double ks = std::pow(10.0, -4.76), kw = 1e-14;
    const double saeure = 0.1 * 10 / (10 + vMl), natrium = 0.1 * vMl / (10 + vMl);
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

} // namespace titration
