// Units and info texts of foreign measurement files, taken from their header
// by file type: the older own format "vxc" with its ".par" and ".txt" files,
// plain text and data files, instrument files and "WER" files.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace data {

/// How the header of a foreign file is read, chosen by its extension.
enum class Fremdtyp {
    Parameter,  ///< extension contains "VXC", "TXT" or "DAT": parameter/text file rules
    Instrument, ///< "GCG", "LFK", "TEM", "SPA", "PHA", "TRA", "ETK", "MAS", "KZT", "RTK"
    Wer,        ///< extension contains "WER"
    Csv,        ///< exactly "CSV": units and info from the column headings
    Unbekannt   ///< any other extension: values only, no units, empty info text
};

/**
 * @brief True for the program's own format: the extension contains "VXL".
 *
 * @param dateiEndung upper-case extension (see dateiEndung())
 */
bool istNativEndung(const QString &dateiEndung);

/**
 * @brief File type of a foreign file by its upper-case extension; tested in
 * the order parameter/text, instrument (exact match), "WER", "CSV".
 */
Fremdtyp fremdtyp(const QString &dateiEndung);

/// Units and info text of a foreign file.
struct FremdKopf
{
    Fremdtyp typ = Fremdtyp::Unbekannt;
    /// X and Y unit of the curve; "" when the file names none. Units come
    /// only from the file and its companions, never from a file read before.
    QString xEinheit;
    QString yEinheit;
    /// Info text of the curve (entry for `kurvenInfos`).
    QString info;
};

/**
 * @brief X unit named by the description line (line 2) of a parameter file:
 * "sec", "sek" or "( s )" give "sec", "ml" gives "ml".
 *
 * @return nothing when the line names neither.
 */
std::optional<QString> parameterXEinheit(const QString &beschreibung);

/**
 * @brief Y unit named by the description line of a parameter file, first
 * match of: "pH"/"ph", "GC", "°C", "mA", "I" (mA), "A", "Trans", "mV", "V",
 * "U" (V), "µS/cm".
 *
 * @return the normalised unit, or nothing when no rule matches.
 */
std::optional<QString> parameterYEinheit(const QString &beschreibung);

/**
 * @brief Reads a parameter file (".par", IBM 850).
 *
 * Lines 2 to 5 are used, each up to 24 characters. Line 2 names the units;
 * the info text joins, without separator, line 2 from its 16th character
 * (with "sec" in it: after its first "c"), lines 3 and 4, and line 5 cut
 * after its last lower-case letter or ")".
 *
 * @param par bytes of the parameter file
 *
 * @return units ("" where line 2 names none) and info text.
 */
FremdKopf parameterKopf(const QByteArray &par);

/**
 * @brief Info text of a text file: its first line, up to 80 characters,
 * read as Windows-1250.
 */
QString textInfo(const QByteArray &inhalt);

/**
 * @brief Normalised Y unit of an instrument file: containing "pH"/"ph" gives
 * "pH", "GC" "GC-Int.", "Extink" "Extinkt.", "Temp" "Temp.", "Transm"
 * "Transm.", "Leit" "Leit. mS" (in this order); any other word stays.
 */
QString instrumentYEinheit(const QString &wort);

/**
 * @brief Reads the header of an instrument file (IBM 850, whitespace-separated
 * words, counted from 1).
 *
 * Word 2 is the X unit ("sec" when it contains "s"), word 3 the Y unit
 * (instrumentYEinheit()); the info text is words 4 to 8, each followed by a
 * blank, and word 11 unless it is "-" or "0". Missing words are left out; a
 * missing unit word gives the unit "".
 */
FremdKopf instrumentKopf(const QByteArray &inhalt);

/**
 * @brief Reads the header of a "WER" file (IBM 850, lines counted from 1).
 *
 * Line 17 is the Y unit, line 18 the X unit; line 15 describes the quantity
 * and makes the Y unit "°C" when it contains "Grad Celcius" or "mA" when it
 * contains "mA". The info text is line 1, ", ", line 15. A missing or empty
 * unit line gives the unit "".
 */
FremdKopf werKopf(const QByteArray &inhalt);

/**
 * @brief Units and info text of a foreign file on disk, by its type.
 *
 * "vxc": units and info from the ".par" file of the same base name; when a
 * ".txt" file of that name exists its first line is the info text. Text and
 * data files: the info text is their own first line, units come from a
 * ".par" file of the same base name if there is one. The companion files are
 * looked up as ".par"/".txt" and, failing that, ".PAR"/".TXT". A missing
 * companion gives no units ("") and an empty info text; it is no error.
 *
 * @param pfad path of the foreign file
 */
FremdKopf ladeFremdKopf(const QString &pfad);

} // namespace data
