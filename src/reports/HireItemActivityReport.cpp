/*
 * Builds the HTML page that lists one item's bookings over a period, a row for each booking, with
 * a total below. The item is loaded first because its type decides which of two selections reads
 * the bookings; both give the same columns, so one row loop serves either. Small helpers turn null
 * fields into empty text or zero and wrap values in table cells, and a further query brings in the
 * credit notes that belong to a row. An item without bookings still gets the headings and a total
 * of zero.
 */
#include "reports/HireItemActivityReport.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

// A null reads as zero, so a booking without a price or an hour total still adds up. The same goes
// for a SUM over no rows, which comes back as one row holding null.
Currency amount(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? Currency() : v.toCurrency();
}

// The label goes into the page as markup, which lets a heading carry a line break; a caption is
// escaped by the caller before it gets here.
QString heading(const QString& label, const QString& align = u"left"_s)
{
    return u"<td align = '"_s + align + u"'><b><u><font size = 1 face = 'Arial'>"_s + label + u"</font></u></b></td>"_s;
}

// The value is not escaped here: the caller passes text through ReportPage::esc first, and doing
// it twice would show the entity codes on the page.
QString cell(const QString& value, const QString& align = u"left"_s)
{
    return u"<td align = '"_s + align + u"'><font size = 1 face = 'Arial'>"_s + value + u"</font></td>"_s;
}

// The contract credit notes of the line's contract for the item.
Currency creditNotes(const Variant& contract, const QString& itemCode)
{
    // The contract number is written into the SQL text, so a booking without one is answered with
    // zero before a statement is made.
    if (contract.isNull())
        return {};
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT SUM(TransactionLines.InclAmount) AS Total FROM TransactionLines LEFT JOIN TransactionHeader ON "_s
        u"TransactionLines.TransID = TransactionHeader.ID WHERE TransactionHeader.GroupNum = "_s +
            SqlNumber(contract) + u" AND TransactionHeader.TransactionType = 15 AND TransactionLines.Rate LIKE '"_s +
            SqlLikeKey(itemCode) + u"'"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const Currency total = rs->eof() ? Currency() : amount(rs, u"Total"_s);
    rs->close();
    return total;
}

} // namespace

ReportPage HireItemActivityReportPage(const ListReportOptions& o)
{
    clsItem item;
    item.LoadFromId(o.code);
    const QString columns =
        u"Bookings.ContractID, Bookings.BookingNumber, Bookings.GroupNumber, Bookings.InvoiceNum, Bookings.ItemCode, "
        u"Bookings.ClientDescription, Bookings.ArrivalDate, Bookings.DepartureDate, Bookings.ItemPrice, "
        u"Bookings.HourTotalAmount"_s;
    // Starts at the LIKE so that it can follow either column name below. The two date tests keep a
    // booking that overlaps the period: for 10 to 20 March, one out from 5 to 10 March is listed
    // and one from 21 March is not.
    const QString conditions = u" LIKE '"_s + SqlLikeKey(o.code) + u"' AND Bookings.ArrivalDate <= "_s + SqlDate(o.end) +
                               u" AND Bookings.DepartureDate >= "_s + SqlDate(o.start) + u" AND Bookings.Status <> "_s +
                               SqlString(StatusTable()[0].Code);
    // The test on Item.Code also drops the bookings for which the LEFT JOIN finds no item.
    const QString sql = item.ItemType() == u"Non-Serial"_s
                            ? u"SELECT "_s + columns +
                                  u" FROM Bookings LEFT JOIN Item ON Bookings.ItemCode = Item.LinkCode WHERE Item.Code"_s +
                                  conditions
                            : u"SELECT "_s + columns + u" FROM Bookings WHERE Bookings.ItemCode"_s + conditions;

    const clsCaptions none;
    // Without loaded captions a default set stands in; it is a local of this function because c
    // refers to it until the page is done.
    const clsCaptions& c = Captions() ? *Captions() : none;
    ReportPage page;
    page << u"<html>"_s << u"<title>Hire Item Activity Report</title>"_s << u"<body>"_s
         << u"<h2 align = 'center'>"_s + ReportPage::esc(c.ItemCaption()) + u" Activity Report</h2>"_s
         << u"<h4 align = 'center'>"_s + ReportPage::esc(item.Code()) + u" - "_s + ReportPage::esc(item.Description()) +
                u"</h4>"_s
         << ReportPage::periodLine(u"<h3 align = 'center'><font color = 'Blue'>"_s, o.start, o.end, u"</font></h3>"_s)
         << ReportPage::printedLine(u"<h4 align = 'center'><font color = 'Blue'><font size = 1 face = 'Arial'>"_s,
                                    o.printed)
         << u"<table align = 'center' width = '100%' border = 0>"_s << u"<tr>"_s << heading(u"CONTRACT<br>NUMBER"_s)
         << heading(u"VOL<br>NUMBER"_s) << heading(u"HIRE<br>NUMBER"_s) << heading(u"CUSTOMER<br>DESCRIPTION"_s)
         << heading(u"DATE OUT"_s) << heading(u"DATE IN"_s)
         << heading(ReportPage::esc(c.ItemCaption().toUpper()) + u" NUMBER"_s) << heading(u"INVOICE"_s)
         << heading(u"AMOUNT INCL"_s, u"right"_s) << u"</tr>"_s;

    Currency total;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const QString lineItem = text(rs, u"ItemCode"_s);
        // Credit notes are looked up under the booking's own item code, which for a non-serial
        // item can differ from o.code. Their sum is added with its stored sign: a price of 100.00,
        // hours of 20.00 and credits of -30.00 give 90.00.
        const Currency line = amount(rs, u"ItemPrice"_s) + amount(rs, u"HourTotalAmount"_s) +
                              creditNotes(rs->value(u"GroupNumber"_s), lineItem);
        total = total + line;
        const Variant arrival = rs->value(u"ArrivalDate"_s);
        const Variant departure = rs->value(u"DepartureDate"_s);
        page << u"<tr>"_s << cell(ReportPage::esc(rs->value(u"ContractID"_s)))
             << cell(ReportPage::esc(rs->value(u"GroupNumber"_s))) << cell(ReportPage::esc(rs->value(u"BookingNumber"_s)))
             << cell(ReportPage::esc(text(rs, u"ClientDescription"_s)))
             << cell(arrival.isNull() ? QString() : ReportPage::shortDate(arrival.toDate()))
             << cell(departure.isNull() ? QString() : ReportPage::shortDate(departure.toDate()))
             << cell(ReportPage::esc(lineItem)) << cell(ReportPage::esc(text(rs, u"InvoiceNum"_s)))
             << cell(ReportPage::money(line), u"right"_s) << u"</tr>"_s;
    }
    rs->close();
    page << u"<tr>"_s << u"<td align = 'left'><b><font size = 1 face = 'Arial'>TOTAL FOR ITEM</font></b></td>"_s;
    // The label, seven blanks and the amount make up the nine columns of the heading row, so the
    // total stands under the amounts. Another column needs another blank here.
    for (int i = 0; i < 7; ++i)
        page << u"<td></td>"_s;
    page << u"<td align = 'right'><b><font size = 1 face = 'Arial'>"_s + ReportPage::money(total) + u"</font></b></td>"_s
         << u"</tr>"_s << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page;
}

} // namespace qb
