/*
 * Gathers the bookings on rent into audit lines, completes them from the customer list and renders
 * them as an HTML table. m_lines carries the data between the steps: LoadTenants refills it from
 * one grouped query, LoadCustomerDetails adds name, telephone and balance by customer code, and
 * Page turns it into text without changing it. GenerateReport runs the steps in that order and
 * opens the page; a caller using Page directly has to run both loads first.
 */
#include "reports/clsReportTenantAudit.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "customers/collCustomers.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"
#include "reports/ReportPage.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Takes the caption getter as a member pointer, so the check for missing captions stands in one
// place. Without captions the word is empty and the headings lose just that word.
QString word(const QString& (clsCaptions::*get)() const)
{
    const clsCaptions* c = Captions().get();
    return c ? (c->*get)() : QString();
}

QString money(Currency amount) { return ReportPage::esc(vbFormat(Variant(amount), u"Currency"_s)); }

} // namespace

bool clsReportTenantAudit::GenerateReport()
{
    // The order matters, because the second step fills in only lines the first has stored. When
    // there are none, the two later steps return at once and the result is false.
    LoadTenants();
    LoadCustomerDetails();
    WriteReport();
    return !m_lines.empty();
}

void clsReportTenantAudit::LoadTenants()
{
    m_lines.clear();
    // Codes are joined with "=": a code holding "%" or "_" matches only itself.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT b.ClientCode AS CustomerCode, b.ItemCode AS ItemCode, b.ItemPrice, "_s
        u"i.Description AS ItemDescription, p.IdNumber AS DefaultOccupantIdNumber, "_s
        u"p.EmployerName AS DefaultOccupantEmployer, p.EmployerTel AS DefaultOccupantEmployerTel, "_s
        u"COUNT(o.ID) AS NumberOfOccupants, SUM(o.Salary) AS OccupantSalaryTotal "_s
        u"FROM ((((Bookings b INNER JOIN Item i ON b.ItemCode = i.Code) "_s
        u"LEFT JOIN CustomerDetails cd ON cd.CustCode = b.ClientCode) "_s
        u"LEFT JOIN Persons p ON p.ID = cd.DefaultPersonId) "_s
        u"LEFT JOIN Persons o ON o.CustCode = b.ClientCode) "_s
        u"WHERE b.Status = 'L' "_s
        u"GROUP BY b.ClientCode, b.ItemCode, b.ItemPrice, i.Description, p.IdNumber, p.EmployerName, p.EmployerTel "_s
        u"ORDER BY b.ClientCode, b.ItemCode, b.ItemPrice"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // The left joins return null where no person matches; this turns such fields into empty text.
    const auto text = [&rs](const char* name) { return NzTyped(rs->value(QLatin1String(name)), u"STRING"_s).toString(); };
    for (; !rs->eof(); rs->moveNext()) {
        TenantAuditLine line;
        // A null code or price reads as empty text and zero rather than stopping the audit.
        line.CustomerCode = text("CustomerCode");
        line.ItemCode = text("ItemCode");
        line.ItemPrice = NzTyped(rs->value(u"ItemPrice"_s), u"CURRENCY"_s).toCurrency();
        line.ItemDescription = text("ItemDescription");
        line.DefaultOccupantIdNumber = text("DefaultOccupantIdNumber");
        line.DefaultOccupantEmployer = text("DefaultOccupantEmployer");
        line.DefaultOccupantEmployerTel = text("DefaultOccupantEmployerTel");
        line.NumberOfOccupants = NzTyped(rs->value(u"NumberOfOccupants"_s), u"INTEGER"_s).toInt32();
        // SUM over no occupants, or over salaries that are all null, is null and is stored as
        // zero.
        line.OccupantSalaryTotal = NzTyped(rs->value(u"OccupantSalaryTotal"_s), u"CURRENCY"_s).toCurrency();
        m_lines.push_back(line);
    }
    rs->close();
}

void clsReportTenantAudit::LoadCustomerDetails()
{
    // With no lines to complete, loading the whole customer list would be wasted work.
    if (m_lines.empty())
        return;
    collCustomers customers;
    customers.LoadAllCustomers();
    for (TenantAuditLine& line : m_lines) {
        // The list is loaded once and searched per line, so a customer with several items gets the
        // same details on each. A code that finds no customer keeps its line, with blank name and
        // telephone and a zero balance.
        const auto c = customers.GetCustomer(line.CustomerCode);
        line.CustomerDescription = c ? c->Description() : QString();
        line.Telephone = c ? c->Telephone() : QString();
        line.Balance = c ? c->CurrentBalance() : Currency();
    }
}

// Works from m_lines as it stands; with no lines it still returns a complete page holding just the
// headings.
QStringList clsReportTenantAudit::Page() const
{
    const QString customer = ReportPage::esc(word(&clsCaptions::CustomerCaption));
    const QString customerUpper = customer.toUpper();
    const QString itemUpper = ReportPage::esc(word(&clsCaptions::ItemCaption)).toUpper();
    ReportPage page;
    page << u"<html><head><title>"_s + customer + u" Audit Report</title>"_s << u"<style type='text/css'>"_s
         << u"div.header1 {color: darkblue; font-size: 20px; font-weight: bold; padding: 10px;}"_s
         << u"div.header2 {color: darkblue; font-size: 14px; font-weight: bold; padding: 3px;}"_s
         << u"table {border: 1px solid darkblue;}"_s << u"table.Reservations {width: 100%;}"_s
         << u"table tr {font-size: 12px; vertical-align: top;}"_s
         << u"table tr#header {height: 30px; background: darkblue; color: white; font-weight: bold; font-size: 12px;}"_s
         << u"table td.total {color: darkblue; font-weight: bold; border-top: 1px solid darkblue;}"_s << u"</style>"_s
         << u"</head>"_s << u"<body>"_s << u"<h2 align = 'center'>"_s + customer + u" Audit Report</h2>"_s << u"<br>"_s
         << u"<table class = 'Reservations' align = 'center' cellpadding = 6 cellspacing = 0 border = '0' width = 100%>"_s
         << u"<tr height = 30 id='header'>"_s << u"<td align = 'left'>"_s + customerUpper + u" CODE</td>"_s
         << u"<td align = 'left'>"_s + customerUpper + u" DESC</td>"_s << u"<td align = 'left'>TEL</td>"_s
         << u"<td align = 'left'>ID NUMBER</td>"_s << u"<td align = 'left'>EMPLOYER</td>"_s
         << u"<td align = 'left'>EMPLOYER TEL</td>"_s << u"<td align = 'left'>"_s + itemUpper + u" CODE</td>"_s
         << u"<td align = 'left'>"_s + itemUpper + u" DESC</td>"_s << u"<td align = 'left'>RENTAL</td>"_s
         << u"<td align = 'right'>OCCUPANTS</td>"_s << u"<td align = 'right'>HOUSEHOLD SAL</td>"_s
         << u"<td align = 'right'>BALANCE</td>"_s << u"</tr>"_s;
    const auto left = [](const QString& v) { return u"<td align = 'left'>"_s + ReportPage::esc(v) + u"</td>"_s; };
    // Each row writes twelve cells in the order of the twelve headings above, so a column added in
    // one place must be added in the other. Database text is escaped on the way in, by the left
    // helper or directly.
    for (const TenantAuditLine& l : m_lines)
        page << u"<tr><td align = 'left'>"_s + ReportPage::esc(l.CustomerCode) + u"</td>"_s << left(l.CustomerDescription)
             << left(l.Telephone) << left(l.DefaultOccupantIdNumber) << left(l.DefaultOccupantEmployer)
             << left(l.DefaultOccupantEmployerTel) << left(l.ItemCode) << left(l.ItemDescription)
             << u"<td align = 'left'>"_s + money(l.ItemPrice) + u"</td>"_s
             << u"<td align = 'right'>"_s + QString::number(l.NumberOfOccupants) + u"</td>"_s
             << u"<td align = 'right'>"_s + money(l.OccupantSalaryTotal) + u"</td>"_s
             << u"<td align = 'right'>"_s + money(l.Balance) + u"</td></tr>"_s;
    page << u"</table>"_s << u"</body></html>"_s;
    return page.lines();
}

void clsReportTenantAudit::WriteReport() const
{
    // Keeps an empty audit from leaving a temporary report behind or opening a document, in step
    // with the false GenerateReport returns.
    if (m_lines.empty())
        return;
    OpenDocument(WriteTempReport(Page()));
}

} // namespace qb
