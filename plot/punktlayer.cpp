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

#include <algorithm>
#include <climits>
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

PunktLayer::Wertmarken::Wertmarken(std::vector<plot::Ecke> e, const QVector<int> &bereiche,
                                   const QVector<double> &xWerte, const QVector<double> &yWerte,
                                   double d, int anzahl)
    : ecken(std::move(e)), kurvenBereiche(bereiche), durchmesser(d), kurvenAnzahl(anzahl), x(&xWerte), y(&yWerte)
{
    for (std::size_t k = 0; k < farben.size(); ++k)
        farben[k] = plot::kurvenFarbe(int(k));
}

void PunktLayer::wertmarkenLeeren()
{
    m_werte = Wertmarken();
    m_wertAnzahl = 0;
    m_abschnitte.clear();
    m_geweckt.clear();
    m_vorlage = MyPunkt();
    m_gitterRahmen = QRect();
    std::vector<int>().swap(m_gitter);
    std::vector<quint64>().swap(m_gemalt);
}

void PunktLayer::leeren()
{
    wertmarkenLeeren();
    m_punkte.clear();
    m_wertIndex.clear();
    m_indexVeraltet = false;
    m_fertigAusstehend = false;
    maskeAktualisieren();
}

void PunktLayer::wertmarkenSetzen(Wertmarken werte)
{
    wertmarkenLeeren();
    m_punkte.clear();
    m_werte = std::move(werte);
    m_wertAnzahl = int(std::count_if(m_werte.ecken.begin(), m_werte.ecken.end(),
                                     [](const plot::Ecke &e) { return e.gesetzt(); }));
    m_abschnitte = data::kurvenAbschnitte(m_werte.kurvenBereiche, int(m_werte.ecken.size()));
    gitterBauen();
    m_indexVeraltet = true;
    m_fertigAusstehend = true;
    fertigstellen();
}

void PunktLayer::gitterBauen()
{
    int links = INT_MAX, oben = INT_MAX, rechts = INT_MIN, unten = INT_MIN;
    for (const plot::Ecke &e : m_werte.ecken) {
        if (!e.gesetzt())
            continue;
        links = std::min(links, int(e.x));
        rechts = std::max(rechts, int(e.x));
        oben = std::min(oben, int(e.y));
        unten = std::max(unten, int(e.y));
    }
    if (links > rechts)
        return;
    m_gitterRahmen = QRect(QPoint(links, oben), QPoint(rechts, unten));
    m_gitter.assign(std::size_t(m_gitterRahmen.width()) * std::size_t(m_gitterRahmen.height()), -1);
    const int breite = m_gitterRahmen.width();
    for (int i = 0; i < int(m_werte.ecken.size()); ++i) {
        const plot::Ecke e = m_werte.ecken[std::size_t(i)];
        if (e.gesetzt())
            m_gitter[std::size_t(e.y - oben) * std::size_t(breite) + std::size_t(e.x - links)] = i;
    }
}

void PunktLayer::setzen(std::deque<MyPunkt> punkte)
{
    wertmarkenLeeren();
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
    if (!leer())
        raise();
    update();
}

void PunktLayer::maskeAktualisieren()
{
    if (leer()) {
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
    auto bedecken = [&](const QRect &bereich) {
        const QRect r = bereich & flaeche;
        if (r.isEmpty())
            return;
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memset(&bedeckt[std::size_t(y) * std::size_t(breite) + std::size_t(r.left())], 1,
                        std::size_t(r.width()));
    };
    // One area per position: values sharing a corner cover the same pixels.
    const int seite = int(m_werte.durchmesser + 2);
    for (std::size_t z = 0; z < m_gitter.size(); ++z) {
        if (m_gitter[z] < 0)
            continue;
        const int zx = int(z % std::size_t(m_gitterRahmen.width()));
        const int zy = int(z / std::size_t(m_gitterRahmen.width()));
        bedecken(QRect(m_gitterRahmen.left() + zx, m_gitterRahmen.top() + zy, seite, seite));
    }
    for (const MyPunkt &p : m_punkte)
        bedecken(p.rechteck());
    QVector<QRect> rechtecke;
    QVector<QPair<int, int>> laeufe, vorige;
    int bandStart = 0;
    auto bandAusgeben = [&](int bandEnde) {
        for (const auto &l : vorige)
            rechtecke.append(QRect(l.first, bandStart, l.second - l.first, bandEnde - bandStart));
    };
    for (int y = 0; y < hoehe; ++y) {
        laeufe.clear();
        const unsigned char *zeile = &bedeckt[std::size_t(y) * std::size_t(breite)];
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

int PunktLayer::kurveVon(int wert) const
{
    const auto a = std::upper_bound(m_abschnitte.begin(), m_abschnitte.end(), wert,
                                    [](int w, const data::Kurvenabschnitt &k) { return w < k.von; });
    if (a == m_abschnitte.begin() || wert >= (a - 1)->bis)
        return -1;
    return (a - 1)->kurve;
}

MyPunkt PunktLayer::wertPunkt(int wert) const
{
    const auto g = m_geweckt.find(wert);
    if (g != m_geweckt.end())
        return g->second;
    const int kurve = kurveVon(wert);
    MyPunkt p = m_vorlage;
    p.durchmesser = m_werte.durchmesser;
    p.farbe = kurve >= 0 && kurve < 4 ? m_werte.farben[std::size_t(kurve)] : QColor();
    p.wertNr = wert + 1;
    p.x = m_werte.x ? m_werte.x->value(wert) : 0.0;
    p.y = m_werte.y ? m_werte.y->value(wert) : 0.0;
    p.ecke = m_werte.ecken[std::size_t(wert)].punkt();
    p.tip.clear();
    p.tipKurve = static_cast<signed char>(kurve);
    p.tipKurvenAnzahl = static_cast<signed char>(qBound(0, m_werte.kurvenAnzahl, 127));
    return p;
}

MyPunkt &PunktLayer::geweckt(int wert)
{
    auto g = m_geweckt.find(wert);
    if (g == m_geweckt.end())
        g = m_geweckt.emplace(wert, wertPunkt(wert)).first;
    return g->second;
}

std::vector<MyPunkt> PunktLayer::alle() const
{
    std::vector<MyPunkt> alle;
    alle.reserve(std::size_t(anzahl()));
    for (int i = 0; i < int(m_werte.ecken.size()); ++i)
        if (m_werte.ecken[std::size_t(i)].gesetzt())
            alle.push_back(wertPunkt(i));
    alle.insert(alle.end(), m_punkte.begin(), m_punkte.end());
    return alle;
}

MyPunkt *PunktLayer::punktFuerWert(int wertNr)
{
    if (m_indexVeraltet)
        indexAktualisieren();
    if (wertNr >= 1 && std::size_t(wertNr) < m_wertIndex.size() && m_wertIndex[std::size_t(wertNr)] >= 0)
        return &m_punkte[std::size_t(m_wertIndex[std::size_t(wertNr)])];
    if (wertNr < 1 || wertNr > int(m_werte.ecken.size()) || !m_werte.ecken[std::size_t(wertNr - 1)].gesetzt())
        return nullptr;
    return &geweckt(wertNr - 1);
}

int PunktLayer::wertBei(const QPoint &pos) const
{
    if (m_gitter.empty())
        return -1;
    // The corners of the markers whose area holds pos; the last value wins.
    const int seite = int(m_werte.durchmesser + 2);
    const QRect ecken = QRect(pos - QPoint(seite - 1, seite - 1), QSize(seite, seite)) & m_gitterRahmen;
    int bester = -1;
    for (int y = ecken.top(); y <= ecken.bottom(); ++y)
        for (int x = ecken.left(); x <= ecken.right(); ++x)
            bester = std::max(bester, m_gitter[std::size_t(y - m_gitterRahmen.top()) * std::size_t(m_gitterRahmen.width())
                                               + std::size_t(x - m_gitterRahmen.left())]);
    return bester;
}

PunktLayer::Treffer PunktLayer::trefferBei(const QPoint &pos) const
{
    // Records lie on top, later ones over earlier ones.
    for (int i = int(m_punkte.size()) - 1; i >= 0; --i)
        if (m_punkte[std::size_t(i)].rechteck().contains(pos))
            return {i, -1};
    return {-1, wertBei(pos)};
}

MyPunkt *PunktLayer::punktBei(const QPoint &pos)
{
    const Treffer t = trefferBei(pos);
    if (t.eintrag >= 0)
        return &m_punkte[std::size_t(t.eintrag)];
    return t.wert >= 0 ? &geweckt(t.wert) : nullptr;
}

void PunktLayer::alleSetzen(bool MyPunkt::*flag, bool wert)
{
    m_vorlage.*flag = wert;
    for (auto &g : m_geweckt)
        g.second.*flag = wert;
    for (MyPunkt &p : m_punkte)
        p.*flag = wert;
    update();
}

const QImage &PunktLayer::bild(MyPunkt::Aussehen a, const QColor &farbe, double durchmesser)
{
    const qreal dpr = devicePixelRatioF();
    const Schluessel s{int(a), farbe.rgba(), durchmesser, dpr};
    auto it = m_bilder.find(s);
    if (it != m_bilder.end())
        return *it;
    // The marker drawn once at its own origin and clipped to its area, as a
    // widget of that size would show it; every marker of this kind is then
    // a copy of these pixels.
    const int seite = int(durchmesser + 2);
    QImage b(QSize(seite, seite) * dpr, QImage::Format_ARGB32_Premultiplied);
    b.setDevicePixelRatio(dpr);
    b.fill(Qt::transparent);
    {
        QPainter maler(&b);
        MyPunkt::zeichneForm(maler, a, durchmesser, farbe);
    }
    return *m_bilder.insert(s, b);
}

std::vector<int> PunktLayer::zuMalendeWerte(const QRect &eckenBereich)
{
    // Value markers without a record of their own all have the same shape
    // (their looks differ only in colour), so at one position the last
    // (topmost) covers every earlier one: only that one is drawn, which
    // gives the same pixels. Records of single value markers are drawn each
    // in its place.
    std::vector<int> werte;
    const int links = m_gitterRahmen.left(), oben = m_gitterRahmen.top();
    const std::size_t breite = std::size_t(m_gitterRahmen.width());
    const bool gleicheForm = std::all_of(m_geweckt.begin(), m_geweckt.end(), [](const auto &g) {
        const MyPunkt::Aussehen a = g.second.aussehen();
        return a == MyPunkt::Aussehen::Normal || a == MyPunkt::Aussehen::Hervorgehoben
               || a == MyPunkt::Aussehen::Gedrueckt;
    });
    if (gleicheForm) {
        // Then records too cover what lies under them at their position:
        // the last value of each position is enough, and the grid holds it.
        for (int y = eckenBereich.top(); y <= eckenBereich.bottom(); ++y) {
            const int *zeile = &m_gitter[std::size_t(y - oben) * breite];
            for (int x = eckenBereich.left(); x <= eckenBereich.right(); ++x)
                if (zeile[x - links] >= 0)
                    werte.push_back(zeile[x - links]);
        }
        std::sort(werte.begin(), werte.end());
        return werte;
    }
    // Otherwise (an invisible record may uncover what lies under it) every
    // value is looked at, from the top down: the last of each position and
    // every record.
    m_gemalt.assign((m_gitter.size() + 63) / 64, 0);
    auto g = m_geweckt.rbegin();
    const plot::Ecke *ecken = m_werte.ecken.data();
    for (int a = m_abschnitte.size() - 1; a >= 0; --a) {
        const data::Kurvenabschnitt &ab = m_abschnitte[a];
        for (int i = ab.bis - 1; i >= ab.von; --i) {
            const plot::Ecke e = ecken[i];
            if (!e.gesetzt() || !eckenBereich.contains(e.x, e.y))
                continue;
            while (g != m_geweckt.rend() && g->first > i)
                ++g;
            if (g == m_geweckt.rend() || g->first != i) {
                const std::size_t bit = std::size_t(e.y - oben) * breite + std::size_t(e.x - links);
                quint64 &wort = m_gemalt[bit >> 6];
                const quint64 maske = quint64(1) << (bit & 63);
                if (wort & maske)
                    continue;
                wort |= maske;
            }
            werte.push_back(i);
        }
    }
    std::reverse(werte.begin(), werte.end());
    return werte;
}

void PunktLayer::wertmarkenMalen(QPainter &maler, const QRect &bereich, const QRegion &region, bool einfach)
{
    if (m_gitter.empty())
        return;
    const int seite = int(m_werte.durchmesser + 2);
    // The corners of the markers that reach into the area.
    const QRect eckenBereich = QRect(bereich.topLeft() - QPoint(seite - 1, seite - 1),
                                     bereich.size() + QSize(seite - 1, seite - 1))
                               & m_gitterRahmen;
    if (eckenBereich.isEmpty())
        return;
    const MyPunkt::Aussehen vorlage = m_vorlage.aussehen();
    for (const int wert : zuMalendeWerte(eckenBereich)) {
        const QPoint ecke = m_werte.ecken[std::size_t(wert)].punkt();
        if (!einfach && !region.intersects(QRect(ecke, QSize(seite, seite))))
            continue;
        const auto eigener = m_geweckt.find(wert);
        MyPunkt::Aussehen aussehen = vorlage;
        QColor farbe;
        if (eigener != m_geweckt.end()) {
            aussehen = eigener->second.aussehen();
            farbe = eigener->second.farbe;
            eigener->second.gedrueckt = false;  // a pressed marker shows red for this paint only
        } else {
            farbe = m_werte.farben[std::size_t(qBound(0, kurveVon(wert), 3))];
        }
        if (aussehen != MyPunkt::Aussehen::Keins)
            maler.drawImage(ecke, bild(aussehen, farbe, m_werte.durchmesser));
    }
    m_vorlage.gedrueckt = false;
}

void PunktLayer::paintEvent(QPaintEvent *e)
{
    QPainter maler(this);
    const QRegion &region = e->region();
    const QRect bereich = e->rect();
    const bool einfach = region.rectCount() <= 1;
    wertmarkenMalen(maler, bereich, region, einfach);
    for (MyPunkt &p : m_punkte) {
        // The bounding rectangle first: a click repaints a few pixels, and
        // the region test is too slow to ask of many markers.
        const QRect r = p.rechteck();
        if (!bereich.intersects(r) || (!einfach && !region.intersects(r)))
            continue;
        const MyPunkt::Aussehen a = p.aussehen();
        p.gedrueckt = false;    // a pressed marker shows red for this paint only
        if (a != MyPunkt::Aussehen::Keins)
            maler.drawImage(p.ecke, bild(a, p.farbe, p.durchmesser));
    }
}

bool PunktLayer::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTip) {
        auto *hilfe = static_cast<QHelpEvent *>(e);
        const Treffer t = trefferBei(hilfe->pos());
        const MyPunkt p = t.eintrag >= 0 ? m_punkte[std::size_t(t.eintrag)]
                                         : (t.wert >= 0 ? wertPunkt(t.wert) : MyPunkt());
        const QString text = p.tipText();
        if (!text.isEmpty()) {
            QToolTip::showText(hilfe->globalPos(), text, this, p.rechteck());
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
        if (!leer())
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
