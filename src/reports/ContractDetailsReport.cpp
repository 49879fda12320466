/*
 * Turns the chosen period, statuses and sort entry into one query on Groups and lays the rows out
 * as a shaded table with a closing total. The invoice totals are not in the query: one contract
 * object is pointed at each row's number in turn and asked for its total, which is printed and
 * added up. An empty result ends the work before any page is begun, so the caller can tell it from
 * a page.
 */
#include "reports/ContractDetailsReport.h"

#include "contracts/clsGroupReservation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"
#include "reports/DarkBluePage.h"
#include "reports/ListWindowLookups.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString heading(const QString& label, const char* width)
{
    return u"<th align = 'center' bgcolor = 'darkblue' width = "_s + QLatin1String(width) +
           u"><font size = 2 color = 'white'>"_s + label + u"</font></th>"_s;
}

// The value is written as it stands, so callers escape any text from the database before passing
// it.
QString cell(const QString& shade, const QString& align, const QString& value)
{
    return u"<td bgcolor = '"_s + shade + u"' align = '"_s + align + u"'><font size = 1 face = 'Arial'>"_s + value +
           u"</font></td>"_s;
}

QString text(const Variant& v) { return NzTyped(v, NzType::String).toString(); }

// A null date is caught before toDate and prints as an empty cell.
QString dateText(const Variant& v) { return v.isNull() ? QString() : ReportPage::shortDate(v.toDate()); }

} // namespace

// The result is joined into the SQL as it is, and this lookup keeps the window's text out of it:
// only column names from the fixed list, or Number, are returned. The match is exact, so
// "Invoice#" gives InvoiceNum while "invoice#" gives Number.
QString ContractDetailsSortColumn(const QString& sortText)
{
    static const QList<std::pair<QString, QString>> columns = {
        {u"Volume"_s, u"Number"_s},         {u"Customer"_s, u"ClientCode"_s}, {u"Site"_s, u"SiteDescription"_s},
        {u"Start Date"_s, u"DateStart"_s},  {u"End Date"_s, u"DateEnd"_s},   {u"Status"_s, u"Status"_s},
        {u"Invoice#"_s, u"InvoiceNum"_s}};
    for (const auto& [entry, column] : columns)
        if (entry == sortText)
            return column;
    return u"Number"_s;
}

std::optional<ReportPage> ContractDetailsReportPage(const ListReportOptions& o, std::int32_t userBranch)
{
    // Both date tests must hold, so a contract running past either end of the period is left out.
    // The status list fills an IN clause, which needs at least one entry to be valid SQL.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Number, ClientCode, SiteNumber, SiteDescription, DateStart, DateEnd, Status, InvoiceNum FROM Groups "_s
        u"WHERE BranchID = "_s + SqlNumber(userBranch) + u" AND DateStart >= "_s + SqlDate(o.start) +
            u" AND DateEnd <= "_s + SqlDate(o.end) + u" AND Status IN ("_s + SelectedStatusList(o.statuses) +
            u") ORDER BY "_s + ContractDetailsSortColumn(o.sortText),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Testing for the end does not move the forward-only cursor, so the loop below still begins at
    // the first record.
    if (rs->eof()) {
        rs->close();
        return std::nullopt;
    }
    ReportPage page;
    // Nine headings whose widths add up to 100 percent; the cells in the loop follow the same
    // order.
    page << u"<html><title>Contract Details</title><body>"_s
            u"<h1 align='center'><font color='DarkBlue'>Contract Details</font></h1>"_s
         << DarkBluePrintedLine(o.printed)
         << u"<table border='0' align = 'center' width = '90%' cellspacing = 2>"_s << u"<tr>"_s
         << heading(u"VOLUME"_s, "8%") << heading(u"CUSTOMER DESCRIPTION"_s, "22%") << heading(u"SITE"_s, "8%")
         << heading(u"SITE DESCRIPTION"_s, "22%") << heading(u"START DATE"_s, "8%") << heading(u"END DATE"_s, "8%")
         << heading(u"STATUS"_s, "8%") << heading(u"INVOICE#"_s, "8%") << heading(u"CONTRACT TOTAL"_s, "8%")
         << u"</tr>"_s << u"<tr></tr><tr></tr><tr></tr>"_s;
    Currency grandTotal;
    bool white = false;
    clsGroupReservation contract;
    for (; !rs->eof(); rs->moveNext()) {
        const std::int32_t number = rs->value(u"Number"_s).toInt32();
        // The number must be set before the total is asked for, since the same object serves every
        // row.
        contract.setNumber(number);
        const Currency total = contract.GetInvoiceInclTotal();
        const QString shade = white ? u"white"_s : u"lightgrey"_s;
        page << u"<tr>"_s << cell(shade, u"center"_s, QString::number(number))
             << cell(shade, u"left"_s, ReportPage::esc(GetCustomerDescription(text(rs->value(u"ClientCode"_s)))))
             << cell(shade, u"center"_s, ReportPage::esc(rs->value(u"SiteNumber"_s)))
             << cell(shade, u"left"_s, ReportPage::esc(rs->value(u"SiteDescription"_s)))
             << cell(shade, u"center"_s, dateText(rs->value(u"DateStart"_s)))
             << cell(shade, u"center"_s, dateText(rs->value(u"DateEnd"_s)))
             << cell(shade, u"center"_s, ReportPage::esc(StatusText(text(rs->value(u"Status"_s)))))
             << cell(shade, u"center"_s, ReportPage::esc(text(rs->value(u"InvoiceNum"_s))))
             << cell(shade, u"right"_s, ReportPage::money(total)) << u"</tr>"_s;
        grandTotal += total;
        // Flipped once per contract, so the shades alternate, starting with light grey.
        white = !white;
    }
    rs->close();
    // The total row fills the same nine columns: five blank cells, then the label and the amount
    // across two each.
    page << u"<tr>"_s + QString(u"<td></td>"_s).repeated(7) + u"</tr>"_s << u"<tr></tr><tr></tr><tr></tr>"_s
         << u"<tr>"_s + QString(u"<td></td>"_s).repeated(5) +
                u"<td align = 'right' colspan = 2><font size = 2 face = 'Arial'><b>GRAND TOTAL:<b></font></td>"_s
                u"<td align = 'right' colspan = 2><font size = 2 face = 'Arial'><b>R"_s +
                ReportPage::money(grandTotal) + u"</b></font></td></tr>"_s
         << u"</table></body></html>"_s;
    return page;
}

} // namespace qb
