// Value series of the meter simulator.
#include "reihe.h"

#include <algorithm>
#include <cmath>

namespace metersim {

double volumenMl(const ReiheEinstellung &e, double tSek)
{
    return e.bueretteMlProS > 0 ? e.bueretteMlProS * tSek : 0.0;
}

double aequivalenzVolumenMl(const ReiheEinstellung &e)
{
    return volumenMl(e, (e.dauerSek > 0 ? e.dauerSek : 1.0) / 2.0);
}

double reihenWert(const ReiheEinstellung &e, double tSek)
{
    // With a burette the series runs over the volume: the same shape, its
    // axis scaled by the rate (time and duration both become ml).
    const double skala = e.bueretteMlProS > 0 ? e.bueretteMlProS : 1.0;
    const double dauer = (e.dauerSek > 0 ? e.dauerSek : 1.0) * skala;
    tSek *= skala;
    const double anteil = std::clamp(tSek / dauer, 0.0, 1.0);
    switch (e.art) {
    case ReihenArt::Konstant:
        return e.wert;
    case ReihenArt::Rampe:
        return e.start + (e.ende - e.start) * anteil;
    case ReihenArt::Titration: {
        // 80 % of the rise in a sigmoid jump 1/50 of the duration wide, 20 %
        // spread evenly: flat but not level ranges before and after the jump.
        const double breite = e.breite > 0 ? e.breite : dauer / 50.0;
        const double sprung = 1.0 / (1.0 + std::exp(-(tSek - dauer / 2.0) / breite));
        return e.start + (e.ende - e.start) * (0.8 * sprung + 0.2 * anteil);
    }
    }
    return e.wert;
}

Reihe::Reihe(const ReiheEinstellung &e)
    : m_e(e)
    , m_rng(e.seed)
    , m_rauschen(0.0, e.rauschen > 0 ? e.rauschen : 1.0)
{
}

double Reihe::wert(double tSek)
{
    const double w = reihenWert(m_e, tSek);
    return m_e.rauschen > 0 ? w + m_rauschen(m_rng) : w;
}

} // namespace metersim
