// Meters driven by libsigrok: the list of its multimeter drivers, the
// search for a device, and a source that runs a libsigrok session in a
// worker thread and hands each reading over to the GUI thread by a queued
// call. It is a port to the measurement (measurement::Messquelle), so that
// the live display, the ticks, calibration and both channels treat it as a
// built-in meter. libsigrok's log goes to the logging category
// "vexolab.sigrok" (off unless QT_LOGGING_RULES switches it on), never to
// the terminal.
#pragma once

#include "measurement/messquelle.h"
#include "measurement/sigrokwerte.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <thread>

struct sr_dev_inst;
struct sr_dev_driver;
struct sr_session;
struct sr_datafeed_packet;

namespace measurement {

/// One libsigrok driver as the dialog lists it.
struct SigrokTreiber
{
    QString name;     ///< libsigrok's short name ("demo", "uni-t-ut61e", …)
    QString langname; ///< its long name ("UNI-T UT61E", …)
    bool seriell = false; ///< it takes a serial port; otherwise it finds its device itself (USB)
};

/// The connection word for drivers that find their device themselves.
inline QString sigrokUsb()
{
    return QStringLiteral("USB");
}

/// libsigrok's multimeter drivers and its demo device, sorted by long name.
QVector<SigrokTreiber> sigrokMultimeter();

/// What a search found.
struct SigrokFund
{
    QStringList geraete; ///< "Hersteller Modell (Verbindung)" of each device found
    QString fehler;      ///< German message when nothing was found or the search failed
};

/// Asks a driver for its devices (blocks while the driver looks).
///
/// @param verbindung a serial port, or sigrokUsb() (or empty): no connection given
SigrokFund sigrokSuchen(const QString &treiber, const QString &verbindung);

/// The last lines libsigrok logged (warnings and errors), oldest first.
QStringList sigrokProtokoll();

class SigrokQuelle : public Messquelle
{
    Q_OBJECT
public:
    /// A source for the device of driver @p treiber; open() finds it.
    explicit SigrokQuelle(const QString &treiber, QObject *parent = nullptr);
    ~SigrokQuelle() override;

    /// Finds the device at Settings::name (a serial port, or sigrokUsb()),
    /// opens it and starts its session; only name is used.
    bool open(const Settings &s) override;
    /// Stops the session and waits for its thread.
    void close() override;
    bool isOpen() const override { return m_offen; }
    /// libsigrok's drivers ask their meters themselves: nothing is sent.
    qint64 write(const QByteArray &data) override { return data.size(); }
    QString errorString() const override { return m_fehler; }

    /// Ends the session as a device that is pulled out would: failed() follows.
    void sitzungAbbrechen();

    /// Readings the device sent since opening, in order (what the session
    /// delivered, before the program records any of them).
    const QVector<SigrokAblesung> &gesendet() const { return m_gesendet; }

    const QString &treiber() const { return m_treiber; }

private:
    static void paket(const sr_dev_inst *sdi, const sr_datafeed_packet *packet, void *daten);
    void laufen();
    void abgeben(const SigrokAblesung &a);
    void sitzungEnde();
    bool demoEinrichten();

    QString m_treiber;
    QString m_fehler;
    bool m_offen = false;
    sr_dev_driver *m_driver = nullptr;
    sr_dev_inst *m_geraet = nullptr;
    std::thread m_thread;
    QMutex m_mutex;               // guards m_session and m_stopWunsch
    sr_session *m_session = nullptr;
    bool m_stopWunsch = false;
    const void *m_kanal = nullptr; // the channel whose values count (worker thread only)
    QString m_einheit;
    QVector<SigrokAblesung> m_gesendet;
};

} // namespace measurement
