#pragma once
// The hidden host of one serial-communications control: its owner sets the port, settings and
// receive threshold, opens it, and handles OnComm, raised whenever the control has an event
// (CommEvent 2: at least RThreshold characters are waiting). Every instance starts closed.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>

class QSerialPort;

namespace qb {

class SerialCommControl : public QObject {
    Q_OBJECT
public:
    static constexpr int comEvReceive = 2;

    explicit SerialCommControl(QObject* parent = nullptr);
    ~SerialCommControl() override;

    std::int16_t CommPort() const { return m_commPort; }
    void setCommPort(std::int16_t port) { m_commPort = port; }
    std::int16_t RThreshold() const { return m_threshold; }
    void setRThreshold(std::int16_t count) { m_threshold = count; }
    bool RTSEnable() const { return m_rts; }
    void setRTSEnable(bool on);
    // "9600,N,8,1"; a text that is no such setting raises error 380 (invalid property value).
    const QString& Settings() const { return m_settings; }
    void setSettings(const QString& settings);
    bool PortOpen() const;
    // Opening a missing or busy port, or one whose settings it refuses, raises error 8002.
    void setPortOpen(bool open);
    std::int16_t CommEvent() const { return m_commEvent; }
    // Everything waiting; reading it empties the buffer.
    QByteArray Input();
    void setOutput(const QByteArray& data);

Q_SIGNALS:
    void commEvent();

private:
    void readyRead();

    QSerialPort* m_port = nullptr;
    QByteArray m_buffer;
    std::int16_t m_commPort = 1;
    std::int16_t m_threshold = 0;
    bool m_rts = false;
    QString m_settings = QStringLiteral("9600,N,8,1");
    std::int16_t m_commEvent = 0;
};

// Opens this workstation's tag reader on the control: port and settings from "Tag Reader
// Setup.xml", a receive threshold of one tag frame (14 characters), request-to-send on. A missing,
// busy or wrongly set reader leaves the port closed.
void OpenTagReader(SerialCommControl& comm);

class frmSerialConn : public QObject {
    Q_OBJECT
public:
    explicit frmSerialConn(QObject* parent = nullptr);

    SerialCommControl* MSComm = nullptr;

Q_SIGNALS:
    void OnComm();
};

} // namespace qb
