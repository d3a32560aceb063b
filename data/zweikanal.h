// Names and contents of the files of a two-channel measurement: a folder
// "zweiKanal_dd.MM.yyyy_hh.mm" with the two channel files in the native
// format and a file with one line of additional info.
#pragma once

#include "data/textdatei.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace data {

// A QLatin1String from a string literal with the length taken from the
// array, so it is a constant for every compiler (clang does not evaluate
// strlen at compile time, which the one-argument constructor needs).
template <int N>
constexpr QLatin1String latin1Literal(const char (&text)[N])
{
    return QLatin1String(text, N - 1);
}

constexpr QLatin1String zweiKanalDatei1 = latin1Literal("zweiKanal-1.vxl");
constexpr QLatin1String zweiKanalDatei2 = latin1Literal("zweiKanal-2.vxl");
constexpr QLatin1String zweiKanalZusatzDatei = latin1Literal("zweiKanal-Zusatzinfos.vxl");
/// Additional info written when the user enters none.
constexpr QLatin1String keineZusatzinfos = latin1Literal("keine Zusatzinfos zur 2-Kanalmessung");

/**
 * @brief Folder of a two-channel measurement: "zweiKanal_" + end time as
 * "dd.MM.yyyy_hh.mm".
 */
QString zweiKanalOrdner(const QDateTime &ende);

/**
 * @brief End time as it appears in line 1 of the channel files: "dd.MM.yyyy hh:mm".
 */
QString zweiKanalDatum(const QDateTime &ende);

/**
 * @brief Text added to `messInfos` when the channel-2 file has been loaded:
 * "2-Kanalmessung vom " + time as "dd.MM.yyyy hh.mm" + " Uhr".
 */
QString zweiKanalLadeInfo(const QDateTime &jetzt);

/**
 * @brief The preset of the additional-info field of a two-channel set: the
 * info @p messInfos ("2-Kanalmessung vom … Uhr") followed by one blank, so
 * that what the user types at its end does not run into the time.
 *
 * @return "" when @p messInfos is empty or blank.
 */
QString zusatzinfoVorgabe(const QString &messInfos);

/**
 * @brief The additional info as entered: the first 80 characters of the
 * field, without the blanks at its end (the preset's separating blank when
 * nothing was typed after it).
 */
QString zusatzinfoAusEingabe(const QString &eingabe);

/// The two channel files of a set.
struct ZweiKanalPfade
{
    QString kanal1;
    QString kanal2;
};

/**
 * @brief Recognises a file of a two-channel set by its name.
 *
 * The file name (not a folder of the path) must contain "zweiKanal". For the
 * additional-info file ("zweiKanal-Zusatz...") the set is "zweiKanal-1.vxl"
 * and "zweiKanal-2.vxl" in the same folder; otherwise the character after
 * the last "-" of the file name is replaced by "1" and by "2".
 *
 * @param gewaehlt path chosen in the file dialog ("/" as separator)
 *
 * @return the two paths, or nothing for an ordinary file (also for a name
 *         with "zweiKanal" but no "-" followed by a character).
 */
std::optional<ZweiKanalPfade> zweiKanalPfade(const QString &gewaehlt);

/**
 * @brief Status bar text after loading: "geladene Datei:  " + the path.
 *
 * While the two-channel files are loaded a leading "./" is dropped and
 * "2-Kanalmessung - zweiKanal-1.vxl und " put in front. A parameter file's
 * extension ".par" is shown as ".vxc", the data file it belongs to.
 */
QString geladeneDateiText(const QString &pfad, bool zweiKanalLaden);

/// One channel file of a two-channel measurement.
struct ZweiKanalDatei
{
    /// "2-Kanalmessung vom " + datum + ", " + n + " Messwerte: " + "1. Messreihe"
    /// or "2. Messreihe": the new `messInfos` and the entry for `kurvenInfos`.
    QString messInfos;
    /// The channel's Y unit, or "---": the new text of the Y unit label.
    QString yEinheit;
    /// Content of the file (native format, Windows-1250).
    QByteArray inhalt;
    /// Set by speichereZweiKanalDatei() when writing failed.
    Meldung fehler;
    bool ok() const { return fehler.text.isEmpty(); }
};

/**
 * @brief Builds one channel file.
 *
 * @param kanal 1 or 2
 * @param datum end time of the measurement (zweiKanalDatum())
 * @param xEinheit text of the X unit label
 * @param kanalEinheiten Y unit of channel 1 and of channel 2 (`kanalEinheiten`);
 *        a missing or empty entry gives "---"
 * @param x X values of the channel (`kanal1X` or `kanal2X`)
 * @param y Y values of the channel, parallel to x
 */
ZweiKanalDatei zweiKanalDatei(int kanal, const QString &datum, const QString &xEinheit,
                              const QStringList &kanalEinheiten, const QVector<double> &x,
                              const QVector<double> &y);

/**
 * @brief Builds one channel file (zweiKanalDatei()) and writes it to pfad.
 *
 * @return the file's texts; fehler is set when it could not be written.
 */
ZweiKanalDatei speichereZweiKanalDatei(const QString &pfad, int kanal, const QString &datum,
                                       const QString &xEinheit, const QStringList &kanalEinheiten,
                                       const QVector<double> &x, const QVector<double> &y);

/// A two-channel measurement whose channel files could not be written:
/// everything needed to write them later in another folder.
struct ZweiKanalSatz
{
    QDateTime ende;             ///< end of the measurement: folder name and line 1
    QString xEinheit;           ///< text of the X unit label
    QStringList kanalEinheiten; ///< Y unit of channel 1 and of channel 2
    QVector<double> x1, y1, x2, y2;
};

/**
 * @brief The files of a set in @p ordner: both channel files (zweiKanalDatei())
 * and, unless @p zusatzinfos is null, the additional-info file.
 */
QVector<Schreibauftrag> zweiKanalAuftraege(const QString &ordner, const ZweiKanalSatz &satz,
                                           const QString &zusatzinfos = QString());

/**
 * @brief A folder name for the set that @p in does not hold yet:
 * zweiKanalOrdner(), followed by "_2", "_3", ... when that is taken.
 */
QString freierZweiKanalOrdner(const QDir &in, const QDateTime &ende);

/// Where a set was saved, or why not.
struct ZweiKanalSpeicherung
{
    QString ordner;     ///< the new folder of the set (absolute)
    Meldung fehler;
    bool ok() const { return fehler.text.isEmpty(); }
};

/**
 * @brief Saves a set as a two-channel measurement does: a new folder
 * (freierZweiKanalOrdner()) in @p basis with both channel files and the
 * additional-info file keineZusatzinfos, all or nothing.
 *
 * @return the folder, or a German warning; on failure no file and no folder
 *         is left behind.
 */
ZweiKanalSpeicherung speichereZweiKanalSatz(const QString &basis, const ZweiKanalSatz &satz);

/**
 * @brief Content of the additional-info file: the text as its only line
 * (line breaks become blanks), Windows-1250.
 */
QByteArray zusatzinfosInhalt(const QString &text);

/**
 * @brief Writes the additional-info file into a folder.
 *
 * @param ordner folder of the set, with or without trailing "/"
 * @param text the info entered, or keineZusatzinfos
 *
 * @return an empty Meldung on success, otherwise a German warning.
 */
Meldung speichereZusatzinfos(const QString &ordner, const QString &text);

/**
 * @brief The additional info in the file's content: its last line, at most
 * 81 characters ("" for an empty file).
 */
QString leseZusatzinfos(const QByteArray &inhalt);

/**
 * @brief Reads the additional-info file of a folder.
 *
 * @param ordner folder of the set (`dateiPfad`), with or without trailing "/"
 *
 * @return the additional info (leseZusatzinfos()), or nothing when the file
 *         does not exist or cannot be read.
 */
std::optional<QString> ladeZusatzinfos(const QString &ordner);

} // namespace data
