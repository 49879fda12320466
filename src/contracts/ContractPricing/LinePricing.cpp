/*
 * Prices contract lines from the item table, the active rate settings and the customer's
 * discounts. A call reads the item's prices, picks a unit price by day-limit band or by contract
 * kind, discounts it where the contract is daily, and then forms the charge. Prices are written to
 * the line as a side effect, while the charge and its caption are returned for the caller to use.
 * DurationCharged and QtyMain must already be set on the line, because the band, the whole-month
 * test and the charge depend on them. New lines, repriced lines and non-serial lines differ mainly
 * in when a stored price is kept.
 */
#include "contracts/ContractPricing/LinePricing.h"

#include "bookings/clsReservation.h"
#include "contracts/BulkCharges.h"
#include "contracts/ContractLineRepricing.h"
#include "core/RecordFields.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SyncFlags.h"
#include "items/MatrixLookups.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

Currency cents(Currency v) { return Variant(vbFormat(Variant(v), u"0.00"_s)).toCurrency(); }

// An empty result means the item does not exist, which callers treat differently from an item
// whose prices are zero.
std::optional<BulkItemPrices> readItemPrices(const QString& code)
{
    using namespace fields;
    const auto rs = OpenCompanyRecordset(u"SELECT Price1, Price2, Price3, PricePerQty, PricePerService, "
                                         u"DayLimitRateItem FROM Item WHERE Code = ?"_s,
                                         {code}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return std::nullopt;
    }
    BulkItemPrices p{readMoney(rs->value(u"Price1"_s)),      readMoney(rs->value(u"Price2"_s)),
                     readMoney(rs->value(u"Price3"_s)),      readMoney(rs->value(u"PricePerQty"_s)),
                     readMoney(rs->value(u"PricePerService"_s)), readBool(rs->value(u"DayLimitRateItem"_s))};
    rs->close();
    return p;
}

void clearPrices(clsReservation& line)
{
    line.setPricePerItem(Currency());
    line.setPricePerService(Currency());
    line.setPricePerHour(Currency());
    line.setFixedTermRate(Currency());
}

bool isProvisionalOrConfirmed(const QString& status) { return status == u"P"_s || status == u"D"_s; }

// The unit price while rental-day limit rates are active.
Currency dayLimitUnitPrice(const BulkItemPrices& p, const ContractPricingOptions& o, Currency duration)
{
    const clsPOSParameter& pos = *POSParameter();
    // When limits apply per item, an item without the flag skips the bands and the chosen index,
    // and takes its plain daily or recovery price.
    if (pos.DayLimitRateItem() && !p.DayLimitRateItem)
        return o.monthlyRecovery != 0 ? p.Price3 : p.Price1;
    switch (o.dayLimitIndex) {
    // Index 0 lets the duration choose the band; the other indexes name a price directly. Both
    // ends of a band are included and the first match wins, so with bands of 1-7 and 7-14 a
    // duration of 7 takes Price1. The fourth band has no upper end, and a duration outside all
    // four falls back to Price1.
    case 0: {
        const auto in = [&](std::int16_t from, std::int16_t to) {
            return Currency::fromInt(from) <= duration && duration <= Currency::fromInt(to);
        };
        if (in(pos.Rental1Start(), pos.Rental1End()))
            return p.Price1;
        if (in(pos.Rental2Start(), pos.Rental2End()))
            return p.Price2;
        if (in(pos.Rental3Start(), pos.Rental3End()))
            return p.Price3;
        if (duration >= Currency::fromInt(pos.Rental4Start()))
            return p.PricePerQty;
        return p.Price1;
    }
    case 2:
        return p.Price2;
    case 3:
        return p.Price3;
    case 4:
        return p.PricePerQty;
    default:
        return p.Price1;
    }
}

QString fixedCaption(const ContractPricingOptions& o) { return o.fixedTermUnit == 1 ? u"RatePW"_s : u"Rate PM"_s; }

struct UnitAndCaption {
    Currency unit;
    QString caption;
};

// The unit price while rental-day limit rates are not active.
UnitAndCaption plainUnitPrice(const BulkItemPrices& p, ContractKind kind, const ContractPricingOptions& o,
                              bool wholeMonth, std::int16_t monthDays, bool roundDailyRate)
{
    if (IsMonthlyKind(kind)) {
        if (wholeMonth)
            return {p.Price3, u"Rate PM"_s};
        // The choice of rounding changes the charge. A Price3 of 1000 over 30 days is 33.3333 a
        // day, so ten days come to 333.33, but 333.30 when the day rate is first cut to 33.33.
        const Currency daily = p.Price3 / Currency::fromInt(monthDays);
        return {roundDailyRate ? cents(daily) : daily, u"Rate PD"_s};
    }
    // Unit 1 takes Price2; any other unit takes Price3.
    if (kind == ContractKind::Fixed)
        return {o.fixedTermUnit == 1 ? p.Price2 : p.Price3, fixedCaption(o)};
    return {p.Price1, u"Rate PD"_s};
}

// The matrix discount, then the contract discount, of a daily line's unit price; the matrix fields
// are set on the line. A per-quantity price, when given, takes the matrix discount too.
Currency discountedUnitPrice(clsReservation& line, Currency unit, const ContractPricingOptions& o,
                             Currency* perQuantity)
{
    const Currency m = GetBookingMatrixPrice(line).toCurrency();
    const bool fromMatrix = m > Currency();
    // The price before discount is kept beside the percentage, and both are zeroed when no matrix
    // discount is found, so that a repricing leaves no old values behind.
    line.setPricePerItemMX(fromMatrix ? unit : Currency());
    line.setDiscountPercMX(fromMatrix ? m : Currency());
    // With this setting on, discounts of zero or less are applied as well; otherwise only positive
    // ones count.
    const bool negative = Parameters()->AllowNegativeDiscount();
    const bool applyMatrix = fromMatrix || negative;
    // The per-quantity price is changed in place through the pointer and takes no contract
    // discount. Repricing passes null, which leaves the line's hour price alone.
    if (perQuantity)
        *perQuantity = DiscountedUnitPrice(*perQuantity, m, applyMatrix, line.TaxCode(), Currency(), false);
    const bool applyContract = POSParameter()->AllowContractDiscount() && (o.discount > Currency() || negative);
    return DiscountedUnitPrice(unit, m, applyMatrix, line.TaxCode(), o.discount, applyContract);
}

// The charge of a repriced line by the contract kind; the line keeps its hour and service prices.
LineCharge chargeByKind(clsReservation& line, Currency unit, ContractKind kind, const ContractPricingOptions& o,
                        bool wholeMonth)
{
    LineCharge out;
    const Currency hour = line.PricePerHour();
    const Currency service = line.PricePerService();
    if (IsMonthlyKind(kind)) {
        // The charge uses the unit price before it is rounded for the line further down, so a day
        // rate of 33.3333 over ten days is charged as 333.333 and not as 333.30. The charge itself
        // is returned unrounded.
        out.charge = wholeMonth ? unit * line.QtyMain() : unit * line.DurationCharged() * line.QtyMain();
        out.rateCaption = wholeMonth ? u"Rate PM"_s : u"Rate PD"_s;
    } else if (kind == ContractKind::Fixed) {
        // A fixed term is charged once, whatever the duration and quantity.
        out.charge = unit;
        out.rateCaption = fixedCaption(o);
        line.setFixedTermRate(cents(unit));
    } else {
        out.charge = unit * line.DurationCharged() * line.QtyMain();
        out.rateCaption = u"Rate PD"_s;
    }
    line.setPricePerItem(cents(unit));
    line.setPricePerService(cents(service));
    line.setPricePerHour(cents(hour));
    return out;
}

// The item's service price less the customer's matrix discount on the sub-category's hygiene charge.
Currency hygieneServicePrice(clsReservation& line, Currency s)
{
    const auto& item = line.Item();
    const QString h = GetSubCategoryHygieneRateCode(item->ItemCategoryCode(), item->ItemSubCategoryCode());
    Currency r;
    // The discount is looked up only for a positive price with a hygiene code; otherwise it stays
    // zero, and the price is returned as it came unless negative discounts are allowed.
    if (s > Currency() && !h.isEmpty())
        r = GetRateMatrixPrice(h, line.ClientCode()).toCurrency();
    if (!(r > Currency() || Parameters()->AllowNegativeDiscount()))
        return s;
    clsRate charge;
    // Without a charge on file there is no tax code to take the price through.
    if (h.isEmpty() || !charge.LoadFromId(h))
        return s;
    // The discount is taken on the price without tax, and the tax is then put back. With tax at 15
    // % and a discount of 10 %, 115 becomes 100, then 90, then 103.50.
    s = Variant(RemoveTax(s, charge.TaxCode())).toCurrency();
    s = s - Currency::fromDouble(s.toDouble() * r.toDouble() / 100.0);
    return Variant(AddTax(s, charge.TaxCode())).toCurrency();
}

LineCharge priceNewLine(clsReservation& line, const BulkItemPrices& p, const ContractPricingOptions& o,
                        ContractKind kind, bool wholeMonth, std::int16_t monthDays)
{
    LineCharge out;
    Currency unit;
    // Under day limits a daily line goes on to the discounts below without a rate caption, while
    // the other kinds return from here.
    if (POSParameter()->DayLimitRate()) {
        unit = dayLimitUnitPrice(p, o, line.DurationCharged());
        // A monthly or fixed contract is charged as a repricing charges it.
        if (kind != ContractKind::Daily)
            return chargeByKind(line, unit, kind, o, wholeMonth);
    } else {
        const UnitAndCaption b =
            plainUnitPrice(p, kind, o, wholeMonth, monthDays, kind == ContractKind::MonthlyRecovery);
        unit = b.unit;
        out.rateCaption = b.caption;
        // Monthly and fixed contracts return inside this block, so they get no matrix or contract
        // discount, and their service and hour prices are set to zero.
        if (IsMonthlyKind(kind) || kind == ContractKind::Fixed) {
            if (IsMonthlyKind(kind))
                out.charge = cents(wholeMonth ? unit * line.QtyMain() : unit * line.DurationCharged() * line.QtyMain());
            else {
                out.charge = unit;
                line.setFixedTermRate(cents(unit));
            }
            line.setPricePerItem(cents(unit));
            line.setPricePerService(Currency());
            line.setPricePerHour(Currency());
            return out;
        }
        // Clears a rate that an earlier fixed-term pricing may have left on the line.
        line.setFixedTermRate(Currency());
    }
    // The discounted per-quantity price ends up in the line's PricePerHour.
    Currency perQuantity = p.PricePerQty;
    unit = discountedUnitPrice(line, unit, o, &perQuantity);
    out.charge = cents(unit * line.DurationCharged() * line.QtyMain());
    line.setPricePerItem(cents(unit));
    line.setPricePerService(cents(hygieneServicePrice(line, p.PricePerService)));
    line.setPricePerHour(cents(perQuantity));
    return out;
}

} // namespace

Currency GetCategoryLinePrice(clsReservation& line)
{
    // The tariff decides when it gives a charge, even one of zero. Without one, the three unit
    // prices are cleared so that the line does not keep prices that no longer match its zero
    // charge.
    if (const std::optional<Currency> charge = TariffLinePrice(line))
        return *charge;
    line.setPricePerItem(Currency());
    line.setPricePerService(Currency());
    line.setPricePerHour(Currency());
    return Currency();
}

LineCharge PriceContractLine(clsReservation& line, bool repricing, const ContractPricingOptions& options)
{
    const std::int16_t monthDays = BillingMonthDays(options);
    const std::optional<BulkItemPrices> prices = readItemPrices(line.ItemCode());
    // With no item record the line's prices are cleared, and the empty charge has no caption.
    if (!prices) {
        clearPrices(line);
        return {};
    }
    const ContractKind kind = ContractKindOf(options, Parameters()->MonthlyFixedRate());
    // A duration of exactly the billing month's days counts as a whole month; one day more or less
    // is priced by the day.
    const bool wholeMonth = line.DurationCharged() == Currency::fromInt(monthDays);
    if (!repricing)
        return priceNewLine(line, *prices, options, kind, wholeMonth, monthDays);

    // A repriced line that is neither provisional nor confirmed keeps its stored unit price, and
    // only its charge is worked out again for the present duration and quantity.
    Currency unit = line.PricePerItem();
    if (isProvisionalOrConfirmed(line.Status())) {
        unit = POSParameter()->DayLimitRate()
                   ? dayLimitUnitPrice(*prices, options, line.DurationCharged())
                   : plainUnitPrice(*prices, kind, options, wholeMonth, monthDays, false).unit;
        // Only daily contracts are discounted, as for a new line.
        if (kind == ContractKind::Daily)
            unit = discountedUnitPrice(line, unit, options, nullptr);
    }
    return chargeByKind(line, unit, kind, options, wholeMonth);
}

LineCharge PriceNonSerialLine(clsReservation& line, const ContractPricingOptions& options)
{
    const std::int16_t monthDays = BillingMonthDays(options);
    // Prices come from the item named by the link code, not from the line's own item. A blank code
    // is handled like a missing record: prices cleared and nothing charged.
    const QString link = line.Item()->LinkCode().trimmed();
    const std::optional<BulkItemPrices> prices = link.isEmpty() ? std::nullopt : readItemPrices(link);
    if (!prices) {
        clearPrices(line);
        return {};
    }
    const Currency days = line.DurationCharged();
    const bool monthly = options.monthlyBilled == 1;
    const bool fixed = IsFixedTerm(options);
    const bool wholeMonth = days == Currency::fromInt(monthDays);

    Currency unit = line.PricePerItem();
    // An on-rent line keeps the price it went out at unless the line is made provisional again.
    if (options.itemAction == ProvisionalAction || isProvisionalOrConfirmed(line.Status())) {
        if (POSParameter()->DayLimitRate())
            unit = dayLimitUnitPrice(*prices, options, days);
        else if (monthly)
            unit = wholeMonth ? prices->Price3 : prices->Price3 / Currency::fromInt(monthDays);
        else if (fixed)
            unit = options.fixedTermUnit == 1   ? prices->Price2
                   : options.fixedTermUnit == 2 ? prices->Price3
                                                : Currency();
        else
            unit = prices->Price1;
        // Monthly and fixed-term lines keep the undiscounted price, even when it came from the
        // day-limit bands.
        if (!monthly && !fixed)
            unit = discountedUnitPrice(line, unit, options, nullptr);
    }

    LineCharge out;
    Currency total;
    // The total is formed from the unrounded unit price and rounded once at the end. Price3 of
    // 1000 over 30 days, for ten days and two pieces, gives 33.3333 x 10 x 2 = 666.67, although
    // the line shows 33.33.
    if (monthly) {
        total = wholeMonth ? unit * line.QtyMain() : unit * days * line.QtyMain();
        out.rateCaption = wholeMonth ? u"Rate PM"_s : u"Rate PD"_s;
    } else if (fixed) {
        // Unlike the fixed charge in chargeByKind, this one is multiplied by the quantity. A unit
        // other than 1 or 2 leaves the total at zero and the caption empty.
        if (options.fixedTermUnit == 1 || options.fixedTermUnit == 2) {
            total = unit * line.QtyMain();
            out.rateCaption = fixedCaption(options);
        }
        line.setFixedTermRate(cents(unit));
    } else {
        total = unit * days * line.QtyMain();
        out.rateCaption = u"Rate PD"_s;
        line.setFixedTermRate(Currency());
    }
    line.setPricePerItem(cents(unit));
    // The service and hour prices are not looked up again, only rounded to cents.
    line.setPricePerService(cents(line.PricePerService()));
    line.setPricePerHour(cents(line.PricePerHour()));
    out.charge = cents(total);
    return out;
}

} // namespace qb
