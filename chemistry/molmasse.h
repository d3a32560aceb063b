// Molar mass of a sum formula such as CuSO4, 5 H2O, Al2(SO4)3 or CuSO4·5H2O:
// the formula grammar (optional factor, element symbols with optional counts,
// brackets with counts, hydrate parts) and the sum over the element table.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace chemistry {

/// A parsed formula, or the message that stops the calculation.
struct Formel
{
    QString fehlerTitel, fehlerText;    // non-empty: show the warning and ask again
    QString anzeige;                    // d: formula as shown, with "factor " in front
    double faktor = 1;
    QStringList symbole;                // element symbols in order, repeats allowed
    QVector<double> anzahlen;           // count of each symbol
};

/// Parses a formula: blanks removed, leading digits as the factor, "J" read
/// as "I" (iodine), a missing count is 1. Round or square brackets group
/// symbols and take a count after the closing bracket ("Ca(OH)2", nested
/// "K4[Fe(CN)6]"); "·", "*" or "." start a hydrate part with its own leading
/// factor ("CuSO4·5H2O"). The symbols come out flat, with counts multiplied.
///
/// @return the parse; fehlerTitel "leere Formeleingabe" for an empty formula,
///         "Formel: " + d for a character that starts no element symbol, an
///         unmatched or empty bracket (named with its 1-based position in d)
///         or a hydrate dot without a formula beside it.
Formel formelLesen(const QString &eingabe);

struct Molmasse
{
    QString fehlerTitel, fehlerText;    // non-empty: symbol missing in the table
    double wert = 0;                    // g/mol
};

/// Sums atomic mass × count over the symbols of @p f.
///
/// @param atommassen element symbol → atomic mass in u (case-sensitive)
///
/// @return the molar mass, or the message naming the first unknown symbol.
Molmasse molmasseBerechnen(const Formel &f, const QHash<QString, double> &atommassen);

/// The text of the result box: "\n\n<b>M(d) = M [g/mol]</b>\n".
QString molmasseText(const Formel &f, double wert);

} // namespace chemistry
