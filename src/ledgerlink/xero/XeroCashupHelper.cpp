/*
 * Saves cash-up transactions to the Xero store, optionally with the task that carries each to the
 * ledger, and starts the Tallyway once a task is in. Both public ways to save a transaction first
 * check the model, then that the organisation is active, and stop at the first message.
 * ImportTransaction returns that message, while SaveTransactionOnly returns the new id and keeps
 * the message in m_lastError. The store and tenant come from the info object, which must be set
 * before anything is saved.
 */
#include "ledgerlink/xero/XeroCashupHelper.h"

#include "ledgerlink/modLedgerlink/Tallyway.h"
#include "ledgerlink/xero/store/KesXeroData.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

const QString NotSaved = u"The transaction could not be saved."_s;

} // namespace

// Throws rather than return nothing, so callers use the result unchecked. ValidateTransaction does
// not need it: an incomplete model gets its message even with no info set.
const XeroInfo& XeroCashupHelper::info() const
{
    if (!m_info)
        throw Error(err::ObjectRequired, u"Object required"_s, u"XeroCashupHelper"_s);
    return *m_info;
}

// Returns the message of the first rule that fails, or an empty string when all pass. The amounts
// are only compared with 0, so negative ones pass, and debit and credit are not compared with each
// other.
QString XeroCashupHelper::ValidateTransaction(const XeroCashupTransactionModel& m)
{
    if (m.DebitAccountCode.isEmpty())
        return u"Debit Account Code not set."_s;
    if (m.DebitAmount == 0)
        return u"The Debit Amount cannot be 0."_s;
    if (m.CreditAccountCode.isEmpty())
        return u"Credit Account Code not set."_s;
    if (m.CreditAmount == 0)
        return u"The Credit Amount cannot be 0."_s;
    if (m.TransactionLineDescription.isEmpty())
        return u"Transaction Line Description not set."_s;
    return QString();
}

// An empty string means active. A tenant that is not in the table counts as inactive too; the
// message then has no name in brackets.
QString XeroCashupHelper::CheckOrganisationActive() const
{
    xero::TenantsTable tenants;
    tenants.Initialize(info().XeroDBCredentialsInstance);
    const auto tenant = tenants.GetTenantByID(info().XeroTenantID);
    if (tenant && tenant->active)
        return QString();
    QString message = u"Xero Organization"_s;
    if (tenant)
        message += u" ("_s + tenant->TenantName + u")"_s;
    return message + u" is inactive."_s;
}

std::int32_t XeroCashupHelper::CashupTaskType(std::int32_t transactionType)
{
    switch (transactionType) {
    case EnumXeroCashupTransactionType_DepositPaid:
    case EnumXeroCashupTransactionType_DepositApplied:
    case EnumXeroCashupTransactionType_DepositFullRefund:
    case EnumXeroCashupTransactionType_DepositFullForfeit:
    case EnumXeroCashupTransactionType_DepositPartialRefund:
    case EnumXeroCashupTransactionType_DepositInterest:
    case EnumXeroCashupTransactionType_UnallocatedFundsReceived:
        // Carries the distance from DepositPaid over to the task types: a type two above it gives
        // the task two above ImportDepositPaid. Both enumerations must therefore keep these kinds
        // in the same order and spacing.
        return EnumXeroTaskType_ImportDepositPaid + transactionType - EnumXeroCashupTransactionType_DepositPaid;
    // Cash payouts and cash sales come through the cash-up too; they need their own tasks.
    case EnumXeroCashupTransactionType_CashCustomerPayout:
        return EnumXeroTaskType_ImportCustomerPayout;
    case EnumXeroCashupTransactionType_CashSupplierPayout:
        return EnumXeroTaskType_ImportSupplierPayout;
    case EnumXeroCashupTransactionType_CashSales:
        return EnumXeroTaskType_ImportCashSales;
    default:
        // An unlisted type raises no error but becomes a contact import, so a new cash-up type
        // needs a case above.
        return EnumXeroTaskType_ImportContact;
    }
}

// Callers take an id of 0 to mean that no row was saved.
std::int32_t XeroCashupHelper::SaveNewTransaction(const XeroCashupTransactionModel& model)
{
    xero::CashupTransactionsTable table;
    table.Initialize(info().XeroDBCredentialsInstance);
    return table.SaveNewTransaction(model);
}

// The task points to its transaction by id, so the transaction row has to be saved first.
void XeroCashupHelper::SaveCashupTask(const XeroCashupTransactionModel& model, std::int32_t transactionId,
                                      std::int16_t sourceOperationType, std::int32_t logId, std::int32_t contractId,
                                      std::int32_t xeroOpId)
{
    XeroTaskModel task;
    task.KestraProductID = info().KestraProduct;
    task.KestraDataSetName = info().KestraDataSetName;
    task.xeroTenantID = info().XeroTenantID;
    task.TaskType = CashupTaskType(model.TransactionType);
    task.cashupTransactionID = transactionId;
    task.KestraSourceOperationType = sourceOperationType;
    task.KestraSourceOperationID = model.SourceTransactionID;
    // An empty code is not copied, so the task keeps the default of its own field.
    if (!model.contactCode.isEmpty())
        task.KestraSourceContactCode = model.contactCode;
    task.KestraSourceLogID = logId;
    task.KestraSourceContractID = contractId;
    task.KestraSourceXeroOPID = xeroOpId;
    xero::XeroTasksTable tasks;
    tasks.Initialize(info().XeroDBCredentialsInstance);
    tasks.SaveNewXeroTask(task);
}

std::int32_t XeroCashupHelper::SaveTransaction(const XeroCashupTransactionModel& model, bool withTask,
                                               std::int16_t sourceOperationType, std::int32_t logId,
                                               std::int32_t contractId, std::int32_t xeroOpId)
{
    std::int32_t id = 0;
    {
        // A transaction without its task would never reach the ledger: both rows or neither.
        db::TransactionGuard guard(*xero::openXeroStore(info().XeroDBCredentialsInstance));
        id = SaveNewTransaction(model);
        // With id 0 there is no row for a task to point to, so none is saved.
        if (withTask && id != 0)
            SaveCashupTask(model, id, sourceOperationType, logId, contractId, xeroOpId);
        // Not reached when either save throws, so a transaction row is not committed without its
        // task.
        guard.commit();
    }
    // Runs after the guard's block has ended, so the task is already committed when the Tallyway
    // starts.
    if (withTask && id != 0)
        StartTallyway();
    return id;
}

// An empty result means that the transaction and its task are both saved; otherwise it is the
// message to show.
QString XeroCashupHelper::ImportTransaction(const XeroCashupTransactionModel& pobjTranModel,
                                            std::int16_t pintKestraSourceOperationType,
                                            std::int32_t plngKestraSourceLogID, std::int32_t plngKestraSourceContractID,
                                            std::int32_t plngKestraSourceXeroOPID)
{
    QString message = ValidateTransaction(pobjTranModel);
    if (!message.isEmpty())
        return message;
    message = CheckOrganisationActive();
    if (!message.isEmpty())
        return message;
    const std::int32_t id = SaveTransaction(pobjTranModel, true, pintKestraSourceOperationType, plngKestraSourceLogID,
                                            plngKestraSourceContractID, plngKestraSourceXeroOPID);
    return id == 0 ? NotSaved : QString();
}

// Returns 0 on failure, with the reason in m_lastError; on success the last check has left that
// empty.
std::int32_t XeroCashupHelper::SaveTransactionOnly(const XeroCashupTransactionModel& pobjTranModel)
{
    m_lastError = ValidateTransaction(pobjTranModel);
    if (!m_lastError.isEmpty())
        return 0;
    m_lastError = CheckOrganisationActive();
    if (!m_lastError.isEmpty())
        return 0;
    // Without a task the operation type and the three ids go unused, so 0 and -1 are mere fillers,
    // and the Tallyway is not started.
    const std::int32_t id = SaveTransaction(pobjTranModel, false, 0, -1, -1, -1);
    if (id == 0)
        m_lastError = NotSaved;
    return id;
}

// Saves the task as given, with no check of its contents or of the organisation. A caller with
// several tasks can pass false for each and call StartTallywayAppOnly once at the end.
void XeroCashupHelper::SaveXeroTaskOnly(XeroTaskModel& pobjXeroTaskModel, bool pblnStartTallyway)
{
    xero::XeroTasksTable tasks;
    tasks.Initialize(info().XeroDBCredentialsInstance);
    tasks.SaveNewXeroTask(pobjXeroTaskModel);
    if (pblnStartTallyway)
        StartTallyway();
}

void XeroCashupHelper::StartTallywayAppOnly()
{
    StartTallyway();
}

} // namespace qb::ledgerlink::lib
