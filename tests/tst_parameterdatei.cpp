// Converter parameter files, their port settings and summaries, the
// delivered meter files, and the check of the measuring parameters.
#include <QtTest>

#include "measurement/messparameter.h"
#include "measurement/parameterdatei.h"
#include "measurement/protocols.h"

using namespace measurement;

// QFETCH and addColumn carry values in a QVariant, so these types must be known to the meta-type
// system. The macro has to stand at global scope and before the first column that uses the type.
Q_DECLARE_METATYPE(measurement::Wandlerparameter)
Q_DECLARE_METATYPE(measurement::ProtocolId)
Q_DECLARE_METATYPE(measurement::SerialPort::Parity)
Q_DECLARE_METATYPE(measurement::SerialPort::StopBits)

namespace {

// Takes the fields in the order of the lines in a parameter file: name, baud rate, parity, data
// bits, stop bits, send character, Dtr, Rts. They are all strings, so two swapped arguments still
// compile and only show up as a failing row.
Wandlerparameter param(const QString &name, const QString &baud, const QString &paritaet,
                       const QString &daten, const QString &stopp, const QString &sende,
                       const QString &dtr, const QString &rts)
{
    // The braces fill the members by position, so the member order of the struct and the argument
    // order here must stay in step.
    return Wandlerparameter{name, baud, paritaet, daten, stopp, sende, dtr, rts};
}

} // namespace

// Qt Test runs a slot once for every row added by the slot of the same name plus _data; the name
// alone pairs them. A failing QCOMPARE or QVERIFY leaves the current row and the next row still
// runs. summaries and paramTexts have no rows and run once.
class TestParameterdatei : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void settings_data();
    void settings();
    void summaries();
    void myadwRoundTrip_data();
    void myadwRoundTrip();
    void sendefelder_data();
    void sendefelder();
    void meterFiles_data();
    void meterFiles();
    void messparameter_data();
    void messparameter();
    void paramTexts();
};

// The expected fields are the text of the lines, not yet converted. Turning them into numbers and
// enum values is the work of portSettings, which settings() covers.
void TestParameterdatei::parse_data()
{
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<Wandlerparameter>("soll");
    const Wandlerparameter vc = param("Voltcraft VC-820", "2400", "keine (none)", "8", "1", "-",
                                      "true", "false");
    QTest::newRow("acht Zeilen mit LF")
        << QByteArray("Voltcraft VC-820\n2400\nkeine (none)\n8\n1\n-\nDtr:true\nRts:false\n") << vc;
    // Blanks and the CR go at both ends of a line, and so does the blank after the prefix: "Dtr:
    // true" gives "true". The last line counts even without a line end.
    QTest::newRow("CR LF und Blanks am Rand")
        << QByteArray("  Voltcraft VC-820 \r\n2400\r\n keine (none)\r\n8\r\n1\r\n-\r\nDtr: true\r\n Rts:false ")
        << vc;
    QTest::newRow("Zeilen nach der achten zählen nicht")
        << QByteArray("Voltcraft VC-820\n2400\nkeine (none)\n8\n1\n-\nDtr:true\nRts:false\nmehr\nnoch mehr")
        << vc;
    // A short file is no error: the name and baud rate are taken, and the six fields from the
    // parity on stay empty.
    QTest::newRow("fehlende Zeilen bleiben leer")
        << QByteArray("Test\n9600\n") << param("Test", "9600", "", "", "", "", "", "");
    QTest::newRow("leere Datei") << QByteArray() << Wandlerparameter{};
    // The Ü is two bytes in the file and must become one character, so the parser has to decode
    // UTF-8 and not byte by byte.
    QTest::newRow("UTF-8 im Namen")
        << QByteArray("Messgerät Ü\n1200\ngerade (even)\n7\n2\nd\nDtr:false\nRts:true")
        << param(QStringLiteral("Messgerät Ü"), "1200", "gerade (even)", "7", "2", "d", "false", "true");
    QTest::newRow("Dtr: nur aus Zeile 7 entfernt")
        << QByteArray("Dtr:Name\n2400\nkeine\n8\n1\nRts:\nDtr:true\nRts:true")
        << param("Dtr:Name", "2400", "keine", "8", "1", "Rts:", "true", "true");
}

// The fields are compared one by one instead of with operator==, so a failure names the field. A
// null and an empty QString compare equal here, so a missing line may give either.
void TestParameterdatei::parse()
{
    QFETCH(QByteArray, datei);
    QFETCH(Wandlerparameter, soll);
    const Wandlerparameter ist = parseParameterdatei(datei);
    QCOMPARE(ist.geraetName, soll.geraetName);
    QCOMPARE(ist.baudrate, soll.baudrate);
    QCOMPARE(ist.paritaet, soll.paritaet);
    QCOMPARE(ist.datenbits, soll.datenbits);
    QCOMPARE(ist.stoppbits, soll.stoppbits);
    QCOMPARE(ist.sendezeichen, soll.sendezeichen);
    QCOMPARE(ist.dtr, soll.dtr);
    QCOMPARE(ist.rts, soll.rts);
}

// The first column holds the texts as a file gives them, the others the typed settings that
// portSettings must make of them.
void TestParameterdatei::settings_data()
{
    QTest::addColumn<Wandlerparameter>("p");
    QTest::addColumn<int>("baud");
    QTest::addColumn<SerialPort::Parity>("paritaet");
    QTest::addColumn<int>("daten");
    QTest::addColumn<SerialPort::StopBits>("stopp");
    QTest::addColumn<bool>("dtr");
    QTest::addColumn<bool>("rts");
    using P = SerialPort::Parity;
    using S = SerialPort::StopBits;
    QTest::newRow("9600 8N1")
        << param("X", "9600", "keine (none)", "8", "1", "-", "true", "false")
        << 9600 << P::None << 8 << S::One << true << false;
    QTest::newRow("19200 vor 9600 geprüft")
        << param("X", "19200", "keine (none)", "8", "1", "-", "true", "false")
        << 19200 << P::None << 8 << S::One << true << false;
    QTest::newRow("600 Baud, 7 Datenbits, 2 Stoppbits")
        << param("X", "600", "keine (none)", "7", "2", "D", "true", "false")
        << 600 << P::None << 7 << S::Two << true << false;
    // "ungerade" contains "gerade", so a search for the even parity alone would match this text
    // too and set the wrong parity.
    QTest::newRow("ungerade (odd) ist ungerade, obwohl es gerade enthält")
        << param("X", "2400", "ungerade (odd)", "7", "1", "-", "true", "false")
        << 2400 << P::Odd << 7 << S::One << true << false;
    QTest::newRow("gerade (even)")
        << param("X", "4800", "gerade (even)", "6", "1.5", "-", "false", "true")
        << 4800 << P::Even << 6 << S::OneAndHalf << false << true;
    QTest::newRow("1200 Baud, 5 Datenbits")
        << param("X", "1200", "keine", "5", "1", "-", "false", "false")
        << 1200 << P::None << 5 << S::One << false << false;
    // No text here names a supported value, so each setting takes its default: 2400 baud, no
    // parity, 8 data bits, 1 stop bit. Dtr and Rts are on only when the text says so, hence off
    // when empty.
    QTest::newRow("unbekannte Texte: Vorgaben; leeres Dtr ist aus")
        << param("X", "110", "mark", "9", "0", "", "", "")
        << 2400 << P::None << 8 << S::One << false << false;
    // "1,5" must not be cut to 1, which would give one stop bit, and "9600,0" must still count as
    // 9600 instead of falling back to 2400.
    QTest::newRow("Zahlen mit Dezimalkomma: 1,5 Stoppbits")
        << param("X", "9600,0", "keine", "7,0", "1,5", "-", "true", "false")
        << 9600 << P::None << 7 << S::OneAndHalf << true << false;
    // Words after the number are ignored, so a unit in the file does not lead to the defaults.
    QTest::newRow("Text mit Zahl: 4800 Baud")
        << param("X", "4800 Baud", "keine", "8 Bit", "2 Stoppbits", "-", "true", "false")
        << 4800 << P::None << 8 << S::Two << true << false;
    // "12000" begins with "1200", yet the result is the default 2400: the number is compared as a
    // whole, not searched for as part of the text. 9 data bits and 3 stop bits fall back in the
    // same way.
    QTest::newRow("Zahl ohne Kandidat: Vorgabe")
        << param("X", "12000", "keine", "9", "3", "-", "true", "false")
        << 2400 << P::None << 8 << S::One << true << false;
    // "true" may stand anywhere in the text, but its case counts: "ja true" switches Dtr on,
    // "TRUE" leaves Rts off.
    QTest::newRow("Dtr mit Blank: enthält true")
        << param("X", "2400", "keine", "8", "1", "-", "ja true", "TRUE")
        << 2400 << P::None << 8 << S::One << true << false;
}

void TestParameterdatei::settings()
{
    QFETCH(Wandlerparameter, p);
    QFETCH(int, baud);
    QFETCH(SerialPort::Parity, paritaet);
    QFETCH(int, daten);
    QFETCH(SerialPort::StopBits, stopp);
    QFETCH(bool, dtr);
    QFETCH(bool, rts);
    // The port name comes from the second argument, as the parameter file holds none.
    const SerialPort::Settings s = portSettings(p, QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(s.name, QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(s.baud, baud);
    QCOMPARE(s.parity, paritaet);
    QCOMPARE(s.dataBits, daten);
    QCOMPARE(s.stopBits, stopp);
    QCOMPARE(s.dtr, dtr);
    QCOMPARE(s.rts, rts);
}

// Follows one input through dialogEingabe into the dialog text, the file text and the text shown
// for a file that was read.
void TestParameterdatei::summaries()
{
    // The blanks around the name and baud rate and the small d are what dialogEingabe has to tidy:
    // " Test " becomes "Test" and "d" becomes "D".
    const Wandlerparameter roh = param(" Test ", " 2400 ", "ungerade (odd)", "7", "2", "d", "true", "false");
    const Wandlerparameter p = dialogEingabe(roh);
    QCOMPARE(p.geraetName, QStringLiteral("Test"));
    QCOMPARE(p.baudrate, QStringLiteral("2400"));
    QCOMPARE(p.sendezeichen, QStringLiteral("D"));
    QCOMPARE(dialogWandlerText(p),
             QStringLiteral("Test, 2400, ungerade (odd), 7, 2, D, Dtr:true, Rts:false"));
    // One field per line in the order the parser reads them, without a line end after the eighth.
    QCOMPARE(myadwDateiText(p),
             QStringLiteral("Test\n2400\nungerade (odd)\n7\n2\nD\nDtr:true\nRts:false"));
    // This text has a blank after "Dtr:" and "Rts:", the dialog text above has none. The two
    // formats are separate and must not be merged unnoticed.
    QCOMPARE(wandlerText(parseParameterdatei("Test\n2400\nungerade (odd)\n7\n2\nD\nDtr:true\nRts:false")),
             QStringLiteral("Test, 2400, ungerade (odd), 7, 2, D, Dtr: true, Rts: false"));
    QCOMPARE(parameterdateiPfad(QStringLiteral("myadw")), QStringLiteral("./datfiles/myadw.dat"));
}

// The inputs are chosen to upset a format of one field per line: characters beyond ASCII,
// separators, line breaks and text that looks like a prefix.
void TestParameterdatei::myadwRoundTrip_data()
{
    QTest::addColumn<Wandlerparameter>("eingabe");
    QTest::addColumn<QString>("name");   // the name as taken and read back
    QTest::addColumn<QString>("sende");  // the send character as taken and read back
    QTest::newRow("Umlaut") << param(QStringLiteral("Eigenbau ä"), "19200", "gerade (even)", "8", "1.5", "x", "false", "true")
                            << QStringLiteral("Eigenbau ä") << "X";
    // A comma separates fields only in the summary texts. The file separates them by lines, so the
    // name comes back whole.
    QTest::newRow("Komma im Namen")
        << param("Voltcraft, VC-820", "2400", "keine (none)", "8", "1", "-", "true", "false")
        << "Voltcraft, VC-820" << "-";
    QTest::newRow("Komma im Sendezeichen")
        << param("Eigenbau", "1200", "ungerade (odd)", "7", "2", "d, e", "true", "false") << "Eigenbau" << "D, E";
    QTest::newRow("Blanks am Rand") << param("  Gerät ", "600", "keine (none)", "7", "2", " d ", "true", "false")
                                    << QStringLiteral("Gerät") << "D";
    // A line break kept in the name would move each later field down one line when read back, so
    // "bau" would be taken as the baud rate. It becomes a blank, and the CR after the D is
    // dropped.
    QTest::newRow("Zeilenumbruch im Namen")
        << param("Eigen\nbau", "9600", "keine (none)", "8", "1", "D\r", "false", "false") << "Eigen bau" << "D";
    QTest::newRow("Dtr: im Namen") << param("Dtr:Gerät", "4800", "keine (none)", "8", "1", "-", "true", "true")
                                   << QStringLiteral("Dtr:Gerät") << "-";
}

// Takes an input through dialogEingabe, myadwDateiText and parseParameterdatei. What is read back
// must equal the tidied input p, not the raw one, since tidying changes the text.
void TestParameterdatei::myadwRoundTrip()
{
    QFETCH(Wandlerparameter, eingabe);
    QFETCH(QString, name);
    QFETCH(QString, sende);
    const Wandlerparameter p = dialogEingabe(eingabe);
    QCOMPARE(p.geraetName, name);
    QCOMPARE(p.sendezeichen, sende);
    // The text is encoded as UTF-8 because the parser decodes its bytes that way; another encoding
    // would break the rows with umlauts.
    const Wandlerparameter gelesen = parseParameterdatei(myadwDateiText(p).toUtf8());
    QCOMPARE(gelesen.geraetName, p.geraetName);
    QCOMPARE(gelesen.sendezeichen, p.sendezeichen);
    // Also covers the fields not compared singly above, such as parity and Dtr.
    QVERIFY(gelesen == p);
    // The serial settings and the decoder follow from what is read back.
    const SerialPort::Settings soll = portSettings(p), ist = portSettings(gelesen);
    QCOMPARE(ist.baud, soll.baud);
    QCOMPARE(ist.parity, soll.parity);
    QCOMPARE(ist.dataBits, soll.dataBits);
    QCOMPARE(ist.stopBits, soll.stopBits);
    QCOMPARE(ist.dtr, soll.dtr);
    QCOMPARE(ist.rts, soll.rts);
    // The protocol is looked up by the device name, so a name changed by writing and reading could
    // select another decoder.
    QCOMPARE(protocolFor(gelesen.geraetName).id, protocolFor(p.geraetName).id);
}

// The fields are hidden for either of two reasons: the device name, or a "-" as send character.
void TestParameterdatei::sendefelder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sende");
    QTest::addColumn<bool>("verborgen");
    // Hidden although a send character is given: for this device the name decides.
    QTest::newRow("VC-820") << "Voltcraft VC-820" << "D" << true;
    QTest::newRow("UT70B") << "UNI-T UT70B" << "" << true;
    QTest::newRow("MS8250D") << "Mastech MS8250D" << "D" << true;
    QTest::newRow("Strich bei jedem Gerät") << "Steiber ADW-16" << "-" << true;
    // Neither reason applies, so the fields stay visible. This row fails if they were hidden for
    // every device.
    QTest::newRow("Abfragegerät mit D") << "Voltcraft ME-42" << "D" << false;
}

void TestParameterdatei::sendefelder()
{
    QFETCH(QString, name);
    QFETCH(QString, sende);
    QFETCH(bool, verborgen);
    QCOMPARE(sendefelderVerbergen(param(name, "2400", "keine", "8", "1", sende, "true", "false")),
             verborgen);
}

// One row per file, named by its key. The protocol must follow from the device name inside the
// file and the port settings from its other lines, so editing a file can break either.
void TestParameterdatei::meterFiles_data()
{
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<ProtocolId>("protokoll");
    QTest::addColumn<int>("baud");
    QTest::addColumn<SerialPort::Parity>("paritaet");
    QTest::addColumn<int>("daten");
    QTest::addColumn<SerialPort::StopBits>("stopp");
    QTest::addColumn<QString>("sende");
    using P = SerialPort::Parity;
    using S = SerialPort::StopBits;
    QTest::newRow("adw16") << "adw16" << ProtocolId::Adw16 << 9600 << P::None << 8 << S::One << "-";
    QTest::newRow("vcm3850d") << "vcm3850d" << ProtocolId::TextMeter << 1200 << P::None << 7 << S::Two << "D";
    QTest::newRow("vcm3610d") << "vcm3610d" << ProtocolId::TextMeter << 1200 << P::None << 7 << S::Two << "D";
    QTest::newRow("vcme42") << "vcme42" << ProtocolId::TextMeter << 600 << P::None << 7 << S::Two << "D";
    QTest::newRow("vc820") << "vc820" << ProtocolId::Vc820 << 2400 << P::None << 8 << S::One << "-";
    QTest::newRow("ut70b") << "ut70b" << ProtocolId::Ut70b << 2400 << P::Odd << 7 << S::One << "-";
    QTest::newRow("ms8250d") << "ms8250d" << ProtocolId::Ms8250d << 2400 << P::None << 8 << S::One << "-";
}

void TestParameterdatei::meterFiles()
{
    QFETCH(QString, schluessel);
    QFETCH(ProtocolId, protokoll);
    QFETCH(int, baud);
    QFETCH(SerialPort::Parity, paritaet);
    QFETCH(int, daten);
    QFETCH(SerialPort::StopBits, stopp);
    QFETCH(QString, sende);
    // QFINDTESTDATA gives an empty path when it finds nothing. Opening then fails, and the check
    // below reports the key of the file.
    const QString pfad = QFINDTESTDATA(QStringLiteral("../resources/datfiles/%1.dat").arg(schluessel));
    QFile datei(pfad);
    QVERIFY2(datei.open(QIODevice::ReadOnly), qPrintable(schluessel));
    const Wandlerparameter p = parseParameterdatei(datei.readAll());
    QCOMPARE(protocolFor(p.geraetName).id, protokoll);
    // isDauersender and protocolFor both judge by the device name. Tying them together here shows
    // when a changed name is recognised by one but not by the other.
    QCOMPARE(isDauersender(p.geraetName), protokoll == ProtocolId::Vc820 || protokoll == ProtocolId::Ut70b
                                              || protokoll == ProtocolId::Ms8250d);
    const SerialPort::Settings s = portSettings(p);
    QCOMPARE(s.baud, baud);
    QCOMPARE(s.parity, paritaet);
    QCOMPARE(s.dataBits, daten);
    QCOMPARE(s.stopBits, stopp);
    // Dtr on and Rts off hold for every file in the rows, so they have no columns.
    QCOMPARE(s.dtr, true);
    QCOMPARE(s.rts, false);
    QCOMPARE(p.sendezeichen, sende);
}

// textSoll is the interval text handed back, with a decimal point for the comma. It is expected
// for refused input as well.
void TestParameterdatei::messparameter_data()
{
    QTest::addColumn<QString>("intervall");
    QTest::addColumn<QString>("faktor");
    QTest::addColumn<QString>("textSoll");
    QTest::addColumn<int>("sekunden"); // 0: refused
    QTest::addColumn<QString>("fehler");
    const QString zuKurz = QStringLiteral("Das Messintervall muss mindestens 1 Sekunde betragen!");
    QTest::newRow("1 s") << "1" << "1" << "1" << 1 << "";
    // The interval is cut to whole seconds, not rounded: 2.7 gives 2, where rounding would give 3.
    QTest::newRow("Dezimalkomma 2,7 wird 2") << "2,7" << "10" << "2.7" << 2 << "";
    // The blanks do not disturb the number but stay in the text handed back.
    QTest::newRow("Blanks") << " 5 " << "1000" << " 5 " << 5 << "";
    // The upper limit itself is accepted; the row with 86401 is the first value beyond it.
    QTest::newRow("ein Tag") << "86400" << "1" << "86400" << 86400 << "";
    QTest::newRow("0 abgelehnt") << "0" << "1" << "0" << 0 << zuKurz;
    QTest::newRow("0,9 abgelehnt") << "0,9" << "1" << "0.9" << 0 << zuKurz;
    QTest::newRow("negativ abgelehnt") << "-3" << "1" << "-3" << 0 << zuKurz;
    // Text that is no number, and empty text, get the message for a too short interval, not one of
    // their own.
    QTest::newRow("keine Zahl abgelehnt") << "abc" << "1" << "abc" << 0 << zuKurz;
    QTest::newRow("leer abgelehnt") << "" << "1" << "" << 0 << zuKurz;
    // The comma is replaced before the number is read, so 1.5e3 is a valid 1500 seconds.
    QTest::newRow("Exponent mit Dezimalkomma") << "1,5e3" << "1" << "1.5e3" << 1500 << "";
    QTest::newRow("über einen Tag abgelehnt")
        << "86401" << "1" << "86401" << 0
        << QStringLiteral("Das Messintervall darf höchstens 86400 Sekunden betragen!");
    QTest::newRow("Faktor 7 abgelehnt")
        << "1" << "7" << "1" << 0 << QStringLiteral("Der Wandlerfaktor muss 1, 10, 100 oder 1000 betragen!");
}

void TestParameterdatei::messparameter()
{
    QFETCH(QString, intervall);
    QFETCH(QString, faktor);
    QFETCH(QString, textSoll);
    QFETCH(int, sekunden);
    QFETCH(QString, fehler);
    const MessparameterPruefung r = checkMessparameter(intervall, QStringLiteral("pH"), faktor);
    QCOMPARE(r.intervallText, textSoll);
    QCOMPARE(r.fehler, fehler);
    // The values are present exactly when the input is accepted, so a refused row must leave the
    // optional empty and must not be read further.
    QCOMPARE(r.werte.has_value(), sekunden > 0);
    if (r.werte) {
        QCOMPARE(r.werte->messintervall, sekunden);
        QCOMPARE(r.werte->messeinheit, QStringLiteral("pH"));
        QCOMPARE(r.werte->wandlerfaktor, faktor.toInt());
    }
}

// The texts are compared character by character, markup and line breaks included, so a change in
// the wording or layout has to be made here too.
void TestParameterdatei::paramTexts()
{
    // With the flag off, the 100 does not appear; the line about the time conversion is struck
    // through instead.
    QCOMPARE(startParamText(false, 100),
             QStringLiteral("Messintervall: 1<br>Messwerteinheit: ---</br>Wandlerfaktor: 1"
                            "<br><s>Zeitumrechnung in [ml]"));
    QCOMPARE(startParamText(true, 120),
             QStringLiteral("Messintervall: 1<br>Messwerteinheit: ---</br>Wandlerfaktor: 1"
                            "<br>100ml-Zeit: 120 [sec]"));
    const Messparameter m{2, QStringLiteral("pH"), 10};
    // Here too the flag decides: the 100 is dropped, but the text keeps its closing break, after
    // which the 100ml time follows when the flag is on.
    QCOMPARE(messparameterText(m, false, 100),
             QStringLiteral("Messintervall: 2\n<br>Messwerteinheit: pH\n<br>Wandlerfaktor: 10 <br>"));
    QCOMPARE(messparameterText(m, true, 200),
             QStringLiteral("Messintervall: 2\n<br>Messwerteinheit: pH\n<br>Wandlerfaktor: 10 <br>"
                            "100ml-Zeit: 200 [sec]"));
}

// The main function without a GUI creates only a QCoreApplication, so the test runs without a
// display.
QTEST_GUILESS_MAIN(TestParameterdatei)
#include "tst_parameterdatei.moc"
