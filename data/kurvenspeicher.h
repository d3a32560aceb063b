// The curve store: up to four curves back to back in shared value lists,
// with their units, info texts, hidden flags, the values as first loaded, the
// two-channel buffers and the plot's axis limits and pixel caches.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>
#include <utility>

namespace data {

enum class Extrem { Min, Max };

/// The unit of a curve whose file or meter names none.
inline const QString keineEinheit = QStringLiteral("---");

/// Smallest or largest value of @p liste.
///
/// @param liste at least one value
/// @param modus Extrem::Min or Extrem::Max
///
/// @return the extreme value; 0 for an empty list.
double extremwert(const QVector<double> &liste, Extrem modus);

/// Index of the curve (0 to 3) that holds value @p index, from flat
/// start/end pairs whose last end is exclusive and every other end inclusive.
///
/// @return the curve index, or -1 when no range holds @p index.
int kurveVonIndex(const QVector<int> &kurvenBereiche, int index);

/// First index and the index after the last of curve @p kurve (0 to 3) in
/// the value lists, from the same start/end pairs.
///
/// @return {0, 0} when the pairs hold no such curve.
std::pair<int, int> kurvenSpanne(const QVector<int> &kurvenBereiche, int kurve);

/// A stretch of consecutive values that all belong to one curve.
struct Kurvenabschnitt
{
    int von = 0;    ///< first index
    int bis = 0;    ///< index after the last
    int kurve = 0;  ///< 0-based curve
};

/// The values 0 to @p anzahl − 1 cut into stretches of one curve each, in
/// index order, with the curve of every index as kurveVonIndex() gives it
/// (the first range that holds it); indices in no range are left out. Two
/// stretches of the same curve follow each other only with a gap between.
QVector<Kurvenabschnitt> kurvenAbschnitte(const QVector<int> &kurvenBereiche, int anzahl);

class Kurvenspeicher
{
public:
    static constexpr int maxKurven = 4;

    // Values of all curves, curve 1 first.
    QVector<double> xWerte, yWerte;
    // The values as loaded or recorded, for restoring.
    QVector<double> urXWerte, urYWerte;

    int wertAnzahl = 0;
    int kurvenAnzahl = 0;
    QVector<int> kurvenEnden;       // value count after each file read
    QVector<int> kurvenBereiche;    // start/end pairs, last end exclusive
    bool bereicheAktuell = false;
    int kurve1Ende = 0;             // two-curve split override after deletions
    int kurve2Start = 0;
    std::array<bool, maxKurven> kurveVerborgen{{false, false, false, false}};
    int verborgenAnzahl = 0;

    QStringList xEinheiten, yEinheiten, kurvenInfos;
    QString messInfos;
    // Texts of the X and Y unit labels that belong to urXWerte/urYWerte while
    // a change of units is in force (seconds to ml, X and Y swapped), so that
    // restoring the values restores their units too. Unset when nothing has
    // changed the units or when the values as loaded are replaced.
    std::optional<std::pair<QString, QString>> urEinheitenLabels;

    // Two-channel buffers and the Y units of channel 1 and 2.
    QVector<double> kanal1X, kanal1Y, kanal2X, kanal2Y;
    QStringList kanalEinheiten;

    bool messungLaeuft = false;
    bool zweiKanalModus = false;
    bool zweiKanalLaden = false;
    bool zweiKanalGespeichert = false;
    bool rechteYAchse = false;
    bool werteAngezeigt = false;

    // Axis limits of the plot, of the right axis and of curve 1 in right-axis mode.
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    double x2Min = 0, x2Max = 0, y2Min = 0, y2Max = 0;
    double k1XMin = 0, k1XMax = 0, k1YMin = 0, k1YMax = 0;
    QVector<double> k1XWerte, k1YWerte;
    // Pixel offsets of every shown value from the plot origin, filled by
    // the evaluations that work in pixels.
    QVector<double> pixelX, pixelY;
    // Counts the changes of the values other than appending (werteGeaendert()),
    // so that summaries of the values know when to start anew.
    quint64 werteStand = 0;

    /// To be called after every change of values, limits or axis mode
    /// other than appending values: empties the pixel caches and counts the change.
    void werteGeaendert();

    /// Sets xMin/xMax from @p xs and yMin/yMax from @p ys (both non-empty).
    void grenzenAusDaten(const QVector<double> &xs, const QVector<double> &ys);

    /// Rebuilds kurvenBereiche and kurvenAnzahl from kurvenEnden, or from the
    /// split override kurve1Ende/kurve2Start when that is set. What shows the
    /// curves learns of it through the two hooks below.
    void bereicheNeuBilden();

    /// Appends one curve read from a file and finishes it: the counts, the
    /// curve end, the limits from all data, emptied caches and ranges. An
    /// empty unit is entered as keineEinheit. A pair with a value that is
    /// not finite is left out.
    void kurveAnhaengen(const QVector<double> &xs, const QVector<double> &ys,
                        const QString &xEinheit, const QString &yEinheit, const QString &info);

    /// Appends recorded value number n (counted from 1, n = wertAnzahl + 1):
    /// one growing range, limits widened to include it.
    ///
    /// @return false, with the store unchanged, when x or y is not finite.
    bool messwertAnhaengen(double x, double y);

    /// Empties every list, count, flag and limit of the store; the flags of a
    /// running or two-channel measurement stay.
    void leeren();

    /// Number of curves as shown to the user: a running recording is not counted.
    int kurvenAnzahlSichtbar() const { return messungLaeuft ? kurvenAnzahl - 1 : kurvenAnzahl; }

protected:
    // Called before and after the ranges are rebuilt: the main window hides
    // the right Y axis first and shows the curve count afterwards.
    virtual void vorBereicheNeuBilden() {}
    virtual void nachBereicheNeuBilden() {}

public:
    virtual ~Kurvenspeicher() = default;
};

} // namespace data
