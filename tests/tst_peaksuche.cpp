// The peak search on computed chromatograms: Gaussian peaks of known area on
// a base line, with and without noise from a fixed seed, whose found limits
// give the known shares through the area computation; overlapping peaks
// split at their valley; the minimum prominence; flat curves and bad input.
#include "evaluation/flaechen.h"
#include "evaluation/peaksuche.h"

#include <QtTest>

#include <cmath>
#include <random>

namespace {

// The rows fill this by position, so {60, 38, 4} is a peak at 60, 38 high, with a standard
// deviation of 4. Its area is hoehe · breite · √(2π).
struct GaussPeak
{
    double t, hoehe, breite;    // centre and standard deviation in X units, height in Y units
};

// The curve is hoehe at the centre and about 61 % of it one breite away. It is not cut off
// anywhere, so neighbouring peaks add to each other.
double gauss(const GaussPeak &p, double t)
{
    return p.hoehe * std::exp(-0.5 * std::pow((t - p.t) / p.breite, 2));
}

// x and y run in parallel: the same index in both is one measured point.
struct Kurve
{
    QVector<double> x, y;
};

// Values every h from 0 to ende: base line plus peaks, plus normal noise of
// rauschProzent percent of the highest peak.
Kurve chromatogramm(const QVector<GaussPeak> &peaks, double ende, double h, double grundlinie,
                    double rauschProzent, unsigned seed = 4711)
{
    // The engine starts from the same seed on each call, so a failing row can be repeated with the
    // same noise.
    std::mt19937 zufall(seed);
    double hoechster = 0;
    for (const GaussPeak &p : peaks)
        hoechster = qMax(hoechster, p.hoehe);
    // The floor of 1.0 gives a curve without peaks some noise too: 1 % then means a standard
    // deviation of 0.01. With a highest peak of 85 it means 0.85.
    std::normal_distribution<double> rauschen(0.0, rauschProzent / 100 * qMax(hoechster, 1.0));
    Kurve k;
    // t is computed as i · h instead of being summed up, so rounding errors do not grow. The small
    // allowance keeps the last point: ende 320 with h 1 gives 321 values.
    for (int i = 0; i * h <= ende + 1e-9; ++i) {
        const double t = i * h;
        double s = grundlinie;
        for (const GaussPeak &p : peaks)
            s += gauss(p, t);
        k.x << t;
        // Without noise the generator is not asked, and the values are the exact sum of base line
        // and peaks.
        k.y << s + (rauschProzent > 0 ? rauschen(zufall) : 0.0);
    }
    return k;
}

} // namespace

// Needed for the columns with peaks. It stands outside the anonymous namespace because the macro
// specialises a template of Qt at global scope.
Q_DECLARE_METATYPE(QVector<GaussPeak>)

class TestPeaksuche : public QObject
{
    Q_OBJECT
private slots:
    void anteile_data();
    void anteile();
    void ueberlappend_data();
    void ueberlappend();
    void mindesthoehe_data();
    void mindesthoehe();
    void keinePeaks_data();
    void keinePeaks();
    void auswahlPruefen_data();
    void auswahlPruefen();
};

// The peaks lie far enough apart to return to the base line. The highest need not have the largest
// share: in vier the peak of height 85 has 85 · 5 = 425, the one of height 55 has 55 · 8 = 440.
void TestPeaksuche::anteile_data()
{
    QTest::addColumn<QVector<GaussPeak>>("peaks");
    QTest::addColumn<double>("rauschProzent");
    const QVector<GaussPeak> vier{{60, 38, 4}, {120, 85, 5}, {170, 22, 6}, {240, 55, 8}};
    const QVector<GaussPeak> drei{{50, 10, 3}, {110, 4, 9}, {200, 7, 5}};
    const QVector<GaussPeak> fuenf{{30, 50, 3}, {75, 12, 4}, {130, 100, 5}, {190, 30, 6}, {260, 8, 7}};
    QTest::newRow("vier Peaks") << vier << 0.0;
    QTest::newRow("vier Peaks, 1 % Rauschen") << vier << 1.0;
    QTest::newRow("drei Peaks, breit und schmal") << drei << 0.0;
    QTest::newRow("drei Peaks, breit und schmal, 1 % Rauschen") << drei << 1.0;
    QTest::newRow("fünf Peaks, kleinster 8 %") << fuenf << 0.0;
    QTest::newRow("fünf Peaks, kleinster 8 %, 1 % Rauschen") << fuenf << 1.0;
}

// Found limits through the area computation give each peak its share of the
// summed Gaussian areas (height · width · √(2π)) within 0.5 percentage points.
void TestPeaksuche::anteile()
{
    QFETCH(QVector<GaussPeak>, peaks);
    QFETCH(double, rauschProzent);
    const Kurve k = chromatogramm(peaks, 320, 1, 2.0, rauschProzent);
    const evaluation::PeakSuchErgebnis r = evaluation::peaksSuchen(k.x, k.y);
    QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler));
    // Peaks are matched by index from here on, so the count has to agree before the loop reads
    // r.peaks and f.flaechen.
    QCOMPARE(r.peaks.size(), peaks.size());
    // The factor √(2π) is left out because it cancels in the shares. For vier the sum is 152 + 425
    // + 132 + 440 = 1149.
    double summe = 0;
    for (const GaussPeak &p : peaks)
        summe += p.hoehe * p.breite;
    // The base line found by the search is passed on, not the known 2.0, so an error in it shows
    // in the shares as well.
    const evaluation::GcFlaechen f = evaluation::gcFlaechen(k.x, k.y, evaluation::peakGrenzen(r.peaks), r.grundlinie);
    double hoechster = 0;
    for (const GaussPeak &p : peaks)
        hoechster = qMax(hoechster, p.hoehe);
    // The allowance grows with the highest peak, as the noise does: for a height of 85 it is
    // 0.425.
    QVERIFY2(std::abs(r.grundlinie - 2.0) <= 0.005 * hoechster, qPrintable(QString::number(r.grundlinie)));
    for (int i = 0; i < peaks.size(); ++i) {
        const evaluation::Peak &p = r.peaks[i];
        // These are indices, and the strict order rules out an apex lying on one of its own
        // limits.
        QVERIFY(p.links < p.scheitel && p.scheitel < p.rechts);
        QVERIFY2(std::abs(p.scheitelX - peaks[i].t) <= 2, qPrintable(QString::number(p.scheitelX)));
        // For the first peak of vier this is 100 · 152 / 1149, about 13.2 %.
        const double soll = 100 * peaks[i].hoehe * peaks[i].breite / summe;
        const double ist = 100 * f.flaechen[i] / f.summe;
        QVERIFY2(std::abs(ist - soll) <= 0.5, qPrintable(QStringLiteral("Peak %1: %2 % statt %3 %, Grenzen %4–%5")
                                                              .arg(i + 1).arg(ist).arg(soll).arg(p.linksX).arg(p.rechtsX)));
    }
}

void TestPeaksuche::ueberlappend_data()
{
    QTest::addColumn<QVector<GaussPeak>>("peaks");
    QTest::addColumn<double>("rauschProzent");
    QTest::addColumn<int>("erster");    // index of the first of the overlapping pair
    QTest::newRow("zwei Peaks, tiefes Tal") << QVector<GaussPeak>{{40, 10, 3}, {54, 6, 4}} << 0.0 << 0;
    // The sum falls only to about 7.3 near 44.6, roughly 1 below the smaller apex. In the row
    // above it falls to about 2, so this one checks that a shallow valley still splits the peaks.
    QTest::newRow("zwei Peaks, flaches Tal") << QVector<GaussPeak>{{40, 10, 3}, {48, 8, 3}} << 0.0 << 0;
    QTest::newRow("zwei Peaks, 1 % Rauschen") << QVector<GaussPeak>{{40, 10, 3}, {54, 6, 4}} << 1.0 << 0;
    // The pair starts at index 1 here. The peak before it ends on the base line and must not share
    // a limit with it.
    QTest::newRow("einzelner Peak vor einem Paar")
        << QVector<GaussPeak>{{20, 5, 2}, {60, 10, 3}, {72, 9, 3.5}} << 1.0 << 1;
}

// Two peaks that do not come back to the base line between them share one
// limit at the lowest point of the noise-free sum between their apices.
void TestPeaksuche::ueberlappend()
{
    QFETCH(QVector<GaussPeak>, peaks);
    QFETCH(double, rauschProzent);
    QFETCH(int, erster);
    const double h = 0.5;
    const Kurve k = chromatogramm(peaks, 100, h, 1.0, rauschProzent);
    const evaluation::PeakSuchErgebnis r = evaluation::peaksSuchen(k.x, k.y);
    QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler));
    QCOMPARE(r.peaks.size(), peaks.size());
    // The valley is found on a grid of 0.001, much finer than the curve's step. The base line is
    // left out, since a constant does not move the lowest point.
    double tal = peaks[erster].t, tiefst = 1e300;
    for (double t = peaks[erster].t; t <= peaks[erster + 1].t; t += 0.001) {
        const double s = gauss(peaks[erster], t) + gauss(peaks[erster + 1], t);
        if (s < tiefst)
            tiefst = s, tal = t;
    }
    const evaluation::Peak &a = r.peaks[erster], &b = r.peaks[erster + 1];
    // Both peaks must name the same index, so the areas meet without a gap or an overlap.
    QCOMPARE(a.rechts, b.links);
    // Two steps, here 1 X unit, are allowed because the limit can only lie on a measured point and
    // noise can shift the lowest one.
    QVERIFY2(std::abs(a.rechtsX - tal) <= 2 * h, qPrintable(QStringLiteral("Grenze %1, Tal %2").arg(a.rechtsX).arg(tal)));
    // the outer limits lie out on the base line, at least 2.5 widths from the apex
    QVERIFY(r.peaks.first().linksX <= peaks.first().t - 2.5 * peaks.first().breite);
    // For a last peak at 54 with width 4 the limit must reach at least 64.
    QVERIFY(r.peaks.last().rechtsX >= peaks.last().t + 2.5 * peaks.last().breite);
    if (erster > 0)
        QVERIFY(r.peaks[erster - 1].rechts < a.links);
}

// The share is measured against the big peak of 100, so the small one of height 3 is found at 2 %
// but not at the default.
void TestPeaksuche::mindesthoehe_data()
{
    QTest::addColumn<double>("mindestProzent");
    QTest::addColumn<double>("rauschProzent");
    QTest::addColumn<int>("anzahl");
    // A big peak and a small one of 3 % of its height.
    QTest::newRow("Vorgabe 5 %: nur der große") << evaluation::standardMindestProzent << 0.0 << 1;
    QTest::newRow("2 %: beide") << 2.0 << 0.0 << 2;
    // Asking for 0 % must not turn tiny wiggles into peaks, so the search needs a lower bound of
    // its own.
    QTest::newRow("0 %: beide, keine Zacke") << 0.0 << 0.0 << 2;
    // The noise has a standard deviation of 0.1, well below the small peak's 3, so exactly the two
    // real peaks may remain.
    QTest::newRow("0 %, 0,1 % Rauschen: kein Rauschen als Peak") << 0.0 << 0.1 << 2;
    // Taken literally, 250 % would rule out even the highest peak. Limited to 100 % it still
    // leaves that one.
    QTest::newRow("über 100 %: wie 100 %") << 250.0 << 0.0 << 1;
    QTest::newRow("nicht endlich: Vorgabe") << double(NAN) << 0.0 << 1;
}

void TestPeaksuche::mindesthoehe()
{
    QFETCH(double, mindestProzent);
    QFETCH(double, rauschProzent);
    QFETCH(int, anzahl);
    const Kurve k = chromatogramm({{50, 100, 4}, {120, 3, 4}}, 200, 1, 0.0, rauschProzent);
    const evaluation::PeakSuchErgebnis r = evaluation::peaksSuchen(k.x, k.y, mindestProzent);
    QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler));
    QCOMPARE(r.peaks.size(), anzahl);
    // The curve starts at 0 with a step of 1, so index 50 is also X = 50, the apex of the big
    // peak.
    QCOMPARE(r.peaks.first().scheitel, 50);
}

void TestPeaksuche::keinePeaks_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<QString>("fehler");
    const QString flach = "Keine Peaks gefunden – die Kurve ist flach oder die Mindesthöhe zu groß.";
    // An empty list of peaks leaves just the base line at 2.0.
    const Kurve linie = chromatogramm({}, 300, 1, 2.0, 0.0);
    const Kurve rauschen = chromatogramm({}, 300, 1, 2.0, 1.0);
    QTest::newRow("waagerechte Linie") << linie.x << linie.y << flach;
    QTest::newRow("waagerechte Linie, 1 % Rauschen") << rauschen.x << rauschen.y << flach;
    QVector<double> rampe, rundung;
    for (double x : linie.x) {
        // The ramp rises to the last value, so its highest point lies at the edge and has no
        // falling side.
        rampe << 0.5 * x;
        // This repeats 0, 1, 2 times 1e-12 above 1.0. It has many local maxima, but they are too
        // small to count, even though nothing higher exists to measure them against.
        rundung << 1.0 + 1e-12 * (int(x) % 3);
    }
    QTest::newRow("ansteigende Gerade") << linie.x << rampe << flach;
    QTest::newRow("Zacken in Rundungsgröße") << linie.x << rundung << flach;
    // The 5 stands out clearly, so it is the number of values that leads to the refusal, not the
    // shape.
    QTest::newRow("vier Werte") << QVector<double>{0, 1, 2, 3} << QVector<double>{0, 5, 0, 0}
                                << "Für die Peaksuche sind mindestens 5 Messwerte nötig.";
    // Six and five values both reach the minimum of five, so only the unequal lengths can cause
    // this message.
    QTest::newRow("mehr X- als Y-Werte") << QVector<double>{0, 1, 2, 3, 4, 5} << QVector<double>{0, 1, 5, 1, 0}
                                         << "Die Kurve hat nicht gleich viele X- und Y-Werte.";
    QTest::newRow("unendlicher Wert") << QVector<double>{0, 1, 2, 3, 4, 5}
                                      << QVector<double>{0, 1, INFINITY, 1, 0, 0}
                                      << "Die Kurve enthält ungültige Messwerte.";
}

// Bad input and a flat curve are reported in the same way: a message in fehler and an empty list
// of peaks.
void TestPeaksuche::keinePeaks()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(QString, fehler);
    const evaluation::PeakSuchErgebnis r = evaluation::peaksSuchen(x, y);
    QCOMPARE(r.fehler, fehler);
    QVERIFY(r.peaks.isEmpty());
}

// The limits come as a flat list of index pairs, two for each selected peak.
void TestPeaksuche::auswahlPruefen_data()
{
    QTest::addColumn<QVector<int>>("grenzen");
    QTest::addColumn<QString>("fehler");
    QTest::newRow("ein Peak") << QVector<int>{3, 9} << QString();
    // The order within a pair does not matter; only equal limits are refused.
    QTest::newRow("Grenzen vertauscht") << QVector<int>{9, 3} << QString();
    // The two 9s belong to different pairs, 3 to 9 and 9 to 14. Comparing neighbours across pairs
    // would wrongly refuse peaks split at a valley.
    QTest::newRow("geteilte Grenze im Tal") << QVector<int>{3, 9, 9, 14} << QString();
    // Ten indices are five peaks, the largest number accepted. The row with twelve is one peak
    // more.
    QTest::newRow("fünf Peaks") << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << QString();
    QTest::newRow("keiner") << QVector<int>{} << "Es ist kein Peak ausgewählt.";
    QTest::newRow("sechs Peaks") << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}
                                 << "Es lassen sich höchstens 5 Flächen bestimmen – bitte Peaks abwählen.";
    // The first pair is valid, so the check must go through the later pairs too.
    QTest::newRow("beide Grenzen gleich") << QVector<int>{3, 9, 12, 12}
                                          << "Bei einem Peak liegen beide Grenzen auf demselben Messwert.";
}

void TestPeaksuche::auswahlPruefen()
{
    QFETCH(QVector<int>, grenzen);
    QFETCH(QString, fehler);
    // An empty text means that the selection is accepted.
    QCOMPARE(evaluation::peakAuswahlPruefen(grenzen), fehler);
}

QTEST_GUILESS_MAIN(TestPeaksuche)
#include "tst_peaksuche.moc"
