// Loading native measurement files. Without arguments: the time of loading
// through the main window (read, store, list of values, redraw with markers)
// and of the preview of a foreign file for growing numbers of lines; then
// CPU seconds and peak memory of one process per row for the largest files:
// the reader alone and the window (load and draw) at 10^6 and 10^7 values,
// and the refusal of files beyond the limits, each with its target.
//
//   bench_dateiladen [--tsv]                       the tables (--tsv: only the
//                                                  process rows, for vergleich.sh)
//   bench_dateiladen --allein leser|fenster DATEI  one load in this process
//   bench_dateiladen --allein leer|leerfenster     the same without a file
//
// Run with QT_QPA_PLATFORM=offscreen.
#include "app/mywidget.h"
#include "data/nativdatei.h"
#include "ui/dialoge.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

/// A titration-like curve: X in steps of 0.05, Y a smooth step around 7,
/// both with six significant digits as the program writes them.
QString schreibeDatei(const QString &pfad, qint64 n, bool nativ)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    QByteArray inhalt = nativ ? "Titration mit Natronlauge\nml\tpH\n" : "Zeit\tWert\n";
    char zeile[64];
    for (qint64 i = 0; i < n; ++i) {
        const double x = double(i) * 0.05;
        const double y = 7 + 5 * std::tanh(double(i - n / 2) * 20.0 / double(n));
        char *p = std::to_chars(zeile, zeile + 30, x, std::chars_format::general, 6).ptr;
        *p++ = '\t';
        p = std::to_chars(p, zeile + 62, y, std::chars_format::general, 6).ptr;
        *p++ = '\n';
        inhalt.append(zeile, int(p - zeile));
        if (inhalt.size() > (1 << 24)) {
            f.write(inhalt);
            inhalt.clear();
        }
    }
    f.write(inhalt);
    return pfad;
}

/// Peak resident memory of this process image in KiB (VmHWM; unlike the
/// rusage of a child it does not count what the parent held before exec).
long spitzeKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &zeile : status.readAll().split('\n')) {
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

int lade(const QString &art, const QString &datei, int argc, char *argv[])
{
    if (art == QLatin1String("leer"))
        return 0;
    if (art == QLatin1String("leser")) {
        const data::NativDatei d = data::ladeNativDatei(datei);
        return d.ok() ? 0 : 1;
    }
    QApplication app(argc, argv);
    dialoge::setzeSkript([](const dialoge::Aufruf &) { return dialoge::Antwort(); });
    MyWidget w;
    w.show();
    const bool geladen = art != QLatin1String("fenster") || w.dateiLaden(datei);
    w.grab();
    return geladen ? 0 : 1;
}

/// One load in this process; the exit code says whether it went as expected,
/// the output is the peak memory in KiB.
int allein(const QString &art, const QString &datei, int argc, char *argv[])
{
    const int code = lade(art, datei, argc, argv);
    std::printf("%ld\n", spitzeKiB());
    return code;
}

struct Prozess
{
    double cpuS = -1;
    double peakMiB = -1;
    int code = -1;   // exit code; -1 when the process did not end by itself
    bool ok = false; // the outcome the row expects
};

/// Runs this program once with --allein and returns its CPU time (user and
/// system) and peak resident memory.
Prozess prozessMessen(const char *programm, const char *art, const QString &datei, const QString &ausgabe)
{
    const QByteArray d = datei.toLocal8Bit();
    const QByteArray aus = ausgabe.toLocal8Bit();
    char *args[] = {const_cast<char *>(programm), const_cast<char *>("--allein"), const_cast<char *>(art),
                    const_cast<char *>(d.constData()), nullptr};
    posix_spawn_file_actions_t umleitung;
    posix_spawn_file_actions_init(&umleitung);
    posix_spawn_file_actions_addopen(&umleitung, 1, aus.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    Prozess p;
    const int gestartet = posix_spawn(&pid, programm, &umleitung, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&umleitung);
    if (gestartet != 0)
        return p;
    int status = 0;
    rusage r{};
    if (wait4(pid, &status, 0, &r) != pid)
        return p;
    p.cpuS = double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
    QFile f(ausgabe);
    if (f.open(QIODevice::ReadOnly))
        p.peakMiB = f.readAll().trimmed().split('\n').last().toDouble() / 1024;
    p.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    p.ok = p.code == 0;
    return p;
}

void zeitTabelle(QTextStream &aus, QTemporaryDir &ordner)
{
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
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && QByteArray(argv[1]) == "--allein")
        return allein(QString::fromLocal8Bit(argv[2]), argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString(),
                      argc, argv);
    const bool tsv = argc > 1 && QByteArray(argv[1]) == "--tsv";
    QApplication app(argc, argv);
    dialoge::setzeSkript([](const dialoge::Aufruf &) { return dialoge::Antwort(); });
    QTemporaryDir ordner;
    QTextStream aus(stdout);
    aus.setCodec("UTF-8");
    if (!tsv)
        zeitTabelle(aus, ordner);

    // One process per row: CPU seconds and peak memory; bytes per value are
    // counted above the same process without a file.
    const QString ausgabe = ordner.filePath(QStringLiteral("spitze.txt"));
    const auto messen = [&](const char *art, const QString &datei) { return prozessMessen(argv[0], art, datei, ausgabe); };
    const Prozess leer = messen("leer", QString());
    const Prozess leerFenster = messen("leerfenster", QString());
    if (!tsv)
        aus << QStringLiteral("\n%1%2%3%4  %5\n").arg(QStringLiteral("Arbeit (ein Prozess)"), -44)
                   .arg(QStringLiteral("CPU s"), 8).arg(QStringLiteral("Peak MiB"), 10)
                   .arg(QStringLiteral("Byte/Wert"), 10).arg(QStringLiteral("Ziel"));
    auto zeile = [&](const QString &arbeit, const Prozess &p, qint64 werte, const Prozess &basis, const QString &ziel) {
        const QString proWert = werte > 0 ? QString::number(qRound64((p.peakMiB - basis.peakMiB) * 1048576.0 / double(werte)))
                                          : QStringLiteral("-");
        const QString cpu = p.ok ? QString::number(p.cpuS, 'f', 2) : QStringLiteral("Fehler");
        if (tsv)
            aus << arbeit << '\t' << cpu << '\t' << QString::number(p.peakMiB, 'f', 1) << '\t' << proWert << '\t'
                << ziel << '\n';
        else
            aus << QStringLiteral("%1%2%3%4  %5\n").arg(arbeit, -44).arg(cpu, 8).arg(p.peakMiB, 10, 'f', 1)
                       .arg(proWert, 10).arg(ziel);
        aus.flush();
    };
    zeile(QStringLiteral("leer (Leser ohne Datei)"), leer, 0, leer, QStringLiteral("-"));
    zeile(QStringLiteral("leeres Fenster"), leerFenster, 0, leerFenster, QStringLiteral("-"));
    for (const qint64 n : {qint64(1000000), qint64(data::maxNativWerte)}) {
        const QString datei = schreibeDatei(ordner.filePath(QStringLiteral("gross%1.vxl").arg(n)), n, true);
        const QString groesse = QStringLiteral("10^%1 Werte (%2 MB)").arg(qRound(std::log10(double(n))))
                                    .arg(QFile(datei).size() / 1000000);
        const double faktor = double(n) / data::maxNativWerte;
        zeile(groesse + QStringLiteral(": nur Leser"), messen("leser", datei), n, leer,
              QStringLiteral("<= %1 s, <= %2 MiB").arg(10 * faktor).arg(1024 * faktor));
        zeile(groesse + QStringLiteral(": laden+zeichnen"), messen("fenster", datei), n, leerFenster,
              n == data::maxNativWerte ? QStringLiteral("<= 10 s, <= 1024 MiB")
                                       : QStringLiteral("<= 1 s, <= 64 Byte/Wert"));
        QFile::remove(datei);
    }

    // Beyond the limits: one value line too many, and one byte too many (a
    // sparse file, refused by its size before it is read).
    const QString lang = ordner.filePath(QStringLiteral("lang.vxl"));
    {
        QFile f(lang);
        f.open(QIODevice::WriteOnly);
        f.write("Zu lang\ns\tmV\n");
        const QByteArray zeilen = QByteArray("1 2\n").repeated(1000000);
        for (int i = 0; i < data::maxNativWerte / 1000000; ++i)
            f.write(zeilen);
        f.write("1 2\n");
    }
    Prozess p = messen("leser", lang);
    p.ok = p.code == 1;   // refused is right
    zeile(QStringLiteral("10^7+1 Zeilen (%1 MB): abgelehnt").arg(QFile(lang).size() / 1000000), p, 0, leer,
          QStringLiteral("<= 10 s, <= 1024 MiB"));
    QFile::remove(lang);
    const QString riesig = ordner.filePath(QStringLiteral("riesig.vxl"));
    {
        QFile f(riesig);
        f.open(QIODevice::WriteOnly);
        f.resize(data::maxNativGroesse + 1);
    }
    p = messen("leser", riesig);
    p.ok = p.code == 1;
    zeile(QStringLiteral("512 MB + 1 Byte: abgelehnt"), p, 0, leer, QStringLiteral("<= 10 s, <= 1024 MiB"));
    return 0;
}
