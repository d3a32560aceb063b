// Tests of the texts about the loaded curves: the curve infos with their
// value ranges and the info texts of the series.
#include "data/kurveninfos.h"

#include <QtTest>

using namespace data;

using OptText = std::optional<QString>;
// Checks two texts about the loaded curves against tables of expected wording. kurvenInfosText
// lists the number of curves and values and translates the index ranges into value numbers counted
// from 1; infosMessreihe builds an optional message box from the info lines of the curves and an
// additional text. Both name a curve by its number and the colour word that kurvenFarbwort gives
// for it. The metatype declaration lets the optional text travel through the test table as a
// column.
Q_DECLARE_METATYPE(OptText)

class TestKurvenInfos : public QObject
{
    Q_OBJECT

private slots:
    void kurvenInfos_data();
    void kurvenInfos();
    void farbwort();
    void infosMessreihe_data();
    void infosMessreihe();
};

void TestKurvenInfos::kurvenInfos_data()
{
    QTest::addColumn<int>("kurven");
    QTest::addColumn<bool>("messung");
    QTest::addColumn<int>("werte");
    QTest::addColumn<QVector<int>>("bereiche");
    QTest::addColumn<QStringList>("zeilen");

    // The ranges are start and end pairs of indices from 0. An end is inclusive, except the last
    // one, which is exclusive: 0 to 4 reads as values 1 to 5, and 5 to 8 as values 6 to 8, so only
    // the first end is raised by one.
    QTest::newRow("5 + 3 Werte") << 2 << false << 8 << QVector<int>{0, 4, 5, 8}
                                 << QStringList{"Anzahl Messkurven: 2", "Anzahl Messwerte: 8",
                                                "Kurve 1 (blau): Messwertnr. 1 bis 5",
                                                "Kurve 2 (grün): Messwertnr. 6 bis 8"};
    QTest::newRow("eine Kurve") << 1 << false << 12 << QVector<int>{0, 12}
                                << QStringList{"Anzahl Messkurven: 1", "Anzahl Messwerte: 12",
                                               "Kurve 1 (blau): Messwertnr. 1 bis 12"};
    QTest::newRow("vier Kurven, Farben nach Lage")
        << 4 << false << 10 << QVector<int>{0, 1, 2, 4, 5, 6, 7, 10}
        << QStringList{"Anzahl Messkurven: 4", "Anzahl Messwerte: 10",
                       "Kurve 1 (blau): Messwertnr. 1 bis 2", "Kurve 2 (grün): Messwertnr. 3 bis 5",
                       "Kurve 3 (hellblau): Messwertnr. 6 bis 7", "Kurve 4 (hellgrün): Messwertnr. 8 bis 10"};
    // While a measurement runs, the count shown is one lower than the count passed in, here 0. No
    // curve line follows, and the text ends in a line break, which gives the empty last entry.
    QTest::newRow("waehrend einer Messung eine Kurve weniger")
        << 1 << true << 6 << QVector<int>{0, 6} << QStringList{"Anzahl Messkurven: 0", "Anzahl Messwerte: 6", ""};
    // Curve 2 has a start but no end in the list, so its line stays empty instead of being read
    // past the end of the ranges.
    QTest::newRow("Bereiche unvollstaendig") << 2 << false << 8 << QVector<int>{0, 4, 5}
                                             << QStringList{"Anzahl Messkurven: 2", "Anzahl Messwerte: 8",
                                                            "Kurve 1 (blau): Messwertnr. 1 bis 5", ""};
}

void TestKurvenInfos::kurvenInfos()
{
    QFETCH(int, kurven);
    QFETCH(bool, messung);
    QFETCH(int, werte);
    QFETCH(QVector<int>, bereiche);
    QFETCH(QStringList, zeilen);

    // split keeps empty parts, so a trailing line break in the text shows up as an additional
    // empty entry.
    QCOMPARE(kurvenInfosText(kurven, messung, werte, bereiche).split('\n'), zeilen);
}

void TestKurvenInfos::farbwort()
{
    // The inner parentheses keep the commas of the braced lists from being taken as separators of
    // macro arguments.
    QCOMPARE((QStringList{kurvenFarbwort(1), kurvenFarbwort(2), kurvenFarbwort(3), kurvenFarbwort(4)}),
             (QStringList{"blau", "grün", "hellblau", "hellgrün"}));
    // Colour words exist for the curve numbers 1 to 4; a number outside gives an empty text.
    QVERIFY(kurvenFarbwort(0).isEmpty());
    QVERIFY(kurvenFarbwort(5).isEmpty());
}

void TestKurvenInfos::infosMessreihe_data()
{
    QTest::addColumn<int>("kurven");
    QTest::addColumn<QStringList>("infos");
    QTest::addColumn<OptText>("zusatz");
    QTest::addColumn<QString>("titel"); // empty: no box
    QTest::addColumn<QString>("text");

    QTest::newRow("keine Kurve") << 0 << QStringList{} << OptText() << "" << "";
    QTest::newRow("eine Kurve ohne Info")
        << 1 << QStringList{""} << OptText() << "Informationen zur Messreihe"
        << "Es liegen keine Informationen\nzur Messreihe vor!";
    QTest::newRow("eine Kurve") << 1 << QStringList{"Titration"} << OptText()
                                << "Informationen zur Messreihe" << "Kurve 1 (blau): Titration";
    // The additional text is passed in but must not appear, because these infos do not come from a
    // two-channel measurement. The rows below, whose first info starts with "2-Kanalmessung vom",
    // show it when it is present.
    QTest::newRow("zwei Dateien") << 2 << QStringList{"A", "B"} << OptText("unbenutzt")
                                  << "Informationen zu den Messreihen"
                                  << "Kurve 1 (blau): A\nKurve 2 (grün): B";
    QTest::newRow("Zweikanal mit Zusatzinfos")
        << 2 << QStringList{"2-Kanalmessung vom 04.09.2023 10:15, 3 Messwerte: 1. Messreihe", "K2"}
        << OptText("Puffer") << "Informationen zu den Messreihen"
        << "Kurve 1 (blau): 2-Kanalmessung vom 04.09.2023 10:15, 3 Messwerte: 1. Messreihe\n"
           "Kurve 2 (grün): K2\n\nZusatzinfos: Puffer";
    QTest::newRow("Zweikanal ohne Zusatzdatei")
        << 2 << QStringList{"2-Kanalmessung vom x", "K2"} << OptText() << "Informationen zu den Messreihen"
        << "Kurve 1 (blau): 2-Kanalmessung vom x\nKurve 2 (grün): K2";
    // With several curves a missing info leaves just the label of the curve. The notice that there
    // is no information appears for a single curve with an empty info.
    QTest::newRow("fehlende Info zaehlt als leer")
        << 3 << QStringList{"A"} << OptText() << "Informationen zu den Messreihen"
        << "Kurve 1 (blau): A\nKurve 2 (grün): \nKurve 3 (hellblau): ";
}

void TestKurvenInfos::infosMessreihe()
{
    QFETCH(int, kurven);
    QFETCH(QStringList, infos);
    QFETCH(OptText, zusatz);
    QFETCH(QString, titel);
    QFETCH(QString, text);

    // The namespace has to be written out, since inside this method the plain name finds the test
    // slot of the same name.
    const std::optional<Meldung> box = data::infosMessreihe(kurven, infos, zusatz);

    // An empty title in the table stands for no box at all, in which case titel and text are not
    // compared.
    QCOMPARE(box.has_value(), !titel.isEmpty());
    if (box) {
        QCOMPARE(box->titel, titel);
        QCOMPARE(box->text, text);
    }
}

QTEST_GUILESS_MAIN(TestKurvenInfos)
#include "tst_kurveninfos.moc"
