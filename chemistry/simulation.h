// Simulated pH curve of the neutralisation of an acid with sodium hydroxide
// solution (or of a base with hydrochloric acid): the point grid and the
// iterative solution of the mass and charge balances at each point.
#pragma once

#include <QVector>

#include <functional>
#include <optional>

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

/// [H+] (for a base: [OH−]) of one point by the balance iteration: the charge,
/// acid and titrant balances are tested in this order and the first that
/// fails by more than 1e-4 (relative) is corrected by a power of its ratio.
///
/// @param n protolysis steps 1 to 3
/// @param k K1, K2, K3 (10^−pK)
/// @param gesamtSaeure T, total acid (base) in mol/l
/// @param gesamtTitrator N, total titrant in mol/l
/// @param titratorZugegeben false at the first point (no titrant yet)
///
/// @return the concentration; nothing when the iteration has not settled
///         within its bound of steps.
std::optional<double> protonenKonzentration(int n, const double k[3], double gesamtSaeure,
                                            double gesamtTitrator, bool titratorZugegeben);

/// pH of one point from the exact charge balance of the simulation (the root
/// its iteration is refined to), found directly by bisection; fast enough to
/// be evaluated many times, as a fit does.
///
/// @param n protolysis steps 1 to 3
/// @param k K1, K2, K3 (10^−pK)
/// @param gesamtSaeure T, total acid in mol/l (≥ 0)
/// @param gesamtTitrator N, total sodium hydroxide in mol/l (≥ 0)
///
/// @return the pH, within −3 to 17.
double phLadungsbilanz(int n, const double k[3], double gesamtSaeure, double gesamtTitrator);

/// The simulated curve: X in ml of titrant, Y in pH rounded to 2 decimals.
struct SimKurve
{
    QVector<double> xMl, ph;
    bool konvergiert = true;    // false: a point did not settle, the lists are empty
};

/// Runs the simulation over all points; @p fortschritt (may be empty) is
/// told each point index before it is computed.
///
/// @return the curve; empty lists when pK1 is 0 or a point did not settle.
SimKurve simulieren(const SimEingabe &e, const std::function<void(int)> &fortschritt = {});

} // namespace chemistry
