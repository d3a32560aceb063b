// Deleting values and curves in the curve store: the range rules, curve
// ends after deleting a curve, the two-curve split after a single deletion,
// the value count in info texts, and the list rows without hidden curves.
#include "editing/loeschen.h"

#include <QTest>

using data::Kurvenspeicher;

// The tests fill a store through fuellen(), where each X is the value's original number. After a
// deletion the remaining X values therefore show directly which values went. Deleting leaves the
// curve ranges to be rebuilt, so tests call bereicheNeuBilden() before they read kurvenBereiche
// again.
class TestLoeschen : public QObject
{
    Q_OBJECT
private slots:
    void nummerLesen_data();
    void nummerLesen();
    void bereich_data();
    void bereich();
    void bereichLeer_data();
    void bereichLeer();
    void kurveLoeschen_data();
    void kurveLoeschen();
    void kurveLoeschenNimmtVerborgeneMit();
    void einzelwertEineKurve();
    void einzelwertZweiKurven_data();
    void einzelwertZweiKurven();
    void infoAnzahl_data();
    void infoAnzahl();
    void sichtbareZeilen_data();
    void sichtbareZeilen();
};

// Curves with the given numbers of values; X counts 1, 2, 3 … over all
// values, Y is 10 times X.
static void fuellen(Kurvenspeicher &s, const QVector<int> &groessen, const QStringList &infos = {})
{
    // Counts on across the curves: sizes {2, 3} give X 1, 2 and 3, 4, 5, with Y 10 to 50.
    int v = 1;
    for (int k = 0; k < groessen.size(); ++k) {
        QVector<double> xs, ys;
        for (int i = 0; i < groessen[k]; ++i, ++v) {
            xs << v;
            ys << 10.0 * v;
        }
        // Units and default infos carry the curve number, so a test can tell whose entry was
        // removed.
        s.kurveAnhaengen(xs, ys, QString("x%1").arg(k + 1), QString("y%1").arg(k + 1),
                         infos.value(k, QString("Kurve %1").arg(k + 1)));
    }
    s.bereicheNeuBilden();
}

// X values 1 to n, the expected list when the values after n, or none at all, are deleted.
static QVector<double> bis(int n)
{
    QVector<double> v;
    for (int i = 1; i <= n; ++i)
        v << i;
    return v;
}

void TestLoeschen::nummerLesen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("zahl");
    QTest::newRow("whole number") << "12" << 12;
    QTest::newRow("blanks around") << " 7 " << 7;
    QTest::newRow("sign") << "+3" << 3;
    QTest::newRow("negative") << "-2" << -2;
    // The fields start with a text such as "<10". It is not a number and reads as 0, which as a
    // lower border deletes nothing.
    QTest::newRow("preset of the lower field") << "<10" << 0;
    QTest::newRow("preset of the upper field") << "<=10" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("fraction") << "1,5" << 0;
    // Larger than the greatest 32-bit int, 2147483647, so it must become 0 and not a wrapped
    // number.
    QTest::newRow("beyond int") << "99999999999" << 0;
}

void TestLoeschen::nummerLesen()
{
    QFETCH(QString, text);
    QFETCH(int, zahl);
    QCOMPARE(editing::nummerLesen(text), zahl);
}

void TestLoeschen::bereich_data()
{
    QTest::addColumn<int>("unten");
    QTest::addColumn<int>("oben");
    QTest::addColumn<bool>("erlaubt");
    QTest::addColumn<int>("von");       // numbers after the swap
    QTest::addColumn<int>("bis");
    QTest::addColumn<QVector<double>>("bleiben");
    // ten values 1..10
    QTest::newRow("1 to 8 allowed") << 1 << 8 << true << 1 << 8 << QVector<double>{9, 10};
    // Two values have to remain. Of ten, at most eight may go, and 1 to 9 would take nine.
    QTest::newRow("1 to 9 refused") << 1 << 9 << false << 1 << 9 << bis(10);
    // Swapped first, then counted: 2 to 9 are eight values, just within the limit.
    QTest::newRow("9 and 2 swapped") << 9 << 2 << true << 2 << 9 << QVector<double>{1, 10};
    QTest::newRow("presets read as 0") << 0 << 0 << true << 0 << 0 << bis(10);
    // A lower border below 1 is not raised to 1; the whole deletion is void, although 1 to 5
    // exist.
    QTest::newRow("lower below 1 deletes nothing") << 0 << 5 << true << 0 << 5 << bis(10);
    // Only 8, 9 and 10 exist in this range, so seven values remain.
    QTest::newRow("upper above the count ends at the last") << 8 << 15 << true << 8 << 15 << bis(7);
    QTest::newRow("lower above the count deletes nothing") << 12 << 11 << true << 11 << 12 << bis(10);
    QTest::newRow("one value") << 4 << 4 << true << 4 << 4 << QVector<double>{1, 2, 3, 5, 6, 7, 8, 9, 10};
    // The distance between the borders is 4000000000, which does not fit into a 32-bit int. The
    // check must reach its refusal without overflowing.
    QTest::newRow("huge numbers are refused") << -2000000000 << 2000000000 << false << -2000000000
                                              << 2000000000 << bis(10);
}

void TestLoeschen::bereich()
{
    QFETCH(int, unten);
    QFETCH(int, oben);
    QFETCH(bool, erlaubt);
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(QVector<double>, bleiben);
    // Works on numbers alone, before any store exists; the borders it returns are already in
    // ascending order and go on to the deletion and the messages.
    const editing::BereichsPruefung p = editing::bereichPruefen(10, unten, oben);
    QCOMPARE(p.erlaubt, erlaubt);
    QCOMPARE(p.unten, von);
    QCOMPARE(p.oben, bis);
    if (!erlaubt) {
        // The refusal names the limit for the count given: 10 - 2 = 8.
        const data::Meldung m = editing::bereichZuGross(10);
        QCOMPARE(m.titel, QString("Grenzeneingabe beachten"));
        QCOMPARE(m.text, QString("Es dürfen maximal 8 Messwerte gelöscht werden!\n\nBitte neue Grenzen eingeben."));
        return;
    }
    Kurvenspeicher s;
    fuellen(s, {10});
    s.xWerte[0] = 100;      // an edit made before the deletion is kept, also in the Ur values
    // The edited value 1 is expected as 100 if it survives. For 2 to 9 the rest is {100, 10},
    // while for 1 to 8 it stays {9, 10}. No row expects an empty list, so first() is valid.
    if (bleiben.first() == 1)
        bleiben.first() = 100;
    // Runs even for ranges that hold no value. The checks below apply to those rows as well, so
    // the Ur values take over the edit and the ranges are dropped although nothing was removed.
    editing::bereichEntfernen(s, p.unten, p.oben);
    QCOMPARE(s.xWerte, bleiben);
    QCOMPARE(s.urXWerte, bleiben);
    QCOMPARE(s.yWerte.size(), bleiben.size());
    QCOMPARE(s.urYWerte.size(), bleiben.size());
    QCOMPARE(s.wertAnzahl, bleiben.size());
    QCOMPARE(s.kurvenEnden, QVector<int>{bleiben.size()});
    // The old ranges no longer fit the values: they are emptied and marked out of date until
    // bereicheNeuBilden() is called.
    QVERIFY(s.kurvenBereiche.isEmpty());
    QVERIFY(!s.bereicheAktuell);
    // The maximum is taken from what remains: 10 once the edited 100 is deleted, 100 as long as it
    // survives.
    QCOMPARE(s.xMax, *std::max_element(bleiben.begin(), bleiben.end()));
}

void TestLoeschen::bereichLeer_data()
{
    QTest::addColumn<int>("unten");
    QTest::addColumn<int>("oben");
    QTest::addColumn<bool>("leer");
    QTest::addColumn<QString>("text");
    // The first two arguments are the borders as they stand after the check, so a swapped pair is
    // reported in ascending order.
    const QString nichts = "Im Bereich %1 bis %2 liegt kein Messwert: Es wurde nichts gelöscht.\n\n"
                           "Die Messwerte haben die Nummern 1 bis 10.";
    // ten values
    QTest::newRow("presets read as 0") << 0 << 0 << true << nichts.arg(0).arg(0);
    // Called empty although values 1 to 5 exist, because a lower border below 1 voids the range.
    QTest::newRow("0 to 5") << 0 << 5 << true << nichts.arg(0).arg(5);
    QTest::newRow("negative lower") << -3 << 4 << true << nichts.arg(-3).arg(4);
    QTest::newRow("lower above the count, swapped") << 12 << 11 << true << nichts.arg(11).arg(12);
    QTest::newRow("1 to 8") << 1 << 8 << false << QString();
    QTest::newRow("last value") << 10 << 10 << false << QString();
    // Partly beyond the count is not empty: 8, 9 and 10 can still be deleted.
    QTest::newRow("upper above the count") << 8 << 15 << false << QString();
}

void TestLoeschen::bereichLeer()
{
    QFETCH(int, unten);
    QFETCH(int, oben);
    QFETCH(bool, leer);
    QFETCH(QString, text);
    const editing::BereichsPruefung p = editing::bereichPruefen(10, unten, oben);
    QCOMPARE(p.leer, leer);
    // What the check calls empty is what the deletion leaves untouched.
    Kurvenspeicher s;
    fuellen(s, {10});
    // ohneBereich() takes the lists and returns the remaining values, so a result of ten means
    // nothing was cut. This ties the check to the deletion and keeps the message from
    // contradicting what happens.
    QCOMPARE(editing::ohneBereich(s.xWerte, s.yWerte, p.unten, p.oben).x.size() == 10, leer);
    if (leer) {
        const data::Meldung m = editing::bereichLeer(10, p.unten, p.oben);
        QCOMPARE(m.titel, QString("lösche Messwerte"));
        QCOMPARE(m.text, text);
    }
}

void TestLoeschen::kurveLoeschen_data()
{
    QTest::addColumn<int>("kurve");
    // Ends are cumulative counts, not sizes: curves of 5 and 4 values end at 5 and 9.
    QTest::addColumn<QVector<int>>("enden");
    QTest::addColumn<QStringList>("infos");
    QTest::addColumn<QVector<double>>("erste");    // first X of each remaining curve
    // three curves of 5, 3 and 4 values
    QTest::newRow("curve 3") << 3 << QVector<int>{5, 8} << QStringList{"Kurve 1", "Kurve 2"}
                             << QVector<double>{1, 6};
    QTest::newRow("curve 2") << 2 << QVector<int>{5, 9} << QStringList{"Kurve 1", "Kurve 3"}
                             << QVector<double>{1, 9};
    // The rest has 3 and 4 values, hence ends 3 and 7, while the X values still start at 6 and 9,
    // since deletion does not renumber them.
    QTest::newRow("curve 1") << 1 << QVector<int>{3, 7} << QStringList{"Kurve 2", "Kurve 3"}
                             << QVector<double>{6, 9};
}

void TestLoeschen::kurveLoeschen()
{
    QFETCH(int, kurve);
    QFETCH(QVector<int>, enden);
    QFETCH(QStringList, infos);
    QFETCH(QVector<double>, erste);
    Kurvenspeicher s;
    fuellen(s, {5, 3, 4});
    // First and last index for each curve, except that the final entry is the total: curve 2 is 5
    // to 7, curve 3 is 8 to 11 with 12 as its end.
    QCOMPARE(s.kurvenBereiche, (QVector<int>{0, 4, 5, 7, 8, 12}));
    editing::kurveEntfernen(s, kurve);
    QCOMPARE(s.kurvenEnden, enden);
    QCOMPARE(s.kurvenAnzahl, 2);
    QCOMPARE(s.kurvenInfos, infos);
    QCOMPARE(s.xEinheiten.size(), 2);
    // The count alone would not show which unit was removed; the name does.
    QCOMPARE(s.xEinheiten.contains(QString("x%1").arg(kurve)), false);
    QCOMPARE(s.wertAnzahl, enden.last());
    QCOMPARE(s.urXWerte, s.xWerte);
    // the next redraw finds the remaining two curves where they are
    s.bereicheNeuBilden();
    QCOMPARE(s.kurvenAnzahl, 2);
    // Even positions in kurvenBereiche hold the start indices, so 0 and 2 lead to the first value
    // of each remaining curve.
    QCOMPARE(s.xWerte[s.kurvenBereiche[0]], erste[0]);
    QCOMPARE(s.xWerte[s.kurvenBereiche[2]], erste[1]);
    QCOMPARE(s.kurvenBereiche.last(), s.wertAnzahl);
}

void TestLoeschen::kurveLoeschenNimmtVerborgeneMit()
{
    // the hidden flag moves with its curve when an earlier curve is deleted
    Kurvenspeicher s;
    fuellen(s, {2, 2, 2, 2});
    s.kurveVerborgen = {{false, false, true, false}};
    // Flags and their count are separate fields, and the test has to set both so that they agree.
    s.verborgenAnzahl = 1;
    editing::kurveEntfernen(s, 1);
    // Curve 3 was hidden and becomes curve 2 once curve 1 is gone, so the flag moves from index 2
    // to index 1.
    QCOMPARE(s.kurveVerborgen, (std::array<bool, 4>{{false, true, false, false}}));
    // The deleted curve was visible, so the number of hidden ones stays.
    QCOMPARE(s.verborgenAnzahl, 1);
    QCOMPARE(s.kurvenAnzahl, 3);
}

void TestLoeschen::einzelwertEineKurve()
{
    Kurvenspeicher s;
    fuellen(s, {6});
    s.xWerte[5] = 60;       // transformed before: the Ur values take it over
    // Takes an index from 0, unlike the range deletion, which takes numbers from 1: index 2
    // removes the value 3.
    editing::wertEntfernen(s, 2);
    QCOMPARE(s.xWerte, (QVector<double>{1, 2, 4, 5, 60}));
    QCOMPARE(s.urXWerte, s.xWerte);
    QCOMPARE(s.urYWerte, (QVector<double>{10, 20, 40, 50, 60}));
    QCOMPARE(s.kurvenEnden, QVector<int>{5});
    // The split between two curves is not set when there is only one; 0 means no split.
    QCOMPARE(s.kurve1Ende, 0);
    QCOMPARE(s.kurvenInfos, QStringList{"Kurve 1"});
    QCOMPARE(s.xMax, 60.0);
    s.bereicheNeuBilden();
    QCOMPARE(s.kurvenBereiche, (QVector<int>{0, 5}));
    // an index outside the values changes nothing
    editing::wertEntfernen(s, 5);
    // Five values are left, so 4 is the last valid index and 5 lies just past it.
    QCOMPARE(s.wertAnzahl, 5);
}

void TestLoeschen::einzelwertZweiKurven_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QVector<int>>("bereiche");
    QTest::addColumn<QVector<int>>("enden");
    QTest::addColumn<QStringList>("infos");
    // The count sits in the info text itself, so each curve's text must follow its own size after
    // a deletion.
    const QString k1 = "2-Kanalmessung vom 04.09.2023 10:15, %1 Messwerte: 1. Messreihe";
    const QString k2 = "2-Kanalmessung vom 04.09.2023 10:15, %1 Messwerte: 2. Messreihe";
    QTest::newRow("value of curve 2") << 8 << QVector<int>{0, 5, 6, 11} << QVector<int>{6, 11}
                                      << QStringList{k1.arg(6), k2.arg(5)};
    // Index 6 is the first value after the border. It must be charged to curve 2, leaving curve 1
    // with six values and its end at 6.
    QTest::newRow("first value of curve 2") << 6 << QVector<int>{0, 5, 6, 11} << QVector<int>{6, 11}
                                            << QStringList{k1.arg(6), k2.arg(5)};
    QTest::newRow("value of curve 1") << 2 << QVector<int>{0, 4, 5, 11} << QVector<int>{5, 11}
                                      << QStringList{k1.arg(5), k2.arg(6)};
    // Index 5 is the last value before the border, so curve 1 shrinks to five. Its last index
    // becomes 4 and curve 2 now starts at 5.
    QTest::newRow("last value of curve 1") << 5 << QVector<int>{0, 4, 5, 11} << QVector<int>{5, 11}
                                           << QStringList{k1.arg(5), k2.arg(6)};
}

void TestLoeschen::einzelwertZweiKurven()
{
    QFETCH(int, index);
    QFETCH(QVector<int>, bereiche);
    QFETCH(QVector<int>, enden);
    QFETCH(QStringList, infos);
    Kurvenspeicher s;
    const QString k1 = "2-Kanalmessung vom 04.09.2023 10:15, 6 Messwerte: 1. Messreihe";
    const QString k2 = "2-Kanalmessung vom 04.09.2023 10:15, 6 Messwerte: 2. Messreihe";
    fuellen(s, {6, 6}, {k1, k2});
    QCOMPARE(s.kurvenBereiche, (QVector<int>{0, 5, 6, 12}));
    // Remembered beforehand because the index names another value after the deletion; X values are
    // unique here, so its absence proves that the right one went.
    const double geloescht = s.xWerte[index];
    editing::wertEntfernen(s, index);
    QVERIFY(!s.xWerte.contains(geloescht));
    QCOMPARE(s.kurvenInfos, infos);
    QCOMPARE(s.kurvenEnden, enden);
    s.bereicheNeuBilden();
    QCOMPARE(s.kurvenBereiche, bereiche);
    QCOMPARE(s.kurvenAnzahl, 2);
    // the ends stay the cumulative counts: without the split override
    // (as before loading a further file) the curves still part there
    s.kurve1Ende = s.kurve2Start = 0;
    s.bereicheNeuBilden();
    QCOMPARE(s.kurvenBereiche, bereiche);
}

void TestLoeschen::infoAnzahl_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QString>("soll");
    QTest::newRow("two-channel info") << "2-Kanalmessung vom 04.09.2023 10:15, 12 Messwerte: 1. Messreihe" << 9
                                      << "2-Kanalmessung vom 04.09.2023 10:15, 9 Messwerte: 1. Messreihe";
    // The result has a blank after the comma whether or not the input had one.
    QTest::newRow("number without blank") << "Reihe,7 Werte" << 12 << "Reihe, 12 Werte";
    // Only the number behind the first comma changes: 3 becomes 2, while the 4 stays.
    QTest::newRow("only the first comma counts") << "a, 3 b, 4 c" << 2 << "a, 2 b, 4 c";
    QTest::newRow("no comma") << "Titration" << 4 << "Titration";
    QTest::newRow("no number after the comma") << "Salzsäure, 20 °C" << 4 << "Salzsäure, 4 °C";
    // Without a number behind the comma the text comes back unchanged.
    QTest::newRow("text after the comma") << "Probe, Gefäß B" << 4 << "Probe, Gefäß B";
}

void TestLoeschen::infoAnzahl()
{
    QFETCH(QString, info);
    QFETCH(int, anzahl);
    QFETCH(QString, soll);
    QCOMPARE(editing::infoAnzahlSetzen(info, anzahl), soll);
}

void TestLoeschen::sichtbareZeilen_data()
{
    QTest::addColumn<QVector<int>>("groessen");
    QTest::addColumn<QVector<int>>("verborgen");    // curve numbers 1..4
    QTest::addColumn<QStringList>("zeilen");
    // Rows keep the numbers of the full list: with the two values of curve 1 hidden, the list
    // starts at 3 and not at 1.
    QTest::newRow("curve 1 of 2 hidden") << QVector<int>{2, 3} << QVector<int>{1}
                                         << QStringList{"3.  3/30", "4.  4/40", "5.  5/50"};
    QTest::newRow("curve 2 of 3 hidden") << QVector<int>{1, 2, 1} << QVector<int>{2}
                                         << QStringList{"1.  1/10", "4.  4/40"};
    // Values 1 and 3 are the hidden curves, so the numbering has gaps: 2, 4, 5.
    QTest::newRow("curves 1 and 3 of 4 hidden") << QVector<int>{1, 1, 1, 2} << QVector<int>{1, 3}
                                                << QStringList{"2.  2/20", "4.  4/40", "5.  5/50"};
    QTest::newRow("none hidden") << QVector<int>{1, 1} << QVector<int>{}
                                 << QStringList{"1.  1/10", "2.  2/20"};
}

void TestLoeschen::sichtbareZeilen()
{
    QFETCH(QVector<int>, groessen);
    QFETCH(QVector<int>, verborgen);
    QFETCH(QStringList, zeilen);
    Kurvenspeicher s;
    fuellen(s, groessen);
    std::array<bool, 4> v{{false, false, false, false}};
    // The data rows count curves from 1, the flags from 0.
    for (int k : verborgen)
        v[std::size_t(k - 1)] = true;
    // The flags are passed in directly; the store's own kurveVerborgen is not set in this test.
    QCOMPARE(editing::sichtbareZeilen(s.xWerte, s.yWerte, s.kurvenBereiche, v), zeilen);
}

QTEST_GUILESS_MAIN(TestLoeschen)
#include "tst_loeschen.moc"
