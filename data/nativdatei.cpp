// Reader and writer of the program's own measurement files ("vxl").
#include "data/nativdatei.h"

#include <QFileInfo>
#include <QLocale>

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

bool hatBuchstaben(const QString &text)
{
    for (const QChar c : text) {
        if (istBuchstabe(c))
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
    const QStringList zeilen = textZeilen(dekodiere(inhalt, Kodierung::Windows1250));

    if (!zeilen.isEmpty()) {
        d.messInfos = zeilen.at(0).left(80);
        d.kurvenInfo = zeilen.at(0).trimmed();
    }
    d.einheitenFuerListe = pfad.contains(QLatin1String("vxl"));
    if (zeilen.size() > 1) {
        d.einheitenZeile = true;
        const QString &roh = zeilen.at(1);
        teileEinheiten(roh, roh.indexOf(QLatin1Char('\t')), d.listenXEinheit, d.listenYEinheit);
        const QString zeile = roh.trimmed();
        teileEinheiten(zeile, zeile.lastIndexOf(QLatin1Char('\t')), d.xEinheit, d.yEinheit);
    }

    d.x.reserve(zeilen.size());
    d.y.reserve(zeilen.size());
    d.listenZeilen.reserve(zeilen.size());
    for (const QString &roh : zeilen) {
        QString zeile = roh.trimmed();
        // A line without a digit holds no number. Unknown units are saved as
        // "---" TAB "---"; read as values they would add a pair 0/0.
        if (zeile.isEmpty() || !hatZiffer(zeile))
            continue;
        const bool buchstaben = hatBuchstaben(zeile);
        zeile.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
        const int blank = zeile.indexOf(QLatin1Char(' '));
        const QString xText = blank < 0 ? zeile : zeile.left(blank);
        const QString yText = blank < 0 ? zeile : zeile.mid(blank + 1).trimmed();
        // Lines with letters are text (title, units, notes). Exponent numbers
        // such as "1e-05" hold a letter too, but the writer produces them for
        // small and large values, so a line of exactly two such numbers counts.
        if (buchstaben && !(istDezimalzahl(xText) && istDezimalzahl(yText)))
            continue;
        d.x.append(zahlOderNull(xText));
        d.y.append(zahlOderNull(yText));
        d.listenZeilen.append(QString::number(vorhandeneZeilen + d.listenZeilen.size() + 1)
                              + QLatin1String(".  ") + xText + QLatin1Char('/') + yText);
    }

    if (d.x.isEmpty()) {
        // A curve without values would still take a place in the unit and
        // info lists and shift them against the curves loaded after it.
        d.fehler = {QStringLiteral("Keine Messwerte"),
                    QStringLiteral("Die Datei enthält keine Messwerte.")};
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
    bool ok = false;
    const double zurueck = QLocale::c().toDouble(sechsStellen, &ok);
    if (!ok || zurueck == wert)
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
    return {true,
            {QStringLiteral("Datei wurde gespeichert"),
             QStringLiteral("<b>Die Daten wurden als '") + QFileInfo(pfad).fileName()
                 + QStringLiteral("'\nim aktuellen Pfad gespeichert.</b>")}};
}

QString speicherVorschlag(const QDate &heute)
{
    return QStringLiteral("Messung_") + heute.toString(QStringLiteral("dd.MM.yy"))
           + QStringLiteral(".vxl");
}

} // namespace data
