// Content calculation of a titrated sample.
#include "chemistry/gehalt.h"

#include "numbers/zahllesen.h"

namespace chemistry {

GehaltErgebnis gehaltBerechnen(const GehaltEingabe &e)
{
    GehaltErgebnis r;
    // Both texts empty means two bases, both filled two acids. Before any choice is made both are
    // empty too, so the same warning appears.
    if (e.massPKS.isEmpty() == e.probePKS.isEmpty()) {
        r.fehlerTitel = QStringLiteral("Fehler bei Auswahl");
        r.fehlerText = QStringLiteral("Maßlösung und Probelösung sind von gleicher Art.\n")
            + QStringLiteral("Bitte Auswahl überprüfen und erneut vornehmen!");
        return r;
    }
    const double vAep = numbers::zahlOderNull(e.verbrauch);
    const double cM = numbers::zahlOderNull(e.konzentration);
    const double vP = numbers::zahlOderNull(e.probeVolumen);
    // A molar mass of 0 is let through: c(Probe) does not depend on it, and only the content
    // becomes 0.
    const double m = numbers::zahlOderNull(e.molareMasse);
    // Both would divide by zero and show "inf" or "nan" as a result.
    if (vP == 0 || e.basizitaetProbe == 0) {
        r.fehlerTitel = QStringLiteral("Fehler bei Eingabe");
        r.fehlerText = vP == 0 ? QStringLiteral("Das Probe-Volumen ist 0 oder keine Zahl.\nBitte Eingabe überprüfen!")
                               : QStringLiteral("Die Basizität der Probelösung ist 0.\nBitte Eingabe überprüfen!");
        return r;
    }
    // Equivalence: b_M · n(Maßlösung) = b_P · n(Probe).
    const double cProbe = e.basizitaetMass * vAep * cM / (e.basizitaetProbe * vP);
    // The volume units cancel, so ml need no conversion: 20 ml of 0.1 mol/l against 10 ml of
    // sample, both basicities 1, give 0.2 mol/l, and at 60 g/mol 12 g/l.
    const double gehalt = m * cProbe;
    r.zeile1 = QStringLiteral("c(Probe) = %1 [mol/l]").arg(cProbe, 0, 'g', 6);
    r.zeile2 = QStringLiteral("   Gehalt = %1 [g/l]").arg(gehalt, 0, 'g', 6);
    return r;
}

} // namespace chemistry
