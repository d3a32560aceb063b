// Channel buffers and pairing of a two-channel measurement.
#include "measurement/zweikanalaufnahme.h"

#include "measurement/messablauf.h"

namespace measurement {

void ZweiKanalAufnahme::leeren()
{
    *this = ZweiKanalAufnahme();
}

std::optional<Messpaar> ZweiKanalAufnahme::tick(int kanal, double x, double y)
{
    if (kanal != 1 && kanal != 2)
        return std::nullopt;
    m_x[kanal - 1].append(x);
    m_y[kanal - 1].append(y);
    // Before this value at most one channel was ahead, so one value can
    // complete at most one pair.
    if (m_x[0].size() <= m_gepaart || m_x[1].size() <= m_gepaart)
        return std::nullopt;
    const int k = m_gepaart++;
    return Messpaar{{m_x[0][k], m_y[0][k]}, {m_x[1][k], m_y[1][k]}};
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
    tick(1, 0.0, *m_lesung[0]);
    return tick(2, 0.0, *m_lesung[1]);
}

std::optional<Messpaar> ZweiKanalAufnahme::taste(double volumenMl)
{
    if (m_gepaart == 0)
        return std::nullopt;
    // Kept with the 6 digits the rows show, so that many presses of 0.7 ml
    // give 2.1 and not 2.0999999999999996.
    const double x = sechsStellen(m_x[0][m_gepaart - 1] + volumenMl);
    tick(1, x, *m_lesung[0]);
    return tick(2, x, *m_lesung[1]);
}

QVector<double> ZweiKanalAufnahme::x(int kanal) const
{
    return (kanal == 1 || kanal == 2) ? m_x[kanal - 1] : QVector<double>();
}

QVector<double> ZweiKanalAufnahme::y(int kanal) const
{
    return (kanal == 1 || kanal == 2) ? m_y[kanal - 1] : QVector<double>();
}

} // namespace measurement
