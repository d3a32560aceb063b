// Reader and writer of the program's own measurement files ("vxl").
#include "data/nativdatei.h"

#include "numbers/zahllesen.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringBuilder>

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

bool istZiffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

/// The "e" of a number in exponent form ("1e-05", "2,5E+03"): after a digit
/// or decimal separator, before a digit or a signed digit. The writer uses
/// this form for small and large values, so it must not make a line text.
bool istExponent(const QString &zeile, int i)
{
    const QChar c = zeile.at(i);
    if ((c != QLatin1Char('e') && c != QLatin1Char('E')) || i == 0)
        return false;
    const QChar vor = zeile.at(i - 1);
    if (!istZiffer(vor) && vor != QLatin1Char('.') && vor != QLatin1Char(','))
        return false;
    int j = i + 1;
    if (j < zeile.size() && (zeile.at(j) == QLatin1Char('+') || zeile.at(j) == QLatin1Char('-')))
        ++j;
    return j < zeile.size() && istZiffer(zeile.at(j));
}

/// A line with a letter is a note (title, units, remarks), never values.
bool istTextZeile(const QString &zeile)
{
    for (int i = 0; i < zeile.size(); ++i) {
        if (istBuchstabe(zeile.at(i)) && !istExponent(zeile, i))
            return true;
    }
    return false;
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

/// Line end of the native format; the file is written in text mode, which
/// turns it into the platform's line end.
const QLatin1Char zeilenEnde('\n');

} // namespace

NativDatei leseNativDatei(const QByteArray &inhalt, const QString &pfad, int vorhandeneZeilen)
{
    NativDatei d;
    if (istBinaer(inhalt)) {
        d.fehler = {QStringLiteral("Datei nicht lesbar"),
                    QStringLiteral("Die Datei enthält Binärdaten und keine Messwerte als Text.")};
        return d;
    }
    // Two header lines and at most maxWerte value lines; one line more shows
    // that the file is too long without splitting all of it.
    const QString ganz = dekodiere(inhalt, Kodierung::Windows1250);
    const std::vector<ZeilenLage> lagen = zeilenLagen(ganz, maxWerte + 3);
    const int zeilenAnzahl = int(lagen.size());
    auto zeileText = [&](int i) { return ganz.mid(lagen[std::size_t(i)].anfang, lagen[std::size_t(i)].laenge); };
    if (zeilenAnzahl > maxWerte + 2) {
        d.fehler = zuVieleWerte(pfad, maxWerte, QStringLiteral("Zeilen mit Messwerten"));
        return d;
    }

    if (zeilenAnzahl > 0) {
        const QString info = zeileText(0);
        d.messInfos = info.left(80);
        d.kurvenInfo = info.trimmed();
    }
    d.einheitenFuerListe = pfad.contains(QLatin1String("vxl"));
    if (zeilenAnzahl > 1) {
        d.einheitenZeile = true;
        const QString roh = zeileText(1);
        teileEinheiten(roh, roh.indexOf(QLatin1Char('\t')), d.listenXEinheit, d.listenYEinheit);
        const QString zeile = roh.trimmed();
        teileEinheiten(zeile, zeile.lastIndexOf(QLatin1Char('\t')), d.xEinheit, d.yEinheit);
    }

    d.x.reserve(zeilenAnzahl);
    d.y.reserve(zeilenAnzahl);
    d.listenZeilen.reserve(zeilenAnzahl);
    // Lines 1 and 2 are always the header: an info text "2" or "12.05.2023"
    // or a unit line "10^3" TAB "%" must not come back as a value pair.
    for (int nummer = 2; nummer < zeilenAnzahl; ++nummer) {
        QString zeile = zeileText(nummer).trimmed();
        if (zeile.isEmpty() || istTextZeile(zeile))
            continue;
        zeile.replace(QLatin1Char(','), QLatin1Char('.'));
        // X is the first number, Y the next one; further columns are ignored.
        // A line with one number has no Y: it is skipped and counted like any
        // other line without a pair, never turned into the point (X, X).
        const QStringList spalten = woerter(zeile, 2);
        if (spalten.size() < 2) {
            d.uebersprungen.zaehle(nummer + 1);
            continue;
        }
        const QString &xText = spalten.at(0);
        const QString &yText = spalten.at(1);
        const std::optional<double> x = numbers::zahlLesen(xText);
        const std::optional<double> y = numbers::zahlLesen(yText);
        if (!x || !y) {
            d.uebersprungen.zaehle(nummer + 1);
            continue;
        }
        d.x.append(*x);
        d.y.append(*y);
        // One allocation per row (QStringBuilder), not one per part.
        d.listenZeilen.append(QString::number(vorhandeneZeilen + d.listenZeilen.size() + 1)
                              % QLatin1String(".  ") % xText % QLatin1Char('/') % yText);
    }

    if (d.x.isEmpty()) {
        // A curve without values would still take a place in the unit and
        // info lists and shift them against the curves loaded after it.
        QString text = QStringLiteral("Die Datei enthält keine Messwerte.");
        if (d.uebersprungen.anzahl > 0)
            text += QLatin1Char('\n') + uebersprungenText(d.uebersprungen) + QLatin1Char('.');
        else if (zeilenAnzahl > 0 && zeilenAnzahl <= 2)
            text += QStringLiteral("\nZeile 1 ist die Info, Zeile 2 sind die Einheiten; "
                                   "die Messwerte beginnen in Zeile 3.");
        d.fehler = {QStringLiteral("Keine Messwerte"), text};
    }
    return d;
}

NativDatei ladeNativDatei(const QString &pfad, int vorhandeneZeilen)
{
    const DateiInhalt datei = leseDatei(pfad);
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
