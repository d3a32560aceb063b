// Writes the example measurement files that come with the program, so that
// a teacher can try the evaluations without a meter:
//   beispiele ZIELORDNER
// The titration curve comes from the same neutralisation model as the
// program's simulation; all curves carry a little measurement noise from a
// fixed seed, so that every run writes the same files. Beside the native
// files it writes one sample of each foreign format the program reads
// through its preview, from the same chemistry.
#include "chemistry/simulation.h"
#include "data/nativdatei.h"
#include "data/textdatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QTime>

#include <array>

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
chemistry::SimKurve essigsaeure(double schrittMl = 0.2)
{
    chemistry::SimEingabe e;
    e.pK1 = 4.76;
    e.cTitrator = 0.1;
    e.cTitrand = 0.1;
    e.vTitrandMl = 10;
    e.schrittMl = schrittMl;
    return chemistry::simulieren(e);
}

// Conductivity of the acetic acid titration in mS/cm at V ml sodium
// hydroxide: acetate and sodium ions raise it slowly up to the equivalence
// point (10 ml), the excess hydroxide ions steeply after it.
double leitfaehigkeit(double vMl)
{
    return 0.35 + 0.055 * std::min(vMl, 10.0) + 0.21 * std::max(0.0, vMl - 10.0);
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
    QVector<double> t, ph, lf;
    for (int i = 0; i < k.xMl.size(); ++i) {
        const double v = k.xMl[i];
        t << runde(v / 0.05, 1);
        ph << runde(k.ph[i] + rauschen(0.015), 2);
        lf << runde(leitfaehigkeit(v) + rauschen(0.005), 3);
    }
    return schreibe(d.filePath("zweiKanal-1.vxl"), "Kanal 1: pH-Wert, Essigsäure mit Natronlauge", "sec",
                    "pH", t, ph)
           && schreibe(d.filePath("zweiKanal-2.vxl"), "Kanal 2: Leitfähigkeit, Essigsäure mit Natronlauge",
                       "sec", "mS/cm", t, lf);
}

// ---- Foreign formats ----

bool schreibeText(const QString &pfad, const QStringList &zeilen, data::Kodierung kodierung)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) {
        QTextStream(stderr) << "Kann " << pfad << " nicht schreiben\n";
        return false;
    }
    f.write(data::kodiere(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), kodierung));
    return true;
}

// Instruments wrote numbers with a decimal comma.
QString komma(double v)
{
    return QString::number(v, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The preview splits the whole file into words and fills two columns with
// them: an even number of header words keeps X and Y in their own columns.
bool kopfGerade(const QStringList &kopf)
{
    int woerter = 0;
    for (const QString &z : kopf)
        woerter += z.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    if (woerter % 2 != 0)
        QTextStream(stderr) << "ungerade Zahl von Kopfwörtern: " << kopf.join(QLatin1Char('|')) << "\n";
    return woerter % 2 == 0;
}

bool fremdDatei(const QString &pfad, const QStringList &kopf, const QVector<double> &x,
                const QVector<double> &y, data::Kodierung kodierung)
{
    if (!kopfGerade(kopf))
        return false;
    QStringList zeilen = kopf;
    for (int i = 0; i < x.size(); ++i)
        zeilen << komma(x[i]) + QLatin1Char(' ') + komma(y[i]);
    return schreibeText(pfad, zeilen, kodierung);
}

// The older own format: values in ".vxc", units and info in ".par",
// and a ".txt" whose first line names the series.
bool altesFormat(const QDir &ziel)
{
    const chemistry::SimKurve k = essigsaeure();
    QVector<double> ph;
    for (double p : k.ph)
        ph << runde(p + rauschen(0.015), 2);
    // line 2: units in its first 15 characters, then the first piece of info
    return fremdDatei(ziel.filePath("essigsaeure_alt.vxc"), {}, k.xMl, ph, data::Kodierung::Ibm850)
           && schreibeText(ziel.filePath("essigsaeure_alt.par"),
                           {"VEXO-Parameter", "Zugabe ml  pH  Probe A, ", "Essigsäure 0,1 mol/l, ",
                            "Natronlauge 0,1 mol/l, ", "Klasse 10b   ##"},
                           data::Kodierung::Ibm850)
           && schreibeText(ziel.filePath("essigsaeure_alt.txt"),
                           {"Essigsäure mit Natronlauge (älteres Dateiformat)"},
                           data::Kodierung::Windows1250);
}

// A data file: info in its first line, units from a ".par" of the same name.
bool datenDatei(const QDir &ziel)
{
    const chemistry::SimKurve k = essigsaeure();
    QVector<double> lf;
    for (double v : k.xMl)
        lf << runde(1000 * (leitfaehigkeit(v) + rauschen(0.005)), 0);
    return fremdDatei(ziel.filePath("leitfaehigkeit.dat"), {"Leitfähigkeitstitration Essigsäure mit Natronlauge"},
                      k.xMl, lf, data::Kodierung::Windows1250)
           && schreibeText(ziel.filePath("leitfaehigkeit.par"),
                           {"VEXO-Parameter", "Zugabe ml µS/cm", "", "", ""}, data::Kodierung::Ibm850);
}

// A text file of a data logger with clock times in the X column: the
// titration with a constant-flow burette (0.05 ml/s), one value every 5 s.
bool uhrzeitDatei(const QDir &ziel)
{
    const chemistry::SimKurve k = essigsaeure(0.25);   // 0.25 ml every 5 s
    const QTime start(10, 15, 0);
    QStringList zeilen{"pH-Messung Essigsäure mit Natronlauge, Bürette mit 0,05 ml/s"};
    if (!kopfGerade(zeilen))
        return false;
    for (int i = 0; i < k.xMl.size(); ++i)
        zeilen << start.addSecs(5 * i).toString(QStringLiteral("hh:mm:ss")) + QLatin1Char('\t')
                      + komma(runde(k.ph[i] + rauschen(0.015), 2));
    return schreibeText(ziel.filePath("titration_uhrzeit.txt"), zeilen, data::Kodierung::Windows1250);
}

// Instrument files: one header line of words (type, X unit, Y unit, five
// words of info, date, time, one more word of info, end mark).
bool instrumentDateien(const QDir &ziel)
{
    const chemistry::SimKurve k = essigsaeure();
    QVector<double> ph, lf, ts, temp;
    for (int i = 0; i < k.xMl.size(); ++i) {
        const double v = k.xMl[i];
        ph << runde(k.ph[i] + rauschen(0.015), 2);
        lf << runde(leitfaehigkeit(v) + rauschen(0.005), 3);
        // thermometric titration at 0.05 ml/s: the heat of neutralisation
        // warms the solution up to the equivalence point, then it cools slowly
        ts << runde(v / 0.05, 1);
        temp << runde(21.0 + 0.055 * std::min(v, 10.0) - 0.012 * std::max(0.0, v - 10.0) + rauschen(0.01), 2);
    }
    // a chromatogram of three alcohols, one value per second
    QVector<double> tg, gc;
    for (double t = 0; t <= 240; t += 1) {
        double s = 1.5;
        for (const auto &p : {std::array<double, 3>{48, 60, 3}, {95, 32, 4}, {160, 71, 6}})
            s += p[1] * std::exp(-0.5 * std::pow((t - p[0]) / p[2], 2));
        tg << t;
        gc << runde(s + rauschen(0.12), 2);
    }
    const auto ibm = data::Kodierung::Ibm850;
    return fremdDatei(ziel.filePath("titration.PHA"),
                      {"PH-Titration ml pH-Wert Essigsäure 0,1 mol/l mit NaOH 05.12.2023 10.15 Gruppe_3 Ende"},
                      k.xMl, ph, ibm)
           && fremdDatei(ziel.filePath("titration.LFK"),
                         {"LF-Titration ml Leitf.-mS/cm Essigsäure 0,1 mol/l mit NaOH 05.12.2023 10.40 Gruppe_3 Ende"},
                         k.xMl, lf, ibm)
           && fremdDatei(ziel.filePath("titration.TEM"),
                         {"Thermometrie s Temp-°C Essigsäure mit NaOH, 0,05 ml/s 05.12.2023 11.05 Gruppe_3 Ende"},
                         ts, temp, ibm)
           && fremdDatei(ziel.filePath("alkohole.GCG"),
                         {"GC-Lauf s GC-Signal Methanol, Ethanol, Propanol; Säule 2 05.12.2023 11.30 Gruppe_3 Ende"},
                         tg, gc, ibm);
}

// A "WER" file: a long header of numbered lines; line 15 names the
// quantity, lines 17 and 18 the Y and X unit. The neutralised solution of
// the thermometric titration cools down to room temperature.
bool werDatei(const QDir &ziel)
{
    QStringList kopf{"Abkühlung nach der Neutralisation"};
    kopf << "Gerät Temperaturfühler" << "Kanal 1" << "Messintervall 20" << "Einheit s" << "Messbereich 0-100"
         << "Auflösung 0,01" << "Datum 05.12.2023" << "Uhrzeit 11.20" << "Gruppe 3" << "Probe Reaktionsgemisch"
         << "Volumen 20" << "Einheit ml" << "Werte 61";
    kopf << "Temperatur in Grad Celcius" << "Kanal 1" << "Grad" << "sec";
    QVector<double> t, temp;
    for (int s = 0; s <= 1200; s += 20) {
        t << s;
        temp << runde(21.0 + 5.5 * std::exp(-s / 420.0) + rauschen(0.02), 2);
    }
    return fremdDatei(ziel.filePath("abkuehlung.WER"), kopf, t, temp, data::Kodierung::Ibm850);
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
    return titration(ziel) && chromatogramm(ziel) && zweiKanal(ziel) && altesFormat(ziel) && datenDatei(ziel)
                   && uhrzeitDatei(ziel) && instrumentDateien(ziel) && werDatei(ziel)
               ? 0
               : 1;
}
