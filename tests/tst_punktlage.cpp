// Marker placement: corners and the inside test at the edges of the plot
// area, which values get a marker (curves, hidden curves), the two mappings
// of the right-axis mode, and the texts of a marker.
#include "data/kurvenspeicher.h"
#include "plot/punktlage.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {
// Bit k of the mask hides curve k, counted from 0: mask 1 hides the first curve, mask 2 gives
// {false, true, false, false} and hides the second.
std::array<bool, 4> verborgen(int maske)
{
    return {{bool(maske & 1), bool(maske & 2), bool(maske & 4), bool(maske & 8)}};
}
} // namespace

// QTest fills the rows of a test from the slot with the same name plus _data; infoText has no such
// partner and runs once. Q_OBJECT in a .cpp file is what makes the .moc include at the end
// necessary.
class TestPunktlage : public QObject
{
    Q_OBJECT
private slots:
    void ecke_data();
    void ecke();
    void platzieren_data();
    void platzieren();
    void rechteAchse_data();
    void rechteAchse();
    void tooltip_data();
    void tooltip();
    void infoText();
};

// The rows with a corner fit one rule, with t as half the size: x = 310 + int(px - t), y = 86 +
// int(py - t). For the middle of the plot, 290.5 - 3 = 287.5 is cut to 287 and gives 597, and 181
// - 3 = 178 gives 264.
void TestPunktlage::ecke_data()
{
    QTest::addColumn<double>("px");
    QTest::addColumn<double>("py");
    QTest::addColumn<double>("groesse");
    QTest::addColumn<bool>("gesetzt");
    QTest::addColumn<QPoint>("soll");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("Ursprung, Größe 6") << 0.0 << 0.0 << 6.0 << true << QPoint(307, 83);
    QTest::newRow("Mitte") << 290.5 << 181.0 << 6.0 << true << QPoint(597, 264);
    QTest::newRow("x auf xMax wird gesetzt") << 581.0 << 100.0 << 6.0 << true << QPoint(888, 183);
    // 583.9 - 3 = 580.9 is cut to 580, which gives 890. At 584.0 the corner would be 891, and the
    // next row expects that to be refused.
    QTest::newRow("x knapp unter xMax + t wird gesetzt") << 583.9 << 100.0 << 6.0 << true << QPoint(890, 183);
    QTest::newRow("x auf xMax + t nicht") << 584.0 << 100.0 << 6.0 << false << QPoint();
    QTest::newRow("y auf yMin wird gesetzt") << 100.0 << 362.0 << 6.0 << true << QPoint(407, 445);
    // The same limit downwards: 364.9 - 3 = 361.9 is cut to 361 and gives 447, while 365.0 would
    // give 448.
    QTest::newRow("y knapp unter yMin - t wird gesetzt") << 100.0 << 364.9 << 6.0 << true << QPoint(407, 447);
    QTest::newRow("y unter yMin - t nicht") << 100.0 << 365.0 << 6.0 << false << QPoint();
    // int() truncates toward zero: the left edge lets a little more through.
    QTest::newRow("links knapp außerhalb, abgeschnitten") << -0.9 << 10.0 << 6.0 << true << QPoint(307, 93);
    // -1 - 3 = -4 would give 306, one pixel left of the smallest accepted corner; -0.9 - 3 = -3.9
    // is still cut to -3 and so to 307.
    QTest::newRow("links einen Pixel außerhalb nicht") << -1.0 << 10.0 << 6.0 << false << QPoint();
    QTest::newRow("oben einen Pixel außerhalb nicht") << 10.0 << -1.0 << 6.0 << false << QPoint();
    // An odd size shows where the cut happens: 0 - 2.5 is cut to -2 and gives 84, whereas cutting
    // 86 - 2.5 = 83.5 would give 83.
    QTest::newRow("Größe 5: xMax wird gesetzt") << 581.0 << 0.0 << 5.0 << true << QPoint(888, 84);
    QTest::newRow("Größe 5: rechter Rand bei 889") << 582.4 << 0.0 << 5.0 << true << QPoint(889, 84);
    // 582.5 - 2.5 = 580 gives 890, a corner that size 6 still accepts. The right limit therefore
    // moves with the size.
    QTest::newRow("Größe 5: 890 liegt außerhalb") << 582.5 << 0.0 << 5.0 << false << QPoint();
    QTest::newRow("Größe 10: Ursprung") << 0.0 << 0.0 << 10.0 << true << QPoint(305, 81);
    // 1e12 does not fit into an int and converting it is undefined, so the range has to be checked
    // on the double before the cast.
    QTest::newRow("weit außerhalb, kein int-Überlauf") << 1e12 << 0.0 << 6.0 << false << QPoint();
    QTest::newRow("weit links außerhalb") << -1e12 << 0.0 << 6.0 << false << QPoint();
    // Ordered comparisons with NaN are false, so a check written as "outside if px > limit" would
    // let it pass.
    QTest::newRow("kein Zahlenwert") << nan << 0.0 << 6.0 << false << QPoint();
}

void TestPunktlage::ecke()
{
    QFETCH(double, px);
    QFETCH(double, py);
    QFETCH(double, groesse);
    QFETCH(bool, gesetzt);
    QFETCH(QPoint, soll);
    const auto e = plot::punktEcke(px, py, groesse);
    QCOMPARE(bool(e), gesetzt);
    // Without a corner there is nothing to dereference, so the position is compared for set rows
    // alone.
    if (gesetzt)
        QCOMPARE(*e, soll);
}

void TestPunktlage::platzieren_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    // Start and end index of each curve in turn. Ends are inclusive, except that the last one
    // equals the number of values: {0, 4, 5, 8} means indexes 0 to 4 and 5 to 7.
    QTest::addColumn<QVector<int>>("bereiche");
    QTest::addColumn<int>("verborgenMaske");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<QVector<int>>("sollIndex");
    QTest::addColumn<QVector<int>>("sollKurve");
    // xMin is 0 and Y runs from 0 to 10 in every row.
    const QVector<double> acht{0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("eine Kurve, alle innen")
        << acht << acht << QVector<int>{0, 8} << 0 << 7.0
        << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7} << QVector<int>{0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("zwei Kurven aus 5 und 3 Werten")
        << acht << acht << QVector<int>{0, 4, 5, 8} << 0 << 7.0
        << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7} << QVector<int>{0, 0, 0, 0, 0, 1, 1, 1};
    QTest::newRow("drei Kurven")
        << QVector<double>{0, 1, 2, 3, 4, 5, 6} << QVector<double>{0, 1, 2, 3, 4, 5, 6}
        << QVector<int>{0, 1, 2, 3, 4, 7} << 0 << 7.0
        << QVector<int>{0, 1, 2, 3, 4, 5, 6} << QVector<int>{0, 0, 1, 1, 2, 2, 2};
    QTest::newRow("Kurve 2 verborgen")
        << acht << acht << QVector<int>{0, 4, 5, 8} << 2 << 7.0
        << QVector<int>{0, 1, 2, 3, 4} << QVector<int>{0, 0, 0, 0, 0};
    // The remaining markers keep their value index 5 to 7 and curve index 1; hiding a curve must
    // not renumber what follows it.
    QTest::newRow("Kurve 1 verborgen")
        << acht << acht << QVector<int>{0, 4, 5, 8} << 1 << 7.0
        << QVector<int>{5, 6, 7} << QVector<int>{1, 1, 1};
    // 58.1 pixels per unit: 3 pixels (t for size 6) are 0.0516 units.
    QTest::newRow("Wert auf xMax gesetzt, knapp über xMax + t nicht")
        << QVector<double>{0, 5, 10, 10.06} << QVector<double>{1, 1, 1, 1} << QVector<int>{0, 4} << 0 << 10.0
        << QVector<int>{0, 1, 2} << QVector<int>{0, 0, 0};
    // The values themselves lie inside the plot area, so an empty result can come from the missing
    // ranges alone.
    QTest::newRow("keine Bereiche, keine Punkte")
        << acht << acht << QVector<int>{} << 0 << 7.0 << QVector<int>{} << QVector<int>{};
}

void TestPunktlage::platzieren()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(QVector<int>, bereiche);
    QFETCH(int, verborgenMaske);
    QFETCH(double, xMax);
    QFETCH(QVector<int>, sollIndex);
    QFETCH(QVector<int>, sollKurve);
    const plot::Abbildung a = plot::Abbildung::normal(0, xMax, 0, 10);
    const auto cache = plot::pixelVersatz(x, y, bereiche, a);
    QCOMPARE(cache.x.size(), x.size());
    const std::vector<plot::Ecke> ecken = plot::punktEcken(x, y, bereiche, verborgen(verborgenMaske), a, 6.0);
    // One entry per value, set or not. The loop below relies on this when it takes the position in
    // the list as the value index.
    QCOMPARE(int(ecken.size()), x.size());
    QVector<int> index, kurve;
    for (int i = 0; i < x.size(); ++i) {
        if (!ecken[std::size_t(i)].gesetzt())
            continue;
        index << i;
        kurve << data::kurveVonIndex(bereiche, i);
        // Placing all values at once and placing a single one must agree to the pixel, so the
        // corner is computed again from the cached offset.
        QCOMPARE(ecken[std::size_t(i)].punkt(), *plot::punktEcke(cache.x[i], cache.y[i], 6.0));
    }
    QCOMPARE(index, sollIndex);
    QCOMPARE(kurve, sollKurve);
}

void TestPunktlage::rechteAchse_data()
{
    QTest::addColumn<bool>("rechteAchse");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("sollPx");
    QTest::addColumn<double>("sollPy");
    // Curve 1: X 0..10, Y 0..14; curve 2: X 100..200, Y -5..5.
    QTest::newRow("rechte Achse: Kurve 1 Anfang links unten") << true << 0 << 0.0 << 362.0;
    QTest::newRow("rechte Achse: Kurve 1 Ende rechts oben") << true << 2 << 581.0 << 0.0;
    QTest::newRow("rechte Achse: Kurve 2 Anfang links unten") << true << 3 << 0.0 << 362.0;
    QTest::newRow("rechte Achse: Kurve 2 Mitte") << true << 4 << 290.5 << 181.0;
    QTest::newRow("rechte Achse: Kurve 2 Ende rechts oben") << true << 5 << 581.0 << 0.0;
    // On shared axes X runs over 0..200 and Y over -5..15, so the value (10, 14) lies at 10 / 200
    // * 581 = 29.05 and (15 - 14) / 20 * 362 = 18.1. Pixel Y grows downwards.
    QTest::newRow("gemeinsame Achsen: Kurve 1 Ende") << false << 2 << 29.05 << 18.1;
    QTest::newRow("gemeinsame Achsen: Kurve 2 Ende") << false << 5 << 581.0 << 181.0;
}

void TestPunktlage::rechteAchse()
{
    QFETCH(bool, rechteAchse);
    QFETCH(int, index);
    QFETCH(double, sollPx);
    QFETCH(double, sollPy);
    const QVector<double> x{0, 5, 10, 100, 150, 200};
    const QVector<double> y{0, 7, 14, -5, 0, 5};
    const QVector<int> bereiche{0, 2, 3, 6};
    // The limits come as X and Y of curve 1, then X and Y of curve 2. With them the value (150, 0)
    // of curve 2 lands in the middle, at (290.5, 181).
    const plot::Abbildung a = rechteAchse
        ? plot::Abbildung::mitRechterAchse(0, 10, 0, 14, 100, 200, -5, 5)
        : plot::Abbildung::normal(0, 200, -5, 15);
    const auto cache = plot::pixelVersatz(x, y, bereiche, a);
    // Offsets such as 29.05 have no exact binary form, hence the tolerance. 17 significant digits
    // in the message are enough to tell any two doubles apart.
    QVERIFY2(std::abs(cache.x[index] - sollPx) < 1e-9, qPrintable(QString::number(cache.x[index], 'g', 17)));
    QVERIFY2(std::abs(cache.y[index] - sollPy) < 1e-9, qPrintable(QString::number(cache.y[index], 'g', 17)));
    // The markers sit on the same offsets.
    const std::vector<plot::Ecke> ecken = plot::punktEcken(x, y, bereiche, verborgen(0), a, 6.0);
    QCOMPARE(ecken[std::size_t(index)].punkt(), *plot::punktEcke(cache.x[index], cache.y[index], 6.0));
}

void TestPunktlage::tooltip_data()
{
    QTest::addColumn<int>("wertNr");
    QTest::addColumn<int>("kurve");
    QTest::addColumn<int>("kurvenAnzahl");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("soll");
    // wertNr counts from 1 but kurve from 0, so the text shows kurve + 1. With a single curve the
    // curve number and colour are left out.
    QTest::newRow("eine Kurve: ohne Kurvenangabe")
        << 3 << 0 << 1 << 1.5 << 7.25 << QString("3. Messwert\n    X-Wert: 1.5\n    Y-Wert: 7.25");
    QTest::newRow("zwei Kurven, Kurve 1")
        << 1 << 0 << 2 << 0.0 << -3.0 << QString("1. Messwert, Kurve 1, blau\n    X-Wert: 0\n    Y-Wert: -3");
    QTest::newRow("Kurve 2 grün")
        << 6 << 1 << 2 << 2.0 << 4.0 << QString("6. Messwert, Kurve 2, grün\n    X-Wert: 2\n    Y-Wert: 4");
    QTest::newRow("Kurve 3 hellblau")
        << 12 << 2 << 3 << 2.0 << 4.0 << QString("12. Messwert, Kurve 3, hellblau\n    X-Wert: 2\n    Y-Wert: 4");
    // Six significant digits: 1234567 needs seven before the point and therefore switches to the
    // exponent form 1.23457e+06.
    QTest::newRow("Kurve 4 hellgrün, sechs signifikante Stellen")
        << 40 << 3 << 4 << 3.14159265 << 1234567.0
        << QString("40. Messwert, Kurve 4, hellgrün\n    X-Wert: 3.14159\n    Y-Wert: 1.23457e+06");
}

void TestPunktlage::tooltip()
{
    QFETCH(int, wertNr);
    QFETCH(int, kurve);
    QFETCH(int, kurvenAnzahl);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, soll);
    QCOMPARE(plot::punktTooltip(wertNr, kurve, kurvenAnzahl, x, y), soll);
}

void TestPunktlage::infoText()
{
    QCOMPARE(plot::punktInfoText(5, 2.5, 7.0), QString("5. Messwert\n\nX: 2.5  Y: 7"));
    // Leading zeros do not count as significant digits, so six digits of 0.000123456789 remain as
    // 0.000123457, still without an exponent.
    QCOMPARE(plot::punktInfoText(101, 0.000123456789, -12.5), QString("101. Messwert\n\nX: 0.000123457  Y: -12.5"));
}

// Placement and texts need no window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestPunktlage)
#include "tst_punktlage.moc"
