#pragma once
// A hire item, one row of Item. A stand-in: only the code and the item type text that the
// contract-level hire-day update reads are here yet; the item master completes it in place.

#include <QString>

namespace qb {

class clsItem {
public:
    const QString& Code() const { return m_code; }
    // The item type text (column Type): "Serial", "Plant", "Container" and the others.
    const QString& ItemType() const { return m_itemType; }
    void setItemType(const QString& value) { m_itemType = value; }

    // Loads the item with exactly this code; with none the record is cleared. A database failure
    // reaches the caller.
    void LoadFromId(const QString& code);

private:
    QString m_code;
    QString m_itemType;
};

} // namespace qb
