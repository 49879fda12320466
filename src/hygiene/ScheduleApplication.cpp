/*
 * Moves hygiene lines on hire to a new schedule and next service date. The two Reschedule
 * functions each supply a query to runOver, which collects the lines for every site or item and
 * passes them one by one to ApplyScheduleToLine. That opens a transaction, loads the line and its
 * item, and lets applyInGuard compare the new date with the line's increment date to decide what
 * is written. Refusals and caught errors gather in one failure list, which
 * WriteRescheduleFailureList turns into a page.
 */
#include "hygiene/ScheduleApplication.h"

#include "bookings/clsReservation.h"
#include "contracts/HygieneServices.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "items/clsItemDetailsVehicle.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"

#include <QDateTime>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Drops the time of day, so that dates are compared and stored as whole days.
DateTime day(const DateTime& d) { return DateTime::fromDate(d.date()); }

// Takes the first maintenance date from the line, so the caller must set the line's next service
// date before calling this.
void storeLine(clsReservation& line, clsItem& item, const QString& scheduleText)
{
    clsItemDetailsVehicle& details = item.Details();
    details.setFirstMaintenanceDate(day(line.NextServiceDate()));
    details.setSchedule(scheduleText);
    // Only what the schedule changes is written: the line's next service date, the item's
    // synchronisation marks and its details' schedule.
    line.SaveNextServiceDate();
    if (SyncSlaveOn()) {
        item.setToSyncMaster(true);
        item.setChangeTimeStamp(fields::now());
        item.SaveSyncMarks();
    }
    details.SaveSchedule(item.Code());
}

// The new date n is weighed against the increment date i. With i on 10 May, 9 May is refused, 10
// May turns the waiting visit into a due one and moves the line on to the rule date, and 11 May
// just moves the waiting visit and the line.
void applyInGuard(clsReservation& line, clsItem& item, const ScheduleApplication& a, RescheduleFailures& failures)
{
    const DateTime n = day(a.newDate);
    const DateTime i = day(line.IncrementDate());
    // Kept before the line is changed, because the existing next-service row is found under the
    // old date.
    const DateTime current = line.NextServiceDate();
    if (n < i) {
        AddRescheduleFailure(failures, line, u"Selected date before last increment date"_s);
        return;
    }
    const std::int32_t row = FindNextServiceRow(line.BookingNumber(), current);
    if (n == i) {
        // Clearing IsNextService makes the forward-scheduled visit an ordinary due one on the new
        // date. With no such row (-1) there is nothing to convert, but the line still moves on.
        if (row != -1)
            ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET ServiceDueDate = "_s + SqlDate(n) +
                              u", IsNextService = False WHERE ID = "_s + SqlNumber(row));
        line.setNextServiceDate(day(a.ruleDate));
        // The line already carries the rule date here, so the search is for a row on that date;
        // adding only when none is found prevents a duplicate.
        if (FindNextServiceRow(line.BookingNumber(), line.NextServiceDate()) == -1)
            AddNextServiceRow(line);
        storeLine(line, item, a.scheduleText);
        return;
    }
    if (row != -1)
        ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET ServiceDueDate = "_s + SqlDate(n) + u" WHERE ID = "_s +
                          SqlNumber(row));
    // In a run by site, a line without a next-service row is left unchanged and is not listed as a
    // failure. In a run by item it still gets the new date and schedule.
    if (row == -1 && a.kind == RescheduleKind::BySite)
        return;
    line.setNextServiceDate(n);
    storeLine(line, item, a.scheduleText);
}

// Runs the query once for each key. The key fills the first parameter mark and extra fills those
// after it, so the SQL must list its conditions in that order.
RescheduleFailures runOver(const QString& sql, const QStringList& keys, const QList<Variant>& extra,
                           const ScheduleApplication& application)
{
    RescheduleFailures failures;
    for (const QString& key : keys) {
        QList<Variant> params{Variant(key)};
        params << extra;
        struct Pending {
            std::int32_t bookingNumber;
            QString itemCode;
        };
        // The lines are read into memory and the recordset goes out of scope before any are
        // changed, so no cursor is open on Bookings while the lines are being written.
        std::vector<Pending> lines;
        {
            const auto rs = OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
            for (; !rs->eof(); rs->moveNext())
                lines.push_back({rs->value(u"BookingNumber"_s).toInt32(), rs->value(u"ItemCode"_s).toString()});
        }
        for (const Pending& p : lines) {
            // An exception leaves ApplyScheduleToLine before its commit, so only that line is
            // undone; it is listed and the next one is tried. Lines already committed stay
            // changed.
            try {
                ApplyScheduleToLine(p.bookingNumber, application, failures);
            } catch (const Error& e) {
                AddRescheduleFailure(failures, p.bookingNumber, p.itemCode, QString(), e.description());
            } catch (const std::exception& e) {
                AddRescheduleFailure(failures, p.bookingNumber, p.itemCode, QString(), QString::fromUtf8(e.what()));
            }
        }
    }
    return failures;
}

QString html(const QString& text) { return text.toHtmlEscaped(); }

} // namespace

void ClearRescheduleFailures(RescheduleFailures& failures) { failures.clear(); }

void AddRescheduleFailure(RescheduleFailures& failures, std::int32_t bookingNumber, const QString& itemCode,
                          const QString& reason, const QString& pendingError)
{
    // Gives, for example, "H1 - Selected date before last increment date"; a non-empty pending
    // error replaces the part after the dash.
    failures.push_back({bookingNumber, itemCode + u" - "_s + (pendingError.isEmpty() ? reason : pendingError)});
}

void AddRescheduleFailure(RescheduleFailures& failures, const clsReservation& line, const QString& reason,
                          const QString& pendingError)
{
    AddRescheduleFailure(failures, line.BookingNumber(), line.ItemCode(), reason, pendingError);
}

void ApplyScheduleToLine(std::int32_t bookingNumber, const ScheduleApplication& application,
                         RescheduleFailures& failures)
{
    // The look-up of a next-service row and its insert share the write lock, so that another
    // workstation cannot add the same row between them.
    db::TransactionGuard guard(CompanyConnection());
    clsReservation line;
    line.LoadFromId(bookingNumber);
    clsItem item;
    item.LoadFromId(line.ItemCode());
    // An item of another type is passed over without a failure entry, and the commit below then
    // has nothing to store. The same holds for a line refused by applyInGuard, except that it is
    // listed.
    if (item.ItemType() == u"Hygiene"_s)
        applyInGuard(line, item, application, failures);
    guard.commit();
}

RescheduleFailures RescheduleBySite(const QStringList& sites, std::int32_t branchId,
                                    const ScheduleApplication& application)
{
    // Item codes beginning with ZGR are left out here, whereas the run by item has neither this
    // test nor a branch condition.
    return runOver(u"SELECT BookingNumber, ItemCode FROM Bookings WHERE Status = 'L' AND SiteNumber = ? AND "
                   u"BranchID = ? AND ItemCode NOT LIKE 'ZGR%' ORDER BY ItemCode"_s,
                   sites, {Variant(branchId)}, application);
}

RescheduleFailures RescheduleByItem(const QStringList& itemCodes, const ScheduleApplication& application)
{
    return runOver(u"SELECT BookingNumber, ItemCode FROM Bookings WHERE Status = 'L' AND ItemCode = ? "
                   u"ORDER BY ItemCode"_s,
                   itemCodes, {}, application);
}

QString WriteRescheduleFailureList(const RescheduleFailures& failures)
{
    const QDateTime stamp = QDateTime::currentDateTime();
    // The fixed English locale keeps the month name in English whatever the workstation's regional
    // settings.
    const QLocale english(QLocale::English);
    QStringList out{u"<html>"_s, u"<body>"_s, u"<h2 align = 'center'>Hygiene Schedule Failure List</h2>"_s,
                    u"<h4 align='center'><font color = 'Blue'><font size = 1 face='Arial'>PRINTED DATE: "_s +
                        english.toString(stamp.date(), u"dd MMMM yyyy"_s).toUpper() +
                        u"&nbsp;&nbsp;&nbsp;&nbsp;TIME: "_s + TimeText(DateTime::fromQDateTime(stamp)).toUpper() +
                        u"</font></font></h4>"_s,
                    u"<table width = 60%  align = 'center'>"_s,
                    u"<tr><td colspan = 3 align = 'center' bgcolor = 'darkblue'><font size = 3 color = 'white'><b>"
                    u"The following Items failed to Re-Schedule</b><font></td></tr>"_s};
    const QString caption = Captions() ? Captions()->ReservationCaption() : u"Hire"_s;
    for (const RescheduleFailure& f : failures) {
        // The caption and the failure text are escaped, since an error description may contain
        // characters such as < or & that would break the table.
        out << u"<tr>"_s << u"<td width = 75><font size = 2>"_s + html(caption) + u"</font></td>"_s
            << u"<td width = 100><font size = 2>"_s + QString::number(f.bookingNumber) + u"</font></td>"_s
            << u"<td><font size = 2>"_s + html(f.text) + u"</font></td>"_s << u"</tr>"_s;
    }
    out << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    const QString path = WriteTempReport(out);
    OpenDocument(path);
    return path;
}

} // namespace qb
