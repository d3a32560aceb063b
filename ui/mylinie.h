// A straight red line of an evaluation, drawn by the main window's paint
// handler and clipped to the plot area.
#pragma once

#include <QFrame>

class MyWidget;
class QPainter;

class MyLinie : public QFrame
{
    Q_OBJECT
public:
    MyLinie(QWidget *parent, double x1, double y1, double x2, double y2, MyWidget *mainWindow);

    /// Paints the line with a red pen of width 1, clipped to the plot area
    /// widened by half the marker size.
    void zeichnen(QPainter &p, double punktGroesse) const;

    double x1, y1, x2, y2;          // end points in main-window pixels

private:
    MyWidget *m_mainwin;
};
