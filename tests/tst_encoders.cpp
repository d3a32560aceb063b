// Encoders of the meter simulator: every value goes through its protocol's
// decoder and comes back as the meter would show it.
#include <QtTest>

#include <limits>

#include "measurement/encoders.h"
#include "measurement/protocols.h"

using namespace measurement;

// Sends values through encodeFrame and judges the frames in three ways: decoded back to a number,
// compared byte for byte, and classified by checkFrame. The three complement each other, because
// an overload and a true zero both decode to 0.0 and only the classification tells them apart.
// Each test takes its rows from the matching _data method, and the metatype declarations let the
// enums travel through the test table and QFETCH.
Q_DECLARE_METATYPE(measurement::ProtocolId)
Q_DECLARE_METATYPE(measurement::FrameCheck)

class TestEncoders : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void frameText_data();
    void frameText();
    void framesAreReadingsOrOverloads_data();
    void framesAreReadingsOrOverloads();
};

// The third column is what the meter's display can show, not the value put in: digits beyond its
// resolution are rounded away, and a value it can't show is expected to decode as 0.0.
void TestEncoders::roundTrip_data()
{
    QTest::addColumn<ProtocolId>("protokoll");
    QTest::addColumn<double>("wert");
    QTest::addColumn<double>("angezeigt");
    const double nan = std::numeric_limits<double>::quiet_NaN();

    const ProtocolId vc = ProtocolId::Vc820;
    QTest::newRow("VC-820 1.234 V") << vc << 1.234 << 1.234;
    QTest::newRow("VC-820 -1.234 V") << vc << -1.234 << -1.234;
    QTest::newRow("VC-820 0") << vc << 0.0 << 0.0;
    // Four digits leave two decimals here, so 12.3456 comes back as 12.35.
    QTest::newRow("VC-820 gerundet auf 4 Stellen") << vc << 12.3456 << 12.35;
    QTest::newRow("VC-820 3999 als 3.999 k") << vc << 3999.0 << 3999.0;
    // Next to 3999 this marks the change of range: 3.999 k still has three decimals, 4.00 k only
    // two.
    QTest::newRow("VC-820 4000 als 4.00 k") << vc << 4000.0 << 4000.0;
    QTest::newRow("VC-820 12.30 mV") << vc << 0.0123 << 0.0123;
    QTest::newRow("VC-820 -123.0 µV") << vc << -0.000123 << -0.000123;
    QTest::newRow("VC-820 356.7 nV") << vc << 3.567e-7 << 3.567e-7;
    // As 456.7 nV this would need 4567 counts, more than fit, so the next range up shows 0.457 µV
    // and the last digit is lost.
    QTest::newRow("VC-820 4567 Zähler passen nicht: 0.457 µV") << vc << 4.567e-7 << 4.57e-7;
    QTest::newRow("VC-820 2.500 MV") << vc << 2.5e6 << 2.5e6;
    QTest::newRow("VC-820 Überlauf") << vc << 5e9 << 0.0;
    QTest::newRow("VC-820 NaN als Überlauf") << vc << nan << 0.0;
    // Far below the 0.1 nV step of the 356.7 nV row, so it rounds to a plain zero; this 0.0 is not
    // an overload.
    QTest::newRow("VC-820 winzig wird 0") << vc << 1e-13 << 0.0;

    const ProtocolId ut = ProtocolId::Ut70b;
    QTest::newRow("UT70B 1.234 V") << ut << 1.234 << 1.234;
    QTest::newRow("UT70B -300.0 mV") << ut << -0.3 << -0.3;
    // The smallest step here is 0.1 mV, so 12.34 mV loses its last digit and reads 12.3 mV.
    QTest::newRow("UT70B 012.3 mV") << ut << 0.01234 << 0.0123;
    QTest::newRow("UT70B 39.99 V") << ut << 39.99 << 39.99;
    QTest::newRow("UT70B -12.3 V") << ut << -12.3 << -12.3;
    QTest::newRow("UT70B 123.4 V") << ut << 123.4 << 123.4;
    QTest::newRow("UT70B 1000 V ohne Punkt") << ut << 1000.0 << 1000.0;
    QTest::newRow("UT70B 0") << ut << 0.0 << 0.0;
    QTest::newRow("UT70B Überlauf") << ut << 4500.0 << 0.0;

    const ProtocolId ms = ProtocolId::Ms8250d;
    QTest::newRow("MS8250D 659 als 0.659 k") << ms << 659.0 << 659.0;
    QTest::newRow("MS8250D 5.999 V") << ms << 5.999 << 5.999;
    // Together with 5.999 this brackets a change of range: above it, one decimal fewer is left.
    QTest::newRow("MS8250D 6.50 V") << ms << 6.5 << 6.5;
    QTest::newRow("MS8250D -1.234 V") << ms << -1.234 << -1.234;
    QTest::newRow("MS8250D 123.4 µV") << ms << 0.0001234 << 0.0001234;
    QTest::newRow("MS8250D 30.00 nV") << ms << 3e-8 << 3e-8;
    QTest::newRow("MS8250D 7.00 MV") << ms << 7e6 << 7e6;
    QTest::newRow("MS8250D 0") << ms << 0.0 << 0.0;
    QTest::newRow("MS8250D Überlauf") << ms << 1e10 << 0.0;

    const ProtocolId adw = ProtocolId::Adw16;
    QTest::newRow("ADW-16 2.345") << adw << 2.345 << 2.345;
    QTest::newRow("ADW-16 -0.5") << adw << -0.5 << -0.5;
    // Four decimals are kept whatever the size of the number: 1.23456 rounds to 1.2346, while
    // 12345.6789 in the next row passes unchanged.
    QTest::newRow("ADW-16 4 Nachkommastellen") << adw << 1.23456 << 1.2346;
    QTest::newRow("ADW-16 groß") << adw << 12345.6789 << 12345.6789;
    QTest::newRow("ADW-16 NaN") << adw << nan << 0.0;

    const ProtocolId txt = ProtocolId::TextMeter;
    QTest::newRow("Text -1.234") << txt << -1.234 << -1.234;
    QTest::newRow("Text 12.34") << txt << 12.34 << 12.34;
    QTest::newRow("Text 1234") << txt << 1234.0 << 1234.0;
    QTest::newRow("Text 0.5") << txt << 0.5 << 0.5;
    QTest::newRow("Text 0") << txt << 0.0 << 0.0;
    QTest::newRow("Text Überlauf") << txt << 5000.0 << 0.0;
}

// Checks the framing first and the content second, so a frame of the wrong length or without its
// terminator fails before it reaches the decoder.
void TestEncoders::roundTrip()
{
    QFETCH(ProtocolId, protokoll);
    QFETCH(double, wert);
    QFETCH(double, angezeigt);
    const ProtocolInfo &p = protocolById(protokoll);
    const QByteArray frame = encodeFrame(protokoll, wert);
    // Protocols with a fixed frame are recognised by their length, the others by their line end,
    // so only the property that applies is checked.
    if (p.kind == FrameKind::Fixed)
        QCOMPARE(frame.size(), p.frameSize);
    else
        QVERIFY(frame.endsWith(p.lineEnd));
    const double gelesen = p.decode(frame);
    // The tolerance is relative, so nanovolts and megavolts are held to the same precision; for
    // 12.35 it is about 1.2e-11. For an expected 0.0 it shrinks to zero, so the decoder must
    // return exactly 0. A NaN fails too, since the comparison is then false.
    QVERIFY2(qAbs(gelesen - angezeigt) <= 1e-12 * qAbs(angezeigt),
             qPrintable(QStringLiteral("%1 statt %2 aus %3")
                            .arg(gelesen, 0, 'g', 17)
                            .arg(angezeigt, 0, 'g', 17)
                            .arg(QString::fromLatin1(frame.toHex(' ')))));
}

// Pins the exact bytes, which the round trip can't do: an encoder and a decoder sharing the same
// mistake would still agree with each other.
void TestEncoders::frameText_data()
{
    QTest::addColumn<ProtocolId>("protokoll");
    QTest::addColumn<double>("wert");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("Textmessgerät wie die 14-Zeichen-Antwort")
        << ProtocolId::TextMeter << -1.234 << QByteArray("DC -1.234   V\r");
    // A positive value leaves the sign column blank, so the digits stay in place and the frame
    // keeps its 14 characters.
    QTest::newRow("Textmessgerät zwei Nachkommastellen")
        << ProtocolId::TextMeter << 12.3 << QByteArray("DC  12.30   V\r");
    // The unused leading digit is sent as a space and not as 0, which again keeps the length at
    // 14.
    QTest::newRow("Textmessgerät dunkle führende Stelle")
        << ProtocolId::TextMeter << 45.0 << QByteArray("DC   45.0   V\r");
    QTest::newRow("ADW-16 Zeile") << ProtocolId::Adw16 << 2.345 << QByteArray("   2.3450\r\n");
    QTest::newRow("UT70B 300.0 mV") << ProtocolId::Ut70b << -0.3
                                    << QByteArray::fromHex("30 33 30 30 30 3B 34 30 30 0D 0A");
    // The round trip uses the same 659.0, so these 18 bytes are also known to decode to that
    // value.
    QTest::newRow("MS8250D wie das echte Telegramm")
        << ProtocolId::Ms8250d << 659.0
        << QByteArray::fromHex("00 00 30 75 73 12 27 71 03 04 00 00 00 00 00 00 00 00");
}

void TestEncoders::frameText()
{
    QFETCH(ProtocolId, protokoll);
    QFETCH(double, wert);
    QFETCH(QByteArray, frame);
    QCOMPARE(encodeFrame(protokoll, wert), frame);
}

// Rows are built from kProtocols, so a protocol added to that table is covered without a change
// here. The row names start with its key, which shows the protocol that failed.
void TestEncoders::framesAreReadingsOrOverloads_data()
{
    QTest::addColumn<ProtocolId>("protokoll");
    QTest::addColumn<double>("wert");
    QTest::addColumn<bool>("ueberlauf");
    const double inf = std::numeric_limits<double>::infinity();
    for (const ProtocolInfo &p : kProtocols) {
        const QByteArray key(p.key);
        QTest::addRow("%s 0", key.constData()) << p.id << 0.0 << false;
        QTest::addRow("%s -1.234", key.constData()) << p.id << -1.234 << false;
        QTest::addRow("%s 42", key.constData()) << p.id << 42.0 << false;
        // A tiny value must still count as a reading, even where four decimals leave only 0.0001
        // of it.
        QTest::addRow("%s 0.000123", key.constData()) << p.id << 0.000123 << false;
        QTest::addRow("%s unendlich", key.constData()) << p.id << inf << true;
    }
}

void TestEncoders::framesAreReadingsOrOverloads()
{
    // What the simulator sends passes the program's frame check.
    QFETCH(ProtocolId, protokoll);
    QFETCH(double, wert);
    QFETCH(bool, ueberlauf);
    const QByteArray frame = encodeFrame(protokoll, wert);
    // Infinity is the only input here that must be classified as an overload; the finite values,
    // zero included, must pass as readings.
    QCOMPARE(checkFrame(protocolById(protokoll), frame), ueberlauf ? FrameCheck::Overload : FrameCheck::Reading);
}

QTEST_GUILESS_MAIN(TestEncoders)
#include "tst_encoders.moc"
