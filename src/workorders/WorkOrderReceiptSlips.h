#pragma once
// The receipts of the work-order window: the receipt printed when a payment is taken, its
// reprint, and the negative receipt raised when a receipt is reversed. Documents without lines on
// the till receipt; they read the window's current work order and write nothing. A failure
// leaves the document unprinted and tells the user why.

#include "workorders/WorkOrderDocumentFrame.h"

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

namespace qb {

// The payment just taken and saved, as the payment dialog gave it.
void PrintReceipt(const WorkOrderDocumentContext& context, const QString& receiptNumber, const QString& paymentMethodName,
                  const QString& cashbookDescription, Currency amountDue, Currency amountReceived, Currency change,
                  const DateTime& paymentDate);
// One document for each money document whose number is the one given (letter case ignored) and
// whose shift and user still exist; nothing when none matches.
void ReprintReceipt(const WorkOrderDocumentContext& context, const QString& receiptNumber);
void PrintNegativeReceipt(const WorkOrderDocumentContext& context, const QString& receiptNumber);

// The window's receipt command on the receipt list's selected row: a number beginning with "NEC"
// prints its negative receipt, any other its reprint. With no row in the list it says so instead.
void PrintSelectedReceipt(const WorkOrderDocumentContext& context, bool listHasRows, const QString& selectedRow);

} // namespace qb
