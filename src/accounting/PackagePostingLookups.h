#pragma once
// What the second package and the web ledger hold of a shift's money document whose posting was
// cut short after the package was called and before the document was marked: found again in the
// Evolution company by the line's account, reference and amount, and in the Xero store by the
// source transaction that each cash-up transaction keeps.

#include "core/AccountingLink/XeroModels.h"
#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace qb::postinglookups {

enum class Held {
    No,        // nothing of it is there: it may be posted
    Yes,       // it is there: it must not be posted again
    Unknown,   // it cannot be told from here
};

// The shift document by its TransactionHeader id; of an invoice or credit note found, the number
// Evolution filed it under goes to number. alikeBefore: the documents alike that
// EvolutionDocumentsAlike counted before the posting went in, when it counted them.
Held EvolutionShiftDocument(std::int32_t transactionId, QString* number = nullptr,
                            const std::optional<std::int32_t>& alikeBefore = std::nullopt);
// Of a shift document that carries nothing of ours the company keeps (a supplier's debit note
// filed without remarks), how many documents alike the company holds; nothing for the others.
// Counted before the posting, they tell after a cut whether the company took it.
std::optional<std::int32_t> EvolutionDocumentsAlike(std::int32_t transactionId);
// What to look for in the company when the look-up cannot tell what it holds of the document:
// the lines or the document by what they carry; empty when there is nothing more to say than
// the document.
QString EvolutionShiftDocumentToCheck(std::int32_t transactionId);
Held XeroShiftDocument(std::int32_t transactionId);

// Of a deposit paid cut short, how many of its lines, from the first it files, the Evolution
// company holds.
int EvolutionDepositPaidLinesFiled(std::int32_t transactionId);

// Of a deposit refund cut short, how many of its lines, from the first it files, the Evolution
// company holds.
int EvolutionDepositRefundLinesFiled(std::int32_t transactionId);
// Of a payment reversal's two lines, the customer's and the cash sales', how many Evolution holds.
int EvolutionReversalLinesFiled(std::int32_t transactionId);

// Of a refundable-charges invoice cut short before the charge's line, the number Evolution filed
// its invoice under; empty when the company does not hold it.
QString EvolutionRefundableInvoiceNumber(std::int32_t transactionId);

// A customer line of the Evolution company: account, reference and description start.
bool EvolutionCustomerLine(const QString& account, const QString& reference, const QString& descriptionStart);

// A cash-up transaction of the Xero store saved for the source transaction, of one of the kinds.
bool XeroCashupTransaction(std::int32_t sourceId, std::initializer_list<std::int32_t> kinds);

// The first cash-up transaction of the kind saved for the source, or one of them that no task
// points at yet carrying the amount; 0 when there is none.
std::int32_t XeroCashupTransactionId(std::int32_t sourceId, std::int32_t kind);
std::int32_t XeroCashupTransactionWithoutTask(std::int32_t sourceId, std::int32_t kind, double amount);

// A task of the cash-up saved already for what this one names: its kind, source and the records
// and ledger ids it carries (the transaction it points at aside).
bool XeroTaskSaved(const ledgerlink::XeroTaskModel& task);

// The number of the document the Xero store holds for the source operation; empty when none.
QString XeroDocumentNumber(std::int16_t operationType, std::int32_t operationId);

// The shift's cash-sales invoice in the Xero store, found by the shift its reference names: its
// number (empty when there is none) and what its lines hold.
struct XeroInvoice {
    QString number;
    Currency total;
};
XeroInvoice XeroShiftCashSaleInvoice(const QString& shiftNumber);

// The cash-sales receipt of the shift's invoice: the cash-up transaction's id, 0 when none.
std::int32_t XeroCashSalesReceipt(const QString& invoice, std::int32_t shiftNumber);

// A task of the kind pointing at the cash-up transaction.
bool XeroTaskOfTransaction(std::int32_t cashupTransactionId, std::int32_t taskType);
// A task of one of the kinds saved for the cash-up's source transaction.
bool XeroTaskOfSource(std::int32_t sourceId, std::initializer_list<std::int32_t> taskTypes);

} // namespace qb::postinglookups
