// Axis geometry and label texts.
#include "plot/achse.h"

#include "plot/scalemap.h"
#include "ui/zahltext.h"

namespace plot {

namespace {
// The axes are divided into eight steps; ticks and grid sit on the steps.
constexpr int schritte = 8;
constexpr double schrittX = flaecheBreite / schritte;     // 72.625 px
constexpr double schrittY = flaecheHoehe / schritte;      // 45.25 px
constexpr double unterkante = ursprungY + flaecheHoehe;   // y 448
constexpr double rechteKante = ursprungX + flaecheBreite; // x 891
// Base lines of the X labels start this far left of their tick (k = 0, 2, 4,
// 6, 8), so that the texts stand roughly centred under the ticks.
constexpr int textLinksX[] = {16, 17, 19, 19, 21};
} // namespace

int achsenDezimalen(double untere, double obere)
{
    return obere - untere <= 1.5 ? 3 : 2;
}

QString achsenZahl(double v, int d, double obere)
{
    return obere < 10000 ? zahlText(v, d) : QString::number(v, 'E', d);
}

Achse xAchse(int zeilenVersatz, double untere, double obere, bool rechteAchse)
{
    const Spanne s = spanne(untere, obere);
    Achse a;
    a.dezimalen = achsenDezimalen(s.untere, s.obere);
    const int zeileY = rechteAchse ? 473 + zeilenVersatz : 473;
    for (int k = 0; k <= schritte; ++k) {
        const double x = ursprungX + k * schrittX;
        a.striche.append(QLineF(x, unterkante, x, unterkante + 8));
        if (k >= 1 && k <= schritte - 1)
            a.gitter.append(QLineF(x, unterkante, x, ursprungY));
        if (k % 2 == 0) {
            AchsenText t;
            t.wert = s.untere + k * (s.obere - s.untere) * 0.125;
            t.text = achsenZahl(t.wert, a.dezimalen, s.obere);
            t.grundlinie = QPoint(int(x) - textLinksX[k / 2], zeileY);
            a.texte.append(t);
        }
    }
    return a;
}

Achse yAchse(int textVersatz, double achseX, double untere, double obere,
             Qt::Alignment ausrichtung, bool rechteAchse)
{
    const Spanne s = spanne(untere, obere);
    Achse a;
    a.dezimalen = achsenDezimalen(s.untere, s.obere);
    for (int k = 0; k <= schritte; ++k) {
        const double y = unterkante - k * schrittY;
        a.striche.append(QLineF(ursprungX, y, ursprungX - 8, y));
        if (rechteAchse)
            a.striche.append(QLineF(rechteKante, y, rechteKante + 8, y));
        if (k >= 1 && k <= schritte - 1) {
            const double gitterY = ursprungY + k * schrittY;
            a.gitter.append(QLineF(achseX, gitterY, rechteKante, gitterY));
        }
        if (k % 2 == 0) {
            AchsenText t;
            t.wert = s.untere + k * (s.obere - s.untere) * 0.125;
            t.text = achsenZahl(t.wert, a.dezimalen, s.obere);
            t.rechteck = QRect(int(textVersatz + achseX), int(y - 9), 80, 16);
            t.ausrichtung = ausrichtung;
            a.texte.append(t);
        }
    }
    return a;
}

} // namespace plot
