#pragma once
// The money that moved on a hire contract, as the "Financial" tab lists it: payments, negative
// receipts, refunds, deposits with their refunds and forfeits, and the voids of any of them. A
// document that names no booking is still listed, and each listing logs it in ErrorLog.

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

struct PaymentHistoryRow {
    QString DocumentNum;
    QString Amount;        // "#0.00"
    QString Transaction;   // "Payment", "Deposit Refund", "VOID Payment", ...
    QString TimeStamp;     // the date and time as text
};

// The rows of the contract's documents (in-house group payments left out) whose booking is none
// or belongs to customerCode, in the order the database gives them. Database errors reach the
// caller.
std::vector<PaymentHistoryRow> ContractPaymentHistory(std::int32_t groupNumber, const QString& customerCode);

// The label of a void row by the kind of the voided document: "VOID Deposit" for a deposit paid
// or refunded, "VOID Payment" for every other.
QString VoidLabel(std::int32_t transactionType);

} // namespace qb
