/*
 * Loads tariffs into a shared list and checks whether a tariff is still named elsewhere. Load
 * builds its query from the optional condition and order, and LoadAll is the same load by code
 * with no condition. The usage checks go to the database through anyNaming and take no notice of
 * the list, so they also work for a tariff that was never loaded.
 */
#include "items/collCategories.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The table name goes into the SQL as it is, so callers pass fixed names; only the code is
// escaped.
bool anyNaming(const QString& table, const clsCategory& category)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) AS Named FROM "_s + table +
                                                         u" WHERE Category LIKE '"_s + SqlLikeKey(category.Code()) +
                                                         u"'"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool named = !rs->eof() && rs->value(u"Named"_s).toInt32() > 0;
    rs->close();
    return named;
}

} // namespace

void collCategories::Add(Member category) { m_members.push_back(std::move(category)); }

void collCategories::Load(const QString& where, const QString& orderBy)
{
    QString sql = u"SELECT * FROM Categories"_s;
    if (!where.isEmpty())
        sql += u" WHERE "_s + where;
    if (!orderBy.isEmpty())
        sql += u" ORDER BY "_s + orderBy;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        // A new record for each row, since the list holds pointers: one reused object would make
        // all members show the last row.
        auto category = std::make_shared<clsCategory>();
        category->LoadFromRS(*rs);
        m_members.push_back(std::move(category));
        rs->moveNext();
    }
    rs->close();
}

// Appends like Load, so a second call lists the tariffs twice.
void collCategories::LoadAll() { Load(QString(), u"Code"_s); }

bool collCategories::IsCategoryLinkedToItem(const clsCategory& category) const
{
    return anyNaming(u"Item"_s, category);
}

bool collCategories::IsCategoryUsedInReservations(const clsCategory& category) const
{
    return anyNaming(u"Bookings"_s, category);
}

collCategories::Member collCategories::Item(std::int32_t position) const
{
    // Positions start at 1 and the vector at 0: with 3 members, position 3 reads index 2, while 0
    // and 4 are errors. An empty list has no valid position.
    if (position < 1 || static_cast<std::size_t>(position) > m_members.size())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    return m_members[static_cast<std::size_t>(position - 1)];
}

} // namespace qb
