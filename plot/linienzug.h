// The lines of the curves with as few strokes as give the same pixels: where
// consecutive values fall into one pixel column, their lines are vertical
// strokes in that column, and together they cover the column from the
// highest to the lowest of these values. So each run of values in one column
// becomes one vertical line plus the lines that enter and leave the column.
// For curves whose X never falls, a summary of the values (smallest and
// largest Y per block) finds the runs by searching, without visiting every
// value; a new value extends the summary instead of rebuilding it.
#pragma once

#include "plot/liniensegment.h"
#include "plot/punktlage.h"

#include <QVector>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <vector>

namespace plot {

/// Smallest and largest Y of blocks of values, and where X falls or a value
/// is not finite, kept up to date with the curve store.
class Spaltenauszug
{
public:
    /// Brings the summary up to @p x, @p y. Values appended since the last
    /// call are added; anything else (another @p stand, fewer values, other
    /// storage of the lists) builds it anew.
    ///
    /// @param stand count of the store's changes other than appending
    void aktualisieren(const QVector<double> &x, const QVector<double> &y, quint64 stand);

    /// True when the summary is of these very lists (their storage and
    /// length as at the last aktualisieren()).
    bool passtZu(const QVector<double> &x, const QVector<double> &y) const
    {
        return x.constData() == m_x && y.constData() == m_y && std::min(x.size(), y.size()) == m_anzahl;
    }

    /// True when over the values @p von to @p bis − 1 X never falls and every
    /// X and Y is finite (may also say false for a fall just before @p von).
    bool glatt(int von, int bis) const;

    /// Smallest and largest of @p y[von] to @p y[bis − 1] (von < bis, both
    /// within the values summarised), @p y being the list summarised.
    void yExtreme(const double *y, int von, int bis, double &min, double &max) const;

private:
    struct Block
    {
        double min, max;
    };
    void stufenErneuern(const double *y, int ab);

    // Stage 0: blocks of 64 values; stage s: blocks of 64 blocks of stage s − 1.
    std::vector<std::vector<Block>> m_stufen;
    std::vector<int> m_brueche;     // ascending: X below the one before, or X or Y not finite
    int m_anzahl = 0;
    quint64 m_stand = 0;
    const double *m_x = nullptr;
    const double *m_y = nullptr;
};

/// The lines of the plot for the pixel offsets in @p cache, with the same
/// pixels as one line per joined pair of values (linienSegmente(), drawn
/// with a pen 2 pixels wide without antialiasing), in store order: a run of
/// consecutive values of one curve in one pixel column gives one vertical
/// line from its highest to its lowest value; the lines between columns,
/// and every line to a value far outside the window, stay as they are.
QVector<Segment> spaltenLinien(const PixelCache &cache, const QVector<int> &kurvenBereiche,
                               const std::array<bool, 4> &kurveVerborgen, bool zweiKanal);

/// The same lines from the values, mapped by @p abbildung as pixelVersatz()
/// maps them. With @p auszug summarising these values, curves whose X never
/// falls are cut into columns by searching instead of value by value.
QVector<Segment> spaltenLinien(const QVector<double> &xWerte, const QVector<double> &yWerte,
                               const QVector<int> &kurvenBereiche,
                               const std::array<bool, 4> &kurveVerborgen, bool zweiKanal,
                               const Abbildung &abbildung, const Spaltenauszug *auszug = nullptr);

} // namespace plot
