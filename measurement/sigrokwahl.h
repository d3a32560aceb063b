// The choice of a libsigrok meter: its driver and connection, as the
// measurement's converter parameters carry it and as the user's data folder
// keeps it for the next measurement ("sigrok.dat").
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "measurement/parameterdatei.h"

namespace measurement {

struct SigrokWahl
{
    QString treiber;    ///< libsigrok's driver name ("demo", "uni-t-ut61e")
    QString langname;   ///< its long name, as the dialog lists it
    QString verbindung; ///< a serial port, or "USB": the driver finds the device

    bool operator==(const SigrokWahl &o) const
    {
        return treiber == o.treiber && langname == o.langname && verbindung == o.verbindung;
    }
};

/// The meter key of the choice in "AD-Wandler-Auswahl".
inline QString sigrokSchluessel()
{
    return QStringLiteral("sigrok");
}

/// Converter parameters of a libsigrok meter: the name "LANGNAME (libsigrok:
/// TREIBER)", no send character ("-": the driver asks the meter itself),
/// DTR and RTS off; the port settings are the driver's own.
Wandlerparameter sigrokParameter(const SigrokWahl &w);

/// The driver of a device name that sigrokParameter() made.
///
/// @return the driver name; nothing for any other device name.
std::optional<QString> sigrokTreiberAus(const QString &geraetName);

/// Text of "sigrok.dat": driver, long name and connection, one per line.
QString sigrokWahlText(const SigrokWahl &w);

/// Reads "sigrok.dat" (UTF-8); lines trimmed, missing ones empty.
///
/// @return the choice; nothing when the file names no driver.
std::optional<SigrokWahl> sigrokWahlLesen(const QByteArray &utf8);

} // namespace measurement
