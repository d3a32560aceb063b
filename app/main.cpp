// Program entry: one application, one main window, the event loop.
#include "app/mywidget.h"
#include "ui/deutsch.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

// The program reads datfiles/, icons/ and hilfe/ relative to its working
// directory. Started from another folder (menu entry, file manager), it
// changes to the first folder that holds them: the current one, the
// program's own folder, or share/vexolab of the installation.
static void programmOrdnerWaehlen()
{
    const QString bin = QCoreApplication::applicationDirPath();
    for (const QString &ordner : {QDir::currentPath(), bin, bin + QStringLiteral("/../share/vexolab")}) {
        if (QFileInfo(ordner + QStringLiteral("/datfiles")).isDir()) {
            QDir::setCurrent(ordner);
            return;
        }
    }
}

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    ui::qtDeutschLaden();
    QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() > 1)   // a relative name means the folder the program was started in
        argumente[1] = QFileInfo(argumente[1]).absoluteFilePath();
    programmOrdnerWaehlen();
    MyWidget w;
    w.show();
    w.startArgumente(argumente);
    return a.exec();
}
