#pragma once
// The credit notes of a posted shift: a payout or credit note to a customer, a reservation
// credit note and a contract credit note. One package line per transaction line with positive
// quantities and prices, never grouped: the document type makes it a credit note. Each reports
// through the posting state only and writes nothing to the company database.

#include <QString>

#include <cstdint>

namespace qb {

class ShiftPostingState;

namespace creditnotes {

// The document in hand is the state's CurrentTransactionId; the customer and the shift number
// come from the import.
void PostCreditNote(ShiftPostingState& state, const QString& custCode, const QString& shiftNumber);
void PostReservationCreditNote(ShiftPostingState& state, const QString& custCode, const QString& shiftNumber);
void PostContractCreditNote(ShiftPostingState& state, const QString& custCode, const QString& shiftNumber);

// What the package files them under, besides the customer: their document type, and the order
// numbers of the reservation's and the contract's credit notes.
std::int16_t CreditNoteType();
QString ReservationCreditNoteOrder(std::int32_t bookingNumber);
QString ContractCreditNoteOrder(const QString& custCode, std::int32_t contractNumber);

} // namespace creditnotes
} // namespace qb
