// The report's pages. All geometry is planned in millimetres and turned into
// device units by the device's resolution, so that a PDF writer at 1200 dpi
// and a printer at 600 dpi get the same page.
#include "bericht/berichtmaler.h"

#include "plot/achse.h"
#include "plot/plotzeichner.h"
#include "plot/scalemap.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace bericht {

namespace {

// Lays out and paints the report on a paged device. berichtMalen first turns the text sections
// into two parallel lists, one with what to draw and one with heights, lets anordnen place them on
// pages, and only then paints, because each footer names the total number of pages. The first page
// takes title, header line, plot and legend at fixed millimetre positions, and the placed blocks
// start below them. plotMalen draws axes, curves and evaluation points relative to one frame.
// Measuring and drawing must use the same fonts and widths, or text no longer fits its block.
constexpr double seiteBreite = 210, seiteHoehe = 297;    // A4, mm
constexpr double inhaltBreite = seiteBreite - randLinks - randRechts;
// The positions build on one another from the top down: the header line starts at 15 + 13 = 28 mm,
// the plot box at 36 mm and the legend at 36 + 105 + 2 = 143 mm. Changing one height moves what
// lies below it.
constexpr double titelOben = randOben, titelHoehe = 13;
constexpr double kopfOben = titelOben + titelHoehe;
constexpr double plotOben = kopfOben + 8;                 // top of the plot's box with its labels
constexpr double plotBoxHoehe = 105;
constexpr double legendeOben = plotOben + plotBoxHoehe + 2;
constexpr double legendeZeile = 5;
constexpr double fussHoehe = 8;                           // page number line at the bottom
constexpr int markenGrenze = 400;                         // more values: line only, no markers

const QColor rechtsFarbe(Qt::darkGreen);
const QColor markenFarbe(Qt::red);

QFont schrift(double punkte, bool fett = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

// Pen of curve k: its colour, or black with its own dash pattern.
QPen kurvenStift(int k, bool schwarzWeiss, double breite)
{
    static const Qt::PenStyle muster[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    QPen stift(schwarzWeiss ? QColor(Qt::black) : plot::kurvenFarbe(k), breite);
    stift.setStyle(schwarzWeiss ? muster[k & 3] : Qt::SolidLine);
    stift.setCapStyle(Qt::FlatCap);
    stift.setJoinStyle(Qt::RoundJoin);
    return stift;
}

// A marker of curve k centred at m: a square in colour; in black and white
// a square, circle, triangle or diamond, filled for curves 1 and 3.
void markeMalen(QPainter &p, const QPointF &m, int k, bool schwarzWeiss, double groesse)
{
    const double h = groesse / 2;
    const QColor farbe = schwarzWeiss ? QColor(Qt::black) : plot::kurvenFarbe(k);
    p.setPen(QPen(farbe, groesse / 6));
    // An open marker is filled with white, not left empty, so that the curve's line does not show
    // through it. In black and white this gives k = 0 a filled square, 1 an open circle, 2 a
    // filled triangle and 3 an open diamond.
    p.setBrush(!schwarzWeiss || (k % 2) == 0 ? QBrush(farbe) : QBrush(Qt::white));
    const int form = schwarzWeiss ? (k & 3) : 0;
    switch (form) {
    case 1:
        p.drawEllipse(m, h, h);
        break;
    case 2:
        p.drawPolygon(QPolygonF(QVector<QPointF>{QPointF(m.x(), m.y() - h), QPointF(m.x() + h, m.y() + h),
                                                 QPointF(m.x() - h, m.y() + h)}));
        break;
    case 3:
        p.drawPolygon(QPolygonF(QVector<QPointF>{QPointF(m.x(), m.y() - h), QPointF(m.x() + h, m.y()),
                                                 QPointF(m.x(), m.y() + h), QPointF(m.x() - h, m.y())}));
        break;
    default:
        p.drawRect(QRectF(m.x() - h, m.y() - h, groesse, groesse));
        break;
    }
}

struct Skalen
{
    plot::ScaleMap x, y;
};

// Both maps yield distances from the frame's top-left corner, not device positions, so callers add
// r.left() and r.top(). The y map falls because device y grows downwards while the values grow
// upwards.
Skalen skalen(const Achsen &a, const QRectF &rahmen)
{
    return {plot::ScaleMap(a.xMin, a.xMax, rahmen.width(), plot::ScaleMap::Richtung::Steigend),
            plot::ScaleMap(a.yMin, a.yMax, rahmen.height(), plot::ScaleMap::Richtung::Fallend)};
}

// The five label texts of an axis from untere to obere, as the screen shows them.
QStringList beschriftung(double untere, double obere)
{
    const plot::Spanne s = plot::spanne(untere, obere);
    QVector<double> werte;
    // Steps 0, 2, 4, 6 and 8 give five values. The label painting relies on this: text i goes to
    // the fraction 2i/8 of the axis, so i = 4 lands on its end.
    for (int k = 0; k <= 8; k += 2)
        werte << plot::stufenWert(s.untere, s.obere, k);
    int d = plot::achsenDezimalen(s.untere, s.obere);
    return plot::achsenTexte(werte, s.obere, d);
}

// Unit text of the axis label; the placeholder "---" shows nothing.
QString einheit(const QString &e)
{
    return e.trimmed() == QLatin1String("---") ? QString() : e.trimmed();
}

// Paints from back to front: grid, frame, ticks, labels, units. Font and pen change on the way, so
// the painter's state is saved first and restored at the end.
void achsenMalen(QPainter &p, const QRectF &r, const Daten &d, bool schwarzWeiss, double mm)
{
    p.save();
    // Grid: dotted lines at the seven inner steps of each axis.
    QPen gitter(QColor(150, 150, 150), 0.15 * mm, Qt::DotLine);
    p.setPen(gitter);
    for (int k = 1; k < 8; ++k) {
        const double x = r.left() + r.width() * k / 8, y = r.top() + r.height() * k / 8;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    p.setPen(QPen(Qt::black, 0.3 * mm));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    const double strich = 1.5 * mm;
    for (int k = 0; k <= 8; ++k) {
        const double x = r.left() + r.width() * k / 8, y = r.bottom() - r.height() * k / 8;
        p.drawLine(QPointF(x, r.bottom()), QPointF(x, r.bottom() + strich));
        p.drawLine(QPointF(r.left() - strich, y), QPointF(r.left(), y));
        if (d.rechteAchse)
            p.drawLine(QPointF(r.right(), y), QPointF(r.right() + strich, y));
    }
    p.setFont(schrift(8));
    const QFontMetricsF fm(p.font(), p.device());
    const double zeile = fm.height();
    const QColor links = d.rechteAchse && !schwarzWeiss ? plot::kurvenFarbe(0) : QColor(Qt::black);
    const QColor rechts = schwarzWeiss ? QColor(Qt::black) : rechtsFarbe;
    auto xZeile = [&](const Achsen &a, double oben, const QColor &farbe) {
        p.setPen(farbe);
        const QStringList t = beschriftung(a.xMin, a.xMax);
        for (int i = 0; i < t.size(); ++i) {
            const double x = r.left() + r.width() * (2 * i) / 8;
            p.drawText(QRectF(x - 15 * mm, oben, 30 * mm, zeile), Qt::AlignHCenter | Qt::AlignTop, t[i]);
        }
    };
    auto yLabels = [&](const Achsen &a, bool rechtsSeite, const QColor &farbe) {
        p.setPen(farbe);
        const QStringList t = beschriftung(a.yMin, a.yMax);
        for (int i = 0; i < t.size(); ++i) {
            // The box is one row high and centred on the tick. It keeps 2.5 mm away from the frame
            // on either side, which leaves room for the 1.5 mm tick.
            const double y = r.bottom() - r.height() * (2 * i) / 8;
            const QRectF box = rechtsSeite ? QRectF(r.right() + 2.5 * mm, y - zeile / 2, 20 * mm, zeile)
                                           : QRectF(r.left() - 22.5 * mm, y - zeile / 2, 20 * mm, zeile);
            p.drawText(box, (rechtsSeite ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, t[i]);
        }
    };
    const double xTexte = r.bottom() + strich + 0.5 * mm;
    xZeile(d.links, xTexte, links);
    yLabels(d.links, false, links);
    const Kurve *erste = d.kurven.isEmpty() ? nullptr : &d.kurven.first();
    const Kurve *zweite = d.kurven.size() > 1 ? &d.kurven[1] : nullptr;
    // Units: X at the right end below the labels (with the right axis at the
    // end of its own label row, the row below holds curve 2's labels), Y above
    // the axis.
    const QRectF xEinheitRechts(r.right() + 6 * mm, xTexte, 20 * mm, zeile);
    p.setFont(schrift(8.5, true));
    if (erste) {
        p.setPen(links);
        if (d.rechteAchse && zweite)
            p.drawText(xEinheitRechts, Qt::AlignLeft | Qt::AlignTop, einheit(erste->xEinheit));
        else
            p.drawText(QRectF(r.right() - 40 * mm, xTexte + zeile, 40 * mm, zeile), Qt::AlignRight | Qt::AlignTop,
                       einheit(erste->xEinheit));
        p.drawText(QRectF(r.left() - 22.5 * mm, r.top() - zeile - 1.5 * mm, 40 * mm, zeile),
                   Qt::AlignLeft | Qt::AlignBottom, einheit(erste->yEinheit));
    }
    if (d.rechteAchse && zweite) {
        // The unit texts before this were set in bold 8.5. The two label functions use whatever
        // font the painter has, so it goes back to 8 before they run for the second curve.
        p.setFont(schrift(8));
        xZeile(d.rechts, xTexte + zeile, rechts);
        yLabels(d.rechts, true, rechts);
        p.setFont(schrift(8.5, true));
        p.setPen(rechts);
        p.drawText(xEinheitRechts.translated(0, zeile), Qt::AlignLeft | Qt::AlignTop, einheit(zweite->xEinheit));
        p.drawText(QRectF(r.right() - 20 * mm, r.top() - zeile - 1.5 * mm, 40 * mm, zeile),
                   Qt::AlignRight | Qt::AlignBottom, einheit(zweite->yEinheit));
    }
    p.restore();
}

// Lines of text of one block: the page flow measures them wrapped to the width.
struct TextBlock
{
    enum class Art { Ueberschrift, Zeile, Tabellenzeile } art = Art::Zeile;
    QString text;
    QStringList zellen;
    // Points into spaltenListe of berichtMalen and is shared by the rows of one table; null for
    // headings and lines. It is valid only while that list lives and does not move its elements.
    const QVector<double> *spalten = nullptr;    // column widths (device units) of a table row
    bool kopf = false;
};

} // namespace

// The frame is what the labels leave of the plot box: with one axis 147 x 84 mm from (44, 42),
// with the right axis 127 x 79 mm, as that takes 20 mm more at the right and 5 mm more below for a
// second row of labels.
QRectF plotRahmenMm(bool rechteAchse)
{
    const double links = randLinks + 24, rechts = rechteAchse ? 24 : 4;
    const double oben = plotOben + 6, unten = rechteAchse ? 20 : 15;
    return QRectF(links, oben, seiteBreite - randRechts - rechts - links, plotBoxHoehe - 6 - unten);
}

void plotMalen(QPainter &p, const QRectF &r, const Daten &d, bool schwarzWeiss, double mm)
{
    achsenMalen(p, r, d, schwarzWeiss, mm);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Markers may reach half their size over the frame, as on the screen.
    const double markenGroesse = 1.4 * mm;
    p.setClipRect(r.adjusted(-markenGroesse, -markenGroesse, markenGroesse, markenGroesse));
    auto skalenVon = [&](int k) {
        // A curve uses the right limits only when both the report and the curve itself ask for
        // them. An evaluation may name a curve index beyond the list; the size check then falls
        // back to the left limits.
        return skalen(d.rechteAchse && k < d.kurven.size() && d.kurven[k].rechteAchse ? d.rechts : d.links, r);
    };
    for (int k = 0; k < d.kurven.size(); ++k) {
        const Kurve &kurve = d.kurven[k];
        if (kurve.verborgen)
            continue;
        const Skalen s = skalenVon(k);
        QPolygonF linie;
        const int n = std::min(kurve.x.size(), kurve.y.size());
        for (int i = 0; i < n; ++i)
            linie << QPointF(r.left() + s.x.toPixel(kurve.x[i]), r.top() + s.y.toPixel(kurve.y[i]));
        // A line joins the values only where the screen joins them too: in
        // the point style a deleted range stays a gap, not a straight line.
        if (kurve.berechnet || d.stil != Daten::Stil::Punkte) {
            p.setPen(kurvenStift(k, schwarzWeiss, (kurve.berechnet ? 0.35 : 0.3) * mm));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(linie);
        }
        if (!kurve.berechnet && d.stil != Daten::Stil::Linien && n <= markenGrenze)
            for (const QPointF &m : linie)
                if (r.adjusted(-1, -1, 1, 1).contains(m))
                    markeMalen(p, m, k, schwarzWeiss, markenGroesse);
    }
    // The points of the evaluations: a ring with a cross.
    for (const Ergebnis &e : d.ergebnisse) {
        const Skalen s = skalenVon(e.kurve);
        for (const QPointF &pt : e.punkte) {
            const QPointF m(r.left() + s.x.toPixel(pt.x()), r.top() + s.y.toPixel(pt.y()));
            // A point outside the frame is left out whole, while the 2.8 mm arms of a cross near
            // the edge are cut by the clip, 1.4 mm beyond the frame.
            if (!r.contains(m))
                continue;
            p.setPen(QPen(schwarzWeiss ? QColor(Qt::black) : markenFarbe, 0.35 * mm));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(m, 1.8 * mm, 1.8 * mm);
            p.drawLine(m - QPointF(2.8 * mm, 0), m + QPointF(2.8 * mm, 0));
            p.drawLine(m - QPointF(0, 2.8 * mm), m + QPointF(0, 2.8 * mm));
        }
    }
    p.restore();
}

int berichtMalen(QPagedPaintDevice &geraet, const Daten &d, bool schwarzWeiss)
{
    // Size, orientation and zero margins are set before begin(), so that the first page already
    // has them and the millimetre positions count from the page corner. This also replaces a paper
    // size set earlier, for example in a print dialog.
    geraet.setPageSize(QPageSize(QPageSize::A4));
    geraet.setPageOrientation(QPageLayout::Portrait);
    geraet.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter p;
    if (!p.begin(&geraet))
        return 0;
    // Pixels are square on the devices painted to; one factor keeps shapes round.
    const double mm = geraet.logicalDpiX() / 25.4;
    auto mmRect = [mm](const QRectF &r) { return QRectF(r.x() * mm, r.y() * mm, r.width() * mm, r.height() * mm); };
    const double breite = inhaltBreite * mm;

    // Text sections as blocks, measured at the device's resolution.
    const QVector<Abschnitt> liste = abschnitte(d);
    const QFont ueberschrift = schrift(10, true), text = schrift(9), tabelle = schrift(8.5),
                tabelleKopf = schrift(8.5, true);
    const QFontMetricsF fmText(text, &geraet), fmUeber(ueberschrift, &geraet), fmTab(tabelle, &geraet),
        fmKopf(tabelleKopf, &geraet);
    // Both lists grow in step: textBloecke[i] is the content for the height in bloecke[i], and a
    // place refers to both by that index. Whatever is appended to one needs its partner in the
    // other.
    QVector<TextBlock> textBloecke;
    QVector<Block> bloecke;
    std::vector<QVector<double>> spaltenListe;      // stable addresses: a vector of vectors reserved up front
    // A section adds one table at most, so this capacity is enough and push_back does not
    // reallocate, which would leave the column pointers in textBloecke dangling.
    spaltenListe.reserve(std::size_t(liste.size()));
    const double luft = 1.2 * mm;
    for (const Abschnitt &a : liste) {
        textBloecke << TextBlock{TextBlock::Art::Ueberschrift, a.titel, {}, nullptr, false};
        bloecke << Block{fmUeber.height() + 2.5 * mm, true, -1};
        for (const QString &z : a.zeilen) {
            // Measured with the font, width and wrapping used later for painting; the 4 mm are the
            // indent. The huge height lets the text take as many lines as it needs.
            const QRectF b = fmText.boundingRect(QRectF(0, 0, breite - 4 * mm, 1e9), Qt::TextWordWrap, z);
            textBloecke << TextBlock{TextBlock::Art::Zeile, z, {}, nullptr, false};
            bloecke << Block{b.height() + 0.6 * mm, false, -1};
        }
        if (a.tabelle.isEmpty())
            continue;
        // Columns as wide as their widest cell; the last takes what is left.
        const int spalten = a.tabelle.first().size();
        QVector<double> w(spalten, 0.0);
        for (const QStringList &zeile : a.tabelle)
            for (int c = 0; c < spalten && c < zeile.size(); ++c)
                w[c] = std::max(w[c], fmKopf.horizontalAdvance(zeile[c]) + 2 * luft + 2 * mm);
        // A repeated first head starts a group of its own (values side by side): a gap before it.
        for (int c = 1; c < spalten; ++c)
            if (a.tabelle.first()[c] == a.tabelle.first()[0])
                w[c - 1] += 6 * mm;
        double summe = 0;
        for (int c = 0; c + 1 < spalten; ++c)
            summe += w[c];
        // The last column gets at most what is left of the 171 mm, but at least 12 mm. With 150 mm
        // taken by the others, a last column of 60 mm shrinks to 21 mm and its text wraps.
        w[spalten - 1] = std::max(12 * mm, std::min(w[spalten - 1], breite - 4 * mm - summe));
        spaltenListe.push_back(w);
        const QVector<double> *sp = &spaltenListe.back();
        const int kopf = bloecke.size();
        for (int i = 0; i < a.tabelle.size(); ++i) {
            // The tallest cell, wrapped at the column width less its padding, sets the row's
            // height. The head is marked to stay with the next row, so it does not end a page
            // alone.
            double h = 0;
            for (int c = 0; c < spalten && c < a.tabelle[i].size(); ++c)
                h = std::max(h, (i == 0 ? fmKopf : fmTab)
                                    .boundingRect(QRectF(0, 0, (*sp)[c] - 2 * luft, 1e9), Qt::TextWordWrap, a.tabelle[i][c])
                                    .height());
            textBloecke << TextBlock{TextBlock::Art::Tabellenzeile, QString(), a.tabelle[i], sp, i == 0};
            bloecke << Block{h + 2 * luft, i == 0, i == 0 ? -1 : kopf};
        }
    }
    const int kurven = int(std::count_if(d.kurven.begin(), d.kurven.end(), [](const Kurve &k) { return !k.verborgen; }));
    // With two curves shown the text starts at 143 + 2 * 5 + 4 = 157 mm; each hidden curve lets it
    // move up by one legend row.
    const double textStart = (legendeOben + kurven * legendeZeile + 4) * mm;
    const double seitenEnde = (seiteHoehe - randUnten - fussHoehe) * mm;
    const QVector<Platz> plaetze = anordnen(bloecke, textStart, randOben * mm, seitenEnde);
    const int seiten = plaetze.isEmpty() ? 1 : plaetze.last().seite + 1;

    auto fuss = [&](int seite) {
        p.setFont(schrift(8));
        p.setPen(Qt::darkGray);
        const QRectF r = mmRect(QRectF(randLinks, seiteHoehe - randUnten - 5, inhaltBreite, 5));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawText(r, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("VEXOLAB – ") + titel(d));
        p.drawText(r, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Seite %1 von %2").arg(seite + 1).arg(seiten));
    };

    // First page: title, date and file, plot, legend.
    p.setPen(Qt::black);
    p.setFont(schrift(15, true));
    const QRectF titelRect = mmRect(QRectF(randLinks, titelOben, inhaltBreite, titelHoehe));
    const QFontMetricsF fmTitel(p.font(), &geraet);
    // The title may fill two lines. It is cut to two widths less 10 mm, here 340 mm, to allow for
    // the space that word wrap loses at the end of the first line.
    p.drawText(titelRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               fmTitel.elidedText(titel(d), Qt::ElideRight, 2 * titelRect.width() - 10 * mm));
    p.setFont(schrift(9));
    p.drawText(mmRect(QRectF(randLinks, kopfOben, inhaltBreite, 6)), Qt::AlignLeft | Qt::AlignVCenter, kopfzeile(d));
    plotMalen(p, mmRect(plotRahmenMm(d.rechteAchse)), d, schwarzWeiss, mm);
    p.setFont(schrift(9));
    // Counts the rows used, while k stays the index for colour and pattern: with curve 0 hidden,
    // curve 1 moves to the first row but keeps the look it has in the plot.
    int zeile = 0;
    for (int k = 0; k < d.kurven.size(); ++k) {
        const Kurve &kurve = d.kurven[k];
        if (kurve.verborgen)
            continue;
        const double y = (legendeOben + zeile * legendeZeile + legendeZeile / 2) * mm;
        const double x = randLinks * mm;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(kurvenStift(k, schwarzWeiss, 0.4 * mm));
        if (kurve.berechnet || d.stil != Daten::Stil::Punkte)
            p.drawLine(QPointF(x, y), QPointF(x + 12 * mm, y));
        if (!kurve.berechnet && d.stil != Daten::Stil::Linien)
            markeMalen(p, QPointF(x + 6 * mm, y), k, schwarzWeiss, 1.6 * mm);
        p.restore();
        p.setPen(schwarzWeiss ? QColor(Qt::black) : plot::kurvenFarbe(k));
        const QRectF textRect(x + 15 * mm, y - legendeZeile * mm / 2, breite - 15 * mm, legendeZeile * mm);
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                   fmText.elidedText(kurve.name, Qt::ElideRight, textRect.width()));
        ++zeile;
    }
    p.setPen(Qt::black);

    // The sections, page by page.
    int seite = 0;
    for (const Platz &pl : plaetze) {
        // Painting only moves forward, as the places are ordered by page. A page gets its footer
        // before it is left, since it cannot be painted on afterwards.
        while (pl.seite > seite) {
            fuss(seite);
            geraet.newPage();
            ++seite;
        }
        // A repeated table head comes as several places with the same block index, so one entry
        // may be painted more than once.
        const TextBlock &b = textBloecke[pl.block];
        const double x = randLinks * mm;
        switch (b.art) {
        case TextBlock::Art::Ueberschrift:
            p.setFont(ueberschrift);
            p.setPen(Qt::black);
            p.drawText(QRectF(x, pl.y + 1.5 * mm, breite, bloecke[pl.block].hoehe), Qt::AlignLeft | Qt::AlignTop, b.text);
            break;
        case TextBlock::Art::Zeile:
            p.setFont(text);
            p.setPen(Qt::black);
            p.drawText(QRectF(x + 4 * mm, pl.y, breite - 4 * mm, bloecke[pl.block].hoehe),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, b.text);
            break;
        case TextBlock::Art::Tabellenzeile: {
            p.setFont(b.kopf ? tabelleKopf : tabelle);
            const double h = bloecke[pl.block].hoehe;
            double cx = x + 4 * mm;
            if (b.kopf) {
                double gesamt = 0;
                for (double w : *b.spalten)
                    gesamt += w;
                p.fillRect(QRectF(cx, pl.y, gesamt, h), QColor(230, 230, 230));
            }
            p.setPen(Qt::black);
            for (int c = 0; c < b.zellen.size() && c < b.spalten->size(); ++c) {
                const double w = (*b.spalten)[c];
                p.drawText(QRectF(cx + luft, pl.y + luft, w - 2 * luft, h - 2 * luft),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, b.zellen[c]);
                cx += w;
            }
            p.setPen(QPen(QColor(180, 180, 180), 0.1 * mm));
            p.drawLine(QPointF(x + 4 * mm, pl.y + h), QPointF(cx, pl.y + h));
            break;
        }
        }
    }
    // The loop writes a footer only when it leaves a page, so the last page still needs its own;
    // with no places that is the first page.
    fuss(seite);
    // Ends painting here, so that the device completes its document before the caller uses the
    // output.
    p.end();
    return seiten;
}

} // namespace bericht
