// The equivalence point estimated while titrating: fed value by value, the
// estimate stays away until the jump has passed and then lies at the
// equivalence volume, for rising, falling, strong, weak, coarse and noisy
// curves; too few or unusable values give nothing; the shown line.
#include "evaluation/aepschaetzung.h"

#include "chemistry/simulation.h"
#include "titration.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace evaluation;

// Replays whole titrations against aepSchaetzen() by passing it growing prefixes of a curve, and
// checks when an estimate appears and how close it lies. Each curve row carries two limits on the
// last X: up to the first an estimate is forbidden, from the second on it is required, and in
// between both outcomes pass. The curves come from the formula in titration.h and from
// chemistry::simulieren(), so two independent sources must lead to the same volume. Separate
// tables cover input that must give no estimate and the text built from a finished one.
class TestAepSchaetzung : public QObject
{
    Q_OBJECT
private slots:
    void waehrendDerTitration_data();
    void waehrendDerTitration();
    void keineSchaetzung_data();
    void keineSchaetzung();
    void text_data();
    void text();
};

namespace {

// Fields not set here keep the defaults of SimEingabe; the rows built from this helper rely on
// those defaults putting the equivalence point at 10 ml.
chemistry::SimKurve simulation(double pK1, bool base, double schrittMl)
{
    chemistry::SimEingabe e;
    e.pK1 = pK1;
    e.base = base;
    e.schrittMl = schrittMl;
    return chemistry::simulieren(e);
}

} // namespace

void TestAepSchaetzung::waehrendDerTitration_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<double>("soll");           // equivalence volume, ml
    // For noisy curves and the 0.2 ml steps this lies one step below 10 ml, since the steepest
    // rise may seem to have passed slightly early there.
    QTest::addColumn<double>("ohneBis");        // no estimate while the last X is at most this
    QTest::addColumn<double>("spaetestens");    // an estimate once the last X has reached this
    // In the 0.1 ml rows without noise this is 0.03 or 0.05, less than one step, so returning the
    // nearest measured volume with an error of a whole step would fail.
    QTest::addColumn<double>("tol");            // every estimate given lies this close to soll

    const titration::Kurve glatt = titration::essigsaeureFein(0.1);
    // Mirroring at pH 7 keeps the volumes and the size of every step and turns only the direction
    // round, so the limits of the rising curve apply unchanged.
    titration::Kurve fallend = glatt;
    for (double &p : fallend.ph)
        p = 14 - p;
    const titration::Kurve grob = titration::essigsaeure();
    // A burette recording takes its start and its first tick (13 ms later
    // at 0.1 ml/s) at almost the same volume.
    titration::Kurve buerette = glatt;
    // Inserted between 0 and 0.1 ml, in both vectors at the same index, so X stays ascending and
    // the pairs stay matched.
    buerette.ml.insert(1, 0.0013);
    buerette.ph.insert(1, titration::phEssigsaeure(0.0013));
    const titration::Kurve rauschen1 = titration::essigsaeureFein(0.1, 0.01, 20261215);
    const titration::Kurve rauschen2 = titration::essigsaeureFein(0.1, 0.01, 7);
    const titration::Kurve rauschenStark = titration::essigsaeureFein(0.2, 0.03, 11);
    const chemistry::SimKurve essig = simulation(4.76, false, 0.1);
    const chemistry::SimKurve salzsaeure = simulation(-6, false, 0.2);
    const chemistry::SimKurve ammoniak = simulation(4.75, true, 0.1);

    QTest::newRow("Essigsäure, 0,1 ml") << glatt.ml << glatt.ph << 10.0 << 10.0 << 10.5 << 0.03;
    QTest::newRow("Bürette: erster Takt kurz nach dem Start") << buerette.ml << buerette.ph << 10.0 << 10.0 << 10.5 << 0.03;
    // With 0.5 ml steps the estimate may wait for four values past the equivalence point (10.5,
    // 11, 11.5 and 12 ml).
    QTest::newRow("Essigsäure, 0,5 ml") << grob.ml << grob.ph << 10.0 << 10.0 << 12.0 << 0.1;
    QTest::newRow("schwache Base, gespiegelt (fallend)") << fallend.ml << fallend.ph << 10.0 << 10.0 << 10.5 << 0.03;
    QTest::newRow("Ammoniak mit Salzsäure (fallend, Simulation)") << ammoniak.xMl << ammoniak.ph << 10.0 << 10.0 << 10.5 << 0.05;
    QTest::newRow("Essigsäure, Simulation (2 Dezimalen)") << essig.xMl << essig.ph << 10.0 << 10.0 << 10.5 << 0.05;
    QTest::newRow("Salzsäure, Simulation 0,2 ml") << salzsaeure.xMl << salzsaeure.ph << 10.0 << 9.8 << 10.6 << 0.1;
    QTest::newRow("Rauschen 0,01 pH") << rauschen1.ml << rauschen1.ph << 10.0 << 9.9 << 10.5 << 0.1;
    QTest::newRow("Rauschen 0,01 pH, anderer Keim") << rauschen2.ml << rauschen2.ph << 10.0 << 9.9 << 10.5 << 0.1;
    QTest::newRow("Rauschen 0,03 pH, 0,2 ml") << rauschenStark.ml << rauschenStark.ph << 10.0 << 9.8 << 11.0 << 0.15;
}

void TestAepSchaetzung::waehrendDerTitration()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(double, soll);
    QFETCH(double, ohneBis);
    QFETCH(double, spaetestens);
    QFETCH(double, tol);
    // Without values beyond this limit the row would end before the required estimate had been
    // tested on a continuing curve.
    QVERIFY(x.last() > spaetestens);
    // As during the measurement: one call after every new value.
    bool gegeben = false;
    for (int n = 1; n <= x.size(); ++n) {
        // The estimate gets the complete prefix on each call, so the test carries nothing over
        // from one value to the next.
        const auto s = aepSchaetzen(x.mid(0, n), y.mid(0, n));
        const QString wo = QStringLiteral("nach %1 Werten (bis %2 ml)").arg(n).arg(x[n - 1]);
        // The 1e-9 absorbs rounding in the volumes: they are products such as 3 * 0.1, which gives
        // 0.30000000000000004.
        if (x[n - 1] <= ohneBis + 1e-9)
            QVERIFY2(!s, qPrintable(wo + QStringLiteral(": ") + QString::number(s ? s->x : 0)));
        if (x[n - 1] >= spaetestens - 1e-9)
            QVERIFY2(s, qPrintable(wo));
        if (!s)
            continue;
        gegeben = true;
        // Applies to every estimate given, also to early ones between the two limits: an estimate
        // may be missing there, but not wrong.
        QVERIFY2(std::abs(s->x - soll) <= tol, qPrintable(wo + QStringLiteral(": ") + QString::number(s->x, 'g', 10)));
        // Y is the curve's value there: between its neighbours.
        const auto rechts = std::lower_bound(x.begin(), x.begin() + n, s->x) - x.begin();
        // For an estimate of 10.02 on the 0.1 ml grid, lower_bound finds 10.1 at index 101, so the
        // neighbours are y[100] and y[101]. The qMax keeps the left index at 0 if the first value
        // itself is hit. The search needs ascending X.
        const double y0 = y[int(qMax<qsizetype>(rechts - 1, 0))], y1 = y[int(rechts)];
        // The smaller neighbour is the right one on a falling curve, hence qMin and qMax instead
        // of a fixed order.
        QVERIFY2(s->y >= qMin(y0, y1) - 1e-9 && s->y <= qMax(y0, y1) + 1e-9, qPrintable(wo));
    }
    QVERIFY(gegeben);
}

void TestAepSchaetzung::keineSchaetzung_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("keine Werte") << QVector<double>{} << QVector<double>{};
    // The step from 3.2 to 10 is clear, but four values are too few to estimate from.
    QTest::newRow("4 Werte mit Sprung") << QVector<double>{0, 1, 2, 3} << QVector<double>{3, 3.2, 10, 10.2};
    QTest::newRow("Gerade ohne Sprung") << QVector<double>{0, 1, 2, 3, 4, 5, 6} << QVector<double>{3, 3.5, 4, 4.5, 5, 5.5, 6};
    QTest::newRow("konstant") << QVector<double>{0, 1, 2, 3, 4, 5, 6} << QVector<double>{7, 7, 7, 7, 7, 7, 7};
    // Two different Y at X = 2 would mean a slope with a divisor of 0.
    QTest::newRow("X wiederholt") << QVector<double>{0, 1, 2, 2, 3, 4, 5} << QVector<double>{3, 3.1, 3.2, 9, 10.8, 10.9, 11};
    QTest::newRow("Y keine Zahl") << QVector<double>{0, 1, 2, 3, 4, 5, 6} << QVector<double>{3, 3.1, 3.2, nan, 10.8, 10.9, 11};
    QTest::newRow("ungleich lang") << QVector<double>{0, 1, 2, 3, 4, 5, 6} << QVector<double>{3, 3.1, 3.2, 9, 10.8, 10.9};
    // The fast first rise of a weak acid is steepest at the first values.
    QTest::newRow("nur Anfang einer schwachen Säure") << QVector<double>{0, 0.1, 0.2, 0.3, 0.5, 1, 2, 3}
                                                       << QVector<double>{2.88, 3.3, 3.5, 3.65, 3.8, 4.0, 4.2, 4.4};
    // The slopes still grow up to the last pair (1.7, then 3 per ml), so the steepest place may
    // yet lie ahead.
    QTest::newRow("Sprung noch im Gang") << QVector<double>{0, 1, 2, 3, 4, 5, 6} << QVector<double>{3, 3.2, 3.4, 3.7, 4.3, 6, 9};
}

void TestAepSchaetzung::keineSchaetzung()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    const auto s = aepSchaetzen(x, y);
    // The message is an argument of the check and may be built even when there is no estimate, so
    // it must not read an empty result.
    QVERIFY2(!s, qPrintable(QString::number(s ? s->x : 0)));
}

void TestAepSchaetzung::text_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("yEinheit");
    QTest::addColumn<QString>("soll");
    // The unit decides the form: pH stands before its number, mV after it, and "---" gives "Y =".
    // All numbers have two decimals and a decimal comma.
    QTest::newRow("pH") << 10.0214 << 8.7089 << "pH" << QStringLiteral("Äquivalenzpunkt ≈ 10,02 ml (pH 8,71)");
    QTest::newRow("gerundet auf ganze") << 9.9963 << 7.0 << "pH" << QStringLiteral("Äquivalenzpunkt ≈ 10,00 ml (pH 7,00)");
    QTest::newRow("mV") << 4.5 << -250.126 << "mV" << QStringLiteral("Äquivalenzpunkt ≈ 4,50 ml (-250,13 mV)");
    QTest::newRow("ohne Einheit") << 12.0 << 0.5 << "---" << QStringLiteral("Äquivalenzpunkt ≈ 12,00 ml (Y = 0,50)");
}

void TestAepSchaetzung::text()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, yEinheit);
    QFETCH(QString, soll);
    QCOMPARE(schaetzungsText({x, y}, QStringLiteral("ml"), yEinheit), soll);
}

QTEST_GUILESS_MAIN(TestAepSchaetzung)
#include "tst_aepschaetzung.moc"
