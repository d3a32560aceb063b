// Editing steps as differences between store states.
#include "editing/schritt.h"

#include <cstring>
#include <tuple>

namespace editing {

namespace {

// Compares bytes rather than numbers: a NaN equals the same NaN, while 0.0 and -0.0 differ. With
// == a list holding a NaN would never equal its own copy, and a changed sign of zero would be
// lost.
bool bitGleich(const QVector<double> &a, const QVector<double> &b)
{
    if (a.size() != b.size())
        return false;
    // Lists that share their data (the usual case between two snapshots) are equal at once.
    if (a.constData() == b.constData() || a.isEmpty())
        return true;
    return std::memcmp(a.constData(), b.constData(), sizeof(double) * std::size_t(a.size())) == 0;
}

// The same rule as bitGleich() for a single number; the two must agree for the search in the
// Schritt constructor to find the difference.
bool wertGleich(double a, double b)
{
    return std::memcmp(&a, &b, sizeof(double)) == 0;
}

// Builds a tuple of references for comparing without copying, so it must not outlive s. The value
// lists and limits are left out because they are compared bit by bit. A new field has to be added
// here, or operator== ignores it.
auto kleinTeil(const Speicherstand &s)
{
    return std::tie(s.wertAnzahl, s.kurvenAnzahl, s.kurvenEnden, s.kurvenBereiche, s.bereicheAktuell, s.kurve1Ende,
                    s.kurve2Start, s.kurveVerborgen, s.verborgenAnzahl, s.xEinheiten, s.yEinheiten, s.kurvenInfos,
                    s.messInfos, s.urEinheitenLabels, s.rechteYAchse, s.anzeige);
}

// Counts two bytes per UTF-16 unit plus a flat 24 per string, so "abc" counts 30.
qint64 textBytes(const QStringList &l)
{
    qint64 n = 0;
    for (const QString &t : l)
        n += 2 * qint64(t.size()) + 24;
    return n;
}

qint64 kleinBytes(const Speicherstand &s)
{
    return 4 * qint64(s.kurvenEnden.size() + s.kurvenBereiche.size()) + textBytes(s.xEinheiten)
           + textBytes(s.yEinheiten) + textBytes(s.kurvenInfos) + 2 * qint64(s.messInfos.size())
           + textBytes(QStringList(s.anzeige.einheitenTexte.begin(), s.anzeige.einheitenTexte.end()))
           + 2 * qint64(s.anzeige.xFormel.size() + s.anzeige.yFormel.size() + s.anzeige.geladeneDatei.size()
                        + s.anzeige.dateiName.size())
           + qint64(sizeof(Speicherstand));
}

} // namespace

bool Anzeige::operator==(const Anzeige &o) const
{
    return std::tie(einheitenTexte, einheitenSichtbar, xFormel, yFormel, geladeneDatei, dateiName, sliderX, sliderY)
           == std::tie(o.einheitenTexte, o.einheitenSichtbar, o.xFormel, o.yFormel, o.geladeneDatei, o.dateiName,
                       o.sliderX, o.sliderY);
}

// The Qt lists are implicitly shared, so a snapshot costs little until one side is changed.
Speicherstand Speicherstand::aus(const data::Kurvenspeicher &s)
{
    Speicherstand z;
    // The order must match the enum Liste, because in() reads the lists back by those names.
    z.werte = {{s.xWerte, s.yWerte, s.urXWerte, s.urYWerte}};
    z.wertAnzahl = s.wertAnzahl;
    z.kurvenAnzahl = s.kurvenAnzahl;
    z.kurvenEnden = s.kurvenEnden;
    z.kurvenBereiche = s.kurvenBereiche;
    z.bereicheAktuell = s.bereicheAktuell;
    z.kurve1Ende = s.kurve1Ende;
    z.kurve2Start = s.kurve2Start;
    z.kurveVerborgen = s.kurveVerborgen;
    z.verborgenAnzahl = s.verborgenAnzahl;
    z.xEinheiten = s.xEinheiten;
    z.yEinheiten = s.yEinheiten;
    z.kurvenInfos = s.kurvenInfos;
    z.messInfos = s.messInfos;
    z.urEinheitenLabels = s.urEinheitenLabels;
    z.rechteYAchse = s.rechteYAchse;
    // The same order is repeated in the table of targets in in(); a change in one needs the same
    // change in the other.
    z.grenzen = {{s.xMin, s.xMax, s.yMin, s.yMax, s.x2Min, s.x2Max, s.y2Min, s.y2Max, s.k1XMin, s.k1XMax, s.k1YMin,
                  s.k1YMax}};
    return z;
}

void Speicherstand::in(data::Kurvenspeicher &s) const
{
    s.xWerte = werte[X];
    s.yWerte = werte[Y];
    s.urXWerte = werte[UrX];
    s.urYWerte = werte[UrY];
    s.wertAnzahl = wertAnzahl;
    s.kurvenAnzahl = kurvenAnzahl;
    s.kurvenEnden = kurvenEnden;
    s.kurvenBereiche = kurvenBereiche;
    s.bereicheAktuell = bereicheAktuell;
    s.kurve1Ende = kurve1Ende;
    s.kurve2Start = kurve2Start;
    s.kurveVerborgen = kurveVerborgen;
    s.verborgenAnzahl = verborgenAnzahl;
    s.xEinheiten = xEinheiten;
    s.yEinheiten = yEinheiten;
    s.kurvenInfos = kurvenInfos;
    s.messInfos = messInfos;
    s.urEinheitenLabels = urEinheitenLabels;
    s.rechteYAchse = rechteYAchse;
    // One target per entry of grenzen, in the order used by aus(). The loop runs over
    // grenzen.size(), so a shorter table would be read past its end.
    double *const ziele[] = {&s.xMin, &s.xMax, &s.yMin, &s.yMax, &s.x2Min, &s.x2Max,
                             &s.y2Min, &s.y2Max, &s.k1XMin, &s.k1XMax, &s.k1YMin, &s.k1YMax};
    for (std::size_t i = 0; i < grenzen.size(); ++i)
        *ziele[i] = grenzen[i];
}

bool Speicherstand::operator==(const Speicherstand &o) const
{
    for (int i = 0; i < Listen; ++i)
        if (!bitGleich(werte[std::size_t(i)], o.werte[std::size_t(i)]))
            return false;
    for (std::size_t i = 0; i < grenzen.size(); ++i)
        if (!wertGleich(grenzen[i], o.grenzen[i]))
            return false;
    return kleinTeil(*this) == kleinTeil(o);
}

// Finds the differing run of each list. For 1 2 3 4 5 becoming 1 2 5, the common beginning is 2
// and the common end 1, so only 3 4 is kept.
Schritt::Schritt(const Speicherstand &vorher, const Speicherstand &nachher)
    : m_kleinVorher(vorher), m_kleinNachher(nachher)
{
    for (int i = 0; i < Speicherstand::Listen; ++i) {
        const QVector<double> &a = vorher.werte[std::size_t(i)];
        const QVector<double> &b = nachher.werte[std::size_t(i)];
        Spanne &sp = m_spannen[std::size_t(i)];
        sp.gleich = bitGleich(a, b);
        if (sp.gleich)
            continue;
        // The common beginning and end stay in the store; only the run
        // between them is kept, as it was before.
        const int n = qMin(a.size(), b.size());
        int p = 0;
        while (p < n && wertGleich(a[p], b[p]))
            ++p;
        int e = 0;
        // The bound n - p keeps the end from overlapping the beginning. For 1 1 becoming 1 1 1 the
        // beginning already takes both values, so the end stays 0.
        while (e < n - p && wertGleich(a[a.size() - 1 - e], b[b.size() - 1 - e]))
            ++e;
        sp.anfang = p;
        sp.endeAbstand = e;
        sp.andere = a.mid(p, a.size() - p - e);   // the whole list stays shared, not copied
    }
    // Keeping these references would hold the complete old and new lists in memory.
    m_kleinVorher.werte = {};
    m_kleinNachher.werte = {};
}

// Exchanges the kept run with the one in s, so the same object serves both directions. With 1 2 5
// and the kept 3 4, s becomes 1 2 3 4 5 and an empty run is kept; the next call reverses this. s
// must be the state the step last produced or was built from, so zurueck() and vor() have to
// alternate.
void Schritt::tauschen(Speicherstand &s, const Speicherstand &klein)
{
    for (int i = 0; i < Speicherstand::Listen; ++i) {
        Spanne &sp = m_spannen[std::size_t(i)];
        if (sp.gleich)
            continue;
        QVector<double> &liste = s.werte[std::size_t(i)];
        // Nothing is common at either end, as when a transformation changes all values, so the
        // lists change places without copying.
        if (sp.anfang == 0 && sp.endeAbstand == 0) {
            std::swap(liste, sp.andere);
            continue;
        }
        const int mitte = liste.size() - sp.anfang - sp.endeAbstand;
        QVector<double> neu;
        neu.reserve(sp.anfang + sp.andere.size() + sp.endeAbstand);
        neu.append(liste.mid(0, sp.anfang));
        neu.append(sp.andere);
        neu.append(liste.mid(sp.anfang + mitte));
        // Must be taken before liste is overwritten, or the run for the opposite direction is
        // lost.
        sp.andere = liste.mid(sp.anfang, mitte);
        liste = neu;
    }
    // klein has empty value lists, so the real ones are moved aside while everything else is
    // assigned.
    auto werte = std::move(s.werte);
    s = klein;
    s.werte = std::move(werte);
}

void Schritt::zurueck(Speicherstand &nachher)
{
    tauschen(nachher, m_kleinVorher);
}

void Schritt::vor(Speicherstand &vorher)
{
    tauschen(vorher, m_kleinNachher);
}

// Uses the capacity because that is what is allocated; 1000 kept values count at least 8000 bytes.
// Data shared with other lists is counted in full.
qint64 Schritt::bytes() const
{
    qint64 n = kleinBytes(m_kleinVorher) + kleinBytes(m_kleinNachher);
    for (const Spanne &sp : m_spannen)
        n += qint64(sizeof(double)) * sp.andere.capacity();
    return n;
}

} // namespace editing
