#pragma once
// The inventory item that "Import Inventory Item" makes in Pastel Partner or Evolution for one
// charge or hire item: the form's values from the record, the Accept button's rule, the package
// checks, the package objects' values and the codes written back into the record. The window maps
// its controls to these and writes the codes into the record itself.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

namespace ledgerlink {
class Inventory;
}

// The record the item is made for, as plain values.
struct InvImportRecord {
    bool IsItemRecord = false;   // a hire item; otherwise a charge
    QString Code;
    QString Description;
    std::int16_t InventoryCategoryCode = 0;
    bool AllowTax = false;
    std::int16_t TaxCode = 0;
    // An item's tax-exclusive price of level 0, a charge's RateExcl.
    Currency Price;
    // Items.
    QString PlantNumber;
    QString ItemType;
    bool SubhireItem = false;
    // Charges.
    bool PhysicalItem = false;
    Currency CostPrice;
    QString barcode;
};

// What the form shows once the record is set.
struct InvImportFields {
    QString InvCode;
    QString InvDescription;
    QString SellingPrice1;
    bool PhysicalItem = true;   // radPhysicalItem, else radServiceItem
    bool CreateCostCodeVisible = false;
    bool CreateCostCodeChecked = false;
    bool CreateCostCodeEnabled = true;
    bool CostCodeFrameShown = true;
    QString CCCode;
    QString CCDescription;
};

inline constexpr int InvCodeLength = 15;
inline constexpr int InvDescriptionLength = 40;
inline constexpr int SellingPriceLength = 12;
inline constexpr int CCCodeLength = 5;
inline constexpr int CCDescriptionLength = 30;

// isItem is the caller's IsItem; forcePlantToCostCode the company's setting.
InvImportFields FillFromImportObj(const InvImportRecord& record, bool isItem, bool forcePlantToCostCode);

bool InvImportAcceptEnabled(const QString& invCode, const QString& invDescription, bool createCostCode,
                            const QString& ccCode, const QString& ccDescription);

// An entry of the inventory-group list, and the group code of a chosen entry.
QString InventoryGroupEntry(const QString& code, const QString& description);
QString InventoryGroupCodeOf(const QString& entry);

// The form's values that the package item takes.
struct PackageItemEntries {
    QString InvCode;
    QString InvDescription;
    QString SellingPrice1;
    bool PhysicalItem = false;
    QString GroupEntry;
};

// Both tax types of the item: 0 when the record is untaxed; with Evolution the package's tax index
// that the tax table holds for the record's tax code; otherwise the tax code itself.
std::int32_t PackageItemTaxType(const InvImportRecord& record, bool evolution);

// The package's questions, asked as the charges' runs ask them (ChargesToPackage.h): the code
// matches itself only, an inventory code without the blanks the package fills its field with.
struct PackageItemChecks {
    static bool InventoryCodeExists(const QString& invCode);
    static bool CostCodeExists(const QString& ccCode);
};

// The package item made new under the user's store (storeCode).
void CreatePackageItem(const PackageItemEntries& form, const InvImportRecord& record, bool isItem,
                       const QString& storeCode);
// The made item's record of one store; its Save may fail without a word.
void LinkItemToStore(const PackageItemEntries& form, const InvImportRecord& record, bool isItem,
                     const QString& storeCode);
void CreatePackageCostCode(const QString& ccCode, const QString& ccDescription);
// The company database's own copy of the cost code, added or renamed.
void SaveLocalCostCode(const QString& ccCode, const QString& ccDescription);

// The cost code a hire item's Accept makes with its package item.
struct PackageCostCodeEntries {
    QString Code;
    QString Description;
};

enum class PackageItemOutcome { Created, CodeTaken, CostCodeTaken };

// Accept's package part: when the package holds the code, or the ticked cost code, nothing at all
// is made; otherwise the item under the user's store (storeCode), then the cost code in the package
// and its own copy in the company database.
PackageItemOutcome ValidateAndCreate(const PackageItemEntries& form, const InvImportRecord& record, bool isItem,
                                     const std::optional<PackageCostCodeEntries>& costCode, const QString& storeCode);

// The codes the record takes before it is saved.
struct InvImportWriteBack {
    QString PastelCode;
    std::optional<QString> PastelCostCode;
    std::optional<QString> PasRentalIncomeTrust;
    std::optional<QString> PasCCTrust;
};
InvImportWriteBack WriteBackCodes(const InvImportRecord& record, const QString& invCode, bool createCostCode,
                                  const QString& ccCode);

} // namespace qb
