#pragma once
// A supplier of the linked accounting package, loaded from and saved to the package through the
// accounting link, with its link record of the company database. A code the package does not
// know leaves every text empty, Number included. Nothing is written to the own SupplierMaster.

#include "accounting/clsSupplierDetails.h"

#include <QString>

#include <array>
#include <cstdint>

namespace qb::ledgerlink {
class Supplier;
}

namespace qb {

class clsSupplierPastel {
public:
    // Whether the package has a supplier of that code; without a package the own SupplierMaster
    // is asked. A code holding "%" or "_" matches only itself.
    static bool SupplierExist(const QString& pstrSupplCode);
    // Moves every money document of the old code to the new one, all or none. A failure is shown
    // and logged, and answers false with every document still under the old code.
    static bool RenumberSupplierTransactionHeader(const QString& pstrNewSupplCode, const QString& pstrOldSupplCode);

    // Loads the supplier and its link record. Errors of the accounting link reach the caller (no
    // link installed, a Pastel Partner code of seven or more characters).
    void LoadFromId(const QString& pstrNumber);
    // Writes the supplier to the package under the code (a new one when Number is empty), then
    // its link record; a failed package save saves no link record.
    void Save(const QString& pstrSuppNumber);

    const QString& Number() const { return m_number; }
    // Stores the code and loads it as LoadFromId does.
    void setNumber(const QString& v) { LoadFromId(v); }
    const QString& Description() const { return m_description; }
    void setDescription(const QString& v) { m_description = v; }
    // Lines 0 to 4 are the package's lines 1 to 5; any other index raises the subscript error.
    QString Address(std::int16_t index) const;
    void setAddress(std::int16_t index, const QString& v);
    QString DeliveryAddress(std::int16_t index) const;
    void setDeliveryAddress(std::int16_t index, const QString& v);
    QString UserDefined(std::int16_t index) const;
    void setUserDefined(std::int16_t index, const QString& v);
    const QString& CellPhone() const { return m_cellPhone; }
    void setCellPhone(const QString& v) { m_cellPhone = v; }
    const QString& email() const { return m_email; }
    void setEmail(const QString& v) { m_email = v; }
    const QString& Fax() const { return m_fax; }
    void setFax(const QString& v) { m_fax = v; }
    const QString& Telephone() const { return m_telephone; }
    void setTelephone(const QString& v) { m_telephone = v; }
    clsSupplierDetails& Details() { return m_details; }
    const clsSupplierDetails& Details() const { return m_details; }

private:
    void clear();

    QString m_number, m_description, m_cellPhone, m_email, m_fax, m_telephone;
    std::array<QString, 5> m_address, m_deliveryAddress, m_userDefined;
    clsSupplierDetails m_details;
};

} // namespace qb
