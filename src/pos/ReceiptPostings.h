#pragma once
// What a receipt's money does to the documents it pays: an invoice's received and outstanding
// amounts, a contract's booking that carries its money (the contract closed once invoiced and
// paid), and the work order an invoice was raised for. Each change is made on the row as it is
// at that moment, so two workstations paying one document both count.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>

namespace qb {

namespace ReceiptPostings {

// Nothing happens when the document is not there.
void AddInvoiceReceipt(std::int32_t transactionId, Currency amount);
void AddContractReceipt(std::int32_t bookingNumber, Currency amount);
void AddWorkOrderPayment(std::int32_t transactionId, Currency amount, const QString& receiptNumber);

} // namespace ReceiptPostings

} // namespace qb
