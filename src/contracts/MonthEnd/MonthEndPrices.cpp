/*
 * Fills in the unit prices of a reservation line and books extra charges on a contract's cost
 * lines. Line prices come from the category or the item record; the item route also picks a price
 * column by duration and applies matrix and contract discounts before rounding. Charges go through
 * one lookup that reuses the contract's cost line for a charge code, so repeated calls accumulate
 * on it. Results are set on the line and contract objects passed in, and the SQL issued here only
 * reads.
 */
#include "contracts/MonthEnd/MonthEndPrices.h"

#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/MonthEnd/MonthEndCommon.h"
#include "contracts/clsGroupReservation.h"
#include "core/RecordFields.h"
#include "core/clsPOSParameter.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/ItemReadScope.h"
#include "items/MatrixLookups.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Forward-only, so callers check eof once and read the first row without moving back.
db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

Currency money(db::Recordset& rs, const QString& column) { return fields::readMoney(rs.value(column)); }

void zeroUnitPrices(clsReservation& line)
{
    line.setPricePerItem(Currency());
    line.setPricePerService(Currency());
    line.setPricePerHour(Currency());
}

Currency currencyOf(const QString& text) { return Currency::fromDouble(text.toDouble()); }

// Without tax at the code, less the percentage, with the tax again; each step as currency.
Currency discounted(Currency amount, std::int16_t taxCode, Currency percentage)
{
    // The percentage comes off the net amount: at 20% tax, 120.00 less 10% goes 100.00, 90.00,
    // then 108.00.
    const Currency excl = currencyOf(RemoveTax(amount, taxCode));
    const Currency less = excl - Currency::fromDouble(excl.toDouble() * percentage.toDouble() / 100.0);
    return currencyOf(AddTax(less, taxCode));
}

// Both ends count, so where two ranges share a day the one tested first wins.
bool inRange(double d, std::int16_t from, std::int16_t to) { return d >= from && d <= to; }

// The price column by the day-limit rules: 1 Price1, 2 Price2, 3 Price3, 4 PricePerQty.
int dayLimitColumn(const clsReservation& line, const clsGroupReservation& contract)
{
    // Only 0 goes on to the duration test; a value other than 0, 2, 3 or 4 means column 1.
    switch (contract.DayLimit()) {
    case 0: break;
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    default: return 1;
    }
    const clsPOSParameter& pos = *POSParameter();
    const double d = line.DurationCharged().toDouble();
    if (inRange(d, pos.Rental1Start(), pos.Rental1End()))
        return 1;
    if (inRange(d, pos.Rental2Start(), pos.Rental2End()))
        return 2;
    if (inRange(d, pos.Rental3Start(), pos.Rental3End()))
        return 3;
    if (d >= pos.Rental4Start())
        return 4;
    // A duration that falls between the ranges, or below the first, and is under Rental4Start ends
    // here.
    return 1;
}

// The contract's cost line of the charge, made and added when it has none.
std::shared_ptr<clsAddCost> costLineOf(clsGroupReservation& contract, const std::shared_ptr<clsRate>& rate)
{
    // The given rate is attached only to a new line; an existing one keeps the rate it has.
    std::shared_ptr<clsAddCost> cost = contract.AddCosts().FindAddCostWithCode(rate->Code());
    if (!cost) {
        cost = std::make_shared<clsAddCost>();
        cost->setRate(rate);
        contract.AddCosts().Add(cost);
    }
    return cost;
}

} // namespace

// Copies the first matching category row without rounding or discounts; an unknown category zeroes
// all three prices.
void ApplyCategoryPrices(clsReservation& line)
{
    const db::RecordsetPtr rs = readOnly(u"SELECT BuyingPrice1, BuyingPrice2, HygieneFee FROM Categories "_s
                                         u"WHERE CategoryName = "_s + SqlString(line.Category()));
    if (rs->eof()) {
        zeroUnitPrices(line);
    } else {
        line.setPricePerItem(money(*rs, u"BuyingPrice1"_s));
        line.setPricePerService(money(*rs, u"HygieneFee"_s));
        line.setPricePerHour(money(*rs, u"BuyingPrice2"_s));
    }
    rs->close();
}

// Needs a line with an item set. With useLinkedItem the base prices come from the linked item's
// record, while the matrix and hygiene lookups still use the line itself and its own item.
void ApplyItemPrices(clsReservation& line, clsGroupReservation& contract, bool useLinkedItem)
{
    const QString code = useLinkedItem ? line.Item()->LinkCode() : line.ItemCode();
    const db::RecordsetPtr rs = readOnly(u"SELECT Price1, Price2, Price3, PricePerQty, PricePerService, DayLimitRateItem, "_s
                                         u"Type, LinkCode, MonthlyBilledItem FROM Item "_s
                                         u"WHERE Code = "_s + SqlString(code));
    if (rs->eof()) {
        rs->close();
        zeroUnitPrices(line);
        return;
    }
    const clsPOSParameter& pos = *POSParameter();
    int column = 1;
    // With DayLimitRateItem on in the parameters, the day-limit rules apply only to items flagged
    // for them; otherwise to every item. Without them Price1 stands.
    if (pos.DayLimitRate()) {
        if (!pos.DayLimitRateItem() || fields::readBool(rs->value(u"DayLimitRateItem"_s)))
            column = dayLimitColumn(line, contract);
    }
    static const QString columns[] = {u"Price1"_s, u"Price2"_s, u"Price3"_s, u"PricePerQty"_s};
    // The column must stay within 1 to 4, as it indexes the array directly.
    Currency price = money(*rs, columns[column - 1]);
    Currency qtyPrice = money(*rs, u"PricePerQty"_s);
    Currency servicePrice = money(*rs, u"PricePerService"_s);
    rs->close();

    const Currency matrix = GetBookingMatrixPrice(line).toCurrency();
    if (matrix <= Currency()) {
        line.setPricePerItemMX(Currency());
        line.setDiscountPercMX(Currency());
    } else {
        // Keeps the price from before the discount, so this must precede the change to price
        // below.
        line.setPricePerItemMX(price);
        line.setDiscountPercMX(matrix);
        price = discounted(price, line.TaxCode(), matrix);
        qtyPrice = discounted(qtyPrice, line.TaxCode(), matrix);
    }
    // Reduces the item price only, on top of the matrix: 100.00 with 10% matrix and 5% contract
    // discount gives 90.00, then 85.50.
    if (pos.AllowContractDiscount() && contract.Discount() > Currency())
        price = Cents(price - Currency::fromDouble(price.toDouble() * contract.Discount().toDouble() / 100.0));
    line.setPricePerItem(Cents(price));

    const clsItem& own = *line.Item();
    const QString hygieneCode = GetSubCategoryHygieneRateCode(own.ItemCategoryCode(), own.ItemSubCategoryCode());
    Currency hygiene;
    if (servicePrice > Currency() && !hygieneCode.isEmpty())
        hygiene = GetRateMatrixPrice(hygieneCode, line.ClientCode()).toCurrency();
    if (hygiene > Currency()) {
        clsRate rate;
        rate.LoadFromId(hygieneCode);
        // Uses the hygiene rate's tax code, not the line's.
        servicePrice = discounted(servicePrice, rate.TaxCode(), hygiene);
    }
    line.setPricePerService(Cents(servicePrice));
    line.setPricePerHour(Cents(qtyPrice));
}

void AddRecurringFixedCosts(clsGroupReservation& contract, const QString& itemCode)
{
    for (const RecurringFixedCharge& row : RecurringFixedCharges(itemCode)) {
        const std::shared_ptr<clsAddCost> cost = costLineOf(contract, row.charge);
        // Read before setQty, so the new total builds on the earlier amount. A line at quantity 2
        // and 10.00, given 3 more at 4.00, ends at 5 and 22.00.
        const Currency before = cost->Amount();
        cost->setQty(cost->Qty() + row.qty);
        cost->setAmount(row.rate * row.qty + before);
    }
}

// Raises the quantity and splits the line's current amount into net and tax, but does not set the
// amount; the tax-inclusive rate is returned to the caller.
Currency AddChargeToContractCosts(clsGroupReservation& contract, Currency quantity, const QString& rateCode)
{
    auto rate = std::make_shared<clsRate>();
    rate->LoadFromId(rateCode);
    const std::shared_ptr<clsAddCost> cost = costLineOf(contract, rate);
    cost->setAddCostType(0);
    cost->setQty(cost->Qty() + quantity);
    bool inclusive = true;
    const Currency excl = Cents(currencyOf(ConvertTaxInclusion(Variant(cost->Amount()), rate->TaxCode(), inclusive)));
    cost->setExcl(excl);
    // Tax is the remainder, so net and tax add up to an amount in whole cents.
    cost->setTaxAmount(Cents(cost->Amount() - excl));
    return rate->RateIncl();
}

} // namespace qb
