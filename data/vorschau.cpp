// The preview table of foreign measurement files and the value pairs taken
// from it.
#include "data/vorschau.h"
#include "data/csvdatei.h"

#include "numbers/zahllesen.h"

#include <QStringBuilder>

namespace data {

namespace {

// Turns the bytes of a foreign file into rows of text cells and takes number pairs from two of
// their columns. ladeVorschau() reads the file and hands it to the CSV reader or to
// leseVorschau(), which uses line ends only to find the header and deals all words out into rows
// of fixed width. Those rows go to werteAusVorschau() with the two clicked cells; it reads clock
// times through uhrzeitSekunden() and other values through zahlLesen(). Failures travel in the
// `fehler` member, so ok() has to be checked before rows or values are used.
constexpr double sekundenProTag = 24 * 60 * 60;

Meldung vorschauFehler(const QString &text)
{
    return {QStringLiteral("Dateivorschau"), text};
}

/// Digits only, at least one and at most maxStellen.
bool nurZiffern(const QString &text, int maxStellen)
{
    if (text.isEmpty() || text.size() > maxStellen)
        return false;
    for (const QChar c : text) {
        // Compared with '0' to '9' because QChar::isDigit() would also accept the digits of other
        // scripts.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString zelle(const QVector<QStringList> &tabelle, int zeile, int spalte)
{
    // A row or column outside the table reads as an empty text. werteAusVorschau() relies on this
    // when its Y row runs past the end.
    if (zeile < 0 || zeile >= tabelle.size())
        return QString();
    return tabelle.at(zeile).value(spalte);
}

} // namespace

Vorschau leseVorschau(const QByteArray &inhalt, const QString &pfad)
{
    Vorschau v;
    if (istBinaer(inhalt)) {
        v.fehler = vorschauFehler(
            QStringLiteral("Die Datei enthält Binärdaten und keine Messwerte als Text."));
        return v;
    }
    // A file that declares UTF-8 by its byte order mark is read as UTF-8;
    // read as IBM 850 the mark would stand before the first word.
    const bool utf8 = inhalt.startsWith("\xEF\xBB\xBF");
    const QString text = utf8 ? QString::fromUtf8(inhalt.mid(3)) : dekodiere(inhalt, Kodierung::Ibm850);
    const QString kopf = ersteZeile(text);
    v.vorschauKopf = kopf.contains(QLatin1String("Time")) || kopf.contains(QLatin1String("Unit"))
                     || kopf.contains(QLatin1Char(':'));
    // "Time<TAB>U<TAB>I" gives 3 columns; a header without TAB gives 1, so the divisions below
    // never divide by zero. The header's words stay in the text and fill the first cells.
    v.vorschauSpalten = v.vorschauKopf ? kopf.count(QLatin1Char('\t')) + 1 : 2;
    if (v.vorschauSpalten > maxVorschauSpalten) {
        v.fehler = vorschauFehler(QStringLiteral("Die erste Zeile der Datei hat %1 Spalten; "
                                                 "die Vorschau zeigt höchstens %2.")
                                      .arg(v.vorschauSpalten)
                                      .arg(maxVorschauSpalten));
        return v;
    }

    // One cell more than allowed shows that the file is too large without
    // splitting all of it.
    QStringList liste = woerter(text, maxVorschauZellen + 1);
    if (liste.size() > maxVorschauZellen) {
        v.fehler = zuVieleWerte(pfad, maxVorschauZellen, QStringLiteral("Zellen"));
        return v;
    }
    // Rounds up, as a short last row counts too: 5 words in 2 columns are (5 + 1) / 2 = 3 rows.
    // With two or more columns the cell limit already keeps the rows within maxWerte, so this
    // check matters for a single column.
    if ((liste.size() + v.vorschauSpalten - 1) / v.vorschauSpalten > maxWerte) {
        v.fehler = zuVieleWerte(pfad, maxWerte, QStringLiteral("Zeilen"));
        return v;
    }
    for (QString &wort : liste)
        wort.replace(QLatin1Char(','), QLatin1Char('.'));
    // Text made of whitespace alone also ends here, since it yields no words.
    if (liste.isEmpty()) {
        v.fehler = vorschauFehler(QStringLiteral("Die Datei enthält keine Werte."));
        return v;
    }
    const int spalten = v.vorschauSpalten;
    v.zeilen.reserve((liste.size() + spalten - 1) / spalten);
    for (int i = 0; i < liste.size(); i += spalten) {
        // mid() returns fewer words at the end of the list: 5 words in 3 columns give a row of 3
        // and one of 2, which is then padded with one empty cell.
        QStringList zeile = liste.mid(i, spalten);
        while (zeile.size() < spalten)
            zeile.append(QString());
        v.zeilen.append(zeile);
    }
    return v;
}

Vorschau ladeVorschau(const QString &pfad)
{
    const DateiInhalt datei = leseDatei(pfad);
    if (!datei.ok()) {
        Vorschau v;
        v.fehler = datei.fehler;
        return v;
    }
    return istCsvEndung(dateiEndung(pfad)) ? leseCsvVorschau(datei.inhalt, pfad) : leseVorschau(datei.inhalt, pfad);
}

int vorschauTabellenBreite(int spalten)
{
    // Up to two columns take 120 pixels each, wider tables 108: 2 columns give 250, 3 give 360 -
    // 36 + 10 = 334.
    return spalten * 120 - (spalten < 3 ? 0 : 12 * spalten) + 10;
}

QSize vorschauRahmenGroesse(int spalten)
{
    return QSize(vorschauTabellenBreite(spalten) + 95, 415);
}

std::optional<double> uhrzeitSekunden(const QString &text)
{
    const QStringList teile = text.split(QLatin1Char(':'));
    if (teile.size() != 3 || !nurZiffern(teile.at(0), 2) || !nurZiffern(teile.at(1), 2))
        return std::nullopt;
    const QString &sek = teile.at(2);
    const int punkt = sek.indexOf(QLatin1Char('.'));
    const QString ganz = punkt < 0 ? sek : sek.left(punkt);
    const QString bruch = punkt < 0 ? QString() : sek.mid(punkt + 1);
    // A decimal point needs one to nine digits after it, so "10:00:05." is refused. These checks
    // also keep signs and exponents away from zahlLesen().
    if (!nurZiffern(ganz, 2) || (punkt >= 0 && !nurZiffern(bruch, 9)))
        return std::nullopt;
    const int stunden = teile.at(0).toInt();
    const int minuten = teile.at(1).toInt();
    const std::optional<double> sekunden = numbers::zahlLesen(sek);
    if (!sekunden || stunden > 23 || minuten > 59 || *sekunden >= 60)
        return std::nullopt;
    // "10:00:05.5" gives 36000 + 0 + 5.5 = 36005.5; the limits above keep the result below 86400.
    return stunden * 3600.0 + minuten * 60.0 + *sekunden;
}

VorschauWerte werteAusVorschau(const QVector<QStringList> &tabelle, Zelle xZelle, Zelle yZelle,
                               int vorhandeneZeilen)
{
    VorschauWerte w;
    auto gueltig = [&](Zelle z) {
        // The column is checked against the length of its own row. A default Zelle (-1, -1) fails
        // here as well.
        return z.zeile >= 0 && z.zeile < tabelle.size() && z.spalte >= 0
               && z.spalte < tabelle.at(z.zeile).size();
    };
    if (!gueltig(xZelle) || !gueltig(yZelle)) {
        w.fehler = vorschauFehler(QStringLiteral("Die ausgewählte Zelle liegt außerhalb der Tabelle."));
        return w;
    }

    const QString ersterX = zelle(tabelle, xZelle.zeile, xZelle.spalte);
    // The first X cell decides for the whole column; later rows are not looked at to choose
    // between times and numbers.
    w.zeitspalte = ersterX.contains(QLatin1Char(':'));
    std::optional<double> letzteUhrzeit;
    if (w.zeitspalte) {
        // The first row is measured against its own time, so its elapsed time is 0.
        letzteUhrzeit = uhrzeitSekunden(ersterX);
        if (!letzteUhrzeit) {
            w.fehler = vorschauFehler(QStringLiteral("Der erste X-Wert '%1' ist keine Uhrzeit "
                                                     "der Form hh:mm:ss.")
                                          .arg(ersterX));
            return w;
        }
    }

    // Elapsed time: each row adds the step from the previous row's clock time;
    // a step backwards is one over midnight.
    double vergangen = 0;
    // With X clicked in row 2 and Y in row 4 the offset is 2: X row 2 pairs with Y row 4, and the
    // last two X rows find no Y cell. A negative offset never leads above the clicked Y row,
    // because i starts at the X row.
    const int versatz = yZelle.zeile - xZelle.zeile;
    for (int i = xZelle.zeile; i < tabelle.size(); ++i) {
        const QString xText = zelle(tabelle, i, xZelle.spalte);
        const QString yText = zelle(tabelle, i + versatz, yZelle.spalte);
        // An empty cell ends a column or fills a short last row: no value,
        // nothing to report. Any other cell must hold a finite number.
        if (xText.isEmpty() || yText.isEmpty())
            continue;
        const std::optional<double> x = w.zeitspalte ? uhrzeitSekunden(xText) : numbers::zahlLesen(xText);
        const std::optional<double> y = numbers::zahlLesen(yText);
        if (!x || !y) {
            w.uebersprungen.zaehle(i + 1);
            continue;
        }
        double xWert = *x;
        QString xListe = xText;
        if (w.zeitspalte) {
            // From 23:59:50 to 00:00:10 the difference is 10 - 86390 = -86380, and adding 86400
            // makes it 20 seconds. A skipped row leaves letzteUhrzeit alone, so the next step
            // spans the gap and no time is lost.
            double schritt = *x - *letzteUhrzeit;
            if (schritt < 0)
                schritt += sekundenProTag;
            vergangen += schritt;
            letzteUhrzeit = x;
            xWert = vergangen;
            // Only the list text is shortened to six significant digits (12345.67 shows as
            // 12345.7); w.x keeps the full value.
            xListe = QString::number(xWert, 'g', 6);
        }
        w.x.append(xWert);
        w.y.append(*y);
        // x, y and listenZeilen grow together, so one index means the same pair in all three. The
        // size is read before the append: with 3 rows already listed, the first new one is "4. ".
        w.listenZeilen.append(QString::number(vorhandeneZeilen + w.listenZeilen.size() + 1)
                              % QLatin1String(". ") % xListe % QLatin1Char('/') % yText);
    }

    if (w.x.isEmpty()) {
        QString text = QStringLiteral("Unter den ausgewählten Zellen stehen keine Messwerte.");
        if (w.uebersprungen.anzahl > 0)
            text += QLatin1Char('\n') + uebersprungenText(w.uebersprungen) + QLatin1Char('.');
        w.fehler = vorschauFehler(text);
    }
    return w;
}

} // namespace data
