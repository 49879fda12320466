// Specials, users, customers and a supplier's buying prices against the selling prices.

#include "controls/picklist/SelectAgentLoaders.h"

#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/collSpecials.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb::picklist {

namespace {

// Text that must be there: a null one fails the loading (invalid use of Null).
QString required(const db::RecordsetPtr& rs, const QString& field) { return rs->value(field).toString(); }

} // namespace

void LoadSpecials(const QString&, const SelectAgentFilters&, SelectAgentList& list)
{
    list.caption = u"Select Special"_s;
    list.fixedColumn(u"Id"_s, 0);
    list.percentColumn(u"Description"_s, 65, SelectAgentColumn::Left, 0, 15);
    list.percentColumn(u"Active"_s, 30);
    // The specials' own list: by description, letter case ignored.
    collSpecials specials;
    specials.LoadAll();
    for (const auto& special : specials)
        list.addRow(QString::number(special->Id()),
                    {special->Description(), special->InEffect() ? u"Active"_s : QString()});
}

void LoadUsers(const QString&, const SelectAgentFilters&, SelectAgentList& list)
{
    list.caption = u"Select User"_s;
    list.setFormWidth(6500);
    list.percentColumn(u"Id"_s, 30);
    list.percentColumn(u"Username"_s, 68);
    const db::RecordsetPtr rs = readOnly(u"SELECT * FROM Users WHERE Inactive = False ORDER BY UserID"_s);
    for (; !rs->eof(); rs->moveNext())
        list.addRow(stored(rs, u"UserID"_s), {required(rs, u"UserName"_s)});
    rs->close();
}

void LoadCustomers(const QString&, const SelectAgentFilters&, SelectAgentList& list)
{
    list.caption = u"Select Customer"_s;
    list.fixedColumn(u"Code"_s, 800);
    list.fixedColumn(u"Description"_s, 2800);
    list.fixedColumn(u"Active"_s, 785);
    const db::RecordsetPtr rs = readOnly(u"SELECT * FROM CustomerMaster"_s);
    for (; !rs->eof(); rs->moveNext()) {
        list.addRow(stored(rs, u"Number"_s), {required(rs, u"Description"_s),
                                              rs->value(u"isInActive"_s).toBool() ? u"False"_s : u"True"_s});
    }
    rs->close();
}

void LoadSupplierPrices(const QString&, const SelectAgentFilters& filters, SelectAgentList& list)
{
    constexpr std::int32_t kRed = 255;
    constexpr std::int32_t kGreen = 65280;
    const auto withoutTax = [](const Variant& price, const Variant& taxCode) {
        const std::int32_t code = NzTyped(taxCode, u"LONG"_s).toInt32();
        const auto code16 = static_cast<std::int16_t>(code >= 0 && code < TaxTypeCount ? code : -1);
        return Variant(RemoveTax(NzTyped(price, u"CURRENCY"_s).toCurrency(), code16)).toCurrency();
    };

    // The booking's prices replace the item's when the booking number names a booking.
    bool booked = false;
    Currency hourlySelling;
    Currency dailySelling;
    bool numeric = false;
    const qlonglong bookingNumber = filters.Booking.trimmed().toLongLong(&numeric);
    if (numeric) {
        const db::RecordsetPtr booking =
            readOnly(u"SELECT PricePerItem, PricePerHour, TaxCode FROM Bookings WHERE BookingNumber = "_s +
                     SqlNumber(static_cast<std::int64_t>(bookingNumber)));
        if (!booking->eof()) {
            booked = true;
            hourlySelling = withoutTax(booking->value(u"PricePerHour"_s), booking->value(u"TaxCode"_s));
            dailySelling = withoutTax(booking->value(u"PricePerItem"_s), booking->value(u"TaxCode"_s));
        }
        booking->close();
    }
    const db::RecordsetPtr item =
        readOnly(u"SELECT ItemCategoryCode, ItemSubCategoryCode, Price1, PricePerQty, TaxCode FROM Item WHERE Code = "_s +
                 SqlString(filters.Item));
    const QString rateCode = vbFormat(item->value(u"ItemCategoryCode"_s), u"00"_s) +
                             vbFormat(item->value(u"ItemSubCategoryCode"_s), u"000"_s);
    if (!booked) {
        hourlySelling = withoutTax(item->value(u"PricePerQty"_s), item->value(u"TaxCode"_s));
        dailySelling = withoutTax(item->value(u"Price1"_s), item->value(u"TaxCode"_s));
    }
    item->close();

    const db::RecordsetPtr rs = readOnly(u"SELECT * FROM SupplierItemPrices WHERE SupplierCode = "_s +
                                         SqlString(filters.SupplierCode) + u" AND RateCode = "_s + SqlString(rateCode));
    list.caption = u"Select Price List"_s;
    list.setFormWidth(15000);
    list.percentColumn(u"Supplier Code"_s, 9);
    list.percentColumn(u"Supplier Description"_s, 21.4);
    list.percentColumn(u"Hourly Buying Price"_s, 12, SelectAgentColumn::Right);
    list.percentColumn(u"Daily Buying Price"_s, 12, SelectAgentColumn::Right);
    list.percentColumn(u"Hourly Selling Price"_s, 12, SelectAgentColumn::Right);
    list.percentColumn(u"Daily Selling Price"_s, 11, SelectAgentColumn::Right);
    list.percentColumn(u"Hourly Profit/Loss"_s, 11, SelectAgentColumn::Right);
    list.percentColumn(u"Daily Profit/Loss"_s, 11, SelectAgentColumn::Right);
    const QString hourly = money(hourlySelling);
    const QString daily = money(dailySelling);
    for (; !rs->eof(); rs->moveNext()) {
        const auto buying = [&](const QString& field) { return rs->value(field).toCurrency(); };
        const Currency hourlyBuying = buying(u"HourlyBuyingPriceExcl"_s);
        const Currency dailyBuying = buying(u"DailyBuyingPriceExcl"_s);
        // The profit is that of the selling price as shown.
        const Currency hourlyProfit = Variant(hourly).toCurrency() - hourlyBuying;
        const Currency dailyProfit = Variant(daily).toCurrency() - dailyBuying;
        const QString supplier = stored(rs, u"SupplierCode"_s);
        SelectAgentRow& row = list.addRow(supplier, {GetSupplierDescription(supplier), money(hourlyBuying),
                                                     money(dailyBuying), hourly, daily, money(hourlyProfit),
                                                     money(dailyProfit)});
        row.cellColours = {{6, hourlyProfit <= Currency() ? kRed : kGreen},
                           {7, dailyProfit <= Currency() ? kRed : kGreen}};
    }
    rs->close();
    list.listFirst = !list.rows.empty();
}

} // namespace qb::picklist
