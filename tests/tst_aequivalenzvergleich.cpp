// The four automatic equivalence-point methods on computed acetic acid
// titrations with and without noise, the derivative formulas on uneven X,
// curves without a step, the Gran range and the verdict of the comparison.
#include "evaluation/aequivalenzvergleich.h"

#include "chemistry/simulation.h"
#include "titration.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace evaluation;

// Tests the equivalence-point methods on curves whose answer is known beforehand, mostly 10 ml.
// alleMethoden() returns one AepPunkt per method in the order of methodenNamen(): steepest step,
// first derivative, second derivative, Gran; the tests address methods by that index.
// vergleichen() then turns such a list into a verdict, and is tested here with hand-made points so
// that its limits do not depend on the methods. Around this, the tests cover the suggested Gran
// range, the pH at half the equivalence volume and the merging of almost equal first volumes.
class TestAequivalenzvergleich : public QObject
{
    Q_OBJECT
private slots:
    void genauigkeit_data();
    void genauigkeit();
    void ableitungenUngleicherAbstand();
    void ohneSprung_data();
    void ohneSprung();
    void granBereich_data();
    void granBereich();
    void granVorschlag_data();
    void granVorschlag();
    void vergleich_data();
    void vergleich();
    void halbAequivalenz_data();
    void halbAequivalenz();
    void anfangZusammenfassen_data();
    void anfangZusammenfassen();
    void halbAequivalenzFehlt();
};

void TestAequivalenzvergleich::genauigkeit_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<int>("methode");        // index in alleMethoden()
    QTest::addColumn<double>("tol");
    const titration::Kurve glatt = titration::essigsaeureFein(0.1);
    const titration::Kurve verrauscht = titration::essigsaeureFein(0.1, 0.01, 20261215);
    const titration::Kurve verrauscht2 = titration::essigsaeureFein(0.1, 0.01, 7);
    // The mirrored curve: a weak base (pKB 4.76) titrated with a strong acid.
    titration::Kurve fallend = glatt;
    for (double &p : fallend.ph)
        p = 14 - p;
    chemistry::SimEingabe e;
    e.pK1 = 4.76;
    const chemistry::SimKurve sim = chemistry::simulieren(e);
    const QStringList namen = methodenNamen();
    // The steepest step ends at a measured value: its resolution is the step.
    const double tolOhne[] = {0.1 + 1e-9, 0.02, 0.02, 0.05};
    // Four methods on five curves give 20 rows, each named after its method so that a failure
    // shows at once which one missed.
    for (int m = 0; m < 4; ++m) {
        const QByteArray n = namen[m].toUtf8();
        QTest::newRow(n + ", ohne Rauschen") << glatt.ml << glatt.ph << m << tolOhne[m];
        // With noise every method gets the same allowance of one step.
        QTest::newRow(n + ", Rauschen 0,01 pH") << verrauscht.ml << verrauscht.ph << m << 0.1 + 1e-9;
        QTest::newRow(n + ", Rauschen 0,01 pH, anderer Keim") << verrauscht2.ml << verrauscht2.ph << m << 0.1 + 1e-9;
        QTest::newRow(n + ", fallende Kurve") << fallend.ml << fallend.ph << m << tolOhne[m];
        QTest::newRow(n + ", Simulation (2 Dezimalen)") << sim.xMl << sim.ph << m << 0.1 + 1e-9;
    }
}

void TestAequivalenzvergleich::genauigkeit()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(int, methode);
    QFETCH(double, tol);
    // value() gives a default-constructed point for an index outside the list instead of failing
    // an assertion.
    const AepPunkt p = alleMethoden(x, y).value(methode);
    QVERIFY2(p.gefunden, qPrintable(p.fehler));
    QVERIFY2(std::abs(p.x - 10) <= tol, qPrintable(QString::number(p.x, 'g', 10)));
    // The pH there lies inside the step, between the values at 9.8 and 10.2 ml.
    QCOMPARE(x.size(), 201);
    // min and max make the same check fit falling curves, where y[98] is the larger value.
    QVERIFY2(p.y > std::min(y[98], y[102]) && p.y < std::max(y[98], y[102]), qPrintable(QString::number(p.y)));
}

void TestAequivalenzvergleich::ableitungenUngleicherAbstand()
{
    // y = x² − 3x on uneven X: both three-point formulas are exact for a parabola.
    const QVector<double> x{0, 0.5, 1.7, 2.0, 3.5, 3.6};
    QVector<double> y;
    for (double v : x)
        y << v * v - 3 * v;
    const QVector<double> d1 = ersteAbleitung(x, y), d2 = zweiteAbleitung(x, y);
    // Inner points only, as a three-point formula needs a neighbour on both sides. At x = 1.7, for
    // example, the slope must be 2 * 1.7 - 3 = 0.4, although the gaps are 1.2 and 0.3.
    for (int i = 1; i + 1 < x.size(); ++i) {
        QVERIFY2(std::abs(d1[i] - (2 * x[i] - 3)) < 1e-12, qPrintable(QString::number(i)));
        QVERIFY2(std::abs(d2[i] - 2) < 1e-12, qPrintable(QString::number(i)));
    }
    // The first point has no left neighbour and gets the plain difference quotient: (-1.25 - 0) /
    // 0.5 = -2.5, while the parabola's true slope there is -3. Its second derivative is set to 0.
    QCOMPARE(d1[0], (y[1] - y[0]) / 0.5);
    QCOMPARE(d2[0], 0.0);
}

void TestAequivalenzvergleich::ohneSprung_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    // Only the beginning of the message is compared, so the rest of its wording may change without
    // touching the table.
    QTest::addColumn<QString>("fehlerBeginn");
    const QVector<double> x{0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("Gerade") << x << QVector<double>{2, 3, 4, 5, 6, 7, 8, 9} << "Die Kurve hat keinen pH-Sprung";
    // The parentheses matter: this is 8 copies of 7.0, whereas braces would make a list of the two
    // numbers 8 and 7.
    QTest::newRow("konstant") << x << QVector<double>(8, 7.0) << "Die Kurve hat keinen pH-Sprung";
    QTest::newRow("4 Werte") << QVector<double>{0, 1, 2, 3} << QVector<double>{3, 4, 9, 10} << "Für die Auswertung";
    QTest::newRow("X fällt") << QVector<double>{0, 1, 2, 1.5, 4, 5} << QVector<double>{3, 4, 5, 9, 10, 11}
                             << "Die X-Werte müssen";
    QTest::newRow("X doppelt") << QVector<double>{0, 1, 2, 2, 4, 5} << QVector<double>{3, 4, 5, 9, 10, 11}
                               << "Die X-Werte müssen";
    // X is ascending and long enough here, so the missing number is the one reason left to refuse.
    QTest::newRow("keine Zahl") << x << QVector<double>{3, 4, 5, qQNaN(), 9, 10, 11, 11} << "Die Kurve enthält";
    // The steepest interval is the last one (3.6 to 11), so no value after it shows that the curve
    // flattens again.
    QTest::newRow("Sprung am Rand") << x << QVector<double>{3, 3.1, 3.2, 3.3, 3.4, 3.5, 3.6, 11} << "Der steilste";
}

void TestAequivalenzvergleich::ohneSprung()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(QString, fehlerBeginn);
    const QVector<AepPunkt> punkte = alleMethoden(x, y);
    // The slope method counts steps only from the fifth value on; every
    // other method must refuse, with the reason.
    for (int m = 1; m < punkte.size(); ++m) {
        QVERIFY2(!punkte[m].gefunden, qPrintable(methodenNamen()[m]));
        QVERIFY2(punkte[m].fehler.startsWith(fehlerBeginn), qPrintable(punkte[m].fehler));
    }
    // The slope method may answer or not on these curves; if it answers, the volume must at least
    // be a finite number.
    QVERIFY(!punkte[0].gefunden || std::isfinite(punkte[0].x));
    // At most one method has a point in these rows, and a single point must not count as
    // agreement.
    QVERIFY(!vergleichen(punkte, methodenNamen()).uebereinstimmend);
}

void TestAequivalenzvergleich::granBereich_data()
{
    QTest::addColumn<double>("von");
    QTest::addColumn<double>("bis");
    QTest::addColumn<double>("soll");        // -1: none
    QTest::addColumn<double>("tol");
    // The range 0 to 0 stands for "choose automatically"; for an equivalence point at 10 ml this
    // gives 3 to 9 ml.
    QTest::newRow("automatisch 3 bis 9 ml") << 0.0 << 0.0 << 10.0 << 0.05;
    QTest::newRow("von Hand 5 bis 9,5 ml") << 5.0 << 9.5 << 10.0 << 0.05;
    // Near the start [H+] is not small against [Na+]: the Gran function
    // bends, and a line through it misses 10 ml by far (tolerance < 0).
    QTest::newRow("früher Bereich 0,5 bis 2 ml") << 0.5 << 2.0 << 10.0 << -1.0;
    // A lower limit of 0 with an upper limit above 0 is a range by hand, not the automatic one,
    // and is refused because it includes the start.
    QTest::newRow("ab dem Start") << 0.0 << 2.0 << -1.0 << 0.0;
    // On the 0.1 ml grid just one value, 4.1 ml, lies in this range, and one point defines no
    // line.
    QTest::newRow("zu schmal") << 4.01 << 4.15 << -1.0 << 0.0;
    QTest::newRow("nach dem ÄP") << 12.0 << 18.0 << -1.0 << 0.0;
}

void TestAequivalenzvergleich::granVorschlag_data()
{
    QTest::addColumn<double>("aepX");
    QTest::addColumn<double>("von");
    QTest::addColumn<double>("bis");
    // 0.9 · 9.999 = 8.9991 is shown as 9,00: the range used must be 9.00.
    QTest::newRow("knapp unter 10 ml") << 9.999 << 3.0 << 9.0;
    // The suggestion is 0.3 and 0.9 times the volume, rounded to two decimals: 3.01092 becomes
    // 3.01 and 9.03276 becomes 9.03.
    QTest::newRow("krumme Lage") << 10.0364 << 3.01 << 9.03;
    QTest::newRow("runde Lage") << 10.0 << 3.0 << 9.0;
    // 0.3 * 4.321 = 1.2963 becomes 1.30, and 0.9 * 4.321 = 3.8889 becomes 3.89.
    QTest::newRow("zweite Stelle von 0,9·X") << 4.321 << 1.3 << 3.89;
}

void TestAequivalenzvergleich::granVorschlag()
{
    QFETCH(double, aepX);
    QFETCH(double, von);
    QFETCH(double, bis);
    const GranBereich b = granBereichVorschlag(aepX);
    QCOMPARE(b.von, von);
    QCOMPARE(b.bis, bis);
}

void TestAequivalenzvergleich::granBereich()
{
    QFETCH(double, von);
    QFETCH(double, bis);
    QFETCH(double, soll);
    QFETCH(double, tol);
    const titration::Kurve k = titration::essigsaeureFein(0.1);
    // Index 3 is the Gran method; the range passed here is the one under test.
    const AepPunkt p = alleMethoden(k.ml, k.ph, {von, bis}).value(3);
    QCOMPARE(p.gefunden, soll >= 0);
    // A negative tolerance turns the check round: the method must give a point, but one more than
    // 1 ml off. This records that a badly chosen range is accepted and yields a wrong volume.
    if (soll >= 0 && tol < 0)
        QVERIFY2(std::abs(p.x - soll) > 1, qPrintable(QString::number(p.x, 'g', 10)));
    else if (soll >= 0)
        QVERIFY2(std::abs(p.x - soll) <= tol, qPrintable(QString::number(p.x, 'g', 10)));
    else
        QVERIFY(!p.fehler.isEmpty());
}

void TestAequivalenzvergleich::vergleich_data()
{
    QTest::addColumn<QVector<double>>("xe");        // NaN: not found
    QTest::addColumn<bool>("einig");
    // Index of the deviating method in the list, or -1 if none can be named.
    QTest::addColumn<int>("ausreisser");
    QTest::addColumn<QString>("urteil");
    const double nan = qQNaN();
    // The points span 9.99 to 10.09 ml, which just fits into 0.1 ml.
    QTest::newRow("innerhalb 0,1 ml") << QVector<double>{10.0, 10.02, 9.99, 10.09} << true << -1 << "übereinstimmend";
    QTest::newRow("Gran weicht ab") << QVector<double>{10.0, 10.02, 9.99, 10.4} << false << 3
                                    << "nicht übereinstimmend: Gran-Methode weicht ab";
    // The span of 0.45 ml is more than 0.1 ml but within 1 % of about 50 ml: the allowance grows
    // with the volume.
    QTest::newRow("1 % von 50 ml") << QVector<double>{50.0, 50.3, 50.45, 50.2} << true << -1 << "übereinstimmend";
    // A method without a point is left out, and the remaining three still suffice to name the one
    // that deviates.
    QTest::newRow("ohne 2. Ableitung") << QVector<double>{10.0, 10.5, nan, 10.05} << false << 1
                                       << "nicht übereinstimmend: Maximum 1. Ableitung weicht ab";
    // There is nothing to compare with a single point, so the verdict gives that reason and no
    // method is blamed.
    QTest::newRow("nur ein Punkt") << QVector<double>{nan, 10.0, nan, nan} << false << -1
                                   << "Zu wenige Methoden liefern einen Äquivalenzpunkt.";
}

void TestAequivalenzvergleich::vergleich()
{
    QFETCH(QVector<double>, xe);
    QFETCH(bool, einig);
    QFETCH(int, ausreisser);
    QFETCH(QString, urteil);
    QVector<AepPunkt> punkte(xe.size());
    for (int i = 0; i < xe.size(); ++i) {
        punkte[i].gefunden = !std::isnan(xe[i]);
        // A method without a result carries 0 here. If the comparison read it regardless of
        // gefunden, 0 against about 10 ml would stand out as a deviation and the row would fail.
        punkte[i].x = punkte[i].gefunden ? xe[i] : 0;
    }
    const AepVergleich v = vergleichen(punkte, methodenNamen());
    QCOMPARE(v.uebereinstimmend, einig);
    QCOMPARE(v.ausreisser, ausreisser);
    QCOMPARE(v.urteil, urteil);
}

void TestAequivalenzvergleich::halbAequivalenz_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<double>("aepX");
    QTest::addColumn<double>("sollPh");     // the pH at half the volume
    QTest::addColumn<double>("tol");
    QTest::addColumn<bool>("schwacheSaeure");
    const auto sim = [](double pK1, bool base, double cTitrand) {
        chemistry::SimEingabe e;
        e.pK1 = pK1;
        e.base = base;
        e.cTitrand = cTitrand;
        // Equal concentrations keep the equivalence volume the same for all rows, also for the
        // diluted acid.
        e.cTitrator = cTitrand;
        return chemistry::simulieren(e);
    };
    const chemistry::SimKurve essig = sim(4.76, false, 0.1);
    const chemistry::SimKurve ameisen = sim(3.75, false, 0.1);
    const chemistry::SimKurve schwach = sim(6.0, false, 0.1);
    const chemistry::SimKurve salz = sim(-6, false, 0.1);
    const chemistry::SimKurve salzVerduennt = sim(-6, false, 0.002);
    const chemistry::SimKurve ammoniak = sim(4.75, true, 0.1);
    // The equivalence volume as the first derivative finds it on the curve.
    const auto aep = [](const chemistry::SimKurve &k) { return aepErsteAbleitung(k.xMl, k.ph).x; };
    // At half the equivalence volume half the acid is neutralised, so acid and anion are equally
    // concentrated and the pH equals the pKS.
    QTest::newRow("Essigsäure: pKS 4,76") << essig.xMl << essig.ph << aep(essig) << 4.76 << 0.02 << true;
    QTest::newRow("Ameisensäure: pKS 3,75") << ameisen.xMl << ameisen.ph << aep(ameisen) << 3.75 << 0.05 << true;
    QTest::newRow("schwache Säure pKS 6") << schwach.xMl << schwach.ph << aep(schwach) << 6.0 << 0.05 << true;
    const titration::Kurve grob = titration::essigsaeure();
    QTest::newRow("Essigsäure, 0,5 ml, ÄP 10 ml") << grob.ml << grob.ph << 10.0 << 4.76 << 0.02 << true;
    // pH 1 at the start, no buffer: no pKS.
    QTest::newRow("Salzsäure") << salz.xMl << salz.ph << aep(salz) << 1.48 << 0.05 << false;
    // Starting pH 2.7 like a weak acid, but up to half the volume the pH
    // rises only by lg 2 and the dilution (10 ml to 15 ml).
    QTest::newRow("verdünnte Salzsäure") << salzVerduennt.xMl << salzVerduennt.ph << aep(salzVerduennt)
                                         << -std::log10(0.002 / 2 * 10 / 15) << 0.05 << false;
    // A weak base titrated with an acid falls: its pH at half is 14 − pKB.
    QTest::newRow("Ammoniak mit Salzsäure (fallend)") << ammoniak.xMl << ammoniak.ph << aep(ammoniak) << 9.25 << 0.02 << false;
}

void TestAequivalenzvergleich::halbAequivalenz()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(double, aepX);
    QFETCH(double, sollPh);
    QFETCH(double, tol);
    QFETCH(bool, schwacheSaeure);
    // The namespace is needed: inside the class the plain name finds the test slot
    // halbAequivalenz(), which hides the free function.
    const HalbAequivalenz h = evaluation::halbAequivalenz(x, y, aepX);
    QVERIFY2(h.gefunden, qPrintable(h.fehler));
    QCOMPARE(h.volumen, aepX / 2);
    QVERIFY2(std::abs(h.ph - sollPh) <= tol, qPrintable(QString::number(h.ph, 'g', 10)));
    QCOMPARE(h.schwacheSaeure, schwacheSaeure);
}

void TestAequivalenzvergleich::anfangZusammenfassen_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("sollX");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Only repetitions at the start are merged; the double 2 further on stays.
    QTest::newRow("X = 0 dreimal") << QVector<double>{0, 0, 0, 1, 2, 2, 3} << QVector<double>{0, 1, 2, 2, 3};
    // The burette's start and first tick, 13 ms apart at 0.5 ml/s.
    QTest::newRow("Bürette: erster Takt kurz nach dem Start") << QVector<double>{0, 0.0065, 0.5035, 1.0045, 1.506}
                                                              << QVector<double>{0, 0.5035, 1.0045, 1.506};
    QTest::newRow("gleichmäßig") << QVector<double>{0, 0.5, 1, 1.5} << QVector<double>{0, 0.5, 1, 1.5};
    // Merging would leave a single value, so a list this short is kept as it is.
    QTest::newRow("nur zwei Werte") << QVector<double>{0, 0} << QVector<double>{0, 0};
    QTest::newRow("keine Werte") << QVector<double>{} << QVector<double>{};
    // A value that is not a number leaves the whole list unchanged, even the repeated 0 at its
    // start.
    QTest::newRow("X keine Zahl") << QVector<double>{0, 0, nan, 1} << QVector<double>{0, 0, nan, 1};
}

void TestAequivalenzvergleich::anfangZusammenfassen()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, sollX);
    // Y numbers the values, so that the kept ones show which they are.
    QVector<double> y;
    for (int i = 0; i < x.size(); ++i)
        y << i;
    // The call below changes x and y in place, so the original volumes are kept for the check at
    // the end.
    const QVector<double> vorher = x;
    evaluation::anfangZusammenfassen(x, y);
    QCOMPARE(x.size(), sollX.size());
    // Exact comparison is right here, as kept values are passed on and not computed. NaN never
    // equals itself and needs its own branch.
    for (int i = 0; i < x.size(); ++i)
        QVERIFY(x[i] == sollX[i] || (std::isnan(x[i]) && std::isnan(sollX[i])));
    QCOMPARE(y.size(), x.size());
    // y[i] is the old index of the value now at i, so this shows that pairs were removed together:
    // after {0, 0.0065, 0.5035, ...} the Y at 0.5035 must be 2. Among equal X it does not matter
    // which one was kept.
    for (int i = 0; i < y.size(); ++i)
        QVERIFY(vorher[int(y[i])] == x[i] || std::isnan(x[i]));
}

void TestAequivalenzvergleich::halbAequivalenzFehlt()
{
    const titration::Kurve k = titration::essigsaeure();
    // The curve ends at 20 ml, so half of 50 ml lies beyond it and there is no pH to read.
    QVERIFY(!evaluation::halbAequivalenz(k.ml, k.ph, 50).gefunden);
    // Half of -2 ml lies before the first value.
    QVERIFY(!evaluation::halbAequivalenz(k.ml, k.ph, -2).gefunden);
    // Half of 2 ml lies inside these four values (0 to 1.5 ml), so it is their small number that
    // leads to the refusal.
    const HalbAequivalenz kurz = evaluation::halbAequivalenz(k.ml.mid(0, 4), k.ph.mid(0, 4), 2);
    QVERIFY(!kurz.gefunden);
    QVERIFY(!kurz.fehler.isEmpty());
}

QTEST_GUILESS_MAIN(TestAequivalenzvergleich)
#include "tst_aequivalenzvergleich.moc"
