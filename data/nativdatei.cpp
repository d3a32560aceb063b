// Reader and writer of the program's own measurement files ("vxl").
#include "data/nativdatei.h"

#include "numbers/zahllesen.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cstring>
#include <optional>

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
/// text (the codec keeps one byte per character, so the places agree): of
/// bytes in memory, or of a file read in pieces, so that a large file never
/// lies in memory as a whole. A line is valid until the next one is asked.
class Zeilenleser
{
public:
    explicit Zeilenleser(const QByteArray &inhalt)
        : m_pos(inhalt.constData()), m_ende(inhalt.constData() + inhalt.size()) {}

    Zeilenleser(QFile &datei, qint64 hoechstens, int stueckBytes)
        : m_datei(&datei), m_hoechstens(hoechstens), m_stueck(std::max(1, stueckBytes)), m_amEnde(false)
    {
        m_pos = m_ende = m_puffer.constData();
    }
    Zeilenleser(const Zeilenleser &) = delete;
    Zeilenleser &operator=(const Zeilenleser &) = delete;

    bool naechste(Zeile &z)
    {
        qsizetype gesucht = 0;   // bytes of the line already searched
        for (;;) {
            const char *p = m_pos + gesucht;
            while (p != m_ende && *p != '\n' && *p != '\r')
                ++p;
            // A line end not yet read, or a CR whose LF may follow in the
            // next piece: read on.
            if (!m_amEnde && (p == m_ende || (*p == '\r' && p + 1 == m_ende))) {
                gesucht = p - m_pos;
                nachfuellen();
                continue;
            }
            if (p == m_pos && p == m_ende)
                return false;
            z = {m_pos, p - m_pos};
            if (p != m_ende && *p == '\r' && p + 1 != m_ende && p[1] == '\n')
                ++p;
            m_pos = p == m_ende ? p : p + 1;
            return true;
        }
    }

    /// Bytes read from the file so far (0 for bytes in memory).
    qint64 gelesen() const { return m_gelesen; }
    /// The read error of the file; NoError for bytes in memory.
    QFileDevice::FileError fehler() const { return m_fehler; }
    /// Whether a NUL byte was among the bytes read from the file.
    bool nulGesehen() const { return m_nul; }

private:
    // Moves the unread rest to the front and appends the next piece; a line
    // longer than the buffer makes it grow.
    void nachfuellen()
    {
        const qsizetype rest = m_ende - m_pos;
        const qsizetype vorne = m_pos - m_puffer.constData();
        if (vorne > 0)
            std::memmove(m_puffer.data(), m_puffer.constData() + vorne, size_t(rest));
        if (rest + m_stueck > m_puffer.size())
            m_puffer.resize(int(rest + m_stueck));
        char *puffer = m_puffer.data();
        // One byte more than allowed shows that the file grew too large.
        const qint64 moeglich = std::min<qint64>(m_puffer.size() - rest, m_hoechstens + 1 - m_gelesen);
        const qint64 n = std::max<qint64>(moeglich > 0 ? m_datei->read(puffer + rest, moeglich) : 0, -1);
        if (n < 0)
            m_fehler = m_datei->error() != QFileDevice::NoError ? m_datei->error() : QFileDevice::ReadError;
        const qint64 neu = std::max<qint64>(n, 0);
        m_nul = m_nul || std::memchr(puffer + rest, '\0', size_t(neu));
        m_gelesen += neu;
        m_amEnde = n <= 0;
        m_pos = puffer;
        m_ende = puffer + rest + neu;
    }

    QFile *m_datei = nullptr;
    QByteArray m_puffer;
    qint64 m_hoechstens = 0;
    int m_stueck = 0;
    qint64 m_gelesen = 0;
    QFileDevice::FileError m_fehler = QFileDevice::NoError;
    bool m_nul = false;
    const char *m_pos;
    const char *m_ende;
    bool m_amEnde = true;
};

/// What the first pass over a file finds.
struct Ueberblick
{
    qsizetype zeilen = 0;     // counted up to maxNativWerte + 3: one more shows a file too long
    bool binaer = false;      // a NUL byte
    qint64 bytes = 0;
};

/// Counts the lines up to a bound; a file is read to its end all the same,
/// so that a NUL byte anywhere is seen.
qsizetype zeilenAnzahl(Zeilenleser &leser, bool bisZumEnde)
{
    const qsizetype hoechstens = qsizetype(maxNativWerte) + 3;
    Zeile z;
    qsizetype n = 0;
    while ((n < hoechstens || bisZumEnde) && leser.naechste(z))
        n += n < hoechstens ? 1 : 0;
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

namespace {

/// The reading of a native file after its first pass: the checks, then the
/// lines of the second pass (@p zweiterDurchgang gives its line reader).
template <typename ZweiterDurchgang>
NativDatei nativLesen(const Ueberblick &u, const QString &pfad, int vorhandeneZeilen,
                      ZweiterDurchgang zweiterDurchgang)
{
    NativDatei d;
    d.listenZeilen = Listenzeilen(vorhandeneZeilen);
    if (u.binaer) {
        d.fehler = {QStringLiteral("Datei nicht lesbar"),
                    QStringLiteral("Die Datei enthält Binärdaten und keine Messwerte als Text.")};
        return d;
    }
    const qsizetype zeilen = u.zeilen;
    if (zeilen > maxNativWerte + 2) {
        d.fehler = zuVieleWerte(pfad, maxNativWerte, QStringLiteral("Zeilen mit Messwerten"));
        return d;
    }

    // The file is read from its bytes: only the two header lines become
    // text; the value lines are split and read in place.
    Zeilenleser &leser = zweiterDurchgang();
    kopfLesen(d, leser, pfad);
    const int wertZeilen = int(qMax<qsizetype>(0, zeilen - 2));
    // Room for every line; the values are written in place and the lists
    // cut to their length at the end.
    d.x.resize(wertZeilen);
    d.y.resize(wertZeilen);
    double *x = d.x.data();
    double *y = d.y.data();
    int anzahl = 0;
    d.listenZeilen.reservieren(wertZeilen, u.bytes);
    const Bytearten &arten = bytearten();
    QByteArray xPuffer, yPuffer;
    // Lines 1 and 2 are always the header: an info text "2" or "12.05.2023"
    // or a unit line "10^3" TAB "%" must not come back as a value pair.
    // Never more lines than counted, should the file have grown meanwhile.
    Zeile roh;
    for (int nummer = 2; nummer < zeilen && leser.naechste(roh); ++nummer) {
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
    if (leser.fehler() != QFileDevice::NoError) {
        NativDatei fehler;
        fehler.fehler = leseFehlerMeldung(pfad, leser.fehler());
        return fehler;
    }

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

} // namespace

NativDatei leseNativDatei(const QByteArray &inhalt, const QString &pfad, int vorhandeneZeilen)
{
    Ueberblick u;
    u.binaer = istBinaer(inhalt);
    u.bytes = inhalt.size();
    if (!u.binaer) {
        Zeilenleser zaehler(inhalt);
        u.zeilen = zeilenAnzahl(zaehler, false);
    }
    Zeilenleser leser(inhalt);
    return nativLesen(u, pfad, vorhandeneZeilen, [&]() -> Zeilenleser & { return leser; });
}

NativDatei ladeNativDatei(const QString &pfad, int vorhandeneZeilen, int stueckBytes)
{
    QFile datei;
    const Meldung fehler = oeffneZumLesen(pfad, maxNativGroesse, datei);
    if (!fehler.text.isEmpty()) {
        NativDatei ohne;
        ohne.fehler = fehler;
        return ohne;
    }
    // Read in pieces, twice: the first pass counts the lines and looks for
    // NUL bytes, the second reads them; the file never lies in memory whole.
    Ueberblick u;
    NativDatei d;
    {
        Zeilenleser zaehler(datei, maxNativGroesse, stueckBytes);
        u.zeilen = zeilenAnzahl(zaehler, true);
        u.binaer = zaehler.nulGesehen();
        u.bytes = zaehler.gelesen();
        if (zaehler.fehler() != QFileDevice::NoError)
            d.fehler = leseFehlerMeldung(pfad, zaehler.fehler());
        else if (u.bytes > maxNativGroesse)   // the file grew since it was opened
            d.fehler = zuGrosseDatei(pfad, maxNativGroesse);
    }
    if (!d.ok())
        return d;
    std::optional<Zeilenleser> leser;
    return nativLesen(u, pfad, vorhandeneZeilen, [&]() -> Zeilenleser & {
        datei.seek(0);
        leser.emplace(datei, maxNativGroesse, stueckBytes);
        return *leser;
    });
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
