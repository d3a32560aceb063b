// Curve store: extremes, range rebuild, appending curves and recorded values.
#include "data/kurvenspeicher.h"

#include <QTest>
#include <limits>

using data::Extrem;
using data::Kurvenspeicher;

// Fills a Kurvenspeicher in two ways, with whole curves through kurveAnhaengen and with single
// recorded values through messwertAnhaengen, and checks the value lists, extremes and ranges that
// result. Values of different curves lie one after another in the same lists; kurvenBereiche tells
// them apart by start and end pairs. Appending a curve leaves these ranges to a later
// bereicheNeuBilden, while recording keeps them up to date itself. The free functions
// kurveVonIndex and kurvenSpanne read the same pairs, in which an end is inclusive except for the
// last, exclusive one.
class TestKurvenspeicher : public QObject
{
    Q_OBJECT
private slots:
    void extremwert_data();
    void extremwert();
    void bereiche_data();
    void bereiche();
    void kurveVonIndex_data();
    void kurveVonIndex();
    void kurvenSpanne_data();
    void kurvenSpanne();
    void dateiKurveAnhaengen();
    void messwerteAufnehmen();
    void nichtEndlicheWerteBleibenDraussen_data();
    void nichtEndlicheWerteBleibenDraussen();
    void leerenSetztAllesZurueck();
};

void TestKurvenspeicher::extremwert_data()
{
    QTest::addColumn<QVector<double>>("liste");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::newRow("ein Wert") << QVector<double>{4.5} << 4.5 << 4.5;
    QTest::newRow("Extrem am Anfang") << QVector<double>{9, 1, 5} << 1.0 << 9.0;
    QTest::newRow("Extrem am Ende") << QVector<double>{2, 3, -7} << -7.0 << 3.0;
    QTest::newRow("alle gleich") << QVector<double>{2, 2, 2} << 2.0 << 2.0;
    // Would fail if the search for the maximum started at 0 instead of at a value from the list.
    QTest::newRow("nur negative") << QVector<double>{-3, -1, -2} << -3.0 << -1.0;
    QTest::newRow("sehr große und kleine") << QVector<double>{1e-12, 1e12, -1e12} << -1e12 << 1e12;
}

void TestKurvenspeicher::extremwert()
{
    QFETCH(QVector<double>, liste);
    QFETCH(double, min);
    QFETCH(double, max);
    QCOMPARE(data::extremwert(liste, Extrem::Min), min);
    QCOMPARE(data::extremwert(liste, Extrem::Max), max);
}

void TestKurvenspeicher::bereiche_data()
{
    QTest::addColumn<QVector<int>>("dateiGroessen");
    QTest::addColumn<int>("kurve1Ende");
    QTest::addColumn<int>("kurve2Start");
    QTest::addColumn<QVector<int>>("soll");
    QTest::addColumn<int>("anzahl");
    QTest::newRow("eine Datei") << QVector<int>{7} << 0 << 0 << QVector<int>{0, 7} << 1;
    // The first curve holds indices 0 to 4 and the second 5 to 7. Its end is written as 8 because
    // the last end is the number of values.
    QTest::newRow("5 und 3 Werte") << QVector<int>{5, 3} << 0 << 0 << QVector<int>{0, 4, 5, 8} << 2;
    QTest::newRow("drei Dateien") << QVector<int>{2, 3, 4} << 0 << 0 << QVector<int>{0, 1, 2, 4, 5, 9} << 3;
    QTest::newRow("vier Dateien") << QVector<int>{1, 1, 1, 1} << 0 << 0
                                  << QVector<int>{0, 0, 1, 1, 2, 2, 3, 4} << 4;
    // kurve1Ende and kurve2Start split the values at a chosen place: the first curve ends
    // inclusively at 6 and the second starts at 7. With both at 0, as in the rows above, the file
    // sizes decide.
    QTest::newRow("Teilung nach Löschen") << QVector<int>{12} << 6 << 7 << QVector<int>{0, 6, 7, 12} << 2;
    // Three files of four values would give three curves, but the split takes precedence and
    // leaves two.
    QTest::newRow("Teilung schlägt Dateigrenzen") << QVector<int>{4, 4, 4} << 6 << 7
                                                 << QVector<int>{0, 6, 7, 12} << 2;
    QTest::newRow("leere zweite Datei ergibt keine Kurve") << QVector<int>{5, 0} << 0 << 0
                                                           << QVector<int>{0, 5} << 1;
    // Without values the list is a single 0 and has no end, yet the number of curves is still 1,
    // so that number alone does not prove that there is a complete pair.
    QTest::newRow("keine Werte") << QVector<int>{} << 0 << 0 << QVector<int>{0} << 1;
}

void TestKurvenspeicher::bereiche()
{
    QFETCH(QVector<int>, dateiGroessen);
    QFETCH(int, kurve1Ende);
    QFETCH(int, kurve2Start);
    QFETCH(QVector<int>, soll);
    QFETCH(int, anzahl);
    Kurvenspeicher s;
    double v = 0;
    for (int n : dateiGroessen) {
        QVector<double> xs, ys;
        for (int i = 0; i < n; ++i) {
            xs << v;
            ys << -v;
            ++v;
        }
        s.kurveAnhaengen(xs, ys, "sec", "pH", "Info");
    }
    // The split has to be set before the rebuild, which works from it.
    s.kurve1Ende = kurve1Ende;
    s.kurve2Start = kurve2Start;
    s.bereicheNeuBilden();
    QCOMPARE(s.kurvenBereiche, soll);
    QCOMPARE(s.kurvenAnzahl, anzahl);
}

void TestKurvenspeicher::kurveVonIndex_data()
{
    QTest::addColumn<QVector<int>>("bereiche");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("kurve");
    const QVector<int> zwei{0, 4, 5, 8};
    QTest::newRow("erster Wert") << zwei << 0 << 0;
    QTest::newRow("letzter Wert Kurve 1 (inklusiv)") << zwei << 4 << 0;
    QTest::newRow("erster Wert Kurve 2") << zwei << 5 << 1;
    QTest::newRow("letzter Wert Kurve 2") << zwei << 7 << 1;
    // Index 8 equals the last, exclusive end and belongs to no curve, whereas index 4 equals an
    // inclusive end and still belongs to the first one.
    QTest::newRow("hinter dem Ende (exklusiv)") << zwei << 8 << -1;
    // A split may leave out values: 7 lies after the inclusive end 6 and before the start 8, so it
    // belongs to neither curve.
    QTest::newRow("Lücke nach Teilung") << QVector<int>{0, 6, 8, 12} << 7 << -1;
}

void TestKurvenspeicher::kurveVonIndex()
{
    QFETCH(QVector<int>, bereiche);
    QFETCH(int, index);
    QFETCH(int, kurve);
    QCOMPARE(data::kurveVonIndex(bereiche, index), kurve);
}

void TestKurvenspeicher::kurvenSpanne_data()
{
    QTest::addColumn<QVector<int>>("bereiche");
    QTest::addColumn<int>("kurve");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");        // exclusive
    const QVector<int> drei{0, 4, 5, 8, 9, 12};
    QTest::newRow("eine Kurve") << QVector<int>{0, 7} << 0 << 0 << 7;
    // The returned span is half open for any curve, so the inclusive end 4 becomes 5 and bis - von
    // is the number of values. For the last curve the stored end 12 is already exclusive and stays
    // as it is.
    QTest::newRow("Kurve 1 von 3 (Ende inklusiv)") << drei << 0 << 0 << 5;
    QTest::newRow("Kurve 2 von 3") << drei << 1 << 5 << 9;
    QTest::newRow("Kurve 3 (Ende exklusiv)") << drei << 2 << 9 << 12;
    QTest::newRow("Lücke nach Teilung") << QVector<int>{0, 6, 8, 12} << 1 << 8 << 12;
    // A curve that does not exist gives the empty span 0 to 0, over which a loop does nothing.
    QTest::newRow("keine Kurve 4") << drei << 3 << 0 << 0;
}

void TestKurvenspeicher::kurvenSpanne()
{
    QFETCH(QVector<int>, bereiche);
    QFETCH(int, kurve);
    QFETCH(int, von);
    QFETCH(int, bis);
    QCOMPARE(data::kurvenSpanne(bereiche, kurve), std::make_pair(von, bis));
}

void TestKurvenspeicher::dateiKurveAnhaengen()
{
    Kurvenspeicher s;
    s.kurveAnhaengen({1, 2, 3, 4, 5}, {7, 6, 9, 8, 7}, "ml", "pH", "Titration");
    s.kurveAnhaengen({0, 10, 20}, {-1, 0, 1}, "sec", "°C", "Temperatur");
    // a file without units: "---", not the unit of the curve before
    s.kurveAnhaengen({30}, {2}, "", "", "");
    // Running totals of the sizes 5, 3 and 1, that is, exclusive ends.
    QCOMPARE(s.kurvenEnden, (QVector<int>{5, 8, 9}));
    QCOMPARE(s.wertAnzahl, 9);
    QCOMPARE(s.urXWerte, s.xWerte);
    QCOMPARE(s.urYWerte, s.yWerte);
    QCOMPARE(s.xEinheiten, (QStringList{"ml", "sec", "---"}));
    QCOMPARE(s.yEinheiten, (QStringList{"pH", "°C", "---"}));
    QCOMPARE(s.kurvenInfos, (QStringList{"Titration", "Temperatur", ""}));
    // The extremes span the three curves: the smallest x comes from the second, the largest from
    // the third, and the largest y from the first.
    QCOMPARE(s.xMin, 0.0);
    QCOMPARE(s.xMax, 30.0);
    QCOMPARE(s.yMin, -1.0);
    QCOMPARE(s.yMax, 9.0);
    // Appending only marks the ranges as out of date; whoever reads kurvenBereiche has to call
    // bereicheNeuBilden first.
    QVERIFY(!s.bereicheAktuell);
    QVERIFY(s.kurvenBereiche.isEmpty());
}

void TestKurvenspeicher::messwerteAufnehmen()
{
    Kurvenspeicher s;
    s.messungLaeuft = true;
    // Recording starts with no curve; the checks below expect the count to be 1 once values have
    // arrived.
    s.kurvenAnzahl = 0;
    s.messwertAnhaengen(0, 5.5);
    QCOMPARE(s.kurvenBereiche, (QVector<int>{0, 1}));
    QCOMPARE(s.xMin, 0.0);
    QCOMPARE(s.xMax, 0.0);
    // The first value sets both extremes. If yMin kept its initial 0, it would stay below the 4.0
    // recorded next.
    QCOMPARE(s.yMin, 5.5);
    QCOMPARE(s.yMax, 5.5);
    s.messwertAnhaengen(1, 4.0);
    s.messwertAnhaengen(2, 7.0);
    // The one curve grows with the recording, and its exclusive end follows the number of values,
    // without a call to bereicheNeuBilden.
    QCOMPARE(s.kurvenBereiche, (QVector<int>{0, 3}));
    QCOMPARE(s.wertAnzahl, 3);
    QCOMPARE(s.kurvenAnzahl, 1);
    QVERIFY(s.bereicheAktuell);
    QCOMPARE(s.yMin, 4.0);
    QCOMPARE(s.yMax, 7.0);
    QCOMPARE(s.xMax, 2.0);
    QCOMPARE(s.urYWerte, (QVector<double>{5.5, 4.0, 7.0}));
}

void TestKurvenspeicher::nichtEndlicheWerteBleibenDraussen_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("NaN in X") << nan << 5.0;
    QTest::newRow("unendlich in Y") << 2.0 << inf;
    QTest::newRow("minus unendlich in X") << -inf << 5.0;
    QTest::newRow("beide NaN") << nan << nan;
}

void TestKurvenspeicher::nichtEndlicheWerteBleibenDraussen()
{
    QFETCH(double, x);
    QFETCH(double, y);
    Kurvenspeicher s;
    s.kurveAnhaengen({1, x, 3}, {4, y, 6}, "ml", "pH", "");
    // One bad coordinate removes the whole pair, so x and y lists stay equally long and a value
    // keeps its partner. The end of the curve counts only the two pairs that were kept.
    QCOMPARE(s.xWerte, (QVector<double>{1, 3}));
    QCOMPARE(s.yWerte, (QVector<double>{4, 6}));
    QCOMPARE(s.urXWerte, s.xWerte);
    QCOMPARE(s.wertAnzahl, 2);
    QCOMPARE(s.kurvenEnden, (QVector<int>{2}));
    QCOMPARE(s.xMax, 3.0);
    QCOMPARE(s.yMax, 6.0);

    // A recorded value that is not finite leaves the store as it was.
    QVERIFY(!s.messwertAnhaengen(x, y));
    QCOMPARE(s.wertAnzahl, 2);
    QCOMPARE(s.xWerte.size(), 2);
    QCOMPARE(s.urYWerte.size(), 2);
    QCOMPARE(s.yMax, 6.0);
    // A refused value does not block the store: the next finite one is accepted and counted.
    QVERIFY(s.messwertAnhaengen(4, 7));
    QCOMPARE(s.wertAnzahl, 3);
}

void TestKurvenspeicher::leerenSetztAllesZurueck()
{
    Kurvenspeicher s;
    s.kurveAnhaengen({1, 2}, {3, 4}, "ml", "pH", "a");
    s.bereicheNeuBilden();
    // These fields are set by hand to values other than their cleared state, so the checks after
    // leeren() prove a reset.
    s.kanal1X = {1};
    s.kurveVerborgen[2] = true;
    s.rechteYAchse = true;
    s.zweiKanalModus = true;
    s.x2Max = 5;
    s.messInfos = "x";
    s.leeren();
    QCOMPARE(s.wertAnzahl, 0);
    QCOMPARE(s.kurvenAnzahl, 0);
    QVERIFY(s.xWerte.isEmpty() && s.urXWerte.isEmpty() && s.kanal1X.isEmpty());
    QVERIFY(s.kurvenEnden.isEmpty() && s.kurvenBereiche.isEmpty());
    QVERIFY(s.xEinheiten.isEmpty() && s.kurvenInfos.isEmpty() && s.messInfos.isEmpty());
    QVERIFY(!s.kurveVerborgen[2] && !s.rechteYAchse && !s.zweiKanalModus);
    QCOMPARE(s.xMax, 0.0);
    QCOMPARE(s.x2Max, 0.0);
}

QTEST_GUILESS_MAIN(TestKurvenspeicher)
#include "tst_kurvenspeicher.moc"
