// Base folder of the shipped data, the user's data folder and the paths of
// parameter files between the two.
#include "app/programmordner.h"

#include "data/fremdkopf.h"
#include "data/textdatei.h"
#include "measurement/parameterdatei.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace programmordner {

// The first candidate with a datfiles subfolder wins, so aktuell takes precedence over programm.
// With programm as /opt/x/bin, the last candidate resolves to /opt/x/share/vexolab.
QString basisSuchen(const QString &aktuell, const QString &programm)
{
    for (const QString &ordner : {aktuell, programm, programm + QStringLiteral("/../share/vexolab")}) {
        // An empty entry would turn into /datfiles and test the root of the file system.
        if (!ordner.isEmpty() && QFileInfo(ordner + QStringLiteral("/datfiles")).isDir())
            return QDir::cleanPath(QDir(ordner).absolutePath());
    }
    // Nothing matched, so callers get an absolute path that need not contain datfiles.
    return QDir::cleanPath(QDir(aktuell).absolutePath());
}

QString benutzerOrdner()
{
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without a home folder the working folder is the only place left.
    return ordner.isEmpty() ? QDir::currentPath() : ordner;
}

// Only composes the path; neither the file nor its folders are created here.
QString parameterdateiSchreiben(const QString &benutzer, const QString &schluessel)
{
    return QDir::cleanPath(benutzer + QLatin1Char('/') + measurement::parameterdateiPfad(schluessel));
}

// A parameter file in the user's folder hides the shipped one with the same key. The fallback path
// is returned without checking that it exists.
QString parameterdateiLesen(const QString &basis, const QString &benutzer, const QString &schluessel)
{
    const QString eigene = parameterdateiSchreiben(benutzer, schluessel);
    if (QFileInfo(eigene).isFile())
        return eigene;
    return QDir::cleanPath(basis + QLatin1Char('/') + measurement::parameterdateiPfad(schluessel));
}

QString anzeigePfad(const QString &pfad)
{
    const QString absolut = QDir::cleanPath(QFileInfo(pfad).absoluteFilePath());
    const QString relativ = QDir::current().relativeFilePath(absolut);
    // With /a/b as working folder, /a/c/f gives ../c/f and stays absolute, while /a/b/f becomes
    // ./f. On Windows, relativeFilePath returns an absolute path for a different drive.
    if (relativ.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relativ))
        return absolut;
    return QStringLiteral("./") + relativ;
}

bool haeltMesswerte(const QString &ordner)
{
    const QDir d(ordner);
    for (const QString &name : d.entryList(QDir::Files)) {
        const QString endung = data::dateiEndung(name);
        if (!endung.isEmpty() && (data::istNativEndung(endung) || data::fremdtyp(endung) != data::Fremdtyp::Unbekannt))
            return true;
    }
    // The sets of a two-channel measurement are created in the working folder.
    return !d.entryList({QStringLiteral("zweiKanal_*")}, QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
}

// Yields a folder only if dateiPfad is exactly "~/", the examples exist and arbeitsordner holds no
// measurements.
std::optional<QString> beispielOrdnerZumLaden(const QString &dateiPfad, const QString &arbeitsordner,
                                              const QString &basis)
{
    if (dateiPfad != QLatin1String("~/"))
        return std::nullopt;
    const QString beispiele = QDir::cleanPath(QDir(basis).absoluteFilePath(QStringLiteral("beispiele")));
    if (!QFileInfo(beispiele).isDir() || haeltMesswerte(arbeitsordner))
        return std::nullopt;
    // cleanPath dropped any trailing slash, so it is added again to mark a folder.
    return beispiele + QLatin1Char('/');
}

} // namespace programmordner
