// Byte-level helpers shared by the readers and writers of measurement files.
#include "data/textdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QSet>
#include <QStorageInfo>
#include <QTextCodec>

#include <cstring>
#include <memory>
#include <vector>

namespace data {

namespace {

QTextCodec *codec(Kodierung kodierung)
{
    // Both codecs are built into QtCore; the names are the ones Qt registers.
    return QTextCodec::codecForName(kodierung == Kodierung::Windows1250 ? "Windows-1250"
                                                                         : "IBM 850");
}

Meldung leseFehler(const QString &pfad, const QString &grund)
{
    return {QStringLiteral("Recent Files"), QStringLiteral("Cannot read file %1:\n%2.").arg(pfad, grund)};
}

Meldung leseFehler(const QString &pfad, QFileDevice::FileError fehler)
{
    return leseFehler(pfad, dateiFehlerText(fehler, pfad, Zugriff::Lesen));
}

// The system gives up after 40 links in a row (ELOOP); so does this walk.
constexpr int maxVerweise = 40;

// Whether following the symbolic links from @p pfad comes back to a link
// already passed (or never ends).
bool verweisKreis(QString pfad)
{
    QSet<QString> gesehen;
    for (int i = 0; i < maxVerweise; ++i) {
        const QFileInfo info(pfad);
        if (!info.isSymLink())
            return false;
        if (gesehen.contains(pfad))
            return true;
        gesehen.insert(pfad);
        pfad = info.symLinkTarget();
        if (pfad.isEmpty())
            return false;
    }
    return true;
}

// A loop of links in the file itself or in one of the folders above it.
bool verweisSchleife(const QString &pfad)
{
    QString teil = QFileInfo(pfad).absoluteFilePath();
    while (!teil.isEmpty()) {
        if (verweisKreis(teil))
            return true;
        const QString ordner = QFileInfo(teil).absolutePath();
        if (ordner == teil)
            return false;
        teil = ordner;
    }
    return false;
}

// Why a path that names nothing on disk cannot be read.
QString fehltGrund(const QString &pfad)
{
    const QFileInfo datei(pfad);
    if (verweisSchleife(pfad))
        return QStringLiteral("Die symbolischen Verknüpfungen im Pfad verweisen im Kreis aufeinander");
    if (datei.isSymLink())
        return QStringLiteral("Die Verknüpfung '%1' zeigt auf '%2', das nicht existiert")
            .arg(datei.fileName(), QDir::toNativeSeparators(datei.symLinkTarget()));
    // File names are bytes; bytes that are no valid UTF-8 reach the program
    // as replacement characters, and that name belongs to no file.
    if (pfad.contains(QChar(QChar::ReplacementCharacter)))
        return QStringLiteral("Der Dateiname enthält Zeichen, die kein gültiges UTF-8 sind, und lässt sich "
                              "so nicht öffnen; bitte die Datei umbenennen");
    return QStringLiteral("Die Datei existiert nicht");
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
    // memchr: QByteArray::contains() looks at one byte after the other.
    return std::memchr(bytes.constData(), '\0', size_t(bytes.size())) != nullptr;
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
            return fehltGrund(pfad);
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

QString keineLesbareDatei(const QString &pfad)
{
    // Only the file's metadata are looked at: opening a FIFO would block.
    const QFileInfo datei(pfad);
    if (!datei.exists())
        return fehltGrund(pfad);
    if (datei.isDir())
        return QStringLiteral("'%1' ist ein Ordner und keine Datei").arg(datei.fileName());
    if (!datei.isFile())
        return QStringLiteral("'%1' ist keine gewöhnliche Datei, sondern z. B. eine Pipe (FIFO), ein Gerät "
                              "oder ein Socket, und wird nicht als Messdatei gelesen")
            .arg(datei.fileName());
    return QString();
}

Meldung leseFehlerMeldung(const QString &pfad, QFileDevice::FileError fehler)
{
    return leseFehler(pfad, fehler);
}

Meldung zuGrosseDatei(const QString &pfad, qint64 hoechstens)
{
    return {QStringLiteral("Datei zu groß"),
            QStringLiteral("Die Datei '%1' ist größer als %2 MB und enthält keine lesbare Messreihe.")
                .arg(QFileInfo(pfad).fileName())
                .arg(hoechstens / (1024 * 1024))};
}

Meldung oeffneZumLesen(const QString &pfad, qint64 hoechstens, QFile &datei)
{
    const QString grund = keineLesbareDatei(pfad);
    if (!grund.isEmpty())
        return leseFehler(pfad, grund);
    datei.setFileName(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return leseFehler(pfad, datei.error());
    // A regular file says its size: one too large is refused before its
    // bytes are read.
    if (datei.size() > hoechstens)
        return zuGrosseDatei(pfad, hoechstens);
    return {};
}

DateiInhalt leseDatei(const QString &pfad, qint64 hoechstens)
{
    DateiInhalt ergebnis;
    QFile datei;
    ergebnis.fehler = oeffneZumLesen(pfad, hoechstens, datei);
    if (!ergebnis.ok())
        return ergebnis;
    // Read at most one byte more than allowed, so that even a file that
    // grows meanwhile cannot fill the memory.
    ergebnis.inhalt = datei.read(hoechstens + 1);
    if (datei.error() != QFileDevice::NoError) {
        ergebnis.inhalt.clear();
        ergebnis.fehler = leseFehler(pfad, datei.error());
        return ergebnis;
    }
    if (ergebnis.inhalt.size() > hoechstens) {
        ergebnis.inhalt.clear();
        ergebnis.fehler = zuGrosseDatei(pfad, hoechstens);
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

namespace {

/// Writes all of @p bytes to an unbuffered device. A short write is tried
/// again: the second attempt fails with the reason (a full disk gives
/// ResourceError), where the first one only reports fewer bytes.
bool allesSchreiben(QFileDevice &datei, const QByteArray &bytes)
{
    qint64 geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const qint64 n = datei.write(bytes.constData() + geschrieben, bytes.size() - geschrieben);
        if (n <= 0)
            return false;
        geschrieben += n;
    }
    // Nothing is buffered, but a failed write may have been recorded only
    // as the device's error.
    return datei.flush() && datei.error() == QFileDevice::NoError;
}

/// Whether a failed write ran out of space: the file system said so, or it
/// has less room left than the bytes still to be written.
bool platzFehlt(QFileDevice::FileError fehler, const QString &pfad, qint64 noetig)
{
    if (fehler == QFileDevice::ResourceError)
        return true;
    QStorageInfo ort(QFileInfo(pfad).absolutePath());
    ort.refresh();
    return ort.isValid() && ort.bytesAvailable() >= 0 && ort.bytesAvailable() < noetig;
}

Meldung schreibFehler(const QString &pfad, QFileDevice::FileError fehler, qint64 noetig)
{
    const QString titel = QStringLiteral("Datei nicht gespeichert");
    if (platzFehlt(fehler, pfad, noetig))
        return {titel, vollerDatentraegerText(pfad)};
    return {titel, QStringLiteral("Die Datei '%1' konnte nicht gespeichert werden:\n%2.")
                       .arg(pfad, dateiFehlerText(fehler, pfad, Zugriff::Schreiben))};
}

/// The bytes as they go to disk: Windows text files end their lines in "\r\n".
QByteArray dateiBytes(const Schreibauftrag &a)
{
#ifdef Q_OS_WIN
    if (a.textModus) {
        QByteArray b = a.inhalt;
        return b.replace("\n", "\r\n");
    }
#endif
    return a.inhalt;
}

/// One file of a save, written in two steps so that several files can be
/// saved all or nothing: vorbereiten() puts the new bytes into a temporary
/// file beside the old one (which stays untouched), abschliessen() puts the
/// temporary file in the old one's place.
///
/// Where the folder takes no new file but the old file is writable (a shared
/// class folder), the file is written in place instead; then vorbereiten()
/// first makes the old file as long as the new one, so that a full disk is
/// found out while the old content is still whole, and abschliessen()
/// overwrites it, which needs no further space.
class Dateischreiber
{
public:
    explicit Dateischreiber(const Schreibauftrag &a) : m_pfad(a.pfad), m_bytes(dateiBytes(a)), m_sicher(a.pfad) {}

    bool vorbereiten()
    {
        if (m_sicher.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            if (allesSchreiben(m_sicher, m_bytes))
                return true;
            return fehlschlag(m_sicher.error(), m_bytes.size() - m_sicher.pos());
        }
        const QFileInfo info(m_pfad);
        if (!info.isFile() || !info.isWritable())
            return fehlschlag(m_sicher.error(), 0);
        m_anOrt = true;
        return platzReservieren();
    }

    bool abschliessen()
    {
        if (!m_anOrt) {
            if (m_sicher.commit())
                return true;
            return fehlschlag(m_sicher.error(), 0);
        }
        if (m_ort.seek(0) && allesSchreiben(m_ort, m_bytes) && m_ort.resize(m_bytes.size()))
            return true;
        const QFileDevice::FileError fehler = m_ort.error();
        // Put the old content back: its space is still taken by the file.
        m_ort.seek(0);
        allesSchreiben(m_ort, m_alt);
        m_ort.resize(m_alt.size());
        return fehlschlag(fehler, 0);
    }

    /// Leaves the old file as it was.
    void verwerfen()
    {
        if (!m_anOrt) {
            m_sicher.cancelWriting();
            return;
        }
        if (m_ort.isOpen())
            m_ort.resize(m_alt.size());
    }

    const Meldung &fehler() const { return m_fehler; }

private:
    bool platzReservieren()
    {
        m_ort.setFileName(m_pfad);
        if (!m_ort.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            return fehlschlag(m_ort.error(), 0);
        m_alt = m_ort.readAll();
        const qint64 mehr = m_bytes.size() - m_alt.size();
        if (mehr <= 0)
            return true;
        // Line feeds, not zeros: if the program ends right here the old file
        // only has empty lines at its end, which every reader skips.
        if (m_ort.seek(m_alt.size()) && allesSchreiben(m_ort, QByteArray(int(mehr), '\n')))
            return true;
        const QFileDevice::FileError fehler = m_ort.error();
        m_ort.resize(m_alt.size());
        return fehlschlag(fehler, mehr);
    }

    bool fehlschlag(QFileDevice::FileError art, qint64 noetig)
    {
        m_fehler = schreibFehler(m_pfad, art, noetig);
        return false;
    }

    QString m_pfad;
    QByteArray m_bytes;
    QSaveFile m_sicher;
    bool m_anOrt = false;
    QFile m_ort;
    QByteArray m_alt;
    Meldung m_fehler;
};

} // namespace

QString vollerDatentraegerText(const QString &pfad)
{
    return QStringLiteral("Auf dem Datenträger ist nicht genug Platz für die Datei '%1'. "
                          "Bitte an einem anderen Ort speichern oder Platz schaffen.")
        .arg(QFileInfo(pfad).fileName());
}

Meldung schreibeDateien(const QVector<Schreibauftrag> &auftraege)
{
    std::vector<std::unique_ptr<Dateischreiber>> schreiber;
    for (const Schreibauftrag &a : auftraege) {
        schreiber.push_back(std::make_unique<Dateischreiber>(a));
        if (!schreiber.back()->vorbereiten()) {
            const Meldung fehler = schreiber.back()->fehler();
            for (auto &s : schreiber)
                s->verwerfen();
            return fehler;
        }
    }
    // Every file has its bytes on disk; only now does one replace its old file.
    for (std::size_t i = 0; i < schreiber.size(); ++i) {
        if (!schreiber[i]->abschliessen()) {
            const Meldung fehler = schreiber[i]->fehler();
            for (std::size_t j = i + 1; j < schreiber.size(); ++j)
                schreiber[j]->verwerfen();
            return fehler;
        }
    }
    return {};
}

Meldung schreibeDatei(const QString &pfad, const QByteArray &inhalt, bool textModus)
{
    return schreibeDateien({Schreibauftrag{pfad, inhalt, textModus}});
}

Meldung gespeichertMeldung(const QString &pfad)
{
    return {QStringLiteral("Datei wurde gespeichert"), QStringLiteral("<b>Die Daten wurden als '")
                                                           + QFileInfo(pfad).fileName()
                                                           + QStringLiteral("'\nim aktuellen Pfad gespeichert.</b>")};
}

} // namespace data
