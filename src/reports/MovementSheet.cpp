/*
 * Writes the movement sheet as a list of HTML lines. MovementSheetPage first reads the period's
 * bookings into a map keyed by item code, then walks the items in category order and picks up each
 * item's bookings from that map, so item order comes from one query and arrival order from the
 * other. A booking with a billing number is left out when HasFollowOnBooking finds a successor for
 * it. Both functions take status codes from fixed places in StatusTable, so its order matters
 * here.
 */
#include "reports/MovementSheet.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modStartUp.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "reports/ReportPage.h"

#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// One row of the booking query, copied out so that the recordset can be closed before the items
// are read.
struct Booking {
    std::int32_t number = 0;
    DateTime arrival;
    DateTime departure;
    QString item;
    QString client;
    QString clientDescription;
    Variant billing;   // the customer's monthly billing number; Null when none
    QString status;
};

// Null reads as an empty string here, which is why billing is kept as a Variant: its Null has a
// meaning of its own.
QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

QString literal(const DateTime& d) { return u"#"_s + DateToText(d, false) + u"#"_s; }

// Cell must be closed by CellEnd, while Empty is a whole cell that keeps the columns aligned when
// a date is not shown.
const QString Cell = u"<td><font size = 1 face = 'Arial'>&nbsp;"_s;
const QString CellEnd = u"</font></td>"_s;
const QString Empty = u"<td>&nbsp;</td>"_s;
QString dateCell(const DateTime& d) { return Cell + vbFormat(Variant(d), u"dd MMMM yyyy"_s) + CellEnd; }
// Upper-cases before escaping, so that the entities put in by the escaping keep their spelling.
QString headCell(const QString& word) { return u"<td><font size = 2 color = 'white'><b>&nbsp;"_s + ReportPage::esc(word.toUpper()) + u"</b></font></td>"_s; }

} // namespace

// Asks only whether a matching row exists. The booking's own number is excluded so that it cannot
// follow itself, and there is no upper limit on the arrival. With an overlap of 2, a departure on
// 10 June accepts arrivals from 8 June onward.
bool HasFollowOnBooking(std::int32_t bookingNumber, const QString& itemCode, const QString& customer, const DateTime&,
                        const DateTime& departure)
{
    // Codes compared with "=": a pattern match would let "%" or "_" in a code find other items.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT BookingNumber FROM Bookings WHERE BookingNumber <> "_s + QString::number(bookingNumber) +
            u" AND ItemCode = "_s + SqlString(itemCode) + u" AND ClientCode = "_s + SqlString(customer) +
            u" AND ArrivalDate >= "_s + literal(departure.addDays(-Overlap())) + u" AND Status IN ("_s +
            SqlString(StatusTable()[3].Code) + u")"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

QStringList MovementSheetPage(const DateTime& start, const DateTime& end, const DateTime& printed)
{
    const bool storage = BusinessType() == business::SelfStorage;
    const clsCaptions* c = Captions().get();
    // Without a captions object the headings come out empty instead of dereferencing null.
    const auto word = [c](const QString& (clsCaptions::*get)() const) { return c ? (c->*get)() : QString(); };
    ReportPage page;
    page << u"<html>"_s << u"<body>"_s << u"<h2 align = 'center'>Movement Sheet</h2>"_s
         << u"<h3 align = 'center'>From "_s + ReportPage::shortDate(start) + u" To "_s + ReportPage::shortDate(end) + u"</h3>"_s
         << u"<br>"_s
         << ReportPage::printedLine(u"<h4 align = 'center'><font color = 'darkblue'><font size = 1 face = 'Arial'>"_s, printed)
         << u"<table align = 'center' width = '60%'>"_s << u"<tr height = 30 bgcolor = 'darkblue'>"_s
         << (storage ? u"<td><font size = 2 color = 'white'><b>&nbsp;UNIT NO</b></font></td>"_s : headCell(word(&clsCaptions::ItemCaption)))
         << headCell(word(&clsCaptions::ActionStart)) << headCell(word(&clsCaptions::ActionEnd))
         << headCell(word(&clsCaptions::CustomerCaption)) << u"</tr>"_s;

    const QString reserved = StatusTable()[1].Code;
    const QString notice = StatusTable()[2].Code;
    // All the period's bookings once, by item in arrival order.
    std::map<QString, std::vector<Booking>> byItem;
    {
        // The query below already demands arrival by the end and departure from the start on. For
        // storage this adds the other bound: for 1 to 30 June, a reserved unit arriving 28 May and
        // a unit on notice leaving 5 July both drop out.
        const QString condition =
            storage ? u"((Status = "_s + SqlString(reserved) + u" AND ArrivalDate >= "_s + literal(start) + u") OR (Status = "_s +
                          SqlString(notice) + u" AND DepartureDate <= "_s + literal(end) + u"))"_s
                    : u"Status <> "_s + SqlString(StatusTable()[0].Code);
        // The left join keeps bookings whose client has no billing row; their Number is Null.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT BookingNumber, ArrivalDate, DepartureDate, ItemCode, ClientCode, ClientDescription, Number, Status FROM "_s
            u"Bookings LEFT JOIN CustomerMonthlyBillingDetails ON Bookings.ClientCode = CustomerMonthlyBillingDetails.Number "_s
            u"WHERE ArrivalDate <= "_s + literal(end) + u" AND DepartureDate >= "_s + literal(start) + u" AND "_s + condition +
                u" ORDER BY ItemCode, ArrivalDate"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            Booking b;
            b.number = rs->value(u"BookingNumber"_s).toInt32();
            b.arrival = rs->value(u"ArrivalDate"_s).toDate();
            b.departure = rs->value(u"DepartureDate"_s).toDate();
            b.item = text(rs, u"ItemCode"_s);
            b.client = text(rs, u"ClientCode"_s);
            b.clientDescription = text(rs, u"ClientDescription"_s);
            b.billing = rs->value(u"Number"_s);
            b.status = text(rs, u"Status"_s);
            // Lower-casing lets the item loop match codes regardless of case, and appending keeps
            // the query's arrival order within an item.
            byItem[b.item.toLower()].push_back(std::move(b));
        }
        rs->close();
    }
    QString running;
    const db::RecordsetPtr items = OpenCompanyRecordset(
        u"SELECT Item.Code, MonthlyBilledItem, Category, Categories.Description FROM Item LEFT JOIN Categories ON "_s
        u"Item.Category = Categories.CategoryName WHERE Disposed = FALSE ORDER BY Category DESC, Item.Code"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Only items that are not disposed are walked, so bookings of other items stay in the map
    // unprinted.
    for (; !items->eof(); items->moveNext()) {
        const QString code = text(items, u"Code"_s);
        const auto found = byItem.find(code.toLower());
        if (found == byItem.end())
            continue;
        const QString tariff = NzTyped(items->value(u"Category"_s), NzType::String).toString().trimmed();
        for (const Booking& b : found->second) {
            // The Null test comes first and spares a query for each booking without a billing
            // number.
            if (!b.billing.isNull() && HasFollowOnBooking(b.number, b.item, b.billing.toString(), b.arrival, b.departure))
                continue;
            // Tested after the follow-on check, so a category whose bookings are all left out gets
            // no heading. Comparing with the last category alone works because the items arrive
            // sorted by category.
            if (tariff != running) {
                running = tariff;
                page << u"<tr><td>&nbsp;</td></tr>"_s << u"<tr>"_s << u"<td></td>"_s
                     << (tariff.isEmpty() ? u"<td><b>No Category</b></td>"_s
                                          : u"<td><b>"_s + ReportPage::esc(tariff) + u"  -  "_s +
                                                ReportPage::esc(text(items, u"Description"_s)) + u"</b></td>"_s)
                     << u"</tr>"_s;
            }
            // One bound each is enough, as the query has already ensured arrival by the end and
            // departure from the start on.
            const bool startsIn = b.arrival >= start;
            const bool endsIn = b.departure <= end;
            QString startCell = Empty;
            QString endCell = Empty;
            // Storage shows one date per row, the start for reserved and the end for notice.
            // Otherwise a start in the period shows for every status, but an end only for notice.
            if (storage && b.status == reserved)
                startCell = startsIn ? dateCell(b.arrival) : Empty;
            else if (storage && b.status == notice)
                endCell = endsIn ? dateCell(b.departure) : Empty;
            else {
                startCell = startsIn ? dateCell(b.arrival) : Empty;
                endCell = b.status == notice && endsIn ? dateCell(b.departure) : Empty;
            }
            page << u"<tr>"_s << Cell + ReportPage::esc(code) + CellEnd << startCell << endCell
                 << Cell + ReportPage::esc(b.client) + u"  "_s + ReportPage::esc(b.clientDescription) + CellEnd << u"</tr>"_s;
        }
    }
    items->close();
    page << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page.lines();
}

} // namespace qb
