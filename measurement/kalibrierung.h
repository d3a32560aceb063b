// The two-point calibration of a meter: the straight line through two
// (reading, true value) points that corrects every later reading.
#pragma once

#include <optional>

namespace measurement {

/// Correction y' = steigung × y + offset.
struct Kalibriergerade
{
    double steigung = 1.0;
    double offset = 0.0;

    /// The corrected value of reading @p y (same unit as the true values).
    double anwenden(double y) const { return steigung * y + offset; }
};

/// The line through the points (anzeige0, referenz0) and (anzeige1, referenz1).
///
/// @param anzeige0  meter reading at the first sample
/// @param referenz0 true value of the first sample
/// @param anzeige1  meter reading at the second sample
/// @param referenz1 true value of the second sample
///
/// @return slope (R1 − R0) / (A1 − A0) and offset R1 − slope × A1; for the
///         readings 4.0 and 7.0 and the true values 4.01 and 6.86 slope 0.95
///         and offset 0.21. Nothing when both readings are equal (no line
///         can be drawn through them) or a result is not finite.
std::optional<Kalibriergerade> kalibriergerade(double anzeige0, double referenz0, double anzeige1,
                                               double referenz1);

} // namespace measurement
