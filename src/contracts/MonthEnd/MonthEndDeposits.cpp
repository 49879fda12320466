/*
 * Hands a deposit over from an old container line to the one that takes its place, on two levels:
 * database rows are changed with direct SQL, and the contract objects in memory are brought to
 * match. Rows and documents are found by booking number, so both lines must already have theirs.
 * The other two functions issue no SQL of their own: one tests whether deposit money is still
 * held, the other blanks the deposit in memory and leaves saving it to the caller.
 */
#include "contracts/MonthEnd/MonthEndDeposits.h"

#include "bookings/clsDeposits.h"
#include "bookings/clsGroupDeposits.h"
#include "bookings/clsReservation.h"
#include "contracts/MonthEnd/MonthEndCommon.h"
#include "contracts/clsGroupReservation.h"
#include "core/AccountingObjects.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The thirteen fields here are the same as in the UPDATE of CopyDeposit and in EmptyGroupDeposit,
// so a new deposit field has to be added in all three.
template <class From, class To> void copyDepositFields(const From& from, To& to)
{
    to.setAmount(from.Amount());
    to.setRaised(from.Raised());
    to.setApplied(from.Applied());
    to.setRefunded(from.Refunded());
    to.setRefundAndCancel(from.RefundAndCancel());
    to.setForfeitAmount(from.ForfeitAmount());
    to.setRefundAmount(from.RefundAmount());
    to.setForfeitPerc(from.ForfeitPerc());
    to.setDateRaised(from.DateRaised());
    to.setDateCompleted(from.DateCompleted());
    to.setInvNum(from.InvNum());
    to.setAmountPaid(from.AmountPaid());
    to.setDateDue(from.DateDue());
}

} // namespace

bool DepositHoldsMoney(clsGroupReservation& contract)
{
    const clsGroupDeposits& d = contract.GroupDeposit();
    // The comparison is strict: 500 paid with 200 refunded leaves 300 and counts as held, while
    // 500 paid and 500 refunded leaves 0 and does not.
    return d.Raised() && !d.Applied() && d.AmountPaid() - d.RefundAmount() > Currency();
}

void EmptyGroupDeposit(clsGroupReservation& contract)
{
    clsGroupDeposits& d = contract.GroupDeposit();
    d.setAmount(Currency());
    d.setRaised(false);
    d.setApplied(false);
    d.setRefunded(false);
    d.setRefundAndCancel(false);
    d.setForfeitAmount(Currency());
    d.setRefundAmount(Currency());
    // Without deposit parameters the percentage falls back to 0.
    const auto& parameters = DepositParameters();
    d.setForfeitPerc(Currency::fromInt(parameters ? parameters->DepositDefaultPerc() : 0));
    d.setDateRaised(DateTime());
    d.setDateCompleted(DateTime());
    d.setInvNum(QString());
    d.setAmountPaid(Currency());
    d.setDateDue(DateTime());
}

void CopyDeposit(clsReservation& oldLine, clsReservation& newLine, clsGroupReservation& oldContract,
                 clsGroupReservation& newContract)
{
    const clsDeposits& from = oldLine.Deposit();
    const std::int32_t updated = ExecuteCompanySql(
        u"UPDATE Deposits SET Amount = "_s + SqlNumber(from.Amount()) + u", Raised = "_s +
        SqlBoolean(from.Raised()) + u", Applied = "_s + SqlBoolean(from.Applied()) + u", Refunded = "_s +
        SqlBoolean(from.Refunded()) + u", RefundAndCancel = "_s + SqlBoolean(from.RefundAndCancel()) +
        u", ForfeitAmount = "_s + SqlNumber(from.ForfeitAmount()) + u", RefundAmount = "_s +
        SqlNumber(from.RefundAmount()) + u", ForfeitPerc = "_s + SqlNumber(from.ForfeitPerc()) +
        u", DateRaised = "_s + SqlDate(from.DateRaised()) + u", DateCompleted = "_s + SqlDate(from.DateCompleted()) +
        u", InvNum = "_s + SqlString(from.InvNum()) + u", AmountPaid = "_s + SqlNumber(from.AmountPaid()) +
        u", DateDue = "_s + SqlDate(from.DateDue()) + u" WHERE ResNum = "_s + SqlNumber(newLine.BookingNumber()));
    if (updated == 0)
        WriteErrorLog({54, oldLine.BookingNumber(), u"BookingNum on Deposits "_s, u"Not cleared and copied"_s,
                       u"frmMonthEnd"_s, u"CopyDeposit"_s});
    // The new contract reads its deposit row again, so that its next save writes the copy as it
    // stands instead of adding the paid amount a second time.
    newContract.DepositReset();
    // This has to follow the reset, which makes the contract read its row again. The values come
    // from the old contract, whereas the row got those of the old line.
    copyDepositFields(oldContract.GroupDeposit(), newContract.GroupDeposit());
}

void MoveDepositTransactions(clsReservation& oldLine, clsReservation& newLine)
{
    const QString ofOldLine = u" WHERE BookingNum = "_s + SqlNumber(oldLine.BookingNumber()) +
                              u" AND (TransactionType = 3 OR TransactionType = 4 OR TransactionType = 5"_s
                              u" OR TransactionType = 6 OR TransactionType = 17)"_s;
    try {
        ExecuteCompanySql(u"UPDATE TransactionHeader SET GroupNum = "_s + SqlNumber(newLine.GroupNumber()) +
                          ofOldLine + u" AND GroupNum <> 0 AND GroupNum IS NOT NULL"_s);
        ExecuteCompanySql(u"UPDATE TransactionHeader SET BookingNum = "_s + SqlNumber(newLine.BookingNumber()) +
                          ofOldLine);
    } catch (const Error& e) {
        throw MonthEndStepError(e, {57, oldLine.BookingNumber(), u"BookingNum on TransactionHeader "_s,
                                    u"Not Changed"_s, QString::number(e.number()), e.description()});
    }
}

} // namespace qb
