// Axis geometry and label texts.
#include "plot/achse.h"

#include "plot/scalemap.h"
#include "numbers/zahltext.h"

#include <cmath>
#include <functional>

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

namespace {
// The labelled values at k = 0, 2, 4, 6, 8.
QVector<double> labelWerte(const Spanne &s)
{
    QVector<double> werte;
    for (int k = 0; k <= schritte; k += 2)
        werte << stufenWert(s.untere, s.obere, k);
    return werte;
}
} // namespace

QString achsenZahl(double v, int d, double obere)
{
    return obere < 10000 ? numbers::zahlText(v, d) : QString::number(v, 'E', d);
}

double stufenWert(double untere, double obere, int k)
{
    if (k == 0)
        return untere;
    const double breite = obere - untere;
    if (std::isfinite(breite))
        return untere + k * breite * 0.125;
    // The range overflows: weigh the two limits instead of subtracting them.
    const double anteil = k * 0.125;
    return untere * (1 - anteil) + obere * anteil;
}

namespace {
constexpr int hoechstensDezimalen = 17;     // a double has at most 17 significant digits

bool nachbarnVerschieden(const QStringList &texte)
{
    for (int i = 1; i < texte.size(); ++i) {
        if (texte.at(i) == texte.at(i - 1))
            return false;
    }
    return true;
}
} // namespace

QStringList achsenTexte(const QVector<double> &werte, double obere, int &dezimalen)
{
    // First the usual label form; zahlText shows six significant digits at
    // most, so a range far smaller than its values needs the exponent form
    // with more digits.
    const auto ueblich = [obere](double v, int d) { return achsenZahl(v, d, obere); };
    const auto exponent = [](double v, int d) { return QString::number(v, 'E', d); };
    QStringList texte;
    for (const auto &form : {std::function<QString(double, int)>(ueblich), std::function<QString(double, int)>(exponent)}) {
        for (int d = dezimalen; d <= hoechstensDezimalen; ++d) {
            texte.clear();
            for (const double v : werte)
                texte << form(v, d);
            if (nachbarnVerschieden(texte)) {
                dezimalen = d;
                return texte;
            }
        }
    }
    dezimalen = hoechstensDezimalen;    // labels that no digits tell apart
    return texte;
}

Achse xAchse(int zeilenVersatz, double untere, double obere, bool rechteAchse)
{
    const Spanne s = spanne(untere, obere);
    Achse a;
    a.dezimalen = achsenDezimalen(s.untere, s.obere);
    const QStringList texte = achsenTexte(labelWerte(s), s.obere, a.dezimalen);
    const int zeileY = rechteAchse ? 473 + zeilenVersatz : 473;
    for (int k = 0; k <= schritte; ++k) {
        const double x = ursprungX + k * schrittX;
        a.striche.append(QLineF(x, unterkante, x, unterkante + 8));
        if (k >= 1 && k <= schritte - 1)
            a.gitter.append(QLineF(x, unterkante, x, ursprungY));
        if (k % 2 == 0) {
            AchsenText t;
            t.wert = stufenWert(s.untere, s.obere, k);
            t.text = texte.at(k / 2);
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
    const QStringList texte = achsenTexte(labelWerte(s), s.obere, a.dezimalen);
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
            t.wert = stufenWert(s.untere, s.obere, k);
            t.text = texte.at(k / 2);
            t.rechteck = QRect(int(textVersatz + achseX), int(y - 9), 80, 16);
            t.ausrichtung = ausrichtung;
            a.texte.append(t);
        }
    }
    return a;
}

} // namespace plot
