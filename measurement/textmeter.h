// Decoder of the generic request-driven text meters, such as the
// Voltcraft M-3850D, M-3610D and ME-42: after the send character ("D") the
// meter answers 14 characters, for example "DC -1.234   V\r" (two function
// letters, a blank, a 6-character number, blanks, the unit, a carriage return).
// ME-42: 600 baud 7N2; M-3850D, M-3610D: 1200 baud 7N2; DTR on, RTS off.
#pragma once

#include <QString>

#include <optional>

#include "measurement/framebytes.h"
#include "measurement/framecheck.h"

namespace measurement {

/// Bytes taken per read by the text meter rule.
constexpr int kTextMeterChunk = 4;

/// Reading text of one answer by the 4-byte chunk rule: the answer is cut into
/// chunks of 4 bytes (each up to its first NUL); a chunk that contains a
/// carriage return is dropped and ends the text; the text also ends once it is
/// longer than 13 bytes. Then every letter (A-Z, a-z and every Unicode letter
/// above 127, such as "µ" or "Ω") and every line feed is removed.
///
/// @param answer the collected bytes, normally ending in "\r".
///
/// @return for "DC -1.234   V\r" the text " -1.234   "; for "1.2345\r" the
///         text "1.23" (the chunk "45\r" is dropped).
QString textMeterText(FrameView answer);

/// The answer text (textMeterText()) read as a number, as zahlLesen() reads
/// it, without a string: this runs for every answer.
///
/// @return the number; nothing when the text is none.
std::optional<double> textMeterNumber(FrameView answer);

/// Reading of one answer: textMeterText() read as a number.
///
/// @return the displayed number (unit prefixes are letters and are dropped);
///         0 when the text is no number.
double decodeTextMeter(FrameView answer);

/// Structure of an answer: Overload when one of its words is an overload
/// ("DC   OL     V", ".OL", "O.L"; textShowsOverload()), otherwise Reading.
/// Whether the answer holds a number is judged by checkFrame().
FrameCheck textMeterCheck(FrameView answer);

} // namespace measurement
