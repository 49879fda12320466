#pragma once
// A supplier of the linked accounting package, loaded by code from the accounting company
// folder. A code the package does not know leaves every field empty.

#include <QString>

#include <array>
#include <cstdint>

namespace qb {

class clsSupplierPastel {
public:
    // Loads the supplier; without an installed accounting link the component-missing Error is raised.
    void setNumber(const QString& code);
    const QString& Number() const { return m_number; }
    const QString& Description() const { return m_description; }
    // index 0 to 4
    QString DeliveryAddress(std::int16_t index) const;
    const QString& Telephone() const { return m_telephone; }
    const QString& Fax() const { return m_fax; }

private:
    QString m_number;
    QString m_description;
    std::array<QString, 5> m_deliveryAddress;
    QString m_telephone;
    QString m_fax;
};

} // namespace qb
