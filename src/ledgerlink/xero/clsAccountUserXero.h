#pragma once
// The account user of the other packages, which Xero does not have: its values live in memory
// only and nothing is read or written.

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>

namespace qb::ledgerlink::lib {

class clsAccountUserXero {
public:
    clsAccountUserXero();
    void LoadFromID(std::uint8_t) {}
    void Save() {}
    std::int32_t SetDataPath(const QString&) { return 0; }
    void UpdateLastDate();
    std::uint8_t ID() const { return 0; }
    // Index 0 to 10; any other is error 9.
    QString NextNumber(std::int16_t index) const;
    void setNextNumber(std::int16_t index, const QString& value);
    QDate LastDate() const { return m_lastDate; }
    QString Password() const { return QString(); }
    QString UserDesc() const { return QString(); }

private:
    std::array<QString, 11> m_nextNumber;
    QDate m_lastDate;
};

} // namespace qb::ledgerlink::lib
