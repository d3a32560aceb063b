// Recognises the table in a text file that no format of the program claims:
// a spreadsheet's CSV or text export, or the export of another logger,
// oscilloscope or meter tool. Finds the encoding, the separator, comment and
// metadata lines, headings with units and run labels, the decimal mark of
// each column and the runs, and proposes X and Y columns.
#pragma once

#include "data/textdatei.h"

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

namespace data {

/// One column of a recognised table.
struct TabellenSpalte
{
    QString ueberschrift;  ///< heading as the file holds it; "" without heading row
    QString name;          ///< heading without unit and run label; "Spalte n" without heading
    QString einheit;       ///< unit, "" when neither heading, units row nor metadata name one
    QString lauf;          ///< run label taken out of the heading ("Run 1"), or ""
    QChar dezimalzeichen;  ///< ',' or '.'; QChar() when no cell has a fraction
    /// Date-times or clock times, turned into seconds since the first row.
    bool zeitspalte = false;
    /// One value per data row of the block; NaN for an empty cell.
    QVector<double> werte;
};

/// An X/Y pair of columns proposed as a curve.
struct KurvenVorschlag
{
    int x = -1;
    int y = -1;
    QString name;  ///< name of the Y column, with its run label before it ("Run 2: Temperatur")
};

/// One table of the file: a run, separated from the next one by a blank
/// line, a repeated heading or a run label line.
struct TabellenBlock
{
    QString lauf;             ///< run label of a line above the block ("Data Set 2"), or ""
    int kopfZeile = 0;        ///< line of the heading row (from 1), 0 without heading
    int ersteDatenZeile = 0;  ///< line of the first data row (from 1)
    QVector<TabellenSpalte> spalten;
    int xSpalte = -1;         ///< proposed X: the first time-like column, else the first one
    QVector<KurvenVorschlag> kurven;  ///< every other column with its X, in file order
};

/// What the recogniser found in a file.
struct TabellenErkennung
{
    QString kodierung;  ///< "UTF-8", "UTF-16LE", "UTF-16BE" or "Windows-1250"
    /// key,value lines above or between the tables ("Horizontal Units", "s").
    QVector<QPair<QString, QString>> metadaten;
    QStringList kommentare;    ///< lines starting with ';' or '#', without the mark
    QChar trenner;             ///< '\t', ';', ',' or ' ' (runs of blanks)
    QVector<TabellenBlock> bloecke;
    /// Heading row, numeric columns and a clear X in every block, and no warning:
    /// the file can load without asking for cells.
    bool sicher = false;
    QStringList warnungen;     ///< German, each naming its line

    Meldung fehler;
    bool ok() const { return fehler.text.isEmpty(); }
};

/// Name of a column with its run label before it ("Run 2: Temperatur").
QString spaltenName(const TabellenSpalte &s);

/// The whole heading of a column as the file writes it; without heading row
/// its name with the unit the metadata gave ("Spalte 2 (V)").
QString ganzeUeberschrift(const TabellenSpalte &s);

/**
 * @brief Recognises the table (or tables) in the bytes of a text file.
 *
 * Encoding: a byte order mark (UTF-8, UTF-16 LE/BE), else UTF-8 when the
 * bytes are valid UTF-8, else Windows-1250. Lines starting with ';' or '#'
 * are comments. The separator (TAB, ';', ',' or runs of blanks) is the one
 * that splits most data lines into equally many numeric cells; comment and
 * heading lines do not decide it. Text lines directly above the data are the
 * heading row and, when a second text row follows, a units row; other text
 * lines above become metadata ("key,value", "key: value") or comments.
 * Units come from the heading (spaltenKopf()), else the units row, else the
 * metadata "Horizontal Units" (X) and "Vertical Units" (Y). Date-time and
 * clock-time columns become seconds since their first row with unit "s".
 *
 * A data row with another number of cells than its heading is left out with
 * a warning naming its line; under a ',' separator the warning says that
 * decimal commas split the values.
 *
 * @param inhalt file bytes
 * @param pfad path of the file, named in the message on a too large file
 *
 * @return the tables, or a German error (naming the line where one is to
 *         blame) for a binary or empty file, a line with more than
 *         maxVorschauSpalten cells, more than maxWerte rows, or a file
 *         without a numeric table.
 */
TabellenErkennung erkenneTabelle(const QByteArray &inhalt, const QString &pfad = QString());

} // namespace data
