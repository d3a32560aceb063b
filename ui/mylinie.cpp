// Evaluation line drawing.
#include "ui/mylinie.h"

#include <QPainter>

MyLinie::MyLinie(QWidget *parent, double ax1, double ay1, double ax2, double ay2, MyWidget *mainWindow)
    : QFrame(parent), x1(ax1), y1(ay1), x2(ax2), y2(ay2), m_mainwin(mainWindow)
{
    hide();     // a record only: the main window draws it
}

void MyLinie::zeichnen(QPainter &p, double punktGroesse) const
{
    p.save();
    p.setClipRect(QRectF(310, 86, 581 + punktGroesse / 2, 362));
    p.setPen(QPen(Qt::red, 1));
    p.drawLine(int(x1), int(y1), int(x2), int(y2));
    p.restore();
}
