// Cuts the byte stream of a meter into frames by the meters' collection
// rules, without blocking: bytes are fed with their arrival time, and
// poll() ends frames whose time window has run out.
#pragma once

#include <QByteArray>
#include <QVector>

#include <vector>

#include "measurement/framebytes.h"
#include "measurement/protocols.h"

namespace measurement {

/// The frames cut by one call of the FrameAssembler, one after the other in
/// one buffer that keeps its room from call to call: collecting frames
/// allocates nothing per frame.
class FrameList
{
public:
    int size() const { return int(m_ends.size()); }
    bool isEmpty() const { return m_ends.empty(); }
    /// Frame @p i; valid until the list changes.
    FrameView at(int i) const
    {
        const int begin = i == 0 ? 0 : m_ends[std::size_t(i) - 1];
        return {m_bytes.data() + begin, m_ends[std::size_t(i)] - begin};
    }
    /// The frames as byte arrays (one allocation each).
    QVector<QByteArray> toVector() const;

    void clear();
    void append(const char *data, int size);

private:
    std::vector<char> m_bytes;
    std::vector<int> m_ends;
};

/// Collection rules per protocol (times in ms of the caller's clock):
/// - VC-820: 14 bytes; a frame also ends 80 ms after its first byte, complete
///   or not (a byte arriving later begins the next frame).
/// - MS8250D: 18 bytes; past 80 ms a frame ends at the first pause of more than
///   20 ms, so bytes still flowing after 80 ms belong to it.
/// - UT70B: 11 bytes; when exactly one byte is held and a line feed arrives
///   more than 10 ms after it, the frame ends with that one byte (the line feed
///   is consumed). A full frame that does not end in CR LF but holds an inner
///   CR LF is delivered all the same, and its bytes after that CR LF begin the
///   next frame (a frame ending in a bare CR makes the next byte, if it is a
///   line feed, be skipped), so that a stream picked up in the middle gets
///   back in step.
///   An incomplete frame is dropped 2 s after its first byte.
/// - ADW-16: a line up to and including the line feed; text meter: up to and
///   including the carriage return. An incomplete line is dropped 2 s after its
///   first byte, and a line longer than 256 bytes is dropped.
/// Frames that start out of step are delivered as they are; checkFrame()
/// (FrameReader) then drops those that fail their protocol's structure.
class FrameAssembler
{
public:
    explicit FrameAssembler(const ProtocolInfo &protocol);

    const ProtocolInfo &protocol() const { return *m_protocol; }

    /// Adds bytes that arrived at nowMs (ms, non-decreasing between calls).
    ///
    /// @return the frames completed by these bytes or by the passing of time,
    ///         in order; empty when none.
    QVector<QByteArray> feed(const QByteArray &bytes, qint64 nowMs);

    /// As feed(), without an allocation per frame: the frames lie in the
    /// assembler's own list, which the next call of feedFrames() or
    /// pollFrames() replaces.
    const FrameList &feedFrames(const char *data, int size, qint64 nowMs);

    /// Ends a frame whose time window ran out by nowMs, or drops an incomplete
    /// one past its bound.
    ///
    /// @return the frames ended by the passing of time (at most one).
    QVector<QByteArray> poll(qint64 nowMs);

    /// As poll(), into the assembler's own list (see feedFrames()).
    const FrameList &pollFrames(qint64 nowMs);

    /// The time from which poll() has something to do.
    ///
    /// @return ms of the caller's clock; -1 when no timed frame is pending.
    qint64 nextDeadlineMs() const;

    /// Bytes of the frame being collected.
    int pendingBytes() const { return int(m_buffer.size()); }

    /// Incomplete frames dropped so far (time bound or overlong line).
    int droppedFrames() const { return m_dropped; }

    /// Forgets the frame being collected (for example when the port is reopened).
    void reset();

private:
    void pollInto(qint64 nowMs);
    void feedFixed(const char *data, int size, qint64 nowMs);
    void addFixed(char byte, qint64 nowMs);
    void finishFixed(qint64 nowMs);
    void deliverFixed(const char *frame, int size, qint64 nowMs);
    void feedLines(const char *data, int size, qint64 nowMs);
    void addLinePart(const char *data, int size, qint64 nowMs);
    void startFrame(qint64 nowMs);

    const ProtocolInfo *m_protocol;
    // The frame being collected; its room (the longest frame or line kept
    // and its end) is taken once, so collecting allocates nothing.
    std::vector<char> m_buffer;
    FrameList m_out;
    qint64 m_startMs = 0; // arrival of the frame's first byte
    qint64 m_lastMs = 0;  // arrival of its latest byte
    int m_dropped = 0;
    bool m_skipLineFeed = false; // UT70B: the frame before ended in a bare CR
};

} // namespace measurement
