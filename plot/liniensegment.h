// Which values the plot joins by lines: no line between two curves, none for
// hidden curves, and in a two-channel recording, whose channels alternate in
// the store, one polyline per channel.
#pragma once

#include "plot/punktlage.h"

#include <QLine>
#include <QVector>

#include <array>
#include <optional>

namespace plot {

/// Pixel offsets (from the plot origin) up to which the ends of a line are
/// taken as they are; a line reaching beyond is cut to this box first.
constexpr double linienBox = 1e6;

/// Index of the value from which a line is drawn to value @p i, or −1 when
/// value @p i gets no line.
///
/// Normally the line comes from value i − 1. While a two-channel recording
/// is selected the channels alternate (even indices one channel, odd indices
/// the other), so the line comes from value i − 2 and value 1 gets none.
/// There is no line when the start value lies in another curve than value
/// @p i (the first value of curves 2 to 4), when the curve is hidden, or when
/// @p i lies in no curve.
///
/// @param i 0-based value index
/// @param kurvenBereiche start/end pairs of the curves, last end exclusive
/// @param kurveVerborgen hidden flags of curves 1 to 4
/// @param zweiKanal a two-channel recording is selected
int linienStart(int i, const QVector<int> &kurvenBereiche,
                const std::array<bool, 4> &kurveVerborgen, bool zweiKanal);

/// The screen line between the pixel offsets (@p px1, @p py1) and
/// (@p px2, @p py2): each coordinate truncated to an integer, then moved by
/// the plot origin (310, 86).
///
/// A line reaching far outside the window (a value far beyond the axis
/// limits) is first cut to a box around the window in its own direction,
/// so that its visible part keeps its slope and no integer overflows.
///
/// @return the line in main-window pixels; nullopt when an end is not
///         finite or the line misses the box.
std::optional<QLine> bildschirmLinie(double px1, double py1, double px2, double py2);

/// One line of a curve.
struct Segment
{
    QLine linie;        ///< in main-window pixels
    int kurve = 0;      ///< 0-based curve, gives the colour
};

/// All lines of the plot in store order (see linienStart()).
///
/// @param cache pixel offsets of every value
/// @return one segment per joined pair of values.
QVector<Segment> linienSegmente(const PixelCache &cache, const QVector<int> &kurvenBereiche,
                                const std::array<bool, 4> &kurveVerborgen, bool zweiKanal);

} // namespace plot
