/*
 * Inserts, looks up and deletes the HygieneServiceHistory rows of a hygiene line and restarts the
 * service counters on its item. The three functions that add a row each fill a ServiceRow and pass
 * it to one shared insert, which takes the booking, site, branch, contract and group numbers from
 * the line. Dates are cut to whole days on the way in, and the look-up of the next service depends
 * on that, as it compares due dates for equality. The fee and counter functions work on the
 * objects passed in and leave saving to the caller.
 */
#include "contracts/HygieneServices.h"

#include "bookings/clsReservation.h"
#include "contracts/ContractFees.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "items/clsItemDetailsVehicle.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

DateTime day(const DateTime& d) { return DateTime::fromDate(d.date()); }

struct ServiceRow {
    DateTime serviceDate;
    QString type;
    Currency amount;
    DateTime dueDate;
    QString instructions;
    bool isNextService = false;
};

void addServiceRow(const clsReservation& line, const ServiceRow& row)
{
    // The condition is never true, so the recordset opens empty and serves just to append one row
    // without loading any history.
    const auto rs = OpenCompanyRecordset(u"SELECT * FROM HygieneServiceHistory WHERE True = False"_s,
                                         db::CursorType::Static, db::LockType::Optimistic);
    rs->addNew();
    rs->setValue(u"ItemCode"_s, line.ItemCode());
    rs->setValue(u"ServiceDate"_s, row.serviceDate);
    rs->setValue(u"ServiceType"_s, row.type);
    rs->setValue(u"ServiceAgent"_s, QString());
    rs->setValue(u"ServiceAmount"_s, row.amount);
    // Needs a signed-in user, whose id is stamped on the row.
    rs->setValue(u"UserID"_s, static_cast<std::int32_t>(CurrentUser()->Id()));
    rs->setValue(u"BookingNumber"_s, line.BookingNumber());
    rs->setValue(u"SiteNumber"_s, line.siteNumber());
    rs->setValue(u"DocumentNumber"_s, QString());
    rs->setValue(u"OnService"_s, false);
    rs->setValue(u"ServiceOverDue"_s, false);
    rs->setValue(u"BranchID"_s, line.BranchID());
    rs->setValue(u"ContractID"_s, line.ContractID());
    rs->setValue(u"GroupNumber"_s, line.GroupNumber());
    rs->setValue(u"ServiceDueDate"_s, row.dueDate);
    rs->setValue(u"Instructions"_s, row.instructions);
    rs->setValue(u"IsNextService"_s, row.isNextService);
    rs->update();
}

} // namespace

void AddDeliveryServiceRow(const clsReservation& line)
{
    // The arrival day goes in as both service date and due date, and the false flag keeps
    // FindNextServiceRow from picking this row.
    addServiceRow(line, {day(line.ArrivalDate()), u"Deliver"_s, line.PricePerService(), day(line.ArrivalDate()),
                         line.ArrivalNotes(), false});
}

void AddNextServiceRow(const clsReservation& line)
{
    // The service date stays at its default because the service is still to be done; the true flag
    // is what FindNextServiceRow selects on.
    addServiceRow(line, {DateTime(), u"Maint"_s, Currency(), day(line.NextServiceDate()), QString(), true});
}

void AddDueServiceRow(const clsReservation& line, const DateTime& dueDate, bool isNextService)
{
    addServiceRow(line, {DateTime(), u"Maint"_s, Currency(), day(dueDate), QString(), isNextService});
}

bool HasNoServiceHistory(const clsReservation& line)
{
    // Neither type nor flag is tested, so a delivery row alone already makes the answer false.
    const auto rs = OpenCompanyRecordset(u"SELECT ID FROM HygieneServiceHistory WHERE BookingNumber = "_s +
                                             SqlNumber(line.BookingNumber()),
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    return rs->eof();
}

std::int32_t FindNextServiceRow(std::int32_t bookingNumber, const DateTime& date)
{
    // The searched date loses its time too, so 5 March 14:30 finds a row stored for 5 March. No
    // order is asked for between several matching rows.
    const auto rs = OpenCompanyRecordset(u"SELECT ID FROM HygieneServiceHistory WHERE BookingNumber = "_s +
                                             SqlNumber(bookingNumber) +
                                             u" AND IsNextService = True AND ServiceDueDate = "_s +
                                             SqlDate(day(date)),
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    return rs->eof() ? -1 : rs->value(u"ID"_s).toInt32();
}

void DeleteServiceHistory(std::int32_t bookingNumber)
{
    ExecuteCompanySql(u"DELETE FROM HygieneServiceHistory WHERE BookingNumber = "_s + SqlNumber(bookingNumber));
}

AddCostPtr AddHygieneFeeCost(clsGroupReservation& contract, const clsReservation& line, const QString& rateCode)
{
    return AddHygieneServiceFee(contract.AddCosts(), line, rateCode);
}

void RestartHygieneCounters(clsReservation& line, clsItem& item, const DateTime& nextServiceDate,
                            const QString& schedule)
{
    clsItemDetailsVehicle& details = item.Details();
    details.setIsRecurringMaintenance(true);
    // The old counter values give way to default-constructed ones before the new first date and
    // schedule go in.
    details.setCurrentKM({});
    details.setFirstMaintenance({});
    details.setRecurringMaintenanceValue({});
    details.setNextServiceKM({});
    details.setFirstMaintenanceDate(day(nextServiceDate));
    details.setSchedule(schedule);
    // The line keeps the time of day, while the item details got the day alone. AddNextServiceRow
    // reads this date, so it must run after this call to write the new one.
    line.setNextServiceDate(nextServiceDate);
    item.setMaintenanceDue(false);
}

} // namespace qb
