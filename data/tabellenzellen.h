// The cells of a table in a foreign text file: numbers with their decimal
// mark and thousands groups, date-times as a logger or a spreadsheet writes
// them, and column headings split into name, unit and run label.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

namespace data {

/**
 * @brief Reads a cell of a column whose decimal mark is @p dezimal.
 *
 * Without groups the cell is read as zahlLesen() reads it (a decimal comma
 * or point). Thousands groups are read only where they cannot be a decimal
 * mark: with dezimal ',' a cell "1.013,5" or "1.013" is 1013.5 or 1013, with
 * dezimal '.' a cell "1,013.5" is 1013.5; every group after the first has
 * exactly three digits.
 *
 * @param zelle text of the cell
 * @param dezimal ',' or '.'; any other character reads no groups
 *
 * @return the finite value, or nothing when the cell is no number.
 */
std::optional<double> zelleAlsZahl(const QString &zelle, QChar dezimal);

/**
 * @brief The decimal mark a cell shows: ',' or '.' for a cell with exactly
 * one such mark or both (the later one is the decimal mark, as in
 * "1.013,5"); QChar() for a cell without a fraction.
 */
QChar dezimalzeichenVon(const QString &zelle);

/**
 * @brief Seconds of a date-time cell, counted from an arbitrary fixed day
 * (only differences between cells mean something).
 *
 * Forms read: German "16.12.2025 10:00:00" (also "10:00" and a decimal
 * fraction of the second), ISO "2025-12-09T10:01:37" (also with a blank for
 * "T", a fraction and "Z" or an offset "+01:00", which is taken off), and
 * "2025/12/09 10:01:37::608" with milliseconds after "::" (or a fraction
 * after '.').
 *
 * @return nothing for any other text or an impossible date or clock time.
 */
std::optional<double> datumZeitSekunden(const QString &zelle);

/// A column heading taken apart.
struct SpaltenKopf
{
    QString name;     ///< heading without unit and run label
    QString einheit;  ///< "" when the heading names none
    QString lauf;     ///< run label such as "Run 1", "Latest", "Data Set 2"; "" without
};

/**
 * @brief Splits a heading into name, unit and run label.
 *
 * A run label at the start ("Run 1:", "Run #2:", "Latest:", "Data Set 2:")
 * or at the end ("Run #1") is taken out first. The unit is the text of the
 * last bracket pair "( )" or "[ ]" anywhere in what remains
 * ("Temperature 1, Ch P1 (°C)" gives "°C"); the name is the rest, its
 * blanks simplified. A heading that names a quantity with a unit of its own
 * ("pH") gets that unit.
 */
SpaltenKopf spaltenKopf(const QString &ueberschrift);

/**
 * @brief The run label of a line that holds nothing else ("Run 1:",
 * "Data Set 2:", "Latest:"); "" for any other line.
 */
QString laufMarke(const QString &zeile);

/**
 * @brief True for a heading that names time: "Zeit", "Time", "t",
 * "Uhrzeit", "Datum", "Date", "Timestamp" (and such words followed by more),
 * or a unit of time ("s", "ms", "min", "h").
 */
bool istZeitKopf(const SpaltenKopf &kopf);

} // namespace data
