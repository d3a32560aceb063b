// The three-line method: fits, lines across the plot, intersections, the
// equivalence point and their texts.
#include "evaluation/dreigeraden.h"

#include "plot/punktlage.h"
#include "plot/scalemap.h"
#include "numbers/zahltext.h"

#include <cmath>

namespace evaluation {

namespace {

const QString trenner = QStringLiteral("----------------------");

// Line ends beyond this many pixels are cut back to it: the painter
// truncates them to int, and a nearly vertical line reaches far beyond.
constexpr double pixelGrenze = 1e6;

QString geradeFehler(int nummer)
{
    return QStringLiteral("Die %1. Ausgleichsgerade lässt sich nicht berechnen: "
                          "ihre Messwerte haben nicht mindestens zwei verschiedene X-Werte.")
        .arg(nummer);
}

// The limits that place a result on the line whose range ends at @p obereGrenze.
const Achsengrenzen &grenzenFuer(const DreiGeradenEingabe &e, int obereGrenze)
{
    // The comparison is strict: with kurve2Start = 20 a range ending at index 20 stays on the left
    // axis and one ending at 21 goes to the right. The range must already be ordered, so that its
    // second limit is the upper one.
    if (e.rechteAchse && e.kurve2Start >= 0 && obereGrenze > e.kurve2Start)
        return e.grenzenRechts;
    return e.grenzenLinks;
}

QPointF pixelVon(const QPointF &wert, const Achsengrenzen &a)
{
    return QPointF(plot::ScaleMap::xAchse(a.xMin, a.xMax).toPixel(wert.x()),
                   plot::ScaleMap::yAchse(a.yMin, a.yMax).toPixel(wert.y()));
}

// Appends a marker at @p wert when its corner lies in the plot area;
// returns its pixel offset from the plot origin.
QPointF markeSetzen(DreiGeradenErgebnis &r, ErgebnisMarke::Art art, const QPointF &wert,
                    const Achsengrenzen &a, double groesse, const QString &tip)
{
    const QPointF px = pixelVon(wert, a);
    if (const auto ecke = plot::punktEcke(px.x(), px.y(), groesse))
        r.marken.append({art, wert, *ecke, groesse, tip});
    return px;
}

// The line from the pixel fit across the plot width, from (310, 86 + c) to
// (891, 86 + c + 581·m), cut to |y| ≤ pixelGrenze.
QLineF linieUeberPlot(const Gerade &px)
{
    // The fit uses pixels relative to the plot origin, so its intercept is the height at the left
    // edge. An intercept of 200 and a slope of 0.1 give (310, 286) to (891, 344.1).
    const QPointF a(plot::ursprungX, plot::ursprungY + px.abschnitt);
    const QPointF b(plot::ursprungX + plot::flaecheBreite,
                    plot::ursprungY + px.abschnitt + plot::flaecheBreite * px.steigung);
    const double dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    if (dy != 0) {
        // The positions along the line, 0 at the left and 1 at the right, where it meets the two
        // limits. Rising and falling lines meet them in opposite order, hence the minimum and
        // maximum. From y = 0 with dy = 4e6 they are −0.25 and 0.25, which leaves the part from 0
        // to 0.25.
        const double ta = (-pixelGrenze - a.y()) / dy, tb = (pixelGrenze - a.y()) / dy;
        t0 = qMax(0.0, qMin(ta, tb));
        t1 = qMin(1.0, qMax(ta, tb));
    }
    // t0 exceeds t1 when both ends lie beyond the same limit. A level line needs its own test
    // because its t0 and t1 stay at 0 and 1.
    if (t0 > t1 || (dy == 0 && std::abs(a.y()) > pixelGrenze)) {
        // Entirely beyond the limit: far outside the plot, drawn nowhere.
        const double y = a.y() > 0 ? pixelGrenze : -pixelGrenze;
        return QLineF(a.x(), y, b.x(), y);
    }
    return QLineF(a + t0 * (b - a), a + t1 * (b - a));
}

void geradenAnpassen(const DreiGeradenEingabe &e, const QVector<int> &g, DreiGeradenErgebnis &r)
{
    const int n = g.size() / 2;
    for (int j = 0; j < n; ++j) {
        const int a = g[2 * j], b = g[2 * j + 1];
        // Two fits over the same values: the one in values serves the equation and the
        // intersections, the one in pixels the drawn line, which therefore needs no axis limits.
        const auto inWerten = ausgleichsgerade(e.x, e.y, a, b);
        const auto inPixeln = ausgleichsgerade(e.pixelX, e.pixelY, a, b);
        // The circles mark the chosen limits even when the fit fails. The indices are tested here
        // because nothing before this point has checked them against the pixel lists.
        for (int i : {a, b})
            if (i >= 0 && i < e.pixelX.size() && i < e.pixelY.size())
                r.grenzKreise.append(QPointF(plot::ursprungX + e.pixelX[i], plot::ursprungY + e.pixelY[i]));
        if (inWerten && inPixeln) {
            r.geraden.append(inWerten);
            r.linien.append(linieUeberPlot(*inPixeln));
        } else {
            // The empty entry keeps geraden aligned with the line numbers, on which the later
            // steps rely. linien gets no such entry, so its indices can differ after a failed fit.
            r.geraden.append(std::nullopt);
            r.fehler.append(geradeFehler(j + 1));
        }
    }
}

// Line i must have been fitted, since its entry is dereferenced without a test;
// dreiGeradenAuswerten() checks this before the call.
void linienEndenSetzen(const DreiGeradenEingabe &e, const QVector<int> &g, int i,
                       DreiGeradenErgebnis &r)
{
    const Gerade &gerade = *r.geraden[i];
    const QString gleichung = geradenGleichung(i + 1, gerade);
    r.gleichungen.append(gleichung);
    const Achsengrenzen &a = grenzenFuer(e, g[2 * i + 1]);
    const Linienenden enden = linienEnden(gerade, a.xMin, a.xMax, a.yMin, a.yMax);
    markeSetzen(r, ErgebnisMarke::Art::LinienEnde, enden.anfang, a, 10.0, gleichung);
    markeSetzen(r, ErgebnisMarke::Art::LinienEnde, enden.ende, a, 10.0, gleichung);
}

std::optional<QPointF> schneiden(const DreiGeradenEingabe &e, const QVector<int> &g, int p,
                                 DreiGeradenErgebnis &r)
{
    const int q = p + 1;
    // Returns without a message because geradenAnpassen() has already recorded why the fit failed.
    if (!r.geraden[p] || !r.geraden[q])
        return std::nullopt;
    const auto s = schnittpunkt(*r.geraden[p], *r.geraden[q]);
    if (!s) {
        r.fehler.append(QStringLiteral("Die %1. und die %2. Ausgleichsgerade sind parallel "
                                       "und haben keinen Schnittpunkt.").arg(p + 1).arg(q + 1));
        return std::nullopt;
    }
    r.schnittpunkte.append(*s);
    const Achsengrenzen &l = e.grenzenLinks;
    // The decimals follow the left axis limits even when the marker is placed by the right ones.
    const int d = schnittpunktDezimalen(l.xMin, l.xMax, l.yMin, l.yMax);
    const QString x = numbers::zahlText(s->x(), d), y = numbers::zahlText(s->y(), d);
    // The marker is placed by the axis of the later line q, as the two lines may belong to
    // different axes.
    const Achsengrenzen &a = grenzenFuer(e, g[2 * q + 1]);
    // A pixel Y greater than the plot height gets an empty tip; the list lines below are written
    // regardless.
    const bool sichtbar = pixelVon(*s, a).y() <= plot::flaecheHoehe;
    markeSetzen(r, ErgebnisMarke::Art::Schnittpunkt, *s, a, 10.0,
                sichtbar ? QStringLiteral("Schnittpunkt:\nX = ") + x + QStringLiteral("\nY = ") + y : QString());
    r.listenZeilen << trenner << QStringLiteral("Schnittpunkt:") << QStringLiteral(" X:  ") + x
                   << QStringLiteral(" Y:  ") + y;
    return s;
}

void aequivalenzpunktSetzen(const DreiGeradenEingabe &e, const QVector<int> &g, const QPointF &s1,
                            const QPointF &s2, DreiGeradenErgebnis &r)
{
    // The midpoint of the two intersections: (8, 3) and (12, 9) give (10, 6). The limits come from
    // g[5], the upper end of the third range, so three ranges must exist.
    const QPointF ep((s1.x() + s2.x()) / 2, (s1.y() + s2.y()) / 2);
    r.aequivalenzpunkt = ep;
    const QString x = numbers::zahlText(ep.x(), 2), y = numbers::zahlText(ep.y(), 2);
    markeSetzen(r, ErgebnisMarke::Art::Aequivalenzpunkt, ep, grenzenFuer(e, g[5]), e.punktGroesse,
                QStringLiteral("Äquivalenzpunkt:\nX = ") + x + QStringLiteral("\nY = ") + y);
    r.listenZeilen << trenner << QStringLiteral("Äquivalenzpunkt:") << QStringLiteral(" X:  ") + x
                   << QStringLiteral(" Y:  ") + y;
}

} // namespace

// Orders within each pair and leaves the sequence of the pairs alone: 9, 4, 12, 20 becomes 4, 9,
// 12, 20. A last limit without a partner stays as it is.
QVector<int> bereicheOrdnen(QVector<int> grenzen)
{
    for (int j = 0; j + 1 < grenzen.size(); j += 2)
        if (grenzen[j + 1] < grenzen[j])
            std::swap(grenzen[j], grenzen[j + 1]);
    return grenzen;
}

DreiGeradenErgebnis dreiGeradenAuswerten(const DreiGeradenEingabe &e)
{
    DreiGeradenErgebnis r;
    const QVector<int> g = bereicheOrdnen(e.grenzen);
    // At most three lines are evaluated, and an unpaired limit is dropped by the integer division:
    // five limits give two lines.
    const int n = qMin(int(g.size() / 2), 3);
    geradenAnpassen(e, g.mid(0, 2 * n), r);
    std::optional<QPointF> s1, s2;
    for (int i = 0; i < n; ++i) {
        if (r.geraden[i])
            linienEndenSetzen(e, g, i, r);
        if (i == 0 && n >= 2)
            s1 = schneiden(e, g, 0, r);
        // The equivalence point needs both intersections and is handled with the third line; with
        // fewer ranges neither a point nor its message is produced.
        if (i == 2) {
            s2 = schneiden(e, g, 1, r);
            if (e.aepAnzeigen && s1 && s2)
                aequivalenzpunktSetzen(e, g, *s1, *s2, r);
            else if (e.aepAnzeigen)
                r.fehler.append(QStringLiteral("Ohne zwei Schnittpunkte lässt sich kein "
                                               "Äquivalenzpunkt bestimmen."));
        }
    }
    return r;
}

} // namespace evaluation
