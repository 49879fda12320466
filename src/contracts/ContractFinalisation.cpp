/*
 * Works out how a contract is settled and then closes it. GetLastDepartureDate and FinaliseDate
 * give the closing date. ContractFinalisation decides from its own copy of the facts, without
 * reading or writing anything: way() picks the route, and the shift, refusal, questions and
 * settlement steps follow from it. The steps are only flags for the caller to carry out.
 * FinaliseContract then changes the objects in memory and stores them in one transaction, and puts
 * the old values back if anything throws.
 */
#include "contracts/ContractFinalisation.h"

#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "contracts/ContractTotals.h"
#include "contracts/SubhireSupplierDocuments.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsInvUpdate.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

DateTime GetLastDepartureDate(std::int32_t groupNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TOP 1 DepartureDate FROM Bookings WHERE GroupNumber = "_s + SqlNumber(groupNumber) +
            u" AND ItemCode NOT LIKE 'ZGR%' ORDER BY DepartureDate DESC"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Descending order puts null dates last, so a null in the single row read means that no line
    // has a departure date. The zero date then stands for both that case and an empty result.
    DateTime last;
    if (!rs->eof() && !rs->field(0).value().isNull())
        last = rs->field(0).value().toDate();
    rs->close();
    return last;
}

DateTime FinaliseDate(const DateTime& lastDeparture, const DateTime& contractEnd)
{
    return lastDeparture.isZero() ? contractEnd : lastDeparture;
}

FinaliseWay ContractFinalisation::way() const
{
    // A cash account always goes on to a settlement. Another customer needs both a raised deposit
    // and the permission for corporate deposits; with only one of them the way is NoDeposit.
    if (!(m_f.cashAccount || (m_f.depositRaised && m_f.allowCorporateDeposits)))
        return FinaliseWay::NoDeposit;
    if (m_f.cashierBranch)
        return m_f.userIsCashier ? FinaliseWay::Cashier : FinaliseWay::NonCashier;
    return FinaliseWay::DateDialog;
}

QString ContractFinalisation::shift() const
{
    // The open cashier shift can be empty or the marker for several shifts, so refusal() has to be
    // empty before this value is used for booking.
    return way() == FinaliseWay::NonCashier ? m_f.openCashierShift : m_f.ownShift;
}

QString ContractFinalisation::refusal() const
{
    if (way() != FinaliseWay::NonCashier)
        return QString();
    if (m_f.openCashierShift.isEmpty())
        return QString::fromUtf16(CashierShiftNotOpenMessage);
    if (m_f.openCashierShift == u"Cashiers"_s)
        return QString::fromUtf16(MultipleCashierShiftsMessage);
    return QString();
}

bool ContractFinalisation::depositHeld() const
{
    // Both are needed: money paid on the container line and a deposit marked as raised.
    return m_f.lineDepositPaid > Currency() && m_f.depositRaised;
}

int ContractFinalisation::payoutQuestions() const
{
    // Only a negative balance is a refund, so with a balance of 0 or more there is nothing to ask.
    if (!depositHeld() || m_f.balance >= Currency())
        return 0;
    switch (way()) {
    case FinaliseWay::Cashier: return 2;
    case FinaliseWay::DateDialog: return 1;
    default: return 0;
    }
}

SettlementSteps ContractFinalisation::settlement(bool payoutAccepted) const
{
    SettlementSteps s;
    // This looks at the deposit record, while depositHeld() looks at the container line, so a
    // deposit can be held with nothing left to apply.
    const bool unapplied = m_f.depositAmountPaid > Currency() && !m_f.depositApplied;
    switch (way()) {
    case FinaliseWay::NoDeposit:
        return s;
    case FinaliseWay::NonCashier:
        // A non-cashier neither pays out nor takes a payment, so payoutAccepted has no effect
        // here. With a negative balance only the redraw remains.
        if (!refusal().isEmpty() || !depositHeld())
            return s;
        s.apply = m_f.balance >= Currency() && unapplied;
        s.redraw = true;
        return s;
    case FinaliseWay::Cashier:
    case FinaliseWay::DateDialog:
        break;
    }
    if (!depositHeld()) {
        s.payment = m_f.balance > Currency();
        return s;
    }
    // Example with a held, unapplied deposit: at a balance of -40 a Yes gives pay-out and apply,
    // and a No gives the redraw alone. At 40 the deposit is applied and a payment taken whatever
    // the answer; at 0 it is only applied.
    if (m_f.balance < Currency()) {
        s.payout = payoutAccepted;
        s.apply = payoutAccepted && unapplied;
    } else {
        s.apply = unapplied;
        s.payment = m_f.balance > Currency();
    }
    s.redraw = true;
    return s;
}

bool RefundChargeEnabledAfterFinalising(const QString& status, bool xero)
{
    return (status == u"R"_s || status == u"A"_s) && !xero;
}

DepartureInvoice& DepartureInvoiceUpdate()
{
    // Built on the first call and shared from then on. The function returns a reference, so
    // assigning to it replaces the invoicing step for all later calls.
    static DepartureInvoice update = [](clsGroupReservation& contract, const QString& shift) {
        std::unique_ptr<clsInvUpdate> posting = NewInvUpdate();
        if (!posting)
            throw Error(err::AdoFail, u"The accounting package's invoicing is not installed."_s,
                        u"FinaliseContract"_s);
        posting->UpdateGroup(contract, shift);
        // The departure invoice is the window's Update: the suppliers of the sub-hired lines get
        // their documents in the same transaction.
        InvoiceSubhireSuppliers(contract, shift, SupplierDocumentOptions{.LineCostCodes = true});
    };
    return update;
}

void FinaliseContract(clsGroupReservation& contract, const FinaliseRequest& request)
{
    // Can be null for a contract without a container line; then only the contract itself is
    // changed and put back.
    const std::shared_ptr<clsReservation> container = ContractContainerLine(contract);
    struct Kept {
        QString status;
        DateTime departure, increment;
    };
    // Copied before the first change because a rollback undoes the database only, not the objects
    // in memory.
    const Kept line = container ? Kept{container->Status(), container->DepartureDate(), container->IncrementDate()}
                                : Kept{};
    const QString status = contract.Status();
    const DateTime increment = contract.IncrementDate();
    const DateTime end = contract.dateEnd();
    try {
        db::TransactionGuard guard(CompanyConnection());
        if (container) {
            container->setStatus(u"A"_s);
            container->setDepartureDate(request.finaliseDate);
            container->setIncrementDate(request.finaliseDate);
        }
        contract.setStatus(u"A"_s);
        contract.setIncrementDate(request.finaliseDate);
        contract.setdateEnd(request.finaliseDate);
        // The returned state is stored before the invoice question is asked and before invoicing
        // starts. The second store after invoicing saves what that step changed on the contract.
        request.store();
        if (request.invoiceRequired && request.invoiceRequired()) {
            DepartureInvoiceUpdate()(contract, request.shift);
            request.store();
        }
        guard.commit();
    } catch (...) {
        // The guard has already gone out of scope without a commit when this block runs, so only
        // memory is left to restore. The same exception then goes on to the caller.
        if (container) {
            container->setStatus(line.status);
            container->setDepartureDate(line.departure);
            container->setIncrementDate(line.increment);
        }
        contract.setStatus(status);
        contract.setIncrementDate(increment);
        contract.setdateEnd(end);
        throw;
    }
}

} // namespace qb
