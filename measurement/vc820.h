// Decoder of the Voltcraft VC-820 multimeter (FS9721 display chip).
// Port: 2400 baud 8N1, DTR on (the cable draws power from it), RTS off; the
// meter sends a 14-byte frame by itself about twice a second. Byte n carries
// n + 1 in its high nibble (its position number); the low nibbles hold the
// LCD bits:
//   byte 0      AC, DC, AUTO, RS232 flags
//   bytes 1..8  four digits as pairs (1,2) (3,4) (5,6) (7,8); byte 1 bit 3 is
//               the minus sign, bit 3 of bytes 3, 5, 7 a decimal point
//   byte 9      bit 1 kilo, bit 2 nano, bit 3 micro
//   byte 10     bit 1 mega, bit 3 milli
//   bytes 11-13 unit and other flags (not used)
#pragma once

#include <QString>

#include <optional>

#include "measurement/framebytes.h"
#include "measurement/framecheck.h"

namespace measurement {

constexpr int kVc820FrameSize = 14;

/// Segment codes of the digits 0..9.
constexpr unsigned char kVc820DigitCodes[10] = {0x7D, 0x05, 0x5B, 0x1F, 0x27,
                                                0x3E, 0x7E, 0x15, 0x7F, 0x3F};
/// Segment code of the "L" of an overload display (no digit: adds nothing).
constexpr unsigned char kVc820CodeL = 0x68;

/// Segment code of a digit pair: ((a AND 0x07) << 4) OR (b AND 0x0F).
int vc820SegmentCode(unsigned char a, unsigned char b);

/// Display text of a frame: "-" when byte 1 bit 3 is set, then the four digits
/// with their decimal points; a pair whose code is no digit adds nothing.
/// Missing bytes count as 0.
///
/// @return for example "12.34", "-0.500", "0." (overload)
QString vc820DisplayText(FrameView frame);

/// The display text read as a number, as zahlLesen() reads it, without a
/// string: this runs for every frame.
///
/// @return the number; nothing when the text is none.
std::optional<double> vc820Number(FrameView frame);

/// Multiplier of a frame, first match: byte 9 bit 1 → 1000, byte 9 bit 2 →
/// 1e-9, byte 9 bit 3 → 1e-6, byte 10 bit 1 → 1e6, byte 10 bit 3 → 0.001,
/// otherwise 1.
double vc820Multiplier(FrameView frame);

/// Reading of one frame: the display text read as a number times the
/// multiplier, in volt, ampere, ohm, hertz or farad.
///
/// @param frame up to 14 bytes; a shorter frame is decoded all the same.
///
/// @return the reading; 0 when the display shows no number (overload).
double decodeVc820(FrameView frame);

/// Structure of a frame: Invalid unless it has 14 bytes each carrying its
/// position number (byte n: n + 1) in the upper four bits; Overload when a
/// digit shows the "L" of an overload; otherwise Reading.
FrameCheck vc820Check(FrameView frame);

} // namespace measurement
