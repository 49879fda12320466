#pragma once
// The deposit of one booking line: one row of Deposits, keyed by the booking number (ResNum).
// Raising, applying and refunding change the object; Save writes the row.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Error.h"

#include <QString>

#include <cstdint>

namespace qb {

// A deposit that could not be written while a write transaction was open: the routine that ends
// the transaction shows it (RaiseDepositSaveError), so that no message waits under the lock.
class DepositSaveError : public Error {
public:
    explicit DepositSaveError(const Error& error) : Error(error) {}
};

// Shows the deposit failure "The following error occurred while saving to the Deposit table :"
// and raises it; inside a write transaction it is raised as a DepositSaveError instead, unshown.
[[noreturn]] void RaiseDepositSaveError(const Error& error);

class clsDeposits {
public:
    clsDeposits();

    // Writes the row of the number (-1 keeps ResNum), updating it when there is one and
    // inserting it otherwise, and the "Deposits Applied" document when the deposit has become
    // applied, all in one write transaction. A failure writes nothing; it is shown to the user
    // once no transaction is open any more, then raised.
    void Save(std::int32_t resNum = -1);
    // As Save, without the message: for a caller that writes the deposit inside its own
    // transaction and reports the failure through RaiseDepositSaveError.
    void SaveRow(std::int32_t resNum = -1);

    // A positive amount raises the deposit on that date; any other clears the raised state.
    // Returns false: raising is never refused.
    bool Raise(Currency depositAmount, const DateTime& raiseDate);
    // Refused (true, nothing changed) while the deposit is not raised. An empty shift number
    // keeps the one held.
    bool Apply(const DateTime& applyDate, const QString& shiftNumber);
    // Refused (true, nothing changed) while the deposit is not raised. Unless the refund is
    // partial, what was paid and is not refunded is forfeited.
    bool Refund(Currency refundAmount, const DateTime& refundDate, bool refundAndCancel, bool partialRefund);

    std::int32_t ResNum() const { return m_resNum; }
    // A number other than 0 loads its row (the defaults when it has none); 0 gives the defaults.
    void setResNum(std::int32_t value);

    Currency Amount() const { return m_amount; }
    void setAmount(Currency value) { m_amount = value; }
    Currency RefundAmount() const { return m_refundAmount; }
    void setRefundAmount(Currency value) { m_refundAmount = value; }
    bool Raised() const { return m_raised; }
    void setRaised(bool value) { m_raised = value; }
    bool Applied() const { return m_applied; }
    void setApplied(bool value) { m_applied = value; }
    bool Refunded() const { return m_refunded; }
    void setRefunded(bool value) { m_refunded = value; }
    bool RefundAndCancel() const { return m_refundAndCancel; }
    void setRefundAndCancel(bool value) { m_refundAndCancel = value; }
    Currency ForfeitAmount() const { return m_forfeitAmount; }
    void setForfeitAmount(Currency value) { m_forfeitAmount = value; }
    Currency ForfeitPerc() const { return m_forfeitPerc; }
    void setForfeitPerc(Currency value) { m_forfeitPerc = value; }
    const DateTime& DateRaised() const { return m_dateRaised; }
    void setDateRaised(const DateTime& value) { m_dateRaised = value; }
    const DateTime& DateCompleted() const { return m_dateCompleted; }
    void setDateCompleted(const DateTime& value) { m_dateCompleted = value; }
    const QString& InvNum() const { return m_invNum; }
    void setInvNum(const QString& value) { m_invNum = value; }
    Currency AmountPaid() const { return m_amountPaid; }
    void setAmountPaid(Currency value) { m_amountPaid = value; }
    const DateTime& DateDue() const { return m_dateDue; }
    void setDateDue(const DateTime& value) { m_dateDue = value; }

    // The row was read from the table or written by this object.
    bool RowExists() const { return m_rowExists; }

private:
    void reset();
    void load();
    void writeRow(bool applyByCondition);
    void postDocuments();

    std::int32_t m_resNum = 0;
    Currency m_amount;
    bool m_raised = false;
    bool m_applied = false;
    bool m_refunded = false;
    bool m_refundAndCancel = false;
    Currency m_forfeitAmount;
    Currency m_forfeitPerc;
    Currency m_refundAmount;
    DateTime m_dateRaised;
    DateTime m_dateCompleted;
    QString m_invNum;
    Currency m_amountPaid;
    DateTime m_dateDue;
    QString m_shiftNumber;
    bool m_storedRaised = false;
    bool m_storedApplied = false;
    bool m_storedRefunded = false;
    // This object marked the row applied while no shift was known: the document is still owed.
    bool m_documentOwed = false;
    bool m_rowExists = false;
    // What the row of m_paidResNum held of AmountPaid when read or last written: a save writes
    // the change since then, so that a payment stored meanwhile by another window is kept.
    std::int32_t m_paidResNum = 0;
    Currency m_paidAtLoad;
};

} // namespace qb
