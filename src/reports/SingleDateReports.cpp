/*
 * Writes gate lists, the restaurant diet list, the error log and the workstation log as lines of
 * HTML. The last function picks the writer by caption. Each writer runs a read-only query and,
 * when it finds no record, closes the recordset, tells the user and returns nothing. The gate
 * lists and logs share a framed page that is constructed, given its rows and then finished, in
 * that order. The diet list builds its own page, since it groups persons under their booking.
 */
#include "reports/SingleDateReports.h"

#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportPage.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The heading is written as HTML without escaping, which lets the filler column use a non-breaking
// space. Width and align go straight into the cell tags.
struct Column {
    QString heading;
    int width;
    QString align;
};

QString dateLiteral(const DateTime& d) { return u"#"_s + DateToText(d, false) + u"#"_s; }

std::int64_t dayNumber(const DateTime& d) { return static_cast<std::int64_t>(std::floor(d.toOle())); }

// A value as the workstation shows it; null writes nothing.
QString shown(const Variant& v)
{
    if (v.isNull())
        return {};
    // A date without a time shows as a date, a time without a day as a time, and a value with both
    // shows both: 0.75 is 18:00 on day 0, so only the time appears. Exactly 0 meets the first test
    // and shows as a date.
    if (v.isDate()) {
        const DateTime d = v.toDate();
        if (d.toOle() == std::floor(d.toOle()))
            return ReportPage::shortDate(d);
        if (std::floor(d.toOle()) == 0)
            return vbFormat(v, u"Long Time"_s);
        return vbFormat(v, u"General Date"_s);
    }
    return v.toString().trimmed();
}

// The first entry of the status table is taken as the cancelled one, and "C" steps in when its
// code is blank. The table must have at least one entry.
QString cancelledCode() { return StatusTable()[0].Code.isEmpty() ? u"C"_s : StatusTable()[0].Code; }

void notFound(const QString& text, const QString& title) { ui::prompts().msgBox(text, ui::vbInformation, title); }

// The framed page of the gate lists and the logs: headings, then one row per record with a rule after it.
class FramedPage {
public:
    // Headings and rows go into two separate tables, so the columns line up only because both take
    // their widths from m_columns. The title cells span 8, the seven columns of a log plus the
    // filler added here.
    FramedPage(const QString& title, const QString& heading, const DateTime& date, std::vector<Column> columns)
        : m_columns(std::move(columns))
    {
        // A filler column at the right. Callers pass no value for it, so row() writes a blank
        // there.
        m_columns.push_back({u"&nbsp;"_s, 150, u"left"_s});
        m_page << u"<html><head><title>"_s + ReportPage::esc(title) + u"</title></head>"_s
               << u"<body leftmargin='0' topmargin='0' marginwidth='0' marginheight='0'>"_s
               << u"<table width='100%' height='100%' border='0' cellpadding='0' cellspacing='0'><tr><td align='center' valign='top'>"_s
               << u"<table border='0' cellpadding='2' cellspacing='1'>"_s
               << u"<tr><td colspan='8' align='center'><h2><font face='MS Sans Serif' color='Blue' size='3'>"_s +
                      ReportPage::esc(heading) + u"</font></h2></td></tr>"_s
               << u"<tr><td colspan='8' align='center'><font face='MS Sans Serif' color='Blue' size='2'>Report Date - "_s +
                      ReportPage::shortDate(date) + u"</font><br><br><br></td></tr>"_s
               << u"<tr>"_s;
        for (const Column& c : m_columns)
            m_page << u"<td width='"_s + QString::number(c.width) + u"' align='"_s + c.align + u"'><b><font size='1'>"_s +
                          c.heading + u"</font></b></td>"_s;
        m_page << u"</tr>"_s << u"</table><br>"_s << u"<table border='0' cellpadding='2' cellspacing='1'>"_s;
    }
    // Values go to the columns by position; missing ones at the end become blank cells and surplus
    // ones are not written. Callers pass their own column count as ruleSpan, so the rule ends
    // before the filler.
    void row(const QStringList& values, int ruleSpan)
    {
        m_page << u"<tr>"_s;
        for (std::size_t i = 0; i < m_columns.size(); ++i) {
            const Column& c = m_columns[i];
            m_page << u"<td width='"_s + QString::number(c.width) + u"' align='"_s + c.align + u"'><font size='1'>"_s +
                          (i < static_cast<std::size_t>(values.size()) ? ReportPage::esc(values[static_cast<qsizetype>(i)]) : u"&nbsp;"_s) + u"</font></td>"_s;
        }
        m_page << u"</tr>"_s << u"<tr><td colspan='"_s + QString::number(ruleSpan) + u"'><hr></td></tr>"_s;
    }
    // Closes the row table, then the frame opened in the constructor. Call it once, after the last
    // row: a second call would add the closing tags again.
    QStringList finish()
    {
        m_page << u"</table>"_s << u"</td></tr></table>"_s << u"</body></html>"_s;
        return m_page.lines();
    }

private:
    std::vector<Column> m_columns;
    ReportPage m_page;
};

db::RecordsetPtr open(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly);
}

} // namespace

// Arrivals and departures differ only in the date column tested and in the message. Item codes
// starting with ZGR and cancelled bookings are left out.
std::optional<QStringList> WriteGateList(bool arrivals, const QString& caption, const DateTime& reportDate)
{
    const db::RecordsetPtr rs = open(
        u"SELECT BookingNumber, ItemCode, ClientCode, ClientDescription, UserDefined1, UserDefined2, ArrivalDate, ArrivalTime "_s
        u"FROM Bookings WHERE "_s +
        (arrivals ? u"ArrivalDate = "_s : u"DepartureDate = "_s) + dateLiteral(reportDate) +
        u" AND ItemCode NOT LIKE 'ZGR%' AND Status <> "_s + SqlString(cancelledCode()) + u" ORDER BY BookingNumber"_s);
    if (rs->eof()) {
        rs->close();
        notFound(arrivals ? u"No arrivals are scheduled for the specified period."_s
                          : u"No departures are scheduled for the specified period."_s,
                 u"No matches found"_s);
        return std::nullopt;
    }
    FramedPage page(caption, caption, reportDate,
                    {{u"NR."_s, 60, u"center"_s}, {u"ROOM NR."_s, 70, u"center"_s}, {u"CUSTOMER"_s, 250, u"left"_s},
                     {u"ARRIVAL TIME"_s, 100, u"center"_s}, {u"VEHICLE REG NR."_s, 110, u"left"_s},
                     {u"VEHICLE DESC"_s, 160, u"left"_s}});
    for (; !rs->eof(); rs->moveNext()) {
        const Variant time = rs->value(u"ArrivalTime"_s);
        page.row({shown(rs->value(u"BookingNumber"_s)), shown(rs->value(u"ItemCode"_s)),
                  shown(rs->value(u"ClientCode"_s)) + u" - "_s + shown(rs->value(u"ClientDescription"_s)),
                  time.isNull() ? QString() : vbFormat(time, u"Short Time"_s), shown(rs->value(u"UserDefined1"_s)),
                  shown(rs->value(u"UserDefined2"_s))},
                 6);
    }
    rs->close();
    return page.finish();
}

// The query finds bookings that cover the report date, with their FoodSchedule records; the loop
// then keeps the records for that day of the stay. If there are only records for other days, the
// page comes out with no blocks and totals of 0.
std::optional<QStringList> WriteRestaurantDietList(const DateTime& reportDate)
{
    // Ordered by booking within an item, so two bookings of one item on a change-over day each keep one block.
    const db::RecordsetPtr rs = open(
        u"SELECT Bookings.BookingNumber, Bookings.ItemCode, Bookings.ClientCode, Bookings.ClientDescription, "_s
        u"Bookings.ArrivalDate, Bookings.NumberOfRainday, FoodSchedule.PersonId, FoodSchedule.DayDiff, FoodSchedule.Breakfast, "_s
        u"FoodSchedule.Lunch, FoodSchedule.Dinner, FoodSchedule.Lunch_Pack, FoodSchedule.Notes FROM Bookings INNER JOIN "_s
        u"FoodSchedule ON Bookings.BookingNumber = FoodSchedule.BookingNumber_FK WHERE FoodSchedule.PersonId <> 0 AND "_s
        u"Bookings.ArrivalDate <= "_s +
        dateLiteral(reportDate) + u" AND Bookings.DepartureDate >= "_s + dateLiteral(reportDate) +
        u" AND Bookings.ItemCode NOT LIKE 'ZGR%' ORDER BY Bookings.ItemCode, Bookings.BookingNumber, FoodSchedule.PersonId"_s);
    if (rs->eof()) {
        rs->close();
        notFound(u"No Restaurant & Diet transactions found for "_s + vbFormat(Variant(reportDate), u"dd mmmm yyyy"_s) + u"."_s,
                 u"No bookings found"_s);
        return std::nullopt;
    }
    const QString table = u"<table width='650' border='0' cellpadding='2' cellspacing='1'>"_s;
    const QString font = u"<font face='MS Sans Serif' size='1'>"_s;
    ReportPage page;
    page << u"<html><head><title>Restaurant Diet Report</title></head><body>"_s << u"<center>"_s
         << u"<h2><font face='MS Sans Serif' color='Blue' size='3'>Restaurant &amp; Diet Report</font></h2>"_s
         << u"<font face='MS Sans Serif' color='Blue' size='2'>Report Date - "_s + ReportPage::shortDate(reportDate) +
                u"</font><br><br><br>"_s
         << u"<table width='650' height='100%' border='0'><tr><td valign='top'>"_s << table << u"<tr>"_s;
    // The widths add up to the table's 650. The person rows and the totals are tables of their own
    // that repeat them, so a change here must be made there too.
    for (const auto& [label, width] : {std::pair{"PERSON", 70}, {"BREAKFAST", 70}, {"LUNCH", 70}, {"DINNER", 70},
                                       {"LUNCH PACK", 100}, {"SPECIAL DIET NOTES", 270}})
        page << u"<td width='"_s + QString::number(width) + u"' align='center'><b>"_s + font + QString::fromLatin1(label) +
                    u"</font></b></td>"_s;
    page << u"</tr></table><br><br>"_s;

    const QString item = Captions() ? Captions()->ItemCaption().toUpper() : u"ITEM"_s;
    const QString customer = Captions() ? Captions()->CustomerCaption().toUpper() : u"CUSTOMER"_s;
    std::optional<std::int32_t> previous;
    std::int32_t person = 0;
    std::int32_t totals[4] = {};
    const auto box = [](const Variant& v, int width) {
        return u"<td width='"_s + QString::number(width) + u"' align='center'><input type='checkbox'"_s +
               (!v.isNull() && v.toBool() ? u" Checked"_s : QString()) + u"></td>"_s;
    };
    for (; !rs->eof(); rs->moveNext()) {
        // Fields are read by their position in the SELECT list, from 0 for BookingNumber to 12 for
        // Notes. A column added or moved there shifts the numbers used below.
        const auto at = [&](int n) { return rs->field(n).value(); };
        // The arrival day is day 0: an arrival on 10 March and a report for 12 March give 2, so
        // only records with DayDiff 2 go on.
        const std::int64_t dayOfStay = dayNumber(reportDate) - dayNumber(at(4).toDate());
        // Skipped before the counter and the previous number change, so records of other days do
        // not affect the person count.
        if (NzTyped(at(7), u"INTEGER"_s).toInt32() != dayOfStay)
            continue;
        const std::int32_t number = at(0).toInt32();
        // Booking numbers 501, 501, 502 give persons 1, 2, 1. The count relies on the query's
        // order, which keeps the records of a booking together.
        if (previous && *previous != number) {
            page << u"<br>"_s;
            person = 1;
        } else {
            person = previous ? person + 1 : 1;
        }
        previous = number;
        const QString code = shown(at(2));
        if (person == 1)
            page << table << u"<tr><td width='120'>"_s + font + u"<b>"_s + ReportPage::esc(item) + u" # "_s +
                                 ReportPage::esc(shown(at(1))) + u"</b></font></td>"_s
                 << u"<td width='80'>"_s + font + u"<b>RES # "_s + QString::number(number) + u"</b></font></td>"_s
                 << u"<td>"_s + font + u"<b>"_s + ReportPage::esc(customer) + u" : "_s +
                        ReportPage::esc(code + u" - "_s + GetCustomerDescription(code) + u" - ("_s + shown(at(3)) + u")"_s) +
                        u"</b></font></td></tr></table>"_s;
        // The number in NumberOfRainday decides who is an adult: with 2, the first two persons
        // printed are marked Adult and the third Child. The PersonId order in the query therefore
        // decides the marks.
        const std::int32_t adults = NzTyped(at(5), u"INTEGER"_s).toInt32();
        page << table << u"<tr>"_s
             << u"<td width='70' align='center'>"_s + font + shown(at(6)) + (person <= adults ? u" - Adult"_s : u" - Child"_s) +
                    u"</font></td>"_s
             << box(at(8), 70) << box(at(9), 70) << box(at(10), 70) << box(at(11), 100)
             << u"<td width='270' align='center'>"_s + ReportPage::esc(shown(at(12))) + u"</td>"_s << u"</tr></table>"_s;
        // Fields 8 to 11 are the four meal flags. A null one is not counted, matching its unticked
        // box.
        for (int m = 0; m < 4; ++m)
            if (!at(8 + m).isNull() && at(8 + m).toBool())
                ++totals[m];
    }
    rs->close();
    // The empty first cell puts the totals under the meal columns; lunch pack, at m = 3, has the
    // wider 100.
    page << u"<hr>"_s << table << u"<tr><td width='70'></td>"_s;
    for (int m = 0; m < 4; ++m)
        page << u"<td width='"_s + QString::number(m == 3 ? 100 : 70) + u"' align='center'>"_s + font +
                    QString::number(totals[m]) + u"</font></td>"_s;
    page << u"<td width='270'></td></tr></table>"_s << u"</td></tr></table>"_s << u"</center></body></html>"_s;
    return page.lines();
}

// The reference number and its type are joined into one cell, so the query's eight fields fill the
// seven named columns.
std::optional<QStringList> WriteErrorLog(const DateTime& reportDate)
{
    const db::RecordsetPtr rs = open(
        u"SELECT ID, ErrorDate, ErrorNumber, ReferenceNumber, ReferenceType, Description, InternalError, ErrorDescription "_s
        u"FROM ErrorLog WHERE ErrorDate = "_s +
        dateLiteral(reportDate) + u" ORDER BY ID"_s);
    if (rs->eof()) {
        rs->close();
        notFound(u"No Errors are logged for the specified period."_s, u"No matches found"_s);
        return std::nullopt;
    }
    FramedPage page(u"ERROR LOG"_s, u"Error Log"_s, reportDate,
                    {{u"ID"_s, 50, u"center"_s}, {u"ERROR DATE"_s, 60, u"center"_s}, {u"ERROR NR."_s, 70, u"center"_s},
                     {u"REFERENCE NR."_s, 230, u"left"_s}, {u"DESCRIPTION"_s, 100, u"center"_s},
                     {u"INTERNAL ERROR"_s, 100, u"left"_s}, {u"ERROR DESCRIPTION"_s, 150, u"left"_s}});
    for (; !rs->eof(); rs->moveNext())
        page.row({shown(rs->value(u"ID"_s)), shown(rs->value(u"ErrorDate"_s)), shown(rs->value(u"ErrorNumber"_s)),
                  shown(rs->value(u"ReferenceNumber"_s)) + u" - "_s + shown(rs->value(u"ReferenceType"_s)),
                  shown(rs->value(u"Description"_s)), shown(rs->value(u"InternalError"_s)),
                  shown(rs->value(u"ErrorDescription"_s))},
                 7);
    rs->close();
    return page.finish();
}

// The query has no date condition: it lists the whole RegionalSettings table, and today only fills
// the report date line of the page.
std::optional<QStringList> WriteWorkstationLog(const DateTime& today)
{
    const db::RecordsetPtr rs =
        open(u"SELECT ComputerName, DateFormat, Version, TimestampUpdate, UserID, Active FROM RegionalSettings ORDER BY Active"_s);
    if (rs->eof()) {
        rs->close();
        notFound(u"No Users logged at the moment."_s, u"No matches found"_s);
        return std::nullopt;
    }
    FramedPage page(u"WORKSTATION LOG"_s, u"Workstation Regional settings and Version Log"_s, today,
                    {{u"COMPUTER NAME"_s, 130, u"left"_s}, {u"DATE FORMAT"_s, 100, u"left"_s}, {u"VERSION"_s, 70, u"left"_s},
                     {u"DATE TIME"_s, 150, u"left"_s}, {u"USER ID"_s, 50, u"left"_s}, {u"STAFF MEMBER"_s, 160, u"left"_s},
                     {u"ACTIVE"_s, 100, u"left"_s}});
    for (; !rs->eof(); rs->moveNext()) {
        // A new object for each record, so no name can carry over from the one before.
        clsUser user;
        user.LoadFromId(NzTyped(rs->value(u"UserID"_s), u"INTEGER"_s).toInt32());
        const Variant active = rs->value(u"Active"_s);
        page.row({shown(rs->value(u"ComputerName"_s)), shown(rs->value(u"DateFormat"_s)), shown(rs->value(u"Version"_s)),
                  shown(rs->value(u"TimestampUpdate"_s)), shown(rs->value(u"UserID"_s)),
                  (user.FirstName() + u" "_s + user.LastName()).trimmed(),
                  !active.isNull() && active.toBool() ? u"Active"_s : u"Inactive"_s},
                 7);
    }
    rs->close();
    return page.finish();
}

// Captions are compared whole and case-sensitively. The gate list takes what is left, and only
// "Gate Arrival Report" makes it an arrivals list, so an unknown or reworded caption produces
// departures.
std::optional<QStringList> WriteSingleDateReport(const QString& caption, const DateTime& reportDate, const DateTime& today)
{
    if (caption == u"Restaurant & Diet Report"_s)
        return WriteRestaurantDietList(reportDate);
    if (caption == u"Error Log"_s)
        return WriteErrorLog(reportDate);
    if (caption == u"Workstation Log"_s)
        return WriteWorkstationLog(today);
    return WriteGateList(caption == u"Gate Arrival Report"_s, caption, reportDate);
}

} // namespace qb
