/*
 * Reads and maintains the numbered check-list questions and translates their data type codes to
 * texts. New questions go at the end, and a deletion moves the later ones down in both the
 * question and the answer table. A question's number is therefore not a lasting key: after a
 * deletion, callers must reload the list before using ids they hold.
 */
#include "contracts/CheckListSetup.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// The position in this array is the code stored in DataType, so reordering the texts would change
// the meaning of saved questions.
const QString kTypes[] = {u"Check / Tick"_s, u"Memo"_s, u"Date"_s};
}

QString CheckListDataTypeText(std::int32_t code)
{
    return code >= 0 && code <= 2 ? kTypes[code] : QString();
}

std::int32_t CheckListDataTypeCode(const QString& text)
{
    // The comparison is exact, including upper and lower case.
    for (std::int32_t c = 0; c <= 2; ++c)
        if (kTypes[c] == text)
            return c;
    return 0;
}

std::vector<CheckListSetupItem> LoadCheckListSetup()
{
    std::vector<CheckListSetupItem> items;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM ContractCheckListSetup ORDER BY ID"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        items.push_back({NzTyped(rs->value(u"ID"_s), u"INTEGER"_s).toInt32(),
                         NzTyped(rs->value(u"Description"_s), u"TEXT"_s).toString().trimmed(),
                         NzTyped(rs->value(u"DataType"_s), u"INTEGER"_s).toInt32()});
    rs->close();
    return items;
}

std::int32_t AddCheckListSetupItem(const QString& description, std::int32_t dataType)
{
    db::TransactionGuard guard(CompanyConnection());
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(ID) AS Top FROM ContractCheckListSetup"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // MAX over an empty table still gives one row, holding Null, so the Null has to be turned into
    // 0 for the first question to get number 1. With questions 1 to 3 the new one gets 4.
    const std::int32_t id = (rs->eof() ? 0 : NzTyped(rs->value(u"Top"_s), u"INTEGER"_s).toInt32()) + 1;
    rs->close();
    ExecuteCompanySql(u"INSERT INTO ContractCheckListSetup (ID, Description, DataType) VALUES (?, ?, ?)"_s,
                      {Variant(id), Variant(description), Variant(dataType)});
    guard.commit();
    return id;
}

void UpdateCheckListSetupItem(std::int32_t id, const QString& description, std::int32_t dataType)
{
    // Only the question changes; answers already stored under the old data type stay as they are.
    ExecuteCompanySql(u"UPDATE ContractCheckListSetup SET Description = ?, DataType = ? WHERE ID = ?"_s,
                      {Variant(description), Variant(dataType), Variant(id)});
}

void DeleteCheckListSetupItem(std::int32_t id)
{
    db::TransactionGuard guard(CompanyConnection());
    // The order matters. When question 3 goes, question 4 becomes 3, so any answers still stored
    // under 3 would attach themselves to it, and a question row left at 3 would share its number.
    ExecuteCompanySql(u"DELETE FROM ContractCheckList WHERE CheckListID = ?"_s, {Variant(id)});
    ExecuteCompanySql(u"DELETE FROM ContractCheckListSetup WHERE ID = ?"_s, {Variant(id)});
    ExecuteCompanySql(u"UPDATE ContractCheckListSetup SET ID = ID - 1 WHERE ID > ?"_s, {Variant(id)});
    ExecuteCompanySql(u"UPDATE ContractCheckList SET CheckListID = CheckListID - 1 WHERE CheckListID > ?"_s,
                      {Variant(id)});
    guard.commit();
}

} // namespace qb
