// Value series of the meter simulator: constant, ramp or a titration-like
// pH curve, optionally with Gaussian noise.
#pragma once

#include <QtGlobal>

#include <random>

namespace metersim {

enum class ReihenArt { Konstant, Rampe, Titration };

struct ReiheEinstellung
{
    ReihenArt art = ReihenArt::Konstant;
    double wert = 1.234;    ///< value of the constant series
    double start = 3.0;     ///< first value of ramp and titration
    double ende = 11.0;     ///< last value of ramp and titration
    double dauerSek = 60.0; ///< ramp: time from start to ende; titration: equivalence point at half of it
    double rauschen = 0.0;  ///< standard deviation of the noise, in the unit of the values
    /// Burette rate in ml/s; > 0 makes the titration a function of the volume
    /// V = rate · t: its equivalence point lies at rate · dauerSek / 2 ml.
    double bueretteMlProS = 0.0;
    /// Width of the titration's jump in s (in ml with a burette); 0: 1/50 of the
    /// duration (of its volume).
    double breite = 0.0;
    quint32 seed = 1;       ///< seed of the noise
};

/// The series without noise at tSek seconds after the start (pure).
/// The ramp holds `ende` after dauerSek; the titration rises mostly in a steep
/// jump around dauerSek / 2 and a little throughout, like a pH curve.
double reihenWert(const ReiheEinstellung &e, double tSek);

/// Volume in ml added tSek seconds after the start; 0 without a burette.
double volumenMl(const ReiheEinstellung &e, double tSek);

/// Volume in ml at the titration's equivalence point (the middle of its jump):
/// rate · dauerSek / 2; 0 without a burette.
double aequivalenzVolumenMl(const ReiheEinstellung &e);

/// The series with its noise.
class Reihe
{
public:
    explicit Reihe(const ReiheEinstellung &e);
    double wert(double tSek);
    const ReiheEinstellung &einstellung() const { return m_e; }

private:
    ReiheEinstellung m_e;
    std::mt19937 m_rng;
    std::normal_distribution<double> m_rauschen;
};

} // namespace metersim
