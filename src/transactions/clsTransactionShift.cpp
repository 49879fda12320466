#include "transactions/clsTransactionShift.h"

#include "core/CompanyConnection.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsTransactionShift::OpenShift()
{
    const std::shared_ptr<clsUser>& user = CurrentUser();
    if (!user)
        throw Error(err::ObjectRequired, u"Object variable or With block variable not set"_s);
    if (!CompanyConnection())
        throw db::objectClosed();
    const QString userId = SqlNumber(static_cast<std::int32_t>(user->Id()));
    db::TransactionGuard guard(CompanyConnection());
    db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT * FROM TransactionShift WHERE UserId = "_s + userId + u" AND Status = True"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof()) {
        m_shiftNumber = rs->value(u"ShiftNumber"_s).toString().trimmed();
        m_superVisorShiftNumber = rs->value(u"SupervisorShiftNumber"_s).toString().trimmed();
        m_userId = user->Id();
        m_status = true;
        rs->close();
        guard.commit();
        return;
    }
    rs->close();

    rs = OpenCompanyRecordset(u"SELECT MAX(ShiftNumber) as LastShiftNumber FROM TransactionShift"_s,
                              db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const Variant lastValue = rs->eof() ? Variant::null() : rs->value(u"LastShiftNumber"_s);
    const QString last = lastValue.isNull() ? QString() : lastValue.toString();
    rs->close();
    const QString number = last.isEmpty() ? u"SFT00001"_s : NextAlphaNumericCode(last);

    rs = OpenCompanyRecordset(u"SELECT [Number] FROM TransactionSupervisorShift, TransactionSupervisorChild WHERE "_s
                              u"TransactionSupervisorChild.UserId = "_s +
                                  userId +
                                  u" AND TransactionSupervisorShift.UserId = SupervisorId AND "_s
                                  u"TransactionSupervisorShift.Status = False"_s,
                              db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString supervisor = rs->eof() ? QString() : rs->value(u"Number"_s).toString().trimmed();
    rs->close();

    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserID, Status, ShiftStart, "_s
                      u"SuperVisorShiftNumber, PastelBeforeUpdate, PastelAfterUpdate) VALUES ("_s +
                      SqlString(number) + u", "_s + userId + u", True, "_s + SqlDateTime(clock::now()) + u", "_s +
                      SqlString(supervisor) + u", True, True)"_s);
    guard.commit();
    m_shiftNumber = number;
    m_superVisorShiftNumber = supervisor;
    m_userId = user->Id();
    m_status = true;
}

} // namespace qb
