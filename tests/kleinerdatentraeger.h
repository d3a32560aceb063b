// A small real file system for tests of saving on a full disk: a 64 kB tmpfs
// in a private mount namespace of the test (as root, or in a user namespace
// where the kernel allows it). Where no file system can be mounted, a limit
// on the size of every file the process writes (RLIMIT_FSIZE, SIGXFSZ
// ignored) stands in for the missing space, so that a write still stops
// part way through as it does on a full disk. Setting the environment
// variable VEXOLAB_TEST_OHNE_TMPFS runs the tests in that second way.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

class KleinerDatentraeger
{
public:
    /// Mounts a tmpfs of @p groesse bytes (and at most @p inodes files and
    /// folders, 0: the default) on a fresh temporary folder.
    explicit KleinerDatentraeger(qint64 groesse = 64 * 1024, int inodes = 0)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        if (!m_ordner.isValid())
            return;
        const QByteArray ziel = QFile::encodeName(m_ordner.path());
        QByteArray optionen = "size=" + QByteArray::number(groesse);
        if (inodes > 0)
            optionen += ",nr_inodes=" + QByteArray::number(inodes);
        // VEXOLAB_TEST_OHNE_TMPFS=1 tries the file-size limit where a tmpfs
        // could be mounted, as it runs on a machine that allows no mount.
        m_echt = !qEnvironmentVariableIsSet("VEXOLAB_TEST_OHNE_TMPFS") && eigenerNamensraum()
                 && ::mount("tmpfs", ziel.constData(), "tmpfs", MS_NOSUID | MS_NODEV, optionen.constData()) == 0;
    }

    ~KleinerDatentraeger()
    {
        freigeben();
        if (m_echt) {
            QFile::remove(fuellerPfad());
            ::umount2(QFile::encodeName(m_ordner.path()).constData(), MNT_DETACH);
        }
    }

    KleinerDatentraeger(const KleinerDatentraeger &) = delete;
    KleinerDatentraeger &operator=(const KleinerDatentraeger &) = delete;

    bool gueltig() const { return m_ordner.isValid(); }
    /// True on a mounted tmpfs; false where only the file-size limit is used.
    bool echt() const { return m_echt; }
    QString pfad() const { return m_ordner.path(); }
    QString datei(const QString &name) const { return m_ordner.filePath(name); }

    /// Leaves about @p frei bytes (whole 4 kB pages) for new data: on the
    /// tmpfs a filler file takes the rest; otherwise every file the process
    /// writes from now on may grow to at most @p frei bytes.
    ///
    /// @return false when the space could not be taken.
    bool fuellen(qint64 frei)
    {
        if (!m_echt) {
            rlimit r{};
            ::getrlimit(RLIMIT_FSIZE, &r);
            m_altesLimit = r;
            m_begrenzt = true;
            r.rlim_cur = rlim_t(frei);
            return ::setrlimit(RLIMIT_FSIZE, &r) == 0;
        }
        const qint64 weg = freiePlatz() - frei;
        if (weg < 0)
            return false;
        QFile f(fuellerPfad());
        if (!f.open(QIODevice::Append))
            return false;
        const QByteArray block(4096, 'F');
        for (qint64 n = 0; n + block.size() <= weg; n += block.size())
            if (f.write(block) != block.size() || !f.flush())
                return false;
        return true;
    }

    /// Takes every free inode of the tmpfs with empty files ".inode1", ...,
    /// so that no new file can be made while old ones can still be written.
    ///
    /// @return false without a tmpfs or when not a single file could be made.
    bool inodesFuellen()
    {
        if (!m_echt)
            return false;
        int n = 0;
        for (;; ++n) {
            QFile f(m_ordner.filePath(QStringLiteral(".inode%1").arg(n + 1)));
            if (!f.open(QIODevice::WriteOnly))
                break;
        }
        return n > 0;
    }

    /// Ends the state of fuellen(): the filler file is removed, or the
    /// file-size limit lifted, so that the test can read and compare again.
    void freigeben()
    {
        if (m_begrenzt) {
            ::setrlimit(RLIMIT_FSIZE, &m_altesLimit);
            m_begrenzt = false;
        }
        if (m_echt)
            QFile::remove(fuellerPfad());
    }

    /// Bytes free on the file system of the folder.
    qint64 freiePlatz() const
    {
        struct statvfs s{};
        if (::statvfs(QFile::encodeName(m_ordner.path()).constData(), &s) != 0)
            return -1;
        return qint64(s.f_bavail) * qint64(s.f_frsize);
    }

private:
    QString fuellerPfad() const { return m_ordner.filePath(QStringLiteral(".fueller")); }

    /// Moves this thread into a mount namespace of its own, so that the
    /// tmpfs is seen by the test only and vanishes with it.
    static bool eigenerNamensraum()
    {
        static const bool ok = [] {
            if (::geteuid() == 0)
                return ::unshare(CLONE_NEWNS) == 0
                       && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
            // Without root a user namespace gives the right to mount, but
            // only to a process that has not started threads yet.
            const uid_t uid = ::geteuid();
            const gid_t gid = ::getegid();
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                return false;
            auto schreibe = [](const char *pfad, const QByteArray &text) {
                QFile f(QString::fromLatin1(pfad));
                return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
            };
            return schreibe("/proc/self/setgroups", "deny")
                   && schreibe("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1")
                   && schreibe("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1")
                   && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        }();
        return ok;
    }

    QTemporaryDir m_ordner;
    bool m_echt = false;
    bool m_begrenzt = false;
    rlimit m_altesLimit{};
};
