// The curves a recognised table loads as in one step: every proposed X/Y
// pair of every block with its units, and the text of the confirmation.
#pragma once

#include "data/tabellenerkennung.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace data {

/**
 * @brief True for the files the recogniser may load in one step: ".csv",
 * ".txt" without a companion ".par" file (those are parameter files), and
 * every extension no format claims. Native and instrument files keep their
 * readers.
 */
bool tabelleInEinemSchritt(const QString &pfad);

/// One curve a recognised table offers.
struct TabellenKurve
{
    QString xUeberschrift;  ///< heading of the X column as the file holds it
    QString yUeberschrift;  ///< heading of the Y column as the file holds it
    QString name;           ///< curve name with its run label ("Run 2: Temperatur")
    QString xEinheit;
    QString yEinheit;
    /// Rows where both cells hold a number; rows of a shorter run are left out.
    QVector<double> x;
    QVector<double> y;
};

/// Most curves one step offers, as many as the curve store holds.
constexpr int maxTabellenKurven = 4;

/**
 * @brief The curves of a recognised table, in file order (block by block),
 * at most maxTabellenKurven; a pair without any numeric row is left out.
 */
QVector<TabellenKurve> tabellenKurven(const TabellenErkennung &erkennung);

/**
 * @brief Text of the confirmation: "Spalte 'X' als X, 'Y' als Y" and, when
 * there are more curves, " — weitere Y-Spalten: 'Y2', 'Y3'".
 */
QString tabellenKurvenText(const QVector<TabellenKurve> &kurven);

/// Text of a curve's check box: its name and, when known, "(unit)".
QString tabellenKurveOption(const TabellenKurve &kurve);

/**
 * @brief The rows of the list of values of a curve: number (from
 * vorhandeneZeilen + 1), ". ", X and Y in 'g' format with up to 10 digits,
 * separated by "/".
 */
QStringList tabellenListenZeilen(const TabellenKurve &kurve, int vorhandeneZeilen);

} // namespace data
