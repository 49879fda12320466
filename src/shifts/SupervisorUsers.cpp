/*
 * Lists the users a supervisor can attach or has attached, stores his choice and closes his shift.
 * Both lists run through one reader and differ in the query and in how supervisors are treated. A
 * link row in TransactionSupervisorChild moves a user from the available list to the selected one;
 * closing the shift deletes the links, which makes active users available again. Storing and
 * closing each run under a transaction guard.
 */
#include "shifts/SupervisorUsers.h"

#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "shifts/ShiftSupport.h"
#include "shifts/SupervisorShifts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString id(std::int16_t userId) { return SqlNumber(std::int32_t{userId}); }

// Each user of the reading with its suffix; the available list keeps a supervisor only when
// he is the one signed in.
std::vector<SupervisorUserRow> userRows(const QString& sql, std::int16_t supervisorId, bool available)
{
    std::vector<SupervisorUserRow> rows;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const std::int16_t userId = fields::readInt16(rs->value(u"UserId"_s));
        const QString permission = fields::readPlain(rs->value(u"Permission"_s));
        const QString name = fields::readPlain(rs->value(u"UserName"_s));
        const QString suffix = ShiftSupport::UserLocationSuffix(userId, permission);
        SupervisorUserRow row{name + suffix, QString::number(userId), false};
        // Only the available list filters and marks; a supervisor who has been attached appears in
        // the selected list under his plain name and suffix, with CreditNote false.
        if (available && ShiftSupport::UserLocationCode(userId, permission) == shiftlocation::Supervisor) {
            if (userId != supervisorId)
                continue;
            row.DisplayName = name + u" (Credit Note)"_s + suffix;
            row.CreditNote = true;
        }
        rows.push_back(std::move(row));
    }
    rs->close();
    return rows;
}

} // namespace

std::vector<SupervisorUserRow> SupervisorUsers::FillAvailableUsers(std::int16_t supervisorId)
{
    // The outer join leaves the link's UserId Null for users without a link, so a user attached to
    // any supervisor drops out, not just one attached to this supervisor.
    return userRows(u"SELECT Users.Permission,Users.UserId,UserName FROM Users LEFT JOIN TransactionSupervisorChild "_s
                    u"ON Users.UserId = TransactionSupervisorChild.UserId WHERE TransactionSupervisorChild.UserId is "_s
                    u"Null AND Inactive = False ORDER BY UserName"_s,
                    supervisorId, true);
}

std::vector<SupervisorUserRow> SupervisorUsers::FillSelectedUsers(std::int16_t supervisorId)
{
    return userRows(u"SELECT Users.Permission, Users.UserId ,UserName FROM Users, TransactionSupervisorChild WHERE "_s
                    u"SupervisorId = "_s + id(supervisorId) +
                        u" AND Users.UserId = TransactionSupervisorChild.UserId"_s,
                    supervisorId, false);
}

QString SupervisorUsers::Accept(std::int16_t supervisorId, const std::vector<QString>& userIds, bool superShiftOpen)
{
    db::TransactionGuard guard(CompanyConnection());
    // The old links go first, so a user missing from userIds is detached; an empty list detaches
    // them all.
    SupervisorShifts::ClearSupervisorUsers(supervisorId);
    for (const QString& user : userIds)
        ExecuteCompanySql(u"INSERT INTO TransactionSupervisorChild (SupervisorId,UserId) VALUES ("_s + id(supervisorId) +
                          u", "_s + SqlNumber(std::int32_t{user.toInt()}) + u")"_s);
    // superShiftOpen is what the caller knows and is not read again here; passing false opens
    // another shift.
    const QString opened = superShiftOpen ? QString() : SupervisorShifts::OpenSupervisorShift(supervisorId);
    guard.commit();
    return opened;
}

bool SupervisorUsers::CloseSupervisorShiftIfCashedUp(std::int16_t supervisorId, Currency total)
{
    db::TransactionGuard guard(CompanyConnection());
    // One user shift not yet cashed up stops the close before anything is written. A supervisor
    // shift without user shifts passes the test and is closed.
    if (CompanyRowExists(u"SELECT CashupStatus FROM TransactionShift, TransactionSupervisorShift WHERE "_s
                         u"TransactionSupervisorShift.UserID = "_s + id(supervisorId) +
                         u" AND TransactionSupervisorShift.Status = False AND Number = SuperVisorShiftNumber AND "_s
                         u"CashupStatus = False"_s))
        return false;
    // Status False limits the update to the open shift, so the end dates and totals of earlier
    // shifts stay.
    ExecuteCompanySql(u"UPDATE TransactionSupervisorShift SET EndDate = "_s + SqlDateTime(fields::now()) +
                      u", Status = True, Total = "_s + SqlNumber(total) + u" WHERE UserId = "_s + id(supervisorId) +
                      u" AND Status = False"_s);
    SupervisorShifts::ClearSupervisorUsers(supervisorId);
    guard.commit();
    return true;
}

} // namespace qb
