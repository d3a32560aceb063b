// Bookkeeping of deleting values and curves and of hiding curves: which
// values a range deletion removes, the curve ends and the two-curve split
// after a deletion, the value count in an info text, and the rows of the
// list of values without the hidden curves.
#pragma once

#include "data/kurvenspeicher.h"
#include "data/textdatei.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <array>

namespace editing {

/// A value number typed into a field: a whole number in int range read
/// like every number of the program (zahlLesen()); 0 for any other text.
int nummerLesen(QStringView text);

/// The range of the range dialog after its checks.
struct BereichsPruefung
{
    int unten = 0, oben = 0;    ///< the numbers, swapped when the upper was smaller
    bool erlaubt = false;       ///< at least two values remain
    bool leer = false;          ///< the range deletes nothing: the lower number is below 1 or above the count
};

/**
 * @brief Orders the two numbers of the range dialog and checks that at least
 * two of @p anzahl values remain after deleting the numbers unten to oben.
 */
BereichsPruefung bereichPruefen(int anzahl, int unten, int oben);

/// The box "Grenzeneingabe beachten" for a range that leaves fewer than two values.
data::Meldung bereichZuGross(int anzahl);

/// The box for a range that deletes nothing (BereichsPruefung::leer): it
/// names the range and the numbers the @p anzahl values carry.
data::Meldung bereichLeer(int anzahl, int unten, int oben);

/// Values as two parallel lists.
struct Werte
{
    QVector<double> x, y;
};

/**
 * @brief The values without the numbers @p unten to @p oben (1-based,
 * inclusive). A number above the count ends the range at the last value;
 * a lower number below 1 or above the count deletes nothing.
 */
Werte ohneBereich(const QVector<double> &x, const QVector<double> &y, int unten, int oben);

/**
 * @brief The info text with a new value count: the number after its first
 * "," is replaced by a blank and @p anzahl. Text without "," or without a
 * number after it stays as it is.
 */
QString infoAnzahlSetzen(const QString &info, int anzahl);

/**
 * @brief Rows of the list of values for the visible curves only: the value's
 * own number, ".  ", X and Y (6 significant digits) joined by "/".
 *
 * A value belongs to curve 1 when its index is at most the end of curve 1,
 * to curve 2 when at most the end of curve 2, to curve 3 when at most the
 * end of curve 3, and to curve 4 otherwise.
 */
QStringList sichtbareZeilen(const QVector<double> &x, const QVector<double> &y,
                            const QVector<int> &kurvenBereiche, const std::array<bool, 4> &verborgen);

/**
 * @brief Deletes one value (single-value deletion) from the store.
 *
 * The values and the values as first loaded become the remaining current
 * values; every curve end behind the value moves down by one; the limits
 * follow the data, the pixel caches and the ranges are emptied for the next
 * redraw. With two curves the split override keeps the curves apart: a value
 * of curve 2 keeps the split at the old end of curve 1 and start of curve 2,
 * a value of curve 1 moves it down by one; the value count in the info text
 * of the curve concerned (the number after its first ",") is updated.
 *
 * @param s the store with current ranges (`kurvenBereiche`)
 * @param index 0-based index of the value; nothing happens outside the values
 */
void wertEntfernen(data::Kurvenspeicher &s, int index);

/**
 * @brief Deletes the values numbered @p unten to @p oben (range deletion of
 * one curve), with the rules of ohneBereich(). The values as first loaded
 * become the remaining values, the curve ends count the values left, the
 * limits follow the data and the ranges are emptied for the next redraw. The
 * two-channel buffers are left as they are.
 */
void bereichEntfernen(data::Kurvenspeicher &s, int unten, int oben);

/**
 * @brief Deletes curve @p kurve (1 to the number of curves) with its values,
 * info text, units and hidden flag; the later curves move up, `kurvenEnden`
 * again holds the cumulative counts of the remaining curves, the values as
 * first loaded become the remaining values, and the ranges are emptied for
 * the next redraw.
 *
 * @param s the store with current ranges (`kurvenBereiche`)
 */
void kurveEntfernen(data::Kurvenspeicher &s, int kurve);

} // namespace editing
