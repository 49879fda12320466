/*
 * Builds the settlement discount page as HTML in one pass over the payment history. Records arrive
 * sorted by customer, so a change of code closes one customer's group with a sub-total, while
 * separate running sums are kept for the page. The helpers ahead of the main function shape cells,
 * amounts and total rows. An empty result ends the work before a page is made.
 */
#include "reports/SettlementDiscountReport.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString heading(const QString& label, const char* width)
{
    return u"<th align = 'center' bgcolor = 'darkblue' width = "_s + QLatin1String(width) +
           u"><font size = 2 color = 'white'>"_s + label + u"</font></th>"_s;
}

// The value goes in as ready HTML, so database text must pass through ReportPage::esc first, as
// the row code below does.
QString cell(const QString& align, const QString& value)
{
    return u"<td align = '"_s + align + u"'><font size = 1 face = 'Arial'>"_s + value + u"</font></td>"_s;
}

QString text(const Variant& v) { return NzTyped(v, NzType::String).toString(); }

QString dateText(const Variant& v) { return v.isNull() ? QString() : ReportPage::shortDate(v.toDate()); }

// A null amount counts as zero and leaves the totals unchanged.
Currency amount(const Variant& v) { return v.isNull() ? Currency() : v.toCurrency(); }

QString plain(Currency c) { return Variant(c).toString(); }

// The label spans the first five of the eight columns, which puts the three amounts under AMOUNT
// DUE, SETTLED AMOUNT and DIFFERENCE. A column added to the heading needs this span changed too.
QString totalRow(const char* colour, const char* label, Currency due, Currency paid, Currency difference)
{
    QString row = u"<tr bgcolor = '"_s + QLatin1String(colour) +
                  u"' height = '30'><td align = 'right' colspan = 5><font size = 2 color = 'white'>"_s +
                  QLatin1String(label) + u"  </font></td>"_s;
    for (const Currency c : {due, paid, difference})
        row += u"<td align = 'right'><font size = 2 color = 'white'>"_s + plain(c) + u"</font></td>"_s;
    return row + u"</tr>"_s;
}

} // namespace

std::optional<ReportPage> SettlementDiscountReportPage(const ListReportOptions& o)
{
    QString sql = u"SELECT * FROM SettlementDiscountPaymentHistory WHERE PaymentDate <= "_s + SqlDate(o.end) +
                  u" AND PaymentDate >= "_s + SqlDate(o.start);
    if (!o.code.isEmpty())
        sql += u" AND CustCode = "_s + SqlString(o.code);
    // The sub-totals depend on this order: unsorted, one customer's payments would be split over
    // several groups.
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql + u" ORDER BY CustCode"_s, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return std::nullopt;
    }
    ReportPage page;
    page << u"<html><title>Settlement Discount Reporting</title><body>"_s
            u"<h1 align='center'>Settlement Discount Reporting</font></h1>"_s
         << u"<h4 align = 'center'><font color = 'DarkBlue'><font size = 1 face ='Arial'>PRINTED DATE: "_s +
                vbFormat(Variant(o.printed), u"dd MMMM yyyy"_s) + u"&nbsp;&nbsp;&nbsp;&nbsp;TIME: "_s +
                vbFormat(Variant(o.printed), u"hh:mm:ss AM/PM"_s) + u"</font></font></h4>"_s
         << u"<table border='0' align = 'center' width = '90%' cellspacing = 2>"_s << u"<tr height = '30'>"_s
         << heading(u"CUSTOMER"_s, "30%") << heading(u"INVOICE NUM"_s, "10%")
         << heading(u"STATEMENT SENT DATE"_s, "10%") << heading(u"PAYMENT DATE"_s, "10%")
         << heading(u"SETTLED DISCOUNT %"_s, "10%") << heading(u"AMOUNT DUE"_s, "10%")
         << heading(u"SETTLED AMOUNT"_s, "10%") << heading(u"DIFFERENCE"_s, "10%") << u"</tr>"_s;
    QString current;
    // The value carries its own quotes because the row tag joins it in without any.
    QString colour = u"'White'"_s;
    Currency customerDue, customerPaid, pageDue, pagePaid, pageDifference;
    // The first record only sets the current customer. Otherwise its code would differ from the
    // empty starting value and print a zero sub-total at the top.
    bool first = true;
    for (; !rs->eof(); rs->moveNext()) {
        const QString customer = text(rs->value(u"CustCode"_s));
        if (first) {
            current = customer;
            first = false;
        }
        // With codes A, A, B the sub-total for A is written when B is read, and the sums and
        // shading start again before B's amounts are added.
        if (customer != current) {
            page << totalRow("green", "SUB TOTAL:", customerDue, customerPaid, customerDue - customerPaid);
            current = customer;
            customerDue = customerPaid = Currency();
            colour = u"'White'"_s;
        }
        // Flipped before use, so each customer's group opens with a LightGrey row.
        colour = colour == u"'White'"_s ? u"'LightGrey'"_s : u"'White'"_s;
        const Currency due = amount(rs->value(u"AmountDue"_s));
        const Currency paid = amount(rs->value(u"AmountPaid"_s));
        page << u"<tr bgcolor = "_s + colour + u" height = '30'>"_s
             << cell(u"left"_s, ReportPage::esc(customer + u" - "_s + GetCustomerDescription(customer)))
             << cell(u"center"_s, ReportPage::esc(rs->value(u"InvoiceNum"_s)))
             << cell(u"center"_s, dateText(rs->value(u"StatementDate"_s)))
             << cell(u"center"_s, dateText(rs->value(u"PaymentDate"_s)))
             << cell(u"right"_s, ReportPage::esc(rs->value(u"DiscountPerc"_s))) << cell(u"right"_s, plain(due))
             << cell(u"right"_s, plain(paid)) << cell(u"right"_s, plain(due - paid)) << u"</tr>"_s;
        customerDue += due;
        customerPaid += paid;
        pageDue += due;
        pagePaid += paid;
        pageDifference += due - paid;
    }
    rs->close();
    // No change of code follows the last customer, so its sub-total is written here.
    page << totalRow("green", "SUB TOTAL:", customerDue, customerPaid, customerDue - customerPaid)
         << totalRow("darkblue", "GRAND TOTAL:", pageDue, pagePaid, pageDifference) << u"</table></body></html>"_s;
    return page;
}

} // namespace qb
