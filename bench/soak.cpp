// Long runs, started by hand (bench/soak.sh), never part of the test suite:
//
//   soak messung MINUTEN   the meter simulator feeds a one-second time
//                          measurement for MINUTEN minutes; the program's
//                          memory is printed every minute, then the
//                          measurement is ended, saved and read back.
//   soak fremd DATEI N     a foreign file is loaded through the preview,
//                          deleted and loaded again N times; memory after
//                          each round.
//
// Prints one line per sample: minute or round, values, resident MiB.
// Exit code 0 when every value arrived in the saved file (messung) or
// every round loaded all values (fremd).
#include "messtest.h"
#include "simulatorprozess.h"

#include "data/nativdatei.h"
#include "ui/myframe.h"

#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

using namespace messtest;

namespace {

double residentMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &zeile : f.readAll().split('\n'))
        if (zeile.startsWith("VmRSS:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

/// Lets the event loop run for @p ms milliseconds, idle between events.
void warten(int ms)
{
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
}

int messung(int minuten)
{
    SimulatorProzess sim;
    if (!sim.starten({QStringLiteral("vc820"), QStringLiteral("--reihe"), QStringLiteral("rampe"),
                      QStringLiteral("--dauer"), QString::number(minuten * 60),
                      QStringLiteral("--intervall"), QStringLiteral("250")})) {
        std::fprintf(stderr, "Simulator startet nicht\n");
        return 1;
    }
    Messumgebung u(false);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten(QStringLiteral("Voltcraft VC-820"));
    if (!m || !u.portOeffnen(sim.pfad)) {
        std::fprintf(stderr, "Messung nicht eingerichtet\n");
        return 1;
    }
    for (int i = 0; i < 100 && !m->wertErhalten(); ++i)
        warten(50);
    if (!klick(w->messpanel.pB_messstart)) {
        std::fprintf(stderr, "Messung startet nicht\n");
        return 1;
    }
    std::printf("Minute  Werte  RSS-MiB\n");
    for (int minute = 0; minute <= minuten; ++minute) {
        std::printf("%6d %6d %8.1f\n", minute, int(w->xWerte.size()), residentMiB());
        std::fflush(stdout);
        if (minute < minuten)
            warten(60000);
    }
    const QVector<double> y = w->yWerte;
    if (!klick(m->beendenKnopf))
        return 1;
    const int n = w->xWerte.size();
    QWidget *frage = fenster(QStringLiteral("Speicherung der Messreihe"));
    auto *nein = knopf<QRadioButton>(frage, QStringLiteral("nein"));
    if (!nein)
        return 1;
    nein->setChecked(true);
    const QString pfad = u.ordner.filePath(QStringLiteral("soak.vxl"));
    u.t->skript.datei(pfad);
    klick(knopf(frage, QStringLiteral("weiter")));
    const data::NativDatei d = data::ladeNativDatei(pfad);
    const bool gleich = d.y == y && d.y.size() == n;
    std::printf("aufgenommen %d, gespeichert %d, gleich: %s, RSS %.1f MiB\n", n, int(d.y.size()),
                gleich ? "ja" : "nein", residentMiB());
    return gleich ? 0 : 1;
}

int fremd(const QString &datei, int runden)
{
    GuiTest t;
    MyWidget *w = t.w.get();
    std::printf("Runde  Werte  RSS-MiB\n");
    std::printf("%5d %6d %8.1f\n", 0, 0, residentMiB());
    int erwartet = -1;
    bool alle = true;
    for (int runde = 1; runde <= runden; ++runde) {
        // The preview opens; the first X and the first Y cell are picked
        // as a user would click them.
        w->dateiLaden(datei);
        if (!w->vorschauRahmen) {
            std::fprintf(stderr, "keine Vorschau\n");
            return 1;
        }
        w->tabelle_dateivorschau_clicked(0, 0);
        w->tabelle_dateivorschau_clicked(0, 1);
        const int n = w->xWerte.size();
        if (erwartet < 0)
            erwartet = n;
        alle = alle && n == erwartet && n > 0;
        std::printf("%5d %6d %8.1f\n", runde, n, residentMiB());
        std::fflush(stdout);
        w->alleKurvenLoeschen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    std::printf("nach dem Löschen: RSS %.1f MiB\n", residentMiB());
    return alle ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString art = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (art == QLatin1String("messung") && argc > 2)
        return messung(QString::fromLocal8Bit(argv[2]).toInt());
    if (art == QLatin1String("fremd") && argc > 3)
        return fremd(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]).toInt());
    std::fprintf(stderr, "Aufruf: soak messung MINUTEN | soak fremd DATEI RUNDEN\n");
    return 2;
}
