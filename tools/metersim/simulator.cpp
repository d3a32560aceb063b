// Pseudo-terminal side of the meter simulator (POSIX).
#include "simulator.h"

#include <cctype>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "measurement/encoders.h"
#include "measurement/protocols.h"

namespace metersim {

namespace {

qint64 jetztMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// How long a frame may take to get out of the buffer before it is dropped.
constexpr int kSchreibFristMs = 200;

} // namespace

QByteArray stoerbytes(const measurement::ProtocolInfo &p, std::mt19937 &zufall)
{
    const bool zeile = p.kind == measurement::FrameKind::Line;
    std::uniform_int_distribution<int> byte(1, 255);
    QByteArray b;
    do {
        // Without CR and LF the garbage stays one frame of its own.
        b.resize(zeile ? 13 : p.frameSize);
        for (char &c : b) {
            do
                c = char(byte(zufall));
            while (c == '\r' || c == '\n');
        }
        if (zeile)
            b.append(p.lineEnd);
    } while (measurement::checkFrame(p, b) != measurement::FrameCheck::Invalid);
    return b;
}

Simulator::~Simulator()
{
    if (m_master >= 0)
        ::close(m_master);
}

bool Simulator::oeffnen(QString *fehler)
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        *fehler = QStringLiteral("Kein Pseudo-Terminal verfügbar.");
        return false;
    }
    const char *name = ptsname(m_master);
    if (!name) {
        *fehler = QStringLiteral("Der Name des Pseudo-Terminals ist unbekannt.");
        return false;
    }
    m_pfad = QString::fromLocal8Bit(name);
    // Raw mode once, before any reader: no echo of requests back to us, no
    // CR → LF translation of the frames. Closing again leaves the terminal
    // "hung up", which tells us that no reader is there yet.
    const int slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (slave >= 0) {
        termios t{};
        if (tcgetattr(slave, &t) == 0) {
            cfmakeraw(&t);
            tcsetattr(slave, TCSANOW, &t);
        }
        ::close(slave);
    }
    return true;
}

bool Simulator::leserDa() const
{
    pollfd p{m_master, POLLIN, 0};
    if (poll(&p, 1, 0) < 0)
        return false;
    return !(p.revents & POLLHUP);
}

void Simulator::verwerfen()
{
    // Frames written just before the reader closed the terminal wait in its
    // input queue; the next reader must not get them. Flushing the master's
    // side does not reach that queue, so it is flushed from the terminal side.
    const int slave = ::open(m_pfad.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (slave >= 0) {
        tcflush(slave, TCIFLUSH);
        ::close(slave);
    }
}

bool Simulator::senden(const QByteArray &bytes)
{
    qint64 geschrieben = 0;
    const qint64 frist = jetztMs() + kSchreibFristMs;
    while (geschrieben < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + geschrieben,
                                  size_t(bytes.size() - geschrieben));
        if (n > 0) {
            geschrieben += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // EAGAIN: the reader does not read, the buffer is full; EIO: reader gone.
        if (n < 0 && errno != EAGAIN)
            return false;
        const qint64 rest = frist - jetztMs();
        if (rest <= 0)
            return false;
        pollfd p{m_master, POLLOUT, 0};
        poll(&p, 1, int(rest));
    }
    return true;
}

int Simulator::laufen(const SimEinstellung &e, Reihe &reihe, const volatile std::sig_atomic_t *stop)
{
    const bool aufAnfrage = e.protokoll->id == measurement::ProtocolId::TextMeter;
    bool warDa = false;
    bool gestartet = false;
    qint64 startMs = 0;
    qint64 naechsteMs = 0;
    long gesendet = 0;

    std::mt19937 zufall(4711);
    const auto ablesung = [&](qint64 nowMs) {
        const double tSek = double(nowMs - startMs) / 1000.0;
        const double w = reihe.wert(tSek);
        // With --stoerung: value, garbage, value, overload, value, ...
        const int art = e.stoerung ? int(gesendet % 4) : 0;
        const bool muell = art == 1, ueberlauf = art == 3;
        const QByteArray frame = muell       ? stoerbytes(*e.protokoll, zufall)
                                 : ueberlauf ? measurement::encodeFrame(e.protokoll->id, HUGE_VAL)
                                             : measurement::encodeFrame(e.protokoll->id, w);
        bool ok = true;
        for (int i = 0; i < e.wiederholungen && ok; ++i)
            ok = senden(frame);
        if (e.zeigen && !muell && !ueberlauf && reihe.einstellung().bueretteMlProS > 0)
            std::fprintf(stderr, ok ? "gesendet: %g bei %.4f ml\n" : "nicht gesendet: %g bei %.4f ml\n", w,
                         volumenMl(reihe.einstellung(), tSek));
        else if (e.zeigen && !muell && !ueberlauf)
            std::fprintf(stderr, ok ? "gesendet: %g\n" : "nicht gesendet: %g\n", w);
        else if (e.zeigen)
            std::fprintf(stderr, "Störung %s: %s\n", ok ? "gesendet" : "nicht gesendet", muell ? "Müll" : "OL");
        ++gesendet;
    };

    while (!*stop && (e.anzahl <= 0 || gesendet < e.anzahl)) {
        if (!leserDa()) {
            if (warDa) {
                verwerfen();
                warDa = false;
            }
            poll(nullptr, 0, 50);
            continue;
        }
        const qint64 now = jetztMs();
        if (!warDa) {
            warDa = true;
            if (!gestartet) {
                gestartet = true;
                startMs = now; // the series starts with the first reader
            }
            naechsteMs = now;
        }
        int warten = 200;
        if (!aufAnfrage)
            warten = int(qBound<qint64>(0, naechsteMs - now, 200));
        pollfd p{m_master, POLLIN, 0};
        const int r = poll(&p, 1, warten);
        if (r < 0 || (p.revents & POLLHUP))
            continue; // signal, or the reader is gone
        if (p.revents & POLLIN) {
            char puffer[256];
            const ssize_t n = ::read(m_master, puffer, sizeof puffer);
            for (ssize_t i = 0; aufAnfrage && i < n; ++i) {
                if (std::toupper(static_cast<unsigned char>(puffer[i]))
                    == std::toupper(static_cast<unsigned char>(e.sendezeichen)))
                    ablesung(jetztMs());
            }
            // Bytes of meters that send by themselves (requests, "-") are ignored.
        }
        if (!aufAnfrage && jetztMs() >= naechsteMs) {
            ablesung(jetztMs());
            naechsteMs += e.intervallMs;
            if (naechsteMs < jetztMs())
                naechsteMs = jetztMs() + e.intervallMs;
        }
    }
    return 0;
}

} // namespace metersim
