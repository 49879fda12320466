/*
 * Carries running contracts past a billing date in three ways: a successor contract from the
 * billing date, one more day on the same contract, or a roll-over into the next calendar month.
 * The two successor forms open the new contract through its container line first, because the
 * other lines need its number, and they close the old lines last. Daily extension changes the
 * existing lines in place. The entry points run their work through RunContractGuarded, so a
 * contract is either written completely or rolled back with one failure entry. Skipped contracts
 * and lines are noted in the MonthEndState they share.
 */
#include "contracts/MonthEnd/MonthEndContinuation.h"

#include "bookings/clsReservation.h"
#include "contracts/MonthEnd/MonthEndCommon.h"
#include "contracts/MonthEnd/MonthEndDeposits.h"
#include "contracts/MonthEnd/MonthEndFailures.h"
#include "contracts/MonthEnd/MonthEndFirstDay.h"
#include "contracts/MonthEnd/MonthEndPrices.h"
#include "contracts/MonthEnd/MonthEndServices.h"
#include "contracts/MonthEnd/MonthEndState.h"
#include "contracts/MonthEnd/MonthEndSubhires.h"
#include "contracts/MonthEnd/MonthEndVolumes.h"
#include "contracts/clsGroupReservation.h"
#include "core/RecordFields.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/RentalDays.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/SyncFlags.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using LinePtr = collReservations::ReservationPtr;

const Currency Zero;
const Currency One = Currency::fromInt(1);

// Compares calendar days and ignores the time of day, since lines carry their times in separate
// fields.
bool sameDay(const DateTime& a, const DateTime& b) { return a.date() == b.date(); }
DateTime dayOnly(const QDate& d) { return DateTime::fromDate(d); }
Currency days(std::int32_t n) { return Currency::fromInt(n); }
bool isNonSerial(clsReservation& line) { return line.Item()->ItemType() == u"Non-Serial"_s; }
// Tests the item's type, whereas IsContainerLine tests the item code. The roll-over uses this one
// for pricing and IsContainerLine to find the line that opens the new contract.
bool isContainerItem(clsReservation& line) { return line.Item()->ItemType() == u"Container"_s; }

// A new contract copied from the old one, every column, before the continuation sets its own.
void copyContract(clsGroupReservation& from, clsGroupReservation& to)
{
    // Goes first, so that the columns copied below land on a record with no number and the later
    // Save makes a new contract.
    to.setNumber(0);
#define QB_COPY_GROUP(kind, name, column, reset) to.set##name(from.name());
    // Expands to one setter per contract column, so a column added to QB_GROUP_COLUMNS is copied
    // too. If the new column must not pass to a successor, it needs a reset below.
    QB_GROUP_COLUMNS(QB_COPY_GROUP)
#undef QB_COPY_GROUP
    to.setEditLock(false);
    to.setInvoiceNum(QString());
    to.setNotes(QString());
    to.setLastModified(clock::now());
    // A new contract has no lines of its own yet: its lines are saved one by one.
    (void)to.Reservations();
}

// The successor line's fields that a new period starts from.
void resetForNewPeriod(clsReservation& n)
{
    // The successor was loaded from the old line, so any field not reset here or set by the caller
    // carries over. Tax, prices, main quantity and sub-hire number are such fields.
    n.setStatus(u"L"_s);
    n.setKMOut(0);
    n.setInvoiced(false);
    n.setInvoiceNum(QString());
    n.setInvoiceTotal(Zero);
    n.setReceiptTotal(Zero);
    n.setForfeitTotal(Zero);
    n.setRefundTotal(Zero);
    n.setDepositPaid(Zero);
    n.setRainDay(false);
    n.setRainDayDate(DateTime());
    // The cast drops a fraction: a main quantity of 12.75 gives a total of 12.
    n.setQtyTotal(static_cast<std::int16_t>(n.QtyMain().toDouble()));
    n.setNumberOfRainDay(Zero);
    n.setSunday(0);
    n.setSaturday(Zero);
    n.setHoliday(Zero);
    n.setInProcess(Zero);
    n.setLateReturn(false);
    n.setLateReturnAction(QString());
    n.setChargeOnReturnDate(false);
    n.setAdjustQTY(Zero);
    n.setAdjustTimeQTY(Zero);
    n.setAdjustAmount(Zero);
    n.setReplaceQTY(0);
    n.setReplaceFee(Zero);
    n.setRepairFee(Zero);
}

// The new container line's deposit totals: those of the old line while the deposit holds money.
void takeDepositTotals(clsReservation& to, const clsReservation& from, bool holdsMoney)
{
    // The receipt total comes from the deposit paid, not from the old receipt total, because only
    // the deposit moves on. With receipts of 500 of which 200 is deposit, the new line starts at
    // 200 and releaseDeposit leaves 300 on the old one.
    to.setReceiptTotal(holdsMoney ? from.DepositPaid() : Zero);
    to.setForfeitTotal(holdsMoney ? from.ForfeitTotal() : Zero);
    to.setRefundTotal(holdsMoney ? from.RefundTotal() : Zero);
    to.setDepositPaid(holdsMoney ? from.DepositPaid() : Zero);
}

// The old container line once its deposit has moved to the new one.
void releaseDeposit(clsReservation& old, clsGroupReservation& contract)
{
    // Must come before DepositPaid is cleared, or nothing would be subtracted. The deposit has to
    // be copied to the new contract before this function runs, since it ends by emptying the old
    // contract's deposit.
    old.setReceiptTotal(old.ReceiptTotal() - old.DepositPaid());
    old.setForfeitTotal(Zero);
    old.setRefundTotal(Zero);
    old.setDepositPaid(Zero);
    EmptyGroupDeposit(contract);
}

// Clears the quantity, so it has to come after everything that prices or copies from the old
// line's quantity.
void closeOldLine(clsReservation& o, const DateTime& end)
{
    o.setStatus(u"A"_s);
    o.setDepartureDate(end);
    o.setQtyMain(Zero);
    o.setInProcess(Zero);
}

// The code whose recurring costs a continued line adds: a bulk item's linked item.
QString recurringCostCode(clsReservation& line)
{
    return isNonSerial(line) ? line.Item()->LinkCode() : line.ItemCode();
}

// The row is built before the run starts; RunContractGuarded fills in the error number and
// description if an error without its own row is caught.
ErrorLogEntry hireNumberLog(const clsReservation& line, const QString& procedure)
{
    return {75, line.BookingNumber(), u"Hire Number "_s, procedure, QString(), QString()};
}

// A contract that no longer runs: its lines take its status, and it is saved.
void alignNotRunning(MonthEndState& state, clsReservation& p, clsGroupReservation& c)
{
    AddIncrementFailure(state, p, u"Returned: "_s + ShortDate(c.dateEnd()) + u" --Please verify Contract Volume Status--"_s);
    // R, A and D pass to the lines unchanged and any other status becomes P. Callers come here
    // only when the status is not L. Every line is overwritten, whatever its own status was.
    const QString s = c.Status();
    const QString lineStatus = (s == u"R"_s || s == u"A"_s || s == u"D"_s) ? s : u"P"_s;
    for (const LinePtr& line : c.Reservations())
        line->setStatus(lineStatus);
    c.Save();
}

// The continuation's days not charged of the period, on the old line.
void chargeEndingPeriod(const MonthEndState& state, clsReservation& o, clsGroupReservation& c)
{
    const DateTime a = o.ArrivalDate();
    const DateTime d = o.DepartureDate();
    o.setDepartureTime(o.ArrivalTime());
    // Supplier pricing puts off-hire days in the rain-day field, so the subtraction below serves
    // both cases.
    o.setNumberOfRainDay(Parameters()->UseSupplierPricing() ? OffHireDaysInPeriod(o.BookingNumber(), a, d)
                                                            : RainDaysInPeriod(o.BookingNumber(), a, d));
    const HireDayFlags lf = o.ChargeFlags();
    const HireDayFlags cf = c.ChargeFlags();
    o.setHoliday(UnchargedHolidays(&lf, &cf, a, d));
    o.setSunday(UnchargedSundays(&lf, &cf, a, d, false));
    o.setSaturday(UnchargedSaturdays(&lf, &cf, a, d, false));
    // Example: 30 days between the dates, less 4 Sundays, 2 Saturdays, 1 holiday and 2 rain days,
    // plus an adjustment of 1, charges 22 days. More deductions than days would go negative and
    // turn into a credit, hence the floor at zero.
    Currency charged = days(DaysBetween(a, d)) - days(o.Sunday()) - o.Saturday() - o.Holiday() - o.NumberOfRainDay() +
                       o.AdjustQTY() + o.AdjustTimeQTY();
    if (charged < Zero)
        charged = Zero;
    o.setDurationCharged(charged);
    // A bulk line gets no price here. Its price is the booking total read in continueLine once the
    // container volume has been carried forward.
    if (!isNonSerial(o))
        o.setItemPrice(LineAmountForPeriod(state, o, charged));
}

// ---- Continuation on the billing date ----

// The contract a caller's check read in this transaction, or a new object to read it into.
struct ContractToRun {
    std::unique_ptr<clsGroupReservation> contract;
    // Tells whether the contract is already loaded; when false, the user of this struct must load
    // it by number first.
    bool read = false;
};

// A caller that supplies no contract step, or whose step returns null, gets an empty object with
// read left false. Reusing the caller's object keeps the check and the run on the same data.
ContractToRun contractToRun(const ContractSteps& steps)
{
    ContractToRun out;
    if (steps.contract)
        out.contract = steps.contract();
    out.read = out.contract != nullptr;
    if (!out.read)
        out.contract = std::make_unique<clsGroupReservation>();
    return out;
}

// One contract's continuation from the billing date. The member c refers into taken, so taken must
// stay declared before it: members are initialised in declaration order. The counters compare the
// lines that ended with those that got a successor.
struct Continuation {
    MonthEndState& state;
    clsReservation& p;
    ContractToRun taken;
    clsGroupReservation& c = *taken.contract;
    clsGroupReservation n;
    bool newContractMade = false;
    std::int32_t endedLines = 0;
    std::int32_t newLines = 0;

    DateTime b() const { return dayOnly(state.PeriodEndDate.date()); }

    // Opens the new contract. The line and the contract each need the other's number, so the line
    // is saved first, the contract then stores its booking number, and the line is saved again
    // with the contract's number. The deposit is copied after that, when both sides exist, and
    // released from the old line last.
    void continueContainer(clsReservation& o)
    {
        // Read once before anything changes, so that the totals on the new line and the deposit
        // copy below follow the same answer.
        const bool holdsMoney = DepositHoldsMoney(c);
        clsReservation z;
        z.LoadFromId(o.BookingNumber());
        z.setArrivalDate(b());
        z.setDepartureDate(b().addDays(1));
        z.setStatus(u"L"_s);
        z.setDepartureTime(o.ArrivalTime());
        z.setInvoiced(false);
        z.setInvoiceNum(QString());
        z.setInvoiceTotal(Zero);
        takeDepositTotals(z, o, holdsMoney);
        // The new container line covers the billing date and the day after, so it starts with both
        // days charged.
        z.setDurationCharged(days(2));
        z.setNumberOfRainDay(Zero);
        z.setSunday(0);
        z.setSaturday(Zero);
        z.setHoliday(Zero);
        z.setIncrementDate(b().addDays(1));
        z.Save(0);

        copyContract(c, n);
        n.setStatus(u"L"_s);
        n.setdateStart(b());
        n.setdateEnd(b().addDays(1));
        n.setBookingContainer(z.BookingNumber());
        n.setIncrementDate(b().addDays(1));
        n.Save();
        newContractMade = true;

        z.setGroupNumber(n.Number());
        z.Save(-1);
        if (z.BookingNumber() >= 1)
            ++newLines;
        if (holdsMoney) {
            CopyDeposit(o, z, c, n);
            MoveDepositTransactions(o, z);
        }
        o.setStatus(u"A"_s);
        o.setDepartureTime(o.ArrivalTime());
        o.setDepartureDate(b());
        o.setQtyMain(Zero);
        o.setInProcess(Zero);
        c.setStatus(u"A"_s);
        c.setdateEnd(b());
        c.setIncrementDate(b());
        if (DepositHoldsMoney(c))
            releaseDeposit(o, c);
    }

    // Bills the old line up to the billing date, then builds its successor with the first day
    // charged. The old line is priced before closeOldLine clears its quantity. A line with
    // quantity zero is reported and left as it stands; having no successor, it also makes the
    // totals compared in run differ.
    void continueLine(clsReservation& o)
    {
        if (o.QtyMain() == Zero) {
            AddIncrementFailure(state, o, u"Qty = 0"_s);
            return;
        }
        chargeEndingPeriod(state, o, c);
        o.setInsurance(Zero);
        if (Parameters()->UseSupplierPricing()) {
            const clsItem& item = *o.Item();
            const QString code = GetSubCategoryInsuranceRateCode(item.ItemCategoryCode(), item.ItemSubCategoryCode());
            if (!code.isEmpty())
                o.setInsurance(AddChargeToContractCosts(c, o.DurationCharged(), code));
        }

        clsReservation l;
        l.LoadFromId(o.BookingNumber());
        RefreshLineTax(o, l, n);
        l.setArrivalDate(b());
        l.setDepartureDate(b().addDays(1));
        l.setIncrementDate(b().addDays(1));
        resetForNewPeriod(l);
        l.setArrivalTime(o.ArrivalTime());
        l.setDepartureTime(l.ArrivalTime());
        l.setGroupNumber(n.Number());
        // This first save gives the successor its own booking number, which the rain days and the
        // carried volume below are attached to.
        l.Save(0);

        Currency charged = One;
        // Rain days dated after the period date belong to the successor. With a period date of 30
        // April, those from 1 May on are moved.
        MoveRainDaysToContinuation(o.BookingNumber(), l.BookingNumber(), l.GroupNumber(),
                                   dayOnly(state.PeriodDate.date().addDays(1)));
        // Starts from one full day and takes back what ChargeFirstDay leaves of it. The result is
        // held at zero or above, since maintenance and the line price below both build on it.
        charged = ChargeFirstDay(state, l, o, n, charged, FirstDayForm::Continuation);
        if (charged < Zero)
            charged = Zero;
        l.setDurationCharged(charged);
        AdvanceSerialMaintenance(l, charged);
        ScheduleNextHygieneService(state, l, o, FirstDayForm::Continuation);
        l.setItemPrice(LineAmountForPeriod(state, l, charged));
        // One transaction holds the contract: the line is written once more below, with its
        // sub-hire, rather than also here.
        if (isNonSerial(o)) {
            CarryContainerVolumeForward(state, c.Number(), n.Number(), o, l, c);
            o.setItemPrice(GetLCHVBookingTotal(o.BookingNumber()));
        }
        // Replaces whichever price was set above with quantity times unit price, for example 40 at
        // 2.50 gives 100. It has to stand before closeOldLine, which would make the product zero.
        if (Parameters()->ThisDatabaseManages() == 7)
            o.setItemPrice(o.QtyMain() * o.PricePerItem());
        l.setInProcess(Zero);
        // Tested after the volume has been carried forward. A successor with nothing on it is
        // still written and counted, but as closed.
        if (l.QtyMain() == Zero)
            l.setStatus(u"A"_s);
        // The successor was loaded with the old line's sub-hire number. It gets a copy of that
        // row, so that the two periods do not share one sub-hire.
        if (l.SubhireNum() >= 1)
            l.setSubhireNum(CopySubhireForNextPeriod(state, l.SubhireNum(), n.Number()));
        l.Save(-1);
        if (l.BookingNumber() >= 1)
            ++newLines;
        AddRecurringFixedCosts(n, recurringCostCode(l));
        closeOldLine(o, b());
    }

    // Sorts the running lines that end on the billing date, continues the container line and then
    // the others, and checks the totals. A contract that is not running only has its lines
    // aligned. A monthly contract has no line continued here and is simply saved.
    void run()
    {
        if (!taken.read)
            c.setNumber(p.GroupNumber());
        if (c.Status() != u"L"_s) {
            alignNotRunning(state, p, c);
            return;
        }
        if (!c.MonthlyBilled() && !c.MonthlyContainer()) {
            std::vector<LinePtr> ending;
            LinePtr container;
            for (const LinePtr& o : c.Reservations()) {
                if (o->Status() != u"L"_s)
                    continue;
                // A running line with another departure date is reported and not counted as ended,
                // so it does not also upset the totals below.
                if (!sameDay(o->DepartureDate(), b())) {
                    AddIncrementFailure(state, *o,
                                        u"DepartureDate : "_s + ShortDate(o->DepartureDate()) + u" <> "_s + ShortDate(b()));
                    continue;
                }
                ++endedLines;
                // Only the first container line opens a contract. A further one goes to the other
                // list, is skipped there and still counts as ended, so the totals will differ and
                // the contract is reported.
                if (IsContainerLine(*o) && !container)
                    container = o;
                else
                    ending.push_back(o);
            }
            // The container line opens the new contract; without it no line is continued.
            if (container)
                continueContainer(*container);
            // The container line may stand anywhere in the contract, so the others wait in this
            // list until the new contract has a number.
            for (const LinePtr& o : ending) {
                if (IsContainerLine(*o))
                    continue;
                if (!newContractMade)
                    AddIncrementFailure(state, *o, u"No value given for new Contract Volume"_s);
                else
                    continueLine(*o);
            }
            // With five ended lines of which one had quantity zero, this reports 5 <> 4. It is a
            // notice only: the lines that were continued are still saved.
            if (endedLines != newLines)
                AddIncrementFailure(state, p,
                                    u"Current HI Total : "_s + QString::number(endedLines) + u" <> New HI Total: "_s +
                                        QString::number(newLines));
        }
        // The new contract was first saved before its lines were worked on. It was handed to the
        // tax, first-day and recurring-cost steps since then, so it is saved again.
        if (newContractMade)
            n.Save();
        // The old lines have been changed in memory only; nothing in this struct saves them one by
        // one, so this call has to come last.
        c.Save();
    }
};

} // namespace

// With no steps given, the contract is loaded by the container line's group number and nothing
// runs before or after it.
bool ContinueReservation(MonthEndState& state, clsReservation& containerLine) { return ContinueReservation(state, containerLine, {}); }

// The steps run inside the contract's transaction. If before returns false the contract is left
// alone, yet after still runs and the result can be true. An error in after rolls the continuation
// back as well. The contract step is asked only once before has passed, so it can hand over what
// that check loaded.
bool ContinueReservation(MonthEndState& state, clsReservation& containerLine, const ContractSteps& steps)
{
    ContractFailureReport report{&state, containerLine.GroupNumber(),
                                 hireNumberLog(containerLine, u"ContinueReservation"_s)};
    return RunContractGuarded(report, [&] {
        if (!steps.before || steps.before()) {
            Continuation run{state, containerLine, contractToRun(steps)};
            run.run();
        }
        if (steps.after)
            steps.after();
    });
}

// ---- Daily extension ----

namespace {

// The day's charge of a sub-hire row under its own charging flags.
void advanceSubhireDay(std::int32_t subhireNumber, std::int32_t bookingNumber, const DateTime& d1)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ChargeHoliday, ChargeRainDay, ChargeSunday, ChargeSaturday, ChargeSaturdayHalf, DurationCharged "_s
        u"FROM Subhires WHERE [Number] = "_s + SqlNumber(subhireNumber),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // A line pointing at a sub-hire that does not exist raises an error, which rolls back the
    // whole contract's extension instead of leaving the supplier's days behind.
    if (rs->eof()) {
        rs->close();
        throw Error(3021, u"Either BOF or EOF is True, or the current record has been deleted."_s, u"frmMonthEnd"_s);
    }
    const bool holiday = fields::readBool(rs->value(u"ChargeHoliday"_s));
    const bool rain = fields::readBool(rs->value(u"ChargeRainDay"_s));
    const bool sunday = fields::readBool(rs->value(u"ChargeSunday"_s));
    const bool saturday = fields::readBool(rs->value(u"ChargeSaturday"_s));
    const bool half = fields::readBool(rs->value(u"ChargeSaturdayHalf"_s));
    const Currency charged = fields::readMoney(rs->value(u"DurationCharged"_s));
    rs->close();

    Currency s = One;
    // Qt numbers Monday 1 to Sunday 7. This turns it into Sunday 1 to Saturday 7: Sunday gives 7 %
    // 7 + 1 = 1 and Saturday 6 % 7 + 1 = 7.
    const int weekday = d1.date().dayOfWeek() % 7 + 1;
    if (!holiday) {
        if (fields::hasRow(u"SELECT HolidayDate FROM PublicHolidays WHERE HolidayDate >= "_s + SqlDate(d1) +
                           u" AND HolidayDate < "_s + SqlDate(d1.addDays(1))))
            s -= One;
    } else if (!rain) {
        s -= RainDaysInPeriod(bookingNumber, d1, d1);
    } else if (weekday == 1) {
        if (!sunday)
            s -= One;
    } else if (weekday == 7) {
        if (!saturday && !half) {
            s -= One;
        } else {
            if (!saturday)
                s -= One;
            if (!half)
                s -= Currency::fromScaled(5000);
        }
    }
    if (s < Zero)
        s = Zero;
    // Adds the day to the stored total, so a second call for the same date would charge it twice.
    // The date check in extendContract is what stops a repeated run before it gets here.
    ExecuteCompanySql(u"UPDATE Subhires SET DateEnd = "_s + SqlDate(d1) + u", DurationCharged = "_s +
                      SqlNumber(charged + s) + u" WHERE [Number] = "_s + SqlNumber(subhireNumber));
}

// The latest date of the container's unprocessed volume transactions. MAX returns a row holding
// Null when none match, so the value is tested as well as the end of the recordset, and a default
// DateTime comes back.
DateTime latestOpenVolumeDate(const clsReservation& line)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT MAX(TransDate) AS Latest FROM LCHVTransactions WHERE ContractID = "_s + SqlNumber(line.ContractID()) +
            u" AND Processed = False"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const Variant v = rs->eof() ? Variant() : rs->value(u"Latest"_s);
    rs->close();
    return v.isNull() || v.isEmpty() ? DateTime() : v.toDate();
}

// Moves a running contract from the run's date to the next day. The lines stay the same records:
// each gets a new end date and the day's charge added to what it already holds, and everything is
// written by the single Save at the end.
void extendContract(MonthEndState& state, clsReservation& p, ContractToRun taken)
{
    const DateTime r = dayOnly(state.PeriodDate.date());
    const DateTime d1 = r.addDays(1);
    clsGroupReservation& c = *taken.contract;
    if (!taken.read)
        c.setNumber(p.GroupNumber());
    if (c.Status() != u"L"_s) {
        alignNotRunning(state, p, c);
        return;
    }
    // A contract already moved past the run's date is not extended twice.
    for (const LinePtr& x : c.Reservations()) {
        // Checked over the whole contract before any line is touched. A run for 10 May moves the
        // container line to 11 May; repeating that run finds 11 May later than 10 May, reports it
        // and returns without saving.
        if (x->Status() == u"L"_s && IsContainerLine(*x) && x->DepartureDate().date() > r.date()) {
            AddIncrementFailure(state, *x,
                                u"DepartureDate : "_s + ShortDate(x->DepartureDate()) + u" <> "_s + ShortDate(r));
            return;
        }
    }
    for (const LinePtr& xp : c.Reservations()) {
        clsReservation& x = *xp;
        if (x.Status() != u"L"_s)
            continue;
        if (IsContainerLine(x)) {
            // The container closes on the run's date only if its latest open volume is dated that
            // day and the state says the contract's lines are empty. Otherwise contract and
            // container move on together, which the date check above relies on.
            if (sameDay(latestOpenVolumeDate(x), r) && state.ContractLinesEmpty) {
                x.setStatus(u"A"_s);
                c.setdateEnd(r);
                c.setIncrementDate(r);
                c.setStatus(u"A"_s);
            } else {
                c.setdateEnd(d1);
                c.setIncrementDate(d1);
                x.setDepartureDate(d1);
                x.setIncrementDate(d1);
                x.setDurationCharged(x.DurationCharged() + One);
                x.setItemPrice(Zero);
            }
            continue;
        }
        const bool taxChanged = RefreshLineTax(x, x, c);
        // What is left after the run date's movements. With 10 on the line, none in process and 10
        // moved, the result is zero: the line ends on the run's date and its day count starts at
        // zero instead of one.
        const Currency q = x.QtyMain() + x.InProcess() - VolumeMovedOnRunDate(state, x);
        Currency dayCount;
        if (q == Zero) {
            x.setDepartureDate(r);
            x.setIncrementDate(r);
        } else {
            x.setDepartureDate(d1);
            x.setIncrementDate(d1);
            dayCount = One;
        }
        dayCount = ChargeFirstDay(state, x, x, c, dayCount, FirstDayForm::Extension);
        x.setDurationCharged(x.DurationCharged() + dayCount);
        AdvanceSerialMaintenance(x, dayCount);
        ScheduleNextHygieneService(state, x, x, FirstDayForm::Extension);
        // A changed tax reprices all the days charged so far; otherwise only the new day's amount
        // is added. With 9 days charged before and 1 today, that is 10 days priced afresh against
        // the old price plus 1 day. The duration must therefore be updated first.
        if (taxChanged)
            x.setItemPrice(LineAmountForPeriod(state, x, x.DurationCharged()));
        else
            x.setItemPrice(x.ItemPrice() + LineAmountForPeriod(state, x, dayCount));
        // The in-process quantity drops by what was processed before the closing test below, so a
        // line whose last volume left on the run's date closes in the same run.
        x.setInProcess(x.InProcess() - ProcessVolumeMovedOnRunDate(state, x));
        if (x.QtyMain() + x.InProcess() == Zero)
            x.setStatus(u"A"_s);
        if (x.SubhireNum() > 0)
            advanceSubhireDay(x.SubhireNum(), x.BookingNumber(), d1);
        // Sets the price from the quantity alone, replacing the daily sum built up above.
        if (Parameters()->ThisDatabaseManages() == 7)
            x.setItemPrice(x.QtyMain() * x.PricePerItem());
    }
    c.Save();
}

} // namespace

// With no steps given, the contract is loaded by the container line's group number and extended
// unconditionally.
bool ContinueDailyReservation(MonthEndState& state, clsReservation& containerLine)
{
    return ContinueDailyReservation(state, containerLine, {});
}

// Follows the same order as ContinueReservation: before decides whether the contract is extended,
// after runs either way, and all of it commits or rolls back together.
bool ContinueDailyReservation(MonthEndState& state, clsReservation& containerLine, const ContractSteps& steps)
{
    ContractFailureReport report{&state, containerLine.GroupNumber(),
                                 hireNumberLog(containerLine, u"ContinueDailyReservation"_s)};
    return RunContractGuarded(report, [&] {
        if (!steps.before || steps.before())
            extendContract(state, containerLine, contractToRun(steps));
        if (steps.after)
            steps.after();
    });
}

// ---- Monthly roll-over ----

namespace {

// One contract's roll-over into the next month. It works on the caller's own contract object,
// which therefore holds unsaved changes if the transaction fails. The dates start and end are
// filled by nextMonth before anything else uses them.
struct RollOver {
    MonthEndState& state;
    clsGroupReservation& c;
    clsGroupReservation n;
    DateTime start;
    DateTime end;

    DateTime monthEnd() const { return dayOnly(state.PeriodEndDate.date()); }

    // CurrentMonth counts from 0. Year 2024 with month 0 gives 1 February to 29 February 2024, and
    // month 11 leads into January of the next year. A year that is no number or lies outside 100
    // to 9999 raises an error before anything is written.
    void nextMonth()
    {
        bool ok = false;
        const int year = state.CurrentYearText.trimmed().toInt(&ok);
        if (!ok || year < 100 || year > 9999 || state.CurrentMonth < 0 || state.CurrentMonth > 11)
            throw Error(err::InvalidProcedureCall, u"The billing month is not a date"_s, u"frmMonthEnd"_s);
        const QDate first = QDate(year, state.CurrentMonth + 1, 1).addMonths(1);
        start = dayOnly(first);
        end = dayOnly(first.addMonths(1).addDays(-1));
    }

    // Settles the old line for its month, then builds and saves the successor for the next one.
    // Fixed-rate containers and monthly items are charged by the whole month; for the rest the
    // uncharged days are taken off. The old line is closed last, as its quantity and amounts are
    // read until then.
    void continueLine(clsReservation& o)
    {
        const bool fixedRate = Parameters()->MonthlyFixedRate();
        const bool container = isContainerItem(o);
        const bool monthlyItem = o.Item()->MonthlyBilledItem() && c.MonthlyBilled();
        const DateTime a = o.ArrivalDate();
        const DateTime d = o.DepartureDate();
        const HireDayFlags lf = o.ChargeFlags();
        const HireDayFlags cf = c.ChargeFlags();
        // These contracts pay for the month as a whole, so no day is taken off and the counts are
        // cleared.
        if ((fixedRate && c.MonthlyContainer()) || c.MonthlyBilled()) {
            o.setNumberOfRainDay(Zero);
            o.setHoliday(Zero);
            o.setSunday(0);
            o.setSaturday(Zero);
        } else {
            o.setNumberOfRainDay(RainDaysInPeriod(o.BookingNumber(), a, d));
            o.setHoliday(UnchargedHolidays(&lf, &cf, a, d));
            o.setSunday(UnchargedSundays(&lf, &cf, a, d, false));
            o.setSaturday(UnchargedSaturdays(&lf, &cf, a, d, false));
        }
        const std::int32_t oldSubhire = o.SubhireNum();
        if (container && fixedRate) {
            o.setDurationCharged(days(DaysBetween(a, d)) + One + o.AdjustQTY() + o.AdjustTimeQTY());
        } else if (container) {
            const Currency charged = days(DaysBetween(a, d)) - days(o.Sunday()) - o.Saturday() - o.Holiday() -
                                     o.NumberOfRainDay() + o.AdjustQTY() + o.AdjustTimeQTY();
            o.setDurationCharged(charged);
            o.setItemPrice(LineAmountForPeriod(state, o, charged));
        }
        // Comes after the container cases, so a container that is also a monthly item ends up with
        // this duration.
        if (monthlyItem)
            o.setDurationCharged(days(DaysBetween(a, d)) + One);

        clsReservation l;
        l.LoadFromId(o.BookingNumber());
        // The tax and prices of the item, when its tax code has changed.
        {
            // A bulk line is compared with its linked item, any other line with its own item.
            // Prices are refreshed only if the tax code differs, and from the category when the
            // line has one.
            const bool nonSerial = isNonSerial(o);
            clsItem linked;
            if (nonSerial)
                linked.LoadFromId(o.Item()->LinkCode());
            const clsItem& reference = nonSerial ? linked : *o.Item();
            if (o.TaxCode() != reference.TaxCode()) {
                const std::optional<double> rate = KnownTaxRate(reference.TaxCode());
                // An unknown tax code stops the whole contract, so no successor is saved with a
                // percentage that was never found.
                if (!rate)
                    throw Error(err::InvalidProcedureCall,
                                u"Tax code "_s + QString::number(reference.TaxCode()) + u" is not in the tax table"_s,
                                u"frmMonthEnd"_s);
                l.setTaxCode(reference.TaxCode());
                l.setTaxPerc(Currency::fromDouble(*rate));
                if (!l.Category().isEmpty()) {
                    ApplyCategoryPrices(l);
                } else {
                    l.setCategory(QString());
                    ApplyItemPrices(l, n, nonSerial);
                }
            }
        }
        l.setArrivalDate(start);
        l.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
        l.setDepartureDate(end);
        l.setDepartureTime(DateTime::fromTime(QTime(8, 0)));
        l.setIncrementDate(end);
        // Has to run before the uncharged days are added below: it clears the old month's
        // holidays, Sundays and Saturdays from the loaded copy.
        resetForNewPeriod(l);

        Currency newDays = days(DaysBetween(start, end));
        // Example: 30 days between the dates with 1 holiday, 4 Sundays and 4 Saturdays uncharged
        // leaves 21. Fixed-rate containers and monthly items skip this and keep the full count.
        if (!(container && fixedRate) && !monthlyItem) {
            const HireDayFlags nf = l.ChargeFlags();
            const HireDayFlags ncf = n.ChargeFlags();
            const Currency h = UnchargedHolidays(&nf, &ncf, start, end);
            l.setHoliday(l.Holiday() + h);
            newDays -= h;
            const std::int16_t s = UnchargedSundays(&nf, &ncf, start, end, false);
            l.setSunday(static_cast<std::int16_t>(l.Sunday() + s));
            newDays -= days(s);
            const Currency t = UnchargedSaturdays(&nf, &ncf, start, end, false);
            l.setSaturday(l.Saturday() + t);
            newDays -= t;
            if (newDays < Zero)
                newDays = Zero;
        }
        const bool increase = state.MonthlyFixedPriceIncrease;
        const Currency oldFixed = o.MonthlyFixedAmount();
        const Currency price3 = o.Item()->Price(2);
        if (container && fixedRate) {
            l.setDurationCharged(days(DaysBetween(start, end)) + One);
            // With an old fixed amount of 900 and an item price of 950, an increase sets 950 for
            // both amount and price; without an increase the price stays 900. An old amount of
            // zero stays zero even when prices go up, as the line had no fixed price to raise.
            if (increase && oldFixed != Zero) {
                l.setMonthlyFixedAmount(price3);
                l.setItemPrice(price3);
            } else if (increase) {
                l.setMonthlyFixedAmount(Zero);
                l.setItemPrice(Zero);
            } else {
                l.setItemPrice(oldFixed);
            }
            if (oldFixed != Zero)
                l.setPricePerItem(increase && price3 != Zero ? price3 : oldFixed);
        } else if (container) {
            l.setDurationCharged(newDays);
            l.setItemPrice(LineAmountForPeriod(state, l, newDays));
        }
        if (monthlyItem) {
            l.setDurationCharged(days(DaysBetween(start, end)) + One);
            // Starts from the old amount and takes the item's price only if there is an increase
            // and the line had a fixed amount. The product is rounded to cents: 3 at 33.335 is
            // 100.005 and becomes 100.01.
            Currency unit = oldFixed;
            if (increase && oldFixed != Zero) {
                unit = price3;
                l.setMonthlyFixedAmount(price3);
            } else if (increase) {
                l.setMonthlyFixedAmount(oldFixed);
            }
            l.setItemPrice(Cents(unit * l.QtyMain()));
            if (oldFixed != Zero)
                l.setPricePerItem(increase && price3 != Zero ? price3 : oldFixed);
        }

        std::int32_t newSubhire = 0;
        if (oldSubhire != 0) {
            // The supplier charges the new line's days of the month.
            const Currency subhireDays = (container || monthlyItem) ? l.DurationCharged() : newDays;
            newSubhire = CopySubhireRow(oldSubhire, n.Number(), start, end, subhireDays);
        }
        l.setGroupNumber(n.Number());
        if (newSubhire != 0)
            l.setSubhireNum(newSubhire);
        l.setInProcess(Zero);
        if (l.QtyMain() == Zero)
            l.setStatus(u"A"_s);
        // The successor is complete apart from its volume, so one save is enough; it must precede
        // the carry-forward below, which works with the saved line.
        l.Save(0);

        if (isNonSerial(o)) {
            CarryContainerVolumeForward(state, c.Number(), n.Number(), o, l, c);
            // A monthly item keeps its old price, since it is billed by the month and not by its
            // volume transactions.
            if (!monthlyItem)
                o.setItemPrice(GetLCHVBookingTotal(o.BookingNumber()));
        }
        AddRecurringFixedCosts(n, recurringCostCode(l));
        closeOldLine(o, monthEnd());
    }

    // Loads the contract afresh, checks it, opens the successor through the container line and
    // then rolls the remaining lines. It returns false, with nothing saved, when there is no
    // container line, the contract is closed or the container does not end at the month's end.
    bool run()
    {
        nextMonth();
        c.setNumber(c.Number());
        LinePtr zgr;
        for (const LinePtr& line : c.Reservations()) {
            if (IsContainerLine(*line)) {
                zgr = line;
                break;
            }
        }
        if (!zgr)
            return false;
        // Read again here: a contract already rolled over, or closed, is not rolled over twice.
        const bool closed = c.Status() != u"L"_s && !state.ContinuingInvoicedContract;
        if (closed || !sameDay(zgr->DepartureDate(), monthEnd())) {
            AddIncrementFailure(state, *zgr,
                                closed
                                    ? u"Returned: "_s + ShortDate(c.dateEnd()) + u" --Please verify Contract Volume Status--"_s
                                    : u"DepartureDate : "_s + ShortDate(zgr->DepartureDate()) + u" <> "_s +
                                          ShortDate(monthEnd()));
            return false;
        }
        const bool holdsMoney = DepositHoldsMoney(c);
        clsReservation z;
        // As in the continuation, the line is saved, the contract takes its booking number and the
        // line is saved again with the contract's number.
        z.LoadFromId(zgr->BookingNumber());
        z.setArrivalDate(start);
        z.setDepartureDate(end);
        z.setStatus(u"L"_s);
        z.setInvoiced(false);
        z.setInvoiceNum(QString());
        z.setInvoiceTotal(Zero);
        takeDepositTotals(z, *zgr, holdsMoney);
        z.setDurationCharged(days(DaysBetween(start, end)) + One);
        z.setNumberOfRainDay(Zero);
        z.setSunday(0);
        z.setSaturday(Zero);
        z.setHoliday(Zero);
        z.setIncrementDate(end);
        z.Save(0);

        // The old contract is closed before it is copied, so the copy starts with status A and the
        // old dates; the setters after copyContract have to put these right.
        c.setStatus(u"A"_s);
        c.setdateEnd(monthEnd());
        c.setIncrementDate(monthEnd());

        copyContract(c, n);
        n.setStatus(u"L"_s);
        n.setdateStart(start);
        n.setdateEnd(end);
        n.setBookingContainer(z.BookingNumber());
        n.setIncrementDate(end);
        n.Save();
        z.setGroupNumber(n.Number());
        z.Save(-1);
        if (holdsMoney) {
            CopyDeposit(*zgr, z, c, n);
            MoveDepositTransactions(*zgr, z);
        }

        // The other lines follow once the new contract has its number. A line that ends on another
        // day, or has no quantity, is left unchanged and not reported.
        for (const LinePtr& o : c.Reservations()) {
            const bool ends = sameDay(o->DepartureDate(), monthEnd());
            if (!IsContainerLine(*o) && ends && o->QtyMain() != Zero) {
                continueLine(*o);
            } else if (IsContainerLine(*o) && ends) {
                o->setStatus(u"A"_s);
                // Asked again for each container line, after the copy to the new contract, because
                // the first release empties the contract's deposit.
                if (DepositHoldsMoney(c))
                    releaseDeposit(*o, c);
            }
        }
        c.Save();
        n.Save();
        return true;
    }
};

} // namespace

// True only if the roll-over was made and committed. False covers both an error and a contract
// that run passed over. No general ErrorLog row is given, so an error is logged only when the
// failing step brought its own.
bool ContinueMonthlyContract(MonthEndState& state, clsGroupReservation& contract)
{
    // Kept apart because the run changes the contract object; it is needed for the report and to
    // load the contract again after a failure.
    const std::int32_t number = contract.Number();
    bool rolled = false;
    ContractFailureReport report{&state, number, std::nullopt};
    const bool ok = RunContractGuarded(report, [&] {
        RollOver run{state, contract, {}, {}, {}};
        rolled = run.run();
    });
    // What the contract object holds after a rollback was never written.
    if (!ok)
        contract.setNumber(number);
    return ok && rolled;
}

} // namespace qb
