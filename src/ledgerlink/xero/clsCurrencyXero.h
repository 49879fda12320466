#pragma once
// A currency of the Xero data store, by the store's row id. A missing currency reads CurrID -1.

#include "core/AccountingLink.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

class clsCurrencyXero {
public:
    // Clears all but XeroEnumValue first; error "Object required" before SetXeroInfo.
    void LoadFromID(std::int32_t currencyId);
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& info) { m_info = info; }
    std::int32_t CurrID() const { return m_currId; }
    QString CurrCode() const { return m_code; }
    QString CurrDesc() const { return m_description.trimmed(); }
    QString Symbol() const { return QString(); }
    std::int32_t XeroEnumValue() const { return m_enumValue; }

private:
    std::shared_ptr<XeroInfo> m_info;
    std::int32_t m_currId = -1;
    QString m_code;
    QString m_description;
    std::int32_t m_enumValue = 0;
};

} // namespace qb::ledgerlink::lib
