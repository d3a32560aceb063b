// The serial port of the running program: the abstract measurement port put
// on top of QSerialPort, plus the list of the machine's port names.
#pragma once

#include "measurement/serialport.h"

#include <QSerialPort>
#include <QStringList>

namespace measurement {

class QtSerialPort : public SerialPort
{
    Q_OBJECT
public:
    explicit QtSerialPort(QObject *parent = nullptr);
    ~QtSerialPort() override;

    /// Opens the named port (a name such as "ttyUSB0" or a full path such as
    /// a pseudo-terminal or a symbolic link) for reading and writing and sets
    /// the lines afterwards. A device that refuses DTR/RTS (a pseudo-terminal)
    /// is still open: the line setting is not an error. errorString() and
    /// failed() speak German (fehlerText()).
    bool open(const Settings &s) override;
    void close() override;
    bool isOpen() const override;
    qint64 write(const QByteArray &data) override;
    QString errorString() const override;

    /// Names of the machine's serial ports as the system reports them.
    static QStringList portNamen();

    /// German text of a port error, the system's reason in German in
    /// parentheses after it when there is one (systemGrundDeutsch()), for
    /// example "Die Schnittstelle gibt es nicht (Datei oder Verzeichnis nicht
    /// gefunden)".
    static QString fehlerText(QSerialPort::SerialPortError art, const QString &systemGrund = QString());

private:
    void lesen();
    void fehler(QSerialPort::SerialPortError fehler);

    QSerialPort m_port;
    QString m_fehlertext;
    bool m_leitungenSetzen = false;   // errors while setting DTR/RTS are not failures
};

} // namespace measurement
