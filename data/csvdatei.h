// Spreadsheet exchange: reading CSV files (semicolon with decimal comma or
// comma with decimal point, quoted fields) into the preview table of foreign
// files, and writing all curves side by side as a CSV table.
#pragma once

#include "data/fremdkopf.h"
#include "data/textdatei.h"
#include "data/vorschau.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace data {

/// True for a CSV file: the upper-case extension is exactly "CSV".
bool istCsvEndung(const QString &dateiEndung);

/// The cells of a CSV file.
struct CsvTabelle
{
    /// Field separator found in the first line: ';' or ','.
    char trenner = ';';
    /// Rows of cells as the file holds them (no number conversion); empty
    /// lines are left out.
    QVector<QStringList> zeilen;

    Meldung fehler;
    /// The error is a quote never closed: the file's own syntax is broken.
    bool syntaxFehler = false;
    bool ok() const { return fehler.text.isEmpty(); }
};

/**
 * @brief Splits CSV bytes into rows of cells (RFC 4180).
 *
 * A UTF-8 byte order mark is dropped. The text is UTF-8, or Windows-1250
 * when it is no valid UTF-8 (older spreadsheets). The separator is ';' when
 * the first line holds one outside quotes, else ','. Fields in double quotes
 * may hold separators, line breaks and doubled quotes (""); blanks around
 * unquoted fields are dropped. Line ends may be LF or CRLF.
 *
 * @param inhalt file bytes
 * @param pfad path of the file, named in the message on a too large file
 *
 * @return the rows, or a German error for a binary file, a file without
 *         cells, a stray or unclosed quote (naming the line), more than
 *         maxVorschauSpalten columns, maxVorschauZellen cells or maxWerte rows.
 */
CsvTabelle zerlegeCsv(const QByteArray &inhalt, const QString &pfad = QString());

/**
 * @brief The preview table of a CSV file: the rows of zerlegeCsv(), every
 * row filled to the widest row, and the decimal comma of each cell that is a
 * number turned into a point (text cells stay as they are).
 *
 * vorschauKopf is set when the first row holds a cell that is no number.
 *
 * @return the table, or the error of zerlegeCsv().
 */
Vorschau leseCsvVorschau(const QByteArray &inhalt, const QString &pfad = QString());

/// A column heading split into name and unit.
struct CsvSpaltenKopf
{
    QString name;
    QString einheit;
};

/**
 * @brief Splits a column heading "Name (Einheit)" or "Name [Einheit]": the
 * unit is the text in the bracket pair that ends the heading.
 *
 * @return name and unit, both trimmed; without a closing bracket at the end
 *         the whole heading is the name and the unit is "".
 */
CsvSpaltenKopf csvSpaltenKopf(const QString &zelle);

/**
 * @brief Units and info text of a CSV curve, from its column headings.
 *
 * The heading row is the nearest row above the first X cell (and the first
 * Y cell) whose X or Y cell holds text that is no number. The X unit comes
 * from the X column's heading, the Y unit from the Y column's; the info text
 * is the name of the Y column's heading.
 *
 * @param tabelle rows of the preview (Vorschau::zeilen)
 * @param xZelle the clicked first X cell
 * @param yZelle the clicked first Y cell
 *
 * @return typ Fremdtyp::Csv; units "" and an empty info without a heading row.
 */
FremdKopf csvKopf(const QVector<QStringList> &tabelle, Zelle xZelle, Zelle yZelle);

/**
 * @brief A number as a CSV cell: the shortest text that reads back to
 * exactly the same double, with a decimal comma ("0,1", "1e-05", "12345,678").
 *
 * @return "" for a value that is not finite.
 */
QString csvZahl(double wert);

/**
 * @brief A cell as the preview of a CSV file shows it: a number with the
 * decimal comma, whichever separator the file used ("0.5" → "0,5",
 * "-2.5e-3" → "-2,5e-3"); any other cell as it is ("1.234,5", "Version 1.2").
 * Only the shown text changes; the values are read from the cells themselves.
 */
QString csvAnzeige(const QString &zelle);

/// One curve for the CSV table.
struct CsvKurve
{
    QVector<double> x;
    QVector<double> y;
    QString xEinheit;   ///< "" or "---": the heading gets no unit
    QString yEinheit;
    QString info;       ///< name of the Y column; "" gives "Y-Werte Kurve k"
};

/**
 * @brief The curves of the store, each with its values, units and info text.
 *
 * @param x, y values of all curves back to back
 * @param kurvenBereiche start/end pairs as Kurvenspeicher::bereicheNeuBilden()
 *        makes them (kurveVonIndex())
 * @param xEinheiten, yEinheiten, infos one entry per curve; a missing entry
 *        counts as ""
 *
 * @return one CsvKurve per range; values outside every range are left out.
 */
QVector<CsvKurve> csvKurven(const QVector<double> &x, const QVector<double> &y,
                            const QVector<int> &kurvenBereiche, const QStringList &xEinheiten,
                            const QStringList &yEinheiten, const QStringList &infos);

/**
 * @brief The CSV table of all curves side by side: two columns per curve
 * (X, Y), a heading row "X-Werte Kurve k (unit)" and "info (unit)", then one
 * row per value index; a shorter curve leaves its cells empty.
 *
 * Semicolon separator, decimal comma (csvZahl()), CRLF line ends, UTF-8 with
 * a byte order mark so that a spreadsheet opens it without asking. Fields
 * holding ';', '"', CR or LF are quoted with doubled quotes.
 */
QByteArray csvInhalt(const QVector<CsvKurve> &kurven);

/// Result of writing a CSV file.
struct CsvSpeicherung
{
    bool ok = false;
    Meldung meldung;    ///< information box on success, German warning otherwise
};

/**
 * @brief Writes the CSV table of csvInhalt() atomically, byte for byte (the
 * CRLF line ends on every system).
 *
 * @return ok and the information box "Datei wurde gespeichert", or the
 *         German warning of a file that could not be written (an existing
 *         file is left as it was).
 */
CsvSpeicherung speichereCsvDatei(const QString &pfad, const QVector<CsvKurve> &kurven);

/**
 * @brief Preset name in the CSV save dialog: "Messung_" + "dd.MM.yy" + ".csv".
 */
QString csvVorschlag(const QDate &heute);

} // namespace data
