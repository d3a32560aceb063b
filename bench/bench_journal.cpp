// The cost of the measurement journal per recorded value, on the thread
// that records (wall-clock microseconds, since the disk is what it waits
// for): at the fastest meter interval (one second, so every value asks
// for a sync) and for values as fast as they can come (syncs at most every
// 200 ms); and, for comparison, how long one sync takes on its own thread.
//
//   bench_journal [--tsv] [folder]    default folder: a temporary one
//
// The folder should lie on the disk the user data folder is on.
// With --tsv each figure is one line "Arbeit TAB Sekunden TAB Ziel-Sekunden"
// for bench/vergleich.sh.
#include "data/journalschreiber.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

data::JournalKopf kopf()
{
    data::JournalKopf k;
    k.start = QDateTime::currentDateTime();
    k.modus = QStringLiteral("ohneVolumen");
    k.xEinheit = QStringLiteral("sec");
    k.geraete = QStringList{QStringLiteral("Voltcraft VC-820"), QStringLiteral("Voltcraft ME-42")};
    k.yEinheiten = QStringList{QStringLiteral("pH"), QStringLiteral("mS")};
    return k;
}

double median(std::vector<double> z)
{
    std::sort(z.begin(), z.end());
    return z.empty() ? 0 : z[z.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    bool tsv = false;
    QString ordnerPfad;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--tsv")
            tsv = true;
        else
            ordnerPfad = QString::fromLocal8Bit(argv[i]);
    }
    QTemporaryDir temp(ordnerPfad.isEmpty() ? QDir::tempPath() + QStringLiteral("/journal-XXXXXX")
                                            : ordnerPfad + QStringLiteral("/journal-XXXXXX"));
    QTextStream aus(stdout);
    aus.setCodec("UTF-8");

    // One value a second: every value asks for a sync. The recording thread
    // pays for the line and the request; the sync itself is timed apart.
    std::vector<double> jeWert, jeSync;
    {
        qint64 uhr = 0;
        data::JournalSchreiber s([&uhr] { return uhr; });
        if (!s.oeffnen(temp.filePath(QStringLiteral("takt.vxj")), kopf()))
            return 1;
        s.syncAbwarten();
        QElapsedTimer t;
        for (int i = 0; i < 200; ++i) {
            uhr += 1000;
            t.start();
            s.wert({1 + i % 2, i * 0.5, 7 + i * 0.001});
            jeWert.push_back(double(t.nsecsElapsed()) / 1000);
            s.syncAbwarten();
            jeSync.push_back(double(t.nsecsElapsed()) / 1000);
        }
        s.beenden(QDateTime::currentDateTime());
    }

    // As fast as values can come: 10^5 values, syncs at most every 200 ms.
    double schnell = 0;
    int syncs = 0;
    const int n = 100000;
    {
        data::JournalSchreiber s;
        if (!s.oeffnen(temp.filePath(QStringLiteral("schnell.vxj")), kopf()))
            return 1;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < n; ++i)
            s.wert({1 + i % 2, i * 0.001, 7 + i * 1e-6});
        schnell = double(t.nsecsElapsed()) / 1000 / n;
        syncs = s.syncs();
        s.beenden(QDateTime::currentDateTime());
    }

    const double wert = median(jeWert), sync = median(jeSync);
    if (tsv) {
        aus << "Journal je Wert, 1 s Takt (Sync je Wert)\t" << QString::number(wert / 1e6, 'f', 6) << "\t0.000050\n";
        aus << "Journal je Wert, 10^5 Werte ohne Pause\t" << QString::number(schnell / 1e6, 'f', 6) << "\t0.000050\n";
        aus << "Journal: ein Sync (eigener Faden)\t" << QString::number(sync / 1e6, 'f', 6) << "\t-\n";
    } else {
        aus << "Journal je Wert (Mikrosekunden auf dem messenden Faden, Ziel <= 50)\n";
        aus << QStringLiteral("  1 s Takt, Sync je Wert:        %1 µs (Median von 200)\n").arg(wert, 0, 'f', 1);
        aus << QStringLiteral("  10^5 Werte ohne Pause:         %1 µs (%2 Syncs)\n").arg(schnell, 0, 'f', 2).arg(syncs);
        aus << QStringLiteral("  ein Sync auf eigenem Faden:    %1 µs (Median)\n").arg(sync, 0, 'f', 1);
    }
    return 0;
}
