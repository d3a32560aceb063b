// Parsing sum formulas and summing atomic masses.
#include "chemistry/molmasse.h"

namespace chemistry {

namespace {

// Value of a run of decimal digits of any script (QChar::isDigit).
double ziffernWert(const QString &ziffern)
{
    double n = 0;
    for (QChar z : ziffern)
        n = n * 10 + z.digitValue();
    return n;
}

const QString wiederholen = QStringLiteral("\n<b>Eingabe wiederholen!</b>");

} // namespace

Formel formelLesen(const QString &eingabe)
{
    Formel f;
    QString s = eingabe;
    s.remove(QLatin1Char(' '));
    QString faktorText;
    while (!s.isEmpty() && s.at(0).isDigit()) {
        faktorText += s.at(0);
        s.remove(0, 1);
    }
    QString d = s;
    if (s.isEmpty()) {
        f.fehlerTitel = QStringLiteral("leere Formeleingabe");
        f.fehlerText = QStringLiteral("<b>Formeleingabe wiederholen!</b>");
        return f;
    }
    s.replace(QLatin1Char('J'), QLatin1Char('I'));    // German "Jod"
    // Every symbol gets its count: "NaCl" becomes "Na1Cl1".
    for (int i = 1; i < s.size(); ++i)
        if (s.at(i - 1).isLetter() && s.at(i).isUpper())
            s.insert(i, QLatin1Char('1'));
    if (s.at(s.size() - 1).isLetter())
        s.append(QLatin1Char('1'));

    QString anzahl;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isUpper()) {
            if (!anzahl.isEmpty()) {
                f.anzahlen << ziffernWert(anzahl);
                anzahl.clear();
            }
            QString symbol(c);
            if (i + 1 < s.size() && s.at(i + 1).isLower())
                symbol += s.at(++i);
            f.symbole << symbol;
        } else if (c.isDigit()) {
            anzahl += c;
            if (i == s.size() - 1)
                f.anzahlen << ziffernWert(anzahl);
        } else {
            f.fehlerTitel = QStringLiteral("Formel: ") + d;
            f.fehlerText = QStringLiteral("<b>'") + c + QStringLiteral("' ist kein gültiges Elementsymbol!</b>")
                + wiederholen;
            f.symbole.clear();
            f.anzahlen.clear();
            return f;
        }
    }
    if (!faktorText.isEmpty()) {
        d = faktorText + QLatin1Char(' ') + d;
        f.faktor = ziffernWert(faktorText);
    }
    f.anzeige = d;
    return f;
}

Molmasse molmasseBerechnen(const Formel &f, const QHash<QString, double> &atommassen)
{
    Molmasse m;
    for (int k = 0; k < f.symbole.size(); ++k) {
        const auto it = atommassen.constFind(f.symbole[k]);
        if (it == atommassen.constEnd()) {
            m.fehlerTitel = QStringLiteral("Formel: ") + f.anzeige;
            m.fehlerText = QStringLiteral("<b>Element '") + f.symbole[k]
                + QStringLiteral("' gehört nicht zum Datenbestand!</b>") + wiederholen;
            m.wert = 0;
            return m;
        }
        m.wert += it.value() * f.anzahlen.value(k, 1);
    }
    m.wert *= f.faktor;
    return m;
}

QString molmasseText(const Formel &f, double wert)
{
    return QStringLiteral("\n\n<b>M(") + f.anzeige + QStringLiteral(") = ") + QString::number(wert)
        + QStringLiteral(" [g/mol]</b>\n");
}

} // namespace chemistry
