// The simulated neutralisation curve against the exact solution of the charge
// balance, found here independently by bisection; point grid and middle point.
#include "chemistry/simulation.h"

#include <QtTest>

#include <cmath>

using chemistry::SimEingabe;

namespace {

// Exact pH (pOH for a base) of one point: the charge balance
// x + N·1000/(1000 + Kw/x) = Kw/x + T·Σ i·α_i(x), solved by bisection on the
// pH, where its left minus right side rises strictly with x.
double exakterWert(const SimEingabe &e, double vtMl)
{
    const double k[3] = {std::pow(10.0, -e.pK1), e.pK2 ? std::pow(10.0, -e.pK2) : 0.0,
                         e.pK3 ? std::pow(10.0, -e.pK3) : 0.0};
    const double v0 = e.vTitrandMl, t = e.cTitrand * v0 / (v0 + vtMl), nT = e.cTitrator * vtMl / (v0 + vtMl);
    auto bilanz = [&](double ph) {
        const double x = std::pow(10.0, -ph), u = 1e-14 / x;
        const double b1 = k[0] / x, b2 = b1 * k[1] / x, b3 = b2 * k[2] / x;
        const double ladung = t * (b1 + 2 * b2 + 3 * b3) / (1 + b1 + b2 + b3);
        return x + nT * 1000 / (1000 + u) - u - ladung;
    };
    double unten = -3, oben = 17;   // bilanz(unten) > 0 > bilanz(oben)
    for (int i = 0; i < 200; ++i) {
        const double mitte = (unten + oben) / 2;
        (bilanz(mitte) > 0 ? unten : oben) = mitte;
    }
    const double ph = (unten + oben) / 2;
    return e.base ? 14 - ph : ph;
}

SimEingabe eingabe(double pK1, double pK2, double pK3, bool base, double schritt = 0.1)
{
    SimEingabe e;
    e.pK1 = pK1;
    e.pK2 = pK2;
    e.pK3 = pK3;
    e.base = base;
    e.schrittMl = schritt;
    return e;
}

} // namespace

Q_DECLARE_METATYPE(SimEingabe)

class TestSimulation : public QObject
{
    Q_OBJECT
private slots:
    void kurveGegenLadungsbilanz_data();
    void kurveGegenLadungsbilanz();
    void punktAnzahl_data();
    void punktAnzahl();
    void starkeSaeureNeutralInDerMitte_data();
    void starkeSaeureNeutralInDerMitte();
    void ohnePKKeineKurve();
    void schrankeAendertGewoehnlicheErgebnisseNicht();
};

void TestSimulation::kurveGegenLadungsbilanz_data()
{
    QTest::addColumn<SimEingabe>("e");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<double>("letzterMl");
    QTest::newRow("acetic acid 4.75") << eingabe(4.75, 0, 0, false) << 201 << 20.0;
    QTest::newRow("formic acid, step 0.5") << eingabe(3.75, 0, 0, false, 0.5) << 41 << 20.0;
    QTest::newRow("hydrocyanic acid 9.21") << eingabe(9.21, 0, 0, false) << 201 << 20.0;
    QTest::newRow("carbonic acid 6.35/10.33") << eingabe(6.35, 10.33, 0, false) << 301 << 30.0;
    QTest::newRow("oxalic acid 1.25/4.27") << eingabe(1.25, 4.27, 0, false) << 301 << 30.0;
    QTest::newRow("phosphoric acid 2.15/7.20/12.38") << eingabe(2.15, 7.20, 12.38, false) << 401 << 40.0;
    QTest::newRow("citric acid 3.13/4.76/6.40") << eingabe(3.13, 4.76, 6.40, false) << 401 << 40.0;
    QTest::newRow("ammonia 4.75") << eingabe(4.75, 0, 0, true) << 201 << 20.0;
    QTest::newRow("carbonate ion 3.67/7.65") << eingabe(3.67, 7.65, 0, true) << 301 << 30.0;
    QTest::newRow("phosphate ion 1.62/6.80/11.85") << eingabe(1.62, 6.80, 11.85, true) << 401 << 40.0;
}

void TestSimulation::kurveGegenLadungsbilanz()
{
    QFETCH(SimEingabe, e);
    QFETCH(int, punkte);
    QFETCH(double, letzterMl);
    const chemistry::SimKurve k = chemistry::simulieren(e);
    QVERIFY(k.konvergiert);
    QCOMPARE(k.xMl.size(), punkte);
    QCOMPARE(k.ph.size(), punkte);
    QCOMPARE(k.xMl.first(), 0.0);
    QCOMPARE(k.xMl.last(), letzterMl);
    QCOMPARE(k.xMl[punkte / 2], letzterMl / 2);
    for (int i = 0; i < punkte; ++i) {
        const double soll = exakterWert(e, k.xMl[i]);
        QVERIFY2(std::abs(k.ph[i] - soll) <= 0.02,
                 qPrintable(QString("V = %1 ml: %2 statt %3").arg(k.xMl[i]).arg(k.ph[i]).arg(soll, 0, 'f', 4)));
    }
}

void TestSimulation::punktAnzahl_data()
{
    QTest::addColumn<SimEingabe>("e");
    QTest::addColumn<int>("punkte");
    SimEingabe e = eingabe(4.75, 0, 0, false, 0.3);     // 20 ml / 0.3 = 66.7: k = 66 even
    QTest::newRow("k even") << e << 67;
    e.schrittMl = 1.5;                                   // 20 / 1.5 = 13.3: k = 13 odd
    QTest::newRow("k odd") << e << 15;
    e.schrittMl = 0.1;
    e.cTitrator = 0.3;                                   // 6.67 ml / 0.1 = 66.7
    QTest::newRow("other titrant") << e << 67;
    e = eingabe(2.15, 7.20, 12.38, false, 3.0);          // 40 / 3 = 13.3
    QTest::newRow("triprotic, step 3") << e << 15;
    e = eingabe(4.75, 0, 0, false, 0.2);
    e.vTitrandMl = 7;                                    // 14 ml / 0.2 = 70
    QTest::newRow("exact multiple") << e << 71;
}

void TestSimulation::punktAnzahl()
{
    QFETCH(SimEingabe, e);
    QFETCH(int, punkte);
    QCOMPARE(chemistry::punktAnzahl(e), punkte);
    QVERIFY(punkte % 2 == 1);
    QCOMPARE(chemistry::simulieren(e).xMl.size(), punkte);
}

void TestSimulation::starkeSaeureNeutralInDerMitte_data()
{
    QTest::addColumn<SimEingabe>("e");
    QTest::newRow("hydrochloric acid -6") << eingabe(-6, 0, 0, false);
    QTest::newRow("nitric acid -1.32") << eingabe(-1.32, 0, 0, false);
    QTest::newRow("pKS 1.3 exactly") << eingabe(1.3, 0, 0, false);
    QTest::newRow("strong base -1.74") << eingabe(-1.74, 0, 0, true);
}

void TestSimulation::starkeSaeureNeutralInDerMitte()
{
    QFETCH(SimEingabe, e);
    const chemistry::SimKurve k = chemistry::simulieren(e);
    QCOMPARE(k.xMl.size(), 201);
    QCOMPARE(k.ph[100], 7.0);
    // The points beside the middle are the model's own: acid before, base after.
    const double vorher = k.ph[99], nachher = k.ph[101];
    QVERIFY(e.base ? vorher > 7.5 && nachher < 6.5 : vorher < 6.5 && nachher > 7.5);
    QVERIFY(std::abs(k.ph[99] - exakterWert(e, 9.9)) <= 0.02);
    QVERIFY(std::abs(k.ph[0] - exakterWert(e, 0)) <= 0.02);
}

void TestSimulation::ohnePKKeineKurve()
{
    const chemistry::SimKurve k = chemistry::simulieren(eingabe(0, 4, 0, false));
    QVERIFY(k.xMl.isEmpty());
    QVERIFY(k.konvergiert);
    QCOMPARE(chemistry::protolyseStufen(eingabe(0, 4, 0, false)), 0);
}

void TestSimulation::schrankeAendertGewoehnlicheErgebnisseNicht()
{
    // Acetic acid at every point: the iteration ends by its balances, long
    // before the bound, and gives the same [H+] as an unbounded run would
    // (checked against the balance residual itself).
    const double k[3] = {std::pow(10.0, -4.75), 0, 0};
    for (double vt : {0.0, 5.0, 9.9, 10.0, 10.1, 19.9}) {
        const double t = 0.1 * 10 / (10 + vt), n = 0.1 * vt / (10 + vt);
        const std::optional<double> x = chemistry::protonenKonzentration(1, k, t, n, vt > 0);
        QVERIFY(x);
        SimEingabe e = eingabe(4.75, 0, 0, false);
        QVERIFY(std::abs(-std::log10(*x) - exakterWert(e, vt)) < 0.02);
    }
}

QTEST_GUILESS_MAIN(TestSimulation)
#include "tst_simulation.moc"
