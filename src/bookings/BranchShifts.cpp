/*
 * Runs one query for a branch's open shifts and condenses the rows into a single string, which
 * callers must test for the two plural words before using it as a shift number.
 */
#include "bookings/BranchShifts.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb {

QString OpenShiftOfBranch(std::int32_t branchId, ShiftUsers users)
{
    const bool cashiers = users == ShiftUsers::Cashiers;
    // The conditions on Users drop shifts without a matching user, despite the LEFT JOIN.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionShift.Status, TransactionShift.ShiftNumber FROM TransactionShift LEFT JOIN Users ON "_s
        u"TransactionShift.UserID = Users.UserID WHERE Users.BranchID = "_s +
            SqlNumber(branchId) + u" AND TransactionShift.Status = True AND "_s +
            (cashiers ? u"Users.IsCashier = True"_s : u"Users.IsInvoiceUser = True"_s),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    int count = 0;
    QString shift;
    // Rows are counted by walking the forward-only recordset; the number kept is the last one
    // read, and it is returned just when the count is one.
    for (; !rs->eof(); rs->moveNext()) {
        ++count;
        shift = NzTyped(rs->value(u"ShiftNumber"_s), u"STRING"_s).toString();
    }
    rs->close();
    if (count == 0)
        return {};
    if (count > 1)
        return cashiers ? u"Cashiers"_s : u"InvoiceUsers"_s;
    return shift;
}

} // namespace qb
