// A clickable label of the main window: the axis unit labels open the unit
// dialog, the scaling area toggles the scaling sliders.
#pragma once

#include <QLabel>

class MyWidget;

class MyLabel : public QLabel
{
    Q_OBJECT
public:
    explicit MyLabel(MyWidget *mainWindow);

    QString xyeinheit;

public slots:
    void set_xyeinheit(const QString &einheit);
    void set_mainwin_ptr(MyWidget *w);

protected:
    void mousePressEvent(QMouseEvent *e) override;

private:
    MyWidget *m_mainwin;
};
