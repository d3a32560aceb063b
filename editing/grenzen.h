// Axis limits, units and the time-to-volume conversion: the one-step rule of
// the scaling sliders, the 100 ml time of a constant-flow burette and the
// conversion of seconds into millilitres, and the unit shown on a label.
#pragma once

#include <QString>
#include <QVector>

#include <optional>

namespace editing {

/// Lower and upper limit of one axis.
struct Bereich
{
    double min = 0.0, max = 0.0;
};

/**
 * @brief Direction of one slider change.
 *
 * @param gemerkt the last applied position
 * @param neu the new position (−60 to 60)
 *
 * @return +1 to narrow (neu above gemerkt), −1 to widen (below), 0 for no
 *         change; a new position 0 is never applied and gives 0 as well.
 */
int schieberRichtung(int gemerkt, int neu);

/**
 * @brief One slider step: narrowing moves both limits inwards by @p schritt,
 * widening outwards.
 *
 * @param b the current limits
 * @param richtung from schieberRichtung()
 * @param schritt 1 for the X axis, 0.1 × the remembered upper limit for Y
 *
 * @return the new limits; nothing when the step would bring the lower limit
 *         to or above the upper one (the axis would be mirrored or have no
 *         width), or when richtung is 0.
 */
std::optional<Bereich> schieberSchritt(Bereich b, int richtung, double schritt);

/**
 * @brief The 100 ml time entered for a constant-flow burette.
 *
 * The text is read by zahlLesen(), decimals included ("40,5" is 40.5 s).
 *
 * @return the seconds; nothing when the text is no number or it is 0 or
 *         less.
 */
std::optional<double> zeit100mlLesen(const QString &text);

/// X values in seconds converted to ml: x · 100 / zeit100ml.
QVector<double> sekundenInMl(const QVector<double> &x, double zeit100ml);

/**
 * @brief The unit a label shows: the text after the first ">" up to the
 * closing "</font>", or the whole text when it has no tags. A slash inside
 * the unit ("mol/l") belongs to it.
 */
QString einheitAusLabel(const QString &labelText);

} // namespace editing
