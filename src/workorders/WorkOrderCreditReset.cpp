/*
 * Answers whether a money document is a credit note or already has one, and moves a credited work
 * order back to an open state. The two lookups and the line update go to the company database,
 * while the status change touches just the object passed in.
 */
#include "workorders/WorkOrderCreditReset.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "workorders/WorkOrderVocabulary.h"
#include "workorders/clsWorkOrder.h"

using namespace Qt::StringLiterals;

namespace qb::WorkOrderCreditReset {

bool IsCreditNote(std::int32_t transactionId)
{
    return CompanyRowExists(u"SELECT ID FROM TransactionHeader WHERE ID = "_s + SqlNumber(transactionId)
                  + u" AND TransactionType = 7"_s);
}

bool CreditNoteExists(std::int32_t transactionId)
{
    // LinkTrans on the credit note's row holds the ID of the document it credits.
    return CompanyRowExists(u"SELECT ID FROM TransactionHeader WHERE LinkTrans = "_s + SqlNumber(transactionId)
                  + u" AND TransactionType = 7"_s);
}

void ReturnToWorkshop(clsWorkOrder& workOrder)
{
    workOrder.setStatus(QString(WorkOrderStatus::Workshop));
    workOrder.setInvNum(QString());
    workOrder.setInvDate(DateTime());
    workOrder.setCompletedTime(DateTime());
    // The copies must precede the zeroing below; in the other order the open totals would become
    // zero too.
    workOrder.setTotalAmount(workOrder.InvoiceAmount());
    workOrder.setTaxAmount(workOrder.InvoiceTax());
    workOrder.setDiscountAmount(workOrder.InvoiceDiscount());
    workOrder.setInvoiceAmount(Currency());
    workOrder.setInvoiceTax(Currency());
    workOrder.setInvoiceDiscount(Currency());
}

void ClearLineInvoices(std::int32_t woNumber)
{
    ExecuteCompanySql(u"UPDATE WorkOrderLines SET InvNum = '' WHERE WorkOrderCode = "_s + SqlNumber(woNumber));
}

} // namespace qb::WorkOrderCreditReset
