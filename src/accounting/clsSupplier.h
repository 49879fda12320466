#pragma once
// A supplier of the linked accounting package (or of the company's own SupplierMaster without
// one), loaded by its code: the name and the contact fields.

#include <QString>

#include <array>

namespace qb {

class clsSupplier {
public:
    // Number comes back empty when no supplier has the code.
    void LoadFromId(const QString& code);
    const QString& Number() const { return m_number; }
    const QString& Description() const { return m_description; }
    const std::array<QString, 5>& Address() const { return m_address; }
    const std::array<QString, 5>& UserDefined() const { return m_userDefined; }
    const QString& Telephone() const { return m_telephone; }
    const QString& Fax() const { return m_fax; }
    const QString& CellPhone() const { return m_cellPhone; }
    const QString& Email() const { return m_email; }

private:
    QString m_number, m_description, m_telephone, m_fax, m_cellPhone, m_email;
    std::array<QString, 5> m_address, m_userDefined;
};

} // namespace qb
