#pragma once
// One dated exchange rate of a foreign currency: a row of ExchangeRate. It is created new and
// dirty; a load or a successful save makes it clean, and writing a different value makes it dirty.

#include <QDate>
#include <QString>

#include <cstdint>

namespace qb {

namespace db {
class Recordset;
}

class clsExchangeRate {
public:
    clsExchangeRate();

    // Fills the record from the row with that identity; without one it keeps its values and flags.
    void LoadFromERID(std::int32_t id);
    // Copies the current row when the set is not at its end (a null date reads as today, null
    // rates as 0); the set is not moved.
    void LoadFromRS(db::Recordset& rs);
    // Writes a dirty record: a new one is inserted (its ERID stays 0), a stored one updated. The
    // flags clear only once the statement has succeeded.
    void Save();

    std::int32_t ERID() const { return m_id; }
    const QString& FCCode() const { return m_code; }
    void setFCCode(const QString& value);
    QDate RateDate() const { return m_date; }
    void setRateDate(const QDate& value);
    double BuyRate() const { return m_buy; }
    void setBuyRate(double value);
    double SellRate() const { return m_sell; }
    void setSellRate(double value);
    bool IsNew() const { return m_new; }
    bool IsDirty() const { return m_dirty; }

private:
    std::int32_t m_id = 0;
    QString m_code;
    QDate m_date;
    double m_buy = 0;
    double m_sell = 0;
    bool m_new = true;
    bool m_dirty = true;
};

} // namespace qb
