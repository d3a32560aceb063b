// Names and contents of the files of a two-channel measurement.
#include "data/zweikanal.h"

#include "data/nativdatei.h"

#include <QFile>

namespace data {

namespace {

// Names, fills and writes the files of a two-channel measurement: one value file per channel and,
// if wanted, a file with additional text. speichereZweiKanalSatz() finds an unused folder name,
// creates the folder and passes the jobs from zweiKanalAuftraege() to schreibeDateien() in a
// single call, so the set is written as a whole. zweiKanalPfade() goes the other way, from one
// chosen file to the paths of both channels. The additional text passes through
// zusatzinfosInhalt() and leseZusatzinfos(), which must agree on codec and line layout.
QString imOrdner(const QString &ordner, const QString &name)
{
    if (ordner.isEmpty() || ordner.endsWith(QLatin1Char('/')))
        return ordner + name;
    return ordner + QLatin1Char('/') + name;
}

} // namespace

QString zweiKanalOrdner(const QDateTime &ende)
{
    // The word stays outside the format string because toString() would read its "z" and "a" as
    // milliseconds and am/pm. The time is written 14.07, not 14:07, as Windows allows no colon in
    // a folder name.
    return QStringLiteral("zweiKanal") + ende.toString(QStringLiteral("_dd.MM.yyyy_hh.mm"));
}

QString zweiKanalDatum(const QDateTime &ende)
{
    return ende.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
}

QString zweiKanalLadeInfo(const QDateTime &jetzt)
{
    return QStringLiteral("2-Kanalmessung vom ") + jetzt.toString(QStringLiteral("dd.MM.yyyy hh.mm"))
           + QStringLiteral(" Uhr");
}

QString zusatzinfoVorgabe(const QString &messInfos)
{
    const QString info = messInfos.trimmed();
    // A text that is not blank ends in exactly one space; pure whitespace gives an empty text, not
    // a single space.
    return info.isEmpty() ? QString() : info + QLatin1Char(' ');
}

QString zusatzinfoAusEingabe(const QString &eingabe)
{
    // Cut first, then trimmed at the end, so a cut that falls just behind a space leaves none
    // there. Leading spaces stay.
    QString text = eingabe.left(80);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

std::optional<ZweiKanalPfade> zweiKanalPfade(const QString &gewaehlt)
{
    // Only the file name decides: a folder named "zweiKanal..." may hold
    // other files, and replacing a character there would give a wrong path.
    const int schraegstrich = gewaehlt.lastIndexOf(QLatin1Char('/'));
    // Without a slash the index is -1: the folder becomes empty and the name is the whole text.
    const QString ordner = gewaehlt.left(schraegstrich + 1);
    const QString name = gewaehlt.mid(schraegstrich + 1);
    if (!name.contains(QLatin1String("zweiKanal")))
        return std::nullopt;
    // Has to come before the hyphen is searched: this name has a hyphen but no channel digit, and
    // the replacement below would turn its "Z" into "1" and "2".
    if (name.contains(QLatin1String("zweiKanal-Zusatz")))
        return ZweiKanalPfade{ordner + zweiKanalDatei1, ordner + zweiKanalDatei2};
    const int strich = name.lastIndexOf(QLatin1Char('-'));
    // A name that ends in the hyphen has no character to replace, and the index below would lie
    // past its end.
    if (strich < 0 || strich + 1 >= name.size())
        return std::nullopt;
    QString eins = name;
    QString zwei = name;
    // Just the one character after the last hyphen changes, so "zweiKanal-2.vxl" and
    // "zweiKanal-1.vxl" lead to the same pair. Whether the files exist is not checked here.
    eins[strich + 1] = QLatin1Char('1');
    zwei[strich + 1] = QLatin1Char('2');
    return ZweiKanalPfade{ordner + eins, ordner + zwei};
}

QString geladeneDateiText(const QString &pfad, bool zweiKanalLaden)
{
    QString name = pfad;
    if (zweiKanalLaden) {
        if (name.startsWith(QLatin1String("./")))
            name.remove(0, 2);
        name.prepend(QLatin1String("2-Kanalmessung - zweiKanal-1.vxl und "));
    }
    // Changes the displayed name only: "a.par" is shown as "a.vxc".
    if (name.endsWith(QLatin1String(".par")))
        name.replace(name.size() - 3, 3, QLatin1String("vxc"));
    return QStringLiteral("geladene Datei:  ") + name;
}

ZweiKanalDatei zweiKanalDatei(int kanal, const QString &datum, const QString &xEinheit,
                              const QStringList &kanalEinheiten, const QVector<double> &x,
                              const QVector<double> &y)
{
    ZweiKanalDatei datei;
    // Channels count from 1, the list from 0. value() gives an empty text for a missing entry,
    // which then becomes "---".
    const QString einheit = kanalEinheiten.value(kanal - 1);
    datei.yEinheit = einheit.isEmpty() ? QStringLiteral("---") : einheit;
    // The count is that of complete pairs, hence the shorter of the two columns.
    datei.messInfos = QStringLiteral("2-Kanalmessung vom ") + datum + QStringLiteral(", ")
                      + QString::number(qMin(x.size(), y.size())) + QStringLiteral(" Messwerte: ")
                      + QString::number(kanal) + QStringLiteral(". Messreihe");
    datei.inhalt = nativDateiInhalt(datei.messInfos, xEinheit, datei.yEinheit, x, y);
    return datei;
}

ZweiKanalDatei speichereZweiKanalDatei(const QString &pfad, int kanal, const QString &datum,
                                       const QString &xEinheit, const QStringList &kanalEinheiten,
                                       const QVector<double> &x, const QVector<double> &y)
{
    ZweiKanalDatei datei = zweiKanalDatei(kanal, datum, xEinheit, kanalEinheiten, x, y);
    // Unit, info text and content are returned even when writing fails; only `fehler` tells the
    // difference.
    datei.fehler = schreibeDatei(pfad, datei.inhalt);
    return datei;
}

QVector<Schreibauftrag> zweiKanalAuftraege(const QString &ordner, const ZweiKanalSatz &satz,
                                           const QString &zusatzinfos)
{
    const QString datum = zweiKanalDatum(satz.ende);
    QVector<Schreibauftrag> auftraege{
        {imOrdner(ordner, zweiKanalDatei1),
         zweiKanalDatei(1, datum, satz.xEinheit, satz.kanalEinheiten, satz.x1, satz.y1).inhalt},
        {imOrdner(ordner, zweiKanalDatei2),
         zweiKanalDatei(2, datum, satz.xEinheit, satz.kanalEinheiten, satz.x2, satz.y2).inhalt}};
    // Null and empty differ: a null text leaves the file out, an empty one writes a file holding a
    // single empty line.
    if (!zusatzinfos.isNull())
        auftraege.append({imOrdner(ordner, zweiKanalZusatzDatei), zusatzinfosInhalt(zusatzinfos)});
    return auftraege;
}

QString freierZweiKanalOrdner(const QDir &in, const QDateTime &ende)
{
    QString ordner = zweiKanalOrdner(ende);
    // A measurement ended within the same minute must not overwrite the last one.
    for (int i = 2; in.exists(ordner); ++i)
        ordner = zweiKanalOrdner(ende) + QStringLiteral("_%1").arg(i);
    return ordner;
}

ZweiKanalSpeicherung speichereZweiKanalSatz(const QString &basis, const ZweiKanalSatz &satz)
{
    const QDir in(basis);
    const QString name = freierZweiKanalOrdner(in, satz.ende);
    ZweiKanalSpeicherung ergebnis;
    ergebnis.ordner = in.absoluteFilePath(name);
    // mkdir() also fails when the folder has appeared since the name was chosen, so two sets never
    // share one.
    if (!in.mkdir(name)) {
        ergebnis.fehler = {QStringLiteral("Datei nicht gespeichert"),
                           QStringLiteral("Der Ordner '%1' konnte nicht angelegt werden:\n%2.")
                               .arg(QDir::toNativeSeparators(ergebnis.ordner),
                                    dateiFehlerText(QFileDevice::OpenError,
                                                    imOrdner(ergebnis.ordner, zweiKanalDatei1),
                                                    Zugriff::Schreiben))};
        return ergebnis;
    }
    ergebnis.fehler = schreibeDateien(zweiKanalAuftraege(ergebnis.ordner, satz, keineZusatzinfos));
    if (!ergebnis.ok())
        in.rmdir(name);     // empty: nothing of the set was written
    return ergebnis;
}

QByteArray zusatzinfosInhalt(const QString &text)
{
    QString zeile = text;
    // "\r\n" goes first, otherwise it would become two spaces. The text must stay on one line
    // because leseZusatzinfos() returns only the last: "a\r\nb" is stored as "a b".
    zeile.replace(QLatin1String("\r\n"), QLatin1String(" "))
        .replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '));
    return kodiere(zeile + QLatin1Char('\n'), Kodierung::Windows1250);
}

Meldung speichereZusatzinfos(const QString &ordner, const QString &text)
{
    return schreibeDatei(imOrdner(ordner, zweiKanalZusatzDatei), zusatzinfosInhalt(text));
}

QString leseZusatzinfos(const QByteArray &inhalt)
{
    const QStringList zeilen = textZeilen(dekodiere(inhalt, Kodierung::Windows1250));
    // The closing line end starts no further line, so last() is the text itself and not an empty
    // string.
    return zeilen.isEmpty() ? QString() : zeilen.last().left(81);
}

std::optional<QString> ladeZusatzinfos(const QString &ordner)
{
    const QString pfad = imOrdner(ordner, zweiKanalZusatzDatei);
    // A missing and an unreadable file both give nullopt, while an existing empty file gives an
    // empty text.
    if (!QFile::exists(pfad))
        return std::nullopt;
    const DateiInhalt datei = leseDatei(pfad);
    if (!datei.ok())
        return std::nullopt;
    return leseZusatzinfos(datei.inhalt);
}

} // namespace data
