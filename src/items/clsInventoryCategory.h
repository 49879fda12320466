#pragma once
// One inventory category of the accounting package, as copied into InventoryCategories.

#include <QString>

#include <cstdint>

namespace qb {

class clsInventoryCategory {
public:
    std::int16_t Code() const { return m_code; }
    const QString& Description() const { return m_description; }
    void GetInventoryCategories(std::int16_t pintCode, const QString& pstrDescription)
    {
        m_code = pintCode;
        m_description = pstrDescription;
    }

private:
    std::int16_t m_code = 0;
    QString m_description;
};

} // namespace qb
