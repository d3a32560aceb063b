// The number-text rule of the live measurement: how a reading becomes
// text for the live display, how meter bytes become text, and how a text
// line shows an overload. Texts become numbers by zahlLesen() (ui/zahllesen.h).
#pragma once

#include <QByteArray>
#include <QString>

namespace measurement {

/// Text of a reading as the program shows it: `QString("%1").arg(value)`,
/// format 'g' with the default precision (6 significant digits), C locale.
///
/// @return for example "1.23457", "-0.0123", "1.234e+06"
QString readingText(double value);

/// Text of an overload in the live display.
inline QString overloadText()
{
    return QStringLiteral("OL");
}

/// Turns meter bytes into text: up to the first NUL byte; UTF-8 when the bytes
/// are valid UTF-8, otherwise Latin-1 (8-bit text).
QString eightBitText(const QByteArray &bytes);

/// Whether a text line of a meter shows an overload: one of its blank-separated
/// words is "OL" or "0L" (letter O or digit zero, either case, with any sign
/// and points, such as ".OL", "O.L" or "-0.L"), or "OVER".
///
/// @return true for "DC   OL     V\r", "  O.L\r\n" and "OVER\r\n"; false for
///         "DC  1.234  V\r".
bool textShowsOverload(const QString &text);

} // namespace measurement
