// Content of a titrated sample: the worked example, decimal commas, and the
// inputs that give a message instead of a result.
#include "chemistry/gehalt.h"

#include <QtTest>

using namespace chemistry;

// Runs gehaltBerechnen() once per table row and compares title, text and both result lines. A row
// expects either the two lines or an error title, never both. The expected numbers follow from c =
// c_M · V_ÄP · b_M / (V_P · b_P), and the content is c · M.
class TestGehalt : public QObject
{
    Q_OBJECT
private slots:
    void gehalt_data();
    void gehalt();
};

void TestGehalt::gehalt_data()
{
    QTest::addColumn<QString>("massPKS");
    QTest::addColumn<QString>("probePKS");
    QTest::addColumn<int>("bMass");
    QTest::addColumn<int>("bProbe");
    QTest::addColumn<QStringList>("felder");    // c_M, V_ÄP, V_P, M
    QTest::addColumn<QString>("zeile1");
    QTest::addColumn<QString>("zeile2");
    QTest::addColumn<QString>("fehlerTitel");
    // 0.1 · 12.5 · 1 / (10 · 2) = 0.0625 mol/l, times 98.08 gives 6.13 g/l.
    QTest::newRow("NaOH against sulfuric acid") << "" << "-3" << 1 << 2 << QStringList{"0.1", "12.5", "10", "98.08"}
        << "c(Probe) = 0.0625 [mol/l]" << "   Gehalt = 6.13 [g/l]" << "";
    QTest::newRow("HCl against ammonia, commas") << "-6" << "" << 1 << 1 << QStringList{"0,1", "8,4", "20", "17,03"}
        << "c(Probe) = 0.042 [mol/l]" << "   Gehalt = 0.71526 [g/l]" << "";
    // Both basicities are 2 and cancel out: 0.05 · 10 / 25 = 0.02 mol/l.
    QTest::newRow("sulfuric acid against Ca(OH)2") << "-3" << "" << 2 << 2 << QStringList{"0.05", "10", "25", "74.09"}
        << "c(Probe) = 0.02 [mol/l]" << "   Gehalt = 1.4818 [g/l]" << "";
    QTest::newRow("two acids") << "4.75" << "4.75" << 1 << 1 << QStringList{"0.1", "10", "10", "60"} << "" << ""
                               << "Fehler bei Auswahl";
    QTest::newRow("two bases") << "" << "" << 1 << 1 << QStringList{"0.1", "10", "10", "60"} << "" << ""
                               << "Fehler bei Auswahl";
    QTest::newRow("sample volume empty") << "" << "4.75" << 1 << 1 << QStringList{"0.1", "10", "", "60"} << "" << ""
                                         << "Fehler bei Eingabe";
    // The basicity of the sample is in the divisor, so 0 has to be refused before the calculation.
    QTest::newRow("sample basicity 0") << "" << "4.75" << 1 << 0 << QStringList{"0.1", "10", "10", "60"} << "" << ""
                                       << "Fehler bei Eingabe";
}

void TestGehalt::gehalt()
{
    QFETCH(QString, massPKS);
    QFETCH(QString, probePKS);
    QFETCH(int, bMass);
    QFETCH(int, bProbe);
    QFETCH(QStringList, felder);
    QFETCH(QString, zeile1);
    QFETCH(QString, zeile2);
    QFETCH(QString, fehlerTitel);
    // All four fields are strings, so the compiler would not notice two swapped ones. Each row
    // needs exactly this order and four entries.
    GehaltEingabe e{massPKS, probePKS, bMass, bProbe, felder[0], felder[1], felder[2], felder[3]};
    const GehaltErgebnis r = gehaltBerechnen(e);
    QCOMPARE(r.fehlerTitel, fehlerTitel);
    QCOMPARE(r.zeile1, zeile1);
    QCOMPARE(r.zeile2, zeile2);
    if (fehlerTitel == "Fehler bei Auswahl")
        QCOMPARE(r.fehlerText, QString("Maßlösung und Probelösung sind von gleicher Art.\n"
                                       "Bitte Auswahl überprüfen und erneut vornehmen!"));
    // Covers the input errors too, whose wording is not compared: a text must be there exactly
    // when there is a title.
    QCOMPARE(r.fehlerText.isEmpty(), fehlerTitel.isEmpty());
}

QTEST_GUILESS_MAIN(TestGehalt)
#include "tst_gehalt.moc"
