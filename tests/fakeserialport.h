// A serial port for tests: bytes "arrive" when a test calls feed(), writes
// are recorded, and opening or a lost port can be simulated.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "measurement/serialport.h"

class FakeSerialPort : public measurement::SerialPort
{
    Q_OBJECT
public:
    using measurement::SerialPort::SerialPort;

    bool open(const Settings &s) override
    {
        ++openCalls;
        lastSettings = s;
        if (failOpen) {
            m_error = QStringLiteral("Gerät nicht gefunden");
            return false;
        }
        m_error.clear();
        m_open = true;
        return true;
    }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    qint64 write(const QByteArray &data) override
    {
        if (!m_open)
            return -1;
        written += data;
        writes.append(data);
        return data.size();
    }
    QString errorString() const override { return m_error; }

    /// Bytes arriving from the meter (emitted whether or not the port is open).
    void feed(const QByteArray &bytes) { emit bytesReceived(bytes); }

    /// The port is lost: closes it and emits failed(message).
    void fail(const QString &message)
    {
        m_open = false;
        m_error = message;
        emit failed(message);
    }

    bool failOpen = false;   ///< open() fails when set
    QByteArray written;      ///< everything written, in order
    QList<QByteArray> writes; ///< each write() call
    Settings lastSettings;   ///< settings of the last open()
    int openCalls = 0;

private:
    bool m_open = false;
    QString m_error;
};
