// Painting of the coordinate system, the curve lines and the start picture
// onto the main window. The functions take plain inputs and leave the
// painter's state as they found it.
#pragma once

#include "plot/liniensegment.h"

#include <QColor>
#include <QRect>
#include <QVector>
#include <Qt>

#include <array>

class QPainter;

namespace plot {

/// Colour of curve @p kurve (0 to 3): dark blue, dark green, blue, green;
/// black for any other number.
QColor kurvenFarbe(int kurve);

/// The part of a main window @p fensterBreite pixels wide that the plot's
/// painting reaches: the area with its axes, their labels and the start
/// picture (from x 200 and y 60, 440 pixels high).
QRect zeichenBereich(int fensterBreite);

/// The start picture of an empty plot: "VEXOLAB" in Verdana 60 pt bold,
/// light gray, its base line starting at (205, @p fensterHoehe / 2).
void drawStartbild(QPainter &p, int fensterHoehe);

/// The frame of the plot area, black, from (310, 86) to (890, 447).
void drawFrame(QPainter &p);

/// The X axis (see plot::xAchse()): black solid ticks, black dotted grid
/// lines, labels black, or in @p farbe when the right axis is shown.
void drawXAchse(QPainter &p, int zeilenVersatz, double untere, double obere,
                const QColor &farbe, bool rechteAchse);

/// A Y axis (see plot::yAchse()): black solid ticks, black dotted grid
/// lines, labels black, or in @p farbe when the right axis is shown.
void drawYAchse(QPainter &p, int textVersatz, double achseX, double untere, double obere,
                const QColor &farbe, Qt::Alignment ausrichtung, bool rechteAchse);

/// The lines @p segmente in store order with a pen 2 pixels wide in the
/// colours of their curves, clipped to x 310, y 86 − r, width 581 + r,
/// height 362 + r with r = int(@p punktGroesse / 2).
void drawLines(QPainter &p, const QVector<Segment> &segmente, double punktGroesse);

/// The lines between the values (see plot::linienSegmente()), drawn as
/// plot::spaltenLinien() gives them.
///
/// @param pixelX, pixelY pixel offsets of every value from the plot origin
void drawLines(QPainter &p, const QVector<double> &pixelX, const QVector<double> &pixelY,
               const QVector<int> &kurvenBereiche, const std::array<bool, 4> &kurveVerborgen,
               bool zweiKanal, double punktGroesse);

} // namespace plot
