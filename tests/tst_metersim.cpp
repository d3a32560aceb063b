// The meter simulator end to end: its pseudo-terminal read like a serial
// port, frames cut by the FrameAssembler and decoded; requests, a reader that
// comes late, garbage and overloads, a titration over the burette's volume,
// the link and a clean end on SIGTERM; the decode command and the help.
#include <QtTest>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "measurement/frameassembler.h"
#include "measurement/protocols.h"
#include "simulatorprozess.h"

using namespace measurement;

namespace {

// The reading side of the pseudo-terminal, as a serial port would open it.
class Terminal
{
public:
    // A failed open leaves m_fd at -1, and offen() then reports false. The object owns the
    // descriptor and closes it when it goes out of scope.
    explicit Terminal(const QString &pfad)
    {
        // O_NOCTTY keeps the pseudo-terminal from becoming the test's controlling terminal.
        // O_NONBLOCK lets read() in frames() return at once when nothing has arrived, so a silent
        // simulator cannot hang the test.
        m_fd = ::open(pfad.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_fd >= 0) {
            // Raw mode is needed because a terminal's default settings may hold input back until a
            // line ends, turn CR into LF and echo bytes to the other side. Any of these would
            // spoil binary frames and frames that end in CR.
            termios t{};
            tcgetattr(m_fd, &t);
            cfmakeraw(&t);
            tcsetattr(m_fd, TCSANOW, &t);
        }
    }
    ~Terminal()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool offen() const { return m_fd >= 0; }
    // A short write counts as a failure. QCOMPARE returns from the enclosing function when it
    // fails, so this helper has to be void; the failure is recorded, but the calling test is not
    // left by it.
    void schreiben(const QByteArray &b) { QCOMPARE(::write(m_fd, b.constData(), size_t(b.size())), ssize_t(b.size())); }

    // Reads for up to `ms` and passes the bytes to `a` with their arrival
    // times; stops early once `anzahl` frames are collected.
    QVector<QByteArray> frames(FrameAssembler &a, int anzahl, int ms)
    {
        // The result can hold fewer than `anzahl` frames when the time runs out, so callers check
        // the size. Arrival times count from the start of this call.
        QVector<QByteArray> out;
        QElapsedTimer uhr;
        uhr.start();
        while (out.size() < anzahl && uhr.elapsed() < ms) {
            pollfd p{m_fd, POLLIN, 0};
            // The 20 ms limit keeps the loop turning while the line is silent, so the deadline and
            // the assembler's clock are still looked at regularly.
            poll(&p, 1, 20);
            char puffer[512];
            // With nothing to read, read() gives -1, which the n > 0 test below skips like an
            // empty read.
            const ssize_t n = ::read(m_fd, puffer, sizeof puffer);
            if (n > 0)
                out += a.feed(QByteArray(puffer, int(n)), uhr.elapsed());
            // Called in each pass, with or without new bytes, so the assembler can also hand out
            // frames that depend on time passing.
            out += a.poll(uhr.elapsed());
        }
        return out;
    }

private:
    // -1 means not open; the destructor then has nothing to close.
    int m_fd = -1;
};

using Sim = SimulatorProzess;

// Gives one value per frame in the same order, so the result is as long as the input. Frames are
// not checked for validity here.
QVector<double> werte(const ProtocolInfo &p, const QVector<QByteArray> &frames)
{
    QVector<double> out;
    for (const QByteArray &f : frames)
        out.append(readingOf(p, f));
    return out;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for its
// namesake. Each test starts its own process, so no simulator state carries over from one to the
// next.
class TestMetersim : public QObject
{
    Q_OBJECT
private slots:
    void sendsByItself_data();
    void sendsByItself();
    void answersRequests();
    void readerComesLateAndAgain();
    void rampRises();
    void titrationOverTheBurette();
    void buretteNeedsARate_data();
    void buretteNeedsARate();
    void disturbances_data();
    void disturbances();
    void helpNamesDisturbances();
    void linkAndCleanEnd();
    void decodeCommand_data();
    void decodeCommand();
};

void TestMetersim::sendsByItself_data()
{
    QTest::addColumn<QString>("protokoll");
    QTest::addColumn<double>("wert");
    QTest::newRow("VC-820") << "vc820" << 1.234;
    // Since each telegram comes twice, the four frames the test collects stand for two readings
    // here and for four with the other meters.
    QTest::newRow("UT70B, jedes Telegramm doppelt") << "ut70b" << -12.34;
    QTest::newRow("MS8250D") << "ms8250d" << 659.0;
    QTest::newRow("ADW-16") << "adw16" << 2.345;
}

void TestMetersim::sendsByItself()
{
    QFETCH(QString, protokoll);
    QFETCH(double, wert);
    Sim sim;
    // QString::number keeps six significant digits by default. That is enough for the values in
    // the rows; 1.234567 would go out as 1.23457 and fail the exact comparison below.
    QVERIFY(sim.starten({protokoll, QStringLiteral("--wert"), QString::number(wert),
                         QStringLiteral("--intervall"), QStringLiteral("150")}));
    Terminal t(sim.pfad);
    QVERIFY(t.offen());
    // The pointer is dereferenced unchecked, so a row's key must be known to protocolByKey as well
    // as to the simulator.
    const ProtocolInfo &p = *protocolByKey(protokoll);
    FrameAssembler a(p);
    const QVector<QByteArray> frames = t.frames(a, 4, 5000);
    QCOMPARE(frames.size(), 4);
    QCOMPARE(werte(p, frames), (QVector<double>(4, wert)));
    QVERIFY(sim.beenden());
}

void TestMetersim::answersRequests()
{
    Sim sim;
    QVERIFY(sim.starten({QStringLiteral("me42"), QStringLiteral("--wert"), QStringLiteral("-5.5")}));
    Terminal t(sim.pfad);
    QVERIFY(t.offen());
    const ProtocolInfo &p = protocolById(ProtocolId::TextMeter);
    FrameAssembler a(p);
    // An empty result means that the full 400 ms were waited out.
    QVERIFY(t.frames(a, 1, 400).isEmpty()); // nothing without a request
    t.schreiben("D");
    QVector<QByteArray> frames = t.frames(a, 1, 3000);
    QCOMPARE(frames.size(), 1);
    // The closing CR is part of the frame: the "ME-42 Text" row in decodeCommand_data also has 14
    // bytes, counting its final 0D.
    QCOMPARE(frames.first().size(), 14);
    t.schreiben("dxD"); // the request in either case; other bytes are ignored
    frames = t.frames(a, 2, 3000);
    QCOMPARE(werte(p, frames), (QVector<double>{-5.5, -5.5}));
    QVERIFY(sim.beenden());
}

void TestMetersim::readerComesLateAndAgain()
{
    Sim sim;
    QVERIFY(sim.starten({QStringLiteral("vc820"), QStringLiteral("--intervall"), QStringLiteral("50")}));
    // At an interval of 50 ms, about twelve frames fall due in this time.
    QTest::qWait(600); // no reader: nothing may pile up in the terminal
    const ProtocolInfo &p = protocolById(ProtocolId::Vc820);
    // The first Terminal is closed at the end of its round, so the second round shows that the
    // simulator outlives a reader's departure and serves the next one. The assembler is new as
    // well, so no partial frame carries over.
    for (int runde = 0; runde < 2; ++runde) {
        Terminal t(sim.pfad);
        QVERIFY(t.offen());
        FrameAssembler a(p);
        QElapsedTimer uhr;
        uhr.start();
        const QVector<QByteArray> frames = t.frames(a, 3, 5000);
        QCOMPARE(frames.size(), 3);
        // A backlog would arrive at once; fresh frames come one per interval.
        QVERIFY2(uhr.elapsed() >= 60, qPrintable(QString::number(uhr.elapsed())));
        QCOMPARE(werte(p, frames).last(), 1.234);
    }
    QCOMPARE(sim.prozess.state(), QProcess::Running);
    QVERIFY(sim.beenden());
}

void TestMetersim::rampRises()
{
    Sim sim;
    // The ramp climbs 100 in 2 s, about 5 per frame at 100 ms. Six frames reach about 25, well
    // before the end, so the values must still grow strictly.
    QVERIFY(sim.starten({QStringLiteral("adw16"), QStringLiteral("--reihe"), QStringLiteral("rampe"),
                         QStringLiteral("--start"), QStringLiteral("0"), QStringLiteral("--ende"),
                         QStringLiteral("100"), QStringLiteral("--dauer"), QStringLiteral("2"),
                         QStringLiteral("--intervall"), QStringLiteral("100")}));
    Terminal t(sim.pfad);
    const ProtocolInfo &p = protocolById(ProtocolId::Adw16);
    FrameAssembler a(p);
    const QVector<double> w = werte(p, t.frames(a, 6, 5000));
    QCOMPARE(w.size(), 6);
    // The first frame read has to carry the start value, so the ramp must not have moved on before
    // the reader opened the terminal.
    QCOMPARE(w.first(), 0.0);
    for (int i = 1; i < w.size(); ++i)
        QVERIFY(w.at(i) > w.at(i - 1) && w.at(i) <= 100.0);
    QVERIFY(sim.beenden());
}

void TestMetersim::titrationOverTheBurette()
{
    // 2 ml/s for a titration of 2 s: the equivalence point at 2 ml, named in
    // the second line; every value sent is reported with its volume, and the
    // jump's middle (pH 7) is crossed at 2 ml.
    Sim sim;
    QVERIFY(sim.starten({QStringLiteral("vc820"), QStringLiteral("--reihe"), QStringLiteral("titration"),
                         QStringLiteral("--buerette"), QStringLiteral("2"), QStringLiteral("--dauer"), QStringLiteral("2"),
                         QStringLiteral("--breite"), QStringLiteral("0.3"), QStringLiteral("--intervall"),
                         QStringLiteral("50"), QStringLiteral("--zeigen")}));
    // At 2 ml/s the 2 s deliver 4 ml in all; the expected 2 ml is reached after 1 s, half way.
    QCOMPARE(sim.aequivalenzVolumen(), 2.0);
    Terminal t(sim.pfad);
    const ProtocolInfo &p = protocolById(ProtocolId::Vc820);
    FrameAssembler a(p);
    // 36 frames span 35 intervals of 50 ms, or 1.75 s and about 3.5 ml. That is past the jump but
    // short of the end of the run, so values and volumes are still rising.
    const QVector<double> w = werte(p, t.frames(a, 36, 6000));
    QCOMPARE(w.size(), 36);
    // Here x() is the value sent and y() its volume in ml. The list may be longer than 36, as the
    // simulator goes on sending while the test reads.
    const QVector<QPointF> gesendet = sim.gesendetMitVolumen();
    QVERIFY(gesendet.size() >= 36);
    QCOMPARE(gesendet.first().y(), 0.0);
    int mitte = -1;
    for (int i = 1; i < gesendet.size(); ++i) {
        QVERIFY(gesendet[i].y() > gesendet[i - 1].y());
        QVERIFY(gesendet[i].x() > gesendet[i - 1].x());
        // Because the values rise strictly, at most one neighbouring pair can straddle 7; mitte is
        // the index of its upper point.
        if (gesendet[i - 1].x() < 7 && gesendet[i].x() >= 7)
            mitte = i;
    }
    // Still -1 if the jump was never crossed. Being above 0 also makes the access to mitte - 1
    // valid.
    QVERIFY(mitte > 0);
    // The crossing lies between two samples about 0.1 ml apart, so the pair has to enclose 2 ml;
    // 1.95 and 2.05 would pass.
    QVERIFY2(gesendet[mitte - 1].y() <= 2.0 && gesendet[mitte].y() >= 2.0,
             qPrintable(QString("%1 ml bis %2 ml").arg(gesendet[mitte - 1].y()).arg(gesendet[mitte].y())));
    QVERIFY(sim.beenden());
}

void TestMetersim::buretteNeedsARate_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("wert");
    QTest::newRow("Bürette 0") << "--buerette" << "0";
    QTest::newRow("Bürette negativ") << "--buerette" << "-1";
    QTest::newRow("Breite 0") << "--breite" << "0";
    QTest::newRow("Bürette keine Zahl") << "--buerette" << "schnell";
}

void TestMetersim::buretteNeedsARate()
{
    QFETCH(QString, option);
    QFETCH(QString, wert);
    QProcess p;
    p.start(QStringLiteral(METERSIM_PFAD), {QStringLiteral("vc820"), QStringLiteral("--reihe"), QStringLiteral("titration"), option, wert});
    // A simulator that accepted the bad option and kept running would fail here after 5 s.
    QVERIFY(p.waitForFinished(5000));
    QCOMPARE(p.exitCode(), 2);
    // The complaint belongs on standard error; standard output has to stay empty.
    QVERIFY(p.readAllStandardOutput().isEmpty());
    QVERIFY(QString::fromUtf8(p.readAllStandardError()).startsWith(QStringLiteral("metersim: ")));
}

void TestMetersim::disturbances_data()
{
    QTest::addColumn<QString>("protokoll");
    QTest::addColumn<int>("wiederholungen");   // frames per reading
    QTest::newRow("VC-820") << "vc820" << 1;
    QTest::newRow("UT70B") << "ut70b" << 2;
    QTest::newRow("MS8250D") << "ms8250d" << 1;
    QTest::newRow("ADW-16") << "adw16" << 1;
    QTest::newRow("ME-42") << "me42" << 1;
}

void TestMetersim::disturbances()
{
    // --stoerung: value, garbage, value, overload, and again; the garbage is
    // never taken for a reading.
    QFETCH(QString, protokoll);
    QFETCH(int, wiederholungen);
    Sim sim;
    QVERIFY(sim.starten({protokoll, QStringLiteral("--stoerung"), QStringLiteral("--wert"), QStringLiteral("2.5"),
                         QStringLiteral("--intervall"), QStringLiteral("120"), QStringLiteral("--zeigen")}));
    Terminal t(sim.pfad);
    QVERIFY(t.offen());
    // The simulator calls this meter "me42", while protocolByKey knows its protocol as "text".
    const ProtocolInfo &p = *protocolByKey(protokoll == QLatin1String("me42") ? QStringLiteral("text") : protokoll);
    FrameAssembler a(p);
    QVector<QByteArray> frames;
    // Eight steps are two rounds of the four-step pattern; UT70B needs 16 frames for them because
    // it sends each one twice.
    const int anzahl = 8 * wiederholungen;
    // This meter sends on request, so one "D" fetches each step, garbage and overload included.
    // The next request waits until the previous answer has been read.
    if (p.id == ProtocolId::TextMeter) {
        for (int i = 0; i < 8; ++i) {
            t.schreiben("D");
            frames += t.frames(a, 1, 3000);
        }
    } else {
        frames = t.frames(a, anzahl, 8000);
    }
    QCOMPARE(frames.size(), anzahl);
    const FrameCheck R = FrameCheck::Reading, M = FrameCheck::Invalid, O = FrameCheck::Overload;
    const QVector<FrameCheck> muster{R, M, R, O, R, M, R, O};
    for (int i = 0; i < frames.size(); ++i) {
        const QByteArray &f = frames.at(i);
        // Integer division maps repeated frames to the same step: with two per reading, frames 2
        // and 3 both give 1, the first garbage.
        const FrameCheck soll = muster.at(i / wiederholungen);
        QCOMPARE(checkFrame(p, f), soll);
        if (soll == R)
            QCOMPARE(readingOf(p, f), 2.5);
        // A CR or LF inside the garbage could end a line frame early and shift the pattern. Line
        // protocols may have one as their last byte, which is cut off first; other kinds are
        // checked whole.
        if (soll == M)
            QVERIFY(!f.chopped(p.kind == FrameKind::Line ? 1 : 0).contains('\r')
                    && !f.chopped(p.kind == FrameKind::Line ? 1 : 0).contains('\n'));
    }
    // The process is ended before its standard error is read, so the report is complete by then.
    QVERIFY(sim.beenden());
    // The report names each reading as it was sent.
    const QStringList bericht = QString::fromUtf8(sim.prozess.readAllStandardError()).split(QLatin1Char('\n'));
    QVERIFY(bericht.size() >= 8);
    const QStringList soll{QStringLiteral("gesendet: 2.5"), QStringLiteral("Störung gesendet: Müll"),
                           QStringLiteral("gesendet: 2.5"), QStringLiteral("Störung gesendet: OL")};
    // The report has one line per step, not per frame, so UT70B's doubled frames still give the
    // same eight lines.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(bericht.at(i), soll.at(i % 4));
}

void TestMetersim::helpNamesDisturbances()
{
    QProcess p;
    p.start(QStringLiteral(METERSIM_PFAD), {QStringLiteral("--hilfe")});
    QVERIFY(p.waitForFinished(5000));
    QCOMPARE(p.exitCode(), 0);
    const QString hilfe = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY(hilfe.contains(QStringLiteral("--stoerung")));
    QVERIFY(hilfe.contains(QStringLiteral("OL")));
}

void TestMetersim::linkAndCleanEnd()
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("messgeraet"));
    Sim sim;
    QVERIFY(sim.starten({QStringLiteral("ms8250d"), QStringLiteral("--link"), link}));
    // The link must lead to the very device path that the simulator announced.
    QCOMPARE(QFileInfo(link).symLinkTarget(), sim.pfad);
    {
        Terminal t(link);
        QVERIFY(t.offen());
        FrameAssembler a(protocolById(ProtocolId::Ms8250d));
        QVERIFY(!t.frames(a, 1, 3000).isEmpty());
        QVERIFY(sim.beenden()); // SIGTERM while a reader has it open
    }
    // exists() follows links and is also false for one left dangling, so isSymLink() is needed to
    // show that the link itself is gone.
    QVERIFY(!QFileInfo::exists(link) && !QFileInfo(link).isSymLink());
}

void TestMetersim::decodeCommand_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<int>("code");
    // Expected exit codes: 0 for a reading or an overload, which prints OL; 1 for proper hex bytes
    // that make no valid frame; 2 for arguments that cannot be used. Hex is taken with or without
    // blanks.
    QTest::newRow("MS8250D echt")
        << QStringList{"decode", "ms8250d", "C8 06 30 75 73 12 27 71 03 44 00 00 00 00 00 00 00 00"}
        << "659" << 0;
    QTest::newRow("UT70B echt, ohne Blanks") << QStringList{"decode", "ut70b", "3230303032363030300D0A"}
                                             << "2e-10" << 0;
    QTest::newRow("ME-42 Text") << QStringList{"decode", "me42", "44 43 20 2D 31 2E 32 33 34 20 20 20 56 0D"}
                                << "-1.234" << 0;
    QTest::newRow("VC-820 Überlauf") << QStringList{"decode", "vc820", "17 20 30 47 5D 6E 78 80 90 A0 B0 C0 D0 E0"}
                                     << "OL" << 0;
    QTest::newRow("UT70B Überlauf") << QStringList{"decode", "ut70b", "34 30 30 30 30 3B 31 30 30 0D 0A"} << "OL" << 0;
    QTest::newRow("ME-42 Überlauf") << QStringList{"decode", "me42", "44 43 20 20 20 4F 4C 20 20 20 20 20 56 0D"}
                                    << "OL" << 0;
    QTest::newRow("VC-820 Müll ist kein Wert") << QStringList{"decode", "vc820", "FF FF FF FF FF FF FF FF FF FF FF FF FF FF"}
                                               << "" << 1;
    QTest::newRow("MS8250D Nullbytes sind kein Wert") << QStringList{"decode", "ms8250d", "000000000000000000000000000000000000"}
                                                      << "" << 1;
    // The bytes before CR LF are the ASCII text 1,5e3, so the comma has to count as a decimal
    // point to give 1500.
    QTest::newRow("ADW-16 Dezimalkomma") << QStringList{"decode", "adw16", "31 2C 35 65 33 0D 0A"} << "1500" << 0;
    QTest::newRow("keine Hex-Bytes") << QStringList{"decode", "vc820", "xyz"} << "" << 2;
    QTest::newRow("unbekanntes Protokoll") << QStringList{"decode", "foo", "00"} << "" << 2;
    // The opposite direction fits the same table, as the test just compares output and exit code
    // for given arguments.
    QTest::newRow("encode UT70B") << QStringList{"encode", "ut70b", "-0.3"}
                                  << "30 33 30 30 30 3B 34 30 30 0D 0A" << 0;
}

void TestMetersim::decodeCommand()
{
    QFETCH(QStringList, args);
    QFETCH(QString, ausgabe);
    QFETCH(int, code);
    QProcess p;
    p.start(QStringLiteral(METERSIM_PFAD), args);
    QVERIFY(p.waitForFinished(5000));
    QCOMPARE(p.exitCode(), code);
    // trimmed() drops the line end after the result; the failing rows expect nothing on standard
    // output.
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), ausgabe);
}

// Builds main() around a QCoreApplication, so the test runs without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestMetersim)
#include "tst_metersim.moc"
