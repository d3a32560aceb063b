// pH of the solution of one acid or base and of a buffer: the approximation,
// the quadratic equation and the cubic equation with the water included.
#pragma once

#include <QString>

#include <optional>

namespace chemistry {

/// A concentration as typed: "," becomes ".", a text that begins with a
/// letter gets a leading "1" ("e-3" is 1e-3); the value by zahlOderNull().
struct Konzentration
{
    QString text;       // the text after both steps, as the result shows it
    double wert = 0;    // mol/l; 0 when the text is no number
};
Konzentration konzentrationLesen(const QString &eingabe);

/// The positive root x = [H+] (or [OH−]) of x³ + K·x² − (K·c + Kw)·x − K·Kw = 0.
///
/// Found by the secant iteration from √(K·c); when that does not settle on a
/// positive root within 200 steps, by bisection (the cubic has exactly one
/// positive root). Always ends.
///
/// @param pK pKS (or pKB), any finite value
/// @param c concentration in mol/l, > 0
///
/// @return [H+] in mol/l, > 0.
double kubischeWurzel(double pK, double c);

/// Texts of a pH result: the window title, the input line(s), the result lines.
struct PhErgebnis
{
    QString fehler;     // non-empty: nothing was calculated, show this message
    QString titel;
    QString eingabe;
    QString ergebnis;
    QString hinweis;    // non-empty: a note shown below the result (normal weight)
};

/// The title of the "wrong input" warnings of the pH calculator.
inline const QString phFehlerTitel = QStringLiteral("pH-Berechnung");

/// pH of an acid (@p pKS not keinPKS) or base (@p pKB not keinPKB; a base
/// result replaces an acid result) of concentration @p c.
///
/// @return the texts; fehler set when c is not > 0 or neither pK is given.
PhErgebnis phLoesung(const QString &name, double pKS, double pKB, const Konzentration &c);

/// Largest difference (pH units) at which an approximation still counts as
/// valid: beyond it the approximation's value is not shown as a result
/// (solutions) or a note says that the buffer equation does not hold.
constexpr double naeherungsToleranz = 0.05;

/// pH of a buffer pair from its full charge balance: the acid HA (@p cSaeure)
/// and its conjugate base A (@p cBase, brought in with an inert counter-ion)
/// as one monoprotic system with total T = c_B + c_S and counter-ion c_B,
/// solved as one point of the simulation (phLadungsbilanz()).
///
/// @param pKS pKS of the buffer acid, any finite value
/// @param cBase, cSaeure concentrations in mol/l, > 0
///
/// @return the pH, within −3 to 17.
double pufferPhLadungsbilanz(double pKS, double cBase, double cSaeure);

/// German note why the buffer equation gives a wrong pH, or "" when it
/// agrees with the charge balance to naeherungsToleranz.
///
/// The equation assumes that H3O+ and OH- are negligible next to both
/// concentrations. When that fails even for an equimolar 0.1 mol/l buffer of
/// the same pKS, the pKS lies too close to 0 (or 14); when the smaller
/// concentration is below 0.1 mol/l (or the pKS is not to blame), the
/// solution is too dilute. Both reasons may be named.
QString pufferHinweis(double pKS, double cBase, double cSaeure);

/// pH of a buffer by pH = pKS + lg(c_B / c_S), and beside it the pH from the
/// charge balance (pufferPhLadungsbilanz()) with a note when the two differ
/// (pufferHinweis()).
///
/// @return the texts; fehler set when a concentration is not > 0.
PhErgebnis phPuffer(const QString &base, double pKB, const QString &saeure, double pKS,
                    const Konzentration &cBase, const Konzentration &cSaeure);

} // namespace chemistry
