/*
 * Records the movement of one bulk issue or return and counts the days it is charged for.
 * WriteLCHVTransaction finds the contract line behind the bulk row, gathers its rates and, for a
 * return, the day counts since the latest issue, has BulkMovementChargeOf price them and saves the
 * result as a transaction row. GetLastIssueDate searches those saved rows, so an issue recorded
 * now can set the start of a later period. BulkSettlementPeriod counts the days for bringing the
 * line itself up to date.
 */
#include "contracts/BulkMovements.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsLCHV.h"
#include "core/CompanySetupRules.h"
#include "core/RecordFields.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/RentalDays.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

DateTime GetLastIssueDate(const clsLCHV& row, const DateTime& transactionDate)
{
    using namespace fields;
    // ItemPrice = 0 is the only mark of an issue in this search, and the descending order makes
    // TOP 1 the latest one.
    const auto rs = OpenCompanyRecordset(u"SELECT TOP 1 TransDate FROM LCHVTransactions WHERE ContractID = "_s +
                                             sqlInt32(row.ContractID()) + u" AND MainID = "_s + sqlInt32(row.MainID()) +
                                             u" AND ItemPrice = 0 ORDER BY TransDate DESC"_s,
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // With no issue on file, a return is priced over a period that starts and ends on its own
    // date.
    const DateTime last = rs->eof() ? transactionDate : readDate(rs->value(u"TransDate"_s));
    rs->close();
    return last;
}

std::shared_ptr<clsReservation> BulkContractLine(clsGroupReservation& contract, std::int32_t bookingNum)
{
    if (auto line = contract.Reservations().FindId(bookingNum))
        return line;
    throw Error(err::AdoNoCurrentRecord,
                u"Contract line %1 of the bulk issue is not on the contract."_s.arg(bookingNum), u"BulkContractLine"_s);
}

namespace {

void countWeekends(BulkPeriodDays& p, const clsReservation& line, const clsGroupReservation& contract,
                   const DateTime& from, const DateTime& to)
{
    const HireDayFlags lineFlags = line.ChargeFlags();
    const HireDayFlags contractFlags = contract.ChargeFlags();
    p.holiday = UnchargedHolidays(&lineFlags, &contractFlags, from, to);
    p.sunday = UnchargedSundays(&lineFlags, &contractFlags, from, to, false);
    p.saturday = UnchargedSaturdays(&lineFlags, &contractFlags, from, to, false);
}

} // namespace

BulkPeriodDays BulkPeriodDaysOf(const clsReservation& line, const clsGroupReservation& contract,
                                const DateTime& from, const DateTime& to)
{
    BulkPeriodDays p;
    p.daysBetween = DaysBetween(from, to);
    countWeekends(p, line, contract, from, to);
    p.rainDays = RainDaysInPeriod(line.BookingNumber(), from, to);
    p.offHireDays = OffHireDaysInPeriod(line.BookingNumber(), from, to);
    return p;
}

BulkPeriodDays BulkSettlementPeriod(const clsReservation& line, const clsGroupReservation& contract,
                                    const DateTime& start, const DateTime& end, bool allBack)
{
    if (allBack)
        return BulkPeriodDaysOf(line, contract, start, end);
    BulkPeriodDays p;
    // With part of the quantity still out, end is not used. For a line hired from 1 to 30 June
    // whose latest issue was on 10 June, weekends and holidays are counted from 1 June, but the
    // days between, rain days and off-hire days from 10 June, all up to 30 June.
    p.daysBetween = DaysBetween(start, line.DepartureDate());
    countWeekends(p, line, contract, line.ArrivalDate(), line.DepartureDate());
    p.rainDays = RainDaysInPeriod(line.BookingNumber(), start, line.DepartureDate());
    p.offHireDays = OffHireDaysInPeriod(line.BookingNumber(), start, line.DepartureDate());
    return p;
}

clsLCHVTransactions WriteLCHVTransaction(const clsLCHV& row, clsGroupReservation& contract,
                                         const BulkMovementEntry& entry)
{
    // Looked up first because it throws when the line is missing, before anything is priced or
    // saved.
    const auto line = BulkContractLine(contract, row.BookingNum());
    const clsParameters& params = *Parameters();
    const DateTime& e = entry.transDate;

    BulkLineRates rates;
    rates.PricePerItem = line->PricePerItem();
    rates.FixedTermRate = line->FixedTermRate();
    rates.DurationCharged = line->DurationCharged();
    rates.MonthlyFixedAmount = line->MonthlyFixedAmount();
    rates.SupplierPrice = line->SupplierPrice();
    rates.SupplierTax = line->SupplierTax();
    // This is the month of the line's arrival; the movement's own month goes into
    // daysInMovementMonth below.
    const QDate arrival = line->ArrivalDate().date();
    rates.daysInArrivalMonth = DaysInMonthOf(static_cast<std::int16_t>(arrival.month()),
                                             static_cast<std::int16_t>(arrival.year()));

    BulkMovementInput in;
    in.returnQty = entry.returnQty;
    in.issuedQty = entry.issuedQty;
    in.balanceAfter = entry.balanceAfter;
    // The period is counted only for a return. The search runs before this movement is saved, so
    // it cannot find the row being written.
    if (entry.returnQty != Currency())
        in.period = BulkPeriodDaysOf(*line, contract, GetLastIssueDate(row, e), e);
    const auto month = static_cast<std::int16_t>(e.date().month());
    in.daysInMovementMonth = DaysInMonthOf(month, static_cast<std::int16_t>(e.date().year()));
    // Both sides are cut to the date, so a time of day in the movement does not keep the last day
    // of a month from matching.
    in.isMonthEnd = e.date() == MonthEndDate(month, e.date().year()).date();
    in.adjust = entry.adjust;
    in.adjustTime = entry.adjustTime;
    in.returnFixed = entry.returnFixed;
    in.useSupplierPricing = params.UseSupplierPricing();
    in.gasCylinders = params.ThisDatabaseManages() == company_setup::GasCylinderHire;
    in.returnEntered = entry.returnEntered;
    const BulkMovementCharge c = BulkMovementChargeOf(BillingOf(contract), rates, in);

    clsLCHVTransactions t;
    t.setMainID(row.MainID());
    t.setItemCode(row.ItemCode());
    t.setClientCode(row.ClientCode());
    t.setContractID(row.ContractID());
    t.setTransDate(e);
    t.setTransTime(entry.transTime);
    t.setTransQty(c.TransQty);
    t.setHireDays(c.HireDays);
    t.setHoliday(c.Holiday);
    t.setSunday(c.Sunday);
    t.setSaturday(c.Saturday);
    t.setRainDay(c.RainDay);
    t.setAdjustQTY(c.AdjustQTY);
    t.setAdjustTimeQTY(c.AdjustTimeQTY);
    // This value decides whether GetLastIssueDate later takes the row for an issue: 0 does,
    // anything else does not.
    t.setItemPrice(c.ItemPrice);
    t.setSupplierPrice(c.SupplierPrice);
    t.setSupplierTax(c.SupplierTax);
    t.setTotalAmount(c.TotalAmount);
    t.setProcessed(c.Processed);
    t.setBookingNum(row.BookingNum());
    t.Save();
    return t;
}

} // namespace qb
