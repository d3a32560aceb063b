// Parsing sum formulas and summing atomic masses.
#include "chemistry/molmasse.h"

#include <QPair>

namespace chemistry {

namespace {

const QString wiederholen = QStringLiteral("\n<b>Eingabe wiederholen!</b>");

// Reads a run of decimal digits of any script (QChar::isDigit) from s at i
// and advances i past it; no digits give @p sonst.
double zahlLesen(const QString &s, int &i, double sonst)
{
    if (i >= s.size() || !s.at(i).isDigit())
        return sonst;
    double n = 0;
    for (; i < s.size() && s.at(i).isDigit(); ++i)
        n = n * 10 + s.at(i).digitValue();
    return n;
}

bool istHydratPunkt(QChar c)
{
    return c == QChar(0x00B7) || c == QLatin1Char('*') || c == QLatin1Char('.');
}

// One bracket level while parsing: the symbols read so far with their counts,
// and the opening bracket with its 0-based position (none at the top level).
struct Ebene
{
    QVector<QPair<QString, double>> teile;
    QChar klammer;
    int stelle = -1;
};

QString stelleText(int i)
{
    return QString::number(i + 1);
}

// The formula after blanks and leading factor: element symbols with counts,
// brackets "(…)n" or "[…]n" nested to any depth, and hydrate parts after
// "·", "*" or "." each with its own leading factor. The levels are kept on an
// explicit stack so that deep nesting cannot exhaust the call stack.
// @return an empty text, or the bold message that stops the parse
QString zerlegen(const QString &s, QStringList &symbole, QVector<double> &anzahlen)
{
    QVector<Ebene> stapel(1);
    int teilAnfang = 0;                   // first entry of the current hydrate part
    double teilFaktor = 1;
    int letzterPunkt = -1;                // position of the last hydrate dot
    auto teilAbschliessen = [&] {
        auto &oben = stapel[0].teile;
        for (int k = teilAnfang; k < oben.size(); ++k)
            oben[k].second *= teilFaktor;
        teilAnfang = oben.size();
    };
    // A count of 0 would drop its part from the sum without a word.
    const auto nullAnzahl = [&](int i) {
        return QStringLiteral("<b>Die Anzahl 0 an Stelle ") + stelleText(i) + QStringLiteral(" ist nicht erlaubt!</b>");
    };
    const auto fehltFormel = [&](int i) {
        return QStringLiteral("<b>Nach '") + s.at(i) + QStringLiteral("' an Stelle ") + stelleText(i)
            + QStringLiteral(" fehlt eine Formel!</b>");
    };
    for (int i = 0; i < s.size();) {
        const QChar c = s.at(i);
        if (c.isUpper()) {
            // "J" is read as "I" (German "Jod"); the shown formula keeps the J.
            QString symbol(c == QLatin1Char('J') ? QChar(QLatin1Char('I')) : c);
            if (++i < s.size() && s.at(i).isLower())
                symbol += s.at(i++);
            const int ziffer = i;
            const double n = zahlLesen(s, i, 1);
            if (n == 0)
                return nullAnzahl(ziffer);
            stapel.last().teile.append({symbol, n});
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[')) {
            stapel.append(Ebene{{}, c, i++});
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']')) {
            const QChar auf = c == QLatin1Char(')') ? QLatin1Char('(') : QLatin1Char('[');
            if (stapel.size() == 1)
                return QStringLiteral("<b>Zur Klammer '") + c + QStringLiteral("' an Stelle ") + stelleText(i)
                    + QStringLiteral(" fehlt die öffnende Klammer!</b>");
            const Ebene innen = stapel.takeLast();
            if (innen.klammer != auf)
                return QStringLiteral("<b>Die Klammer '") + c + QStringLiteral("' an Stelle ") + stelleText(i)
                    + QStringLiteral(" passt nicht zu '") + innen.klammer + QStringLiteral("' an Stelle ")
                    + stelleText(innen.stelle) + QStringLiteral("!</b>");
            if (innen.teile.isEmpty())
                return QStringLiteral("<b>Die Klammer an Stelle ") + stelleText(innen.stelle)
                    + QStringLiteral(" ist leer!</b>");
            const int ziffer = ++i;
            const double n = zahlLesen(s, i, 1);
            if (n == 0)
                return nullAnzahl(ziffer);
            for (auto t : innen.teile)
                stapel.last().teile.append({t.first, t.second * n});
        } else if (istHydratPunkt(c) && stapel.size() == 1) {
            if (stapel[0].teile.size() == teilAnfang)
                return QStringLiteral("<b>Vor '") + c + QStringLiteral("' an Stelle ") + stelleText(i)
                    + QStringLiteral(" fehlt eine Formel!</b>");
            teilAbschliessen();
            letzterPunkt = i++;
            const int ziffer = i;
            teilFaktor = zahlLesen(s, i, 1);
            if (teilFaktor == 0)
                return nullAnzahl(ziffer);
            if (i < s.size() && istHydratPunkt(s.at(i)))
                return fehltFormel(letzterPunkt);
        } else {
            return QStringLiteral("<b>'") + c + QStringLiteral("' ist kein gültiges Elementsymbol!</b>");
        }
    }
    if (stapel.size() > 1)
        return QStringLiteral("<b>Die Klammer '") + stapel.last().klammer + QStringLiteral("' an Stelle ")
            + stelleText(stapel.last().stelle) + QStringLiteral(" wird nicht geschlossen!</b>");
    if (letzterPunkt >= 0 && stapel[0].teile.size() == teilAnfang)
        return fehltFormel(letzterPunkt);
    teilAbschliessen();
    for (const auto &t : stapel[0].teile) {
        symbole << t.first;
        anzahlen << t.second;
    }
    return QString();
}

} // namespace

Formel formelLesen(const QString &eingabe)
{
    Formel f;
    QString s = eingabe;
    s.remove(QLatin1Char(' '));
    int i = 0;
    const double faktor = zahlLesen(s, i, 1);
    const QString faktorText = s.left(i);
    s.remove(0, i);
    if (s.isEmpty()) {
        f.fehlerTitel = QStringLiteral("leere Formeleingabe");
        f.fehlerText = QStringLiteral("<b>Formeleingabe wiederholen!</b>");
        return f;
    }
    if (faktor == 0) {
        f.fehlerTitel = QStringLiteral("Formel: ") + faktorText + QLatin1Char(' ') + s;
        f.fehlerText = QStringLiteral("<b>Der Faktor 0 ist nicht erlaubt!</b>") + wiederholen;
        return f;
    }
    const QString fehler = zerlegen(s, f.symbole, f.anzahlen);
    if (!fehler.isEmpty()) {
        f.fehlerTitel = QStringLiteral("Formel: ") + s;
        f.fehlerText = fehler + wiederholen;
        return f;
    }
    f.faktor = faktor;
    f.anzeige = faktorText.isEmpty() ? s : faktorText + QLatin1Char(' ') + s;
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
