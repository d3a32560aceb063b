// Fitting the simulation to a titration curve: pKS and concentration from
// computed curves with and without noise, a second pKS, the example files,
// and curves on which the fit must give up with a reason.
#include "chemistry/anpassung.h"

#include "chemistry/simulation.h"
#include "data/nativdatei.h"
#include "titration.h"

#include <QtTest>

#include <cmath>

using namespace chemistry;

namespace {
AnpassungsEingabe eingabe(const QVector<double> &x, const QVector<double> &y, bool zweite = false)
{
    AnpassungsEingabe e;
    e.xMl = x;
    e.ph = y;
    e.zweiteStufe = zweite;
    return startwerte(e);
}

QString beispiel(const QString &name)
{
    return QStringLiteral(QT_TESTCASE_SOURCEDIR "/../resources/beispiele/") + name;
}
} // namespace

class TestAnpassung : public QObject
{
    Q_OBJECT
private slots:
    void einstufig_data();
    void einstufig();
    void zweistufig();
    void beispielDateien_data();
    void beispielDateien();
    void aufgeben_data();
    void aufgeben();
};

void TestAnpassung::einstufig_data()
{
    QTest::addColumn<double>("pKS");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("rauschen");
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<double>("tolPK");
    QTest::addColumn<double>("tolC");      // relative
    QTest::newRow("Essigsäure ohne Rauschen") << 4.76 << 0.1 << 0.0 << 1u << 1e-3 << 1e-3;
    QTest::newRow("Essigsäure, 0,02 pH, Keim 1") << 4.76 << 0.1 << 0.02 << 1u << 0.05 << 0.02;
    QTest::newRow("Essigsäure, 0,02 pH, Keim 2") << 4.76 << 0.1 << 0.02 << 2u << 0.05 << 0.02;
    QTest::newRow("Essigsäure, 0,02 pH, Keim 20261215") << 4.76 << 0.1 << 0.02 << 20261215u << 0.05 << 0.02;
    QTest::newRow("Ameisensäure 0,05 mol/l ohne Rauschen") << 3.75 << 0.05 << 0.0 << 1u << 1e-3 << 1e-3;
    QTest::newRow("pKS 6,5, 0,08 mol/l, 0,02 pH") << 6.5 << 0.08 << 0.02 << 3u << 0.05 << 0.02;
}

void TestAnpassung::einstufig()
{
    QFETCH(double, pKS);
    QFETCH(double, c);
    QFETCH(double, rauschen);
    QFETCH(unsigned, seed);
    QFETCH(double, tolPK);
    QFETCH(double, tolC);
    const titration::Kurve k = titration::essigsaeureFein(0.1, rauschen, seed, pKS, c);
    const Anpassung a = simulationAnpassen(eingabe(k.ml, k.ph));
    QVERIFY2(a.konvergiert, qPrintable(a.fehler));
    QVERIFY2(std::abs(a.pK1 - pKS) <= tolPK, qPrintable(QString::number(a.pK1, 'g', 10)));
    QVERIFY2(std::abs(a.c / c - 1) <= tolC, qPrintable(QString::number(a.c, 'g', 10)));
    QCOMPARE(a.pK2, 0.0);
    if (rauschen > 0) {
        // The errors fit the noise: the spread is the noise, the true values
        // lie within four standard errors.
        QVERIFY2(std::abs(a.streuung / rauschen - 1) < 0.15, qPrintable(QString::number(a.streuung)));
        QVERIFY2(a.pK1Fehler > 0 && std::abs(a.pK1 - pKS) < 4 * a.pK1Fehler, qPrintable(QString::number(a.pK1Fehler)));
        QVERIFY2(a.cFehler > 0 && std::abs(a.c - c) < 4 * a.cFehler, qPrintable(QString::number(a.cFehler)));
    } else {
        QVERIFY(a.streuung < 1e-3);
    }
}

void TestAnpassung::zweistufig()
{
    // A diprotic acid as the simulation computes it (pH to 2 decimals).
    SimEingabe s;
    s.pK1 = 4.2;
    s.pK2 = 7.0;
    s.cTitrand = 0.05;
    const SimKurve k = simulieren(s);
    QVERIFY(k.konvergiert);
    const Anpassung a = simulationAnpassen(eingabe(k.xMl, k.ph, true));
    QVERIFY2(a.konvergiert, qPrintable(a.fehler));
    QVERIFY2(std::abs(a.pK1 - 4.2) < 0.05, qPrintable(QString::number(a.pK1)));
    QVERIFY2(std::abs(a.pK2 - 7.0) < 0.05, qPrintable(QString::number(a.pK2)));
    QVERIFY2(std::abs(a.c / 0.05 - 1) < 0.02, qPrintable(QString::number(a.c)));
    QVERIFY(a.pK2Fehler > 0);
}

void TestAnpassung::beispielDateien_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<double>("pKS");      // < 0: not checked (X in seconds)
    QTest::newRow("Essigsäure mit Natronlauge") << beispiel("essigsaeure_natronlauge.vxl") << 4.76;
    QTest::newRow("2-Kanalmessung, pH gegen Zeit")
        << beispiel("zweiKanal_05.12.2023_10.15/zweiKanal-1.vxl") << -1.0;
}

void TestAnpassung::beispielDateien()
{
    QFETCH(QString, datei);
    QFETCH(double, pKS);
    const data::NativDatei d = data::ladeNativDatei(datei);
    QVERIFY2(d.ok(), qPrintable(d.fehler.text));
    const Anpassung a = simulationAnpassen(eingabe(d.x, d.y));
    QVERIFY2(a.konvergiert, qPrintable(a.fehler));
    // Seconds taken for ml dilute the model wrongly; only the ml curve must
    // follow the values closely.
    if (pKS > 0) {
        QVERIFY2(a.streuung < 0.05, qPrintable(QString::number(a.streuung)));
        QVERIFY2(std::abs(a.pK1 - pKS) < 0.1, qPrintable(QString::number(a.pK1)));
        QVERIFY2(std::abs(a.c / 0.1 - 1) < 0.03, qPrintable(QString::number(a.c)));
    }
}

void TestAnpassung::aufgeben_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<QString>("fehlerBeginn");
    const QVector<double> x{0, 1, 2, 3, 4, 5, 6};
    QTest::newRow("konstant") << x << QVector<double>(7, 7.0) << "Die Kurve liefert keine Startwerte";
    QTest::newRow("3 Werte") << QVector<double>{0, 1, 2} << QVector<double>{3, 4, 9} << "Für die Anpassung";
    QTest::newRow("keine Zahl") << x << QVector<double>{3, 4, 5, qQNaN(), 9, 10, 11} << "Die Kurve enthält";
    // A falling curve (a base titrated with acid) is no acid curve: c from
    // its step, pKS from its start, and the model cannot follow it.
    QVector<double> fallend;
    for (double v : titration::essigsaeureFein(0.5).ph)
        fallend << 14 - v;
    QVector<double> xf;
    for (int i = 0; i <= 40; ++i)
        xf << i * 0.5;
    QTest::newRow("fallende Kurve") << xf << fallend << "Die ";
}

void TestAnpassung::aufgeben()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(QString, fehlerBeginn);
    const Anpassung a = simulationAnpassen(eingabe(x, y));
    QVERIFY(!a.konvergiert);
    QVERIFY2(a.fehler.startsWith(fehlerBeginn), qPrintable(a.fehler));
}

QTEST_GUILESS_MAIN(TestAnpassung)
#include "tst_anpassung.moc"
