/*
 * Produces two HTML reports from the sub-hire data, which share the helpers for caption words and
 * date literals. One lists bookings in a period whose item is marked for sub-hire but which carry
 * no sub-hire number. The other adds up the amounts due per contract and supplier for sub-hires
 * starting in a period, limited to contracts of two statuses. Both run their query first, return
 * nothing when it is empty, and otherwise write rows while stepping through the recordset.
 */
#include "reports/SubhireReports.h"

#include "contracts/clsGroupReservation.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"
#include "reports/ReportPage.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString word(const QString& (clsCaptions::*get)() const)
{
    const clsCaptions* c = Captions().get();
    return c ? (c->*get)() : QString();
}

// The # signs mark a date literal in the SQL text, so callers add no quotes of their own.
QString literal(const DateTime& date) { return u"#"_s + DateToText(date, false) + u"#"_s; }

} // namespace

// A booking is taken when its dates touch the period at any point: for a period from the 10th to
// the 20th, arrival on the 5th and departure on the 12th is enough. A sub-hire number of 0 and a
// Null one both count as none. Bookings with either of the two status codes named in the query are
// left out.
std::optional<QStringList> SubhiresVsSuppliersPage(const DateTime& start, const DateTime& end)
{
    // Joined on the code with "=": a pattern match would let "%" or "_" in a code take in other
    // items' bookings.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT b.* FROM Bookings b INNER JOIN Item i ON b.ItemCode = i.Code WHERE i.SubHireItem = True "_s
        u"AND b.ArrivalDate <= "_s + literal(end) + u" AND b.DepartureDate >= "_s + literal(start) +
            u" AND (b.SubHireNum = 0 OR b.SubHireNum IS NULL) AND b.Status NOT IN ("_s +
            SqlString(StatusTable()[0].Code) + u","_s + SqlString(StatusTable()[5].Code) + u") ORDER BY b.BookingNumber"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return std::nullopt;
    }
    const QString suppliers = ReportPage::esc(word(&clsCaptions::SupplierCaptionPlural));
    // Cut to four letters before the column names are added, so "Customer" gives "Cust Code" and
    // "Cust Desc". Escaping comes after the cut, because cutting escaped text could split an
    // entity.
    const QString customer = ReportPage::esc(word(&clsCaptions::CustomerCaption).left(4));
    ReportPage page;
    page << u"<html>"_s << u"<head><title>Subhires VS "_s + suppliers + u"</title></head>"_s << u"<body>"_s
         << u"<center>"_s
         << u"<h1>Subhires VS "_s + suppliers + u"</h1><br><font color='blue'>From&nbsp;:&nbsp;&nbsp;"_s +
                ReportPage::shortDate(start) + u"&nbsp;&nbsp;&nbsp;&nbsp;to&nbsp;:&nbsp;&nbsp;"_s +
                ReportPage::shortDate(end) + u"</font><br><br>"_s
         << u"<table cellpadding='2' cellspacing='0' border='0' width='660'>"_s << u"<tr>"_s
         << u"<td><b>"_s + ReportPage::esc(word(&clsCaptions::ReservationCaption).left(3)) + u" Num</b></td>"_s
         << u"<td><b>"_s + ReportPage::esc(word(&clsCaptions::ItemCaption)) + u" Code</b></td>"_s
         << u"<td><b>"_s + customer + u" Code</b></td>"_s << u"<td><b>"_s + customer + u" Desc</b></td>"_s << u"</tr>"_s
         << u"<tr>"_s;
    // An empty row of four cells, one per column, sets the headings apart from the data.
    for (int i = 0; i < 4; ++i)
        page << u"<td>&nbsp;</td>"_s;
    page << u"</tr>"_s;
    for (; !rs->eof(); rs->moveNext()) {
        // Kept as a Variant so that a Null client code skips the customer look-up and leaves the
        // description empty.
        const Variant client = rs->value(u"ClientCode"_s);
        page << u"<tr>"_s << u"<td width='20%'>"_s + ReportPage::esc(rs->value(u"BookingNumber"_s)) + u"</td>"_s
             << u"<td width='20%'>"_s + ReportPage::esc(rs->value(u"ItemCode"_s)) + u"</td>"_s
             << u"<td width='20%'>"_s + ReportPage::esc(client) + u"</td>"_s
             << u"<td width='50%'>"_s +
                    ReportPage::esc(client.isNull() ? QString() : GetCustomerDescription(client.toString())) + u"</td>"_s
             << u"</tr>"_s;
    }
    rs->close();
    page << u"</table>"_s << u"</center>"_s << u"</body>"_s << u"</html>"_s;
    return page.lines();
}

std::optional<QStringList> SupplierGeneratedInvoicesPage(const DateTime& start, const DateTime& end,
                                                         const QString& caption, const DateTime& printed)
{
    // These two codes are used both in the query and in the check inside the loop, so a change to
    // the accepted statuses has to reach both places.
    const QString returned = StatusTable()[4].Code;
    const QString paid = StatusTable()[11].Code;
    // Sorting by group and then supplier is needed for the totals: the inner loop adds up
    // neighbouring rows only, and an unsorted pair would be split over several lines.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT s.* FROM Subhires s INNER JOIN Groups g ON s.GroupNum = g.Number WHERE s.DateStart <= "_s +
            literal(end) + u" AND s.DateStart >= "_s + literal(start) + u" AND (g.Status = "_s + SqlString(returned) +
            u" OR g.Status = "_s + SqlString(paid) + u") ORDER BY GroupNum, SupplierCode"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return std::nullopt;
    }
    const QString title = ReportPage::esc(caption);
    ReportPage page;
    page << u"<html><title>"_s + title + u"</title><body>"_s
         << u"<h1 align='center'><font color='darkblue'>"_s + title + u"</font></h1>"_s
         << u"<h3 align ='center'><font color = 'darkblue'>From "_s + ReportPage::shortDate(start) + u" To  "_s +
                ReportPage::shortDate(end) + u"</font></h3>"_s
         << ReportPage::printedLine(u"<h4 align='center'><font color = 'darkblue'><font size = 1 face='Arial'>"_s, printed)
         << u"<font face = 'Arial'>"_s
         << u"<table align = 'center' width = '100%' border = '0' cellspacing = '2' cellpadding = '6'>"_s
         << u"<tr bgcolor = 'darkblue'>"_s;
    // The order must match the seven cells written per row below. VOLUME is the group number.
    const std::pair<const char*, const char*> headings[] = {{"VOLUME", "5%"},      {"SUPPLIER", "5%"},
                                                            {"SUPPLIER DESC", "23%"}, {"CLIENT", "5%"},
                                                            {"CLIENT DESC", "23%"},  {"INVOICE NUM", "5%"},
                                                            {"INVOICED AMOUNT", "5%"}};
    for (const auto& [heading, width] : headings)
        page << u"<td align = 'center' width = '"_s + QLatin1String(width) + u"'><b><font size = 1 color = 'White'>"_s +
                    QLatin1String(heading) + u"</font></b></td>"_s;
    page << u"</font></tr>"_s;
    const auto cell = [](const QString& value) { return u"<td align = 'center'><font size = 1>"_s + value + u"</font></td>"_s; };
    const auto text = [](const Variant& v) { return v.isNull() ? QString() : v.toString(); };
    // One object serves all rows. setNumber points it at the current group, so status and client
    // have to be read after that call.
    clsGroupReservation contract;
    while (!rs->eof()) {
        const Variant group = rs->value(u"GroupNum"_s);
        contract.setNumber(group.toInt32());
        const QString status = text(contract.Status());
        if (status != returned && status != paid) {
            // The step forward must come before the continue, or the loop would stay on this row
            // for ever.
            rs->moveNext();
            continue;
        }
        const QString supplier = text(rs->value(u"SupplierCode"_s));
        // These cells come from the first sub-hire of the group and supplier. Later ones add only
        // their amount, so their own invoice number or invoiced flag is not shown.
        page << u"<tr>"_s << cell(ReportPage::esc(group)) << cell(ReportPage::esc(supplier))
             << cell(ReportPage::esc(GetSupplierDescription(supplier))) << cell(ReportPage::esc(text(contract.ClientCode())))
             << cell(ReportPage::esc(contract.ClientDescription()))
             << (NzTyped(rs->value(u"Invoiced"_s), u"BOOLEAN"_s).toBool() ? cell(ReportPage::esc(rs->value(u"InvoiceNum"_s)))
                                                                          : cell(u"Not Invoiced"_s));
        Currency amount;
        // Moves through the rows of one group and supplier, which is why the outer loop has no
        // step of its own after it. Group 12 with supplier S1 and amounts of 100 and 50 gives one
        // line of 150, and S2 then starts the next line. The end is tested first, since there is
        // no row to read beyond it.
        while (!rs->eof() && rs->value(u"GroupNum"_s).toInt32() == group.toInt32() &&
               text(rs->value(u"SupplierCode"_s)) == supplier) {
            amount += NzTyped(rs->value(u"AmountDue"_s), u"CURRENCY"_s).toCurrency();
            rs->moveNext();
        }
        // The total is known only now, so the last cell and the end of the row are written after
        // the inner loop.
        page << cell(ReportPage::money(amount)) << u"</tr>"_s;
    }
    rs->close();
    page << u"</table></body></html>"_s;
    return page.lines();
}

} // namespace qb
