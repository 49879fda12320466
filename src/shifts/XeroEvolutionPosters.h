#pragma once
// The shift import's posters that differ by package: deposits paid, applied and refunded,
// payouts to customers and suppliers under Evolution and Xero, the two Evolution payout lines of
// the journal engine, negative receipts under Xero and the Xero receipt of a shift's cash sales.
// Each reports through the posting state as the other posters do: a transaction that went
// through is marked cashed up; a failure leaves its text in JournalError (or the document
// poster's in DocumentError) and the transaction open.

#include <QString>

namespace qb {

class clsJournalHelper;
class clsTransaction;
class PackageShiftPosters;
class ShiftJournals;
class ShiftPostingState;

namespace xeroevolution {

void PostDepositPaid(ShiftPostingState& state, clsTransaction& transaction);
void PostDepositApplication(ShiftPostingState& state, clsTransaction& transaction);
void PostDepositRefund(ShiftPostingState& state, clsTransaction& transaction);

// The credit note or supplier document goes through the workstation's posters.
void PostPayoutEvolution(PackageShiftPosters& posters, ShiftPostingState& state, clsTransaction& transaction);
void PostPayoutXero(PackageShiftPosters& posters, ShiftPostingState& state, clsTransaction& transaction);

// The journal engine's payout lines under Evolution: the engine has made the entry and dated it.
void PostCustomerPayoutEvolution(const ShiftPostingState& state, const ShiftJournals& engine, clsJournalHelper& journal,
                                 const QString& account);
void PostSupplierPayoutEvolution(const ShiftPostingState& state, const ShiftJournals& engine, clsJournalHelper& journal,
                                 const QString& account);

void PostNegativeReceiptXero(ShiftPostingState& state, clsTransaction& transaction);
// A payment reversal under Xero: the receipt taken off the customer and received on the cash sales.
void PostPaymentReversalXero(ShiftPostingState& state, clsTransaction& transaction);

// The receipt of the shift's cash-sales invoice (LastDocumentNumber) for its document total.
void PostReceiptToXero(ShiftPostingState& state);

} // namespace xeroevolution
} // namespace qb
