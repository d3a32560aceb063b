// Fitting the neutralisation simulation to a measured pH curve: pKS (and an
// optional second pKS) and the acid's concentration by least squares against
// the simulation's charge balance, with standard errors.
#pragma once

#include <QString>
#include <QVector>

namespace chemistry {

/// What the fit starts from and what it keeps fixed.
struct AnpassungsEingabe
{
    QVector<double> xMl, ph;        ///< the measured curve (ml of NaOH, pH)
    double cTitrator = 0.1;         ///< concentration of the NaOH, mol/l (fixed)
    double vTitrandMl = 10;         ///< volume of the acid solution, ml (fixed)
    bool zweiteStufe = false;       ///< also fit a second pKS
    double pK1Start = 0, pK2Start = 0, cStart = 0;  ///< start values (c in mol/l)
};

/// The fitted parameters.
struct Anpassung
{
    bool konvergiert = false;
    QString fehler;                 ///< German reason when not converged
    double pK1 = 0, pK1Fehler = 0;
    double pK2 = 0, pK2Fehler = 0;  ///< 0 without a second step
    double c = 0, cFehler = 0;      ///< mol/l
    double streuung = 0;            ///< residual standard deviation in pH
    int iterationen = 0;
};

/// pH of the model curve after @p vMl ml of titrant.
///
/// @param pK2 0 for a monoprotic acid
/// @param c acid concentration in mol/l
///
/// @return the pH of the exact charge balance (phLadungsbilanz()).
double modellPh(double pK1, double pK2, double c, double cTitrator, double vTitrandMl, double vMl);

/// The default start: the first equivalence volume Ve from the steepest step
/// (its half when a second pKS is fitted: that step is then usually the
/// second equivalence point), pKS1 as the pH at Ve/2, pKS2 as the pH at
/// 3/2·Ve, c = cTitrator · Ve / V.
///
/// @return @p e with the three start values set; cStart stays 0 when the
///         curve has fewer than 3 values or X does not rise.
AnpassungsEingabe startwerte(AnpassungsEingabe e);

/// Levenberg–Marquardt fit of pKS1 (pKS2) and lg c with a forward-difference
/// Jacobian; standard errors from s²·(JᵀJ)⁻¹ at the minimum, s² = SSR/(n − p).
///
/// @return the fit; konvergiert false with a German reason when there are
///         too few values, the start is unusable, the iteration leaves the
///         sensible range (pKS −2 to 16, c 1e-6 to 10 mol/l) or does not settle
///         within 200 steps.
Anpassung simulationAnpassen(const AnpassungsEingabe &e);

} // namespace chemistry
