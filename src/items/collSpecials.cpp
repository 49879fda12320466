/*
 * Keeps the list of specials in step with the database: Add saves before it appends, and Remove
 * deletes the rows before it drops the entry. Both loads run through FillFromRecordset and, like
 * Add, finish by sorting the whole list again.
 */
#include "items/collSpecials.h"

#include "core/CompanyConnection.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

void collSpecials::Add(const Member& special)
{
    // An error thrown by the save leaves the list as it was.
    special->Save();
    m_members.push_back(special);
    SortByDescription();
}

void collSpecials::LoadAll()
{
    FillFromRecordset(u"SELECT * FROM Specials ORDER by Id"_s);
    SortByDescription();
}

void collSpecials::LoadZero()
{
    FillFromRecordset(u"SELECT * FROM Specials WHERE Id = -1 ORDER BY Id"_s);
    SortByDescription();
}

void collSpecials::Remove(std::int16_t position)
{
    const Member special = Item(position);
    // The rows go first, so an error here keeps the special in the list.
    DeleteSpecial(*special);
    removeAt(position);
}

void collSpecials::RevertSpecial(clsSpecial& special)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Specials WHERE Id = "_s + SqlNumber(special.Id()),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // The schedule is cleared only once the row is known to exist.
    if (!rs->eof()) {
        // The load appends schedule entries; the stored ones replace what the special holds.
        special.ScheduleItems().clear();
        special.LoadFromRS(*rs);
    }
    rs->close();
}

void collSpecials::FillFromRecordset(const QString& sql) { appendRows(sql, &clsSpecial::LoadFromRS); }

void collSpecials::SortByDescription()
{
    // The comparison must stay a strict "less than": answering true for equal descriptions would
    // break the sort's precondition.
    std::stable_sort(m_members.begin(), m_members.end(), [](const Member& a, const Member& b) {
        return a->Description().compare(b->Description(), Qt::CaseInsensitive) < 0;
    });
}

void collSpecials::DeleteSpecial(const clsSpecial& special)
{
    // Rows left behind would be taken over by a later special given the same id.
    const QString id = SqlNumber(special.Id());
    // The four deletes belong to one transaction, and an error in any of them leaves the function
    // before commit is reached. The dependent tables are emptied before the row in Specials that
    // they refer to.
    db::TransactionGuard guard(CompanyConnection());
    for (const char* table : {"SpecialScheduleItems", "SpecialRatePrices", "SpecialItemPrices"})
        ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table) + u" WHERE SpecialId = "_s + id);
    ExecuteCompanySql(u"DELETE FROM Specials WHERE Id = "_s + id);
    guard.commit();
}

} // namespace qb
