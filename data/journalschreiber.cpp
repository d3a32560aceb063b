// The journal file of a running measurement.
#include "data/journalschreiber.h"

#include <QElapsedTimer>

#include <cerrno>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace data {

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
        m_datei.close();
    }
}

bool JournalSchreiber::oeffnen(const QString &pfad, const JournalKopf &kopf)
{
    m_datei.setFileName(pfad);
    if (!m_datei.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        m_fehler = m_datei.errorString();
        return false;
    }
    m_anzahl = 0;
    return schreibe(journalKopfText(kopf)) && sync();
}

bool JournalSchreiber::wert(const JournalWert &w)
{
    if (!schreibe(journalWertZeile(m_anzahl + 1, w)))
        return false;
    ++m_anzahl;
    m_ungesichert = true;
    const qint64 jetzt = m_uhr();
    if (m_letzterSync < 0 || jetzt - m_letzterSync >= syncAbstandMs)
        return sync();
    return true;
}

bool JournalSchreiber::beenden(const QDateTime &ende)
{
    if (!m_datei.isOpen())
        return false;
    const bool ok = schreibe(journalEndeZeile(ende)) && sync();
    m_datei.close();
    return ok;
}

bool JournalSchreiber::sync()
{
    if (!m_datei.isOpen())
        return false;
    m_letzterSync = m_uhr();
    m_ungesichert = false;
    ++m_syncs;
    if (::fdatasync(m_datei.handle()) != 0) {
        m_fehler = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    return true;
}

bool JournalSchreiber::schreibe(const QByteArray &zeile)
{
    if (m_datei.write(zeile) != zeile.size()) {
        m_fehler = m_datei.errorString();
        return false;
    }
    return true;
}

} // namespace data
