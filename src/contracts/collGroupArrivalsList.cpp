/*
 * Keeps the booking numbers logged as arrived for a group and, on saving, settles the deposits of
 * those bookings. The list is edited in memory through Add and Delete, and the log table changes
 * in SaveList alone. LoadList or setGroupNum must have set the group number before SaveList, which
 * deletes and inserts under that number.
 */
#include "contracts/collGroupArrivalsList.h"

#include "bookings/clsReservation.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

void collGroupArrivalsList::Delete(std::int32_t bookingNumber)
{
    // std::remove moves the numbers that stay to the front and erase cuts off the rest, so a
    // number that is not listed leaves the list as it is.
    m_numbers.erase(std::remove(m_numbers.begin(), m_numbers.end(), bookingNumber), m_numbers.end());
}

bool collGroupArrivalsList::IsReservationOnList(std::int32_t bookingNumber) const
{
    return std::find(m_numbers.begin(), m_numbers.end(), bookingNumber) != m_numbers.end();
}

void collGroupArrivalsList::LoadList(std::int32_t groupNumber)
{
    if (groupNumber != 0)
        m_groupNum = groupNumber;
    const auto rs = OpenCompanyRecordset(u"SELECT ResNum "_s + u"FROM GroupArrivalsLog "_s + u"WHERE GroupNum = "_s +
                                             SqlNumber(groupNumber) + u" "_s + u"ORDER BY ResNum"_s,
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        m_numbers.push_back(fields::readInt32(rs->value(u"ResNum"_s)));
}

void collGroupArrivalsList::SaveList()
{
    // The codes are taken from the status table by position, so the order of that table matters
    // here.
    const QString inHouse = StatusTable()[3].Code;
    const QString confirmed = StatusTable()[2].Code;
    // Covers the log rows, the deposits and the bookings together. An exception before commit
    // leaves the guard uncommitted, so a half-rewritten log is not kept.
    db::TransactionGuard guard(CompanyConnection());
    // The old rows go first, so numbers taken off the list vanish from the log and those still on
    // it are not stored twice.
    ExecuteCompanySql(u"DELETE * "_s + u"FROM GroupArrivalsLog "_s + u"WHERE GroupNum = "_s + SqlNumber(m_groupNum));
    for (const std::int32_t number : m_numbers) {
        ExecuteCompanySql(u"INSERT INTO GroupArrivalsLog(GroupNum, ResNum) "_s + u"VALUES ("_s + SqlNumber(m_groupNum) +
                          u","_s + SqlNumber(number) + u")"_s);
        clsReservation booking;
        booking.LoadFromId(number);
        if (booking.Status() == inHouse && booking.Deposit().Raised() && !booking.Deposit().Applied()) {
            // Nothing paid, or a negative balance, means there is no money to apply, so the
            // booking goes back to confirmed. Any amount above zero takes the other branch.
            if (booking.DepositPaid() <= Currency()) {
                booking.setStatus(confirmed);
                // Goes by ResNum alone, so it takes out the row inserted just above and also rows
                // of this booking under other groups.
                ExecuteCompanySql(u"DELETE * "_s + u"FROM GroupArrivalsLog "_s + u"WHERE ResNum = "_s +
                                  SqlNumber(number));
            } else {
                booking.Deposit().Apply(DateTime::fromDate(clock::today()), QString());
            }
        }
        // Reached for each listed booking, including one whose status and deposit were left alone.
        booking.Save(-1);
    }
    guard.commit();
}

bool collGroupArrivalsList::ClosedShiftUnderActiveSupervisor(std::int16_t userId)
{
    return fields::hasRow(u"SELECT TransactionShift.ShiftNumber FROM TransactionSupervisorShift, TransactionShift "
                          u"WHERE TransactionSupervisorShift.Status = False AND TransactionShift.SupervisorShiftNumber "
                          u"= TransactionSupervisorShift.Number AND TransactionShift.Status = False AND "
                          u"TransactionShift.CashUpStatus = False AND TransactionShift.UserId = "_s +
                          SqlNumber(static_cast<std::int32_t>(userId)));
}

} // namespace qb
