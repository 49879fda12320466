/*
 * Lists the bookings that start or end in a period, depending on the Departures flag, as an HTML
 * page grouped by day. BuildArrivalsList drives the work: BuildEntries queries the bookings,
 * merges follow-on hires of monthly billed customers and trims the result to the period, then
 * WriteArrivalsPage sorts and prints it. The remaining methods supply the choices and captions for
 * tariffs and sorting, and their texts are matched or cut apart again later, so both sides must
 * keep the same wording. Wherever a caption is needed, a missing captions object counts as empty
 * text.
 */
#include "reports/ArrivalsList.h"

#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/Validation.h"
#include "items/collCategories.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportPage.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The status cell: the status table's text; where the business's vocabulary gives the later
// statuses none (equipment hire), their plain names, so that no booking shows an empty status.
QString statusCellText(const QString& code)
{
    const QString text = StatusText(code);
    if (!text.isEmpty())
        return text;
    static const QHash<QString, QString> plain{{u"O"_s, u"On Notice"_s},
                                               {u"S"_s, u"Suspended"_s},
                                               {u"Q"_s, u"Partially Paid"_s},
                                               {u"B"_s, u"Paid"_s}};
    // This status is handled apart from the fixed names because its text uses the supplier
    // caption, or the word Supplier when that caption is empty.
    if (code == u"F"_s) {
        const QString supplier = Captions() ? Captions()->SupplierCaption() : QString();
        return (supplier.isEmpty() ? u"Supplier"_s : supplier) + u" Paid"_s;
    }
    // A code that is in neither table gives an empty text.
    return plain.value(code);
}

// Takes the caption getter as a member pointer, so the check for a missing captions object is made
// in one place.
QString word(const QString& (clsCaptions::*get)() const)
{
    const clsCaptions* c = Captions().get();
    return c ? (c->*get)() : QString();
}

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Codes are keys compared as the database compares them: without regard to case.
QString key(const QString& code) { return code.trimmed().toCaseFolded(); }

// Drops the time of day so that dates compare and subtract as whole days: 45000.75 becomes 45000.
std::int64_t dayNumber(const DateTime& d) { return static_cast<std::int64_t>(std::floor(d.toOle())); }

QString longDate(const DateTime& d) { return vbFormat(Variant(d), u"dd MMMM yyyy"_s); }

// The two item values that the list needs, held per item code so that no query is run for each
// booking. The defaults serve for a booking whose item no longer exists.
struct ItemFacts {
    QString userDefined1;
    bool monthly = false;
};

} // namespace

QStringList ArrivalsList::FillTariffList()
{
    collCategories tariffs;
    tariffs.Load(QString(), u"CategoryName"_s);
    QStringList out;
    // BuildTariffFilter later cuts the code off at the first blank, so the code must come first in
    // the entry. A two-letter code is padded with four blanks to line up the descriptions.
    for (const auto& t : tariffs)
        out << t->Code().leftJustified(6, u' ') + u"  -  "_s + t->Description();
    return out;
}

QStringList ArrivalsList::BaseSortEntries()
{
    // WriteArrivalsPage compares SortText with these same texts, so a change of wording here must
    // be made there too.
    return {word(&clsCaptions::ReservationCaption) + u" Number"_s, word(&clsCaptions::CustomerCaption) + u" Description"_s,
            word(&clsCaptions::ItemCaption) + u" Number"_s, u"Status"_s};
}

QString ArrivalsList::OtherDateCaption() const
{
    // The list is already grouped by its own date, so the other one is offered for sorting: the
    // start date for departures, the end date for arrivals.
    return (Departures ? word(&clsCaptions::ActionStart) : word(&clsCaptions::ActionEnd)) + u" Date"_s;
}

QString ArrivalsList::ArrivalsCaption() { return word(&clsCaptions::ActionStartPlural) + u" List"_s; }

QString ArrivalsList::BuildTariffFilter() const
{
    // An empty filter means no restriction, which is also the result when tariffs are to be
    // selected but no entry is chosen.
    if (!SelectedTariffs || SelectedEntries.isEmpty())
        return {};
    QStringList conditions;
    for (const QString& entry : SelectedEntries)
        conditions << u"Category LIKE '"_s + SqlLikeKey(TextBefore(entry, u" "_s)) + u"'"_s;
    // The OR chain needs no brackets because it forms the whole WHERE condition of the item query.
    return conditions.join(u" OR "_s);
}

std::vector<ArrivalEntry> ArrivalsList::BuildEntries(QString* emptyMessage) const
{
    // On an empty result the reason is written to emptyMessage, so the pointer must be valid;
    // otherwise the string is left alone.
    const QString start = u"#"_s + DateToText(Start, false) + u"#"_s;
    const QString end = u"#"_s + DateToText(End, false) + u"#"_s;
    const QString always = u" AND ItemCode NOT LIKE 'ZGR%' AND Status <> "_s + SqlString(StatusTable()[0].Code);
    QString where;
    // For arrivals, the bookings of customers with a monthly billing record are read whatever
    // their dates, so that a hire begun before the period can be joined to its later bookings. The
    // surplus is removed by date after the merge. Departures are limited to the period at once.
    if (Departures)
        where = u"DepartureDate >= "_s + start + u" AND DepartureDate <= "_s + end + always;
    else
        where = u"(ArrivalDate >= "_s + start + u" AND ArrivalDate <= "_s + end + always +
                u") OR (CustomerMonthlyBillingDetails.Number <> ''"_s + always + u")"_s;
    // The left join keeps customers without a monthly record, whose Number is then null. The sort
    // order is essential: the merge below compares a booking only with the one before it, so
    // bookings of the same customer and item must follow each other by arrival date.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT BookingNumber, ItemCode, ClientCode, ClientDescription, GroupNumber, CustomerMonthlyBillingDetails.Number, "_s
        u"ArrivalDate, DepartureDate, Status, DeliveryAddress1, DeliveryAddress2, DeliveryAddress3, DeliveryAddress4, "_s
        u"DeliveryAddress5 FROM Bookings LEFT JOIN CustomerMonthlyBillingDetails ON "_s
        u"Bookings.ClientCode = CustomerMonthlyBillingDetails.Number WHERE "_s +
            where + u" ORDER BY ClientCode, ItemCode, ArrivalDate"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    const QString bookings = word(&clsCaptions::ReservationCaptionPlural).toLower();
    if (rs->eof()) {
        rs->close();
        *emptyMessage = u"No "_s +
                        (Departures ? word(&clsCaptions::ActionEndPlural) : word(&clsCaptions::ActionStartPlural)).toLower() +
                        u" are scheduled for "_s + u"the specified period"_s;
        return {};
    }

    // The items are read once and looked up by folded code, so differences in case or outer blanks
    // between a booking and its item do not matter.
    QHash<QString, ItemFacts> items;
    const QString filter = BuildTariffFilter();
    const db::RecordsetPtr it = OpenCompanyRecordset(
        u"SELECT Code, UserDefined1, MonthlyBilledItem FROM Item"_s + (filter.isEmpty() ? QString() : u" WHERE "_s + filter),
        db::CursorType::Static, db::LockType::ReadOnly);
    for (; !it->eof(); it->moveNext()) {
        const Variant monthly = it->value(u"MonthlyBilledItem"_s);
        items.insert(key(text(it, u"Code"_s)), {text(it, u"UserDefined1"_s), !monthly.isNull() && monthly.toBool()});
    }
    it->close();

    std::vector<ArrivalEntry> entries;
    QString lastCustomer, lastItem;
    std::optional<DateTime> lastDeparture;
    QSet<std::int32_t> seen;   // a customer with two monthly records would give each booking twice
    for (; !rs->eof(); rs->moveNext()) {
        if (seen.contains(rs->value(u"BookingNumber"_s).toInt32()))
            continue;
        seen.insert(rs->value(u"BookingNumber"_s).toInt32());
        const QString itemCode = text(rs, u"ItemCode"_s);
        const auto found = items.constFind(key(itemCode));
        // When tariffs are selected the map holds only items that passed the filter, so a missing
        // code means that the booking is not wanted.
        if (found == items.constEnd() && SelectedTariffs)
            continue;
        // A booking whose item is gone is listed with empty item values.
        const ItemFacts facts = found == items.constEnd() ? ItemFacts{} : *found;
        const QString customer = text(rs, u"ClientCode"_s);
        const bool monthlyCustomer = !text(rs, u"Number"_s).isEmpty();
        const DateTime arrival = rs->value(u"ArrivalDate"_s).toDate();
        const DateTime departure = rs->value(u"DepartureDate"_s).toDate();
        // Joins a booking to the previous entry when customer and item are the same, both are
        // billed monthly and no free day lies between. A hire from 1 to 5 March followed by one
        // from 6 to 10 March has a difference of 1 and becomes 1 to 10 March; a start on 7 March
        // gives 2 and a new entry. Overlapping bookings give zero or less and are joined too.
        if (!entries.empty() && monthlyCustomer && facts.monthly && key(customer) == key(lastCustomer) &&
            key(itemCode) == key(lastItem) && lastDeparture && dayNumber(arrival) - dayNumber(*lastDeparture) <= 1) {
            // The entry keeps the number, status and address of its first booking. Only the
            // departure moves on, and lastDeparture with it, so that a third booking can be joined
            // in turn.
            entries.back().DepartureDate = departure;
            lastDeparture = departure;
            continue;
        }
        ArrivalEntry e;
        e.Description = text(rs, u"ClientDescription"_s);
        // A null or zero group number leaves the group cell empty.
        const Variant group = rs->value(u"GroupNumber"_s);
        if (!group.isNull() && group.toInt32() > 0)
            e.CategoryDescription = QString::number(group.toInt32());
        e.BookingNumber = rs->value(u"BookingNumber"_s).toInt32();
        e.ArrivalDate = arrival;
        e.DepartureDate = departure;
        e.ItemCode = itemCode;
        // Address is counted from 0 and the fields from 1, so Address[3] holds DeliveryAddress4.
        for (int n = 0; n < 5; ++n)
            e.Address[static_cast<std::size_t>(n)] = text(rs, u"DeliveryAddress"_s + QString::number(n + 1));
        e.Status = text(rs, u"Status"_s);
        e.ItemUserDefined1 = facts.userDefined1;
        entries.push_back(e);
        lastCustomer = customer;
        lastItem = itemCode;
        lastDeparture = departure;
    }
    rs->close();

    // This must follow the merge. With a period of 1 to 31 March, a joined hire that began on 10
    // February is dropped from the arrivals, even if one of its later bookings starts in March,
    // because it is not a new arrival.
    const std::int64_t first = dayNumber(Start), last = dayNumber(End);
    std::erase_if(entries, [&](const ArrivalEntry& e) {
        const std::int64_t day = dayNumber(Departures ? e.DepartureDate : e.ArrivalDate);
        return day < first || day > last;
    });
    // This message covers the case where bookings were read but none was left after the item and
    // date filters; the earlier one is for a query without rows.
    if (entries.empty())
        *emptyMessage = u"No "_s + bookings + u" "_s + u"found for the selected dates."_s;
    return entries;
}

std::optional<QStringList> ArrivalsList::BuildArrivalsList(const DateTime& printed) const
{
    QString message;
    std::vector<ArrivalEntry> entries = BuildEntries(&message);
    // The user is told the reason here, so a caller that gets nothing back need not show another
    // message.
    if (entries.empty()) {
        ui::prompts().msgBox(message, ui::vbInformation, u"No Matches Found"_s);
        return std::nullopt;
    }
    return WriteArrivalsPage(std::move(entries), printed);
}

QStringList ArrivalsList::WriteArrivalsPage(std::vector<ArrivalEntry> entries, const DateTime& printed) const
{
    // The grouping day: departure or arrival by the flag. Sorting and the day headings below both
    // use it, so the rows of one day stay together.
    const auto keyDate = [this](const ArrivalEntry& e) { return dayNumber(Departures ? e.DepartureDate : e.ArrivalDate); };
    using Less = bool (*)(const ArrivalEntry&, const ArrivalEntry&);
    // Stays null when SortText matches none of the choices. After the message the page is still
    // written, sorted by day alone.
    Less second = nullptr;
    if (SortText == word(&clsCaptions::ActionStart) + u" Date"_s)
        second = [](const ArrivalEntry& a, const ArrivalEntry& b) { return a.ArrivalDate.toOle() < b.ArrivalDate.toOle(); };
    else if (SortText == word(&clsCaptions::ActionEnd) + u" Date"_s)
        second = [](const ArrivalEntry& a, const ArrivalEntry& b) { return a.DepartureDate.toOle() < b.DepartureDate.toOle(); };
    else if (SortText == word(&clsCaptions::ReservationCaption) + u" Number"_s)
        second = [](const ArrivalEntry& a, const ArrivalEntry& b) { return a.BookingNumber < b.BookingNumber; };
    else if (SortText == u"Status"_s)
        second = [](const ArrivalEntry& a, const ArrivalEntry& b) { return QString::compare(a.Status, b.Status, Qt::CaseInsensitive) < 0; };
    else if (SortText == word(&clsCaptions::ItemCaption) + u" Number"_s)
        second = [](const ArrivalEntry& a, const ArrivalEntry& b) { return QString::compare(a.ItemCode, b.ItemCode, Qt::CaseInsensitive) < 0; };
    else if (SortText == word(&clsCaptions::CustomerCaption) + u" Description"_s)
        second = [](const ArrivalEntry& a, const ArrivalEntry& b) {
            return QString::compare(a.Description, b.Description, Qt::CaseInsensitive) < 0;
        };
    else
        ui::prompts().msgBox(u"Error with sort order"_s, ui::vbExclamation, u"Error With Sort"_s);
    // The day always comes first and the chosen order applies only within it. Ties keep the order
    // of BuildEntries, which is by customer, item and arrival date.
    std::stable_sort(entries.begin(), entries.end(), [&](const ArrivalEntry& a, const ArrivalEntry& b) {
        if (keyDate(a) != keyDate(b))
            return keyDate(a) < keyDate(b);
        return second && second(a, b);
    });

    const QString plural = Departures ? word(&clsCaptions::ActionEndPlural) : word(&clsCaptions::ActionStartPlural);
    const QString action = Departures ? word(&clsCaptions::ActionEnd) : word(&clsCaptions::ActionStart);
    // The same flag guards the heading and the cell of the extra last column, which keeps the
    // table even.
    const bool property = BusinessType() == 32;
    ReportPage page;
    page << u"<html><title>"_s + ReportPage::esc(plural) + u" List Report</title><body>"_s
         << u"<h2 align='center'><font color='Blue'>"_s + ReportPage::esc(plural) + u" List</font></h2>"_s
         << u"<h3 align ='center'><font color = 'Blue'>From "_s + vbFormat(Variant(Start), u"yyyy/MM/dd"_s) + u" To "_s +
                vbFormat(Variant(End), u"yyyy/MM/dd"_s) + u"</font></h3>"_s
         << ReportPage::printedLine(u"<h4 align='center'><font color = 'Blue'><font size = 1 face='Arial'>"_s, printed)
         << u"<table align = 'center' width = '100%' border = 0>"_s << u"<tr align = 'left'>"_s;
    const auto heading = [](const QString& label, const QString& extra = QString()) {
        return u"<th"_s + extra + u"><font size = 1>"_s + label + u"</font></th>"_s;
    };
    // Non-breaking spaces keep the date column wide, as a browser would collapse ordinary blanks
    // into one.
    QString blanks;
    for (int n = 0; n < 35; ++n)
        blanks += u"&nbsp;"_s;
    // The address heading spans three columns, so each row must write exactly three address cells.
    page << heading(blanks) << heading(ReportPage::esc(OtherDateCaption().toUpper())) << heading(u"DURATION"_s)
         << heading(ReportPage::esc(word(&clsCaptions::ReservationCaption).toUpper()) + u" NO"_s)
         << heading(ReportPage::esc(word(&clsCaptions::CustomerCaption).toUpper()) + u" "_s) << heading(u"GROUP "_s)
         << heading(ReportPage::esc(word(&clsCaptions::ItemCaption).toUpper()) + u" NUMBER"_s)
         << heading(ReportPage::esc(action.toUpper()) + u" ADDRESS"_s, u" colspan = 3"_s) << heading(u"STATUS"_s);
    if (property)
        page << heading(ReportPage::esc((Parameters() ? Parameters()->ItemUDFDesc(0) : QString()).toUpper()));
    page << u"</tr>"_s;

    // The value is inserted as it is, so stored text is escaped by the caller; numbers and
    // formatted dates need no escaping.
    const auto cell = [](const QString& value) {
        return u"<td align = 'left'><font size = 1 face = 'Arial'>"_s + value + u"</font></td>"_s;
    };
    std::optional<std::int64_t> previous;
    for (const ArrivalEntry& e : entries) {
        // The day is printed only on its first row; later rows get a blank cell in its place so
        // that their columns stay aligned.
        if (!previous || *previous != keyDate(e)) {
            page << u"<tr></tr><tr></tr><tr></tr>"_s << u"<tr>"_s
                 << u"<td align = 'left'><u><font size = 4>"_s + longDate(Departures ? e.DepartureDate : e.ArrivalDate) +
                        u"</font></u></td>"_s;
            previous = keyDate(e);
        } else {
            page << u"<tr>"_s << u"<td>&nbsp;</td>"_s;
        }
        const QString status = e.Status.trimmed();
        // The first column shows the grouping date, so this one shows the other. The duration
        // counts both end days: 3 to 5 March gives 5 - 3 + 1 = 3.
        page << cell(longDate(Departures ? e.ArrivalDate : e.DepartureDate))
             << cell(QString::number(dayNumber(e.DepartureDate) - dayNumber(e.ArrivalDate) + 1))
             << cell(QString::number(e.BookingNumber)) << cell(ReportPage::esc(e.Description))
             << cell(ReportPage::esc(e.CategoryDescription)) << cell(ReportPage::esc(e.ItemCode));
        if (Departures)
            page << cell(ReportPage::esc(e.Address[3])) << cell(ReportPage::esc(e.Address[4])) << cell(QString());
        else
            page << cell(ReportPage::esc(e.Address[0])) << cell(ReportPage::esc(e.Address[1])) << cell(ReportPage::esc(e.Address[2]));
        page << cell(ReportPage::esc(statusCellText(status)));
        if (property)
            page << cell(ReportPage::esc(e.ItemUserDefined1));
        page << u"</tr>"_s;
    }
    page << u"</table></body></html>"_s;
    return page.lines();
}

} // namespace qb
