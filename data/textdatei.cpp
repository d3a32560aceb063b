// Byte-level helpers shared by the readers and writers of measurement files.
#include "data/textdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTextCodec>

namespace data {

namespace {

QTextCodec *codec(Kodierung kodierung)
{
    // Both codecs are built into QtCore; the names are the ones Qt registers.
    return QTextCodec::codecForName(kodierung == Kodierung::Windows1250 ? "Windows-1250"
                                                                         : "IBM 850");
}

Meldung leseFehler(const QString &pfad, QFileDevice::FileError fehler)
{
    return {QStringLiteral("Recent Files"),
            QStringLiteral("Cannot read file %1:\n%2.")
                .arg(pfad, dateiFehlerText(fehler, pfad, Zugriff::Lesen))};
}

} // namespace

QString dekodiere(const QByteArray &bytes, Kodierung kodierung)
{
    if (QTextCodec *c = codec(kodierung))
        return c->toUnicode(bytes);
    return QString::fromLatin1(bytes);
}

QByteArray kodiere(const QString &text, Kodierung kodierung)
{
    if (QTextCodec *c = codec(kodierung))
        return c->fromUnicode(text);
    return text.toLatin1();
}

std::vector<ZeilenLage> zeilenLagen(const QString &text, int hoechstens)
{
    std::vector<ZeilenLage> zeilen;
    const int n = text.size();
    const QChar *z = text.constData();
    int anfang = 0;
    for (int i = 0; i < n; ++i) {
        if (int(zeilen.size()) == hoechstens)
            return zeilen;
        if (z[i] != QLatin1Char('\n') && z[i] != QLatin1Char('\r'))
            continue;
        zeilen.push_back({anfang, i - anfang});
        if (z[i] == QLatin1Char('\r') && i + 1 < n && z[i + 1] == QLatin1Char('\n'))
            ++i;
        anfang = i + 1;
    }
    if (anfang < n && int(zeilen.size()) != hoechstens)
        zeilen.push_back({anfang, n - anfang});
    return zeilen;
}

QStringList textZeilen(const QString &text, int hoechstens)
{
    QStringList zeilen;
    for (const ZeilenLage &l : zeilenLagen(text, hoechstens))
        zeilen.append(text.mid(l.anfang, l.laenge));
    return zeilen;
}

QString ersteZeile(const QString &text)
{
    int ende = 0;
    while (ende < text.size() && text.at(ende) != QLatin1Char('\n')
           && text.at(ende) != QLatin1Char('\r'))
        ++ende;
    return text.left(ende);
}

QStringList woerter(const QString &text, int hoechstens)
{
    QStringList liste;
    const int n = text.size();
    int i = 0;
    while (i < n && liste.size() != hoechstens) {
        while (i < n && text.at(i).isSpace())
            ++i;
        const int anfang = i;
        while (i < n && !text.at(i).isSpace())
            ++i;
        if (i > anfang)
            liste.append(text.mid(anfang, i - anfang));
    }
    return liste;
}

bool istBinaer(const QByteArray &bytes)
{
    return bytes.contains('\0');
}

QString uebersprungenText(const Uebersprungen &u)
{
    if (u.anzahl <= 0)
        return QString();
    if (u.anzahl == 1)
        return QStringLiteral("1 Zeile ohne gültiges Zahlenpaar übersprungen (Zeile %1)").arg(u.ersteZeile);
    return QStringLiteral("%1 Zeilen ohne gültiges Zahlenpaar übersprungen (erste: Zeile %2)")
        .arg(u.anzahl)
        .arg(u.ersteZeile);
}

QString dateiFehlerText(QFileDevice::FileError fehler, const QString &pfad, Zugriff zugriff)
{
    // QFile's own texts come from the C library and are English; the state
    // of the file system names the usual causes more precisely than the
    // error kind, which is mostly just "OpenError".
    const QFileInfo datei(pfad);
    const QFileInfo ordner(datei.absolutePath());
    if (datei.isDir())
        return QStringLiteral("'%1' ist ein Ordner und keine Datei").arg(datei.fileName());
    if (zugriff == Zugriff::Lesen) {
        if (!datei.exists())
            return QStringLiteral("Die Datei existiert nicht");
        if (!datei.isReadable())
            return QStringLiteral("Keine Berechtigung, die Datei zu lesen");
    } else {
        if (!ordner.isDir())
            return QStringLiteral("Der Ordner '%1' existiert nicht")
                .arg(QDir::toNativeSeparators(ordner.filePath()));
        if (datei.exists() && !datei.isWritable())
            return QStringLiteral("Die Datei ist schreibgeschützt");
        if (!datei.exists() && !ordner.isWritable())
            return QStringLiteral("Keine Berechtigung, in den Ordner '%1' zu schreiben")
                .arg(QDir::toNativeSeparators(ordner.filePath()));
    }
    switch (fehler) {
    case QFileDevice::ReadError:
        return QStringLiteral("Beim Lesen der Datei ist ein Fehler aufgetreten");
    case QFileDevice::WriteError:
        return QStringLiteral("Beim Schreiben der Datei ist ein Fehler aufgetreten "
                              "(ist der Datenträger voll?)");
    case QFileDevice::ResourceError:
        return QStringLiteral("Nicht genug Speicherplatz oder Systemmittel frei");
    case QFileDevice::PermissionsError:
        return zugriff == Zugriff::Lesen ? QStringLiteral("Keine Berechtigung, die Datei zu lesen")
                                         : QStringLiteral("Keine Berechtigung, die Datei zu schreiben");
    case QFileDevice::RenameError:
        return QStringLiteral("Die bisherige Datei konnte nicht ersetzt werden");
    case QFileDevice::AbortError:
        return QStringLiteral("Der Vorgang wurde abgebrochen");
    case QFileDevice::TimeOutError:
        return QStringLiteral("Das Laufwerk antwortet nicht");
    case QFileDevice::OpenError:
        return zugriff == Zugriff::Lesen ? QStringLiteral("Die Datei lässt sich nicht öffnen")
                                         : QStringLiteral("Die Datei lässt sich nicht anlegen");
    default:
        return zugriff == Zugriff::Lesen ? QStringLiteral("Unbekannter Fehler beim Lesen der Datei")
                                         : QStringLiteral("Unbekannter Fehler beim Schreiben der Datei");
    }
}

QString dateiEndung(const QString &pfad)
{
    const QString name = pfad.mid(pfad.lastIndexOf(QLatin1Char('/')) + 1);
    const int punkt = name.lastIndexOf(QLatin1Char('.'));
    return punkt < 0 ? QString() : name.mid(punkt + 1).toUpper();
}

DateiInhalt leseDatei(const QString &pfad)
{
    DateiInhalt ergebnis;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        ergebnis.fehler = leseFehler(pfad, datei.error());
        return ergebnis;
    }
    // Read at most one byte more than allowed, so that even a device that
    // reports no size cannot fill the memory.
    ergebnis.inhalt = datei.read(maxDateiGroesse + 1);
    if (datei.error() != QFileDevice::NoError) {
        ergebnis.inhalt.clear();
        ergebnis.fehler = leseFehler(pfad, datei.error());
        return ergebnis;
    }
    if (ergebnis.inhalt.size() > maxDateiGroesse) {
        ergebnis.inhalt.clear();
        ergebnis.fehler = {QStringLiteral("Datei zu groß"),
                           QStringLiteral("Die Datei '%1' ist größer als %2 MB und enthält "
                                          "keine lesbare Messreihe.")
                               .arg(QFileInfo(pfad).fileName())
                               .arg(maxDateiGroesse / (1024 * 1024))};
    }
    return ergebnis;
}

Meldung zuVieleWerte(const QString &pfad, int grenze, const QString &was)
{
    return {QStringLiteral("Datei zu groß"),
            QStringLiteral("Die Datei '%1' hat mehr als %2 %3. VEXOLAB liest höchstens "
                           "%2 %3 je Datei.")
                .arg(QFileInfo(pfad).fileName(), QLocale(QLocale::German).toString(grenze), was)};
}

Meldung schreibeDatei(const QString &pfad, const QByteArray &inhalt, bool textModus)
{
    QSaveFile datei(pfad);
    // In a folder without write access for new files an existing file may
    // still be writable; then it is written in place.
    datei.setDirectWriteFallback(true);
    const QIODevice::OpenMode modus = textModus ? QIODevice::WriteOnly | QIODevice::Text : QIODevice::WriteOnly;
    if (datei.open(modus) && datei.write(inhalt) == inhalt.size()
        && datei.commit())
        return {};
    return {QStringLiteral("Datei nicht gespeichert"),
            QStringLiteral("Die Datei '%1' konnte nicht gespeichert werden:\n%2.")
                .arg(pfad, dateiFehlerText(datei.error(), pfad, Zugriff::Schreiben))};
}

Meldung gespeichertMeldung(const QString &pfad)
{
    return {QStringLiteral("Datei wurde gespeichert"), QStringLiteral("<b>Die Daten wurden als '")
                                                           + QFileInfo(pfad).fileName()
                                                           + QStringLiteral("'\nim aktuellen Pfad gespeichert.</b>")};
}

} // namespace data
