// Event-driven frame collection: instead of waiting in a read loop, the frame being collected is kept between calls
// and time limits are checked against the arrival times.
#include "measurement/frameassembler.h"

#include <algorithm>

namespace measurement {

FrameAssembler::FrameAssembler(const ProtocolInfo &protocol)
    : m_protocol(&protocol)
{
}

void FrameAssembler::reset()
{
    m_buffer.clear();
    m_skipLineFeed = false;
}

qint64 FrameAssembler::nextDeadlineMs() const
{
    if (m_buffer.isEmpty())
        return -1;
    const ProtocolInfo &p = *m_protocol;
    // "More than N ms" is strict, so the deadline lies 1 ms past the limit.
    if (p.windowMs > 0) {
        qint64 end = m_startMs + p.windowMs;
        if (p.quietMs > 0)
            end = std::max(end, m_lastMs + p.quietMs);
        return end + 1;
    }
    if (p.dropAfterMs > 0)
        return m_startMs + p.dropAfterMs + 1;
    return -1;
}

QVector<QByteArray> FrameAssembler::poll(qint64 nowMs)
{
    QVector<QByteArray> out;
    const qint64 deadline = nextDeadlineMs();
    if (deadline < 0 || nowMs < deadline)
        return out;
    if (m_protocol->windowMs > 0) {
        // The window closed: the frame is decoded with the bytes it has.
        out.append(m_buffer);
    } else {
        ++m_dropped;
    }
    m_buffer.clear();
    return out;
}

QVector<QByteArray> FrameAssembler::feed(const QByteArray &bytes, qint64 nowMs)
{
    QVector<QByteArray> out = poll(nowMs);
    for (const char byte : bytes) {
        if (m_protocol->kind == FrameKind::Fixed)
            addFixed(byte, nowMs, out);
        else
            addLine(byte, nowMs, out);
    }
    return out;
}

void FrameAssembler::addFixed(char byte, qint64 nowMs, QVector<QByteArray> &out)
{
    const ProtocolInfo &p = *m_protocol;
    if (m_skipLineFeed) {
        m_skipLineFeed = false;
        if (byte == '\n')
            return;
    }
    if (p.loneLineFeedMs >= 0 && m_buffer.size() == 1 && byte == '\n'
        && nowMs - m_startMs > p.loneLineFeedMs) {
        out.append(m_buffer);
        m_buffer.clear();
        return;
    }
    if (m_buffer.isEmpty())
        m_startMs = nowMs;
    m_buffer.append(byte);
    m_lastMs = nowMs;
    if (m_buffer.size() >= p.frameSize)
        finishFixed(out, nowMs);
}

void FrameAssembler::finishFixed(QVector<QByteArray> &out, qint64 nowMs)
{
    const QByteArray frame = m_buffer;
    out.append(frame);
    m_buffer.clear();
    if (!m_protocol->resyncOnCrLf || frame.endsWith("\r\n"))
        return;
    // Out of step: the meter's frames end in CR LF, so whatever follows the
    // last line end is the start of its next frame.
    const int crlf = frame.lastIndexOf("\r\n");
    if (frame.endsWith('\r')) {
        m_skipLineFeed = true;
    } else if (crlf >= 0) {
        m_buffer = frame.mid(crlf + 2);
        m_startMs = nowMs;
        m_lastMs = nowMs;
    }
}

void FrameAssembler::addLine(char byte, qint64 nowMs, QVector<QByteArray> &out)
{
    const ProtocolInfo &p = *m_protocol;
    if (m_buffer.isEmpty())
        m_startMs = nowMs;
    m_buffer.append(byte);
    m_lastMs = nowMs;
    if (byte == p.lineEnd) {
        out.append(m_buffer);
        m_buffer.clear();
    } else if (m_buffer.size() > p.frameSize) {
        ++m_dropped;
        m_buffer.clear();
    }
}

} // namespace measurement
