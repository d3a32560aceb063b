// Reader and writer of the program's own measurement files ("vxl").
#include "data/nativdatei.h"

#include "numbers/zahllesen.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cstring>

namespace data {

namespace {

/// A letter in the sense of the value-line test: ASCII A-Z/a-z, or a letter
/// above code 127 ("ä", "µ"; "°" is none).
bool istBuchstabe(QChar c)
{
    const ushort u = c.unicode();
    if (u < 128)
        return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
    return c.isLetter();
}

/// What each byte of a Windows-1250 file is for the value-line rules, taken
/// from its character: a blank as QChar::isSpace() sees it (also the
/// no-break space 0xA0), a letter as istBuchstabe(). The codec maps each
/// byte to one character, so the rules can run on the bytes.
struct Bytearten
{
    bool leer[256];
    bool buchstabe[256];
};

const Bytearten &bytearten()
{
    static const Bytearten arten = [] {
        Bytearten a{};
        for (int b = 0; b < 256; ++b) {
            const QString z = dekodiere(QByteArray(1, char(b)), Kodierung::Windows1250);
            a.leer[b] = z.size() == 1 && z.at(0).isSpace();
            a.buchstabe[b] = z.size() == 1 && istBuchstabe(z.at(0));
        }
        return a;
    }();
    return arten;
}

unsigned char byteAn(const char *zeile, qsizetype i)
{
    return static_cast<unsigned char>(zeile[i]);
}

bool istZiffer(char c)
{
    return c >= '0' && c <= '9';
}

/// The "e" of a number in exponent form ("1e-05", "2,5E+03"): after a digit
/// or decimal separator, before a digit or a signed digit. The writer uses
/// this form for small and large values, so it must not make a line text.
bool istExponent(const char *zeile, qsizetype n, qsizetype i)
{
    const char c = zeile[i];
    if ((c != 'e' && c != 'E') || i == 0)
        return false;
    const char vor = zeile[i - 1];
    if (!istZiffer(vor) && vor != '.' && vor != ',')
        return false;
    qsizetype j = i + 1;
    if (j < n && (zeile[j] == '+' || zeile[j] == '-'))
        ++j;
    return j < n && istZiffer(zeile[j]);
}

/// A line with a letter is a note (title, units, remarks), never values.
bool istTextZeile(const char *zeile, qsizetype n, const Bytearten &arten)
{
    for (qsizetype i = 0; i < n; ++i) {
        if (arten.buchstabe[byteAn(zeile, i)] && !istExponent(zeile, n, i))
            return true;
    }
    return false;
}

/// A line of the file: its first byte and its length without the line end.
struct Zeile
{
    const char *text;
    qsizetype laenge;
};

/// Lines at "\n", "\r\n" or a lone "\r", as textZeilen() splits the decoded
/// text (the codec keeps one byte per character, so the places agree).
class Zeilenleser
{
public:
    explicit Zeilenleser(const QByteArray &inhalt)
        : m_pos(inhalt.constData()), m_ende(inhalt.constData() + inhalt.size()) {}

    bool naechste(Zeile &z)
    {
        if (m_pos == m_ende)
            return false;
        const char *p = m_pos;
        while (p != m_ende && *p != '\n' && *p != '\r')
            ++p;
        z = {m_pos, p - m_pos};
        if (p != m_ende && *p == '\r' && p + 1 != m_ende && p[1] == '\n')
            ++p;
        m_pos = p == m_ende ? p : p + 1;
        return true;
    }

private:
    const char *m_pos;
    const char *m_ende;
};

/// Number of lines, counting at most up to @p hoechstens.
qsizetype zeilenAnzahl(const QByteArray &inhalt, qsizetype hoechstens)
{
    Zeilenleser leser(inhalt);
    Zeile z;
    qsizetype n = 0;
    while (n < hoechstens && leser.naechste(z))
        ++n;
    return n;
}

/// The line without the blanks at either end.
Zeile ohneRand(Zeile z, const Bytearten &arten)
{
    while (z.laenge > 0 && arten.leer[byteAn(z.text, 0)]) {
        ++z.text;
        --z.laenge;
    }
    while (z.laenge > 0 && arten.leer[byteAn(z.text, z.laenge - 1)])
        --z.laenge;
    return z;
}

/// The next word of @p z from @p pos on (as woerter() splits): empty at the end.
Zeile naechstesWort(const Zeile &z, qsizetype &pos, const Bytearten &arten)
{
    while (pos < z.laenge && arten.leer[byteAn(z.text, pos)])
        ++pos;
    const qsizetype anfang = pos;
    while (pos < z.laenge && !arten.leer[byteAn(z.text, pos)])
        ++pos;
    return {z.text + anfang, pos - anfang};
}

/// The text of a number word as it is read and listed: a decimal comma
/// becomes a point. Only words with a comma (in a line with one, @p komma)
/// are copied, into @p puffer, which keeps its room from line to line.
Zeile mitPunkt(Zeile wort, bool komma, QByteArray &puffer)
{
    if (!komma || !std::memchr(wort.text, ',', size_t(wort.laenge)))
        return wort;
    puffer.resize(int(wort.laenge));
    char *kopie = puffer.data();
    std::memcpy(kopie, wort.text, size_t(wort.laenge));
    std::replace(kopie, kopie + wort.laenge, ',', '.');
    return {kopie, wort.laenge};
}

QString zeilenText(const Zeile &z)
{
    return dekodiere(QByteArray::fromRawData(z.text, int(z.laenge)), Kodierung::Windows1250);
}

/// Splits a unit line at the TAB found by position; without a TAB the whole
/// line is the X unit and the Y unit stays empty (shown as "---").
void teileEinheiten(const QString &zeile, int tab, QString &xEinheit, QString &yEinheit)
{
    if (tab < 0) {
        xEinheit = zeile;
        yEinheit.clear();
        return;
    }
    xEinheit = zeile.left(tab);
    yEinheit = zeile.mid(tab + 1);
}

void kopfLesen(NativDatei &d, Zeilenleser &leser, const QString &pfad)
{
    Zeile z;
    if (leser.naechste(z)) {
        const QString info = zeilenText(z);
        d.messInfos = info.left(80);
        d.kurvenInfo = info.trimmed();
    }
    d.einheitenFuerListe = pfad.contains(QLatin1String("vxl"));
    if (leser.naechste(z)) {
        d.einheitenZeile = true;
        const QString roh = zeilenText(z);
        teileEinheiten(roh, roh.indexOf(QLatin1Char('\t')), d.listenXEinheit, d.listenYEinheit);
        const QString zeile = roh.trimmed();
        teileEinheiten(zeile, zeile.lastIndexOf(QLatin1Char('\t')), d.xEinheit, d.yEinheit);
    }
}

/// The list row of a value pair: without a text of its own where both texts
/// are the values' own (Listenzeilen::wertText()), as they mostly are.
void zeileAnhaengen(Listenzeilen &zeilen, const Zeile &xText, double x, const Zeile &yText, double y)
{
    char xEigen[Listenzeilen::kWertTextLaenge], yEigen[Listenzeilen::kWertTextLaenge];
    const auto gleich = [](const Zeile &text, const char *eigen, int laenge) {
        return text.laenge == laenge && std::memcmp(text.text, eigen, size_t(laenge)) == 0;
    };
    const int xLaenge = Listenzeilen::wertText(x, xEigen);
    const int yLaenge = Listenzeilen::wertText(y, yEigen);
    if (gleich(xText, xEigen, xLaenge) && gleich(yText, yEigen, yLaenge))
        zeilen.wertZeileAusWerten(xLaenge, yLaenge);
    else
        zeilen.wertZeileAnhaengen(xText.text, int(xText.laenge), yText.text, int(yText.laenge));
}

/// Line end of the native format; the file is written in text mode, which
/// turns it into the platform's line end.
const QLatin1Char zeilenEnde('\n');

} // namespace

NativDatei leseNativDatei(const QByteArray &inhalt, const QString &pfad, int vorhandeneZeilen)
{
    NativDatei d;
    d.listenZeilen = Listenzeilen(vorhandeneZeilen);
    if (istBinaer(inhalt)) {
        d.fehler = {QStringLiteral("Datei nicht lesbar"),
                    QStringLiteral("Die Datei enthält Binärdaten und keine Messwerte als Text.")};
        return d;
    }
    // Two header lines and at most maxNativWerte value lines; counting one
    // line more shows that the file is too long.
    const qsizetype zeilen = zeilenAnzahl(inhalt, qsizetype(maxNativWerte) + 3);
    if (zeilen > maxNativWerte + 2) {
        d.fehler = zuVieleWerte(pfad, maxNativWerte, QStringLiteral("Zeilen mit Messwerten"));
        return d;
    }

    // The file is read from its bytes: only the two header lines become
    // text; the value lines are split and read in place.
    Zeilenleser leser(inhalt);
    kopfLesen(d, leser, pfad);
    const int wertZeilen = int(qMax<qsizetype>(0, zeilen - 2));
    // Room for every line; the values are written in place and the lists
    // cut to their length at the end.
    d.x.resize(wertZeilen);
    d.y.resize(wertZeilen);
    double *x = d.x.data();
    double *y = d.y.data();
    int anzahl = 0;
    d.listenZeilen.reservieren(wertZeilen, inhalt.size());
    const Bytearten &arten = bytearten();
    QByteArray xPuffer, yPuffer;
    // Lines 1 and 2 are always the header: an info text "2" or "12.05.2023"
    // or a unit line "10^3" TAB "%" must not come back as a value pair.
    Zeile roh;
    for (int nummer = 2; leser.naechste(roh); ++nummer) {
        const Zeile zeile = ohneRand(roh, arten);
        if (zeile.laenge == 0 || istTextZeile(zeile.text, zeile.laenge, arten))
            continue;
        // X is the first number, Y the next one; further columns are ignored.
        // A line with one number has no Y: it is skipped and counted like any
        // other line without a pair, never turned into the point (X, X).
        qsizetype pos = 0;
        const Zeile xWort = naechstesWort(zeile, pos, arten);
        const Zeile yWort = naechstesWort(zeile, pos, arten);
        if (yWort.laenge == 0) {
            d.uebersprungen.zaehle(nummer + 1);
            continue;
        }
        // A word holds no blank, so a byte above 127 in it is a character
        // that is no part of a number, as zahlAusBytes() takes it.
        const bool komma = std::memchr(zeile.text, ',', size_t(zeile.laenge)) != nullptr;
        const Zeile xText = mitPunkt(xWort, komma, xPuffer);
        const Zeile yText = mitPunkt(yWort, komma, yPuffer);
        const std::optional<double> xWert = numbers::zahlAusBytes({xText.text, size_t(xText.laenge)});
        const std::optional<double> yWert = numbers::zahlAusBytes({yText.text, size_t(yText.laenge)});
        if (!xWert || !yWert) {
            d.uebersprungen.zaehle(nummer + 1);
            continue;
        }
        x[anzahl] = *xWert;
        y[anzahl] = *yWert;
        ++anzahl;
        zeileAnhaengen(d.listenZeilen, xText, *xWert, yText, *yWert);
    }
    d.x.resize(anzahl);
    d.y.resize(anzahl);
    // Many skipped lines would leave their room taken.
    if (anzahl < wertZeilen - wertZeilen / 8) {
        d.x.squeeze();
        d.y.squeeze();
    }
    d.listenZeilen.zusammenziehen();
    d.listenZeilen.werteSetzen(0, d.x, d.y);

    if (d.x.isEmpty()) {
        // A curve without values would still take a place in the unit and
        // info lists and shift them against the curves loaded after it.
        QString text = QStringLiteral("Die Datei enthält keine Messwerte.");
        if (d.uebersprungen.anzahl > 0)
            text += QLatin1Char('\n') + uebersprungenText(d.uebersprungen) + QLatin1Char('.');
        else if (zeilen > 0 && zeilen <= 2)
            text += QStringLiteral("\nZeile 1 ist die Info, Zeile 2 sind die Einheiten; "
                                   "die Messwerte beginnen in Zeile 3.");
        d.fehler = {QStringLiteral("Keine Messwerte"), text};
    }
    return d;
}

NativDatei ladeNativDatei(const QString &pfad, int vorhandeneZeilen)
{
    const DateiInhalt datei = leseDatei(pfad, maxNativGroesse);
    if (!datei.ok()) {
        NativDatei d;
        d.fehler = datei.fehler;
        return d;
    }
    return leseNativDatei(datei.inhalt, pfad, vorhandeneZeilen);
}

QString dateiZahl(double wert)
{
    // Six significant digits are the text stream's default and keep files
    // readable; more digits only where six would change the value.
    const QString sechsStellen = QString::number(wert, 'g', 6);
    const std::optional<double> zurueck = numbers::zahlLesen(sechsStellen);
    if (!zurueck || *zurueck == wert)
        return sechsStellen;
    return QString::number(wert, 'g', QLocale::FloatingPointShortest);
}

QByteArray nativDateiInhalt(const QString &messInfos, const QString &xEinheit,
                            const QString &yEinheit, const QVector<double> &x,
                            const QVector<double> &y)
{
    QString info = messInfos;
    info.replace(QLatin1String("\r\n"), QLatin1String(" "))
        .replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '));

    const int anzahl = qMin(x.size(), y.size());
    QString text;
    text.reserve(info.size() + xEinheit.size() + yEinheit.size() + anzahl * 24 + 4);
    text += info + zeilenEnde;
    text += xEinheit + QLatin1Char('\t') + yEinheit + zeilenEnde;
    for (int i = 0; i < anzahl; ++i)
        text += dateiZahl(x.at(i)) + QLatin1Char('\t') + dateiZahl(y.at(i)) + zeilenEnde;
    return kodiere(text, Kodierung::Windows1250);
}

Speicherung speichereNativDatei(const QString &pfad, const QString &messInfos,
                                const QString &xEinheit, const QString &yEinheit,
                                const QVector<double> &x, const QVector<double> &y)
{
    const Meldung fehler = schreibeDatei(pfad, nativDateiInhalt(messInfos, xEinheit, yEinheit, x, y));
    if (!fehler.text.isEmpty())
        return {false, fehler};
    return {true, gespeichertMeldung(pfad)};
}

QString speicherVorschlag(const QDate &heute)
{
    return QStringLiteral("Messung_") + heute.toString(QStringLiteral("dd.MM.yy"))
           + QStringLiteral(".vxl");
}

} // namespace data
