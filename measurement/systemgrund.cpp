// German texts for the system reasons of port errors: the errno texts that
// opening, reading and writing a serial device can give on Linux and macOS.
#include "measurement/systemgrund.h"

namespace measurement {

namespace {

struct Grund
{
    const char *englisch;
    const char *deutsch;
};

// The German wording follows the usual German texts of the C library.
const Grund gruende[] = {
    {"No such file or directory", "Datei oder Verzeichnis nicht gefunden"},
    {"No such device", "Gerät nicht gefunden"},
    {"No such device or address", "Gerät oder Adresse nicht gefunden"},
    {"Permission denied", "Zugriff verweigert"},
    {"Operation not permitted", "Operation nicht erlaubt"},
    {"Device or resource busy", "Gerät oder Ressource belegt"},
    {"Resource busy", "Gerät oder Ressource belegt"},
    {"Input/output error", "Ein-/Ausgabefehler"},
    {"Inappropriate ioctl for device", "Unpassende Steuerfunktion für das Gerät (keine serielle Schnittstelle?)"},
    {"Not a typewriter", "Unpassende Steuerfunktion für das Gerät (keine serielle Schnittstelle?)"},
    {"Resource temporarily unavailable", "Ressource zur Zeit nicht verfügbar"},
    {"Invalid argument", "Ungültiges Argument"},
    {"Is a directory", "Ist ein Verzeichnis"},
    {"Not a directory", "Ist kein Verzeichnis"},
    {"Read-only file system", "Dateisystem nur lesbar"},
    {"Too many open files", "Zu viele offene Dateien"},
    {"Broken pipe", "Verbindung unterbrochen"},
    {"Interrupted system call", "Systemaufruf unterbrochen"},
    {"Protocol error", "Protokollfehler"},
    {"Connection timed out", "Zeitüberschreitung"},
    {"Operation timed out", "Zeitüberschreitung"},
    {"Function not implemented", "Funktion nicht implementiert"},
    {"Operation not supported", "Operation nicht unterstützt"},
    {"Device not configured", "Gerät nicht konfiguriert"},
    {"Cannot allocate memory", "Nicht genügend Hauptspeicher verfügbar"},
};

} // namespace

QString systemGrundDeutsch(const QString &grund)
{
    const QString t = grund.trimmed();
    for (const Grund &g : gruende)
        if (t.compare(QLatin1String(g.englisch), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(g.deutsch);
    return QString();
}

} // namespace measurement
