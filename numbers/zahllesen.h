// The one rule by which the program reads a number from text: a file, a
// meter line or a field typed by the user.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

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

/// The value of a field as the user typed it: zahlLesen(), and 0 for a text
/// that is not a number (the dialogs' convention).
double zahlOderNull(QStringView text);

} // namespace numbers
