// Pairing the values of a two-channel measurement: every value stays in the
// channel of its meter whatever order the ticks come in, pairs are handed on
// in the order channel 1, channel 2, and the Return-key variant records a
// starting point and one pair per press.
#include "measurement/zweikanalaufnahme.h"

#include <QtTest>

using measurement::Messpaar;
using measurement::ZweiKanalAufnahme;

Q_DECLARE_METATYPE(QVector<int>)

namespace {

// A tick of meter k at X = t records y = 100 × k + t, so every value names
// the meter that measured it.
double wertVon(int kanal, double t) { return 100.0 * kanal + t; }

} // namespace

class TestZweiKanalAufnahme : public QObject
{
    Q_OBJECT
private slots:
    void jederWertInSeinemKanal_data();
    void jederWertInSeinemKanal();
    void gleicheIntervalleWieAbwechselnd();
    void tastenmessung();
    void tasteVorDemStartpunkt();
    void leeren();
};

void TestZweiKanalAufnahme::jederWertInSeinemKanal_data()
{
    // The meters' ticks in order of arrival: the meter number, X is the
    // count of that meter's ticks so far.
    QTest::addColumn<QVector<int>>("ticks");
    QTest::newRow("abwechselnd 1,2") << QVector<int>{1, 2, 1, 2, 1, 2};
    QTest::newRow("abwechselnd 2,1") << QVector<int>{2, 1, 2, 1, 2, 1};
    QTest::newRow("ein später Tick") << QVector<int>{1, 2, 1, 1, 2, 2, 1, 2};
    QTest::newRow("Intervalle 1 s und 3 s") << QVector<int>{1, 2, 1, 1, 1, 2, 1, 1, 1, 2};
    QTest::newRow("nur Messgerät 2") << QVector<int>{2, 2, 2};
}

void TestZweiKanalAufnahme::jederWertInSeinemKanal()
{
    QFETCH(QVector<int>, ticks);
    ZweiKanalAufnahme a;
    int anzahl[3] = {0, 0, 0};
    QVector<Messpaar> paare;
    for (int k : ticks) {
        const double t = anzahl[k]++;
        if (const auto p = a.tick(k, t, wertVon(k, t)))
            paare << *p;
    }
    for (int k = 1; k <= 2; ++k) {
        QCOMPARE(a.x(k).size(), anzahl[k]);
        QCOMPARE(a.y(k).size(), anzahl[k]);
        for (int i = 0; i < anzahl[k]; ++i) {
            QCOMPARE(a.x(k)[i], double(i));
            QCOMPARE(a.y(k)[i], wertVon(k, i));
        }
    }
    // Pairs join the i-th value of each channel, as many as the shorter one has.
    QCOMPARE(paare.size(), qMin(anzahl[1], anzahl[2]));
    QCOMPARE(a.paare(), paare.size());
    for (int i = 0; i < paare.size(); ++i) {
        QCOMPARE(paare[i].kanal1.y, wertVon(1, i));
        QCOMPARE(paare[i].kanal2.y, wertVon(2, i));
        QCOMPARE(paare[i].kanal1.x, double(i));
        QCOMPARE(paare[i].kanal2.x, double(i));
    }
}

void TestZweiKanalAufnahme::gleicheIntervalleWieAbwechselnd()
{
    // Meter 1 first, then meter 2: each second tick completes a pair with
    // the values in the order they came.
    ZweiKanalAufnahme a;
    QVERIFY(!a.tick(1, 0, 7.01));
    const auto p = a.tick(2, 0.002, 1410);
    QVERIFY(p);
    QCOMPARE(p->kanal1.x, 0.0);
    QCOMPARE(p->kanal1.y, 7.01);
    QCOMPARE(p->kanal2.x, 0.002);
    QCOMPARE(p->kanal2.y, 1410.0);
    QVERIFY(!a.tick(1, 1, 7.0));
    QVERIFY(a.tick(2, 1.001, 1420));
    QCOMPARE(a.y(1), (QVector<double>{7.01, 7.0}));
    QCOMPARE(a.y(2), (QVector<double>{1410, 1420}));
}

void TestZweiKanalAufnahme::tastenmessung()
{
    ZweiKanalAufnahme a;
    a.lesung(1, 3.5);
    QVERIFY(!a.startpunkt());            // meter 2 has sent nothing yet
    a.lesung(1, 3.6);
    a.lesung(2, 800);
    const auto start = a.startpunkt();
    QVERIFY(start);
    QCOMPARE(start->kanal1.x, 0.0);
    QCOMPARE(start->kanal1.y, 3.6);
    QCOMPARE(start->kanal2.x, 0.0);
    QCOMPARE(start->kanal2.y, 800.0);
    QVERIFY(!a.startpunkt());            // only once

    const double ml[] = {0.7, 0.7, 0.7};
    const double y1[] = {4.0, 5.5, 9.1};
    const double y2[] = {900, 1000, 1200};
    const double sollX[] = {0.7, 1.4, 2.1};
    for (int i = 0; i < 3; ++i) {
        a.lesung(1, y1[i]);
        a.lesung(2, y2[i]);
        a.lesung(2, y2[i]);              // ticks between presses change nothing
        const auto p = a.taste(ml[i]);
        QVERIFY(p);
        QCOMPARE(p->kanal1.x, sollX[i]);
        QCOMPARE(p->kanal2.x, sollX[i]);
        QCOMPARE(p->kanal1.y, y1[i]);
        QCOMPARE(p->kanal2.y, y2[i]);
    }
    // Starting point and three presses: four pairs in each channel.
    QCOMPARE(a.x(1), (QVector<double>{0, 0.7, 1.4, 2.1}));
    QCOMPARE(a.x(2), a.x(1));
    QCOMPARE(a.y(1), (QVector<double>{3.6, 4.0, 5.5, 9.1}));
    QCOMPARE(a.y(2), (QVector<double>{800, 900, 1000, 1200}));
}

void TestZweiKanalAufnahme::tasteVorDemStartpunkt()
{
    ZweiKanalAufnahme a;
    QVERIFY(!a.taste(1.0));
    a.lesung(1, 1.0);
    QVERIFY(!a.taste(1.0));
    QVERIFY(a.x(1).isEmpty());
    QVERIFY(a.x(2).isEmpty());
}

void TestZweiKanalAufnahme::leeren()
{
    ZweiKanalAufnahme a;
    a.tick(1, 0, 1);
    a.tick(2, 0, 2);
    a.lesung(1, 5);
    a.leeren();
    QVERIFY(a.x(1).isEmpty());
    QCOMPARE(a.paare(), 0);
    a.lesung(2, 6);
    QVERIFY(!a.startpunkt());            // the reading of meter 1 is forgotten
}

QTEST_GUILESS_MAIN(TestZweiKanalAufnahme)
#include "tst_zweikanalaufnahme.moc"
