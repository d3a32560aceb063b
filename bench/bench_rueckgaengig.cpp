// Memory and time of the undo steps: 50 editing steps on one curve of 10^5
// values (transformations of Y and X, deleted ranges, X and Y swapped, new
// limits), kept as the undo stack keeps them; then all taken back and done
// again. Reports the memory the steps hold (their own count and the growth
// of the process's resident memory) and the time per step.
//
//   bench_rueckgaengig [--tsv]
//
// With --tsv each figure is one line "Arbeit TAB Wert TAB Ziel" for
// bench/vergleich.sh.
#include "editing/schritt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <cmath>
#include <vector>

namespace {

// Resident memory of this process in KiB (Linux), 0 elsewhere.
qint64 residentKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &zeile : f.readAll().split('\n'))
        if (zeile.startsWith("VmRSS:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// One editing step of the cycle on the store.
void bearbeiten(data::Kurvenspeicher &s, int i)
{
    switch (i % 5) {
    case 0:
        for (double &y : s.yWerte)
            y *= 1.01;
        break;
    case 1: {   // 1000 values from the middle
        const int anfang = s.xWerte.size() / 2;
        s.xWerte.remove(anfang, 1000);
        s.yWerte.remove(anfang, 1000);
        s.wertAnzahl = s.xWerte.size();
        s.kurvenEnden = {s.wertAnzahl};
        break;
    }
    case 2:
        std::swap(s.xWerte, s.yWerte);
        break;
    case 3:
        for (double &x : s.xWerte)
            x = x * 0.5 + 1;
        break;
    default:
        s.xMax += 1;
        s.yMin -= 1;
        break;
    }
    s.grenzenAusDaten(s.xWerte, s.yWerte);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool tsv = app.arguments().contains(QStringLiteral("--tsv"));
    constexpr int werte = 100000, schritte = 50;

    data::Kurvenspeicher s;
    QVector<double> x(werte), y(werte);
    for (int i = 0; i < werte; ++i) {
        x[i] = i * 0.05;
        y[i] = 7 + 5 * std::tanh((i - werte / 2) * 20.0 / werte);
    }
    s.kurveAnhaengen(x, y, QStringLiteral("ml"), QStringLiteral("pH"), QStringLiteral("Titration"));
    x.clear();
    y.clear();

    const qint64 kibVorher = residentKiB();
    std::vector<editing::Schritt> stapel;
    editing::Speicherstand letzter = editing::Speicherstand::aus(s);
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < schritte; ++i) {
        bearbeiten(s, i);
        editing::Speicherstand jetzt = editing::Speicherstand::aus(s);
        stapel.emplace_back(letzter, jetzt);
        letzter = jetzt;
    }
    const double sekAufnehmen = uhr.nsecsElapsed() * 1e-9;
    const qint64 kibNachher = residentKiB();
    qint64 bytes = 0;
    for (const editing::Schritt &st : stapel)
        bytes += st.bytes();

    const editing::Speicherstand ende = letzter;
    uhr.restart();
    for (auto it = stapel.rbegin(); it != stapel.rend(); ++it)
        it->zurueck(letzter);
    for (editing::Schritt &st : stapel)
        st.vor(letzter);
    const double sekZurueckVor = uhr.nsecsElapsed() * 1e-9;
    if (letzter != ende) {
        QTextStream(stderr) << QStringLiteral("Fehler: nach Rückgängig und Wiederholen weicht der Stand ab\n");
        return 1;
    }

    const double mibSchritte = bytes / 1048576.0;
    const double mibProzess = (kibNachher - kibVorher) / 1024.0;
    QTextStream out(stdout);
    if (tsv) {
        out << "50 Schritte auf 10^5 Werten: Speicher der Schritte (MiB)\t" << QString::number(mibSchritte, 'f', 1) << "\t100\n";
        out << "50 Schritte auf 10^5 Werten: Zuwachs des Prozesses (MiB)\t" << QString::number(mibProzess, 'f', 1) << "\t100\n";
        out << "ein Schritt aufnehmen (s)\t" << QString::number(sekAufnehmen / schritte, 'g', 3) << "\t-\n";
        out << QStringLiteral("ein Schritt zurück und vor (s)\t") << QString::number(sekZurueckVor / schritte, 'g', 3) << "\t-\n";
    } else {
        out << "Werte: " << werte << ", Schritte: " << schritte << "\n"
            << "Speicher der Schritte:   " << QString::number(mibSchritte, 'f', 1) << " MiB (Ziel <= 100 MiB)\n"
            << "Zuwachs des Prozesses:   " << QString::number(mibProzess, 'f', 1) << " MiB\n"
            << "je Schritt aufnehmen:    " << QString::number(sekAufnehmen / schritte * 1e3, 'f', 2) << " ms\n"
            << QStringLiteral("je Schritt zurück + vor: ") << QString::number(sekZurueckVor / schritte * 1e3, 'f', 2) << " ms\n";
    }
    return 0;
}
