#pragma once
// The save of an item sub-category's window: the entries taken into the record, the sub-category's
// values passed on to every item of it (item row, details and charge row), the record stored and
// the synchronisation kinds flagged, all in one transaction. A new record's code is taken inside
// that transaction, stepping past codes that exist.

#include "items/clsItemSubCategory.h"

#include <QString>

#include <cstdint>

namespace qb {

// What the window holds at Accept, already checked.
struct SubCategoryEntries {
    // A new record's proposed code; 0, or a code stored meanwhile, takes the next free one.
    std::int32_t ItemSubCategoryCode = 0;
    std::int32_t ItemCategoryCode = 0;
    QString Description, DetailedDescription;
    QString CategoryDescription;            // the item category's description
    Currency Price, PricePerHour, PricePerWeek, PricePerMonth, PricePerService;
    std::int16_t TaxCode = 0;
    Currency DepositIndex, SuppPriceIncl;
    bool SuppTax = false;
    bool RainDayItem = false, Saturday = false, Sunday = false, Holiday = false, SaturdayHalfDay = false,
         WeeklyRates = false, IsRecurringMaintenance = false;
    bool UpdateDefaultToItem = false, PriceUpdate = false, UpdateWeight = false;
    Currency RecurringMaintenanceValue;
    QString Unit, HygieneServiceRateCode, InsuranceRateCode;
    Currency Weight;
    std::int16_t InventoryCategoryCode = 0;
};

// The next free code of the category: one past the highest, stepping past any that exist.
std::int32_t NextSubCategoryCode(std::int32_t itemCategoryCode);

// The item's description under the sub-category: "Drill, Acme, P12".
QString SubCategoryItemDescription(const QString& description, const QString& manufacturer, const QString& plantNumber);

// Writes the entries into the record and saves everything; on a failure nothing is written and the
// record holds what it held before. The record is then stored and clean.
void SaveSubCategory(clsItemSubCategory& record, const SubCategoryEntries& entries);

} // namespace qb
