// The journal file of a running measurement.
#include "data/journalschreiber.h"

#include <QElapsedTimer>

#include <cerrno>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace data {

// Appends journal lines on the caller's thread and has a second thread bring them to the disk with
// fdatasync. oeffnen() must come first and starts that thread; wert() follows for each value, and
// beenden() or the destructor stops the thread. The two sides meet in two counters under m_mutex,
// syncs asked for and syncs done, and m_signal wakes whichever side waits.
JournalSchreiber::JournalSchreiber(Uhr uhr) : m_uhr(std::move(uhr))
{
    if (!m_uhr) {
        auto start = std::make_shared<QElapsedTimer>();
        start->start();
        m_uhr = [start] { return start->elapsed(); };
    }
}

JournalSchreiber::~JournalSchreiber()
{
    // An unfinished journal stays unfinished: only beenden() marks the end.
    if (m_datei.isOpen()) {
        sync();
        schliessen();
    }
}

bool JournalSchreiber::oeffnen(const QString &pfad, const JournalKopf &kopf)
{
    m_datei.setFileName(pfad);
    // Unbuffered hands each write straight to the system; bytes held back in QFile would be missed
    // by fdatasync, which sees only the handle.
    if (!m_datei.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        std::lock_guard<std::mutex> sperre(m_mutex);
        m_fehler = m_datei.errorString();
        return false;
    }
    m_anzahl = 0;
    {
        std::lock_guard<std::mutex> sperre(m_mutex);
        m_handle = m_datei.handle();
        m_aufhoeren = false;
    }
    m_syncer = std::thread(&JournalSchreiber::syncSchleife, this);
    if (!schreibe(journalKopfText(kopf)))
        return false;
    sync();
    return true;
}

bool JournalSchreiber::wert(const JournalWert &w)
{
    if (!schreibe(journalWertZeile(m_anzahl + 1, w)))
        return false;
    ++m_anzahl;
    m_ungesichert = true;
    const qint64 jetzt = m_uhr();
    // With the last sync asked for at 1000 ms, a value at 1150 stays unsecured, while one at 1200
    // asks for the next sync.
    if (m_letzterSync < 0 || jetzt - m_letzterSync >= syncAbstandMs)
        sync();
    return true;
}

bool JournalSchreiber::beenden(const QDateTime &ende)
{
    if (!m_datei.isOpen())
        return false;
    bool ok = schreibe(journalEndeZeile(ende));
    sync();
    // syncAbwarten() stands first in the expression so that it also runs after a failed write.
    ok = syncAbwarten() && ok;
    schliessen();
    return ok;
}

void JournalSchreiber::sync()
{
    if (!m_datei.isOpen())
        return;
    m_letzterSync = m_uhr();
    m_ungesichert = false;
    ++m_syncs;
    {
        std::lock_guard<std::mutex> sperre(m_mutex);
        ++m_erbeten;
    }
    m_signal.notify_all();
}

bool JournalSchreiber::syncAbwarten()
{
    std::unique_lock<std::mutex> sperre(m_mutex);
    m_signal.wait(sperre, [this] { return m_erledigt >= m_erbeten || m_aufhoeren; });
    return m_fehler.isEmpty();
}

QString JournalSchreiber::fehler() const
{
    std::lock_guard<std::mutex> sperre(m_mutex);
    return m_fehler;
}

void JournalSchreiber::syncSchleife()
{
    std::unique_lock<std::mutex> sperre(m_mutex);
    for (;;) {
        m_signal.wait(sperre, [this] { return m_erledigt < m_erbeten || m_aufhoeren; });
        if (m_erledigt >= m_erbeten)
            return;
        // One fdatasync covers every value written before it starts, so
        // the requests that piled up meanwhile are done together.
        const int bis = m_erbeten;
        const int handle = m_handle;
        sperre.unlock();
        const int r = ::fdatasync(handle);
        // errno is saved before locking, which could change it.
        const int fehlerNr = errno;
        sperre.lock();
        if (r != 0 && m_fehler.isEmpty())
            m_fehler = QString::fromLocal8Bit(strerror(fehlerNr));
        // The count rises even after a failure, or waiting callers would hang; the error is kept
        // in m_fehler. A request made during fdatasync stays open: with bis at 5 and m_erbeten now
        // at 6, the loop runs again.
        m_erledigt = bis;
        m_signal.notify_all();
    }
}

void JournalSchreiber::schliessen()
{
    {
        // The thread finishes the syncs asked for, then ends.
        std::lock_guard<std::mutex> sperre(m_mutex);
        m_aufhoeren = true;
    }
    m_signal.notify_all();
    // The thread must end before close(), as it may still be using the file's handle.
    if (m_syncer.joinable())
        m_syncer.join();
    m_datei.close();
}

bool JournalSchreiber::schreibe(const QByteArray &zeile)
{
    if (m_datei.write(zeile) != zeile.size()) {
        std::lock_guard<std::mutex> sperre(m_mutex);
        m_fehler = m_datei.errorString();
        return false;
    }
    return true;
}

} // namespace data
