// Painting of frame, axes, lines and start picture.
#include "plot/plotzeichner.h"

#include "plot/achse.h"
#include "plot/linienzug.h"
#include "plot/scalemap.h"

#include <QFont>
#include <QPainter>

namespace plot {

namespace {
void zeichneAchse(QPainter &p, const Achse &a, const QColor &textFarbe)
{
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    p.drawLines(a.striche);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawLines(a.gitter);
    p.setPen(QPen(textFarbe));
    for (const AchsenText &t : a.texte) {
        if (t.rechteck.isNull())
            p.drawText(t.grundlinie, t.text);
        else
            p.drawText(t.rechteck, int(t.ausrichtung), t.text);
    }
}
} // namespace

QColor kurvenFarbe(int kurve)
{
    static const Qt::GlobalColor farben[] = {Qt::darkBlue, Qt::darkGreen, Qt::blue, Qt::green};
    return kurve >= 0 && kurve < 4 ? QColor(farben[kurve]) : QColor(Qt::black);
}

QRect zeichenBereich(int fensterBreite)
{
    return QRect(200, 60, qMax(0, fensterBreite - 200), 440);
}

void drawStartbild(QPainter &p, int fensterHoehe)
{
    p.save();
    QFont schrift(QStringLiteral("Verdana"), 60);
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(QColor(Qt::lightGray));
    p.drawText(205, fensterHoehe / 2, QStringLiteral("VEXOLAB"));
    p.restore();
}

void drawFrame(QPainter &p)
{
    p.save();
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(ursprungX, ursprungY, int(flaecheBreite) - 1, int(flaecheHoehe) - 1);
    p.restore();
}

void drawXAchse(QPainter &p, int zeilenVersatz, double untere, double obere,
                const QColor &farbe, bool rechteAchse)
{
    p.save();
    zeichneAchse(p, xAchse(zeilenVersatz, untere, obere, rechteAchse),
                 rechteAchse ? farbe : QColor(Qt::black));
    p.restore();
}

void drawYAchse(QPainter &p, int textVersatz, double achseX, double untere, double obere,
                const QColor &farbe, Qt::Alignment ausrichtung, bool rechteAchse)
{
    p.save();
    zeichneAchse(p, yAchse(textVersatz, achseX, untere, obere, ausrichtung, rechteAchse),
                 rechteAchse ? farbe : QColor(Qt::black));
    p.restore();
}

void drawLines(QPainter &p, const QVector<Segment> &segmente, double punktGroesse)
{
    if (segmente.isEmpty())
        return;
    p.save();
    const int r = int(punktGroesse / 2);
    p.setClipRect(QRect(ursprungX, ursprungY - r, int(flaecheBreite) + r, int(flaecheHoehe) + r));
    // One drawLines() call per run of equal colour: each segment is still
    // drawn on its own (caps, no joins), as single drawLine() calls would.
    QVector<QLine> lauf;
    lauf.reserve(segmente.size());
    int kurve = segmente.first().kurve;
    QColor farbe = kurvenFarbe(kurve);
    auto ausgeben = [&]() {
        p.setPen(QPen(farbe, 2));
        p.drawLines(lauf);
        lauf.clear();
    };
    for (const Segment &s : segmente) {
        if (s.kurve != kurve) {
            ausgeben();
            kurve = s.kurve;
            farbe = kurvenFarbe(kurve);
        }
        const QLine &l = s.linie;
        if (l.x1() == l.x2()) {
            // A vertical line 2 pixels wide with square caps (or a point, a
            // square of 2 by 2) covers the pixel columns x − 1 and x, from
            // one row above its top to its bottom row: a rectangle, which is
            // filled far faster than a line is stroked.
            const int oben = qMin(l.y1(), l.y2()), unten = qMax(l.y1(), l.y2());
            p.fillRect(QRect(l.x1() - 1, oben - 1, 2, unten - oben + 2), farbe);
        } else if (lauf.isEmpty() || !(lauf.last() == l)) {
            // A line equal to the one just drawn, in the same opaque pen
            // without antialiasing, changes no pixel.
            lauf.append(l);
        }
    }
    ausgeben();
    p.restore();
}

void drawLines(QPainter &p, const QVector<double> &pixelX, const QVector<double> &pixelY,
               const QVector<int> &kurvenBereiche, const std::array<bool, 4> &kurveVerborgen,
               bool zweiKanal, double punktGroesse)
{
    drawLines(p, spaltenLinien(PixelCache{pixelX, pixelY}, kurvenBereiche, kurveVerborgen, zweiKanal),
              punktGroesse);
}

} // namespace plot
