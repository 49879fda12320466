// Charges, the price list, hire items, kits, tariffs and item categories.

#include "core/clsCaptions.h"
#include "controls/picklist/SelectAgentLoaders.h"

#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <set>

using namespace Qt::StringLiterals;

namespace qb::picklist {

QString stored(const db::RecordsetPtr& rs, const QString& field)
{
    const Variant value = rs->value(field);
    return value.isNull() ? QString() : value.toString();
}

QString trimmed(const db::RecordsetPtr& rs, const QString& field)
{
    return NzTyped(rs->value(field), u"STRING"_s).toString();
}

Currency amount(const db::RecordsetPtr& rs, const QString& field)
{
    return NzTyped(rs->value(field), u"CURRENCY"_s).toCurrency();
}

QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

db::RecordsetPtr snapshot(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly);
}

void LoadNothing(const QString&, const SelectAgentFilters&, SelectAgentList&) {}

void LoadRateList(const QString& kind, const SelectAgentFilters& filters, SelectAgentList& list)
{
    QString condition = u"Blocked = False AND Item = False"_s;
    if (kind == u"RateNoTax"_s)
        condition = u"Blocked = False AND AllowTax = False AND Item = False"_s;
    else if (kind == u"RateTax"_s)
        condition = u"Blocked = False AND AllowTax = True AND Item = False"_s;
    else if (kind == u"RateIncItem"_s)
        condition = u"Blocked = False"_s;
    else if (kind == u"MenuItems"_s)
        condition = u"MenuItem = True AND Item = False"_s;

    list.caption = u"Select "_s + CaptionWord(&clsCaptions::RateCaption);
    list.setFormWidth(10000);
    list.percentColumn(u"Code"_s, 10);
    list.percentColumn(u"Description"_s, 44);
    list.percentColumn(u"Excl"_s, 14, SelectAgentColumn::Right);
    list.percentColumn(u"Tax"_s, 14, SelectAgentColumn::Right);
    list.percentColumn(u"Incl"_s, 14, SelectAgentColumn::Right);

    const db::RecordsetPtr rs =
        readOnly(u"SELECT Code, Description, Rate, AllowTax, TaxCode, SuppTaxCode FROM Rates WHERE "_s + condition);
    const bool supplierTax = XeroInterface() && filters.UseRateSuppTaxCode;
    for (; !rs->eof(); rs->moveNext()) {
        SelectAgentRow& row = list.addRow(stored(rs, u"Code"_s), {stored(rs, u"Description"_s)});
        const Currency price = amount(rs, u"Rate"_s);
        const bool taxed = NzTyped(rs->value(u"AllowTax"_s), u"BOOLEAN"_s).toBool();
        const std::int32_t taxCode = NzTyped(rs->value(u"TaxCode"_s), u"LONG"_s).toInt32();
        const std::int32_t suppTaxCode = NzTyped(rs->value(u"SuppTaxCode"_s), u"LONG"_s).toInt32();
        Currency exclusive = price;
        if (taxed) {
            const std::int32_t code = supplierTax ? suppTaxCode : taxCode;
            // A code beyond a 16-bit number is out of the tax table's range as well.
            const auto code16 = static_cast<std::int16_t>(code >= 0 && code < TaxTypeCount ? code : -1);
            exclusive = Variant(RemoveTax(price, code16)).toCurrency();
        }
        row.subItems << money(exclusive) << money(price - exclusive) << money(price);
    }
    rs->close();
}

void LoadPriceList(const QString&, const SelectAgentFilters&, SelectAgentList& list)
{
    list.caption = u"Select Price List"_s;
    list.setFormWidth(10000);
    list.percentColumn(u"Code"_s, 10);
    list.percentColumn(u"Description"_s, 44);
    list.percentColumn(u"Buying Price"_s, 14, SelectAgentColumn::Right);
    list.percentColumn(u"Selling Price"_s, 14, SelectAgentColumn::Right);
    list.percentColumn(u"Profit"_s, 14, SelectAgentColumn::Right);
    const db::RecordsetPtr rs = readOnly(
        u"SELECT CategoryName, Description, BuyingPrice1, RentalPrice FROM Categories WHERE SubhireCategory = True"_s);
    for (; !rs->eof(); rs->moveNext()) {
        const QString buying = money(amount(rs, u"BuyingPrice1"_s));
        const QString selling = money(amount(rs, u"RentalPrice"_s));
        // The profit is that of the two prices as shown.
        const Currency profit = Variant(selling).toCurrency() - Variant(buying).toCurrency();
        list.addRow(stored(rs, u"CategoryName"_s), {stored(rs, u"Description"_s), buying, selling, money(profit)});
    }
    rs->close();
}

void LoadItems(const QString& kind, const SelectAgentFilters& filters, SelectAgentList& list)
{
    list.caption = u"Select "_s + CaptionWord(&clsCaptions::ItemCaption);
    if (kind == u"Item"_s && BusinessType() == business::DudivuraHire) {
        list.setFormWidth(10000);
        list.percentColumn(u"Code"_s, 12);
        list.percentColumn(u"Description"_s, 38, SelectAgentColumn::Left, 2);
        list.percentColumn(CaptionWord(&clsCaptions::serialNumber), 17, SelectAgentColumn::Left, 2);
        list.percentColumn(u"Branch"_s, 20, SelectAgentColumn::Left, 2);
        list.percentColumn(u"Kit Item"_s, 9, SelectAgentColumn::Left, 2);
        const db::RecordsetPtr rs = readOnly(
            u"SELECT Code, Description, Registration, Branch.City, Branch.Country, KitItemLines.HeaderCode "
            u"FROM (Item LEFT JOIN Branch ON Item.Branch = Branch.Colour) "
            u"LEFT JOIN KitItemLines ON Item.Code = KitItemLines.ItemCode ORDER BY Code"_s);
        for (; !rs->eof(); rs->moveNext()) {
            QString branch = trimmed(rs, u"City"_s);
            const QString country = trimmed(rs, u"Country"_s);
            if (!country.isEmpty())
                branch += u", "_s + country;
            list.addRow(trimmed(rs, u"Code"_s), {trimmed(rs, u"Description"_s), trimmed(rs, u"Registration"_s), branch,
                                                 trimmed(rs, u"HeaderCode"_s)});
        }
        rs->close();
        return;
    }
    LoadItemList(kind, filters, list);
}

namespace {

// The item lists, which differ only in the filter of their query.
void loadItemRows(const QString& filter, SelectAgentList& list)
{
    list.caption = u"Select "_s + CaptionWord(&clsCaptions::ItemCaption);
    const bool registration = BusinessType() == business::VehicleHire;
    list.percentColumn(u"Code"_s, 23);
    list.percentColumn(u"Description"_s, 70, SelectAgentColumn::Left, 2);
    if (registration)
        list.fixedColumn(u"Registration Number"_s, 1500);
    const db::RecordsetPtr rs = readOnly(u"SELECT Code, Description, Disposed, Registration FROM Item WHERE "_s +
                                         filter + u" AND Code NOT LIKE 'ZGR%' ORDER BY Code"_s);
    for (; !rs->eof(); rs->moveNext()) {
        SelectAgentRow& row = list.addRow(stored(rs, u"Code"_s), {stored(rs, u"Description"_s).trimmed()});
        if (registration)
            row.subItems << trimmed(rs, u"Registration"_s);
        if (NzTyped(rs->value(u"Disposed"_s), u"BOOLEAN"_s).toBool()) {
            row.grey = true;
            row.toolTip = u"Disposed"_s;
        }
    }
    rs->close();
}

} // namespace

void LoadItemList(const QString&, const SelectAgentFilters&, SelectAgentList& list)
{
    loadItemRows(u"IsLinkCode = False"_s, list);
}

void LoadSerialItemList(const QString&, const SelectAgentFilters&, SelectAgentList& list)
{
    loadItemRows(u"Type <> 'Non-Serial'"_s, list);
}

void LoadAvailableItems(const QString&, const SelectAgentFilters& filters, SelectAgentList& list)
{
    list.caption = u"Available "_s + CaptionWord(&clsCaptions::ItemCaptionPlural);
    list.percentColumn(u"Code"_s, 23);
    list.percentColumn(u"Description"_s, 70);

    // Bookings that reach into the period by no more than the overlap days leave the item free.
    const int overlap = Overlap();
    const auto day = [](const QDate& date, int days) {
        return DateTime::fromOle((date.isValid() ? DateTime::fromDate(date).toOle() : 0.0) + days);
    };
    const db::RecordsetPtr booked =
        readOnly(u"SELECT DISTINCT ItemCode FROM Bookings WHERE ArrivalDate <= "_s +
                 SqlDate(day(filters.dateEnd, -overlap)) + u" AND DepartureDate >= "_s +
                 SqlDate(day(filters.dateStart, overlap)) + u" AND Status <> 'C' ORDER BY ItemCode"_s);
    // Codes compare as the database compares them, without regard to case.
    std::set<QString> taken;
    for (; !booked->eof(); booked->moveNext())
        taken.insert(stored(booked, u"ItemCode"_s).toCaseFolded());
    booked->close();

    const db::RecordsetPtr rs = readOnly(u"SELECT Code, Description FROM Item WHERE Disposed = FALSE ORDER BY Code"_s);
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = stored(rs, u"Code"_s);
        if (!taken.count(code.toCaseFolded()))
            list.addRow(code, {stored(rs, u"Description"_s)});
    }
    rs->close();
}

void LoadKitItems(const QString&, const SelectAgentFilters&, SelectAgentList& list)
{
    list.caption = u"Select Kit Item"_s;
    list.setFormWidth(7000);
    list.fixedColumn(u"Code"_s, 1140);
    list.fixedColumn(u"Description"_s, 4125);
    list.sorted = false;
    const db::RecordsetPtr rs = readOnly(u"SELECT Code, Description FROM KitItemHeader ORDER BY Code"_s);
    for (; !rs->eof(); rs->moveNext())
        list.addRow(stored(rs, u"Code"_s), {stored(rs, u"Description"_s)});
    rs->close();
}

void LoadProperties(const QString&, const SelectAgentFilters&, SelectAgentList& list)
{
    list.caption = u"Select "_s + CaptionWord(&clsCaptions::ItemCaption);
    list.fixedColumn(u"Code"_s, 1000);
    list.fixedColumn(u"Description"_s, 3500);
    list.searchVisible = true;
    list.sorted = false;
    const db::RecordsetPtr rs = readOnly(u"SELECT Code, Description FROM Item"_s);
    for (; !rs->eof(); rs->moveNext())
        list.addRow(stored(rs, u"Code"_s), {stored(rs, u"Description"_s)});
    rs->close();
}

namespace {

// Tariff codes with the rate the tariff has selected, for hire by the hour (1) or the day (4).
void categoriesWithSelectedRate(SelectAgentList& list)
{
    const bool hourly = BusinessType() == business::DudivuraHire;
    list.setFormWidth(8000);
    list.percentColumn(u"Code"_s, 15);
    list.percentColumn(u"Description"_s, 55);
    list.percentColumn(u"Rate"_s, 35);
    const db::RecordsetPtr rs =
        readOnly(u"SELECT CategoryName, Description, BuyingPrice1, BuyingPrice2, BuyingPrice3, BuyingPrice4, "
                 u"RateSelected, RateUDFDesc FROM Categories ORDER BY CategoryName"_s);
    for (; !rs->eof(); rs->moveNext()) {
        const int selected = NzTyped(rs->value(u"RateSelected"_s), u"INTEGER"_s).toInt32();
        QString rate;
        const auto price = [&](int n) { return money(amount(rs, u"BuyingPrice"_s + QString::number(n))); };
        switch (selected) {
        case 0:
        case 1:
            rate = price(1) + (hourly ? u"/ Hour"_s : u"/ Day"_s);
            break;
        case 2:
            rate = price(2) + (hourly ? u"/ Day"_s : u"/ Week"_s);
            break;
        case 3:
            rate = price(3) + (hourly ? u"/ Week"_s : u"/ Month"_s);
            break;
        case 4:
            rate = price(4) + u"/ "_s + stored(rs, u"RateUDFDesc"_s);
            break;
        default:
            break;
        }
        list.addRow(stored(rs, u"CategoryName"_s), {stored(rs, u"Description"_s).trimmed(), rate});
    }
    rs->close();
}

void categoriesWithPrices(SelectAgentList& list)
{
    list.setFormWidth(9000);
    list.percentColumn(u"Code"_s, 15);
    list.percentColumn(u"Description"_s, 44);
    list.percentColumn(u"Price Per "_s + CaptionWord(&clsCaptions::ItemCaption), 20);
    list.percentColumn(u"Price Per Person"_s, 20);
    const db::RecordsetPtr rs =
        readOnly(u"SELECT CategoryName, Description, BuyingPrice1, BuyingPrice2 FROM Categories ORDER BY CategoryName"_s);
    for (; !rs->eof(); rs->moveNext()) {
        const auto price = [&](const QString& field) {
            return vbFormat(NzTyped(rs->value(field), u"INTEGER"_s), u"0.00"_s);
        };
        list.addRow(stored(rs, u"CategoryName"_s),
                    {trimmed(rs, u"Description"_s), price(u"BuyingPrice1"_s), price(u"BuyingPrice2"_s)});
    }
    rs->close();
}

} // namespace

void LoadCategories(const QString& kind, const SelectAgentFilters&, SelectAgentList& list)
{
    list.caption = u"Select "_s + CaptionWord(&clsCaptions::CategoryCaption);
    if (kind == u"SeasonCategory"_s || BusinessType() == business::EquipmentHire) {
        categoriesWithPrices(list);
        return;
    }
    if (BusinessType() == business::DudivuraHire || BusinessType() == business::SelfStorage) {
        categoriesWithSelectedRate(list);
        return;
    }
    list.setFormWidth(8000);
    list.percentColumn(u"Code"_s, 23);
    list.percentColumn(u"Description"_s, 70);
    const db::RecordsetPtr rs = readOnly(u"SELECT CategoryName, Description FROM Categories ORDER BY CategoryName"_s);
    for (; !rs->eof(); rs->moveNext())
        list.addRow(stored(rs, u"CategoryName"_s), {stored(rs, u"Description"_s).trimmed()});
    rs->close();
}

void LoadItemCategories(const QString& kind, const SelectAgentFilters&, SelectAgentList& list)
{
    const bool subHire = kind == u"List Item Category SubHire"_s;
    list.caption = subHire ? u"Select Sub-Hire Item Category"_s : u"Select Item Category"_s;
    list.setFormWidth(8500);
    list.listHeight = 6300;
    list.fixedColumn(u"Code"_s, 1000);
    list.fixedColumn(u"Description"_s, 5500);
    // The user chooses by pointing: no search, and the rows keep the query's order.
    list.searchVisible = false;
    list.sorted = false;
    QString sql = u"SELECT * FROM ItemCategory ORDER BY Description"_s;
    if (subHire) {
        const std::int32_t category = Parameters() ? Parameters()->SubHireItemCategory() : 0;
        sql = u"SELECT * FROM ItemCategory WHERE ItemCategoryCode = "_s + SqlNumber(category) +
              u" ORDER BY Description"_s;
    }
    const db::RecordsetPtr rs = readOnly(sql);
    for (; !rs->eof(); rs->moveNext())
        list.addRow(stored(rs, u"ItemCategoryCode"_s), {stored(rs, u"Description"_s)});
    rs->close();
}

} // namespace qb::picklist
