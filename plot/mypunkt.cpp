// Look and click behaviour of a marker.
#include "plot/mypunkt.h"

#include "plot/punktlage.h"

#include <QPainter>

MyPunkt::MyPunkt(double d, const QColor &f)
    : durchmesser(d), farbe(f)
{
}

QRect MyPunkt::rechteck() const
{
    // Side 6.0 gives 8 pixels, which leaves room at the right and bottom for the outline centred
    // on the square's edge; fractions are cut off, so 6.5 also gives 8.
    const int seite = int(durchmesser + 2);
    return QRect(ecke, QSize(seite, seite));
}

MyPunkt::Aussehen MyPunkt::aussehen() const
{
    // Tested first, so even an invisible marker shows red for one paint.
    if (gedrueckt)
        return Aussehen::Gedrueckt;
    if (unsichtbar)
        return Aussehen::Keins;
    // Tested before the highlight, so a highlighted equivalence point keeps its blue fill.
    if (aequivalenzPunkt)
        return durchsichtig ? Aussehen::Keins : Aussehen::Aequivalenz;
    if (durchsichtig)
        return Aussehen::Keins;
    if (hervorgehoben)
        return Aussehen::Hervorgehoben;
    return Aussehen::Normal;
}

void MyPunkt::zeichneForm(QPainter &p, Aussehen a, double d, const QColor &f)
{
    switch (a) {
    case Aussehen::Keins:
        return;
    case Aussehen::Gedrueckt:
        p.setPen(QColor(Qt::red));
        p.setBrush(QColor(Qt::red));
        break;
    case Aussehen::Aequivalenz:
        p.setPen(QPen(QColor(Qt::red), 2));
        p.setBrush(QColor(Qt::blue));
        break;
    case Aussehen::Hervorgehoben:
        p.setPen(f);
        p.setBrush(QColor(Qt::red));
        break;
    case Aussehen::Normal:
        p.setPen(f);
        p.setBrush(f);
        break;
    }
    p.drawRoundedRect(QRectF(0, 0, d, d), 2, 2);
}

void MyPunkt::paint(QPainter &p)
{
    const Aussehen a = aussehen();
    // Cleared only after aussehen() has read it; the next paint goes by the other flags.
    gedrueckt = false;
    if (a == Aussehen::Keins)
        return;
    p.save();
    // Set before the translation because rechteck() is in layer pixels, while zeichneForm() draws
    // from the origin. Intersecting keeps a clip the caller has set.
    p.setClipRect(rechteck(), Qt::IntersectClip);
    p.translate(ecke);
    zeichneForm(p, a, durchmesser, farbe);
    p.restore();
}

MyPunkt::KlickAktion MyPunkt::klick(Qt::MouseButton taste)
{
    if (taste != Qt::LeftButton) {
        hervorgehoben = false;
        return KlickAktion::Keine;
    }
    if (dreiGeradenPick) {
        hervorgehoben = true;
        return KlickAktion::DreiGeradenGrenze;
    }
    // A see-through marker still gets here, as durchsichtig is not tested. A pick flag skips this
    // branch, so invisible markers can still be picked below.
    if (!gcPick && !loeschPick && !unsichtbar && !aequivalenzPunkt) {
        hervorgehoben = true;
        return KlickAktion::Info;
    }
    if (gcPick) {
        hervorgehoben = true;
        return KlickAktion::GcGrenze;
    }
    if (loeschPick) {
        hervorgehoben = true;
        return KlickAktion::Loeschen;
    }
    return KlickAktion::Keine;
}

QString MyPunkt::tipText() const
{
    // Without a curve this returns the empty tip, meaning no tool tip.
    if (!tip.isEmpty() || tipKurve < 0)
        return tip;
    return plot::punktTooltip(wertNr, tipKurve, tipKurvenAnzahl, x, y);
}
