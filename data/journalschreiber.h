// Appends a measurement's values to its journal file and brings them to the
// disk. Each value is written at once (so that a killed program loses
// nothing); bringing it to the disk, which can take milliseconds on a slow
// disk, happens on a thread of its own, so that a measurement tick never
// waits for it: after a value, but at most once per syncAbstandMs, so that a
// fast converter does not keep the disk busy. A value written in between
// reaches the disk with the next sync (the caller asks for it a moment
// later when no value follows).
#pragma once

#include "data/journal.h"

#include <QFile>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace data {

class JournalSchreiber
{
public:
    /// Milliseconds of a monotonic clock; tests pass their own.
    using Uhr = std::function<qint64()>;
    static constexpr qint64 syncAbstandMs = 200;

    explicit JournalSchreiber(Uhr uhr = {});
    ~JournalSchreiber();
    JournalSchreiber(const JournalSchreiber &) = delete;
    JournalSchreiber &operator=(const JournalSchreiber &) = delete;

    /// Creates @p pfad (replacing nothing: an existing file is an error)
    /// and writes the header. @return false with fehler() set.
    bool oeffnen(const QString &pfad, const JournalKopf &kopf);
    /// Appends one value. @return false when it could not be written.
    bool wert(const JournalWert &w);
    /// Marks the journal finished, waits until it is on the disk and closes
    /// it. @return false when that failed.
    bool beenden(const QDateTime &ende);
    /// Asks for what was written to be brought to the disk now; returns at
    /// once.
    void sync();
    /// Waits until every sync asked for is done. @return false when one failed.
    bool syncAbwarten();

    bool offen() const { return m_datei.isOpen(); }
    int anzahl() const { return m_anzahl; }
    /// Syncs asked for so far.
    int syncs() const { return m_syncs; }
    /// Values written since the last sync was asked for.
    bool ungesichert() const { return m_ungesichert; }
    QString pfad() const { return m_datei.fileName(); }
    QString fehler() const;

private:
    bool schreibe(const QByteArray &zeile);
    void syncSchleife();
    void schliessen();

    QFile m_datei;
    Uhr m_uhr;
    qint64 m_letzterSync = -1;
    int m_anzahl = 0;
    int m_syncs = 0;
    bool m_ungesichert = false;

    // Shared with the sync thread.
    mutable std::mutex m_mutex;
    std::condition_variable m_signal;
    int m_erbeten = 0;          // syncs asked for
    int m_erledigt = 0;         // syncs done
    bool m_aufhoeren = false;
    int m_handle = -1;
    QString m_fehler;
    std::thread m_syncer;
};

} // namespace data
