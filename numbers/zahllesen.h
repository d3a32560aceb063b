// The one rule by which the program reads a number from text: a file, a
// meter line or a field typed by the user.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>

namespace numbers {

/// Reads @p text as a decimal number.
///
/// Blanks around the number are ignored and a decimal comma counts as a
/// point ("1,5e3" is 1500). The whole text must be one number: an optional
/// sign, digits with at most one decimal point, and an optional exponent
/// ("e"/"E", optional sign, digits). No group separators, no "inf", "nan"
/// or hex. The number is read in the C locale, never the machine's.
///
/// @param text the text of one number
///
/// @return the number; nothing when the text is not a number or its value is
///         not finite (for example "1e309" or a line of a million digits).
std::optional<double> zahlLesen(QStringView text);

/// zahlLesen() on 8-bit text, without building a string: the same rule and
/// the same value, bit for bit, for text whose bytes are ASCII characters.
/// Blanks around the number are the ASCII blanks (space, TAB, line feed,
/// vertical tab, form feed, carriage return); a byte above 127 makes the
/// text no number, so callers whose text may hold other characters (a blank
/// such as U+00A0 that zahlLesen() would strip) use zahlLesen() for it.
///
/// @param text the bytes of one number
///
/// @return the number; nothing as zahlLesen() gives nothing.
std::optional<double> zahlAusBytes(std::string_view text);

/// The value of a field as the user typed it: zahlLesen(), and 0 for a text
/// that is not a number (the dialogs' convention).
double zahlOderNull(QStringView text);

} // namespace numbers
