/*
 * Answers the list window's questions from the database and from the status and branch tables,
 * handing back plain lists, strings or collections and keeping nothing between calls. The legend's
 * ticks are tied to the status table by position alone, so a change in that table's order changes
 * what they select. Both sub-hire look-ups use the same overlap test on arrival and departure
 * dates.
 */
#include "reports/ListWindowLookups.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

} // namespace

StatusTicks DefaultStatusTicks() { return {false, true, true, true, true, false}; }

// Lets a caller find out beforehand that SelectedStatusList would be empty, since an SQL IN ()
// without entries is not valid.
bool AnyStatusSelected(const StatusTicks& ticks)
{
    for (bool ticked : ticks)
        if (ticked)
            return true;
    return false;
}

// Tick k stands for entry k of the status table, which must hold at least six entries. The default
// ticks give 'P', 'D', 'L', 'A'.
QString SelectedStatusList(const StatusTicks& ticks)
{
    QStringList codes;
    for (std::size_t k = 0; k < ticks.size(); ++k)
        if (ticks[k])
            codes << SqlString(StatusTable()[k].Code);
    return codes.join(u", "_s);
}

// A booking from 28 May to 3 June is found for the period 1 to 30 June: it arrives by the end and
// departs on or after the start. Touching the period on a single day is enough.
collReservations FindSubhiredBookings(const DateTime& start, const DateTime& end)
{
    collReservations found;
    found.Find(u"ArrivalDate <= "_s + SqlDate(end) + u" AND DepartureDate >= "_s + SqlDate(start) +
                   u" AND SubhireNum <> 0 AND SubhireNum IS NOT NULL"_s,
               u"ArrivalDate, SubhireNum"_s);
    return found;
}

collSubhires LoadSubhiresInPeriod(const DateTime& start, const DateTime& end)
{
    // Entries 3, 4 and 11 are read by position, so the table needs at least twelve.
    const StatusEntries& s = StatusTable();
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Subhires.* FROM Subhires INNER JOIN Bookings ON Subhires.Number = Bookings.SubhireNum "_s
        u"WHERE Bookings.ArrivalDate <= "_s + SqlDate(end) + u" AND Bookings.DepartureDate >= "_s + SqlDate(start) +
            u" AND Bookings.Status IN ("_s + SqlString(s[3].Code) + u", "_s + SqlString(s[4].Code) + u", "_s +
            SqlString(s[11].Code) + u") ORDER BY Bookings.ArrivalDate, Subhires.Number"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    collSubhires found;
    // The rows have to be taken over before the recordset is closed.
    found.FillFromRS(rs);
    rs->close();
    return found;
}

QStringList LoadItemCategoryList()
{
    QStringList entries;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ItemCategoryCode, Description FROM ItemCategory"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        entries << text(rs, u"ItemCategoryCode"_s) + u"  "_s + text(rs, u"Description"_s);
    rs->close();
    return entries;
}

// "TOOL  Hand tools" gives "TOOL", and an entry without a space comes back whole. Codes must hold
// no space themselves.
QString CategoryCodeOfEntry(const QString& entry)
{
    const qsizetype space = entry.indexOf(u' ');
    return space < 0 ? entry : entry.left(space);
}

QString GetSiteAddressText(const QString& siteId)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT DelAddress1, DelAddress2, DelAddress3, DelAddress4, DelAddress5 FROM CustDeliveryAddresses "_s
        u"WHERE ID LIKE '"_s + SqlLikeKey(siteId) + u"'"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QStringList parts;
    // Only the first matching row is read.
    if (!rs->eof())
        for (int line = 1; line <= 5; ++line) {
            // The name is built from the line number and has to match the fields selected above.
            // Skipping empty lines avoids doubled commas: "1 High St", "" and "Leeds" give "1 High
            // St, Leeds".
            const QString part = text(rs, u"DelAddress"_s + QString::number(line));
            if (!part.isEmpty())
                parts << part;
        }
    rs->close();
    return parts.join(u", "_s);
}

QStringList FillBranchList()
{
    QStringList entries;
    const std::vector<BranchEntry>& table = BranchTable();
    // Entry 0 is left out, so position n in the list is entry n + 1 of the branch table.
    for (std::size_t i = 1; i < table.size(); ++i)
        entries << (table[i].Country.isEmpty() ? table[i].City : table[i].City + u",  "_s + table[i].Country);
    return entries;
}

} // namespace qb
