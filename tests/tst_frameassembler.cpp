// FrameAssembler and FrameReader: byte streams split at every offset, the
// time windows, the line-feed exception, getting back in step, the drop bound,
// garbage and overloads.
#include <QtTest>

#include <QRandomGenerator>
#include <QSignalSpy>

#include <limits>

#include "fakeserialport.h"
#include "measurement/encoders.h"
#include "measurement/frameassembler.h"
#include "measurement/framereader.h"
#include "measurement/protocols.h"

using namespace measurement;

// Both types serve as test data or in comparisons, and the macro must be used outside any
// namespace.
Q_DECLARE_METATYPE(measurement::ProtocolId)
Q_DECLARE_METATYPE(measurement::FrameCheck)

namespace {

using Frames = QVector<QByteArray>;

// A stream fed in timed pieces: {time ms, bytes}.
struct Piece
{
    qint64 ms;
    QByteArray bytes;
};

// Feeds all pieces to one assembler, so its state carries over from piece to piece. With the
// default of -1 no poll takes place, and bytes of an unfinished frame then stay inside unseen.
Frames run(ProtocolId id, const QVector<Piece> &pieces, qint64 pollAtMs = -1)
{
    FrameAssembler a(protocolById(id));
    Frames out;
    for (const Piece &p : pieces)
        out += a.feed(p.bytes, p.ms);
    if (pollAtMs >= 0)
        out += a.poll(pollAtMs);
    return out;
}

} // namespace

// Has to follow the definition of Piece and stand outside the unnamed namespace, whose names are
// visible here.
Q_DECLARE_METATYPE(Piece)

class TestFrameAssembler : public QObject
{
    Q_OBJECT
private slots:
    void splitAtEveryOffset_data();
    void splitAtEveryOffset();
    void readerSplitAtEveryOffset_data();
    void readerSplitAtEveryOffset();
    void timing_data();
    void timing();
    void deadlines();
    void ut70bBackInStep_data();
    void ut70bBackInStep();
    void dropBound();
    void overlongLine();
    void garbageIsNoReading_data();
    void garbageIsNoReading();
    void readerPassesOnlyReadings_data();
    void readerPassesOnlyReadings();
    void randomBytesNeverCrash();
    void readerTimerEndsWindow();
};

// One frame for each of three values, with a negative one and different numbers of decimals among
// them.
void TestFrameAssembler::splitAtEveryOffset_data()
{
    QTest::addColumn<ProtocolId>("protokoll");
    QTest::addColumn<QVector<double>>("werte");
    const QVector<double> werte{1.234, -0.5, 12.34};
    QTest::newRow("VC-820") << ProtocolId::Vc820 << werte;
    QTest::newRow("UT70B") << ProtocolId::Ut70b << werte;
    QTest::newRow("MS8250D") << ProtocolId::Ms8250d << werte;
    QTest::newRow("ADW-16") << ProtocolId::Adw16 << werte;
    QTest::newRow("Textmessgerät") << ProtocolId::TextMeter << werte;
}

void TestFrameAssembler::splitAtEveryOffset()
{
    QFETCH(ProtocolId, protokoll);
    QFETCH(QVector<double>, werte);
    Frames soll;
    QByteArray strom;
    for (double w : werte) {
        // The expected frames and the stream come from the same encoder call, so a difference can
        // only arise from the cutting.
        soll.append(encodeFrame(protokoll, w));
        strom += soll.last();
    }
    // Both ends are included, so an empty first piece and an empty second piece are covered too.
    for (int k = 0; k <= strom.size(); ++k) {
        // The pieces are only 1 ms apart, too short for a window to end, and there is no poll: the
        // last frame has to be completed by its own bytes.
        const Frames ist = run(protokoll, {{1000, strom.left(k)}, {1001, strom.mid(k)}});
        QVERIFY2(ist == soll, qPrintable(QStringLiteral("Teilung bei %1").arg(k)));
    }
}

void TestFrameAssembler::readerSplitAtEveryOffset_data()
{
    // The same rows serve both tests, which keeps the assembler and the reader on the same
    // protocols.
    splitAtEveryOffset_data();
}

void TestFrameAssembler::readerSplitAtEveryOffset()
{
    QFETCH(ProtocolId, protokoll);
    QFETCH(QVector<double>, werte);
    QByteArray strom;
    for (double w : werte)
        strom += encodeFrame(protokoll, w);
    for (int k = 0; k <= strom.size(); ++k) {
        // A new port and reader for each split, so that no leftover bytes or times pass from one
        // offset to the next.
        FakeSerialPort port;
        FrameReader reader(&port, protocolById(protokoll));
        qint64 jetzt = 5000;
        // The clock reads jetzt by reference, so raising the variable is all it takes to let time
        // pass for the reader.
        reader.setClock([&jetzt] { return jetzt; });
        // The spy has to exist before the first feed, because it records only signals sent after
        // its creation.
        QSignalSpy spy(&reader, &FrameReader::readingReceived);
        port.feed(strom.left(k));
        jetzt += 2;
        port.feed(strom.mid(k));
        // Checked before the loop, since QCOMPARE leaves the test on failure and at(i) relies on
        // the count.
        QCOMPARE(spy.count(), werte.size());
        for (int i = 0; i < werte.size(); ++i)
            QCOMPARE(spy.at(i).at(0).toDouble(), werte.at(i));
    }
}

// The column groessen lists the sizes of the delivered frames in order, offen the bytes still
// waiting afterwards. With pollMs at -1 only arriving bytes can end a frame.
void TestFrameAssembler::timing_data()
{
    QTest::addColumn<ProtocolId>("protokoll");
    QTest::addColumn<QVector<Piece>>("stuecke");
    QTest::addColumn<qint64>("pollMs");
    QTest::addColumn<QVector<int>>("groessen");
    QTest::addColumn<int>("offen");

    const QByteArray vc = encodeVc820(1.234);
    const QByteArray ms = encodeMs8250d(1.234);
    QVector<Piece> vcByteweise, vcZuLangsam, msByteweise;
    // 14 bytes at 4 ms spacing end at 52 ms, inside the window. At 7 ms byte 11 arrives at 77 ms
    // and byte 12 at 84 ms, so twelve bytes form one frame and two begin the next.
    for (int i = 0; i < vc.size(); ++i) {
        vcByteweise.append({qint64(i * 4), vc.mid(i, 1)}); // 2400 baud: about 4 ms a byte
        vcZuLangsam.append({qint64(i * 7), vc.mid(i, 1)});
    }
    // The last of 18 bytes comes at 17 * 5 = 85 ms, after the 80 ms, but without a longer pause
    // before it.
    for (int i = 0; i < ms.size(); ++i)
        msByteweise.append({qint64(i * 5), ms.mid(i, 1)}); // 85 ms in all, flowing

    QTest::newRow("VC-820 byteweise in 52 ms: ein Telegramm")
        << ProtocolId::Vc820 << vcByteweise << qint64(-1) << QVector<int>{14} << 0;
    QTest::newRow("VC-820 zu langsam: nach 80 ms neues Telegramm")
        << ProtocolId::Vc820 << vcZuLangsam << qint64(-1) << QVector<int>{12} << 2;
    // The limit itself still belongs to the window; the frame ends only at 81 ms, as the next row
    // shows.
    QTest::newRow("VC-820 Rest 80 ms nach Beginn: noch kein Ende")
        << ProtocolId::Vc820 << QVector<Piece>{{0, vc.left(5)}} << qint64(80) << QVector<int>{} << 5;
    // When the window ends, an incomplete frame is delivered, not discarded.
    QTest::newRow("VC-820 Rest 81 ms nach Beginn: unvollständig geliefert")
        << ProtocolId::Vc820 << QVector<Piece>{{0, vc.left(5)}} << qint64(81) << QVector<int>{5} << 0;
    // The late piece first closes the five old bytes, then fills a frame of its own, so a single
    // feed returns two frames.
    QTest::newRow("VC-820 spätes Byte beginnt das nächste Telegramm")
        << ProtocolId::Vc820 << QVector<Piece>{{0, vc.left(5)}, {100, vc}} << qint64(-1)
        << QVector<int>{5, 14} << 0;
    QTest::newRow("MS8250D fließt über 80 ms hinaus: ein Telegramm")
        << ProtocolId::Ms8250d << msByteweise << qint64(-1) << QVector<int>{18} << 0;
    // At 90 ms the 80 ms are over, but the last byte is only 15 ms old, less than the 20 ms of
    // quiet that this protocol also requires.
    QTest::newRow("MS8250D Pause von 15 ms nach 80 ms gehört dazu")
        << ProtocolId::Ms8250d
        << QVector<Piece>{{0, ms.left(10)}, {75, ms.mid(10, 4)}, {90, ms.mid(14)}} << qint64(-1)
        << QVector<int>{18} << 0;
    // Both conditions are met here, so ten bytes go out and the remaining eight wait for more.
    QTest::newRow("MS8250D Pause von 110 ms beendet das Telegramm")
        << ProtocolId::Ms8250d << QVector<Piece>{{0, ms.left(10)}, {110, ms.mid(10)}} << qint64(-1)
        << QVector<int>{10} << 8;
    // 13 bytes go in and 12 come out with none left waiting: one of the two leading bytes is
    // consumed without showing up in a frame. The following frame stays whole because of it.
    QTest::newRow("UT70B: 1 Byte, LF nach 11 ms beendet es")
        << ProtocolId::Ut70b << QVector<Piece>{{0, "\r"}, {11, "\n"}, {12, encodeUt70b(1.0)}}
        << qint64(-1) << QVector<int>{1, 11} << 0;
    // Exactly 10 ms is still within the limit, so CR and LF wait together as the start of a frame.
    QTest::newRow("UT70B: 1 Byte, LF nach 10 ms gehört zum Telegramm")
        << ProtocolId::Ut70b << QVector<Piece>{{0, "\r"}, {10, "\n"}} << qint64(-1) << QVector<int>{}
        << 2;
    // A pause of one second does not split this protocol's frame.
    QTest::newRow("UT70B: ohne Zeitfenster, 11 Bytes über 1 s verteilt")
        << ProtocolId::Ut70b
        << QVector<Piece>{{0, encodeUt70b(1.0).left(4)}, {1000, encodeUt70b(1.0).mid(4)}}
        << qint64(-1) << QVector<int>{11} << 0;
}

void TestFrameAssembler::timing()
{
    QFETCH(ProtocolId, protokoll);
    QFETCH(QVector<Piece>, stuecke);
    QFETCH(qint64, pollMs);
    QFETCH(QVector<int>, groessen);
    QFETCH(int, offen);
    FrameAssembler a(protocolById(protokoll));
    QVector<int> ist;
    for (const Piece &p : stuecke) {
        // One feed can complete several frames, so each of them is counted.
        for (const QByteArray &f : a.feed(p.bytes, p.ms))
            ist.append(f.size());
    }
    if (pollMs >= 0) {
        for (const QByteArray &f : a.poll(pollMs))
            ist.append(f.size());
    }
    QCOMPARE(ist, groessen);
    // Bytes left waiting are compared too, otherwise a lost byte could go unnoticed.
    QCOMPARE(a.pendingBytes(), offen);
}

void TestFrameAssembler::deadlines()
{
    FrameAssembler vc(protocolById(ProtocolId::Vc820));
    // With nothing waiting there is no deadline, which is reported as -1.
    QCOMPARE(vc.nextDeadlineMs(), qint64(-1));
    vc.feed(encodeVc820(1).left(3), 100);
    // 100 + 80 + 1: the deadline is the first millisecond at which the frame has ended, not the
    // last one inside the window.
    QCOMPARE(vc.nextDeadlineMs(), qint64(181));

    FrameAssembler ms(protocolById(ProtocolId::Ms8250d));
    ms.feed(encodeMs8250d(1).left(3), 100);
    ms.feed(encodeMs8250d(1).mid(3, 3), 170);
    // The later of two times applies: 100 + 81 = 181 for the window and 170 + 21 = 191 for the
    // quiet.
    QCOMPARE(ms.nextDeadlineMs(), qint64(191)); // 20 ms of quiet after 170

    FrameAssembler text(protocolById(ProtocolId::TextMeter));
    text.feed("DC 1", 100);
    // Text lines end at their CR, so the only deadline is the drop bound: 100 + 2000 + 1.
    QCOMPARE(text.nextDeadlineMs(), qint64(2101));
    text.feed(".5\r", 150);
    // The CR completed the line, nothing is waiting and the deadline is gone.
    QCOMPARE(text.nextDeadlineMs(), qint64(-1));
}

// The column ersteImTakt is the index of the first frame that must be in step: 1 if the stream
// starts in the middle of a frame, 0 if it starts at a boundary.
void TestFrameAssembler::ut70bBackInStep_data()
{
    QTest::addColumn<QByteArray>("strom");
    QTest::addColumn<int>("ersteImTakt");
    const QByteArray f1 = encodeUt70b(1.234), f2 = encodeUt70b(-5.678);
    const QByteArray rest = f2 + f2 + f1 + f1;
    // A frame has 11 bytes with CR at index 9 and LF at index 10, so the three offsets cut into
    // the value, at the CR and at the LF.
    QTest::newRow("Beginn bei Byte 3") << f1.mid(3) + f1 + rest << 1;
    QTest::newRow("Beginn beim CR") << f1.mid(9) + f1 + rest << 1;
    QTest::newRow("Beginn beim LF") << f1.mid(10) + f1 + rest << 1;
    QTest::newRow("im Takt") << f1 + f1 + rest << 0;
}

void TestFrameAssembler::ut70bBackInStep()
{
    QFETCH(QByteArray, strom);
    QFETCH(int, ersteImTakt);
    // Each frame arrives twice; after at most one out-of-step frame (decoded
    // all the same) the frames are whole again.
    const Frames ist = run(ProtocolId::Ut70b, {{0, strom}});
    // A lower bound only, because the number of frames before the last four depends on where the
    // stream begins.
    QVERIFY(ist.size() >= ersteImTakt + 4);
    // The last four frames are exactly those of rest, whatever happened at the start.
    const Frames schluss = ist.mid(ist.size() - 4);
    QCOMPARE(schluss, (Frames{encodeUt70b(-5.678), encodeUt70b(-5.678), encodeUt70b(1.234),
                              encodeUt70b(1.234)}));
    for (int i = ersteImTakt; i < ist.size(); ++i)
        QVERIFY(ist.at(i).endsWith("\r\n"));
}

void TestFrameAssembler::dropBound()
{
    FrameAssembler text(protocolById(ProtocolId::TextMeter));
    text.feed("DC 1.2", 0);
    // At 2000 ms the piece is still kept; one millisecond later it is dropped, counted and not
    // delivered.
    QVERIFY(text.poll(2000).isEmpty());
    QCOMPARE(text.pendingBytes(), 6);
    QVERIFY(text.poll(2001).isEmpty());
    QCOMPARE(text.pendingBytes(), 0);
    QCOMPARE(text.droppedFrames(), 1);
    // The new line comes out without the dropped bytes in front of it.
    QCOMPARE(text.feed("DC  4.5   V\r", 2100), Frames{QByteArray("DC  4.5   V\r")});

    FrameAssembler adw(protocolById(ProtocolId::Adw16));
    QVERIFY(adw.feed("  1.2", 0).isEmpty());
    // No poll comes in between, so feed has to check the age of the waiting bytes itself.
    // Otherwise the old piece would join the new one as 1.23.5.
    QCOMPARE(adw.feed("3.5\r\n", 2500), Frames{QByteArray("3.5\r\n")});
    QCOMPARE(adw.droppedFrames(), 1);

    FrameAssembler ut(protocolById(ProtocolId::Ut70b));
    const QByteArray f = encodeUt70b(2.5);
    QVERIFY(ut.feed(f.left(5), 0).isEmpty());
    // For a protocol of fixed length, five stale bytes would shift the frame that follows if they
    // were kept.
    QCOMPARE(ut.feed(f, 2500), Frames{f});
    QCOMPARE(ut.droppedFrames(), 1);
}

void TestFrameAssembler::overlongLine()
{
    FrameAssembler a(protocolById(ProtocolId::TextMeter));
    // The 600 characters exceed the length bound twice before the CR arrives, hence at least two
    // drops. The remainder up to the CR still comes out as a frame of its own.
    const Frames ist = a.feed(QByteArray(600, 'x') + "\r" + "DC  1.5   V\r", 0);
    QVERIFY(a.droppedFrames() >= 2);
    QCOMPARE(ist.size(), 2);
    QVERIFY(ist.first().size() <= 257);
    QCOMPARE(ist.last(), QByteArray("DC  1.5   V\r"));
    // A frame that cannot be decoded reads as 0.0, so this result alone does not tell it from a
    // measured zero.
    QCOMPARE(readingOf(a.protocol(), ist.first()), 0.0);
}

// Some of these streams are not a multiple of the frame length, 40 bytes against 14 for example,
// so an incomplete rest is examined along with the full frames.
void TestFrameAssembler::garbageIsNoReading_data()
{
    QTest::addColumn<ProtocolId>("protokoll");
    QTest::addColumn<QByteArray>("muell");
    QTest::newRow("VC-820 0xFF") << ProtocolId::Vc820 << QByteArray(40, char(0xFF));
    QTest::newRow("VC-820 Nullbytes") << ProtocolId::Vc820 << QByteArray(40, '\0');
    QTest::newRow("UT70B 0xFF") << ProtocolId::Ut70b << QByteArray(40, char(0xFF));
    QTest::newRow("UT70B Buchstaben") << ProtocolId::Ut70b << QByteArray("abcdefghijklmnopqrstuvwxyz");
    QTest::newRow("MS8250D 0xFF") << ProtocolId::Ms8250d << QByteArray(36, char(0xFF));
    QTest::newRow("MS8250D Nullbytes") << ProtocolId::Ms8250d << QByteArray(36, '\0');
    QTest::newRow("ADW-16 Text") << ProtocolId::Adw16 << QByteArray("Fehler\n\xFF\xFE\n--\n");
    QTest::newRow("Textmessgerät Text") << ProtocolId::TextMeter << QByteArray("Hallo\r\xB5\xB5\r.\r");
}

void TestFrameAssembler::garbageIsNoReading()
{
    QFETCH(ProtocolId, protokoll);
    QFETCH(QByteArray, muell);
    // The poll lies far past all time limits, so no bytes are left waiting unexamined.
    const Frames ist = run(protokoll, {{0, muell}}, 100000);
    // Without a frame the loop below would check nothing and the test would pass for no reason.
    QVERIFY(!ist.isEmpty());
    for (const QByteArray &f : ist)
        QCOMPARE(checkFrame(protocolById(protokoll), f), FrameCheck::Invalid);
}

// Each garbage entry has the length or the line end of its protocol, so it forms exactly one frame
// that has to be refused.
void TestFrameAssembler::readerPassesOnlyReadings_data()
{
    QTest::addColumn<ProtocolId>("protokoll");
    QTest::addColumn<QByteArray>("muell");
    QTest::newRow("VC-820") << ProtocolId::Vc820 << QByteArray::fromHex("4a7d3e0f5b27993fa203b4c1d2e5");
    QTest::newRow("UT70B") << ProtocolId::Ut70b << QByteArray("xyzxyzxyz\r\n");
    QTest::newRow("MS8250D") << ProtocolId::Ms8250d << QByteArray(18, '\0');
    QTest::newRow("ADW-16") << ProtocolId::Adw16 << QByteArray("ERR\r\n");
    QTest::newRow("Textmessgerät") << ProtocolId::TextMeter << QByteArray("\x01\x80\xfe\xff\x7f\r");
}

void TestFrameAssembler::readerPassesOnlyReadings()
{
    // value, garbage, overload, value: two readings, one overload, one dropped.
    QFETCH(ProtocolId, protokoll);
    QFETCH(QByteArray, muell);
    FakeSerialPort port;
    FrameReader reader(&port, protocolById(protokoll));
    qint64 jetzt = 1000;
    reader.setClock([&jetzt] { return jetzt; });
    QSignalSpy werte(&reader, &FrameReader::readingReceived);
    QSignalSpy ueberlauf(&reader, &FrameReader::overloadReceived);
    // Infinity is the value from which the encoder makes an overload frame.
    const QVector<QByteArray> folge{encodeFrame(protokoll, 1.5), muell,
                                    encodeFrame(protokoll, std::numeric_limits<double>::infinity()),
                                    encodeFrame(protokoll, -2.25)};
    for (const QByteArray &b : folge) {
        port.feed(b);
        jetzt += 500;   // past every time window: each piece is a frame of its own
        // Called after the clock has moved, so that a frame still waiting would end here and not
        // mix with the next piece.
        reader.checkTimeouts();
    }
    QCOMPARE(werte.count(), 2);
    QCOMPARE(werte.at(0).at(0).toDouble(), 1.5);
    QCOMPARE(werte.at(1).at(0).toDouble(), -2.25);
    // An overload has its own signal and counts neither as a reading nor as a rejected frame.
    QCOMPARE(ueberlauf.count(), 1);
    QCOMPARE(reader.rejectedFrames(), 1);
}

void TestFrameAssembler::randomBytesNeverCrash()
{
    // The fixed seed makes each run produce the same bytes and times, so a failure can be
    // repeated.
    QRandomGenerator zufall(4711);
    for (const ProtocolInfo &p : kProtocols) {
        FrameAssembler a(p);
        qint64 jetzt = 0;
        int bytes = 0;
        for (int stueck = 0; stueck < 2000; ++stueck) {
            // Lengths run from 0 to 29, so empty pieces occur as well as pieces holding more than
            // one frame.
            QByteArray b(int(zufall.bounded(30)), '\0');
            for (char &c : b)
                c = char(zufall.bounded(256));
            bytes += b.size();
            // Time only moves forward, in steps of up to 119 ms, so some pieces arrive inside an
            // 80 ms window and others after it.
            jetzt += zufall.bounded(120);
            Frames f = a.feed(b, jetzt);
            jetzt += zufall.bounded(100);
            f += a.poll(jetzt);
            for (const QByteArray &frame : f) {
                // A frame may exceed frameSize by one byte at most, and whatever its bytes are,
                // the decoded value is never NaN or infinite.
                QVERIFY(frame.size() <= p.frameSize + 1);
                QVERIFY(qIsFinite(readingOf(p, frame)));
            }
        }
        QVERIFY(bytes > 0);
    }
}

void TestFrameAssembler::readerTimerEndsWindow()
{
    // With the real clock the reader's own timer ends an incomplete VC-820
    // frame once its window has passed.
    FakeSerialPort port;
    // No clock is set here, unlike in the other reader tests.
    FrameReader reader(&port, protocolById(ProtocolId::Vc820));
    QSignalSpy frames(&reader, &FrameReader::frameReceived);
    // Nine of the 14 bytes are not enough for a frame, so nothing may be reported at once.
    port.feed(encodeVc820(1.234).left(9));
    QCOMPARE(frames.count(), 0);
    // The macro keeps the event loop running while it waits, without which the timer could not
    // fire. It goes on as soon as the frame is there; 5000 ms is only the upper limit.
    QTRY_COMPARE_WITH_TIMEOUT(frames.count(), 1, 5000);
    // frameReceived passes on the incomplete frame with just the bytes that had arrived.
    QCOMPARE(frames.at(0).at(0).toByteArray().size(), 9);
}

// Creates an application object without a GUI, which is enough for the event loop that the timer
// test depends on.
QTEST_GUILESS_MAIN(TestFrameAssembler)
#include "tst_frameassembler.moc"
