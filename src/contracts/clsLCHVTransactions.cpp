#include "contracts/clsLCHVTransactions.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QStringList Columns = {u"MainID"_s,     u"ItemCode"_s,  u"ClientCode"_s,  u"ContractID"_s, u"TransDate"_s,
                             u"DocumentNumber"_s, u"TransQTY"_s, u"BookingNum"_s, u"Processed"_s, u"HireDays"_s,
                             u"ItemPrice"_s,  u"TotalAmount"_s, u"TransTime"_s, u"Holiday"_s,   u"Sunday"_s,
                             u"RainDay"_s,    u"Saturday"_s,  u"AdjustQTY"_s,   u"AdjustTimeQTY"_s,
                             u"SupplierTax"_s, u"SupplierPrice"_s};

} // namespace

clsLCHVTransactions::clsLCHVTransactions() : TransDate(fields::today()), TransTime(fields::now()) {}

void clsLCHVTransactions::LoadFromId(std::int32_t id)
{
    using namespace fields;
    const auto rs = OpenCompanyRecordset(u"SELECT * FROM LCHVTransactions WHERE Id = "_s + sqlInt32(id),
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof())
        return;
    m_id = readInt32(rs->value(u"Id"_s));
    MainID = readInt32(rs->value(u"MainID"_s));
    ItemCode = readText(rs->value(u"ItemCode"_s));
    ClientCode = readText(rs->value(u"ClientCode"_s));
    ContractID = readInt32(rs->value(u"ContractID"_s));
    TransDate = readDate(rs->value(u"TransDate"_s));
    TransTime = readDate(rs->value(u"TransTime"_s));
    DocumentNumber = readText(rs->value(u"DocumentNumber"_s));
    TransQty = readMoney(rs->value(u"TransQTY"_s));
    BookingNum = readInt32(rs->value(u"BookingNum"_s));
    Processed = readBool(rs->value(u"Processed"_s));
    HireDays = readMoney(rs->value(u"HireDays"_s));
    ItemPrice = readMoney(rs->value(u"ItemPrice"_s));
    TotalAmount = readMoney(rs->value(u"TotalAmount"_s));
    Holiday = readMoney(rs->value(u"Holiday"_s));
    Sunday = readInt16(rs->value(u"Sunday"_s));
    RainDay = readMoney(rs->value(u"RainDay"_s));
    Saturday = readMoney(rs->value(u"Saturday"_s));
    AdjustQTY = readMoney(rs->value(u"AdjustQTY"_s));
    AdjustTimeQTY = readMoney(rs->value(u"AdjustTimeQTY"_s));
    SupplierTax = readBool(rs->value(u"SupplierTax"_s));
    SupplierPrice = readMoney(rs->value(u"SupplierPrice"_s));
}

void clsLCHVTransactions::Save()
{
    const QList<Variant> row = {MainID,       ItemCode,      ClientCode,  ContractID,
                                DateTime::fromDate(TransDate.date()),         DocumentNumber,
                                TransQty,     BookingNum,    Processed,   HireDays,
                                ItemPrice,    TotalAmount,   TransTime,   Holiday,
                                Sunday,       RainDay,       Saturday,    AdjustQTY,
                                AdjustTimeQTY, SupplierTax,  SupplierPrice};
    if (m_id == 0) {
        const auto rs = OpenCompanyRecordset(u"SELECT * FROM LCHVTransactions WHERE True = False"_s,
                                             db::CursorType::Static, db::LockType::Optimistic);
        rs->addNew();
        for (qsizetype i = 0; i < Columns.size(); ++i)
            rs->setValue(Columns[i], row[i]);
        rs->update();
        m_id = rs->value(u"Id"_s).toInt32();
        return;
    }
    QList<Variant> params = row;
    params << m_id;
    if (ExecuteCompanySql(u"UPDATE LCHVTransactions SET "_s + Columns.join(u" = ?, "_s) + u" = ? WHERE Id = ?"_s,
                          params) == 0)
        throw Error(err::AdoNoCurrentRecord, u"Movement %1 could not be saved: there is no such movement."_s.arg(m_id),
                    u"clsLCHVTransactions"_s);
}

} // namespace qb
