// Texts, table and page flow of the report.
#include "bericht/bericht.h"

#include "evaluation/ergebniszeile.h"
#include "numbers/zahltext.h"
#include "plot/bildexport.h"

#include <QFileInfo>

namespace bericht {

namespace {

// The index counts from 0 and the text from 1, so 0 gives " (Kurve 1)". The suffix becomes part of
// the titles that ergebnisMerken compares, which keeps results of different curves apart.
QString kurvenZusatz(int kurve)
{
    return QStringLiteral(" (Kurve %1)").arg(kurve + 1);
}

// "[ml]", or nothing for an empty unit or the placeholder "---".
QString einheitKlammer(const QString &einheit)
{
    const QString e = einheit.trimmed();
    return e.isEmpty() || e == QLatin1String("---") ? QString() : QStringLiteral(" [") + e + QLatin1Char(']');
}

// Six significant digits with a decimal point, whatever the locale; large values switch to
// exponents, so 1234567 becomes "1.23457e+06".
QString wertText(double v)
{
    return QString::number(v, 'g', 6);
}

} // namespace

// The title is the key: a result with a known title overwrites the old one at its place, so
// repeating an evaluation neither duplicates it nor changes the order. A new title goes to the
// end.
void ergebnisMerken(QVector<Ergebnis> &liste, const Ergebnis &e)
{
    for (Ergebnis &alt : liste)
        if (alt.titel == e.titel) {
            alt = e;
            return;
        }
    liste.append(e);
}

// Method and curve are both in the title, so the same method on another curve counts as a separate
// result. Blank equations are dropped.
Ergebnis aepErgebnis(const QString &methode, int kurve, const QPointF &aep, const QString &xEinheit,
                     const QString &yEinheit, const QStringList &gleichungen)
{
    Ergebnis e;
    e.titel = QStringLiteral("Äquivalenzpunkt: ") + methode + kurvenZusatz(kurve);
    e.zeilen << evaluation::ergebnisZeile(QStringLiteral("ÄP"), aep, xEinheit, yEinheit);
    for (const QString &g : gleichungen)
        if (!g.trimmed().isEmpty())
            e.zeilen << g.trimmed();
    e.kurve = kurve;
    e.punkte << aep;
    return e;
}

// Only the curve tells these titles apart, so ergebnisMerken keeps one set of lines per curve.
Ergebnis geradenErgebnis(int kurve, const QStringList &gleichungen)
{
    Ergebnis e;
    e.titel = QStringLiteral("Ausgleichsgeraden") + kurvenZusatz(kurve);
    for (const QString &g : gleichungen)
        if (!g.trimmed().isEmpty())
            e.zeilen << g.trimmed();
    e.kurve = kurve;
    return e;
}

// The points must come in the order of methodenNamen(), since names and points are paired by
// index; a point beyond the names gets an empty name.
Ergebnis vergleichsErgebnis(int kurve, const QVector<evaluation::AepPunkt> &punkte,
                            const QString &xEinheit, const QString &yEinheit)
{
    Ergebnis e;
    e.titel = QStringLiteral("Äquivalenzpunkt: Methodenvergleich") + kurvenZusatz(kurve);
    e.kurve = kurve;
    const QStringList namen = evaluation::methodenNamen();
    e.tabelle << QStringList{QStringLiteral("Methode"), QStringLiteral("ÄP") + einheitKlammer(xEinheit),
                             QStringLiteral("Y") + einheitKlammer(yEinheit), QStringLiteral("Hinweis")};
    for (int i = 0; i < punkte.size(); ++i) {
        const evaluation::AepPunkt &p = punkte[i];
        e.tabelle << QStringList{namen.value(i), p.gefunden ? numbers::kommaZahl(p.x, 3) : QStringLiteral("–"),
                                 p.gefunden ? numbers::kommaZahl(p.y, 2) : QStringLiteral("–"), p.fehler};
        // Methods without a result keep their table row but add no point, so indices into e.punkte
        // need not match the table rows.
        if (p.gefunden)
            e.punkte << QPointF(p.x, p.y);
    }
    const evaluation::AepVergleich v = evaluation::vergleichen(punkte, namen);
    // With the placeholder unit x is empty, and simplified() below closes the double space this
    // leaves in front of the bracket.
    const QString x = xEinheit.trimmed() == QLatin1String("---") ? QString() : xEinheit.trimmed();
    e.zeilen << QStringLiteral("Spannweite: %1 %2 (übereinstimmend bis %3 %2)")
                    .arg(numbers::kommaZahl(v.spanne, 3), x, numbers::kommaZahl(v.toleranz, 3))
                    .simplified()
             << v.urteil;
    return e;
}

// The shares refer to the sum passed in, which is not recomputed here: areas 30 and 90 with a sum
// of 120 give 25 % and 75 %. A sum of 0 shows dashes instead of dividing by zero.
Ergebnis gcErgebnis(const QVector<double> &flaechen, double summe)
{
    Ergebnis e;
    e.titel = QStringLiteral("GC-Flächen (relative Flächeneinheiten FE)");
    e.tabelle << QStringList{QStringLiteral("Fläche"), QStringLiteral("FE"), QStringLiteral("Anteil")};
    for (int k = 0; k < flaechen.size(); ++k)
        e.tabelle << QStringList{QStringLiteral("A%1").arg(k + 1), numbers::zahlText(flaechen[k], 2),
                                 summe == 0 ? QStringLiteral("–")
                                            : numbers::zahlText(flaechen[k] * 100 / summe, 2) + QStringLiteral(" %")};
    e.tabelle << QStringList{QStringLiteral("Summe"), numbers::zahlText(summe, 2),
                             summe == 0 ? QStringLiteral("–") : QStringLiteral("100.00 %")};
    return e;
}

Ergebnis anpassungsErgebnis(int kurve, const chemistry::Anpassung &a, double cTitrator, double vTitrandMl)
{
    Ergebnis e;
    e.titel = QStringLiteral("Angepasste Simulation") + kurvenZusatz(kurve);
    e.kurve = kurve;
    e.zeilen << QStringLiteral("pKS = ") + numbers::mitFehlerText(a.pK1, a.pK1Fehler, 3);
    // A pK2 of exactly 0 stands for "no second stage" and leaves the line out.
    if (a.pK2 != 0)
        e.zeilen << QStringLiteral("pKS2 = ") + numbers::mitFehlerText(a.pK2, a.pK2Fehler, 3);
    e.zeilen << QStringLiteral("c(Säure) = ") + numbers::mitFehlerText(a.c, a.cFehler, 4) + QStringLiteral(" mol/l")
             << QStringLiteral("Streuung der Messwerte um die Kurve: %1 pH").arg(numbers::kommaZahl(a.streuung, 3))
             << QStringLiteral("vorgegeben: c(NaOHaq) = %1 mol/l, V(Säure) = %2 ml")
                    .arg(numbers::kommaZahl(cTitrator, 4), numbers::kommaZahl(vTitrandMl, 2));
    return e;
}

Ergebnis simulationsErgebnis(const chemistry::SimEingabe &e, const QString &name, const QString &titrator)
{
    Ergebnis r;
    r.titel = QStringLiteral("pH-Simulation: ") + name;
    const QString pk = e.base ? QStringLiteral("pKB") : QStringLiteral("pKS");
    QStringList pks{pk + QStringLiteral("1 = ") + numbers::kommaZahl(e.pK1, 2)};
    if (e.pK2 != 0)
        pks << pk + QStringLiteral("2 = ") + numbers::kommaZahl(e.pK2, 2);
    if (e.pK3 != 0)
        pks << pk + QStringLiteral("3 = ") + numbers::kommaZahl(e.pK3, 2);
    // The texts go into one arg() call together, so a percent sign with a digit inside the name is
    // not taken for a placeholder, as it would be with chained calls.
    r.zeilen << pks.join(QStringLiteral(", "))
             << QStringLiteral("c(%1) = %2 mol/l, V = %3 ml")
                    .arg(name, numbers::kommaZahl(e.cTitrand, 4), numbers::kommaZahl(e.vTitrandMl, 2))
             << QStringLiteral("Maßlösung: %1, c = %2 mol/l, Schritt %3 ml")
                    .arg(titrator, numbers::kommaZahl(e.cTitrator, 4), numbers::kommaZahl(e.schrittMl, 2));
    return r;
}

// Falls back from the info text to the file name without its folder, then to a fixed text, so a
// legend entry is never blank.
QString legendenName(int kurve, const QString &info, const QString &datei)
{
    QString name = info.simplified();
    if (name.isEmpty())
        name = QFileInfo(datei).fileName();
    if (name.isEmpty())
        name = QStringLiteral("ohne Angabe");
    return QStringLiteral("Kurve %1: ").arg(kurve + 1) + name;
}

QString titel(const Daten &d)
{
    const QString t = d.info.simplified();
    return t.isEmpty() ? QStringLiteral("Messkurven") : t;
}

QString kopfzeile(const Daten &d)
{
    QString z = QStringLiteral("Datum: ") + d.zeit.toString(QStringLiteral("dd.MM.yyyy, hh:mm")) + QStringLiteral(" Uhr");
    const QString name = QFileInfo(d.datei).fileName();
    if (!name.isEmpty())
        z += QStringLiteral("   Datei: ") + name;
    return z;
}

// Builds a plain list first, header in row 0, then sets it side by side in the given number of
// groups. If all curves are hidden the result is empty, without even a header.
QVector<QStringList> wertetabelle(const QVector<Kurve> &kurven, int gruppen)
{
    QVector<QStringList> t;
    int sichtbar = 0;
    const Kurve *erste = nullptr;
    for (const Kurve &k : kurven)
        if (!k.verborgen) {
            ++sichtbar;
            if (!erste)
                erste = &k;
        }
    if (!erste)
        return t;
    const bool mitKurve = sichtbar > 1;
    QStringList kopf{QStringLiteral("Nr.")};
    if (mitKurve)
        kopf << QStringLiteral("Kurve");
    // The units in the header come from the first visible curve and stand for all the others.
    kopf << QStringLiteral("X") + einheitKlammer(erste->xEinheit) << QStringLiteral("Y") + einheitKlammer(erste->yEinheit);
    t << kopf;
    int nr = 0;
    for (int k = 0; k < kurven.size(); ++k) {
        const Kurve &kurve = kurven[k];
        const int n = std::min(kurve.x.size(), kurve.y.size());
        for (int i = 0; i < n; ++i) {
            // Hidden curves are counted too, so a number keeps its value when curves are hidden:
            // after a hidden curve of 5 values the next one starts at 6.
            ++nr;
            if (kurve.verborgen)
                continue;
            QStringList z{QString::number(nr)};
            if (mitKurve)
                z << QString::number(k + 1);
            z << wertText(kurve.x[i]) << wertText(kurve.y[i]);
            t << z;
        }
    }
    if (gruppen <= 1)
        return t;
    QStringList kopfZeile;
    for (int g = 0; g < gruppen; ++g)
        kopfZeile << kopf;
    QVector<QStringList> neben{kopfZeile};
    QStringList leer;
    for (int c = 0; c < kopf.size(); ++c)
        leer << QString();
    // Numbers run across, not down: 7 values in 3 groups give the rows 1 2 3, 4 5 6 and 7. The
    // last row is filled up with blank cells so that it is as wide as the header.
    for (int i = 1; i < t.size(); i += gruppen) {
        QStringList z;
        for (int g = 0; g < gruppen; ++g)
            z << (i + g < t.size() ? t[i + g] : leer);
        neben << z;
    }
    return neben;
}

QVector<Abschnitt> abschnitte(const Daten &d)
{
    QVector<Abschnitt> liste;
    // Without results the section still appears and says so, whereas steps and value table are
    // left out when empty.
    if (d.ergebnisse.isEmpty())
        liste << Abschnitt{QStringLiteral("Auswertungen"), {QStringLiteral("keine")}, {}};
    for (const Ergebnis &e : d.ergebnisse)
        liste << Abschnitt{e.titel, e.zeilen, e.tabelle};
    if (!d.schritte.isEmpty()) {
        Abschnitt s{QStringLiteral("Bearbeitungsschritte"), {}, {}};
        for (int i = 0; i < d.schritte.size(); ++i)
            s.zeilen << QStringLiteral("%1. ").arg(i + 1) + d.schritte[i];
        liste << s;
    }
    if (d.wertetabelle) {
        const QVector<QStringList> t = wertetabelle(d.kurven, 3);
        if (!t.isEmpty())
            liste << Abschnitt{QStringLiteral("Wertetabelle"), {}, t};
    }
    return liste;
}

QString dateiVorschlag(const QString &wort, const QDateTime &zeit, const QLocale &locale)
{
    // Takes over everything from the first underscore of the picture's suggested name and puts the
    // given word before it, so both names share one pattern.
    const QString bild = plot::bildVorschlag(zeit, locale, false);
    return wort + bild.mid(bild.indexOf(QLatin1Char('_')));
}

// The ending is passed without its dot. Case is ignored, so "a.PDF" stays as it is for "pdf",
// while "a.txt" becomes "a.txt.pdf".
QString mitEndung(const QString &name, const QString &endung)
{
    if (name.endsWith(QLatin1Char('.') + endung, Qt::CaseInsensitive))
        return name;
    return name + QLatin1Char('.') + endung;
}

// Places the blocks from top to bottom in one pass. The result refers to blocks by index and can
// be longer than the input, because a header block is listed again on each page where it is
// repeated.
QVector<Platz> anordnen(const QVector<Block> &bloecke, double startErste, double startWeitere,
                        double seitenEnde)
{
    QVector<Platz> plaetze;
    int seite = 0;
    double y = startErste;
    bool seiteLeer = false;     // the first page already holds the title and the plot
    auto neueSeite = [&]() {
        ++seite;
        y = startWeitere;
        seiteLeer = true;
    };
    for (int i = 0; i < bloecke.size(); ++i) {
        const Block &b = bloecke[i];
        double noetig = b.hoehe;
        // A heading goes to the next page together with the block after it.
        if (b.mitNaechstem && i + 1 < bloecke.size())
            noetig += bloecke[i + 1].hoehe;
        // The check for an empty page keeps a block taller than a page from leaving a blank page
        // before it; it starts at the top and runs past seitenEnde.
        if (y + noetig > seitenEnde && !seiteLeer)
            neueSeite();
        // Repeats the header above a block that opens a new page, except when that block is the
        // header itself. With seitenEnde 800 and startWeitere 50, a row of height 30 at y = 780
        // moves over: a header of height 20 goes to 50, the row to 70, and the next block starts
        // at 100.
        if (seiteLeer && b.kopf >= 0 && b.kopf != i) {
            plaetze << Platz{b.kopf, seite, y};
            y += bloecke[b.kopf].hoehe;
        }
        plaetze << Platz{i, seite, y};
        y += b.hoehe;
        seiteLeer = false;
    }
    return plaetze;
}

} // namespace bericht
