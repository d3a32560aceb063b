// Texts about the loaded curves: the curve infos (counts and value ranges of
// each curve, also the tool tip of the "Infos" button) and the info texts of
// the series ("Informationen zur Messreihe").
#pragma once

#include "data/textdatei.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace data {

/**
 * @brief Colour word of a curve by its position: 1 "blau", 2 "grün",
 * 3 "hellblau", 4 "hellgrün"; "" for any other number.
 */
QString kurvenFarbwort(int kurve);

/**
 * @brief The curve infos text.
 *
 * "Anzahl Messkurven: " n "\n", "Anzahl Messwerte: " count "\n", then per
 * curve k "Kurve k (colour): Messwertnr. s+1 bis e+1" with (s, e) its pair
 * in kurvenBereiche, the last curve's exclusive end reduced by 1; every curve
 * line but the last ends with "\n". A curve without a complete pair in
 * kurvenBereiche gets no line.
 *
 * @param kurvenAnzahl `kurvenAnzahl`
 * @param messungLaeuft a live measurement runs: it counts one curve less
 * @param wertAnzahl number of X values held
 * @param kurvenBereiche `kurvenBereiche`: start, end per curve
 */
QString kurvenInfosText(int kurvenAnzahl, bool messungLaeuft, int wertAnzahl,
                        const QVector<int> &kurvenBereiche);

/**
 * @brief The information box "Informationen zur Messreihe" / "Informationen
 * zu den Messreihen" with the info text of each curve.
 *
 * One line per curve, "Kurve k (colour): " + its info text. After curve 2,
 * when curve 1's info holds "2-Kanalmessung" and zusatzinfos is given,
 * "\n\nZusatzinfos: " + zusatzinfos follows. One curve with an empty info
 * text gives "Es liegen keine Informationen\nzur Messreihe vor!".
 *
 * @param kurvenAnzahl number of curves
 * @param kurvenInfos `kurvenInfos` (missing entries count as empty)
 * @param zusatzinfos content of the additional-info file, if it exists
 *        (ladeZusatzinfos())
 *
 * @return title and text of the box, or nothing without curves (then the
 *         no-data warning applies).
 */
std::optional<Meldung> infosMessreihe(int kurvenAnzahl, const QStringList &kurvenInfos,
                                      const std::optional<QString> &zusatzinfos);

} // namespace data
