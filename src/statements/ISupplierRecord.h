#pragma once
// What a caller needs of a supplier to load, change and save it, whether it lives in the linked
// package or in the company's own SupplierMaster.

#include "accounting/clsSupplierDetails.h"

#include <QString>

#include <cstdint>

namespace qb {

class ISupplierRecord {
public:
    virtual ~ISupplierRecord() = default;

    virtual void LoadFromId(const QString& number) = 0;
    virtual void Save(const QString& code) = 0;
    virtual QString Number() const = 0;
    // Stores the code and loads it.
    virtual void setNumber(const QString& v) = 0;
    virtual QString Description() const = 0;
    virtual void setDescription(const QString& v) = 0;
    // Lines 0 to 4; any other index raises the subscript error.
    virtual QString Address(std::int16_t index) const = 0;
    virtual void setAddress(std::int16_t index, const QString& v) = 0;
    virtual QString DeliveryAddress(std::int16_t index) const = 0;
    virtual void setDeliveryAddress(std::int16_t index, const QString& v) = 0;
    virtual QString UserDefined(std::int16_t index) const = 0;
    virtual void setUserDefined(std::int16_t index, const QString& v) = 0;
    virtual QString CellPhone() const = 0;
    virtual void setCellPhone(const QString& v) = 0;
    virtual QString email() const = 0;
    virtual void setEmail(const QString& v) = 0;
    virtual QString Fax() const = 0;
    virtual void setFax(const QString& v) = 0;
    virtual QString Telephone() const = 0;
    virtual void setTelephone(const QString& v) = 0;
    virtual clsSupplierDetails& Details() = 0;
    // The own supplier's marks of a supplier copied to and updated in the package; a package
    // supplier keeps none (false, and setting them does nothing).
    virtual bool ToPastel() const = 0;
    virtual void setToPastel(bool v) = 0;
    virtual bool UpdatePastel() const = 0;
    virtual void setUpdatePastel(bool v) = 0;
};

} // namespace qb
