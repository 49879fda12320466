/*
 * Closes and re-opens a user shift, each inside a transaction guard on the company connection. The
 * checks come first and a refusal returns before commit, so the update and the commit are reached
 * only when all of them pass. The outcome tells the caller which check stopped it.
 */
#include "shifts/UserShiftActions.h"

#include "accounting/PackagePostingLog.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "shifts/ShiftSupport.h"

using namespace Qt::StringLiterals;

namespace qb {

ShiftCloseOutcome UserShiftActions::CloseUserShift(const QString& shiftNumber)
{
    db::TransactionGuard guard(CompanyConnection());
    if (!ShiftSupport::ShiftHasDocuments(shiftNumber))
        return ShiftCloseOutcome::NoDocuments;
    // In the header table a Status of True marks a document still open; one is enough to refuse.
    if (CompanyRowExists(u"SELECT ID FROM TransactionHeader WHERE ShiftNumber = "_s + SqlString(shiftNumber) +
                         u" AND Status = True"_s))
        return ShiftCloseOutcome::DocumentOpen;
    // Totalled under the same guard as the update that stores it.
    const Currency total = ShiftSupport::CalculateShiftTotal(shiftNumber);
    const std::int32_t changed =
        ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False, ShortOver = 0, ShiftEnd = "_s +
                          SqlDateTime(fields::now()) + u", ShiftTotal = "_s + SqlNumber(total) +
                          u" WHERE Status = True AND ShiftNumber = "_s + SqlString(shiftNumber));
    guard.commit();
    // The update matches only an open shift, so one already closed keeps its stored end and total,
    // and a count of 0 means NotOpen.
    return changed > 0 ? ShiftCloseOutcome::Closed : ShiftCloseOutcome::NotOpen;
}

bool UserShiftActions::ReopenBlocked(const QString& userName, const QString& superShiftNumber)
{
    const QString id = ShiftSupport::GetUserIdByName(userName);
    // A name without a user id blocks nothing.
    return !id.isEmpty() &&
           ShiftSupport::UserHasOpenShiftUnderSupervisor(static_cast<std::int16_t>(id.toInt()), superShiftNumber);
}

ShiftReopenOutcome UserShiftActions::ReopenUserShift(const QString& shiftNumber, const QString& userName,
                                                     const QString& superShiftNumber)
{
    db::TransactionGuard guard(CompanyConnection());
    // Asked again under the guard, since an earlier answer from ReopenBlocked may be out of date
    // by now.
    if (ReopenBlocked(userName, superShiftNumber))
        return ShiftReopenOutcome::OtherShiftOpen;
    // The balances that posting kept would pass over what the till adds.
    if (PackagePostingLog::ShiftPostingUnfinished(shiftNumber))
        return ShiftReopenOutcome::PostingUnfinished;
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = True WHERE ShiftNumber = "_s + SqlString(shiftNumber));
    guard.commit();
    return ShiftReopenOutcome::Reopened;
}

} // namespace qb
