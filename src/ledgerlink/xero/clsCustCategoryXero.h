#pragma once
// A customer category, which under Xero is a contact group of the data store. A group the store
// does not hold leaves the object as it was; writing a member changes only the object.

#include "core/AccountingLink.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

class clsCustCategoryXero {
public:
    std::int32_t SetDataPath(const QString&) { return 0; }
    // Error "Object required" before SetXeroInfo.
    void LoadFromID(std::int32_t code);
    void LoadFromXeroID(const QString& xeroContactGroupId);
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& info) { m_info = info; }

    std::int32_t Code = 0;
    QString XeroContactGroupID;
    QString Description() const { return m_description.trimmed(); }
    void setDescription(const QString& description) { m_description = description; }

private:
    QString m_description;
    std::shared_ptr<XeroInfo> m_info;
};

} // namespace qb::ledgerlink::lib
