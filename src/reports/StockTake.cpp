/*
 * Refreshes the rented and available quantities stored with the items, and writes the stock take
 * page as HTML. UpdateItemOnRentCounts sums the bookings of status 'L' and stores the results in
 * Item within one transaction. StockTakePage prints those stored figures without working them out
 * again, so the update has to run first if the page is to show current ones. Both tie bookings to
 * items by the same rule, which depends on the item type.
 */
#include "reports/StockTake.h"

#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "reports/ReportPage.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Compared exactly, including case; any other item type is matched to bookings by Item.Code.
const QString NonSerial = u"Non-Serial"_s;

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

// The new figures of one item, held between the reading and the writing.
struct Count {
    QString code;
    Currency onRent;
    Currency available;
};

} // namespace

// Reads all counts first, then calls afterReading if one is given, then writes. The callback runs
// inside the open transaction, and if it throws, neither the updates nor the commit are reached.
void UpdateItemOnRentCounts(db::Connection& connection, const QString& itemType, const std::function<void()>& afterReading)
{
    // Must stay the same rule as in StockTakePage, or the stored counts and the bookings listed
    // under an item would disagree. Items that share a LinkCode each receive the whole sum booked
    // under it.
    const QString key = itemType == NonSerial ? u"Item.LinkCode"_s : u"Item.Code"_s;
    db::TransactionGuard guard(connection);
    std::vector<Count> counts;
    {
        // The bookings are summed before the join, so an item comes once however many bookings it
        // has. The left join keeps items with no booking, whose old count must be reset. Only the
        // column name, one of two fixed texts, is joined into the SQL; the type is passed as a
        // parameter.
        const db::RecordsetPtr rs = connection.openRecordset(
            u"SELECT Item.Code, Item.InStock, T.ORTotal FROM Item LEFT JOIN (SELECT ItemCode, SUM(QtyMain) AS ORTotal "_s
            u"FROM Bookings WHERE Status = 'L' GROUP BY ItemCode) AS T ON T.ItemCode = "_s + key + u" WHERE Item.Type = ?"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly, {Variant(itemType)});
        for (; !rs->eof(); rs->moveNext()) {
            // A missing sum counts as 0. With 10 in stock and 3 rented, OnRent becomes 3 and
            // Available 7; with 2 in stock and 3 rented, Available becomes -1 and is stored so.
            const Currency onRent = NzTyped(rs->value(u"ORTotal"_s), NzType::Currency).toCurrency();
            const Currency inStock = NzTyped(rs->value(u"InStock"_s), NzType::Currency).toCurrency();
            counts.push_back({text(rs, u"Code"_s), onRent, inStock - onRent});
        }
        // The reading is finished and closed before the same connection is used for the updates.
        rs->close();
    }
    if (afterReading)
        afterReading();
    for (const Count& c : counts)
        connection.execute(u"UPDATE Item SET OnRent = ?, Available = ? WHERE Code = ?"_s,
                           {Variant(c.onRent), Variant(c.available), Variant(c.code)});
    // Reached only when every update has succeeded, so the items change together.
    guard.commit();
}

// Needs an open company connection, as it is dereferenced at once.
void UpdateItemOnRentCounts(const QString& itemType) { UpdateItemOnRentCounts(*CompanyConnection(), itemType); }

QStringList StockTakePage(const StockTakeChoices& choices)
{
    const bool cost = choices.costPrice;
    // Affects only the third heading; the column shows PlantNumber in both cases. Without
    // parameters the heading is PLANT.
    const bool suits = Parameters() && Parameters()->ThisDatabaseManages() == 4;
    ReportPage page;
    page << u"<html>"_s << u"<head><title>Stock Take Report</title></head>"_s << u"<body>"_s
         << u"<h1 align = 'center'>Stock Take Report</h1>"_s
         << u"<h1 align = 'center'>Current Branch - "_s + ReportPage::esc(choices.branchText) + u"</h1>"_s
         << u"<p align = 'center'><font color = 'darkblue' face = 'Arial' size = 1>"_s + ReportPage::esc(choices.itemType) +
                u"</font></p>"_s
         << u"<br>"_s
         << ReportPage::printedLine(u"<h4 align = 'center'><font color = 'darkblue' face = 'Arial' size = 1>"_s, choices.printed)
         << u"<table align = 'center' width = 800 cellpadding = 2 cellspacing = 1 border = 0>"_s
         << u"<tr height = 30 bgcolor = 'darkblue'>"_s;
    // Each heading carries its width for both layouts, and either set adds up to the table's 800:
    // 100 + 300 + 5 x 80 without the cost price, 70 + 300 + 70 + 80 + 4 x 70 with it.
    struct Heading {
        QString text;
        int plain, withCost;
        bool centre;
    };
    std::vector<Heading> headings = {{u"CODE"_s, 100, 70, false},
                                     {u"DESCRIPTION"_s, 300, 300, false},
                                     {suits ? u"COLOR"_s : u"PLANT"_s, 80, 70, false}};
    if (cost)
        headings.push_back({u"C/PRICE"_s, 0, 80, false});
    for (const QString& h : {u"STOCK"_s, u"O/RENT"_s, u"O/HAND"_s, u"COUNT"_s})
        headings.push_back({h, 80, 70, true});
    for (const Heading& h : headings)
        page << u"<td width = "_s + QString::number(cost ? h.withCost : h.plain) + u" align = '"_s +
                    (h.centre ? u"center"_s : u"left"_s) + u"'><font face = 'MS Sans Serif' size = 2 color = 'white'><b>"_s +
                    h.text + u"</b></font></td>"_s;
    page << u"</tr>"_s;

    const QString key = choices.itemType == NonSerial ? u"Item.LinkCode"_s : u"Item.Code"_s;
    // Gives one record per booking of status 'L', or a single one with null booking fields. The
    // status test sits inside the joined query because in the outer WHERE it would drop items with
    // nothing rented. Items flagged IsLinkCode and codes starting with ZGR are left out; a null
    // flag counts as not set.
    QString sql =
        u"SELECT DISTINCT Item.Code, Item.LinkCode, Item.Description, Item.PlantNumber, Item.InStock, Item.OnRent, "_s
        u"Item.Available, Item.Type, Item.CostPrice, L.GroupNumber, L.ClientDescription, L.ClientCode, L.SiteNumber, "_s
        u"L.ArrivalDate, L.QtyMain, L.Status FROM Item LEFT JOIN (SELECT ItemCode, GroupNumber, ClientDescription, "_s
        u"ClientCode, SiteNumber, ArrivalDate, QtyMain, Status FROM Bookings WHERE Status = 'L') AS L ON L.ItemCode = "_s +
        key + u" WHERE Item.Type = "_s + SqlString(choices.itemType) +
        u" AND (Item.IsLinkCode IS NULL OR Item.IsLinkCode = False) AND Item.Code NOT LIKE 'ZGR%'"_s;
    if (choices.branchId != AllBranchesId)
        sql += u" AND Item.Branch = "_s + SqlNumber(choices.branchId);
    // Item.Code must come first, since the loop below starts a new item whenever the code changes.
    sql += u" ORDER BY Item.Code, L.GroupNumber, L.ArrivalDate"_s;

    const QString itemCell = u"<td align = '%1'><font face = 'Arial' size = 2 color = 'white'><b>"_s;
    const QString lineCell = u"<td align = '%1'><font size = 1>"_s;
    QString last;
    // Needed because an empty first code would equal the still empty last, and that item would get
    // no heading row.
    bool first = true;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = text(rs, u"Code"_s);
        if (first || code != last) {
            first = false;
            last = code;
            page << u"<tr height = 30 bgcolor = 'darkblue'>"_s
                 << itemCell.arg(u"left"_s) + ReportPage::esc(code.trimmed()) + u"</b></font></td>"_s
                 << itemCell.arg(u"left"_s) + ReportPage::esc(text(rs, u"Description"_s).trimmed()) + u"</b></font></td>"_s
                 << itemCell.arg(u"left"_s) +
                        ReportPage::esc(NzTyped(rs->value(u"PlantNumber"_s), NzType::String).toString().trimmed()) +
                        u"</b></font></td>"_s;
            if (cost)
                page << itemCell.arg(u"right"_s) +
                            ReportPage::money(NzTyped(rs->value(u"CostPrice"_s), NzType::Currency).toCurrency()) +
                            u"</b></font></td>"_s;
            for (const QString& figure : {u"InStock"_s, u"OnRent"_s, u"Available"_s})
                page << itemCell.arg(u"center"_s) + ReportPage::esc(text(rs, figure).trimmed()) + u"</b></font></td>"_s;
            page << u"</tr>"_s;
        }
        // No booking, or a booking with contract number 0, leaves the item with its heading row
        // alone.
        const std::int32_t contract = NzTyped(rs->value(u"GroupNumber"_s), NzType::Integer).toInt32();
        if (contract == 0)
            continue;
        page << u"<tr cellpadding = 2 cellspacing = 1 border = 1 width = 800>"_s
             << lineCell.arg(u"left"_s) + QString::number(contract) + u"</font></td>"_s
             << lineCell.arg(u"left"_s) + ReportPage::esc(text(rs, u"ClientDescription"_s).trimmed()) + u"</font></td>"_s
             << lineCell.arg(u"left"_s) + ReportPage::esc(text(rs, u"ClientCode"_s).trimmed()) + u"</font></td>"_s;
        // The blank cell stands under C/PRICE, so that site, quantity and date keep to the same
        // columns in both layouts.
        if (cost)
            page << u"<td align = 'left'></td>"_s;
        // A null date gives an empty cell instead of being converted.
        const Variant arrival = rs->value(u"ArrivalDate"_s);
        page << lineCell.arg(u"left"_s) + ReportPage::esc(text(rs, u"SiteNumber"_s).trimmed()) + u"</font></td>"_s
             << lineCell.arg(u"right"_s) + ReportPage::esc(text(rs, u"QtyMain"_s)) + u"</font></td>"_s
             << lineCell.arg(u"right"_s) + (arrival.isNull() ? QString() : ReportPage::shortDate(arrival.toDate())) +
                    u"</font></td>"_s
             << u"</tr>"_s;
    }
    rs->close();
    page << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page.lines();
}

} // namespace qb
