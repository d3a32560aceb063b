// Clickable unit and scaling labels.
#include "ui/mylabel.h"

#include "app/mywidget.h"
#include "ui/wertliste.h"

#include <QMouseEvent>

MyLabel::MyLabel(MyWidget *mainWindow)
    : QLabel(mainWindow), m_mainwin(mainWindow)
{
    setToolTip(QStringLiteral("LMT-Klick ermöglicht Eingaben"));
}

void MyLabel::set_xyeinheit(const QString &einheit) { xyeinheit = einheit; }

void MyLabel::set_mainwin_ptr(MyWidget *w) { m_mainwin = w; }

void MyLabel::mousePressEvent(QMouseEvent *e)
{
    if (!m_mainwin)
        return;
    // Set before the calls below, because XYeinheit_label() takes no argument that names the
    // clicked label.
    m_mainwin->letztesLabel = this;
    // The tool tip text chooses the role, so changing it changes what a click does. The scaling
    // role reacts to every mouse button, the unit role to the left one only.
    if (toolTip().contains(QLatin1String("skalieren"))) {
        if (!m_mainwin->messungLaeuft && m_mainwin->listWidget->count() > 0)
            m_mainwin->showhide_XYslider();
    } else if (e->button() == Qt::LeftButton) {
        m_mainwin->XYeinheit_label();
    }
}
