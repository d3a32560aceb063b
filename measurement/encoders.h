// Encoders: the bytes a meter sends when it shows a value — the inverse of
// the decoders, used by the meter simulator (tools/metersim) and by tests.
// Every frame meter shows the value as a DC voltage in auto-range: the finest
// display that fits its counts, with the unit prefixes its decoder knows.
#pragma once

#include <QByteArray>

#include "measurement/protocols.h"

namespace measurement {

/// VC-820 frame (14 bytes) of a DC voltage: 4000 counts (up to 3999), points
/// at 3, 2, 1 or no decimals, prefixes n, µ, m, k, M.
///
/// @param value volt; |value| beyond 3999 MV or not finite gives the overload
///        frame (display "0.L", decoded as 0).
QByteArray encodeVc820(double value);

/// UT70B frame (11 bytes) of a DC voltage (function ";"): ranges 400.0 mV,
/// 4.000 V, 40.00 V, 400.0 V and 4000 V (range "4", no point).
///
/// @param value volt; |value| beyond 3999 V or not finite gives a frame with
///        the overload flag (decoded as 0).
QByteArray encodeUt70b(double value);

/// MS8250D frame (18 bytes) of a DC voltage: 6000 counts (up to 5999), points
/// at 3, 2, 1 or no decimals, prefixes n, µ, m, k, M.
///
/// @param value volt; out of range or not finite gives the overload display
///        "0.L" (decoded as 0).
QByteArray encodeMs8250d(double value);

/// ADW-16 line: the value with 4 decimals, right-aligned in 9 characters,
/// then CR LF, for example "   2.3450\r\n".
///
/// @param value any finite number; not finite gives "OVER\r\n" (decoded as 0).
QByteArray encodeAdw16(double value);

/// Answer of a request-driven text meter (14 characters): "DC", a blank, the
/// number right-aligned in 6 characters (sign and 4 digits, 4000 counts),
/// three blanks, "V" and a carriage return, for example "DC -1.234   V\r".
///
/// @param value the displayed number (text meters send no prefix the decoder
///        reads); beyond 3999 or not finite gives "DC   OL     V\r" (decoded as 0).
QByteArray encodeTextMeter(double value);

/// The frame of `id` for `value` (one of the functions above).
QByteArray encodeFrame(ProtocolId id, double value);

} // namespace measurement
