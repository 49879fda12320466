/*
 * Turns bookings or contract items in a date range into an HTML page grouped by day. Build picks
 * one of two loaders by ReportType; each runs its own query, looks up extra facts in a map read
 * once, and fills a vector of MovementRow. writePage then sorts those rows by day and writes them,
 * so both kinds of list share one layout. A loader that finds nothing shows a message and returns
 * nullopt, and no page is written. The sort texts offered by SortEntries are matched again, word
 * for word, in BuildBookingList.
 */
#include "reports/ArrivalsReport.h"

#include "accounting/PastelRecordset.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportPage.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Reads one caption through a pointer to its getter, so the check for missing captions sits in one
// place. Without captions the word is empty and the texts built around it still work.
QString word(const QString& (clsCaptions::*get)() const)
{
    const clsCaptions* c = Captions().get();
    return c ? (c->*get)() : QString();
}

// A null field becomes empty text, and outer spaces are dropped so that padded codes and names
// compare and print alike.
QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Codes compare as the database compares them: without regard to case.
QString key(const QString& code) { return code.trimmed().toCaseFolded(); }

// The floor drops the time of day: 45000.75 and 45000.25 are both day 45000. Grouping, the range
// check and the duration all count in these whole days.
std::int64_t dayNumber(const DateTime& d) { return static_cast<std::int64_t>(std::floor(d.toOle())); }

QString longDate(const DateTime& d) { return vbFormat(Variant(d), u"dd MMMM yyyy"_s); }

// The # signs mark a date literal in the database's SQL.
QString dateLiteral(const DateTime& d) { return u"#"_s + DateToText(d, false) + u"#"_s; }

// Kept apart from cell() because the status column in writePage opens its cell with it directly.
const QString Cell = u"<td align = 'center'><font size = 1 face='Arial'>"_s;

// The value goes in as markup, unescaped, so text from the data must pass through ReportPage::esc
// first. The blank address cell relies on this to keep its &nbsp; intact.
QString cell(const QString& value) { return Cell + value + u"</font></td>"_s; }

QString heading(const QString& label) { return u"<th><font size = 1>"_s + label + u"</font></th>"_s; }

// Heads the day column. The non-breaking spaces do not collapse in HTML, so they hold the column
// wide enough for the large day text below.
QString spacerHeading()
{
    QString blanks;
    for (int n = 0; n < 35; ++n)
        blanks += u"&nbsp;"_s;
    return u"<th>"_s + blanks + u"</th>"_s;
}

// The common shape of a booking and a contract item. The contract list leaves Address, Status and
// ItemUserDefined1 empty, and writePage prints none of them for contracts.
struct MovementRow {
    std::int32_t Number = 0;   // the booking or the contract
    QString Description;
    DateTime First;   // arrival or contract start
    DateTime Last;    // departure or contract end
    QString ItemCode;
    QString Registration;
    QString Address[5];
    QString Status;
    QString ItemUserDefined1;
};

// The middle part must bring its own leading space, because it is joined straight onto the
// lowercased caption.
QString emptyPeriodMessage(bool start, const QString& middle)
{
    return u"No "_s + (start ? word(&clsCaptions::ActionStartPlural) : word(&clsCaptions::ActionEndPlural)).toLower() +
           middle;
}

} // namespace

// The order has to match the Type enum: TypeOf turns a position into a type, and the page title is
// looked up by type.
QStringList ArrivalsReport::ReportNames()
{
    return {u"Arrivals Report"_s, u"Departures Report"_s, u"Move-In Report"_s, u"Move-Out Report"_s};
}

std::int32_t ArrivalsReport::TypeOf(const QString& name) { return static_cast<std::int32_t>(ReportNames().indexOf(name)); }

// An unknown type, such as the -1 TypeOf gives for an unlisted name, yields empty text instead of
// an index outside the table.
QString ArrivalsReport::Description(std::int32_t type)
{
    static const QStringList openings = {u"List all the arrivals of short-term "_s, u"List all the departures of short-term "_s,
                                         u"List all the move-ins of contract "_s, u"List all the move-outs of contract "_s};
    if (type < 0 || type > 3)
        return {};
    return openings[type] + u"reservations during the specified period."_s;
}

// The type's own key date comes first, the other date second. BuildBookingList compares SortText
// with these same texts, so a change of wording here has to be made there too.
QStringList ArrivalsReport::SortEntries(std::int32_t type)
{
    QStringList out;
    if (type == Arrivals)
        out << u"Arrival Date"_s << u"Departure Date"_s;
    else if (type == Departures)
        out << u"Departure Date"_s << u"Arrival Date"_s;
    out << word(&clsCaptions::ReservationCaption) + u" Number"_s << word(&clsCaptions::ItemCaption) + u" Code"_s
        << word(&clsCaptions::CustomerCaption) + u" Code"_s;
    return out;
}

std::optional<QStringList> ArrivalsReport::Build(const DateTime& printed) const
{
    // Any type that is not a move list goes to the bookings. ReportType has to be 0 to 3 by now,
    // since both loaders index ReportNames with it.
    return ReportType == MoveIn || ReportType == MoveOut ? BuildContractList(printed) : BuildBookingList(printed);
}

namespace {

// The page both lists share: headings, then one row per work row of the period under day cells.
QStringList writePage(const QString& name, bool contracts, bool start, const DateTime& from, const DateTime& to,
                      std::vector<MovementRow> rows, const DateTime& printed)
{
    // The day a row is listed under: its first day for arrivals and move-ins, its last day for
    // departures and move-outs.
    const auto keyDay = [start](const MovementRow& r) { return dayNumber(start ? r.First : r.Last); };
    // The sort must be stable, as it keeps the query's order within each day. With bookings read
    // by number as 10 (6 March), 11 and 12 (both 5 March), the page shows 11 and 12 under 5 March,
    // then 10 under 6 March.
    std::stable_sort(rows.begin(), rows.end(), [&](const MovementRow& a, const MovementRow& b) { return keyDay(a) < keyDay(b); });

    const std::int32_t business = BusinessType();
    // These flags decide the columns for both the heading row and the data rows, so the two stay
    // in step. Business type 8 shows registrations, types 4 and 32 have no address columns, and 32
    // adds the user-defined one.
    const bool vehicles = business == 8;
    const bool addresses = !contracts && business != 4 && business != 32;
    const bool property = !contracts && business == 32;
    // The key date already stands in the day cell, so the date column carries the opposite end of
    // the stay.
    const QString other = contracts ? (start ? u"MOVE-OUT"_s : u"MOVE-IN"_s) : (start ? u"DEPARTURE"_s : u"ARRIVAL"_s);
    const QString keyWord = start ? u"ARRIVAL"_s : u"DEPARTURE"_s;
    const QString blue = contracts ? u"DarkBlue"_s : u"Blue"_s;

    ReportPage page;
    page << u"<html><title>"_s + ReportPage::esc(name) + u"</title>"_s << u"<body>"_s
         << u"<h2 align='center'><font color='"_s + (contracts ? u"DarkBlue"_s : u"Dark Blue"_s) + u"'>"_s +
                ReportPage::esc(name) + u"</font></h2>"_s
         << u"<h3 align ='center'><font color = '"_s + blue + u"'>From "_s + vbFormat(Variant(from), u"yyyy/MM/dd"_s) +
                u" To "_s + vbFormat(Variant(to), u"yyyy/MM/dd"_s) + u"</font></h3>"_s
         << ReportPage::printedLine(u"<h4 align='center'><font color = 'Blue'><font size = 1 face='Arial'>"_s, printed)
         << u"<table border='0' align = 'center' width = '"_s + (contracts ? u"70%"_s : u"100%"_s) + u"'>"_s
         << u"<tr align = 'center' border = 1>"_s << spacerHeading() << heading(other + u" DATE"_s) << heading(u"DURATION"_s)
         << heading(contracts ? u"CONTRACT NUM"_s : ReportPage::esc(word(&clsCaptions::ReservationCaption).toUpper()) + u" NUM"_s)
         << heading(ReportPage::esc(word(&clsCaptions::CustomerCaption).toUpper()) + u" "_s)
         << heading(ReportPage::esc(word(&clsCaptions::ItemCaption).toUpper()) + u" NUMBER"_s);
    if (addresses)
        page << u"<th colspan = 3><font size = 1>"_s + keyWord + u" ADDRESS</font></th>"_s;
    if (!contracts)
        page << heading(u"STATUS"_s);
    if (property)
        page << heading(ReportPage::esc((Parameters() ? Parameters()->ItemUDFDesc(0) : QString()).toUpper()));
    page << u"</tr>"_s;

    // Both ends of the range belong to it, compared as whole days.
    const std::int64_t first = dayNumber(from), last = dayNumber(to);
    // Starts without a value, which differs from every day, so the first row printed opens a day
    // heading.
    std::optional<std::int64_t> previous;
    for (const MovementRow& r : rows) {
        const std::int64_t day = keyDay(r);
        if (day < first || day > last)
            continue;
        // Only the first row of a day carries the date. The others get a blank cell in its place,
        // which keeps the columns after it aligned.
        if (previous != day) {
            page << u"<tr></tr><tr></tr><tr></tr><tr><td colspan = 1 align ='left'><U><font size = 4>"_s +
                        longDate(start ? r.First : r.Last) + u"</font></U></td>"_s;
            previous = day;
        } else {
            page << u"<tr><td>&nbsp;</td>"_s;
        }
        // A vehicle without a registration on file still shows which vehicle it is.
        const QString item = vehicles && !r.Registration.isEmpty() ? r.Registration : r.ItemCode;
        // The duration counts both the first and the last day: the 3rd to the 5th is 5 - 3 + 1 =
        // 3, and a stay within one day is 1.
        page << cell(longDate(start ? r.Last : r.First)) << cell(QString::number(dayNumber(r.Last) - dayNumber(r.First) + 1))
             << cell(QString::number(r.Number)) << cell(ReportPage::esc(r.Description)) << cell(ReportPage::esc(item));
        // Arrivals show the first three address lines, departures the last two. The blank third
        // cell fills out the heading's colspan of 3; without it the status would slide under the
        // address.
        if (addresses) {
            if (start)
                page << cell(ReportPage::esc(r.Address[0])) << cell(ReportPage::esc(r.Address[1]))
                     << cell(ReportPage::esc(r.Address[2]));
            else
                page << cell(ReportPage::esc(r.Address[3])) << cell(ReportPage::esc(r.Address[4])) << cell(u"&nbsp;"_s);
        }
        if (!contracts)
            page << Cell << ReportPage::esc(StatusText(r.Status)) << u"</font></td>"_s;
        if (property)
            page << u"<td align = 'center'><font size = 1 face ='Arial'>"_s + ReportPage::esc(r.ItemUserDefined1) +
                        u"</font></td>"_s;
        page << u"</tr>"_s;
    }
    page << u"</table></body></html>"_s;
    return page.lines();
}

} // namespace

std::optional<QStringList> ArrivalsReport::BuildBookingList(const DateTime& printed) const
{
    const bool start = StartFlag();
    const QString keyColumn = start ? u"ArrivalDate"_s : u"DepartureDate"_s;
    // A sort text that matches no choice is reported, but the list goes on without an ORDER BY;
    // writePage still puts the rows in day order.
    QString order;
    if (SortText == u"Arrival Date"_s)
        order = u"ArrivalDate"_s;
    else if (SortText == u"Departure Date"_s)
        order = u"DepartureDate"_s;
    else if (SortText == word(&clsCaptions::ReservationCaption) + u" Number"_s)
        order = u"BookingNumber"_s;
    else if (SortText == word(&clsCaptions::ItemCaption) + u" Code"_s)
        order = u"ItemCode"_s;
    else if (SortText == word(&clsCaptions::CustomerCaption) + u" Code"_s)
        order = u"ClientCode"_s;
    else
        ui::prompts().msgBox(u"Error with sort order"_s, ui::vbExclamation, u"Error With Sort"_s);

    // If the status table gives no code, "C" is used. Comparing with an empty code would let the
    // cancelled bookings into the list.
    const QString cancelled = StatusTable()[0].Code.isEmpty() ? u"C"_s : StatusTable()[0].Code;
    // Bookings that belong to a contract are left out here. The null test is needed beside the
    // zero test because in SQL a comparison with null is not true.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT BookingNumber, ContractID, ItemCode, ClientCode, ClientDescription, ArrivalDate, DepartureDate, Status, "_s
        u"DeliveryAddress1, DeliveryAddress2, DeliveryAddress3, DeliveryAddress4, DeliveryAddress5 FROM Bookings WHERE "_s +
            keyColumn + u" >= "_s + dateLiteral(Start) + u" AND "_s + keyColumn + u" <= "_s + dateLiteral(End) +
            u" AND Status <> "_s + SqlString(cancelled) + u" AND (ContractID = 0 OR ContractID IS NULL)"_s +
            (order.isEmpty() ? QString() : u" ORDER BY "_s + order),
        db::CursorType::Static, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        ui::prompts().msgBox(emptyPeriodMessage(start, u" are scheduled for "_s + u"the specified period"_s), ui::vbInformation,
                             u"No Matches Found"_s);
        return std::nullopt;
    }

    struct ItemFacts {
        QString registration, userDefined1;
    };
    // Keyed by the folded code, so a booking finds its item whatever the case of either code. If
    // two codes fold to the same key, the item read last is kept.
    QHash<QString, ItemFacts> items;
    const db::RecordsetPtr it = OpenCompanyRecordset(u"SELECT Registration, Code, Category, UserDefined1 FROM Item"_s,
                                                     db::CursorType::Static, db::LockType::ReadOnly);
    for (; !it->eof(); it->moveNext())
        items.insert(key(text(it, u"Code"_s)), {text(it, u"Registration"_s), text(it, u"UserDefined1"_s)});
    it->close();

    std::vector<MovementRow> rows;
    for (; !rs->eof(); rs->moveNext()) {
        const QString itemCode = text(rs, u"ItemCode"_s);
        const auto found = items.constFind(key(itemCode));
        // A booking whose item is gone is dropped only under SelectedCategories. Otherwise it
        // stays, with an empty registration, and prints the item code from the booking.
        if (found == items.constEnd() && SelectedCategories)
            continue;
        MovementRow r;
        r.Number = rs->value(u"BookingNumber"_s).toInt32();
        r.Description = text(rs, u"ClientDescription"_s);
        r.First = rs->value(u"ArrivalDate"_s).toDate();
        r.Last = rs->value(u"DepartureDate"_s).toDate();
        r.ItemCode = itemCode;
        if (found != items.constEnd()) {
            r.Registration = found->registration;
            r.ItemUserDefined1 = found->userDefined1;
        }
        r.Status = text(rs, u"Status"_s);
        // The address columns are numbered from 1 and the array from 0, so DeliveryAddress1 lands
        // in Address[0].
        for (int n = 0; n < 5; ++n)
            r.Address[n] = text(rs, u"DeliveryAddress"_s + QString::number(n + 1));
        rows.push_back(r);
    }
    rs->close();
    // Rows can still run out after a non-empty query, when every booking's item is gone and
    // SelectedCategories is set.
    if (rows.empty()) {
        ui::prompts().msgBox(u"There no "_s + word(&clsCaptions::ReservationCaptionPlural).toLower() + u" "_s +
                                 u"has been found that match the given criteria."_s,
                             ui::vbInformation, u"No Matches Found"_s);
        return std::nullopt;
    }
    return writePage(ReportNames()[ReportType], false, start, Start, End, std::move(rows), printed);
}

std::optional<QStringList> ArrivalsReport::BuildContractList(const DateTime& printed) const
{
    const bool start = StartFlag();
    const QString keyColumn = start ? u"Contracts.DateStart"_s : u"Contracts.DateEnd"_s;
    // One row per contract item, so a contract with three items gives three lines under the same
    // number. The inner joins leave out contracts without items and items no longer in the Item
    // table, unlike the booking list, which can keep the latter. SortText plays no part; within a
    // day the rows stay ordered by contract and item code.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Contracts.Id, Contracts.CustomerCode, Contracts.DateStart, Contracts.DateEnd, ContractItems.ItemCode, "_s
        u"Item.Registration FROM (Contracts INNER JOIN ContractItems ON Contracts.Id = ContractItems.ContractID) "_s
        u"INNER JOIN Item ON ContractItems.ItemCode = Item.Code WHERE "_s +
            keyColumn + u" >= "_s + dateLiteral(Start) + u" AND "_s + keyColumn + u" <= "_s + dateLiteral(End) +
            u" AND Contracts.Cancelled = False ORDER BY "_s + keyColumn + u", Contracts.Id, ContractItems.ItemCode"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        ui::prompts().msgBox(emptyPeriodMessage(start, u" are scheduled "_s + u"for the specified period"_s), ui::vbInformation,
                             u"No Matches Found"_s);
        return std::nullopt;
    }

    // The customer master is read once; codes are matched whole, so a code's wildcard names only itself.
    static const clsPastelFields none;
    // A default-built object supplies the field names when none are loaded, so the query text can
    // still be put together.
    const clsPastelFields& f = PastelFields() ? *PastelFields() : none;
    QHash<QString, QString> names;
    PastelRecordset customers;
    customers.setPastelInterface(UsePastelInterface());
    customers.OpenRS(u"SELECT "_s + f.CustCode() + u", "_s + f.CustDesc() + u" FROM CustomerMaster "_s + u"ORDER BY "_s +
                     f.CustCode());
    for (; !customers.Eof(); customers.MoveNext()) {
        const Variant code = customers.GetFields(f.CustCode());
        const Variant name = customers.GetFields(f.CustDesc());
        const QString k = key(code.isNull() ? QString() : code.toString());
        // The first customer read for a code is kept; later ones with the same folded code are
        // ignored.
        if (!names.contains(k))
            names.insert(k, name.isNull() ? QString() : name.toString().trimmed());
    }
    customers.CloseRS();

    // Printed in place of the name, so a contract whose customer code matches no customer still
    // appears.
    const QString notFound = u"<< "_s + word(&clsCaptions::CustomerCaption) + u" Not Found >>"_s;
    std::vector<MovementRow> rows;
    for (; !rs->eof(); rs->moveNext()) {
        // The positions 0 to 5 follow the SELECT list above. A column added or moved there shifts
        // these numbers.
        MovementRow r;
        // Read by position: the joined tables' columns are named by table.
        const auto at = [&](int n) { return rs->field(n).value(); };
        const auto str = [&](int n) { return at(n).isNull() ? QString() : at(n).toString().trimmed(); };
        r.Number = at(0).toInt32();
        const auto found = names.constFind(key(str(1)));
        r.Description = found == names.constEnd() ? notFound : *found;
        r.First = at(2).toDate();
        r.Last = at(3).toDate();
        r.ItemCode = str(4);
        r.Registration = str(5);
        rows.push_back(r);
    }
    rs->close();
    if (rows.empty()) {
        ui::prompts().msgBox(u"There no contracts has been found that match the given "_s + u"criteria."_s, ui::vbInformation,
                             u"No Matches Found"_s);
        return std::nullopt;
    }
    return writePage(ReportNames()[ReportType], true, start, Start, End, std::move(rows), printed);
}

} // namespace qb
