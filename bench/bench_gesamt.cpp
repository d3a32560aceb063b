// The whole program once, as a user's first look at a file: start, load a
// native measurement file, draw it with markers and save the window as a
// PNG. Measured from outside (CPU time and peak memory of the process) by
// bench/vergleich.sh against gnuplot drawing the same file.
//
//   bench_gesamt <datei.vxl> <bild.png>   load, draw, save
//   bench_gesamt - <bild.png>             the empty program: start, draw, save
//
// Run with QT_QPA_PLATFORM=offscreen.
#include "app/mywidget.h"
#include "ui/dialoge.h"

#include <QApplication>
#include <QPixmap>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        QTextStream(stderr) << "Aufruf: bench_gesamt <datei.vxl|-> <bild.png>\n";
        return 2;
    }
    // A message box would wait for a click; here it is answered at once and
    // counted as a failure.
    bool meldung = false;
    dialoge::setzeSkript([&](const dialoge::Aufruf &) {
        meldung = true;
        return dialoge::Antwort();
    });
    MyWidget w;
    w.show();
    const QString datei = QString::fromLocal8Bit(argv[1]);
    if (datei != QLatin1String("-") && !w.dateiLaden(datei)) {
        QTextStream(stderr) << "Datei nicht geladen: " << datei << '\n';
        return 1;
    }
    if (!w.grab().save(QString::fromLocal8Bit(argv[2]))) {
        QTextStream(stderr) << "PNG nicht geschrieben\n";
        return 1;
    }
    return meldung ? 1 : 0;
}
