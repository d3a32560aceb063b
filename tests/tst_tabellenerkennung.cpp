// Tests of the recogniser for tables in foreign text files: one small file
// per layout that loggers, oscilloscopes, meter tools and spreadsheets
// write, each with the columns, units, values and runs it must give.
#include "data/tabellenerkennung.h"
#include "data/tabellenzellen.h"

#include <QFile>
#include <QtTest>

#include <cmath>

using namespace data;

// Two levels are tested. erkenneTabelle() is run on whole files, where the results are compared as
// text through beschreibe() and kurvenVon(). Below that, zelleAlsZahl(), datumZeitSekunden() and
// spaltenKopf() are tested directly on single cells and headings, so a failure there points to the
// cause of a failing file.
class TestTabellenerkennung : public QObject
{
    Q_OBJECT

private slots:
    void dateien_data();
    void dateien();
    void ablehnungen_data();
    void ablehnungen();
    void nebenZeilen();
    void zahlen_data();
    void zahlen();
    void datumZeit_data();
    void datumZeit();
    void ueberschriften_data();
    void ueberschriften();
};

namespace {

// Returns an empty array when the file can't be opened, and dateien() checks for that before it
// starts the recogniser.
QByteArray lies(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// A block as one line: "Name[Einheit]{Lauf}=v1 v2 ... | ...", NaN as "-".
QString beschreibe(const TabellenBlock &b)
{
    QStringList spalten;
    for (const TabellenSpalte &s : b.spalten) {
        // NaN must become a sign of its own, since NaN never equals NaN and a comparison of the
        // raw values would fail on each gap. Ten significant digits keep rounding noise out of the
        // text, so 21.3 prints as 21.3.
        QStringList werte;
        for (double w : s.werte)
            werte << (std::isnan(w) ? QStringLiteral("-") : QString::number(w, 'g', 10));
        QString t = s.name + QLatin1Char('[') + s.einheit + QLatin1Char(']');
        // The braces appear only for a column with a run label, so an expected text without them
        // also checks that no label was found.
        if (!s.lauf.isEmpty())
            t += QLatin1Char('{') + s.lauf + QLatin1Char('}');
        spalten << t + QLatin1Char('=') + werte.join(QLatin1Char(' '));
    }
    return spalten.join(QStringLiteral(" | "));
}

// Writes each proposed curve as "block:x>y name". "0:2>3 Run #2: Temperature 1, Ch P1" means block
// 0, X from column 2 and Y from column 3, both counted from 0.
QStringList kurvenVon(const TabellenErkennung &e)
{
    QStringList k;
    // The name is filled in last, so a percent sign with a digit inside it is not taken for a
    // place marker.
    for (int i = 0; i < e.bloecke.size(); ++i)
        for (const KurvenVorschlag &v : e.bloecke.at(i).kurven)
            k << QStringLiteral("%1:%2>%3 %4").arg(i).arg(v.x).arg(v.y).arg(v.name);
    return k;
}

} // namespace

// The expected columns carry several rules. Dates and clock times become seconds since the first
// row of their block, with the unit s: 50280 in the ISO row is 13 h 58 min. A clock that passes
// midnight goes on counting. Thousands groups are resolved, so 1.013,5 in a comma file reads as
// 1013.5.
void TestTabellenerkennung::dateien_data()
{
    // Only the content of the file reaches the recogniser, not its name. The ending .csv or .txt
    // therefore can't decide on the separator, as the row with TAB text in a .csv file shows.
    QTest::addColumn<QString>("datei");
    // The encoding must be right before headings and units can be: the degree sign and letters
    // such as Č have different bytes in UTF-8 and Windows-1250.
    QTest::addColumn<QString>("kodierung");
    // The separator is the one between data cells. A ';' that merely opens comment lines above
    // comma-separated data must not win, and a separator at the end of each line must not add an
    // empty column.
    QTest::addColumn<QString>("trenner");
    // One text per block. Runs below each other give one block each, even when only a blank line
    // parts them, whereas runs side by side share a block and the shorter one is filled up with
    // "-". A blank line alone does not part a run if the clock simply goes on after it. Empty
    // brackets mean that no unit was recognised, as for "Temperatur °C", where the unit stands
    // without brackets and stays in the name.
    QTest::addColumn<QStringList>("bloecke");
    // Each run is paired with its own time column: with four columns the curves are 0>1 and 2>3,
    // not 0>1, 0>2 and 0>3. The run label leads the curve name so that equal headings stay apart.
    QTest::addColumn<QStringList>("kurven");
    // Two rows expect false although they have no warning. In both, the data has no heading, so
    // the columns get the names "Spalte 1" and "Spalte 2" and the reading counts as uncertain.
    QTest::addColumn<bool>("sicher");
    // Several warnings would be joined by line breaks. An empty text therefore means that the file
    // was read without any warning.
    QTest::addColumn<QString>("warnung");

    // Oscilloscope CSV: channel names, then a row of units.
    QTest::newRow("Einheitenzeile unter den Namen (Oszilloskop)")
        << "erkennung_einheitenzeile.csv" << "UTF-8" << ","
        << QStringList{"X[second]=-0.002 -0.001 0 0.001 | CH1[Volt]=0.1 0.12 0.15 0.19"}
        << QStringList{"0:0>1 CH1"} << true << "";
    // Interval logger's text export: units row with blanks in a unit.
    QTest::newRow("Einheitenzeile mit TAB (Intervall-Logger)")
        << "erkennung_einheitenzeile.txt" << "UTF-8" << "\t"
        << QStringList{"Time[seconds]=0 0.5 1 | Temperature[degrees C]=21.3 21.4 21.6"}
        << QStringList{"0:0>1 Temperature"} << true << "";
    // Oscilloscope CSV with its settings above the samples and no heading.
    QTest::newRow("Einheiten aus Metadaten (Oszilloskop)")
        << "erkennung_metadaten.csv" << "UTF-8" << ","
        << QStringList{"Spalte 1[s]=0 0.001 0.002 0.003 | Spalte 2[V]=0.1 0.12 0.15 0.19"}
        << QStringList{"0:0>1 Spalte 2"} << false << "";
    // Interval logger software: runs side by side, unit inside the heading.
    QTest::newRow("Läufe nebeneinander, Klammer mitten in der Überschrift (Logger-Software)")
        << "erkennung_laeufe_nebeneinander.csv" << "UTF-8" << ","
        << QStringList{QString::fromUtf8("Time[s]{Run #1}=0 0.5 1 | Temperature 1, Ch P1[°C]{Run #1}=21.3 21.4 21.6 | "
                                         "Time[s]{Run #2}=0 0.5 - | Temperature 1, Ch P1[°C]{Run #2}=22 22.4 -")}
        << QStringList{"0:0>1 Run #1: Temperature 1, Ch P1", "0:2>3 Run #2: Temperature 1, Ch P1"} << true << "";
    // Spreadsheet in German settings with a bare pH column.
    QTest::newRow("pH ohne Einheit (Tabellenkalkulation)")
        << "erkennung_ph.csv" << "UTF-8" << ";"
        << QStringList{"Volumen[ml]=0 1 2 | pH[pH]=2.87 3.51 3.89"} << QStringList{"0:0>1 pH"} << true << "";
    // Spreadsheet saved as TAB text, decimal commas, BOM, blanks in headings.
    QTest::newRow("TAB, Dezimalkomma, BOM (Tabellenkalkulation)")
        << "erkennung_tab_bom.txt" << "UTF-8" << "\t"
        << QStringList{QString::fromUtf8("Zeit[s]=0 0.5 1 | Temperatur[°C]=21.3 21.4 21.6")}
        << QStringList{"0:0>1 Temperatur"} << true << "";
    // Tablet app text export: blanks, first line without a time word.
    QTest::newRow("Leerzeichen, Kopf ohne Zeitwort (Tablet-App)")
        << "erkennung_ohne_zeitwort.txt" << "UTF-8" << " "
        << QStringList{"Probe[]=0 0.5 1 | Temperatur[]=21.3 21.4 21.6"} << QStringList{"0:0>1 Temperatur"}
        << true << "";
    // Serial dashboard: ';' comments above comma-separated data.
    QTest::newRow("Kommentare mit ; über Komma-Daten (serielles Dashboard)")
        << "erkennung_kommentare.txt" << "UTF-8" << ","
        << QStringList{"Time[]=0 0.5 1 | Temp[]=21.3 21.4 21.6"} << QStringList{"0:0>1 Temp"} << true << "";
    // Serial dashboard: every line ends with the separator.
    QTest::newRow("Trenner am Zeilenende (serielles Dashboard)")
        << "erkennung_endtrenner.csv" << "UTF-8" << ";"
        << QStringList{"Time[ms]=0 250 500 | A0[]=512 530 -"} << QStringList{"0:0>1 A0"} << true << "";
    // Spreadsheet: TAB text saved under the name .csv.
    QTest::newRow("TAB in .csv (Tabellenkalkulation)")
        << "erkennung_tab.csv" << "UTF-8" << "\t"
        << QStringList{"Zeit[s]=0 1 2 | Spannung[V]=1.25 1.3 1.35"} << QStringList{"0:0>1 Spannung"} << true << "";
    // Spreadsheet "Unicode text": UTF-16 with byte order mark.
    QTest::newRow("UTF-16 LE (Tabellenkalkulation, Unicode-Text)")
        << "erkennung_utf16.txt" << "UTF-16LE" << "\t"
        << QStringList{QString::fromUtf8("Zeit[s]=0 10 20 | Leitfähigkeit[µS/cm]=12.5 13.75 15")}
        << QStringList{QString::fromUtf8("0:0>1 Leitfähigkeit")} << true << "";
    // The same kind of export with the other byte order. Plain characters carry a zero byte in
    // UTF-16, so zero bytes alone must not make a file count as binary data, and the text has to
    // be decoded before it is split at TABs. The bare heading pH supplies its own unit here as
    // well.
    QTest::newRow("UTF-16 BE (Tabellenkalkulation, Unicode-Text)")
        << "erkennung_utf16be.txt" << "UTF-16BE" << "\t"
        << QStringList{"Zeit[s]=0 10 | pH[pH]=7.01 6.5"} << QStringList{"0:0>1 pH"} << true << "";
    // Older spreadsheet writing Windows-1250.
    QTest::newRow("Windows-1250 (ältere Tabellenkalkulation)")
        << "erkennung_cp1250.csv" << "Windows-1250" << ";"
        << QStringList{QString::fromUtf8("Čas[s]=0 1 | Teplota[°C]=21.3 21.4")} << QStringList{"0:0>1 Teplota"}
        << true << "";
    // Data logger: German date-time in one cell.
    QTest::newRow("Datum und Uhrzeit deutsch (Datenlogger)")
        << "erkennung_datum_deutsch.csv" << "UTF-8" << ";"
        << QStringList{QString::fromUtf8("Datum/Uhrzeit[s]=0 30 60 | Temperatur[°C]=21.3 21.5 21.8")}
        << QStringList{"0:0>1 Temperatur"} << true << "";
    // Open DMM tool: slash date-times with milliseconds after "::".
    QTest::newRow("Datum mit Schrägstrich und Millisekunden (Multimeter-Werkzeug)")
        << "erkennung_datum_schraeg.txt" << "UTF-8" << "\t"
        << QStringList{"Time[s]=0 0.5 2 | Value[]=1.502 1.498 1.497"} << QStringList{"0:0>1 Value"} << true << "";
    // Cloud logger export: ISO date-times.
    QTest::newRow("ISO-Datum (Cloud-Logger)")
        << "erkennung_datum_iso.csv" << "UTF-8" << ","
        << QStringList{QString::fromUtf8("timestamp[s]=0 30 50280 | temperature[°C]=21.3 21.4 21.5")}
        << QStringList{"0:0>1 temperature"} << true << "";
    // Spreadsheet in German settings with thousands groups.
    QTest::newRow("Tausenderpunkte (Tabellenkalkulation)")
        << "erkennung_tausender.csv" << "UTF-8" << ";"
        << QStringList{"Zeit[s]=0 10 20 | Druck[hPa]=1013.5 1012.8 998.2"} << QStringList{"0:0>1 Druck"} << true
        << "";
    // Logger software: a blank line and the heading again between runs.
    QTest::newRow("Zwei Läufe untereinander (Logger-Software)")
        << "erkennung_zwei_laeufe.csv" << "UTF-8" << ";"
        << QStringList{QString::fromUtf8("Zeit[s]=0 1 | Temperatur[°C]=20.1 20.5"),
                       QString::fromUtf8("Zeit[s]=0 1 2 | Temperatur[°C]=30.2 29.8 29.5")}
        << QStringList{"0:0>1 Temperatur", "1:0>1 Temperatur"} << true << "";
    // Data logger text export: clock times over midnight, runs separated
    // only by a blank line (the second run keeps the heading).
    QTest::newRow("Uhrzeiten, Läufe nur durch Leerzeile getrennt (Datenlogger)")
        << "erkennung_uhrzeit_leerzeile.txt" << "UTF-8" << "\t"
        << QStringList{QString::fromUtf8("Uhrzeit[s]=0 5 | Temperatur[°C]=20.1 20.3"),
                       QString::fromUtf8("Uhrzeit[s]=0 2 | Temperatur[°C]=25 25.1")}
        << QStringList{"0:0>1 Temperatur", "1:0>1 Temperatur"} << true << "";
    // Tablet app CSV: run label before each heading.
    QTest::newRow("Laufmarken vorn in der Überschrift (Tablet-App)")
        << "erkennung_laufmarken.csv" << "UTF-8" << ","
        << QStringList{QString::fromUtf8("Time[s]{Run 1}=0 1 | Temperature[°C]{Run 1}=21.3 21.5 | "
                                         "Time[s]{Run 2}=0 1 | Temperature[°C]{Run 2}=25 25.2")}
        << QStringList{"0:0>1 Run 1: Temperature", "0:2>3 Run 2: Temperature"} << true << "";
    // Logger text export of one series with a missing reading: after the
    // blank line the clock goes on, so the run goes on.
    QTest::newRow("Leerzeile in einer Uhrzeitreihe, Zeit läuft weiter (Datenlogger)")
        << "zeitreihe.txt" << "Windows-1250" << "\t"
        << QStringList{QString::fromUtf8("Time[s]=0 5 15 20 | Temperatur °C[]=20.5 21 22.5 23")}
        << QStringList{QString::fromUtf8("0:0>1 Temperatur °C")} << true << "";
    // Plain text export of a measuring program: a description in the first
    // line, then TAB-separated pairs without headings.
    QTest::newRow("Beschreibung über Daten ohne Überschrift (Textexport)")
        << "erkennung_beschreibung.txt" << "UTF-8" << "\t"
        << QStringList{"Spalte 1[]=0 0.5 1 | Spalte 2[]=4.2 3.9 3.6"} << QStringList{"0:0>1 Spalte 2"} << false
        << "";
    // Desktop logger text export: "Data Set n:" lines and a "Latest:" run.
    QTest::newRow("Datensätze untereinander (Logger-Programm)")
        << "erkennung_datensaetze.txt" << "UTF-8" << "\t"
        << QStringList{"Time[s]{Data Set 1}=0 1 | Pressure[kPa]{Data Set 1}=101.3 101.5",
                       "Time[s]{Data Set 2}=0 1 | Pressure[kPa]{Data Set 2}=99.8 99.1",
                       "Time[s]{Latest}=0 1 | Pressure[kPa]{Latest}=100 100.2"}
        << QStringList{"0:0>1 Data Set 1: Pressure", "1:0>1 Data Set 2: Pressure", "2:0>1 Latest: Pressure"}
        << true << "";
}

// Checks run from the general to the particular: first success, then encoding and separator, then
// columns and curves. A wrong encoding or separator usually spoils everything after it, and since
// QCOMPARE leaves the function on failure, the first message is the one nearest to the cause.
void TestTabellenerkennung::dateien()
{
    QFETCH(QString, datei);
    QFETCH(QString, kodierung);
    QFETCH(QString, trenner);
    QFETCH(QStringList, bloecke);
    QFETCH(QStringList, kurven);
    QFETCH(bool, sicher);
    QFETCH(QString, warnung);

    // A missing test file stops here and is not reported as a failed recognition.
    const QByteArray inhalt = lies(QFINDTESTDATA("data/" + datei));
    QVERIFY(!inhalt.isEmpty());
    const TabellenErkennung e = erkenneTabelle(inhalt);
    // Prints the recogniser's own error text, which says more than a bare false.
    QVERIFY2(e.ok(), qPrintable(e.fehler.text));
    QCOMPARE(e.kodierung, kodierung);
    QCOMPARE(QString(e.trenner), trenner);
    // All blocks are put into text first and compared as one list, so a missing or surplus block
    // fails as well as a wrong value.
    QStringList gefunden;
    for (const TabellenBlock &b : e.bloecke)
        gefunden << beschreibe(b);
    QCOMPARE(gefunden, bloecke);
    QCOMPARE(kurvenVon(e), kurven);
    QCOMPARE(e.warnungen.join(QLatin1Char('\n')), warnung);
    QCOMPARE(e.sicher, sicher);
}

// The error texts are compared in full, including line numbers and counts. In the last row each
// value holds a decimal comma: a line such as 0,5,21,3 under two headings splits into 2 · 2 = 4
// cells. The file is refused because guessing which commas belong together could give wrong
// readings.
void TestTabellenerkennung::ablehnungen_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("fehler");

    // Readable text alone is not enough; without a row of numbers there is no table.
    QTest::newRow("Text ohne Zahlen") << "erkennung_ohne_zahlen.txt"
                                      << "Die Datei enthält keine Tabelle mit Zahlen.";
    // Binary content has a message of its own, so the user does not look for a fault in the table
    // layout.
    QTest::newRow("Binärdaten") << "erkennung_binaer.dat"
                                << "Die Datei enthält Binärdaten und keine Messwerte als Text.";
    // The limit is 256 columns, and the message names the first line that exceeds it.
    QTest::newRow("mehr Spalten als eine Tabelle hat") << "erkennung_zu_breit.csv"
                                                       << "Zeile 1 hat mehr als 256 Spalten; eine Tabelle hat höchstens 256.";
    // Spreadsheet with decimal commas saved with ',' as separator: every
    // row splits into four cells under a two-cell heading.
    QTest::newRow("Komma-Trenner mit Dezimalkommas (Tabellenkalkulation)")
        << "erkennung_komma_dezimalkomma.csv"
        << "Zeile 2: Die Werte sind durch Kommas getrennt und enthalten selbst Dezimalkommas, daher lassen sich "
           "die Spalten nicht sicher zuordnen (4 Zellen statt 2). 2 Zeilen dieser Art wurden nicht gelesen.";
}

void TestTabellenerkennung::ablehnungen()
{
    QFETCH(QString, datei);
    QFETCH(QString, fehler);

    const TabellenErkennung e = erkenneTabelle(lies(QFINDTESTDATA("data/" + datei)));
    // A refusal shows in three ways that must agree: ok() is false, the error text is set and no
    // blocks are left over. A caller thus never gets half a table together with an error.
    QVERIFY(!e.ok());
    QCOMPARE(e.fehler.text, fehler);
    QVERIFY(e.bloecke.isEmpty());
}

void TestTabellenerkennung::nebenZeilen()
{
    // Comments, metadata and a row that does not fit its heading, in one file.
    const QByteArray inhalt("# Gerät: Logger 3\n"
                            "Probe: Wasser\n"
                            "Zeit (s);T (°C)\n"
                            "0;20,5\n"
                            "1;20,7;9\n"
                            "2;21,0\n");
    const TabellenErkennung e = erkenneTabelle(inhalt);
    QVERIFY2(e.ok(), qPrintable(e.fehler.text));
    // The comment sign and the blank after it are removed, and the colon inside the comment does
    // not turn it into metadata.
    QCOMPARE(e.kommentare, QStringList{QString::fromUtf8("Gerät: Logger 3")});
    // Only "Probe: Wasser" counts. It is split at the colon and the blank after it is dropped.
    QCOMPARE(e.metadaten.size(), 1);
    QCOMPARE(e.metadaten.first().first, QStringLiteral("Probe"));
    QCOMPARE(e.metadaten.first().second, QStringLiteral("Wasser"));
    // A row that does not fit is neither cut nor shifted into place, because nobody can tell which
    // of its cells is the surplus one. The warning names the line as counted in the file.
    QCOMPARE(e.warnungen,
             QStringList{QString::fromUtf8("Zeile 5 hat 3 Zellen, die Überschrift aber 2. Die Zeile wurde nicht gelesen.")});
    // One row left out is enough to make the result uncertain, although the rest was read without
    // trouble.
    QVERIFY(!e.sicher);
    QCOMPARE(e.bloecke.size(), 1);
    // The row at 1 s is gone completely, with no gap marked by "-", and the rows around it keep
    // their values.
    QCOMPARE(beschreibe(e.bloecke.first()), QString::fromUtf8("Zeit[s]=0 2 | T[°C]=20.5 21"));
    QCOMPARE(e.bloecke.first().kopfZeile, 3);
    QCOMPARE(e.bloecke.first().ersteDatenZeile, 4);
}

// The same cell can mean different numbers, so the decimal sign of the column is passed along with
// it. The other of the two signs is then accepted only between groups of thousands.
void TestTabellenerkennung::zahlen_data()
{
    QTest::addColumn<QString>("zelle");
    QTest::addColumn<QString>("dezimal");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<double>("wert");

    QTest::newRow("Dezimalkomma") << "21,3" << "," << true << 21.3;
    QTest::newRow("Tausenderpunkt und Komma") << "1.013,5" << "," << true << 1013.5;
    // Together with the next row this is the critical pair: "1.013" is 1013 in a comma column but
    // 1.013 in a point column. A wrong decimal sign would change the value by a factor of 1000
    // without any error.
    QTest::newRow("Tausenderpunkt ohne Bruch in Kommaspalte") << "1.013" << "," << true << 1013.0;
    QTest::newRow("Punkt in Punktspalte bleibt Dezimalpunkt") << "1.013" << "." << true << 1.013;
    // A leading minus sign must not disturb the check of the groups.
    QTest::newRow("Tausenderkomma und Punkt") << "-1,013.5" << "." << true << -1013.5;
    // A group after the separator needs exactly three digits. "01" has two, so the cell is
    // rejected and not read as 101.5.
    QTest::newRow("Gruppe mit zwei Ziffern ist keine") << "1.01,5" << "," << false << 0.0;
    QTest::newRow("Text") << "abc" << "," << false << 0.0;
    // The exponent is applied after the comma is understood: 1.5 · 1000 = 1500.
    QTest::newRow("Exponent") << "1,5e3" << "," << true << 1500.0;
}

void TestTabellenerkennung::zahlen()
{
    QFETCH(QString, zelle);
    QFETCH(QString, dezimal);
    QFETCH(bool, gueltig);
    QFETCH(double, wert);

    const std::optional<double> w = zelleAlsZahl(zelle, dezimal.at(0));
    // Validity is compared first; the value is looked at only if there is one, so the 0.0 in the
    // invalid rows is just a filler.
    QCOMPARE(bool(w), gueltig);
    if (w)
        QVERIFY2(std::abs(*w - wert) <= 1e-9, qPrintable(QString::number(*w, 'g', 17)));
}

// Each row gives two moments and the seconds between them. Only the difference is checked, so the
// zero point of datumZeitSekunden() is left open.
void TestTabellenerkennung::datumZeit_data()
{
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<double>("sekunden");

    // 30 s remain until midnight and 15 s follow, which makes 45 across the change of day, month
    // and year.
    QTest::newRow("deutsch über Mitternacht") << "31.12.2025 23:59:30" << "01.01.2026 00:00:15" << true << 45.0;
    // The fraction may follow a comma: from 0.25 to 1 is 0.75 s.
    QTest::newRow("deutsch mit Bruch") << "16.12.2025 10:00:00,25" << "16.12.2025 10:00:01" << true << 0.75;
    // The offsets must be taken into account: 10:00 at +01:00 is 09:00 UTC, so the second moment
    // is 1800 s later, although its clock reading is earlier.
    QTest::newRow("ISO mit Versatz") << "2025-12-09T10:00:00+01:00" << "2025-12-09T09:30:00Z" << true << 1800.0;
    QTest::newRow("ISO mit Leerzeichen") << "2025-12-09 10:00:00" << "2025-12-09 10:01:00.5" << true << 60.5;
    // The digits after "::" are a count of milliseconds, not decimals. "38::8" is 38.008 s, and
    // 38.008 - 37.608 = 0.4; read as 38.8 it would give 1.192.
    QTest::newRow("Schrägstrich, Millisekunden") << "2025/12/09 10:01:37::608" << "2025/12/09 10:01:38::8" << true
                                                 << 0.4;
    // 2024 has a 29 February, so two days lie between the dates: 2 · 86400 = 172800.
    QTest::newRow("Schaltjahr") << "28.02.2024 12:00:00" << "01.03.2024 12:00:00" << true << 172800.0;
    // Such a date must be refused, not rolled over to 2 March, which would shift the readings
    // unnoticed.
    QTest::newRow("unmöglicher Tag") << "30.02.2025 10:00:00" << "01.03.2025 10:00:00" << false << 0.0;
    // Hour 24 is not accepted as another way to write midnight of the next day.
    QTest::newRow("Stunde 24") << "2025-12-09T24:00:00" << "2025-12-09T10:00:00" << false << 0.0;
}

void TestTabellenerkennung::datumZeit()
{
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(bool, gueltig);
    QFETCH(double, sekunden);

    const std::optional<double> a = datumZeitSekunden(von);
    const std::optional<double> b = datumZeitSekunden(bis);
    // A row counts as valid only if both moments can be read, so one bad moment is enough for the
    // invalid rows.
    QCOMPARE(bool(a) && bool(b), gueltig);
    // The condition also guards the access to both optionals, which may be empty in the invalid
    // rows.
    if (gueltig)
        QVERIFY2(std::abs(*b - *a - sekunden) <= 1e-6, qPrintable(QString::number(*b - *a, 'g', 17)));
}

// A heading is taken apart into name, unit and run label. The parts must come out without
// brackets, colons and surrounding blanks, since they are used to name the curves.
void TestTabellenerkennung::ueberschriften_data()
{
    QTest::addColumn<QString>("ueberschrift");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("einheit");
    QTest::addColumn<QString>("lauf");

    QTest::newRow("Klammer am Ende") << "Zeit (s)" << "Zeit" << "s" << "";
    QTest::newRow("eckige Klammer") << QString::fromUtf8("Temperatur [°C]") << "Temperatur" << QString::fromUtf8("°C")
                                    << "";
    // The bracket need not stand at the end: the run label behind it is cut off first. The comma
    // in the name stays, as the heading is already a single cell here.
    QTest::newRow("Klammer vor Laufmarke") << QString::fromUtf8("Temperature 1, Ch P1 (°C) Run #1")
                                           << "Temperature 1, Ch P1" << QString::fromUtf8("°C") << "Run #1";
    // Only the last bracket holds the unit; the "(LF)" before it belongs to the name.
    QTest::newRow("letzte Klammer zählt") << "Leitwert (LF) (mS/cm)" << "Leitwert (LF)" << "mS/cm" << "";
    QTest::newRow("Laufmarke vorn") << "Run 2: Time (s)" << "Time" << "s" << "Run 2";
    // The label may consist of several words, and no blank is needed after the colon.
    QTest::newRow("Data Set") << "Data Set 2:Druck (kPa)" << "Druck" << "kPa" << "Data Set 2";
    // pH has no unit in brackets, so the word serves as both name and unit.
    QTest::newRow("pH ohne Klammer") << "pH" << "pH" << "pH" << "";
    // An unknown word alone gives an empty unit, not an error.
    QTest::newRow("ohne Einheit") << "Probe" << "Probe" << "" << "";
}

void TestTabellenerkennung::ueberschriften()
{
    QFETCH(QString, ueberschrift);
    QFETCH(QString, name);
    QFETCH(QString, einheit);
    QFETCH(QString, lauf);

    const SpaltenKopf k = spaltenKopf(ueberschrift);
    QCOMPARE(k.name, name);
    QCOMPARE(k.einheit, einheit);
    QCOMPARE(k.lauf, lauf);
}

// The tests need no window system, so the main function sets up an application without a GUI. The
// moc file is included below because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestTabellenerkennung)
#include "tst_tabellenerkennung.moc"
