// Where a dialog goes that the user works in while looking at the plot: beside
// the plot area, not over it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace plot {

/// Top-left corner for a dialog of size @p groesse that must leave the plot
/// area @p flaeche visible, on a screen whose free area is @p schirm (all in
/// screen pixels).
///
/// The dialog goes to the side of the plot (left or right) with more room on
/// the screen, against the plot's edge when it fits there, otherwise against
/// the screen's edge, so that it covers as little of the plot as the screen
/// allows; vertically it is centred on the plot and kept on the screen.
///
/// @return the dialog's top-left corner, always inside @p schirm as far as
///         the dialog fits on it.
QPoint nebenDerFlaeche(const QRect &flaeche, const QRect &schirm, const QSize &groesse);

} // namespace plot
