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

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <thread>

struct sr_dev_inst;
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

    /// Starts the search for the device at Settings::name (a serial port,
    /// or sigrokUsb()) in the worker thread and returns at once; only name
    /// is used. A driver may wait seconds for a meter that does not answer,
    /// so isOpen() stays false until geoeffnet() or nichtGeoeffnet() follows.
    /// False only when libsigrok does not know the driver.
    bool open(const Settings &s) override;
    /// Stops the session. A search still under way is left to end in its
    /// thread, which then closes what it found: the window never waits for it.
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

    /// What the worker thread shares with the source; defined in the .cpp.
    struct Sitzung;

private:
    static void arbeiten(const std::shared_ptr<Sitzung> &z);
    static void paket(const sr_dev_inst *sdi, const sr_datafeed_packet *packet, void *daten);
    // These run in the GUI thread, called by the worker through the event
    // loop; @p nummer tells a call of an earlier opening, which is ignored.
    void gefunden(quint64 nummer);
    void nichtGefunden(quint64 nummer, const QString &fehler);
    void abgeben(quint64 nummer, const SigrokAblesung &a);
    void sitzungEnde(quint64 nummer);

    QString m_treiber;
    QString m_fehler;
    bool m_offen = false;
    std::shared_ptr<Sitzung> m_sitzung;
    std::thread m_thread;
    quint64 m_nummer = 0; // counts the openings
    QString m_einheit;
    QVector<SigrokAblesung> m_gesendet;
};

} // namespace measurement
