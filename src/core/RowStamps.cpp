#include "core/RowStamps.h"

#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

std::int32_t UpdateStampedRows(const QString& table, const QString& set, const QString& where,
                               const QList<Variant>& setParams, const QList<Variant>& whereParams)
{
    // The latest stamp and the write under one lock, so the new stamp differs from every row's.
    db::TransactionGuard guard(CompanyConnection());
    std::optional<DateTime> latest;
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT MAX(LastModified) FROM "_s + table + u" WHERE "_s + where, whereParams,
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (!rs->eof()) {
            const Variant stored = rs->field(0).value();
            if (!stored.isNull() && !stored.isEmpty())
                latest = fields::readModified(stored);
        }
        rs->close();
    }
    QList<Variant> params = setParams;
    params.append(fields::bindModified(fields::nextStamp(latest)));
    params.append(whereParams);
    const std::int32_t changed = ExecuteCompanySql(
        u"UPDATE "_s + table + u" SET "_s + set + u", LastModified = ? WHERE "_s + where, params);
    guard.commit();
    return changed;
}

} // namespace qb
