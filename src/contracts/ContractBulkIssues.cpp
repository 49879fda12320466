#include "contracts/ContractBulkIssues.h"

#include "contracts/clsLCHV.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString quantity(Currency value) { return Variant(value).toString(); }

} // namespace

QStringList BulkIssueGridCaptions()
{
    return {u"ID"_s, u"Item"_s, u"Issued"_s, u"Returned"_s, u"Future Return"_s, u"Balance"_s};
}

QStringList BulkIssueRowCells(const clsLCHV& issue)
{
    return {QString::number(issue.MainID()), GetItemDescriptionByCode(issue.ItemCode()), quantity(issue.Issued()),
            quantity(issue.Returned()), quantity(issue.InProcess()), quantity(issue.Balance())};
}

int MatchingBulkIssue(const collLCHV& issues, const QString& scanned)
{
    if (scanned.isEmpty())
        return 0;
    int position = 0;
    for (const collLCHV::Member& issue : issues) {
        ++position;
        clsItem item;
        item.LoadFromId(issue->ItemCode());
        if (item.barcode().toUpper() == scanned.toUpper())
            return position;
    }
    return 0;
}

bool GetNonSerialSubhireItem(std::int32_t bookingNumber)
{
    if (bookingNumber == 0)
        return false;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT SubhireItem FROM NonSerialSubhires WHERE BookingNum = ?"_s,
                                                     {Variant(bookingNumber)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    const bool flag = !rs->eof() && NzTyped(rs->value(u"SubhireItem"_s), u"BOOLEAN"_s).toBool();
    rs->close();
    return flag;
}

void SaveNonSerialSubhire(std::int32_t bookingNumber, bool subhireItem)
{
    db::TransactionGuard guard(CompanyConnection());
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT BookingNum FROM NonSerialSubhires WHERE BookingNum = ?"_s,
                                                     {Variant(bookingNumber)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    if (found)
        ExecuteCompanySql(u"UPDATE NonSerialSubhires SET SubhireItem = ? WHERE BookingNum = ?"_s,
                          {Variant(subhireItem), Variant(bookingNumber)});
    else
        ExecuteCompanySql(u"INSERT INTO NonSerialSubhires (BookingNum, SubhireItem) VALUES (?, ?)"_s,
                          {Variant(bookingNumber), Variant(subhireItem)});
    guard.commit();
}

} // namespace qb
