// libsigrok behind the measurement's port: one context for the program,
// the driver list and search for the dialog, and the session thread of a
// source.
#include "measurement/sigrokquelle.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <libsigrok/libsigrok.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

Q_LOGGING_CATEGORY(sigrokLog, "vexolab.sigrok", QtWarningMsg)

namespace measurement {

namespace {

// The last lines of libsigrok's log, for messages that say why a device
// was not found; libsigrok logs from its session threads too.
constexpr int kProtokollZeilen = 20;
// Readings kept for gesendet(): a long recording must not grow it without end.
constexpr int kGesendetGrenze = 100000;

QMutex &protokollMutex()
{
    static QMutex m;
    return m;
}

QStringList &protokollZeilen()
{
    static QStringList z;
    return z;
}

// Lines logged since the start, so that a message takes only what its own
// search logged.
qint64 &protokollZaehler()
{
    static qint64 n = 0;
    return n;
}

qint64 protokollStand()
{
    QMutexLocker l(&protokollMutex());
    return protokollZaehler();
}

int logNachQt(void *, int stufe, const char *format, va_list args)
{
    char puffer[1024];
    std::vsnprintf(puffer, sizeof puffer, format, args);
    const QString zeile = QString::fromUtf8(puffer).trimmed();
    if (stufe <= SR_LOG_WARN) {
        QMutexLocker l(&protokollMutex());
        protokollZeilen().append(zeile);
        ++protokollZaehler();
        while (protokollZeilen().size() > kProtokollZeilen)
            protokollZeilen().removeFirst();
    }
    // Debug level: libsigrok's warnings are about probing ports and devices
    // and are no news to the program's user.
    qCDebug(sigrokLog).noquote() << zeile;
    return SR_OK;
}

// The program's libsigrok context, made at the first use and kept to the end.
sr_context *kontext()
{
    static sr_context *ctx = [] {
        sr_log_callback_set(&logNachQt, nullptr);
        sr_log_loglevel_set(SR_LOG_WARN);
        sr_context *c = nullptr;
        if (sr_init(&c) != SR_OK)
            return static_cast<sr_context *>(nullptr);
        return c;
    }();
    return ctx;
}

// Initialises a driver once: a second sr_driver_init() would forget the
// devices it has found, among them the one of a running session.
bool treiberBereit(sr_context *ctx, sr_dev_driver *d)
{
    static QMutex mutex;
    static QSet<sr_dev_driver *> bereit;
    QMutexLocker l(&mutex);
    if (bereit.contains(d))
        return true;
    if (sr_driver_init(ctx, d) != SR_OK)
        return false;
    bereit.insert(d);
    return true;
}

sr_dev_driver *treiberNamens(const QString &name)
{
    sr_context *ctx = kontext();
    if (!ctx)
        return nullptr;
    sr_dev_driver **liste = sr_driver_list(ctx);
    for (int i = 0; liste && liste[i]; ++i)
        if (QString::fromUtf8(liste[i]->name) == name)
            return treiberBereit(ctx, liste[i]) ? liste[i] : nullptr;
    return nullptr;
}

bool hatSchluessel(GArray *schluessel, uint32_t gesucht)
{
    if (!schluessel)
        return false;
    // The upper bits say whether a key can be read, set or listed.
    constexpr uint32_t kFaehigkeiten = uint32_t(SR_CONF_GET) | uint32_t(SR_CONF_SET) | uint32_t(SR_CONF_LIST);
    bool da = false;
    for (guint i = 0; i < schluessel->len; ++i)
        if ((g_array_index(schluessel, uint32_t, i) & ~kFaehigkeiten) == gesucht)
            da = true;
    g_array_free(schluessel, TRUE);
    return da;
}

// A message with the last line libsigrok logged since @p stand, which
// often says why.
QString mitGrund(QString text, qint64 stand)
{
    const QStringList p = sigrokProtokoll();
    if (!p.isEmpty() && protokollStand() > stand)
        text += QStringLiteral("\nlibsigrok: ") + p.last();
    return text;
}

bool istDemo(const QString &treiber)
{
    return treiber == QLatin1String("demo");
}

// The scan options: the connection, and for the demo device one analog
// channel and no logic channels. The caller frees the list.
GSList *suchOptionen(const QString &treiber, const QString &verbindung)
{
    GSList *optionen = nullptr;
    auto neu = [&optionen](uint32_t key, GVariant *wert) {
        auto *c = g_new0(sr_config, 1);
        c->key = key;
        c->data = g_variant_ref_sink(wert);
        optionen = g_slist_append(optionen, c);
    };
    const QString v = verbindung.trimmed();
    if (!v.isEmpty() && v != sigrokUsb())
        neu(SR_CONF_CONN, g_variant_new_string(v.toUtf8().constData()));
    if (istDemo(treiber)) {
        neu(SR_CONF_NUM_LOGIC_CHANNELS, g_variant_new_int32(0));
        neu(SR_CONF_NUM_ANALOG_CHANNELS, g_variant_new_int32(1));
    }
    return optionen;
}

void optionenFreigeben(GSList *optionen)
{
    for (GSList *o = optionen; o; o = o->next) {
        auto *c = static_cast<sr_config *>(o->data);
        g_variant_unref(c->data);
        g_free(c);
    }
    g_slist_free(optionen);
}

QString geraetText(sr_dev_inst *sdi)
{
    QStringList teile;
    for (const char *t : {sr_dev_inst_vendor_get(sdi), sr_dev_inst_model_get(sdi)})
        if (t && *t)
            teile << QString::fromUtf8(t);
    QString text = teile.join(QLatin1Char(' '));
    if (const char *conn = sr_dev_inst_connid_get(sdi))
        text += QStringLiteral(" (%1)").arg(QString::fromUtf8(conn));
    return text;
}

// Every device the driver finds at the connection. One search at a time:
// a driver keeps the devices it found in one list, which two searches at
// once (the dialog's and an opening one) would both change.
GSList *scannen(sr_dev_driver *d, const QString &treiber, const QString &verbindung)
{
    static QMutex einzeln;
    QMutexLocker l(&einzeln);
    GSList *optionen = suchOptionen(treiber, verbindung);
    GSList *gefunden = sr_driver_scan(d, optionen);
    optionenFreigeben(optionen);
    return gefunden;
}

QString nichtsGefunden(const QString &langname, const QString &verbindung, qint64 stand)
{
    return mitGrund(verbindung.isEmpty() || verbindung == sigrokUsb()
                        ? QStringLiteral("Es wurde kein Messgerät „%1“ gefunden.").arg(langname)
                        : QStringLiteral("An „%1“ wurde kein Messgerät „%2“ gefunden.").arg(verbindung, langname),
                    stand);
}

bool demoEinrichten(sr_dev_inst *geraet)
{
    // Five values a second, a sawtooth from -10 V to 9 V in steps of 1 V:
    // slow enough to read and follow, and each value tells where it stands.
    if (sr_config_set(geraet, nullptr, SR_CONF_SAMPLERATE, g_variant_new_uint64(5)) != SR_OK)
        return false;
    // The pattern belongs to the group named after the analog channel (the
    // group "Analog" of all analog channels has none).
    GSList *kanaele = sr_dev_inst_channels_get(geraet);
    if (!kanaele)
        return false;
    const char *kanal = static_cast<sr_channel *>(kanaele->data)->name;
    for (GSList *g = sr_dev_inst_channel_groups_get(geraet); g; g = g->next) {
        auto *cg = static_cast<sr_channel_group *>(g->data);
        if (kanal && cg->name && qstrcmp(cg->name, kanal) == 0)
            return sr_config_set(geraet, cg, SR_CONF_PATTERN_MODE, g_variant_new_string("sawtooth")) == SR_OK;
    }
    return false;
}

} // namespace

QStringList sigrokProtokoll()
{
    QMutexLocker l(&protokollMutex());
    return protokollZeilen();
}

QVector<SigrokTreiber> sigrokMultimeter()
{
    QVector<SigrokTreiber> liste;
    sr_context *ctx = kontext();
    if (!ctx)
        return liste;
    sr_dev_driver **treiber = sr_driver_list(ctx);
    for (int i = 0; treiber && treiber[i]; ++i) {
        sr_dev_driver *d = treiber[i];
        const QString name = QString::fromUtf8(d->name);
        if (!treiberBereit(ctx, d))
            continue;
        if (!istDemo(name) && !hatSchluessel(sr_dev_options(d, nullptr, nullptr), SR_CONF_MULTIMETER))
            continue;
        SigrokTreiber t;
        t.name = name;
        t.langname = QString::fromUtf8(d->longname);
        t.seriell = hatSchluessel(sr_driver_scan_options_list(d), SR_CONF_SERIALCOMM);
        liste.append(t);
    }
    std::sort(liste.begin(), liste.end(), [](const SigrokTreiber &a, const SigrokTreiber &b) {
        return QString::localeAwareCompare(a.langname, b.langname) < 0;
    });
    return liste;
}

SigrokFund sigrokSuchen(const QString &treiber, const QString &verbindung)
{
    SigrokFund f;
    sr_dev_driver *d = treiberNamens(treiber);
    if (!d) {
        f.fehler = QStringLiteral("libsigrok kennt keinen Treiber „%1“.").arg(treiber);
        return f;
    }
    const qint64 stand = protokollStand();
    GSList *gefunden = scannen(d, treiber, verbindung);
    for (GSList *g = gefunden; g; g = g->next)
        f.geraete << geraetText(static_cast<sr_dev_inst *>(g->data));
    g_slist_free(gefunden);
    if (f.geraete.isEmpty())
        f.fehler = nichtsGefunden(QString::fromUtf8(d->longname), verbindung.trimmed(), stand);
    return f;
}

// ---- The source ----

struct SigrokQuelle::Sitzung
{
    // Set by open(), then read by the worker only.
    quint64 nummer = 0;
    sr_dev_driver *driver = nullptr;
    QString treiber;
    QString verbindung;
    const void *kanal = nullptr; // the channel whose values count (worker only)

    QMutex mutex;                  // guards the members below
    SigrokQuelle *quelle = nullptr; // null once the source has let go
    sr_session *session = nullptr;  // while the session runs
    bool sucht = true;              // still finding or opening the device
    bool stopWunsch = false;

    /// Calls @p f on the source in its thread, unless it has let go. The
    /// lock keeps the source alive until the call is posted; a posted call
    /// goes with the source when it is deleted.
    template<typename F>
    void melden(F f)
    {
        QMutexLocker l(&mutex);
        if (quelle)
            QMetaObject::invokeMethod(quelle, [q = quelle, f] { f(q); }, Qt::QueuedConnection);
    }

    bool stop()
    {
        QMutexLocker l(&mutex);
        return stopWunsch;
    }
};

SigrokQuelle::SigrokQuelle(const QString &treiber, QObject *parent)
    : Messquelle(parent), m_treiber(treiber)
{
}

SigrokQuelle::~SigrokQuelle()
{
    close();
}

bool SigrokQuelle::open(const Settings &s)
{
    close();
    m_fehler.clear();
    sr_dev_driver *driver = treiberNamens(m_treiber);
    if (!driver) {
        m_fehler = QStringLiteral("libsigrok kennt keinen Treiber „%1“.").arg(m_treiber);
        return false;
    }
    auto z = std::make_shared<Sitzung>();
    z->nummer = ++m_nummer;
    z->driver = driver;
    z->treiber = m_treiber;
    z->verbindung = s.name;
    z->quelle = this;
    m_sitzung = z;
    m_einheit.clear();
    m_gesendet.clear();
    m_thread = std::thread([z] { arbeiten(z); });
    return true;
}

void SigrokQuelle::arbeiten(const std::shared_ptr<Sitzung> &z)
{
    // Runs in the worker thread: the search, which may wait for a meter
    // that does not answer, then the session with its event sources and
    // the datafeed callback.
    const quint64 nummer = z->nummer;
    auto scheitern = [&z, nummer](const QString &fehler) {
        {
            // The thread ends now: close() may wait for it.
            QMutexLocker l(&z->mutex);
            z->sucht = false;
        }
        z->melden([nummer, fehler](SigrokQuelle *q) { q->nichtGefunden(nummer, fehler); });
    };
    const qint64 stand = protokollStand();
    GSList *gefunden = scannen(z->driver, z->treiber, z->verbindung);
    sr_dev_inst *geraet = gefunden ? static_cast<sr_dev_inst *>(gefunden->data) : nullptr;
    g_slist_free(gefunden);
    if (!geraet) {
        scheitern(nichtsGefunden(QString::fromUtf8(z->driver->longname), z->verbindung.trimmed(), stand));
        return;
    }
    if (sr_dev_open(geraet) != SR_OK) {
        scheitern(mitGrund(QStringLiteral("Das Messgerät lässt sich nicht öffnen."), stand));
        return;
    }
    if (istDemo(z->treiber) && !demoEinrichten(geraet)) {
        sr_dev_close(geraet);
        scheitern(QStringLiteral("Das Demo-Gerät lässt sich nicht einstellen."));
        return;
    }
    {
        // From here on close() waits for this thread: a session stops at once.
        QMutexLocker l(&z->mutex);
        z->sucht = false;
        if (z->stopWunsch) {
            l.unlock();
            sr_dev_close(geraet);
            return;
        }
    }
    sr_session *s = nullptr;
    bool gestartet = false;
    if (sr_session_new(kontext(), &s) == SR_OK) {
        sr_session_dev_add(s, geraet);
        sr_session_datafeed_callback_add(s, &SigrokQuelle::paket, z.get());
        gestartet = sr_session_start(s) == SR_OK;
        if (gestartet) {
            bool stop;
            {
                QMutexLocker l(&z->mutex);
                z->session = s;
                stop = z->stopWunsch;
            }
            z->melden([nummer](SigrokQuelle *q) { q->gefunden(nummer); });
            if (stop)
                sr_session_stop(s);
            sr_session_run(s);
            QMutexLocker l(&z->mutex);
            z->session = nullptr;
        }
        sr_session_dev_remove_all(s);
        sr_session_destroy(s);
    }
    sr_dev_close(geraet);
    if (!gestartet)
        scheitern(mitGrund(QStringLiteral("Das Messgerät lässt sich nicht öffnen."), stand));
    else if (!z->stop())
        z->melden([nummer](SigrokQuelle *q) { q->sitzungEnde(nummer); });
}

void SigrokQuelle::paket(const sr_dev_inst *, const sr_datafeed_packet *packet, void *daten)
{
    auto *z = static_cast<Sitzung *>(daten);
    if (packet->type != SR_DF_ANALOG)
        return;
    const auto *analog = static_cast<const sr_datafeed_analog *>(packet->payload);
    if (!analog || analog->num_samples == 0 || !analog->meaning)
        return;
    // A meter with several channels: the first one that speaks is the one
    // recorded.
    const void *kanal = analog->meaning->channels ? analog->meaning->channels->data : nullptr;
    if (!z->kanal)
        z->kanal = kanal;
    if (kanal != z->kanal)
        return;
    const guint kanaele = std::max(1u, g_slist_length(analog->meaning->channels));
    std::vector<float> werte(std::size_t(analog->num_samples) * kanaele);
    if (sr_analog_to_float(analog, werte.data()) != SR_OK)
        return;
    // A packet of many samples (a fast device) gives its latest one, as a
    // meter's display does.
    const double wert = double(werte[std::size_t(analog->num_samples - 1) * kanaele]);
    std::optional<int> stellen;
    if (analog->spec)
        stellen = analog->spec->spec_digits;
    const SigrokAblesung a = sigrokAblesung(analog->meaning->mq, analog->meaning->unit,
                                            quint64(analog->meaning->mqflags), wert, stellen);
    const quint64 nummer = z->nummer;
    z->melden([nummer, a](SigrokQuelle *q) { q->abgeben(nummer, a); });
}

void SigrokQuelle::gefunden(quint64 nummer)
{
    if (nummer != m_nummer || !m_sitzung)
        return;
    m_offen = true;
    emit geoeffnet();
}

void SigrokQuelle::nichtGefunden(quint64 nummer, const QString &fehler)
{
    if (nummer != m_nummer || !m_sitzung)
        return;
    close();
    m_fehler = fehler;
    emit nichtGeoeffnet();
}

void SigrokQuelle::abgeben(quint64 nummer, const SigrokAblesung &a)
{
    if (nummer != m_nummer || !m_offen)
        return;
    if (m_gesendet.size() >= kGesendetGrenze)
        m_gesendet.remove(0, kGesendetGrenze / 2);
    m_gesendet.append(a);
    if (a.pruefung != FrameCheck::Invalid && a.einheit != m_einheit) {
        m_einheit = a.einheit;
        emit einheitErkannt(m_einheit);
    }
    if (a.pruefung == FrameCheck::Reading)
        emit readingReceived(a.wert, a.text);
    else if (a.pruefung == FrameCheck::Overload)
        emit overloadReceived();
}

void SigrokQuelle::sitzungEnde(quint64 nummer)
{
    if (nummer != m_nummer || !m_offen)
        return;
    close();
    emit failed(QStringLiteral("Die Verbindung zum Messgerät ist abgebrochen."));
}

void SigrokQuelle::sitzungAbbrechen()
{
    if (!m_sitzung)
        return;
    QMutexLocker l(&m_sitzung->mutex);
    if (m_sitzung->session)
        sr_session_stop(m_sitzung->session);
}

void SigrokQuelle::close()
{
    m_offen = false;
    const std::shared_ptr<Sitzung> z = std::move(m_sitzung);
    if (!z)
        return;
    bool sucht;
    {
        QMutexLocker l(&z->mutex);
        z->stopWunsch = true;
        z->quelle = nullptr;
        sucht = z->sucht;
        if (z->session)
            sr_session_stop(z->session);
    }
    if (!m_thread.joinable())
        return;
    // A search may wait seconds for its meter: the thread ends on its own
    // and closes what it found.
    if (sucht)
        m_thread.detach();
    else
        m_thread.join();
}

} // namespace measurement
