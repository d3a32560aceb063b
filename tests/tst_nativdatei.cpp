// Tests of the native measurement file: reading value lines and the header,
// damaged files, the number format of the writer and save/reload round trips.
#include "data/nativdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace data;

// Most slots come in pairs: the _data slot fills the rows and the slot of the same stem runs once
// for each. There are no members, and tests that write files make their own temporary folder, so
// the order of the tests does not matter.
class TestNativDatei : public QObject
{
    Q_OBJECT

private slots:
    void werteZeilen_data();
    void werteZeilen();
    void ungueltigeZahlen_data();
    void ungueltigeZahlen();
    void kopf_data();
    void kopf();
    void beispielDatei();
    void kaputteDateien_data();
    void kaputteDateien();
    void dateiFehler_data();
    void dateiFehler();
    void langeZeile();
    void werteGrenze_data();
    void werteGrenze();
    void zuGrosseDatei_data();
    void zuGrosseDatei();
    void inStuecken_data();
    void inStuecken();
    void dateiZahl_data();
    void dateiZahl();
    void rundreise_data();
    void rundreise();
    void kopfzeilenRundreise_data();
    void kopfzeilenRundreise();
    void schreiberFormat();
    void speichern();
    void speicherVorschlag();
};

namespace {

// Test texts are written as Unicode; the reader expects the bytes of the file, which are
// Windows-1250.
QByteArray cp1250(const QString &text)
{
    return kodiere(text, Kodierung::Windows1250);
}

} // namespace

// The zeilen column is the text shown in the list: running number, point, two blanks, then X/Y.
// The number counts the points read, not the lines of the file.
void TestNativDatei::werteZeilen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<QStringList>("zeilen");

    const QString kopf = QStringLiteral("Info\nml\tpH\n");
    QTest::newRow("Komma und TAB gleich Punkt und drei Blanks")
        << kopf + "3,5\t7,25\n3.5   7.25\n" << QVector<double>{3.5, 3.5} << QVector<double>{7.25, 7.25}
        << QStringList{"1.  3.5/7.25", "2.  3.5/7.25"};
    // "12 13" and "1 TAB 2" would both pass as points. Position alone makes them header lines, so
    // only 3/4 remains.
    QTest::newRow("Zeilen 1 und 2 sind nie Werte, auch nur aus Ziffern")
        << QStringLiteral("12 13\n1\t2\n3\t4\n") << QVector<double>{3} << QVector<double>{4}
        << QStringList{"1.  3/4"};
    QTest::newRow("Leerzeilen und Blanks am Rand")
        << kopf + "\n   \n  1\t2  \n\t3\t4\t\n" << QVector<double>{1, 3} << QVector<double>{2, 4}
        << QStringList{"1.  1/2", "2.  3/4"};
    // One letter anywhere is enough to make a line text, even if a number stands in it. The micro
    // sign counts as a letter too.
    QTest::newRow("Zeilen mit Buchstaben und Umlauten fallen weg")
        << kopf + "1 2\nMessung beendet 3\nä 5\n\u00b5 6\n7 8\n" << QVector<double>{1, 7}
        << QVector<double>{2, 8} << QStringList{"1.  1/2", "2.  7/8"};
    // The e of an exponent must not turn the line into text. The list keeps the spelling of the
    // file and only changes the decimal comma: "2,5E+03" appears as "2.5E+03", not as 2500.
    QTest::newRow("Exponentzahlen werden gelesen")
        << kopf + "1e-05\t123456789\n2,5E+03\t-1.5e-3\n1e5 7\n" << QVector<double>{1e-05, 2500, 1e5}
        << QVector<double>{123456789, -1.5e-3, 7}
        << QStringList{"1.  1e-05/123456789", "2.  2.5E+03/-1.5e-3", "3.  1e5/7"};
    // Includes spellings that some number parsers accept, such as inf, nan and hexadecimal. "1 2
    // Messung" is dropped although it starts with a good pair, because the letters make the whole
    // line text.
    QTest::newRow("andere Zeilen mit e bleiben Text")
        << kopf + "inf 3\n1 nan\n0x10 5\n1e 5\n1e5 Grad\ne5 1\n1 2 Messung\n9 9\n" << QVector<double>{9}
        << QVector<double>{9} << QStringList{"1.  9/9"};
    // What follows Y is not checked as a number: "1 2 -" still gives the point 1/2.
    QTest::newRow("Y ist die erste Zahl nach X, weitere Spalten zaehlen nicht")
        << kopf + "3,5 7,2 8,1\n1e-3\t2\t3e4\n1 2 -\n" << QVector<double>{3.5, 1e-3, 1}
        << QVector<double>{7.2, 2, 2} << QStringList{"1.  3.5/7.2", "2.  1e-3/2", "3.  1/2"};
    QTest::newRow("Einheiten aus Strichen sind Kopf, keine Werte")
        << QStringLiteral("Info\n---\t---\n1\t2\n") << QVector<double>{1} << QVector<double>{2}
        << QStringList{"1.  1/2"};
    QTest::newRow("geschuetztes Leerzeichen trennt wie ein Blank")
        << kopf + QString::fromUtf8("\u00a01,5\u00a02\u00a0\n") << QVector<double>{1.5} << QVector<double>{2}
        << QStringList{"1.  1.5/2"};
    // A CR alone ends a line just like CRLF, and the last line counts even without a line end.
    QTest::newRow("CRLF und CR als Zeilenende")
        << QStringLiteral("Info\r\nml\tpH\r\n1\t2\r\n3\t4\r5\t6") << QVector<double>{1, 3, 5}
        << QVector<double>{2, 4, 6} << QStringList{"1.  1/2", "2.  3/4", "3.  5/6"};
}

// The path is only handed along; the content comes from the bytes, and this test creates no such
// file.
void TestNativDatei::werteZeilen()
{
    QFETCH(QString, text);
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(QStringList, zeilen);

    const NativDatei d = leseNativDatei(cp1250(text), QStringLiteral("/tmp/messung.vxl"));

    QVERIFY2(d.ok(), qPrintable(d.fehler.text));
    QCOMPARE(d.x, x);
    QCOMPARE(d.y, y);
    QCOMPARE(d.listenZeilen.texte(), zeilen);
}

// ersteZeile is the line number in the file, counted from 1 with the header included. The first
// value line is therefore 3.
void TestNativDatei::ungueltigeZahlen_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<int>("uebersprungen");
    QTest::addColumn<int>("ersteZeile");

    const QByteArray kopf("Info\nml\tpH\n");
    QTest::newRow("Ueberlauf 1e309 wird nicht 0")
        << kopf + "1 2\n6 1e309\n-1e400 3\n" << QVector<double>{1} << QVector<double>{2} << 2 << 4;
    QTest::newRow("eine Million Ziffern wird nicht 0")
        << kopf + QByteArray(1000000, '9') + "\n1 2\n" << QVector<double>{1} << QVector<double>{2} << 1 << 3;
    // The bytes 0x81 and 0x98 have no character in Windows-1250. The number next to them must not
    // be rescued; the whole line is skipped.
    QTest::newRow("Bytes ohne Zeichen in Windows-1250")
        << kopf + "1\x81 2\n3 \x98\n5 6\n" << QVector<double>{5} << QVector<double>{6} << 2 << 3;
    // None of these four lines contains a letter, yet none holds a valid pair: a sign attached to
    // the number, a lone dash or a semicolon between the numbers spoils it.
    QTest::newRow("Zeichen ohne Buchstaben: Grad, Strich, Semikolon")
        << kopf + "20\xb0 5\n-\t4\n1;2\n- -\n7 8\n" << QVector<double>{7} << QVector<double>{8} << 4 << 3;
    QTest::newRow("eine Zahl allein ist kein Punkt (X, X)")
        << kopf + "3\n1 2\n  42\t\n" << QVector<double>{1} << QVector<double>{2} << 2 << 3;
    // The literal is split after \x85 because a hex escape runs on as long as hex digits follow;
    // the 3 would otherwise become part of it.
    QTest::newRow("Auslassungszeichen 0x85 ist kein Blank und kein Buchstabe")
        << kopf + "1\x85 2\n\x85" "3 4\n5 6\n" << QVector<double>{5} << QVector<double>{6} << 2 << 3;
    // "1.000,5" is not read as 1000.5: a thousands separator is not supported, and guessing would
    // risk a wrong value.
    QTest::newRow("Zahlform mit zwei Dezimaltrennern")
        << kopf + "1.000,5 2\n1 2\n" << QVector<double>{1} << QVector<double>{2} << 1 << 3;
}

// A skipped line must leave no trace in any of the three results, so the list is checked for the
// same length as x.
void TestNativDatei::ungueltigeZahlen()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(int, uebersprungen);
    QFETCH(int, ersteZeile);

    const NativDatei d = leseNativDatei(inhalt, QStringLiteral("a.vxl"));

    QVERIFY2(d.ok(), qPrintable(d.fehler.text));
    QCOMPARE(d.x, x);
    QCOMPARE(d.y, y);
    QCOMPARE(d.listenZeilen.size(), x.size());
    QCOMPARE(d.uebersprungen.anzahl, uebersprungen);
    QCOMPARE(d.uebersprungen.ersteZeile, ersteZeile);
}

// The unit line is evaluated twice: once for the axis labels (einheiten) and once for the list
// (listenEinheiten). The two differ in which TAB they split at and in whether blanks at the edges
// survive.
void TestNativDatei::kopf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("messInfos");
    QTest::addColumn<QString>("kurvenInfo");
    QTest::addColumn<QStringList>("einheiten");       // label X, label Y
    QTest::addColumn<bool>("fuerListe");
    QTest::addColumn<QStringList>("listenEinheiten"); // list X, list Y

    // 100 characters with a change from a to b in the middle, so that a cut at the wrong place or
    // from the wrong end shows up.
    const QString lang = QString(50, QLatin1Char('a')) + QString(50, QLatin1Char('b'));
    QTest::newRow("ml TAB pH")
        << "Titration\nml\tpH\n1 2\n" << "a/b.vxl" << "Titration" << "Titration"
        << QStringList{"ml", "pH"} << true << QStringList{"ml", "pH"};
    // messInfos counts the two leading blanks among its 80 characters, which leaves 78 of the
    // text. kurvenInfo is trimmed but not shortened.
    QTest::newRow("Info wird fuer messInfos auf 80 Zeichen gekuerzt")
        << "  " + lang + "\nsec\tmV\n1 2\n" << "a.vxl" << "  " + lang.left(78) << lang
        << QStringList{"sec", "mV"} << true << QStringList{"sec", "mV"};
    // The ending is compared with regard to case: ".VXL" switches einheitenFuerListe off, while
    // the units themselves are still read.
    QTest::newRow("grosses VXL: Einheiten nur fuer die Beschriftung")
        << "Info\nml\tpH\n1 2\n" << "/daten/MESSUNG.VXL" << "Info" << "Info"
        << QStringList{"ml", "pH"} << false << QStringList{"ml", "pH"};
    // From " sec TAB ml TAB pH " the list takes " sec" and all the rest with its blanks; the label
    // takes "sec TAB ml" and "pH" without blanks at the edges.
    QTest::newRow("mehrere TABs: Liste am ersten, Beschriftung am letzten")
        << "Info\n sec\tml\tpH \n1 2\n" << "a.vxl" << "Info" << "Info"
        << QStringList{"sec\tml", "pH"} << true << QStringList{" sec", "ml\tpH "};
    QTest::newRow("ohne TAB ist alles die X-Einheit")
        << "Info\nZeit\n1 2\n" << "a.vxl" << "Info" << "Info" << QStringList{"Zeit", ""} << true
        << QStringList{"Zeit", ""};
    QTest::newRow("Windows-1250: Gradzeichen und Gedankenstrich")
        << "Probe – Gefäß\nsec\t\u00b0C\n1 2\n" << "a.vxl" << "Probe – Gefäß" << "Probe – Gefäß"
        << QStringList{"sec", "\u00b0C"} << true << QStringList{"sec", "\u00b0C"};
}

void TestNativDatei::kopf()
{
    QFETCH(QString, text);
    QFETCH(QString, pfad);
    QFETCH(QString, messInfos);
    QFETCH(QString, kurvenInfo);
    QFETCH(QStringList, einheiten);
    QFETCH(bool, fuerListe);
    QFETCH(QStringList, listenEinheiten);

    const NativDatei d = leseNativDatei(cp1250(text), pfad);

    QVERIFY(d.ok());
    QCOMPARE(d.messInfos, messInfos);
    QCOMPARE(d.kurvenInfo, kurvenInfo);
    QVERIFY(d.einheitenZeile);
    // The extra parentheses are needed: the preprocessor would take the comma inside the braces
    // for a separator between macro arguments.
    QCOMPARE((QStringList{d.xEinheit, d.yEinheit}), einheiten);
    QCOMPARE(d.einheitenFuerListe, fuerListe);
    QCOMPARE((QStringList{d.listenXEinheit, d.listenYEinheit}), listenEinheiten);
}

void TestNativDatei::beispielDatei()
{
    const QString pfad = QFINDTESTDATA("data/titration.vxl");
    // QFINDTESTDATA returns an empty string when the file is not found. Checked here, that shows
    // up as a missing sample and not as a reading error.
    QVERIFY(!pfad.isEmpty());

    // The 7 is the number of list lines already present, so the numbering goes on with 8.
    const NativDatei d = ladeNativDatei(pfad, 7);

    QVERIFY2(d.ok(), qPrintable(d.fehler.text));
    QCOMPARE(d.kurvenInfo, QStringLiteral("Probe Nr. 3 – Salzsäure mit Natronlauge, 20 °C, Gefäß B"));
    QCOMPARE(d.xEinheit, QStringLiteral("ml"));
    QCOMPARE(d.yEinheit, QStringLiteral("pH"));
    QCOMPARE(d.x, (QVector<double>{0, 0.5, 1.0, 1.5, 2.0}));
    QCOMPARE(d.y, (QVector<double>{1.52, 1.58, 1.66, 1.75, 2.01}));
    // The list repeats the digits of the file, so "1.0" keeps its zero although the value is 1.
    QCOMPARE(d.listenZeilen.texte(), (QStringList{"8.  0/1.52", "9.  0.5/1.58", "10.  1.0/1.66",
                                          "11.  1.5/1.75", "12.  2.0/2.01"}));

    const NativDatei e = ladeNativDatei(QFINDTESTDATA("data/exponent.vxl"));
    QVERIFY(e.ok());
    QCOMPARE(e.x, (QVector<double>{1e-05, 2.5e-03}));
    QCOMPARE(e.y, (QVector<double>{123456789, 1.5e4}));
}

// A row holds either the name of a sample file or, after a "*", the content itself. fehlerTeil is
// only a part of the message, so the rest of its wording may change.
void TestNativDatei::kaputteDateien_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("fehlerTeil");

    QTest::newRow("leere Datei") << "data/leer.vxl" << "keine Messwerte";
    QTest::newRow("nur Kopfzeilen") << "data/nurkopf.vxl" << "keine Messwerte";
    QTest::newRow("Binaerdaten") << "data/binaer.vxl" << "Binärdaten";
    // 1e999 overflows and "3;" is no number. With no point left, the count of skipped lines and
    // the first of them go into the error message.
    QTest::newRow("nur ungueltige Zahlen") << "*Info\nml\tpH\n1 1e999\n2 3;\n"
                                          << "2 Zeilen ohne gültiges Zahlenpaar übersprungen (erste: Zeile 3)";
    // Both lines fall under the header, so no value remains although the file consists of numbers
    // only. The message has to tell the user where values begin.
    QTest::newRow("Werte ab Zeile 1") << "*1 2\n3 4\n" << "die Messwerte beginnen in Zeile 3";
}

void TestNativDatei::kaputteDateien()
{
    QFETCH(QString, datei);
    QFETCH(QString, fehlerTeil);
    // "*" marks the content of a file instead of a sample file.
    const NativDatei d = datei.startsWith('*') ? leseNativDatei(datei.mid(1).toLatin1(), "a.vxl")
                                               : ladeNativDatei(QFINDTESTDATA(datei));

    // A failure must come with a title and a text and must leave no points or list lines behind.
    QVERIFY(!d.ok());
    QVERIFY2(d.fehler.text.contains(fehlerTeil), qPrintable(d.fehler.text));
    QVERIFY(!d.fehler.titel.isEmpty());
    QVERIFY(d.x.isEmpty() && d.listenZeilen.isEmpty());
}

// fall names the situation that dateiFehler() sets up on disk; grund is the reason expected inside
// the message. A %1 in it stands for the folder, which is known only at run time.
void TestNativDatei::dateiFehler_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("grund");

    QTest::newRow("Lesen: Datei fehlt") << "fehlt" << "Die Datei existiert nicht";
    QTest::newRow("Lesen: Ordner statt Datei") << "ordner" << "'messung.vxl' ist ein Ordner und keine Datei";
    QTest::newRow("Lesen: keine Leseberechtigung") << "gesperrt" << "Keine Berechtigung, die Datei zu lesen";
    QTest::newRow("Schreiben: Ordner fehlt") << "ordnerFehlt" << "Der Ordner '%1' existiert nicht";
    QTest::newRow("Schreiben: Ordner statt Datei") << "ordnerSchreiben"
                                                   << "'messung.vxl' ist ein Ordner und keine Datei";
    QTest::newRow("Schreiben: schreibgeschuetzte Datei") << "schreibgeschuetzt" << "Die Datei ist schreibgeschützt";
}

void TestNativDatei::dateiFehler()
{
    QFETCH(QString, fall);
    QFETCH(QString, grund);
    QTemporaryDir ordner;
    QString pfad = ordner.filePath(QStringLiteral("messung.vxl"));
    // A folder with the name of the file takes its place, so the path exists but cannot be opened
    // as a file.
    if (fall == "ordner" || fall == "ordnerSchreiben")
        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("messung.vxl")));
    // The file must be written before its rights are taken away. WriteOwner alone removes reading,
    // ReadOwner alone removes writing.
    if (fall == "gesperrt" || fall == "schreibgeschuetzt") {
        QVERIFY(speichereNativDatei(pfad, "Info", "ml", "pH", {1}, {2}).ok);
        QFile::setPermissions(pfad, fall == "gesperrt" ? QFile::WriteOwner : QFile::ReadOwner);
        // QFileInfo caches what it reads, so it is created after setPermissions(). An
        // administrator may read and write regardless of the rights; the expected error would then
        // not occur, so the row is skipped.
        const QFileInfo info(pfad);
        if (fall == "gesperrt" ? info.isReadable() : info.isWritable())
            QSKIP("Dateirechte gelten hier nicht (Administrator)");
    }
    if (fall == "ordnerFehlt") {
        pfad = ordner.filePath(QStringLiteral("fehlt/messung.vxl"));
        // The reason names the missing folder with the separators of the platform, whereas the
        // path in the message frame is expected exactly as it was passed in.
        grund = grund.arg(QDir::toNativeSeparators(ordner.filePath(QStringLiteral("fehlt"))));
    }

    if (fall == "fehlt" || fall == "ordner" || fall == "gesperrt") {
        // Reading: the fixed title and frame around the German reason.
        const NativDatei d = ladeNativDatei(pfad);
        QCOMPARE(d.fehler.titel, QStringLiteral("Recent Files"));
        // arg() with both values replaces them in one pass, so a percent sign with a digit inside
        // the path would not be taken for a placeholder.
        QCOMPARE(d.fehler.text, QStringLiteral("Cannot read file %1:\n%2.").arg(pfad, grund));
        QVERIFY(d.x.isEmpty());
    } else {
        // The three writing cases share one title and frame; only the reason at the end differs.
        const Speicherung s = speichereNativDatei(pfad, "Neu", "sec", "mV", {5}, {6});
        QVERIFY(!s.ok);
        QCOMPARE(s.meldung.titel, QStringLiteral("Datei nicht gespeichert"));
        QCOMPARE(s.meldung.text, QStringLiteral("Die Datei '%1' konnte nicht gespeichert werden:\n%2.")
                                     .arg(pfad, grund));
    }
}

// The two rows sit directly on both sides of the limit, so an off-by-one in the comparison fails
// one of them.
void TestNativDatei::werteGrenze_data()
{
    QTest::addColumn<int>("wertZeilen");
    QTest::addColumn<bool>("gelesen");

    QTest::newRow("genau an der Grenze") << maxNativWerte << true;
    QTest::newRow("eine Zeile zu viel") << maxNativWerte + 1 << false;
}

void TestNativDatei::werteGrenze()
{
    QFETCH(int, wertZeilen);
    QFETCH(bool, gelesen);
    // Short lines: far below the byte limit, so only the value limit decides.
    QByteArray inhalt = "Info\nsec\tpH\n";
    // About 40 MB at 4 bytes a line. Reserving it once avoids growing and copying the array again
    // and again during ten million appends.
    inhalt.reserve(inhalt.size() + 4 * wertZeilen + 8);
    // Starts at 1 because the line "7 7" after the loop is the last of the wertZeilen lines. Its
    // different value proves below that reading went on to the very end.
    for (int i = 1; i < wertZeilen; ++i)
        inhalt += "1 2\n";
    inhalt += "7 7\n";
    QVERIFY(inhalt.size() < maxNativGroesse);

    const NativDatei d = leseNativDatei(inhalt, QStringLiteral("/tmp/gross.vxl"));

    if (gelesen) {
        QVERIFY2(d.ok(), qPrintable(d.fehler.text));
        QCOMPARE(d.x.size(), wertZeilen);
        QCOMPARE(d.y.last(), 7.0);
        QCOMPARE(d.listenZeilen.size(), wertZeilen);
    } else {
        // Too many lines are an error and not a shortened result, so nothing that was read up to
        // the limit may be returned. The number in the expected text is fixed; if maxNativWerte
        // changes, the text must follow.
        QVERIFY(!d.ok());
        QCOMPARE(d.fehler.titel, QStringLiteral("Datei zu groß"));
        QCOMPARE(d.fehler.text, QStringLiteral("Die Datei 'gross.vxl' hat mehr als 10.000.000 Zeilen mit "
                                               "Messwerten. VEXOLAB liest höchstens 10.000.000 "
                                               "Zeilen mit Messwerten je Datei."));
        QVERIFY(d.x.isEmpty() && d.listenZeilen.isEmpty());
    }
}

// Native files and others have separate limits, 512 MB and 64 MB. The expected texts spell these
// numbers out, so they must be changed together with the constants.
void TestNativDatei::zuGrosseDatei_data()
{
    QTest::addColumn<QString>("name");
    // The size is qint64, and Qt Test checks that each value streamed into a row has the type of
    // its column.
    QTest::addColumn<qint64>("groesse");
    QTest::addColumn<QString>("fehler");   // "": read (the content is checked elsewhere)

    QTest::newRow("native Datei ein Byte zu groß") << "gross.vxl" << maxNativGroesse + 1
        << "Die Datei 'gross.vxl' ist größer als 512 MB und enthält keine lesbare Messreihe.";
    QTest::newRow("fremde Datei ein Byte zu groß") << "gross.txt" << maxDateiGroesse + 1
        << "Die Datei 'gross.txt' ist größer als 64 MB und enthält keine lesbare Messreihe.";
    // Exactly at the limit is still allowed; only one byte more is refused.
    QTest::newRow("fremde Datei an ihrer Grenze") << "grenze.txt" << maxDateiGroesse << "";
}

void TestNativDatei::zuGrosseDatei()
{
    QFETCH(QString, name);
    QFETCH(qint64, groesse);
    QFETCH(QString, fehler);
    QTemporaryDir ordner;
    // The block below closes the file when f goes out of scope, before it is opened again for
    // reading.
    const QString pfad = ordner.filePath(name);
    {
        // A sparse file: its size costs no disk space.
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(groesse));
    }

    // The two readers return different types. For a native file only the message is carried over,
    // so that both kinds pass through the same checks; its content stays empty.
    const DateiInhalt d = name.endsWith(".vxl") ? DateiInhalt{QByteArray(), ladeNativDatei(pfad).fehler}
                                                : leseDatei(pfad);

    if (fehler.isEmpty()) {
        QVERIFY2(d.ok(), qPrintable(d.fehler.text));
        // The size shows that the file was read completely and not cut off at some buffer length.
        QCOMPARE(d.inhalt.size(), groesse);
    } else {
        QCOMPARE(d.fehler.titel, QStringLiteral("Datei zu groß"));
        QCOMPARE(d.fehler.text, fehler);
    }
}

// Seven contents times five piece sizes give 35 rows. They aim at what can go wrong at the seam
// between two pieces: line ends, long lines, and errors that appear only late in the file.
void TestNativDatei::inStuecken_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<int>("stueck");
    QTest::addColumn<bool>("gelesen");

    struct Inhalt
    {
        const char *name;
        // A plain literal is taken up to its first zero byte. The binary content ends in one, so
        // that row passes the length itself: 5 + 6 + 4 characters plus the zero make 16.
        QByteArray bytes;
        bool gelesen;
    };
    const QVector<Inhalt> inhalte{
        {"CRLF, Komma, Leerzeile, kein Ende", "Info\r\nml\tpH\r\n1\t2\r\n3,5\t4\r\n\r\n5 6", true},
        {"CR allein und leere Zeilen", "Info\rml\tpH\r\r1 2\r\r\r3 4\r", true},
        {"Zeile laenger als viele Stuecke", "Info\nsec\tpH\n" + QByteArray(1000, '0') + "7\t3\n1\t2\n", true},
        {"Text- und ungueltige Zeilen", "Info\nml\tpH\nText 1\n1e 5\n1\n2 3\n", true},
        {"Binaerdaten am Schluss", QByteArray("Info\nml\tpH\n1 2\n\0", 16), false},
        {"nur Kopf ohne Zeilenende", "Info\nml\tpH", false},
        {"leer", "", false},
    };
    for (const Inhalt &i : inhalte) {
        // With 1, each CRLF is torn apart between two pieces and must still count as one line end.
        // With 64, all contents but the one with 1000 zeros fit into a single piece.
        for (int stueck : {1, 2, 3, 7, 64})
            QTest::addRow("%s, Stueck %d", i.name, stueck) << i.bytes << stueck << i.gelesen;
    }
}

// Reading at once serves as the reference for reading in pieces. Only the gelesen column is an
// independent expectation; it ensures that the two do not merely agree on failing or succeeding
// wrongly.
void TestNativDatei::inStuecken()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(int, stueck);
    QFETCH(bool, gelesen);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("stuecke.vxl"));
    {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The cast gives both sides the type of write(), as QCOMPARE wants equal types. A short
        // write would otherwise falsify the comparison further down.
        QCOMPARE(f.write(inhalt), qint64(inhalt.size()));
    }

    // The file read in pieces gives what its bytes give when read at once.
    const NativDatei datei = ladeNativDatei(pfad, 3, stueck);
    // Same path and same starting number 3 as above, because both go into the texts being
    // compared.
    const NativDatei bytes = leseNativDatei(inhalt, pfad, 3);

    QCOMPARE(datei.ok(), gelesen);
    QCOMPARE(datei.fehler.text, bytes.fehler.text);
    QCOMPARE(datei.x, bytes.x);
    QCOMPARE(datei.y, bytes.y);
    QCOMPARE(datei.listenZeilen.texte(), bytes.listenZeilen.texte());
    // The line counter has to go on across the pieces; if it restarted with each one, ersteZeile
    // would differ here.
    QCOMPARE(datei.uebersprungen.anzahl, bytes.uebersprungen.anzahl);
    QCOMPARE(datei.uebersprungen.ersteZeile, bytes.uebersprungen.ersteZeile);
    QCOMPARE((QStringList{datei.messInfos, datei.kurvenInfo, datei.xEinheit, datei.yEinheit,
                          datei.listenXEinheit, datei.listenYEinheit}),
             (QStringList{bytes.messInfos, bytes.kurvenInfo, bytes.xEinheit, bytes.yEinheit,
                          bytes.listenXEinheit, bytes.listenYEinheit}));
}

void TestNativDatei::langeZeile()
{
    // 100 000 characters without a blank: letters make a text line, digits
    // one number read as X.
    const QByteArray buchstaben(100000, 'x');
    // The leading zeros keep the value at 7 despite 100 000 digits. Length alone is no reason to
    // reject a number, unlike the million nines above, which overflow.
    const QByteArray ziffern = QByteArray(99999, '0') + '7';
    const NativDatei d = leseNativDatei(buchstaben + "\nsec\tpH\n" + ziffern + "\t3\n1\t2\n",
                                        QStringLiteral("a.vxl"));
    QVERIFY(d.ok());
    QCOMPARE(d.x, (QVector<double>{7, 1}));
    QCOMPARE(d.y, (QVector<double>{3, 2}));
    // The info line of 100 000 letters is cut to 80 characters for messInfos as well.
    QCOMPARE(d.messInfos.size(), 80);
}

// The expected rule is the shortest text that reads back as the same double, with six digits as
// the starting point.
void TestNativDatei::dateiZahl_data()
{
    QTest::addColumn<double>("wert");
    QTest::addColumn<QString>("text");

    // Six significant digits wherever they keep the value ...
    QTest::newRow("12.5") << 12.5 << "12.5";
    QTest::newRow("0.001") << 0.001 << "0.001";
    QTest::newRow("1e-05") << 1e-05 << "1e-05";
    QTest::newRow("100000") << 100000.0 << "100000";
    // Six digits in the general format switch to an exponent from one million on. 1234567 below
    // would turn into 1.23457e+06 that way and lose its last digit, so it is written with seven.
    QTest::newRow("1e+06") << 1e6 << "1e+06";
    QTest::newRow("-2.5") << -2.5 << "-2.5";
    QTest::newRow("0") << 0.0 << "0";
    // ... more only where six would change it.
    QTest::newRow("123456789") << 123456789.0 << "123456789";
    QTest::newRow("1234567") << 1234567.0 << "1234567";
    // The sum is not the double nearest to 0.3, and it takes 17 significant digits to tell the two
    // apart.
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("1.0000001e-05") << 1.0000001e-05 << "1.0000001e-05";
}

void TestNativDatei::dateiZahl()
{
    QFETCH(double, wert);
    QFETCH(QString, text);
    // The namespace is required: inside the class, the slot of the same name hides the function
    // under test.
    QCOMPARE(data::dateiZahl(wert), text);
}

void TestNativDatei::rundreise_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");

    QTest::newRow("kleine und grosse Werte")
        << QVector<double>{1e-05, 123456789, 0.5} << QVector<double>{123456789, 1e-05, -7.25};
    // Thirds have no finite binary or decimal form, 1e300 and -1e-300 lie far out in the range,
    // and 4.9e-324 is the smallest positive double. Any rounding in the writer shows up here.
    QTest::newRow("mehr als sechs Stellen")
        << QVector<double>{1.0 / 3, 2.0 / 3, 1e300} << QVector<double>{3.141592653589793, -1e-300, 4.9e-324};
    QTest::newRow("Titration") << QVector<double>{0, 0.5, 1, 1.5} << QVector<double>{1.52, 1.58, 7, 12.1};
}

// Goes from the writer to the reader through bytes in memory, with no file involved, so a failure
// can only come from the format.
void TestNativDatei::rundreise()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);

    // The degree sign and the umlaut show that writer and reader use the same encoding.
    const QString info = QStringLiteral("Rundreise °C ä");
    const NativDatei d = leseNativDatei(nativDateiInhalt(info, "sec", "pH", x, y),
                                        QStringLiteral("r.vxl"));

    QVERIFY(d.ok());
    QCOMPARE(d.kurvenInfo, info);
    QCOMPARE(d.xEinheit, QStringLiteral("sec"));
    QCOMPARE(d.yEinheit, QStringLiteral("pH"));
    // Checked before the loop, which would otherwise run past the end of d.x if a point had been
    // lost.
    QCOMPARE(d.x.size(), x.size());
    for (int i = 0; i < x.size(); ++i) {
        // Exact: a saved value must read back as the same double.
        QVERIFY2(d.x.at(i) == x.at(i) && d.y.at(i) == y.at(i), qPrintable(d.listenZeilen.at(i)));
    }
}

// These headers look like values or like nothing at all. They come back unchanged only if the
// reader goes by the position of the first two lines and not by their content.
void TestNativDatei::kopfzeilenRundreise_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("xEinheit");
    QTest::addColumn<QString>("yEinheit");

    QTest::newRow("Info nur Ziffern") << "2" << "sec" << "pH";
    QTest::newRow("Info zwei Zahlen") << "1 2" << "ml" << "pH";
    QTest::newRow("Info ein Datum") << "12.05.2023" << "ml" << "pH";
    QTest::newRow("Info Zahl mit Komma") << "3,5" << "ml" << "pH";
    QTest::newRow("Info leer") << "" << "ml" << "pH";
    QTest::newRow("Einheiten 10^3 und %") << "Probe" << "10^3" << "%";
    QTest::newRow("Einheiten aus Ziffern") << "Probe" << "1" << "2";
    QTest::newRow("Einheiten ---") << "Probe" << "---" << "---";
    QTest::newRow("Einheiten leer") << "Probe" << "" << "";
    QTest::newRow("alles Ziffern") << "12.05.2023" << "0" << "0";
}

void TestNativDatei::kopfzeilenRundreise()
{
    QFETCH(QString, info);
    QFETCH(QString, xEinheit);
    QFETCH(QString, yEinheit);
    const QVector<double> x{1, 2};
    const QVector<double> y{3, 4};

    const NativDatei d = leseNativDatei(nativDateiInhalt(info, xEinheit, yEinheit, x, y),
                                        QStringLiteral("r.vxl"));

    QVERIFY2(d.ok(), qPrintable(d.fehler.text));
    QCOMPARE(d.x, x);
    QCOMPARE(d.y, y);
    // Exactly two points, numbered from 1: no header line has slipped in among them, even where it
    // consists of digits.
    QCOMPARE(d.listenZeilen.texte(), (QStringList{"1.  1/3", "2.  2/4"}));
    QCOMPARE(d.kurvenInfo, info);
    QCOMPARE(d.xEinheit, xEinheit);
    QCOMPARE(d.yEinheit, yEinheit);
    // Header lines are not counted as skipped either, so a file just saved does not report faulty
    // lines when loaded.
    QCOMPARE(d.uebersprungen.anzahl, 0);
}

// Fixes the written bytes themselves. The round trips above would not notice a change that writer
// and reader make in the same way, but files already saved would.
void TestNativDatei::schreiberFormat()
{
    const QByteArray inhalt = nativDateiInhalt(QStringLiteral("Zeile 1\nZeile 2\r\nZeile 3"),
                                               QStringLiteral("<font color=darkBlue>sec</font>"),
                                               QStringLiteral("\u00b0C"), {0.5, 2}, {20, 21.5, 99});
    // Line breaks of the info become blanks, units are written as given,
    // "°" is the Windows-1250 byte 0xB0, a Y value without X is left out.
    QCOMPARE(inhalt, QByteArray("Zeile 1 Zeile 2 Zeile 3\n<font color=darkBlue>sec</font>\t\xb0"
                                "C\n0.5\t20\n2\t21.5\n"));
}

// Covers one success and one failure on disk. The success message names only the file, not the
// folder it lies in.
void TestNativDatei::speichern()
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Messung_04.09.23.vxl"));

    const Speicherung s = speichereNativDatei(pfad, "Info", "ml", "pH", {1, 2}, {3, 4});
    QVERIFY(s.ok);
    QCOMPARE(s.meldung.titel, QStringLiteral("Datei wurde gespeichert"));
    QCOMPARE(s.meldung.text, QStringLiteral("<b>Die Daten wurden als 'Messung_04.09.23.vxl'\n"
                                            "im aktuellen Pfad gespeichert.</b>"));
    // Loading the file again shows that ok was not reported without the data being there.
    const NativDatei d = ladeNativDatei(pfad);
    QCOMPARE(d.x, (QVector<double>{1, 2}));

    // Saving does not create a missing folder but reports it as a failure.
    const Speicherung f = speichereNativDatei(ordner.filePath(QStringLiteral("fehlt/x.vxl")), "Info",
                                              "ml", "pH", {1}, {2});
    QVERIFY(!f.ok);
    QVERIFY(f.meldung.text.contains(QStringLiteral("konnte nicht gespeichert werden")));
}

// Day and month have two digits, so 4 September gives "04.09"; of the year only the last two
// remain, so 2031 gives "31" after the month 12.
void TestNativDatei::speicherVorschlag()
{
    // As with dateiZahl, the slot hides the function of the same name, hence the namespace in
    // front.
    QCOMPARE(data::speicherVorschlag(QDate(2023, 9, 4)), QStringLiteral("Messung_04.09.23.vxl"));
    QCOMPARE(data::speicherVorschlag(QDate(2031, 12, 31)), QStringLiteral("Messung_31.12.31.vxl"));
}

// The tests use only core classes and files, so no GUI application and no display are needed. The
// .moc include belongs to the Q_OBJECT class defined in this .cpp.
QTEST_GUILESS_MAIN(TestNativDatei)
#include "tst_nativdatei.moc"
