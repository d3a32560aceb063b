// Program entry: one application, one main window, the event loop.
#include "app/mywidget.h"
#include "app/programmordner.h"
#include "ui/deutsch.h"

#include <QApplication>
#include <QTimer>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    // Names the user's data folder (~/.local/share/vexolab) whatever the
    // executable is called.
    QCoreApplication::setApplicationName(QStringLiteral("vexolab"));
    ui::qtDeutschLaden();
    // The shipped data are found from any folder (menu entry, file manager,
    // installation under /usr); the working folder stays the user's, so that
    // relative file names and two-channel folders belong to it.
    MyWidget::datenBasis = programmordner::basisSuchen(QDir::currentPath(), QCoreApplication::applicationDirPath());
    MyWidget w;
    w.show();
    w.startArgumente(QCoreApplication::arguments());
    // A measurement that a crash or a power cut interrupted comes back first.
    QTimer::singleShot(0, &w, &MyWidget::journalePruefen);
    return a.exec();
}
