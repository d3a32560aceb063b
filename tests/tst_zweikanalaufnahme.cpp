// The values of a two-channel measurement: every value stays in the channel
// of its meter and is handed on at once, numbered in the order of arrival,
// whatever order the ticks come in; the recording is laid out as two curves
// of the store; the Return-key variant records a starting point and one pair
// per press.
#include "measurement/zweikanalaufnahme.h"

#include <QtTest>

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
    void jederWertSofortInSeinemKanal_data();
    void jederWertSofortInSeinemKanal();
    void kurvenlage_data();
    void kurvenlage();
    void tastenmessung();
    void tasteVorDemStartpunkt();
    void leeren();
};

namespace {

// The meters' ticks in order of arrival, as the meter numbers: meter 1 with
// a 1 s interval and meter 2 with a 3 s interval tick 1, 2, 1, 1, 1, 2, ...
void tickReihen()
{
    QTest::addColumn<QVector<int>>("ticks");
    QTest::newRow("abwechselnd 1,2") << QVector<int>{1, 2, 1, 2, 1, 2};
    QTest::newRow("abwechselnd 2,1") << QVector<int>{2, 1, 2, 1, 2, 1};
    QTest::newRow("ein später Tick") << QVector<int>{1, 2, 1, 1, 2, 2, 1, 2};
    QTest::newRow("Intervalle 1 s und 3 s") << QVector<int>{1, 2, 1, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1};
    QTest::newRow("Messgerät 2 verstummt") << QVector<int>{1, 2, 1, 2, 1, 1, 1, 1, 1};
    QTest::newRow("nur Messgerät 2") << QVector<int>{2, 2, 2};
}

} // namespace

void TestZweiKanalAufnahme::jederWertSofortInSeinemKanal_data()
{
    tickReihen();
}

void TestZweiKanalAufnahme::jederWertSofortInSeinemKanal()
{
    // X is the count of that meter's ticks so far.
    QFETCH(QVector<int>, ticks);
    ZweiKanalAufnahme a;
    int anzahl[3] = {0, 0, 0};
    for (int i = 0; i < ticks.size(); ++i) {
        const int k = ticks[i];
        const double t = anzahl[k]++;
        const auto e = a.tick(k, t, wertVon(k, t));
        // Handed on at once, with its own channel, as row i + 1.
        QVERIFY(e);
        QCOMPARE(e->kanal, k);
        QCOMPARE(e->wert.x, t);
        QCOMPARE(e->wert.y, wertVon(k, t));
        QCOMPARE(e->nummer, i + 1);
        QCOMPARE(a.letzter(k)->y, wertVon(k, t));
    }
    QCOMPARE(a.anzahl(), ticks.size());
    for (int k = 1; k <= 2; ++k) {
        QCOMPARE(a.x(k).size(), anzahl[k]);
        QCOMPARE(a.y(k).size(), anzahl[k]);
        QCOMPARE(a.letzter(k).has_value(), anzahl[k] > 0);
        for (int i = 0; i < anzahl[k]; ++i) {
            QCOMPARE(a.x(k)[i], double(i));
            QCOMPARE(a.y(k)[i], wertVon(k, i));
        }
    }
    QVERIFY(!a.tick(3, 0, 1));
    QCOMPARE(a.anzahl(), ticks.size());
}

void TestZweiKanalAufnahme::kurvenlage_data()
{
    tickReihen();
}

void TestZweiKanalAufnahme::kurvenlage()
{
    // Channel 1 as curve 1, channel 2 behind it as curve 2, each in its own
    // order, so that each curve's line joins only its own meter's values.
    QFETCH(QVector<int>, ticks);
    ZweiKanalAufnahme a;
    int anzahl[3] = {0, 0, 0};
    for (int k : ticks) {
        const double t = anzahl[k]++;
        a.tick(k, t, wertVon(k, t));
    }
    const measurement::Kurvenlage l = a.kurvenlage();
    QCOMPARE(l.x, a.x(1) + a.x(2));
    QCOMPARE(l.y, a.y(1) + a.y(2));
    const int n1 = anzahl[1], n2 = anzahl[2];
    if (n1 > 0 && n2 > 0) {
        QCOMPARE(l.kurven, 2);
        QCOMPARE(l.bereiche, (QVector<int>{0, n1 - 1, n1, n1 + n2}));
        QCOMPARE(l.kanaele, (QVector<int>{1, 2}));
        QCOMPARE(l.kurvenEnden, QVector<int>{n1});
    } else {
        QCOMPARE(l.kurven, 1);
        QCOMPARE(l.bereiche, (QVector<int>{0, n1 + n2}));
        QCOMPARE(l.kanaele, QVector<int>{n1 > 0 ? 1 : 2});
        QVERIFY(l.kurvenEnden.isEmpty());
    }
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
    QCOMPARE(a.paare(), 1);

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
    // Starting point and three presses: four pairs in each channel, laid
    // out as two curves of four values.
    QCOMPARE(a.paare(), 4);
    QCOMPARE(a.kurvenlage().bereiche, (QVector<int>{0, 3, 4, 8}));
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
    QCOMPARE(a.anzahl(), 0);
    QCOMPARE(a.kurvenlage().kurven, 0);
    QCOMPARE(a.paare(), 0);
    a.lesung(2, 6);
    QVERIFY(!a.startpunkt());            // the reading of meter 1 is forgotten
}

QTEST_GUILESS_MAIN(TestZweiKanalAufnahme)
#include "tst_zweikanalaufnahme.moc"
