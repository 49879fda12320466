/*
 * Lists the unallocated customer receipts of a period as an HTML table with a grand total. One
 * query reads all the funds of the period into memory, and the loop over the customer collection
 * then picks out each customer's rows. The order of customers thus follows the collection, while
 * the order within a customer follows the query. The headings are written before the query runs
 * and the total after it, so a page comes back even when there are no funds.
 */
#include "reports/UnallocatedFundsReport.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "customers/collCustomers.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Currency.h"
#include "platform/types/VbFormat.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// One row copied out of the recordset, so that the recordset can be closed before the rows are
// scanned again for each customer.
struct Fund {
    // Holds the customer's code, not a receipt number: it is matched with the customer's Id and
    // used to look up the description.
    QString number;
    Currency amount;
    QString documentNum;
    // Stays a default DateTime when the database holds no date.
    DateTime paymentDate;
};

// The text goes in as markup, so the caller escapes the customer word before passing it.
QString header(const QString& align, int width, const QString& text)
{
    return u"<th align='"_s + align + u"' bgcolor='darkblue' width='"_s + QString::number(width) +
           u"'><font color='white'><b>"_s + text + u"</b></font></th>"_s;
}

} // namespace

ReportPage UnallocatedFundsReport(const collCustomers& customers, const UnallocatedFundsRequest& r)
{
    ReportPage page;
    page << u"<html>"_s << u"<head><title>Customer Unallocated Funds</title></head>"_s << u"<body>"_s
         << u"<table border='0' width='650'>"_s
         << u"<tr><td align = 'center'><font size = 4 face='Arial'>Customer Unallocated Funds</font></td></tr>"_s;
    page << u"<tr><td align = 'center'><font size = 1 face='Arial'>FOR THE PERIOD FROM "_s + ReportPage::shortDate(r.From) +
                u" TO "_s + ReportPage::shortDate(r.To) + u"</font><br><br></td></tr>"_s;
    page << u"<tr><td align = 'center'><font color = 'Blue' size = 1 face='Arial'>PRINTED DATE AND TIME: "_s +
                vbFormat(Variant(r.PrintedAt), u"dd MMMM yyyy"_s).toUpper() + u" "_s +
                regional().locale.toString(r.PrintedAt.time(), regional().timeFormat).toUpper() + u"</font></td></tr>"_s;
    page << u"</table>"_s << u"<table border='0' width='650'>"_s << u"<tr>"_s
         << header(u"left"_s, 350, ReportPage::esc(r.CustomerWord)) << header(u"left"_s, 100, u"Doc Number"_s)
         << header(u"left"_s, 100, u"Payment Date"_s) << header(u"right"_s, 100, u"Amount"_s) << u"</tr>"_s;

    std::vector<Fund> funds;
    {
        // The time of day is dropped from both bounds, so a From of 15:00 still takes in a payment
        // stored at midnight of that day. A SortIndex other than 1 falls back to the document
        // number, and only these two fixed column names can enter the SQL.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT CustomerUnallocatedFunds.Number, CustomerUnallocatedFunds.Amount, TransactionHeader.DocumentNum, "
            u"TransactionHeader.PaymentDate FROM CustomerUnallocatedFunds INNER JOIN TransactionHeader ON "
            u"CustomerUnallocatedFunds.TransactionId = TransactionHeader.Id WHERE TransactionHeader.PaymentDate >= ? "
            u"AND TransactionHeader.PaymentDate <= ? ORDER BY CustomerUnallocatedFunds.Number, "_s +
                (r.SortIndex == 1 ? u"CustomerUnallocatedFunds.Amount"_s : u"TransactionHeader.DocumentNum"_s),
            {Variant(DateTime::fromDate(r.From.date())), Variant(DateTime::fromDate(r.To.date()))},
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            funds.push_back({fields::readPlain(rs->field(0).value()), fields::readMoney(rs->field(1).value()),
                             fields::readPlain(rs->field(2).value()),
                             rs->field(3).value().isNull() ? DateTime() : rs->field(3).value().toDate()});
        rs->close();
    }

    Currency total;
    // The collection counts from 1. With no funds loaded the loop ends at once, as no customer
    // could have a row.
    for (std::int32_t i = 1; i <= customers.Count() && !funds.empty(); ++i) {
        const QString code = customers.Item(Variant(i))->Id();
        // The code is a key: the customer's own rows only, letter case ignored as the database does.
        std::vector<const Fund*> own;
        Currency subtotal;
        for (const Fund& f : funds)
            if (f.number.compare(code, Qt::CaseInsensitive) == 0) {
                // Pointers into funds stay valid because the vector no longer grows once the query
                // has been read.
                own.push_back(&f);
                subtotal += f.amount;
            }
        // Adding before the test below is harmless: a customer left out has no rows or a subtotal
        // of zero. Receipts of 500 and -500, for example, are hidden under OnlyBalances and change
        // nothing in the total. Funds of customers outside the collection are not counted.
        total += subtotal;
        if (own.empty() || (r.OnlyBalances && subtotal == Currency()))
            continue;
        for (const Fund* f : own)
            page << u"<tr>"_s
                 << u"<td align='left'>"_s + ReportPage::esc(f->number + u" - "_s + GetCustomerDescription(f->number)) +
                        u"</td>"_s
                 << u"<td align='left'>"_s + ReportPage::esc(f->documentNum) + u"</td>"_s
                 << u"<td align='left'>"_s + vbFormat(Variant(f->paymentDate), u"dd/mm/yyyy"_s) + u"</td>"_s
                 << u"<td align='right'>"_s + ReportPage::money(f->amount) + u"</td>"_s << u"</tr>"_s;
    }
    page << u"<tr>"_s;
    // A blank row, one cell for each of the four columns, sets the total apart from the lines.
    for (int i = 0; i < 4; ++i)
        page << u"<td>&nbsp;</td>"_s;
    page << u"</tr>"_s << u"<tr>"_s << u"<td>&nbsp;</td>"_s << u"<td>&nbsp;</td>"_s
         << u"<td align='right'><b>Total :</b></td>"_s << u"<td align='right'><b>"_s + ReportPage::money(total) + u"</b></td>"_s
         << u"</tr>"_s << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page;
}

} // namespace qb
