#pragma once
// What the deposit and departure payments at the till write alike into their money document.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>

namespace qb {

class clsTransaction;

struct TillTenderInput {
    int Tender = 0;                 // 0 cash, 1 card, 2 cheque, 3 bank transfer
    QString PaymentNumber;
    QString CardType;
    QString BankType;
    std::int16_t CashbookEntryType = 0;
};

// The tender's fields and amount, the entry type, and the payment type: 6 for a bank transfer
// booked under an entry type, else 0.
void FillTillTender(clsTransaction& document, const TillTenderInput& tender, Currency amount);
// The code before the first " - ", trimmed.
QString CustomerCodeOf(const QString& customerText);
// The invoice adjective and the contract number in six digits.
QString ContractReceiptInvoiceNumber(std::int32_t contractNumber);

} // namespace qb
