/*
 * Settles the first day after the period date for a hire line that runs on, partly on the line
 * objects and partly with direct SQL. The tax refresh and the day's deductions change the line in
 * memory, and the deductions hand back the days that remain to be charged; the usage counter and
 * the hygiene service are written to the item's tables at once. Saving the line is left to the
 * caller. Some of the SQL stores the line's booking and contract numbers, so these must be final
 * beforehand.
 */
#include "contracts/MonthEnd/MonthEndFirstDay.h"

#include "bookings/clsReservation.h"
#include "contracts/MonthEnd/MonthEndPrices.h"
#include "contracts/MonthEnd/MonthEndServices.h"
#include "contracts/MonthEnd/MonthEndState.h"
#include "contracts/clsGroupReservation.h"
#include "core/RecordFields.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/RentalDays.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/ItemReadScope.h"
#include "items/clsItem.h"
#include "items/clsItemDetailsVehicle.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A period date of 31 March gives 1 April, with the time of day dropped.
DateTime firstDay(const MonthEndState& state) { return DateTime::fromDate(state.PeriodDate.date().addDays(1)); }

// Each deduction is added to the line's own counter as well as taken off days, so the line records
// why a day was not charged.
void weekendAndHolidays(clsReservation& line, clsGroupReservation& contract, const DateTime& d1, Currency& days)
{
    const HireDayFlags lf = line.ChargeFlags();
    const HireDayFlags cf = contract.ChargeFlags();
    const Currency h = UnchargedHolidays(&lf, &cf, d1, d1);
    line.setHoliday(line.Holiday() + h);
    days -= h;
    const std::int16_t s = UnchargedSundays(&lf, &cf, d1, d1, true);
    line.setSunday(static_cast<std::int16_t>(line.Sunday() + s));
    days -= Currency::fromInt(s);
    const Currency t = UnchargedSaturdays(&lf, &cf, d1, d1, true);
    line.setSaturday(line.Saturday() + t);
    days -= t;
    // Deductions that overlap on one day must not leave a negative charge: 1 - 1 - 1 = -1 becomes
    // 0.
    if (days < Currency())
        days = Currency();
}

void clearRainDay(clsReservation& line)
{
    line.setRainDay(false);
    line.setRainDayDate(DateTime());
}

// Starts with a comma so that it can be appended to a SET list, and is empty unless the parameters
// mark a sync slave.
QString syncColumns()
{
    if (!Parameters() || !Parameters()->SyncSlave())
        return QString();
    return u", ToSyncMaster = True, ChangeTimeStamp = "_s + SqlDateTime(clock::now());
}

void markMaintenanceDue(const QString& itemCode)
{
    ForgetHeldItem(itemCode);
    ExecuteCompanySql(u"UPDATE Item SET MaintenanceDue = True"_s + syncColumns() + u" WHERE Code = "_s + SqlString(itemCode));
}

} // namespace

bool RefreshLineTax(clsReservation& oldLine, clsReservation& line, clsGroupReservation& contract)
{
    const std::shared_ptr<clsItem>& own = oldLine.Item();
    const bool nonSerial = own->ItemType() == u"Non-Serial"_s;
    clsItem linked;
    // A non-serial item takes its tax code from the item its LinkCode names, not from its own
    // record.
    if (nonSerial)
        linked.LoadFromId(own->LinkCode());
    const clsItem& reference = nonSerial ? linked : *own;
    if (oldLine.TaxCode() == reference.TaxCode())
        return false;
    // The rate is looked up before the line is touched, so an unknown code leaves the line as it
    // was.
    const std::optional<double> rate = KnownTaxRate(reference.TaxCode());
    if (!rate)
        throw Error(err::InvalidProcedureCall,
                    u"Tax code "_s + QString::number(reference.TaxCode()) + u" is not in the tax table"_s,
                    u"frmMonthEnd"_s);
    line.setTaxCode(reference.TaxCode());
    line.setTaxPerc(Currency::fromDouble(*rate));
    if (!line.Category().isEmpty()) {
        ApplyCategoryPrices(line);
    } else {
        line.setCategory(QString());
        ApplyItemPrices(line, contract, nonSerial);
    }
    return true;
}

// Weekend and holiday counts are tried only for a whole day, so 0.5 passes them untouched. Under
// supplier pricing, a day that is still 1 after them is booked as a rain day and 0 comes back,
// unless OHDStatus is 1. Without supplier pricing, rain days already recorded for the date come
// off first, and the counts are tried only when there are none.
Currency ChargeFirstDay(const MonthEndState& state, clsReservation& line, clsReservation& oldLine,
                        clsGroupReservation& contract, Currency days, FirstDayForm form)
{
    const DateTime d1 = firstDay(state);
    const Currency one = Currency::fromInt(1);
    if (Parameters()->UseSupplierPricing()) {
        if (days == one)
            weekendAndHolidays(line, contract, d1, days);
        if (days == one && line.OHDStatus() != 1) {
            // In an extension both arguments are the same line, so the clear further down is
            // enough.
            if (form == FirstDayForm::Continuation)
                clearRainDay(oldLine);
            line.setNumberOfRainDay(line.NumberOfRainDay() + one);
            clearRainDay(line);
            days -= one;
            ExecuteCompanySql(u"INSERT INTO RainDayHistory (RDDate, BookingNumber, ClientCode, GroupNumber, QTY, Notes, "_s
                              u"OHDStatus) VALUES ("_s +
                              SqlDate(d1) + u", "_s + SqlNumber(line.BookingNumber()) + u", "_s +
                              SqlString(line.ClientCode()) + u", "_s + SqlNumber(line.GroupNumber()) + u", 1, "_s +
                              SqlString(line.OHDNote()) + u", "_s + SqlNumber(std::int32_t{line.OHDStatus()}) +
                              u")"_s);
        }
        return days;
    }
    const Currency r = RainDaysInPeriod(line.BookingNumber(), d1, d1);
    if (r > Currency()) {
        if (form == FirstDayForm::Continuation)
            clearRainDay(oldLine);
        line.setNumberOfRainDay(line.NumberOfRainDay() + r);
        clearRainDay(line);
        days -= r;
    } else if (days == one) {
        weekendAndHolidays(line, contract, d1, days);
    }
    return days;
}

void AdvanceSerialMaintenance(clsReservation& line, Currency days)
{
    if (line.Item()->ItemType() != u"Serial"_s)
        return;
    clsItemDetailsVehicle details;
    details.setCode(line.ItemCode());
    if (details.isNew() || !details.IsRecurringMaintenance())
        return;
    const Currency current = details.CurrentKM() + days;
    Currency next = details.NextServiceKM();
    // Due once the reading reaches the service, also when it passes it between two runs; an unset
    // service reading (0) is never due.
    const bool due = next != Currency() && current >= next;
    // The next service counts from the reading reached, not from the one passed: reading 260,
    // service at 250 and an interval of 250 give 510.
    if (due)
        next = current + details.RecurringMaintenanceValue();
    ForgetHeldItem(line.ItemCode());
    ExecuteCompanySql(u"UPDATE ItemDetailsVehicle SET CurrentKM = "_s + SqlNumber(current) + u", NextServiceKM = "_s +
                      SqlNumber(next) + u" WHERE Code = "_s + SqlString(line.ItemCode()));
    // markMaintenanceDue already writes the sync columns. When nothing is due, Item gets them
    // alone, and mid(2) drops the leading comma and space that would break the SET list.
    if (due)
        markMaintenanceDue(line.ItemCode());
    else if (!syncColumns().isEmpty())
        ExecuteCompanySql(u"UPDATE Item SET "_s + syncColumns().mid(2) + u" WHERE Code = "_s + SqlString(line.ItemCode()));
}

void ScheduleNextHygieneService(MonthEndState& state, clsReservation& line, clsReservation& oldLine,
                                FirstDayForm form)
{
    if (line.Item()->ItemType() != u"Hygiene"_s)
        return;
    clsItemDetailsVehicle details;
    details.setCode(line.ItemCode());
    const DateTime d1 = firstDay(state);
    // Only a service that falls exactly on the first day is handled; an earlier or later date
    // leaves everything unchanged.
    if (details.isNew() || !details.IsRecurringMaintenance() || details.FirstMaintenanceDate().date() != d1.date())
        return;
    LoadServiceSchedule(state, details.Schedule());
    const DateTime next = CalculateNextServiceDate(state, line);
    ForgetHeldItem(line.ItemCode());
    ExecuteCompanySql(u"UPDATE ItemDetailsVehicle SET FirstMaintenanceDate = "_s + SqlDate(next) +
                      u" WHERE Code = "_s + SqlString(line.ItemCode()));
    // The date has to be on the line before the history insert, which is handed nothing but the
    // line.
    line.setNextServiceDate(next);
    InsertNextServiceHistory(line);

    const QString moveToLine = u", BookingNumber = "_s + SqlNumber(line.BookingNumber()) + u", GroupNumber = "_s +
                               SqlNumber(line.GroupNumber());
    const auto update = [](std::int32_t id, const QString& more) {
        ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET IsNextService = False"_s + more + u" WHERE ID = "_s +
                          SqlNumber(id));
    };
    // The old line's booking is tried first, then its item; -1 means no entry was found, and a
    // continuation then writes nothing more to the history.
    if (form == FirstDayForm::Continuation) {
        std::int32_t id = FindNextServiceByBooking(oldLine.BookingNumber(), d1);
        if (id == -1)
            id = FindNextServiceByItem(oldLine.ItemCode(), d1);
        if (id != -1)
            update(id, moveToLine);
    } else if (const std::int32_t byBooking = FindNextServiceByBooking(line.BookingNumber(), d1); byBooking != -1) {
        update(byBooking, QString());
    } else if (const std::int32_t byItem = FindNextServiceByItem(line.ItemCode(), d1); byItem != -1) {
        update(byItem, moveToLine);
    } else {
        // With no entry for the day, one is added with IsNextService already False, the state the
        // updates above would have left.
        const std::int32_t user = CurrentUser() ? CurrentUser()->Id() : 0;
        ExecuteCompanySql(
            u"INSERT INTO HygieneServiceHistory (ItemCode, ServiceDate, ServiceType, ServiceAgent, ServiceAmount, "_s
            u"UserID, BookingNumber, SiteNumber, DocumentNumber, OnService, ServiceOverDue, BranchID, ContractID, "_s
            u"GroupNumber, ServiceDueDate, Instructions, IsNextService) VALUES ("_s +
            SqlString(line.ItemCode()) + u", #00:00:00#, 'Maint', '', 0, "_s + SqlNumber(user) + u", "_s +
            SqlNumber(line.BookingNumber()) + u", "_s + SqlString(line.siteNumber()) + u", '', False, False, "_s +
            SqlNumber(line.BranchID()) + u", "_s + SqlNumber(line.ContractID()) + u", "_s +
            SqlNumber(line.GroupNumber()) + u", "_s + SqlDate(d1) + u", '', False)"_s);
    }
    markMaintenanceDue(line.ItemCode());
}

} // namespace qb
