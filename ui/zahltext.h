// Number texts with a fixed count of decimals, as used for axis labels,
// line equations and calculation results.
#pragma once

#include <QString>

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
