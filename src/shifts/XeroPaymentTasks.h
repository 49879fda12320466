#pragma once
// The local records of what a receipt did in Xero (overpayments, their allocations to invoices,
// booking payments) read back by the shift's import and turned into tasks for the companion
// program: refunds and withdrawals for a negative receipt, allocation and booking-payment tasks
// for a contract payment. A record is deleted only once its task is saved.

#include "accounting/clsXeroBookingPayment.h"
#include "accounting/clsXeroOPAllocation.h"
#include "accounting/clsXeroOverpayment.h"
#include "core/AccountingLink/XeroModels.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

class clsTransaction;
class ShiftPostingState;

namespace ledgerlink {
class XeroCashupHelper;
}

namespace xerotasks {

// The records of the receipt, in the order the database gives them.
std::vector<clsXeroOPAllocation> LoadXeroAllocations(std::int32_t transactionId);
std::vector<clsXeroBookingPayment> LoadXeroBookingPayments(std::int32_t transactionId);

// One task each, nothing saved. The shift number is the one being posted.
ledgerlink::XeroTaskModel NewAllocationTask(const clsXeroOPAllocation& allocation, const clsTransaction& transaction,
                                            std::int32_t savedTransactionId);
ledgerlink::XeroTaskModel NewBookingPaymentTask(const clsXeroBookingPayment& payment,
                                                const clsTransaction& transaction, std::int32_t savedTransactionId);
ledgerlink::XeroTaskModel NewOverpaymentRefundTask(const clsXeroOverpayment& overpayment, std::int32_t transactionId,
                                                   const QString& customerCode, std::int32_t savedTransactionId,
                                                   const QString& shiftNumber);
ledgerlink::XeroTaskModel NewAllocationDeleteTask(const clsXeroOPAllocation& allocation, std::int32_t transactionId,
                                                  const QString& shiftNumber);
ledgerlink::XeroTaskModel NewBookingPaymentDeleteTask(const clsXeroBookingPayment& payment,
                                                      std::int32_t transactionId, const QString& shiftNumber);

// The overpayment's id in Xero; empty when there is no such overpayment.
QString GetOverpaymentXeroID(std::int32_t overpaymentId);

// Each overpayment left by the reversed receipt refunded, its allocations withdrawn first. A
// refund Xero's store refuses leaves its overpayment for the next import and its reason in
// JournalError; the overpayments after it wait too.
void RefundXeroOverpayments(ShiftPostingState& state, const clsTransaction& transaction, std::int32_t reversedId);
// The allocations made by the reversed receipt (reversedId), else those of one overpayment
// (overpaymentId); -1 gives neither.
void DeleteXeroAllocations(const ShiftPostingState& state, std::int32_t transactionId, std::int32_t reversedId,
                           std::int32_t overpaymentId);
void DeleteXeroBookingPayments(const ShiftPostingState& state, std::int32_t transactionId, std::int32_t reversedId);

// The allocation and booking-payment tasks of a contract payment saved as the cash-up
// transaction savedTransactionId, through the helper that saved it.
void SaveContractPaymentTasks(ledgerlink::XeroCashupHelper& helper, const clsTransaction& transaction,
                              std::int32_t savedTransactionId);

} // namespace xerotasks
} // namespace qb
