/*
 * Lays the blocks of a recognised table out as one grid of texts with a proposed X and Y cell, and
 * reads a curve back from two chosen cells. tabellenVorschau() fills the grid and, in step with
 * it, laufDerZeile, the block number of each row; kurveAusTabellenVorschau() uses these numbers to
 * cut out the run of the X cell and to look up units. vorschlagImVorschau() goes the other way: in
 * the rows of a given preview it searches for cells from which werteAusVorschau() gives the same
 * pairs as the recognised columns.
 */
#include "data/tabellenvorschau.h"

#include "numbers/zahllesen.h"

#include <QStringBuilder>

#include <cmath>

namespace data {

namespace {

// The proposal of the columns xs and ys from the cells x and y.
VorschlagsZellen vorschlagAus(const TabellenSpalte &xs, const TabellenSpalte &ys, Zelle x, Zelle y)
{
    VorschlagsZellen v;
    v.x = x;
    v.y = y;
    v.xKopf = ganzeUeberschrift(xs);
    v.yKopf = ganzeUeberschrift(ys);
    v.text = QStringLiteral("Vorschlag: Spalte '") % v.xKopf % QStringLiteral("' als X, '") % v.yKopf
             % QStringLiteral("' als Y");
    v.xEinheit = xs.einheit;
    v.yEinheit = ys.einheit;
    v.name = spaltenName(ys);
    return v;
}

QString wertZelle(double wert)
{
    // With 15 digits 0.1 is shown as "0.1"; 17 digits would show 0.10000000000000001. NaN becomes
    // an empty cell again.
    return std::isfinite(wert) ? QString::number(wert, 'g', 15) : QString();
}

QStringList leereZeile(int spalten)
{
    QStringList z;
    z.reserve(spalten);
    for (int i = 0; i < spalten; ++i)
        z << QString();
    return z;
}

// First row of the run where both proposed columns hold a number.
int ersteVollstaendigeZeile(const TabellenBlock &b, const KurvenVorschlag &v)
{
    const QVector<double> &x = b.spalten.at(v.x).werte;
    const QVector<double> &y = b.spalten.at(v.y).werte;
    for (int i = 0; i < qMin(x.size(), y.size()); ++i)
        if (std::isfinite(x.at(i)) && std::isfinite(y.at(i)))
            return i;
    return -1;
}

// Run of a row; a label row belongs to the run below it.
int laufAn(const TabellenVorschau &v, int zeile)
{
    // Searches downwards: with the numbers 0, 0, -1, 1 row 2 gives 1. A row outside the grid gives
    // -1.
    for (int i = zeile; i >= 0 && i < v.laufDerZeile.size(); ++i)
        if (v.laufDerZeile.at(i) >= 0)
            return v.laufDerZeile.at(i);
    return -1;
}

const VorschauSpalte *spalteAn(const TabellenVorschau &v, Zelle z)
{
    const int lauf = laufAn(v, z.zeile);
    // Rows are padded to the widest block, so a cell can exist in the grid and still lie beyond
    // the columns of its own run. The pointer returned points into v and must not outlive it.
    if (lauf < 0 || lauf >= v.laeufe.size() || z.spalte < 0 || z.spalte >= v.laeufe.at(lauf).size())
        return nullptr;
    return &v.laeufe.at(lauf).at(z.spalte);
}

} // namespace

TabellenVorschau tabellenVorschau(const TabellenErkennung &e)
{
    TabellenVorschau v;
    if (!e.ok()) {
        v.fehler = e.fehler;
        return v;
    }
    v.warnungen = e.warnungen;
    qint64 zeilenZahl = 0;
    for (const TabellenBlock &b : e.bloecke) {
        v.spalten = qMax(v.spalten, int(b.spalten.size()));
        // Two extra rows per block allow for label and heading; the first block may lack the label
        // row, so the sum is an upper bound. Its 64 bits keep the product with the column count
        // from overflowing an int.
        zeilenZahl += 2 + (b.spalten.isEmpty() ? 0 : b.spalten.first().werte.size());
    }
    if (zeilenZahl > maxWerte || zeilenZahl * qMax(v.spalten, 1) > maxVorschauZellen) {
        v.fehler = zuVieleWerte(QString(), maxVorschauZellen, QStringLiteral("Zellen"));
        return v;
    }
    v.zeilen.reserve(int(zeilenZahl));
    for (int n = 0; n < e.bloecke.size(); ++n) {
        const TabellenBlock &b = e.bloecke.at(n);
        // A block after the first gets this row even without a label, so that a blank row
        // separates the runs. Its -1 keeps laufDerZeile as long as zeilen.
        if (n > 0 || !b.lauf.isEmpty()) {
            QStringList marke = leereZeile(v.spalten);
            marke[0] = b.lauf.isEmpty() ? QString() : b.lauf + QLatin1Char(':');
            v.zeilen << marke;
            v.laufDerZeile << -1;
        }
        QVector<VorschauSpalte> spalten;
        QStringList kopf = leereZeile(v.spalten);
        for (int c = 0; c < b.spalten.size(); ++c) {
            const TabellenSpalte &s = b.spalten.at(c);
            spalten << VorschauSpalte{spaltenName(s), s.einheit};
            kopf[c] = ganzeUeberschrift(s);
        }
        v.laeufe << spalten;
        // Taken before the heading is appended, so the size is the heading's index. Two unlabelled
        // blocks of three rows each have their headings at 0 and 5: rows 1 to 3 are data, row 4 is
        // the separator.
        v.kopfZeilen << v.zeilen.size();
        v.zeilen << kopf;
        v.laufDerZeile << n;
        const int ersteDaten = v.zeilen.size();
        const int werte = b.spalten.isEmpty() ? 0 : b.spalten.first().werte.size();
        for (int i = 0; i < werte; ++i) {
            QStringList zeile = leereZeile(v.spalten);
            for (int c = 0; c < b.spalten.size(); ++c)
                zeile[c] = wertZelle(b.spalten.at(c).werte.value(i, NAN));
            v.zeilen << zeile;
            v.laufDerZeile << n;
        }
        // The first block with a usable pair gives the proposal; the loop still goes on to put
        // later blocks into the grid.
        if (v.vorschlag || b.kurven.isEmpty())
            continue;
        const KurvenVorschlag &k = b.kurven.first();
        if (k.x < 0 || k.y < 0 || k.x >= b.spalten.size() || k.y >= b.spalten.size())
            continue;
        const int zeile = ersteVollstaendigeZeile(b, k);
        if (zeile < 0)
            continue;
        // zeile counts within the block, the cells count within the grid: with ersteDaten 6, row 2
        // of the block is grid row 8.
        v.vorschlag = vorschlagAus(b.spalten.at(k.x), b.spalten.at(k.y), {ersteDaten + zeile, k.x},
                                   {ersteDaten + zeile, k.y});
    }
    // A file without headings is described by its first line of text, as a
    // plain text file is.
    if (!e.bloecke.isEmpty() && e.bloecke.first().kopfZeile == 0) {
        if (!e.kommentare.isEmpty())
            v.info = e.kommentare.first().left(80);
        else if (!e.metadaten.isEmpty())
            v.info = QString(e.metadaten.first().first % QStringLiteral(": ") % e.metadaten.first().second).left(80);
    }
    return v;
}

FremdKurve kurveAusTabellenVorschau(const TabellenVorschau &vorschau, Zelle xZelle, Zelle yZelle,
                                    int vorhandeneZeilen)
{
    FremdKurve k;
    k.kopf.typ = Fremdtyp::Csv;
    // The pairs stay within the run of the first X cell (a label row counts
    // for the run below it), so that runs never merge into one curve.
    const int lauf = laufAn(vorschau, xZelle.zeile);
    int anfang = 0, ende = vorschau.zeilen.size();
    if (lauf >= 0) {
        // Start and end close in on the run from both sides. With the numbers 0, 0, -1, 1, 1 an X
        // cell in row 4 gives rows 3 and 4; one in the label row 2 gives rows 2 to 4, as the row
        // above belongs to another run.
        anfang = qBound(0, xZelle.zeile, ende);
        while (anfang > 0 && vorschau.laufDerZeile.at(anfang - 1) == lauf)
            --anfang;
        while (ende > anfang && vorschau.laufDerZeile.at(ende - 1) != lauf)
            --ende;
    }
    // A Y cell in another run has no row in the cut, so the whole grid is used then.
    if (yZelle.zeile < anfang || yZelle.zeile >= ende) {
        anfang = 0;
        ende = vorschau.zeilen.size();
    }
    // The cells are given relative to the cut: with anfang 3, row 4 is passed as row 1. The first
    // skipped row is shifted back afterwards to count within the whole grid.
    k.werte = werteAusVorschau(vorschau.zeilen.mid(anfang, ende - anfang), {xZelle.zeile - anfang, xZelle.spalte},
                               {yZelle.zeile - anfang, yZelle.spalte}, vorhandeneZeilen);
    if (k.werte.uebersprungen.anzahl > 0)
        k.werte.uebersprungen.ersteZeile += anfang;
    if (!k.ok())
        return k;
    if (const VorschauSpalte *x = spalteAn(vorschau, xZelle))
        k.kopf.xEinheit = x->einheit;
    if (const VorschauSpalte *y = spalteAn(vorschau, yZelle)) {
        k.kopf.yEinheit = y->einheit;
        k.kopf.info = vorschau.info.isEmpty() ? y->name : vorschau.info;
    }
    return k;
}

namespace {

// The pairs of the proposal, which the cells found must give.
struct Paare
{
    QVector<double> x, y;
    bool zeit = false;
};

bool gleich(double a, double b)
{
    // The tolerance is relative above 1 and absolute below: 1e-9 at b = 1000, 1e-12 at b = 0.001.
    // NaN equals nothing.
    return std::abs(a - b) <= 1e-12 * qMax(1.0, std::abs(b));
}

// Whether werteAusVorschau() gives exactly the proposal's pairs from these
// cells; clock times count by their steps from the first one.
bool gibtPaare(const QVector<QStringList> &zeilen, const Paare &p, Zelle x, Zelle y)
{
    const VorschauWerte w = werteAusVorschau(zeilen, x, y);
    if (!w.ok() || w.x.size() != p.x.size() || w.zeitspalte != p.zeit)
        return false;
    for (int i = 0; i < p.x.size(); ++i) {
        // Times in p.x count from the block's first row, which may have had no Y: pairs at 5, 6
        // and 7 s are compared as 0, 1 and 2.
        const double xWert = p.zeit ? p.x.at(i) - p.x.first() : p.x.at(i);
        if (!gleich(w.x.at(i), xWert) || !gleich(w.y.at(i), p.y.at(i)))
            return false;
    }
    return true;
}

} // namespace

std::optional<VorschlagsZellen> vorschlagImVorschau(const QVector<QStringList> &zeilen,
                                                    const TabellenErkennung &e)
{
    if (!e.ok() || e.bloecke.isEmpty() || e.bloecke.first().kurven.isEmpty())
        return std::nullopt;
    const TabellenBlock &b = e.bloecke.first();
    const KurvenVorschlag &k = b.kurven.first();
    if (k.x < 0 || k.y < 0 || k.x >= b.spalten.size() || k.y >= b.spalten.size())
        return std::nullopt;
    const TabellenSpalte &xs = b.spalten.at(k.x);
    const TabellenSpalte &ys = b.spalten.at(k.y);
    Paare p;
    p.zeit = xs.zeitspalte;
    for (int i = 0; i < qMin(xs.werte.size(), ys.werte.size()); ++i) {
        if (std::isfinite(xs.werte.at(i)) && std::isfinite(ys.werte.at(i))) {
            p.x << xs.werte.at(i);
            p.y << ys.werte.at(i);
        }
    }
    if (p.x.isEmpty())
        return std::nullopt;
    // The first pair picks the candidates near the top of the table; a
    // candidate counts only when it gives every pair, so a preview that
    // splits the values otherwise shows no proposal.
    const int grenze = qMin(int(zeilen.size()), b.ersteDatenZeile + 200);
    int versuche = 0;
    for (int r = 0; r < grenze; ++r) {
        const int breite = zeilen.at(r).size();
        for (int cx = 0; cx < breite; ++cx) {
            const QString xText = zeilen.at(r).at(cx).trimmed();
            const std::optional<double> x = p.zeit ? uhrzeitSekunden(xText) : numbers::zahlLesen(xText);
            // A time column holds seconds since its first row, not the time in the cell, so here
            // each cell that reads as a clock time stays a candidate and gibtPaare() decides.
            if (!x || (!p.zeit && !gleich(*x, p.x.first())))
                continue;
            // Y may stand in the row of X or in the row below it; the same row is tried first.
            for (int d = 0; d <= 1 && r + d < zeilen.size(); ++d) {
                const QStringList &yZeile = zeilen.at(r + d);
                for (int cy = 0; cy < yZeile.size(); ++cy) {
                    if (d == 0 && cy == cx)
                        continue;
                    const std::optional<double> y = numbers::zahlLesen(yZeile.at(cy).trimmed());
                    if (!y || !gleich(*y, p.y.first()))
                        continue;
                    // Each try reads pairs from the whole preview, so the search gives up at the
                    // ninth candidate.
                    if (++versuche > 8)
                        return std::nullopt;
                    if (gibtPaare(zeilen, p, {r, cx}, {r + d, cy}))
                        return vorschlagAus(xs, ys, {r, cx}, {r + d, cy});
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace data
