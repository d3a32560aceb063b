// Decoder of the Mastech MS8250D multimeter. Port: 2400 baud 8N1,
// DTR on, RTS off; the meter sends 18-byte frames of LCD segment bits by itself.
//   byte 2      bit 0 minus sign; bits 5, 4 digit 1 (layout A, p)
//   byte 3      digit 1 (layout A, q); bit 6 point after digit 1
//   byte 4      digit 2 (layout B, p)
//   byte 5      digit 2 (layout B, q: bits 1, 0); digit 3 (layout A, p:
//               bits 5, 4); bit 6 point after digit 2
//   byte 6      digit 3 (layout A, q)
//   byte 7      digit 4 (layout B, p); bit 2 point after digit 3
//   byte 8      digit 4 (layout B, q: bits 1, 0); bit 4 micro, bit 5 nano,
//               bit 6 mega
//   byte 9      bit 0 or bit 5 milli, bit 1 micro (capacitance only), bit 2 kilo
//   byte 10     bit 1 farad
#pragma once

#include <QString>

#include <optional>

#include "measurement/framebytes.h"
#include "measurement/framecheck.h"

namespace measurement {

constexpr int kMs8250dFrameSize = 18;

/// Segment codes c of the digits 0..9.
constexpr unsigned char kMs8250dDigitCodes[10] = {119, 3, 62, 31, 75, 93, 125, 19, 127, 95};
/// Segment code of the "L" of an overload display.
constexpr unsigned char kMs8250dCodeL = 100;

/// Code of a digit by layout A: c bits 0..6 = q5, q4, q2, q1, q0, p5, p4.
int ms8250dCodeA(unsigned char p, unsigned char q);
/// Code of a digit by layout B: c bits 0..6 = q1, q0, p6, p5, p4, p1, p0.
int ms8250dCodeB(unsigned char p, unsigned char q);

/// Display text of a frame: sign, the four digits ("L" included) and the
/// points; codes 0 and unknown codes add nothing. Missing bytes count as 0.
///
/// @return for example "0.659", "-12.34", "0.L" (overload)
QString ms8250dDisplayText(FrameView frame);

/// The display text read as a number, as zahlLesen() reads it, without a
/// string: this runs for every frame.
///
/// @return the number; nothing when the text is none.
std::optional<double> ms8250dNumber(FrameView frame);

/// Multiplier of a frame, first match: byte 9 bit 1 with byte 10 bit 1
/// (µF) → 1e-6; byte 9 bit 2 → 1000; byte 8 bit 5 → 1e-9; byte 8 bit 4 →
/// 1e-6; byte 8 bit 6 → 1e6; byte 9 bit 0 or bit 5 → 0.001; otherwise 1.
double ms8250dMultiplier(FrameView frame);

/// Reading of one frame: the display text read as a number times the
/// multiplier.
///
/// @param frame up to 18 bytes; a shorter frame is decoded all the same.
///
/// @return the reading in volt, ampere, ohm, hertz or farad; 0 for overload.
double decodeMs8250d(FrameView frame);

/// Structure of a frame (the meter sends neither position marks nor a
/// checksum): Invalid unless it has 18 bytes, the last one 0x00, and each of
/// the four digit codes is a digit, the "L" or a dark digit (code 0);
/// Overload when a digit shows the "L"; otherwise Reading.
FrameCheck ms8250dCheck(FrameView frame);

} // namespace measurement
