/*
 * Turns the local Xero records of a receipt into tasks for the companion program. Records are
 * loaded from the company database, one of the builders makes a task from each, and the task is
 * saved unless the store already holds it. When a receipt is reversed, the local record is deleted
 * after that and the companion is started. For a contract payment the tasks are saved through the
 * caller's helper and the records stay. The order of save before delete lets an interrupted
 * posting be run again, because a record still present leads back to the same task.
 */
#include "shifts/XeroPaymentTasks.h"

#include "accounting/PackagePostingLookups.h"
#include "accounting/PostingObjects.h"
#include "core/AccountingLink/XeroCashupHelper.h"
#include "core/AccountingWorkstation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "shifts/PosterSupport.h"
#include "shifts/ShiftPostingState.h"
#include "transactions/clsTransaction.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace qb::xerotasks {

namespace {

// Reads every row into memory and closes the recordset before the first callback runs. The
// callbacks delete from the table being read and run queries of their own, so they must not work
// under an open cursor.
template <typename Record, typename Each>
void forEachRow(const QString& sql, Each each)
{
    std::vector<Record> records;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        Record r;
        r.LoadFromRS(*rs);
        records.push_back(r);
    }
    // Closing has to stay ahead of the loop below, since the callbacks may change the same table.
    rs->close();
    for (const Record& r : records)
        each(r);
}

// Gives an empty vector when the query finds no rows, so callers can loop over the result without
// a test.
template <typename Record> std::vector<Record> loadAll(const QString& sql)
{
    std::vector<Record> out;
    forEachRow<Record>(sql, [&out](const Record& r) { out.push_back(r); });
    return out;
}

// Surrounding blanks are dropped before the conversion, and text that is not a whole number gives
// 0: " 125 " becomes 125, "12A" becomes 0.
std::int32_t shiftNumberOf(const QString& shiftNumber) { return shiftNumber.trimmed().toInt(); }

// The fields every payment task of the cash-up carries.
ledgerlink::XeroTaskModel newTask(std::int32_t taskType, std::int32_t transactionId)
{
    ledgerlink::XeroTaskModel task;
    // With no active Xero info the tenant, product and data set keep the model's defaults, and the
    // task is still built.
    if (const std::shared_ptr<ledgerlink::XeroInfo> info = ActiveXeroInfo()) {
        task.xeroTenantID = info->XeroTenantID;
        task.KestraProductID = info->KestraProduct;
        task.KestraDataSetName = info->KestraDataSetName;
    }
    task.TaskType = taskType;
    task.KestraSourceOperationType = ledgerlink::EnumXeroTaskKestraSourceOperationType_KestraCashup;
    // This is the id of the transaction being posted. It differs from cashupTransactionID, which
    // the builders fill with the id under which the cash-up transaction was saved.
    task.KestraSourceOperationID = transactionId;
    return task;
}

// One helper per procedure, made when its first record is found.
class LazyHelper {
public:
    // The first call makes the helper and gives it the active Xero info; later calls return the
    // same one. The reference is valid only as long as this object lives.
    ledgerlink::XeroCashupHelper& get()
    {
        if (!m_helper) {
            m_helper = NewXeroCashupHelper();
            m_helper->SetXeroInfo(ActiveXeroInfo());
        }
        return *m_helper;
    }
    // The companion started once for all the tasks saved, when there were any.
    void startWhenUsed()
    {
        // No helper means get() was never called, so no record was found and there is nothing for
        // the companion to do.
        if (m_helper)
            m_helper->StartTallywayAppOnly();
    }

private:
    std::unique_ptr<ledgerlink::XeroCashupHelper> m_helper;
};

// Each task is saved once: a posting cut short after the store took it and before its local
// record went finds it there.
void saveOnce(ledgerlink::XeroCashupHelper& helper, ledgerlink::XeroTaskModel& task)
{
    // The check runs on the finished task, so its fields must be filled in before this call.
    if (!postinglookups::XeroTaskSaved(task))
        helper.SaveXeroTaskOnly(task, false);
}

} // namespace

std::vector<clsXeroOPAllocation> LoadXeroAllocations(std::int32_t transactionId)
{
    return loadAll<clsXeroOPAllocation>(u"SELECT * FROM XeroOverpaymentAllocations WHERE TransactionHeaderID = "_s +
                                        SqlNumber(transactionId));
}

std::vector<clsXeroBookingPayment> LoadXeroBookingPayments(std::int32_t transactionId)
{
    return loadAll<clsXeroBookingPayment>(u"SELECT * FROM XeroBookingPayments WHERE TransactionHeaderID = "_s +
                                          SqlNumber(transactionId));
}

ledgerlink::XeroTaskModel NewAllocationTask(const clsXeroOPAllocation& allocation, const clsTransaction& transaction,
                                            std::int32_t savedTransactionId)
{
    // The task names the allocation by its local id and does not copy its amount. Like the
    // booking-payment import below, it carries no shift number; the three void tasks do.
    ledgerlink::XeroTaskModel task =
        newTask(ledgerlink::EnumXeroTaskType_ImportUnallocatedFundsUsed, transaction.Id());
    task.KestraSourceContactCode = postersupport::PackageCustomerCode(transaction.Id());
    task.cashupTransactionID = savedTransactionId;
    task.KestraXeroOPAllocationID = allocation.XeroOverpaymentAllocationID();
    task.KestraInvoiceNumber = allocation.InvoiceNumber();
    return task;
}

ledgerlink::XeroTaskModel NewBookingPaymentTask(const clsXeroBookingPayment& payment,
                                                const clsTransaction& transaction, std::int32_t savedTransactionId)
{
    // Built like the allocation task, but pointing at the booking payment's local id.
    ledgerlink::XeroTaskModel task = newTask(ledgerlink::EnumXeroTaskType_ImportBookingPayment, transaction.Id());
    task.KestraSourceContactCode = postersupport::PackageCustomerCode(transaction.Id());
    task.cashupTransactionID = savedTransactionId;
    task.KestraXeroBookingPaymentID = payment.XeroBookingPaymentID();
    task.KestraInvoiceNumber = payment.InvoiceNumber();
    return task;
}

ledgerlink::XeroTaskModel NewOverpaymentRefundTask(const clsXeroOverpayment& overpayment, std::int32_t transactionId,
                                                   const QString& customerCode, std::int32_t savedTransactionId,
                                                   const QString& shiftNumber)
{
    // savedTransactionId may be 0 when the refund has not been saved yet; RefundXeroOverpayments
    // passes 0 and sets the real id afterwards.
    ledgerlink::XeroTaskModel task =
        newTask(ledgerlink::EnumXeroTaskType_VoidUnallocatedFundsReceived, transactionId);
    task.KestraSourceContactCode = customerCode;
    task.cashupTransactionID = savedTransactionId;
    // The overpayment's own Xero id goes into the payment field, as it does when an allocation is
    // withdrawn.
    task.XeroPaymentID = overpayment.XeroOverpaymentXeroID();
    task.KestraShiftNumber = shiftNumberOf(shiftNumber);
    return task;
}

ledgerlink::XeroTaskModel NewAllocationDeleteTask(const clsXeroOPAllocation& allocation, std::int32_t transactionId,
                                                  const QString& shiftNumber)
{
    // Withdrawing an allocation takes two Xero ids: that of the overpayment and that of the
    // allocation itself.
    ledgerlink::XeroTaskModel task = newTask(ledgerlink::EnumXeroTaskType_VoidUnallocatedFundsUsed, transactionId);
    task.KestraInvoiceNumber = allocation.InvoiceNumber();
    // The allocation holds only the overpayment's local id, so the Xero id is looked up in the
    // overpayment's record. That record must therefore still exist when this task is built.
    task.XeroPaymentID = GetOverpaymentXeroID(allocation.XeroOverpaymentKestraID());
    task.XeroAllocationID = allocation.AllocationXeroID();
    task.KestraShiftNumber = shiftNumberOf(shiftNumber);
    return task;
}

ledgerlink::XeroTaskModel NewBookingPaymentDeleteTask(const clsXeroBookingPayment& payment,
                                                      std::int32_t transactionId, const QString& shiftNumber)
{
    // The booking payment carries its own Xero id, so no other record has to be read here.
    ledgerlink::XeroTaskModel task = newTask(ledgerlink::EnumXeroTaskType_VoidBookingPayment, transactionId);
    task.KestraInvoiceNumber = payment.InvoiceNumber();
    task.XeroPaymentID = payment.PaymentXeroID();
    task.KestraShiftNumber = shiftNumberOf(shiftNumber);
    return task;
}

QString GetOverpaymentXeroID(std::int32_t overpaymentId)
{
    clsXeroOverpayment overpayment;
    overpayment.LoadFromKestraID(overpaymentId, false);
    return overpayment.XeroOverpaymentXeroID();
}

// Here transaction is the negative receipt being posted and reversedId is the receipt it reverses.
// The overpayments are found by reversedId, while the tasks and the refund carry the id of the
// negative receipt.
void RefundXeroOverpayments(ShiftPostingState& state, const clsTransaction& transaction, std::int32_t reversedId)
{
    const std::vector<clsXeroOverpayment> overpayments = loadAll<clsXeroOverpayment>(
        u"SELECT * FROM XeroOverpayments WHERE TransactionHeaderID = "_s + SqlNumber(reversedId));
    if (overpayments.empty())
        return;
    LazyHelper tasks;
    for (const clsXeroOverpayment& overpayment : overpayments) {
        // Passing -1 as the reversed receipt selects the allocations by overpayment. This must
        // come before the overpayment's record is deleted below, because the withdrawal tasks read
        // its Xero id. If the refund is then refused, the withdrawals already made stand.
        DeleteXeroAllocations(state, transaction.Id(), -1, overpayment.XeroOverpaymentKestraID());
        const std::unique_ptr<ledgerlink::XeroCashupHelper> helper = NewXeroCashupHelper();
        const std::shared_ptr<ledgerlink::XeroInfo> info = ActiveXeroInfo();
        helper->SetXeroInfo(info);
        ledgerlink::XeroCashupTransactionModel m;
        m.xeroTenantID = info ? info->XeroTenantID : QString();
        m.TransactionType = ledgerlink::EnumXeroCashupTransactionType_NegativeReceipt;
        m.SourceTransactionID = transaction.Id();
        m.SourceDocumentNumber = transaction.DocumentNum();
        m.TransactionDate = transaction.PaymentDate();
        m.ShiftNumber = shiftNumberOf(state.PostingShiftNumber);
        m.BankTransaction = false;
        m.DebitAccountCode = transaction.CustCode();
        // Both sides take the whole overpayment: for 150.00 the customer's account is debited
        // 150.00 and cash on hand is credited 150.00.
        m.DebitAmount = m.CreditAmount = overpayment.AmountReceived().toDouble();
        m.CreditAccountCode = state.Settings.CashOnHandAcc;
        m.TransactionLineDescription = u"Refund overpayment"_s;
        m.contactCode = transaction.CustCode();
        m.importPending = true;
        // The id of the saved refund is not known yet, so the task starts with 0 and gets the id
        // once there is one.
        ledgerlink::XeroTaskModel task = NewOverpaymentRefundTask(overpayment, transaction.Id(), transaction.CustCode(),
                                                                  0, state.PostingShiftNumber);
        // A refund the store took before a posting was cut short is not saved again; one saved
        // without its task gets the task.
        if (!postinglookups::XeroTaskSaved(task)) {
            // Looks for a refund of this transaction and amount that was saved but has no task. If
            // it finds one with id 57, the task is given 57 and no second refund is saved; 0 means
            // there is none and the refund is saved now.
            std::int32_t saved = postinglookups::XeroCashupTransactionWithoutTask(
                transaction.Id(), ledgerlink::EnumXeroCashupTransactionType_NegativeReceipt, m.DebitAmount);
            if (saved == 0)
                saved = helper->SaveTransactionOnly(m);
            // Zero and negative results both count as a refusal.
            if (saved <= 0) {
                // The overpayment stays for the next import, and the shift is not taken as posted.
                state.JournalError = helper->LastError();
                // A failure is reported through the text in JournalError, so an empty text or a
                // bare "0" is replaced by a readable one.
                if (state.JournalError.isEmpty() || state.JournalError == u"0")
                    state.JournalError = u"Xero did not save the refund of an overpayment."_s;
                break;
            }
            task.cashupTransactionID = saved;
            tasks.get().SaveXeroTaskOnly(task, false);
        }
        // This also runs when the task was found already saved, which clears the record that an
        // interrupted posting left behind.
        ExecuteCompanySql(u"DELETE FROM XeroOverpayments WHERE XeroOverpaymentKestraID = "_s +
                          SqlNumber(overpayment.XeroOverpaymentKestraID()));
    }
    tasks.get().StartTallywayAppOnly();
}

void DeleteXeroAllocations(const ShiftPostingState& state, std::int32_t transactionId, std::int32_t reversedId,
                           std::int32_t overpaymentId)
{
    QString where;
    // The reversed receipt wins when both ids are given. With reversedId -1 and overpaymentId 42,
    // the allocations of overpayment 42 are taken; with -1 for both, the function returns before
    // any query.
    if (reversedId != -1)
        where = u"TransactionHeaderID = "_s + SqlNumber(reversedId);
    else if (overpaymentId != -1)
        where = u"XeroOverpaymentKestraID = "_s + SqlNumber(overpaymentId);
    else
        return;
    LazyHelper tasks;
    forEachRow<clsXeroOPAllocation>(u"SELECT * FROM XeroOverpaymentAllocations WHERE "_s + where,
                                    [&](const clsXeroOPAllocation& allocation) {
                                        // transactionId names the transaction that causes the
                                        // withdrawal, not the receipt that made the allocation.
                                        ledgerlink::XeroTaskModel task = NewAllocationDeleteTask(
                                            allocation, transactionId, state.PostingShiftNumber);
                                        saveOnce(tasks.get(), task);
                                        // The record goes after the save. If posting stops between
                                        // the two, the next run finds the record again and
                                        // saveOnce finds its task, so only the delete remains.
                                        ExecuteCompanySql(
                                            u"DELETE FROM XeroOverpaymentAllocations WHERE "
                                            u"XeroOverpaymentAllocationID = "_s +
                                            SqlNumber(allocation.XeroOverpaymentAllocationID()));
                                    });
    tasks.startWhenUsed();
}

// Works as DeleteXeroAllocations does, except that the rows are chosen by the reversed receipt
// alone and -1 has no special meaning.
void DeleteXeroBookingPayments(const ShiftPostingState& state, std::int32_t transactionId, std::int32_t reversedId)
{
    LazyHelper tasks;
    forEachRow<clsXeroBookingPayment>(
        u"SELECT * FROM XeroBookingPayments WHERE TransactionHeaderID = "_s + SqlNumber(reversedId),
        [&](const clsXeroBookingPayment& payment) {
            ledgerlink::XeroTaskModel task = NewBookingPaymentDeleteTask(payment, transactionId,
                                                                         state.PostingShiftNumber);
            saveOnce(tasks.get(), task);
            ExecuteCompanySql(u"DELETE FROM XeroBookingPayments WHERE XeroBookingPaymentID = "_s +
                              SqlNumber(payment.XeroBookingPaymentID()));
        });
    // One start after the loop covers all the tasks saved in it.
    tasks.startWhenUsed();
}

// Saves tasks only. The local records are kept because a later reversal of this payment finds its
// allocations and booking payments through them. The companion is not started here.
void SaveContractPaymentTasks(ledgerlink::XeroCashupHelper& helper, const clsTransaction& transaction,
                              std::int32_t savedTransactionId)
{
    for (const clsXeroOPAllocation& allocation : LoadXeroAllocations(transaction.Id())) {
        ledgerlink::XeroTaskModel task = NewAllocationTask(allocation, transaction, savedTransactionId);
        // Repeating the call for the same payment does not save a task that the store already
        // holds.
        saveOnce(helper, task);
    }
    for (const clsXeroBookingPayment& payment : LoadXeroBookingPayments(transaction.Id())) {
        ledgerlink::XeroTaskModel task = NewBookingPaymentTask(payment, transaction, savedTransactionId);
        saveOnce(helper, task);
    }
}

} // namespace qb::xerotasks
