/*
 * Builds a page of the bookings live on a given day in one branch, in a customer or a supplier
 * variant. The statuses gathered by IncludeStatus become the SQL list of StatusFilter; Page sets
 * the day and branch, has readRows fill m_rows from the database, and lays those rows out as HTML,
 * which GenerateReport shows. IncludeStatus has to come first, since a report without a usable
 * status gets headings but no rows.
 */
#include "reports/clsReportDailyStatus.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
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

// Reads a null field as an empty string, so a missing code or description leaves a blank on the
// page.
QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

QString shown(const Variant& v) { return v.isNull() ? QString() : ReportPage::esc(vbFormat(v, u"General Date"_s)); }

// The text goes in as given, so callers escape it first unless it is a fixed word or a number.
// Without an alignment the tag carries no align attribute.
QString head(const QString& label, const QString& align = {})
{
    return (align.isEmpty() ? u"<td>"_s : u"<td align = '"_s + align + u"'>"_s) + label + u"</td>"_s;
}

QString cell(const QString& value, const QString& align = {}) { return head(value, align); }

} // namespace

void clsReportDailyStatus::IncludeStatus(std::int16_t pintStatus)
{
    // The range is checked in StatusFilter, not here: adding 3, 3 and -1 stores 3 and -1, and the
    // filter then holds just the code of 3.
    if (std::find(m_statuses.begin(), m_statuses.end(), pintStatus) == m_statuses.end())
        m_statuses.push_back(pintStatus);
}

QString clsReportDailyStatus::StatusFilter() const
{
    QStringList codes;
    for (std::int16_t index : m_statuses)
        if (index >= 0 && index < StatusCount)
            codes << SqlString(StatusTable()[static_cast<std::size_t>(index)].Code);
    return codes.join(u", "_s);
}

void clsReportDailyStatus::readRows(bool supplier)
{
    m_rows.clear();
    const QString filter = StatusFilter();
    // An empty list would make the condition read IN (), which is not valid SQL, so the query is
    // skipped and m_rows stays empty.
    if (filter.isEmpty())
        return;
    const QString day = SqlDate(m_date);
    // Both date tests include their bounds: a booking dated 3 to 7 May is live on the 3rd and on
    // the 7th but not on the 8th. The inner join leaves out bookings whose item does not exist.
    // Sorting by group number first keeps the lines of one group together. OHDStatus and
    // Manufacturer are selected for the supplier variant and ClientCode for the other, so the loop
    // below must read them under the same condition.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Bookings.BookingNumber, Bookings.GroupNumber, Bookings.ItemCode, Bookings.QtyTotal, Bookings.Status, "_s +
            (supplier ? u"Bookings.OHDStatus, Item.Manufacturer"_s : u"Bookings.ClientCode"_s) +
            u", Bookings.ArrivalDate, Bookings.DepartureDate, Item.Description FROM Bookings INNER JOIN Item ON "_s
            u"Bookings.ItemCode = Item.Code WHERE Item.Branch = "_s +
            SqlNumber(m_branch) + u" AND Bookings.ArrivalDate <= "_s + day + u" AND Bookings.DepartureDate >= "_s + day +
            u" AND Bookings.ItemCode NOT LIKE 'ZGR%' AND Bookings.Status IN ("_s + filter +
            u") ORDER BY Bookings.GroupNumber, Bookings.ItemCode"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        Row row;
        row.ContractNumber = rs->value(u"GroupNumber"_s);
        row.BookingNumber = rs->value(u"BookingNumber"_s);
        row.DateOut = rs->value(u"ArrivalDate"_s);
        row.DateIn = rs->value(u"DepartureDate"_s);
        row.ItemCode = text(rs, u"ItemCode"_s);
        row.ItemDescription = text(rs, u"Description"_s);
        row.Quantity = static_cast<std::int16_t>(NzTyped(rs->value(u"QtyTotal"_s), u"INTEGER"_s).toInt32());
        row.StatusText = StatusText(text(rs, u"Status"_s));
        if (supplier) {
            row.OffHireStatusText = GetOffHireStatusText(NzTyped(rs->value(u"OHDStatus"_s), u"INTEGER"_s).toInt32());
            row.Party = NzTyped(rs->value(u"Manufacturer"_s), u"STRING"_s).toString();
        } else {
            // Looked up once per row while the outer recordset is still open. A client code
            // without a master record gives the fixed text, whereas a record with a null
            // description gives an empty party.
            const db::RecordsetPtr customer = OpenCompanyRecordset(
                u"SELECT Description FROM CustomerMaster WHERE Number = "_s + SqlString(text(rs, u"ClientCode"_s)),
                db::CursorType::ForwardOnly, db::LockType::ReadOnly);
            row.Party = customer->eof() ? u"Customer Not Found."_s : text(customer, u"Description"_s);
            customer->close();
        }
        m_rows.push_back(row);
    }
    rs->close();
}

std::optional<ReportPage> clsReportDailyStatus::Page(const DateTime& pdateStartDate, std::int32_t plngBranch,
                                                     std::int16_t pintReport, const DateTime& printed)
{
    // Checked before the members change, so a refused type leaves the date, branch and rows of an
    // earlier call as they were.
    if (pintReport != 11 && pintReport != 21)
        return std::nullopt;
    const bool supplier = pintReport == 21;
    // The time of day is dropped, so that a start given as 7 May 14:30 still matches a booking
    // dated to depart on 7 May.
    m_date = DateTime::fromDate(pdateStartDate.date());
    m_branch = plngBranch;
    readRows(supplier);

    const clsCaptions none;
    // Without loaded captions a default-constructed set stands in, so the headings can still be
    // built.
    const clsCaptions& c = Captions() ? *Captions() : none;
    // Upper-casing comes before escaping, so that it cannot alter the entities the escaping
    // produces.
    const QString itemWord = ReportPage::esc(c.ItemCaption().toUpper());
    ReportPage page;
    page << (supplier ? u"<html><head><title>Supplier Daily Status Report - Branch "_s
                      : u"<html><head><title>Daily Status Report - Branch "_s) +
                ReportPage::esc(GetBranchName(plngBranch)) + u"</title>"_s
         << u"<style type='text/css'>"_s
         << u"div.header1 {color: darkblue; font-size: 20px; font-weight: bold; padding: 10px;}"_s
         << u"div.header2 {color: darkblue; font-size: 14px; font-weight: bold; padding: 3px;}"_s
         << u"table {border: 1px solid darkblue;}"_s << u"table.Reservations {width: 100%;}"_s;
    if (!supplier)
        page << u"table.Categories {width: 50%;}"_s;
    page << u"table tr {font-size: 12px; vertical-align: top;}"_s
         << u"table tr#header {height: 30px; background: darkblue; color: white; font-weight: bold; font-size: 12px;}"_s
         << u"table td.total {color: darkblue; font-weight: bold; border-top: 1px solid darkblue;}"_s << u"</style>"_s
         << u"</head>"_s << u"<body>"_s
         << u"<h2 align = 'center'>Daily Status Report for the "_s + ReportPage::shortDate(m_date) + u"</h2>"_s
         << ReportPage::printedLine(u"<h4 align = 'center'><font color = 'DarkBlue'><font size = 1 face = 'Arial'>"_s,
                                    printed)
         << u"<br>"_s
         << u"<table class = 'Reservations' align = 'center' cellpadding = 6 cellspacing = 0 border = '0' width = 100%>"_s
         << u"<tr height = 30 id='header'>"_s;
    // Both variants have nine columns: the supplier page has three here, five shared ones and the
    // off-hire status; the customer page has four here and the five shared ones. The row loop
    // below has to write its cells in the same order.
    if (supplier)
        page << head(u"HIRE ITEM"_s, u"left"_s) << head(u"QTY"_s, u"center"_s) << head(u"SUPPLIER"_s, u"left"_s);
    else
        page << head(itemWord + u" CODE"_s, u"left"_s) << head(itemWord + u" DESC"_s, u"left"_s)
             << head(u"QTY"_s, u"center"_s) << head(ReportPage::esc(c.CustomerCaption().toUpper()), u"left"_s);
    page << head(u"VOL NUM"_s, u"left"_s) << head(u"HIRE NUM"_s, u"center"_s) << head(u"DATE OUT"_s, u"left"_s)
         << head(u"DATE IN"_s, u"left"_s) << head(u"STATUS"_s, u"left"_s);
    if (supplier)
        page << head(u"OHD STATUS"_s, u"left"_s);
    page << u"</tr>"_s;
    for (const Row& r : m_rows) {
        page << u"<tr>"_s;
        if (supplier)
            page << cell(ReportPage::esc(r.ItemCode + u" - "_s + r.ItemDescription), u"left"_s)
                 << cell(QString::number(r.Quantity)) << cell(ReportPage::esc(r.Party));
        else
            page << cell(ReportPage::esc(r.ItemCode), u"left"_s) << cell(ReportPage::esc(r.ItemDescription))
                 << cell(QString::number(r.Quantity)) << cell(ReportPage::esc(r.Party));
        // VOL NUM shows the group number, held in ContractNumber, and HIRE NUM the booking number.
        page << cell(ReportPage::esc(r.ContractNumber), u"center"_s) << cell(ReportPage::esc(r.BookingNumber), u"center"_s)
             << cell(shown(r.DateOut), u"left"_s) << cell(shown(r.DateIn), u"left"_s)
             << cell(ReportPage::esc(r.StatusText), u"left"_s);
        if (supplier)
            page << cell(ReportPage::esc(r.OffHireStatusText), u"left"_s);
        page << u"</tr>"_s;
    }
    page << u"</table>"_s << u"</body></html>"_s;
    return page;
}

void clsReportDailyStatus::GenerateReport(const DateTime& pdateStartDate, std::int32_t plngBranch, std::int16_t pintReport)
{
    if (const auto page = Page(pdateStartDate, plngBranch, pintReport, clock::now()))
        page->show();
}

} // namespace qb
