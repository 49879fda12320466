/*
 * Moves rows of the OpenItemHelper table into objects and back. A single clsOpenItemHelper loads
 * by key or by THId and saves itself, while collOpenItemHelper runs a query and gathers one object
 * per row. Both fill their objects through clsOpenItemHelper::LoadFromRS, which reads the row
 * under the cursor and leaves moving and closing to its caller.
 */
#include "accounting/clsOpenItemHelper.h"

#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/db/Driver.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The trailing space lets each query add its WHERE directly.
const QString kSelect = u"SELECT * FROM OpenItemHelper "_s;

} // namespace

DateTime clsOpenItemHelper::todayDate()
{
    return fields::today();
}

// On an empty recordset the object keeps the values it had, so a reused object can still show an
// earlier row. LoadFromId and LoadFromTHId return false in that case, and their callers must check
// it.
void clsOpenItemHelper::LoadFromRS(db::Recordset& rs)
{
    if (rs.eof())
        return;
    const auto v = [&rs](const QString& name) { return rs.field(name).value(); };
    OIId = v(u"OIId"_s).toInt32();
    THId = fields::readInt32(v(u"THId"_s));
    CustCode = fields::readText(v(u"CustCode"_s));
    ShiftNumber = fields::readText(v(u"ShiftNumber"_s));
    TransDate = fields::readDate(v(u"TransDate"_s));
    UserId = fields::readInt32(v(u"UserID"_s));
    Original = fields::readInt16(v(u"Original"_s));
    MatchRef = fields::readText(v(u"MatchRef"_s));
    EntryType = fields::readInt16(v(u"EntryType"_s));
    Ref = fields::readText(v(u"Ref"_s));
    Amount = fields::readMoney(v(u"Amount"_s));
    NewAmount = fields::readMoney(v(u"NewAmount"_s));
    PAction = fields::readInt16(v(u"PAction"_s));
    OIType = fields::readInt16(v(u"OIType"_s));
    Updated = fields::readBool(v(u"Updated"_s));
    CashupStatus = fields::readBool(v(u"CashupStatus"_s));
}

bool clsOpenItemHelper::LoadFromId(std::int32_t id)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(kSelect + u"WHERE OIId = ?"_s, {Variant(id)},
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    LoadFromRS(*rs);
    rs->close();
    return found;
}

// Several rows may match one THId, and only the first is read. The order makes that the lowest
// key: of OIId 12 and 15, 12 is loaded.
bool clsOpenItemHelper::LoadFromTHId(std::int32_t thId)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(kSelect + u"WHERE THId = ? ORDER BY OIId"_s, {Variant(thId)},
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    LoadFromRS(*rs);
    rs->close();
    return found;
}

void clsOpenItemHelper::Save()
{
    // One list serves both statements, so its order must match the columns of the UPDATE and of
    // the INSERT; a new column has to go into all three at the same place. The time of day is
    // dropped from TransDate.
    const QList<Variant> values = {Variant(THId),      Variant(CustCode),  Variant(ShiftNumber),
                                   Variant(DateTime::fromDate(TransDate.date())),
                                   Variant(UserId),    Variant(Original),  Variant(MatchRef),
                                   Variant(EntryType), Variant(Ref),       Variant(Amount),
                                   Variant(NewAmount), Variant(PAction),   Variant(OIType),
                                   Variant(Updated),   Variant(CashupStatus)};
    // Zero marks an object with no row yet. The insert below sets OIId, so a second Save on the
    // same object updates that row instead of adding another.
    if (OIId != 0) {
        QList<Variant> params = values;
        // The key comes last because the WHERE placeholder follows the fifteen of the SET list.
        params << Variant(OIId);
        ExecuteCompanySql(u"UPDATE OpenItemHelper SET THId = ?, CustCode = ?, ShiftNumber = ?, TransDate = ?, "
                          u"UserID = ?, Original = ?, MatchRef = ?, EntryType = ?, Ref = ?, Amount = ?, NewAmount = ?, "
                          u"PAction = ?, OIType = ?, Updated = ?, CashupStatus = ? WHERE OIId = ?"_s,
                          params);
        return;
    }
    ExecuteCompanySql(u"INSERT INTO OpenItemHelper (THId, CustCode, ShiftNumber, TransDate, UserID, Original, MatchRef, "
                      u"EntryType, Ref, Amount, NewAmount, PAction, OIType, Updated, CashupStatus) "
                      u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                      values);
    // The key of this insert: the table's highest could be another workstation's row.
    OIId = CompanyConnection()->driver().lastInsertId().toInt32();
}

// Rows are added to those already held, so two queries on one collection accumulate, and a row
// that matches both appears twice.
void collOpenItemHelper::append(const QString& sql, const QList<Variant>& params)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        auto item = std::make_shared<clsOpenItemHelper>();
        item->LoadFromRS(*rs);
        m_items.push_back(std::move(item));
    }
    rs->close();
}

void collOpenItemHelper::GetOpenItemByRef(const QString& custCode, const QString& ref, bool /*unused*/)
{
    append(kSelect + u"WHERE CustCode = ? AND Ref = ?"_s, {Variant(custCode), Variant(ref)});
}

void collOpenItemHelper::GetOpenItemByNotUpdated(std::int16_t pAction, bool includeNotCashedUp)
{
    // PAction is filtered either way; the flag only decides whether CashupStatus must be true as
    // well. Sorting by Ref and then OIType keeps the rows of one reference together.
    append(kSelect + u"WHERE Updated = False AND PAction = ?"_s +
               (includeNotCashedUp ? u" ORDER BY Ref, OIType"_s : u" AND CashupStatus = True ORDER BY Ref, OIType"_s),
           {Variant(pAction)});
}

// Positions count from 1, so Item(1) is the first element and Item(0) throws. The reference is to
// the held object itself, so changes made through it show in the collection.
clsOpenItemHelper& collOpenItemHelper::Item(std::int32_t index) const
{
    if (index < 1 || index > static_cast<std::int32_t>(m_items.size()))
        throw Error(9, u"Subscript out of range"_s, u"collOpenItemHelper"_s);
    return *m_items[static_cast<std::size_t>(index - 1)];
}

} // namespace qb
