// Channel buffers of a two-channel measurement and their layout as curves.
#include "measurement/zweikanalaufnahme.h"

#include "measurement/messablauf.h"

namespace measurement {

namespace {

// Index into the channel arrays for channel 1 or 2; the caller has checked
// the channel.
std::size_t kanalIndex(int kanal)
{
    return static_cast<std::size_t>(kanal - 1);
}

} // namespace

void ZweiKanalAufnahme::leeren()
{
    *this = ZweiKanalAufnahme();
}

void ZweiKanalAufnahme::anhaengen(int kanal, double x, double y)
{
    m_x[kanalIndex(kanal)].append(x);
    m_y[kanalIndex(kanal)].append(y);
}

std::optional<KanalEintrag> ZweiKanalAufnahme::tick(int kanal, double x, double y)
{
    if (kanal != 1 && kanal != 2)
        return std::nullopt;
    anhaengen(kanal, x, y);
    return KanalEintrag{kanal, {x, y}, anzahl()};
}

void ZweiKanalAufnahme::lesung(int kanal, double y)
{
    if (kanal == 1 || kanal == 2)
        m_lesung[kanalIndex(kanal)] = y;
}

std::optional<Messpaar> ZweiKanalAufnahme::startpunkt()
{
    if (m_gepaart > 0 || !m_lesung[0] || !m_lesung[1])
        return std::nullopt;
    anhaengen(1, 0.0, *m_lesung[0]);
    anhaengen(2, 0.0, *m_lesung[1]);
    ++m_gepaart;
    return Messpaar{{0.0, *m_lesung[0]}, {0.0, *m_lesung[1]}};
}

std::optional<Messpaar> ZweiKanalAufnahme::taste(double volumenMl)
{
    if (m_gepaart == 0)
        return std::nullopt;
    // Kept with the 6 digits the rows show, so that many presses of 0.7 ml
    // give 2.1 and not 2.0999999999999996.
    const double x = sechsStellen(m_x[0].last() + volumenMl);
    anhaengen(1, x, *m_lesung[0]);
    anhaengen(2, x, *m_lesung[1]);
    ++m_gepaart;
    return Messpaar{{x, *m_lesung[0]}, {x, *m_lesung[1]}};
}

QVector<double> ZweiKanalAufnahme::x(int kanal) const
{
    return (kanal == 1 || kanal == 2) ? m_x[kanalIndex(kanal)] : QVector<double>();
}

QVector<double> ZweiKanalAufnahme::y(int kanal) const
{
    return (kanal == 1 || kanal == 2) ? m_y[kanalIndex(kanal)] : QVector<double>();
}

std::optional<KanalWert> ZweiKanalAufnahme::letzter(int kanal) const
{
    if ((kanal != 1 && kanal != 2) || m_x[kanalIndex(kanal)].isEmpty())
        return std::nullopt;
    return KanalWert{m_x[kanalIndex(kanal)].last(), m_y[kanalIndex(kanal)].last()};
}

Kurvenlage ZweiKanalAufnahme::kurvenlage() const
{
    Kurvenlage l;
    for (int kanal = 1; kanal <= 2; ++kanal) {
        const QVector<double> &kx = m_x[kanalIndex(kanal)];
        const int n = kx.size();
        if (n == 0)
            continue;
        const int start = l.x.size();
        l.x += kx;
        l.y += m_y[kanalIndex(kanal)];
        // The end before this curve becomes inclusive; this one's is exclusive.
        if (!l.bereiche.isEmpty()) {
            --l.bereiche.last();
            l.kurvenEnden << start;
        }
        l.bereiche << start << start + n;
        l.kanaele << kanal;
        ++l.kurven;
    }
    return l;
}

} // namespace measurement
