#pragma once
// The bulk item pick of a hire contract: the non-serial items it offers, the refusal of an item
// already on the contract, the kit checks and the item tariff of the contract's customer.

#include "platform/types/Currency.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace qb {

class clsGroupReservation;
class clsItem;

// A row of the pick list: "Total Qty" shows InStock, "Qty On Rent" OnRent, "Qty On Hand" Available.
struct BulkItemListRow {
    QString code, plantNumber, description;
    std::int32_t inStock = 0, onRent = 0, available = 0;
    QString barcode;
};
// The non-serial master items of the branch, by code; monthly-billed items only for a monthly
// contract, and with supplier pricing no sub-hire items.
QString BulkItemListSql(bool useSupplierPricing, bool monthlyBilled, std::int32_t branchId);
std::vector<BulkItemListRow> AvailableBulkItems(const clsGroupReservation& contract, std::int32_t branchId);

// Whether one of the contract's bulk rows has the item code (exact text).
bool IsExistingItemCode(const QStringList& bulkItemCodes, const QString& code);
// Whether some item names the code as its kit master.
bool IsKitMaster(const QString& code);
// The item tariff of the customer's category for the item's category and sub-category; empty
// when there is none.
QString GetItemTariffName(const QString& customerCode, const clsItem& item);

// A monthly container, monthly billed, monthly recovery or fixed-term contract (unit not 0) never
// prices from the item tariff: its UseItemTariff is cleared, in memory.
void ApplyContractTariffChoice(clsGroupReservation& contract);

enum class KitCheck : std::int16_t {
    Passed = 0,
    OtherBranch = 1,
    ZeroQuantity = 2,
    ShortInStock = 3,
    ShortAvailable = 4,   // the user chose not to go on
    NoTariff = 5,
    Booked = 6,
};
// The message the pick shows for a refused kit.
QString KitCheckMessage(KitCheck result);

// Every component of the kit master against the signed-in user's branch, its quantity, the stock,
// the contract's tariff choice and the bookings of the contract's period; stops at the first
// failure. Asks whether to go on when the available stock is short, and names a booked component.
KitCheck CheckKitComponents(const clsItem& master, clsGroupReservation& contract, const QString& customerCode,
                            std::int32_t branchId);

// What the bulk window shows for one chosen item code.
struct BulkItemPick {
    // The existing-item and kit checks passed (the tariff may still refuse the item).
    bool passedChecks = false;
    // The window is filled with the values below.
    bool accepted = false;
    // A kit master: the issued quantity is its kit quantity and locked (set from the item check
    // on, whether or not the item is accepted).
    bool kitMaster = false;
    QString issued;           // the kit quantity for a kit master, else "0"
    QString itemCode;
    QString description;
    Currency available;       // the in-stock label and StockAvailable
    bool subhireItem = false; // the code's category is the sub-hire item category
};
// Checks one chosen item: refused (with its message) when already on the contract, when a kit
// check fails or the kit master has no kit quantity, or when the contract prices from the item
// tariff and the item has none. Applies the contract's tariff choice.
BulkItemPick PickBulkItem(const QString& code, const QStringList& bulkItemCodes, clsGroupReservation& contract,
                          const QString& customerCode, std::int32_t branchId);

} // namespace qb
