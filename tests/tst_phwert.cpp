// pH of acids, bases and buffers: the worked examples, reading the
// concentration, the cubic equation against its exact positive root, and the
// inputs that give no result.
#include "chemistry/phwert.h"
#include "chemistry/tabelle.h"

#include <QtTest>

#include <cmath>

using namespace chemistry;

class TestPhwert : public QObject
{
    Q_OBJECT
private slots:
    void konzentration_data();
    void konzentration();
    void loesung_data();
    void loesung();
    void kubischGegenBisektion_data();
    void kubischGegenBisektion();
    void keinErgebnis_data();
    void keinErgebnis();
    void puffer_data();
    void puffer();
};

void TestPhwert::konzentration_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wert");
    QTest::newRow("preset") << "0.1" << "0.1" << 0.1;
    QTest::newRow("comma and exponent") << "1,0E-2" << "1.0E-2" << 0.01;
    QTest::newRow("exponent only") << "e-2" << "1e-2" << 0.01;
    QTest::newRow("decimal comma") << "0,05" << "0.05" << 0.05;
    QTest::newRow("blanks around") << " 0.2 " << " 0.2 " << 0.2;
    QTest::newRow("not a number") << "abc" << "1abc" << 0.0;
    QTest::newRow("empty") << "" << "" << 0.0;
}

void TestPhwert::konzentration()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, text);
    QFETCH(double, wert);
    const Konzentration k = konzentrationLesen(eingabe);
    QCOMPARE(k.text, text);
    QCOMPARE(k.wert, wert);
}

void TestPhwert::loesung_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("pKS");
    QTest::addColumn<double>("pKB");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("acetic acid 0.1") << "Essigsäure" << 4.75 << keinPKB << "0.1" << "pH(Essigsäure)"
        << "Essigsäure: c = 0.1 mol/l,  pKS = 4.75\n"
        << "pH = 2.88  (Näherung)\npH = 2.878  (quadratische Gleichung)\npH = 2.878  (Gleichung 3. Grades)";
    QTest::newRow("ammonia 0.1") << "Ammoniak" << keinPKS << 4.75 << "0.1" << "pH(Ammoniak)"
        << "Ammoniak: c = 0.1 mol/l,  pKB = 4.75\n"
        << "pH = 11.13  (Näherung)\npH = 11.122  (quadratische Gleichung)\npH = 11.122  (Gleichung 3. Grades)";
    QTest::newRow("1,0E-2 shown as typed") << "Essigsäure" << 4.75 << keinPKB << "1,0E-2" << "pH(Essigsäure)"
        << "Essigsäure: c = 1.0E-2 mol/l,  pKS = 4.75\n"
        << "pH = 3.38  (Näherung)\npH = 3.384  (quadratische Gleichung)\npH = 3.384  (Gleichung 3. Grades)";
    QTest::newRow("e-2 gets its 1") << "Essigsäure" << 4.75 << keinPKB << "e-2" << "pH(Essigsäure)"
        << "Essigsäure: c = 1e-2 mol/l,  pKS = 4.75\n"
        << "pH = 3.38  (Näherung)\npH = 3.384  (quadratische Gleichung)\npH = 3.384  (Gleichung 3. Grades)";
    QTest::newRow("Ion in the name") << "Ammonium-Ion" << 9.25 << keinPKB << "0.1" << "pH( 'Ammonium-Ion' )"
        << "Ammonium-Ion: c = 0.1 mol/l,  pKS = 9.25\n"
        << "pH = 5.13  (Näherung)\npH = 5.125  (quadratische Gleichung)\npH = 5.125  (Gleichung 3. Grades)";
    QTest::newRow("both pK: the base wins") << "Ampholyt" << 4.0 << 5.0 << "0.1" << "pH(Ampholyt)"
        << "Ampholyt: c = 0.1 mol/l,  pKB = 5\n"
        << "pH = 11.00  (Näherung)\npH = 10.998  (quadratische Gleichung)\npH = 10.998  (Gleichung 3. Grades)";
    // Strong acid: the approximation fails by its nature, both equations give
    // −lg c; the secant starts far off and must still find the positive root.
    QTest::newRow("hydrochloric acid") << "Salzsäure" << -6.0 << keinPKB << "0.1" << "pH(Salzsäure)"
        << "Salzsäure: c = 0.1 mol/l,  pKS = -6\n"
        << "pH = -2.50  (Näherung)\npH = 1.00  (quadratische Gleichung)\npH = 1.00  (Gleichung 3. Grades)";
    // Very dilute: only the cubic equation knows that water keeps the pH below 7.
    QTest::newRow("dilute acid, water matters") << "Essigsäure" << 4.75 << keinPKB << "1e-8" << "pH(Essigsäure)"
        << "Essigsäure: c = 1e-8 mol/l,  pKS = 4.75\n"
        << "pH = 6.38  (Näherung)\npH = 8.00  (quadratische Gleichung)\npH = 6.978  (Gleichung 3. Grades)";
}

void TestPhwert::loesung()
{
    QFETCH(QString, name);
    QFETCH(double, pKS);
    QFETCH(double, pKB);
    QFETCH(QString, c);
    QFETCH(QString, titel);
    QFETCH(QString, eingabe);
    QFETCH(QString, ergebnis);
    const PhErgebnis e = phLoesung(name, pKS, pKB, konzentrationLesen(c));
    QVERIFY(e.fehler.isEmpty());
    QCOMPARE(e.titel, titel);
    QCOMPARE(e.eingabe, eingabe);
    QCOMPARE(e.ergebnis, ergebnis);
}

void TestPhwert::kubischGegenBisektion_data()
{
    QTest::addColumn<double>("pK");
    QTest::addColumn<double>("c");
    QTest::newRow("weak 4.75, 0.1") << 4.75 << 0.1;
    QTest::newRow("very weak 9.21, 1e-3") << 9.21 << 1e-3;
    QTest::newRow("dilute 4.75, 1e-9") << 4.75 << 1e-9;
    QTest::newRow("strong -10, 1") << -10.0 << 1.0;
    QTest::newRow("medium 1.25, 0.5") << 1.25 << 0.5;
    QTest::newRow("pK 14, 1e-6") << 14.0 << 1e-6;
}

void TestPhwert::kubischGegenBisektion()
{
    QFETCH(double, pK);
    QFETCH(double, c);
    // The positive root of x³ + Kx² − (Kc + Kw)x − K·Kw by bisection on lg x,
    // written with the charge balance x = Kw/x + c·K/(K + x) (monotone in x).
    const double k = std::pow(10.0, -pK);
    double unten = -15, oben = 2;
    for (int i = 0; i < 200; ++i) {
        const double m = (unten + oben) / 2, x = std::pow(10.0, m);
        (x - 1e-14 / x - c * k / (k + x) < 0 ? unten : oben) = m;
    }
    const double soll = -(unten + oben) / 2;
    const double ist = -std::log10(kubischeWurzel(pK, c));
    QVERIFY2(std::abs(ist - soll) < 1e-5, qPrintable(QString("%1 statt %2").arg(ist, 0, 'f', 6).arg(soll, 0, 'f', 6)));
}

void TestPhwert::keinErgebnis_data()
{
    QTest::addColumn<double>("pKS");
    QTest::addColumn<double>("pKB");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("fehler");
    const QString konz = "Die Konzentration '%1' ist nicht korrekt.\nBitte eine Zahl größer als 0 eingeben!";
    QTest::newRow("zero") << 4.75 << keinPKB << "0" << konz.arg("0");
    QTest::newRow("negative") << 4.75 << keinPKB << "-0.1" << konz.arg("-0.1");
    QTest::newRow("empty") << 4.75 << keinPKB << "" << konz.arg("");
    QTest::newRow("not a number") << keinPKS << 4.75 << "x" << konz.arg("1x");
    QTest::newRow("no pK at all") << keinPKS << keinPKB << "0.1"
                                  << "Für 'Stoff' ist weder ein pKS- noch ein pKB-Wert angegeben.";
}

void TestPhwert::keinErgebnis()
{
    QFETCH(double, pKS);
    QFETCH(double, pKB);
    QFETCH(QString, c);
    QFETCH(QString, fehler);
    const PhErgebnis e = phLoesung("Stoff", pKS, pKB, konzentrationLesen(c));
    QCOMPARE(e.fehler, fehler);
    QVERIFY(e.ergebnis.isEmpty());
}

void TestPhwert::puffer_data()
{
    QTest::addColumn<QString>("cBase");
    QTest::addColumn<QString>("cSaeure");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("equal concentrations") << "0.1" << "0.1"
        << "Acetat-Ion: c = 0.1 mol/l, pKB = 9.25\nEssigsäure: c = 0.1 mol/l, pKS = 4.75\n"
        << "pH(Puffer) = 4.75  (Puffergleichung)";
    QTest::newRow("ten times the base") << "1" << "0,1"
        << "Acetat-Ion: c = 1 mol/l, pKB = 9.25\nEssigsäure: c = 0.1 mol/l, pKS = 4.75\n"
        << "pH(Puffer) = 5.75  (Puffergleichung)";
    QTest::newRow("acid zero refused") << "0.1" << "0" << QString() << QString();
    QTest::newRow("base empty refused") << "" << "0.1" << QString() << QString();
}

void TestPhwert::puffer()
{
    QFETCH(QString, cBase);
    QFETCH(QString, cSaeure);
    QFETCH(QString, eingabe);
    QFETCH(QString, ergebnis);
    const PhErgebnis e = phPuffer("Acetat-Ion", 9.25, " Essigsäure ", 4.75, konzentrationLesen(cBase),
                                  konzentrationLesen(cSaeure));
    QCOMPARE(e.eingabe, eingabe);
    QCOMPARE(e.ergebnis, ergebnis);
    QCOMPARE(e.fehler.isEmpty(), !eingabe.isNull());
    if (!eingabe.isNull())
        QCOMPARE(e.titel, QString("pH(Puffersystem)"));
}

QTEST_GUILESS_MAIN(TestPhwert)
#include "tst_phwert.moc"
