#pragma once
// The tag reader's serial settings of this workstation, kept in "Tag Reader Setup.xml" in the
// settings folder; without that file the defaults (port 1, 9600, 8 data bits, no parity, 1 stop
// bit) apply.

#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

class clsTagReader {
public:
    clsTagReader();

    // Takes the values of the file's first row when the file exists and holds one.
    void LoadTagReaderSetup();
    // Writes the five values into the file's first row (made when the file holds none); further
    // rows are written back as they were. Creates the folder and the file when missing. A file
    // that cannot be written raises the data-access error.
    void Save();

    std::uint8_t PortNumber() const { return m_portNumber; }
    void setPortNumber(std::uint8_t v) { m_portNumber = v; }
    std::int32_t BitsPerSec() const { return m_bitsPerSec; }
    void setBitsPerSec(std::int32_t v) { m_bitsPerSec = v; }
    std::uint8_t DataBits() const { return m_dataBits; }
    void setDataBits(std::uint8_t v) { m_dataBits = v; }
    const QString& Parity() const { return m_parity; }
    void setParity(const QString& v) { m_parity = v; }
    float StopBits() const { return m_stopBits; }
    void setStopBits(float v) { m_stopBits = v; }

    // The serial control's settings text: speed, parity letter, data bits and stop bits joined by
    // commas ("9600,N,8,1"; stop bits 1.5 as "1.5").
    QString SettingsText() const;
    const QString& FilePath() const { return m_path; }

private:
    // An empty settings file: the five fields and no row.
    void CreateSetupFile() const;

    QString m_path;
    std::uint8_t m_portNumber = 1;
    std::int32_t m_bitsPerSec = 9600;
    std::uint8_t m_dataBits = 8;
    QString m_parity = QStringLiteral("None");
    float m_stopBits = 1;
};

// The tag number of one read: characters 2 to 11 as a decimal whole number (32-bit, signed),
// written without leading zeros. Nothing when the read is too short or those characters are no
// such number.
std::optional<QString> TagCodeFromRead(const QByteArray& read);

} // namespace qb
