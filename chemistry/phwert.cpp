// pH calculation of acids, bases and buffers (25 °C, Kw = 1e-14).
#include "chemistry/phwert.h"

#include "chemistry/simulation.h"
#include "chemistry/tabelle.h"
#include "numbers/zahllesen.h"
#include "numbers/zahltext.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace chemistry {

namespace {

constexpr double kw = 1e-14;

double lg(double x) { return std::log10(x); }

// f(x) of the cubic equation: charge balance [H+] = [A−] + [OH−] with the
// mass balance of a monoprotic acid, multiplied out.
double kubisch(double x, double k, double c)
{
    return x * x * x + k * x * x - (k * c + kw) * x - k * kw;
}

// [H+] by the quadratic equation with the water neglected; written as
// 2Kc / (K + √(K² + 4Kc)), which equals −K/2 + √(K²/4 + Kc) without the
// cancellation that the latter suffers for strong acids.
double quadratisch(double k, double c)
{
    return 2 * k * c / (k + std::sqrt(k * k + 4 * k * c));
}

QString dreiStellen(double ph) { return numbers::zahlText(ph, 3); }

// 14 − pOH, with the pOH rounded to three decimals first, as shown; then
// written like an acid's pH ("12.00", not "12").
QString ausPOH(double pOH) { return dreiStellen(14 - numbers::zahlOderNull(numbers::zahlText(pOH, 3))); }

// The line of the approximation pH = ½(pKS − lg c) (or 14 − ½(pKB − lg c)).
// It assumes that the acid (base) has reacted only to a small part and that
// the water's own ions are negligible; where its value is further than
// naeherungsToleranz from the cubic equation's, one of the two fails and
// the line names which instead of an absurd value (−2.00 for 0.01 mol/l HCl).
QString naeherungsZeile(double naeherung, double quadratischPh, double kubischPh, bool base)
{
    if (std::abs(naeherung - kubischPh) <= naeherungsToleranz)
        return QStringLiteral("pH = ") + numbers::zahlText(naeherung, 2) + QStringLiteral("  (Näherung)");
    // The quadratic equation drops only the water; if it is right, the
    // approximation failed on the degree of protolysis.
    if (std::abs(quadratischPh - kubischPh) > naeherungsToleranz)
        return QStringLiteral("Näherung gilt nicht: zu verdünnt, die Autoprotolyse des Wassers "
                              "ist nicht vernachlässigbar");
    return base ? QStringLiteral("Näherung gilt nicht: die Base ist weitgehend protoniert")
                : QStringLiteral("Näherung gilt nicht: die Säure ist weitgehend protolysiert");
}

// |buffer equation − charge balance| in pH units.
double pufferAbweichung(double pKS, double cBase, double cSaeure)
{
    return std::abs(pKS + lg(cBase / cSaeure) - pufferPhLadungsbilanz(pKS, cBase, cSaeure));
}

} // namespace

Konzentration konzentrationLesen(const QString &eingabe)
{
    Konzentration k;
    k.text = eingabe;
    k.text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!k.text.isEmpty() && k.text.at(0).isLetter())
        k.text.prepend(QLatin1Char('1'));
    k.wert = numbers::zahlOderNull(k.text);
    return k;
}

double kubischeWurzel(double pK, double c)
{
    const double k = std::pow(10.0, -pK);
    // Secant iteration from the approximation h0 = √(K·c).
    const double h0 = std::pow(10.0, -(pK - lg(c)) / 2);
    double alt = h0 - h0 / 10, neu = h0;
    for (int i = 0; i < 200; ++i) {
        if (std::abs(alt - neu) < 1e-7 * std::abs(alt)) {
            if (alt > 0 && std::isfinite(alt))
                return alt;
            break;
        }
        const double fNeu = kubisch(neu, k, c), fAlt = kubisch(alt, k, c);
        if (fNeu == fAlt)
            break;
        const double naechst = neu - fNeu * (neu - alt) / (fNeu - fAlt);
        alt = neu;
        neu = naechst;
    }
    // The secant may stall or run to a negative root (strong acids start far
    // off); the cubic has one sign change, so exactly one positive root lies
    // between 0 (f < 0) and c + 1 (f > 0 there).
    double unten = 0, oben = c + 1;
    for (int i = 0; i < 400 && oben - unten > 1e-15 * oben; ++i) {
        const double mitte = (unten + oben) / 2;
        (kubisch(mitte, k, c) < 0 ? unten : oben) = mitte;
    }
    return (unten + oben) / 2;
}

PhErgebnis phLoesung(const QString &name, double pKS, double pKB, const Konzentration &c)
{
    PhErgebnis e;
    if (!(c.wert > 0)) {
        e.fehler = QStringLiteral("Die Konzentration '%1' ist nicht korrekt.\n"
                                  "Bitte eine Zahl größer als 0 eingeben!").arg(c.text);
        return e;
    }
    if (pKS == keinPKS && pKB == keinPKB) {
        e.fehler = QStringLiteral("Für '%1' ist weder ein pKS- noch ein pKB-Wert angegeben.").arg(name);
        return e;
    }
    QString naeherung, q, kub, p;
    if (pKS != keinPKS) {
        const double k = std::pow(10.0, -pKS);
        const double quadPh = -lg(quadratisch(k, c.wert)), kubPh = -lg(kubischeWurzel(pKS, c.wert));
        naeherung = naeherungsZeile(0.5 * (pKS - lg(c.wert)), quadPh, kubPh, false);
        q = dreiStellen(quadPh);
        kub = dreiStellen(kubPh);
        p = QStringLiteral("pKS = ") + QString::number(pKS);
    }
    if (pKB != keinPKB) {
        const double k = std::pow(10.0, -pKB);
        const double quadPOH = -lg(quadratisch(k, c.wert)), kubPOH = -lg(kubischeWurzel(pKB, c.wert));
        naeherung = naeherungsZeile(14 - 0.5 * (pKB - lg(c.wert)), 14 - quadPOH, 14 - kubPOH, true);
        q = ausPOH(quadPOH);
        kub = ausPOH(kubPOH);
        p = QStringLiteral("pKB = ") + QString::number(pKB);
    }
    e.eingabe = name + QStringLiteral(": c = ") + c.text + QStringLiteral(" mol/l,  ") + p + QLatin1Char('\n');
    e.ergebnis = naeherung + QLatin1Char('\n')
        + QStringLiteral("pH = ") + q + QStringLiteral("  (quadratische Gleichung)\n")
        + QStringLiteral("pH = ") + kub + QStringLiteral("  (Gleichung 3. Grades)");
    e.titel = e.eingabe.contains(QLatin1String("Ion")) ? QStringLiteral("pH( '") + name + QStringLiteral("' )")
                                                        : QStringLiteral("pH(") + name + QLatin1Char(')');
    return e;
}

double pufferPhLadungsbilanz(double pKS, double cBase, double cSaeure)
{
    // The counter-ion of the base plays the part of the simulation's sodium
    // ion, so the pair is the point of a titration where c_B of the total
    // acid c_B + c_S has been neutralised.
    const double k[3] = {std::pow(10.0, -pKS), 0, 0};
    return phLadungsbilanz(1, k, cBase + cSaeure, cBase);
}

QString pufferHinweis(double pKS, double cBase, double cSaeure)
{
    if (!(pufferAbweichung(pKS, cBase, cSaeure) > naeherungsToleranz))
        return QString();
    // The same pKS in an equimolar 0.1 mol/l buffer, an ordinary school
    // concentration: if the equation fails there too, the pKS is to blame.
    const bool pKSchuld = pufferAbweichung(pKS, 0.1, 0.1) > naeherungsToleranz;
    const bool verduennt = std::min(cBase, cSaeure) < 0.1 || !pKSchuld;
    QStringList gruende;
    if (verduennt)
        gruende << QStringLiteral("die Lösung zu verdünnt ist");
    if (pKSchuld)
        gruende << (pKS < 7 ? QStringLiteral("pKS zu nahe an 0 liegt") : QStringLiteral("pKS zu nahe an 14 liegt"));
    const bool sauer = pufferPhLadungsbilanz(pKS, cBase, cSaeure) < 7;
    return QStringLiteral("Hinweis: Die Puffergleichung gilt hier nicht, weil ") + gruende.join(QStringLiteral(" und "))
        + QStringLiteral(": c(") + (sauer ? QStringLiteral("H3O+") : QStringLiteral("OH-"))
        + QStringLiteral(") ist neben den Konzentrationen von Pufferbase und Puffersäure nicht vernachlässigbar.");
}

PhErgebnis phPuffer(const QString &base, double pKB, const QString &saeure, double pKS,
                    const Konzentration &cBase, const Konzentration &cSaeure)
{
    PhErgebnis e;
    for (const Konzentration *c : {&cBase, &cSaeure})
        if (!(c->wert > 0)) {
            e.fehler = QStringLiteral("Die Konzentration '%1' ist nicht korrekt.\n"
                                      "Bitte eine Zahl größer als 0 eingeben!").arg(c->text);
            return e;
        }
    const double ph = pKS + lg(cBase.wert / cSaeure.wert);
    e.eingabe = base + QStringLiteral(": c = ") + cBase.text + QStringLiteral(" mol/l, ") + QStringLiteral("pKB = ")
        + QString::number(pKB) + QLatin1Char('\n') + saeure.trimmed() + QStringLiteral(": c = ") + cSaeure.text
        + QStringLiteral(" mol/l, ") + QStringLiteral("pKS = ") + QString::number(pKS) + QLatin1Char('\n');
    e.ergebnis = QStringLiteral("pH(Puffer) = ") + numbers::zahlText(ph, 2) + QStringLiteral("  (Puffergleichung)\n")
        + QStringLiteral("pH = ") + numbers::zahlText(pufferPhLadungsbilanz(pKS, cBase.wert, cSaeure.wert), 2)
        + QStringLiteral("  (Ladungsbilanz)");
    e.hinweis = pufferHinweis(pKS, cBase.wert, cSaeure.wert);
    e.titel = QStringLiteral("pH(Puffersystem)");
    return e;
}

} // namespace chemistry
