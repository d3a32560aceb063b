// Formula automaton, cutting out of a, b and c, and evaluation.
#include "editing/formel.h"

#include "numbers/zahllesen.h"

#include <cmath>

namespace editing {

namespace {

// Character classes, in the column order of the transition table.
enum Klasse { Ziffer, Punkt, Plus, Minus, Mal, Geteilt, Auf, Zu, Hoch, Sonst };

// The returned value doubles as the column index into Zustand::nach, so the enumerators and the
// table columns must keep the same order. Sonst lies after the nine columns and has none of its
// own, so naechster() deals with it before indexing.
Klasse klasse(QChar c)
{
    // Tested ahead of the switch because isDigit() accepts the decimal digits of every script;
    // formelZahl() later maps them to 0 to 9.
    if (c.isDigit())
        return Ziffer;
    switch (c.unicode()) {
    case ',': case '.': return Punkt;
    case '+': return Plus;
    case '-': return Minus;
    case '*': return Mal;
    case '/': case ':': return Geteilt;
    case '(': return Auf;
    case ')': return Zu;
    case '^': return Hoch;
    default: return Sonst;
    }
}

// A row is found by its name, not by its position. A target name that matches no row acts as a
// state in which every further character is rejected, which is how z15 ends a formula.
struct Zustand
{
    const char *name;
    // Next state per class Ziffer … Hoch; "" leads to "zf".
    const char *nach[9];
};

// z1–z5 read the exponent a, z3a–z3d a divisor of it; z6–z9 "*(" and the
// factor b, z8a–z8d its divisor, z10 the closing ")"; z11–z14 "+(" and the
// constant c, z13a–z13d its divisor, z15 the closing ")".
const Zustand tabelle[] = {
    //          digit   point   '+'     '-'     '*'    div     '('    ')'    '^'
    {"z0",   {"",     "",     "z11",  "",     "z6",  "",     "",    "",    "z1"}},
    {"z1",   {"z3",   "z2a",  "z2",   "z2",   "",    "",     "",    "",    ""}},
    {"z2",   {"z3",   "z2a",  "",     "",     "",    "",     "",    "",    ""}},
    {"z2a",  {"z5",   "",     "",     "",     "",    "",     "",    "",    ""}},
    {"z3",   {"z3",   "z4",   "z11",  "",     "z6",  "z3a",  "",    "",    ""}},
    {"z4",   {"z5",   "",     "",     "",     "",    "",     "",    "",    ""}},
    {"z5",   {"z5",   "",     "z11",  "",     "z6",  "z3a",  "",    "",    ""}},
    {"z3a",  {"z3b",  "z3c",  "z3b",  "z3b",  "",    "",     "",    "",    ""}},
    {"z3b",  {"z3b",  "z3c",  "",     "",     "z6",  "",     "",    "",    ""}},
    {"z3c",  {"z3d",  "",     "",     "",     "",    "",     "",    "",    ""}},
    {"z3d",  {"z3d",  "",     "",     "",     "z6",  "",     "",    "",    ""}},
    {"z6",   {"",     "",     "",     "",     "",    "",     "z7",  "",    ""}},
    {"z7",   {"z8",   "z7a",  "z7b",  "z7b",  "",    "",     "",    "",    ""}},
    {"z7a",  {"z9",   "",     "",     "",     "",    "",     "",    "",    ""}},
    {"z7b",  {"z8",   "z7a",  "",     "",     "",    "",     "",    "",    ""}},
    {"z8",   {"z8",   "z9",   "",     "",     "",    "z8a",  "",    "z10", ""}},
    {"z9",   {"z9",   "",     "",     "",     "",    "z8a",  "",    "z10", ""}},
    {"z8a",  {"z8b",  "z8c",  "z8b",  "z8b",  "",    "",     "",    "",    ""}},
    {"z8b",  {"z8b",  "z8d",  "",     "",     "",    "",     "",    "z10", ""}},
    {"z8c",  {"z8d",  "",     "",     "",     "",    "",     "",    "",    ""}},
    {"z8d",  {"z8d",  "",     "",     "",     "",    "",     "",    "z10", ""}},
    {"z10",  {"",     "",     "z11",  "",     "",    "",     "",    "",    ""}},
    {"z11",  {"",     "",     "",     "",     "",    "",     "z12", "",    ""}},
    {"z12",  {"z13",  "z12a", "z12b", "z12b", "",    "",     "",    "",    ""}},
    {"z12a", {"z14",  "",     "",     "",     "",    "",     "",    "",    ""}},
    {"z12b", {"z13",  "z12a", "",     "",     "",    "",     "",    "",    ""}},
    {"z13",  {"z13",  "z14",  "",     "",     "",    "z13a", "",    "z15", ""}},
    {"z14",  {"z14",  "",     "",     "",     "",    "z13a", "",    "z15", ""}},
    {"z13a", {"z13b", "z13c", "z13b", "z13b", "",    "",     "",    "",    ""}},
    {"z13b", {"z13b", "z13d", "",     "",     "",    "",     "",    "z15", ""}},
    {"z13c", {"z13d", "",     "",     "",     "",    "",     "",    "",    ""}},
    {"z13d", {"z13d", "",     "",     "",     "",    "",     "",    "z15", ""}},
};

// States in which an entry may end: "^2" stops in z3, "^1/2" in z3b, "^0,5" in z5, "*(3)" in z10
// and "+(4)" in z15. The start state z0 is not among them, so an empty entry is rejected.
const char *const annehmend[] = {"z3", "z3b", "z3d", "z5", "z10", "z15"};

QString naechster(const QString &zustand, Klasse k)
{
    // Sonst has the value 9 and nach only the indices 0 to 8, so this return must come before the
    // lookup, which would otherwise read past the array.
    if (k == Sonst)
        return QStringLiteral("zf");
    for (const Zustand &z : tabelle) {
        if (zustand == QLatin1String(z.name)) {
            const char *ziel = z.nach[k];
            return *ziel ? QString::fromLatin1(ziel) : QStringLiteral("zf");
        }
    }
    return QStringLiteral("zf");    // z15 has no transitions
}

bool nimmtAn(const QString &zustand)
{
    for (const char *z : annehmend)
        if (zustand == QLatin1String(z))
            return true;
    return false;
}

QString zwischen(const QString &t, int von, int bis)
{
    // The range runs from von up to but not including bis. A closing delimiter that was not found
    // arrives as -1 in bis and has to stop here, because mid() takes a length of -1 as the whole
    // rest of the string.
    if (von < 0 || bis < von)
        return QString();
    return t.mid(von, bis - von);
}

// Replaces a part written as a division by its quotient.
QString quotient(QString teil, bool &durchNull)
{
    // Text without a division goes back exactly as typed, and an absent part stays empty.
    // formelUmrechnen() relies on that to tell an absent part from one with the value 0.
    if (!teil.contains(QLatin1Char('/')) && !teil.contains(QLatin1Char(':')))
        return teil;
    teil.replace(QLatin1Char(':'), QLatin1Char('/'));
    const int strich = teil.indexOf(QLatin1Char('/'));
    const double zaehler = formelZahl(teil.left(strich));
    const double nenner = formelZahl(teil.mid(strich + 1));
    // The flag is set here but not cleared anywhere in this function, so formelZerlegen() can pass
    // the same variable for all three parts and still see a zero divisor in the first.
    if (nenner == 0.0) {
        durchNull = true;
        return QString();
    }
    // The quotient is handed on as text and read again for the evaluation, so the calculation uses
    // the rounded value: "2/3" counts as 0.666667.
    return QString::number(zaehler / nenner, 'g', 6);
}

// Expects t with the axis letters already put in by formelZerlegen(). The sign of the factor moves
// out of its bracket and an unsigned factor gets a plus, so "X^2*(-3)*X+(4)" is shown as
// "X^2-(3)*X+(4)".
QString anzeigeText(QString t, Achse achse)
{
    const QLatin1String malMinus("*(-"), malPlus("*(+"), mal("*("), plusMinus("+(-"), plusPlus("+(+");
    if (t.contains(malMinus)) {
        t.replace(malMinus, QLatin1String("-("));
    } else if (t.contains(malPlus)) {
        t.replace(malPlus, QLatin1String("+("));
    } else {
        const int i = t.indexOf(mal);
        if (i >= 0 && i + 2 < t.size() && t.at(i + 2).isDigit())
            t.replace(mal, QLatin1String("+("));
    }
    if (t.contains(plusMinus))
        t.replace(plusMinus, QLatin1String("-("));
    else if (t.contains(plusPlus))
        t.replace(plusPlus, QLatin1String("+("));
    return QStringLiteral("Umrechnungsformel: ") + achsenBuchstabe(achse) + QStringLiteral(" = ") + t;
}

} // namespace

QString formelOhneLeerzeichen(const QString &eingabe)
{
    // Only the plain space is removed. A tab stays in the text, falls into Sonst and makes the
    // automaton reject the entry.
    QString t = eingabe;
    t.remove(QLatin1Char(' '));
    return t;
}

// Starts in z0 and takes one transition per character. "^2*(3)" runs through z1, z3, z6, z7 and z8
// to z10, which accepts.
FormelPruefung formelPruefen(const QString &formel)
{
    FormelPruefung p;
    QString zustand = QStringLiteral("z0");
    for (int i = 0; i < formel.size(); ++i) {
        zustand = naechster(zustand, klasse(formel.at(i)));
        if (zustand == QLatin1String("zf")) {
            p.zustand = zustand;
            p.fehlerStelle = i;
            return p;
        }
    }
    p.zustand = zustand;
    p.angenommen = nimmtAn(zustand);
    // An entry that merely ends too early is blamed on its last character: "^2*(" stops in z7 and
    // gives index 3. For the empty entry the result is 0 - 1 = -1.
    if (!p.angenommen)
        p.fehlerStelle = formel.size() - 1;
    return p;
}

data::Meldung formelFehlerMeldung(const QString &formel, const FormelPruefung &pruefung)
{
    // The index counts characters of the text that was checked, so formel must be that same text
    // without blanks. The test for -1 keeps at() from being called on an empty entry.
    const QString zeichen = pruefung.fehlerStelle >= 0 ? QString(formel.at(pruefung.fehlerStelle)) : QString();
    return {QStringLiteral("Fehler in Umrechnungsformel"),
            QStringLiteral("Eingabefehler in  ") + formel + QStringLiteral("\n\nFehler:  ") + zeichen
                + QStringLiteral("  (bzw. ein Zeichen weiter/vorher)\n\nFormel neu eingeben!")};
}

double formelZahl(const QString &teil)
{
    // The automaton takes the decimal digits of every script; they are read
    // by their value, like the digits 0 to 9.
    QString t = teil;
    for (QChar &c : t)
        if (c.isDigit())
            c = QChar('0' + c.digitValue());
    return numbers::zahlOderNull(t);
}

// Works on a copy that gains the axis letters step by step. For X, "^1/2*(3)+(4)" becomes
// "X^1/2*(3)*X+(4)" with the parts "1/2", "3" and "4"; the exponent then turns into "0.5".
FormelTeile formelZerlegen(const QString &formel, Achse achse)
{
    FormelTeile f;
    QString t = formel;
    const QString a = achsenBuchstabe(achse);
    const QLatin1String mal("*("), plus("+(");
    if (t.contains(QLatin1Char('^'))) {
        t.prepend(a);
        const int hoch = t.indexOf(QLatin1Char('^'));
        // The factor is looked for first because it stands before the constant: in "^2*(3)+(4)"
        // the exponent has to end at the "*". The search for "+(" instead of a bare "+" keeps the
        // sign of an exponent such as "^+2" from ending it.
        if (t.contains(mal))
            f.a = zwischen(t, hoch + 1, t.indexOf(QLatin1Char('*')));
        else if (t.contains(plus))
            f.a = zwischen(t, hoch + 1, t.indexOf(plus));
        else
            f.a = t.mid(hoch + 1);
    }
    if (t.contains(mal)) {
        // The first ")" closes the factor, as the automaton allows a factor only before the
        // constant. The insertion lies behind that bracket, so the positions used for b in the
        // next step do not move.
        t.insert(t.indexOf(QLatin1Char(')')) + 1, QLatin1Char('*') + a);
        f.b = zwischen(t, t.indexOf(QLatin1Char('(')) + 1, t.indexOf(QLatin1Char(')')));
    }
    // The last pair of brackets is the constant's, since nothing may follow it. With a factor
    // present the first pair would give b instead.
    if (t.contains(plus))
        f.c = zwischen(t, t.lastIndexOf(QLatin1Char('(')) + 1, t.lastIndexOf(QLatin1Char(')')));
    // Built before the quotients are formed, so the status text shows a division as it was typed.
    f.anzeige = anzeigeText(t, achse);
    f.a = quotient(f.a, f.divisionDurchNull);
    f.b = quotient(f.b, f.divisionDurchNull);
    f.c = quotient(f.c, f.divisionDurchNull);
    return f;
}

Umrechnung formelUmrechnen(const QString &eingabe, Achse achse, const QVector<double> &werte)
{
    const QString formel = formelOhneLeerzeichen(eingabe);
    const FormelPruefung p = formelPruefen(formel);
    if (!p.angenommen) {
        Umrechnung u;
        u.status = Umrechnung::Status::Abgelehnt;
        u.meldung = formelFehlerMeldung(formel, p);
        return u;
    }
    const FormelTeile teile = formelZerlegen(formel, achse);
    if (teile.divisionDurchNull) {
        Umrechnung u;
        u.statusText = teile.anzeige;
        u.status = Umrechnung::Status::Undefiniert;
        u.meldung = {QStringLiteral("Division durch 0"),
                     QStringLiteral("Abbruch, da in der Formel durch 0 geteilt wird!\n") + urWerteHinweis};
        return u;
    }
    const double a = formelZahl(teile.a), b = formelZahl(teile.b), c = formelZahl(teile.c);
    // Presence is decided by the text, not by the number: "^0" adds pow(v, 0) = 1, while a missing
    // exponent adds 0. For "^2*(3)+(1)" the value 2 gives 4 + 6 + 1 = 11.
    const auto f = [&](double v) {
        return (teile.a.isEmpty() ? 0.0 : std::pow(v, a)) + (teile.b.isEmpty() ? 0.0 : b * v)
               + (teile.c.isEmpty() ? 0.0 : c);
    };
    // Cuts off the prefix by its length, leaving for example "X = X^2+(4)". The literal must
    // therefore match the one in anzeigeText().
    const QString operation = teile.anzeige.mid(QStringLiteral("Umrechnungsformel: ").size());
    Umrechnung u = werteBerechnen(achse, werte, f, operation);
    u.statusText = teile.anzeige;
    return u;
}

} // namespace editing
