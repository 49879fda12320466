#pragma once
// One day band of a settlement-discount scale: of the company's scale (FormType "Company", a row of
// SetupSettlementDiscount, found by its days as stored) or of a customer's (any other FormType, a
// row of CustomerSettlementDiscount with its percentage, found by its days and customer). The
// caller sets the flags; Save writes by them and then makes the band stored and clean.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>

namespace qb {

namespace db {
class Recordset;
}

class clsSettlementDiscount {
public:
    // Fills the band from the current row. A customer band with a customer code is a company band
    // copied for that customer at 0 %; with an empty code it is that customer's stored band.
    void LoadFromRS(db::Recordset& rs, const QString& customerCode);
    // Inserts, deletes or updates by the flags (a new band removed again writes nothing). A
    // failure reaches the caller with the flags as they were.
    void Save();

    bool IsCompanyBand() const { return m_formType == QLatin1String("Company"); }

    const QString& CustCode() const { return m_custCode; }
    void setCustCode(const QString& value) { m_custCode = value; }
    std::int32_t DaysTo() const { return m_daysTo; }
    void setDaysTo(std::int32_t value) { m_daysTo = value; }
    std::int32_t DaysFrom() const { return m_daysFrom; }
    void setDaysFrom(std::int32_t value) { m_daysFrom = value; }
    std::int32_t OldDaysTo() const { return m_oldDaysTo; }
    void setOldDaysTo(std::int32_t value) { m_oldDaysTo = value; }
    std::int32_t OldDaysFrom() const { return m_oldDaysFrom; }
    void setOldDaysFrom(std::int32_t value) { m_oldDaysFrom = value; }
    Currency Discount() const { return m_discount; }
    void setDiscount(Currency value) { m_discount = value; }
    const QString& FormType() const { return m_formType; }
    void setFormType(const QString& value) { m_formType = value; }
    bool IsNew() const { return m_new; }
    void setIsNew(bool value) { m_new = value; }
    bool Removed() const { return m_removed; }
    void setRemoved(bool value) { m_removed = value; }
    bool Changed() const { return m_changed; }
    void setChanged(bool value) { m_changed = value; }

private:
    QString m_custCode;
    Currency m_discount;
    std::int32_t m_daysFrom = 0;
    std::int32_t m_daysTo = 0;
    std::int32_t m_oldDaysFrom = 0;
    std::int32_t m_oldDaysTo = 0;
    bool m_new = false;
    bool m_removed = false;
    bool m_changed = false;
    QString m_formType;
};

} // namespace qb
