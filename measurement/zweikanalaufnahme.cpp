// Channel buffers of a two-channel measurement and their layout as curves.
#include "measurement/zweikanalaufnahme.h"

#include "measurement/messablauf.h"

namespace measurement {

void ZweiKanalAufnahme::leeren()
{
    *this = ZweiKanalAufnahme();
}

void ZweiKanalAufnahme::anhaengen(int kanal, double x, double y)
{
    m_x[kanal - 1].append(x);
    m_y[kanal - 1].append(y);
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
        m_lesung[kanal - 1] = y;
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
    return (kanal == 1 || kanal == 2) ? m_x[kanal - 1] : QVector<double>();
}

QVector<double> ZweiKanalAufnahme::y(int kanal) const
{
    return (kanal == 1 || kanal == 2) ? m_y[kanal - 1] : QVector<double>();
}

std::optional<KanalWert> ZweiKanalAufnahme::letzter(int kanal) const
{
    if ((kanal != 1 && kanal != 2) || m_x[kanal - 1].isEmpty())
        return std::nullopt;
    return KanalWert{m_x[kanal - 1].last(), m_y[kanal - 1].last()};
}

Kurvenlage ZweiKanalAufnahme::kurvenlage() const
{
    Kurvenlage l;
    for (int k = 0; k < 2; ++k) {
        const int n = m_x[k].size();
        if (n == 0)
            continue;
        const int start = l.x.size();
        l.x += m_x[k];
        l.y += m_y[k];
        // The end before this curve becomes inclusive; this one's is exclusive.
        if (!l.bereiche.isEmpty()) {
            --l.bereiche.last();
            l.kurvenEnden << start;
        }
        l.bereiche << start << start + n;
        l.kanaele << k + 1;
        ++l.kurven;
    }
    return l;
}

} // namespace measurement
