/*
 * Prices the lines of open contracts afresh, either to save the new amounts or to list them beside
 * the old ones. Both public runs go through walkOpenLines, which loads each line and hands it to a
 * callback that calls GetContractLineNewPrice. That function prices from the contract's tariff,
 * the linked item or the item itself, and writes the unit prices into the line object as it goes.
 * An empty result means that no price was found, which is different from a price of zero. The
 * saving run also reprices the contracts' additional costs in the same transaction.
 */
#include "contracts/ContractLineRepricing.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/SyncFlags.h"
#include "items/MatrixLookups.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Gas cylinder hire, as ThisDatabaseManages names it.
constexpr std::int32_t GasCylinderHire = 7;

// Rounds to two decimals by way of formatted text, so 12.3456 becomes 12.35. Amounts that are
// stored or reported pass through here, which keeps both runs on the same rounding.
Currency cents(Currency v) { return Variant(vbFormat(Variant(v), u"0.00"_s)).toCurrency(); }
Currency cents(double v) { return Variant(vbFormat(Variant(v), u"0.00"_s)).toCurrency(); }
Currency money(const Variant& v) { return NzTyped(v, u"CURRENCY"_s).toCurrency(); }

// The text begins with WHERE, so it can be put straight after a table name; it serves both
// Bookings and Groups, and a further condition would have to be joined with AND.
QString openStatuses()
{
    const auto code = [](int entry) { return StatusTable()[static_cast<std::size_t>(entry)].Code; };
    return u"WHERE Status IN('"_s + code(1) + u"', "_s + u"'"_s + code(2) + u"', "_s + u"'"_s + code(3) + u"')"_s;
}

QString openLines() { return u"SELECT * FROM Bookings "_s + openStatuses(); }

// The item row's price for the line, by the day limits or the recovery choice; nothing without a row.
std::optional<Currency> unitPriceFromItem(const clsReservation& line, const clsGroupReservation& contract,
                                          const QString& code)
{
    const auto rs = OpenCompanyRecordset(u"SELECT Price1, Price2, Price3, PricePerQty, PricePerService, "
                                         u"DayLimitRateItem, Type, LinkCode FROM Item "_s +
                                             u"WHERE Code LIKE '"_s + SqlLikeKey(code) + u"'"_s,
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof())
        return std::nullopt;
    const clsPOSParameter& pos = *POSParameter();
    const bool itemFollowsLimits = NzTyped(rs->value(u"DayLimitRateItem"_s), u"BOOLEAN"_s).toBool();
    QString column = u"Price1"_s;
    // Day limits apply when the company setting is on and either the per-item setting is off or
    // this item is marked for them. The recovery choice is reached only when they do not apply.
    if (pos.DayLimitRate() && (!pos.DayLimitRateItem() || itemFollowsLimits)) {
        // A limit set on the contract decides the column whatever the charged days are; a value
        // other than 2, 3 or 4 gives Price1.
        const std::int16_t limit = contract.DayLimit();
        if (limit != 0) {
            column = limit == 2 ? u"Price2"_s : limit == 3 ? u"Price3"_s : limit == 4 ? u"PricePerQty"_s : u"Price1"_s;
        } else {
            // Without a contract limit the charged days pick the column, and the first range that
            // fits wins. With ranges of 1 to 3 and 4 to 7, 5 days take Price2, while 3.5 days fall
            // between the two and keep Price1 unless a later range takes them. The fourth range
            // has no upper end.
            const Currency d = line.DurationCharged();
            const auto in = [&](std::int16_t from, std::int16_t to) {
                return Currency::fromInt(from) <= d && d <= Currency::fromInt(to);
            };
            if (in(pos.Rental1Start(), pos.Rental1End()))
                column = u"Price1"_s;
            else if (in(pos.Rental2Start(), pos.Rental2End()))
                column = u"Price2"_s;
            else if (in(pos.Rental3Start(), pos.Rental3End()))
                column = u"Price3"_s;
            else if (d >= Currency::fromInt(pos.Rental4Start()))
                column = u"PricePerQty"_s;
        }
    } else if (IsRecoveryContract(Variant(line.ContractID()))) {
        column = u"Price3"_s;
    }
    return money(rs->value(column));
}

// Finds the unit price, takes off the matrix and contract discounts, and multiplies by days and
// quantity. The line object is changed on the way, so the caller must read old values beforehand.
// When the item row is missing it returns before changing a price.
std::optional<Currency> itemLinePrice(clsReservation& line, const clsGroupReservation& contract, bool linked)
{
    const QString code = linked ? line.Item()->LinkCode() : line.ItemCode();
    const std::optional<Currency> unit = unitPriceFromItem(line, contract, code);
    if (!unit)
        return std::nullopt;
    // The matrix gives a percentage, not a price. The line keeps the undiscounted unit price and
    // the percentage only when it is above zero; otherwise both fields are cleared, so that
    // figures from an earlier pricing do not linger.
    const Currency m = Variant(GetBookingMatrixPrice(line)).toCurrency();
    line.setPricePerItemMX(m > Currency() ? *unit : Currency());
    line.setDiscountPercMX(m > Currency() ? m : Currency());
    // With this setting on, discounts of zero or less are applied as well: -10 percent turns
    // 100.00 into 110.00.
    const bool negative = Parameters()->AllowNegativeDiscount();
    const Currency p = DiscountedUnitPrice(*unit, m, m > Currency() || negative, line.TaxCode(), contract.Discount(),
                                           POSParameter()->AllowContractDiscount() &&
                                               (contract.Discount() > Currency() || negative));
    // A linked item on a recovery contract is charged once per unit, so its days count as 1
    // whatever the line's duration is.
    const bool perQuantityOnly = linked && IsRecoveryContract(Variant(line.ContractID()));
    const double days = perQuantityOnly ? 1.0 : line.DurationCharged().toDouble();
    line.setPricePerItem(cents(p));
    line.setPricePerService(cents(line.PricePerService()));
    line.setPricePerHour(cents(line.PricePerHour()));
    // The amount is worked out from the price before the rounding above: 3.333 for 3 days gives
    // 10.00, where the rounded 3.33 would give 9.99.
    return cents(p.toDouble() * days * line.QtyMain().toDouble());
}

// A "Non-Serial" line is priced from its linked quantity-hire item.
std::optional<Currency> GetLinkedItemLinePrice(clsReservation& line, const clsGroupReservation& contract)
{
    return itemLinePrice(line, contract, true);
}

// The contract's cost rows of type 0 from their charges' present prices; a row whose charge is
// gone keeps its amounts and is listed.
void RepriceContractAdditionalCosts(std::int32_t groupNumber, std::vector<QString>& unpriced)
{
    // Static and read-only, because the rows are updated by separate statements while this list is
    // walked.
    const auto rs = OpenCompanyRecordset(u"SELECT Id, Rate, Qty, ExclCharge, Amount, TaxPerc, TaxCode FROM "
                                         u"GroupAdditionalCosts "_s +
                                             u"WHERE GroupNum = "_s + SqlNumber(groupNumber) + u" AND Type = 0"_s,
                                         db::CursorType::Static, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = NzTyped(rs->value(u"Rate"_s), u"STRING"_s).toString();
        clsRate charge;
        if (!charge.LoadFromId(code)) {
            unpriced.push_back(QString::number(groupNumber) + u' ' + code);
            continue;
        }
        // The charge's price includes tax, so the exclusive amount is worked back from the total:
        // at 15 percent, 2 units of 57.50 give 115.00 and an exclusive charge of 100.00. The tax
        // rate comes from the cost row's own tax code.
        const Currency amount = cents(money(rs->value(u"Qty"_s)) * charge.RateIncl());
        const double rate = TaxRate(fields::readInt16(rs->value(u"TaxCode"_s)));
        ExecuteCompanySql(u"UPDATE GroupAdditionalCosts SET Amount = "_s + SqlNumber(amount) + u", ExclCharge = "_s +
                          SqlNumber(cents(amount.toDouble() * 100.0 / (100.0 + rate))) + u" WHERE Id = "_s +
                          SqlNumber(rs->value(u"Id"_s).toInt32()));
    }
}

// The cost rows of every open contract.
void UpdateContractAdditionalCosts(std::vector<QString>& unpriced)
{
    const auto groups = OpenCompanyRecordset(u"SELECT Number FROM Groups "_s + openStatuses(),
                                             db::CursorType::Static, db::LockType::ReadOnly);
    for (; !groups->eof(); groups->moveNext())
        RepriceContractAdditionalCosts(groups->value(u"Number"_s).toInt32(), unpriced);
}

// Every open line but the deposit containers, priced by the callback; -1 steps after each row.
template <class Visit>
void walkOpenLines(const StepProgress& progress, Visit visit)
{
    {
        // A first pass only counts, since the caller is given the total before the first step.
        // Deposit containers are counted too, and they also report a step below, so the steps add
        // up to the total as long as the rows stay the same.
        std::int32_t count = 0;
        const auto rs = OpenCompanyRecordset(openLines(), db::CursorType::ForwardOnly, db::LockType::Optimistic);
        for (; !rs->eof(); rs->moveNext())
            ++count;
        progress(count);
    }
    // A snapshot, since the lines are written while it is walked.
    const auto rs = OpenCompanyRecordset(openLines(), db::CursorType::Static, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const QString item = NzTyped(rs->value(u"ItemCode"_s), u"STRING"_s).toString();
        // The test is on the start of the code and on capitals, so codes that merely begin with
        // "ZGR" are left out as well.
        if (!item.startsWith(u"ZGR"_s, Qt::CaseSensitive)) {
            clsReservation line;
            line.LoadFromId(rs->value(u"BookingNumber"_s).toInt32());
            visit(line);
        }
        progress(-1);
    }
}

} // namespace

// Looks up the line's category by name and puts its three prices on the line; without such a row
// the line is left unchanged and nothing is returned. A daily price of 50.00 for 4 days and a
// quantity of 2 gives 400.00. Neither the matrix nor the contract discount plays a part here.
std::optional<Currency> TariffLinePrice(clsReservation& line)
{
    const auto rs = OpenCompanyRecordset(u"SELECT BuyingPrice1, BuyingPrice2, HygieneFee FROM Categories "_s +
                                             u"WHERE CategoryName LIKE '"_s + SqlLikeKey(line.Category()) + u"'"_s,
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof())
        return std::nullopt;
    const Currency daily = money(rs->value(u"BuyingPrice1"_s));
    line.setPricePerItem(daily);
    line.setPricePerService(money(rs->value(u"HygieneFee"_s)));
    line.setPricePerHour(money(rs->value(u"BuyingPrice2"_s)));
    return cents(daily.toDouble() * line.DurationCharged().toDouble() * line.QtyMain().toDouble());
}

// The matrix percentage comes off the price without tax, the contract discount afterwards off the
// price with tax. At 15 percent tax, 115.00 with a matrix of 10 becomes 100.00, then 90.00, then
// 103.50; a contract discount of 10 then leaves 93.15. The second discount works on the reduced
// price, so the two percentages do not simply add up.
Currency DiscountedUnitPrice(Currency price, Currency matrixPercent, bool applyMatrix, std::int16_t taxCode,
                             Currency contractDiscount, bool applyContractDiscount)
{
    Currency p = price;
    if (applyMatrix) {
        p = Variant(RemoveTax(p, taxCode)).toCurrency();
        p = p - Currency::fromDouble(p.toDouble() * matrixPercent.toDouble() / 100.0);
        p = Variant(AddTax(p, taxCode)).toCurrency();
    }
    if (applyContractDiscount)
        p = cents(p - Currency::fromDouble(p.toDouble() * contractDiscount.toDouble() / 100.0));
    return p;
}

// The contract is loaded from the line's group number, because its tariff flag, day limit and
// discount steer the price. An item type outside the list is left without a price, except under
// the gas cylinder rule at the end.
std::optional<Currency> GetContractLineNewPrice(clsReservation& line)
{
    clsGroupReservation contract;
    contract.LoadFromId(line.GroupNumber());
    const QString type = line.Item()->ItemType();
    std::optional<Currency> amount;
    static const QStringList pricedTypes = {u"Serial"_s,    u"Hygiene"_s,  u"Plant"_s,
                                            u"Container"_s, u"Recovery"_s, u"Non-Serial"_s};
    const bool priced = pricedTypes.contains(type);
    if (priced) {
        // The tariff comes first, so on a tariff contract even a "Non-Serial" line is not priced
        // from its linked item.
        if (contract.UseItemTariff())
            amount = TariffLinePrice(line);
        else if (type == u"Non-Serial"_s)
            amount = GetLinkedItemLinePrice(line, contract);
        else
            amount = itemLinePrice(line, contract, false);
    }
    // This replaces the amount with unit price times quantity, leaving out the days: 20.00 for 10
    // days and a quantity of 3 gives 60.00. It has to come last, since it uses the unit price just
    // put on the line. A listed type whose price was not found stays empty and is not given its
    // old unit price.
    if (Parameters()->ThisDatabaseManages() == GasCylinderHire && (amount || !priced))
        amount = Currency::fromDouble(line.PricePerItem().toDouble() * line.QtyMain().toDouble());
    return amount;
}

// All lines and cost rows are written in one transaction, so an exception on the way leaves the
// commit undone. A line without a price is listed by booking number and not saved, which does not
// stop the run.
ContractRepricing UpdateContractLinePrices(const StepProgress& progress)
{
    ContractRepricing result;
    db::TransactionGuard guard(CompanyConnection());
    walkOpenLines(progress, [&](clsReservation& line) {
        const std::optional<Currency> amount = GetContractLineNewPrice(line);
        if (!amount) {
            result.unpricedLines.push_back(line.BookingNumber());
            return;
        }
        line.setItemPrice(cents(*amount));
        line.Save(-1);
        ++result.linesWritten;
    });
    UpdateContractAdditionalCosts(result.unpricedCosts);
    guard.commit();
    return result;
}

// Uses the same pricing as the saving run but does not save the line, so the list shows what that
// run would put in place of the present amounts.
std::vector<QStringList> ReportContractLinePrices(const StepProgress& progress)
{
    std::vector<QStringList> rows;
    walkOpenLines(progress, [&](clsReservation& line) {
        // The old amount is read before the pricing call, which works on this same line object.
        const Currency oldAmount = line.ItemPrice();
        // A line nothing prices keeps its amount.
        const Currency newAmount = GetContractLineNewPrice(line).value_or(oldAmount);
        bool inclusive = true;
        // Amounts include tax; the tax cells are the difference between the inclusive and
        // exclusive amounts. At 15 percent, 115.00 splits into 100.00 and 15.00, and the rounded
        // parts still add up to the whole.
        const Currency oldExcl = cents(Variant(ConvertTaxInclusion(Variant(oldAmount), line.TaxCode(), inclusive)).toCurrency());
        const Currency newExcl = cents(Variant(ConvertTaxInclusion(Variant(newAmount), line.TaxCode(), inclusive)).toCurrency());
        rows.push_back({ReportTextCell(QString::number(line.GroupNumber())), ReportTextCell(line.ItemCode()),
                        ReportTextCell(line.Item()->Description()),
                        ReportTextCell(vbFormat(Variant(line.DurationCharged()), u"0.00"_s)),
                        ReportTextCell(vbFormat(Variant(line.QtyMain()), u"0.00"_s)), ReportAmountCell(oldExcl),
                        ReportAmountCell(newExcl), ReportAmountCell(oldAmount - oldExcl),
                        ReportAmountCell(newAmount - newExcl), ReportAmountCell(oldAmount), ReportAmountCell(newAmount)});
    });
    return rows;
}

// The eleven columns must stay in the order of the cells pushed by ReportContractLinePrices: five
// that describe the line, then old and new pairs of exclusive, tax and inclusive amounts. The
// widths add up to 100 percent, 44 for the first five and 56 for the amounts, so widening one
// means narrowing another.
std::vector<ReportColumn> ContractReportColumns()
{
    std::vector<ReportColumn> columns{{u"VOL #"_s, u"left"_s, u"8%"_s},
                                      {u"ITEM"_s, u"left"_s, u"8%"_s},
                                      {u"DESCRIPTION"_s, u"left"_s, u"20%"_s},
                                      {u"HD"_s, u"left"_s, u"4%"_s},
                                      {u"QTY"_s, u"left"_s, u"4%"_s}};
    for (const auto& [label, width] : {std::pair{u"SELL excl"_s, u"9%"_s}, {u"NEW SELL"_s, u"9%"_s},
                                       {u"TAX"_s, u"9%"_s}, {u"NEW TAX"_s, u"9%"_s}, {u"SELL incl"_s, u"10%"_s},
                                       {u"NEW SELL incl"_s, u"10%"_s}})
        columns.push_back({label, u"center"_s, width});
    return columns;
}

} // namespace qb
