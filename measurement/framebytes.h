// Byte and bit access on a meter frame that may have arrived incomplete: a
// missing byte reads as 0, so a short frame decodes without special cases.
#pragma once

#include <QByteArray>

namespace measurement {

/// Byte @p i of @p frame (counted from 0), or 0 when the frame is shorter.
inline unsigned char frameByte(const QByteArray &frame, int i)
{
    return i < frame.size() ? static_cast<unsigned char>(frame.at(i)) : 0;
}

/// Bit @p n (value 2^n) of byte @p i of @p frame; false for a missing byte.
inline bool frameBit(const QByteArray &frame, int i, int n)
{
    return (frameByte(frame, i) >> n) & 1;
}

} // namespace measurement
