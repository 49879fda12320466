#pragma once
// The property booking window's Total Costs Summary: the rent, the additional costs, the
// journals of the tenant and the property, the total due, credit notes, receipts with what is
// still due, and the booking's and the contract's deposits, as rows of five cells built from what
// the window shows and reads. Widget-free; the window paints the rows.

#include "contracts/PropertyReceipts.h"
#include "contracts/StorageBookingRules.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

struct PropertySummaryCost {
    bool remark = false;   // a text line: its description alone
    QString code;
    QString description;
    Currency qty;
    Currency tax;
    Currency excl;
    Currency amount;
};

struct PropertySummaryReceipt {
    QString documentNumber;
    QString transaction;
    QString amount;   // as the receipt grid shows it
};

struct PropertySummaryDeposit {
    bool raised = false;
    bool applied = false;
    bool refunded = false;
    DateTime dateRaised;
    DateTime dateCompleted;
    QString amount;     // the booking's: as the Deposit tab shows them
    QString refund;
    QString forfeit;
};

struct PropertyContractDeposit {
    bool raised = false;
    bool applied = false;
    bool refunded = false;
    DateTime dateRaised;
    DateTime dateCompleted;
    Currency amount;
    Currency paid;
    Currency forfeit;
};

struct PropertySummaryInput {
    bool seasons = false;   // the Seasons price option: no price line
    QString itemDescription;
    QString duration;
    QString taxCaption;
    QString priceExcl;
    QString priceIncl;
    bool hasItem = false;
    bool allowTax = false;
    double taxPercentage = 0.0;   // of the item's tax code
    std::vector<PropertySummaryCost> costs;
    Currency costsTotalInc;
    Currency costsTotalExcl;
    bool packageLinked = false;
    std::vector<StorageJournal> journals;
    JournalTaxRates rates{};
    std::vector<CreditNoteEntry> creditNotes;
    std::vector<PropertySummaryReceipt> receipts;
    PropertySummaryDeposit deposit;
    std::optional<PropertyContractDeposit> contractDeposit;   // the contract's first deposit row
};

struct PropertySummaryRow {
    std::array<QString, 5> cells;
    bool highlighted = false;     // the total row: button face with red text
    std::int32_t colour = -1;     // a text colour for the whole row (0xBBGGRR), -1 none
    bool bold = false;            // the whole row
    bool boldFirst = false;       // column 0 alone
};

// Fills rows as it goes, so that a journal that cannot be split leaves the rows before it.
void PropertySummary(const PropertySummaryInput& in, std::vector<PropertySummaryRow>& rows);

// The contract's deposit as the summary shows it: its first row, none without one.
std::optional<PropertyContractDeposit> ContractDepositOfBooking(std::int32_t contractId);

} // namespace qb
