// libsigrok's quantities, units and flags in the program's words, and one
// reading judged as the built-in decoders judge a frame.
#include "measurement/sigrokwerte.h"

#include "measurement/readingtext.h"

#include <QStringList>

#include <cmath>

namespace measurement {

namespace {

// Turns the numeric quantity, unit and flags of a reading into German texts by fixed tables, and
// judges its value. sigrokAblesung() ties this together: it fills the texts first, then sorts out
// NaN and infinity, rounds what is left and has mitVorsatz() write the display. The unit table is
// searched by number for the text and again by that text for the prefix rule, so its texts must
// stay unambiguous. Nothing is kept between calls.
struct EinheitText
{
    int unit;
    const char *text; // UTF-8
    bool vorsatz;     // takes an SI prefix
};

constexpr EinheitText kEinheiten[] = {
    {sigrokunit::kVolt, "V", true},
    {sigrokunit::kAmpere, "A", true},
    {sigrokunit::kOhm, "Ω", true},
    {sigrokunit::kFarad, "F", true},
    {sigrokunit::kKelvin, "K", false},
    {sigrokunit::kCelsius, "°C", false},
    {sigrokunit::kFahrenheit, "°F", false},
    {sigrokunit::kHertz, "Hz", true},
    {sigrokunit::kPercentage, "%", false},
    {sigrokunit::kSecond, "s", true},
    {sigrokunit::kSiemens, "S", true},
    {sigrokunit::kDecibelMw, "dBm", false},
    {sigrokunit::kDecibelVolt, "dBV", false},
    {sigrokunit::kDecibelSpl, "dB", false},
    {sigrokunit::kRevolutionsPerMinute, "U/min", false},
    {sigrokunit::kVoltAmpere, "VA", true},
    {sigrokunit::kWatt, "W", true},
    {sigrokunit::kWattHour, "Wh", true},
    {sigrokunit::kMeterSecond, "m/s", false},
    {sigrokunit::kHectopascal, "hPa", false},
    {sigrokunit::kHumidity293K, "%rF", false},
    {sigrokunit::kDegree, "°", false},
    {sigrokunit::kHenry, "H", true},
    {sigrokunit::kGram, "g", true},
    {sigrokunit::kPiece, "Stk", false},
};

const EinheitText *einheitText(int unit)
{
    for (const EinheitText &e : kEinheiten)
        if (e.unit == unit)
            return &e;
    return nullptr;
}

struct GroesseText
{
    int mq;
    const char *name; // UTF-8
};

// Series and parallel values share one name, so the text alone does not tell them apart.
constexpr GroesseText kGroessen[] = {
    {sigrokmq::kVoltage, "Spannung"},
    {sigrokmq::kCurrent, "Strom"},
    {sigrokmq::kResistance, "Widerstand"},
    {sigrokmq::kCapacitance, "Kapazität"},
    {sigrokmq::kTemperature, "Temperatur"},
    {sigrokmq::kFrequency, "Frequenz"},
    {sigrokmq::kDutyCycle, "Tastverhältnis"},
    {sigrokmq::kContinuity, "Durchgang"},
    {sigrokmq::kPulseWidth, "Pulsbreite"},
    {sigrokmq::kConductance, "Leitwert"},
    {sigrokmq::kPower, "Leistung"},
    {sigrokmq::kGain, "Verstärkung"},
    {sigrokmq::kSoundPressureLevel, "Schalldruckpegel"},
    {sigrokmq::kCarbonMonoxide, "Kohlenmonoxid"},
    {sigrokmq::kRelativeHumidity, "Luftfeuchte"},
    {sigrokmq::kTime, "Zeit"},
    {sigrokmq::kWindSpeed, "Windgeschwindigkeit"},
    {sigrokmq::kPressure, "Druck"},
    {sigrokmq::kParallelInductance, "Induktivität"},
    {sigrokmq::kParallelCapacitance, "Kapazität"},
    {sigrokmq::kParallelResistance, "Widerstand"},
    {sigrokmq::kSeriesInductance, "Induktivität"},
    {sigrokmq::kSeriesCapacitance, "Kapazität"},
    {sigrokmq::kSeriesResistance, "Widerstand"},
    {sigrokmq::kDissipationFactor, "Verlustfaktor"},
    {sigrokmq::kQualityFactor, "Gütefaktor"},
    {sigrokmq::kPhaseAngle, "Phasenwinkel"},
    {sigrokmq::kDifference, "Differenz"},
    {sigrokmq::kCount, "Anzahl"},
    {sigrokmq::kPowerFactor, "Leistungsfaktor"},
    {sigrokmq::kApparentPower, "Scheinleistung"},
    {sigrokmq::kMass, "Masse"},
    {sigrokmq::kHarmonicRatio, "Oberschwingungsanteil"},
};

// Units without a prefix can reach the exponent form here: 1234567 gives "1.23457e+06".
QString zahl(double wert)
{
    // Format 'g' with 6 significant digits as readingText(); never "-0".
    return QString::number(wert == 0 ? 0.0 : wert, 'g', 6);
}

} // namespace

QString sigrokEinheit(int unit)
{
    const EinheitText *e = einheitText(unit);
    return e ? QString::fromUtf8(e->text) : QString();
}

QString sigrokGroesse(int mq)
{
    for (const GroesseText &g : kGroessen)
        if (g.mq == mq)
            return QString::fromUtf8(g.name);
    return QStringLiteral("Messwert");
}

QString sigrokArt(quint64 mqflags)
{
    QStringList teile;
    // Both bits are taken together first, so that a mixed reading gives the single word "AC+DC"
    // and not two words.
    const bool ac = mqflags & sigrokflag::kAc, dc = mqflags & sigrokflag::kDc;
    if (ac && dc)
        teile << QStringLiteral("AC+DC");
    else if (ac)
        teile << QStringLiteral("AC");
    else if (dc)
        teile << QStringLiteral("DC");
    // The order of this list is the order of the words, whatever the bit values: kAc, kRms and
    // kHold give "AC RMS HOLD".
    const std::pair<quint64, const char *> weitere[] = {
        {sigrokflag::kRms, "RMS"}, {sigrokflag::kDiode, "Diode"}, {sigrokflag::kHold, "HOLD"},
        {sigrokflag::kMax, "MAX"}, {sigrokflag::kMin, "MIN"},     {sigrokflag::kRelative, "REL"},
        {sigrokflag::kAvg, "AVG"},
    };
    for (const auto &f : weitere)
        if (mqflags & f.first)
            teile << QString::fromLatin1(f.second);
    return teile.join(QLatin1Char(' '));
}

QString mitVorsatz(double wert, const QString &einheit)
{
    // Stays false for a text that is not in the table, so an unknown or empty unit never gets a
    // prefix.
    bool vorsatz = false;
    for (const EinheitText &e : kEinheiten)
        if (einheit == QString::fromUtf8(e.text))
            vorsatz = e.vorsatz;
    const QString trenner = einheit.isEmpty() ? QString() : QStringLiteral(" ");
    // Zero and non-finite values must leave here: the logarithm below would give no usable step
    // for them.
    if (!vorsatz || wert == 0 || !std::isfinite(wert))
        return zahl(wert) + trenner + einheit;
    // Prefixes from pico (10^-12) to giga (10^9), one per power of 1000.
    static const char *const vorsaetze[] = {"p", "n", "µ", "m", "", "k", "M", "G"};
    // The mantissa is rounded to 6 digits first: 999.9999 mV shows as 1 V.
    const double gerundet = zahl(wert).toDouble();
    // The step is the power of 1000, rounded down so that small values work too: 0.0123 has the
    // logarithm -1.91, a third of it is -0.64, which gives step -1, "m" and the mantissa 12.3.
    int stufe = int(std::floor(std::log10(std::fabs(gerundet)) / 3));
    // Keeps the index stufe + 4 within the eight prefixes. Beyond them the mantissa leaves the
    // usual range: 5e12 V shows as "5000 GV", 2e-15 V as "0.002 pV".
    stufe = qBound(-4, stufe, 3);
    const double mantisse = gerundet / std::pow(10.0, 3 * stufe);
    return zahl(mantisse) + trenner + QString::fromUtf8(vorsaetze[stufe + 4]) + einheit;
}

SigrokAblesung sigrokAblesung(int mq, int unit, quint64 mqflags, double wert, std::optional<int> nachkommastellen)
{
    SigrokAblesung a;
    a.einheit = sigrokEinheit(unit);
    a.art = sigrokArt(mqflags);
    a.groesse = sigrokGroesse(mq);
    // Returns with the value 0 and an empty display text; only unit, flags and quantity are
    // filled.
    if (std::isnan(wert)) {
        a.pruefung = FrameCheck::Invalid;
        return a;
    }
    // Must come before the rounding and the prefix. The sign is dropped, and the value stays 0, so
    // a caller has to look at pruefung before using it.
    if (std::isinf(wert)) {
        a.pruefung = FrameCheck::Overload;
        a.text = overloadText();
        return a;
    }
    // Beyond 15 decimals a double holds no more digits: rounding would
    // only cost range.
    if (nachkommastellen && *nachkommastellen >= -15 && *nachkommastellen <= 15) {
        // Negative decimals round to tens, hundreds and so on: with -2 the factor is 0.01 and 1234
        // becomes 1200. With 2 decimals a float's 1.2300000191 becomes 1.23.
        const double faktor = std::pow(10.0, *nachkommastellen);
        const double gerundet = std::round(wert * faktor) / faktor;
        // A very large value times the factor can overflow to infinity; the unrounded value is
        // then kept, so that the reading stays finite.
        if (std::isfinite(gerundet))
            wert = gerundet;
    }
    a.pruefung = FrameCheck::Reading;
    // Rounding can leave a negative zero, for example -0.0004 at 3 decimals; it is stored as plain
    // 0.
    a.wert = wert == 0 ? 0.0 : wert;
    // The text is made from the rounded value, so display and stored number start from the same
    // figure.
    a.text = mitVorsatz(a.wert, a.einheit);
    return a;
}

} // namespace measurement
