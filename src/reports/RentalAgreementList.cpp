/*
 * Builds the HTML page that lists booking lines with a rental agreement number whose hire overlaps
 * the chosen period. The page is written strictly from top to bottom: headings, one table row for
 * each record, then the closing tags. The query does the selecting and ordering, and the loop
 * makes a single forward pass over it. The small helpers only wrap text in cell markup, so
 * database values are escaped before they reach them.
 */
#include "reports/RentalAgreementList.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString heading(const QString& label)
{
    return u"<td align='center'><b><font size=1 color='White'> "_s + label + u"</font></b></td>"_s;
}

QString cell(const QString& value, const QString& align = u"center"_s)
{
    return u"<td align='"_s + align + u"'><font size=1 face='Arial'>"_s + value + u"</font></td>"_s;
}

QString text(const Variant& v) { return NzTyped(v, NzType::String).toString(); }

} // namespace

ReportPage RentalAgreementListPage(const ListReportOptions& o)
{
    // Captions() may hold nothing; the column then gets a blank heading.
    const QString serial = Captions() ? Captions()->serialNumber() : QString();
    ReportPage page;
    page << u"<html>"_s << u"<title>Rental Agreement List</title>"_s << u"<body>"_s
         << u"<h2 align='center'>Rental Agreement List</h2>"_s
         << ReportPage::periodLine(u"<h3 align='center'>"_s, o.start, o.end)
         << ReportPage::printedLine(u"<h4 align='center'><font color='Blue' size=1 face='Arial'>"_s, o.printed)
         << u"<table align='center' width='100%' border=0 cellspacing=0>"_s << u"<tr bgcolor='darkblue' height=30>"_s;
    // The serial number label comes from the captions, so it is escaped like a data value; the
    // other labels are fixed text.
    for (const QString& label : {u"RA NUMBER"_s, u"HR NUM"_s, u"CUSTOMER"_s, ReportPage::esc(serial.toUpper()),
                                 u"DATE OUT"_s, u"STATUS"_s, u"INVOICE NUMBER"_s})
        page << heading(label);
    page << u"</tr>"_s;

    // Lines of one agreement follow in booking-number order.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Bookings.BookingNumber, Bookings.ClientCode, Bookings.RANumber, Bookings.ClientDescription, "_s
        u"Bookings.InvoiceNum, Bookings.DepartureDate, Bookings.Status, Item.Registration, Subhires.SerialNum "_s
        u"FROM (Bookings LEFT JOIN Subhires ON Bookings.SubhireNum = Subhires.Number) "_s
        u"LEFT JOIN Item ON Bookings.ItemCode = Item.Code WHERE Bookings.RANumber <> 0 AND "_s
        u"Bookings.ArrivalDate <= "_s + SqlDate(o.end) + u" AND Bookings.DepartureDate >= "_s + SqlDate(o.start) +
            u" ORDER BY Bookings.RANumber, Bookings.BookingNumber"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // A line qualifies by arriving no later than the period's end and departing no earlier than
    // its start: for 1 to 31 March, a hire from 25 February to 2 March is listed, one that ended
    // on 28 February is not.
    for (; !rs->eof(); rs->moveNext()) {
        // Both joins are left joins, so a line may have neither subhire nor item. The subhire's
        // serial number wins, the item's registration fills in, and with neither the cell stays
        // empty.
        QString hired = text(rs->value(u"SerialNum"_s));
        if (hired.isEmpty())
            hired = text(rs->value(u"Registration"_s));
        page << u"<tr>"_s << cell(ReportPage::esc(rs->value(u"RANumber"_s)))
             << cell(ReportPage::esc(rs->value(u"BookingNumber"_s)))
             << cell(u" "_s + ReportPage::esc(text(rs->value(u"ClientCode"_s))) + u" - "_s +
                         ReportPage::esc(text(rs->value(u"ClientDescription"_s))),
                     u"left"_s)
             << cell(ReportPage::esc(hired))
             << cell(rs->value(u"DepartureDate"_s).isNull() ? QString()
                                                            : ReportPage::shortDate(rs->value(u"DepartureDate"_s).toDate()))
             << cell(ReportPage::esc(StatusText(text(rs->value(u"Status"_s)))))
             << cell(ReportPage::esc(text(rs->value(u"InvoiceNum"_s)))) << u"</tr>"_s;
    }
    rs->close();
    page << u"</table></body></html>"_s;
    return page;
}

} // namespace qb
