// The meter simulator's pseudo-terminal: it opens one, sends frames of one
// protocol while a reader has the terminal open, and answers requests.
#pragma once

#include <QByteArray>
#include <QString>

#include <csignal>
#include <random>

#include "measurement/protocols.h"
#include "reihe.h"

namespace metersim {

struct SimEinstellung
{
    const measurement::ProtocolInfo *protokoll = nullptr;
    int intervallMs = 500;            ///< time between two readings of a meter that sends by itself
    char sendezeichen = 'D';          ///< request of the text meter (compared case-insensitively)
    int wiederholungen = 1;           ///< frames per reading (UT70B: 2)
    long anzahl = 0;                  ///< stop after this many readings; 0: endless
    bool zeigen = false;              ///< print every sent value on stderr
    bool stoerung = false;            ///< of every four readings, the 2nd is garbage and the 4th an overload
};

/// Garbage on the line for protocol `p`: random bytes without line ends, as
/// long as one frame (fixed frames) or a text line with its terminator, and
/// never a frame the program would take as a reading or an overload.
QByteArray stoerbytes(const measurement::ProtocolInfo &p, std::mt19937 &zufall);

class Simulator
{
public:
    Simulator() = default;
    ~Simulator();
    Simulator(const Simulator &) = delete;
    Simulator &operator=(const Simulator &) = delete;

    /// Opens the pseudo-terminal and puts its terminal side into raw mode.
    ///
    /// @return false with a German message in *fehler when that fails.
    bool oeffnen(QString *fehler);

    /// Path of the terminal side (e.g. "/dev/pts/3").
    QString pfad() const { return m_pfad; }

    /// Runs until *stop becomes non-zero or `anzahl` readings were sent.
    /// Nothing is sent while no reader has the terminal open; writes that fail
    /// (reader gone, buffer full) drop that frame and the loop goes on.
    ///
    /// @return 0
    int laufen(const SimEinstellung &e, Reihe &reihe, const volatile std::sig_atomic_t *stop);

private:
    bool leserDa() const;
    void verwerfen();
    bool senden(const QByteArray &bytes);

    int m_master = -1;
    QString m_pfad;
};

} // namespace metersim
