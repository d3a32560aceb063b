// Saving the curves of the store as native files, one file per curve: the
// chosen name for curve 1, "name_2.vxl", "name_3.vxl", ... for the others,
// each with its own info line and units, written all or nothing.
#pragma once

#include "data/nativdatei.h"
#include "data/textdatei.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace data {

/// One curve as its own native file.
struct KurvenDatei
{
    QString pfad;
    QString info;       ///< line 1
    QString xEinheit;   ///< line 2, before the TAB
    QString yEinheit;   ///< line 2, after the TAB
    QVector<double> x;
    QVector<double> y;
};

/**
 * @brief Path of the file of curve @p kurve (0 to 3) for the chosen path.
 *
 * Curve 0 gets @p gewaehlt itself; curve k gets "_" + (k + 1) before a
 * final ".vxl" (in any case), or appended when the name has no such
 * extension: "a.vxl" → "a_2.vxl", "Messung_04.09.23" → "Messung_04.09.23_2".
 */
QString kurvenDateiPfad(const QString &gewaehlt, int kurve);

/**
 * @brief The files of all curves of the store.
 *
 * @param gewaehlt path chosen in the save dialog (file of curve 1)
 * @param x, y values of all curves back to back
 * @param kurvenBereiche start/end pairs of the curves, last end exclusive
 *        (an empty list: all values are one curve)
 * @param xEinheiten, yEinheiten units per curve; a missing entry gives ""
 * @param infos info line per curve; a missing entry gives ""
 *
 * @return one file per curve in store order.
 */
QVector<KurvenDatei> kurvenDateien(const QString &gewaehlt, const QVector<double> &x,
                                   const QVector<double> &y, const QVector<int> &kurvenBereiche,
                                   const QStringList &xEinheiten, const QStringList &yEinheiten,
                                   const QStringList &infos);

/**
 * @brief The files of curves 2 and later that exist already: the user chose
 * only the name of curve 1, so these must not be replaced unasked.
 */
QStringList vorhandeneWeitereDateien(const QVector<KurvenDatei> &dateien);

/**
 * @brief Writes the files all or nothing (schreibeDateien()).
 *
 * @return ok and the information box: for one file gespeichertMeldung(); for
 *         several the title "Dateien wurden gespeichert" and a text naming
 *         every file with its curve. Otherwise not ok and the German warning
 *         of the file that failed, completed, for several files, by the note
 *         that none of them was saved; every old file is then unchanged.
 */
Speicherung speichereKurvenDateien(const QVector<KurvenDatei> &dateien);

} // namespace data
