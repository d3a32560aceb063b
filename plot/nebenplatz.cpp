// Placement of a dialog beside the plot area.
#include "plot/nebenplatz.h"

#include <QtGlobal>

namespace plot {

QPoint nebenDerFlaeche(const QRect &flaeche, const QRect &schirm, const QSize &groesse)
{
    const int links = flaeche.left() - schirm.left();
    const int rechts = schirm.right() - flaeche.right();
    const int x = links >= rechts ? qMax(schirm.left(), flaeche.left() - groesse.width())
                                  : qMin(schirm.right() + 1 - groesse.width(), flaeche.right() + 1);
    const int y = flaeche.center().y() - groesse.height() / 2;
    // qBound with the upper bound first checked: a dialog taller than the
    // screen keeps its title bar on the screen.
    const int yMax = qMax(schirm.top(), schirm.bottom() + 1 - groesse.height());
    return QPoint(x, qBound(schirm.top(), y, yMax));
}

} // namespace plot
