/*
 * Cuts a label's text in the middle to fit the current width at every paint, and reports a small
 * minimum width so that a layout may squeeze it.
 */
#include "ui/kurzlabel.h"

#include <QPainter>
#include <QStyle>

QSize KurzLabel::minimumSizeHint() const
{
    QSize s = QLabel::minimumSizeHint();
    // The cap applies only to long texts: with an "x" 7 pixels wide it is 84, so a text of 50
    // pixels still asks for 50.
    s.setWidth(qMin(s.width(), fontMetrics().horizontalAdvance(QLatin1Char('x')) * 12));
    return s;
}

void KurzLabel::paintEvent(QPaintEvent *)
{
    const QRect r = contentsRect();
    const QString gezeigt = fontMetrics().elidedText(text(), Qt::ElideMiddle, r.width());
    // The whole text stays readable as the tool tip whenever it is cut.
    const QString tipp = gezeigt == text() ? QString() : text();
    if (toolTip() != tipp)
        setToolTip(tipp);
    QPainter p(this);
    style()->drawItemText(&p, r, int(alignment()), palette(), isEnabled(), gezeigt, foregroundRole());
}
