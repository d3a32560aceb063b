// Reader and writer of the program's own measurement files ("vxl"): line 1
// the info text, line 2 X unit TAB Y unit, then one value pair per line, all
// in Windows-1250.
#pragma once

#include "data/listenzeilen.h"
#include "data/textdatei.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace data {

/// Everything a native file contributes to the curve store.
struct NativDatei
{
    /// Line 1 as written, at most 80 characters: the new `messInfos`.
    QString messInfos;
    /// Line 1 without surrounding blanks: the entry for `kurvenInfos`.
    QString kurvenInfo;

    /// False when the file has no second line; the unit labels then keep
    /// their texts (an empty label becomes "---" when the curve is finished).
    bool einheitenZeile = false;
    /// Line 2 without surrounding blanks, split at its last TAB: the texts of
    /// the unit labels, or, while the two-channel files are being loaded, the
    /// entries for `xEinheiten`/`yEinheiten`. Without a TAB the whole line is
    /// the X unit and the Y unit is "".
    QString xEinheit;
    QString yEinheit;

    /// True when the path contains "vxl" in lower case: only then are
    /// listenXEinheit/listenYEinheit appended to `xEinheiten`/`yEinheiten`
    /// (and shown on the labels of the curve) when loading a single file.
    bool einheitenFuerListe = false;
    /// Line 2 as written, split at its first TAB (same rule without a TAB).
    QString listenXEinheit;
    QString listenYEinheit;

    /// The value pairs in file order.
    QVector<double> x;
    QVector<double> y;
    /// One row of the list of values per pair: number, ".  ", X text, "/",
    /// Y text, the texts as read with a decimal comma turned into a point.
    Listenzeilen listenZeilen;
    /// Value lines left out because X or Y is no finite number.
    Uebersprungen uebersprungen;

    /// Set when the file cannot be used; the store must then stay unchanged.
    Meldung fehler;
    bool ok() const { return fehler.text.isEmpty(); }
};

/**
 * @brief Reads the content of a native file.
 *
 * Every line is stripped of surrounding blanks. Lines 1 and 2 are always the
 * header (info text and units) and never values. From line 3 on, empty lines
 * and lines with a letter (A-Z, a-z or a letter above code 127; the "e" of
 * an exponent such as "1e-05" is none) are skipped. On every other line X is
 * the first whitespace-separated word and Y the second (further words are
 * ignored), each read as zahlLesen() reads it after a decimal comma has
 * become a point (the value lines are read from the bytes, without a string
 * per line or word). A line with a single word, or whose X or Y is no finite number, is
 * left out and counted in `uebersprungen`; it never becomes 0 or (X, X).
 *
 * @param inhalt file bytes (Windows-1250)
 * @param pfad path of the file; only its spelling matters (lower-case "vxl")
 * @param vorhandeneZeilen rows already in the list of values; the first row
 *        of this file gets the number vorhandeneZeilen + 1
 *
 * @return the file's data, or a German error for a binary file (NUL bytes),
 *         a file with more than maxNativWerte value lines or a file without
 *         any usable value line.
 */
NativDatei leseNativDatei(const QByteArray &inhalt, const QString &pfad, int vorhandeneZeilen = 0);

/// ladeNativDatei() reads a file in pieces of this many bytes.
constexpr int kLeseStueck = 4 * 1024 * 1024;

/**
 * @brief Reads a native file from disk, as leseNativDatei(), in pieces: the
 * file never lies in memory as a whole.
 *
 * @param stueckBytes size of the pieces (other than kLeseStueck only for tests)
 *
 * @return additionally the warning "Recent Files" / "Cannot read file ..."
 *         when the file cannot be opened, and "Datei zu groß" for a file
 *         larger than maxNativGroesse.
 */
NativDatei ladeNativDatei(const QString &pfad, int vorhandeneZeilen = 0, int stueckBytes = kLeseStueck);

/**
 * @brief Text of a value in a saved file.
 *
 * Six significant digits in the C locale as the text stream writes them
 * ("12.5", "0.001", "1e-05"), unless six digits would change the value
 * (123456789 would become 1.23457e+08): then the shortest text that reads
 * back as exactly the same double.
 */
QString dateiZahl(double wert);

/**
 * @brief Content of a native file (Windows-1250, "\n" line ends).
 *
 * @param messInfos info text; each line break becomes one blank
 * @param xEinheit text of the X unit label, written as it is
 * @param yEinheit text of the Y unit label, written as it is
 * @param x X values of all curves in store order
 * @param y Y values, parallel to x (pairs beyond the shorter list are left out)
 *
 * @return the bytes of the file.
 */
QByteArray nativDateiInhalt(const QString &messInfos, const QString &xEinheit,
                            const QString &yEinheit, const QVector<double> &x,
                            const QVector<double> &y);

/// Outcome of saving: the information box on success, a warning otherwise.
struct Speicherung
{
    bool ok = false;
    Meldung meldung;
};

/**
 * @brief Writes a native file (content as nativDateiInhalt()).
 *
 * @return ok and the information box "Datei wurde gespeichert" with the file
 *         name, or not ok and a German warning; on failure an existing file
 *         is left as it was.
 */
Speicherung speichereNativDatei(const QString &pfad, const QString &messInfos,
                                const QString &xEinheit, const QString &yEinheit,
                                const QVector<double> &x, const QVector<double> &y);

/**
 * @brief Preset name in the save dialog: "Messung_" + date as "dd.MM.yy" + ".vxl".
 */
QString speicherVorschlag(const QDate &heute);

} // namespace data
