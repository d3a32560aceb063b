// The arithmetic of a running measurement without widgets: the X value of a
// tick, the rows of the list of values and reading them back, and the time
// the constant-flow burette needs for 100 ml.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace measurement {

/// X value of a tick.
///
/// @param vergangenMs   milliseconds since the start of the measurement
/// @param messintervall tick period in seconds; the tick run at the start and
///                      the first timer tick both give 0
/// @param gleichlauf    constant-flow burette: the time becomes a volume
/// @param zeit100ml     seconds the burette needs for 100 ml, with decimals (> 0 when
///                      @p gleichlauf is set)
///
/// @return seconds since the start minus one interval, never negative; with
///         @p gleichlauf the ml added in that time: 100 / zeit100ml × seconds.
double tickX(qint64 vergangenMs, int messintervall, bool gleichlauf, double zeit100ml);

/// A value as the recording keeps it: its text with 6 significant digits
/// read back, so that the curve holds exactly what the list of values shows.
///
/// @return for 1.23456789 the value 1.23457
double sechsStellen(double wert);

/// Text of a recorded number: format 'g' with 6 significant digits, C locale.
QString messText(double wert);

/// One row of the list of values of a recording: "12. 3.5/7.01".
QString messzeile(int nummer, const QString &xText, const QString &yText);

struct Messpunkt
{
    double x = 0;
    double y = 0;
};

/// Reads a row of the list of values back: X is the text between the first
/// blank and the first "/", Y the text after that "/", each read by
/// zahlOderNull() (a decimal comma counts as a point, a text that is no
/// number as 0).
///
/// @return the pair; nothing for a row without blank or "/".
std::optional<Messpunkt> zeileLesen(const QString &zeile);

/// The rows of a recording read back in order; rows that are not value rows
/// are skipped.
QVector<Messpunkt> zeilenLesen(const QStringList &zeilen);

/// Longest 100-ml time taken, in seconds (one day).
constexpr int kMaxZeit100ml = 86400;

/// Time the constant-flow burette needs for 100 ml, as typed.
struct Zeit100ml
{
    QString text;                   ///< the seconds as read when taken, else the text as typed
    std::optional<double> sekunden; ///< 1 .. kMaxZeit100ml; nothing when refused
};

/// Reads the typed 100-ml time by zahlLesen(), decimals included: "120,5"
/// gives 120.5, "1,5e3" 1500; "Zeit in sec", "0", "0,5" and "-5" give
/// nothing.
Zeit100ml zeit100mlLesen(const QString &eingabe);

/// How long a meter may send no valid frame before a running measurement
/// counts it as silent: three measuring intervals, at least 3 s.
///
/// @param messintervall tick period in seconds
///
/// @return milliseconds
qint64 stilleGrenzeMs(int messintervall);

/// Whether the meter counts as silent.
///
/// @param seitLetztemWertMs milliseconds since the latest valid frame (a
///        reading or an overload) arrived, or since the port was opened
///        when none has arrived yet
///
/// @return true from stilleGrenzeMs() on
bool geraetStumm(qint64 seitLetztemWertMs, int messintervall);

} // namespace measurement
