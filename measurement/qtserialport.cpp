// QSerialPort behind the measurement port: every notification of arrived
// bytes becomes one bytesReceived(), and the first error of an open port
// (cable pulled, device gone) closes it and becomes failed(), so that a lost
// device cannot keep the event loop busy with error after error.
#include "measurement/qtserialport.h"

#include "measurement/systemgrund.h"

#include <QSerialPortInfo>

namespace measurement {

namespace {

QSerialPort::Parity qtParitaet(SerialPort::Parity p)
{
    switch (p) {
    case SerialPort::Parity::Even:
        return QSerialPort::EvenParity;
    case SerialPort::Parity::Odd:
        return QSerialPort::OddParity;
    case SerialPort::Parity::None:
        break;
    }
    return QSerialPort::NoParity;
}

QSerialPort::StopBits qtStoppbits(SerialPort::StopBits s)
{
    switch (s) {
    case SerialPort::StopBits::OneAndHalf:
        return QSerialPort::OneAndHalfStop;
    case SerialPort::StopBits::Two:
        return QSerialPort::TwoStop;
    case SerialPort::StopBits::One:
        break;
    }
    return QSerialPort::OneStop;
}

QSerialPort::DataBits qtDatenbits(int bits)
{
    switch (bits) {
    case 5:
        return QSerialPort::Data5;
    case 6:
        return QSerialPort::Data6;
    case 7:
        return QSerialPort::Data7;
    default:
        return QSerialPort::Data8;
    }
}

} // namespace

QtSerialPort::QtSerialPort(QObject *parent)
    : SerialPort(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &QtSerialPort::lesen);
    connect(&m_port, &QSerialPort::errorOccurred, this, &QtSerialPort::fehler);
}

QtSerialPort::~QtSerialPort()
{
    // Closing here, not in QSerialPort's destructor, keeps the error
    // notifications of the closing away from a half-destroyed object.
    disconnect(&m_port, nullptr, this, nullptr);
    m_port.close();
}

bool QtSerialPort::open(const Settings &s)
{
    if (m_port.isOpen())
        m_port.close();
    m_fehlertext.clear();
    m_port.setPortName(s.name);
    m_port.setBaudRate(s.baud);
    m_port.setDataBits(qtDatenbits(s.dataBits));
    m_port.setParity(qtParitaet(s.parity));
    m_port.setStopBits(qtStoppbits(s.stopBits));
    if (s.name.trimmed().isEmpty()) {
        m_fehlertext = QStringLiteral("Kein Schnittstellenname angegeben");
        return false;
    }
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_fehlertext = fehlerText(m_port.error(), m_port.errorString());
        return false;
    }
    // Many meter cables draw their power from DTR/RTS. A pseudo-terminal has
    // no such lines and refuses them; the port works all the same.
    m_leitungenSetzen = true;
    m_port.setDataTerminalReady(s.dtr);
    m_port.setRequestToSend(s.rts);
    m_leitungenSetzen = false;
    m_port.clearError();
    return true;
}

void QtSerialPort::close()
{
    if (m_port.isOpen())
        m_port.close();
}

bool QtSerialPort::isOpen() const
{
    return m_port.isOpen();
}

qint64 QtSerialPort::write(const QByteArray &data)
{
    if (!m_port.isOpen())
        return -1;
    return m_port.write(data);
}

QString QtSerialPort::errorString() const
{
    if (!m_fehlertext.isEmpty())
        return m_fehlertext;
    return m_port.error() == QSerialPort::NoError ? QString() : fehlerText(m_port.error(), m_port.errorString());
}

QString QtSerialPort::fehlerText(QSerialPort::SerialPortError art, const QString &systemGrund)
{
    QString text;
    switch (art) {
    case QSerialPort::NoError:
        text = QStringLiteral("Kein Fehler");
        break;
    case QSerialPort::DeviceNotFoundError:
        text = QStringLiteral("Die Schnittstelle gibt es nicht");
        break;
    case QSerialPort::PermissionError:
        text = QStringLiteral("Kein Zugriff auf die Schnittstelle: Sie ist schon belegt, oder die Rechte fehlen");
        break;
    case QSerialPort::OpenError:
        text = QStringLiteral("Die Schnittstelle ist schon geöffnet");
        break;
    case QSerialPort::NotOpenError:
        text = QStringLiteral("Die Schnittstelle ist nicht geöffnet");
        break;
    case QSerialPort::WriteError:
        text = QStringLiteral("Fehler beim Senden an das Messgerät");
        break;
    case QSerialPort::ReadError:
        text = QStringLiteral("Fehler beim Lesen vom Messgerät");
        break;
    case QSerialPort::ResourceError:
        text = QStringLiteral("Die Schnittstelle ist nicht mehr erreichbar (Kabel gezogen oder Gerät entfernt?)");
        break;
    case QSerialPort::UnsupportedOperationError:
        text = QStringLiteral("Diese Einstellung unterstützt die Schnittstelle nicht");
        break;
    case QSerialPort::TimeoutError:
        text = QStringLiteral("Zeitüberschreitung an der Schnittstelle");
        break;
    default:
        text = QStringLiteral("Unbekannter Fehler der Schnittstelle");
        break;
    }
    // The system's reason comes in English; only a German one is shown.
    const QString grund = systemGrundDeutsch(systemGrund);
    return grund.isEmpty() ? text : text + QStringLiteral(" (") + grund + QLatin1Char(')');
}

QStringList QtSerialPort::portNamen()
{
    QStringList namen;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        namen << info.portName();
    return namen;
}

void QtSerialPort::lesen()
{
    const QByteArray daten = m_port.readAll();
    if (!daten.isEmpty())
        emit bytesReceived(daten);
}

void QtSerialPort::fehler(QSerialPort::SerialPortError art)
{
    if (art == QSerialPort::NoError || m_leitungenSetzen || !m_port.isOpen())
        return;
    switch (art) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::PermissionError:
    case QSerialPort::DeviceNotFoundError:
        break;
    default:
        // Timeouts and refused settings leave the port usable.
        return;
    }
    m_fehlertext = fehlerText(art, m_port.errorString());
    m_port.close();
    emit failed(m_fehlertext);
}

} // namespace measurement
