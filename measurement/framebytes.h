// Byte and bit access on a meter frame that may have arrived incomplete: a
// missing byte reads as 0, so a short frame decodes without special cases.
// Frames are read through a view, so that a frame cut by the FrameAssembler
// into its own buffer is decoded where it lies.
#pragma once

#include <QByteArray>

namespace measurement {

/// The bytes of one frame, not owned: a frame in the FrameAssembler's buffer
/// or a QByteArray (the decoders take either without a copy).
struct FrameView
{
    const char *data = nullptr;
    int size = 0;

    FrameView() = default;
    FrameView(const char *bytes, int count) : data(bytes), size(count) {}
    // Implicit, so that a decoder is called with a QByteArray, or a text up
    // to its NUL, as before.
    FrameView(const QByteArray &bytes) : data(bytes.constData()), size(bytes.size()) {}
    FrameView(const char *text) : data(text), size(int(qstrlen(text))) {}

    QByteArray toByteArray() const { return QByteArray(data, size); }
};

/// Byte @p i of @p frame (counted from 0), or 0 when the frame is shorter.
inline unsigned char frameByte(FrameView frame, int i)
{
    return i < frame.size ? static_cast<unsigned char>(frame.data[i]) : 0;
}

/// Bit @p n (value 2^n) of byte @p i of @p frame; false for a missing byte.
inline bool frameBit(FrameView frame, int i, int n)
{
    return (frameByte(frame, i) >> n) & 1;
}

} // namespace measurement
