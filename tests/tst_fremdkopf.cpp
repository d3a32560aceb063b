// Tests of the units and info texts of foreign files: parameter files of the
// older own format, text and data files, instrument files and "WER" files,
// and the whole curve of a foreign file.
#include "data/fremdkopf.h"
#include "data/fremdkurve.h"
#include "data/textdatei.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace data;

// Checks foreign file headers from three sides: the extension alone, header texts built in memory,
// and sample files in the data folder that go through the complete load. Qt Test calls the private
// slots in the order of their declaration; before a test it calls the slot of the same name ending
// in _data, then runs the test once per row of that table. The tests share no members, so a row
// can be added or run by itself. The declaration below lets a Fremdtyp value travel through
// QVariant, which the "typ" column needs.
Q_DECLARE_METATYPE(data::Fremdtyp)

class TestFremdKopf : public QObject
{
    Q_OBJECT

private slots:
    void typ_data();
    void typ();
    void parameterEinheiten_data();
    void parameterEinheiten();
    void parameterInfo_data();
    void parameterInfo();
    void instrument_data();
    void instrument();
    void wer_data();
    void wer();
    void dateien_data();
    void dateien();
    void fremdKurve();
};

namespace {

// The header readers take raw bytes, so the test texts have to be encoded first. An "ü" is the
// single byte 0x81 in IBM 850 but two bytes in UTF-8; with the wrong encoding the rows with
// umlauts, ° or µ would not match.
QByteArray ibm850(const QString &text)
{
    return kodiere(text, Kodierung::Ibm850);
}

/// A parameter file whose line 2 is the given description.
QByteArray parDatei(const QString &beschreibung, const QStringList &weitere = {})
{
    return ibm850(QStringList({"Parameter", beschreibung}).join('\n') + '\n' + weitere.join('\n'));
}

} // namespace

void TestFremdKopf::typ_data()
{
    // QFETCH in typ() looks the columns up by these names and types, so a change here has to be
    // made there too.
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<Fremdtyp>("typ");
    QTest::addColumn<bool>("nativ");

    QTest::newRow("vxc") << "/m/essig.vxc" << Fremdtyp::Parameter << false;
    QTest::newRow("VXC") << "/m/ESSIG.VXC" << Fremdtyp::Parameter << false;
    QTest::newRow("txt") << "/m/a.txt" << Fremdtyp::Parameter << false;
    QTest::newRow("Dat") << "/m/a.Dat" << Fremdtyp::Parameter << false;
    // Instrument extensions count as a whole: TEM matches in either case, while TEMP further down
    // stays unknown.
    QTest::newRow("TEM exakt") << "/m/a.tem" << Fremdtyp::Instrument << false;
    QTest::newRow("RTK") << "/m/a.RTK" << Fremdtyp::Instrument << false;
    QTest::newRow("TEMP ist kein Geraet") << "/m/a.TEMP" << Fremdtyp::Unbekannt << false;
    // For this type it is enough that the extension contains WER, here "we1wer" in small letters.
    QTest::newRow("WER enthalten") << "/m/a.we1wer" << Fremdtyp::Wer << false;
    // WERDAT contains both DAT and WER. The expected Parameter fixes the order of the checks: DAT
    // is decided before WER.
    QTest::newRow("DAT vor WER") << "/m/a.WERDAT" << Fremdtyp::Parameter << false;
    QTest::newRow("csv") << "/m/a.csv" << Fremdtyp::Csv << false;
    QTest::newRow("CSV exakt") << "/m/a.CSV" << Fremdtyp::Csv << false;
    QTest::newRow("CSVX ist keine Tabelle") << "/m/a.csvx" << Fremdtyp::Unbekannt << false;
    QTest::newRow("vxl") << "/m/a.vxl" << Fremdtyp::Unbekannt << true;
    // The dot belongs to the folder. The extension has to come from the last part of the path, or
    // "messung" would pass for a native vxl file.
    QTest::newRow("Ordner mit Punkt, Datei ohne Endung") << "/m/x.vxl/messung" << Fremdtyp::Unbekannt << false;
}

// Both questions are put to the same extension, since a native file has to come out as Unbekannt
// among the foreign types.
void TestFremdKopf::typ()
{
    QFETCH(QString, pfad);
    QFETCH(Fremdtyp, typ);
    QFETCH(bool, nativ);
    QCOMPARE(fremdtyp(dateiEndung(pfad)), typ);
    QCOMPARE(istNativEndung(dateiEndung(pfad)), nativ);
}

void TestFremdKopf::parameterEinheiten_data()
{
    QTest::addColumn<QString>("beschreibung");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");

    // A unit the line does not name is "": no unit of another file.
    QTest::newRow("sec und pH") << "Zeit sec  pH-Wert" << "sec" << "pH";
    QTest::newRow("sek und ph klein") << "Zeit sek  ph" << "sec" << "pH";
    // The seconds may be given as a lone s in brackets with blanks; the result is still the
    // uniform "sec", as for "sek" above.
    QTest::newRow("( s ) und GC") << "t ( s )  GC-Signal" << "sec" << "GC-Int.";
    QTest::newRow("ml und Grad Celsius") << "Zugabe ml  T in \u00b0C" << "ml" << "\u00b0C";
    // "mA" also contains an A, so the longer unit must be looked for first. The same holds for mV
    // and V below.
    QTest::newRow("mA vor dem A") << "ml Strom mA" << "ml" << "mA";
    QTest::newRow("I heisst mA") << "ml Strom I" << "ml" << "mA";
    QTest::newRow("A") << "ml Strom A" << "ml" << "A";
    QTest::newRow("Trans") << "ml Transmission" << "ml" << "Trans.";
    // One axis can be recognised without the other: Y becomes mV while X stays without a unit.
    QTest::newRow("mV vor V") << "Spannung in mV" << "" << "mV";
    QTest::newRow("V") << "Spannung in V" << "" << "V";
    QTest::newRow("U heisst V") << "Spannung U" << "" << "V";
    QTest::newRow("Leitfaehigkeit") << "ml Leitf. \u00b5S/cm" << "ml" << "\u00b5S/cm";
    QTest::newRow("nichts erkannt: keine Einheiten") << "Messung 3" << "" << "";
    // "Messung Nummer drei" has 19 characters and five blanks follow, so "sec" starts at character
    // 25, just past the limit. Removing one blank would change what the row tests.
    QTest::newRow("nur die ersten 24 Zeichen zaehlen") << "Messung Nummer drei     sec pH" << ""
                                                       << "";
}

void TestFremdKopf::parameterEinheiten()
{
    QFETCH(QString, beschreibung);
    QFETCH(QString, x);
    QFETCH(QString, y);

    const FremdKopf k = parameterKopf(parDatei(beschreibung));

    QCOMPARE(k.typ, Fremdtyp::Parameter);
    QCOMPARE(k.xEinheit, x);
    QCOMPARE(k.yEinheit, y);
}

void TestFremdKopf::parameterInfo_data()
{
    QTest::addColumn<QStringList>("zeilen"); // lines 2 to 5
    QTest::addColumn<QString>("info");

    QTest::newRow("mit sec: Text nach dem ersten c")
        << QStringList{"Zeit sec  pH-Wert Probe", "Essigs\u00e4ure ", "0,1 mol/l", "Fa. M\u00fcller (L\u00f6sung)  ##"}
        << "  pH-Wert ProbeEssigs\u00e4ure 0,1 mol/lFa. M\u00fcller (L\u00f6sung)";
    QTest::newRow("ohne sec: ab dem 16. Zeichen")
        << QStringList{"Titrationskurve: ml pH", "A", "B", "Rest 12"} << ": ml pHABRest";
    QTest::newRow("Zeile 5 ohne Kleinbuchstaben faellt weg")
        << QStringList{"Titrationskurve: ml pH", "", "", "12 34"} << ": ml pH";
    QTest::newRow("Zeilen laenger als 24 Zeichen werden gekuerzt")
        << QStringList{"Titrationskurve: ml pH und mehr", "123456789012345678901234567", "", ""}
        << ": ml pH u123456789012345678901234";
    QTest::newRow("fehlende Zeilen") << QStringList{} << "";
}

void TestFremdKopf::parameterInfo()
{
    QFETCH(QStringList, zeilen);
    QFETCH(QString, info);
    const QByteArray par = ibm850("Parameter\n" + zeilen.join('\n') + '\n');
    QCOMPARE(parameterKopf(par).info, info);
}

void TestFremdKopf::instrument_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("info");

    // Counted in words, 2 is the X unit, 3 the Y unit, 4 to 8 the description and 11 an addition
    // to it. Words 9 and 10, here "4 5", do not appear in the info.
    QTest::newRow("Temperatur") << "TEM s Temp-\u00b0C Wasser erhitzen bis 80 \u00b0C 4 5 Gruppe3\n0 20\n"
                                << "sec" << "Temp." << "Wasser erhitzen bis 80 \u00b0C Gruppe3";
    // A 0 or - as word 11 means no addition. The blank after "e" stays, because each of words 4 to
    // 8 brings its own.
    QTest::newRow("Wort 11 ist 0") << "GCG min GC-Signal a b c d e f g 0\n" << "min" << "GC-Int."
                                   << "a b c d e ";
    QTest::newRow("Wort 11 ist -") << "PHA sec pH-Wert a b c d e f g -\n" << "sec" << "pH"
                                   << "a b c d e ";
    QTest::newRow("ph klein") << "PHA min ph a" << "min" << "pH" << "a ";
    QTest::newRow("Extinktion") << "SPA nm Extinktion" << "nm" << "Extinkt." << "";
    QTest::newRow("Transmission") << "TRA nm Transmission" << "nm" << "Transm." << "";
    QTest::newRow("Leitfaehigkeit") << "LFK sec Leitf\u00e4higkeit" << "sec" << "Leit. mS" << "";
    // Known Y names are replaced by a short form, an unknown one is passed on as it stands.
    QTest::newRow("unbekannte Y-Einheit bleibt") << "MAS Zeit Masse/g" << "Zeit" << "Masse/g" << "";
    // A single word has neither an X nor a Y unit; the reader still has to return the type
    // Instrument.
    QTest::newRow("zu kurz: keine Einheiten") << "KZT" << "" << "" << "";
    // Line breaks and runs of blanks separate words alike, so the layout of the header does not
    // matter.
    QTest::newRow("Woerter ueber Zeilen hinweg") << "RTK\nsec\n\n  mV   x\n" << "sec" << "mV" << "x ";
}

void TestFremdKopf::instrument()
{
    QFETCH(QString, text);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, info);

    const FremdKopf k = instrumentKopf(ibm850(text));

    QCOMPARE(k.typ, Fremdtyp::Instrument);
    QCOMPARE(k.xEinheit, x);
    QCOMPARE(k.yEinheit, y);
    QCOMPARE(k.info, info);
}

void TestFremdKopf::wer_data()
{
    QTest::addColumn<QString>("zeile15");
    QTest::addColumn<QString>("zeile17");
    QTest::addColumn<QString>("zeile18");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");

    QTest::newRow("Grad Celcius") << "Temperatur in Grad Celcius" << "Grad" << "s" << "s" << "\u00b0C";
    QTest::newRow("mA") << "Strom in mA" << "Milliampere" << "min" << "min" << "mA";
    QTest::newRow("Einheit aus Zeile 17") << "Spannung" << "  mV " << "s" << "s" << "mV";
    QTest::newRow("leere Einheitenzeilen: keine Einheiten") << "Spannung" << "" << "" << "" << "";
}

void TestFremdKopf::wer()
{
    QFETCH(QString, zeile15);
    QFETCH(QString, zeile17);
    QFETCH(QString, zeile18);
    QFETCH(QString, x);
    QFETCH(QString, y);

    QStringList zeilen{"Abk\u00fchlkurve"};
    for (int n = 2; n <= 14; ++n)
        zeilen << QStringLiteral("Zeile %1").arg(n);
    zeilen << zeile15 << "Zeile 16" << zeile17 << zeile18 << "0 1";
    const FremdKopf k = werKopf(ibm850(zeilen.join('\n')));

    QCOMPARE(k.typ, Fremdtyp::Wer);
    QCOMPARE(k.xEinheit, x);
    QCOMPARE(k.yEinheit, y);
    QCOMPARE(k.info, "Abk\u00fchlkurve, " + zeile15);
}

void TestFremdKopf::dateien_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("info");

    // The three vxc rows cover the sources of the info: a txt beside the file, otherwise the par,
    // otherwise nothing.
    QTest::newRow("vxc mit par und txt: Info aus der txt")
        << "data/essig.vxc" << "sec" << "pH" << "Essigs\u00e4ure-Titration, Gruppe Wei\u00df";
    QTest::newRow("vxc mit PAR in Grossbuchstaben, ohne txt")
        << "data/strom.vxc" << "ml" << "mA" << " I       ElektrolyseKupfer(II)-sulfat";
    QTest::newRow("vxc ohne par: keine Einheiten, keine Info") << "data/ohnepar.vxc" << ""
                                                               << "" << "";
    QTest::newRow("dat mit par: Info aus der ersten Zeile")
        << "data/spannung.dat" << "" << "mV" << "Spannungsmessung Zelle 2";
    QTest::newRow("txt ohne par") << "data/zeitreihe.txt" << "" << ""
                                  << "Time\tTemperatur \u00b0C";
    QTest::newRow("Temperaturdatei IBM 850") << "data/wasser.TEM" << "sec" << "Temp."
                                             << "Wasser erhitzen bis 80 \u00b0C Gruppe3";
    QTest::newRow("GC-Datei") << "data/lauf.GCG" << "min" << "GC-Int." << "Probe A S\u00e4ule 1 x ";
    QTest::newRow("WER-Datei") << "data/abkuehlung.WER" << "s" << "\u00b0C"
                               << "Abk\u00fchlkurve Wasser, Temperatur in Grad Celcius";
}

void TestFremdKopf::dateien()
{
    QFETCH(QString, datei);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, info);
    // The path comes back empty when the file is not found; the check then stops the row before
    // the loader is called.
    const QString pfad = QFINDTESTDATA(datei);
    QVERIFY(!pfad.isEmpty());

    const FremdKopf k = ladeFremdKopf(pfad);

    QCOMPARE(k.xEinheit, x);
    QCOMPARE(k.yEinheit, y);
    QCOMPARE(k.info, info);
}

// Follows one file through the whole path: preview, choice of the two start cells, pairing, and
// the units from the header.
void TestFremdKopf::fremdKurve()
{
    const QString pfad = QFINDTESTDATA("data/wasser.TEM");
    const Vorschau v = ladeVorschau(pfad);
    QVERIFY(v.ok());
    QVERIFY(!v.vorschauKopf);
    // The eleven header words fill the first rows, so the first X value "0"
    // ends in column 1 and its Y value one row below in column 0.
    QCOMPARE(v.zeilen.at(5), (QStringList{"Gruppe3", "0"}));
    QCOMPARE(v.zeilen.at(6), (QStringList{"20.1", "5"}));

    // From each start cell the values are read down the column: X from row 5 in column 1, Y from
    // row 6 in column 0. The offset of one row therefore still pairs 0 with 20.1 and 5 with 21.3.
    const FremdKurve k = ladeFremdKurve(pfad, v.zeilen, Zelle{5, 1}, Zelle{6, 0}, 0);
    QVERIFY(k.ok());
    QCOMPARE(k.werte.x, (QVector<double>{0, 5, 10}));
    QCOMPARE(k.werte.y, (QVector<double>{20.1, 21.3, 22.8}));
    QCOMPARE(k.kopf.yEinheit, QStringLiteral("Temp."));

    // A failed pairing gives no curve and no units.
    const FremdKurve f = ladeFremdKurve(pfad, v.zeilen, Zelle{99, 0}, Zelle{6, 0}, 0);
    QVERIFY(!f.ok());
    QVERIFY(!f.fehler().text.isEmpty());
    QVERIFY(f.kopf.xEinheit.isEmpty() && f.kopf.yEinheit.isEmpty());
}

// Supplies main() with a QCoreApplication, so no display is needed. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestFremdKopf)
#include "tst_fremdkopf.moc"
