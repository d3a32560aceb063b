// pH calculation of acids, bases and buffers (25 °C, Kw = 1e-14).
#include "chemistry/phwert.h"

#include "chemistry/tabelle.h"
#include "ui/zahllesen.h"
#include "ui/zahltext.h"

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

QString dreiStellen(double ph) { return zahlText(ph, 3); }

// 14 − pOH, with the pOH rounded to three decimals first, as shown.
QString ausPOH(double pOH) { return QString::number(14 - zahlOderNull(zahlText(pOH, 3))); }

} // namespace

Konzentration konzentrationLesen(const QString &eingabe)
{
    Konzentration k;
    k.text = eingabe;
    k.text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!k.text.isEmpty() && k.text.at(0).isLetter())
        k.text.prepend(QLatin1Char('1'));
    k.wert = zahlOderNull(k.text);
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
    double naeherung = 0;
    QString q, kub, p;
    if (pKS != keinPKS) {
        const double k = std::pow(10.0, -pKS);
        naeherung = 0.5 * (pKS - lg(c.wert));
        q = dreiStellen(-lg(quadratisch(k, c.wert)));
        kub = dreiStellen(-lg(kubischeWurzel(pKS, c.wert)));
        p = QStringLiteral("pKS = ") + QString::number(pKS);
    }
    if (pKB != keinPKB) {
        const double k = std::pow(10.0, -pKB);
        naeherung = 14 - 0.5 * (pKB - lg(c.wert));
        q = ausPOH(-lg(quadratisch(k, c.wert)));
        kub = ausPOH(-lg(kubischeWurzel(pKB, c.wert)));
        p = QStringLiteral("pKB = ") + QString::number(pKB);
    }
    e.eingabe = name + QStringLiteral(": c = ") + c.text + QStringLiteral(" mol/l,  ") + p + QLatin1Char('\n');
    e.ergebnis = QStringLiteral("pH = ") + zahlText(naeherung, 2) + QStringLiteral("  (Näherung)\n")
        + QStringLiteral("pH = ") + q + QStringLiteral("  (quadratische Gleichung)\n")
        + QStringLiteral("pH = ") + kub + QStringLiteral("  (Gleichung 3. Grades)");
    e.titel = e.eingabe.contains(QLatin1String("Ion")) ? QStringLiteral("pH( '") + name + QStringLiteral("' )")
                                                        : QStringLiteral("pH(") + name + QLatin1Char(')');
    return e;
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
    e.ergebnis = QStringLiteral("pH(Puffer) = ") + zahlText(ph, 2) + QStringLiteral("  (Puffergleichung)");
    e.titel = QStringLiteral("pH(Puffersystem)");
    return e;
}

} // namespace chemistry
