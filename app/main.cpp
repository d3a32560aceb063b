// Program entry: one application, one main window, the event loop.
#include "app/mywidget.h"
#include "ui/deutsch.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    ui::qtDeutschLaden();
    MyWidget w;
    w.show();
    w.startArgumente(QCoreApplication::arguments());
    return a.exec();
}
