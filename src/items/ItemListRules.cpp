#include "items/ItemListRules.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool anyRow(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

} // namespace

bool ItemInUse(const QString& code)
{
    // The code is a key: its own wildcard characters match only themselves.
    const QString key = u"'"_s + SqlLikeKey(code) + u"'"_s;
    return anyRow(u"SELECT TOP 1 ItemCode FROM LCHVMain WHERE ItemCode LIKE "_s + key) ||
           anyRow(u"SELECT TOP 1 BookingNumber FROM Bookings WHERE ItemCode LIKE "_s + key);
}

bool IsLastItem()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(Code) AS Items FROM Item"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const int count = rs->eof() ? 0 : rs->value(u"Items"_s).toInt32();
    rs->close();
    return count < 2;
}

ItemDeletion DeleteListedItem(const QString& code)
{
    db::TransactionGuard guard(CompanyConnection());
    if (ItemInUse(code))
        return ItemDeletion::InUse;
    if (IsLastItem())
        return ItemDeletion::LastItem;
    const QString quoted = SqlString(code);
    ExecuteCompanySql(u"DELETE FROM Item WHERE Code = "_s + quoted);
    ExecuteCompanySql(u"DELETE FROM Item WHERE IsLinkCode = True AND LinkCode = "_s + quoted);
    ExecuteCompanySql(u"DELETE FROM Rates WHERE Code = "_s + quoted);
    ExecuteCompanySql(u"DELETE FROM ItemDetailsVehicle WHERE Code = "_s + quoted);
    guard.commit();
    return ItemDeletion::Deleted;
}

} // namespace qb
