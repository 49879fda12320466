#pragma once
// A hire item, one row of Item. A stand-in: only the code, description, tax flag and item type
// text that the hire-day update and the bookings read
// are here yet; the item master completes it in place.

#include <QString>

namespace qb {

class clsItem {
public:
    const QString& Code() const { return m_code; }
    const QString& Description() const { return m_description; }
    bool AllowTax() const { return m_allowTax; }
    // The item type text (column Type): "Serial", "Plant", "Container" and the others.
    const QString& ItemType() const { return m_itemType; }
    void setItemType(const QString& value) { m_itemType = value; }

    // Loads the item with exactly this code; with none the record is cleared. A database failure
    // reaches the caller.
    void LoadFromId(const QString& code);

private:
    QString m_code;
    QString m_itemType;
    QString m_description;
    bool m_allowTax = false;
};

} // namespace qb
