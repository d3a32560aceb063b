// Molar mass: the formula grammar with its messages, and the sums over the
// delivered element table.
#include "chemistry/molmasse.h"
#include "chemistry/tabelle.h"

#include <QFile>
#include <QtTest>

using namespace chemistry;

class TestMolmasse : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void formel_data();
    void formel();
    void elementTabelle();

private:
    QHash<QString, double> m_massen;
};

void TestMolmasse::initTestCase()
{
    QFile f(QFINDTESTDATA("../resources/datfiles/Elemente.dat"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    for (const QStringList &z : tabelleZerlegen(f.readAll(), 92, 4))
        m_massen.insert(z.value(1), zahlZelle(z.value(3)));
}

void TestMolmasse::formel_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("anzeige");
    QTest::addColumn<double>("soll");          // g/mol; < 0: a message
    QTest::addColumn<QString>("fehlerTitel");
    QTest::addColumn<QString>("fehlerText");
    const double h = 1.008, o = 15.999, cu = 63.546, s = 32.06;
    const QString nochmal = "\n<b>Eingabe wiederholen!</b>";
    QTest::newRow("H2O") << "H2O" << "H2O" << 2 * h + o << "" << "";
    QTest::newRow("5 CuSO4") << "5 CuSO4" << "5 CuSO4" << 5 * (cu + s + 4 * o) << "" << "";
    QTest::newRow("5 H2O") << "5 H2O" << "5 H2O" << 5 * (2 * h + o) << "" << "";
    QTest::newRow("NaCl") << "NaCl" << "NaCl" << 22.990 + 35.45 << "" << "";
    QTest::newRow("KJ is potassium iodide") << "KJ" << "KJ" << 39.098 + 126.90 << "" << "";
    QTest::newRow("C12H22O11") << "C12H22O11" << "C12H22O11" << 12 * 12.011 + 22 * h + 11 * o << "" << "";
    QTest::newRow("blanks inside") << "Ca C O3" << "CaCO3" << 40.078 + 12.011 + 3 * o << "" << "";
    QTest::newRow("Ca(OH)2") << "Ca(OH)2" << "" << -1.0 << "Formel: Ca(OH)2"
                             << "<b>'(' ist kein gültiges Elementsymbol!</b>" + nochmal;
    QTest::newRow("h2o") << "h2o" << "" << -1.0 << "Formel: h2o" << "<b>'h' ist kein gültiges Elementsymbol!</b>" + nochmal;
    QTest::newRow("factor kept out of the parse title") << "2 Na.Cl" << "" << -1.0 << "Formel: Na.Cl"
                                                         << "<b>'.' ist kein gültiges Elementsymbol!</b>" + nochmal;
    QTest::newRow("Xy") << "Xy" << "Xy" << -1.0 << "Formel: Xy"
                        << "<b>Element 'Xy' gehört nicht zum Datenbestand!</b>" + nochmal;
    QTest::newRow("unknown symbol with factor") << "3 NaXy2" << "3 NaXy2" << -1.0 << "Formel: 3 NaXy2"
                                                << "<b>Element 'Xy' gehört nicht zum Datenbestand!</b>" + nochmal;
    QTest::newRow("123") << "123" << "" << -1.0 << "leere Formeleingabe" << "<b>Formeleingabe wiederholen!</b>";
    QTest::newRow("empty") << " " << "" << -1.0 << "leere Formeleingabe" << "<b>Formeleingabe wiederholen!</b>";
}

void TestMolmasse::formel()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, anzeige);
    QFETCH(double, soll);
    QFETCH(QString, fehlerTitel);
    QFETCH(QString, fehlerText);
    const Formel f = formelLesen(eingabe);
    const Molmasse m = f.fehlerTitel.isEmpty() ? molmasseBerechnen(f, m_massen) : Molmasse();
    const QString titel = f.fehlerTitel.isEmpty() ? m.fehlerTitel : f.fehlerTitel;
    const QString text = f.fehlerTitel.isEmpty() ? m.fehlerText : f.fehlerText;
    QCOMPARE(titel, fehlerTitel);
    QCOMPARE(text, fehlerText);
    if (soll > 0) {
        QCOMPARE(f.anzeige, anzeige);
        QVERIFY2(qAbs(m.wert - soll) < 1e-9, qPrintable(QString::number(m.wert, 'g', 12)));
        QCOMPARE(molmasseText(f, m.wert),
                 "\n\n<b>M(" + anzeige + ") = " + QString::number(soll) + " [g/mol]</b>\n");
    }
}

void TestMolmasse::elementTabelle()
{
    // The delivered table: 92 rows from hydrogen to uranium, each symbol
    // once, atomic numbers in order, masses rising but for the known
    // inversions (Ar/K, Co/Ni, Te/I, Th/Pa).
    QFile f(QFINDTESTDATA("../resources/datfiles/Elemente.dat"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QVector<QStringList> z = tabelleZerlegen(f.readAll(), 100, 4);
    QCOMPARE(z.size(), 92);
    QCOMPARE(z.first().value(1), QString("H"));
    QCOMPARE(z.last().value(0), QString("Uran"));
    QSet<QString> symbole;
    const QStringList umkehr = {"K", "Ni", "I", "Pa"};
    for (int i = 0; i < z.size(); ++i) {
        QCOMPARE(z[i].size(), 4);
        QCOMPARE(ganzzahlZelle(z[i][2]), i + 1);
        symbole.insert(z[i][1]);
        if (i > 0 && !umkehr.contains(z[i][1]))
            QVERIFY2(zahlZelle(z[i][3]) > zahlZelle(z[i - 1][3]), qPrintable(z[i][1]));
    }
    QCOMPARE(symbole.size(), 92);
}

QTEST_GUILESS_MAIN(TestMolmasse)
#include "tst_molmasse.moc"
