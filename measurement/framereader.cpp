// Port → FrameAssembler → decoder, event driven.
#include "measurement/framereader.h"

#include "measurement/serialport.h"

namespace measurement {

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

void FrameReader::reset()
{
    m_assembler.reset();
    m_timer.stop();
}

void FrameReader::bytesArrived(const QByteArray &data)
{
    deliver(m_assembler.feed(data, m_clock()));
    armTimer();
}

void FrameReader::checkTimeouts()
{
    deliver(m_assembler.poll(m_clock()));
    armTimer();
}

void FrameReader::deliver(const QVector<QByteArray> &frames)
{
    const ProtocolInfo &p = m_assembler.protocol();
    for (const QByteArray &frame : frames) {
        emit frameReceived(frame);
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
    m_timer.start(int(qBound<qint64>(0, wait, 60000)));
}

} // namespace measurement
