// Time of writing four curves as a CSV table and of reading the table back
// into the preview (libcsv splitting, codec, number cells), for growing
// numbers of values per curve (four curves of 250000 values would pass the
// preview's limit of two million cells).
#include "data/csvdatei.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <cmath>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream aus(stdout);
    aus << "Werte je Kurve   Bytes   schreiben ms   Vorschau ms\n";
    for (int n : {1000, 10000, 100000}) {
        QVector<data::CsvKurve> kurven(4);
        for (int k = 0; k < 4; ++k) {
            kurven[k].xEinheit = QStringLiteral("ml");
            kurven[k].yEinheit = QStringLiteral("pH");
            for (int i = 0; i < n; ++i) {
                kurven[k].x.append(i * 0.05);
                kurven[k].y.append(7 + 5 * std::tanh((i - n / 2) * 20.0 / n) + k / 3.0);
            }
        }
        QElapsedTimer uhr;
        uhr.start();
        const QByteArray inhalt = data::csvInhalt(kurven);
        const double msSchreiben = uhr.nsecsElapsed() / 1e6;
        uhr.restart();
        const data::Vorschau v = data::leseCsvVorschau(inhalt);
        const double msLesen = uhr.nsecsElapsed() / 1e6;
        if (!v.ok() || v.zeilen.size() != n + 1)
            return 1;
        aus << QString("%1  %2  %3  %4\n")
                   .arg(n, 14)
                   .arg(inhalt.size(), 7)
                   .arg(msSchreiben, 13, 'f', 1)
                   .arg(msLesen, 12, 'f', 1);
        aus.flush();
    }
    return 0;
}
