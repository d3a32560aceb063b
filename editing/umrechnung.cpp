// The fixed functions of the value transformation and the texts of their
// dialogs and messages.
#include "editing/umrechnung.h"

#include "numbers/zahllesen.h"

#include <cmath>

namespace editing {

// The declaration in the header gives this constant external linkage; without it, a const at
// namespace level would be visible in this source only.
const QString urWerteHinweis = QStringLiteral("Es werden die ursprünglichen Messwerte geladen!");

QString achsenBuchstabe(Achse achse)
{
    return achse == Achse::X ? QStringLiteral("X") : QStringLiteral("Y");
}

// The position of a name becomes its radio button id and then its Umrechnungsart, so the order
// must follow the enum.
QStringList umrechnungsNamen()
{
    return {QStringLiteral("f * Wert"), QStringLiteral("a + Wert"), QStringLiteral("1/Wert"),
            QStringLiteral("1/(Wert)²"), QStringLiteral("ln(Wert)"), QStringLiteral("lg(Wert)"),
            QStringLiteral("10^Wert"), QStringLiteral("Formel X^a+b*X+c")};
}

namespace {

// The row number is the integer value of the kind. Titles and labels are read as UTF-8, which the
// ² in them needs.
struct ArtText
{
    const char *titel;      // %1 is "X" or "Y"
    const char *labelX;
    const char *labelY;
    const char *schluesselX;
    const char *schluesselY;
};

// One row per kind; the labels of X and Y differ in more than the letter
// (a blank before "!" in some of them), so both are spelled out.
const ArtText artTexte[umrechnungsArtenAnzahl] = {
    {"f * %1-Wert", "Faktor f: ", "Faktor f: ", "f_mal_x", "f_mal_y"},
    {"a + %1-Wert", "Summand a: ", "Summand a: ", "a_plus_x", "a_plus_y"},
    {"1/%1-Wert", "<b>Berechne 1/(X-Wert) !</b>", "<b>Berechne 1/(Y-Wert) !</b>", "Kehrwert_X", "Kehrwert_Y"},
    {"1/(%1-Wert)²", "<b>Berechne 1/(X-Wert)² !</b>", "<b>Berechne 1/(Y-Wert)² !</b>", "Kehrwert_X*X", "Kehrwert_Y*Y"},
    {"ln(%1-Wert)", "<b>Berechne ln(X-Wert)!</b>", "<b>Berechne ln(Y-Wert)!</b>", "ln_Xwert", "ln_Ywert"},
    {"lg10(%1-Wert)", "<b>Berechne lg(X-Wert)!</b>", "<b>Berechne lg(Y-Wert) !</b>", "lg10_Xwert", "lg10_Ywert"},
    {"10^(%1-Wert)", "<b>Berechne 10^(X-Wert)!</b>", "<b>Berechne 10^(Y-Wert)!</b>", "10^Xwert", "10^Ywert"},
    {"%1-Werte: %1^a + b*%1 + c ", "<b> ^a*(b)+(c) :</b>", "<b> ^a*(b)+(c) :</b>", "XFormel", "YFormel"},
};

// Six significant digits for display only: 0.123456789 is shown as 0.123457 and 1000000 as 1e+06.
// The calculation uses the full value.
QString gText(double v)
{
    return QString::number(v, 'g', 6);
}

// Called only after ausserhalb() has found a value, so the default branch stands for Lg. Each text
// ends with a line break, which puts the appended urWerteHinweis on its own line.
data::Meldung undefiniert(Umrechnungsart art, Achse achse)
{
    const QString a = achsenBuchstabe(achse);
    switch (art) {
    case Umrechnungsart::Kehrwert:
        return {QStringLiteral("Messwert = 0"),
                QStringLiteral("Abbruch, da %1-Wert = 0 ! [1/0 nicht definiert]\n").arg(a)};
    case Umrechnungsart::KehrwertQuadrat:
        return {QStringLiteral("Messwert = 0"),
                QStringLiteral("Abbruch, da %1-Wert = 0 ! [1/0² nicht definiert]\n").arg(a)};
    case Umrechnungsart::Ln:
        return {QStringLiteral("Messwert <= 0"),
                QStringLiteral("Abbruch, da %1-Wert <= 0 ! [ln(0) nicht definiert]\n").arg(a)};
    default:
        return {QStringLiteral("Messwert <= 0"),
                QStringLiteral("Abbruch, da %1-Wert <= 0 ! [lg(0) nicht definiert]\n").arg(a)};
    }
}

// Whether the function is undefined at v, as its table says.
bool ausserhalb(Umrechnungsart art, double v)
{
    // -0.0 counts as 0 here. A NaN fails each of these comparisons and is stopped later by the
    // finite check in werteBerechnen().
    switch (art) {
    case Umrechnungsart::Kehrwert:
    case Umrechnungsart::KehrwertQuadrat:
        return v == 0.0;
    case Umrechnungsart::Ln:
    case Umrechnungsart::Lg:
        return v <= 0.0;
    default:
        return false;
    }
}

double funktion(Umrechnungsart art, double v, double parameter)
{
    switch (art) {
    case Umrechnungsart::Faktor: return parameter * v;
    case Umrechnungsart::Summand: return v + parameter;
    case Umrechnungsart::Kehrwert: return 1.0 / v;
    // The square of a tiny value can underflow: 1e-200 squared is 0, the quotient becomes
    // infinite, and werteBerechnen() stops there.
    case Umrechnungsart::KehrwertQuadrat: return 1.0 / (v * v);
    case Umrechnungsart::Ln: return std::log(v);
    // The quotient can differ from std::log10 in the last bits: for 1000 it typically gives
    // 2.9999999999999996 instead of 3.
    case Umrechnungsart::Lg: return std::log(v) / std::log(10.0);
    case Umrechnungsart::Zehnhoch: return std::pow(10.0, v);
    case Umrechnungsart::Formel: break;
    }
    // Reached only for Formel, which is computed by formelUmrechnen(); the value is returned
    // unchanged.
    return v;
}

// Builds the plain text of the axis label, such as "2.5 * X" for the factor 2.5; werteBerechnen()
// adds the red colour.
QString operation(Umrechnungsart art, Achse achse, double parameter)
{
    const QString a = achsenBuchstabe(achse);
    switch (art) {
    case Umrechnungsart::Faktor: return gText(parameter) + QStringLiteral(" * ") + a;
    case Umrechnungsart::Summand: return gText(parameter) + QStringLiteral(" + ") + a;
    case Umrechnungsart::Kehrwert: return QStringLiteral("1/") + a;
    case Umrechnungsart::KehrwertQuadrat: return QStringLiteral("1/") + a + QStringLiteral("²");
    case Umrechnungsart::Ln: return QStringLiteral("ln(") + a + QStringLiteral(")");
    case Umrechnungsart::Lg: return QStringLiteral("lg10(") + a + QStringLiteral(")");
    case Umrechnungsart::Zehnhoch: return QStringLiteral("10^") + a;
    case Umrechnungsart::Formel: break;
    }
    return QString();
}

} // namespace

UmrechnungsDialog umrechnungsDialog(Umrechnungsart art, Achse achse)
{
    // The index is not checked, so art must be one of the eight enum values.
    const ArtText &t = artTexte[int(art)];
    const bool x = achse == Achse::X;
    UmrechnungsDialog d;
    // arg() replaces every %1, so the formula title becomes "X-Werte: X^a + b*X + c ".
    d.titel = QString::fromUtf8(t.titel).arg(achsenBuchstabe(achse));
    d.label = QString::fromUtf8(x ? t.labelX : t.labelY);
    d.schluessel = QString::fromUtf8(x ? t.schluesselX : t.schluesselY);
    switch (art) {
    case Umrechnungsart::Faktor:
        // The presets 1 and 0 are neutral: confirming them unchanged leaves the values as they
        // are.
        d.vorgabe = QStringLiteral("1");
        break;
    case Umrechnungsart::Summand:
        d.vorgabe = QStringLiteral("0");
        break;
    case Umrechnungsart::Formel:
        d.kopf = QStringLiteral("<b>Eingabeschema (b und c in Klammern!)</b>");
        d.breite = 360;
        break;
    // The reciprocals, logarithms and power of ten need no number, so only their text is shown.
    default:
        d.eingabe = false;
        break;
    }
    return d;
}

// The reverse of the key chosen in umrechnungsDialog(), read from the same table. Whole keys are
// compared, case included, so "Kehrwert_X" does not match "Kehrwert_X*X".
std::optional<ArtUndAchse> artAusSchluessel(const QString &schluessel)
{
    for (int i = 0; i < umrechnungsArtenAnzahl; ++i) {
        if (schluessel == QLatin1String(artTexte[i].schluesselX))
            return ArtUndAchse{Umrechnungsart(i), Achse::X};
        if (schluessel == QLatin1String(artTexte[i].schluesselY))
            return ArtUndAchse{Umrechnungsart(i), Achse::Y};
    }
    return std::nullopt;
}

data::Meldung nichtDarstellbar(Achse achse, double wert, double ergebnis)
{
    const QString a = achsenBuchstabe(achse);
    // The remaining case is an infinite result of either sign, such as 10^400, which is reported
    // as too large.
    if (std::isnan(ergebnis))
        return {QStringLiteral("Wert nicht definiert"),
                QStringLiteral("Abbruch, da die Umrechnung für den %1-Wert %2 nicht definiert ist!\n")
                    .arg(a, gText(wert)) + urWerteHinweis};
    return {QStringLiteral("Wert zu groß"),
            QStringLiteral("Abbruch, da die Umrechnung für den %1-Wert %2 einen zu großen Wert ergibt!\n")
                .arg(a, gText(wert)) + urWerteHinweis};
}

// All or nothing: the input list stays untouched, and on the first bad result the values computed
// so far are dropped, so a caller never gets a partly transformed list. The label is set only on
// success.
Umrechnung werteBerechnen(Achse achse, const QVector<double> &werte,
                          const std::function<double(double)> &f, const QString &operation)
{
    Umrechnung u;
    u.werte.reserve(werte.size());
    for (double v : werte) {
        const double neu = f(v);
        if (!std::isfinite(neu)) {
            u.status = Umrechnung::Status::Undefiniert;
            u.meldung = nichtDarstellbar(achse, v, neu);
            u.werte.clear();
            return u;
        }
        u.werte.append(neu);
    }
    u.label = QStringLiteral("<font color=red>") + operation + QStringLiteral("</font>");
    return u;
}

// Kinds that take no number return the default, 0 without an error, whatever the text holds.
ParameterEingabe parameterLesen(Umrechnungsart art, const QString &text)
{
    ParameterEingabe p;
    if (art != Umrechnungsart::Faktor && art != Umrechnungsart::Summand)
        return p;
    const std::optional<double> z = numbers::zahlLesen(text);
    if (z) {
        p.wert = *z;
        return p;
    }
    const QString was = art == Umrechnungsart::Faktor ? QStringLiteral("Der Faktor f")
                                                       : QStringLiteral("Der Summand a");
    // The typed text is escaped because the message contains markup; otherwise an input like "<b>"
    // would vanish as a tag. Passing both arguments in one arg() call keeps a typed "%1" from
    // being replaced.
    p.fehler = {QStringLiteral("Eingabe nicht korrekt"),
                QStringLiteral("<b>%1 '%2' ist keine Zahl.</b>\n\nBitte eine Zahl eingeben, "
                               "zum Beispiel 2 oder 0,5.")
                    .arg(was, text.trimmed().toHtmlEscaped())};
    return p;
}

// Checks the whole list for undefined values before computing. For the reciprocal of 1e-310 and 0,
// the message is therefore about the 0, although 1/1e-310 would already overflow at the first
// value.
Umrechnung funktionAnwenden(Umrechnungsart art, Achse achse, const QVector<double> &werte,
                            double parameter)
{
    for (double v : werte) {
        if (ausserhalb(art, v)) {
            Umrechnung u;
            u.status = Umrechnung::Status::Undefiniert;
            u.meldung = undefiniert(art, achse);
            u.meldung.text += urWerteHinweis;
            return u;
        }
    }
    // Capturing by reference is enough because werteBerechnen() calls the function only while it
    // runs and does not keep it.
    return werteBerechnen(achse, werte, [&](double v) { return funktion(art, v, parameter); },
                          operation(art, achse, parameter));
}

} // namespace editing
