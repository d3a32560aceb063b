// The result line of the equivalence-point evaluations in the status bar.
#include "evaluation/ergebniszeile.h"

#include <QtTest>

// Compares the complete text from evaluation::ergebnisZeile with a literal for each row, so a
// change in spacing, separators or decimals fails the test. The rows differ in which optional
// parts are present: units and line equations.
class TestErgebniszeile : public QObject
{
    Q_OBJECT
private slots:
    void zeile_data();
    void zeile();
};

void TestErgebniszeile::zeile_data()
{
    QTest::addColumn<QString>("methode");
    QTest::addColumn<QPointF>("aep");
    QTest::addColumn<QString>("xEinheit");
    QTest::addColumn<QString>("yEinheit");
    QTest::addColumn<QStringList>("gleichungen");
    QTest::addColumn<QString>("soll");
    // Both coordinates get two decimals, so 10 becomes 10.00 and 8.725 becomes 8.73. Without
    // equations no separator follows.
    QTest::newRow("Steigung, ml und pH") << "ÄP (Steigung)" << QPointF(10, 8.725) << "ml" << "pH" << QStringList()
                                         << "ÄP (Steigung): X = 10.00 ml,  Y = 8.73 pH";
    // The equations come in with four leading spaces, which must be gone once they are joined with
    // bars.
    QTest::newRow("drei Geraden mit Gleichungen")
        << "ÄP" << QPointF(9.987, 8.5) << "ml" << "pH"
        << QStringList{"    Y1 = 0.1 * X + 4", "    Y2 = 2 * X - 11", "    Y3 = 0.05 * X + 11.5"}
        << "ÄP: X = 9.99 ml,  Y = 8.50 pH   |   Y1 = 0.1 * X + 4   |   Y2 = 2 * X - 11   |   Y3 = 0.05 * X + 11.5";
    // An empty unit and the placeholder --- are both dropped together with the space before them.
    QTest::newRow("ohne Einheit und Platzhalter") << "ÄP" << QPointF(-2.5, 0) << "" << "---" << QStringList()
                                                  << "ÄP: X = -2.50,  Y = 0.00";
}

void TestErgebniszeile::zeile()
{
    QFETCH(QString, methode);
    QFETCH(QPointF, aep);
    QFETCH(QString, xEinheit);
    QFETCH(QString, yEinheit);
    QFETCH(QStringList, gleichungen);
    QFETCH(QString, soll);
    QCOMPARE(evaluation::ergebnisZeile(methode, aep, xEinheit, yEinheit, gleichungen), soll);
}

QTEST_GUILESS_MAIN(TestErgebniszeile)
#include "tst_ergebniszeile.moc"
