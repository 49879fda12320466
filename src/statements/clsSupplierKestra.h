#pragma once
// One supplier of the company database's own SupplierMaster, by its code, with its link record
// (SupplierDetails) saved beside it. Whether Save inserts or updates follows the last lookup: only
// a lookup that found nothing makes the next Save an insert.

#include "accounting/clsSupplierDetails.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>

namespace qb {

class clsSupplierKestra {
public:
    clsSupplierKestra() = default;

    // Whether a supplier has that code (letter case ignored); the object is left as it is.
    static bool SupplierExist(const QString& code);
    // Loads the supplier, or empties the object for a new one when the code is empty or unknown.
    void LoadFromId(const QString& number);
    // Inserts or updates the supplier's row, then saves Details under its code. An update never
    // changes the code; a new supplier takes the code given.
    void Save(const QString& code);

    const QString& Number() const { return m_number; }
    // Stores the code and loads it.
    void setNumber(const QString& value);
    const QString& Description() const { return m_description; }
    void setDescription(const QString& v) { m_description = v; }
    // Lines 0 to 4; any other index is the subscript error.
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
    bool ToPastel() const { return m_toPastel; }
    void setToPastel(bool v) { m_toPastel = v; }
    bool UpdatePastel() const { return m_updatePastel; }
    void setUpdatePastel(bool v) { m_updatePastel = v; }
    const DateTime& ChangeTimeStamp() const { return m_changeTimeStamp; }
    void setChangeTimeStamp(const DateTime& v) { m_changeTimeStamp = v; }
    clsSupplierDetails& Details() { return m_details; }
    const clsSupplierDetails& Details() const { return m_details; }

    bool IsNew() const { return m_isNew; }

private:
    void LoadSupplier(const QString& number);
    void ClearSupplier();

    QString m_number, m_description, m_cellPhone, m_email, m_fax, m_telephone;
    std::array<QString, 5> m_address, m_deliveryAddress, m_userDefined;
    bool m_toPastel = false;
    bool m_updatePastel = false;
    DateTime m_changeTimeStamp;
    bool m_isNew = false;
    clsSupplierDetails m_details;
};

} // namespace qb
