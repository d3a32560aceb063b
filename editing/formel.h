// The free transformation formula X^a + b·X + c, typed in the compact scheme
// "^a*(b)+(c)": the automaton that checks it character by character, the
// cutting out of a, b and c, the text shown for it, and its evaluation.
#pragma once

#include "editing/umrechnung.h"

#include <QString>
#include <QVector>

namespace editing {

/// The entry as the automaton reads it: every blank removed.
QString formelOhneLeerzeichen(const QString &eingabe);

/// Where the automaton stopped.
struct FormelPruefung
{
    bool angenommen = false;
    QString zustand;            ///< state at the end: "z0" … "z15", or "zf"
    /// Index of the character the rejection names: the one that led to "zf",
    /// or the last one when the entry ended in a state that does not accept;
    /// -1 for an accepted or empty entry.
    int fehlerStelle = -1;
};

/**
 * @brief Runs the formula automaton over @p formel (without blanks).
 *
 * Digits are all characters with the Unicode property of a decimal digit;
 * ',' and '.' are points, '/' and ':' divisions. Accepting states are z3,
 * z3b, z3d, z5, z10 and z15.
 */
FormelPruefung formelPruefen(const QString &formel);

/// The information box "Fehler in Umrechnungsformel" for a rejected entry.
data::Meldung formelFehlerMeldung(const QString &formel, const FormelPruefung &pruefung);

/// The parts of an accepted formula.
struct FormelTeile
{
    QString a, b, c;            ///< exponent, factor, constant; empty when absent
    /// "Umrechnungsformel: X = …" (Y for Y values), for the status bar.
    QString anzeige;
    /// A division in a, b or c has the divisor 0.
    bool divisionDurchNull = false;
};

/**
 * @brief Cuts a, b and c out of an accepted formula and builds its display
 * text. A part written as a division ("1/2", "1:2") is replaced by the
 * quotient in general notation with 6 significant digits.
 *
 * @param formel the entry without blanks, accepted by formelPruefen()
 * @param achse the axis transformed ("X" or "Y" in the texts)
 */
FormelTeile formelZerlegen(const QString &formel, Achse achse);

/// A number of the formula: ',' counts like '.', decimal digits of every
/// script count as their value, and text that is no number counts as 0.
double formelZahl(const QString &teil);

/**
 * @brief Checks, cuts out and evaluates a formula over all values of one axis:
 * v^a + b·v + c, each term 0 when its part is absent.
 *
 * @param eingabe the entry as typed (blanks are removed first)
 * @param achse the axis transformed
 * @param werte all values of the axis, in order
 *
 * @return Abgelehnt with the box "Fehler in Umrechnungsformel" when the
 *         automaton rejects the entry; Undefiniert when a divisor is 0 or
 *         the result for a value is not a finite number (e.g. ^0,5 of a
 *         negative value), naming the first such value; otherwise Ok with
 *         the new values, the status text and the label text.
 */
Umrechnung formelUmrechnen(const QString &eingabe, Achse achse, const QVector<double> &werte);

} // namespace editing
