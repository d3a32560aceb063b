// Axis limits and units: the one-step rule of the scaling sliders, the
// 100 ml time and the conversion of seconds to ml, and label units.
#include "editing/grenzen.h"

#include <QTest>

using editing::Bereich;

// Checks the calculations behind limits and units as plain functions, without a window. The slider
// rule is split in two: schieberRichtung turns the remembered and the new position into a
// direction, and schieberSchritt applies one step in that direction or returns nothing. The time
// text is read by zeit100mlLesen, and its result is what sekundenInMl needs for the conversion.
// Refusals come back as an empty optional, which the tables write as 0 or false.
class TestGrenzen : public QObject
{
    Q_OBJECT
private slots:
    void schieber_data();
    void schieber();
    void ySchritt_data();
    void ySchritt();
    void zeit100ml_data();
    void zeit100ml();
    void sekundenInMl();
    void einheit_data();
    void einheit();
};

void TestGrenzen::schieber_data()
{
    // a sequence of slider positions applied to the X range 0..20, step 1
    QTest::addColumn<QVector<int>>("positionen");
    // The expected limits apply after the whole sequence, not after each position.
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::newRow("0 to 1 narrows by 2 in total") << QVector<int>{1} << 1.0 << 19.0;
    // The size of the jump does not count: 1 gives 1..19, and 5 is higher than 1, so one more step
    // gives 2..18.
    QTest::newRow("then a jump to 5 narrows once more") << QVector<int>{1, 5} << 2.0 << 18.0;
    QTest::newRow("back to 0 changes nothing") << QVector<int>{1, 5, 0} << 2.0 << 18.0;
    // The 0 is not remembered, so 3 is compared with 5 and counts as down: 2..18 widens to 1..19.
    QTest::newRow("down after 0 still compares with 5") << QVector<int>{1, 5, 0, 3} << 1.0 << 19.0;
    QTest::newRow("below the last position widens") << QVector<int>{-1, -7} << -2.0 << 22.0;
    // The second 2 equals the remembered position, so there is no direction and no second step.
    QTest::newRow("same position again") << QVector<int>{2, 2} << 1.0 << 19.0;
}

void TestGrenzen::schieber()
{
    QFETCH(QVector<int>, positionen);
    QFETCH(double, min);
    QFETCH(double, max);
    Bereich b{0, 20};
    // Plays the part of the caller, who has to keep the last position between two moves; the start
    // is the middle position 0.
    int gemerkt = 0;
    for (int v : positionen) {
        if (v == 0)
            continue;       // a position of 0 is neither applied nor remembered
        // An empty result leaves the range as it is.
        if (const auto neu = editing::schieberSchritt(b, editing::schieberRichtung(gemerkt, v), 1.0))
            b = *neu;
        // The position is remembered even if the step was refused, so the next move is compared
        // with where the slider really stands.
        gemerkt = v;
    }
    QCOMPARE(b.min, min);
    QCOMPARE(b.max, max);
    // Moving to 0 has no direction from any side; here from 7, where a plain comparison would say
    // down.
    QCOMPARE(editing::schieberRichtung(7, 0), 0);
}

void TestGrenzen::ySchritt_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("richtung");
    QTest::addColumn<double>("schritt");
    QTest::addColumn<bool>("angewandt");
    QTest::addColumn<double>("neuMin");
    QTest::addColumn<double>("neuMax");
    // Both ends move by the step: 0 + 1.4 and 14 - 1.4.
    QTest::newRow("narrow by a tenth of 14") << 0.0 << 14.0 << 1 << 1.4 << true << 1.4 << 12.6;
    QTest::newRow("widen") << 2.0 << 12.0 << -1 << 1.2 << true << 0.8 << 13.2;
    // A step of 0 still counts as applied, because the width of 10 remains above zero.
    QTest::newRow("remembered limit 0: no change") << -5.0 << 5.0 << 1 << 0.0 << true << -5.0 << 5.0;
    // With a step of -0.2 narrowing turns into widening: -10 - 0.2 and -2 + 0.2.
    QTest::newRow("negative remembered limit reverses") << -10.0 << -2.0 << 1 << -0.2 << true << -10.2 << -1.8;
    // Both ends would meet at 1; in the next row they would cross, with 1 above 0.5.
    QTest::newRow("narrowing to width 0 is refused") << 0.0 << 2.0 << 1 << 1.0 << false << 0.0 << 2.0;
    QTest::newRow("narrowing across is refused") << 0.0 << 1.5 << 1 << 1.0 << false << 0.0 << 1.5;
    QTest::newRow("no direction") << 0.0 << 1.0 << 0 << 1.0 << false << 0.0 << 1.0;
}

void TestGrenzen::ySchritt()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, richtung);
    QFETCH(double, schritt);
    QFETCH(bool, angewandt);
    QFETCH(double, neuMin);
    QFETCH(double, neuMax);
    const auto b = editing::schieberSchritt(Bereich{min, max}, richtung, schritt);
    QCOMPARE(bool(b), angewandt);
    if (b) {
        // Compared with a tolerance because steps such as 1.4 have no exact binary form. Refused
        // rows have no limits to compare.
        QVERIFY(qAbs(b->min - neuMin) < 1e-12);
        QVERIFY(qAbs(b->max - neuMax) < 1e-12);
    }
}

void TestGrenzen::zeit100ml_data()
{
    QTest::addColumn<QString>("text");
    // 0 can stand for a refusal because the text "0" is itself refused.
    QTest::addColumn<double>("sekunden");     // 0: refused
    QTest::newRow("forty and a half with comma") << "40,5" << 40.5;
    QTest::newRow("forty and a half with point") << "40.5" << 40.5;
    QTest::newRow("whole") << "120" << 120.0;
    QTest::newRow("blanks around") << " 90,25 " << 90.25;
    QTest::newRow("two separators") << "40.5,7" << 0.0;
    QTest::newRow("zero") << "0" << 0.0;
    // Any time above zero is accepted, so a fraction of a second is no error.
    QTest::newRow("below one second") << "0,9" << 0.9;
    QTest::newRow("negative") << "-5" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("the preset") << "Zeit in sec" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

void TestGrenzen::zeit100ml()
{
    QFETCH(QString, text);
    QFETCH(double, sekunden);
    const std::optional<double> t = editing::zeit100mlLesen(text);
    QCOMPARE(t.value_or(0), sekunden);
}

void TestGrenzen::sekundenInMl()
{
    // 20 s of a burette that needs 40.5 s for 100 ml are 49.38 ml, not 50 ml
    const std::optional<double> t = editing::zeit100mlLesen("40,5");
    QVERIFY(t);
    const QVector<double> ml = editing::sekundenInMl({0, 20, 40.5, 81}, *t);
    QCOMPARE(ml.size(), 4);
    QCOMPARE(ml[0], 0.0);
    // 20 s * 100 ml / 40.5 s. Cutting the time to 40 s would give 50 ml.
    QVERIFY(qAbs(ml[1] - 2000.0 / 40.5) < 1e-12);
    QCOMPARE(QString::number(ml[1], 'f', 2), QString("49.38"));
    QVERIFY(qAbs(ml[2] - 100) < 1e-12);
    QVERIFY(qAbs(ml[3] - 200) < 1e-12);
}

void TestGrenzen::einheit_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("einheit");
    // The slash of the unit must not be mistaken for the one in the closing tag, or "mol/l" would
    // be cut short.
    QTest::newRow("with a slash, curve 1") << "<font color=darkBlue>mol/l</font>" << "mol/l";
    QTest::newRow("with a slash, curve 2") << "<font color=darkgreen>mS/cm</font>" << "mS/cm";
    QTest::newRow("no tags") << "g/l" << "g/l";
    QTest::newRow("plain") << "pH" << "pH";
    QTest::newRow("empty inside tags") << "<font color=darkblue></font>" << "";
    QTest::newRow("no closing tag") << "<font color=red>ml" << "ml";
}

void TestGrenzen::einheit()
{
    QFETCH(QString, label);
    QFETCH(QString, einheit);
    QCOMPARE(editing::einheitAusLabel(label), einheit);
}

// No widgets are used here, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestGrenzen)
#include "tst_grenzen.moc"
