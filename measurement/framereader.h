// Connects a serial port to a FrameAssembler and a decoder: every complete
// frame that arrives is checked against its protocol's structure and becomes
// one reading (what `portDaten` shows, before the converter factor), an
// overload, or nothing. QtCore only; the time limits of the frame collection
// run on a single-shot timer, never in a waiting loop.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

#include "measurement/frameassembler.h"
#include "measurement/protocols.h"

namespace measurement {

class SerialPort;

class FrameReader : public QObject
{
    Q_OBJECT
public:
    /// Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    /// Reads the frames of `protocol` arriving on `port` (not owned; it must
    /// outlive the reader or be destroyed with it).
    FrameReader(SerialPort *port, const ProtocolInfo &protocol, QObject *parent = nullptr);

    /// Replaces the clock (tests); the default is a QElapsedTimer.
    void setClock(Clock clock);

    const ProtocolInfo &protocol() const { return m_assembler.protocol(); }
    const FrameAssembler &assembler() const { return m_assembler; }

    /// Forgets a partly collected frame (for example after reopening the port).
    void reset();

    /// Frames dropped because they are no reading (checkFrame() Invalid).
    int rejectedFrames() const { return m_rejected; }

public slots:
    /// Bytes from the port (connected to SerialPort::bytesReceived).
    void bytesArrived(const QByteArray &data);
    /// Ends frames whose time window ran out (called by the internal timer).
    void checkTimeouts();

signals:
    /// One complete frame, as cut by the assembler (valid or not).
    void frameReceived(const QByteArray &frame);
    /// The reading of a valid frame before the converter factor, and its
    /// reading text (the text of a text decoder, or the number in format 'g').
    void readingReceived(double reading, const QString &text);
    /// A valid frame whose display shows an overload.
    void overloadReceived();

private:
    void deliver(const FrameList &frames);
    void deliverEach(const FrameList &frames);
    void armTimer();

    FrameAssembler m_assembler;
    Clock m_clock;
    QElapsedTimer m_elapsed;
    QTimer m_timer;
    int m_rejected = 0;
    // The frames being delivered: a copy of the assembler's list, whose room
    // is kept from call to call, so that a receiver that opens a dialog (and
    // with it an event loop that brings more bytes) cannot change them.
    FrameList m_delivering;
    int m_depth = 0;
};

} // namespace measurement
