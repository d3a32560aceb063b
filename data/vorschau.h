// The preview table of foreign measurement files: the file as rows of cells,
// and the value pairs taken from the two columns below the first X and the
// first Y cell the user clicked, including a column of clock times.
#pragma once

#include "data/textdatei.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace data {

/// Most columns a preview shows; a header with more TABs is a damaged file.
constexpr int maxVorschauSpalten = 256;

/// A cell of the preview table, both counted from 0.
struct Zelle
{
    int zeile = -1;
    int spalte = -1;
};

/// The preview table of a foreign file.
struct Vorschau
{
    /// The first line is a header: it holds "Time", "Unit" or ":".
    bool vorschauKopf = false;
    /// Number of columns: TABs of the header line + 1, otherwise 2.
    int vorschauSpalten = 0;
    /// Rows of cells, each with vorschauSpalten entries (missing cells of the
    /// last row are empty texts).
    QVector<QStringList> zeilen;

    Meldung fehler;
    /// The file's own syntax is broken (a CSV quote never closed), so no
    /// other reading of it is offered either.
    bool syntaxFehler = false;
    bool ok() const { return fehler.text.isEmpty(); }
};

/**
 * @brief Builds the preview table of a foreign file.
 *
 * The file is read as IBM 850 (as UTF-8 after a UTF-8 byte order mark) and
 * split into whitespace-separated words,
 * regardless of its lines; each row takes vorschauSpalten words in turn.
 * Commas in words become points.
 *
 * @param inhalt file bytes
 * @param pfad path of the file, named in the message on a too large file
 *
 * @return the table, or a German error for an empty or binary file, a
 *         header with more than maxVorschauSpalten columns, or more than
 *         maxVorschauZellen cells or maxWerte rows.
 */
Vorschau leseVorschau(const QByteArray &inhalt, const QString &pfad = QString());

/**
 * @brief Reads a foreign file from disk and builds its preview: a CSV
 * table (by its extension) as leseCsvVorschau(), every other file as
 * leseVorschau().
 */
Vorschau ladeVorschau(const QString &pfad);

/**
 * @brief Width in pixels of the preview table with n columns:
 * n * 120 - (n < 3 ? 0 : 12 * n) + 10; the table is 330 pixels high.
 */
int vorschauTabellenBreite(int spalten);

/**
 * @brief Size of the preview frame: table width + 95 by 415 pixels.
 */
QSize vorschauRahmenGroesse(int spalten);

/**
 * @brief Seconds since midnight of a clock time "hh:mm:ss" (also "h:mm:ss"
 * and seconds with decimals, "10:00:05.5").
 *
 * @return nothing when the text is no valid clock time.
 */
std::optional<double> uhrzeitSekunden(const QString &text);

/// Value pairs taken from the preview.
struct VorschauWerte
{
    QVector<double> x;
    QVector<double> y;
    /// One row of the list of values per pair: number, ". " (one blank),
    /// X cell text (for a time column the elapsed seconds in 'g' format),
    /// "/", Y cell text.
    QStringList listenZeilen;
    /// The first X cell holds ":", so X is the time elapsed in seconds.
    bool zeitspalte = false;
    /// Table rows left out although both cells hold text: X or Y is no
    /// finite number (or no clock time in a time column).
    Uebersprungen uebersprungen;

    Meldung fehler;
    bool ok() const { return fehler.text.isEmpty(); }
};

/**
 * @brief Takes the value pairs from the preview table.
 *
 * With d = yZelle.zeile - xZelle.zeile, every row i from the first X cell's
 * row to the last pairs the X cell (i, X column) with the Y cell (i + d,
 * Y column). A pair is left out when one of its cells is empty, and also,
 * counted in `uebersprungen`, when a cell's text is no finite number
 * (zahlLesen()); it never becomes 0.
 *
 * When the first X cell holds ":", the X column is a column of clock times:
 * X is the number of seconds since the first X cell's time, counted forward
 * over midnight; rows whose X cell is no clock time are left out.
 *
 * @param tabelle rows of cells (Vorschau::zeilen)
 * @param xZelle the clicked first X cell
 * @param yZelle the clicked first Y cell
 * @param vorhandeneZeilen rows already in the list of values
 *
 * @return the pairs, or a German error when a cell lies outside the table,
 *         the first X cell of a time column is no clock time, or no pair results.
 */
VorschauWerte werteAusVorschau(const QVector<QStringList> &tabelle, Zelle xZelle, Zelle yZelle,
                               int vorhandeneZeilen = 0);

} // namespace data
