/*
 * Selects bookings by their dates and notes, narrows them by the code ranges in use, and writes
 * one table row per record found. Business type 32 adds the landlord: the query joins Subhires,
 * the page gains a column and the other fields move one place to the right. Conditions and bound
 * values are built side by side, then the names of items, customers and landlords are looked up
 * row by row while the recordset is open.
 */
#include "reports/CommentsRemarksReport.h"

#include "accounting/clsSupplier.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"
#include "reports/ReportPage.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString str(const Variant& v) { return v.isNull() ? QString() : v.toString(); }

// Takes the caption's getter as a member pointer, so the check for missing captions stands in one
// place; without captions the heading is blank.
QString word(const QString& (clsCaptions::*get)() const)
{
    const clsCaptions* c = Captions().get();
    return c ? (c->*get)() : QString();
}

} // namespace

QStringList CommentsRemarksReport(const CommentsRemarksChoice& choice)
{
    const bool property = BusinessType() == 32;
    // The brackets around the two note tests matter: without them the OR would let in a booking
    // with general notes whatever its dates. Null and empty text both count as no note.
    QString where = u"Bookings.ArrivalDate >= #"_s + DateToText(choice.Start, false) + u"# AND Bookings.DepartureDate <= #"_s +
                    DateToText(choice.End, false) +
                    u"# AND ((Bookings.Remarks IS NOT NULL AND Bookings.Remarks <> '') OR "_s
                    u"(Bookings.GeneralNotes IS NOT NULL AND Bookings.GeneralNotes <> ''))"_s;
    // Bounds are bound values: a code with an apostrophe or a wildcard matches only as typed.
    QList<Variant> params;
    // Column text and values are added in the same step because the question marks are filled by
    // position. Items from A to C add two marks, then the values A and C. Both bounds are
    // included, but as texts: C1 sorts after C and falls outside.
    const auto range = [&](const CodeRange& r, const QString& column) {
        if (!r.used())
            return;
        where += u" AND "_s + column + u" >= ? AND "_s + column + u" <= ?"_s;
        params.push_back(Variant(r.From.trimmed()));
        params.push_back(Variant(r.To.trimmed()));
    };
    range(choice.Items, u"Bookings.ItemCode"_s);
    range(choice.Customers, u"Bookings.ClientCode"_s);
    // Subhires is joined only for property, so this condition would name an unknown table in the
    // other query.
    if (property)
        range(choice.Landlords, u"Subhires.SupplierCode"_s);
    // The inner join drops a property booking that has no matching Subhires row.
    const QString sql =
        property ? u"SELECT Subhires.SupplierCode, Bookings.ClientCode, Bookings.ItemCode, Bookings.BookingNumber, Bookings.Remarks, "_s
                   u"Bookings.GeneralNotes FROM Bookings INNER JOIN Subhires ON Bookings.SubhireNum = Subhires.Number WHERE "_s +
                       where
                 : u"SELECT Bookings.ClientCode, Bookings.ItemCode, Bookings.BookingNumber, Bookings.Remarks, Bookings.GeneralNotes "_s
                   u"FROM Bookings WHERE "_s +
                       where;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, params, db::CursorType::Static, db::LockType::ReadOnly);

    // The number of headings below, which the two title rows must span.
    const int n = property ? 6 : 5;
    const QString span = QString::number(n);
    const auto dmy = [](const DateTime& d) { return vbFormat(Variant(d), u"dd/mm/yyyy"_s); };
    ReportPage page;
    page << u"<html><head><title>Booking Comments and Remarks</title></head>"_s << u"<body>"_s
         << u"<table border='0' cellpadding='0' cellspacing='3' width='850'>"_s
         << u"<tr><td align='center' colspan='"_s + span + u"'><h3>Booking Comments and Remarks</h3></td></tr>"_s
         << u"<tr><td align='center' colspan='"_s + span + u"'>Date From "_s + dmy(choice.Start) + u" To "_s + dmy(choice.End) +
                u"</td></tr>"_s
         << u"<tr>"_s;
    QStringList headings{u"Booking No"_s, word(&clsCaptions::ItemCaption), word(&clsCaptions::CustomerCaption)};
    if (property)
        headings << u"Landlord"_s;
    headings << u"Comments"_s << u"Remarks"_s;
    for (const QString& h : headings)
        page << u"<td><font color='blue'><b><br>"_s + ReportPage::esc(h) + u"<br><br></b></font></td>"_s;
    page << u"</tr>"_s;
    // The supplier code comes first in the property query and pushes the rest along. From base on,
    // the places are customer 0, item 1, booking number 2, remarks 3 and general notes 4.
    const int base = property ? 1 : 0;
    for (; !rs->eof(); rs->moveNext()) {
        const auto at = [&](int i) { return rs->field(base + i).value(); };
        // A new object for each row, so nothing loaded for an earlier booking can show up here.
        clsItem item;
        item.LoadFromId(str(at(1)).trimmed());
        page << u"<tr>"_s << u"<td>"_s + ReportPage::esc(str(at(2))) + u"</td>"_s
             << u"<td>"_s + ReportPage::esc(item.Description()) + u"</td>"_s
             << u"<td>"_s + ReportPage::esc(GetCustomerDescription(str(at(0)).trimmed())) + u"</td>"_s;
        if (property) {
            clsSupplier landlord;
            landlord.LoadFromId(str(rs->field(0).value()).trimmed());
            page << u"<td>"_s + ReportPage::esc(landlord.Description()) + u"</td>"_s;
        }
        // General notes go under Comments and remarks under Remarks, the reverse of their order in
        // the query.
        page << u"<td>"_s + ReportPage::esc(str(at(4))) + u"</td>"_s << u"<td>"_s + ReportPage::esc(str(at(3))) + u"</td>"_s
             << u"</tr>"_s;
    }
    rs->close();
    page << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page.lines();
}

} // namespace qb
