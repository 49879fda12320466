/*
 * Loads the users with an open shift under a supervisor shift and looks them up by shift number or
 * position. GetRestaurantActiveUsers runs the query and has each clsActiveUser copy the row the
 * recordset stands on, while the loop does the moving. Find and Item then work on that loaded list
 * without going back to the database.
 */
#include "restaurant/collActiveUsers.h"

#include "transactions/CollectionIndex.h"

#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsActiveUser::LoadFromRS(db::Recordset& rs)
{
    if (rs.eof())
        return;
    // A null column becomes an empty string.
    const auto field = [&rs](const QString& name) {
        const Variant v = rs.value(name);
        return v.isNull() ? QString() : v.toString();
    };
    UserName = field(u"Username"_s);
    FirstName = field(u"FirstName"_s);
    LastName = field(u"LastName"_s);
    ShiftNumber = field(u"ShiftNumber"_s);
}

ActiveUserPtr collActiveUsers::Find(const QString& pstrShiftNumber) const
{
    // Searching from the back makes the later entry win when two share a shift number.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if ((*it)->ShiftNumber == pstrShiftNumber)
            return *it;
    }
    return nullptr;
}

void collActiveUsers::GetRestaurantActiveUsers(const QString& pstrSupervisorShiftNumber,
                                               bool boolIncludeAuthenticatedUser)
{
    QString sql = u"SELECT u.Username, u.FirstName, u.LastName, ts.ShiftNumber FROM Users u "_s
                  u"INNER JOIN TransactionShift ts ON ts.UserId = u.UserId "_s
                  u"WHERE ts.SupervisorShiftNumber = ? AND ts.Status = True AND u.Profile = 1"_s;
    QList<Variant> params{Variant(pstrSupervisorShiftNumber)};
    if (!boolIncludeAuthenticatedUser) {
        sql += u" AND u.UserId <> ?"_s;
        // Parameters are matched by position, so this one must follow the supervisor shift number.
        // With nobody signed in, id 0 is excluded.
        params.append(Variant(static_cast<std::int32_t>(CurrentUser() ? CurrentUser()->Id() : 0)));
    }
    sql += u" ORDER BY ts.UserId"_s;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Rows are added to what the list already holds; a second call does not clear it.
    for (; !rs->eof(); rs->moveNext()) {
        auto user = std::make_shared<clsActiveUser>();
        user->LoadFromRS(*rs);
        m_items.push_back(std::move(user));
    }
    rs->close();
}

const ActiveUserPtr& collActiveUsers::Item(std::int16_t pintIndex) const
{
    return m_items[static_cast<std::size_t>(collectionArgumentIndex(pintIndex, Count()))];
}

} // namespace qb
