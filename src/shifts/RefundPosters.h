#pragma once
// Refunds and forfeits of a posted shift: the invoice of shortages and damages charged to a hire
// contract at departure (a refundable invoice) with its refund-charge journal, and the invoice
// that proves a forfeited deposit. None of them posts anything under Xero.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>

namespace qb {

class ShiftPostingState;
class clsTransaction;

namespace refunds {

// The lines summed by charge and store; a charge without a package code stops the document
// before anything is imported.
void PostRefundableInvoice(ShiftPostingState& state, clsTransaction& transaction);
// One line of quantity 1 per transaction line, at the shift user's store.
void PostDepositForfeitInvoice(ShiftPostingState& state, clsTransaction& transaction);
// The refundable-charges account takes Price2; the customer's line of minus Price2 follows only
// when Price2 differs from Price1. Cut short after the first of two lines, the posting state's
// RefundChargeLinesFiled has the first left out.
void PostRefundChargeJournal(ShiftPostingState& state, clsTransaction& transaction);
// Both lines, always.
void PostRefundChargeJournalPair(ShiftPostingState& state, clsTransaction& transaction);

// A line of the refund-charge journal as Pastel Partner's batch keeps it: the refundable-charges
// account's, or the customer's.
struct RefundChargeLine {
    std::int16_t entryType = 0;
    QString account;
    QString reference;
    QString description;
    Currency amount;
};
RefundChargeLine RefundChargeLineOf(const clsTransaction& t, bool customerLine);

} // namespace refunds
} // namespace qb
