// Port → FrameAssembler → decoder, event driven.
#include "measurement/framereader.h"

#include "measurement/serialport.h"

#include <QMetaMethod>

namespace measurement {

// Stamps incoming port bytes with the clock, hands them to the assembler and turns the frames it
// returns into signals. Bytes and timer expiry take the same path: collect, deliver, then re-arm
// the single-shot timer for the assembler's next deadline. Directly connected receivers run inside
// delivery, so more bytes may come in before it ends.
FrameReader::FrameReader(SerialPort *port, const ProtocolInfo &protocol, QObject *parent)
    : QObject(parent)
    , m_assembler(protocol)
{
    m_elapsed.start();
    m_clock = [this] { return m_elapsed.elapsed(); };
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &FrameReader::checkTimeouts);
    if (port)
        connect(port, &SerialPort::bytesReceived, this, &FrameReader::bytesArrived);
}

void FrameReader::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

// The counts of rejected and dropped frames carry on across a reset.
void FrameReader::reset()
{
    m_assembler.reset();
    m_timer.stop();
}

void FrameReader::bytesArrived(const QByteArray &data)
{
    deliver(m_assembler.feedFrames(data.constData(), data.size(), m_clock()));
    armTimer();
}

void FrameReader::checkTimeouts()
{
    // Firing early does no harm: no frame ends before its deadline, and armTimer() then waits for
    // the remainder.
    deliver(m_assembler.pollFrames(m_clock()));
    armTimer();
}

void FrameReader::deliver(const FrameList &frames)
{
    if (frames.isEmpty())
        return;
    if (m_depth > 0) {
        // Bytes that arrived while a receiver was still busy with earlier
        // frames: those are in m_delivering, these get their own copy.
        const FrameList own = frames;
        deliverEach(own);
        return;
    }
    m_delivering = frames;
    ++m_depth;
    deliverEach(m_delivering);
    --m_depth;
}

void FrameReader::deliverEach(const FrameList &frames)
{
    const ProtocolInfo &p = m_assembler.protocol();
    // A frame becomes a byte array only for a receiver of frameReceived.
    const bool rahmenGefragt = isSignalConnected(QMetaMethod::fromSignal(&FrameReader::frameReceived));
    for (int i = 0; i < frames.size(); ++i) {
        const FrameView frame = frames.at(i);
        if (rahmenGefragt)
            emit frameReceived(frame.toByteArray());
        switch (checkFrame(p, frame)) {
        case FrameCheck::Reading:
            emit readingReceived(readingOf(p, frame), readingTextOf(p, frame));
            break;
        case FrameCheck::Overload:
            emit overloadReceived();
            break;
        case FrameCheck::Invalid:
            ++m_rejected;
            break;
        }
    }
}

void FrameReader::armTimer()
{
    const qint64 deadline = m_assembler.nextDeadlineMs();
    if (deadline < 0) {
        m_timer.stop();
        return;
    }
    const qint64 wait = deadline - m_clock();
    // A deadline already past gives 0, so the timer fires on the next pass of the event loop; a
    // wait above 60000 ms is cut short and checkTimeouts() re-arms for the rest. Deadline 1081 at
    // clock 1000 waits 81 ms.
    m_timer.start(int(qBound<qint64>(0, wait, 60000)));
}

} // namespace measurement
