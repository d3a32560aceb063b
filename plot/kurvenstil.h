// Which curves are drawn as a line in the point style: computed curves (a
// simulation or a fitted simulation) hold many more points than a
// measurement, and their markers would cover the measured ones.
#pragma once

#include <QStringList>
#include <array>

namespace plot {

/// True for a curve whose info text marks it as computed: it contains
/// "(simul. Werte)" (pH simulation) or begins with "angepasste Simulation"
/// (fit of the simulation to a measurement), "geglättet (Savitzky-Golay" or
/// "1. Ableitung (Savitzky-Golay" / "2. Ableitung (Savitzky-Golay"
/// (smoothed curve, derivative).
bool berechneteKurve(const QString &kurvenInfo);

/// Per curve (0 to 3): drawn as a line instead of markers in "Punkte-Kurve".
/// Only when more than one curve is loaded; a computed curve on its own keeps
/// its markers, so that the evaluations can pick limits on it.
///
/// @param kurvenInfos the info text of every curve, in curve order
/// @param kurvenAnzahl number of curves loaded
std::array<bool, 4> linienKurven(const QStringList &kurvenInfos, int kurvenAnzahl);

} // namespace plot
