// Event-driven frame collection: instead of waiting in a read loop, the frame being collected is kept between calls
// and time limits are checked against the arrival times.
#include "measurement/frameassembler.h"

#include <algorithm>
#include <cstring>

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
    if (bytes.isEmpty())
        return out;
    m_lastMs = nowMs;
    if (m_protocol->kind == FrameKind::Fixed)
        feedFixed(bytes.constData(), bytes.size(), nowMs, out);
    else
        feedLines(bytes.constData(), bytes.size(), nowMs, out);
    return out;
}

// A frame that lies whole in the piece is copied out once; only a frame
// split across pieces goes through the buffer.
void FrameAssembler::feedFixed(const char *data, int size, qint64 nowMs, QVector<QByteArray> &out)
{
    const ProtocolInfo &p = *m_protocol;
    out.reserve(out.size() + size / p.frameSize + 1);
    int pos = 0;
    while (pos < size) {
        // All bytes of one piece share its arrival time, so the lone line
        // feed rule can only apply to the first byte; a skipped line feed
        // only to the byte after a frame that ended in a bare CR.
        if (pos == 0 || m_skipLineFeed) {
            addFixed(data[pos], nowMs, out);
            ++pos;
            continue;
        }
        const int take = std::min(p.frameSize - m_buffer.size(), size - pos);
        if (m_buffer.isEmpty() && take == p.frameSize) {
            deliverFixed(QByteArray(data + pos, take), out, nowMs);
        } else {
            if (m_buffer.isEmpty())
                m_startMs = nowMs;
            m_buffer.append(data + pos, take);
            if (m_buffer.size() >= p.frameSize)
                finishFixed(out, nowMs);
        }
        pos += take;
    }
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
    if (m_buffer.size() >= p.frameSize)
        finishFixed(out, nowMs);
}

void FrameAssembler::finishFixed(QVector<QByteArray> &out, qint64 nowMs)
{
    const QByteArray frame = m_buffer;
    m_buffer.clear();
    deliverFixed(frame, out, nowMs);
}

void FrameAssembler::deliverFixed(const QByteArray &frame, QVector<QByteArray> &out, qint64 nowMs)
{
    out.append(frame);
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
    }
}

void FrameAssembler::feedLines(const char *data, int size, qint64 nowMs, QVector<QByteArray> &out)
{
    const ProtocolInfo &p = *m_protocol;
    int pos = 0;
    while (pos < size) {
        const void *hit = std::memchr(data + pos, p.lineEnd, size_t(size - pos));
        const int end = hit ? int(static_cast<const char *>(hit) - data) : size;
        if (hit && m_buffer.isEmpty() && end - pos <= p.frameSize) {
            // A whole line in the piece: copied out once.
            out.append(QByteArray(data + pos, end + 1 - pos));
        } else {
            addLinePart(data + pos, end - pos, nowMs);
            if (hit) {
                // The terminator ends the line even when it is one byte
                // past the longest kept.
                if (m_buffer.isEmpty())
                    m_startMs = nowMs;
                m_buffer.append(p.lineEnd);
                out.append(m_buffer);
                m_buffer.clear();
            }
        }
        pos = hit ? end + 1 : size;
    }
}

void FrameAssembler::addLinePart(const char *data, int size, qint64 nowMs)
{
    if (size == 0)
        return;
    if (m_buffer.isEmpty())
        m_startMs = nowMs;
    // A line is dropped as soon as it holds one byte more than the longest
    // kept; the bytes after that begin a new line, which may be dropped in
    // turn.
    const int limit = m_protocol->frameSize + 1;
    const int total = m_buffer.size() + size;
    if (total < limit) {
        m_buffer.append(data, size);
        return;
    }
    m_dropped += total / limit;
    const int rest = total % limit;
    m_buffer = QByteArray(data + size - rest, rest);
    m_startMs = nowMs;
}

} // namespace measurement
