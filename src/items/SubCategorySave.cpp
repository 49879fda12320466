/*
 * Saves an edited sub-category and carries its values to the items filed under it. SaveSubCategory
 * drives the work inside one transaction: it settles the code, writeEntries fills the record, and
 * rewriteItem then updates each item found under that category and code. The order matters,
 * because the record must hold its computed values before the items copy them, and its dirty state
 * is read before the record's own save. A failure restores the caller's record from a copy taken
 * at the start.
 */
#include "items/SubCategorySave.h"

#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/SyncFlags.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "items/clsItemDetailsVehicle.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

// Gaps are not refilled: with codes 1, 2 and 7 stored the answer is 8, and a category without
// sub-categories starts at 1. The code is not reserved, so it holds only until someone else stores
// it; SaveSubCategory therefore tests it again.
std::int32_t NextSubCategoryCode(std::int32_t itemCategoryCode)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TOP 1 ItemSubCategoryCode FROM ItemSubCategory WHERE ItemCategoryCode = "_s +
            SqlNumber(itemCategoryCode) + u" ORDER BY ItemSubCategoryCode DESC"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::int32_t code = rs->eof() ? 1 : rs->value(u"ItemSubCategoryCode"_s).toInt32() + 1;
    rs->close();
    // The table has no key: a code written meanwhile is stepped past.
    while (clsItemSubCategory::ItemSubCategoryExits(itemCategoryCode, code))
        ++code;
    return code;
}

QString SubCategoryItemDescription(const QString& description, const QString& manufacturer, const QString& plantNumber)
{
    return description + u", "_s + manufacturer + u", "_s + plantNumber;
}

namespace {

// Changes only the record in memory; SaveSubCategory stores it. The code is passed apart from the
// entries because it may differ from the one the window proposed.
void writeEntries(clsItemSubCategory& r, const SubCategoryEntries& e, std::int32_t code)
{
    r.setItemSubCategoryCode(code);
    r.setItemCategoryCode(e.ItemCategoryCode);
    r.setDescription(e.Description);
    r.setDetailedDescription(e.DetailedDescription);
    // The comparison has to come before the price setters below, since afterwards old and new
    // would be equal. A flag that is already set stays set, even when this save changes no price.
    if (!r.PriceChange() &&
        (e.Price != r.Price() || e.PricePerHour != r.PricePerHour() || e.PricePerWeek != r.PricePerWeek() ||
         e.PricePerMonth != r.PricePerMonth() || e.PricePerService != r.PricePerService()))
        r.setPriceChange(true);
    r.setPrice(e.Price);
    r.setPricePerHour(e.PricePerHour);
    r.setPricePerWeek(e.PricePerWeek);
    r.setPricePerMonth(e.PricePerMonth);
    r.setPricePerService(e.PricePerService);
    r.setTaxCode(e.TaxCode);
    r.setDepositIndex(e.DepositIndex);
    r.setSuppPriceIncl(e.SuppPriceIncl);
    r.setSuppTax(e.SuppTax);
    // With tax, the exclusive price is worked out from the inclusive one and rounded to two
    // decimals through the format, so 86.9565 is stored as 86.96. Without tax both prices are the
    // same amount.
    if (e.SuppTax) {
        bool inclusive = true;
        const Variant excl(ConvertTaxInclusion(Variant(e.SuppPriceIncl), e.TaxCode, inclusive));
        r.setSuppPriceExcl(Variant(vbFormat(excl, u"0.00"_s)).toCurrency());
    } else {
        r.setSuppPriceExcl(e.SuppPriceIncl);
    }
    r.setRainDayItem(e.RainDayItem);
    r.setSaturday(e.Saturday);
    r.setSunday(e.Sunday);
    r.setHoliday(e.Holiday);
    r.setSaturdayHalfDay(e.SaturdayHalfDay);
    r.setWeeklyRates(e.WeeklyRates);
    r.setIsRecurringMaintenance(e.IsRecurringMaintenance);
    r.setUpdateDefaultToItem(e.UpdateDefaultToItem);
    r.setPriceUpdate(e.PriceUpdate);
    r.setRecurringMaintenanceValue(e.RecurringMaintenanceValue);
    r.setUnit(e.Unit);
    r.setHygieneServiceRateCode(e.HygieneServiceRateCode);
    r.setWeight(e.Weight);
    r.setInsuranceRateCode(e.InsuranceRateCode);
    r.setChangeTimeStamp(clock::now());
}

// Takes prices, default flags and weight only when their switches in the entries are on;
// description, notes, categories and unit are passed on every time. The item's own manufacturer
// and plant number are kept and go into the new description.
void rewriteItem(const QString& code, const clsItemSubCategory& r, const SubCategoryEntries& e)
{
    clsItem item;
    item.LoadFromId(code);
    item.setDescription(SubCategoryItemDescription(e.Description, item.Manufacturer(), item.PlantNumber()));
    item.setNotes(e.DetailedDescription);
    item.setCategoryDescription(e.CategoryDescription.trimmed());
    item.setInventoryCategoryCode(e.InventoryCategoryCode);
    if (e.PriceUpdate) {
        item.setPrice(0, e.Price);
        item.setPricePerQty(e.PricePerHour);
        item.setPrice(1, e.PricePerWeek);
        item.setPrice(2, e.PricePerMonth);
        item.setPricePerService(e.PricePerService);
        item.setTaxCode(e.TaxCode);
        // These come from the record, not the entries, because writeEntries has already computed
        // the exclusive price there.
        item.setSuppPriceIncl(r.SuppPriceIncl());
        item.setSuppPriceExcl(r.SuppPriceExcl());
        item.setSuppTax(r.SuppTax());
    }
    if (e.UpdateDefaultToItem) {
        item.setRainDayItem(r.RainDayItem());
        item.setSaturday(r.Saturday());
        item.setSunday(r.Sunday());
        item.setSaturdayHalfDay(r.SaturdayHalfDay());
        item.setHoliday(r.Holiday());
        item.setWeeklyRates(r.WeeklyRates());
        item.Details().setIsRecurringMaintenance(r.IsRecurringMaintenance());
        item.Details().setRecurringMaintenanceValue(r.RecurringMaintenanceValue());
    }
    if (e.UpdateWeight)
        item.Details().setWeight(r.Weight());
    item.Details().setUnit(r.Unit());
    item.setChangeTimeStamp(clock::now());
    // An empty new code makes clsItem::Save update the row the item was loaded from. That save
    // also creates the charge row if it is missing, so it must run before the charge is loaded
    // below.
    item.Save(QString());

    clsRate charge;
    charge.LoadFromId(code);
    // Set whether or not PriceUpdate is on, and after the item's save, which writes the item's own
    // tax code to the same charge row.
    charge.setTaxCode(e.TaxCode);
    charge.setItem(true);
    charge.setRateExcl(Currency());
    charge.setPhysicalQty(1);
    charge.setInventoryCategoryCode(e.InventoryCategoryCode);
    charge.setChangeTimeStamp(clock::now());
    charge.Save(QString());
}

} // namespace

void SaveSubCategory(clsItemSubCategory& record, const SubCategoryEntries& entries)
{
    // The setters change the caller's object directly, and a database rollback cannot undo that,
    // so the former state is kept here.
    const clsItemSubCategory before = record;
    try {
        // Declared inside the try so that the guard is already gone, and its transaction ended,
        // when the handler puts the record back.
        db::TransactionGuard guard(CompanyConnection());
        // A new record's code is checked where it is written: one taken meanwhile is stepped past.
        std::int32_t code = entries.ItemSubCategoryCode;
        if (record.IsNew() &&
            (code == 0 || clsItemSubCategory::ItemSubCategoryExits(entries.ItemCategoryCode, code)))
            code = NextSubCategoryCode(entries.ItemCategoryCode);
        writeEntries(record, entries, code);
        // Items are rewritten only when the record really changed; opening the window and
        // accepting it untouched leaves them alone.
        if (record.IsDirty()) {
            // The codes first: loading each item while the list is open would hold the reader.
            QStringList codes;
            const db::RecordsetPtr rs = OpenCompanyRecordset(
                u"Select Code FROM Item WHERE ItemCategoryCode = "_s + SqlNumber(entries.ItemCategoryCode) +
                    u" AND ItemSubCategoryCode = "_s + SqlNumber(code),
                db::CursorType::ForwardOnly, db::LockType::ReadOnly);
            for (; !rs->eof(); rs->moveNext())
                codes << rs->value(u"Code"_s).toString();
            rs->close();
            for (const QString& item : codes)
                rewriteItem(item, record, entries);
            if (SyncMasterOn()) {
                // Kind 4 stands for the charges, as SyncKindRates does in clsItem.cpp. Kind 3
                // further down is flagged even when no item was rewritten.
                FlagSyncChange(1);
                FlagSyncChange(4);
            }
        }
        record.Save();
        if (SyncMasterOn())
            FlagSyncChange(3);
        guard.commit();
    } catch (...) {
        record = before;
        throw;
    }
}

} // namespace qb
