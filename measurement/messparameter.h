// The measuring parameters of the dialog "Messparameter": checking interval, unit and factor, and the texts of `tE_param`.
#pragma once

#include <QString>

#include <optional>

namespace measurement {

struct Messparameter
{
    int messintervall = 1; ///< seconds between two ticks, 1 .. kMaxMessintervall
    QString messeinheit;   ///< unit of the reading; may be empty
    int wandlerfaktor = 1; ///< 1, 10, 100 or 1000
};

/// Longest measuring interval taken, in seconds (one day).
constexpr int kMaxMessintervall = 86400;

/// Result of checkMessparameter().
struct MessparameterPruefung
{
    QString intervallText;               ///< the interval text with every "," made "." (the field shows it)
    std::optional<Messparameter> werte;  ///< the parameters; empty when refused
    QString fehler;                      ///< German message when refused, else empty
};

/// Checks the input of "Messparameter". The interval text is read by
/// zahlOderNull() ("1,5e3" is 1500) and truncated towards zero; a text that is
/// not a number gives 0. An interval below 1 second is
/// refused ("Das Messintervall muss mindestens 1 Sekunde betragen!"), one above
/// kMaxMessintervall as well ("Das Messintervall darf höchstens 86400 Sekunden
/// betragen!"); a factor other than 1, 10, 100, 1000 is refused ("Der
/// Wandlerfaktor muss 1, 10, 100 oder 1000 betragen!").
///
/// @return for "2,7", "pH", "1": interval text "2.7", values {2, "pH", 1}.
MessparameterPruefung checkMessparameter(const QString &intervallText, const QString &messeinheit,
                                         const QString &faktorText);

/// Rich text of `tE_param` after a parameter file was applied: interval 1,
/// unit "---", factor 1, and the 100-ml time of a constant-flow burette or
/// the struck-out time conversion.
QString startParamText(bool gleichlaufBuerette, double zeit100mlSek);

/// Rich text of `tE_param` after "übernehmen" (`ok_messparam`).
QString messparameterText(const Messparameter &m, bool gleichlaufBuerette, double zeit100mlSek);

} // namespace measurement
