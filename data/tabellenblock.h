// One run of a recognised table: from its heading, units row and rows of
// cell texts to columns of values with units and the proposed curves.
#pragma once

#include "data/tabellenerkennung.h"

#include <QChar>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

namespace data {

/// The cells of one run as the file holds them.
struct RohBlock
{
    QString lauf;           ///< run label of a line above, or ""
    int kopfZeile = 0;      ///< line of the heading (from 1), 0 without one
    QStringList kopf;       ///< heading cells; empty without heading row
    QStringList einheiten;  ///< cells of a units row; empty without one
    QVector<QStringList> zeilen;
    QVector<int> zeilenNummern;  ///< line of each row (from 1)
};

/**
 * @brief Turns the cells of one run into columns.
 *
 * A row with more cells than the heading is left out (a row with fewer is
 * filled with empty cells, except under blanks, where nothing shows which
 * cell is missing); one German warning names the first such line and, under
 * a ',' separator, the decimal commas that split the values. Each column
 * gets its decimal mark from its cells, date-time and clock-time columns
 * become seconds since their first row. Units: heading, units row, then the
 * metadata "Horizontal Units" (X) / "Vertical Units" (Y).
 *
 * @param roh the cells
 * @param trenner the file's separator
 * @param metadaten key,value lines of the file
 * @param warnungen receives the German warnings
 *
 * @return the block; no columns when no row fits.
 */
TabellenBlock baueTabellenBlock(const RohBlock &roh, QChar trenner,
                                const QVector<QPair<QString, QString>> &metadaten, QStringList &warnungen);

} // namespace data
