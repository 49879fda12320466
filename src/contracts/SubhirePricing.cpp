/*
 * Prices items hired in from a supplier and sold on to a customer, working mostly on the texts of
 * input boxes. A category pair becomes a rate code, which with the supplier code finds the
 * supplier's price record; that record supplies the tax code and the rules for which days are
 * charged. The tax helpers convert between inclusive and exclusive texts, and
 * CalculateSubhireTotals and SubhireQuickView both start from the same SubhireTotalsInput. Text
 * that is not a number generally counts as 0 or "0.00", but CalculateSubhireTotals returns no
 * result without a usable duration and average hours.
 */
#include "contracts/SubhirePricing.h"

#include "core/clsParameters.h"
#include "core/clsPublicHoliday.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/RentalDays.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString twoDecimals(double value) { return vbFormat(Variant(value), u"0.00"_s); }
QString twoDecimals(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
bool numeric(const QString& text) { return Variant(text).isNumeric(); }
Currency money(const QString& text) { return numeric(text) ? Variant(text).toCurrency() : Currency(); }

const QString kSeparator = u"----------------------"_s;

// A box's text as a number; 0 when it is none.
double NumberOf(const QString& text) { return numeric(text) ? Variant(text).toDouble() : 0.0; }

} // namespace

QString SubhireRateCode(std::int32_t categoryCode, std::int32_t subCategoryCode)
{
    // Zero padding gives both parts a fixed place: category 3 and subcategory 12 make "03012".
    // FindSupplierPrice compares this text exactly, so the padding must match the stored codes.
    return vbFormat(Variant(categoryCode), u"00"_s) + vbFormat(Variant(subCategoryCode), u"000"_s);
}

QString TaxCodeOfEntry(const QString& entry, const QString& previous)
{
    // The place of the dash tells the length of the code: "1 - ..." has it at index 2 and gives
    // "1", "10 - ..." has it at index 3 and gives "10". The size is tested first because at() must
    // not go past the end.
    if (entry.size() >= 3 && entry.at(2) == u'-')
        return entry.left(1);
    if (entry.size() >= 4 && entry.at(3) == u'-')
        return entry.left(2);
    // An entry of another shape leaves the code as it was.
    return previous;
}

std::optional<clsCrossHireMatrices> FindSupplierPrice(const QString& supplierCode, const QString& rateCode)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM SupplierItemPrices WHERE RateCode = "_s +
                                                         SqlString(rateCode) + u" AND SupplierCode = "_s +
                                                         SqlString(supplierCode),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::optional<clsCrossHireMatrices> price;
    // Only the first matching record is used; with no match the result stays empty, which callers
    // must test before reading it.
    if (!rs->eof()) {
        price.emplace();
        price->LoadFromRS(rs);
    }
    rs->close();
    return price;
}

std::int16_t SupplierPriceTaxCode(const clsCrossHireMatrices& price)
{
    const Variant code(price.TaxCode().trimmed());
    // An empty or non-numeric tax code falls back to the default tax type, or to 0 when there are
    // no parameters.
    if (code.isNumeric())
        return code.toInt16();
    return Parameters() ? Parameters()->DefaultTaxType() : std::int16_t{0};
}

bool BuyPerHourByPrices(const QString& dailyText, const QString& hourlyText)
{
    // The dearer price decides: daily 0 and hourly 50 means per hour, while equal prices, or two
    // empty boxes, mean per day.
    return NumberOf(dailyText) < NumberOf(hourlyText);
}

Currency SubhireSellingPrice(const QString& duration, const QString& dailyIncl, const QString& hourlyIncl,
                             std::int32_t quantity)
{
    const double d = NumberOf(duration);
    // Both prices are multiplied by the duration and added, so a price that does not apply has to
    // be 0 or empty. Duration 3, daily 100, hourly empty and quantity 2 give 600.
    return Currency::fromDouble(d * (NumberOf(dailyIncl) * quantity) + d * (NumberOf(hourlyIncl) * quantity));
}

std::optional<SupplierChargeRules> LoadSupplierChargeRules(const QString& supplierCode, const QString& rateCode)
{
    const std::optional<clsCrossHireMatrices> price = FindSupplierPrice(supplierCode, rateCode);
    // No price record means no rules, which is different from rules with every charge switched
    // off; ExistingSubhireDuration relies on this to fall back to plain days.
    if (!price)
        return std::nullopt;
    return SupplierChargeRules{
        .chargeSundays = price->ChargeSundays(),
        .chargeSaturdays = price->ChargeSaturdays(),
        .saturdayHalfDay = price->ChargeSaturdayHalf(),
        .chargeHolidays = price->ChargeHolidays(),
    };
}

Currency SupplierChargeDays(const QDate& start, const QDate& end, const SupplierChargeRules& rules,
                            const std::function<bool(const QDate&)>& isHoliday)
{
    const std::int16_t days = DaysBetween(DateTime::fromDate(start), DateTime::fromDate(end));
    const bool severalDays = end != start;
    Currency uncharged;
    // Days that are not charged are collected first and deducted from the day count at the end.
    // The loop includes the offset equal to days, so it looks at one date more than that count.
    for (int i = 0; i <= days; ++i) {
        const QDate day = start.addDays(i);
        if (isHoliday(day)) {
            // A holiday is counted as a holiday, never as a weekend day.
            if (!rules.chargeHolidays)
                uncharged += Currency::fromInt(1);
        } else if (day.dayOfWeek() == Qt::Sunday) {
            // A hire that starts and ends on the same Sunday has nothing deducted for it; the
            // Saturday branch makes the same exception, but the holiday branch does not.
            if (!rules.chargeSundays && severalDays)
                uncharged += Currency::fromInt(1);
        } else if (day.dayOfWeek() == Qt::Saturday && severalDays) {
            if (!rules.chargeSaturdays)
                uncharged += Currency::fromInt(1);
            else if (!rules.saturdayHalfDay)
                uncharged += Currency::fromScaled(5000);
        }
    }
    const Currency result = Currency::fromInt(days) - uncharged;
    // When more is deducted than was counted, the supplier is taken to charge one day, not a
    // negative number.
    return result < Currency() ? Currency::fromInt(1) : result;
}

Currency ExistingSubhireDuration(const QString& supplierCode, const QString& ownItemCode, const QString& priceList,
                                 const QDate& start, const QDate& end)
{
    clsItem item;
    item.LoadFromId(ownItemCode);
    // The supplier's price is filed under the category of the own item, so the item has to be
    // loaded before its rate code can be built.
    const std::optional<SupplierChargeRules> rules =
        LoadSupplierChargeRules(supplierCode, SubhireRateCode(item.ItemCategoryCode(), item.ItemSubCategoryCode()));
    // The price list is only tested for being empty. Without one, or without a supplier price,
    // weekends and holidays are not considered and the plain day count is returned.
    if (priceList.isEmpty() || !rules)
        return Currency::fromInt(DaysBetween(DateTime::fromDate(start), DateTime::fromDate(end)));
    return SupplierChargeDays(start, end, *rules, [](const QDate& day) {
        return clsPublicHoliday::PublicHolidaysExits(DateTime::fromDate(day));
    });
}

QString ExclFromIncl(const QString& inclText, double rate)
{
    // The rate is a percentage inside the amount: "115" at 15 gives 11500 / 115, so "100.00".
    return numeric(inclText) ? twoDecimals(NumberOf(inclText) * 100.0 / (rate + 100.0)) : u"0.00"_s;
}

QString InclFromExcl(const QString& exclText, double rate)
{
    if (!numeric(exclText))
        return u"0.00"_s;
    const double excl = NumberOf(exclText);
    // The reverse of ExclFromIncl, adding the percentage on top: "100" at 15 gives "115.00".
    return twoDecimals(excl + excl * rate / 100.0);
}

QString TaxBetween(const QString& inclText, const QString& exclText)
{
    if (!numeric(inclText) || !numeric(exclText))
        return u"0.00"_s;
    // Taken as the difference of the two texts, so the three boxes agree whatever rounding they
    // went through.
    return twoDecimals(NumberOf(inclText) - NumberOf(exclText));
}

namespace {

// The buying amount of the item line: per day, or per hour over the average daily hours.
double buyingAmount(const SubhireTotalsInput& in)
{
    const double duration = NumberOf(in.duration);
    if (!in.buyPerHour)
        return duration * (NumberOf(in.dailyBuyingExcl) * in.quantity);
    // Average hours 8, duration 3, hourly price 10 and quantity 2 give 8 * (3 * (10 * 2)) = 480.
    return NumberOf(in.averageHours) * (duration * (NumberOf(in.hourlyBuyingExcl) * in.quantity));
}

} // namespace

std::optional<SubhireTotals> CalculateSubhireTotals(const SubhireTotalsInput& in)
{
    // The average hours must be numeric even when buying per day, where they are not used in the
    // totals.
    if (in.duration.isEmpty() || !numeric(in.duration) || !numeric(in.averageHours))
        return std::nullopt;
    const Currency duration = money(in.duration);
    // The duration times the quantity, so 3 days of 2 items make 6. The duration goes through
    // Currency first, which limits it to four decimals.
    const double d = (duration * Currency::fromInt(in.quantity)).toDouble();
    const double h = NumberOf(in.averageHours);
    SubhireTotals t;
    if (!in.buyPerHour) {
        t.supplierTotal = twoDecimals(NumberOf(in.dailyBuyingExcl) * d);
        t.customerExclTotal = twoDecimals(NumberOf(in.dailySellingExcl) * d + NumberOf(in.hourlySellingExcl) * d);
    } else {
        t.supplierTotal = twoDecimals(h * (NumberOf(in.hourlyBuyingExcl) * d));
        // Only the hourly selling price is multiplied by the average hours; a daily price is added
        // per item and day. With 8 hours, 6 item days, hourly 10 and daily 50, this is 480 + 300 =
        // 780.00.
        t.customerExclTotal = twoDecimals(h * NumberOf(in.hourlySellingExcl) * duration.toDouble() * in.quantity +
                                          NumberOf(in.dailySellingExcl) * d);
    }
    return t;
}

GrossProfitView ShowGrossProfit(Currency profit, bool taxAllow)
{
    const QString prefix = taxAllow ? u"Excl "_s : QString();
    GrossProfitView v;
    v.amount = twoDecimals(profit);
    // A loss keeps its minus sign in the amount. Exactly zero is headed as a profit but gets
    // colour 0.
    if (profit < Currency()) {
        v.header = u"Gross "_s + prefix + u"Loss"_s;
        v.colour = 0x0000FF;
    } else {
        v.header = u"Gross "_s + prefix + u"Profit"_s;
        v.colour = profit > Currency() ? 0x00FF00 : 0;
    }
    return v;
}

std::vector<QStringList> SubhireQuickView(const SubhireTotalsInput& in, const QString& itemDescription,
                                          const QString& quantityCaption, std::int16_t taxCode,
                                          const AddCostCollection& costs)
{
    const double b = buyingAmount(in);
    const Currency buying = Currency::fromDouble(b);
    // The tax shown for the item is this amount less the buying amount, so it follows from AddTax
    // and is not calculated a second time.
    const Currency withTax = Variant(AddTax(buying, taxCode)).toCurrency();
    std::vector<QStringList> rows;
    rows.push_back({itemDescription, in.duration, quantityCaption, twoDecimals(withTax.toDouble() - b), twoDecimals(b),
                    twoDecimals(withTax)});
    for (const AddCostPtr& line : costs) {
        // Lines of this type are text only: they fill the first column and leave the figures
        // blank.
        if (line->AddCostType() == 1) {
            rows.push_back({line->Description(), {}, {}, {}, {}, {}});
            continue;
        }
        // The code held on the line stands in when no rate object is attached.
        const QString code = line->Rate() ? line->Rate()->Code() : line->RateCode();
        rows.push_back({code + u"  -  "_s + line->Description(), u"0"_s, line->Qty().toString(),
                        twoDecimals(line->Tax()), twoDecimals(line->Excl()), twoDecimals(line->Amount())});
    }
    const QStringList separator{QString(), {}, {}, kSeparator, kSeparator, kSeparator};
    rows.push_back(separator);
    // The item's own figures plus the collection's totals; the rows above are not added up again,
    // so their rounding does not build up here.
    rows.push_back({u"Total"_s, {}, {}, twoDecimals((withTax - buying) + costs.TotalTax()),
                    twoDecimals(buying + costs.TotalExcl()), twoDecimals(withTax + costs.TotalInc())});
    rows.push_back(separator);
    return rows;
}

} // namespace qb
