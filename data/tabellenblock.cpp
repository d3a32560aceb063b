// Columns of one run: decimal mark, groups and time per column, units from
// heading, units row or metadata, and the X/Y proposals.
#include "data/tabellenblock.h"

#include "data/tabellenzellen.h"
#include "data/vorschau.h"

#include <cmath>
#include <limits>

namespace data {

namespace {

// Stands for a cell without a usable number. It keeps `werte` as long as the list of rows, so one
// index means the same row in every column. NaN equals nothing, not even itself, so test for it
// with std::isnan().
constexpr double keinWert = std::numeric_limits<double>::quiet_NaN();

// A row shorter than the heading, or an absent units row, reads as empty cells. Only the upper
// bound is checked, so the index must not be negative.
QString zelle(const QStringList &zellen, int i)
{
    return i < zellen.size() ? zellen.at(i) : QString();
}

// The mark most cells of the column show; a cell with both marks
// ("1.013,5") counts for the later one.
QChar dezimalzeichenDerSpalte(const QStringList &zellen)
{
    int komma = 0;
    int punkt = 0;
    for (const QString &z : zellen) {
        const QChar d = dezimalzeichenVon(z);
        komma += d == QLatin1Char(',');
        punkt += d == QLatin1Char('.');
    }
    if (komma == 0 && punkt == 0)
        return QChar();
    // A tie goes to the comma: one "1,5" and one "2.5" give ','. A column without any mark has
    // already returned a null QChar.
    return komma >= punkt ? QLatin1Char(',') : QLatin1Char('.');
}

// Seconds since the first row for a column whose every cell is a date-time
// or every cell a clock time; nothing otherwise. Clock times count forward
// over midnight, as the preview counts them.
bool zeitWerte(const QStringList &zellen, QVector<double> &werte)
{
    // The first pass only decides. One filled cell that fits neither form rules out both, and
    // `werte` is still untouched when the function returns false.
    bool datum = true;
    bool uhr = true;
    bool eine = false;
    for (const QString &z : zellen) {
        if (z.isEmpty())
            continue;
        eine = true;
        datum = datum && datumZeitSekunden(z);
        uhr = uhr && uhrzeitSekunden(z);
    }
    if (!eine || (!datum && !uhr))
        return false;
    werte.clear();
    double erste = keinWert;
    double letzte = keinWert;
    double tage = 0;
    for (const QString &z : zellen) {
        if (z.isEmpty()) {
            // An empty cell keeps its row but leaves `erste` and `letzte` alone, so the next
            // filled cell is compared with the last real time.
            werte << keinWert;
            continue;
        }
        double s = datum ? *datumZeitSekunden(z) : *uhrzeitSekunden(z);
        if (!datum) {
            // `letzte` already contains the days added so far, so `s` is compared with them
            // included. After 23:59:50 (86390), 00:00:10 gives 10 < 86390: a day is added, `s`
            // becomes 86410 and the step is 20 seconds.
            if (!std::isnan(letzte) && s + tage < letzte)
                tage += 86400;
            s += tage;
        }
        if (std::isnan(erste))
            erste = s;
        letzte = s;
        werte << s - erste;
    }
    return true;
}

// The first matching key wins. An absent key gives an empty string, just like a key with an empty
// value.
QString metadatum(const QVector<QPair<QString, QString>> &metadaten, const QString &schluessel)
{
    for (const auto &m : metadaten)
        if (m.first.compare(schluessel, Qt::CaseInsensitive) == 0)
            return m.second;
    return QString();
}

bool hatWerte(const TabellenSpalte &s)
{
    for (double w : s.werte)
        if (!std::isnan(w))
            return true;
    return false;
}

// Keeps the rows that fit the heading and warns once about the others.
QVector<QStringList> passendeZeilen(const RohBlock &roh, QChar trenner, QStringList &warnungen,
                                    int &ersteZeile)
{
    ersteZeile = roh.zeilenNummern.value(0);
    if (roh.kopf.isEmpty())
        return roh.zeilen;
    QVector<QStringList> zeilen;
    int ersteFalsche = 0;
    int falsche = 0;
    int gefunden = 0;
    for (int i = 0; i < roh.zeilen.size(); ++i) {
        // A separator at the end of a row, as some loggers write it, adds
        // empty cells that belong to no column.
        QStringList zeile = roh.zeilen.at(i);
        // Only cells beyond the heading's width are dropped: under three headings, five cells with
        // two empty ones at the end become three. Empty cells within the width stay as missing
        // values.
        while (zeile.size() > roh.kopf.size() && zeile.last().isEmpty())
            zeile.removeLast();
        const int n = zeile.size();
        // A short row is kept, its missing cells later reading as empty through zelle(), unless
        // the separator is a blank. A row that is still too long never fits.
        const bool passt = n == roh.kopf.size() || (n < roh.kopf.size() && trenner != QLatin1Char(' '));
        if (passt) {
            // `ersteZeile` moves to the first row kept, which need not be the first row of the
            // block. `zeilenNummern` must run parallel to `zeilen`.
            if (zeilen.isEmpty())
                ersteZeile = roh.zeilenNummern.at(i);
            zeilen << zeile;
            continue;
        }
        if (falsche++ == 0) {
            ersteFalsche = roh.zeilenNummern.at(i);
            gefunden = n;
        }
    }
    if (falsche == 0)
        return zeilen;
    // The width of the first rejected row selects the text. With commas as separator, "1,5,2,5"
    // under two headings splits into four cells, which points to decimal commas.
    QString text = trenner == QLatin1Char(',') && gefunden > roh.kopf.size()
                       ? QStringLiteral("Zeile %1: Die Werte sind durch Kommas getrennt und enthalten selbst "
                                        "Dezimalkommas, daher lassen sich die Spalten nicht sicher zuordnen "
                                        "(%2 Zellen statt %3).")
                       : QStringLiteral("Zeile %1 hat %2 Zellen, die Überschrift aber %3.");
    text = text.arg(ersteFalsche).arg(gefunden).arg(roh.kopf.size());
    if (falsche > 1)
        text += QStringLiteral(" %1 Zeilen dieser Art wurden nicht gelesen.").arg(falsche);
    else
        text += QStringLiteral(" Die Zeile wurde nicht gelesen.");
    warnungen << text;
    return zeilen;
}

TabellenSpalte spalteAus(const RohBlock &roh, const QVector<QStringList> &zeilen, int nr)
{
    TabellenSpalte s;
    QStringList zellen;
    for (const QStringList &z : zeilen)
        zellen << zelle(z, nr);
    const SpaltenKopf k = spaltenKopf(zelle(roh.kopf, nr));
    s.ueberschrift = zelle(roh.kopf, nr);
    s.name = k.name.isEmpty() ? QStringLiteral("Spalte %1").arg(nr + 1) : k.name;
    s.einheit = k.einheit.isEmpty() ? zelle(roh.einheiten, nr) : k.einheit;
    s.lauf = k.lauf.isEmpty() ? roh.lauf : k.lauf;
    // Times are tried before numbers. On success the values are seconds since the first filled
    // row, so "s" replaces any unit from the heading or units row, and no decimal mark is set.
    if (zeitWerte(zellen, s.werte)) {
        s.zeitspalte = true;
        s.einheit = QStringLiteral("s");
        return s;
    }
    s.dezimalzeichen = dezimalzeichenDerSpalte(zellen);
    for (const QString &z : zellen) {
        // The mark found for the whole column applies to each of its cells. An empty or unreadable
        // cell becomes NaN, so the row is not lost.
        const std::optional<double> w = z.isEmpty() ? std::nullopt : zelleAlsZahl(z, s.dezimalzeichen);
        s.werte << (w ? *w : keinWert);
    }
    return s;
}

// A column of plain numbers also counts as time if its heading says so; `zeitspalte` is set only
// when the cells themselves were times.
bool istZeitartig(const TabellenSpalte &s)
{
    return s.zeitspalte || istZeitKopf(SpaltenKopf{s.name, s.einheit, s.lauf});
}

} // namespace

TabellenBlock baueTabellenBlock(const RohBlock &roh, QChar trenner,
                                const QVector<QPair<QString, QString>> &metadaten, QStringList &warnungen)
{
    TabellenBlock b;
    b.lauf = roh.lauf;
    b.kopfZeile = roh.kopfZeile;
    int ersteZeile = 0;
    const QVector<QStringList> zeilen = passendeZeilen(roh, trenner, warnungen, ersteZeile);
    if (zeilen.isEmpty())
        return b;
    b.ersteDatenZeile = ersteZeile;
    int spalten = roh.kopf.size();
    // Without a heading the widest row sets the number of columns, and shorter rows are filled up
    // with empty cells.
    if (roh.kopf.isEmpty())
        for (const QStringList &z : zeilen)
            spalten = qMax(spalten, z.size());
    for (int nr = 0; nr < spalten && nr < maxVorschauSpalten; ++nr)
        b.spalten << spalteAus(roh, zeilen, nr);

    // The leftmost time-like column with values becomes X; failing that, the next loop takes the
    // leftmost column with any value. If `xSpalte` stays negative, no curve is proposed.
    for (int nr = 0; nr < b.spalten.size() && b.xSpalte < 0; ++nr)
        if (istZeitartig(b.spalten.at(nr)) && hatWerte(b.spalten.at(nr)))
            b.xSpalte = nr;
    for (int nr = 0; nr < b.spalten.size() && b.xSpalte < 0; ++nr)
        if (hatWerte(b.spalten.at(nr)))
            b.xSpalte = nr;

    const QString xEinheit = metadatum(metadaten, QStringLiteral("Horizontal Units"));
    const QString yEinheit = metadatum(metadaten, QStringLiteral("Vertical Units"));
    int letztesX = -1;
    for (int nr = 0; nr < b.spalten.size(); ++nr) {
        TabellenSpalte &s = b.spalten[nr];
        const bool x = nr == b.xSpalte || istZeitartig(s);
        // The metadata fill only units that neither heading nor units row gave, so this must
        // follow the choice of X, which decides between the horizontal and the vertical unit.
        if (s.einheit.isEmpty())
            s.einheit = x ? xEinheit : yEinheit;
        if (x) {
            letztesX = nr;
            continue;
        }
        if (!hatWerte(s) || b.xSpalte < 0)
            continue;
        // Runs side by side: each Y belongs to the nearest time column
        // before it of the same run, else to the block's X.
        const bool eigenesX = letztesX >= 0 && b.spalten.at(letztesX).lauf == s.lauf;
        // With the columns time A, value A, time B, value B the proposals are 0/1 and 2/3. A value
        // of a run C after them has no time column of its own run and falls back to `xSpalte`,
        // here 0.
        KurvenVorschlag k;
        k.x = eigenesX ? letztesX : b.xSpalte;
        k.y = nr;
        k.name = spaltenName(s);
        b.kurven << k;
    }
    return b;
}

// The run in front keeps columns of the same name apart when runs lie side by side, as in "A:
// Temp" and "B: Temp".
QString spaltenName(const TabellenSpalte &s)
{
    return s.lauf.isEmpty() ? s.name : s.lauf + QStringLiteral(": ") + s.name;
}

// Without a heading cell the text is built from name and unit, for instance "Spalte 2 (V)".
QString ganzeUeberschrift(const TabellenSpalte &s)
{
    if (!s.ueberschrift.isEmpty())
        return s.ueberschrift;
    return s.einheit.isEmpty() ? s.name : s.name + QStringLiteral(" (") + s.einheit + QLatin1Char(')');
}

} // namespace data
