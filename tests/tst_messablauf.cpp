// The arithmetic of a running measurement: tick X values, the six-digit
// rounding of recorded values, list rows read back, the 100-ml time.
#include <QtTest>

#include "measurement/messablauf.h"

using namespace measurement;

// Table-driven checks that need no window. Qt Test runs the private slots one by one; a slot
// ending in _data fills the rows for the slot of the same name. Some slots are named like the
// function they check, so those calls carry measurement::, without which the compiler would find
// the slot itself.
class TestMessablauf : public QObject
{
    Q_OBJECT
private slots:
    void tickX_data();
    void tickX();
    void sechsStellen_data();
    void sechsStellen();
    void zeileLesen_data();
    void zeileLesen();
    void zeileHinUndZurueck_data();
    void zeileHinUndZurueck();
    void zeilenLesenUeberspringtFremdes();
    void zeit100ml_data();
    void zeit100ml();
    void geraetStumm_data();
    void geraetStumm();
};

// The rows fix the rule x = ms / 1000 - intervall, raised to 0 when negative: 7250 ms at 1 s gives
// 6.25. With gleichlauf the seconds turn into ml by the factor 100 / zeit100ml: (40 - 1) * 100 /
// 200 = 19.5.
void TestMessablauf::tickX_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<int>("intervall");
    QTest::addColumn<bool>("gleichlauf");
    QTest::addColumn<double>("zeit100ml");
    QTest::addColumn<double>("soll");
    QTest::newRow("Start: negativ wird 0") << qint64(0) << 2 << false << 100.0 << 0.0;
    QTest::newRow("erster Timer-Tick wieder 0") << qint64(2000) << 2 << false << 100.0 << 0.0;
    QTest::newRow("zweiter Timer-Tick") << qint64(4000) << 2 << false << 100.0 << 2.0;
    QTest::newRow("Millisekunden bleiben") << qint64(7250) << 1 << false << 100.0 << 6.25;
    QTest::newRow("Gleichlauf 200 s, nach 40 s") << qint64(40000) << 1 << true << 200.0 << 19.5;
    QTest::newRow("Gleichlauf am Start") << qint64(300) << 1 << true << 120.0 << 0.0;
    QTest::newRow("Gleichlauf 40,5 s, nach 21 s") << qint64(21000) << 1 << true << 40.5 << 2000.0 / 40.5;
    QTest::newRow("ohne Gleichlauf zählt zeit100ml nicht") << qint64(40000) << 1 << false << 200.0 << 39.0;
}

void TestMessablauf::tickX()
{
    QFETCH(qint64, ms);
    QFETCH(int, intervall);
    QFETCH(bool, gleichlauf);
    QFETCH(double, zeit100ml);
    QFETCH(double, soll);
    const double x = measurement::tickX(ms, intervall, gleichlauf, zeit100ml);
    // The bound is absolute because the relative comparison of QCOMPARE leaves no room when 0 is
    // expected. On failure 17 digits are printed, so that even a tiny difference shows.
    QVERIFY2(qAbs(x - soll) <= 1e-12, qPrintable(QString::number(x, 'g', 17)));
}

// Six significant digits are meant, not six decimals: -0.0123456 stays whole because leading zeros
// do not count, while 1234567 becomes 1234570.
void TestMessablauf::sechsStellen_data()
{
    QTest::addColumn<double>("wert");
    QTest::addColumn<double>("soll");
    QTest::addColumn<QString>("text");
    QTest::newRow("gerundet") << 1.23456789 << 1.23457 << "1.23457";
    QTest::newRow("negativ klein") << -0.0123456 << -0.0123456 << "-0.0123456";
    QTest::newRow("groß mit Exponent") << 1234567.0 << 1234570.0 << "1.23457e+06";
    QTest::newRow("ganz") << 7.0 << 7.0 << "7";
}

void TestMessablauf::sechsStellen()
{
    QFETCH(double, wert);
    QFETCH(double, soll);
    QFETCH(QString, text);
    QCOMPARE(messText(wert), text);
    QCOMPARE(measurement::sechsStellen(wert), soll);
}

// A row reads number, point, blank, x, slash, y. Without the blank, as in "5.2/3", the row number
// cannot be told from x, so the row is refused. A y that is no number does not refuse the row, it
// is read as 0.
void TestMessablauf::zeileLesen_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("Messzeile") << "12. 3.5/7.01" << true << 3.5 << 7.01;
    QTest::newRow("negativ mit Exponent") << "3. 1.5/-1.23457e+06" << true << 1.5 << -1234570.0;
    QTest::newRow("Dezimalkomma") << "2. 0,5/4,25" << true << 0.5 << 4.25;
    QTest::newRow("keine Zahl gibt 0") << "4. 2/---" << true << 2.0 << 0.0;
    QTest::newRow("zwei Blanks der Dateizeilen") << "1.  2/3" << true << 2.0 << 3.0;
    QTest::newRow("ohne Schrägstrich") << "5. 2 3" << false << 0.0 << 0.0;
    QTest::newRow("ohne Blank") << "5.2/3" << false << 0.0 << 0.0;
}

void TestMessablauf::zeileLesen()
{
    QFETCH(QString, zeile);
    QFETCH(bool, gueltig);
    QFETCH(double, x);
    QFETCH(double, y);
    const auto p = measurement::zeileLesen(zeile);
    QCOMPARE(bool(p), gueltig);
    // For a refused row there is no point to look at; the 0.0 in its x and y columns only fills
    // the table.
    if (!p)
        return;
    QCOMPARE(p->x, x);
    QCOMPARE(p->y, y);
}

void TestMessablauf::zeileHinUndZurueck_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("Sekunden und pH") << 12.003 << 7.25;
    QTest::newRow("negativ") << 0.0 << -2.345;
    QTest::newRow("sehr klein") << 1.5 << 1.5e-9;
    QTest::newRow("sehr groß") << 3600.0 << 1.234e6;
}

void TestMessablauf::zeileHinUndZurueck()
{
    // A recorded row read back gives the numbers the row shows.
    QFETCH(double, x);
    QFETCH(double, y);
    const QString zeile = messzeile(7, messText(x), messText(y));
    QVERIFY(zeile.startsWith(QLatin1String("7. ")));
    const auto p = measurement::zeileLesen(zeile);
    QVERIFY(p);
    // The expectation is the rounded value, not x itself: messText has already cut the number to
    // six digits, and the row cannot give back more.
    QCOMPARE(p->x, measurement::sechsStellen(x));
    QCOMPARE(p->y, measurement::sechsStellen(y));
}

void TestMessablauf::zeilenLesenUeberspringtFremdes()
{
    // "Kopfzeile" is dropped without leaving a gap: four rows give three points, and p[1] already
    // comes from "2. 1/7.5".
    const QVector<Messpunkt> p = zeilenLesen({"1. 0/7", "Kopfzeile", "2. 1/7.5", "3. 2/8"});
    QCOMPARE(p.size(), 3);
    QCOMPARE(p[1].x, 1.0);
    QCOMPARE(p[1].y, 7.5);
    QCOMPARE(p[2].y, 8.0);
}

// The column text is the entry as handed back. An accepted one is written anew from its number, so
// "1,5e3" becomes "1500"; a refused one stays as typed, so "0,5" keeps its comma.
void TestMessablauf::zeit100ml_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("sekunden");   // 0: refused
    QTest::newRow("ganze Zahl") << "200" << "200" << 200.0;
    QTest::newRow("Dezimalkomma zählt") << "120,5" << "120.5" << 120.5;
    QTest::newRow("Dezimalpunkt zählt") << "90.9" << "90.9" << 90.9;
    QTest::newRow("Komma und Punkt: keine Zahl") << "1.5,7" << "1.5,7" << 0.0;
    QTest::newRow("Exponent mit Dezimalkomma") << "1,5e3" << "1500" << 1500.0;
    QTest::newRow("Blanks") << " 90 " << "90" << 90.0;
    QTest::newRow("unter einer Sekunde") << "0,5" << "0,5" << 0.0;
    QTest::newRow("über einen Tag") << "1e9" << "1e9" << 0.0;
    QTest::newRow("Vorgabetext") << "Zeit in sec" << "Zeit in sec" << 0.0;
    QTest::newRow("null") << "0" << "0" << 0.0;
    QTest::newRow("negativ") << "-5" << "-5" << 0.0;
    QTest::newRow("leer") << "" << "" << 0.0;
}

void TestMessablauf::zeit100ml()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, text);
    QFETCH(double, sekunden);
    const Zeit100ml z = zeit100mlLesen(eingabe);
    QCOMPARE(z.text, text);
    // A refused entry has no seconds and counts as 0 here. That cannot be mixed up with a real
    // time, since the entry "0" is refused too.
    QCOMPARE(z.sekunden.value_or(0), sekunden);
}

// The limit is three intervals and belongs to the silent side: at 1 s, 2999 ms is not yet silent
// and 3000 ms is. It grows with the interval, so 3000 ms at 2 s is still fine and 6000 ms is not.
void TestMessablauf::geraetStumm_data()
{
    QTest::addColumn<qint64>("seitMs");
    QTest::addColumn<int>("intervall");
    QTest::addColumn<bool>("stumm");
    QTest::newRow("eben angekommen") << qint64(0) << 1 << false;
    QTest::newRow("1 s: knapp 3 Intervalle") << qint64(2999) << 1 << false;
    QTest::newRow("1 s: 3 Intervalle") << qint64(3000) << 1 << true;
    QTest::newRow("2 s: 3 s reichen nicht") << qint64(3000) << 2 << false;
    QTest::newRow("2 s: 6 s") << qint64(6000) << 2 << true;
    QTest::newRow("60 s: 2 Minuten") << qint64(120000) << 60 << false;
    QTest::newRow("60 s: 3 Minuten") << qint64(180000) << 60 << true;
}

void TestMessablauf::geraetStumm()
{
    QFETCH(qint64, seitMs);
    QFETCH(int, intervall);
    QFETCH(bool, stumm);
    QCOMPARE(measurement::geraetStumm(seitMs, intervall), stumm);
}

// The functions under test need no widgets, so the program runs without a GUI application. The
// .moc file must be included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestMessablauf)
#include "tst_messablauf.moc"
