// The values of a two-channel measurement, kept by the meter that measured
// them: each meter's ticks go into its own channel, and the values of both
// channels are handed on in pairs (channel 1, channel 2) for the list of
// values and the store, which show them alternately.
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

/// The k-th value of channel 1 and the k-th value of channel 2.
struct Messpaar
{
    KanalWert kanal1;
    KanalWert kanal2;
};

class ZweiKanalAufnahme
{
public:
    /// Forgets every value and reading.
    void leeren();

    /// A tick of the meter of @p kanal recorded (x, y). The value joins its
    /// own channel at once, whatever the other meter does; so with two
    /// different intervals, or one late tick, no value changes channel.
    ///
    /// @param kanal 1 or 2; any other number is ignored
    ///
    /// @return the pair this value completes: the oldest values of both
    ///         channels not yet handed on. Nothing while the other channel
    ///         has no value waiting.
    std::optional<Messpaar> tick(int kanal, double x, double y);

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

    /// Pairs handed on so far.
    int paare() const { return m_gepaart; }

private:
    std::array<QVector<double>, 2> m_x, m_y;
    std::array<std::optional<double>, 2> m_lesung;
    int m_gepaart = 0;
};

} // namespace measurement
