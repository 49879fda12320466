/*
 * Drives a serial port through QSerialPort behind properties and error numbers in the style of the
 * MSComm control. Port number, settings and request-to-send are stored first and applied when the
 * port opens. Arriving bytes collect in one buffer until Input takes them, and commEvent fires
 * once the receive threshold is reached. frmSerialConn passes that event on as OnComm, and
 * OpenTagReader sets up a control for the tag reader.
 */
#include "core/windows/frmSerialConn.h"

#include "core/clsTagReader.h"

#include "core/CashDrawerPorts.h"
#include "platform/types/Error.h"

#include <QSerialPort>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

struct LineSettings {
    qint32 baud = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};

// Expects exactly four fields: baud, parity letter, data bits and stop bits, so "9600,n,8,1"
// passes and "9600,N,8" fails. On false, out may already hold the fields read before the bad one.
bool parseSettings(const QString& text, LineSettings& out)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return false;
    bool ok = false;
    out.baud = parts[0].trimmed().toInt(&ok);
    if (!ok || out.baud <= 0)
        return false;
    const QString parity = parts[1].trimmed().toUpper();
    if (parity == u"N"_s)
        out.parity = QSerialPort::NoParity;
    else if (parity == u"E"_s)
        out.parity = QSerialPort::EvenParity;
    else if (parity == u"O"_s)
        out.parity = QSerialPort::OddParity;
    else if (parity == u"M"_s)
        out.parity = QSerialPort::MarkParity;
    else if (parity == u"S"_s)
        out.parity = QSerialPort::SpaceParity;
    else
        return false;
    const int bits = parts[2].trimmed().toInt(&ok);
    if (!ok || bits < 5 || bits > 8)
        return false;
    // The cast holds because Qt numbers these enumerators by their bit count, and the check above
    // admits just 5 to 8.
    out.dataBits = static_cast<QSerialPort::DataBits>(bits);
    const QString stop = parts[3].trimmed();
    if (stop == u"1"_s)
        out.stopBits = QSerialPort::OneStop;
    else if (stop == u"1.5"_s)
        out.stopBits = QSerialPort::OneAndHalfStop;
    else if (stop == u"2"_s)
        out.stopBits = QSerialPort::TwoStop;
    else
        return false;
    return true;
}

} // namespace

SerialCommControl::SerialCommControl(QObject* parent) : QObject(parent) {}

SerialCommControl::~SerialCommControl()
{
    if (m_port && m_port->isOpen())
        m_port->close();
}

void SerialCommControl::setRTSEnable(bool on)
{
    m_rts = on;
    // A pseudo-terminal refuses the line; the port works without it.
    if (m_port && m_port->isOpen())
        (void)m_port->setRequestToSend(on);
}

void SerialCommControl::setSettings(const QString& settings)
{
    // Parsing comes before storing, so a refused text leaves the earlier settings in force and
    // m_settings can always be parsed again on opening.
    LineSettings parsed;
    if (!parseSettings(settings, parsed))
        throw Error(380, u"Invalid property value"_s, u"MSComm"_s);
    m_settings = settings;
}

bool SerialCommControl::PortOpen() const { return m_port && m_port->isOpen(); }

void SerialCommControl::setPortOpen(bool open)
{
    if (!open) {
        if (m_port && m_port->isOpen())
            m_port->close();
        m_buffer.clear();
        return;
    }
    if (PortOpen())
        throw Error(8005, u"Port already open"_s, u"MSComm"_s);
    // The port object is created at the first opening and reused afterwards, which keeps readyRead
    // connected exactly once.
    if (!m_port) {
        m_port = new QSerialPort(this);
        connect(m_port, &QSerialPort::readyRead, this, &SerialCommControl::readyRead);
    }
    // The number is turned into a device name here, so a change of CommPort while the port is open
    // has no effect until it is opened again.
    m_port->setPortName(SerialPortDevice(m_commPort));
    if (!m_port->open(QIODevice::ReadWrite))
        throw Error(8002, u"Invalid port number"_s, u"MSComm"_s);
    LineSettings parsed;
    parseSettings(m_settings, parsed);
    // A pseudo-terminal standing in for the port refuses some line settings; reading still works.
    (void)m_port->setBaudRate(parsed.baud);
    (void)m_port->setParity(parsed.parity);
    (void)m_port->setDataBits(parsed.dataBits);
    (void)m_port->setStopBits(parsed.stopBits);
    (void)m_port->setFlowControl(QSerialPort::NoFlowControl);
    if (m_rts)
        (void)m_port->setRequestToSend(true);
    m_buffer.clear();
}

// Bytes the port holds but has not yet signalled are fetched too. The swap hands over the buffer
// and leaves it empty for the next frame.
QByteArray SerialCommControl::Input()
{
    if (m_port && m_port->isOpen())
        m_buffer += m_port->readAll();
    QByteArray all;
    all.swap(m_buffer);
    return all;
}

void SerialCommControl::setOutput(const QByteArray& data)
{
    if (!PortOpen())
        throw Error(8018, u"Operation valid only when the port is open"_s, u"MSComm"_s);
    m_port->write(data);
}

void SerialCommControl::readyRead()
{
    m_buffer += m_port->readAll();
    // A threshold of 0 turns the event off. With 14, arrivals of 10 and then 6 bytes raise it
    // once, at 16. The buffer is not emptied here, so until Input is called each further arrival
    // raises the event again.
    if (m_threshold > 0 && m_buffer.size() >= m_threshold) {
        m_commEvent = comEvReceive;
        Q_EMIT commEvent();
    }
}

frmSerialConn::frmSerialConn(QObject* parent) : QObject(parent), MSComm(new SerialCommControl(this))
{
    setObjectName(u"frmSerialConn"_s);
    MSComm->setObjectName(u"MSComm"_s);
    connect(MSComm, &SerialCommControl::commEvent, this, &frmSerialConn::OnComm);
}

// The settings must be in place before setPortOpen, which applies them. An Error from any step
// skips the remaining ones and is not passed on, so callers have to ask PortOpen for the outcome.
void OpenTagReader(SerialCommControl& comm)
{
    clsTagReader reader;
    try {
        reader.LoadTagReaderSetup();
        comm.setCommPort(reader.PortNumber());
        comm.setRThreshold(14);
        comm.setRTSEnable(true);
        comm.setSettings(reader.SettingsText());
        comm.setPortOpen(true);
    } catch (const Error&) {
    }
}

} // namespace qb
