/*
 * Draws the numbers of supervisor shifts, opens and finds the shifts, and repairs user shifts that
 * carry no supervisor shift. The state lives in the company database: TransactionSupervisorShift
 * holds the shifts, with Status False while open, TransactionSupervisorChild links users to
 * supervisors, and TransactionShift carries the number of its supervisor shift. Looking for an
 * open shift is not a pure read, since finding none also deletes the supervisor's user links.
 */
#include "shifts/SupervisorShifts.h"

#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The first column of the first row as trimmed text; empty when there is none.
QString firstText(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString value = rs->eof() ? QString() : fields::readText(rs->field(0).value());
    rs->close();
    return value;
}

QString number(std::int32_t value) { return SqlNumber(value); }

void linkShift(const QString& shiftNumber, const QString& supervisorShift)
{
    ExecuteCompanySql(u"UPDATE TransactionShift Set SupervisorShiftNumber = "_s + SqlString(supervisorShift) +
                      u" WHERE ShiftNumber = "_s + SqlString(shiftNumber));
}

} // namespace

QString SupervisorShifts::NextSupervisorShiftNumber()
{
    // MAX compares the numbers as text, which matches their numeric order while all have the same
    // prefix and count of digits. An empty table starts from SUP00000, so the first number drawn
    // is SUP00001.
    const QString last = firstText(u"SELECT MAX(Number) as SuperShift FROM TransactionSupervisorShift"_s);
    return NextAlphaNumericCode(last.isEmpty() ? u"SUP00000"_s : last);
}

QString SupervisorShifts::OpenSupervisorShift(std::int16_t supervisorId)
{
    // The guard must come before the number is read; drawn outside it, the same highest number
    // could be read twice before either row is written.
    db::TransactionGuard guard(CompanyConnection());
    const QString shift = NextSupervisorShiftNumber();
    ExecuteCompanySql(u"INSERT INTO TransactionSupervisorShift ([Number], UserID, StartDate, Status) VALUES ("_s +
                      SqlString(shift) + u", "_s + number(supervisorId) + u", "_s + SqlDateTime(clock::now()) +
                      u", False)"_s);
    guard.commit();
    return shift;
}

SupervisorShiftState SupervisorShifts::LoadSupervisorShift(std::int16_t supervisorId)
{
    SupervisorShiftState state;
    state.CurrentSuperShiftNumber = firstText(u"SELECT [Number] FROM TransactionSupervisorShift WHERE UserID = "_s +
                                              number(supervisorId) + u" AND Status = False"_s);
    state.SuperShiftOpen = !state.CurrentSuperShiftNumber.isEmpty();
    // Links left behind would keep these users out of the list of available users, which takes
    // only users without a link.
    if (!state.SuperShiftOpen)
        ClearSupervisorUsers(supervisorId);
    return state;
}

void SupervisorShifts::ClearSupervisorUsers(std::int16_t supervisorId)
{
    ExecuteCompanySql(u"DELETE FROM TransactionSupervisorChild WHERE SupervisorID = "_s + number(supervisorId));
}

void SupervisorShifts::LinkUnassignedShifts()
{
    // The stray shifts are read first and closed before any of them is written.
    std::vector<std::pair<std::int32_t, QString>> unlinked;
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT UserID, ShiftNumber FROM TransactionShift WHERE SupervisorShiftNumber IS NULL"_s,
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            unlinked.emplace_back(fields::readInt32(rs->value(u"UserID"_s)),
                                  fields::readText(rs->value(u"ShiftNumber"_s)));
        rs->close();
    }
    for (const auto& [userId, shiftNumber] : unlinked) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT SupervisorID FROM TransactionSupervisorChild WHERE UserID = "_s + number(userId),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const bool hasSupervisor = !rs->eof();
        const std::int32_t supervisorId = hasSupervisor ? fields::readInt32(rs->value(u"SupervisorID"_s)) : 0;
        rs->close();
        // The user's own supervisor decides even when he has no open shift: the stray shift then
        // stays unlinked and does not fall back to another supervisor's. Only a user without a
        // supervisor takes the first open shift the database returns.
        const QString open =
            hasSupervisor ? firstText(u"SELECT Number FROM TransactionSupervisorShift WHERE UserID = "_s +
                                      number(supervisorId) + u" AND Status = False"_s)
                          : firstText(u"SELECT [Number] FROM TransactionSupervisorShift WHERE Status = False"_s);
        // Writing nothing keeps the column Null, so a later run finds the shift again.
        if (!open.isEmpty())
            linkShift(shiftNumber, open);
    }
}

} // namespace qb
