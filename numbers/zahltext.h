// Number texts with a fixed count of decimals, as used for axis labels,
// line equations and calculation results, and numbers with their error.
#pragma once

#include <QString>

#include <optional>

namespace numbers {

/// The text of @p x rounded to @p d decimals.
///
/// Halves are rounded upwards (−2.5 → −2). Rounded values of magnitude below 10000 are
/// written in 'g' form with six significant digits and at least two
/// decimals ("2.50", "7.00"); from a magnitude of 10000 upwards the exponent
/// form with four decimals is used ("1.2346E+04", "-1.2346E+04"). The rounding is done in double precision,
/// so large values and many decimals stay correct.
///
/// @param x any finite number
/// @param d number of decimals, 0 or more
///
/// @return the text; a non-finite @p x gives Qt's plain text for it ("inf", "nan").
QString zahlText(double x, int d);

/// The text of @p x rounded to @p d decimals with a decimal comma, as the
/// result windows show numbers ("0,1000", "-1,5"); no group separators,
/// never "-0". A negative @p d rounds to tens, hundreds … and shows no
/// decimals ("120").
///
/// @param x any finite number
/// @param d number of decimals; below 0 rounds left of the comma
///
/// @return the text; a non-finite @p x gives "–".
QString kommaZahl(double x, int d);

/// The decimals to which a value with the standard error @p fehler is
/// given: the error keeps two significant digits when its first digit is 1
/// or 2, one otherwise (0,013; 0,21; 0,0005; 40 → 3, 2, 4, −1).
///
/// @param fehler the error, > 0 and finite
///
/// @return the decimals; nothing for an error that is 0, negative or not finite.
std::optional<int> fehlerDezimalen(double fehler);

/// "Wert ± Fehler" with a decimal comma, both rounded to the last digit the
/// error allows (fehlerDezimalen()); the error is rounded up, never down, so
/// that the shown error is not smaller than the computed one
/// ("0,0999995 ± 0,0000006", "4,760 ± 0,013", "120 ± 40").
///
/// @param wert the value
/// @param fehler its standard error
/// @param ersatzDezimalen decimals of both numbers when @p fehler is 0 or unusable
///
/// @return the text.
QString mitFehlerText(double wert, double fehler, int ersatzDezimalen);

} // namespace numbers
