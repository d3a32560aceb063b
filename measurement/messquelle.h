// A port that delivers readings instead of bytes: a meter driven by a
// library that decodes its frames itself. It opens, closes and fails like a
// serial port, so that the measurement treats it as one, and hands its
// readings over as the frame reader hands over decoded frames.
#pragma once

#include "measurement/serialport.h"

#include <QString>

namespace measurement {

class Messquelle : public SerialPort
{
    Q_OBJECT
public:
    using SerialPort::SerialPort;

signals:
    /// One reading in the unit einheit(), and its display text (as
    /// FrameReader::readingReceived).
    void readingReceived(double reading, const QString &text);
    /// The meter shows an overload ("OL"): nothing is recorded.
    void overloadReceived();
    /// The unit of the readings is known or has changed ("V", "Ω", "°C", …).
    void einheitErkannt(const QString &einheit);
    /// open() returned true while isOpen() was still false (the meter is
    /// looked for in the background): now it is open.
    void geoeffnet();
    /// As geoeffnet(), but the meter was not found or did not open;
    /// errorString() says why.
    void nichtGeoeffnet();
};

} // namespace measurement
