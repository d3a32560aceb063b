// The simulated neutralisation curve against the exact solution of the charge
// balance, found here independently by bisection, and against the former
// balance iteration with its refinement (bilanziteration.h); point grid, and
// a strong acid's points around its equivalence volume.
#include "bilanziteration.h"
#include "chemistry/simulation.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using chemistry::SimEingabe;

namespace {

// Exact pH (pOH for a base) of one point: the charge balance
// x + N·1000/(1000 + Kw/x) = Kw/x + T·Σ i·α_i(x), solved by bisection on the
// pH, where its left minus right side rises strictly with x.
double exakterWert(const SimEingabe &e, double vtMl)
{
    // A pK of 0 stands for a stage that does not exist. Its constant becomes 0, so the terms built
    // on it vanish: with e.pK2 == 0 both b2 and b3 are 0 and the balance is that of a one-stage
    // acid.
    const double k[3] = {std::pow(10.0, -e.pK1), e.pK2 ? std::pow(10.0, -e.pK2) : 0.0,
                         e.pK3 ? std::pow(10.0, -e.pK3) : 0.0};
    // Both concentrations refer to the mixed volume. In the 5 mol/l row at 10 ml of titrant, t = 5
    // · 10 / 20 = 2.5 mol/l and nT is 2.5 mol/l as well, the equivalence point.
    const double v0 = e.vTitrandMl, t = e.cTitrand * v0 / (v0 + vtMl), nT = e.cTitrator * vtMl / (v0 + vtMl);
    // For a base the same formula serves with x as the hydroxide concentration and u as the
    // hydronium one, so the argument is then a pOH. Only the return statement tells the two cases
    // apart.
    auto bilanz = [&](double ph) {
        const double x = std::pow(10.0, -ph), u = 1e-14 / x;
        // Each term is the amount of one stage relative to the undissociated form, built from the
        // one before. The next line weights them with their charges 1, 2 and 3 and divides by the
        // sum over all forms, which gives the mean charge per molecule times t.
        const double b1 = k[0] / x, b2 = b1 * k[1] / x, b3 = b2 * k[2] / x;
        const double ladung = t * (b1 + 2 * b2 + 3 * b3) / (1 + b1 + b2 + b3);
        // The factor 1000 / (1000 + u) is the free share of the titrant ion. At u = 1 mol/l it is
        // 1000/1001, so it matters only in very concentrated solutions.
        return x + nT * 1000 / (1000 + u) - u - ladung;
    };
    // At -3 x is 1000 and u is 1e-17, at 17 it is the other way round, so the signs hold as long
    // as the concentrations stay far below 1000 mol/l.
    double unten = -3, oben = 17;   // bilanz(unten) > 0 > bilanz(oben)
    for (int i = 0; i < 200; ++i) {
        // The balance falls as the pH rises, so a positive value means the root lies above mitte
        // and the lower bound moves up. The root stays between the bounds throughout, and 200
        // halvings of an interval of 20 go beyond what a double resolves.
        const double mitte = (unten + oben) / 2;
        (bilanz(mitte) > 0 ? unten : oben) = mitte;
    }
    const double ph = (unten + oben) / 2;
    // Subtracting from 14 fits the ion product 1e-14 used in the balance; a change of one needs a
    // change of the other.
    return e.base ? 14 - ph : ph;
}

// Concentrations and titrand volume keep the defaults of SimEingabe. The expected point counts and
// pH values in the tables below depend on them.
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

// Takes its argument by value and returns the changed copy, so a call can wrap eingabe() directly
// within a table row.
SimEingabe konzentrationen(SimEingabe e, double cTitrator, double cTitrand, double vTitrandMl)
{
    e.cTitrator = cTitrator;
    e.cTitrand = cTitrand;
    e.vTitrandMl = vTitrandMl;
    return e;
}

// Every step of the step list of the presets dialog.
const double schritte[] = {0.1, 0.2, 0.3, 0.4, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0};

} // namespace

// Lets QTest store a SimEingabe in a data column and QFETCH read it back. The macro has to stand
// at global scope, hence outside the anonymous namespace.
Q_DECLARE_METATYPE(SimEingabe)

class TestSimulation : public QObject
{
    Q_OBJECT
private slots:
    void kurveGegenLadungsbilanz_data();
    void kurveGegenLadungsbilanz();
    void punktAnzahl_data();
    void punktAnzahl();
    void gleichDerBilanziteration_data();
    void gleichDerBilanziteration();
    void starkeSaeureNachLadungsbilanz_data();
    void starkeSaeureNachLadungsbilanz();
    void ohnePKKeineKurve();
    void nichtEndlichKeineKurve();
};

// The expected end grows with the number of stages: 20, 30 and 40 ml for one, two and three. The
// count is the number of steps plus the starting point, for example 30 / 0.1 + 1 = 301.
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
    QTest::newRow("hydrochloric acid 5 mol/l, pH below 0")
        << konzentrationen(eingabe(-6, 0, 0, false), 5, 5, 10) << 201 << 20.0;
    QTest::newRow("acetic acid 1e-5 mol/l, near water")
        << konzentrationen(eingabe(4.75, 0, 0, false), 1e-5, 1e-5, 10) << 201 << 20.0;
}

void TestSimulation::kurveGegenLadungsbilanz()
{
    QFETCH(SimEingabe, e);
    QFETCH(int, punkte);
    QFETCH(double, letzterMl);
    const chemistry::SimKurve k = chemistry::simulieren(e);
    // Each failing check returns from the function, so the loop below is reached only when both
    // vectors have the expected length.
    QVERIFY(k.konvergiert);
    QCOMPARE(k.xMl.size(), punkte);
    QCOMPARE(k.ph.size(), punkte);
    QCOMPARE(k.xMl.first(), 0.0);
    QCOMPARE(k.xMl.last(), letzterMl);
    // The counts are odd, so integer division hits the centre: 201 / 2 = 100, which is the point
    // at 10.0 ml on a 20 ml curve.
    QCOMPARE(k.xMl[punkte / 2], letzterMl / 2);
    for (int i = 0; i < punkte; ++i) {
        const double soll = exakterWert(e, k.xMl[i]);
        QVERIFY2(std::abs(k.ph[i] - soll) <= 0.02,
                 qPrintable(QString("V = %1 ml: %2 statt %3").arg(k.xMl[i]).arg(k.ph[i]).arg(soll, 0, 'f', 4)));
    }
}

// With k whole steps in the range, an even k gives k + 1 points and an odd one k + 2. So 66 leads
// to 67, but 13 leads to 15, where the last point of step 1.5 lies at 21 ml, beyond the 20 ml
// range.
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
    // An odd count is what gives the curve a middle point, which the other tests address by index
    // or by volume.
    QVERIFY(punkte % 2 == 1);
    QCOMPARE(chemistry::simulieren(e).xMl.size(), punkte);
}

// Crosses 17 systems with the 10 steps of schritte, giving 170 rows. The step held in the system's
// own input is overwritten, so it plays no part.
void TestSimulation::gleichDerBilanziteration_data()
{
    QTest::addColumn<SimEingabe>("e");
    struct System
    {
        const char *name;
        SimEingabe e;
    };
    const System systeme[] = {
        {"acetic acid 4.75", eingabe(4.75, 0, 0, false)},
        {"hydrocyanic acid 9.21", eingabe(9.21, 0, 0, false)},
        {"hydrochloric acid -6", eingabe(-6, 0, 0, false)},
        {"nitric acid -1.32", eingabe(-1.32, 0, 0, false)},
        {"acid pKS 1.3", eingabe(1.3, 0, 0, false)},
        {"acetic acid 0.01 mol/l, 25 ml, NaOH 0.02", konzentrationen(eingabe(4.75, 0, 0, false), 0.02, 0.01, 25)},
        {"carbonic acid 6.35/10.33", eingabe(6.35, 10.33, 0, false)},
        {"oxalic acid 1.25/4.27", eingabe(1.25, 4.27, 0, false)},
        {"sulfuric acid -3/1.92", eingabe(-3, 1.92, 0, false)},
        {"phosphoric acid 2.15/7.20/12.38", eingabe(2.15, 7.20, 12.38, false)},
        {"phosphoric acid 2.15/7.2/12.35", eingabe(2.15, 7.2, 12.35, false)},
        {"citric acid 3.13/4.76/6.40", eingabe(3.13, 4.76, 6.40, false)},
        {"citric acid 0.05 mol/l, 20 ml, NaOH 0.2", konzentrationen(eingabe(3.13, 4.76, 6.40, false), 0.2, 0.05, 20)},
        {"ammonia 4.75", eingabe(4.75, 0, 0, true)},
        {"sodium hydroxide -1.74", eingabe(-1.74, 0, 0, true)},
        {"carbonate ion 3.67/7.65", eingabe(3.67, 7.65, 0, true)},
        {"phosphate ion 1.62/6.80/11.85", eingabe(1.62, 6.80, 11.85, true)},
    };
    for (const System &s : systeme) {
        for (double schritt : schritte) {
            SimEingabe e = s.e;
            e.schrittMl = schritt;
            QTest::addRow("%s, step %.1f ml", s.name, schritt) << e;
        }
    }
}

void TestSimulation::gleichDerBilanziteration()
{
    QFETCH(SimEingabe, e);
    const chemistry::SimKurve k = chemistry::simulieren(e);
    const std::optional<QVector<double>> vorher = bilanziteration::kurve(e);
    // An empty optional stands for a reference without a result. It has to be ruled out here,
    // because vorher is dereferenced in the lines below.
    QVERIFY(vorher);
    QVERIFY(k.konvergiert);
    QCOMPARE(k.ph.size(), vorher->size());
    // Collects the differing points so that one run reports them together instead of stopping at
    // the first. The comparison has no tolerance, and a NaN would count as a difference since it
    // is unequal to everything.
    QStringList abweichungen;
    for (int i = 0; i < k.ph.size(); ++i)
        if (k.ph[i] != vorher->at(i))
            abweichungen << QString("V = %1 ml: %2 statt %3").arg(k.xMl[i]).arg(k.ph[i]).arg(vorher->at(i));
    QVERIFY2(abweichungen.isEmpty(), qPrintable(abweichungen.join("; ")));
}

// Off the equivalence volume the values follow from the excess alone. With 10 ml of 0.1 mol/l acid
// and 9.9 ml of equally strong titrant, 0.01 mmol remain in 19.9 ml, which is 5.03e-4 mol/l or pH
// 3.30.
void TestSimulation::starkeSaeureNachLadungsbilanz_data()
{
    QTest::addColumn<SimEingabe>("e");
    QTest::addColumn<double>("ml");
    QTest::addColumn<double>("soll");
    // Off the equivalence volume the middle point is the balance's own.
    QTest::newRow("HCl, step 0.3: middle at 9.9 ml") << eingabe(-6, 0, 0, false, 0.3) << 9.9 << 3.30;
    QTest::newRow("HCl, step 1.5: middle at 10.5 ml") << eingabe(-6, 0, 0, false, 1.5) << 10.5 << 11.39;
    QTest::newRow("HCl, step 3.0: middle at 9.0 ml") << eingabe(-6, 0, 0, false, 3.0) << 9.0 << 2.28;
    QTest::newRow("NaOH, step 0.3: middle at 9.9 ml") << eingabe(-1.74, 0, 0, true, 0.3) << 9.9 << 10.70;
    // On it the balance itself gives pH 7.
    QTest::newRow("HCl, step 0.1: 10 ml") << eingabe(-6, 0, 0, false, 0.1) << 10.0 << 7.00;
    QTest::newRow("HCl, step 2.5: 10 ml") << eingabe(-6, 0, 0, false, 2.5) << 10.0 << 7.00;
    QTest::newRow("nitric acid, step 0.2: 10 ml") << eingabe(-1.32, 0, 0, false, 0.2) << 10.0 << 7.00;
    QTest::newRow("NaOH, step 0.5: 10 ml") << eingabe(-1.74, 0, 0, true, 0.5) << 10.0 << 7.00;
    // pKS 1.3 is not strong at 0.05 mol/l: its anion makes the solution
    // slightly basic at the equivalence point.
    QTest::newRow("pKS 1.3, step 0.1: 10 ml") << eingabe(1.3, 0, 0, false, 0.1) << 10.0 << 7.15;
}

void TestSimulation::starkeSaeureNachLadungsbilanz()
{
    QFETCH(SimEingabe, e);
    QFETCH(double, ml);
    QFETCH(double, soll);
    const chemistry::SimKurve k = chemistry::simulieren(e);
    // indexOf compares doubles exactly, so the grid has to hold the very value of the literal,
    // such as 9.9. A volume that differs in its last bit gives -1 and fails the next check.
    const int i = k.xMl.indexOf(ml);
    QVERIFY(i >= 0);
    QCOMPARE(k.ph[i], soll);
    // Half a unit of the second decimal is the largest error that rounding to two places can
    // cause; 1e-9 absorbs the floating-point noise at that limit.
    QVERIFY(std::abs(k.ph[i] - exakterWert(e, ml)) <= 0.005 + 1e-9);
    // pH 7.00 appears only where the balance gives it, at 10 ml.
    const int neutral = int(std::count(k.ph.begin(), k.ph.end(), 7.0));
    QCOMPARE(neutral, soll == 7.0 ? 1 : 0);
}

void TestSimulation::ohnePKKeineKurve()
{
    // The first stage is missing although a second pK is given, and then no stage counts at all.
    // The result is empty but konvergiert stays true, unlike the NaN case below, where it is
    // false.
    const chemistry::SimKurve k = chemistry::simulieren(eingabe(0, 4, 0, false));
    QVERIFY(k.xMl.isEmpty());
    QVERIFY(k.konvergiert);
    QCOMPARE(chemistry::protolyseStufen(eingabe(0, 4, 0, false)), 0);
}

void TestSimulation::nichtEndlichKeineKurve()
{
    const chemistry::SimKurve k = chemistry::simulieren(eingabe(std::nan(""), 0, 0, false));
    QVERIFY(!k.konvergiert);
    QVERIFY(k.xMl.isEmpty());
    QVERIFY(k.ph.isEmpty());
}

// The guiless variant creates a QCoreApplication, so the test needs no display. The .moc file has
// to be included because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestSimulation)
#include "tst_simulation.moc"
