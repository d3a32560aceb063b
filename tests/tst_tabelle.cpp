// Substance tables: splitting lines and fields, the cell rules, the warning
// texts, and the shape of the five delivered data files.
#include "chemistry/tabelle.h"

#include <QFile>
#include <QtTest>

using namespace chemistry;

// The first three tests check the parser and its texts on small literals. dateien() then runs the
// same functions over the delivered files, so a bad edit to a data file fails here too.
class TestTabelle : public QObject
{
    Q_OBJECT
private slots:
    void zerlegen_data();
    void zerlegen();
    void zellen_data();
    void zellen();
    void titel_data();
    void titel();
    void dateien_data();
    void dateien();
};

// zeilen and spalten are upper limits, not the expected size: rows and fields beyond them are
// dropped, and missing ones are not filled in.
void TestTabelle::zerlegen_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("spalten");
    QTest::addColumn<QVector<QStringList>>("soll");
    // The two empty fields in the middle must survive, or the 1 would slide from column 4 to
    // column 2. The line break is cut off and does not stick to the 1.
    QTest::newRow("empty fields count, no line break in the last")
        << QByteArray("Essigsäure\t4,75\t\t\t1\n") << 38 << 5
        << QVector<QStringList>{{"Essigsäure", "4,75", "", "", "1"}};
    QTest::newRow("CR LF") << QByteArray("a\tb\r\nc\td\r\n") << 5 << 4
                           << QVector<QStringList>{{"a", "b"}, {"c", "d"}};
    // The TAB at the end opens a third, empty field. The row stays at three fields although five
    // are allowed, so code that reads column 3 or 4 must check the size first.
    QTest::newRow("pK last on a short line") << QByteArray("Essigsäure\t4.75\t\n") << 38 << 5
                                             << QVector<QStringList>{{"Essigsäure", "4.75", ""}};
    QTest::newRow("extra fields dropped") << QByteArray("1\t2\t3\t4\t5\t6\n") << 19 << 4
                                          << QVector<QStringList>{{"1", "2", "3", "4"}};
    QTest::newRow("extra lines dropped") << QByteArray("a\nb\nc\n") << 2 << 4
                                         << QVector<QStringList>{{"a"}, {"b"}};
    QTest::newRow("last line without LF") << QByteArray("x\ty") << 3 << 4 << QVector<QStringList>{{"x", "y"}};
    // The constant eigeneEingaben must equal the text in the file, since the row is recognised by
    // comparing the two.
    QTest::newRow("own-input row with and without TAB")
        << QByteArray("eigene Eingaben\t\neigene Eingaben\n") << 3 << 4
        << QVector<QStringList>{{eigeneEingaben, ""}, {eigeneEingaben}};
}

void TestTabelle::zerlegen()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(int, zeilen);
    QFETCH(int, spalten);
    QFETCH(QVector<QStringList>, soll);
    QCOMPARE(tabelleZerlegen(inhalt, zeilen, spalten), soll);
}

// Each cell goes through all three converters, which differ on purpose for cells without a number.
void TestTabelle::zellen_data()
{
    QTest::addColumn<QString>("zelle");
    QTest::addColumn<double>("zahl");
    QTest::addColumn<double>("pkS");     // pkZelle(zelle, keinPKS)
    QTest::addColumn<int>("ganz");
    QTest::newRow("decimal comma") << "4,75" << 4.75 << 4.75 << 0;
    QTest::newRow("decimal point, last field") << "4.75\n" << 4.75 << 4.75 << 0;
    QTest::newRow("negative") << "-6" << -6.0 << -6.0 << -6;
    // An empty cell is 0 as a plain number, but as a pK it must give the marker passed in, because
    // 0 is a possible pK value.
    QTest::newRow("empty") << "" << 0.0 << keinPKS << 0;
    QTest::newRow("only the line break") << "\n" << 0.0 << keinPKS << 0;
    // Text that is no number counts as 0 even for pkZelle(); only a blank cell means that the pK
    // is missing.
    QTest::newRow("text") << "stark" << 0.0 << 0.0 << 0;
    QTest::newRow("basicity") << "2\n" << 2.0 << 2.0 << 2;
}

void TestTabelle::zellen()
{
    QFETCH(QString, zelle);
    QFETCH(double, zahl);
    QFETCH(double, pkS);
    QFETCH(int, ganz);
    QCOMPARE(zahlZelle(zelle), zahl);
    QCOMPARE(pkZelle(zelle, keinPKS), pkS);
    QCOMPARE(ganzzahlZelle(zelle), ganz);
}

void TestTabelle::titel_data()
{
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<QString>("titel");
    QTest::newRow("acids") << "HA-Tabelle" << "Säure-Tabelle";
    QTest::newRow("bases") << "Basen-Tabelle" << "Basen-Tabelle";
    QTest::newRow("acids and bases") << "HABase-Tabelle" << "Säuren und Basen";
    QTest::newRow("buffers") << "Puffer-Tabelle" << "Pufferliste";
    QTest::newRow("elements") << "molareMasse" << "Elementeliste";
}

void TestTabelle::titel()
{
    QFETCH(QString, schluessel);
    QFETCH(QString, titel);
    QCOMPARE(tabellenTitel(schluessel), titel);
    // The text does not depend on the row and is simply checked again with each. The line break
    // inside the bold text is part of what is expected.
    QCOMPARE(fehltText("Elemente.dat"), QString("<b>Die Datei './datfiles/Elemente.dat'\nist nicht vorhanden!</b>"));
}

void TestTabelle::dateien_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("spalten");
    QTest::newRow("Saeuren.dat") << "Saeuren.dat" << 35 << 4;
    QTest::newRow("Basen.dat") << "Basen.dat" << 10 << 4;
    QTest::newRow("SaeurenBasen.dat") << "SaeurenBasen.dat" << 38 << 5;
    QTest::newRow("Puffer.dat") << "Puffer.dat" << 19 << 4;
}

void TestTabelle::dateien()
{
    // Every line fits the table, has all its fields (so that no pK cell is a
    // line break), and the own-input row is last and recognised.
    QFETCH(QString, datei);
    QFETCH(int, zeilen);
    QFETCH(int, spalten);
    // The path is resolved from the test's own location. If the file is missing, the result is
    // empty and the open below fails the test.
    QFile f(QFINDTESTDATA("../resources/datfiles/" + datei));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    // The raw line breaks are counted because tabelleZerlegen() drops surplus lines silently, so
    // its result could never show them.
    QVERIFY(inhalt.count('\n') <= zeilen);
    // The limit of 99 columns lets surplus fields through, so that the size check in the loop can
    // notice them.
    const QVector<QStringList> z = tabelleZerlegen(inhalt, zeilen, 99);
    QCOMPARE(z.last().value(0), eigeneEingaben);
    // The loop stops before the last row, the one for own input, which holds no substance data.
    for (int i = 0; i + 1 < z.size(); ++i) {
        const QStringList &r = z[i];
        QVERIFY2(r.size() == spalten, qPrintable(r.join('|')));
        QVERIFY(!r[0].isEmpty());
        if (datei == "SaeurenBasen.dat") {
            // Exactly one of pKS and pKB, a molar mass and a basicity.
            QVERIFY2((pkZelle(r[1], keinPKS) == keinPKS) != (pkZelle(r[2], keinPKB) == keinPKB), qPrintable(r[0]));
            // A cell that is not a number would read as 0 and fail here, as would the check of the
            // basicity below.
            QVERIFY(zahlZelle(r[3]) > 1);
            QVERIFY(ganzzahlZelle(r[4]) >= 1);
        } else if (datei == "Puffer.dat") {
            // A conjugate pair: pKS + pKB = 14 at 25 °C.
            QVERIFY2(qAbs(zahlZelle(r[1]) + zahlZelle(r[3]) - 14) < 1e-9, qPrintable(r[0]));
        } else {
            // pK steps rise, and a step is given only after the one before.
            QVERIFY(zahlZelle(r[1]) != 0);
            // Columns 1 to 3 hold the pK steps. A blank step is allowed, but a filled one needs a
            // filled and smaller one to its left: 2,1 / 7,2 / 12,3 passes, 2,1 / blank / 12,3 does
            // not.
            for (int s = 2; s <= 3; ++s)
                if (!r[s].trimmed().isEmpty()) {
                    QVERIFY(!r[s - 1].trimmed().isEmpty());
                    QVERIFY2(zahlZelle(r[s]) > zahlZelle(r[s - 1]), qPrintable(r[0]));
                }
        }
    }
}

QTEST_GUILESS_MAIN(TestTabelle)
#include "tst_tabelle.moc"
