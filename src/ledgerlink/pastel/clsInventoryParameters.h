#pragma once
// The inventory parameters of a company, the one record of "accprmst.dat": the defaults of new
// items, the price-list names and whether document numbers run per user. One class per layout;
// read only. Until a load finds the file every number is 0, every flag false, every text NULs.

#include "ledgerlink/pastel/PastelRecord.h"
#include "ledgerlink/pastel/RecordLayout.h"

#include <QString>

#include <cstdint>

namespace qb::ledgerlink::lib {

class InventoryParametersRecord : public PastelRecord {
public:
    // Reads the first record; a file that does not open leaves every value as it was.
    void Load();

    std::int16_t DefaultDiscountTyp() const;
    bool DefaultFixed() const;
    bool DefaultPhysical() const;
    bool DefaultShowQty() const;
    // Trimmed of blanks at both ends.
    QString DefaultUnit() const;
    QString DftGroup() const;
    bool NumberPerUser() const;
    // Price lists from 0, untrimmed; error 9 past the layout's lists.
    QString RegimeDescription(std::int16_t regime) const;

protected:
    InventoryParametersRecord(const RecordLayout& layout, std::int32_t priceLists);
    bool serialItem() const;
    bool integrated() const;

private:
    std::size_t first(int member) const { return m_layout.first.at(static_cast<std::size_t>(member)); }

    const RecordLayout& m_layout;
    std::int32_t m_priceLists;
};

// The layout of version 9, which versions 10 and later keep.
const RecordLayout& DefineInventoryParameterFieldsVer09();

// Three price lists of twelve characters.
class clsInventoryParametersVer06 : public InventoryParametersRecord {
public:
    clsInventoryParametersVer06();
};

// Ten price lists of twenty characters from here on.
class clsInventoryParametersVer07 : public InventoryParametersRecord {
public:
    clsInventoryParametersVer07();
};

class clsInventoryParametersVer08 : public InventoryParametersRecord {
public:
    clsInventoryParametersVer08();
    bool DefaultSerialItem() const { return serialItem(); }
};

class clsInventoryParametersVer09 : public InventoryParametersRecord {
public:
    clsInventoryParametersVer09();
    bool DefaultSerialItem() const { return serialItem(); }
};

// Versions 10 and later.
class clsInventoryParametersVer10 : public InventoryParametersRecord {
public:
    clsInventoryParametersVer10();
    bool DefaultSerialItem() const { return serialItem(); }
    // Inventory is integrated with the general ledger.
    bool Integrated() const { return integrated(); }
};

} // namespace qb::ledgerlink::lib
