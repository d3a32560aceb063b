// The speed targets in the window and in the core, one row each, at 10^5
// and 10^6 values: a redraw with markers, showing the list of values, a
// click on a list row and on a marker, the main window's share of a
// measurement tick; the triprotic simulation at 0.1 ml steps; and the
// frames per second of each meter decoder with its frame collection.
// Times are thread CPU milliseconds (medians), so that other work on the
// machine does not count.
//
//   bench_ziele [--tsv] [--decoder] [werte ...]    default: 100000 1000000
//
// With --decoder only the simulation and the decoders are measured.
//
// With --tsv each figure is one line "Arbeit TAB Wert TAB Ziel TAB Einheit"
// (seconds, or "mal" for the factor of ten times the values) for
// bench/vergleich.sh, which prints them in its table.
//
// Run with QT_QPA_PLATFORM=offscreen.
#include "app/mywidget.h"
#include "chemistry/simulation.h"
#include "measurement/encoders.h"
#include "measurement/frameassembler.h"
#include "measurement/protocols.h"
#include "plot/punktlayer.h"
#include "ui/dialoge.h"
#include "ui/wertliste.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <vector>

namespace {

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/// Median CPU milliseconds of @p laeufe runs of @p arbeit; @p vorher runs
/// untimed before each.
double median(int laeufe, const std::function<void()> &arbeit,
              const std::function<void()> &vorher = {})
{
    std::vector<double> z;
    for (int i = 0; i < laeufe; ++i) {
        if (vorher)
            vorher();
        const double t0 = cpuMs();
        arbeit();
        z.push_back(cpuMs() - t0);
    }
    std::sort(z.begin(), z.end());
    return z[z.size() / 2];
}

/// Paints what is due, as the event loop would before the next input.
void malen()
{
    QCoreApplication::processEvents();
}

QString titrationsDatei(const QString &pfad, int n)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    QTextStream s(&f);
    s << "Titration\nml\tpH\n";
    for (int i = 0; i < n; ++i) {
        const double t = (i - n / 2) * 20.0 / n;
        s << i * 0.05 << '\t' << 7 + 5 * std::tanh(t) << '\n';
    }
    return pfad;
}

struct Zeile
{
    QString arbeit;
    QString einheit;
    double wert1, wert2;     // at 10^5 and 10^6 values
    double ziel1;            // target at 10^5 (10^6: ten times)
};

/// The window rows for @p n values.
QVector<double> fensterZeilen(const QString &datei, int n)
{
    MyWidget w;
    w.show();
    malen();
    if (!w.dateiLaden(datei))
        return {};
    malen();
    QVector<double> r;
    // Redraw with markers.
    r << median(3, [&] {
        w.bereicheAktuell = false;
        w.pB_zeichnenClicked();
        w.repaint();
    });
    // Showing the list of values ("alle Werte anzeigen").
    r << median(3, [&] {
        w.alleWerteAnzeigen();
        malen();
        w.listWidget->repaint();
    }, [&] {
        w.alleWerteAusblenden();
        malen();
    });
    // A click on a list row in the middle: its marker shows pressed.
    const int zeile = n / 2;
    w.listWidget->scrollTo(w.listWidget->model()->index(zeile, 0), QAbstractItemView::PositionAtCenter);
    malen();
    r << median(5, [&] {
        QTest::mouseClick(w.listWidget->viewport(), Qt::LeftButton, Qt::NoModifier,
                          w.listWidget->zeilenRechteck(zeile).center());
        malen();
    });
    // A click on the marker of that value: the information box (answered
    // at once by the dialog script).
    const MyPunkt *p = w.punkte->punktFuerWert(zeile + 1);
    const QPoint mitte = p ? p->rechteck().center() : QPoint();
    r << median(5, [&] {
        QTest::mouseClick(w.punkte, Qt::LeftButton, Qt::NoModifier, mitte);
        malen();
    });
    // The main window's share of a measurement tick with n values recorded:
    // a row for the list, the value into the store, the redraw.
    w.alleKurvenLoeschen();
    malen();
    w.messungLaeuft = true;
    for (int i = 0; i < n; ++i)
        w.messwertEintragen(i, 7 + std::sin(i * 0.01), QStringLiteral("sec"), QStringLiteral("pH"), false);
    QStringList zeilen;
    for (int i = 0; i < n; ++i)
        zeilen << QStringLiteral("%1. %2/%3").arg(i + 1).arg(i).arg(w.yWerte[i]);
    w.listWidget->addItems(zeilen);
    w.pB_zeichnenClicked();
    malen();
    int k = n;
    r << median(5, [&] {
        ++k;
        w.listWidget->addItem(QStringLiteral("%1. %2/7").arg(k).arg(k - 1));
        w.listWidget->scrollToBottom();
        w.messwertEintragen(k - 1, 7, QStringLiteral("sec"), QStringLiteral("pH"), true);
        malen();
    });
    w.messungLaeuft = false;
    return r;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    dialoge::setzeSkript([](const dialoge::Aufruf &) { return dialoge::Antwort(); });
    QTextStream aus(stdout);
    aus.setCodec("UTF-8");
    QVector<int> groessen;
    bool tsv = false;
    bool nurDecoder = false;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--tsv")
            tsv = true;
        else if (QByteArray(argv[i]) == "--decoder")
            nurDecoder = true;
        else
            groessen << QString::fromLocal8Bit(argv[i]).toInt();
    }
    if (groessen.isEmpty() && !nurDecoder)
        groessen = {100000, 1000000};
    QTemporaryDir ordner;

    const QStringList arbeiten{QStringLiteral("Neuzeichnen mit Markern"), QStringLiteral("Werteliste zeigen"),
                               QStringLiteral("Klick auf Listenzeile"), QStringLiteral("Klick auf Marker"),
                               QStringLiteral("Messtakt")};
    // Targets in ms at 10^5 and at 10^6 values; other sizes in proportion
    // to the nearer one. Ten times the values may take at most ten times
    // the time (the factor).
    const QVector<QPair<double, double>> ziele{{50, 50}, {100, 1000}, {50, 500}, {10, 10}, {2, 5}};
    auto ziel = [&](int a, int n) {
        return n <= 300000 ? ziele[a].first * n / 1e5 : ziele[a].second * n / 1e6;
    };
    const double zielFaktor = 10;
    QVector<QVector<double>> spalten;
    for (int n : groessen)
        spalten << fensterZeilen(titrationsDatei(ordner.filePath(QStringLiteral("m%1.vxl").arg(n)), n), n);
    auto faktor = [&](int a) {
        return spalten.size() > 1 && spalten[0].value(a) > 0 ? spalten[1].value(a) / spalten[0].value(a) : 0.0;
    };
    auto zeile = [&](const QString &arbeit, double ms, double zielMs) {
        aus << arbeit << '\t' << QString::number(ms / 1000, 'f', 4) << '\t'
            << QString::number(zielMs / 1000, 'f', 4) << "\ts\n";
    };
    if (tsv) {
        for (int g = 0; g < groessen.size(); ++g)
            for (int a = 0; a < arbeiten.size(); ++a)
                zeile(QStringLiteral("10^%1 %2").arg(int(std::lround(std::log10(groessen[g])))).arg(arbeiten[a]),
                      spalten[g].value(a, -1), ziel(a, groessen[g]));
        for (int a = 0; a < arbeiten.size() && spalten.size() > 1; ++a)
            aus << QStringLiteral("Faktor 10^%1/10^%2 %3")
                       .arg(int(std::lround(std::log10(groessen[1]))))
                       .arg(int(std::lround(std::log10(groessen[0]))))
                       .arg(arbeiten[a])
                << '\t'
                << QString::number(faktor(a), 'f', 1) << '\t' << QString::number(zielFaktor, 'f', 1) << "\tmal\n";
    }

    if (!tsv && !groessen.isEmpty()) {
        aus << QStringLiteral("%1").arg(QStringLiteral("Arbeit (CPU ms, Median)"), -28);
        for (int n : groessen)
            aus << QStringLiteral("%1%2").arg(QStringLiteral("%1 Werte").arg(n), 14).arg(QStringLiteral("Ziel"), 7);
        aus << QStringLiteral("%1\n").arg(QStringLiteral("Faktor (Ziel 10)"), 18);
    }
    for (int a = 0; a < arbeiten.size() && !tsv && !groessen.isEmpty(); ++a) {
        aus << QStringLiteral("%1").arg(arbeiten[a], -28);
        for (int g = 0; g < spalten.size(); ++g)
            aus << QStringLiteral("%1%2").arg(spalten[g].value(a, -1), 14, 'f', 1).arg(ziel(a, groessen[g]), 7, 'f', 0);
        aus << QStringLiteral("%1\n").arg(faktor(a), 18, 'f', 1);
    }

    // The triprotic simulation (phosphoric acid) at 0.1 ml steps, the
    // charge balance solved at each of its 401 points.
    chemistry::SimEingabe e;
    e.pK1 = 2.15;
    e.pK2 = 7.2;
    e.pK3 = 12.35;
    e.schrittMl = 0.1;
    int punkte = 0;
    const double zielSimMs = 5;
    const double sim = median(21, [&] { punkte = chemistry::simulieren(e).xMl.size(); });
    if (tsv)
        zeile(QStringLiteral("Simulation dreiprotonig 0.1 ml (%1 Punkte)").arg(punkte), sim, zielSimMs);
    else
        aus << QStringLiteral("\nSimulation dreiprotonig, 0.1 ml (%1 Punkte): %2 ms CPU (Ziel %3)\n")
                   .arg(punkte).arg(sim, 0, 'f', 2).arg(zielSimMs, 0, 'f', 0);

    // Each decoder with its frame collection: a stream of frames fed in
    // 64-byte pieces, every frame cut out, checked and decoded, as the
    // program's frame reader does it (frames in the assembler's own list).
    const double zielRahmenProS = 3e6;
    if (!tsv)
        aus << QStringLiteral("\nDecoder     Rahmen/s (Sammeln+Prüfen+Dekodieren)   nur Dekodieren   Ziel (beides)\n");
    for (const measurement::ProtocolInfo &p : measurement::kProtocols) {
        const QByteArray rahmen = measurement::encodeFrame(p.id, 1.234);
        const int anzahl = 200000;
        QByteArray strom;
        strom.reserve(rahmen.size() * anzahl);
        for (int i = 0; i < anzahl; ++i)
            strom += rahmen;
        double summe = 0;
        int gefunden = 0;
        const double msSammeln = median(3, [&] {
            measurement::FrameAssembler f(p);
            gefunden = 0;
            for (int i = 0; i < strom.size(); i += 64) {
                const measurement::FrameList &liste =
                    f.feedFrames(strom.constData() + i, std::min(64, strom.size() - i), 0);
                for (int k = 0; k < liste.size(); ++k) {
                    const measurement::FrameView r = liste.at(k);
                    if (measurement::checkFrame(p, r) == measurement::FrameCheck::Reading)
                        summe += measurement::readingOf(p, r);
                    ++gefunden;
                }
            }
        });
        const double msDekodieren = median(3, [&] {
            for (int i = 0; i < anzahl; ++i)
                summe += p.decode(rahmen);
        });
        // As a time: 10^6 frames at 3 M frames/s take a third of a second.
        if (tsv)
            zeile(QStringLiteral("10^6 Rahmen %1 sammeln+dekodieren").arg(QString::fromLatin1(p.key)),
                  msSammeln * 1e6 / qMax(1, gefunden), 1e9 / zielRahmenProS);
        else
            aus << QStringLiteral("%1 %2 %3 %4\n").arg(QString::fromLatin1(p.key), -8)
                       .arg(gefunden / msSammeln * 1000, 30, 'f', 0).arg(anzahl / msDekodieren * 1000, 16, 'f', 0)
                       .arg(zielRahmenProS, 15, 'f', 0);
        if (summe == 42)   // keeps the work from being optimised away
            aus << ' ';
    }
    return 0;
}
