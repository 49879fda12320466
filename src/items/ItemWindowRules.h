#pragma once
// The item window's logic that needs no widget: price pairs, kit members and their paging, the
// fixed non-rental costs, the duplicate plant-number checks, the branch transfer rows, the
// web-image folder and the quote-image store.

#include "core/AccountingLink/XeroModels.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "items/ItemCodeGenerator.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

class clsItem;

// ---- description ----------------------------------------------------------------------------------

// The description made from an item's parts: the sub-category's description, the manufacturer and
// the plant number, each trimmed, joined by ", "; a part that is empty is left out.
QString ItemDescriptionFrom(const QString& subCategory, const QString& manufacturer, const QString& plantNumber);

// ---- price pairs --------------------------------------------------------------------------------

struct PricePairText {
    QString partner;   // the other box of the pair, "0.00"
    QString tax;       // including less excluding, "0.00"
};
// The partner and tax texts for a typed price; nothing when the text is not numeric. The tax is
// read from the two texts as they then stand (the source as typed, the partner formatted).
std::optional<PricePairText> ConvertPricePair(const QString& source, bool sourceIncludesTax, std::int16_t taxCode);
// An exclusive price shown for an inclusive one: incl × 100 / (rate + 100), rounded by the format only.
QString PriceWithoutTaxText(const QString& inclusive, std::int16_t taxCode);

// ---- kit members --------------------------------------------------------------------------------

struct KitMember {
    std::int16_t position = 0;
    QString code;
    QString description;
    std::int32_t branch = 0;
    Currency qty;
    Currency inStock;
    QString itemType;
    bool removed = false;
};

// Whether any item has the code as its KitItemMaster.
bool HasKitMembers(const QString& masterCode);
// The items whose KitItemMaster is the code, in the database's order. A member that is not
// "Non-Serial" has quantity 1; changed is set when its stored quantity was another.
std::vector<KitMember> LoadKitMembers(const QString& masterCode, bool& changed);
// Writes each member's row: its master (empty for a removed one, which also loses its hour
// reading), its quantity and time stamp; the hour reading of a "Plant" kit from forceHourReading.
void SaveKitMembers(const std::vector<KitMember>& members, const QString& masterCode, bool plantKit,
                    bool forceHourReading, bool syncSlave);

// The items a kit may take in: kit-flagged items of the branch in no kit yet, not disposed, neither
// link items nor the contracts' deposit items, by code.
struct AvailableKitItem {
    QString code;
    QString plantNumber;
    QString description;
    bool maintenanceDue = false;
};
std::vector<AvailableKitItem> AvailableKitItems(std::int32_t branch);

// Eleven kit lines to a page.
constexpr int KitLinesPerPage = 11;
struct KitPage {
    int first = 0;
    int last = 0;
};
enum class KitPaging { First, Previous, Next, Last };
// The rows ShowKitRows shows for (first, last): first 0 gives the first page whatever last says.
KitPage KitPageRange(int first, int last, int count);
// The page a paging button asks for, given the positions on the first and last line of the page
// shown (nullopt when the line is empty); nothing when the button does nothing.
std::optional<KitPage> KitPageFor(KitPaging action, std::optional<int> firstLine, std::optional<int> lastLine,
                                  int count);

// ---- fixed non-rental costs ---------------------------------------------------------------------

struct ItemFixedCost {
    QString rateCode;
    QString description;
    QString qty;
    bool recurring = false;
};
// The item's rows whose charge still exists, in the database's order.
std::vector<ItemFixedCost> LoadItemFixedCosts(const QString& itemCode);
// Removes the item's rows.
void DeleteFixedCosts(const QString& itemCode);
// Replaces the item's rows by the list.
void SaveItemFixedCosts(const QString& itemCode, const std::vector<ItemFixedCost>& costs);

// ---- checks and writes of the save ---------------------------------------------------------------

// Whether an item of any branch has the plant number (and the manufacturer).
bool PlantNumberExists(const QString& plantNumber);
bool ManufacturerPlantNumberExists(const QString& manufacturer, const QString& plantNumber);
// ItemCategory.InventoryCategoryCode of the category; 0 when none.
std::int16_t GetInventoryCategoryCode(std::int32_t categoryCode);

struct PendingBranchTransfer {
    bool Pending = false;
    Currency TransferQty = Currency::fromInt(1);
    DateTime ReturnDate;
    QString TransferType;
    QString BranchToLCHV;
};
// The TransferHistory row of an accepted transfer, or of its cancellation, and the item's
// TransferBranch to match.
void WriteBranchTransfer(const QString& itemCode, std::int32_t branchFrom, std::int32_t branchTo,
                         const QString& transferStatus, const PendingBranchTransfer& transfer, std::int32_t userId);

// The linked quantity-hire item of a "Non-Serial" item: when the item has none yet, a free code of
// its category and sub-category becomes its LinkCode (the item is saved again) and the link item's
// row is made or refreshed from the item's row. The failure to report, when no code was free.
std::optional<NewItemCode> CreateLCHVItem(clsItem& item);
// The link item's row made or refreshed as a copy of the master's row (when the master's row
// exists): LinkCode names the master, IsLinkCode and ToSyncMaster are set, ChangeTimeStamp is now,
// and the column at falseOrdinal (Code being 0), when given, is False.
void WriteLinkItemRow(const QString& masterCode, const QString& linkCode, std::optional<int> falseOrdinal);

// ---- Xero tax rates -----------------------------------------------------------------------------

// The Xero tax-rate look-up of the accounting-link library (a stand-in registered as a component
// class comes first).
using ledgerlink::XeroTaxRate;
using ledgerlink::XeroTaxRateLookupClassId;
namespace xero_tax_dispid = ledgerlink::xero_tax_dispid;
std::optional<XeroTaxRate> LookUpXeroTaxRate(std::int16_t taxType);

// ---- pictures -----------------------------------------------------------------------------------

// The item's web-image folder under the images path; nothing when the code is not one plain path
// component (empty, ".", "..", or holding a slash or backslash).
std::optional<QString> WebImageFolder(const QString& imagesPath, const QString& itemCode);

// The quote-image store, an outside component created by its class identifier.
inline constexpr const char* QuoteImageStoreClassId = "QuoteImageStore.HireItemQuoteImage";
namespace quote_image_dispid {
constexpr std::int32_t Initialize = 1;
constexpr std::int32_t GetHireItemQuoteImage = 2;      // (database set, item code) -> bytes
constexpr std::int32_t UpdateHireItemQuoteImage = 3;   // (database set, item code, file path)
} // namespace quote_image_dispid

// The stored picture's bytes, through the store.
QByteArray LoadQuoteImage(const QString& itemCode);
// Hands the chosen file to the store; an empty path removes the item's picture. A file database
// keeps no quote images: the save is refused with an error rather than dropped.
void SaveQuoteImage(const QString& itemCode, const QString& path);

} // namespace qb
