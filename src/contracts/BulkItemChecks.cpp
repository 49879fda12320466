/*
 * Decides whether one chosen item code can go on a bulk issue and lists the codes to choose from.
 * PickBulkItem drives the check: it turns away a code already on the contract, runs
 * CheckKitComponents when the code is a kit master, then tests the tariff and fills the pick. The
 * queries here only read. The contract object is what may change, since its UseItemTariff can be
 * cleared just before the tariff is looked up.
 */
#include "contracts/BulkItemChecks.h"

#include "contracts/clsGroupReservation.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "items/clsItem.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

QString text(const Variant& v) { return NzTyped(v, u"STRING"_s).toString(); }
std::int32_t whole(const Variant& v) { return NzTyped(v, u"LONG"_s).toInt32(); }
Currency money(const Variant& v) { return NzTyped(v, u"CURRENCY"_s).toCurrency(); }

// The argument is a position in StatusTable, not a status code, so reordering that table changes
// which bookings bookedItemCodes leaves out.
QString statusCode(int entry) { return StatusTable()[static_cast<std::size_t>(entry)].Code; }

// The items booked in the period, compared as the database compares codes.
QSet<QString> bookedItemCodes(const clsGroupReservation& contract)
{
    QSet<QString> booked;
    // Two periods overlap when each starts no later than the other ends, and shared end days
    // count. For a contract from 10 to 15 June, a booking from 15 to 20 June is included and one
    // from 16 to 20 June is not.
    for (auto rs = readOnly(u"SELECT DISTINCT ItemCode FROM Bookings WHERE ArrivalDate <= "_s +
                            SqlDate(contract.dateEnd()) + u" AND DepartureDate >= "_s + SqlDate(contract.dateStart()) +
                            u" AND Status <> "_s + SqlString(statusCode(4)) + u" AND Status <> "_s +
                            SqlString(statusCode(11)) + u" AND Status <> "_s + SqlString(statusCode(0)) +
                            u" ORDER BY ItemCode"_s);
         !rs->eof(); rs->moveNext())
        booked.insert(text(rs->value(u"ItemCode"_s)).toCaseFolded());
    return booked;
}

} // namespace

QString BulkItemListSql(bool useSupplierPricing, bool monthlyBilled, std::int32_t branchId)
{
    // Each optional part ends in AND, so the fixed conditions in the return can follow directly
    // whichever parts were added.
    QString filter = u"WHERE "_s;
    if (monthlyBilled)
        filter += u"MonthlyBilledItem = True AND "_s;
    filter += u"Disposed = False AND "_s;
    if (useSupplierPricing)
        filter += u"SubhireItem = False AND "_s;
    filter += u"IsKitItem = False AND "_s;
    return u"SELECT Code, PlantNumber, Description, Barcode, InStock, Available, OnRent FROM Item "_s + filter +
           u"IsLinkCode = False AND Type = 'Non-Serial' AND Branch = "_s + SqlNumber(branchId) + u" ORDER BY Code"_s;
}

std::vector<BulkItemListRow> AvailableBulkItems(const clsGroupReservation& contract, std::int32_t branchId)
{
    std::vector<BulkItemListRow> rows;
    // The braces fill BulkItemListRow by position. The query selects Available before OnRent but
    // the struct holds onRent first, and swapping two of the quantities would still compile.
    for (auto rs = OpenCompanyRecordset(BulkItemListSql(Parameters()->UseSupplierPricing(), contract.MonthlyBilled(),
                                                        branchId),
                                        db::CursorType::Static, db::LockType::ReadOnly);
         !rs->eof(); rs->moveNext())
        rows.push_back({text(rs->value(u"Code"_s)), text(rs->value(u"PlantNumber"_s)),
                        text(rs->value(u"Description"_s)), whole(rs->value(u"InStock"_s)),
                        whole(rs->value(u"OnRent"_s)), whole(rs->value(u"Available"_s)),
                        text(rs->value(u"Barcode"_s))});
    return rows;
}

bool IsExistingItemCode(const QStringList& bulkItemCodes, const QString& code)
{
    return bulkItemCodes.contains(code, Qt::CaseSensitive);
}

bool IsKitMaster(const QString& code)
{
    return !readOnly(u"SELECT Code FROM Item WHERE KitItemMaster = "_s + SqlString(code))->eof();
}

QString GetItemTariffName(const QString& customerCode, const clsItem& item)
{
    const Variant category(GetCustomerCategory(customerCode.trimmed()));
    const std::int32_t customerCategory = category.isNumeric() ? category.toInt32() : 0;
    const auto rs = readOnly(u"SELECT CategoryName FROM Categories WHERE CustomerCategory = "_s +
                             SqlNumber(customerCategory) + u" AND ItemCategory = "_s +
                             SqlNumber(item.ItemCategoryCode()) + u" AND ItemSubCategory = "_s +
                             SqlNumber(item.ItemSubCategoryCode()));
    // A row with a blank name gives the same empty text as no row, and the callers here treat both
    // as no tariff.
    return rs->eof() ? QString() : text(rs->value(u"CategoryName"_s));
}

void ApplyContractTariffChoice(clsGroupReservation& contract)
{
    // The flag is only cleared here, not set, so the repeated calls for each component and from
    // PickBulkItem change nothing further. A fixed-term contract with unit 0 keeps its flag.
    if (contract.MonthlyContainer() || contract.MonthlyBilled() || contract.MonthlyRecovery() ||
        (contract.FixedTerm() && contract.FixedTermUnit() != 0))
        contract.setUseItemTariff(false);
}

QString KitCheckMessage(KitCheck result)
{
    switch (result) {
    case KitCheck::Passed: return {};
    case KitCheck::OtherBranch: return u"Kit Item branch not the same as Kit Item Master branch"_s;
    case KitCheck::ZeroQuantity: return u"Kit Item quantity can not be zero"_s;
    case KitCheck::ShortInStock: return u"Item In Stock less than the Kit Item quantity required"_s;
    case KitCheck::ShortAvailable: return u"Available Stock less than the Kit Item quantity required"_s;
    case KitCheck::NoTariff: return u"Item Tariff not setup for this Item"_s;
    case KitCheck::Booked: return u"Item not available for selected date range"_s;
    }
    return {};
}

KitCheck CheckKitComponents(const clsItem& master, clsGroupReservation& contract, const QString& customerCode,
                            std::int32_t branchId)
{
    // Loaded before the loop, so the bookings are queried once and not again for each component.
    const QSet<QString> booked = bookedItemCodes(contract);
    for (auto rs = readOnly(u"SELECT Code, Branch, InStock, Available, KitItemQty, ItemCategoryCode, "_s
                            u"ItemSubCategoryCode, Type FROM Item WHERE KitItemMaster = "_s +
                            SqlString(master.Code()));
         !rs->eof(); rs->moveNext()) {
        if (NzTyped(rs->value(u"Branch"_s), u"INTEGER"_s).toInt32() != branchId)
            return KitCheck::OtherBranch;
        const Currency quantity = money(rs->value(u"KitItemQty"_s));
        if (quantity == Currency())
            return KitCheck::ZeroQuantity;
        // Too little in stock refuses the kit outright, while too little available only asks. With
        // a kit quantity of 4, 10 in stock and 3 available, this test passes and the question
        // below appears, once for each short component.
        if (quantity > money(rs->value(u"InStock"_s)))
            return KitCheck::ShortInStock;
        if (quantity > money(rs->value(u"Available"_s)) &&
            ui::prompts().msgBox(u"Available Stock less than Item quantity required.\r\n\r\nDo you wish to continue?"_s,
                                 ui::vbYesNo | ui::vbInformation) != ui::vbYes)
            return KitCheck::ShortAvailable;
        ApplyContractTariffChoice(contract);
        // The tariff is looked up for the master, not the component.
        if (contract.UseItemTariff() && GetItemTariffName(customerCode, master).isEmpty())
            return KitCheck::NoTariff;
        const QString code = text(rs->value(u"Code"_s));
        // Non-Serial components skip the booking test. The code is folded as in bookedItemCodes;
        // without that, a difference in case would hide a booking.
        if (text(rs->value(u"Type"_s)) != u"Non-Serial"_s && booked.contains(code.toCaseFolded())) {
            ui::prompts().msgBox(u"Item "_s + code + u" not available for selected date range"_s, ui::vbExclamation,
                                 u"Quellbay"_s);
            return KitCheck::Booked;
        }
    }
    return KitCheck::Passed;
}

BulkItemPick PickBulkItem(const QString& code, const QStringList& bulkItemCodes, clsGroupReservation& contract,
                          const QString& customerCode, std::int32_t branchId)
{
    BulkItemPick pick;
    if (IsExistingItemCode(bulkItemCodes, code)) {
        ui::prompts().msgBox(u"Existing Item Code"_s, ui::vbInformation, u"Quellbay"_s);
        return pick;
    }
    // Returns a copy of pick as it stands, so a refused item has accepted false but still carries
    // kitMaster and, after a tariff refusal, passedChecks and subhireItem.
    const auto refuse = [&](const QString& message) {
        ui::prompts().msgBox(message, ui::vbExclamation, u"Quellbay"_s);
        return pick;
    };
    clsItem item;
    item.LoadFromId(code);
    pick.kitMaster = IsKitMaster(code);
    if (pick.kitMaster) {
        const KitCheck result = CheckKitComponents(item, contract, customerCode, branchId);
        if (result != KitCheck::Passed)
            return refuse(KitCheckMessage(result));
        if (item.KitItemQty() == Currency())
            return refuse(u"Kit Item Master quantity can not be zero"_s);
    }
    pick.passedChecks = true;
    // The first two characters of the code are read as its category: 12034 gives 12. toInt gives 0
    // when they are not a number.
    pick.subhireItem = code.left(2).toInt() == Parameters()->SubHireItemCategory();
    // Needed here as well, because an item that is not a kit master has not been through
    // CheckKitComponents and the next test reads the flag.
    ApplyContractTariffChoice(contract);
    if (contract.UseItemTariff() && GetItemTariffName(customerCode, item).isEmpty())
        return refuse(u"Item Tariff not setup for this Item"_s);
    pick.accepted = true;
    pick.issued = pick.kitMaster ? item.KitItemQty().toString() : u"0"_s;
    pick.itemCode = code;
    pick.description = item.Description();
    pick.available = item.Available();
    return pick;
}

} // namespace qb
