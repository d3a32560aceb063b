// Appends a measurement's values to its journal file and brings them to the
// disk: after every value, but at most once per syncAbstandMs, so that a fast
// converter is not slowed by the disk (a value written in between reaches
// the disk with the next sync at the latest).
#pragma once

#include "data/journal.h"

#include <QFile>
#include <QString>
#include <functional>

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
    /// Marks the journal finished and closes it.
    bool beenden(const QDateTime &ende);
    /// Brings what was written to the disk now.
    bool sync();

    bool offen() const { return m_datei.isOpen(); }
    int anzahl() const { return m_anzahl; }
    int syncs() const { return m_syncs; }
    /// Values written since the last sync (they reach the disk with the next).
    bool ungesichert() const { return m_ungesichert; }
    QString pfad() const { return m_datei.fileName(); }
    QString fehler() const { return m_fehler; }

private:
    bool schreibe(const QByteArray &zeile);

    QFile m_datei;
    Uhr m_uhr;
    qint64 m_letzterSync = -1;
    int m_anzahl = 0;
    int m_syncs = 0;
    bool m_ungesichert = false;
    QString m_fehler;
};

} // namespace data
