// Content of a sample from an acid-base titration: concentration in mol/l
// and content in g/l.
#pragma once

#include <QString>

namespace chemistry {

struct GehaltEingabe
{
    QString massPKS, probePKS;      // pKS texts; empty for a base
    int basizitaetMass = 1, basizitaetProbe = 1;
    QString konzentration;          // c of the titrant, mol/l
    QString verbrauch;              // consumption at the equivalence point, ml
    QString probeVolumen;           // ml
    QString molareMasse;            // g/mol of the sample
};

struct GehaltErgebnis
{
    QString fehlerTitel, fehlerText;    // non-empty: show the warning, clear the results
    QString zeile1, zeile2;             // "c(Probe) = …", "   Gehalt = …"
};

/// c(Probe) = b_M · V_ÄP · c_M / (b_P · V_P) and Gehalt = M · c(Probe).
///
/// Fields are read by zahlOderNull(). Titrant and sample must be one acid and
/// one base (exactly one pKS text non-empty).
///
/// @return the two result lines, or the warning for the same kind, a sample
///         volume of 0 or a sample basicity of 0.
GehaltErgebnis gehaltBerechnen(const GehaltEingabe &e);

} // namespace chemistry
