/*
 * Builds the overdue page in two passes. The first query collects the item codes of late bookings
 * into a set, and the second walks the items in code order and prints only those found in the set.
 * For each printed item a further query looks up its next booking after the period. The pieces are
 * appended to one ReportPage, which goes back to the caller; nothing is written to disk or opened
 * here.
 */
#include "reports/OverdueReport.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A Null field becomes an empty string, so callers can fold or trim the result without a test.
QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

QString heading(const QString& label)
{
    return u"<td align = 'center'><b><FONT face='Arial' font size = 1 color = 'White'>"_s + label + u"</font></b></td>"_s;
}

// The value goes in as markup, which lets "&nbsp;" through; text from the database has to pass
// through ReportPage::esc first.
QString cell(const QString& value)
{
    return u"<td align = 'center'><font size = 1 face = 'Arial'>"_s + value + u"</font></td>"_s;
}

} // namespace

ReportPage OverdueReportPage(const ListReportOptions& o)
{
    // Midnight of the printing day: the date is compared with DepartureDate and the time of day
    // separately with DepartureTime.
    const DateTime today = DateTime::fromDate(o.printed.date());
    // Codes compare without regard to case, as LIKE does.
    QSet<QString> overdue;
    {
        // Printed on 10 June at 14:30, a departure on 9 June counts at whatever time, one on 10
        // June at 14:00 counts, and one at 15:00 does not.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT ItemCode FROM Bookings WHERE Status <> "_s + SqlString(StatusTable()[3].Code) +
                u" AND (DepartureDate < "_s + SqlDate(today) + u" OR (DepartureDate = "_s + SqlDate(today) +
                u" AND DepartureTime <= #"_s + TimeText(o.printed) + u"#)) AND Invoiced = False"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            overdue.insert(text(rs, u"ItemCode"_s).toCaseFolded());
        rs->close();
    }
    // Decides the two extra columns in both the heading row and the item rows, so the two tests
    // must stay the same.
    const bool vehicles = BusinessType() == business::VehicleHire;
    const QString itemWord = Captions() ? Captions()->ItemCaption() : QString();
    ReportPage page;
    page << u"<html>"_s << u"<title>Overdue Report</title>"_s << u"<body>"_s
         << u"<h2 align = 'center'>Overdue Report</h2>"_s
         << ReportPage::periodLine(u"<h3 align = 'center'>"_s, o.start, o.end)
         << ReportPage::printedLine(u"<h4 align='center'><font color = 'Blue'><font size = 1 face='Arial'>"_s, o.printed)
         << u"<table align = 'center' width = '90%' border = 0 cellspacing = 0>"_s
         << u"<tr bgcolor = 'darkblue' height = 30>"_s << heading(ReportPage::esc(itemWord.toUpper()) + u" CODE"_s)
         << heading(u"DESCRIPTION"_s);
    if (vehicles)
        page << heading(u"REGISTRATION NO"_s) << heading(u"MANUFACTURER"_s);
    page << heading(u"NEXT RES START DATE"_s) << heading(u"NEXT RES START TIME"_s) << u"</tr>"_s;

    const db::RecordsetPtr items = OpenCompanyRecordset(
        u"SELECT Code, Description, Registration, Manufacturer FROM Item WHERE SubhireItem = False AND "_s
        u"ShowOnGrid = True ORDER BY Code"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !items->eof(); items->moveNext()) {
        // Kept untrimmed for the set test and the next-booking query; only the printed copy is
        // trimmed.
        const QString code = text(items, u"Code"_s);
        if (!overdue.contains(code.toCaseFolded()))
            continue;
        page << u"<tr>"_s << cell(ReportPage::esc(code.trimmed())) << cell(ReportPage::esc(text(items, u"Description"_s).trimmed()));
        if (vehicles)
            page << cell(ReportPage::esc(NzTyped(items->value(u"Registration"_s), u"STRING"_s)))
                 << cell(ReportPage::esc(NzTyped(items->value(u"Manufacturer"_s), u"STRING"_s)));
        // Runs once per printed item; the sort puts the earliest arrival in the single row asked
        // for.
        const db::RecordsetPtr next = OpenCompanyRecordset(
            u"SELECT TOP 1 ArrivalDate, ArrivalTime FROM Bookings WHERE ItemCode LIKE '"_s + SqlLikeKey(code) +
                u"' AND ArrivalDate > "_s + SqlDate(o.end) + u" ORDER BY ArrivalDate, ArrivalTime"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // With no later booking the two cells are still written, so the row keeps its column
        // count.
        if (next->eof())
            page << cell(u"&nbsp;"_s) << cell(u"&nbsp;"_s);
        else
            page << cell(vbFormat(next->value(u"ArrivalDate"_s), u"dd MMMM yyyy"_s))
                 << cell(vbFormat(next->value(u"ArrivalTime"_s), u"hh:mm:ss AMPM"_s));
        next->close();
        page << u"</tr>"_s;
    }
    items->close();
    page << u"</table></body></html>"_s;
    return page;
}

} // namespace qb
