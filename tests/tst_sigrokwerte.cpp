// libsigrok's readings in the program's words: the mirrored enum values
// against libsigrok's own header, and a table of quantities, units, flags
// and values (overload, negative, prefixes, rounding to the shown digits).
#include <QtTest>

#include "measurement/sigrokwahl.h"
#include "measurement/sigrokwerte.h"

#include <libsigrok/libsigrok.h>

#include <cmath>
#include <limits>

using namespace measurement;

// Checks, row by row, how libsigrok readings, flags and driver names become the program's own
// values and texts. Most tests come in pairs: the slot ending in _data fills a table, then Qt Test
// calls its partner once per row, and QFETCH reads the columns by name. Column names and types
// must therefore agree in both halves. wahlDatei has no table and runs once. The class holds no
// data, so no test depends on another having run. The metatype declarations let FrameCheck and
// std::optional<int> serve as column types.
Q_DECLARE_METATYPE(measurement::FrameCheck)
Q_DECLARE_METATYPE(std::optional<int>)

class TestSigrokwerte : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs the slots by name alone. Renaming one half without the other leaves the test
    // without its table, and its QFETCH calls then fail.
    void konstanten_data();
    void konstanten();
    void ablesung_data();
    void ablesung();
    void art_data();
    void art();
    void treiberAusName_data();
    void treiberAusName();
    void wahlDatei();
};

void TestSigrokwerte::konstanten_data()
{
    QTest::addColumn<qint64>("gespiegelt");
    QTest::addColumn<qint64>("libsigrok");
    // Both sides are widened to qint64 here because a table column accepts exactly its declared
    // type; streaming a raw enum value into the row would not match.
    const std::pair<const char *, std::pair<qint64, qint64>> zeilen[] = {
        {"MQ Spannung", {sigrokmq::kVoltage, SR_MQ_VOLTAGE}},
        {"MQ Strom", {sigrokmq::kCurrent, SR_MQ_CURRENT}},
        {"MQ Widerstand", {sigrokmq::kResistance, SR_MQ_RESISTANCE}},
        {"MQ Kapazität", {sigrokmq::kCapacitance, SR_MQ_CAPACITANCE}},
        {"MQ Temperatur", {sigrokmq::kTemperature, SR_MQ_TEMPERATURE}},
        {"MQ Frequenz", {sigrokmq::kFrequency, SR_MQ_FREQUENCY}},
        {"MQ Tastverhältnis", {sigrokmq::kDutyCycle, SR_MQ_DUTY_CYCLE}},
        {"MQ Durchgang", {sigrokmq::kContinuity, SR_MQ_CONTINUITY}},
        {"MQ Pulsbreite", {sigrokmq::kPulseWidth, SR_MQ_PULSE_WIDTH}},
        {"MQ Leitwert", {sigrokmq::kConductance, SR_MQ_CONDUCTANCE}},
        {"MQ Leistung", {sigrokmq::kPower, SR_MQ_POWER}},
        {"MQ Verstärkung", {sigrokmq::kGain, SR_MQ_GAIN}},
        {"MQ Schalldruck", {sigrokmq::kSoundPressureLevel, SR_MQ_SOUND_PRESSURE_LEVEL}},
        {"MQ CO", {sigrokmq::kCarbonMonoxide, SR_MQ_CARBON_MONOXIDE}},
        {"MQ Luftfeuchte", {sigrokmq::kRelativeHumidity, SR_MQ_RELATIVE_HUMIDITY}},
        {"MQ Zeit", {sigrokmq::kTime, SR_MQ_TIME}},
        {"MQ Wind", {sigrokmq::kWindSpeed, SR_MQ_WIND_SPEED}},
        {"MQ Druck", {sigrokmq::kPressure, SR_MQ_PRESSURE}},
        {"MQ L parallel", {sigrokmq::kParallelInductance, SR_MQ_PARALLEL_INDUCTANCE}},
        {"MQ C parallel", {sigrokmq::kParallelCapacitance, SR_MQ_PARALLEL_CAPACITANCE}},
        {"MQ R parallel", {sigrokmq::kParallelResistance, SR_MQ_PARALLEL_RESISTANCE}},
        {"MQ L seriell", {sigrokmq::kSeriesInductance, SR_MQ_SERIES_INDUCTANCE}},
        {"MQ C seriell", {sigrokmq::kSeriesCapacitance, SR_MQ_SERIES_CAPACITANCE}},
        {"MQ R seriell", {sigrokmq::kSeriesResistance, SR_MQ_SERIES_RESISTANCE}},
        {"MQ Verlustfaktor", {sigrokmq::kDissipationFactor, SR_MQ_DISSIPATION_FACTOR}},
        {"MQ Güte", {sigrokmq::kQualityFactor, SR_MQ_QUALITY_FACTOR}},
        {"MQ Phase", {sigrokmq::kPhaseAngle, SR_MQ_PHASE_ANGLE}},
        {"MQ Differenz", {sigrokmq::kDifference, SR_MQ_DIFFERENCE}},
        {"MQ Anzahl", {sigrokmq::kCount, SR_MQ_COUNT}},
        {"MQ Leistungsfaktor", {sigrokmq::kPowerFactor, SR_MQ_POWER_FACTOR}},
        {"MQ Scheinleistung", {sigrokmq::kApparentPower, SR_MQ_APPARENT_POWER}},
        {"MQ Masse", {sigrokmq::kMass, SR_MQ_MASS}},
        {"MQ Oberschwingung", {sigrokmq::kHarmonicRatio, SR_MQ_HARMONIC_RATIO}},
        {"Einheit V", {sigrokunit::kVolt, SR_UNIT_VOLT}},
        {"Einheit A", {sigrokunit::kAmpere, SR_UNIT_AMPERE}},
        {"Einheit Ohm", {sigrokunit::kOhm, SR_UNIT_OHM}},
        {"Einheit F", {sigrokunit::kFarad, SR_UNIT_FARAD}},
        {"Einheit K", {sigrokunit::kKelvin, SR_UNIT_KELVIN}},
        {"Einheit °C", {sigrokunit::kCelsius, SR_UNIT_CELSIUS}},
        {"Einheit °F", {sigrokunit::kFahrenheit, SR_UNIT_FAHRENHEIT}},
        {"Einheit Hz", {sigrokunit::kHertz, SR_UNIT_HERTZ}},
        {"Einheit %", {sigrokunit::kPercentage, SR_UNIT_PERCENTAGE}},
        {"Einheit bool", {sigrokunit::kBoolean, SR_UNIT_BOOLEAN}},
        {"Einheit s", {sigrokunit::kSecond, SR_UNIT_SECOND}},
        {"Einheit S", {sigrokunit::kSiemens, SR_UNIT_SIEMENS}},
        {"Einheit dBm", {sigrokunit::kDecibelMw, SR_UNIT_DECIBEL_MW}},
        {"Einheit dBV", {sigrokunit::kDecibelVolt, SR_UNIT_DECIBEL_VOLT}},
        {"Einheit ohne", {sigrokunit::kUnitless, SR_UNIT_UNITLESS}},
        {"Einheit dB SPL", {sigrokunit::kDecibelSpl, SR_UNIT_DECIBEL_SPL}},
        {"Einheit Konzentration", {sigrokunit::kConcentration, SR_UNIT_CONCENTRATION}},
        {"Einheit U/min", {sigrokunit::kRevolutionsPerMinute, SR_UNIT_REVOLUTIONS_PER_MINUTE}},
        {"Einheit VA", {sigrokunit::kVoltAmpere, SR_UNIT_VOLT_AMPERE}},
        {"Einheit W", {sigrokunit::kWatt, SR_UNIT_WATT}},
        {"Einheit Wh", {sigrokunit::kWattHour, SR_UNIT_WATT_HOUR}},
        {"Einheit m/s", {sigrokunit::kMeterSecond, SR_UNIT_METER_SECOND}},
        {"Einheit hPa", {sigrokunit::kHectopascal, SR_UNIT_HECTOPASCAL}},
        {"Einheit %rF", {sigrokunit::kHumidity293K, SR_UNIT_HUMIDITY_293K}},
        {"Einheit Grad", {sigrokunit::kDegree, SR_UNIT_DEGREE}},
        {"Einheit H", {sigrokunit::kHenry, SR_UNIT_HENRY}},
        {"Einheit g", {sigrokunit::kGram, SR_UNIT_GRAM}},
        {"Einheit Stück", {sigrokunit::kPiece, SR_UNIT_PIECE}},
        {"Flag AC", {qint64(sigrokflag::kAc), SR_MQFLAG_AC}},
        {"Flag DC", {qint64(sigrokflag::kDc), SR_MQFLAG_DC}},
        {"Flag RMS", {qint64(sigrokflag::kRms), SR_MQFLAG_RMS}},
        {"Flag Diode", {qint64(sigrokflag::kDiode), SR_MQFLAG_DIODE}},
        {"Flag HOLD", {qint64(sigrokflag::kHold), SR_MQFLAG_HOLD}},
        {"Flag MAX", {qint64(sigrokflag::kMax), SR_MQFLAG_MAX}},
        {"Flag MIN", {qint64(sigrokflag::kMin), SR_MQFLAG_MIN}},
        {"Flag Autorange", {qint64(sigrokflag::kAutorange), SR_MQFLAG_AUTORANGE}},
        {"Flag REL", {qint64(sigrokflag::kRelative), SR_MQFLAG_RELATIVE}},
        {"Flag AVG", {qint64(sigrokflag::kAvg), SR_MQFLAG_AVG}},
    };
    // The row name is what a failure report shows. A newly mirrored constant is unchecked until it
    // gets its own row above.
    for (const auto &z : zeilen)
        QTest::newRow(z.first) << z.second.first << z.second.second;
}

void TestSigrokwerte::konstanten()
{
    QFETCH(qint64, gespiegelt);
    QFETCH(qint64, libsigrok);
    // Mirrored value first, libsigrok's second: QCOMPARE reports them as actual and expected, so
    // the header counts as the truth. It needs both arguments to have the same type.
    QCOMPARE(gespiegelt, libsigrok);
}

void TestSigrokwerte::ablesung_data()
{
    // The first five columns are the input of sigrokAblesung, the last five the expected result.
    // Rows are streamed in exactly this order and with exactly these types, hence the qint64(0)
    // for no flags and 1500.0 rather than 1500.
    QTest::addColumn<int>("mq");
    QTest::addColumn<int>("unit");
    QTest::addColumn<qint64>("flags");
    QTest::addColumn<double>("wert");
    QTest::addColumn<std::optional<int>>("stellen");
    QTest::addColumn<FrameCheck>("pruefung");
    QTest::addColumn<double>("soll");
    QTest::addColumn<QString>("einheit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("groesse");

    // A typed empty optional, since the column takes std::optional<int> and a bare std::nullopt
    // would not match. It means that no number of digits is given.
    const std::optional<int> ohne;
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    using namespace sigrokmq;
    using namespace sigrokunit;
    QTest::newRow("Gleichspannung") << kVoltage << kVolt << qint64(SR_MQFLAG_DC) << 1.234 << ohne
                                    << FrameCheck::Reading << 1.234 << "V" << "1.234 V" << "Spannung";
    // The value stays in the base unit and only the text gets a prefix: -0.0123 V is kept, while
    // the text shows -0.0123 * 1000 = -12.3 mV.
    QTest::newRow("Millivolt negativ") << kVoltage << kVolt << qint64(SR_MQFLAG_DC) << -0.0123 << ohne
                                       << FrameCheck::Reading << -0.0123 << "V" << "-12.3 mV" << "Spannung";
    // The text is scaled by a million, 4.7e-5 A giving 47 µA. The AC and RMS flags leave number
    // and unit untouched; their wording is tested in art.
    QTest::newRow("Mikroampere") << kCurrent << kAmpere << qint64(SR_MQFLAG_AC | SR_MQFLAG_RMS) << 4.7e-5 << ohne
                                 << FrameCheck::Reading << 4.7e-5 << "A" << "47 µA" << "Strom";
    QTest::newRow("Kiloohm") << kResistance << kOhm << qint64(0) << 1500.0 << ohne << FrameCheck::Reading << 1500.0
                             << "Ω" << "1.5 kΩ" << "Widerstand";
    QTest::newRow("Megaohm") << kResistance << kOhm << qint64(0) << 2.2e6 << ohne << FrameCheck::Reading << 2.2e6
                             << "Ω" << "2.2 MΩ" << "Widerstand";
    QTest::newRow("Nanofarad") << kCapacitance << kFarad << qint64(0) << 2.2e-9 << ohne << FrameCheck::Reading
                               << 2.2e-9 << "F" << "2.2 nF" << "Kapazität";
    // Temperatures take no prefix, however large: 1500.5 must not turn into 1.5005 k°C. The next
    // row checks the same below one, where -0.25 must not become -250 m°C.
    QTest::newRow("Celsius ohne Vorsatz") << kTemperature << kCelsius << qint64(0) << 1500.5 << ohne
                                          << FrameCheck::Reading << 1500.5 << "°C" << "1500.5 °C" << "Temperatur";
    QTest::newRow("Celsius unter null") << kTemperature << kCelsius << qint64(0) << -0.25 << ohne
                                        << FrameCheck::Reading << -0.25 << "°C" << "-0.25 °C" << "Temperatur";
    QTest::newRow("Leitwert Millisiemens") << kConductance << kSiemens << qint64(0) << 0.00135 << ohne
                                           << FrameCheck::Reading << 0.00135 << "S" << "1.35 mS" << "Leitwert";
    QTest::newRow("Frequenz kHz") << kFrequency << kHertz << qint64(0) << 50000.0 << ohne << FrameCheck::Reading
                                  << 50000.0 << "Hz" << "50 kHz" << "Frequenz";
    // A percentage is taken as it comes: no prefix, and no multiplication by 100.
    QTest::newRow("Prozent") << kDutyCycle << kPercentage << qint64(0) << 0.5 << ohne << FrameCheck::Reading << 0.5
                             << "%" << "0.5 %" << "Tastverhältnis";
    // Negative zero must come out as plain zero. Comparing numbers cannot tell the two apart, so
    // ablesung tests the sign bit separately, and the text must carry no minus.
    QTest::newRow("Null ohne Vorsatz") << kVoltage << kVolt << qint64(SR_MQFLAG_DC) << -0.0 << ohne
                                       << FrameCheck::Reading << 0.0 << "V" << "0 V" << "Spannung";
    // 0.9999999 V is 999.9999 mV, which would round to 1000 mV at the shown digits. The prefix has
    // to follow the rounded number, giving 1 V, while the value itself stays unrounded.
    QTest::newRow("Rundung auf 999,9999 mV") << kVoltage << kVolt << qint64(0) << 0.9999999 << ohne
                                             << FrameCheck::Reading << 0.9999999 << "V" << "1 V" << "Spannung";
    // 1.234f widened to double is about 1.23399997. That is off by some 3e-8, far beyond the
    // tolerance in ablesung, so the row passes only if the value itself is rounded to three
    // decimals.
    QTest::newRow("float auf 3 Stellen") << kVoltage << kVolt << qint64(0) << double(1.234f) << std::optional<int>(3)
                                         << FrameCheck::Reading << 1.234 << "V" << "1.234 V" << "Spannung";
    // A negative count rounds left of the decimal point: -1 means tens, so 1234 becomes 1230 in
    // the value and 1.23 kΩ in the text.
    QTest::newRow("negative Stellen") << kResistance << kOhm << qint64(0) << 1234.0 << std::optional<int>(-1)
                                      << FrameCheck::Reading << 1230.0 << "Ω" << "1.23 kΩ" << "Widerstand";
    // Infinity marks an overload: the value becomes 0 and the text OL, but unit and quantity are
    // kept.
    QTest::newRow("Überlauf") << kVoltage << kVolt << qint64(SR_MQFLAG_DC) << inf << ohne << FrameCheck::Overload
                              << 0.0 << "V" << "OL" << "Spannung";
    // The sign of the infinity is dropped, and a given number of digits changes nothing about the
    // OL text.
    QTest::newRow("Überlauf negativ") << kResistance << kOhm << qint64(0) << -inf << std::optional<int>(2)
                                      << FrameCheck::Overload << 0.0 << "Ω" << "OL" << "Widerstand";
    // NaN gives Invalid with an empty text. The value has to be 0 and not NaN, because a NaN would
    // fail the tolerance check in ablesung.
    QTest::newRow("kein Wert") << kVoltage << kVolt << qint64(0) << nan << ohne << FrameCheck::Invalid << 0.0 << "V"
                               << "" << "Spannung";
    // With an empty unit the text is the bare number, without a trailing space.
    QTest::newRow("Zahl ohne Einheit") << kCount << kUnitless << qint64(0) << 12.0 << ohne << FrameCheck::Reading
                                       << 12.0 << "" << "12" << "Anzahl";
    // Codes outside the known ones still give a valid reading: the quantity falls back to Messwert
    // and the unit stays empty.
    QTest::newRow("unbekannte Größe und Einheit") << 99999 << 99999 << qint64(0) << 3.0 << ohne
                                                  << FrameCheck::Reading << 3.0 << "" << "3" << "Messwert";
}

void TestSigrokwerte::ablesung()
{
    QFETCH(int, mq);
    QFETCH(int, unit);
    QFETCH(qint64, flags);
    QFETCH(double, wert);
    QFETCH(std::optional<int>, stellen);
    QFETCH(FrameCheck, pruefung);
    QFETCH(double, soll);
    QFETCH(QString, einheit);
    QFETCH(QString, text);
    QFETCH(QString, groesse);
    const SigrokAblesung a = sigrokAblesung(mq, unit, quint64(flags), wert, stellen);
    QCOMPARE(a.pruefung, pruefung);
    // The tolerance is relative: for 1500 it is 1.5e-9, and for an expected 0 it is 0, so overload
    // and invalid rows need an exact zero. On failure 17 significant digits are printed, enough to
    // tell any two doubles apart.
    QVERIFY2(qAbs(a.wert - soll) <= qAbs(soll) * 1e-12, qPrintable(QString::number(a.wert, 'g', 17)));
    // Fails only for negative zero; real negative values pass through the second condition.
    QVERIFY(!std::signbit(a.wert) || a.wert != 0);
    QCOMPARE(a.einheit, einheit);
    QCOMPARE(a.text, text);
    QCOMPARE(a.groesse, groesse);
}

void TestSigrokwerte::art_data()
{
    QTest::addColumn<qint64>("flags");
    QTest::addColumn<QString>("art");
    QTest::newRow("keine") << qint64(0) << "";
    QTest::newRow("DC, Bereichsautomatik verschwiegen") << qint64(SR_MQFLAG_DC | SR_MQFLAG_AUTORANGE) << "DC";
    QTest::newRow("AC RMS") << qint64(SR_MQFLAG_AC | SR_MQFLAG_RMS) << "AC RMS";
    // AC and DC together are joined by a plus sign, whereas other parts are separated by a space.
    QTest::newRow("AC und DC") << qint64(SR_MQFLAG_AC | SR_MQFLAG_DC) << "AC+DC";
    QTest::newRow("Diode gehalten") << qint64(SR_MQFLAG_DIODE | SR_MQFLAG_HOLD) << "Diode HOLD";
    // The bits carry no order, so the sequence MAX MIN REL AVG comes from sigrokArt itself and is
    // part of the expectation.
    QTest::newRow("Min Max Relativ Mittel")
        << qint64(SR_MQFLAG_MAX | SR_MQFLAG_MIN | SR_MQFLAG_RELATIVE | SR_MQFLAG_AVG) << "MAX MIN REL AVG";
}

void TestSigrokwerte::art()
{
    QFETCH(qint64, flags);
    QFETCH(QString, art);
    QCOMPARE(sigrokArt(quint64(flags)), art);
    // The same flags go through a complete reading as well, so that its art cannot drift from what
    // sigrokArt returns.
    QCOMPARE(sigrokAblesung(sigrokmq::kVoltage, sigrokunit::kVolt, quint64(flags), 1.0).art, art);
}

void TestSigrokwerte::treiberAusName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("treiber"); // empty: no libsigrok meter
    // The name is built by sigrokParameter instead of being typed in, so the row checks the round
    // trip from driver to device name and back. A change of the name format has to be made on both
    // sides.
    QTest::newRow("Demo") << sigrokParameter({"demo", "Demo driver and pattern generator", "USB"}).geraetName
                          << "demo";
    // The long name brings its own parentheses, which must not be taken for the part that holds
    // the driver.
    QTest::newRow("Langname mit Klammern")
        << sigrokParameter({"uni-t-ut61e", "UNI-T UT61E (Kabel UT-D04)", "USB"}).geraetName << "uni-t-ut61e";
    QTest::newRow("ohne Langname") << sigrokParameter({"fluke-dmm", "", "/dev/ttyUSB0"}).geraetName << "fluke-dmm";
    QTest::newRow("eingebautes Gerät") << "Voltcraft VC-820" << "";
    // The form fits, but a driver name contains no space, so this counts as a device name without
    // a driver.
    QTest::newRow("eigene Eingabe mit Klammer") << "Mein Gerät (libsigrok: zwei Wörter)" << "";
    QTest::newRow("abgeschnitten") << "X (libsigrok: demo" << "";
    QTest::newRow("leerer Treiber") << "X (libsigrok: )" << "";
}

void TestSigrokwerte::treiberAusName()
{
    QFETCH(QString, name);
    QFETCH(QString, treiber);
    const auto t = sigrokTreiberAus(name);
    QCOMPARE(t.value_or(QString()), treiber);
    // Tells a missing driver from a present but empty one. For the empty-driver row the comparison
    // above would accept both, since value_or turns a missing result into an empty string.
    QCOMPARE(bool(t), !treiber.isEmpty());
}

void TestSigrokwerte::wahlDatei()
{
    // The choice comes back from its file; a name with a line break stays one line.
    const SigrokWahl w{"uni-t-ut61e", "UNI-T\nUT61E", "/dev/ttyUSB0"};
    // If reading fails, the default choice makes the comparisons below fail, instead of an empty
    // optional being dereferenced.
    const SigrokWahl zurueck = sigrokWahlLesen(sigrokWahlText(w).toUtf8()).value_or(SigrokWahl{});
    QCOMPARE(zurueck.treiber, w.treiber);
    QCOMPARE(zurueck.verbindung, w.verbindung);
    // The connection follows the name in the file. If the break were written as it is, the second
    // half of the name would be read as the connection instead of USB.
    const SigrokWahl umbruch{"demo", QStringLiteral("Demo\ngerät"), "USB"};
    QCOMPARE(sigrokWahlLesen(sigrokWahlText(umbruch).toUtf8())->verbindung, QStringLiteral("USB"));
    QVERIFY(!sigrokWahlLesen(QByteArray()));
    // Three complete lines, yet the whole choice is rejected because the driver contains a space.
    QVERIFY(!sigrokWahlLesen("zwei wörter\nx\nUSB\n"));
    // The driver line alone is enough, even with a Windows line ending; the missing connection
    // reads as empty.
    QCOMPARE(sigrokWahlLesen("demo\r\n")->verbindung, QString());
    // The parameters send nothing: the driver asks its meter itself.
    const Wandlerparameter p = sigrokParameter(w);
    QCOMPARE(p.sendezeichen, QStringLiteral("-"));
    QVERIFY(sendefelderVerbergen(p));
}

// Starts a QCoreApplication without a GUI, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSigrokwerte)
#include "tst_sigrokwerte.moc"
