// Decoder of the Steiber ADW-16 analogue-to-digital converter.
// The converter sends one text line per reading, ended by a line feed, for
// example "   2.3450\r\n". Port settings (our choice, the maker's are not
// public; see resources/datfiles/adw16.dat): 9600 baud 8N1, DTR on, RTS off,
// sends by itself (send character "-").
#pragma once

#include <QString>

#include <optional>

#include "measurement/framebytes.h"
#include "measurement/framecheck.h"

namespace measurement {

/// Reading text of one converter line: the bytes up to the first NUL as 8-bit
/// text, with every blank, carriage return and line feed removed.
///
/// @param line the bytes of one line, normally ending in "\n".
///
/// @return for "  2.345\r\n" the text "2.345"; "" for an empty line.
QString adw16Text(FrameView line);

/// The line text (adw16Text()) read as a number, as zahlLesen() reads it,
/// without a string: this runs for every line.
///
/// @return the number; nothing when the text is none.
std::optional<double> adw16Number(FrameView line);

/// Reading of one converter line: adw16Text() read as a number (zahlLesen()).
///
/// @return the number in the converter's unit; 0 when the line is no number.
double decodeAdw16(FrameView line);

/// Structure of a converter line: Overload when it shows "OL" or "OVER"
/// (textShowsOverload()), otherwise Reading. Whether the line holds a number
/// is judged by checkFrame().
FrameCheck adw16Check(FrameView line);

} // namespace measurement
