#pragma once
// The Xero inventory item that "Import Xero Inventory Item" makes for one charge or hire item:
// the tax-rate lists, the checks of Accept, the question whether the code is taken, the item's
// values and which code of the record receives the new item's code. The window maps its controls
// to these and writes the code into the record itself.

#include "core/AccountingLink/XeroModels.h"
#include "platform/types/Currency.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qb {

// The record the item is made for, as plain values.
struct XeroImportRecord {
    bool IsItemRecord = false;   // a hire item; otherwise a charge
    QString Code;
    QString Description;
    // A charge's RateIncl, an item's Price of index 0.
    Currency SalePrice;
    bool SubhireItem = false;
    std::int16_t TaxCode = 0;
    std::int32_t SuppTaxCode = 0;
    bool AllowTax = false;
};

// The supplier tax code: a charge's or sub-hired item's own, 0 for any other item.
std::int32_t XeroSupplierTaxCode(const XeroImportRecord& record);

// The entries of both tax-rate lists (the tax table's used slots, "0 - Tax Type 0 (0%)") and the
// entry each selects, -1 for none.
struct XeroTaxRateLists {
    QStringList Entries;
    int SalesIndex = -1;
    int PurchaseIndex = -1;
};
XeroTaxRateLists FillTaxRateLists(const XeroImportRecord& record, bool taxAllow);

// The form's entries as Accept reads them.
struct XeroItemEntries {
    QString InvCode;
    QString InvDescription;
    bool Sell = false;
    bool Purchase = false;
    bool TrackInventory = false;
    QString InvAssetAccountCode;
    QString CostPrice;
    QString CostOfGoodsSoldAccCode;
    QString PurchaseTaxRate;   // the list's text
    QString PurchaseDesc;
    QString SalePrice;
    QString SalesAccountCode;
    QString SalesTaxRate;
    QString SalesDesc;
};

struct XeroItemMessage {
    QString Text;
    int Icon = 0;
};

// The messages of the checks in their order; none when the item may be made. A code of blanks
// counts as empty. codeExists asks whether the tenant has an item of the code.
std::vector<XeroItemMessage> ValidateXeroItem(const XeroItemEntries& form,
                                              const std::optional<ledgerlink::XeroTaxRate>& salesRate,
                                              const std::optional<ledgerlink::XeroTaxRate>& purchaseRate,
                                              const std::function<bool(const QString&)>& codeExists);

// Whether the active tenant's items in the Xero cache hold the code, blanks around it removed.
bool XeroItemCodeExists(const QString& invCode);

// The tax code at the head of a list entry ("2 - VAT (15%)" is 2); 0 when there is none.
std::int32_t TaxRateEntryCode(const QString& entry);

// Creates and saves the item; taxed only when the record and "Use Tax" both allow it.
void CreateXeroInventoryItem(const XeroItemEntries& form, bool recordAllowsTax, bool taxAllow);

// Which code of the record receives the new item's code.
enum class XeroCodeField { PastelCode, PasRentalIncomeTrust };
XeroCodeField WriteBackXeroCode(const XeroImportRecord& record);

} // namespace qb
