// Byte-level helpers shared by the readers and writers of measurement files:
// the two codecs of the file formats, splitting text into lines, and reading
// or writing a whole file with a German error text.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

namespace data {

/// Codecs of the file formats: the program's own files are Windows-1250,
/// instrument files and the preview of foreign files IBM 850.
enum class Kodierung { Windows1250, Ibm850 };

/// A message for the GUI: window title and (bold) text, both German.
struct Meldung
{
    QString titel;
    QString text;
};

/// Largest foreign file the readers accept (its preview keeps every word as
/// a string); a measurement file is a few MB at most.
constexpr qint64 maxDateiGroesse = 64 * 1024 * 1024;

/// Most rows a foreign file may hold in its preview. Each cell becomes a
/// string and a table item, so a byte limit alone would let 64 MB of short
/// lines take many GB.
constexpr int maxWerte = 1000000;

/// Largest native file: it is read from its bytes into two doubles and a
/// short list row per value, so ten million values fit in well under 1 GiB.
constexpr qint64 maxNativGroesse = 512 * 1024 * 1024;

/// Most value lines of a native file after its two header lines.
constexpr int maxNativWerte = 10000000;

/// Most cells (words) the preview of a foreign file holds: a million rows
/// of two columns. Its table needs about 250 bytes per cell, so this keeps
/// the largest preview near 500 MB.
constexpr int maxVorschauZellen = 2 * maxWerte;

/**
 * @brief German message for a file with more than `grenze` lines (or cells,
 * by `was`) than the program reads; names the file and the limit.
 */
Meldung zuVieleWerte(const QString &pfad, int grenze, const QString &was);

/**
 * @brief Decodes file bytes with one of the codecs of the file formats.
 *
 * @param bytes raw file content
 * @param kodierung codec of the format
 *
 * @return the text; bytes without a character in the codec are replaced.
 */
QString dekodiere(const QByteArray &bytes, Kodierung kodierung);

/**
 * @brief Encodes text for writing; characters the codec lacks become "?".
 */
QByteArray kodiere(const QString &text, Kodierung kodierung);

/**
 * @brief Splits text into lines at "\n", "\r\n" or a lone "\r".
 *
 * A line end at the very end of the text does not start another line, so
 * "a\nb\n" gives two lines and the empty text gives none.
 *
 * @param hoechstens stop after this many lines (-1: all)
 */
QStringList textZeilen(const QString &text, int hoechstens = -1);

/// Where a line of a text lies: its first character and its length.
struct ZeilenLage
{
    int anfang;
    int laenge;
};

/**
 * @brief The lines of textZeilen() as places in @p text, without copying
 * them: a file of a million short lines keeps 8 bytes per line, not a
 * string each.
 */
std::vector<ZeilenLage> zeilenLagen(const QString &text, int hoechstens = -1);

/**
 * @brief The first line of the text, without its line end ("" for no text).
 */
QString ersteZeile(const QString &text);

/**
 * @brief Splits text into words separated by whitespace, as a text stream
 * reads words.
 *
 * @param text the text
 * @param hoechstens stop after this many words (-1: all)
 */
QStringList woerter(const QString &text, int hoechstens = -1);

/**
 * @brief True when the bytes hold a NUL byte: a text file never does, so the
 * file is binary (or UTF-16) and cannot be read as measured values.
 */
bool istBinaer(const QByteArray &bytes);

/// Lines of a file that held no usable value pair: how many, and the first
/// one (counted from 1, as an editor or the preview table shows it).
struct Uebersprungen
{
    int anzahl = 0;
    int ersteZeile = 0;

    /// Notes one more skipped line.
    void zaehle(int zeile)
    {
        if (anzahl++ == 0)
            ersteZeile = zeile;
    }
};

/**
 * @brief German note on skipped lines for the status bar, for example
 * "3 Zeilen ohne gültiges Zahlenpaar übersprungen (erste: Zeile 7)".
 *
 * @return "" when no line was skipped.
 */
QString uebersprungenText(const Uebersprungen &u);

/// Whether a file was to be read or written, for the German error text.
enum class Zugriff { Lesen, Schreiben };

/**
 * @brief German reason why a file could not be read or written.
 *
 * The state of the file system is looked at first (missing file or folder,
 * a folder in place of the file, missing permissions, a write-protected
 * file); otherwise the kind of error decides. The text has no final period.
 *
 * @param fehler the error the file object reported
 * @param pfad path of the file
 * @param zugriff reading or writing
 */
QString dateiFehlerText(QFileDevice::FileError fehler, const QString &pfad, Zugriff zugriff);

/**
 * @brief German reason why @p pfad cannot be read as a measurement file,
 * found without opening it; "" when it names a regular file (directly or
 * through symbolic links).
 *
 * Opening is what hangs on a named pipe (FIFO) until something writes into
 * it, and a device such as /dev/null reads as an empty or endless file, so
 * everything that is not a regular file is refused here. A missing file gets
 * its true reason: a loop of symbolic links (also in a folder of the path),
 * a link that points nowhere, or a name whose bytes are not valid UTF-8 (the
 * name then arrives with replacement characters and names no file). The text
 * has no final period.
 *
 * @param pfad path of the file
 */
QString keineLesbareDatei(const QString &pfad);

/**
 * @brief Upper-case extension of the file name (the part after its last "."),
 * taken from the name only, never from a folder; "" when the name has none.
 */
QString dateiEndung(const QString &pfad);

/// Result of reading a whole file.
struct DateiInhalt
{
    QByteArray inhalt;
    /// Set when the file could not be read; the GUI shows it as a warning.
    Meldung fehler;
    bool ok() const { return fehler.text.isEmpty(); }
};

/**
 * @brief Reads a whole file.
 *
 * @param pfad path of the file
 * @param hoechstens largest size in bytes the caller reads (a whole number of MB)
 *
 * @return the bytes, or a warning: "Recent Files" / "Cannot read file %1:\n%2."
 * (path and the German reason) when the path is no regular file
 * (keineLesbareDatei(), checked before the file is opened) or the file
 * cannot be opened or read (dateiFehlerText()), or a German text when it is
 * larger than @p hoechstens.
 */
DateiInhalt leseDatei(const QString &pfad, qint64 hoechstens = maxDateiGroesse);

/**
 * @brief Opens a file to be read in pieces, with the checks of leseDatei()
 * before its bytes are read.
 *
 * @param pfad path of the file
 * @param hoechstens largest size in bytes (a whole number of MB)
 * @param datei the file object, open for reading on success
 *
 * @return an empty Meldung, or the warning leseDatei() gives for a path that
 *         is no regular file, a file that cannot be opened or is too large.
 */
Meldung oeffneZumLesen(const QString &pfad, qint64 hoechstens, QFile &datei);

/**
 * @brief The warning of leseDatei() for a file that could not be read:
 * "Recent Files" / "Cannot read file %1:\n%2." with the German reason.
 */
Meldung leseFehlerMeldung(const QString &pfad, QFileDevice::FileError fehler);

/**
 * @brief The warning of leseDatei() for a file larger than @p hoechstens:
 * "Datei zu groß" / "Die Datei '<name>' ist größer als <n> MB und enthält
 * keine lesbare Messreihe."
 */
Meldung zuGrosseDatei(const QString &pfad, qint64 hoechstens);

/// One file of a save.
struct Schreibauftrag
{
    QString pfad;
    /// Bytes to write with "\n" line ends.
    QByteArray inhalt;
    /// True: a text file, Windows gets "\r\n" as its text files do;
    /// false: the bytes are written as they are, on every system.
    bool textModus = true;
};

/**
 * @brief Writes several files all or nothing, replacing existing ones.
 *
 * Every file is first written completely beside its old one; only when all
 * of them are on disk do they take the old files' places, so a full disk or
 * any other failure leaves every old file byte for byte as it was and no new
 * file behind. Where a folder takes no new file but the old file is
 * writable, that file is written in place, after its length has been made
 * that of the new content (so a full disk is found out before the old
 * content is touched).
 *
 * @param auftraege the files, in the order they are written
 *
 * @return an empty Meldung on success, otherwise the German warning for the
 *         first file that failed: vollerDatentraegerText() when the disk is
 *         full, else the reason (dateiFehlerText()).
 */
Meldung schreibeDateien(const QVector<Schreibauftrag> &auftraege);

/**
 * @brief Writes a whole file as schreibeDateien() does for one file.
 *
 * @param pfad path of the file
 * @param inhalt bytes to write with "\n" line ends
 * @param textModus see Schreibauftrag
 *
 * @return an empty Meldung on success, otherwise a German warning (title
 *         "Datei nicht gespeichert"); an existing file is then left as it was.
 */
Meldung schreibeDatei(const QString &pfad, const QByteArray &inhalt, bool textModus = true);

/**
 * @brief German text for a save that found the disk full: "Auf dem
 * Datenträger ist nicht genug Platz für die Datei '<name>'. Bitte an einem
 * anderen Ort speichern oder Platz schaffen." with the file name.
 */
QString vollerDatentraegerText(const QString &pfad);

/**
 * @brief The information box after a file was saved: title "Datei wurde
 * gespeichert", text naming the file without its folder.
 */
Meldung gespeichertMeldung(const QString &pfad);

} // namespace data
