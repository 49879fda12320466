#include "contracts/clsLCHV.h"

#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QStringList Columns = {u"MainID"_s,   u"ClientCode"_s, u"GroupNum"_s, u"ContractID"_s,
                             u"BookingNum"_s, u"ItemCode"_s, u"Invoice"_s,  u"Issued"_s,
                             u"Returned"_s, u"Balance"_s,    u"LinkCode"_s, u"InProcess"_s};

QStringList sqlValues(const LCHVValues& v)
{
    using namespace fields;
    return {sqlInt32(v.MainID),   sqlPlain(v.ClientCode), sqlInt32(v.GroupNum), sqlInt32(v.ContractID),
            sqlInt32(v.BookingNum), sqlPlain(v.ItemCode), sqlPlain(v.Invoice),  sqlMoney(v.Issued),
            sqlMoney(v.Returned), sqlMoney(v.Balance),    sqlPlain(v.LinkCode), sqlMoney(v.InProcess)};
}

bool mainIdTaken(std::int32_t id)
{
    return fields::hasRow(u"SELECT MainID FROM LCHVMain WHERE MainID = "_s + fields::sqlInt32(id));
}

} // namespace

void clsLCHV::GetLCHVMain(db::Recordset& rs)
{
    using namespace fields;
    LCHVValues& v = m_state.values();
    v.MainID = readInt32(rs.value(u"MainID"_s));
    v.ClientCode = readText(rs.value(u"ClientCode"_s));
    v.GroupNum = readInt32(rs.value(u"GroupNum"_s));
    v.ContractID = readInt32(rs.value(u"ContractID"_s));
    v.BookingNum = readInt32(rs.value(u"BookingNum"_s));
    v.ItemCode = readText(rs.value(u"ItemCode"_s));
    v.Invoice = readText(rs.value(u"Invoice"_s));
    v.Issued = readMoney(rs.value(u"Issued"_s));
    v.Returned = readMoney(rs.value(u"Returned"_s));
    v.Balance = readMoney(rs.value(u"Balance"_s));
    v.LinkCode = readText(rs.value(u"LinkCode"_s));
    v.InProcess = readMoney(rs.value(u"InProcess"_s));
    m_stored = v;
    m_state.markClean();
}

void clsLCHV::Save()
{
    if (!IsDirty())
        return;
    const LCHVValues& v = m_state.values();
    if (IsNew()) {
        ExecuteCompanySql(fields::insertInto(u"LCHVMain"_s, Columns, sqlValues(v)));
    } else {
        using namespace fields;
        const std::int32_t changed = ExecuteCompanySql(
            u"UPDATE LCHVMain SET "_s + assignments(Columns, sqlValues(v)) + u" WHERE MainID = "_s +
            sqlInt32(m_stored.MainID) + u" AND Issued = "_s + sqlMoney(m_stored.Issued) + u" AND Returned = "_s +
            sqlMoney(m_stored.Returned) + u" AND Balance = "_s + sqlMoney(m_stored.Balance) + u" AND InProcess = "_s +
            sqlMoney(m_stored.InProcess));
        if (changed == 0)
            throw db::rowCannotBeLocated();
    }
    m_stored = v;
    m_state.markClean();
}

void clsLCHV::Delete()
{
    if (IsNew())
        return;
    ExecuteCompanySql(u"DELETE FROM LCHVMain WHERE MainID = "_s + fields::sqlInt32(m_stored.MainID));
}

bool clsLCHV::LCHVMainExits(const QString& mainId)
{
    bool number = false;
    const std::int32_t id = mainId.trimmed().toInt(&number);
    return number && mainIdTaken(id);
}

bool clsLCHV::LCHVMainLinkedToContract() const
{
    if (IsNew())
        return false;
    return fields::firstNumber(u"SELECT COUNT(Number) FROM Groups WHERE Number = "_s +
                               fields::sqlInt32(m_state.values().GroupNum)) > 0;
}

void collLCHV::GetLCHVMain(std::int32_t groupNum, std::int32_t bookingNum)
{
    QString sql = u"SELECT * FROM LCHVMain WHERE GroupNum = "_s + fields::sqlInt32(groupNum);
    if (bookingNum != 0)
        sql += u" AND BookingNum = "_s + fields::sqlInt32(bookingNum);
    appendRows(sql + u" ORDER BY ItemCode"_s, &clsLCHV::GetLCHVMain);
}

void collLCHV::Remove(std::int32_t position)
{
    Item(position)->Delete();
    removeAt(position);
}

std::int32_t FreeLCHVMainId()
{
    std::int32_t id = NextLCHVMainId();
    for (int draws = 0; draws < 100 && mainIdTaken(id); ++draws)
        id = NextLCHVMainId();
    return id;
}

void InsertLCHVMain(clsLCHV& record)
{
    db::TransactionGuard guard(CompanyConnection());
    for (int tries = 0;; ++tries) {
        record.setMainID(FreeLCHVMainId());
        try {
            record.Save();
            break;
        } catch (const Error&) {
            if (tries >= 100 || !mainIdTaken(record.MainID()))
                throw;
        }
    }
    guard.commit();
}

} // namespace qb
