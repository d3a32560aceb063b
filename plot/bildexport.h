// Rules of the image export that need no widgets: when the rubber band
// starts, which rectangle is grabbed, the proposed file name and the
// ".png" ending.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QString>

namespace plot {

/// The band starts once the button has been held 300 ms or the pointer has
/// moved 20 pixels or more from the press point in X or in Y.
bool bandBeginnt(qint64 msSeitDruck, const QPoint &druck, const QPoint &zeiger);

/// The grabbed rectangle between the two corners of the band: left and top
/// edge at the smaller coordinates, width and height the distances, so that
/// a band dragged to the left or upwards gives the rectangle the user drew.
QRect bandRechteck(const QPoint &start, const QPoint &ende);

/// "bitmap_" + day, abbreviated month name of @p locale, year, "_hh.mm";
/// "SW-" in front for black and white (e.g. SW-bitmap_5Dez2023_14.30).
QString bildVorschlag(const QDateTime &zeit, const QLocale &locale, bool schwarzWeiss);

/// Appends ".png" unless the name already contains "png" or "PNG".
QString pngName(const QString &name);

} // namespace plot
