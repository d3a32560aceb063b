// Time of the main window's redraw ("Kurve zeichnen") with markers and lines
// for growing numbers of values: range rebuild, marker placement and one
// rendering of the whole window, as the user gets it after a file load.
// Run with QT_QPA_PLATFORM=offscreen.
#include "app/mywidget.h"
#include "ui/dialoge.h"
#include "ui/wertliste.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    dialoge::setzeSkript([](const dialoge::Aufruf &) { return dialoge::Antwort(); });
    QTextStream aus(stdout);
    aus << "Werte    Neuzeichnen ms  ms je 1000 Werte\n";
    for (int n : {1000, 10000, 30000, 100000}) {
        MyWidget w;
        w.show();
        QVector<double> xs(n), ys(n);
        for (int i = 0; i < n; ++i) {
            xs[i] = i * 0.1;
            ys[i] = 7 + 5 * std::tanh((i - n / 2) * 20.0 / n) + 0.05 * std::sin(i * 0.37);
        }
        w.kurveAnhaengen(xs, ys, QStringLiteral("sec"), QStringLiteral("pH"), QStringLiteral("Bench"));
        w.listeNeuFuellen();
        w.rB_PunkteLinienKurve->setChecked(true);
        std::vector<double> zeiten;
        for (int lauf = 0; lauf < 5; ++lauf) {
            QElapsedTimer uhr;
            uhr.start();
            w.bereicheAktuell = false;
            w.pB_zeichnenClicked();
            w.grab();
            zeiten.push_back(uhr.nsecsElapsed() / 1e6);
        }
        std::sort(zeiten.begin(), zeiten.end());
        const double median = zeiten[zeiten.size() / 2];
        aus << QString("%1  %2  %3\n").arg(n, 6).arg(median, 14, 'f', 1).arg(median * 1000 / n, 16, 'f', 2);
        aus.flush();
    }
    return 0;
}
