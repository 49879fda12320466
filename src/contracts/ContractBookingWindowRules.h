#pragma once
// The contract booking window's rules without widgets: the category text, what choosing a status
// does to the deposit and the invoice button, the deposit amount box, the total costs summary
// with its receipts, credit notes, journals and deposits, what the summary reads, and the guarded
// save of the booking with its sub-hire.

#include "contracts/StorageBookingRules.h"
#include "contracts/VehicleBookingRules.h"
#include "platform/types/Currency.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

class clsReservation;
class clsSubhire;

// "<code>   <description>   <price>/<unit>".
QString ContractCategoryText(const QString& code, const QString& description, Currency price, const QString& unit);

// ---- Status ----

struct DepositFlags {
    bool raised = false;
    bool applied = false;
    bool refunded = false;
    Currency amountPaid;
};

enum class StatusQuestion { None, Refund, Apply };

// What choosing the status of a table entry does. The question comes first; the caller falls back
// to entry 2 when the user refuses it.
struct ContractStatusStep {
    StatusQuestion question = StatusQuestion::None;
    std::optional<bool> raiseControls;   // the deposit-raising controls shown or hidden
    bool reasonButton = false;           // btnCancelledNotes shown
    bool askReason = false;              // the reason asked at once
    bool updateEnabled = false;          // btnUpdateInv enabled
};
ContractStatusStep ContractStatusChosen(std::int32_t entry, const DepositFlags& deposit, const QString& storedStatusCode,
                                        const QString& cancellationReason, bool hasInvoiceNumber, bool shiftOpen);

QString RefundBeforeStatusQuestion(const QString& statusText);
QString ApplyBeforeStatusQuestion(const QString& statusText);

// ---- Deposit ----

// The amount box's rule of a raised deposit.
struct DepositAmountStep {
    bool reRaise = false;
    std::optional<bool> applyShown;
    std::optional<bool> refundShown;
    bool refillStatus = false;
};
DepositAmountStep DepositAmountChanged(Currency amount, Currency depositAmount, Currency amountPaid, Currency paidBox,
                                       bool shiftOpen);
// Leaving the amount box of a raised deposit: the refusal, if any.
std::optional<QString> DepositAmountLeaveRefusal(Currency amount, Currency amountPaid);

// ---- Total costs summary ----

struct ContractReceipt {
    QString documentNum;
    Currency amount;
    QString timeStamp;
};

struct ContractCreditNote {
    Currency amount;
    QString date;
    QString documentNum;
};

struct ContractDepositRecord {
    bool raised = false;
    bool applied = false;
    bool refunded = false;
    Currency amount;
    Currency amountPaid;
    Currency forfeitAmount;
    QString dateRaised;
    QString dateCompleted;
};

struct ContractSummaryInput {
    QString itemDescription;
    QString duration;
    QString taxText;
    QString priceExclText;
    QString priceInclText;
    // The booking's price without tax, worked out at the item's rate.
    Currency priceExcl;
    std::vector<VehicleSummaryCost> costs;
    Currency costsTotalInc;
    Currency costsTotalExcl;
    bool journalsShown = false;
    std::vector<StorageJournal> journals;
    JournalTaxRates rates{};
    bool packageLinked = false;
    std::vector<ContractCreditNote> creditNotes;
    std::vector<ContractReceipt> receipts;
    // The booking's deposit as the tab shows it.
    ContractDepositRecord deposit;
    QString depositAmountText;
    QString depositRefundText;
    QString depositForfeitText;
    std::optional<ContractDepositRecord> contractDeposit;
};

struct ContractSummaryRow {
    std::array<QString, 5> cells;
    bool highlighted = false;   // the total row: red on the button face
    bool bold = false;
    bool firstBold = false;
    std::int32_t colour = -1;   // a text colour, 0x00BBGGRR
};

std::vector<ContractSummaryRow> ContractSummary(const ContractSummaryInput& in);

// What the summary and the Financial tab read.
std::vector<ContractReceipt> ReceiptsOfBooking(std::int32_t bookingNumber);
std::vector<ContractCreditNote> CreditNoteListOfBooking(std::int32_t bookingNumber);
std::optional<ContractDepositRecord> DepositOfContract(std::int32_t contractId);
// The customer code of the contract; nothing when it has no row.
std::optional<QString> ContractHolderCode(std::int32_t contractId);

// ---- Saving ----

struct ContractSubhireInputs {
    bool subhiredItem = false;
    QString itemCode;
    QString supplierCode;
};

// The booking's new sub-hire: the item's supplier over the booking's dates, priced from the booking
// and saved under the next number, which it returns. drawn is set once a number may have been drawn.
std::int32_t CreateSubhire(clsSubhire& subhire, clsReservation& booking, const ContractSubhireInputs& in,
                           bool& drawn);

// Saves the booking through the overlap and change checks; a sub-hired item without a sub-hire
// gets one and the booking is saved again with its number, an existing one is repriced when a
// fixed commission applies; all in one transaction. A failure writes nothing, hands back the
// numbers drawn and the cost lines as they were, and passes on.
BookingSaveResult SaveContractBooking(clsReservation& booking, clsSubhire& subhire, const ContractSubhireInputs& in);

} // namespace qb
