// Special files for the tests of file reading: a named pipe (FIFO), a loop
// of symbolic links, a folder, a device, a name that is not valid UTF-8,
// and ordinary files and links for comparison; and a guard that keeps a
// reader of a FIFO from waiting forever.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTextCodec>

#include <atomic>
#include <chrono>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace sonderdateien {

/// Name of the "utf8" file as bytes: FF FE are no valid UTF-8.
inline QByteArray utf8Name() { return QByteArray("/mess\xff\xfe.vxl"); }

/// Removes the "utf8" file of a folder when it goes out of scope; a
/// temporary folder cannot remove a name that is no valid UTF-8 itself.
struct Utf8Aufraeumer
{
    QString ordner;
    ~Utf8Aufraeumer()
    {
#ifdef Q_OS_UNIX
        ::unlink((QFile::encodeName(ordner) + utf8Name()).constData());
#endif
    }
};

/// A small native file, readable as one value pair.
inline QByteArray nativInhalt() { return QByteArray("Info\nml\tpH\n1\t2\n"); }

/**
 * @brief Creates a special file of kind @p art in @p ordner and returns its
 * path as the program receives it (from the file dialog, the command line or
 * a drop), or "" when it could not be made.
 *
 * Kinds: "fifo" (named pipe), "schleife" (two links pointing at each other),
 * "ordner", "geraet" (/dev/null itself), "utf8" (a native file whose name
 * holds the bytes FF FE; a UTF-8 desktop passes them on as replacement
 * characters), "datei", "verweis" (a link to an ordinary file), "insleere"
 * (a link to nothing), "fehlt" (nothing). @p name is the file name for
 * "fifo", "datei" and "ordner" (with its extension).
 */
inline QString anlegen(const QString &ordner, const QString &art, const QString &name = QStringLiteral("mess.vxl"))
{
#ifdef Q_OS_UNIX
    const QString pfad = ordner + QLatin1Char('/') + name;
    auto schreibe = [](const QString &p) {
        QFile f(p);
        return f.open(QIODevice::WriteOnly) && f.write(nativInhalt()) == nativInhalt().size();
    };
    if (art == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(pfad).constData(), 0600) == 0 ? pfad : QString();
    if (art == QLatin1String("schleife")) {
        const QString a = ordner + QStringLiteral("/kreis_a.vxl"), b = ordner + QStringLiteral("/kreis_b.vxl");
        return QFile::link(b, a) && QFile::link(a, b) ? a : QString();
    }
    if (art == QLatin1String("ordner"))
        return QDir().mkdir(pfad) ? pfad : QString();
    if (art == QLatin1String("geraet"))
        return QStringLiteral("/dev/null");
    if (art == QLatin1String("utf8")) {
        const QByteArray roh = QFile::encodeName(ordner) + utf8Name();
        const int fd = ::open(roh.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
        if (fd < 0)
            return QString();
        const bool ok = ::write(fd, nativInhalt().constData(), size_t(nativInhalt().size())) == nativInhalt().size();
        ::close(fd);
        return ok ? QTextCodec::codecForName("UTF-8")->toUnicode(roh) : QString();
    }
    if (art == QLatin1String("datei"))
        return schreibe(pfad) ? pfad : QString();
    if (art == QLatin1String("verweis")) {
        const QString ziel = ordner + QStringLiteral("/ziel.vxl");
        return schreibe(ziel) && QFile::link(ziel, pfad) ? pfad : QString();
    }
    if (art == QLatin1String("insleere"))
        return QFile::link(ordner + QStringLiteral("/gibtsnicht.vxl"), pfad) ? pfad : QString();
    if (art == QLatin1String("fehlt"))
        return pfad;
#else
    Q_UNUSED(ordner)
    Q_UNUSED(art)
    Q_UNUSED(name)
#endif
    return QString();
}

/**
 * @brief While it lives, opens the write end of the FIFO @p pfad as soon as
 * a reader waits on it and closes it again, so that the reader sees an empty
 * file instead of waiting forever. gebraucht() tells whether that happened,
 * i.e. whether the code under test opened the FIFO at all.
 */
class FifoWaechter
{
public:
    explicit FifoWaechter(const QString &pfad) : m_pfad(QFile::encodeName(pfad))
    {
#ifdef Q_OS_UNIX
        if (!m_pfad.isEmpty())
            m_faden = std::thread([this] { wachen(); });
#endif
    }
    ~FifoWaechter()
    {
        m_ende = true;
        if (m_faden.joinable())
            m_faden.join();
    }
    FifoWaechter(const FifoWaechter &) = delete;
    FifoWaechter &operator=(const FifoWaechter &) = delete;

    bool gebraucht() const { return m_gebraucht; }

private:
    void wachen()
    {
#ifdef Q_OS_UNIX
        // Opening the write end without blocking fails (ENXIO) until a
        // reader has the FIFO open; the pause only spares the processor.
        while (!m_ende) {
            const int fd = ::open(m_pfad.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                m_gebraucht = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
#endif
    }

    QByteArray m_pfad;
    std::atomic<bool> m_ende{false};
    std::atomic<bool> m_gebraucht{false};
    std::thread m_faden;
};

} // namespace sonderdateien
