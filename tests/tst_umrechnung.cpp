// The fixed functions of the value transformation: results, label texts,
// the values they refuse with their messages, and the kind keys.
#include "editing/umrechnung.h"

#include <QTest>

#include <cmath>

using editing::Achse;
using editing::Umrechnung;
using editing::Umrechnungsart;

// Feeds fixed lists of numbers to editing::funktionAnwenden and compares the returned status,
// values, label and message with tables of expectations. Two data-driven tests share that call:
// one holds the inputs that must give Ok, the other those that must give Undefiniert and no
// values. A further test needs no table: it counts through the kinds as integers and follows each
// with both axes to its key and back. Both enums travel through the QVariant-based test tables,
// which is why they are declared as metatypes here.
Q_DECLARE_METATYPE(editing::Achse)
Q_DECLARE_METATYPE(editing::Umrechnungsart)

class TestUmrechnung : public QObject
{
    Q_OBJECT
private slots:
    // QtTest pairs a slot with its table by the suffix _data: it calls this one first, then
    // funktion() once for each row. Renaming only one of the two breaks the link.
    void funktion_data();
    void funktion();
    void undefiniert_data();
    void undefiniert();
    void schluesselEindeutig();
};

// Only the Faktor and Summand rows use the parameter; the others pass 0.0 to fill the column. It
// must be written as a double, because QtTest checks each streamed value against its column type
// and aborts on an int.
void TestUmrechnung::funktion_data()
{
    QTest::addColumn<Umrechnungsart>("art");
    QTest::addColumn<Achse>("achse");
    QTest::addColumn<double>("parameter");
    QTest::addColumn<QVector<double>>("werte");
    QTest::addColumn<QVector<double>>("soll");
    QTest::addColumn<QString>("label");
    QTest::newRow("f * X") << Umrechnungsart::Faktor << Achse::X << 2.5 << QVector<double>{1, -2, 0.5}
                           << QVector<double>{2.5, -5, 1.25} << "<font color=red>2.5 * X</font>";
    // A factor of 0 is a valid result and not an error: the status stays Ok and both values
    // collapse to 0.
    QTest::newRow("factor 0 (text that is no number)") << Umrechnungsart::Faktor << Achse::Y << 0.0
                                                       << QVector<double>{3, -1}
                                                       << QVector<double>{0, 0} << "<font color=red>0 * Y</font>";
    // Only the label is rounded. A value computed from the rounded 1.23457e+06 would be 1234570,
    // off by 3 where the tolerance is about 1.2e-6.
    QTest::newRow("factor with 6 significant digits") << Umrechnungsart::Faktor << Achse::X << 1234567.0
                                                      << QVector<double>{1} << QVector<double>{1234567}
                                                      << "<font color=red>1.23457e+06 * X</font>";
    QTest::newRow("a + Y") << Umrechnungsart::Summand << Achse::Y << -1.5 << QVector<double>{1, 0}
                           << QVector<double>{-0.5, -1.5} << "<font color=red>-1.5 + Y</font>";
    QTest::newRow("1/X") << Umrechnungsart::Kehrwert << Achse::X << 0.0 << QVector<double>{2, -4}
                         << QVector<double>{0.5, -0.25} << "<font color=red>1/X</font>";
    // The square drops the sign: -0.5 gives 0.25 and so 4.
    QTest::newRow("1/Y²") << Umrechnungsart::KehrwertQuadrat << Achse::Y << 0.0 << QVector<double>{2, -0.5}
                          << QVector<double>{0.25, 4} << "<font color=red>1/Y²</font>";
    QTest::newRow("ln(X)") << Umrechnungsart::Ln << Achse::X << 0.0 << QVector<double>{1, std::exp(2.0)}
                           << QVector<double>{0, 2} << "<font color=red>ln(X)</font>";
    QTest::newRow("lg10(Y)") << Umrechnungsart::Lg << Achse::Y << 0.0 << QVector<double>{100, 0.001}
                             << QVector<double>{2, -3} << "<font color=red>lg10(Y)</font>";
    QTest::newRow("10^X") << Umrechnungsart::Zehnhoch << Achse::X << 0.0 << QVector<double>{2, -1, 0}
                          << QVector<double>{100, 0.1, 1} << "<font color=red>10^X</font>";
}

void TestUmrechnung::funktion()
{
    QFETCH(Umrechnungsart, art);
    QFETCH(Achse, achse);
    QFETCH(double, parameter);
    QFETCH(QVector<double>, werte);
    QFETCH(QVector<double>, soll);
    QFETCH(QString, label);
    const Umrechnung u = editing::funktionAnwenden(art, achse, werte, parameter);
    QCOMPARE(u.status, Umrechnung::Status::Ok);
    QCOMPARE(u.label, label);
    // The length is compared first, since the loop indexes u.werte by the size of soll and would
    // run past the end of a shorter result.
    QCOMPARE(u.werte.size(), soll.size());
    // The tolerance is 1e-12 absolute for expected values up to 1 in size and relative above that,
    // so 100 allows 1e-10. A NaN fails too, because its comparison is false.
    for (int i = 0; i < soll.size(); ++i)
        QVERIFY2(qAbs(u.werte[i] - soll[i]) <= 1e-12 * qMax(1.0, qAbs(soll[i])),
                 qPrintable(QString("Wert %1: %2").arg(i).arg(u.werte[i], 0, 'g', 17)));
}

void TestUmrechnung::undefiniert_data()
{
    QTest::addColumn<Umrechnungsart>("art");
    QTest::addColumn<Achse>("achse");
    QTest::addColumn<double>("parameter");
    QTest::addColumn<QVector<double>>("werte");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("text");
    // Each expected text ends with this second line. The + binds tighter than <<, so the parts are
    // joined before they are streamed.
    const QString h = "Es werden die ursprünglichen Messwerte geladen!";
    // One undefined value in the middle refuses the whole list, even though 1 and 2 have
    // reciprocals.
    QTest::newRow("1/X with a 0 among the values") << Umrechnungsart::Kehrwert << Achse::X << 0.0
                                                   << QVector<double>{1, 0, 2} << "Messwert = 0"
                                                   << "Abbruch, da X-Wert = 0 ! [1/0 nicht definiert]\n" + h;
    QTest::newRow("1/Y") << Umrechnungsart::Kehrwert << Achse::Y << 0.0 << QVector<double>{0} << "Messwert = 0"
                         << "Abbruch, da Y-Wert = 0 ! [1/0 nicht definiert]\n" + h;
    QTest::newRow("1/X²") << Umrechnungsart::KehrwertQuadrat << Achse::X << 0.0 << QVector<double>{3, 0}
                          << "Messwert = 0" << "Abbruch, da X-Wert = 0 ! [1/0² nicht definiert]\n" + h;
    QTest::newRow("1/Y²") << Umrechnungsart::KehrwertQuadrat << Achse::Y << 0.0 << QVector<double>{0}
                          << "Messwert = 0" << "Abbruch, da Y-Wert = 0 ! [1/0² nicht definiert]\n" + h;
    QTest::newRow("ln of 0") << Umrechnungsart::Ln << Achse::X << 0.0 << QVector<double>{1, 0} << "Messwert <= 0"
                             << "Abbruch, da X-Wert <= 0 ! [ln(0) nicht definiert]\n" + h;
    // Negative values share the message for zero, so the bracket reads ln(0) here as well.
    QTest::newRow("ln of a negative Y") << Umrechnungsart::Ln << Achse::Y << 0.0 << QVector<double>{-1}
                                        << "Messwert <= 0" << "Abbruch, da Y-Wert <= 0 ! [ln(0) nicht definiert]\n" + h;
    QTest::newRow("lg of 0") << Umrechnungsart::Lg << Achse::X << 0.0 << QVector<double>{0} << "Messwert <= 0"
                             << "Abbruch, da X-Wert <= 0 ! [lg(0) nicht definiert]\n" + h;
    QTest::newRow("lg of a negative Y") << Umrechnungsart::Lg << Achse::Y << 0.0 << QVector<double>{5, -3}
                                        << "Messwert <= 0" << "Abbruch, da Y-Wert <= 0 ! [lg(0) nicht definiert]\n" + h;
    // results too large for a double would break the limits and the file
    QTest::newRow("10^400") << Umrechnungsart::Zehnhoch << Achse::X << 0.0 << QVector<double>{1, 400}
                            << "Wert zu groß"
                            << "Abbruch, da die Umrechnung für den X-Wert 400 einen zu großen Wert ergibt!\n" + h;
    // The square, 1e-400, is too small for a double and its reciprocal too large. The input itself
    // is not 0, so the message about size is expected and not "Messwert = 0".
    QTest::newRow("1/(tiny)²") << Umrechnungsart::KehrwertQuadrat << Achse::Y << 0.0 << QVector<double>{1e-200}
                               << "Wert zu groß"
                               << "Abbruch, da die Umrechnung für den Y-Wert 1e-200 einen zu großen Wert ergibt!\n" + h;
    // 2 * 1e300 still fits, but 1e10 * 1e300 = 1e310 exceeds the double limit of about 1.8e308.
    // The message names the input that overflowed, not the first one.
    QTest::newRow("huge factor") << Umrechnungsart::Faktor << Achse::X << 1e300 << QVector<double>{2, 1e10}
                                 << "Wert zu groß"
                                 << "Abbruch, da die Umrechnung für den X-Wert 1e+10 einen zu großen Wert ergibt!\n" + h;
}

void TestUmrechnung::undefiniert()
{
    QFETCH(Umrechnungsart, art);
    QFETCH(Achse, achse);
    QFETCH(double, parameter);
    QFETCH(QVector<double>, werte);
    QFETCH(QString, titel);
    QFETCH(QString, text);
    const Umrechnung u = editing::funktionAnwenden(art, achse, werte, parameter);
    QCOMPARE(u.status, Umrechnung::Status::Undefiniert);
    QCOMPARE(u.meldung.titel, titel);
    QCOMPARE(u.meldung.text, text);
    // No partial result may remain, even where earlier values could be converted, as with 1 before
    // 400 in the 10^X row.
    QVERIFY(u.werte.isEmpty());
    QVERIFY(u.label.isEmpty());
}

void TestUmrechnung::schluesselEindeutig()
{
    // every kind and axis has its own key, and the key leads back to them
    QSet<QString> gesehen;
    // The cast from int relies on the kinds being numbered from 0 without gaps up to
    // umrechnungsArtenAnzahl - 1.
    for (int art = 0; art < editing::umrechnungsArtenAnzahl; ++art) {
        for (Achse achse : {Achse::X, Achse::Y}) {
            const QString s = editing::umrechnungsDialog(Umrechnungsart(art), achse).schluessel;
            // The set is kept across both loops, so a key shared by X and Y of one kind fails just
            // like one shared by two kinds.
            QVERIFY2(!gesehen.contains(s), qPrintable(s));
            gesehen.insert(s);
            const auto zurueck = editing::artAusSchluessel(s);
            // QVERIFY leaves the test on an empty result, so the dereferences below are reached
            // only with a value.
            QVERIFY(zurueck);
            QCOMPARE(int(zurueck->art), art);
            QCOMPARE(zurueck->achse, achse);
        }
    }
    // A string that is no key must give an empty result and not fall back to some kind.
    QVERIFY(!editing::artAusSchluessel("x_um"));
    QCOMPARE(editing::umrechnungsNamen().size(), editing::umrechnungsArtenAnzahl);
}

QTEST_GUILESS_MAIN(TestUmrechnung)
#include "tst_umrechnung.moc"
