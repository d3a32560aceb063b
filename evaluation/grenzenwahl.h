// Picking the limits of regression lines or peak areas by clicks on the
// markers: the number of lines or areas typed into the dialog, and the title
// and text of the window that lists the picked limits.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace evaluation {

/// Number of lines (three-line method) or areas (peak areas) from the value
/// typed into the dialog (read by zahlOderNull()).
///
/// The sign is dropped; more than 3 lines become 3, more than 5 areas 5.
///
/// @param wert the typed value, 0 for text that is not a number
/// @param gc   true for peak areas
///
/// @return 1 to 3 (1 to 5 areas); nothing for 0, for a value that is not a
///         whole number and for a value that is not finite.
std::optional<int> anzahlAusEingabe(double wert, bool gc);

/// Title of the limits window: 2N, " Grenzen, ", N and " Gerade" or
/// " Geraden" (" GC-Fläche" or " GC-Flächen" for areas).
QString grenzenTitel(int anzahl, bool gc);

/// Lines of the limits window for the limits picked so far (value indices
/// in click order): for every odd pick a heading for its line or area and
/// "\t1. Grenze: Messwert m", for every even pick "\t2. Grenze: Messwert m",
/// m being the 1-based value number. Picks after the tenth add nothing.
QStringList grenzenZeilen(const QVector<int> &grenzen, bool gc);

} // namespace evaluation
