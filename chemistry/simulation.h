// Simulated pH curve of the neutralisation of an acid with sodium hydroxide
// solution (or of a base with hydrochloric acid): the point grid and the
// solution of the mass and charge balances at each point.
#pragma once

#include <QVector>

#include <functional>

namespace chemistry {

/// Input of one simulation. pK values of 0 mean "this step does not exist".
struct SimEingabe
{
    double pK1 = 0, pK2 = 0, pK3 = 0;   // pKS of an acid or pKB of a base
    bool base = false;                  // a base titrated with HCl: Y = 14 − pOH
    double cTitrator = 0.1;             // mol/l
    double cTitrand = 0.1;              // mol/l
    double vTitrandMl = 10;             // ml
    double schrittMl = 0.1;             // step of the titrant, ml (a multiple of 0.1)
};

/// Number of protolysis steps: 0 when pK1 is 0, else 1 to 3.
int protolyseStufen(const SimEingabe &e);

/// Number of points: the range m · V_ÄP1 (m = n + 1) divided by the step,
/// made odd (k + 1 for even k, k + 2 for odd k) so that a middle point exists.
int punktAnzahl(const SimEingabe &e);

/// pH of one point (for a base: pOH) from the charge balance of the
/// simulation, with the acid and titrant balances solved exactly for [H+]:
///
///   [H+] + N·1000/(1000 + Kw/[H+]) = Kw/[H+] + T·Σ i·α_i([H+])
///
/// (the titrant a fully dissociating electrolyte with constant 1000). Its
/// left minus right side rises strictly with [H+], so there is exactly one
/// root; it is found by Newton steps on the pH inside a bracket that
/// bisection closes whenever a step would leave it or gain too little. Fast
/// enough to be evaluated many times, as a fit does.
///
/// @param n protolysis steps 1 to 3
/// @param k K1, K2, K3 (10^−pK)
/// @param gesamtSaeure T, total acid in mol/l (≥ 0)
/// @param gesamtTitrator N, total sodium hydroxide in mol/l (≥ 0)
///
/// @return the pH, within −3 to 17 (a root outside gives the nearer limit).
double phLadungsbilanz(int n, const double k[3], double gesamtSaeure, double gesamtTitrator);

/// The simulated curve: X in ml of titrant, Y in pH rounded to 2 decimals.
struct SimKurve
{
    QVector<double> xMl, ph;
    bool konvergiert = true;    // false: a point has no finite pH (inputs not finite), the lists are empty
};

/// Runs the simulation over all points, each solved from the charge balance
/// as by phLadungsbilanz(), starting from the pH of the point before. No
/// point is set by hand: a strong acid's pH is 7.00 at its equivalence
/// volume by the balance itself, and only at a point that falls on it.
/// @p fortschritt (may be empty) is told each point index before it is
/// computed.
///
/// @return the curve; empty lists when pK1 is 0 or a point has no finite pH.
SimKurve simulieren(const SimEingabe &e, const std::function<void(int)> &fortschritt = {});

} // namespace chemistry
