#pragma once
// Undoing a receipt amount matched to a booking once its shift is cashed up: a payment-reversal
// document under the user's open shift, a negative receipt match, the booking's paid status set
// back and a journal line on the customer's account in the accounting package (on a workstation
// not linked to Pastel Partner, owed to the posting of the reversal's shift).

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace qb {

// One matched receipt amount that may be reversed.
struct ReversibleReceipt {
    std::int32_t ID = 0;
    std::int32_t BookingNum = 0;
    QString DocumentNum;
    DateTime CreationTimeStamp;
    Currency Amount;   // the matched amount
    QString ShiftNumber;
};

// The receipt amounts matched under the customer's receipts for the booking in cashed-up shifts;
// a receipt that has been reversed is no longer offered.
QList<ReversibleReceipt> LoadReversibleReceipts(const QString& customer, std::int32_t bookingNumber);

struct ReversalJournalLine {
    DateTime Date;
    QString AccountKind;   // "D"
    QString Account;       // 7 characters
    QString Reference;     // 8 characters
    QString Description;
    Currency Amount;
    std::int16_t TaxType = 0;
};

// The line that reverses the receipt on the customer's account.
ReversalJournalLine PrepareReversalJournal(const QString& customer, const ReversibleReceipt& receipt);
// The entry type the reallocation journal is posted under.
std::int16_t ReallocationEntryType();
// Posts the line through a new journal object under the entry type, as the signed-in user's
// package user or the one given; the object's result text.
QString PostReversalJournal(std::int16_t entryType, const ReversalJournalLine& line);
QString PostReversalJournal(std::int16_t entryType, const ReversalJournalLine& line, std::int16_t user);

struct ReversalOutcome {
    QString Error;               // the journal's refusal or why nothing was written
    bool SupplierPaid = false;   // the booking keeps "F": the user is told
    QString DocumentNum;         // the reversal's number
};

// The note shown when a booking keeps its supplier-paid status.
QString SupplierPaidNote();

// Writes the reversal in one transaction, the journal posted last, so that a refused journal or a
// failed write leaves the company records as they were. A receipt reversed meanwhile (by another
// workstation) is refused.
ReversalOutcome ReversePayment(std::int32_t bookingNumber, const QString& customer, const ReversibleReceipt& receipt);

} // namespace qb
