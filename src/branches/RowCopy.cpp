/*
 * Carries rows between the company and sync databases by pairing fields at the same position, so
 * both copies of a table need their columns in the same order. CopyKeyed walks the source forward
 * and finds or adds each target row by its key condition, while ReplaceFromSync empties and
 * refills a whole company table. Both reach a side through SideConnection and OpenSideRecordset,
 * and the key and date helpers build the conditions that sync steps hand in.
 */
#include "branches/RowCopy.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"

#include <map>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

SyncSide other(SyncSide side) { return side == SyncSide::Company ? SyncSide::Sync : SyncSide::Company; }

} // namespace

db::Connection& SideConnection(SyncSide side)
{
    const std::shared_ptr<db::Connection>& c = side == SyncSide::Company ? CompanyConnection() : SyncConnection();
    if (!c)
        throw Error(err::ObjectRequired, u"Object required"_s);
    return *c;
}

int ColumnOrdinal(db::Recordset& rs, const QString& column)
{
    const int i = rs.fieldIndex(column);
    if (i < 0)
        throw Error(3265, u"Item cannot be found in the collection corresponding to the requested name or ordinal."_s);
    return i;
}

db::RecordsetPtr OpenSideRecordset(SyncSide side, const QString& sql)
{
    return side == SyncSide::Company
               ? OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::Optimistic, adCmdText)
               : OpenSyncRecordset(sql, db::CursorType::ForwardOnly, db::LockType::Optimistic, adCmdText);
}

QString KeyNumber(const QString& column, const Variant& value)
{
    return column + u" = "_s + SqlNumber(value);
}

QString KeyText(const QString& column, const Variant& value)
{
    // A Code of 5'A gives Code = '5''A'; null is compared as empty text.
    return column + u" = '"_s + SqlQuote(value.isNull() ? QString() : value.toString()) + u"'"_s;
}

int CopyKeyed(const KeyedCopy& copy)
{
    const SyncSide target = other(copy.Source);
    const db::RecordsetPtr source = OpenSideRecordset(copy.Source, u"SELECT * FROM "_s + copy.Table + copy.SourceClauses);
    const int columns = source->fieldCount();
    std::vector<bool> skipped(static_cast<std::size_t>(columns), false);
    for (const QString& name : copy.Skip)
        skipped[static_cast<std::size_t>(ColumnOrdinal(*source, name))] = true;
    // Holds pointers into copy.AddedOnly, which outlives this map.
    std::map<int, const std::function<Variant(db::Recordset&)>*> addedOnly;
    for (const auto& [name, value] : copy.AddedOnly)
        addedOnly[ColumnOrdinal(*source, name)] = &value;

    int written = 0;
    while (!source->eof()) {
        // One guard per row: an error before the commit undoes this row together with what
        // AfterRow wrote to the target, while rows already committed stay.
        db::TransactionGuard guard(SideConnection(target));
        const db::RecordsetPtr row =
            OpenSideRecordset(target, u"SELECT * FROM "_s + copy.Table + u" WHERE "_s + copy.KeyClause(*source));
        const bool added = row->eof();
        if (added)
            row->addNew();
        for (int i = 0; i < columns; ++i) {
            if (skipped[static_cast<std::size_t>(i)])
                continue;
            const auto own = addedOnly.find(i);
            // On a row that already exists the column is neither copied nor computed, so the
            // target's value stands.
            if (own != addedOnly.end()) {
                if (added)
                    row->field(i).setValue((*own->second)(*source));
                continue;
            }
            row->field(i).setValue(source->field(i).value());
        }
        row->update();
        row->close();
        if (copy.AfterRow)
            copy.AfterRow(*source);
        guard.commit();
        ++written;
        source->moveNext();
    }
    source->close();
    return written;
}

void ReplaceFromSync(const QString& table)
{
    db::TransactionGuard guard(SideConnection(SyncSide::Company));
    // Deleted inside the guard, so an error while the sync rows are read brings the old rows back.
    ExecuteCompanySql(u"DELETE * FROM "_s + table);
    const db::RecordsetPtr source = OpenSideRecordset(SyncSide::Sync, u"SELECT * FROM "_s + table);
    const int columns = source->fieldCount();
    while (!source->eof()) {
        // The condition matches nothing: the recordset is opened for its columns alone, to add one
        // row.
        const db::RecordsetPtr row = OpenSideRecordset(SyncSide::Company, u"SELECT * FROM "_s + table + u" WHERE True = False"_s);
        row->addNew();
        for (int i = 0; i < columns; ++i)
            row->field(i).setValue(source->field(i).value());
        row->update();
        row->close();
        source->moveNext();
    }
    source->close();
    guard.commit();
}

QString SinceLastSync(bool firstSync, const DateTime& lastSyncStamp)
{
    if (firstSync)
        return QString();
    return u" WHERE ChangeTimeStamp >= #"_s + DateToText(lastSyncStamp, false) + u" "_s + TimeText(lastSyncStamp) +
           u"#"_s;
}

} // namespace qb
