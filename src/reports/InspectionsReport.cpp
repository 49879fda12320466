/*
 * Builds an HTML page of the inspections scheduled between two dates, or gives nothing when the
 * query finds no row. One forward pass over a date-ordered recordset does the work: a row whose
 * month is later than the last one headed first writes a spacer and a heading row, then its own
 * three cells. The inner join to Item leaves out inspections whose item has no record, and no
 * branch condition is applied.
 */
#include "reports/InspectionsReport.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString heading(const QString& label)
{
    return u"<td align='center'><b><font size=2 color='White'>"_s + label + u"</font></b></td>"_s;
}

// Places the value in the markup as it stands, so callers escape it first; the same goes for
// heading.
QString cell(const QString& value) { return u"<td align='left'><font size=1 face='Arial'>"_s + value + u"</font></td>"_s; }

} // namespace

std::optional<ReportPage> InspectionsReportPage(const ListReportOptions& o)
{
    // Ordered by date: the month headings are written as the months change.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT InspectionsScheduled.*, Item.Description FROM InspectionsScheduled INNER JOIN Item ON "_s
        u"InspectionsScheduled.ItemCode = Item.Code WHERE ScheduledDate >= "_s + SqlDate(o.start) +
            u" AND ScheduledDate <= "_s + SqlDate(o.end) + u" ORDER BY ScheduledDate"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return std::nullopt;
    }
    const QString items = Captions() ? Captions()->ItemCaptionPlural() : QString();
    ReportPage page;
    page << u"<html>"_s << u"<title>Inspections Report</title>"_s << u"<body>"_s
         << u"<h2 align='center'>Inspections Report</h2>"_s
         << u"<h3 align='center'>From "_s + ReportPage::shortDate(o.start) + u" To "_s + ReportPage::shortDate(o.end) +
                u"</h3>"_s
         << ReportPage::printedLine(u"<h4 align='center'><font color='Blue' size=1 face='Arial'>"_s, o.printed)
         << u"<table align='center' width='70%' border=0 cellspacing=0>"_s << u"<tr bgcolor='darkblue' height=30>"_s
         << heading(ReportPage::esc(items.toUpper()) + u" CODE"_s) << heading(u"DESCRIPTION"_s)
         << heading(u"SCHEDULED DATE"_s) << u"</tr>"_s;
    int lastYear = 0;
    int lastMonth = 0;
    for (; !rs->eof(); rs->moveNext()) {
        const Variant scheduled = rs->value(u"ScheduledDate"_s);
        const DateTime when = scheduled.toDate();
        const int year = when.date().year();
        const int month = when.date().month();
        // Starting from zero, the first row gets a heading. The year is compared as well because
        // months wrap: after November 2023, January 2024 has the lower month (1 against 11) but
        // still opens a new group. The test only looks forward, so it relies on the query's
        // ascending order.
        if (year > lastYear || (year == lastYear && month > lastMonth)) {
            lastYear = year;
            lastMonth = month;
            page << ReportPage::spacerRow()
                 << u"<tr><td>&nbsp;</td><td align='center' bgcolor='darkblue'><b><font size = 2 color='White'>"_s +
                        ReportPage::esc(MonthYearText(when).toUpper()) + u"</b></font></td></tr>"_s;
        }
        page << u"<tr>"_s << cell(ReportPage::esc(rs->value(u"ItemCode"_s)))
             << cell(ReportPage::esc(rs->value(u"Description"_s)))
             << cell(ReportPage::esc(vbFormat(scheduled, u"General Date"_s))) << u"</tr>"_s;
    }
    rs->close();
    page << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page;
}

} // namespace qb
