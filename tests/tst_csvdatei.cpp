// CSV tables: splitting German and international files with quoted fields,
// the preview with its number cells, units and info from the headings, and
// the round trip of every value through a saved table.
#include "data/csvdatei.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cfloat>
#include <cstring>

using namespace data;

// Checks reading and writing of tables on byte arrays, mostly without files. Reading goes in
// stages: the bytes are split into rows of text, the preview evens out the rows and normalises the
// numbers, and from a start cell for x and y come the values, units and info text. Writing builds
// the bytes from a list of curves. The round trip joins both directions, so a change to headings
// or number format on one side must be matched on the other.
class TestCsvDatei : public QObject
{
    Q_OBJECT
private slots:
    void zerlegen_data();
    void zerlegen();
    void fehler_data();
    void fehler();
    void vorschau();
    void spaltenKopf_data();
    void spaltenKopf();
    void kopf_data();
    void kopf();
    void zahl_data();
    void zahl();
    void anzeige_data();
    void anzeige();
    void inhalt();
    void rundreise();
    void speichernUndLaden();
};

namespace {

// Rows as "cell|cell", so that a table fits into one column of a _data table.
QStringList alsText(const QVector<QStringList> &zeilen)
{
    QStringList t;
    for (const QStringList &z : zeilen)
        t << z.join('|');
    return t;
}

// Compares the stored bits. With == the values 0.0 and -0.0 would be equal, and QCOMPARE would
// also let small rounding errors pass.
bool gleicheBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

void TestCsvDatei::zerlegen_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<char>("trenner");
    QTest::addColumn<QStringList>("zeilen");
    // Splitting leaves the cell text as it is; the decimal comma is turned into a point later, in
    // the preview.
    QTest::newRow("semicolon, decimal comma") << QByteArray("Volumen (ml);pH\n0;2,87\n0,5;3,5\n") << ';'
                                              << QStringList{"Volumen (ml)|pH", "0|2,87", "0,5|3,5"};
    QTest::newRow("comma, decimal point") << QByteArray("V [ml],pH\n0,2.87\n0.5,3.5") << ','
                                          << QStringList{"V [ml]|pH", "0|2.87", "0.5|3.5"};
    // A doubled quote inside quotes stands for one quote, and a line break there does not end the
    // row: three lines of text make two rows.
    QTest::newRow("quoted separator, quote and line break")
        << QByteArray("\"a;b\";\"er sagte \"\"pH\"\"\";\"zwei\nZeilen\"\n1;2;3\n") << ';'
        << QStringList{"a;b|er sagte \"pH\"|zwei\nZeilen", "1|2|3"};
    // Only the semicolon stands outside quotes in the first line, so the comma is not taken as the
    // separator.
    QTest::newRow("comma inside quotes decides nothing") << QByteArray("\"x,y\";z\n1;2\n") << ';'
                                                         << QStringList{"x,y|z", "1|2"};
    QTest::newRow("quoted decimal comma in a comma file") << QByteArray("t,U\n1,\"0,25\"\n") << ','
                                                          << QStringList{"t|U", "1|0,25"};
    // The blank line is dropped, but a line of empty cells around a 5 keeps its three columns.
    QTest::newRow("empty cells and empty lines") << QByteArray("a;b;c\n1;;3\n\n;5;\n") << ';'
                                                 << QStringList{"a|b|c", "1||3", "|5|"};
    // The literal is broken before the C, as C is a hex digit and would otherwise be read as part
    // of the escape \xB0.
    QTest::newRow("BOM and CRLF") << QByteArray("\xEF\xBB\xBFZeit (s);T (\xC2\xB0""C)\r\n1;20,5\r\n") << ';'
                                  << QStringList{QString::fromUtf8("Zeit (s)|T (°C)"), "1|20,5"};
    // A lone byte E4 is not valid UTF-8, so the text has to be read as Windows-1250, where it is
    // ä.
    QTest::newRow("Windows-1250 umlauts") << QByteArray("S\xE4ure;pH\n1;2\n") << ';'
                                          << QStringList{QString::fromUtf8("Säure|pH"), "1|2"};
    // Blanks are trimmed from unquoted cells only; inside quotes they belong to the content.
    QTest::newRow("blanks around unquoted fields") << QByteArray(" 1 ; 2,5 \n\" 3 \";4\n") << ';'
                                                   << QStringList{"1|2,5", " 3 |4"};
    // Without any separator in the file the semicolon is reported.
    QTest::newRow("one column") << QByteArray("pH\n7\n") << ';' << QStringList{"pH", "7"};
}

void TestCsvDatei::zerlegen()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(char, trenner);
    QFETCH(QStringList, zeilen);
    const CsvTabelle t = zerlegeCsv(inhalt);
    QVERIFY2(t.ok(), qPrintable(t.fehler.text));
    QCOMPARE(t.trenner, trenner);
    QCOMPARE(alsText(t.zeilen), zeilen);
}

void TestCsvDatei::fehler_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("text");
    const QString quote = QString::fromUtf8("Die Datei ist keine gültige CSV-Tabelle: In Zeile %1 steht ein "
                                            "Anführungszeichen, das nicht geschlossen wird oder mitten in "
                                            "einem Feld steht.");
    QTest::newRow("quote never closed") << QByteArray("a;b\n1;2\n\"3;4\n5;6\n") << quote.arg(3);
    QTest::newRow("quote never closed after a quoted line break")
        << QByteArray("\"a\nb\";c\n\"1;2\n") << quote.arg(3);
    QTest::newRow("quote inside a field") << QByteArray("a;b\n1;2\n3;4\"x\n") << quote.arg(3);
    QTest::newRow("text after a closing quote") << QByteArray("a;b\n\"1\"2;3\n") << quote.arg(2);
    QTest::newRow("empty file") << QByteArray() << QString::fromUtf8("Die Datei enthält keine Werte.");
    QTest::newRow("only line ends") << QByteArray("\r\n\n") << QString::fromUtf8("Die Datei enthält keine Werte.");
    // The size is given explicitly because the constructor would otherwise stop at the first null
    // byte and lose the very bytes under test.
    QTest::newRow("binary") << QByteArray("1;2\n\0\0", 6)
                            << QString::fromUtf8("Die Datei enthält Binärdaten und keine Messwerte als Text.");
    // 300 separators make 301 cells, above the limit of 256.
    QTest::newRow("too many columns") << QByteArray(300, ';')
                                      << QString::fromUtf8("Eine Zeile der Datei hat mehr als 256 Spalten; "
                                                           "die Vorschau zeigt höchstens 256.");
}

void TestCsvDatei::fehler()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, text);
    const Vorschau v = leseCsvVorschau(inhalt);
    QVERIFY(!v.ok());
    QCOMPARE(v.fehler.text, text);
    // An error leaves no rows behind, so no half-read table can be shown.
    QVERIFY(v.zeilen.isEmpty());
}

void TestCsvDatei::vorschau()
{
    // Short rows are filled to the widest row; number cells get a point,
    // text cells keep their commas.
    const Vorschau v = leseCsvVorschau("Name, mit Komma;Wert (mV);x\n1,5;-2,5e-3\n1.234,5;3\n");
    QVERIFY(v.ok());
    QVERIFY(v.vorschauKopf);
    QCOMPARE(v.vorschauSpalten, 3);
    // 1.234,5 has a point and a comma, so it does not count as a number and stays text.
    QCOMPARE(alsText(v.zeilen), (QStringList{"Name, mit Komma|Wert (mV)|x", "1.5|-2.5e-3|", "1.234,5|3|"}));
    // When the first row already holds numbers, no heading is reported.
    QVERIFY(!leseCsvVorschau("1;2\n3;4\n").vorschauKopf);
}

void TestCsvDatei::spaltenKopf_data()
{
    QTest::addColumn<QString>("zelle");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("einheit");
    QTest::newRow("round") << " Volumen (ml) " << "Volumen" << "ml";
    QTest::newRow("square") << "pH-Wert [1]" << "pH-Wert" << "1";
    QTest::newRow("no blank") << "T(°C)" << "T" << QString::fromUtf8("°C");
    // The opening bracket is found by pairing, not by taking the last one, which would give the
    // unit "l*s)".
    QTest::newRow("bracket inside the unit") << "c (mol/(l*s))" << "c" << "mol/(l*s)";
    // Only the bracket group at the end of the cell is the unit; the one before it stays in the
    // name.
    QTest::newRow("bracket in the name") << "Essigsäure (0,1 mol/l) (pH)" << "Essigsäure (0,1 mol/l)" << "pH";
    QTest::newRow("no unit") << "Leitfähigkeit" << "Leitfähigkeit" << "";
    QTest::newRow("bracket not at the end") << "(a) b" << "(a) b" << "";
    // Without a matching bracket of the same kind the whole cell is the name and the unit stays
    // empty.
    QTest::newRow("unbalanced") << "a)" << "a)" << "";
    QTest::newRow("mixed kinds") << "a (b]" << "a (b]" << "";
}

void TestCsvDatei::spaltenKopf()
{
    QFETCH(QString, zelle);
    QFETCH(QString, name);
    QFETCH(QString, einheit);
    const CsvSpaltenKopf k = csvSpaltenKopf(zelle);
    QCOMPARE(k.name, name);
    QCOMPARE(k.einheit, einheit);
}

void TestCsvDatei::kopf_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<int>("xZeile");
    QTest::addColumn<int>("xSpalte");
    QTest::addColumn<int>("ySpalte");
    QTest::addColumn<QString>("xEinheit");
    QTest::addColumn<QString>("yEinheit");
    QTest::addColumn<QString>("info");
    const QByteArray zwei("X-Werte Kurve 1 (ml);Titration (pH);X-Werte Kurve 2 (sec);Leitwert [mS]\n1;2;3;4\n");
    QTest::newRow("first curve") << zwei << 1 << 0 << 1 << "ml" << "pH" << "Titration";
    QTest::newRow("second curve") << zwei << 1 << 2 << 3 << "sec" << "mS" << "Leitwert";
    // The info text follows the y column even when that column holds x values: y is column 0, so
    // its heading is used.
    QTest::newRow("columns crossed") << zwei << 1 << 3 << 0 << "mS" << "ml" << "X-Werte Kurve 1";
    // The headings are taken from the row directly above the start cell, here row 1, and not from
    // the title in row 0. As pH has no brackets, it is the info text and the unit is empty.
    QTest::newRow("title line above the headings")
        << QByteArray("Messung vom Montag;\nV (ml);pH\n1;2\n") << 2 << 0 << 1 << "ml" << "" << "pH";
    // A start in row 0 has no row above it, so units and info text stay empty.
    QTest::newRow("no headings") << QByteArray("1;2\n3;4\n") << 0 << 0 << 1 << "" << "" << "";
}

void TestCsvDatei::kopf()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(int, xZeile);
    QFETCH(int, xSpalte);
    QFETCH(int, ySpalte);
    QFETCH(QString, xEinheit);
    QFETCH(QString, yEinheit);
    QFETCH(QString, info);
    const Vorschau v = leseCsvVorschau(inhalt);
    QVERIFY(v.ok());
    // The two cells are given as {row, column}, x first and y second.
    const FremdKopf k = csvKopf(v.zeilen, {xZeile, xSpalte}, {xZeile, ySpalte});
    QCOMPARE(k.typ, Fremdtyp::Csv);
    QCOMPARE(k.xEinheit, xEinheit);
    QCOMPARE(k.yEinheit, yEinheit);
    QCOMPARE(k.info, info);
}

void TestCsvDatei::zahl_data()
{
    QTest::addColumn<double>("wert");
    QTest::addColumn<QString>("text");
    QTest::newRow("tenth") << 0.1 << "0,1";
    QTest::newRow("integer") << 14.0 << "14";
    QTest::newRow("negative") << -2.5 << "-2,5";
    QTest::newRow("small") << 1e-05 << "1e-05";
    // Writes as few digits as bring back the same double: 16 for a third, but just 0,1 for a
    // tenth.
    QTest::newRow("third, all digits") << 1.0 / 3 << "0,3333333333333333";
    QTest::newRow("large") << 123456789.125 << "123456789,125";
    QTest::newRow("negative zero keeps its sign") << -0.0 << "-0";
    // An infinite value has no form a table could read back, so the cell is left empty.
    QTest::newRow("not finite") << qInf() << "";
}

void TestCsvDatei::zahl()
{
    QFETCH(double, wert);
    QFETCH(QString, text);
    QCOMPARE(csvZahl(wert), text);
}

void TestCsvDatei::anzeige_data()
{
    QTest::addColumn<QString>("zelle");
    QTest::addColumn<QString>("soll");
    // The reverse of the preview's step: cells that are numbers get a comma for display.
    QTest::newRow("Dezimalpunkt wird Komma") << "0.5" << "0,5";
    QTest::newRow("Komma bleibt") << "2,88" << "2,88";
    QTest::newRow("Exponent") << "-2.5e-3" << "-2,5e-3";
    QTest::newRow("ganze Zahl") << "14" << "14";
    QTest::newRow("Leerzeichen um die Zahl") << " 0.25 " << "0,25";
    // Text that is not a plain number passes unchanged, so versions, times and thousands points
    // are not altered.
    QTest::newRow("Tausenderpunkt ist keine Zahl") << "1.234,5" << "1.234,5";
    QTest::newRow("Text mit Punkt") << "Version 1.2" << "Version 1.2";
    QTest::newRow("Uhrzeit") << "12:30:15" << "12:30:15";
    QTest::newRow("leer") << "" << "";
}

void TestCsvDatei::anzeige()
{
    QFETCH(QString, zelle);
    QFETCH(QString, soll);
    QCOMPARE(csvAnzeige(zelle), soll);
}

void TestCsvDatei::inhalt()
{
    // The bytes a spreadsheet sees: BOM, headings with units, CRLF, decimal
    // commas, empty cells below a shorter curve, quoted heading with ';'.
    CsvKurve a{{0, 0.5}, {2.87, 3.5}, "ml", "pH", "Essigsäure; 0,1 mol/l"};
    // The second curve has one point, no x unit and no info text. Its headings get (---) for the
    // unit and "Y-Werte Kurve 2" for the name, and its columns stay empty in the second row of
    // values.
    CsvKurve b{{10}, {1.25}, "", "---", ""};
    const QByteArray soll = "\xEF\xBB\xBF"
                            "X-Werte Kurve 1 (ml);\"Essigsäure; 0,1 mol/l (pH)\";"
                            "X-Werte Kurve 2 (---);Y-Werte Kurve 2 (---)\r\n"
                            "0;2,87;10;1,25\r\n"
                            "0,5;3,5;;\r\n";
    QCOMPARE(csvInhalt({a, b}), soll);
}

void TestCsvDatei::rundreise()
{
    // Every double comes back bit for bit, units and info texts too.
    const QVector<double> x{0.1, 1.0 / 3, -0.0, 5e-324, DBL_MAX, -DBL_MIN, 2.0 / 3 * 1e17, 1e-300, 7, 1e21};
    QVector<double> y;
    // Division by 3.7 gives y values with long fractions. For 5e-324 the quotient is too small for
    // a double and rounds to -0.0.
    for (double v : x)
        y << -v / 3.7;
    const CsvKurve a{x, y, "ml", "pH", "Titration \"A\" (Probe 1)"};
    const CsvKurve b{{1, 2, 3}, {4.4, 5.5, 6.6}, "sec", QString::fromUtf8("µS/cm"), ""};
    const Vorschau v = leseCsvVorschau(csvInhalt({a, b}));
    QVERIFY(v.ok());
    QCOMPARE(v.vorschauSpalten, 4);
    const CsvKurve kurven[] = {a, b};
    for (int k = 0; k < 2; ++k) {
        // Starts in row 1, below the headings, with the column pair 2k and 2k + 1.
        const VorschauWerte w = werteAusVorschau(v.zeilen, {1, 2 * k}, {1, 2 * k + 1});
        QVERIFY(w.ok());
        // The second curve has 3 points next to 10 of the first; the empty cells below it must not
        // be counted as skipped values.
        QCOMPARE(w.uebersprungen.anzahl, 0);
        QCOMPARE(w.x.size(), kurven[k].x.size());
        for (int i = 0; i < w.x.size(); ++i) {
            // 17 digits in the failure text tell any two doubles apart.
            QVERIFY2(gleicheBits(w.x[i], kurven[k].x[i]), qPrintable(QString::number(w.x[i], 'g', 17)));
            QVERIFY2(gleicheBits(w.y[i], kurven[k].y[i]), qPrintable(QString::number(w.y[i], 'g', 17)));
        }
        const FremdKopf kopf = csvKopf(v.zeilen, {1, 2 * k}, {1, 2 * k + 1});
        QCOMPARE(kopf.xEinheit, kurven[k].xEinheit);
        QCOMPARE(kopf.yEinheit, kurven[k].yEinheit);
    }
    // The info text itself ends in a bracket. With the unit appended, the heading ends in "(Probe
    // 1) (pH)", and only the last group is removed again.
    QCOMPARE(csvKopf(v.zeilen, {1, 0}, {1, 1}).info, a.info);
    // An empty info text does not come back empty but as the name that was put into the heading.
    QCOMPARE(csvKopf(v.zeilen, {1, 2}, {1, 3}).info, QString("Y-Werte Kurve 2"));
}

void TestCsvDatei::speichernUndLaden()
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("Messung.csv");
    const CsvSpeicherung s = speichereCsvDatei(pfad, {{{1.5}, {2.25}, "ml", "pH", "x"}});
    QVERIFY(s.ok);
    QCOMPARE(s.meldung.titel, QString("Datei wurde gespeichert"));
    // The message names the file without its folder.
    QCOMPARE(s.meldung.text, QString("<b>Die Daten wurden als 'Messung.csv'\nim aktuellen Pfad gespeichert.</b>"));
    QFile f(pfad);
    // Opened without QIODevice::Text, which on Windows would turn \r\n into \n and hide the line
    // ends under test.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().endsWith("1,5;2,25\r\n"));    // CRLF as written, on every system
    const Vorschau v = ladeVorschau(pfad);
    QVERIFY(v.ok());
    QCOMPARE(alsText(v.zeilen), (QStringList{"X-Werte Kurve 1 (ml)|x (pH)", "1.5|2.25"}));

    // The folder "fehlt" does not exist. Saving must fail with a message and not report success.
    const CsvSpeicherung fehlt = speichereCsvDatei(ordner.filePath("fehlt/Messung.csv"), {});
    QVERIFY(!fehlt.ok);
    QCOMPARE(fehlt.meldung.titel, QString("Datei nicht gespeichert"));
    QVERIFY(!ladeVorschau(ordner.filePath("fehlt.csv")).ok());
}

// Creates a QCoreApplication only, as nothing here needs a window.
QTEST_GUILESS_MAIN(TestCsvDatei)
#include "tst_csvdatei.moc"
