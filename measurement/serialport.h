// The program's only door to a serial port: an abstract port that the
// measurement code talks to, so that tests can put a fake or a
// pseudo-terminal behind it. The QSerialPort adapter lives in the widget layer.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace measurement {

class SerialPort : public QObject
{
    Q_OBJECT
public:
    enum class Parity { None, Even, Odd };
    enum class StopBits { One, OneAndHalf, Two };
    struct Settings
    {
        QString name;
        qint32 baud = 2400;
        int dataBits = 8;
        Parity parity = Parity::None;
        StopBits stopBits = StopBits::One;
        bool dtr = true;
        bool rts = false;
    };

    using QObject::QObject;
    ~SerialPort() override = default;

    /// Opens the port with the given settings.
    ///
    /// @return false when the port cannot be opened; errorString() says why.
    virtual bool open(const Settings &s) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    /// Writes bytes (a data request); returns the count written or -1.
    virtual qint64 write(const QByteArray &data) = 0;
    virtual QString errorString() const = 0;

signals:
    /// Bytes that arrived from the meter, in order.
    void bytesReceived(const QByteArray &data);
    /// The port was lost while open (cable pulled, device gone).
    void failed(const QString &message);
};

} // namespace measurement
