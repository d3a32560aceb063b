// Decoders of the five meter protocols, the reading text and the decoder
// selection: frames as hex with the text the display shows and the reading;
// which frames are readings, overloads or no reading at all.
#include <QtTest>

#include "measurement/adw16.h"
#include "measurement/ms8250d.h"
#include "measurement/protocols.h"
#include "measurement/readingtext.h"
#include "measurement/textmeter.h"
#include "measurement/ut70b.h"
#include "measurement/vc820.h"
#include "numbers/zahllesen.h"

#include <cmath>

using namespace measurement;

// QTest::addColumn and QFETCH carry table cells by metatype, so both enums are registered before
// the first data table uses them. The macro has to stand outside any namespace, hence the
// qualified names.
Q_DECLARE_METATYPE(measurement::ProtocolId)
Q_DECLARE_METATYPE(measurement::FrameCheck)

namespace {

// fromHex skips characters that are not hex digits, so frames can be written with spaces between
// the bytes. A mistyped letter is skipped too and shifts the bytes behind it instead of raising an
// error.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// The multiplier may cost the last binary digit: relative 1e-12, 0 exactly.
void checkReading(double reading, double soll)
{
    // With soll 0 the tolerance is 0 as well, so a reading that should be 0 must match exactly,
    // and a NaN fails because the comparison is false. A failing QVERIFY2 returns from this helper
    // alone, not from the calling test, so the call belongs at the end of a test function.
    QVERIFY2(qAbs(reading - soll) <= qAbs(soll) * 1e-12,
             qPrintable(QStringLiteral("%1 statt %2").arg(reading, 0, 'g', 17).arg(soll, 0, 'g', 17)));
}

} // namespace

// QtTest runs each private slot as a test. A slot with the suffix _data runs first and fills the
// table, then the slot of the same name runs once per row and fetches the columns by name. Column
// names in addColumn and QFETCH must therefore agree, as must their types.
class TestDecoder : public QObject
{
    Q_OBJECT
private slots:
    void readingText_data();
    void readingText();
    void readingTextValue_data();
    void readingTextValue();

    void vc820_data();
    void vc820();
    void ut70b_data();
    void ut70b();
    void ms8250dLayouts();
    void ms8250d_data();
    void ms8250d();
    void adw16_data();
    void adw16();
    void textMeter_data();
    void textMeter();

    void selection_data();
    void selection();
    void readingOfFrameMeterKeepsSixDigits();
    void frameCheck_data();
    void frameCheck();
};

void TestDecoder::readingText_data()
{
    QTest::addColumn<double>("wert");
    QTest::addColumn<QString>("text");
    // The expected texts follow the %g style with six significant digits: 1.23456789 is cut to
    // 1.23457, trailing zeros are dropped, and the exponent form starts at 1e6 and below 1e-4.
    QTest::newRow("sechs Stellen") << 1.23456789 << "1.23457";
    QTest::newRow("ganze Zahl") << 12340.0 << "12340";
    QTest::newRow("Exponent ab 1e6") << 1234567.0 << "1.23457e+06";
    QTest::newRow("kleiner Wert") << 0.0001 << "0.0001";
    QTest::newRow("Exponent unter 1e-4") << 0.00001234 << "1.234e-05";
    QTest::newRow("negativ") << -0.659 << "-0.659";
}

void TestDecoder::readingText()
{
    QFETCH(double, wert);
    QFETCH(QString, text);
    QCOMPARE(measurement::readingText(wert), text);
}

void TestDecoder::readingTextValue_data()
{
    QTest::addColumn<double>("wert");
    QTest::addColumn<double>("soll");
    QTest::newRow("sechs Stellen bleiben") << 1.23456 << 1.23456;
    QTest::newRow("sieben Stellen gerundet") << 1.23456789 << 1.23457;
    // The product differs from the literal 0.000123 in its last binary digits. Rounding to six
    // significant digits removes that residue, as it does for 0.1 + 0.2 in the next row.
    QTest::newRow("Binärrest des Multiplikators") << 0.123 * 0.001 << 0.000123;
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << 0.3;
    // The value lies exactly between 1.23456e6 and 1.23457e6. Rounding half to even would give
    // 1234560 because the 6 is even, so this row tells the two rounding rules apart.
    QTest::newRow("genau halb: aufgerundet wie im Text") << 1234565.0 << 1234570.0;
    // 12.34375 is 395/32 and thus exact in binary, so the tie at the sixth digit is a real one and
    // not the effect of an inexact literal.
    QTest::newRow("genau halb, dyadisch") << 12.34375 << 12.3438;
    QTest::newRow("genau halb, negativ") << -12.34375 << -12.3438;
    QTest::newRow("negative Null wird 0") << -0.0 << 0.0;
    QTest::newRow("unendlich wird 0") << qInf() << 0.0;
    QTest::newRow("NaN wird 0") << qQNaN() << 0.0;
    // The smallest double above 0 guards against scaling by powers of ten that would underflow to
    // 0 or lose the value on the way.
    QTest::newRow("kleinste Subnormale") << 4.9406564584124654e-324 << 4.94066e-324;
}

void TestDecoder::readingTextValue()
{
    QFETCH(double, wert);
    QFETCH(double, soll);
    // The string-free form must give the reading text read back, bit for bit.
    const double ohneText = measurement::readingTextValue(wert);
    const double ausText = numbers::zahlOderNull(measurement::readingText(wert));
    // QCOMPARE on doubles is tolerant and treats -0.0 and 0.0 as equal. 17 significant digits
    // identify a double uniquely, and the appended sign mark keeps the two zeros apart, so this
    // text comparison is the strict one.
    QCOMPARE(QByteArray::number(ohneText, 'g', 17) + (std::signbit(ohneText) ? "-" : "+"),
             QByteArray::number(ausText, 'g', 17) + (std::signbit(ausText) ? "-" : "+"));
    // The comparison above only shows that both ways agree with each other. This one ties them to
    // the value given in the table.
    QCOMPARE(ohneText, soll);
}

void TestDecoder::vc820_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wert");
    // The low half of each byte carries the segments and the high half counts the position from 1
    // to E. Bytes, counted from 0, form digits in pairs: 20 35 gives code 0x05, a 1. In 69 bit 3
    // is the point before the third digit and the rest gives 0x1F, a 3. A2 sets kilo, so 12.34
    // becomes 12340.
    QTest::newRow("12.34 k: Punkt in Byte 5, Kilo")
        << hex("17 20 35 45 5B 69 7F 82 97 A2 B0 C0 D0 E0") << "12.34" << 12340.0;
    // Bit 3 of byte 1 is the minus and not part of the digit: 2F leaves 7, which with the D of 3D
    // gives 0x7D, a 0. Bit 3 of B8 is milli, so -0.123 becomes -0.000123.
    QTest::newRow("-0.123 m: Vorzeichen, Punkt in Byte 3, Milli")
        << hex("17 2F 3D 48 55 65 7B 81 9F A0 B8 C0 D0 E0") << "-0.123" << -0.000123;
    QTest::newRow("456.7 n: Punkt in Byte 7, Nano")
        << hex("17 22 37 43 5E 67 7E 89 95 A4 B0 C0 D0 E0") << "456.7" << 4.567e-7;
    QTest::newRow("8901 µ: ohne Punkt, Mikro")
        << hex("17 27 3F 43 5F 67 7D 80 95 A8 B0 C0 D0 E0") << "8901" << 0.008901;
    QTest::newRow("12.34 M: Mega")
        << hex("17 20 35 45 5B 69 7F 82 97 A0 B2 C0 D0 E0") << "12.34" << 12.34e6;
    // A2 sets kilo and B8 sets milli at the same time. The order in which the prefixes are tested
    // decides, so reordering them would turn 12340 into 0.01234.
    QTest::newRow("Kilo vor Milli (erster Treffer)")
        << hex("17 20 35 45 5B 69 7F 82 97 A2 B8 C0 D0 E0") << "12.34" << 12340.0;
    QTest::newRow("dunkle Stellen vorne")
        << hex("17 20 30 40 50 62 77 85 9B A0 B0 C0 D0 E0") << "42" << 42.0;
    QTest::newRow("Code 0x75 ergibt keine Ziffer, Byte 1 Bit 3 ist Minus")
        << hex("17 1F 25 45 5B 61 7F 82 97 A0 B0 C0 D0 E0") << "-234" << -234.0;
    // The L pattern is no digit and leaves nothing in the text, so only the 0 and the point
    // remain. The reading 0 alone cannot be told from a measured 0; frameCheck is what separates
    // them.
    QTest::newRow("Überlauf .0L ergibt 0")
        << hex("17 20 30 47 5D 6E 78 80 90 A0 B0 C0 D0 E0") << "0." << 0.0;
    // The decoder must not read past the end of a short frame. It shows the digits whose two bytes
    // are present and, without the prefix bytes, uses factor 1.
    QTest::newRow("zu wenige Bytes: zwei Ziffern, Faktor 1")
        << hex("17 20 35 45 5B") << "12" << 12.0;
    QTest::newRow("10 Bytes: Kilo lesbar, Byte 10 fehlt")
        << hex("17 20 35 45 5B 69 7F 82 97 A2") << "12.34" << 12340.0;
    QTest::newRow("leer") << QByteArray() << "" << 0.0;
    // Every digit code becomes 0x7F, an 8, and every point bit is set. The text with three points
    // does not parse as a number, which gives 0.
    QTest::newRow("alle Bits gesetzt ist keine Zahl")
        << QByteArray(14, char(0xFF)) << "-8.8.8.8" << 0.0;
}

void TestDecoder::vc820()
{
    QFETCH(QByteArray, frame);
    QFETCH(QString, text);
    QFETCH(double, wert);
    QCOMPARE(vc820DisplayText(frame), text);
    checkReading(decodeVc820(frame), wert);
}

void TestDecoder::ut70b_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wert");
    // Bytes: range, 4 digits, function, status, 2 options, CR, LF.
    QTest::newRow("Widerstand Bereich 0: 123.4 Ohm")
        << hex("30 31 32 33 34 33 30 30 30 0D 0A") << "123.4" << 123.4;
    QTest::newRow("Widerstand Bereich 4: 1.234 MOhm")
        << hex("34 31 32 33 34 33 30 30 30 0D 0A") << "1.234" << 1.234e6;
    QTest::newRow("Widerstand Bereich 2: 12.34 kOhm")
        << hex("32 31 32 33 34 33 30 30 30 0D 0A") << "12.34" << 12340.0;
    QTest::newRow("Widerstand Bereich 6: kein Punkt")
        << hex("36 31 32 33 34 33 30 30 30 0D 0A") << "1234" << 1234.0;
    QTest::newRow("echt: Kapazität 000.2 nF")
        << hex("32 30 30 30 32 36 30 30 30 0D 0A") << "000.2" << 2e-10;
    QTest::newRow("Kapazität Bereich 0: 1.234 nF")
        << hex("30 31 32 33 34 36 30 30 30 0D 0A") << "1.234" << 1.234e-9;
    QTest::newRow("Kapazität Bereich 3: 1.234 µF")
        << hex("33 31 32 33 34 36 30 30 30 0D 0A") << "1.234" << 1.234e-6;
    QTest::newRow("Kapazität Bereich 5: 123.4 µF")
        << hex("35 31 32 33 34 36 30 30 30 0D 0A") << "123.4" << 1.234e-4;
    QTest::newRow("Kapazität Bereich 7: 12.34 mF")
        << hex("37 31 32 33 34 36 30 30 30 0D 0A") << "12.34" << 0.01234;
    // A range without an entry in the function's scale leaves the digits as they are. The same
    // happens below for an unknown function; rejecting such frames is the task of checkFrame.
    QTest::newRow("Kapazität Bereich 8: kein Punkt, Faktor 1")
        << hex("38 31 32 33 34 36 30 30 30 0D 0A") << "1234" << 1234.0;
    QTest::newRow("echt: Diode 0.026 V")
        << hex("30 30 30 32 36 31 30 30 30 0D 0A") << "0.026" << 0.026;
    QTest::newRow("Diode: Punkt nach 1 Stelle in jedem Bereich")
        << hex("35 31 32 33 34 31 30 30 30 0D 0A") << "1.234" << 1.234;
    QTest::newRow("echt: Durchgang 14 Ohm")
        << hex("30 30 31 34 30 35 30 30 30 0D 0A") << "014.0" << 14.0;
    QTest::newRow("Durchgang Bereich 1 wie Widerstand: 1.234 kOhm")
        << hex("31 31 32 33 34 35 30 30 30 0D 0A") << "1.234" << 1234.0;
    QTest::newRow("Frequenz Bereich 3: 1.234 MHz")
        << hex("33 31 32 33 34 32 30 30 30 0D 0A") << "1.234" << 1.234e6;
    QTest::newRow("Frequenz Bereich 1: 12.34 kHz")
        << hex("31 31 32 33 34 32 30 30 30 0D 0A") << "12.34" << 12340.0;
    QTest::newRow("Frequenz Bereich 6: kein Punkt")
        << hex("36 31 32 33 34 32 30 30 30 0D 0A") << "1234" << 1234.0;
    QTest::newRow("Temperatur: kein Punkt")
        << hex("31 30 30 32 35 34 30 30 30 0D 0A") << "0025" << 25.0;
    QTest::newRow("mA Bereich 0: 12.34 mA")
        << hex("30 31 32 33 34 39 30 30 30 0D 0A") << "12.34" << 0.01234;
    QTest::newRow("mA Bereich 1: 123.4 mA")
        << hex("31 31 32 33 34 39 30 30 30 0D 0A") << "123.4" << 0.1234;
    // Here the point depends on the range but the factor does not: 1234 without a point is still
    // milliamperes and gives 1.234.
    QTest::newRow("mA anderer Bereich: ohne Punkt, Milli")
        << hex("34 31 32 33 34 39 30 30 30 0D 0A") << "1234" << 1.234;
    QTest::newRow("Spannung Bereich 0: 123.4 mV")
        << hex("30 31 32 33 34 3B 30 30 30 0D 0A") << "123.4" << 0.1234;
    QTest::newRow("Spannung Bereich 1: 1.234 V")
        << hex("31 31 32 33 34 3B 30 30 30 0D 0A") << "1.234" << 1.234;
    QTest::newRow("Spannung Bereich 3: 123.4 V")
        << hex("33 31 32 33 34 3B 30 30 30 0D 0A") << "123.4" << 123.4;
    QTest::newRow("Spannung Bereich 4: kein Punkt")
        << hex("34 30 37 35 30 3B 30 30 30 0D 0A") << "0750" << 750.0;
    // Bit 2 of the status byte 34 is the minus. The point is placed after two digits, so the sign
    // must not count as a position, or the text would become -1.234.
    QTest::newRow("negativ: Punkt hinter dem Minus gezählt")
        << hex("32 31 32 33 34 3B 34 30 30 0D 0A") << "-12.34" << -12.34;
    QTest::newRow("µA Bereich 0: 123.4 µA")
        << hex("30 31 32 33 34 3D 30 30 30 0D 0A") << "123.4" << 1.234e-4;
    QTest::newRow("µA anderer Bereich: ohne Punkt, Mikro")
        << hex("31 31 32 33 34 3D 30 30 30 0D 0A") << "1234" << 1.234e-3;
    QTest::newRow("A: Punkt nach 2 Stellen")
        << hex("37 30 31 32 33 3F 34 30 30 0D 0A") << "-01.23" << -1.23;
    QTest::newRow("unbekannte Funktion: kein Punkt, Faktor 1")
        << hex("31 31 32 33 34 58 30 30 30 0D 0A") << "1234" << 1234.0;
    // Status 35 sets minus and overflow together. Overflow replaces the digits and drops the sign,
    // while the range still places the point, which gives 0.L.
    QTest::newRow("Überlauf mit Minus: 0L, Punkt nach 1 Stelle")
        << hex("31 30 30 30 30 3B 35 30 30 0D 0A") << "0.L" << 0.0;
    QTest::newRow("Überlauf ohne Punkt: 0L")
        << hex("34 30 30 30 30 3B 31 30 30 0D 0A") << "0L" << 0.0;
    QTest::newRow("6 Bytes: Skala gilt, Status fehlt")
        << hex("31 31 32 33 34 3B") << "1.234" << 1.234;
    QTest::newRow("5 Bytes: Text ohne Punkt")
        << hex("31 31 32 33 34") << "1234" << 1234.0;
    QTest::newRow("1 Byte: leer") << hex("0D") << "" << 0.0;
    QTest::newRow("leer") << QByteArray() << "" << 0.0;
}

void TestDecoder::ut70b()
{
    QFETCH(QByteArray, frame);
    QFETCH(QString, text);
    QFETCH(double, wert);
    QCOMPARE(ut70bDisplayText(frame), text);
    checkReading(decodeUt70b(frame), wert);
}

void TestDecoder::ms8250dLayouts()
{
    // The two layouts spread a digit's seven segment bits differently over two bytes. Each pair of
    // arguments has exactly seven bits set, so 127 shows that each of them lands on its own place
    // in the code.
    QCOMPARE(ms8250dCodeA(0x30, 0x37), 127);
    QCOMPARE(ms8250dCodeB(0x73, 0x03), 127);
    QCOMPARE(ms8250dCodeA(0x00, 0x00), 0);
}

void TestDecoder::ms8250d_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wert");
    // Bit 6 of byte 3 (75) is the point after the first digit, and bit 2 of byte 9 (44) is kilo,
    // so 0.659 becomes 659.
    QTest::newRow("echt: 0.659 kOhm")
        << hex("C8 06 30 75 73 12 27 71 03 44 00 00 00 00 00 00 00 00") << "0.659" << 659.0;
    QTest::newRow("-12.34: Minus, Punkt nach Stelle 2")
        << hex("00 00 01 30 72 41 37 21 03 00 00 00 00 00 00 00 00 00") << "-12.34" << -12.34;
    QTest::newRow("567.8 n: Punkt nach Stelle 3, Nano")
        << hex("00 00 10 27 73 02 31 77 23 00 00 00 00 00 00 00 00 00") << "567.8" << 5.678e-7;
    QTest::newRow("9012 µ: Mikro Byte 8")
        << hex("00 00 10 37 53 03 30 72 11 00 00 00 00 00 00 00 00 00") << "9012" << 0.009012;
    QTest::newRow("3.456 M: Mega")
        << hex("00 00 00 77 21 13 27 73 42 00 00 00 00 00 00 00 00 00") << "3.456" << 3.456e6;
    QTest::newRow("Milli Byte 9 Bit 0")
        << hex("00 00 00 70 72 01 37 21 03 01 00 00 00 00 00 00 00 00") << "1.234" << 0.001234;
    QTest::newRow("Milli Byte 9 Bit 5")
        << hex("00 00 00 70 72 01 37 21 03 20 00 00 00 00 00 00 00 00") << "1.234" << 0.001234;
    // Bit 1 of byte 9 counts as micro only if bit 1 of byte 10 is set too. Alone it leaves the
    // factor at 1, as the pair of this row and the next shows.
    QTest::newRow("Byte 9 Bit 1 ohne Farad: Faktor 1")
        << hex("00 00 00 70 72 01 37 21 03 02 00 00 00 00 00 00 00 00") << "1.234" << 1.234;
    QTest::newRow("Byte 9 Bit 1 mit Farad: Mikro")
        << hex("00 00 00 70 72 01 37 21 03 02 02 00 00 00 00 00 00 00") << "1.234" << 1.234e-6;
    QTest::newRow("Kilo vor Milli (erster Treffer)")
        << hex("00 00 00 70 72 01 37 21 03 05 00 00 00 00 00 00 00 00") << "1.234" << 1234.0;
    // Unlike the VC-820 decoder, this one writes the L into the text. The text then fails to parse
    // and the reading is 0.
    QTest::newRow("Überlauf 0.L ergibt 0")
        << hex("00 00 00 00 53 73 04 00 00 00 00 00 00 00 00 00 00 00") << "0.L" << 0.0;
    QTest::newRow("9 Bytes: Byte 9 fehlt, Faktor 1")
        << hex("00 00 00 70 72 01 37 21 03") << "1.234" << 1.234;
    QTest::newRow("4 Bytes: nur Stelle 1 und Punkt")
        << hex("00 00 00 70") << "1." << 1.0;
    QTest::newRow("leer") << QByteArray() << "" << 0.0;
    QTest::newRow("alle Bits gesetzt ist keine Zahl")
        << QByteArray(18, char(0xFF)) << "-8.8.8.8" << 0.0;
}

void TestDecoder::ms8250d()
{
    QFETCH(QByteArray, frame);
    QFETCH(QString, text);
    QFETCH(double, wert);
    QCOMPARE(ms8250dDisplayText(frame), text);
    checkReading(decodeMs8250d(frame), wert);
}

void TestDecoder::adw16_data()
{
    QTest::addColumn<QByteArray>("zeile");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wert");
    QTest::newRow("zwei Blanks, CR LF") << QByteArray("  2.345\r\n") << "2.345" << 2.345;
    QTest::newRow("negativ, nur LF") << QByteArray("-0.5\n") << "-0.5" << -0.5;
    QTest::newRow("Blanks in der Zahl") << QByteArray(" 1 234.5\r\n") << "1234.5" << 1234.5;
    // The explicit length is needed because the constructor taking only a pointer stops at the
    // first NUL, and the bytes behind it would never reach the decoder.
    QTest::newRow("NUL beendet den Text") << QByteArray("2.5\0" "99\n", 6) << "2.5" << 2.5;
    QTest::newRow("Dezimalkomma") << QByteArray("1,5\r\n") << "1,5" << 1.5;
    QTest::newRow("Dezimalkomma mit Exponent") << QByteArray("1,5e3\r\n") << "1,5e3" << 1500.0;
    QTest::newRow("leere Zeile") << QByteArray("\r\n") << "" << 0.0;
    QTest::newRow("Text") << QByteArray("ERR\n") << "ERR" << 0.0;
}

void TestDecoder::adw16()
{
    QFETCH(QByteArray, zeile);
    QFETCH(QString, text);
    QFETCH(double, wert);
    QCOMPARE(adw16Text(zeile), text);
    // No factor is applied to this line-based format, so the parsed number is compared directly
    // instead of through checkReading.
    QCOMPARE(decodeAdw16(zeile), wert);
}

void TestDecoder::textMeter_data()
{
    QTest::addColumn<QByteArray>("antwort");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wert");
    // The expected texts fit a reply taken in blocks of four characters: "DC -", "1.23", "4   "
    // and "V" with CR. The block holding the CR is dropped, then letters are removed while blanks
    // stay.
    QTest::newRow("14 Zeichen: DC -1.234   V") << QByteArray("DC -1.234   V\r") << " -1.234   " << -1.234;
    // The blocks are "1.23" and "45" with CR. The second is dropped whole, so the digits 4 and 5
    // go with it.
    QTest::newRow("1.2345 CR: zweiter Block mit CR fällt weg") << QByteArray("1.2345\r") << "1.23" << 1.23;
    QTest::newRow("Vorsilbe m ist ein Buchstabe") << QByteArray("DC  12.34  mV\r") << "  12.34  " << 12.34;
    // The literal is split because a hex escape takes all hex digits that follow, and the A would
    // become part of it. The NUL row below is split for a like reason, since \034 would be one
    // octal escape.
    QTest::newRow("µ in Latin-1") << QByteArray("DC  1.23  \xB5" "A\r") << "  1.23  " << 1.23;
    QTest::newRow("Ω in UTF-8") << QByteArray("DC  1.23 \xCE\xA9 \r") << "  1.23  " << 1.23;
    QTest::newRow("LF wird entfernt") << QByteArray("\n1.5\r") << "1.5" << 1.5;
    QTest::newRow("NUL kürzt den Block") << QByteArray("1.2\0" "34\r", 7) << "1.2" << 1.2;
    // The length is tested after a whole block: 12 characters are not enough to stop, so a fourth
    // block is added and 16 remain. The value stays below 2 to the power of 53 and is exact as a
    // double.
    QTest::newRow("nach mehr als 13 Zeichen Schluss")
        << QByteArray("12345678901234567890\r") << "1234567890123456" << 1234567890123456.0;
    QTest::newRow("nur CR: leer") << QByteArray("\r") << "" << 0.0;
    QTest::newRow("Überlauf OL") << QByteArray("DC   OL     V\r") << "        " << 0.0;
    QTest::newRow("Dezimalkomma") << QByteArray("DC  1,234  V\r") << "  1,234  " << 1.234;
}

void TestDecoder::textMeter()
{
    QFETCH(QByteArray, antwort);
    QFETCH(QString, text);
    QFETCH(double, wert);
    QCOMPARE(textMeterText(antwort), text);
    QCOMPARE(decodeTextMeter(antwort), wert);
}

void TestDecoder::selection_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ProtocolId>("protokoll");
    QTest::addColumn<bool>("dauersender");
    QTest::newRow("ADW-16") << "Steiber ADW-16" << ProtocolId::Adw16 << false;
    QTest::newRow("VC-820") << "Voltcraft VC-820" << ProtocolId::Vc820 << true;
    QTest::newRow("UT70B") << "UNI-T UT70B" << ProtocolId::Ut70b << true;
    QTest::newRow("MS8250D") << "Mastech MS8250D" << ProtocolId::Ms8250d << true;
    QTest::newRow("ME-42: Textmessgerät") << "Voltcraft ME-42" << ProtocolId::TextMeter << false;
    QTest::newRow("M3850D: Textmessgerät") << "Voltcraft M3850D" << ProtocolId::TextMeter << false;
    // The text meter is the fallback for any name without a known type mark, the empty one
    // included.
    QTest::newRow("leer") << "" << ProtocolId::TextMeter << false;
    QTest::newRow("Groß-/Kleinschreibung zählt") << "vc-820" << ProtocolId::TextMeter << false;
    // The protocol and the flag for devices that send unasked are derived from the name
    // separately. ADW-16 wins the protocol, yet VC-820 in the same name still sets the flag.
    QTest::newRow("ADW-16 vor VC-820") << "ADW-16 an VC-820" << ProtocolId::Adw16 << true;
}

void TestDecoder::selection()
{
    QFETCH(QString, name);
    QFETCH(ProtocolId, protokoll);
    QFETCH(bool, dauersender);
    QCOMPARE(protocolFor(name).id, protokoll);
    QCOMPARE(isDauersender(name), dauersender);
    // Addresses are compared, not contents. The lookup by key must return the same table entry
    // that protocolFor refers to, so neither may hand out a copy.
    QCOMPARE(protocolByKey(QLatin1String(protocolFor(name).key)), &protocolFor(name));
}

void TestDecoder::readingOfFrameMeterKeepsSixDigits()
{
    // 0.123 × 0.001 is not exact in binary; the reading text has 6 digits.
    const QByteArray frame = hex("17 2F 3D 48 55 65 7B 81 9F A0 B8 C0 D0 E0");
    const ProtocolInfo &vc = protocolById(ProtocolId::Vc820);
    // For frame meters the reading text is the scaled value, not the display text -0.123. For the
    // text meter below it is the text of the reply with its blanks.
    QCOMPARE(readingTextOf(vc, frame), QStringLiteral("-0.000123"));
    QCOMPARE(readingOf(vc, frame), -0.000123);
    const ProtocolInfo &text = protocolById(ProtocolId::TextMeter);
    QCOMPARE(readingTextOf(text, "DC -1.234   V\r"), QStringLiteral(" -1.234   "));
    QCOMPARE(readingOf(text, "DC -1.234   V\r"), -1.234);
}

// checkFrame is stricter than the decoders: several frames that decode to a number in the tables
// above are Invalid here, such as short ones or an unknown function.
void TestDecoder::frameCheck_data()
{
    QTest::addColumn<ProtocolId>("protokoll");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<FrameCheck>("soll");
    const ProtocolId vc = ProtocolId::Vc820, ut = ProtocolId::Ut70b, ms = ProtocolId::Ms8250d,
                     adw = ProtocolId::Adw16, txt = ProtocolId::TextMeter;
    const FrameCheck wert = FrameCheck::Reading, ol = FrameCheck::Overload, kein = FrameCheck::Invalid;

    QTest::newRow("VC-820 12.34 k") << vc << hex("17 20 35 45 5B 69 7F 82 97 A2 B0 C0 D0 E0") << wert;
    QTest::newRow("VC-820 Überlauf .0L") << vc << hex("17 20 30 47 5D 6E 78 80 90 A0 B0 C0 D0 E0") << ol;
    QTest::newRow("VC-820 alle Bits gesetzt") << vc << QByteArray(14, char(0xFF)) << kein;
    QTest::newRow("VC-820 Nullbytes") << vc << QByteArray(14, '\0') << kein;
    // 8F has the same segment half as 7F, so the digits would still read 12.34. Only the position
    // number in the high half reveals the damaged byte.
    QTest::newRow("VC-820 Positionsnummer in Byte 6 falsch")
        << vc << hex("17 20 35 45 5B 69 8F 82 97 A2 B0 C0 D0 E0") << kein;
    QTest::newRow("VC-820 mitten im Telegramm begonnen")
        << vc << hex("20 35 45 5B 69 7F 82 97 A2 B0 C0 D0 E0 17") << kein;
    QTest::newRow("VC-820 zu kurz") << vc << hex("17 20 35 45 5B") << kein;
    // All position numbers are right, but no segment is lit. A well-formed frame without any digit
    // is still no reading.
    QTest::newRow("VC-820 dunkle Anzeige") << vc << hex("17 20 30 40 50 60 70 80 90 A0 B0 C0 D0 E0") << kein;

    QTest::newRow("UT70B 123.4 Ohm") << ut << hex("30 31 32 33 34 33 30 30 30 0D 0A") << wert;
    QTest::newRow("UT70B Bereich 7") << ut << hex("37 31 32 33 34 36 30 30 30 0D 0A") << wert;
    // The digits are 0000, so only bit 0 of the status byte keeps this from passing as a measured
    // 0.
    QTest::newRow("UT70B Überlauf") << ut << hex("34 30 30 30 30 3B 31 30 30 0D 0A") << ol;
    QTest::newRow("UT70B ohne CR LF") << ut << hex("30 31 32 33 34 33 30 30 30 0D 0D") << kein;
    QTest::newRow("UT70B Buchstabe statt Ziffer") << ut << hex("30 31 32 78 34 33 30 30 30 0D 0A") << kein;
    QTest::newRow("UT70B unbekannter Bereich 8") << ut << hex("38 31 32 33 34 3B 30 30 30 0D 0A") << kein;
    QTest::newRow("UT70B unbekannte Funktion X") << ut << hex("31 31 32 33 34 58 30 30 30 0D 0A") << kein;
    QTest::newRow("UT70B einzelnes Byte") << ut << hex("0D") << kein;
    QTest::newRow("UT70B Buchstaben") << ut << QByteArray("xyzxyzxyz\r\n") << kein;

    QTest::newRow("MS8250D echt 0.659 k")
        << ms << hex("C8 06 30 75 73 12 27 71 03 44 00 00 00 00 00 00 00 00") << wert;
    QTest::newRow("MS8250D Überlauf 0.L")
        << ms << hex("00 00 00 00 53 73 04 00 00 00 00 00 00 00 00 00 00 00") << ol;
    QTest::newRow("MS8250D letztes Byte nicht 0")
        << ms << hex("C8 06 30 75 73 12 27 71 03 44 00 00 00 00 00 00 00 01") << kein;
    // 71 instead of 75 in byte 3 changes a single segment bit. The pattern then matches no digit,
    // and the whole frame is refused rather than read with a digit missing.
    QTest::newRow("MS8250D Ziffernmuster nicht in der Tabelle")
        << ms << hex("C8 06 30 71 73 12 27 71 03 44 00 00 00 00 00 00 00 00") << kein;
    QTest::newRow("MS8250D alle Bits gesetzt") << ms << QByteArray(18, char(0xFF)) << kein;
    QTest::newRow("MS8250D Nullbytes: dunkle Anzeige") << ms << QByteArray(18, '\0') << kein;
    QTest::newRow("MS8250D zu kurz") << ms << hex("00 00 00 70 72 01 37 21 03") << kein;

    QTest::newRow("ADW-16 Zahl") << adw << QByteArray("  2.345\r\n") << wert;
    QTest::newRow("ADW-16 Dezimalkomma") << adw << QByteArray("1,5e3\r\n") << wert;
    QTest::newRow("ADW-16 OVER") << adw << QByteArray("OVER\r\n") << ol;
    QTest::newRow("ADW-16 O.L") << adw << QByteArray("   O.L\r\n") << ol;
    QTest::newRow("ADW-16 Text") << adw << QByteArray("ERR\n") << kein;
    QTest::newRow("ADW-16 leere Zeile") << adw << QByteArray("\r\n") << kein;
    // Removing blanks turns this into 1.23.4, which has two points and is no number. Two numbers
    // with only one point between them would not be caught this way, as "1 234.5" above reads as
    // 1234.5.
    QTest::newRow("ADW-16 zwei Zahlen sind keine") << adw << QByteArray("1.2 3.4\r\n") << kein;
    QTest::newRow("ADW-16 Binärmüll") << adw << QByteArray("\x93\xfe-\x07.\n") << kein;

    QTest::newRow("Text DC -1.234 V") << txt << QByteArray("DC -1.234   V\r") << wert;
    QTest::newRow("Text Überlauf OL") << txt << QByteArray("DC   OL     V\r") << ol;
    QTest::newRow("Text Überlauf .0L mit Minus") << txt << QByteArray("DC  -.0L   mV\r") << ol;
    QTest::newRow("Text ohne Zahl") << txt << QByteArray("Hallo\r") << kein;
    QTest::newRow("Text nur CR") << txt << QByteArray("\r") << kein;
    QTest::newRow("Text Binärmüll") << txt << QByteArray("\x01\x80\xfe\x00\xff\x7f\x02\r", 8) << kein;
    // OL counts as overload only as a word of its own. Within OLM it is ignored, and the number
    // 1.5 makes this a reading.
    QTest::newRow("Text OLM ist kein Überlauf") << txt << QByteArray("DC OLM 1.5  V\r") << wert;
}

void TestDecoder::frameCheck()
{
    QFETCH(ProtocolId, protokoll);
    QFETCH(QByteArray, frame);
    QFETCH(FrameCheck, soll);
    QCOMPARE(checkFrame(protocolById(protokoll), frame), soll);
}

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc file is
// included at the end because the class with Q_OBJECT is defined in this source file and must be
// complete first.
QTEST_GUILESS_MAIN(TestDecoder)
#include "tst_decoder.moc"
