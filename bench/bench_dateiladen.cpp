// Time of loading a native measurement file through the main window (read,
// store, list of values, redraw with markers) and of the preview of a foreign
// file, for growing numbers of lines. Run with QT_QPA_PLATFORM=offscreen.
#include "app/mywidget.h"
#include "ui/dialoge.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>

namespace {

QString schreibeDatei(const QString &pfad, int n, bool nativ)
{
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    QByteArray inhalt = nativ ? "Titration mit Natronlauge\nml\tpH\n" : "Zeit\tWert\n";
    inhalt.reserve(n * 16);
    for (int i = 0; i < n; ++i) {
        const double x = i * 0.05;
        const double y = 7 + 5 * std::tanh((i - n / 2) * 20.0 / n);
        inhalt += QByteArray::number(x, 'g', 6) + '\t' + QByteArray::number(y, 'g', 6) + '\n';
    }
    f.write(inhalt);
    return pfad;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    dialoge::setzeSkript([](const dialoge::Aufruf &) { return dialoge::Antwort(); });
    QTemporaryDir ordner;
    QTextStream aus(stdout);
    aus << "Zeilen   native Datei ms   Vorschau ms\n";
    for (int n : {1000, 10000, 30000, 100000}) {
        const QString nativ = schreibeDatei(ordner.filePath(QString("m%1.vxl").arg(n)), n, true);
        const QString fremd = schreibeDatei(ordner.filePath(QString("m%1.dat").arg(n)), n, false);
        double msNativ = 0, msVorschau = 0;
        {
            MyWidget w;
            w.show();
            QElapsedTimer uhr;
            uhr.start();
            w.dateiLaden(nativ);
            w.grab();
            msNativ = uhr.nsecsElapsed() / 1e6;
        }
        {
            MyWidget w;
            w.show();
            QElapsedTimer uhr;
            uhr.start();
            w.dateiLaden(fremd);
            msVorschau = uhr.nsecsElapsed() / 1e6;
        }
        aus << QString("%1  %2  %3\n").arg(n, 6).arg(msNativ, 16, 'f', 1).arg(msVorschau, 12, 'f', 1);
        aus.flush();
    }
    return 0;
}
