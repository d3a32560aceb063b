// Writes the example measurement files that come with the program, so that
// a teacher can try the evaluations without a meter:
//   beispiele ZIELORDNER
// The titration curve comes from the same neutralisation model as the
// program's simulation; all curves carry a little measurement noise from a
// fixed seed, so that every run writes the same files.
#include "chemistry/simulation.h"
#include "data/nativdatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cmath>
#include <random>

namespace {

std::mt19937 zufall(20231205);

double rauschen(double sigma)
{
    std::normal_distribution<double> n(0.0, sigma);
    return n(zufall);
}

double runde(double v, int stellen)
{
    const double f = std::pow(10.0, stellen);
    return std::round(v * f) / f;
}

bool schreibe(const QString &pfad, const QString &info, const QString &xe, const QString &ye,
              const QVector<double> &x, const QVector<double> &y)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) {
        QTextStream(stderr) << "Kann " << pfad << " nicht schreiben\n";
        return false;
    }
    f.write(data::nativDateiInhalt(info, xe, ye, x, y));
    return true;
}

// Acetic acid (pKS 4.76, 0.1 mol/l, 10 ml) titrated with sodium hydroxide
// solution 0.1 mol/l in steps of 0.2 ml.
chemistry::SimKurve essigsaeure()
{
    chemistry::SimEingabe e;
    e.pK1 = 4.76;
    e.cTitrator = 0.1;
    e.cTitrand = 0.1;
    e.vTitrandMl = 10;
    e.schrittMl = 0.2;
    return chemistry::simulieren(e);
}

bool titration(const QDir &ziel)
{
    const chemistry::SimKurve k = essigsaeure();
    QVector<double> ph;
    for (double p : k.ph)
        ph << runde(p + rauschen(0.015), 2);
    return schreibe(ziel.filePath("essigsaeure_natronlauge.vxl"),
                    "Essigsäure 0,1 mol/l (10 ml) mit Natronlauge 0,1 mol/l", "ml", "pH", k.xMl, ph);
}

// Four peaks of different height and width on a slowly rising base line.
bool chromatogramm(const QDir &ziel)
{
    struct Peak { double t, hoehe, breite; };
    const Peak peaks[] = {{62, 38, 4}, {118, 85, 5}, {171, 22, 6}, {240, 55, 8}};
    QVector<double> x, y;
    for (double t = 0; t <= 320; t += 1) {
        double s = 2.0 + 0.004 * t;
        for (const Peak &p : peaks)
            s += p.hoehe * std::exp(-0.5 * std::pow((t - p.t) / p.breite, 2));
        x << t;
        y << runde(s + rauschen(0.15), 2);
    }
    return schreibe(ziel.filePath("gaschromatogramm.vxl"),
                    "Gaschromatogramm eines Alkoholgemischs (4 Peaks)", "sec", "mV", x, y);
}

// The acetic acid titration recorded with a constant-flow burette
// (0.05 ml/s) on two meters: pH on channel 1, conductivity on channel 2.
bool zweiKanal(const QDir &ziel)
{
    const QString ordner = QStringLiteral("zweiKanal_05.12.2023_10.15");
    if (!ziel.mkpath(ordner))
        return false;
    const QDir d(ziel.filePath(ordner));
    const chemistry::SimKurve k = essigsaeure();
    const double vAep = 10.0;
    QVector<double> t, ph, lf;
    for (int i = 0; i < k.xMl.size(); ++i) {
        const double v = k.xMl[i];
        t << runde(v / 0.05, 1);
        ph << runde(k.ph[i] + rauschen(0.015), 2);
        // acetate and sodium ions raise the conductivity slowly up to the
        // equivalence point, the excess hydroxide ions steeply after it
        const double leit = 0.35 + 0.055 * std::min(v, vAep) + 0.21 * std::max(0.0, v - vAep);
        lf << runde(leit + rauschen(0.005), 3);
    }
    return schreibe(d.filePath("zweiKanal-1.vxl"), "Kanal 1: pH-Wert, Essigsäure mit Natronlauge", "sec",
                    "pH", t, ph)
           && schreibe(d.filePath("zweiKanal-2.vxl"), "Kanal 2: Leitfähigkeit, Essigsäure mit Natronlauge",
                       "sec", "mS/cm", t, lf);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "Aufruf: beispiele ZIELORDNER\n";
        return 2;
    }
    QDir ziel(QString::fromLocal8Bit(argv[1]));
    if (!ziel.mkpath(QStringLiteral(".")))
        return 1;
    return titration(ziel) && chromatogramm(ziel) && zweiKanal(ziel) ? 0 : 1;
}
