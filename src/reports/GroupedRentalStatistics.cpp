/*
 * Computes rental statistics as rows of contracts, days and turnover for the report type chosen in
 * the options. Types 2, 3, 4 and 7 share one walk: a table entry supplies the query, its columns
 * and the filters, and each booking that passes is added under its key. Type 5 takes another path,
 * starting from the ticked charges and searching the bookings for each. Turnover is not read from
 * the query but worked out by loading each booking as an object. Types whose query lacks a
 * description get it from a second table after the walk.
 */
#include "reports/GroupedRentalStatistics.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"

#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Fills the description when the lookup table has no row for a key.
const QString NoDescription = u"<<<No Description Found>>>"_s;

// How one report reads its bookings.
struct Variant_ {
    // Compared with reportType. Type 5 has no entry, as chargeRows handles it.
    std::int32_t type;
    bool paidCounts;          // fully paid bookings count too
    bool customerFilter;      // the chosen customer category applies
    const char* select;       // the columns and tables; the conditions follow
    const char* key;          // the group key column
    const char* days;         // the days column
    const char* description;  // the row's description column, or nullptr for a table looked up after the walk
    const char* lookupTable;  // that table with its key and description columns
    const char* lookupKey;
    const char* lookupDescription;
    bool subhireCondition;    // the sub-hire choice restricts the items
    bool agentsChecked;       // only the ticked agents count
};

// The key, days and description names must be columns of the select beside them, since they are
// read back by name. The select stops before WHERE, which BuildGroupedStatistics adds. Where the
// days come from dates both end days count: 1 to 3 May is 3 - 1 + 1 = 3. The entries for 2 and 7
// need the Item table, because later conditions name its columns.
const Variant_ Variants[] = {
    {2, true, false,
     "SELECT CategoryName, Categories.Description, BookingNumber, DurationCharged, ItemCode, GroupNumber FROM Categories "
     "INNER JOIN (Item INNER JOIN Bookings ON Item.Code = Bookings.ItemCode) ON Categories.CategoryName = Bookings.Category",
     "CategoryName", "DurationCharged", "Description", nullptr, nullptr, nullptr, true, false},
    {3, true, true,
     "SELECT BookingNumber, AgentCode, ClientCode, ClientDescription, ContractID, (DepartureDate - ArrivalDate + 1) As "
     "Duration, ArrivalDate, DepartureDate, ItemCode FROM Bookings",
     "AgentCode", "Duration", nullptr, "Agents", "AgentCode", "Description", false, true},
    {4, false, false,
     "SELECT BookingNumber, SupplierCode, (DepartureDate - ArrivalDate + 1) As Duration FROM Bookings INNER JOIN "
     "Subhires ON Bookings.SubhireNum = Subhires.Number",
     "SupplierCode", "Duration", nullptr, "SupplierMaster", "Number", "Description", false, false},
    {7, true, true,
     "SELECT BookingNumber, ClientCode, ClientDescription, ContractID, (DepartureDate - ArrivalDate + 1) As Duration, "
     "ArrivalDate, DepartureDate FROM Bookings INNER JOIN Item ON Bookings.ItemCode = Item.Code",
     "ClientCode", "Duration", "ClientDescription", nullptr, nullptr, nullptr, true, false},
};

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

// A booking belongs to the period by its departure alone, both end dates included; one that began
// earlier still counts with its full days.
QString period(const GroupedStatisticsOptions& o)
{
    return u"DepartureDate >= #"_s + DateToText(o.start, false) + u"# AND DepartureDate <= #"_s +
           DateToText(o.end, false) + u"#"_s;
}

// Builds the list from positions 3 and 4 of the status table, with 11 added for the reports that
// count fully paid bookings. Reordering that table would change the selection.
QString statuses(bool paidCounts)
{
    QString codes = SqlString(StatusTable()[3].Code) + u", "_s + SqlString(StatusTable()[4].Code);
    if (paidCounts)
        codes += u", "_s + SqlString(StatusTable()[11].Code);
    return u"Status IN ("_s + codes + u")"_s;
}

// An option other than 0 and 1 gives a condition that holds for every row, so the caller can
// append it after AND without a special case.
QString subhireCondition(int option)
{
    return option == 0 ? u"SubhireItem = False"_s : option == 1 ? u"SubhireItem = True"_s : u"True = True"_s;
}

// Customer codes (case ignored) with their category; read once a run.
std::map<QString, std::int32_t> customerCategories()
{
    // The keys are lower-cased, so searches must lower-case their code too. A null category
    // becomes 0, and emplace keeps the first of two codes that differ only in case.
    std::map<QString, std::int32_t> out;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Number, Category FROM CustomerMaster"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const Variant c = rs->value(u"Category"_s);
        out.emplace(text(rs, u"Number"_s).toLower(), c.isNull() ? 0 : static_cast<std::int32_t>(c.toInt32()));
    }
    rs->close();
    return out;
}

std::map<QString, QString> lookup(const char* table, const char* key, const char* description)
{
    // Keys keep their case here, so a row's code finds its description only when both are written
    // alike. The table and column names come from Variants, which is why they can be joined
    // straight into the SQL.
    std::map<QString, QString> out;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT "_s + QLatin1String(key) + u", "_s + QLatin1String(description) + u" FROM "_s +
                                 QLatin1String(table),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        out.emplace(text(rs, QLatin1String(key)), NzTyped(rs->value(QLatin1String(description)), NzType::String).toString().trimmed());
    rs->close();
    return out;
}

// A date difference may arrive with a fraction; the nearest whole number is taken, so 2.9 becomes
// 3. Null counts as no days.
std::int32_t wholeDays(const Variant& v) { return v.isNull() ? 0 : static_cast<std::int32_t>(std::llround(v.toDouble())); }

// Makes one row per ticked charge before reading bookings, so a charge that no booking carries
// still has its row. For each row the bookings of the period with that charge are then found and
// their cost lines walked.
StatisticsRows chargeRows(const GroupedStatisticsOptions& o)
{
    StatisticsRows rows;
    for (const auto& [code, description] : o.tickedCharges)
        rows.Append(code, description);
    // "Only Subhires" selects the lines a sub-hire supplies, as the other reports take it.
    const QString subhire = o.subhireOption == 0 ? u"AND SubhireNum = 0"_s
                            : o.subhireOption == 1 ? u"AND SubhireNum <> 0"_s
                                                   : u"AND True = True"_s;
    for (StatisticsRow& row : rows) {
        row.Details.clear();
        // The company database keeps a booking's charges as its cost lines, not in columns of the
        // booking: the bookings carrying the charge are those with a line of it.
        const QString costs = u"AND BookingNumber IN (SELECT ReservationNum FROM ReservationAdditionalCosts WHERE "_s
                              u"RateCode = "_s + SqlString(row.Code) + u") "_s;
        // The condition is joined from fragments: costs and subhire bring their own AND, and the
        // text before each ends in a blank. Fully paid bookings are not asked for here.
        collReservations bookings;
        bookings.Find(period(o) + u" AND "_s + statuses(false) + u" "_s + costs + subhire, QString());
        for (const auto& booking : bookings) {
            Currency cost;
            for (const auto& line : booking->AddCosts()) {
                // A selected booking can carry other charges as well; lines without a rate or with
                // another code are passed over.
                if (!line->Rate() || line->Rate()->Code() != row.Code)
                    continue;
                row.Contracts = AddCounter(row.Contracts, 1);
                // Both end days count again: departure less arrival as day numbers, rounded, plus
                // one, so 1 to 3 May gives 2 + 1 = 3.
                row.Days = AddCounter(row.Days, static_cast<std::int64_t>(std::llround(
                                                    booking->DepartureDate().toOle() - booking->ArrivalDate().toOle())) + 1);
                row.Turnover += booking->GetInvoiceInclTotal(false, false);
                cost += line->Amount();
            }
            // One detail per booking, with the sum of its lines of this charge.
            if (o.showDetails) {
                StatisticsDetail& d = row.Details.emplace_back();
                d.BookingNumber = booking->BookingNumber();
                d.Customer = GetCustomerDescription(booking->ClientCode());
                d.Cost = cost;
            }
        }
    }
    return rows;
}

} // namespace

// Loads the booking by its number just to work out one total, so it is best called only for
// bookings that will count.
Currency BookingAccommodationExclTotal(std::int32_t bookingNumber)
{
    clsReservation booking;
    booking.LoadFromId(bookingNumber);
    return booking.GetAccommodationExclTotal(true);
}

Currency BookingInvoiceExclTotal(std::int32_t bookingNumber)
{
    clsReservation booking;
    booking.LoadFromId(bookingNumber);
    return booking.GetInvoiceExclTotal(true);
}

// Picks the table entry for the type, builds the query from it, then filters, totals and
// describes. A type without an entry returns no rows and runs no query.
StatisticsRows BuildGroupedStatistics(const GroupedStatisticsOptions& o)
{
    if (o.reportType == 5)
        return chargeRows(o);
    const Variant_* v = nullptr;
    for (const Variant_& candidate : Variants)
        if (candidate.type == o.reportType)
            v = &candidate;
    StatisticsRows rows;
    if (!v)
        return rows;
    QString sql = QLatin1String(v->select) + u" WHERE "_s + period(o) + u" AND "_s + statuses(v->paidCounts);
    // Leaves out bookings without an agent, null codes as well, since in SQL a comparison with
    // null is not true.
    if (o.reportType == 3)
        sql += u" AND AgentCode <> ''"_s;
    // The query of type 4 has no Item table and skips this test; type 3 reads Bookings alone and
    // must use its ItemCode column.
    if (o.reportType != 4)
        sql += o.reportType == 3 ? u" AND ItemCode NOT LIKE 'ZGR%'"_s : u" AND Item.Code NOT LIKE 'ZGR%'"_s;
    if (v->subhireCondition)
        sql += u" AND "_s + subhireCondition(o.subhireOption);
    sql += u" ORDER BY "_s + QLatin1String(v->key);
    // The customer categories are read only if the report allows the filter and a category was
    // chosen.
    const bool filtered = v->customerFilter && o.category.has_value();
    const std::map<QString, std::int32_t> categories = filtered ? customerCategories() : std::map<QString, std::int32_t>{};
    // Type 3 does not restrict by sub-hire, so the option is free for another use: the value 3
    // asks for one row per booking instead of one per agent.
    const bool individually = o.reportType == 3 && o.subhireOption == 3;

    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        if (filtered) {
            const auto found = categories.find(text(rs, u"ClientCode"_s).toLower());
            // Only a known customer of another category is dropped; a code missing from the map
            // stays in.
            if (found != categories.end() && found->second != *o.category)
                continue;
        }
        const QString key = text(rs, QLatin1String(v->key));
        // Without a callback no agent counts as ticked, and the report comes out empty.
        if (v->agentsChecked && !(o.isChecked && o.isChecked(key)))
            continue;
        const std::int32_t booking = rs->value(u"BookingNumber"_s).toInt32();
        const std::int32_t days = wholeDays(rs->value(QLatin1String(v->days)));
        // Placed after the filters, because each call loads a booking.
        const Currency turnover = BookingAccommodationExclTotal(booking);
        // Each booking gets its own row with a single detail, so an agent's code can recur. The
        // description is still filled in after the walk.
        if (individually) {
            StatisticsRow& row = rows.Append(key);
            row.Days = days;
            row.Turnover = turnover;
            StatisticsDetail& d = row.Details.emplace_back();
            d.BookingNumber = booking;
            d.ContractID = NzTyped(rs->value(u"ContractID"_s), NzType::Integer).toInt32();
            d.Customer = text(rs, u"ClientCode"_s) + u" - "_s + text(rs, u"ClientDescription"_s);
            d.ArrivalDate = rs->value(u"ArrivalDate"_s).toDate();
            d.DepartureDate = rs->value(u"DepartureDate"_s).toDate();
            continue;
        }
        // Types with a lookup table pass an empty description for now.
        rows.Count(key, v->description ? text(rs, QLatin1String(v->description)) : QString(), days, turnover);
    }
    rs->close();
    // Runs once the rows are complete, so the table is read a single time and each row, individual
    // ones included, is described by its code.
    if (v->lookupTable) {
        const std::map<QString, QString> descriptions = lookup(v->lookupTable, v->lookupKey, v->lookupDescription);
        for (StatisticsRow& row : rows) {
            const auto found = descriptions.find(row.Code);
            row.Description = found == descriptions.end() ? NoDescription : found->second;
        }
    }
    return rows;
}

} // namespace qb
