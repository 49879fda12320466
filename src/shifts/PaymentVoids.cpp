/*
 * Voids payments and raised deposits by adding a row to TransactionDeletedPayments and then
 * undoing their effect on bookings, deposits, unallocated funds and Xero records. Each void asks
 * for a reason before its transaction opens, then hands its writes to voidOnce, which looks for an
 * earlier void and commits the writes together. The document's booking, contract, customer and
 * price are read afresh from TransactionHeader inside that transaction. Because the void row is
 * written first, it is already there when the later steps recalculate.
 */
#include "shifts/PaymentVoids.h"

#include "bookings/clsReservation.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

db::RecordsetPtr read(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// An empty answer counts as cancelling, so no void goes ahead without some text as its reason.
std::optional<QString> askReason()
{
    const QString reason = ui::prompts().inputBox(u"Reason for voiding the current payment."_s, u"Transaction Void"_s);
    if (reason.isEmpty())
        return std::nullopt;
    return reason;
}

// The entry is a zero-based position in the status table, so reordering that table would change
// which statuses the voids below compare and set.
QString bookingStatus(int entry) { return StatusTable().at(static_cast<std::size_t>(entry)).Code; }

struct PaymentDocument {
    bool Found = false;
    std::int32_t BookingNum = 0;
    std::int32_t ContractNum = 0;
    Currency Price1;
    QString CustCode;
    QString ShiftNumber;
};

// A missing row gives back the defaults with Found false. BookingNum 0 otherwise means a document
// without a booking, so callers that must tell the two apart test Found.
PaymentDocument readDocument(std::int32_t id)
{
    PaymentDocument d;
    const db::RecordsetPtr rs = read(u"SELECT BookingNum, ContractNum, Price1, CustCode, ShiftNumber "_s
                                     u"FROM TransactionHeader WHERE ID = "_s + SqlNumber(id));
    if (!rs->eof()) {
        d.Found = true;
        d.BookingNum = fields::readInt32(rs->value(u"BookingNum"_s));
        d.ContractNum = fields::readInt32(rs->value(u"ContractNum"_s));
        d.Price1 = fields::readMoney(rs->value(u"Price1"_s));
        d.CustCode = fields::readPlain(rs->value(u"CustCode"_s));
        d.ShiftNumber = fields::readPlain(rs->value(u"ShiftNumber"_s));
    }
    rs->close();
    return d;
}

// The booking's deposit row, or the contract's when the document has no booking.
struct DepositRow {
    QString Table;   // empty when there is none
    QString Key;
    Currency AmountPaid;

    bool found() const { return !Table.isEmpty(); }
    // Reuses the condition the row was found with, so it may be called only when found() is true;
    // otherwise the table name and condition are empty.
    void update(const QString& set, const QList<Variant>& values = {}) const
    {
        ExecuteCompanySql(u"UPDATE "_s + Table + u" SET "_s + set + u" WHERE "_s + Key, values);
    }
};

DepositRow depositOf(const PaymentDocument& d)
{
    DepositRow row;
    const QString table = d.BookingNum == 0 ? u"ContractDeposits"_s : u"Deposits"_s;
    const QString key = d.BookingNum == 0 ? u"ContractId = "_s + SqlNumber(d.ContractNum)
                                          : u"ResNum = "_s + SqlNumber(d.BookingNum);
    const db::RecordsetPtr rs = read(u"SELECT AmountPaid FROM "_s + table + u" WHERE "_s + key);
    if (!rs->eof()) {
        // Table and Key are filled only once a row has been read, which is what makes found() a
        // test for the row itself.
        row.Table = table;
        row.Key = key;
        row.AmountPaid = fields::readMoney(rs->value(u"AmountPaid"_s));
    }
    rs->close();
    return row;
}

// Runs the void's writes in one transaction once the payment is found not voided meanwhile.
template <typename Writes>
PaymentVoidOutcome voidOnce(std::int32_t id, Writes&& writes)
{
    {
        // The check and the writes share one transaction, so an exception from any write leaves
        // before the commit. A callback that returns early is still committed and reported as
        // Voided, so callers that refuse inside it set a flag of their own.
        db::TransactionGuard guard(CompanyConnection());
        if (!PaymentVoids::IsPaymentDeleted(id)) {
            writes();
            guard.commit();
            return PaymentVoidOutcome::Voided;
        }
    }
    // Shown after the guard's block has ended, so the transaction is not held open while the user
    // reads the message.
    ui::prompts().msgBox(u"Transaction already voided."_s, ui::vbCritical, u"Void Unsuccessful"_s);
    return PaymentVoidOutcome::AlreadyVoided;
}

} // namespace

bool PaymentVoids::IsPaymentDeleted(std::int32_t id)
{
    return CompanyRowExists(u"SELECT TransId FROM TransactionDeletedPayments WHERE TransId = "_s + SqlNumber(id));
}

void PaymentVoids::RecordVoidedPayment(std::int32_t id, const QString& shiftNumber, const QString& reason,
                                       Currency amount)
{
    // With no current user the void is recorded under user 0.
    const std::int32_t userId = CurrentUser() ? CurrentUser()->Id() : 0;
    ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, UserId, ShiftNum, ReasonForVoid, "_s
                      u"CreationDate, Amount) VALUES (?, ?, ?, ?, ?, ?)"_s,
                      {Variant(id), Variant(userId), Variant(shiftNumber), Variant(reason),
                       Variant(DateTime::fromDate(clock::today())), Variant(amount)});
}

// The amount is stored with the sign it is given. VoidUnallocatedFunds passes the negated price,
// so a document of 250 adds a row of -250 under the same transaction.
void PaymentVoids::AddUnallocatedFundsEntry(const QString& customerCode, Currency amount, std::int32_t id)
{
    ExecuteCompanySql(u"INSERT INTO CustomerUnallocatedFunds ([Number], Amount, TransactionID) VALUES (?, ?, ?)"_s,
                      {Variant(customerCode), Variant(amount), Variant(id)});
}

// Removes what this transaction allocated or paid; rows in XeroOverpayments stay, unlike in
// DeleteXeroOverpayment.
void PaymentVoids::DeleteXeroShiftPayments(std::int32_t id)
{
    ExecuteCompanySql(u"DELETE FROM XeroOverpaymentAllocations WHERE TransactionHeaderID = "_s + SqlNumber(id));
    ExecuteCompanySql(u"DELETE FROM XeroBookingPayments WHERE TransactionHeaderID = "_s + SqlNumber(id));
}

// Allocations are deleted by the overpayment's own key rather than by transaction, so those made
// from it by other transactions go too. The key must therefore be read before the overpayment row
// is deleted. A transaction without an overpayment changes nothing.
void PaymentVoids::DeleteXeroOverpayment(std::int32_t id)
{
    const db::RecordsetPtr rs =
        read(u"SELECT XeroOverpaymentKestraID FROM XeroOverpayments WHERE TransactionHeaderID = "_s + SqlNumber(id));
    if (rs->eof()) {
        rs->close();
        return;
    }
    const std::int32_t overpayment = fields::readInt32(rs->value(u"XeroOverpaymentKestraID"_s));
    rs->close();
    ExecuteCompanySql(u"DELETE FROM XeroOverpaymentAllocations WHERE XeroOverpaymentKestraID = "_s +
                      SqlNumber(overpayment));
    ExecuteCompanySql(u"DELETE FROM XeroOverpayments WHERE XeroOverpaymentKestraID = "_s + SqlNumber(overpayment));
}

PaymentVoidOutcome PaymentVoids::VoidAccountPayment(std::int32_t id, const QString& shiftNumber, Currency amount)
{
    ui::prompts().msgBox(u"Please make sure all invoices are unupdated before voiding the transaction."_s,
                         ui::vbCritical, u"Unupdate Invoice"_s);
    const auto reason = askReason();
    if (!reason)
        return PaymentVoidOutcome::Cancelled;
    return voidOnce(id, [&] {
        // Must come before the booking is handled, since the receipt total worked out below relies
        // on this row to leave the payment out.
        RecordVoidedPayment(id, shiftNumber, *reason, amount);
        const PaymentDocument d = readDocument(id);
        if (!d.Found)
            return;
        if (d.BookingNum != 0) {
            clsReservation booking;
            booking.LoadFromId(d.BookingNum);
            // The receipts read here already leave this payment out.
            if (booking.Status() == bookingStatus(4) && !booking.InvoiceNum().isEmpty() &&
                booking.GetReceiptTotal() <= Currency())
                booking.setStatus(bookingStatus(3));
            // Lowers the stored total by the caller's amount, not the document's price: 800 less a
            // payment of 300 leaves 500.
            booking.setReceiptTotal(booking.ReceiptTotal() - amount);
            booking.Save();
        }
        if (XeroInterface())
            DeleteXeroShiftPayments(id);
    });
}

PaymentVoidOutcome PaymentVoids::VoidDepositPayment(std::int32_t id, const QString& shiftNumber, Currency amount)
{
    const auto reason = askReason();
    if (!reason)
        return PaymentVoidOutcome::Cancelled;
    return voidOnce(id, [&] {
        RecordVoidedPayment(id, shiftNumber, *reason, amount);
        const PaymentDocument d = readDocument(id);
        const DepositRow deposit = depositOf(d);
        // The document's price is taken off, while the caller's amount goes only into the void
        // row. With 500 paid and a price of 200, 300 remains and the booking keeps its status; a
        // price of 500 leaves 0 and moves status entry 2 back to 1.
        const Currency paid = deposit.AmountPaid - d.Price1;
        if (deposit.found())
            deposit.update(u"AmountPaid = ?"_s, {Variant(paid)});
        if (d.BookingNum != 0) {
            clsReservation booking;
            booking.LoadFromId(d.BookingNum);
            // Without a deposit row AmountPaid is 0, so a zero result alone would not show that a
            // deposit had been fully reversed.
            if (deposit.found() && paid == Currency() && booking.Status() == bookingStatus(2))
                booking.setStatus(bookingStatus(1));
            booking.setDepositPaid(booking.DepositPaid() - d.Price1);
            booking.Save();
        }
    });
}

PaymentVoidOutcome PaymentVoids::VoidDepositRaised(std::int32_t id, const QString& shiftNumber, Currency amount)
{
    // A document with no deposit row is refused without a message, before the user is asked for
    // anything.
    const DepositRow before = depositOf(readDocument(id));
    if (!before.found())
        return PaymentVoidOutcome::Refused;
    const auto refuse = [] {
        ui::prompts().msgBox(u"A deposit payment has already been made. Unable to void transaction."_s,
                             ui::vbCritical, u"Void Unsuccessful"_s);
        return PaymentVoidOutcome::Refused;
    };
    if (before.AmountPaid != Currency())
        return refuse();
    const auto reason = askReason();
    if (!reason)
        return PaymentVoidOutcome::Cancelled;
    bool paidMeanwhile = false;
    const PaymentVoidOutcome outcome = voidOnce(id, [&] {
        // Read again because a payment may have arrived while the reason prompt was open; the
        // earlier check only spares the user a pointless question.
        const DepositRow deposit = depositOf(readDocument(id));
        if (!deposit.found() || deposit.AmountPaid != Currency()) {
            paidMeanwhile = true;
            return;
        }
        RecordVoidedPayment(id, shiftNumber, *reason, amount);
        deposit.update(u"Amount = 0, Raised = False"_s);
    });
    // The flag overrides the Voided that voidOnce returns for an early exit. If the transaction
    // was already voided, the callback never ran and that outcome passes through.
    return paidMeanwhile ? refuse() : outcome;
}

PaymentVoidOutcome PaymentVoids::VoidUnallocatedFunds(std::int32_t id)
{
    const auto reason = askReason();
    if (!reason)
        return PaymentVoidOutcome::Cancelled;
    bool missing = false;
    const PaymentVoidOutcome outcome = voidOnce(id, [&] {
        const PaymentDocument d = readDocument(id);
        if (!d.Found) {
            missing = true;
            return;
        }
        // Shift and amount come from the document, as the caller supplies neither.
        RecordVoidedPayment(id, d.ShiftNumber, *reason, d.Price1);
        AddUnallocatedFundsEntry(d.CustCode, -d.Price1, id);
        if (XeroInterface())
            DeleteXeroOverpayment(id);
    });
    // A document that was not found wrote nothing, so the outcome becomes Refused, without a
    // message.
    return missing ? PaymentVoidOutcome::Refused : outcome;
}

} // namespace qb
