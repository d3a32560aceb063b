// What a reading of a libsigrok meter becomes in this program: the
// quantity, unit and flags that libsigrok attaches to every analog value,
// turned into the unit text, the display text and the same judgement the
// built-in decoders give a frame (reading, overload or none). Pure: it
// takes libsigrok's enum values as plain integers, so that the core stays
// free of libsigrok's headers; the constants below mirror libsigrok 0.5's
// public enums (checked against them by a test).
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

#include "measurement/framecheck.h"

namespace measurement {

/// Measured quantities (enum sr_mq), those the program names.
namespace sigrokmq {
constexpr int kVoltage = 10000;
constexpr int kCurrent = 10001;
constexpr int kResistance = 10002;
constexpr int kCapacitance = 10003;
constexpr int kTemperature = 10004;
constexpr int kFrequency = 10005;
constexpr int kDutyCycle = 10006;
constexpr int kContinuity = 10007;
constexpr int kPulseWidth = 10008;
constexpr int kConductance = 10009;
constexpr int kPower = 10010;
constexpr int kGain = 10011;
constexpr int kSoundPressureLevel = 10012;
constexpr int kCarbonMonoxide = 10013;
constexpr int kRelativeHumidity = 10014;
constexpr int kTime = 10015;
constexpr int kWindSpeed = 10016;
constexpr int kPressure = 10017;
constexpr int kParallelInductance = 10018;
constexpr int kParallelCapacitance = 10019;
constexpr int kParallelResistance = 10020;
constexpr int kSeriesInductance = 10021;
constexpr int kSeriesCapacitance = 10022;
constexpr int kSeriesResistance = 10023;
constexpr int kDissipationFactor = 10024;
constexpr int kQualityFactor = 10025;
constexpr int kPhaseAngle = 10026;
constexpr int kDifference = 10027;
constexpr int kCount = 10028;
constexpr int kPowerFactor = 10029;
constexpr int kApparentPower = 10030;
constexpr int kMass = 10031;
constexpr int kHarmonicRatio = 10032;
} // namespace sigrokmq

/// Units (enum sr_unit).
namespace sigrokunit {
constexpr int kVolt = 10000;
constexpr int kAmpere = 10001;
constexpr int kOhm = 10002;
constexpr int kFarad = 10003;
constexpr int kKelvin = 10004;
constexpr int kCelsius = 10005;
constexpr int kFahrenheit = 10006;
constexpr int kHertz = 10007;
constexpr int kPercentage = 10008;
constexpr int kBoolean = 10009;
constexpr int kSecond = 10010;
constexpr int kSiemens = 10011;
constexpr int kDecibelMw = 10012;
constexpr int kDecibelVolt = 10013;
constexpr int kUnitless = 10014;
constexpr int kDecibelSpl = 10015;
constexpr int kConcentration = 10016;
constexpr int kRevolutionsPerMinute = 10017;
constexpr int kVoltAmpere = 10018;
constexpr int kWatt = 10019;
constexpr int kWattHour = 10020;
constexpr int kMeterSecond = 10021;
constexpr int kHectopascal = 10022;
constexpr int kHumidity293K = 10023;
constexpr int kDegree = 10024;
constexpr int kHenry = 10025;
constexpr int kGram = 10026;
constexpr int kPiece = 10036;
} // namespace sigrokunit

/// Flags of a reading (enum sr_mqflag), a bit mask.
namespace sigrokflag {
constexpr quint64 kAc = 0x01;
constexpr quint64 kDc = 0x02;
constexpr quint64 kRms = 0x04;
constexpr quint64 kDiode = 0x08;
constexpr quint64 kHold = 0x10;
constexpr quint64 kMax = 0x20;
constexpr quint64 kMin = 0x40;
constexpr quint64 kAutorange = 0x80;
constexpr quint64 kRelative = 0x100;
constexpr quint64 kAvg = 0x40000;
} // namespace sigrokflag

/// One libsigrok reading as the program takes it.
struct SigrokAblesung
{
    FrameCheck pruefung = FrameCheck::Invalid; ///< Reading, Overload ("OL", nothing recorded) or Invalid (no value)
    double wert = 0;     ///< the value in the unit einheit (no prefix); 0 unless a Reading
    QString einheit;     ///< "V", "A", "Ω", "°C", "S", …; empty for a count without unit
    QString text;        ///< the display: the value with an SI prefix and the unit ("12.3 mV", "-1.5 kΩ"), or "OL"
    QString groesse;     ///< the quantity in German ("Spannung", …)
    QString art;         ///< the flags that matter for the reading: "AC", "DC", "AC+DC", "RMS", "Diode", "HOLD", … joined by blanks
};

/// Unit text of a libsigrok unit.
///
/// @return "V", "A", "Ω", "F", "K", "°C", "°F", "Hz", "%", "s", "S", "dBm",
///         "dBV", "dB", "U/min", "VA", "W", "Wh", "m/s", "hPa", "%rF", "°",
///         "H", "g", "Stk"; empty for a boolean, a plain number or a unit
///         this program does not know.
QString sigrokEinheit(int unit);

/// German name of a measured quantity ("Spannung", "Strom", "Widerstand", …).
///
/// @return the name; "Messwert" for a quantity this program does not know.
QString sigrokGroesse(int mq);

/// The flags as a short text: AC and DC (both: "AC+DC"), then RMS, "Diode",
/// HOLD, MAX, MIN, REL, AVG, joined by blanks; the automatic range is no
/// news to a reader and left out.
QString sigrokArt(quint64 mqflags);

/// A value with an SI prefix (p, n, µ, m, k, M, G) chosen so that 1 <= |mantissa|
/// < 1000, the mantissa in format 'g' with 6 significant digits (C locale),
/// a blank and the unit: 0.0123 "V" gives "12.3 mV". Units that take no
/// prefix ("°C", "°F", "K", "%", "%rF", "°", the decibels, "U/min", "Stk",
/// none) keep the value as it is.
QString mitVorsatz(double wert, const QString &einheit);

/// One reading of a libsigrok meter.
///
/// @param mq      libsigrok's quantity (sigrokmq)
/// @param unit    libsigrok's unit (sigrokunit)
/// @param mqflags libsigrok's flags (sigrokflag)
/// @param wert    the value in that unit; libsigrok marks an overload by an
///                infinite value (either sign) and a reading without a value
///                by NaN
/// @param nachkommastellen decimals the meter shows (libsigrok's digits); the
///                value is rounded to them, so that the float that carries it
///                gives back the displayed number. Nothing: not rounded.
///
/// @return Reading with the value; Overload ("OL") for an infinite value;
///         Invalid for NaN. Unit, quantity and flags are filled in every case.
SigrokAblesung sigrokAblesung(int mq, int unit, quint64 mqflags, double wert,
                              std::optional<int> nachkommastellen = std::nullopt);

} // namespace measurement
