// Measuring parameters. An interval below 1 s would make the tick timer fire
// with a zero period, so it is refused.
#include "measurement/messparameter.h"

#include <cmath>

#include "numbers/zahllesen.h"

namespace measurement {

// Checks the typed measuring parameters and formats parameters as rich text for display. The
// interval is tested first, then the factor, and the first failure returns at once, so there is at
// most one message and the values stay empty. Any unit is accepted, even an empty one. Both text
// functions just build strings and add the 100-ml time when the burette is a constant-flow one.
MessparameterPruefung checkMessparameter(const QString &intervallText, const QString &messeinheit,
                                         const QString &faktorText)
{
    MessparameterPruefung r;
    r.intervallText = QString(intervallText).replace(QLatin1Char(','), QLatin1Char('.'));
    // Truncating before the comparisons turns "0,9" into 0, which is refused, and "86400,5" into
    // 86400, which passes.
    const double sekunden = std::trunc(numbers::zahlOderNull(intervallText));
    if (sekunden < 1) {
        r.fehler = QStringLiteral("Das Messintervall muss mindestens 1 Sekunde betragen!");
        return r;
    }
    // Has to come before the conversion to int below, which is undefined for a double outside the
    // int range.
    if (sekunden > kMaxMessintervall) {
        r.fehler = QStringLiteral("Das Messintervall darf höchstens %1 Sekunden betragen!")
                       .arg(kMaxMessintervall);
        return r;
    }
    const double faktor = numbers::zahlOderNull(faktorText);
    // Exact comparison works here because doubles hold these four values exactly; "10,5" matches
    // none of them.
    if (faktor != 1 && faktor != 10 && faktor != 100 && faktor != 1000) {
        r.fehler = QStringLiteral("Der Wandlerfaktor muss 1, 10, 100 oder 1000 betragen!");
        return r;
    }
    r.werte = Messparameter{int(sekunden), messeinheit, int(faktor)};
    return r;
}

QString startParamText(bool gleichlaufBuerette, double zeit100mlSek)
{
    QString text = QStringLiteral("Messintervall: 1") + QStringLiteral("<br>Messwerteinheit: ---</br>")
                   + QStringLiteral("Wandlerfaktor: 1");
    if (gleichlaufBuerette)
        text += QStringLiteral("<br>100ml-Zeit: ") + QString::number(zeit100mlSek)
                + QStringLiteral(" [sec]");
    else
        text += QStringLiteral("<br><s>Zeitumrechnung in [ml]");
    return text;
}

QString messparameterText(const Messparameter &m, bool gleichlaufBuerette, double zeit100mlSek)
{
    // In rich text the "\n" counts as white space; the visible line breaks come from the <br>
    // tags.
    QString text = QStringLiteral("Messintervall: ") + QString::number(m.messintervall)
                   + QStringLiteral("\n") + QStringLiteral("<br>Messwerteinheit: ") + m.messeinheit
                   + QStringLiteral("\n") + QStringLiteral("<br>Wandlerfaktor: %1 ").arg(m.wandlerfaktor)
                   + QStringLiteral("<br>");
    if (gleichlaufBuerette)
        text += QStringLiteral("100ml-Zeit: %1").arg(zeit100mlSek) + QStringLiteral(" [sec]");
    return text;
}

} // namespace measurement
