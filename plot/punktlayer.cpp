// Painting, hit-testing, tool tips and the mouse mask of the marker layer.
#include "plot/punktlayer.h"

#include "plot/plotzeichner.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QToolTip>

#include <cstring>

uint qHash(const PunktLayer::Schluessel &s, uint seed)
{
    return qHash(s.aussehen, seed) ^ qHash(s.farbe, seed) ^ qHash(s.durchmesser, seed)
           ^ qHash(s.pixelVerhaeltnis, seed);
}

PunktLayer::PunktLayer(QWidget *parent)
    : QWidget(parent)
{
    Q_ASSERT(parent);
    setGeometry(parent->rect());
    parent->installEventFilter(this);
    // Without markers the layer would cover the whole window; hidden, it
    // lets every event through.
    hide();
}

std::deque<MyPunkt> PunktLayer::wertPunkte(const QVector<plot::PunktPlatz> &plaetze,
                                           const QVector<double> &xWerte,
                                           const QVector<double> &yWerte, int kurvenAnzahl,
                                           double punktGroesse)
{
    std::deque<MyPunkt> punkte;
    for (const plot::PunktPlatz &pl : plaetze) {
        MyPunkt p(punktGroesse, plot::kurvenFarbe(pl.kurve));
        p.wertNr = pl.index + 1;
        p.x = xWerte.value(pl.index);
        p.y = yWerte.value(pl.index);
        p.ecke = pl.ecke;
        p.tipKurve = static_cast<signed char>(pl.kurve);
        p.tipKurvenAnzahl = static_cast<signed char>(qBound(0, kurvenAnzahl, 127));
        punkte.push_back(std::move(p));
    }
    return punkte;
}

void PunktLayer::leeren()
{
    m_punkte.clear();
    m_wertIndex.clear();
    m_indexVeraltet = false;
    m_fertigAusstehend = false;
    maskeAktualisieren();
}

void PunktLayer::setzen(std::deque<MyPunkt> punkte)
{
    m_punkte.swap(punkte);
    m_indexVeraltet = true;
    m_fertigAusstehend = true;
    fertigstellen();
}

MyPunkt &PunktLayer::hinzufuegen(const MyPunkt &punkt)
{
    m_punkte.push_back(punkt);
    m_indexVeraltet = true;
    m_fertigAusstehend = true;
    spaeterFertigstellen();
    return m_punkte.back();
}

void PunktLayer::spaeterFertigstellen()
{
    if (m_zeitgeberLaeuft)
        return;
    m_zeitgeberLaeuft = true;
    QTimer::singleShot(0, this, [this]() {
        m_zeitgeberLaeuft = false;
        fertigstellen();
    });
}

void PunktLayer::fertigstellen()
{
    if (!m_fertigAusstehend)
        return;
    m_fertigAusstehend = false;
    maskeAktualisieren();
    // New markers lie over every widget made before them.
    if (!m_punkte.empty())
        raise();
    update();
}

void PunktLayer::maskeAktualisieren()
{
    if (m_punkte.empty()) {
        clearMask();
        hide();
        update();
        return;
    }
    // Coverage of every pixel by some marker area, then per row the runs of
    // covered pixels; rows with equal runs form one band of rectangles.
    const int breite = width(), hoehe = height();
    if (breite <= 0 || hoehe <= 0)
        return;
    std::vector<unsigned char> bedeckt(std::size_t(breite) * std::size_t(hoehe), 0);
    const QRect flaeche = rect();
    for (const MyPunkt &p : m_punkte) {
        const QRect r = p.rechteck() & flaeche;
        if (r.isEmpty())
            continue;
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memset(&bedeckt[std::size_t(y) * breite + r.left()], 1, std::size_t(r.width()));
    }
    QVector<QRect> rechtecke;
    QVector<QPair<int, int>> laeufe, vorige;
    int bandStart = 0;
    auto bandAusgeben = [&](int bandEnde) {
        for (const auto &l : vorige)
            rechtecke.append(QRect(l.first, bandStart, l.second - l.first, bandEnde - bandStart));
    };
    for (int y = 0; y < hoehe; ++y) {
        laeufe.clear();
        const unsigned char *zeile = &bedeckt[std::size_t(y) * breite];
        for (int x = 0; x < breite;) {
            if (!zeile[x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < breite && zeile[x])
                ++x;
            laeufe.append({start, x});
        }
        if (laeufe != vorige) {
            bandAusgeben(y);
            vorige = laeufe;
            bandStart = y;
        }
    }
    bandAusgeben(hoehe);
    QRegion maske;
    maske.setRects(rechtecke.constData(), rechtecke.size());
    setMask(maske);
    show();
}

void PunktLayer::indexAktualisieren()
{
    m_indexVeraltet = false;
    int groesste = 0;
    for (const MyPunkt &p : m_punkte)
        groesste = qMax(groesste, p.wertNr);
    m_wertIndex.assign(std::size_t(groesste) + 1, -1);
    int i = 0;
    for (const MyPunkt &p : m_punkte) {
        if (p.wertNr > 0)
            m_wertIndex[std::size_t(p.wertNr)] = i;   // later markers win
        ++i;
    }
}

MyPunkt *PunktLayer::punktFuerWert(int wertNr)
{
    if (m_indexVeraltet)
        indexAktualisieren();
    if (wertNr < 1 || std::size_t(wertNr) >= m_wertIndex.size())
        return nullptr;
    const int i = m_wertIndex[std::size_t(wertNr)];
    return i < 0 ? nullptr : &m_punkte[std::size_t(i)];
}

MyPunkt *PunktLayer::punktBei(const QPoint &pos)
{
    // Later markers lie on top, so search from the back.
    for (auto it = m_punkte.rbegin(); it != m_punkte.rend(); ++it) {
        if (it->rechteck().contains(pos))
            return &*it;
    }
    return nullptr;
}

void PunktLayer::alleSetzen(bool MyPunkt::*flag, bool wert)
{
    for (MyPunkt &p : m_punkte)
        p.*flag = wert;
    update();
}

const QImage &PunktLayer::bild(MyPunkt::Aussehen a, const MyPunkt &p)
{
    const qreal dpr = devicePixelRatioF();
    const Schluessel s{int(a), p.farbe.rgba(), p.durchmesser, dpr};
    auto it = m_bilder.find(s);
    if (it != m_bilder.end())
        return *it;
    // The marker drawn once at its own origin and clipped to its area, as a
    // widget of that size would show it; every marker of this kind is then
    // a copy of these pixels.
    const int seite = p.rechteck().width();
    QImage b(QSize(seite, seite) * dpr, QImage::Format_ARGB32_Premultiplied);
    b.setDevicePixelRatio(dpr);
    b.fill(Qt::transparent);
    {
        QPainter maler(&b);
        MyPunkt::zeichneForm(maler, a, p.durchmesser, p.farbe);
    }
    return *m_bilder.insert(s, b);
}

void PunktLayer::paintEvent(QPaintEvent *e)
{
    QPainter maler(this);
    const QRegion &region = e->region();
    const QRect bereich = e->rect();
    const bool einfach = region.rectCount() <= 1;
    for (MyPunkt &p : m_punkte) {
        // The bounding rectangle first: a click repaints a few pixels, and
        // the region test is too slow to ask of a million markers.
        const QRect r = p.rechteck();
        if (!bereich.intersects(r) || (!einfach && !region.intersects(r)))
            continue;
        const MyPunkt::Aussehen a = p.aussehen();
        p.gedrueckt = false;    // a pressed marker shows red for this paint only
        if (a != MyPunkt::Aussehen::Keins)
            maler.drawImage(p.ecke, bild(a, p));
    }
}

bool PunktLayer::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTip) {
        auto *hilfe = static_cast<QHelpEvent *>(e);
        const MyPunkt *p = punktBei(hilfe->pos());
        const QString text = p ? p->tipText() : QString();
        if (!text.isEmpty()) {
            QToolTip::showText(hilfe->globalPos(), text, this, p->rechteck());
            return true;
        }
        // No tip here: the main window may show its own.
        QToolTip::hideText();
        e->ignore();
        return true;
    }
    return QWidget::event(e);
}

bool PunktLayer::eventFilter(QObject *objekt, QEvent *e)
{
    if (objekt == parent() && e->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        if (!m_punkte.empty())
            maskeAktualisieren();
    }
    return QWidget::eventFilter(objekt, e);
}

void PunktLayer::mousePressEvent(QMouseEvent *e)
{
    MyPunkt *p = punktBei(e->pos());
    if (!p) {
        // Not on a marker: the main window gets the press (axis dialog,
        // region selection).
        e->ignore();
        return;
    }
    e->accept();
    const QRect bereich = p->rechteck();
    emit punktGeklickt(p, e->button(), e->buttons());
    update(bereich);
}

// The meta-object code is compiled here, so that users of the layer do not
// depend on the other widgets of the library.
#include "moc_punktlayer.cpp"
