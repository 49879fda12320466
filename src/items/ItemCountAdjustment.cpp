/*
 * Carries a stock count from choosing the items to writing the results. A query fills the list,
 * each typed count derives an adjustment and a new stock figure, and the paging functions work out
 * which entry numbers to draw. Posting checks the whole list first and then writes it in one
 * transaction, using the adjustment and stock figures stored in the entries without working them
 * out again. The reconciliation turns the same entries into a recordset built in memory, so it can
 * be made without posting.
 */
#include "items/ItemCountAdjustment.h"

#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/SqlText.h"
#include "core/RecordFields.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The permission entry of the right to edit items.
constexpr std::size_t EditItemsRight = 0;

// Deposit-container pseudo items of contracts and linked items are never counted.
const QString kCountable = u" AND Code NOT LIKE 'ZGR%' AND IsLinkCode = False"_s;

// The stock columns are read as money first; making a whole number of the amount is left to
// Variant's conversion.
std::int32_t whole(const Variant& v) { return Variant(fields::readMoney(v)).toInt32(); }

} // namespace

// The blank entry keeps highest() at 0 instead of -1. Because m_entryCount is 0, the next addEntry
// overwrites that entry instead of appending after it.
void ItemCountList::clear()
{
    m_entries.assign(1, ItemCountEntry());
    m_entryCount = 0;
    m_exists = true;
}

void ItemCountList::load(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        addEntry(*rs);
    rs->close();
}

void ItemCountList::addEntry(db::Recordset& rs)
{
    // Only a list that does not exist yet is cleared here; loading into an existing one adds to
    // its entries, so a new count needs clear() first.
    if (!m_exists)
        clear();
    // Entry numbers and the count are 16-bit. The last entry that fits has number 32766 and brings
    // the count to 32767; one more would overflow it.
    if (m_entryCount == std::numeric_limits<std::int16_t>::max())
        throw Error(err::Overflow, u"Overflow"_s);
    ItemCountEntry e;
    e.EntryNumber = m_entryCount;
    e.ItemCode = fields::readPlain(rs.value(u"Code"_s));
    e.Description = fields::readPlain(rs.value(u"Description"_s)).left(25);
    e.PlantNumber = fields::readPlain(rs.value(u"PlantNumber"_s));
    e.ItemType = fields::readPlain(rs.value(u"Type"_s));
    e.InStock = whole(rs.value(u"InStock"_s));
    e.OnRent = whole(rs.value(u"OnRent"_s));
    e.Available = whole(rs.value(u"Available"_s));
    // The first item finds count 0 and size 1 and replaces the blank entry; the second finds 1 and
    // 1 and is appended.
    const auto at = static_cast<std::size_t>(m_entryCount);
    if (at < m_entries.size())
        m_entries[at] = e;
    else
        m_entries.push_back(e);
    ++m_entryCount;
}

// With 7 available and 3 on hire, a count of 5 gives an adjustment of -2 and a new stock of -2 + 7
// + 3 = 8. The sum is made in 64 bits so that it cannot overflow. A number outside the list throws
// from entry().
void ItemCountList::setCount(int number, std::int32_t counted)
{
    ItemCountEntry& e = entry(number);
    e.Counted = counted;
    e.Adjustment = counted - e.Available;
    e.NewInStock = Currency::fromInt(std::int64_t(e.Adjustment) + e.Available + e.OnRent);
    e.CountTyped = true;
}

// Each selection uses only its own arguments. ByItemCode applies neither the branch nor the
// kCountable filter, so it matches the code in any branch.
QString ItemCountSql(CountSelection selection, const QString& itemType, std::int32_t branchId,
                     std::int32_t categoryCode, const QString& itemCode)
{
    const QString branch = u" AND Branch = "_s + SqlNumber(branchId);
    switch (selection) {
    case CountSelection::AllItems:
        return u"SELECT * FROM Item WHERE Type = "_s + SqlString(itemType) + branch + kCountable +
               u" ORDER BY Code"_s;
    case CountSelection::ByCategory:
        return u"SELECT * FROM Item WHERE ItemCategoryCode = "_s + SqlNumber(categoryCode) + branch + kCountable +
               u" ORDER BY Code"_s;
    case CountSelection::ByItemCode:
        break;
    }
    return u"SELECT * FROM Item WHERE Code = "_s + SqlString(itemCode);
}

QString ItemCountPickerSql(std::int32_t branchId)
{
    return u"SELECT Code, Description FROM Item WHERE Branch = "_s + SqlNumber(branchId) + kCountable +
           u" ORDER BY Code"_s;
}

QString ItemCategoryPickerSql()
{
    return u"SELECT ItemCategoryCode, Description FROM ItemCategory ORDER BY ItemCategoryCode"_s;
}

// For a page starting at 0 the given last is ignored: with a highest entry of 4 it becomes 4, with
// 30 it becomes 10. Other pages pass through unchanged.
CountPage PageToDraw(int first, int last, int highest)
{
    if (first == 0)
        last = std::min(ItemCountList::PageRows - 1, highest);
    return {first, last};
}

// With a highest entry of 25, row 10 showing 10 leads to 11 to 21, and then 21 leads to 22 to 25,
// where row 10 is empty and paging stops. If the highest is 21, the page 11 to 21 is drawn again.
std::optional<CountPage> NextCountPage(std::optional<int> row0, std::optional<int> row10, int highest)
{
    if (!row10)
        return std::nullopt;
    const int first = *row10 + 1;
    if (first > highest)
        return PageToDraw(row0.value_or(0), highest, highest);
    return PageToDraw(first, std::min(first + ItemCountList::PageRows - 1, highest), highest);
}

// From 22 the page goes back to 11 to 21. From 5 the start would be -6, so it is moved to 0 and
// the page is filled from there.
std::optional<CountPage> PreviousCountPage(std::optional<int> row0, int highest)
{
    if (!row0)
        return std::nullopt;
    int first = *row0 - ItemCountList::PageRows;
    int last = first + ItemCountList::PageRows - 1;
    if (first < 0) {
        first = 0;
        last = ItemCountList::PageRows - 1;
    }
    return PageToDraw(first, last, highest);
}

// A missing user is refused like one without the right. Entries without an item code are skipped,
// which covers the blank one that clear() leaves.
std::optional<QString> ItemCountRefusal(const ItemCountList& list, const clsUser* user)
{
    if (!user || !user->CheckPermission(PermissionTable()[EditItemsRight].Bit))
        return u"You do not have permission to adjust item stock."_s;
    for (const ItemCountEntry& e : list.entries()) {
        if (e.ItemCode.isEmpty())
            continue;
        if (e.Adjust && !e.CountTyped)
            return u"No count has been typed for item "_s + e.ItemCode + u", which is ticked for adjustment."_s;
        // This holds for unticked entries too, since posting stores each count as a 16-bit number;
        // 40000 would not survive that cast.
        if (e.Counted < std::numeric_limits<std::int16_t>::min() || e.Counted > std::numeric_limits<std::int16_t>::max())
            return u"The count of item "_s + e.ItemCode + u" must lie between -32768 and 32767."_s;
    }
    return std::nullopt;
}

void PostItemCount(const ItemCountList& list, const DateTime& countDate, const clsUser* user, std::int32_t branchId)
{
    // Checked here even if the caller has asked already. Passing it also means that user is not
    // null, which the history insert relies on.
    if (const auto refusal = ItemCountRefusal(list, user))
        throw Error(err::InvalidProcedureCall, *refusal);
    const std::shared_ptr<clsParameters>& parameters = Parameters();
    const bool syncSlave = parameters && parameters->SyncSlave();
    const bool syncMaster = parameters && parameters->SyncMaster();
    const DateTime countDay = DateTime::fromDate(countDate.date());

    // The whole count or none of it: a failure part-way would leave some items counted and
    // others not, with history rows for stock that was never corrected.
    db::TransactionGuard guard(CompanyConnection());
    for (const ItemCountEntry& e : list.entries()) {
        // An item deleted since the list was loaded is passed over without an error.
        if (e.ItemCode.isEmpty() || !clsItem::ItemExist(e.ItemCode))
            continue;
        // Read anew at posting, so the fields not set below keep what is stored now, not what the
        // list was loaded with.
        clsItem item;
        item.LoadFromId(e.ItemCode);
        item.setItemCount(static_cast<std::int16_t>(e.Counted));
        item.setCountDate(countDay);
        if (e.Adjust) {
            ExecuteCompanySql(
                u"INSERT INTO ItemHistory (ItemCode, TransDate, QTY, Origin, UserID, Branch, NewInStock) VALUES ("_s +
                SqlString(e.ItemCode) + u", "_s + SqlDate(DateTime::fromDate(clock::today())) + u", "_s +
                SqlNumber(e.Adjustment) + u", 'Adjustment', "_s + SqlNumber(std::int32_t(user->Id())) + u", "_s +
                SqlNumber(branchId) + u", "_s + SqlNumber(e.NewInStock) + u")"_s);
            item.setInStock(e.NewInStock);
            // Uses what is on hire now, not the figure in the entry: a new stock of 8 with 4 now
            // on hire gives 4 available, even if 3 were out when the list was loaded.
            item.setAvailable(e.NewInStock - item.OnRent());
            if (syncSlave) {
                item.setToSyncMaster(true);
                item.setChangeTimeStamp(clock::now());
            }
            if (syncMaster)
                item.setChangeTimeStamp(clock::now());
        }
        // Reached for unticked entries as well, which is how their count and count date are
        // stored.
        item.Save(QString());
    }
    guard.commit();
}

// The fields are defined before the recordset is opened, and rows are added after. Texts that
// might be too long are cut to their field's size. A cleared list with nothing loaded still gives
// one blank row.
db::RecordsetPtr ItemCountReconSource(const ItemCountList& list, const QString& branch, const QString& user,
                                      const DateTime& countDate, const QString& countedType)
{
    auto rs = std::make_shared<db::Recordset>();
    rs->appendField(u"ItemCode"_s, db::DataType::VarChar, 25);
    rs->appendField(u"Description"_s, db::DataType::VarChar, 50);
    rs->appendField(u"PartNumber"_s, db::DataType::VarChar, 20);
    for (const char* name : {"InStock", "OnRent", "Available", "Counted", "Variance", "NewInStock"})
        rs->appendField(QString::fromLatin1(name), db::DataType::Integer);
    rs->appendField(u"Branch"_s, db::DataType::VarChar, 50);
    rs->appendField(u"User"_s, db::DataType::VarChar, 50);
    rs->appendField(u"CountDate"_s, db::DataType::Date);
    rs->appendField(u"Type"_s, db::DataType::VarChar, 40);
    rs->open();
    const DateTime countDay = DateTime::fromDate(countDate.date());
    for (const ItemCountEntry& e : list.entries()) {
        rs->addNew();
        rs->setValue(u"ItemCode"_s, e.ItemCode);
        rs->setValue(u"Description"_s, e.Description);
        rs->setValue(u"PartNumber"_s, e.PlantNumber.left(20));
        rs->setValue(u"InStock"_s, e.InStock);
        rs->setValue(u"OnRent"_s, e.OnRent);
        rs->setValue(u"Available"_s, e.Available);
        rs->setValue(u"Counted"_s, e.Counted);
        // The sign is opposite to the entry's Adjustment: 7 available and 5 counted give a
        // variance of 2 but an adjustment of -2.
        rs->setValue(u"Variance"_s, e.Available - e.Counted);
        rs->setValue(u"NewInStock"_s, Variant(e.NewInStock).toInt32());
        rs->setValue(u"Branch"_s, branch.left(50));
        rs->setValue(u"User"_s, user.left(50));
        rs->setValue(u"CountDate"_s, countDay);
        rs->setValue(u"Type"_s, countedType.left(40));
        rs->update();
    }
    return rs;
}

} // namespace qb
