/*
 * Builds the invoice history page: one table row for each selected booking, with its invoice total
 * and a credit note if it has one. Self storage selects bookings by the Invoiced flag and a filled
 * invoice number, other business types by the status at position 4. The bookings are loaded into a
 * collection first; the loop then looks up item, customer and credit note for each and keeps
 * running counts and amounts. Under self storage those totals feed a closing block, which
 * therefore has to come after the loop.
 */
#include "reports/InvoiceListReport.h"

#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/StatusTable.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Currency.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int32_t SelfStorage = 4;

// The status letters by their fixed positions, with the letters they stand for when unfilled.
QString statusAt(int i, const char16_t* fallback)
{
    // The fallback applies only when the table's entry is empty, and i must be a valid position in
    // the table.
    const QString code = StatusTable()[static_cast<std::size_t>(i)].Code;
    return code.isEmpty() ? QString::fromUtf16(fallback) : code;
}

// The clause starts with a space so that it can be joined straight onto the last condition. An
// index outside 0 to 3 adds no clause, which leaves the row order to the database.
QString orderBy(int sortIndex)
{
    switch (sortIndex) {
    case 0: return u" ORDER BY Bookings.BookingNumber"_s;
    case 1: return u" ORDER BY Bookings.ItemCode"_s;
    case 2: return u" ORDER BY Bookings.ClientCode"_s;
    case 3: return u" ORDER BY Bookings.InvoiceNum"_s;
    default: return QString();
    }
}

// Text is escaped here, so callers pass it plain. An empty value becomes a non-breaking space,
// which must skip the escaping or the entity itself would show on the page.
QString td(const QString& cls, const QString& text)
{
    return u"<td valign='top' class='"_s + cls + u"'>"_s + (text.isEmpty() ? u"&nbsp;"_s : ReportPage::esc(text)) +
           u"</td>"_s;
}

QString percent(std::int32_t count, std::int32_t units)
{
    // Guards the division when no unit is in use. Below, the cast to double matters: with whole
    // numbers 3 / 8 would be 0, whereas here 3 of 8 gives 37.50%.
    if (units == 0)
        return u"0%"_s;
    return vbFormat(Variant(static_cast<double>(count) / units * 100.0), u"0.00"_s) + u"%"_s;
}

} // namespace

ReportPage InvoiceListReport(const InvoiceListRequest& r)
{
    // The same two day values bound both the booking query and the later count of units, so the
    // percentages compare like periods.
    const Variant first(DateTime::fromDate(r.From.date()));
    const Variant last(DateTime::fromDate(r.To.date()));
    const bool selfStorage = r.BusinessType == SelfStorage;

    ReportPage page;
    page << u"<html>"_s << u"<head><title>Invoice History</title>"_s << u"<style type='text/css'>"_s
         << u"div.header1 {font-size: 18px; color: darkblue; font-weight: bold;}"_s
         << u"div.header2 {font-size: 14px; color: darkblue; font-weight: bold;}"_s
         << u"table {border: 1px solid darkblue; width: 660;}"_s
         << u"tr.header {background: darkblue; color: white; font-weight: bold;}"_s << u"td {font-size: 12px;}"_s
         << u".num {text-align: left;}"_s << u".amount {text-align: right;}"_s
         << u".centerheading {text-align: center; font-weight: bold;}"_s << u".center {text-align: center;}"_s
         << u".reservation {}"_s << u".item {}"_s << u".customer {}"_s << u"</style>"_s << u"</head>"_s << u"<body>"_s;
    page << u"<div class='header1'>List Of Invoices For The Period "_s + ReportPage::shortDate(r.From) + u" To "_s +
                ReportPage::shortDate(r.To) + u"</div>"_s;
    page << u"<div class='header2'>Date And Time Report was printed : "_s +
                ReportPage::esc(vbFormat(Variant(r.PrintedAt), u"General Date"_s)) + u"</div>"_s;
    page << u"<p>"_s << u"<table cellpadding='4' cellspacing='0'>"_s
         << u"<tr class='header'><td width='50'>Reservation</td><td width='155'>"_s + ReportPage::esc(r.ItemWord) +
                u"</td><td width='155'>"_s + ReportPage::esc(r.CustomerWord) +
                u"</td><td width='60'>Invoice</td><td width='80'>Amount</td><td width='80'>Credit Note</td>"
                u"<td width='80'>Amount</td></tr>"_s;

    // A booking has to lie wholly inside the period. For 1 to 31 March, one that runs from 28
    // February to 3 March is left out, although it overlaps.
    QString sql = u"SELECT Bookings.* FROM Bookings INNER JOIN Item ON Bookings.ItemCode = Item.Code WHERE "
                  u"Bookings.ArrivalDate >= ? AND Bookings.DepartureDate <= ?"_s;
    // Values are matched to the question marks by position, so each condition added below must
    // append its value in the same step and in the same order.
    QList<Variant> params{first, last};
    if (selfStorage)
        sql += u" AND Bookings.Invoiced = True AND Bookings.InvoiceNum <> ''"_s;
    else {
        sql += u" AND Bookings.Status = ?"_s;
        params << Variant(statusAt(4, u"A"));
    }
    // This filter and the branch filter test the joined Item record, not the booking. Text made up
    // only of spaces counts as blank and adds no condition.
    if (!r.Category.trimmed().isEmpty()) {
        sql += u" AND Item.Category = ?"_s;
        params << Variant(r.Category.trimmed());
    }
    if (!r.Branch.trimmed().isEmpty()) {
        sql += u" AND Item.Branch = ?"_s;
        params << Variant(r.Branch.trimmed().toInt());
    }
    collReservations bookings;
    {
        // The inner scope lets go of this recordset before the loop starts opening a query of its
        // own for each booking.
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(sql + orderBy(r.SortIndex), params, db::CursorType::Static, db::LockType::ReadOnly);
        bookings.FillFromRS(*rs);
        rs->close();
    }

    std::int32_t invoices = 0, credits = 0;
    Currency invoiced, credited;
    for (const auto& b : bookings) {
        clsItem item;
        item.LoadFromId(b->ItemCode());
        const QString invoiceNum = b->InvoiceNum();
        // The total is shown on the row in either case, but it is added to the sum only when the
        // booking has an invoice number.
        const Currency total = b->GetInvoiceInclTotal(false, false);
        if (!invoiceNum.isEmpty()) {
            ++invoices;
            invoiced += total;
        }
        QString creditNum, creditAmount;
        const db::RecordsetPtr cn = OpenCompanyRecordset(
            u"SELECT DocumentNum, Amount FROM CreditNoteHistory WHERE ResNum = ?"_s, {Variant(b->BookingNumber())},
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // Only one record is read, so a booking adds at most one to the credit count, with that
        // record's amount. Without a record both cells stay empty and td fills them with a blank.
        if (!cn->eof()) {
            const Currency amount = fields::readMoney(cn->field(1).value());
            creditNum = fields::readPlain(cn->field(0).value());
            creditAmount = vbFormat(Variant(amount), u"#,##0.00"_s);
            ++credits;
            credited += amount;
        }
        cn->close();
        page << u"<tr>"_s + td(u"reservation"_s, QString::number(b->BookingNumber())) +
                    td(u"item"_s, item.Code() + u" - "_s + item.Description()) +
                    td(u"customer"_s, b->ClientCode() + u" - "_s + GetCustomerDescription(b->ClientCode())) +
                    td(u"num"_s, invoiceNum) + td(u"amount"_s, vbFormat(Variant(total), u"Currency"_s)) +
                    td(u"num"_s, creditNum) + td(u"amount"_s, creditAmount) + u"</tr>"_s;
    }

    if (selfStorage) {
        std::int32_t units = 0;
        // Counts bookings in any of three statuses, not distinct items: two bookings of one item
        // within the period count as two units.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Count(*) FROM Bookings INNER JOIN Item ON Bookings.ItemCode = Item.Code WHERE (Bookings.Status = ? "
            u"OR Bookings.Status = ? OR Bookings.Status = ?) AND Bookings.ArrivalDate >= ? AND Bookings.DepartureDate <= ?"_s,
            {Variant(statusAt(3, u"L")), Variant(statusAt(4, u"A")), Variant(statusAt(2, u"D")), first, last},
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (!rs->eof())
            units = fields::readInt32(rs->field(0).value());
        rs->close();
        const QString c = u"<td class='center'>"_s;
        // The last row puts each percentage under the count it belongs to. With 10 units, 4
        // invoices and 1 credit note it shows 40.00% under the invoices and 10.00% under the
        // credits.
        page << u"<tr><td colspan='7'>&nbsp;</td></tr>"_s
             << u"<tr><td>&nbsp;</td><td>&nbsp;</td><td class='centerheading'>UNITS IN USE</td>"
                u"<td class='centerheading'>INVOICES</td><td class='centerheading'>AMOUNT INV</td>"
                u"<td class='centerheading'>CREDITS</td><td class='centerheading'>AMOUNT CT</td></tr>"_s
             << u"<tr><td>&nbsp;</td><td class='amount'><b>TOTALS</b></td>"_s + c + QString::number(units) + u"</td>"_s +
                    c + QString::number(invoices) + u"</td>"_s + c + vbFormat(Variant(invoiced), u"Currency"_s) +
                    u"</td>"_s + c + QString::number(credits) + u"</td>"_s + c +
                    vbFormat(Variant(credited), u"Currency"_s) + u"</td></tr>"_s
             << u"<tr><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td>"_s + c + percent(invoices, units) +
                    u"</td><td>&nbsp;</td>"_s + c + percent(credits, units) + u"</td></tr>"_s;
    }
    page << u"</table>"_s << u"</p>"_s << u"</body>"_s << u"</html>"_s;
    return page;
}

} // namespace qb
