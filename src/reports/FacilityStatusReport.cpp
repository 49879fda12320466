/*
 * Builds two HTML lists of items with their state on the print date. Both first load the bookings
 * that cover today into a hash by item code, then walk the items in the chosen order and look each
 * one up; an item missing from the hash is open. The general list then follows earlier and later
 * bookings of the same item to find how long the customer holds it. The storage list instead looks
 * the customer up in the accounting package and adds the tag holders of the booking. Both share
 * the head, the category rows and the cells.
 */
#include "reports/FacilityStatusReport.h"

#include "accounting/PastelRecordset.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Null becomes an empty string, so fields from a left join without a match can be compared and
// printed directly.
QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

// Null becomes a default DateTime, so a caller cannot tell a missing date from that value.
DateTime date(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? DateTime() : v.toDate();
}

// The static object stands in when no captions are loaded, so the returned reference stays valid
// and callers need no null check.
const clsCaptions& words()
{
    static const clsCaptions none;
    return Captions() ? *Captions() : none;
}

// The booking that occupies an item today, copied out so that it outlives the recordset.
// monthlyDetails says that the customer has a row in CustomerMonthlyBillingDetails, which
// holdingEnd needs to decide whether a later booking may give a fixed end.
struct Current {
    std::int32_t booking = 0;
    QString client;
    QString clientDescription;
    DateTime arrival;
    DateTime departure;
    bool monthlyDetails = false;
};

// The lines of today, the first of each item (codes compare without regard to case).
QHash<QString, Current> currentBookings(const DateTime& today, bool withDeposits)
{
    QHash<QString, Current> out;
    // Both the arrival and the departure day count as occupied. The left join keeps customers
    // without monthly billing details, and lines with the first status of the table are left out.
    // Unless withDeposits is set, item codes beginning with ZGR are dropped too.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Bookings.BookingNumber, Bookings.ItemCode, Bookings.ClientCode, Bookings.ClientDescription, "_s
        u"Bookings.ArrivalDate, Bookings.DepartureDate, CustomerMonthlyBillingDetails.Number AS Monthly FROM Bookings "_s
        u"LEFT JOIN CustomerMonthlyBillingDetails ON Bookings.ClientCode = CustomerMonthlyBillingDetails.Number "_s
        u"WHERE Bookings.ArrivalDate <= "_s +
            SqlDate(today) + u" AND Bookings.DepartureDate >= "_s + SqlDate(today) + u" AND Bookings.Status <> "_s +
            SqlString(StatusTable()[0].Code) + (withDeposits ? QString() : u" AND Bookings.ItemCode NOT LIKE 'ZGR%'"_s),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        // Lookups in the result must fold the code in the same way, or they miss.
        const QString key = text(rs, u"ItemCode"_s).toCaseFolded();
        if (out.contains(key))
            continue;
        Current c;
        c.booking = rs->value(u"BookingNumber"_s).toInt32();
        c.client = NzTyped(rs->value(u"ClientCode"_s), u"STRING"_s).toString();
        c.clientDescription = NzTyped(rs->value(u"ClientDescription"_s), u"STRING"_s).toString();
        c.arrival = date(rs, u"ArrivalDate"_s);
        c.departure = date(rs, u"DepartureDate"_s);
        c.monthlyDetails = !rs->value(u"Monthly"_s).isNull();
        out.insert(key, c);
    }
    rs->close();
    return out;
}

// The first day of the customer's uninterrupted holding.
DateTime holdingStart(const QString& code, const Current& c)
{
    // Walks back through the item's earlier bookings, latest departure first, and moves the start
    // to each arrival while the customer stays the same and no day lies free between. With a start
    // of 10 June, a booking of 1 to 9 June joins, as 9 June plus one day is not before 10 June.
    // The start becomes 1 June, and a booking ending on 30 May then breaks the chain, since 31 May
    // is before 1 June.
    DateTime start = c.arrival;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ClientCode, ArrivalDate, DepartureDate FROM Bookings WHERE ItemCode = "_s + SqlString(code) +
            u" AND DepartureDate <= "_s + SqlDate(start) + u" ORDER BY DepartureDate DESC, ArrivalDate"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        if (text(rs, u"ClientCode"_s) != c.client || date(rs, u"DepartureDate"_s).addDays(1).date() < start.date())
            break;
        start = date(rs, u"ArrivalDate"_s);
    }
    rs->close();
    return start;
}

// The last day of the holding as text, or "Indef" when it runs on.
QString holdingEnd(const QString& code, const Current& c, bool monthlyBilled)
{
    // Without a later booking the current departure stands, also for a monthly billed item.
    QString end = DateToText(c.departure, false);
    // A monthly billed item held by a customer without monthly details: any further booking of
    // theirs then reads as Indef.
    const bool openEnded = monthlyBilled && !c.monthlyDetails;
    const StatusEntries& s = StatusTable();
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ClientCode, DepartureDate, Status FROM Bookings WHERE ItemCode = "_s + SqlString(code) +
            u" AND ArrivalDate >= "_s + SqlDate(c.departure) + u" AND Status <> "_s + SqlString(s[0].Code) +
            u" ORDER BY ArrivalDate, DepartureDate"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Bookings are taken by arrival until another customer's turns up, and the last one taken
    // decides the text. If the current line ends on 30 June and the same customer follows with one
    // to 31 July, the answer is 31 July when its status is entry 6 of the table and the holding is
    // not open ended, otherwise Indef.
    for (; !rs->eof(); rs->moveNext()) {
        if (text(rs, u"ClientCode"_s) != c.client)
            break;
        end = !openEnded && text(rs, u"Status"_s) == s[6].Code ? DateToText(date(rs, u"DepartureDate"_s), false)
                                                              : u"Indef"_s;
    }
    rs->close();
    return end;
}

// The value is inserted as HTML, so callers escape their data first; dateCell does its own
// escaping.
QString cell(const QString& value) { return u"<td><font size = 1 face = 'Arial'>&nbsp;"_s + value + u"</font></td>"_s; }

QString dateCell(const QString& value)
{
    return u"<td align = 'right'><font size = 1 face = 'Arial'>&nbsp;"_s + ReportPage::esc(value) + u"</font></td>"_s;
}

// The label is inserted as HTML too, so captions must come in escaped. The date flag gives the
// column a fixed width.
QString headingCell(const QString& label, bool date = false)
{
    return (date ? u"<td width = 100>"_s : u"<td>"_s) + u"<font size = 1 color = 'white'><b>&nbsp;"_s + label +
           u"</b></font></td>"_s;
}

const QString Open = u"<td><font size = 1 face = 'Arial'>&nbsp;<< Open >></font></td>"_s;

// Leaves html and body open; each page function closes them after its table.
void writeHead(ReportPage& page, const ListReportOptions& o)
{
    page << u"<html>"_s << u"<title>Current Facility Status</title>"_s << u"<body>"_s
         << u"<h2 align = 'center'>Current Facility Status</h2>"_s << u"<br>"_s
         << ReportPage::printedLine(u"<h4 align='center'><font color = 'Blue'><font size = 1 face='Arial'>"_s, o.printed);
}

// Before an item of another category: a spacer and the category's name and description.
void categoryRow(ReportPage& page, QString& current, const db::RecordsetPtr& items, int span)
{
    // current is the caller's memory of the last category and starts empty. The items must come
    // ordered by category, otherwise a name that returns later would get a second heading.
    const QString category = NzTyped(items->value(u"Category"_s), u"STRING"_s).toString();
    if (category == current)
        return;
    // Stored before the test for empty, so items without a category print no heading of their own
    // yet still end the previous group.
    current = category;
    if (category.isEmpty())
        return;
    page << ReportPage::spacerRow()
         << u"<tr><td></td><td></td><td colspan = "_s + QString::number(span) + u"><b><font size = 1 face = 'Arial'>"_s +
                ReportPage::esc(category) + u"  -  "_s + ReportPage::esc(text(items, u"Description"_s)) +
                u"</font></b></td></tr>"_s;
}

} // namespace

// Writes each item with its customer and the start and end of the holding, or as open. Today's
// bookings are loaded once, but each occupied item costs two further queries, one for either end
// of its holding.
ReportPage FacilityStatusReportPage(const ListReportOptions& o)
{
    const clsCaptions& c = words();
    // Taken from the print time and not from the clock, so the list agrees with its printed line
    // even if midnight passes while it is built.
    const DateTime today = DateTime::fromDate(o.printed.date());
    const QHash<QString, Current> current = currentBookings(today, false);
    // The choice is recognised by its displayed text, built from the same caption; any other text
    // gives the category order with headings.
    const bool byCode = o.sortText == c.ItemCaption() + u" Code"_s;
    ReportPage page;
    writeHead(page, o);
    page << u"<table align = 'center' width = '75%' cellspadding = 5>"_s << u"<tr bgcolor = 'darkblue' height = 30>"_s
         << headingCell(ReportPage::esc(c.ItemCaption().toUpper())) << headingCell(u"CUSTOMER"_s)
         << headingCell(ReportPage::esc(c.ActionStart().toUpper()), true)
         << headingCell(ReportPage::esc(c.ActionEnd().toUpper()), true) << u"</tr>"_s;
    const db::RecordsetPtr items = OpenCompanyRecordset(
        u"SELECT Item.Code, Item.Category, Categories.Description, Item.MonthlyBilledItem FROM Item LEFT JOIN "_s
        u"Categories ON Item.Category = Categories.CategoryName ORDER BY "_s +
            (byCode ? u"Item.Code"_s : u"Item.Category, Item.Code"_s),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QString category;
    for (; !items->eof(); items->moveNext()) {
        if (!byCode)
            categoryRow(page, category, items, 3);
        const QString code = text(items, u"Code"_s);
        page << u"<tr>"_s << cell(ReportPage::esc(code));
        // The hash holds folded codes, so the code is folded for the search while the page shows
        // it as stored.
        const auto found = current.constFind(code.toCaseFolded());
        if (found == current.constEnd()) {
            page << Open << u"</tr>"_s;
            continue;
        }
        const Current& b = *found;
        const bool monthly = NzTyped(items->value(u"MonthlyBilledItem"_s), u"BOOLEAN"_s).toBool();
        page << cell(ReportPage::esc(b.client) + u"  -  "_s + ReportPage::esc(b.clientDescription))
             << dateCell(DateToText(holdingStart(code, b), false)) << dateCell(holdingEnd(code, b, monthly)) << u"</tr>"_s;
    }
    items->close();
    page << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page;
}

// The same walk as the general list, but by unit, with the tenant's name from the accounting
// package and the tag holders in a third column. Bookings of item codes beginning with ZGR are
// kept here.
ReportPage StorageFacilityStatusReportPage(const ListReportOptions& o)
{
    const clsCaptions& c = words();
    const DateTime today = DateTime::fromDate(o.printed.date());
    const QHash<QString, Current> current = currentBookings(today, true);
    // The code and the storage numbers order alone; the category order writes category rows.
    QString order = u"Item.Category, Item.Code"_s;
    // The sort text only selects one of these fixed column names and is not placed in the query
    // itself.
    if (o.sortText == c.ItemCaption() + u" Code"_s)
        order = u"Item.Code"_s;
    else if (o.sortText == u"Unit Number"_s)
        order = u"ItemDetailsStorage.UnitNum"_s;
    else if (o.sortText == u"Floor Number"_s)
        order = u"ItemDetailsStorage.FloorNum"_s;
    else if (o.sortText == u"Building Number"_s)
        order = u"ItemDetailsStorage.BuildingNum"_s;
    // Category headings work only while the items arrive grouped, so the test looks at the order
    // itself; the default order must keep Item.Category first.
    const bool categories = order.startsWith(u"Item.Category"_s);

    // The local object must outlive the reference below, which binds to it when no shared field
    // names are loaded.
    const clsPastelFields localFields;
    const clsPastelFields& fields = PastelFields() ? *PastelFields() : localFields;
    // Opened once and searched for each occupied unit, instead of one query per unit.
    PastelRecordset tenants;
    tenants.setPastelInterface(UsePastelInterface());
    tenants.OpenRS(u"SELECT "_s + fields.CustCode() + u", "_s + fields.CustDesc() + u" FROM CustomerMaster"_s);
    // Without parameters access control counts as off, and the tag numbers are not printed.
    const bool accessControl = Parameters() && Parameters()->UseAccessControl();

    ReportPage page;
    writeHead(page, o);
    page << u"<table align = 'center' width = '85%' cellspadding = 5>"_s << u"<tr bgcolor = 'darkblue' height = 30>"_s
         << headingCell(u"UNIT NUM"_s) << headingCell(u"CUSTOMER"_s) << headingCell(QString()) << u"</tr>"_s;
    const db::RecordsetPtr items = OpenCompanyRecordset(
        u"SELECT Item.Code, Item.Category, Categories.Description, ItemDetailsStorage.UnitNum, "_s
        u"ItemDetailsStorage.FloorNum, ItemDetailsStorage.BuildingNum FROM (Item LEFT JOIN ItemDetailsStorage ON "_s
        u"Item.Code = ItemDetailsStorage.Code) LEFT JOIN Categories ON Item.Category = Categories.CategoryName "_s
        u"ORDER BY "_s +
            order,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QString category;
    for (; !items->eof(); items->moveNext()) {
        if (categories)
            categoryRow(page, category, items, 2);
        // An item without storage details still gets its row, through the left join.
        page << u"<tr>"_s << cell(ReportPage::esc(NzTyped(items->value(u"UnitNum"_s), u"STRING"_s)));
        const auto found = current.constFind(text(items, u"Code"_s).toCaseFolded());
        if (found == current.constEnd()) {
            page << Open << u"</tr>"_s;
            continue;
        }
        const Current& b = *found;
        // The previous unit's search moved the cursor, so each search begins again from the first
        // row.
        tenants.MoveFirst();
        tenants.Find(fields.CustCode() + u" = "_s + SqlString(b.client));
        // Reaching the end means that the booking's customer code is not in the package; the page
        // says so and does not fall back on the name held in the booking.
        if (tenants.Eof())
            page << cell(u"No "_s + ReportPage::esc(c.CustomerCaption()) + u" found"_s);
        else
            page << cell(ReportPage::esc(b.client) + u"  -  "_s + ReportPage::esc(tenants.GetFields(fields.CustDesc())));
        QStringList holders;
        const db::RecordsetPtr tags = OpenCompanyRecordset(
            u"SELECT TagNum, TagHolderDesc FROM TagAllocation WHERE ResNum = "_s + SqlNumber(b.booking),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !tags->eof(); tags->moveNext()) {
            // A missing text is replaced by a phrase, so each tag keeps its place in the list.
            // With access control the number follows, for example Night Guard (1234).
            QString holder = text(tags, u"TagHolderDesc"_s);
            if (holder.isEmpty())
                holder = u"No Description"_s;
            if (accessControl) {
                QString tag = text(tags, u"TagNum"_s);
                if (tag.isEmpty())
                    tag = u"No Tag Number"_s;
                holder += u" ("_s + tag + u")"_s;
            }
            // Escaped one by one before joining, because the separator can hold HTML entities that
            // must stay as they are.
            holders << ReportPage::esc(holder);
        }
        tags->close();
        // Without tags the row ends after the customer cell.
        if (!holders.isEmpty())
            page << u"<td><font size = 1 face = 'Arial'>Allow Access : &nbsp;&nbsp;&nbsp;"_s +
                        holders.join(accessControl ? u", &nbsp;&nbsp;&nbsp;"_s : u", "_s) + u"</font></td>"_s;
        page << u"</tr>"_s;
    }
    items->close();
    tenants.CloseRS();
    page << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page;
}

} // namespace qb
