// A curve from a foreign file, complete: the value pairs taken from the
// preview table together with the units and info text of the file's header.
#pragma once

#include "data/fremdkopf.h"
#include "data/vorschau.h"

namespace data {

/// Everything a foreign file contributes to the curve store.
struct FremdKurve
{
    /// Units (new `xEinheitDatei`/`yEinheitDatei`), info text and file type.
    FremdKopf kopf;
    /// Value pairs and rows of the list of values.
    VorschauWerte werte;

    /// Set when no curve results; the store must then stay unchanged.
    const Meldung &fehler() const { return werte.fehler; }
    bool ok() const { return werte.ok(); }
};

/**
 * @brief The curve of a foreign file once the first X and the first Y cell
 * of its preview have been clicked.
 *
 * @param pfad path of the file (its extension selects the header rules)
 * @param tabelle rows of the preview (Vorschau::zeilen)
 * @param xZelle the clicked first X cell
 * @param yZelle the clicked first Y cell
 * @param vorhandeneZeilen rows already in the list of values
 *
 * @return header data and pairs (ladeFremdKopf(), for a CSV file csvKopf();
 *         werteAusVorschau()), or a
 *         German error from werteAusVorschau().
 */
FremdKurve ladeFremdKurve(const QString &pfad, const QVector<QStringList> &tabelle, Zelle xZelle,
                          Zelle yZelle, int vorhandeneZeilen);

} // namespace data
