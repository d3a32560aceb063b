// Painting of the report onto the pages of a printer or a PDF writer: title,
// date and file, the plot as vectors at the device's resolution, the legend,
// the results, the editing steps and the table of values.
#pragma once

#include "bericht/bericht.h"

#include <QRectF>

class QPagedPaintDevice;
class QPainter;

namespace bericht {

/// Page margins and the plot's frame on the first page, in millimetres from
/// the top-left corner of the device's page area.
constexpr double randLinks = 20, randRechts = 15, randOben = 15, randUnten = 15;

/// The frame of the plot area on the first page in millimetres; with the
/// right axis it leaves room for that axis' labels.
QRectF plotRahmenMm(bool rechteAchse);

/// Paints the plot of @p d into the frame @p rahmen (device units): grid,
/// axes with their labels and units, the curves in their colours (in black
/// with their own line pattern and marker shape when @p schwarzWeiss), and
/// the points of the evaluations.
///
/// @param mm device units per millimetre
void plotMalen(QPainter &p, const QRectF &rahmen, const Daten &d, bool schwarzWeiss, double mm);

/// Paints the whole report onto @p geraet, A4 pages, the first with the
/// title, the plot and the legend; the sections follow and go on to further
/// pages when they need to. The device must not be painted on yet.
///
/// @return the number of pages; 0 when the device could not be painted on.
int berichtMalen(QPagedPaintDevice &geraet, const Daten &d, bool schwarzWeiss);

} // namespace bericht
