/*
 * Brings a contract line, its added costs and the item stock up to date after a bulk movement.
 * ApplyReturnChoices puts the return choices on the line and lowers its main quantity;
 * UpdateLineAfterMovement reads those values to recompute days and price, so the choices have to
 * be on the line first. At a zero balance the line is closed and its late, repair and replacement
 * fees become added costs of the contract; otherwise the value of what is still out is added to
 * the line's price. UpdateBulkStock works apart from the line, directly on the item rows.
 */
#include "contracts/BulkSettlement.h"

#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/DateSelectionRules.h"
#include "contracts/clsGroupReservation.h"
#include "core/RecordFields.h"
#include "core/clsUser.h"
#include "items/clsItem.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/types/Error.h"
#include "items/ItemReadScope.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

Currency cents(Currency v) { return v.roundedAwayFromZero(2); }
Currency days(std::int16_t n) { return Currency::fromInt(n); }
QString amountText(Currency v) { return QString::number(v.toDouble(), 'f', 2); }

std::shared_ptr<clsAddCost> feeLine(clsGroupReservation& contract, const std::shared_ptr<clsRate>& rate,
                                    std::int32_t newType = 3)
{
    // A late fee without a rate is skipped by closeLine, but a repair or replacement fee without
    // one ends here. addFee relies on this test before it dereferences the rate.
    if (!rate)
        throw Error(err::ObjectRequired, u"The fee's charge is not set up."_s, u"BulkSettlement"_s);
    // A cost line with the same code is reused, so fees of one code add up on it; newType applies
    // only to a new line.
    auto cost = contract.AddCosts().FindAddCostWithCode(rate->Code());
    if (!cost) {
        cost = std::make_shared<clsAddCost>();
        cost->setRate(rate);
        cost->setAddCostType(newType);
        contract.AddCosts().Add(cost);
    }
    return cost;
}

Currency exclusiveOf(Currency amount, const clsRate& rate)
{
    bool inclusive = true;
    return Currency::fromDouble(ConvertTaxInclusion(Variant(amount), rate.TaxCode(), inclusive).toDouble());
}

void addFee(clsGroupReservation& contract, const std::shared_ptr<clsRate>& rate, Currency qty, Currency amount)
{
    const auto cost = feeLine(contract, rate);
    cost->setQty(cost->Qty() + qty);
    cost->setAmount(cost->Amount() + amount);
    cost->setExcl(cost->Excl() + cents(exclusiveOf(amount, *rate)));
    // The tax is what remains after the rounded exclusive part, so the two add up to the amount
    // exactly. If 115.00 converts to 100.00 exclusive, the tax is 15.00.
    cost->setTaxAmount(cost->Amount() - cost->Excl());
}

void addRemark(clsGroupReservation& contract, const QString& text)
{
    auto remark = std::make_shared<clsAddCost>();
    remark->setAddCostType(1);
    remark->setQty(Currency());
    remark->setRemarks(text);
    contract.AddCosts().Add(remark);
}

void setCounters(clsReservation& line, const BulkBilling& billing, const BulkPeriodDays& p)
{
    line.setHoliday(billing.byCalendar() ? Currency() : p.holiday);
    line.setSunday(billing.byCalendar() ? 0 : p.sunday);
    line.setSaturday(billing.byCalendar() ? Currency() : p.saturday);
}

Currency offHireDays(const BulkBilling& billing, const BulkSettlementInput& in)
{
    // Supplier pricing stores the off-hire days even under calendar billing; without it the line
    // gets the rain days, or 0 by calendar.
    if (in.useSupplierPricing)
        return in.period.offHireDays;
    return billing.byCalendar() ? Currency() : in.period.rainDays;
}

Currency dailyDuration(const clsReservation& line, std::int16_t daysBetween)
{
    // Reads the counters from the line, so setCounters and setNumberOfRainDay must run first. With
    // 14 days between, 1 holiday, 2 Sundays, 2 Saturdays, 1 rain day and a quantity adjustment of
    // 1, the result is 14 - 1 - 2 - 2 - 1 + 1 = 9.
    return days(daysBetween) - line.Holiday() - days(line.Sunday()) - line.Saturday() - line.NumberOfRainDay() +
           line.AdjustQTY() + line.AdjustTimeQTY();
}

// The insurance line carries each line's charged days once: a movement that recomputes the
// duration adds only what changed since the days it last insured.
void setInsurance(clsReservation& line, clsGroupReservation& contract, const BulkSettlementInput& in,
                  Currency insuredBefore)
{
    const bool insured = in.useSupplierPricing && !in.insuranceRateCode.isEmpty();
    // A line insured for 10 days whose duration is now 14 adds 4. The stored value is the rate's
    // price, and its being nonzero tells UpdateLineAfterMovement at the next movement that days
    // were insured before.
    line.setInsurance(insured ? AddInsuranceCharge(contract, line.DurationCharged() - insuredBefore,
                                                   in.insuranceRateCode)
                              : Currency());
}

void closeLine(clsReservation& line, clsGroupReservation& contract, const BulkBilling& billing,
               const BulkSettlementInput& in, Currency insuredBefore)
{
    if (billing.MonthlyBilled || billing.MonthlyRecovery) {
        line.setDurationCharged(days(in.period.daysBetween) + Currency::fromInt(1));
        // A charge for exactly the arrival month's days keeps the price; any other is priced per
        // day. With 14 days between, 15 are charged, and in a 30-day month a fixed amount of 3000
        // gives a price of 100.00.
        if (days(in.daysInArrivalMonth) != line.DurationCharged())
            line.setPricePerItem(RoundedToCents(line.MonthlyFixedAmount().toDouble() / in.daysInArrivalMonth));
    } else if (billing.fixedTerm()) {
        line.setDurationCharged(days(in.period.daysBetween) + Currency::fromInt(1));
        if (in.returnFixed != line.FixedTermRate()) {
            line.setFixedTermRate(in.returnFixed);
            line.setPricePerItem(in.returnFixed);
        }
    } else {
        line.setDurationCharged(dailyDuration(line, in.period.daysBetween));
    }
    // Has to follow the new duration, from which the insured days are worked out.
    setInsurance(line, contract, in, insuredBefore);

    if (line.LateReturnAction() == u"EF"_s && in.lateReturnRate) {
        addFee(contract, in.lateReturnRate, Currency::fromInt(1), in.lateReturnRate->RateIncl());
        addRemark(contract, u"Late Return "_s + in.linkCode + u" @ "_s + amountText(in.lateReturnRate->RateIncl()));
    }
    if (line.RepairFee() != Currency()) {
        addFee(contract, in.repairRate, Currency::fromInt(1), line.RepairFee());
        addRemark(contract, u"Repair "_s + in.linkCode + u" @ "_s + amountText(line.RepairFee()));
    }
    if (line.ReplaceQTY() != 0) {
        using namespace fields;
        ExecuteCompanySql(insertInto(u"ItemHistory"_s,
                                     {u"ItemCode"_s, u"TransDate"_s, u"TransType"_s, u"QTY"_s, u"Origin"_s,
                                      u"Amount"_s, u"UserID"_s},
                                     {sqlText(in.masterCode), sqlDay(line.DepartureDate()), sqlText(u"Non-Return"_s),
                                      sqlInt16(line.ReplaceQTY()), sqlInt32(line.BookingNumber()),
                                      sqlMoney(line.ReplaceFee()), sqlInt32(in.userId)}));
        addFee(contract, in.replacementRate, Currency::fromInt(line.ReplaceQTY()), line.ReplaceFee());
        addRemark(contract, u"Replace "_s + in.masterCode + u" X"_s + QString::number(line.ReplaceQTY()) + u" @ "_s +
                                amountText(line.ReplaceFee()));
    }
    line.setStatus(u"A"_s);
    line.setArrivalDate(in.start);
    line.setDepartureDate(in.end);
    line.setDepartureTime(in.departureTime);
    line.setQtyMain(Currency());
    line.setInProcess(Currency());
}

} // namespace

void ApplyReturnChoices(clsReservation& line, const BulkReturnChoices& c, Currency returnQty)
{
    line.setChargeOnReturnDate(c.chargeOnReturnDate);
    line.setLateReturn(c.lateReturn);
    line.setLateReturnAction(c.lateReturnAction);
    line.setRepairFee(c.repairFee);
    line.setReplaceQTY(c.replaceQty);
    line.setReplaceFee(c.replaceFee);
    line.setRemarks(c.lateReturnRemark);
    // The adjustments add up over several returns, while the choices above replace what the line
    // held. Calling this twice for one return would count its adjustment twice.
    line.setAdjustQTY(line.AdjustQTY() + c.hireDayAdjustment);
    line.setAdjustAmount(line.AdjustAmount() + c.hireDayAdjustmentTotal);
    line.setAdjustTimeQTY(line.AdjustTimeQTY() + c.hireDayTimeAdjustment);
    const auto log = [&](std::int32_t action) { CurrentUser()->LogAction(line.BookingNumber(), action, QString()); };
    if (c.hireDayAdjustment != Currency())
        log(15);
    if (c.lateReturn) {
        if (c.lateReturnAction == u"ED"_s)
            log(19);
        else if (c.lateReturnAction == u"EF"_s)
            log(20);
        else if (c.lateReturnAction == u"NC"_s)
            log(21);
    }
    if (c.replaceFee != Currency() && line.Item() && c.replaceFee != line.Item()->CostPrice())
        log(18);
    line.setInProcess(Currency());
    line.setQtyMain(line.QtyMain() - returnQty);
}

void UpdateLineAfterMovement(clsReservation& line, clsGroupReservation& contract, const BulkSettlementInput& in)
{
    if (!(in.returnQty < Currency() || in.balanceText != in.issuedText))
        return;
    const BulkBilling billing = BillingOf(contract);
    // Taken before the duration is recomputed, or the count of days already insured would be lost.
    const Currency insuredBefore = line.Insurance() != Currency() ? line.DurationCharged() : Currency();
    line.setItemPrice(in.movementTotal);
    setCounters(line, billing, in.period);
    line.setNumberOfRainDay(offHireDays(billing, in));
    // Text that is not a number also converts to 0 and closes the line, so balanceText has to hold
    // a plain number.
    if (Currency::fromDouble(in.balanceText.toDouble()) == Currency()) {
        closeLine(line, contract, billing, in, insuredBefore);
        return;
    }
    if (!billing.byCalendar())
        line.setDurationCharged(dailyDuration(line, in.period.daysBetween));
    setInsurance(line, contract, in, insuredBefore);
    // Calendar billing multiplies quantity by unit price alone; otherwise the charged days count
    // too. 9 days of 5 items at 2.50 give 112.50, added to the movement total set above.
    const Currency stillOut = billing.byCalendar() ? line.QtyMain() * line.PricePerItem()
                                                   : line.DurationCharged() * line.QtyMain() * line.PricePerItem();
    line.setItemPrice(line.ItemPrice() + cents(stillOut));
    if (in.gasCylinders) {
        const Currency qty = line.QtyMain() < Currency() ? -line.QtyMain() : line.QtyMain();
        // For gas cylinders this replaces the sum built above with the quantity still out, taken
        // without its sign, times the unit price.
        line.setItemPrice(qty * line.PricePerItem());
    }
}

Currency AddInsuranceCharge(clsGroupReservation& contract, Currency days, const QString& chargeCode)
{
    auto rate = std::make_shared<clsRate>();
    if (!rate->LoadFromId(chargeCode))
        return Currency();
    // Zero days leave the cost lines untouched, but the rate's price is still returned, so the
    // line stays marked as insured. Negative days lower the quantity.
    if (days != Currency()) {
        // A quantity-priced line: its amount, and the tax in it, follow from the quantity.
        const auto cost = feeLine(contract, rate, 0);
        cost->setAddCostType(0);
        cost->setQty(cost->Qty() + days);
    }
    return rate->RateIncl();
}

void UpdateBulkStock(const QString& masterCode, const QString& linkCode, Currency returned, std::int16_t lost,
                     bool syncSlave)
{
    const QString sync = syncSlave ? u", ToSyncMaster = True, ChangeTimeStamp = ?"_s : QString();
    const auto move = [&](const QString& code, Currency onRentChange) {
        // The order must match the placeholders: on-rent change for OnRent and Available, lost
        // quantity for Available and InStock, the date when syncing, and the code last.
        QList<Variant> params{onRentChange, onRentChange, Currency::fromInt(lost), Currency::fromInt(lost)};
        if (syncSlave)
            params << fields::today();
        params << code;
        ForgetHeldItem(code);
        if (ExecuteCompanySql(u"UPDATE Item SET OnRent = OnRent + ?, Available = Available - ? - ?, "
                              u"InStock = InStock - ?"_s +
                                  sync + u" WHERE Code = ?"_s,
                              params) == 0)
            throw Error(err::AdoNoCurrentRecord, u"Item %1 is not on file."_s.arg(code), u"UpdateBulkStock"_s);
    };
    // With 5 returned and 1 lost, the master's OnRent falls by 5, its Available rises by 4 and its
    // InStock falls by 1. The link item takes the opposite on-rent change. The second update can
    // throw after the first has run, so both belong in one transaction.
    move(masterCode, -returned);
    move(linkCode, returned);
}

} // namespace qb
