// The number-text rule of the live measurement: how a reading becomes
// text for the live display and how a text becomes a reading again.
#pragma once

#include <QByteArray>
#include <QString>

namespace measurement {

/// Text of a reading as the program shows it: `QString("%1").arg(value)`,
/// format 'g' with the default precision (6 significant digits), C locale.
///
/// @return for example "1.23457", "-0.0123", "1.234e+06"
QString readingText(double value);

/// Reads a reading text as a C-locale decimal number.
///
/// @param text leading and trailing blanks are ignored; no group separators.
///
/// @return the number; 0 for a text that is not a number (also for "inf" and
///         "nan", which are no readings).
double parseReading(const QString &text);

/// Turns meter bytes into text: up to the first NUL byte; UTF-8 when the bytes
/// are valid UTF-8, otherwise Latin-1 (8-bit text).
QString eightBitText(const QByteArray &bytes);

} // namespace measurement
