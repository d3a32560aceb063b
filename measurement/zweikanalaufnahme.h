// The values of a two-channel measurement, kept by the meter that measured
// them: each meter's ticks go into its own channel and are shown at once,
// in the order they arrive, whatever the other meter does. The Return-key
// variant records both channels together, one pair per press.
#pragma once

#include <QVector>

#include <array>
#include <optional>

namespace measurement {

/// One recorded value: X in seconds or ml, Y in the meter's unit.
struct KanalWert
{
    double x = 0;
    double y = 0;
};

/// One value of the timed recording as it is shown: its channel (1 or 2),
/// the value, and its running number among the values of both channels
/// (counted from 1, the number of its row in the list of values).
struct KanalEintrag
{
    int kanal = 1;
    KanalWert wert;
    int nummer = 0;
};

/// The value of channel 1 and of channel 2 recorded at one Return press.
struct Messpaar
{
    KanalWert kanal1;
    KanalWert kanal2;
};

/// How the curve store holds the recording: channel 1 as the first curve,
/// channel 2 behind it as the second, in the store's start/end pairs (every
/// end inclusive except the last, which is exclusive). A channel without
/// values is left out, so a single channel is one curve.
struct Kurvenlage
{
    QVector<double> x, y;
    QVector<int> bereiche;
    int kurven = 0;
    QVector<int> kanaele;       // the channel (1 or 2) of each curve
    QVector<int> kurvenEnden;   // value count after each curve but the last
};

class ZweiKanalAufnahme
{
public:
    /// Forgets every value and reading.
    void leeren();

    /// A tick of the meter of @p kanal recorded (x, y). The value joins its
    /// own channel and is to be shown at once: a meter with a longer
    /// interval, a late tick or a meter that has stopped never holds the
    /// other channel back.
    ///
    /// @param kanal 1 or 2; any other number is ignored
    ///
    /// @return the value with its channel and running number; nothing for
    ///         another channel number.
    std::optional<KanalEintrag> tick(int kanal, double x, double y);

    /// Return-key measurement: the ticks only keep the latest reading of
    /// each meter, the presses record.
    void lesung(int kanal, double y);

    /// Return-key measurement: the starting point (0, latest reading) of both
    /// channels, once each meter has given a reading.
    ///
    /// @return the pair when it is recorded now; nothing when it was recorded
    ///         before or a meter has given no reading yet.
    std::optional<Messpaar> startpunkt();

    /// Return-key measurement: one press adds @p volumenMl to the X of the
    /// last pair and records the latest reading of both meters there.
    ///
    /// @return the pair; nothing before the starting point.
    std::optional<Messpaar> taste(double volumenMl);

    /// X and Y values of channel 1 or 2 (empty for another number).
    QVector<double> x(int kanal) const;
    QVector<double> y(int kanal) const;

    /// The latest value of channel 1 or 2; nothing while it has none.
    std::optional<KanalWert> letzter(int kanal) const;

    /// Values of both channels recorded so far.
    int anzahl() const { return m_x[0].size() + m_x[1].size(); }

    /// Return-key measurement: pairs recorded so far, the starting point
    /// included (so the number of the latest press row).
    int paare() const { return m_gepaart; }

    /// The recording laid out as the curve store holds it.
    Kurvenlage kurvenlage() const;

private:
    void anhaengen(int kanal, double x, double y);

    std::array<QVector<double>, 2> m_x, m_y;
    std::array<std::optional<double>, 2> m_lesung;
    int m_gepaart = 0;
};

} // namespace measurement
