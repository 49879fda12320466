/*
 * Reads the check-list questions, lays a contract's stored answers on them, and later writes the
 * lines back. Loading and saving share one query for the answers, ordered by CheckListID. Saving
 * relies on the line IDs that loading took from the set-up table, and on the Changed mark of each
 * line to decide which stored rows to overwrite.
 */
#include "contracts/ContractCheckList.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {
QString answersSql(std::int32_t contractId)
{
    return u"SELECT * FROM ContractCheckList WHERE ContractID = "_s + SqlNumber(contractId) + u" ORDER BY CheckListID"_s;
}
} // namespace

std::vector<CheckListLine> LoadCheckLines(std::int32_t contractId)
{
    std::vector<CheckListLine> lines;
    db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ID, Description, DataType FROM ContractCheckListSetup ORDER BY ID"_s,
                                               db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        CheckListLine line;
        line.ID = NzTyped(rs->value(u"ID"_s), u"INTEGER"_s).toInt16();
        line.Description = NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString();
        line.DataType = NzTyped(rs->value(u"DataType"_s), u"INTEGER"_s).toInt16();
        // Set to null here so that a question without a stored answer has no date.
        line.DateValue = Variant::null();
        lines.push_back(line);
    }
    rs->close();
    rs = OpenCompanyRecordset(answersSql(contractId), db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // The answers pair with the questions by order, not by number.
    for (CheckListLine& line : lines) {
        // With five questions and three stored answers, the last two lines keep the values they
        // were given above.
        if (rs->eof())
            break;
        line.YesNo = NzTyped(rs->value(u"ChkListYesNo"_s), u"BOOLEAN"_s).toBool();
        line.Memo = NzTyped(rs->value(u"ChkListMemo"_s), u"STRING"_s).toString();
        line.UserID = NzTyped(rs->value(u"UserID"_s), u"INTEGER"_s).toInt16();
        const Variant stamp = rs->value(u"EditTimeStamp"_s);
        line.EditTimeStamp = stamp.isNull() ? DateTime() : stamp.toDate();
        const Variant date = rs->value(u"ChkListDate"_s);
        line.DateValue = date.isNull() ? Variant::null() : Variant(date.toDate());
        rs->moveNext();
    }
    rs->close();
    return lines;
}

void SaveCheckLines(std::int32_t contractId, std::vector<CheckListLine>& lines)
{
    db::TransactionGuard guard(CompanyConnection());
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(answersSql(contractId), db::CursorType::Static, db::LockType::Optimistic);
    for (const CheckListLine& line : lines) {
        bool found = false;
        if (rs->recordCount() > 0) {
            // Each search starts again at the first row, so the lines may come in a different
            // order from the rows.
            rs->moveFirst();
            rs->find(u"CheckListID = "_s + QString::number(line.ID));
            found = !rs->eof();
        }
        if (found && !line.Changed)
            continue;
        // Only a new row gets its two keys; a found row keeps them, and the find has already made
        // it the current row for the values below.
        if (!found) {
            rs->addNew();
            rs->setValue(u"CheckListID"_s, Variant(line.ID));
            rs->setValue(u"ContractID"_s, Variant(contractId));
        }
        rs->setValue(u"ChkListYesNo"_s, Variant(line.YesNo));
        rs->setValue(u"ChkListMemo"_s, Variant(line.Memo));
        // The calendar date only.
        rs->setValue(u"ChkListDate"_s, line.DateValue.isNull() || line.DateValue.toString().isEmpty()
                                            ? Variant::null()
                                            : Variant(DateTime::fromDate(line.DateValue.toDate().date())));
        rs->setValue(u"UserID"_s, Variant(line.UserID));
        rs->setValue(u"EditTimeStamp"_s, Variant(line.EditTimeStamp));
        rs->update();
    }
    rs->close();
    guard.commit();
    // Cleared only after the commit, so a save that throws earlier leaves the marks in place and
    // the next attempt writes those lines again.
    for (CheckListLine& line : lines)
        line.Changed = false;
}

} // namespace qb
