// Which curves the point style draws as a line: computed curves beside a
// measurement.
#include "plot/kurvenstil.h"

#include <QtTest>

using Maske = std::array<bool, 4>;
// The alias is needed because the comma in std::array<bool, 4> would split the macro's argument;
// the registration lets the mask travel through a test column.
Q_DECLARE_METATYPE(Maske)

class TestKurvenstil : public QObject
{
    Q_OBJECT
private slots:
    void linienKurven_data();
    void linienKurven();
};

void TestKurvenstil::linienKurven_data()
{
    QTest::addColumn<QStringList>("infos");
    QTest::addColumn<int>("anzahl");
    // One flag per curve slot, in curve order; true means the curve is drawn as a line.
    QTest::addColumn<Maske>("soll");
    const QString sim = "Neutralis. von 10 ml Essigsäure (0.1 M) mit 0.1 M NaOHaq (simul. Werte)";
    const QString fit = "angepasste Simulation: pKS = 4.75, c = 0.1000 mol/l (Kurve 1)";
    QTest::newRow("Messung und angepasste Kurve") << QStringList{"Titration Essigsäure", fit} << 2
                                                  << Maske{false, true, false, false};
    QTest::newRow("Simulation vor zwei Messungen") << QStringList{sim, "Messung 1", "Messung 2"} << 3
                                                   << Maske{true, false, false, false};
    // With no measurement beside it, even a simulated curve gets no line: Maske{} is all false.
    QTest::newRow("Simulation allein behält Marker") << QStringList{sim} << 1 << Maske{};
    QTest::newRow("zwei Messungen") << QStringList{"a", "b"} << 2 << Maske{};
    // The phrase has to start the info text; here it follows "keine", so curve 2 stays unmarked.
    QTest::newRow("Wort Simulation mitten im Text zählt nicht")
        << QStringList{"a", "keine angepasste Simulation"} << 2 << Maske{};
    QTest::newRow("Messung, geglättete Kurve und Ableitung")
        << QStringList{"Titration", "geglättet (Savitzky-Golay, Fenster 11, Ordnung 2): Kurve 1",
                       "1. Ableitung (Savitzky-Golay, Fenster 11, Ordnung 2, geglättet): Kurve 1",
                       "2. Ableitung (Savitzky-Golay, Fenster 5, Ordnung 3): Kurve 2"}
        << 4 << Maske{false, true, true, true};
    QTest::newRow("nur das Wort geglättet zählt nicht") << QStringList{"a", "geglättet von Hand"} << 2 << Maske{};
    // Curve 2 has no info text, so the lookup must cope with a list shorter than anzahl.
    QTest::newRow("weniger Infos als Kurven") << QStringList{"a"} << 2 << Maske{};
}

void TestKurvenstil::linienKurven()
{
    QFETCH(QStringList, infos);
    QFETCH(int, anzahl);
    QFETCH(Maske, soll);
    // The whole array is compared, so slots beyond anzahl must be false too.
    QVERIFY(plot::linienKurven(infos, anzahl) == soll);
}

QTEST_GUILESS_MAIN(TestKurvenstil)
#include "tst_kurvenstil.moc"
