// What the number displays of the large display show: the text as it is
// when it fits, fewer decimals when not, and the overflow when the whole
// part alone needs more places than the display has.
#include "measurement/grossanzeige.h"
#include "measurement/messablauf.h"

#include <QtTest>

class TestGrossanzeige : public QObject
{
    Q_OBJECT
private slots:
    void lcdText_data();
    void lcdText();
    void xWieListe_data();
    void xWieListe();
};

void TestGrossanzeige::lcdText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stellen");
    QTest::addColumn<QString>("soll");   // empty: overflow

    QTest::newRow("passt") << "7.01" << 5 << "7.01";
    QTest::newRow("Punkt belegt keine Stelle") << "1234.5" << 5 << "1234.5";
    QTest::newRow("Minus belegt eine Stelle") << "-12.34" << 5 << "-12.34";
    QTest::newRow("weniger Dezimalen") << "7.01234" << 4 << "7.012";
    QTest::newRow("gerundet") << "3.14159" << 3 << "3.14";
    QTest::newRow("Rundung erreicht neue Stelle") << "9.9996" << 4 << "10";
    QTest::newRow("nur ganze Stellen") << "12345.6" << 5 << "12346";
    QTest::newRow("Überlauf") << "123456" << 5 << "";
    QTest::newRow("Überlauf mit Minus") << "-12345" << 5 << "";
    QTest::newRow("Exponent groß") << "1.5e+06" << 5 << "";
    QTest::newRow("Exponent klein") << "1.5e-05" << 5 << "0";
    QTest::newRow("kleiner Wert") << "0.012345" << 5 << "0.0123";
    QTest::newRow("keine Zahl") << "OL" << 5 << "";
    QTest::newRow("Null") << "0" << 4 << "0";
}

void TestGrossanzeige::lcdText()
{
    QFETCH(QString, text);
    QFETCH(int, stellen);
    QFETCH(QString, soll);
    QCOMPARE(measurement::lcdText(text, stellen), soll);
}

void TestGrossanzeige::xWieListe_data()
{
    QTest::addColumn<double>("x");      // seconds or ml
    QTest::newRow("halbe Sekunden nach 1000 s") << 1234.5;
    QTest::newRow("sechs Stellen") << 12345.6;
    QTest::newRow("Hundertstel") << 123.45;
    QTest::newRow("ganze Zahl") << 123456.0;
    QTest::newRow("kleiner Wert") << 0.123456;
    QTest::newRow("negativ") << -1234.56;
    QTest::newRow("null") << 0.0;
}

void TestGrossanzeige::xWieListe()
{
    // The X display shows the X of the list row, not a rounded one.
    QFETCH(double, x);
    const QString liste = measurement::messText(x);
    QCOMPARE(measurement::lcdText(liste, measurement::xAnzeigeStellen), liste);
}

QTEST_GUILESS_MAIN(TestGrossanzeige)
#include "tst_grossanzeige.moc"
