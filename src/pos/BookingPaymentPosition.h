#pragma once
// What has been paid against one invoiced booking: its receipt matches and credit notes, and the
// part of those payments that went to each of its additional charges. The clearing run of the
// receipt history and the bank statement allocation both work through these operations; where
// the two differ the form says which is meant.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

class clsReservation;

enum class PositionForm { Clearing, BankStatement };

struct ReceivedDocument {
    QString DocumentNum;
    Currency Amount;
};

struct ChargePosition {
    QString RateCode;
    Currency Amount;     // the line's amount including tax
    Currency Received;   // received against it before
    Currency PayNow;     // its part of the current payment
};

struct BookingPaymentPosition {
    std::int32_t BookingNumber = 0;
    DateTime ArrivalDate;
    Currency ItemPrice;
    Currency InvoiceTotal;
    QList<ReceivedDocument> ReceivedDocuments;
    Currency ReceivedTotal;
    QList<ChargePosition> Charges;
    Currency PaymentAmount;
    QString Status;

    Currency Outstanding() const { return InvoiceTotal - ReceivedTotal; }
};

// The booking's status entries this subsystem sets (positions in the status table).
namespace paidstatus {
inline constexpr int Confirmed = 2;       // "D"
inline constexpr int Returned = 4;        // "A"
inline constexpr int PartlyPaid = 8;      // "Q"
inline constexpr int Paid = 9;            // "B"
inline constexpr int SupplierPaid = 10;   // "F"
} // namespace paidstatus

// Fills the position from a loaded booking: its received documents, charges, invoice total and
// the charge payments. The clearing form also sets PaymentAmount to the outstanding amount.
BookingPaymentPosition LoadPaymentPosition(clsReservation& booking, PositionForm form);
// Receipts matched to the booking first, then its credit notes.
void LoadReceivedDocuments(BookingPaymentPosition& position);
// The clearing form takes the last row of a rate, the bank statement form adds them up. Rates
// are compared exactly; a row whose rate the booking no longer has is ignored.
void LoadChargePayments(BookingPaymentPosition& position, PositionForm form);
Currency SumChargesReceived(const BookingPaymentPosition& position);
// What each charge takes of the part of `amount` beyond the item's due: list order, each at most
// its due, up to the first line that takes what is left; the lines after it get no share, so
// the list may be shorter than the charges. Empty when the item's due covers the whole amount.
QList<Currency> SpreadOverCharges(Currency itemDue, Currency amount, const QList<Currency>& chargeDues);
// Gives what exceeds the item's due amount to the charges in list order, each at most its due.
void SplitPaymentOverCharges(BookingPaymentPosition& position, Currency payment);

// A cash receipt for the booking (or its long-term contract), numbered and saved; its Id.
struct BookingReceiptRequest {
    Currency Amount;
    std::int32_t TransactionType = 1;
    std::int32_t BookingNumber = 0;
    std::int32_t ContractNumber = 0;
    QString CustomerCode;
    DateTime PaymentDate;   // bank statement form only
    // The signed-in user's shift, when the caller has read it already for a run.
    std::optional<QString> ShiftNumber;
    // A run booking many receipts: the number of its previous receipt. The receipt takes the next
    // free number after it, rather than reading the series' highest again, and leaves its own here.
    QString* RunNumber = nullptr;
};
std::int32_t BookBookingReceipt(const BookingReceiptRequest& request, PositionForm form);
// The match row of PaymentAmount and the paid status that follows from it. The clearing form
// saves the status through `loaded` when the caller holds the booking's record.
void RecordReceiptMatch(const BookingPaymentPosition& position, std::int32_t receiptId, PositionForm form,
                        clsReservation* loaded = nullptr);
// The charges' PayNow: the clearing form keeps one row per booking and rate, the bank statement
// form writes one row per receipt and charge.
void RecordChargePayments(const BookingPaymentPosition& position, PositionForm form, std::int32_t receiptId = 0);
// The clearing form saves the booking record (a missing booking is left alone); the bank
// statement form updates the row and writes the audit entry and the change log.
void SetBookingStatus(std::int32_t bookingNumber, int statusIndex, PositionForm form);
// The clearing form on a booking record the caller has loaded.
void SetBookingStatus(clsReservation& booking, int statusIndex);
// The audit entry of the status text and the booking's change-log row, after a status update.
void LogBookingStatusChange(std::int32_t bookingNumber, int statusIndex);
// One match row of a receipt's amount on the booking.
void InsertReceiptMatch(std::int32_t bookingNumber, std::int32_t receiptId, Currency amount);
// "F" when the booking's sub-hire is paid in full, else "B".
void MarkBookingPaid(std::int32_t bookingNumber);
void RecordUnallocatedFunds(const QString& customerCode, Currency amount, std::int32_t receiptId);

} // namespace qb
