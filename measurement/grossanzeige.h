// What a seven-segment number display of the large display shows for the
// text of a recorded value.
#pragma once

#include <QString>

namespace measurement {

/// Digit places of the X displays: the six significant digits the list of
/// values writes, and a minus sign, so that X is shown as the list shows it
/// ("1234.5", not "1235").
constexpr int xAnzeigeStellen = 7;

/// Text of a value for a number display of @p stellen digit places, whose
/// decimal point takes no place of its own and whose minus sign takes one.
///
/// @param text   the value as the rows show it ("1234.56", "-0.0123", "1e+06")
/// @param stellen digit places of the display (at least 1)
///
/// @return the text when it fits; else the value with as many significant
///         digits as fit ("7.01234" on 4 places: "7.012"); an empty text when
///         the whole part alone needs more places (the display's overflow),
///         or when @p text is no number.
QString lcdText(const QString &text, int stellen);

} // namespace measurement
