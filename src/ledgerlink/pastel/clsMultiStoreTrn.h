#pragma once
// The record of one inventory item in one store ("accstkst.dat", key 0 the 3-character store code
// and the 15-character item code) and the link record that says the store stocks the item
// ("accstklk.dat"). Version 6 has its own 764-byte layout with four price lists; versions 7 to 19
// share one of 988 bytes with ten. A store record that is new is written with its link in one
// record-manager transaction, so that no link names a store record that was refused. Also the
// company's store file ("accstore.dat", key 0 the 3-character code).

#include "ledgerlink/pastel/PastelRecord.h"
#include "ledgerlink/pastel/RecordLayout.h"

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>

namespace qb::ledgerlink::lib {

class clsInventoryLink : public PastelRecord {
public:
    clsInventoryLink();
    // Inserts the link; one that exists already is left as it is. Raises RecordNotSaved when the
    // record manager refused it.
    void Save();

    QString ProductCode() const;
    void setProductCode(const QString& v);
    QString Store() const;
    void setStore(const QString& v);
};

class StoreRecord : public PastelRecord {
public:
    // Sets the inclusive price of the list from its exclusive price: (100 + percentage) / 100
    // times it, unrounded. Error 9 outside the lists.
    void CalculateSellInc(std::int16_t pintIndex, Currency pcurPercentage);
    // Reads the record of the store and item; none found leaves every field as it was.
    void LoadFromCode(const QString& pstrStoreCode, const QString& pstrItemCode);
    // Rewrites the record of the store and item as held, or inserts it with its link; raises
    // RecordNotSaved when nothing was written.
    void Save();

    QString Bin() const;
    void setBin(const QString& v);
    double LastPurchAmount() const;
    void setLastPurchAmount(double v);
    std::int32_t MaximumLevel() const;
    void setMaximumLevel(std::int32_t v);
    std::int32_t ReorderLevel() const;
    void setReorderLevel(std::int32_t v);
    // The exclusive price of the list; error 9 outside the lists. Setting it leaves the
    // inclusive price to CalculateSellInc.
    double SellExcl(std::int16_t pintIndex) const;
    void setSellExcl(std::int16_t pintIndex, double v);
    QString StoreCode() const;
    void setStoreCode(const QString& v);
    // The item code and group under each version's own member names.
    QString itemCode() const;
    void setItemCode(const QString& v);
    QString group() const;
    void setGroup(const QString& v);
    std::int16_t priceLists() const { return m_priceLists; }

    // The item's quantities in the store: the opening quantity, those bought, adjusted and sold
    // in each period (1 to 13, error 9 outside) of this year, and last year's totals, which take
    // no period.
    enum class Quantity { Opening, BuyThis, AdjustThis, SellThis, BuyLast, SellLast, AdjustLast };
    static constexpr std::int16_t Periods = 13;
    double quantity(Quantity kind, std::int16_t period = 1) const;
    void setQuantity(Quantity kind, double v, std::int16_t period = 1);

    // The 18-character key of a store and an item.
    static QString Key(const QString& storeCode, const QString& itemCode);

protected:
    StoreRecord(const RecordLayout& layout, std::int16_t priceLists);

private:
    std::size_t first(int member) const { return m_layout.first.at(static_cast<std::size_t>(member)); }
    std::size_t price(int member, std::int16_t index) const;
    std::size_t quantityField(Quantity kind, std::int16_t period) const;

    const RecordLayout& m_layout;
    std::int16_t m_priceLists;
};

class clsMultiStoreTrnVer06 : public StoreRecord {
public:
    clsMultiStoreTrnVer06();
    QString Group() const { return group(); }
    void setGroup(const QString& v) { StoreRecord::setGroup(v); }
    QString ProductCode() const { return itemCode(); }
    void setProductCode(const QString& v) { setItemCode(v); }
};

class clsMultiStoreTrnVer07 : public StoreRecord {
public:
    clsMultiStoreTrnVer07();
    QString Group() const { return group(); }
    void setGroup(const QString& v) { StoreRecord::setGroup(v); }
    QString ItemCode() const { return itemCode(); }
    void setItemCode(const QString& v) { StoreRecord::setItemCode(v); }
};

// Versions 8 and later name the group InvGroup.
class StoreRecordInvGroup : public StoreRecord {
public:
    QString InvGroup() const { return group(); }
    void setInvGroup(const QString& v) { setGroup(v); }
    QString ItemCode() const { return itemCode(); }
    void setItemCode(const QString& v) { StoreRecord::setItemCode(v); }

protected:
    StoreRecordInvGroup();
};

class clsMultiStoreTrnVer08 : public StoreRecordInvGroup {};
class clsMultiStoreTrnVer09 : public StoreRecordInvGroup {};
class clsMultiStoreTrnVer10 : public StoreRecordInvGroup {};

// One store of the company: its code, name and blocked flag (1), the 458-byte record whose first
// 43 bytes the document checks pass over to reach the flag.
class clsStoreFile : public PastelRecord {
public:
    clsStoreFile();
    // Reads the store of the code; none found leaves every field as it was.
    void LoadFromCode(const QString& pstrCode);

    QString Code() const;
    void setCode(const QString& v);
    QString Description() const;
    void setDescription(const QString& v);
    bool Blocked() const;
    void setBlocked(bool v);
};

// The 138-entry table of the 988-byte layout, shared by versions 7 and later.
FieldTable DefineMultiStoreFields();

} // namespace qb::ledgerlink::lib
