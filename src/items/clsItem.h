#pragma once
// A hire item: one row of Item, with the item's own charge row in Rates (every item is also a
// charge under the same code) and, once asked for, its vehicle details. Whether Save inserts or
// updates is decided from the item's code alone; nothing marks the object as new or changed.

#include "core/RecordFields.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace qb {

namespace db {
class Recordset;
}

class clsItemDetailsVehicle;

// The columns of Item that the record reads and writes, in the order of its INSERT (Code, which
// is written by the INSERT alone, and the two arrays stand apart): (kind, property, column,
// value after the reset). Kinds: Text (trimmed on load), Plain (text as stored), Bool, TaxFlag
// (AllowTax: read from its column for property management only, otherwise the company's "Use
// Tax"), Int16, Int32, Money (currency; EntranceHeight and EntranceWidth are read as "INTEGER"
// but held as currency), Day (a calendar date, stored without its time) and Stamp (a date with
// its time). AX marks where an array's columns stand.
#define QB_ITEM_COLUMNS(X, AX)                                                                                       \
    X(Plain, Description, "Description", QString())                                                                  \
    X(TaxFlag, AllowTax, "AllowTax", true)                                                                           \
    X(Int16, BedsDouble, "BedsDouble", 0)                                                                            \
    X(Int16, BedsSingle, "BedsSingle", 0)                                                                            \
    X(Int32, Branch, "Branch", 0)                                                                                    \
    X(Text, Category, "Category", QString())                                                                         \
    X(Money, CostPrice, "CostPrice", Currency())                                                                     \
    X(Day, DateOfPurchase, "DateOfPurchase", fields::today())                                                        \
    X(Bool, Disposed, "Disposed", false)                                                                             \
    X(Money, EntranceHeight, "EntranceHeight", Currency())                                                           \
    X(Money, EntranceWidth, "EntranceWidth", Currency())                                                             \
    X(Text, Manufacturer, "Manufacturer", QString())                                                                 \
    X(Bool, MonthlyBilledItem, "MonthlyBilledItem", false)                                                           \
    X(Text, Notes, "Notes", QString())                                                                               \
    X(Text, PastelCode, "PastelCode", QString())                                                                     \
    X(Text, PastelCostCode, "PastelCostCode", QString())                                                             \
    AX(Price)                                                                                                        \
    X(Money, PricePerQty, "PricePerQty", Currency())                                                                 \
    X(Int16, Qty, "Qty", 0)                                                                                          \
    X(Text, RateContract, "RateContract", QString())                                                                 \
    X(Text, RateInsurance, "RateInsurance", QString())                                                               \
    X(Text, RateKM, "RateKM", QString())                                                                             \
    X(Text, Registration, "Registration", QString())                                                                 \
    X(Money, ReplacementValue, "ReplacementValue", Currency())                                                       \
    X(Bool, SeasonQtyPerson, "SeasonQtyPerson", true)                                                                \
    X(Bool, ShowOnGrid, "ShowOnGrid", true)                                                                          \
    X(Bool, SubhireItem, "SubHireItem", false)                                                                       \
    X(Text, SupplierCode, "SupplierCode", QString())                                                                 \
    X(Text, SupplierDesc, "SupplierDesc", QString())                                                                 \
    X(Text, ItemType, "Type", QString())                                                                             \
    X(Day, UDFReminder1, "UDFReminder1", fields::today())                                                            \
    X(Day, UDFReminder2, "UDFReminder2", fields::today())                                                            \
    X(Money, UnitDepth, "UnitDepth", Currency())                                                                     \
    X(Int16, ItemCount, "ItemCount", 0)                                                                              \
    X(Day, CountDate, "CountDate", DateTime())                                                                       \
    AX(UserDefined)                                                                                                  \
    X(Text, Year, "Year", QString())                                                                                 \
    X(Text, PasRentalIncomeTrust, "PasRentalIncomeTrust", QString())                                                 \
    X(Text, PasCommCOSTrust, "PasCommCOSTrust", QString())                                                           \
    X(Text, PasCCTrust, "PasCCTrust", QString())                                                                     \
    X(Text, PasCommIncomeBuss, "PasCommIncomeBuss", QString())                                                       \
    X(Text, PasCCBuss, "PasCCBuss", QString())                                                                       \
    X(Money, CommCalcPerc, "CommCalcPerc", Currency())                                                               \
    X(Money, CommCalcAmount, "CommCalcAmount", Currency())                                                           \
    X(Int16, CommissionType, "CommissionType", 0)                                                                    \
    X(Int16, TaxCode, "TaxCode", 0)                                                                                  \
    X(Text, WebUpdate, "WebUpdate", QString())                                                                       \
    X(Bool, AllowOneDayBooking, "AllowOneDayBooking", false)                                                         \
    X(Bool, DisplayOnWeb, "DisplayOnWeb", true)                                                                      \
    X(Text, WebImageUpdate, "WebImageUpdate", QStringLiteral("Y"))                                                   \
    X(Text, WebImageFileName, "WebImageFileName", QString())                                                         \
    X(Bool, RainDayItem, "RainDayItem", true)                                                                        \
    X(Money, InStock, "InStock", Currency())                                                                         \
    X(Money, OnRent, "OnRent", Currency())                                                                           \
    X(Money, Available, "Available", Currency())                                                                     \
    X(Bool, MaintenanceDue, "MaintenanceDue", false)                                                                 \
    X(Int32, ItemCategoryCode, "ItemCategoryCode", 0)                                                                \
    X(Int32, ItemSubCategoryCode, "ItemSubCategoryCode", 0)                                                          \
    X(Int32, TransferBranch, "TransferBranch", 0)                                                                    \
    X(Text, LinkCode, "LinkCode", QString())                                                                         \
    X(Bool, IsLinkCode, "IsLinkCode", false)                                                                         \
    X(Bool, InTransfer, "InTransfer", false)                                                                         \
    X(Text, PlantNumber, "PlantNumber", QString())                                                                   \
    X(Bool, Holiday, "Holiday", false)                                                                               \
    X(Bool, Sunday, "Sunday", false)                                                                                 \
    X(Money, PricePerService, "PricePerService", Currency())                                                         \
    X(Day, UnscheduledService, "UnscheduledService", DateTime())                                                     \
    X(Bool, Saturday, "Saturday", false)                                                                             \
    X(Bool, SaturdayHalfDay, "SaturdayHalfDay", false)                                                               \
    X(Bool, WeeklyRates, "WeeklyRates", false)                                                                       \
    X(Text, ExternalReference, "ExternalReference", QString())                                                       \
    X(Text, CategoryDescription, "CategoryDescription", QString())                                                   \
    X(Int16, InventoryCategoryCode, "InventoryCategoryCode", 0)                                                      \
    X(Int32, HomeBranch, "HomeBranch", 0)                                                                            \
    X(Bool, DayLimitRateItem, "DayLimitRateItem", false)                                                             \
    X(Bool, IsKitItem, "IsKitItem", false)                                                                           \
    X(Text, KitItemMaster, "KitItemMaster", QString())                                                               \
    X(Money, KitItemQty, "KitItemQty", Currency())                                                                   \
    X(Bool, ForceHourReading, "ForceHourReading", false)                                                             \
    X(Text, barcode, "Barcode", QString())                                                                           \
    X(Stamp, ChangeTimeStamp, "ChangeTimeStamp", fields::now())                                                      \
    X(Bool, ToSyncMaster, "ToSyncMaster", false)                                                                     \
    X(Money, SuppPriceIncl, "SuppPriceIncl", Currency())                                                             \
    X(Money, SuppPriceExcl, "SuppPriceExcl", Currency())                                                             \
    X(Bool, SuppTax, "SuppTax", false)                                                                               \
    X(Bool, OnHireMaintenance, "OnHireMaintenance", false)                                                           \
    X(Int32, SuppTaxCode, "SuppTaxCode", 0)                                                                          \
    X(Text, ItemColor, "ItemColor", QString())                                                                       \
    X(Text, ItemDimensions, "ItemDimensions", QString())

namespace item_column {
using namespace fields::kinds;
using TaxFlag = bool;
} // namespace item_column

class clsItem {
public:
    // A new object holds the reset record: no code, no details.
    clsItem();
    ~clsItem();
    clsItem(const clsItem&) = delete;
    clsItem& operator=(const clsItem&) = delete;

    // Loads the item whose Code matches (compared as the database compares text; the code's own
    // wildcard characters match only themselves). No row: the record is reset and Code keeps the
    // value it had. A database failure reaches the caller. While an ItemReadScope is held, each
    // code is read once and every load after that copies what that read found.
    void LoadFromId(const QString& pstrCode);
    // Fills the record from the current row of an open recordset over Item (all columns); at the
    // end of the set nothing changes. The recordset is neither moved nor closed.
    void LoadFromRS(db::Recordset& prsItem);

    // Whether an item, or a charge, has the code. A failing check raises its error, never
    // answering "free".
    static bool ItemExist(const QString& pstrCode);
    static bool RateExist(const QString& pstrRateCode);

    // Saves the item under pstrNewCode: another non-empty code than the item's inserts a new row
    // under it (the object then holds it); the item's own code or an empty text updates its row,
    // and an item without a code is inserted. Then the charge row and, when asked for, the vehicle
    // details. Everything is written in one transaction: a failure leaves nothing written and the
    // object's code as it was. An update that finds no row is an error.
    void Save(const QString& pstrNewCode);
    // Only the central synchronisation marks (ToSyncMaster, ChangeTimeStamp) of the stored item;
    // no row is an error.
    void SaveSyncMarks();

    const QString& Code() const { return m_code; }
    // Setting a non-empty code loads that item (or resets the record, the code staying); the
    // empty code resets the record.
    void setCode(const QString& value);

#define QB_ITEM_ACCESSORS(kind, name, column, reset)                                                                 \
    const item_column::kind& name() const { return m_##name; }                                                       \
    void set##name(const item_column::kind& value) { m_##name = value; }
#define QB_ITEM_NO_ARRAY(name)
    QB_ITEM_COLUMNS(QB_ITEM_ACCESSORS, QB_ITEM_NO_ARRAY)
#undef QB_ITEM_ACCESSORS

    // The ten prices with tax (index 0 to 9, column Price1 to Price10) and the five user-defined
    // texts (index 0 to 4); another index is the subscript error.
    Currency Price(std::int16_t pintIndex) const;
    void setPrice(std::int16_t pintIndex, Currency value);
    const QString& UserDefined(std::int16_t pintIndex) const;
    void setUserDefined(std::int16_t pintIndex, const QString& value);
    // Price(n) without the tax of the tax-table entry TaxCode; setting it stores the price with tax.
    Currency PriceExcl(std::int16_t pintIndex) const;
    void setPriceExcl(std::int16_t pintIndex, Currency value);

    // Read in SQL Server mode only; a file database keeps no quotation image in Item.
    const QString& QuoteImageFileName() const { return m_quoteImageFileName; }
    bool QuoteImageDataExists() const { return m_quoteImageDataExists; }

    // The vehicle details, made on first use: loaded by the item's code, or new ones for an item
    // without a code. They are not reloaded when the item loads another row.
    clsItemDetailsVehicle& Details();
    void setDetails(std::shared_ptr<clsItemDetailsVehicle> details);

private:
    void ReloadItem();
    void ClearItem();
    // Every column and the code, as a held item hands them out; the details stay as they are.
    void copyRecord(const clsItem& from);
    void SaveRate();
    void write(const QString& newCode);

    QString m_code;
#define QB_ITEM_MEMBER(kind, name, column, reset) item_column::kind m_##name{};
    QB_ITEM_COLUMNS(QB_ITEM_MEMBER, QB_ITEM_NO_ARRAY)
#undef QB_ITEM_MEMBER
    std::array<Currency, 10> m_Price{};
    std::array<QString, 5> m_UserDefined;
    QString m_quoteImageFileName;
    bool m_quoteImageDataExists = false;
    std::shared_ptr<clsItemDetailsVehicle> m_details;
};

#undef QB_ITEM_NO_ARRAY

} // namespace qb
