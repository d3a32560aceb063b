// Slider steps, the 100 ml time, seconds to ml and label units.
#include "editing/grenzen.h"

#include "editing/loeschen.h"
#include "numbers/zahllesen.h"

namespace editing {

int schieberRichtung(int gemerkt, int neu)
{
    if (neu == 0 || neu == gemerkt)
        return 0;
    return neu > gemerkt ? 1 : -1;
}

std::optional<Bereich> schieberSchritt(Bereich b, int richtung, double schritt)
{
    if (richtung == 0)
        return std::nullopt;
    // A negative richtung reverses both shifts: 0 to 10 with a step of 1 becomes 1 to 9 for +1 and
    // -1 to 11 for -1.
    const Bereich neu{b.min + richtung * schritt, b.max - richtung * schritt};
    // Written as a negation so that a NaN limit is refused as well.
    if (!(neu.min < neu.max))
        return std::nullopt;
    return neu;
}

std::optional<double> zeit100mlLesen(const QString &text)
{
    const std::optional<double> sekunden = numbers::zahlLesen(text);
    if (!sekunden || *sekunden <= 0)
        return std::nullopt;
    return sekunden;
}

QVector<double> sekundenInMl(const QVector<double> &x, double zeit100ml)
{
    // Needs zeit100ml above 0, as zeit100mlLesen() ensures. At 40 s per 100 ml, 50 s become 125
    // ml.
    QVector<double> ml;
    ml.reserve(x.size());
    for (double s : x)
        ml.append(s * 100.0 / zeit100ml);
    return ml;
}

QString einheitAusLabel(const QString &labelText)
{
    const int auf = labelText.indexOf(QLatin1Char('>'));
    if (auf < 0)
        return labelText;
    // Searching for the whole closing tag keeps the slash in "mol/l".
    const int zu = labelText.indexOf(QLatin1String("</font>"), auf + 1);
    return zu < 0 ? labelText.mid(auf + 1) : labelText.mid(auf + 1, zu - auf - 1);
}

} // namespace editing
