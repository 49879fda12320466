/*
 * Works out what correcting the return of a hire line changes. LineDetailsTimeCharge and
 * LineDetailsDayCounts compute and write nothing. UpdateInsuranceCost changes the contract's cost
 * line in memory, found or made by ContractCostLineOf, while RewriteReturnMovement looks up the
 * stored movement through FindReturnMovementId and saves it at once. It takes days and price from
 * the line, so the line must hold its corrected values before that call.
 */
#include "contracts/HireLineDetails.h"

#include "bookings/clsReservation.h"
#include "contracts/DateSelectionRules.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsLCHVTransactions.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A number in the regional format, as the tax arithmetic gives it back.
Currency readText(const QString& text) { return Variant(text).toCurrency(); }


} // namespace

LineTimeCharge LineDetailsTimeCharge(const ReturnPeriod& period)
{
    const Currency t = ReturnTimeCharge(period, Currency());
    // Times are compared as HH:mm text, so seconds do not count: 10:15:05 and 10:15:50 are the
    // same minute.
    const bool sameMinute = period.timeIn.time().toString(u"HH:mm"_s) == period.timeOut.time().toString(u"HH:mm"_s);
    return {t, period.dateOut.date() == period.dateIn.date() && !sameMinute && t == Currency()};
}

HireDayCount LineDetailsDayCounts(const clsReservation& line, const clsGroupReservation& contract,
                                  const DateTime& start, const DateTime& end)
{
    const DateTime from = DateTime::fromDate(start.date());
    const DateTime to = DateTime::fromDate(end.date());
    const HireDayFlags lineFlags = line.ChargeFlags();
    const HireDayFlags contractFlags = contract.ChargeFlags();
    HireDayCount c = CountUnchargedDays(&lineFlags, &contractFlags, line.BookingNumber(), from, to);
    // Any one of the three monthly flags cancels the weekend and holiday deductions, so the total
    // is worked out again: 30 days with 2 off hire give 28.
    if (contract.MonthlyBilled() || contract.MonthlyContainer() || contract.MonthlyRecovery()) {
        c.saturdays = c.holidays = Currency();
        c.sundays = 0;
        c.total = Currency::fromInt(c.days) - c.offHireDays;
    }
    return c;
}

std::shared_ptr<clsAddCost> ContractCostLineOf(clsGroupReservation& contract, const std::shared_ptr<clsRate>& rate)
{
    AddCostPtr cost = contract.AddCosts().FindAddCostWithCode(rate->Code());
    if (!cost) {
        cost = std::make_shared<clsAddCost>();
        cost->setRate(rate);
        contract.AddCosts().Add(cost);
    }
    // Set on a line that was found as well, which otherwise keeps its own rate.
    cost->setAddCostType(0);
    return cost;
}

void UpdateInsuranceCost(clsGroupReservation& contract, Currency change, const QString& rateCode,
                         Currency newHireDayTotal)
{
    auto rate = std::make_shared<clsRate>();
    rate->LoadFromId(rateCode);
    // Leaves before ContractCostLineOf, which could otherwise add a cost line for no change.
    if (change == Currency())
        return;
    const AddCostPtr cost = ContractCostLineOf(contract, rate);
    // A quantity of 0 counts as a new line and takes the full total: 10 changed by -2 becomes 8, 0
    // with a total of 7 becomes 7.
    cost->setQty(cost->Qty() != Currency() ? cost->Qty() + change : newHireDayTotal);
    bool inclusive = true;
    cost->setExcl(RoundedToCents(readText(ConvertTaxInclusion(Variant(cost->Amount()), rate->TaxCode(), inclusive))
                                     .toDouble()));
    // Tax is what remains of the amount: 120.00 with 100.00 exclusive leaves 20.00.
    cost->setTaxAmount(RoundedToCents((cost->Amount() - cost->Excl()).toDouble()));
}

std::int32_t FindReturnMovementId(std::int32_t bookingNumber, const QString& linkCode)
{
    const auto rs = OpenCompanyRecordset(u"SELECT Id FROM LCHVTransactions WHERE BookingNum = "_s +
                                             SqlNumber(bookingNumber) + u" AND ItemCode = "_s + SqlString(linkCode) +
                                             u" AND TransQTY < 0 ORDER BY Id DESC"_s,
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    return rs->eof() ? 0 : rs->value(u"Id"_s).toInt32();
}

bool RewriteReturnMovement(const clsReservation& line, const QString& linkCode, const DateTime& returnDate)
{
    const std::int32_t id = FindReturnMovementId(line.BookingNumber(), linkCode);
    if (id == 0)
        return false;
    clsLCHVTransactions movement;
    movement.LoadFromId(id);
    movement.setHireDays(line.DurationCharged());
    movement.setItemPrice(line.PricePerItem());
    // The total is positive though the quantity is negative: -3 items for 4 days at 10.00 give
    // 120.00, and the movement keeps its -3. Days and price are read back from the movement, so
    // they are set first.
    const Currency qty = movement.TransQty() < Currency() ? -movement.TransQty() : movement.TransQty();
    movement.setTotalAmount(Currency::fromDouble(qty.toDouble() * movement.HireDays().toDouble() *
                                                 movement.ItemPrice().toDouble()));
    movement.setTransDate(DateTime::fromDate(returnDate.date()));
    movement.Save();
    return true;
}

} // namespace qb
