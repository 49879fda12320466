/*
 * Covers two steps of a report on a range of items: one function turns a from and a to code into
 * the list of existing codes, the other writes the subhire page for a given list. The page's query
 * selects by arrival date and subhire flag only, and each row is then checked against the codes in
 * memory. Rows that pass get supplier and customer descriptions looked up one by one. Cells are
 * read by column position, so the SELECT list, the headings and the cell list depend on each
 * other.
 */
#include "reports/ItemRangeReports.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qb {

QStringList ItemRangeCodes(const QString& fromText, const QString& toText)
{
    QStringList codes;
    // Both ends are included and compared by the database as text, so "A10" comes before "A2"
    // under ordinary text ordering. If the from code sorts after the to code, the list is empty.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Code FROM Item WHERE Code >= ? AND Code <= ? ORDER BY Code"_s,
                                                     {Variant(fromText.trimmed()), Variant(toText.trimmed())},
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        codes << fields::readPlain(rs->field(0).value());
    rs->close();
    return codes;
}

ReportPage WriteSubhireSupplierReport(const SubhireSupplierRequest& r, const QStringList& itemCodes)
{
    ReportPage page;
    page << u"<html>"_s << u"<head><title>Subhire Supplier vs Customer</title>"_s << u"<style type='text/css'>"_s
         << u"div.header1 {color: darkblue; font-size: 18px; text-align: center; font-weight: bold; width: 950px;}"_s
         << u"div.header2 {color: darkblue; font-size: 12px; text-align: center; font-weight: bold; width: 950px;}"_s
         << u"table {border: 1px solid darkblue;}"_s << u"td {font-size: 12px; text-align: left;}"_s << u"</style>"_s
         << u"</head>"_s << u"<body>"_s << u"<div class='header1'>SUBHIRE SUPPLIER vs CUSTOMER</div>"_s
         << u"<div class='header2'>FOR THE PERIOD FROM "_s + ReportPage::shortDate(r.From) + u" TO "_s +
                ReportPage::shortDate(r.To) + u"</div>"_s
         << u"<div class='header2'>PRINTED DATE AND TIME: "_s + vbFormat(Variant(r.PrintedAt), u"dd MMMM yyyy"_s).toUpper() +
                u" "_s + regional().locale.toString(r.PrintedAt.time(), regional().timeFormat).toUpper() +
                u"<br><br></div>"_s;
    page << u"<table border='0' width='950'>"_s << u"<tr class='header'>"_s;
    // Thirteen headings with their widths in pixels, in the same order as the thirteen cells
    // written for each row. A column added here needs its cell below as well.
    const std::pair<QString, int> headings[] = {
        {r.SubhireWord, 50}, {r.SupplierWord, 150}, {u"Order Num"_s, 50}, {u"Invoice Num"_s, 50},
        {r.CustomerWord, 150}, {u"Order Num"_s, 50}, {r.ItemWord, 150}, {r.ItemWord + u" Type"_s, 50},
        {u"Reg Num"_s, 50}, {u"Res Num"_s, 50}, {u"RA Num"_s, 50}, {u"Arrival Date"_s, 50}, {u"Departure Date"_s, 50}};
    for (const auto& [text, width] : headings)
        page << u"<td align='left' bgcolor='darkblue' width='"_s + QString::number(width) +
                    u"'><font color='white'><b>"_s + ReportPage::esc(text) + u"</b></font></td>"_s;
    page << u"</tr>"_s;

    // Stays empty for a sort index outside 0 to 2; the query then has no ORDER BY and the database
    // decides the order.
    QString order;
    switch (r.SortIndex) {
    case 0: order = u" ORDER BY Bookings.ClientCode"_s; break;
    case 1: order = u" ORDER BY Bookings.ItemCode"_s; break;
    case 2: order = u" ORDER BY Subhires.SupplierCode"_s; break;
    default: break;
    }
    // A set keeps the check per row quick, however many codes the range has. An empty list lets no
    // row through, which leaves a page with headings only.
    const QSet<QString> wanted(itemCodes.begin(), itemCodes.end());
    // Only the arrival has to fall within the period: for March, a booking from 28 March to 5
    // April is listed. The inner join on the subhire number drops bookings without a subhire
    // record.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Subhires.Number, Subhires.SupplierCode, Subhires.OrderNum, Subhires.InvoiceNum, Bookings.ClientCode, "
        u"Bookings.OrderNum, Bookings.ItemCode, Item.Description, Item.Type, Item.Registration, Bookings.BookingNumber, "
        u"Bookings.RANumber, Bookings.ArrivalDate, Bookings.DepartureDate FROM (Bookings INNER JOIN Item ON "
        u"Bookings.ItemCode = Item.Code) INNER JOIN Subhires ON Bookings.SubhireNum = Subhires.Number WHERE "
        u"Bookings.ArrivalDate >= ? AND Bookings.ArrivalDate <= ? AND Item.SubHireItem = True"_s +
            order,
        {Variant(DateTime::fromDate(r.From.date())), Variant(DateTime::fromDate(r.To.date()))},
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Reads by position because two columns are both called OrderNum: 2 is the subhire's and 5 the
    // booking's. Inserting a column into the SELECT shifts each index after it, including the 6
    // used for the range check.
    const auto text = [&rs](int i) { return fields::readPlain(rs->field(i).value()); };
    // A null date has to be caught before the conversion and gives an empty cell.
    const auto date = [&rs](int i) {
        const Variant v = rs->field(i).value();
        return v.isNull() ? QString() : ReportPage::shortDate(v.toDate());
    };
    for (; !rs->eof(); rs->moveNext()) {
        // Exactly one of the range's codes, as stored.
        if (!wanted.contains(text(6)))
            continue;
        // Built only after the range check, so the supplier and customer lookups are not spent on
        // rows that are skipped. The values are plain text here and are escaped when the row is
        // put together.
        const QStringList cells{text(0),
                                text(1) + u" - "_s + GetSupplierDescription(text(1)),
                                text(2),
                                text(3),
                                text(4) + u" - "_s + GetCustomerDescription(text(4)),
                                text(5),
                                text(6) + u" - "_s + text(7),
                                text(8),
                                text(9),
                                text(10),
                                text(11),
                                date(12),
                                date(13)};
        QString row = u"<tr>"_s;
        for (const QString& c : cells)
            row += u"<td align='left'>"_s + ReportPage::esc(c) + u"</td>"_s;
        page << row + u"</tr>"_s;
    }
    rs->close();
    page << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page;
}

} // namespace qb
