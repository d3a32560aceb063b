// Axis geometry: label texts (decimals, exponent form), label positions,
// ticks and grid lines of the X axis and the two Y axes.
#include "plot/achse.h"

#include <QTest>

// Checks what plot::xAchse() and plot::yAchse() compute, without drawing anything. A slot with a
// _data partner runs once per row of that table, and QFETCH takes the row's values by column name,
// so names and types must agree on both sides. The expected pixels all rest on one plot area, X
// 310 to 891 and Y 86 to 448 (448 is the bottom). Labels sit at its quarters and ticks at its
// eighths, so moving the area changes nearly all the numbers in the position tests.
class TestAchse : public QObject
{
    Q_OBJECT
private slots:
    void texte_data();
    void texte();
    void xPositionen_data();
    void xPositionen();
    void yPositionen_data();
    void yPositionen();
    void striche();
};

void TestAchse::texte_data()
{
    QTest::addColumn<double>("untere");
    QTest::addColumn<double>("obere");
    // The decimals the axis settles on, not the length of each text: plain labels drop trailing
    // zeros down to two decimals, so with 3 decimals "0.75" stands next to "0.375". The exponent
    // form keeps them all, as in "2.00010E+04" with 5.
    QTest::addColumn<int>("dezimalen");
    QTest::addColumn<QStringList>("soll");
    QTest::newRow("Bereich 1.5: drei Stellen")
        << 0.0 << 1.5 << 3 << QStringList{"0.00", "0.375", "0.75", "1.125", "1.50"};
    // The quarters of 1.508 are 0.377, 0.754 and 1.131, which round to 0.38, 0.75 and 1.13.
    QTest::newRow("Bereich knapp über 1.5: zwei Stellen")
        << 0.0 << 1.508 << 2 << QStringList{"0.00", "0.38", "0.75", "1.13", "1.51"};
    QTest::newRow("kleiner Bereich bei großem Wert: drei Stellen")
        << 7.0 << 7.8 << 3 << QStringList{"7.00", "7.20", "7.40", "7.60", "7.80"};
    QTest::newRow("pH-Bereich")
        << 2.0 << 12.0 << 2 << QStringList{"2.00", "4.50", "7.00", "9.50", "12.00"};
    QTest::newRow("negativer Bereich")
        << -800.0 << -400.0 << 2 << QStringList{"-800.00", "-700.00", "-600.00", "-500.00", "-400.00"};
    QTest::newRow("obere Grenze knapp unter 10000")
        << 0.0 << 9999.0 << 2 << QStringList{"0.00", "2499.75", "4999.50", "7499.25", "9999.00"};
    QTest::newRow("obere Grenze 10000: Exponentform")
        << 0.0 << 10000.0 << 2 << QStringList{"0.00E+00", "2.50E+03", "5.00E+03", "7.50E+03", "1.00E+04"};
    // The labels lie 0.25 apart, which is 0.000025 in the mantissa; with two decimals all five
    // would read 2.00E+04. Rounding the fifth decimal makes the gaps look uneven (2.00003,
    // 2.00005, 2.00008).
    QTest::newRow("große Werte mit kleinem Bereich: so viele Stellen, dass sie sich unterscheiden")
        << 20000.0 << 20001.0 << 5
        << QStringList{"2.00000E+04", "2.00003E+04", "2.00005E+04", "2.00008E+04", "2.00010E+04"};
    QTest::newRow("Bereich unter 0.001: mehr Nachkommastellen")
        << 0.0 << 0.0004 << 4 << QStringList{"0.00", "0.0001", "0.0002", "0.0003", "0.0004"};
    QTest::newRow("winziger Bereich bei 1: Exponentform")
        << 1.0 << 1.000004 << 6
        << QStringList{"1.000000E+00", "1.000001E+00", "1.000002E+00", "1.000003E+00", "1.000004E+00"};
    QTest::newRow("negativer Bereich unter 0.001")
        << -0.0008 << 0.0 << 4 << QStringList{"-0.0008", "-0.0006", "-0.0004", "-0.0002", "0.00"};
    // Upper minus lower limit would be 2e308, beyond the largest double (about 1.8e308), so no
    // label may depend on that difference as an infinite intermediate value.
    QTest::newRow("größte Zahlen: kein INF und kein NAN")
        << -1e308 << 1e308 << 2 << QStringList{"-1.00E+308", "-5.00E+307", "0.00E+00", "5.00E+307", "1.00E+308"};
    QTest::newRow("Bereich der Breite 0 wird um 1 aufgeweitet")
        << 5.0 << 5.0 << 2 << QStringList{"4.00", "4.50", "5.00", "5.50", "6.00"};
}

void TestAchse::texte()
{
    QFETCH(double, untere);
    QFETCH(double, obere);
    QFETCH(int, dezimalen);
    QFETCH(QStringList, soll);
    const plot::Achse x = plot::xAchse(0, untere, obere, false);
    // Both axes get the same limits and must give the same texts in the same order, from the lower
    // limit to the upper one.
    const plot::Achse y = plot::yAchse(-91, 310, untere, obere, Qt::AlignRight, false);
    QCOMPARE(x.dezimalen, dezimalen);
    QCOMPARE(y.dezimalen, dezimalen);
    QStringList xTexte, yTexte;
    for (const auto &t : x.texte)
        xTexte << t.text;
    for (const auto &t : y.texte)
        yTexte << t.text;
    QCOMPARE(xTexte, soll);
    QCOMPARE(yTexte, soll);
    // The equal limits 5 and 5 become 4 to 6, so the first label then carries the value 4, not the
    // limit passed in.
    QCOMPARE(x.texte.first().wert, untere == obere ? untere - 1 : untere);
}

void TestAchse::xPositionen_data()
{
    QTest::addColumn<int>("versatz");
    QTest::addColumn<bool>("rechteAchse");
    QTest::addColumn<int>("zeile");
    QTest::newRow("erste Zeile") << 0 << false << 473;
    QTest::newRow("zweite Zeile ohne rechte Achse bleibt oben") << 14 << false << 473;
    // The offset counts only together with the right axis: 473 + 14 = 487.
    QTest::newRow("zweite Zeile mit rechter Achse") << 14 << true << 487;
}

void TestAchse::xPositionen()
{
    QFETCH(int, versatz);
    QFETCH(bool, rechteAchse);
    QFETCH(int, zeile);
    const plot::Achse a = plot::xAchse(versatz, 0, 8, rechteAchse);
    // Ticks at 310, 455.25, 600.5, 745.75, 891, truncated, minus 16, 17, 19, 19, 21.
    const QVector<QPoint> soll{{294, zeile}, {438, zeile}, {581, zeile}, {726, zeile}, {870, zeile}};
    QVector<QPoint> ist;
    for (const auto &t : a.texte) {
        ist << t.grundlinie;
        // X labels are placed by their baseline point and leave the rectangle null; Y labels are
        // placed by the rectangle.
        QVERIFY(t.rechteck.isNull());
    }
    QCOMPARE(ist, soll);
}

void TestAchse::yPositionen_data()
{
    // Distance from the axis to the left edge of the text box: 310 - 91 = 219 and 891 + 11 = 902.
    QTest::addColumn<int>("textVersatz");
    QTest::addColumn<double>("achseX");
    QTest::addColumn<int>("ausrichtung");
    QTest::addColumn<int>("textX");
    QTest::newRow("linke Achse") << -91 << 310.0 << int(Qt::AlignRight) << 219;
    QTest::newRow("rechte Achse") << 11 << 891.0 << int(Qt::AlignLeft) << 902;
}

void TestAchse::yPositionen()
{
    QFETCH(int, textVersatz);
    QFETCH(double, achseX);
    QFETCH(int, ausrichtung);
    QFETCH(int, textX);
    const plot::Achse a = plot::yAchse(textVersatz, achseX, 0, 8, Qt::Alignment(ausrichtung), true);
    // Ticks at y 448, 357.5, 267, 176.5, 86 (bottom to top), boxes 9 pixels higher.
    const QVector<int> sollY{439, 348, 258, 167, 77};
    QCOMPARE(a.texte.size(), sollY.size());
    for (int i = 0; i < sollY.size(); ++i) {
        // Half pixels are cut off, not rounded up: 357.5 - 9 = 348.5 becomes 348.
        QCOMPARE(a.texte[i].rechteck, QRect(textX, sollY[i], 80, 16));
        QCOMPARE(int(a.texte[i].ausrichtung), ausrichtung);
        QCOMPARE(a.texte[i].wert, 2.0 * i);
    }
    // Grid lines run from their axis to the right edge, so those of the right axis start and end
    // at 891 and have no length.
    for (const QLineF &g : a.gitter) {
        QCOMPARE(g.x1(), achseX);
        QCOMPARE(g.x2(), 891.0);
    }
}

void TestAchse::striche()
{
    const plot::Achse x = plot::xAchse(0, 0, 1, false);
    QCOMPARE(x.striche.size(), 9);
    QCOMPARE(x.striche.first(), QLineF(310, 448, 310, 456));
    QCOMPARE(x.striche.last(), QLineF(891, 448, 891, 456));
    // The nine ticks include both ends of the axis, the seven grid lines leave them out. The first
    // one lies an eighth of the width in: 310 + 581 / 8 = 382.625.
    QCOMPARE(x.gitter.size(), 7);
    QCOMPARE(x.gitter.first(), QLineF(382.625, 448, 382.625, 86));

    const plot::Achse links = plot::yAchse(-91, 310, 0, 1, Qt::AlignRight, false);
    QCOMPARE(links.striche.size(), 9);
    QCOMPARE(links.striche.first(), QLineF(310, 448, 302, 448));
    QCOMPARE(links.gitter.size(), 7);
    // The ticks start at the bottom (448), but the first grid line is the topmost one: 86 + 362 /
    // 8 = 131.25.
    QCOMPARE(links.gitter.first(), QLineF(310, 131.25, 891, 131.25));

    // With the right axis shown, every tick also appears right of the area.
    const plot::Achse mitRechts = plot::yAchse(-91, 310, 0, 1, Qt::AlignRight, true);
    QCOMPARE(mitRechts.striche.size(), 18);
    QVERIFY(mitRechts.striche.contains(QLineF(891, 86, 899, 86)));
}

// Runs without a GUI application, so no display is needed. The .moc include that follows is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestAchse)
#include "tst_achse.moc"
