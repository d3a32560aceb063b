// Ticks, grid lines and labels of the X axis and the Y axes of the plot, as
// plain geometry records that the painting code only has to draw.
#pragma once

#include <QLineF>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <Qt>

namespace plot {

/// One axis label.
struct AchsenText
{
    QString text;
    double wert = 0.0;              ///< the labelled value
    /// X labels: left end of the text's base line. Unused (null) for Y labels.
    QPoint grundlinie;
    /// Y labels: the box the text is aligned in. Null for X labels.
    QRect rechteck;
    /// Y labels: Qt::AlignRight (left axis) or Qt::AlignLeft (right axis); 0 for X labels.
    Qt::Alignment ausrichtung;
};

/// Everything one axis draws, in main-window pixels.
struct Achse
{
    QVector<QLineF> striche;        ///< solid tick marks
    QVector<QLineF> gitter;         ///< dotted grid lines
    QVector<AchsenText> texte;      ///< labels at every second tick
    int dezimalen = 2;
};

/// Decimals of the axis labels: 3 when the range @p obere − @p untere is
/// at most 1.5, otherwise 2. achsenTexte() adds more where labels would
/// otherwise read alike.
int achsenDezimalen(double untere, double obere);

/// Value of the label at step @p k (0..8) of an axis from @p untere to
/// @p obere: untere + k · (obere − untere) · 0.125, also where the range
/// itself exceeds the double range (limits near ±1.8e308).
double stufenWert(double untere, double obere, int k);

/// Texts of the labels @p werte of an axis with upper limit @p obere.
///
/// Starts with @p dezimalen decimals (achsenZahl()) and adds decimals until
/// neighbouring labels differ; where six significant digits cannot tell them
/// apart, the exponent form with as many digits as needed is used.
///
/// @param dezimalen in: the decimals to start with; out: the decimals used
///
/// @return one text per value.
QStringList achsenTexte(const QVector<double> &werte, double obere, int &dezimalen);

/// Text of label value @p v with @p d decimals: zahlText() while the axis'
/// upper limit @p obere is below 10000, otherwise the exponent form with
/// @p d decimals (e.g. "1.25E+04").
QString achsenZahl(double v, int d, double obere);

/// The X axis: nine ticks at 310 + k · 581/8 from y 448 to 456, dotted grid
/// lines at the seven inner ticks up to the top of the plot area, and labels
/// at k = 0, 2, 4, 6, 8 with the value untere + k · (obere − untere) / 8.
///
/// A range of zero width is widened like the value mapping (see spanne()).
///
/// @param zeilenVersatz pixels the label row lies below y 473 when the right
///        axis is shown (0 for the first row, 14 for the second)
/// @param untere lower limit, @param obere upper limit (value units)
/// @param rechteAchse the right Y axis is shown
///
/// @return ticks, grid lines and five labels with their base-line points.
Achse xAchse(int zeilenVersatz, double untere, double obere, bool rechteAchse);

/// A Y axis: nine ticks at y = 448 − k · 362/8 left of the plot area (and
/// right of it when the right axis is shown), dotted grid lines from
/// @p achseX to the right edge, and labels at k = 0, 2, 4, 6, 8 in boxes of
/// 80 × 16 pixels at x = @p textVersatz + @p achseX.
///
/// A range of zero width is widened like the value mapping (see spanne()).
///
/// @param textVersatz x of the label boxes relative to the axis (−91 left, 11 right)
/// @param achseX x of the axis in main-window pixels (310 left, 891 right)
/// @param untere lower limit, @param obere upper limit (value units)
/// @param ausrichtung horizontal alignment of the labels in their boxes
/// @param rechteAchse the right Y axis is shown
///
/// @return ticks, grid lines and five labels with their boxes.
Achse yAchse(int textVersatz, double achseX, double untere, double obere,
             Qt::Alignment ausrichtung, bool rechteAchse);

} // namespace plot
