// Right-axis ranges: the copies and extremes of curve 1 and curve 2, and the
// cases in which the mode is not possible.
#include "plot/rechteachse.h"

#include <QTest>

// Each test takes its rows from the _data function of the same name. The valid splits hold four
// indices: the first and last value of curve 1, both included, then the first value of curve 2 and
// the index one past its end. bereiche() checks ranges and copies for such splits, nichtMoeglich()
// expects an empty result for unsuitable ones.
class TestRechteachse : public QObject
{
    Q_OBJECT
private slots:
    void bereiche_data();
    void bereiche();
    void nichtMoeglich_data();
    void nichtMoeglich();
};

void TestRechteachse::bereiche_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<QVector<int>>("bereiche");
    QTest::addColumn<QVector<double>>("sollK1");      // k1XMin, k1XMax, k1YMin, k1YMax
    QTest::addColumn<QVector<double>>("sollK2");      // x2Min, x2Max, y2Min, y2Max
    QTest::addColumn<int>("anzahl1");
    QTest::addColumn<int>("anzahl2");
    // With {0, 2, 3, 6} curve 1 is indices 0 to 2 and curve 2 indices 3 to 5, three values each.
    QTest::newRow("zwei Kurven aus 3 und 3 Werten")
        << QVector<double>{0, 5, 10, 100, 150, 200} << QVector<double>{3, 1, 2, -5, 9, 0}
        << QVector<int>{0, 2, 3, 6}
        << QVector<double>{0, 10, 1, 3} << QVector<double>{100, 200, -5, 9} << 3 << 3;
    // The first and last x of curve 1 are 4 and 2, its extremes -1 and 7, so reading only the ends
    // of a curve fails here.
    QTest::newRow("Extremwerte mitten in der Kurve, Kurve 2 fallend")
        << QVector<double>{4, -1, 7, 2, 30, 20, 10} << QVector<double>{0.5, 0.25, 0.75, 1, 8, 6, 7}
        << QVector<int>{0, 3, 4, 7}
        << QVector<double>{-1, 7, 0.25, 1} << QVector<double>{10, 30, 6, 8} << 4 << 3;
    QTest::newRow("Kurven aus je einem Wert")
        << QVector<double>{1, 2} << QVector<double>{3, 4} << QVector<int>{0, 0, 1, 2}
        << QVector<double>{1, 1, 3, 3} << QVector<double>{2, 2, 4, 4} << 1 << 1;
    // Index 3 belongs to neither curve; its 99 would turn up as a maximum if the gap were counted.
    QTest::newRow("Aufteilung nach dem Löschen mit Lücke")
        << QVector<double>{1, 2, 3, 99, 5, 6} << QVector<double>{1, 2, 3, 99, 5, 6} << QVector<int>{0, 2, 4, 6}
        << QVector<double>{1, 3, 1, 3} << QVector<double>{5, 6, 5, 6} << 3 << 2;
}

void TestRechteachse::bereiche()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(QVector<int>, bereiche);
    QFETCH(QVector<double>, sollK1);
    QFETCH(QVector<double>, sollK2);
    QFETCH(int, anzahl1);
    QFETCH(int, anzahl2);
    const auto r = plot::rechteAchseBerechnen(x, y, bereiche);
    // Has to come first, as the comparisons below dereference r.
    QVERIFY(r);
    // The inner parentheses keep the commas of the braced list from splitting the macro arguments.
    QCOMPARE((QVector<double>{r->k1XMin, r->k1XMax, r->k1YMin, r->k1YMax}), sollK1);
    QCOMPARE((QVector<double>{r->x2Min, r->x2Max, r->y2Min, r->y2Max}), sollK2);
    QCOMPARE(r->k1XWerte, x.mid(bereiche[0], anzahl1));
    QCOMPARE(r->k1YWerte, y.mid(bereiche[0], anzahl1));
    QCOMPARE(r->k2XWerte, x.mid(bereiche[2], anzahl2));
    QCOMPARE(r->k2YWerte, y.mid(bereiche[2], anzahl2));
}

void TestRechteachse::nichtMoeglich_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QVector<int>>("bereiche");
    QTest::newRow("eine Kurve") << 6 << QVector<int>{0, 6};
    QTest::newRow("drei Kurven") << 6 << QVector<int>{0, 1, 2, 3, 4, 6};
    QTest::newRow("keine Bereiche") << 6 << QVector<int>{};
    // Curve 2 starts and ends at 6, so it has no value.
    QTest::newRow("Kurve 2 leer") << 6 << QVector<int>{0, 5, 6, 6};
    // Curve 2 would end at 9 with only six values present.
    QTest::newRow("Bereich hinter den Werten") << 6 << QVector<int>{0, 4, 5, 9};
    QTest::newRow("keine Werte") << 0 << QVector<int>{0, 0, 1, 1};
}

void TestRechteachse::nichtMoeglich()
{
    QFETCH(int, anzahl);
    QFETCH(QVector<int>, bereiche);
    const QVector<double> werte(anzahl, 1.0);
    QVERIFY(!plot::rechteAchseBerechnen(werte, werte, bereiche));
}

QTEST_GUILESS_MAIN(TestRechteachse)
#include "tst_rechteachse.moc"
