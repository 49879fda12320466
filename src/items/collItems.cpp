/*
 * Fills a list of items from queries on Item and keeps a second vector of keys in step with it.
 * The Find methods compose the SQL and pass the open recordset to FillFromRS, which appends
 * through Add without a key. The key overloads of Item and Remove go through positionOf, and Save
 * marks each entry before writing it.
 */
#include "items/collItems.h"

#include "core/clsParameters.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {

void collItems::Add(const Member& item, const QString& key)
{
    // An empty key means no key, so it is not checked and may occur many times.
    if (!key.isEmpty() && positionOf(key) > 0)
        throw Error(457, u"This key is already associated with an element of this collection"_s);
    m_members.push_back(item);
    // Entry i of m_keys belongs to entry i of m_members, so an item without a key still needs its
    // empty string here.
    m_keys.push_back(key);
}

void collItems::Clear()
{
    m_members.clear();
    m_keys.clear();
}

void collItems::FillFromRS(db::Recordset& prsItems)
{
    for (; !prsItems.eof(); prsItems.moveNext()) {
        auto item = std::make_shared<clsItem>();
        item->LoadFromRS(prsItems);
        Add(item);
    }
}

void collItems::Find(const QString& pstrWhere, const QString& pstrOrderBy)
{
    QString sql = u"SELECT * FROM Item"_s;
    if (!pstrWhere.isEmpty())
        sql += u" WHERE "_s + pstrWhere;
    if (!pstrOrderBy.isEmpty())
        sql += u" ORDER BY "_s + pstrOrderBy;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    FillFromRS(*rs);
    rs->close();
}

void collItems::FindBranchItems(std::int32_t plngBranchId)
{
    QString sql = u"SELECT * FROM Item WHERE Code NOT LIKE 'ZGR%' AND IsLinkCode = False"_s;
    // The statement already has a WHERE, so the branch is added with AND; for AllBranchesId the
    // condition is left out.
    if (plngBranchId != AllBranchesId)
        sql += u" AND Branch = "_s + SqlNumber(plngBranchId);
    sql += u" ORDER BY Code"_s;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    FillFromRS(*rs);
    rs->close();
}

collItems::Member collItems::FindId(std::int32_t pstrItemCode)
{
    // Find appends, so the walk below also meets entries from before the call: an earlier "012" is
    // returned for 12 ahead of a newly read "12".
    Find(u"Code = '"_s + QString::number(pstrItemCode) + u"'"_s, QString());
    for (const Member& item : m_members) {
        bool ok = false;
        const double value = item->Code().trimmed().toDouble(&ok);
        if (!ok)
            throw Error(err::TypeMismatch, u"Type mismatch"_s);
        if (value == pstrItemCode)
            return item;
    }
    return nullptr;
}

void collItems::Remove(std::int32_t position)
{
    // The index is worked out once, before either erase, so both vectors lose the same entry.
    const std::size_t i = index(position);
    m_members.erase(m_members.begin() + static_cast<std::ptrdiff_t>(i));
    m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(i));
}

void collItems::Remove(const QString& key) { Remove(positionOf(key)); }

void collItems::Save()
{
    for (const Member& item : m_members) {
        // With the slave setting on, the item is both flagged and stamped; the master setting only
        // stamps it. Both must happen before Save to be part of what it writes.
        if (SyncSlaveOn()) {
            item->setToSyncMaster(true);
            item->setChangeTimeStamp(clock::now());
        }
        if (SyncMasterOn())
            item->setChangeTimeStamp(clock::now());
        item->Save(QString());
    }
}

collItems::Member collItems::Item(const QString& key) const { return RecordList::Item(positionOf(key)); }

// Gives the position from 1, or 0 when no entry has the key. Entries without a key are skipped, so
// an empty key matches nothing.
std::int32_t collItems::positionOf(const QString& key) const
{
    // Collection keys compare without regard to case.
    for (std::size_t i = 0; i < m_keys.size(); ++i)
        if (!m_keys[i].isEmpty() && m_keys[i].compare(key, Qt::CaseInsensitive) == 0)
            return static_cast<std::int32_t>(i + 1);
    return 0;
}

} // namespace qb
