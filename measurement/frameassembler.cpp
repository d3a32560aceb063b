// Event-driven frame collection: instead of waiting in a read loop, the frame being collected is kept between calls
// and time limits are checked against the arrival times.
#include "measurement/frameassembler.h"

#include <algorithm>
#include <cstring>

namespace measurement {

QVector<QByteArray> FrameList::toVector() const
{
    QVector<QByteArray> frames;
    frames.reserve(size());
    for (int i = 0; i < size(); ++i)
        frames.append(at(i).toByteArray());
    return frames;
}

void FrameList::clear()
{
    // Both vectors keep their room for the next call.
    m_bytes.clear();
    m_ends.clear();
}

void FrameList::append(const char *data, int size)
{
    m_bytes.insert(m_bytes.end(), data, data + size);
    m_ends.push_back(int(m_bytes.size()));
}

FrameAssembler::FrameAssembler(const ProtocolInfo &protocol)
    : m_protocol(&protocol)
{
    // The longest frame or line kept, its terminator, and one byte to spare.
    m_buffer.reserve(std::size_t(protocol.frameSize) + 2);
}

void FrameAssembler::reset()
{
    m_buffer.clear();
    m_skipLineFeed = false;
}

qint64 FrameAssembler::nextDeadlineMs() const
{
    if (m_buffer.empty())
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
    return pollFrames(nowMs).toVector();
}

const FrameList &FrameAssembler::pollFrames(qint64 nowMs)
{
    m_out.clear();
    pollInto(nowMs);
    return m_out;
}

void FrameAssembler::pollInto(qint64 nowMs)
{
    const qint64 deadline = nextDeadlineMs();
    if (deadline < 0 || nowMs < deadline)
        return;
    if (m_protocol->windowMs > 0) {
        // The window closed: the frame is decoded with the bytes it has.
        m_out.append(m_buffer.data(), int(m_buffer.size()));
    } else {
        ++m_dropped;
    }
    m_buffer.clear();
}

QVector<QByteArray> FrameAssembler::feed(const QByteArray &bytes, qint64 nowMs)
{
    return feedFrames(bytes.constData(), bytes.size(), nowMs).toVector();
}

const FrameList &FrameAssembler::feedFrames(const char *data, int size, qint64 nowMs)
{
    m_out.clear();
    pollInto(nowMs);
    if (size <= 0)
        return m_out;
    m_lastMs = nowMs;
    if (m_protocol->kind == FrameKind::Fixed)
        feedFixed(data, size, nowMs);
    else
        feedLines(data, size, nowMs);
    return m_out;
}

void FrameAssembler::startFrame(qint64 nowMs)
{
    if (m_buffer.empty())
        m_startMs = nowMs;
}

// A frame that lies whole in the piece is copied out at once; only a frame
// split across pieces goes through the buffer.
void FrameAssembler::feedFixed(const char *data, int size, qint64 nowMs)
{
    const ProtocolInfo &p = *m_protocol;
    int pos = 0;
    while (pos < size) {
        // All bytes of one piece share its arrival time, so the lone line
        // feed rule can only apply to the first byte; a skipped line feed
        // only to the byte after a frame that ended in a bare CR.
        if (pos == 0 || m_skipLineFeed) {
            addFixed(data[pos], nowMs);
            ++pos;
            continue;
        }
        const int take = std::min(p.frameSize - pendingBytes(), size - pos);
        if (m_buffer.empty() && take == p.frameSize) {
            deliverFixed(data + pos, take, nowMs);
        } else {
            startFrame(nowMs);
            m_buffer.insert(m_buffer.end(), data + pos, data + pos + take);
            if (pendingBytes() >= p.frameSize)
                finishFixed(nowMs);
        }
        pos += take;
    }
}

void FrameAssembler::addFixed(char byte, qint64 nowMs)
{
    const ProtocolInfo &p = *m_protocol;
    if (m_skipLineFeed) {
        m_skipLineFeed = false;
        if (byte == '\n')
            return;
    }
    if (p.loneLineFeedMs >= 0 && m_buffer.size() == 1 && byte == '\n'
        && nowMs - m_startMs > p.loneLineFeedMs) {
        m_out.append(m_buffer.data(), 1);
        m_buffer.clear();
        return;
    }
    startFrame(nowMs);
    m_buffer.push_back(byte);
    if (pendingBytes() >= p.frameSize)
        finishFixed(nowMs);
}

void FrameAssembler::finishFixed(qint64 nowMs)
{
    deliverFixed(m_buffer.data(), pendingBytes(), nowMs);
}

void FrameAssembler::deliverFixed(const char *frame, int size, qint64 nowMs)
{
    m_out.append(frame, size);
    m_buffer.clear();
    if (!m_protocol->resyncOnCrLf)
        return;
    // Read from the copy just delivered: @p frame may have been the buffer.
    const FrameView f = m_out.at(m_out.size() - 1);
    const auto crlfAt = [&f](int i) { return f.data[i] == '\r' && f.data[i + 1] == '\n'; };
    if (size >= 2 && crlfAt(size - 2))
        return;
    if (size >= 1 && f.data[size - 1] == '\r') {
        m_skipLineFeed = true;
        return;
    }
    // Out of step: the meter's frames end in CR LF, so whatever follows the
    // last line end is the start of its next frame.
    for (int i = size - 2; i >= 0; --i) {
        if (crlfAt(i)) {
            m_buffer.assign(f.data + i + 2, f.data + size);
            m_startMs = nowMs;
            return;
        }
    }
}

void FrameAssembler::feedLines(const char *data, int size, qint64 nowMs)
{
    const ProtocolInfo &p = *m_protocol;
    int pos = 0;
    while (pos < size) {
        const void *hit = std::memchr(data + pos, p.lineEnd, size_t(size - pos));
        const int end = hit ? int(static_cast<const char *>(hit) - data) : size;
        if (hit && m_buffer.empty() && end - pos <= p.frameSize) {
            // A whole line in the piece: copied out once.
            m_out.append(data + pos, end + 1 - pos);
        } else {
            addLinePart(data + pos, end - pos, nowMs);
            if (hit) {
                // The terminator ends the line even when it is one byte
                // past the longest kept.
                startFrame(nowMs);
                m_buffer.push_back(p.lineEnd);
                m_out.append(m_buffer.data(), pendingBytes());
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
    startFrame(nowMs);
    // A line is dropped as soon as it holds one byte more than the longest
    // kept; the bytes after that begin a new line, which may be dropped in
    // turn.
    const int limit = m_protocol->frameSize + 1;
    const int total = pendingBytes() + size;
    if (total < limit) {
        m_buffer.insert(m_buffer.end(), data, data + size);
        return;
    }
    m_dropped += total / limit;
    const int rest = total % limit;
    m_buffer.assign(data + size - rest, data + size);
    m_startMs = nowMs;
}

} // namespace measurement
