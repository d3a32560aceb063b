// The preview of a recognised table that could not load in one step: its
// runs as rows of cells with the headings whole, the proposed first X and Y
// cell, and the curve taken from the two cells the user accepts or clicks,
// with the units the recogniser found for those columns.
#pragma once

#include "data/fremdkurve.h"
#include "data/tabellenerkennung.h"
#include "data/vorschau.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace data {

/// Name and unit of a column of the preview, as the recogniser found them.
struct VorschauSpalte
{
    QString name;     ///< heading without unit, with the run label before it ("Run 2: Temperatur")
    QString einheit;  ///< "" when the file names none
};

/// The proposed first X and Y cell of a recognised table in a preview.
struct VorschlagsZellen
{
    Zelle x;
    Zelle y;
    QString xKopf;  ///< whole heading of the X column as the file writes it
    QString yKopf;
    QString text;   ///< "Vorschlag: Spalte 'Zeit (s)' als X, 'Temperatur (°C)' als Y"
    QString xEinheit;  ///< units the recogniser found for the two columns
    QString yEinheit;
    QString name;      ///< name of the Y column with its run label
};

/// The preview table of a recognised file.
struct TabellenVorschau
{
    /// Rows of cells, `spalten` each. Every run starts with a row of its whole
    /// headings (for a run without heading row: "Spalte n (unit)"); runs after
    /// the first, and a run with a label, are preceded by a row holding only
    /// that label. Values are written with a decimal point, time columns as
    /// seconds since their first row; a missing value is an empty cell.
    QVector<QStringList> zeilen;
    int spalten = 0;
    /// Run of each row (index into `laeufe`), -1 for a label row.
    QVector<int> laufDerZeile;
    /// Rows holding headings.
    QVector<int> kopfZeilen;
    /// Columns of each run.
    QVector<QVector<VorschauSpalte>> laeufe;
    /// First X and first Y cell of the first proposed curve; nothing when
    /// the table proposes none.
    std::optional<VorschlagsZellen> vorschlag;
    /// Info text of a curve whose run has no heading: the first text line
    /// above the table, as the description of a text file.
    QString info;
    /// The recogniser's warnings, each naming its line.
    QStringList warnungen;

    Meldung fehler;
    bool ok() const { return fehler.text.isEmpty(); }
};

/**
 * @brief Builds the preview table of a recognised file.
 *
 * @return the table, or a German error when the recognition failed or the
 *         table would hold more than maxVorschauZellen cells.
 */
TabellenVorschau tabellenVorschau(const TabellenErkennung &erkennung);

/**
 * @brief The curve of a recognised file once its first X and first Y cell
 * have been chosen in its preview.
 *
 * The value pairs are those of werteAusVorschau() over the rows of the run
 * that holds the X cell (the whole table when the Y cell lies outside it),
 * so that runs never merge into one curve; the X unit is the unit of
 * the X column of the run that holds the X cell, the Y unit and the info text
 * (the Y column's name) those of the run that holds the Y cell. On a label
 * row the run below it counts.
 *
 * @return typ Fremdtyp::Csv, units and info; the error of werteAusVorschau().
 */
FremdKurve kurveAusTabellenVorschau(const TabellenVorschau &vorschau, Zelle xZelle, Zelle yZelle,
                                    int vorhandeneZeilen);


/**
 * @brief Finds the first proposed curve of a recognised table in the cells
 * of the preview of words or the CSV preview (Vorschau::zeilen).
 *
 * The first X and Y cell are the cells from which werteAusVorschau() gives
 * the first pairs (up to three) of the proposal: numbers as zahlLesen()
 * reads them, clock times by their steps. The Y cell lies in the same row or,
 * where the words of a line wrap over the rows, one row lower.
 *
 * @return the cells, or nothing when the proposal does not appear in the
 *         first rows of the table.
 */
std::optional<VorschlagsZellen> vorschlagImVorschau(const QVector<QStringList> &zeilen,
                                                    const TabellenErkennung &erkennung);

} // namespace data
