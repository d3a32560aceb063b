// Reading and writing CSV tables. The splitting into fields is left to
// libcsv, which handles quoting as RFC 4180 describes it; this file adds the
// choice of separator, the text codec, the number format and the headings.
#include "data/csvdatei.h"

#include "data/kurvenspeicher.h"
#include "numbers/zahllesen.h"

#include <QDate>
#include <QLocale>
#include <QTextCodec>

#include <csv.h>

#include <cmath>

namespace data {

namespace {

const QByteArray utf8Bom("\xEF\xBB\xBF");

Meldung csvFehler(const QString &text)
{
    return {QStringLiteral("CSV-Datei"), text};
}

// Collects the fields of libcsv's callbacks into rows and watches the limits.
struct Sammler
{
    QTextCodec *codec = nullptr;
    QVector<QStringList> zeilen;
    QStringList zeile;
    qint64 zellen = 0;
    bool zuVieleSpalten = false;

    static void feld(void *text, size_t laenge, void *daten)
    {
        auto *s = static_cast<Sammler *>(daten);
        if (s->zeile.size() >= maxVorschauSpalten) {
            s->zuVieleSpalten = true;
            return;
        }
        s->zeile.append(s->codec->toUnicode(static_cast<const char *>(text), int(laenge)));
        ++s->zellen;
    }

    static void zeilenEnde(int, void *daten)
    {
        auto *s = static_cast<Sammler *>(daten);
        // Rows past the limits are dropped; the caller reports the limit.
        if (s->zeilen.size() <= maxWerte && s->zellen <= maxVorschauZellen)
            s->zeilen.append(s->zeile);
        s->zeile.clear();
    }
};

// ';' when the first line holds one outside quotes, else ','. A German
// spreadsheet writes ';' because its numbers carry decimal commas.
char trennerWaehlen(const QByteArray &inhalt)
{
    bool inAnfuehrung = false;
    bool komma = false;
    for (char c : inhalt) {
        if (c == '"')
            inAnfuehrung = !inAnfuehrung;
        else if (!inAnfuehrung && (c == '\n' || c == '\r'))
            break;
        else if (!inAnfuehrung && c == ';')
            return ';';
        else if (!inAnfuehrung && c == ',')
            komma = true;
    }
    return komma ? ',' : ';';
}

// Position of the quote that opens a field and is never closed, or the end.
int offenesAnfuehrungszeichen(const QByteArray &text)
{
    int offen = -1;
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i) == '"')
            offen = offen < 0 ? i : -1;
    return offen < 0 ? text.size() : offen;
}

QTextCodec *codecWaehlen(const QByteArray &inhalt)
{
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState zustand;
    utf8->toUnicode(inhalt.constData(), inhalt.size(), &zustand);
    if (zustand.invalidChars == 0)
        return utf8;
    return QTextCodec::codecForName("Windows-1250");
}

// A cell that is a number after its decimal comma became a point gets the
// point, as the preview of other foreign files shows numbers.
QString zelleNormiert(const QString &zelle)
{
    if (!zelle.contains(QLatin1Char(',')))
        return zelle;
    QString punkt = zelle.trimmed();
    punkt.replace(QLatin1Char(','), QLatin1Char('.'));
    return numbers::zahlLesen(punkt) ? punkt : zelle;
}

bool istText(const QString &zelle)
{
    return !zelle.trimmed().isEmpty() && !numbers::zahlLesen(zelle);
}

QString csvFeld(const QString &text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString t = text;
    t.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString ueberschrift(const QString &name, const QString &einheit)
{
    // A unit is always written, so that a name ending in a bracket is never
    // read back as the unit.
    return name + QStringLiteral(" (") + (einheit.isEmpty() ? keineEinheit : einheit) + QLatin1Char(')');
}

} // namespace

bool istCsvEndung(const QString &dateiEndung)
{
    return fremdtyp(dateiEndung) == Fremdtyp::Csv;
}

CsvTabelle zerlegeCsv(const QByteArray &inhalt, const QString &pfad)
{
    CsvTabelle t;
    if (istBinaer(inhalt)) {
        t.fehler = csvFehler(QStringLiteral("Die Datei enthält Binärdaten und keine Messwerte als Text."));
        return t;
    }
    const QByteArray text = inhalt.startsWith(utf8Bom) ? inhalt.mid(utf8Bom.size()) : inhalt;
    t.trenner = trennerWaehlen(text);
    Sammler s;
    s.codec = codecWaehlen(text);

    csv_parser p;
    csv_init(&p, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL);
    csv_set_delim(&p, static_cast<unsigned char>(t.trenner));
    const size_t gelesen = csv_parse(&p, text.constData(), size_t(text.size()), Sammler::feld,
                                     Sammler::zeilenEnde, &s);
    const bool fehler = gelesen < size_t(text.size())
                        || csv_fini(&p, Sammler::feld, Sammler::zeilenEnde, &s) != 0;
    csv_free(&p);
    if (fehler) {
        // libcsv stops at a quote inside a field; a quote that is never
        // closed shows only at the end, so its own line is looked up.
        const int stelle = gelesen < size_t(text.size()) ? int(gelesen) : offenesAnfuehrungszeichen(text);
        const int zeile = int(text.left(stelle).count('\n')) + 1;
        t.fehler = csvFehler(QStringLiteral("Die Datei ist keine gültige CSV-Tabelle: In Zeile %1 steht ein "
                                            "Anführungszeichen, das nicht geschlossen wird oder mitten "
                                            "in einem Feld steht.")
                                 .arg(zeile));
        t.syntaxFehler = true;
        return t;
    }
    if (s.zuVieleSpalten) {
        t.fehler = csvFehler(QStringLiteral("Eine Zeile der Datei hat mehr als %1 Spalten; "
                                            "die Vorschau zeigt höchstens %1.")
                                 .arg(maxVorschauSpalten));
        return t;
    }
    if (s.zellen > maxVorschauZellen) {
        t.fehler = zuVieleWerte(pfad, maxVorschauZellen, QStringLiteral("Zellen"));
        return t;
    }
    if (s.zeilen.size() > maxWerte) {
        t.fehler = zuVieleWerte(pfad, maxWerte, QStringLiteral("Zeilen"));
        return t;
    }
    if (s.zellen == 0) {
        t.fehler = csvFehler(QStringLiteral("Die Datei enthält keine Werte."));
        return t;
    }
    t.zeilen = s.zeilen;
    return t;
}

Vorschau leseCsvVorschau(const QByteArray &inhalt, const QString &pfad)
{
    Vorschau v;
    const CsvTabelle t = zerlegeCsv(inhalt, pfad);
    if (!t.ok()) {
        v.fehler = t.fehler;
        v.syntaxFehler = t.syntaxFehler;
        return v;
    }
    int spalten = 1;
    for (const QStringList &z : t.zeilen)
        spalten = qMax(spalten, z.size());
    v.vorschauSpalten = spalten;
    v.zeilen.reserve(t.zeilen.size());
    for (const QStringList &z : t.zeilen) {
        QStringList zeile;
        zeile.reserve(spalten);
        for (const QString &zelle : z)
            zeile.append(zelleNormiert(zelle));
        while (zeile.size() < spalten)
            zeile.append(QString());
        v.zeilen.append(zeile);
    }
    for (const QString &zelle : v.zeilen.first())
        v.vorschauKopf = v.vorschauKopf || istText(zelle);
    return v;
}

CsvSpaltenKopf csvSpaltenKopf(const QString &zelle)
{
    const QString t = zelle.trimmed();
    const QChar zu = t.isEmpty() ? QChar() : t.back();
    const QChar auf = zu == QLatin1Char(')') ? QLatin1Char('(') : zu == QLatin1Char(']') ? QLatin1Char('[') : QChar();
    if (auf.isNull())
        return {t, QString()};
    // The opening bracket that matches the last one, so that "c (mol/(l·s))"
    // keeps its inner bracket in the unit.
    int tiefe = 0;
    for (int i = t.size() - 1; i >= 0; --i) {
        tiefe += t.at(i) == zu ? 1 : t.at(i) == auf ? -1 : 0;
        if (tiefe == 0)
            return {t.left(i).trimmed(), t.mid(i + 1, t.size() - i - 2).trimmed()};
    }
    return {t, QString()};
}

FremdKopf csvKopf(const QVector<QStringList> &tabelle, Zelle xZelle, Zelle yZelle)
{
    FremdKopf kopf;
    kopf.typ = Fremdtyp::Csv;
    const int bis = qMin(qMin(xZelle.zeile, yZelle.zeile), int(tabelle.size()));
    for (int r = bis - 1; r >= 0; --r) {
        const QString x = tabelle.at(r).value(xZelle.spalte), y = tabelle.at(r).value(yZelle.spalte);
        if (!istText(x) && !istText(y))
            continue;
        const CsvSpaltenKopf yKopf = csvSpaltenKopf(y);
        kopf.xEinheit = csvSpaltenKopf(x).einheit;
        kopf.yEinheit = yKopf.einheit;
        kopf.info = yKopf.name;
        break;
    }
    return kopf;
}

QString csvZahl(double wert)
{
    if (!std::isfinite(wert))
        return QString();
    // Qt drops the sign of a negative zero, which would not read back the same.
    if (wert == 0 && std::signbit(wert))
        return QStringLiteral("-0");
    QString t = QString::number(wert, 'g', QLocale::FloatingPointShortest);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

QString csvAnzeige(const QString &zelle)
{
    if (!numbers::zahlLesen(zelle))
        return zelle;
    QString komma = zelle.trimmed();
    komma.replace(QLatin1Char('.'), QLatin1Char(','));
    return komma;
}

QVector<CsvKurve> csvKurven(const QVector<double> &x, const QVector<double> &y,
                            const QVector<int> &kurvenBereiche, const QStringList &xEinheiten,
                            const QStringList &yEinheiten, const QStringList &infos)
{
    QVector<CsvKurve> kurven(kurvenBereiche.size() / 2);
    for (int k = 0; k < kurven.size(); ++k)
        kurven[k] = {{}, {}, xEinheiten.value(k), yEinheiten.value(k), infos.value(k)};
    const int n = qMin(x.size(), y.size());
    for (int i = 0; i < n; ++i) {
        const int k = kurveVonIndex(kurvenBereiche, i);
        if (k < 0)
            continue;
        kurven[k].x.append(x[i]);
        kurven[k].y.append(y[i]);
    }
    return kurven;
}

QByteArray csvInhalt(const QVector<CsvKurve> &kurven)
{
    QStringList kopf;
    int zeilen = 0;
    for (int k = 0; k < kurven.size(); ++k) {
        const CsvKurve &c = kurven[k];
        const QString nummer = QString::number(k + 1);
        kopf << csvFeld(ueberschrift(QStringLiteral("X-Werte Kurve ") + nummer, c.xEinheit))
             << csvFeld(ueberschrift(c.info.isEmpty() ? QStringLiteral("Y-Werte Kurve ") + nummer : c.info,
                                     c.yEinheit));
        zeilen = qMax(zeilen, qMax(c.x.size(), c.y.size()));
    }
    const QLatin1String zeilenEnde("\r\n");
    QString text = kopf.join(QLatin1Char(';')) + zeilenEnde;
    for (int i = 0; i < zeilen; ++i) {
        QStringList zeile;
        for (const CsvKurve &c : kurven) {
            const bool da = i < c.x.size() && i < c.y.size();
            zeile << (da ? csvZahl(c.x[i]) : QString()) << (da ? csvZahl(c.y[i]) : QString());
        }
        text += zeile.join(QLatin1Char(';')) + zeilenEnde;
    }
    return utf8Bom + text.toUtf8();
}

CsvSpeicherung speichereCsvDatei(const QString &pfad, const QVector<CsvKurve> &kurven)
{
    const Meldung fehler = schreibeDatei(pfad, csvInhalt(kurven), false);
    if (!fehler.text.isEmpty())
        return {false, fehler};
    return {true, gespeichertMeldung(pfad)};
}

QString csvVorschlag(const QDate &heute)
{
    return QStringLiteral("Messung_") + heute.toString(QStringLiteral("dd.MM.yy")) + QStringLiteral(".csv");
}

} // namespace data
