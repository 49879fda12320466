#include "accounting/clsOpenItemHelper.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

clsOpenItemHelper fromRow(const db::RecordsetPtr& rs)
{
    const auto v = [&rs](const QString& name) { return rs->field(name).value(); };
    clsOpenItemHelper o;
    o.OIId = fields::readInt32(v(u"OIId"_s));
    o.THId = fields::readInt32(v(u"THId"_s));
    o.CustCode = fields::readPlain(v(u"CustCode"_s));
    o.ShiftNumber = fields::readPlain(v(u"ShiftNumber"_s));
    const Variant date = v(u"TransDate"_s);
    o.TransDate = date.isNull() ? DateTime() : fields::readDate(date);
    o.UserId = fields::readInt32(v(u"UserID"_s));
    o.Original = fields::readInt16(v(u"Original"_s));
    o.MatchRef = fields::readPlain(v(u"MatchRef"_s));
    o.EntryType = fields::readInt16(v(u"EntryType"_s));
    o.Ref = fields::readPlain(v(u"Ref"_s));
    o.Amount = fields::readMoney(v(u"Amount"_s));
    o.NewAmount = fields::readMoney(v(u"NewAmount"_s));
    o.PAction = fields::readInt16(v(u"PAction"_s));
    o.OIType = fields::readInt16(v(u"OIType"_s));
    o.Updated = fields::readBool(v(u"Updated"_s));
    o.CashupStatus = fields::readBool(v(u"CashupStatus"_s));
    return o;
}

} // namespace

bool clsOpenItemHelper::LoadFromId(std::int32_t id)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM OpenItemHelper WHERE OIId = ?"_s, {Variant(id)},
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    if (found)
        *this = fromRow(rs);
    rs->close();
    return found;
}

void clsOpenItemHelper::Save()
{
    const QList<Variant> values = {Variant(THId),      Variant(CustCode),  Variant(ShiftNumber),
                                   TransDate.isZero() ? Variant::null() : Variant(TransDate),
                                   Variant(UserId),    Variant(Original),  Variant(MatchRef),
                                   Variant(EntryType), Variant(Ref),       Variant(Amount),
                                   Variant(NewAmount), Variant(PAction),   Variant(OIType),
                                   Variant(Updated),   Variant(CashupStatus)};
    if (OIId != 0) {
        QList<Variant> params = values;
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
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(OIId) AS Id FROM OpenItemHelper"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    OIId = fields::readInt32(rs->field(u"Id"_s).value());
    rs->close();
}

void collOpenItemHelper::GetOpenItemByNotUpdated(std::int16_t pAction, bool includeNotCashedUp)
{
    m_items.clear();
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT * FROM OpenItemHelper WHERE Updated = False AND PAction = ?"_s +
            (includeNotCashedUp ? u" ORDER BY Ref, OIType"_s : u" AND CashupStatus = True ORDER BY Ref, OIType"_s),
        {Variant(pAction)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        m_items.push_back(std::make_shared<clsOpenItemHelper>(fromRow(rs)));
    rs->close();
}

} // namespace qb
