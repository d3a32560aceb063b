// Decoder of the UNI-T UT70B multimeter. Port: 2400 baud, 7 data
// bits, odd parity, 1 stop bit, DTR on, RTS off; the meter sends each 11-byte
// frame (Cyrustek ES51986 layout) twice, by itself:
//   byte 0      range, ASCII "0".."7"
//   bytes 1..4  the four digits as ASCII characters
//   byte 5      function: "1" diode, "2" frequency, "3" resistance,
//               "4" temperature, "5" continuity, "6" capacitance,
//               "9" mA, ";" voltage, "=" µA, "?" A
//   byte 6      status: bit 2 minus sign, bit 0 overload
//   bytes 7, 8  option flags (not used); bytes 9, 10 carriage return, line feed
#pragma once

#include <QString>

#include <optional>

#include "measurement/framebytes.h"
#include "measurement/framecheck.h"

namespace measurement {

constexpr int kUt70bFrameSize = 11;

/// Decimal position and multiplier of a function/range pair.
struct Ut70bScale
{
    int point = -1;          ///< digits before the point; -1: no point
    double multiplier = 1.0; ///< to volt, ampere, ohm, hertz or farad
};

/// Scale of a function byte and a range byte (diode, continuity and
/// capacitance as the real meter sends them).
Ut70bScale ut70bScale(char function, char range);

/// Display text of a frame: "-" when byte 6 bit 2 is set, then bytes 1..4 as
/// characters; "0L" when byte 6 bit 0 (overload) is set; with at least 6 bytes
/// the point is inserted after Ut70bScale::point digits.
///
/// @return for example "123.4", "-1.234", "0L"
QString ut70bDisplayText(FrameView frame);

/// The display text read as a number, as zahlLesen() reads it, without a
/// string: this runs for every frame.
///
/// @return the number; nothing when the text is none.
std::optional<double> ut70bNumber(FrameView frame);

/// Reading of one frame: the display text read as a number times the scale's
/// multiplier (multiplier 1 for frames shorter than 6 bytes).
///
/// @param frame up to 11 bytes; a shorter frame is decoded all the same.
///
/// @return the reading in volt, ampere, ohm, hertz or farad; 0 for overload.
double decodeUt70b(FrameView frame);

/// Structure of a frame: Invalid unless it has 11 bytes ending in CR LF, a
/// range byte "0".."7", the digit bytes "0".."9" and a known function byte
/// (see the layout above); Overload when byte 6 bit 0 is set; otherwise Reading.
FrameCheck ut70bCheck(FrameView frame);

} // namespace measurement
