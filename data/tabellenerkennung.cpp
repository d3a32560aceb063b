// Recognising tables in foreign text files. The file is decoded, each line
// is classified (comment, blank, data row of numbers, text), the separator
// is chosen from the data rows, and the text lines directly above the data
// become heading and units row; each run becomes a block of columns.
#include "data/tabellenerkennung.h"

#include "data/tabellenblock.h"
#include "data/tabellenzellen.h"
#include "data/vorschau.h"

#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>
#include <map>
#include <optional>

namespace data {

namespace {

Meldung tabellenFehler(const QString &text)
{
    return {QStringLiteral("Tabelle lesen"), text};
}

struct Dekodiert
{
    QString text;
    QString kodierung;
};

Dekodiert dekodieren(const QByteArray &inhalt)
{
    auto mit = [&](const char *name, int bom) {
        return Dekodiert{QTextCodec::codecForName(name)->toUnicode(inhalt.mid(bom)), QString::fromLatin1(name)};
    };
    if (inhalt.startsWith("\xEF\xBB\xBF"))
        return mit("UTF-8", 3);
    if (inhalt.startsWith("\xFF\xFE"))
        return mit("UTF-16LE", 2);
    if (inhalt.startsWith("\xFE\xFF"))
        return mit("UTF-16BE", 2);
    QTextCodec::ConverterState zustand;
    QTextCodec::codecForName("UTF-8")->toUnicode(inhalt.constData(), inhalt.size(), &zustand);
    return zustand.invalidChars == 0 ? mit("UTF-8", 0) : mit("Windows-1250", 0);
}

bool istKommentar(const QString &zeile)
{
    const QString t = zeile.trimmed();
    return t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'));
}

// Cells of a line split at one separator character; fields in double quotes
// may hold the separator and doubled quotes. Blanks around fields are dropped.
QStringList zerlegeMitZeichen(const QString &zeile, QChar trenner)
{
    QStringList zellen;
    QString feld;
    bool inAnfuehrung = false;
    for (int i = 0; i < zeile.size(); ++i) {
        const QChar c = zeile.at(i);
        if (inAnfuehrung) {
            if (c == QLatin1Char('"') && i + 1 < zeile.size() && zeile.at(i + 1) == QLatin1Char('"'))
                feld += zeile.at(++i);
            else if (c == QLatin1Char('"'))
                inAnfuehrung = false;
            else
                feld += c;
        } else if (c == QLatin1Char('"') && feld.trimmed().isEmpty()) {
            feld.clear();
            inAnfuehrung = true;
        } else if (c == trenner) {
            zellen << feld.trimmed();
            feld.clear();
        } else {
            feld += c;
        }
    }
    zellen << feld.trimmed();
    return zellen;
}

bool istDatum(const QString &wort)
{
    static const QRegularExpression datum(
        QStringLiteral("^(\\d{1,2}\\.\\d{1,2}\\.\\d{4}|\\d{4}-\\d{2}-\\d{2}|\\d{4}/\\d{1,2}/\\d{1,2})$"));
    return datum.match(wort).hasMatch();
}

// Cells of a line separated by runs of blanks. A date and the clock time
// after it are one cell, as is a bracketed unit after its name.
QStringList zerlegeMitLeerraum(const QString &zeile)
{
    static const QRegularExpression leer(QStringLiteral("\\s+"));
    const QStringList woerter = zeile.split(leer, Qt::SkipEmptyParts);
    QStringList zellen;
    for (const QString &w : woerter) {
        const bool anhaengen = !zellen.isEmpty()
                               && ((istDatum(zellen.last()) && w.contains(QLatin1Char(':')))
                                   || w.startsWith(QLatin1Char('(')) || w.startsWith(QLatin1Char('[')));
        if (anhaengen)
            zellen.last() += QLatin1Char(' ') + w;
        else
            zellen << w;
    }
    return zellen;
}

QStringList zerlege(const QString &zeile, QChar trenner)
{
    return trenner == QLatin1Char(' ') ? zerlegeMitLeerraum(zeile) : zerlegeMitZeichen(zeile, trenner);
}

bool siehtNachZahlAus(const QString &zelle)
{
    return zelleAlsZahl(zelle, dezimalzeichenVon(zelle)) || datumZeitSekunden(zelle) || uhrzeitSekunden(zelle);
}

bool istDatenZeile(const QStringList &zellen)
{
    bool eine = false;
    for (const QString &z : zellen) {
        if (z.isEmpty())
            continue;
        if (!siehtNachZahlAus(z))
            return false;
        eine = true;
    }
    return eine;
}

bool istKopfZeile(const QStringList &zellen)
{
    bool eine = false;
    for (const QString &z : zellen) {
        if (z.isEmpty())
            continue;
        if (siehtNachZahlAus(z))
            return false;
        eine = true;
    }
    return eine;
}

// The separator that splits most data lines into equally many numbers (at
// least two); on a tie the earlier of TAB, ';', ',', blanks. Only data
// lines count, so words of a heading or a comment never decide.
QChar trennerWaehlen(const QStringList &zeilen)
{
    const QChar kandidaten[] = {QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char(','), QLatin1Char(' ')};
    QChar bester = kandidaten[0];
    int besteZahl = 0;
    for (QChar t : kandidaten) {
        std::map<int, int> nachAnzahl;
        int gesehen = 0;
        for (const QString &z : zeilen) {
            if (z.trimmed().isEmpty() || istKommentar(z))
                continue;
            if (++gesehen > 2000)
                break;
            const QStringList zellen = zerlege(z, t);
            if (zellen.size() >= 2 && istDatenZeile(zellen))
                ++nachAnzahl[zellen.size()];
        }
        for (const auto &e : nachAnzahl)
            if (e.second > besteZahl) {
                besteZahl = e.second;
                bester = t;
            }
    }
    return bester;
}

// A heading split by blanks: runs of two or more blanks when they give as
// many cells as the data row below, else every run of blanks.
QStringList kopfMitLeerraum(const QString &zeile, int datenSpalten)
{
    static const QRegularExpression breit(QStringLiteral("\\s{2,}|\\t"));
    const QStringList breiteZellen = zeile.trimmed().split(breit, Qt::SkipEmptyParts);
    return breiteZellen.size() == datenSpalten ? breiteZellen : zerlegeMitLeerraum(zeile);
}

bool istEinheitenSchluessel(const QStringList &zellen)
{
    static const QRegularExpression einheiten(QStringLiteral("(units?|einheiten?)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    return zellen.size() == 2 && einheiten.match(zellen.at(0)).hasMatch();
}

int naechsteInhaltsZeile(const QStringList &zeilen, int ab)
{
    while (ab < zeilen.size() && istKommentar(zeilen.at(ab)))
        ++ab;
    return ab < zeilen.size() && !zeilen.at(ab).trimmed().isEmpty() ? ab : -1;
}

// A heading found at a text line: its cells, the units row below it, and
// the last line the two take.
struct KopfFund
{
    QStringList kopf;
    QStringList einheiten;
    int letzteZeile = 0;
};

// A heading lies directly above the data, or directly above a units row of
// as many cells that lies directly above the data. Key,value lines naming
// units ("Vertical Units,V") are metadata, never a heading.
std::optional<KopfFund> kopfAb(const QStringList &zeilen, int i, const QStringList &zellen, QChar trenner)
{
    if (!istKopfZeile(zellen) || istEinheitenSchluessel(zellen))
        return std::nullopt;
    const int j = naechsteInhaltsZeile(zeilen, i + 1);
    if (j != i + 1)
        return std::nullopt;
    const QStringList danach = zerlege(zeilen.at(j), trenner);
    // One text cell above a row of several values describes the file (the
    // first line of a plain text export), it names no column.
    int textZellen = zellen.size();
    while (textZellen > 1 && zellen.at(textZellen - 1).isEmpty())
        --textZellen;
    if (trenner != QLatin1Char(' ') && textZellen == 1 && danach.size() > 1)
        return std::nullopt;
    const int k = naechsteInhaltsZeile(zeilen, j + 1);
    const QStringList daten = k == j + 1 ? zerlege(zeilen.at(k), trenner) : QStringList();
    const bool einheitenZeile = danach.size() == zellen.size() && istKopfZeile(danach)
                                && !istEinheitenSchluessel(danach) && istDatenZeile(daten);
    if (!einheitenZeile && !istDatenZeile(danach))
        return std::nullopt;
    KopfFund f;
    f.kopf = trenner == QLatin1Char(' ')
                 ? kopfMitLeerraum(zeilen.at(i), einheitenZeile ? daten.size() : danach.size())
                 : zellen;
    while (f.kopf.size() > 1 && f.kopf.last().isEmpty())
        f.kopf.removeLast();
    f.einheiten = einheitenZeile ? danach : QStringList();
    f.letzteZeile = einheitenZeile ? j : i;
    return f;
}

// A text line outside the tables: "key,value" (two cells) or "key: value"
// is metadata, anything else a comment.
void nebenZeileMerken(TabellenErkennung &e, const QString &zeile, const QStringList &zellen)
{
    const int doppelpunkt = zeile.indexOf(QLatin1Char(':'));
    if (zellen.size() == 2 && !zellen.at(0).isEmpty())
        e.metadaten << qMakePair(zellen.at(0), zellen.at(1));
    else if (doppelpunkt > 0)
        e.metadaten << qMakePair(zeile.left(doppelpunkt).trimmed(), zeile.mid(doppelpunkt + 1).trimmed());
    else
        e.kommentare << zeile.trimmed();
}

// The X value of a row, taken from its first cell: a date-time or clock
// time in seconds, else a number.
std::optional<double> ersteZelleWert(const QStringList &zeile)
{
    const QString zelle = zeile.value(0).trimmed();
    if (const std::optional<double> t = datumZeitSekunden(zelle))
        return t;
    if (const std::optional<double> t = uhrzeitSekunden(zelle))
        return t;
    return zelleAlsZahl(zelle, dezimalzeichenVon(zelle));
}

// Whether a data row after a blank line goes on with the run above it: its
// X lies ahead of the last one by at most ten of the last steps (a reading
// missing from a series). A run that starts again, or jumps, is a new run.
bool setztFort(const RohBlock &lauf, const QStringList &zeile)
{
    const int n = lauf.zeilen.size();
    if (n < 2)
        return false;
    const std::optional<double> vorletzter = ersteZelleWert(lauf.zeilen.at(n - 2));
    const std::optional<double> letzter = ersteZelleWert(lauf.zeilen.at(n - 1));
    const std::optional<double> neu = ersteZelleWert(zeile);
    if (!vorletzter || !letzter || !neu)
        return false;
    const double schritt = *letzter - *vorletzter;
    return schritt > 0 && *neu > *letzter && *neu - *letzter <= 10 * schritt;
}

// Collects the runs while the lines are read.
struct BlockSammler
{
    QVector<RohBlock> roh;
    RohBlock aktuell;
    QString naechsterLauf;
    /// A blank line follows the rows of `aktuell`; the next line decides
    /// whether it ended the run.
    bool leerzeile = false;

    // Ends the current run. After a blank line the next run keeps the
    // heading unless it brings its own.
    void abschliessen(bool kopfBehalten)
    {
        RohBlock neu;
        if (!aktuell.zeilen.isEmpty()) {
            roh << aktuell;
            naechsterLauf.clear();
            if (kopfBehalten) {
                neu.kopf = aktuell.kopf;
                neu.einheiten = aktuell.einheiten;
                neu.kopfZeile = aktuell.kopfZeile;
            }
        }
        neu.lauf = naechsterLauf;
        aktuell = neu;
    }
};

Meldung zuVieleSpalten(int zeile)
{
    return tabellenFehler(QStringLiteral("Zeile %1 hat mehr als %2 Spalten; eine Tabelle hat höchstens %2.")
                              .arg(zeile)
                              .arg(maxVorschauSpalten));
}

// Sorts the lines into comments, metadata and the raw runs; an error for a
// table line with too many cells.
Meldung zeilenLesen(const QStringList &zeilen, TabellenErkennung &e, BlockSammler &s)
{
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString &zeile = zeilen.at(i);
        if (istKommentar(zeile)) {
            e.kommentare << zeile.trimmed().mid(1).trimmed();
            continue;
        }
        if (zeile.trimmed().isEmpty()) {
            s.leerzeile = !s.aktuell.zeilen.isEmpty();
            continue;
        }
        const QStringList zellen = zerlege(zeile, e.trenner);
        const bool daten = istDatenZeile(zellen);
        if (s.leerzeile && !(daten && setztFort(s.aktuell, zellen)))
            s.abschliessen(true);
        s.leerzeile = false;
        if (daten) {
            if (zellen.size() > maxVorschauSpalten)
                return zuVieleSpalten(i + 1);
            s.aktuell.zeilen << zellen;
            s.aktuell.zeilenNummern << i + 1;
            continue;
        }
        const QString marke = laufMarke(zeile.trimmed());
        if (!marke.isEmpty()) {
            s.abschliessen(false);
            s.naechsterLauf = marke;
            s.aktuell.lauf = marke;
        } else if (const std::optional<KopfFund> f = kopfAb(zeilen, i, zellen, e.trenner)) {
            if (f->kopf.size() > maxVorschauSpalten)
                return zuVieleSpalten(i + 1);
            s.abschliessen(false);
            s.aktuell.kopf = f->kopf;
            s.aktuell.einheiten = f->einheiten;
            s.aktuell.kopfZeile = i + 1;
            i = f->letzteZeile;
        } else if (!s.aktuell.zeilen.isEmpty()) {
            const bool mitZahl = std::any_of(zellen.cbegin(), zellen.cend(), siehtNachZahlAus);
            e.warnungen << (mitZahl ? QStringLiteral("Zeile %1 enthält eine Zelle ohne Zahl und wurde nicht gelesen.")
                                    : QStringLiteral("Zeile %1 enthält keine Zahlen und wurde nicht gelesen."))
                               .arg(i + 1);
        } else {
            nebenZeileMerken(e, zeile, zellen);
        }
    }
    s.abschliessen(false);
    return Meldung();
}

} // namespace

TabellenErkennung erkenneTabelle(const QByteArray &inhalt, const QString &pfad)
{
    TabellenErkennung e;
    const Dekodiert d = dekodieren(inhalt);
    e.kodierung = d.kodierung;
    if (d.text.contains(QChar(0)) || (d.kodierung.startsWith(QLatin1String("UTF-8")) && istBinaer(inhalt))) {
        e.fehler = tabellenFehler(QStringLiteral("Die Datei enthält Binärdaten und keine Messwerte als Text."));
        return e;
    }
    const QStringList zeilen = textZeilen(d.text);
    if (zeilen.size() > maxWerte) {
        e.fehler = zuVieleWerte(pfad, maxWerte, QStringLiteral("Zeilen"));
        return e;
    }
    e.trenner = trennerWaehlen(zeilen);
    BlockSammler s;
    e.fehler = zeilenLesen(zeilen, e, s);
    if (!e.ok())
        return e;
    for (const RohBlock &r : s.roh) {
        TabellenBlock b = baueTabellenBlock(r, e.trenner, e.metadaten, e.warnungen);
        if (!b.spalten.isEmpty())
            e.bloecke << b;
    }
    if (e.bloecke.isEmpty()) {
        // Nothing usable: the first warning names the line to blame.
        e.fehler = tabellenFehler(e.warnungen.isEmpty()
                                      ? QStringLiteral("Die Datei enthält keine Tabelle mit Zahlen.")
                                      : e.warnungen.first());
        return e;
    }
    e.sicher = e.warnungen.isEmpty();
    for (const TabellenBlock &b : e.bloecke)
        e.sicher = e.sicher && b.kopfZeile > 0 && !b.kurven.isEmpty();
    return e;
}

} // namespace data
