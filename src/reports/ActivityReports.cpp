/*
 * Turns the hire lines of one branch into start and end rows and prints them as an HTML page
 * grouped by day. Both reports share the same path: a rows function builds its own WHERE
 * condition, readRows splits each booking into up to two rows, the rows are sorted, and writePage
 * prints them. They differ in which bookings they select, in whether times keep their seconds and
 * in how ties are sorted. The sort must come before writePage, which starts a new day band
 * whenever the date changes.
 */
#include "reports/ActivityReports.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Null becomes empty text and outer blanks are removed, which lets joined drop address lines that
// hold only blanks.
QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString().trimmed();
}

DateTime date(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? DateTime() : v.toDate();
}

// Blank lines are skipped so that no stray commas appear: "12 Main Road", "" and "Town" give "12
// Main Road, Town".
QString joined(const db::RecordsetPtr& rs, std::initializer_list<int> lines)
{
    QStringList parts;
    for (int line : lines) {
        const QString part = text(rs, u"DeliveryAddress"_s + QString::number(line));
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(u", "_s);
}

// The text ends in WHERE, so a condition must always be appended.
const QString Columns =
    u"SELECT Bookings.BookingNumber, Bookings.ItemCode, Bookings.ClientDescription, Bookings.ArrivalDate, "
    u"Bookings.ArrivalTime, Bookings.DepartureDate, Bookings.DepartureTime, Bookings.DeliveryAddress1, "
    u"Bookings.DeliveryAddress2, Bookings.DeliveryAddress3, Bookings.DeliveryAddress4, Bookings.DeliveryAddress5, "
    u"Item.Description, Item.Registration FROM Bookings INNER JOIN Item ON Bookings.ItemCode = Item.Code WHERE "_s;

// Returns none, one or two rows for each booking, a start and an end, each only when its day is in
// the period. Each side is tested against one limit only, because the conditions passed in,
// together with a departure that does not precede its arrival, take care of the other. The rows
// come back in database order, and the callers sort them.
std::vector<ActivityRow> readRows(const QString& where, const ListReportOptions& o, bool toSecond)
{
    // An empty captions object stands in when none is loaded; it must live as long as the
    // reference c, so it is a local and not a temporary.
    const clsCaptions none;
    const clsCaptions& c = Captions() ? *Captions() : none;
    std::vector<ActivityRow> rows;
    const db::RecordsetPtr rs = OpenCompanyRecordset(Columns + where, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Without seconds 08:15:42 becomes 08:15, so rows of the same minute compare as equal and the
    // daily sort falls through to the booking number.
    const auto clip = [toSecond](const DateTime& t) {
        const QTime time = t.time();
        return toSecond ? time : QTime(time.hour(), time.minute());
    };
    for (; !rs->eof(); rs->moveNext()) {
        ActivityRow row;
        row.ClientDescription = text(rs, u"ClientDescription"_s);
        row.ReservationNum = rs->value(u"BookingNumber"_s).toInt64();
        row.ItemDescription = text(rs, u"Description"_s);
        // For other kinds of business Misc stays empty, and writePage leaves out its column by the
        // same test.
        if (BusinessType() == business::EquipmentHire)
            row.Misc = text(rs, u"ItemCode"_s);
        else if (BusinessType() == business::VehicleHire)
            row.Misc = text(rs, u"Registration"_s);
        const DateTime arrival = date(rs, u"ArrivalDate"_s);
        const DateTime departure = date(rs, u"DepartureDate"_s);
        // Only the days are compared, so a time of day in the stored value or in the period limits
        // has no effect.
        if (arrival.date() >= o.start.date()) {
            ActivityRow start = row;
            start.Date = DateTime::fromDate(arrival.date());
            start.Time = clip(date(rs, u"ArrivalTime"_s));
            start.Action = c.ActionStart();
            start.Address = joined(rs, {1, 2, 3});
            rows.push_back(start);
        }
        if (departure.date() <= o.end.date()) {
            ActivityRow end = row;
            end.Date = DateTime::fromDate(departure.date());
            end.Time = clip(date(rs, u"DepartureTime"_s));
            end.Action = c.ActionEnd();
            end.Address = joined(rs, {4, 5});
            rows.push_back(end);
        }
    }
    rs->close();
    return rows;
}

// The text begins with AND, so it must follow another condition.
QString common(const ListReportOptions& o)
{
    return u" AND Item.Branch = "_s + SqlNumber(o.branch) + u" AND Bookings.ItemCode NOT LIKE 'ZGR%'"_s;
}

// The label is inserted unescaped, so captions are escaped by the caller, whereas cell escapes its
// value itself.
QString headingCell(const QString& label, const QString& align)
{
    return u"<td align = '"_s + align + u"'><b><u><font size = 1 face = 'Arial'>"_s + label + u"</font></u></b></td>"_s;
}

QString cell(const QString& value, const QString& align = u"left"_s)
{
    return u"<td align = '"_s + align + u"'><font size = 1 face = 'Arial'>"_s + ReportPage::esc(value) +
           u"</font></td>"_s;
}

// The rows must already be sorted by day. With no rows the page still has its title, period and
// column headings. With timeText the time is printed as HH:mm:ss, otherwise in the regional
// format.
ReportPage writePage(const QString& title, const std::vector<ActivityRow>& rows, const ListReportOptions& o, bool timeText)
{
    const clsCaptions none;
    const clsCaptions& c = Captions() ? *Captions() : none;
    const QString actions = c.ActionStart().toUpper() + u"/"_s + c.ActionEnd().toUpper();
    // This flag must match the two heading cases below, or the row cells would not line up with
    // their headings.
    const bool misc = BusinessType() == business::EquipmentHire || BusinessType() == business::VehicleHire;
    ReportPage page;
    page << u"<html>"_s << u"<title>"_s + title + u"</title>"_s << u"<body>"_s
         << u"<h2 align = 'center'>"_s + title + u" - Branch "_s + ReportPage::esc(GetBranchName(o.branch)) + u"</h2>"_s
         << ReportPage::periodLine(u"<h3 align = 'center'><font color = 'Blue'>"_s, o.start, o.end, u"</font></h3>"_s)
         << ReportPage::printedLine(u"<h4 align = 'center'><font color = 'Blue'><font size = 1 face = 'Arial'>"_s,
                                    o.printed)
         << u"<table align = 'center' width = '100%' border = 0>"_s << u"<tr>"_s << headingCell(u"TIME"_s, u"left"_s)
         << headingCell(ReportPage::esc(actions), u"left"_s)
         << headingCell(ReportPage::esc(c.CustomerCaption().toUpper()), u"left"_s)
         << headingCell(u"HR NUM"_s, u"center"_s)
         << headingCell(ReportPage::esc(c.ItemCaption().toUpper()) + u" DESCRIPTION"_s, u"left"_s);
    if (BusinessType() == business::EquipmentHire)
        page << headingCell(ReportPage::esc(c.ItemCaption().toUpper()) + u" NUMBER"_s, u"center"_s);
    else if (BusinessType() == business::VehicleHire)
        page << headingCell(u"REGISTRATION"_s, u"center"_s);
    page << headingCell(ReportPage::esc(actions) + u" ADDRESS"_s, u"left"_s) << u"</tr>"_s;
    // An invalid date marks that no band has been written yet, so the first row always opens one.
    QDate band;
    for (const ActivityRow& r : rows) {
        if (!band.isValid() || r.Date.date() != band) {
            band = r.Date.date();
            page << ReportPage::spacerRow()
                 << u"<tr><td colspan = 2 bgcolor = 'DarkBlue' align = 'center'><b><font size = 3 face = 'Arial' "_s
                    u"color = 'White'>"_s +
                        vbFormat(Variant(r.Date), u"dd MMMM yyyy"_s) + u"</font></b></td></tr>"_s;
        }
        page << u"<tr>"_s
             << cell(timeText ? r.Time.toString(u"HH:mm:ss"_s) : regional().locale.toString(r.Time, regional().timeFormat))
             << cell(r.Action) << cell(r.ClientDescription) << cell(QString::number(r.ReservationNum), u"center"_s)
             << cell(r.ItemDescription);
        if (misc)
            page << cell(r.Misc, u"center"_s);
        page << cell(r.Address) << u"</tr>"_s;
    }
    page << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page;
}

} // namespace

std::vector<ActivityRow> DailyActivityRows(const ListReportOptions& o)
{
    // With no status ticked nothing can match, so no query is sent and the status list in the SQL
    // is never empty.
    if (!AnyStatusSelected(o.statuses))
        return {};
    // Selects bookings that overlap the period. For 10 to 12 March, a hire from 8 to 11 March is
    // read but gives only its end row, and one from 8 to 20 March gives no row at all.
    std::vector<ActivityRow> rows =
        readRows(u"Bookings.ArrivalDate <= "_s + SqlDate(o.end) + u" AND Bookings.DepartureDate >= "_s + SqlDate(o.start) +
                     common(o) + u" AND Bookings.Status IN ("_s + SelectedStatusList(o.statuses) + u")"_s,
                 o, false);
    // Both rows of a booking share its number, so if they fall in the same minute the stable sort
    // keeps the start ahead of the end, as readRows added them.
    std::stable_sort(rows.begin(), rows.end(), [](const ActivityRow& a, const ActivityRow& b) {
        if (a.Date.date() != b.Date.date())
            return a.Date.date() < b.Date.date();
        if (a.Time != b.Time)
            return a.Time < b.Time;
        return a.ReservationNum < b.ReservationNum;
    });
    return rows;
}

std::vector<ActivityRow> CurrentActivityRows(const ListReportOptions& o)
{
    // The statuses are picked by position, so reordering the status table would change what this
    // report selects.
    const StatusEntries& s = StatusTable();
    const QString from = SqlDate(o.start);
    const QString to = SqlDate(o.end);
    // The branch and item condition is repeated in both halves because they are joined by OR;
    // given once, it would restrict only one of them.
    std::vector<ActivityRow> rows = readRows(
        u"((Bookings.ArrivalDate >= "_s + from + u" AND Bookings.ArrivalDate <= "_s + to + common(o) +
            u" AND (Bookings.Status = "_s + SqlString(s[1].Code) + u" OR Bookings.Status = "_s + SqlString(s[2].Code) +
            u")) OR (Bookings.DepartureDate >= "_s + from + u" AND Bookings.DepartureDate <= "_s + to + common(o) +
            u" AND Bookings.Status = "_s + SqlString(s[3].Code) + u"))"_s,
        o, true);
    // Rows with the same day and time keep the order in which they were read.
    std::stable_sort(rows.begin(), rows.end(), [](const ActivityRow& a, const ActivityRow& b) {
        if (a.Date.date() != b.Date.date())
            return a.Date.date() < b.Date.date();
        return a.Time < b.Time;
    });
    return rows;
}

ReportPage DailyActivityReportPage(const ListReportOptions& options)
{
    return writePage(u"Daily Activity Report"_s, DailyActivityRows(options), options, false);
}

ReportPage CurrentActivityReportPage(const ListReportOptions& options)
{
    // The last argument matches the one given to readRows: this report keeps seconds and prints
    // them, while the daily one does neither.
    return writePage(u"Current Activity Report"_s, CurrentActivityRows(options), options, true);
}

} // namespace qb
