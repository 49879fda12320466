/*
 * Loads and saves single movements of LCHVTransactions. Both loading roads end in LoadFromRS,
 * which fills the values and marks them clean, so that a later Save updates instead of inserting.
 * Save builds one row of parameters for both statements, and m_id, which is not among the written
 * columns, ties the object to its row.
 */
#include "contracts/clsLCHVTransactions.h"

#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/db/Driver.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Save lists its values in this same order, 21 on each side, and they are matched by position
// alone; a column added here needs its value at the same place there.
const QStringList Columns = {u"MainID"_s,      u"ItemCode"_s,    u"ClientCode"_s,    u"ContractID"_s,
                             u"TransDate"_s,   u"DocumentNumber"_s, u"TransQTY"_s,   u"BookingNum"_s,
                             u"Processed"_s,   u"HireDays"_s,    u"ItemPrice"_s,     u"TotalAmount"_s,
                             u"TransTime"_s,   u"Holiday"_s,     u"Sunday"_s,        u"Saturday"_s,
                             u"RainDay"_s,     u"AdjustQTY"_s,   u"AdjustTimeQTY"_s, u"SupplierPrice"_s,
                             u"SupplierTax"_s};

} // namespace

clsLCHVTransactions::clsLCHVTransactions()
{
    // Date and time are taken when the object is made, not when it is saved, so a movement held
    // open for a while keeps its starting moment unless it is set again.
    m_state.values().TransDate = fields::today();
    m_state.values().TransTime = fields::now();
}

void clsLCHVTransactions::LoadFromId(std::int32_t id)
{
    const auto rs = OpenCompanyRecordset(u"SELECT * FROM LCHVTransactions WHERE Id = "_s + fields::sqlInt32(id),
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // An unknown id raises no error here; on a fresh object the caller can tell by Id() still
    // being 0.
    LoadFromRS(*rs);
    rs->close();
}

void clsLCHVTransactions::LoadFromRS(db::Recordset& rs)
{
    using namespace fields;
    if (rs.eof())
        return;
    m_id = rs.value(u"Id"_s).toInt32();
    LCHVTransactionValues& v = m_state.values();
    v.MainID = readInt32(rs.value(u"MainID"_s));
    v.ItemCode = readText(rs.value(u"ItemCode"_s));
    v.ClientCode = readText(rs.value(u"ClientCode"_s));
    v.ContractID = readInt32(rs.value(u"ContractID"_s));
    v.TransDate = readDate(rs.value(u"TransDate"_s));
    v.DocumentNumber = readText(rs.value(u"DocumentNumber"_s));
    v.TransQty = readMoney(rs.value(u"TransQTY"_s));
    v.BookingNum = readInt32(rs.value(u"BookingNum"_s));
    v.Processed = readBool(rs.value(u"Processed"_s));
    v.HireDays = readMoney(rs.value(u"HireDays"_s));
    v.ItemPrice = readMoney(rs.value(u"ItemPrice"_s));
    v.TotalAmount = readMoney(rs.value(u"TotalAmount"_s));
    v.TransTime = readDate(rs.value(u"TransTime"_s));
    v.Holiday = readMoney(rs.value(u"Holiday"_s));
    v.Sunday = readInt16(rs.value(u"Sunday"_s));
    v.Saturday = readMoney(rs.value(u"Saturday"_s));
    v.RainDay = readMoney(rs.value(u"RainDay"_s));
    v.AdjustQTY = readMoney(rs.value(u"AdjustQTY"_s));
    v.AdjustTimeQTY = readMoney(rs.value(u"AdjustTimeQTY"_s));
    v.SupplierPrice = readMoney(rs.value(u"SupplierPrice"_s));
    v.SupplierTax = readBool(rs.value(u"SupplierTax"_s));
    m_state.markClean();
}

void clsLCHVTransactions::Save()
{
    if (!IsDirty())
        return;
    const LCHVTransactionValues& v = m_state.values();
    // TransDate is stored as a date without its time of day, which the object itself keeps until
    // it is loaded again; TransTime is stored as it stands.
    const QList<Variant> row = {v.MainID,       v.ItemCode,    v.ClientCode,   v.ContractID,
                                DateTime::fromDate(v.TransDate.date()),       v.DocumentNumber,
                                v.TransQty,     v.BookingNum,  v.Processed,    v.HireDays,
                                v.ItemPrice,    v.TotalAmount, v.TransTime,    v.Holiday,
                                v.Sunday,       v.Saturday,    v.RainDay,      v.AdjustQTY,
                                v.AdjustTimeQTY, v.SupplierPrice, v.SupplierTax};
    if (IsNew()) {
        // One bound statement, its text built once: every value is of its column's type already,
        // so it stores what a recordset's field would have.
        static const QString insert = fields::insertIntoBound(u"LCHVTransactions"_s, Columns);
        ExecuteCompanySql(insert, row);
        // Must follow the insert directly on the same connection, since another insert in between
        // would change the id the driver reports. Later saves find the row by it.
        m_id = CompanyConnection()->driver().lastInsertId().toInt32();
        m_state.markClean();
        return;
    }
    QList<Variant> params = row;
    params << m_id;
    // The join puts " = ?, " between the names only, so the last one gets its " = ?" from the text
    // after it: columns A and B give "A = ?, B = ? WHERE Id = ?". The id is therefore the 22nd
    // parameter. The row is found by Id alone, with no check of its earlier values, so the later
    // of two saves stands. When the error is raised the movement stays marked as changed.
    if (ExecuteCompanySql(u"UPDATE LCHVTransactions SET "_s + Columns.join(u" = ?, "_s) + u" = ? WHERE Id = ?"_s,
                          params) == 0)
        throw Error(err::AdoNoCurrentRecord, u"Movement %1 could not be saved: there is no such movement."_s.arg(m_id),
                    u"clsLCHVTransactions"_s);
    m_state.markClean();
}

} // namespace qb
