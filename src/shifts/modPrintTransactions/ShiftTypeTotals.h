#pragma once
// One currency total per kind of money document of one cashier shift, as the shift pages print
// them. Each total is the stored amounts with their stored signs; the printed labels carry the sign.

#include "platform/types/Currency.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace qb {

// How one total is taken: which amount column, which transaction type, what further filter, and
// whether the voids recorded in the shift against documents of that type are deducted.
struct ShiftTypeTotalRule {
    const char* name;        // the function that returns it
    const char* amount;      // "Price1" or "Price2"
    std::int16_t type;
    const char* conditions;  // extra SQL ANDed to the documents' filter; "" for none
    bool voidsDeducted;
};

// The totals by position in the rules.
namespace shiftTotal {
enum Kind : std::size_t {
    ContractPayments, AccountPayments, DepositsPaid, UnallocatedFunds, NegativeReceipts,
    RefundableChargeRefund, ContractRefundCash, ContractRefundBank, DepositForfeitInvoice, DepositRefund,
    GridInvoice, GridCreditNote, ContractInvoice, ContractCreditNote, RefundableChargeInvoice,
    RefundableChargeJournal, CashInvoice, CashCreditNote, CashSupplierPayments, AccountInvoice,
    AccountCreditNote, InHouseInvoice, InHouseCreditNote, ContractInHouseInvoice, ContractInHouseCreditNote,
    Count
};
} // namespace shiftTotal
using ShiftTypeTotalKind = shiftTotal::Kind;

// The twenty-five rules, in the order of the functions below.
std::span<const ShiftTypeTotalRule> ShiftTypeTotalRules();
Currency GetShiftTypeTotal(const ShiftTypeTotalRule& rule, const QString& shiftNumber);
Currency GetShiftTypeTotal(ShiftTypeTotalKind kind, const QString& shiftNumber);
// All twenty-five at once, by position: the shift's documents read once and its voids once.
std::array<Currency, shiftTotal::Count> GetShiftTypeTotals(const QString& shiftNumber);

Currency GetShiftContractPaymentsTotal(const QString& shiftNumber);
Currency GetShiftAccountPaymentsTotal(const QString& shiftNumber);
Currency GetShiftDepositsPaidTotal(const QString& shiftNumber);
Currency GetShiftUnallocatedFundsTotal(const QString& shiftNumber);
Currency GetShiftNegativeReceiptsTotal(const QString& shiftNumber);
Currency GetShiftRefundableChargeRefundTotal(const QString& shiftNumber);
Currency GetShiftContractRefundCashTotal(const QString& shiftNumber);
Currency GetShiftContractRefundBankTotal(const QString& shiftNumber);
Currency GetShiftDepositForfeitInvoiceTotal(const QString& shiftNumber);
Currency GetShiftDepositRefundTotal(const QString& shiftNumber);
Currency GetShiftGridInvoiceTotal(const QString& shiftNumber);
Currency GetShiftGridCreditNoteTotal(const QString& shiftNumber);
Currency GetShiftContractInvoiceTotal(const QString& shiftNumber);
Currency GetShiftContractCreditNoteTotal(const QString& shiftNumber);
Currency GetShiftRefundableChargeInvoiceTotal(const QString& shiftNumber);
Currency GetShiftRefundableChargeJournalTotal(const QString& shiftNumber);
Currency GetShiftCashInvoiceTotal(const QString& shiftNumber);
Currency GetShiftCashCreditNoteTotal(const QString& shiftNumber);
Currency GetShiftCashSupplierPaymentsTotal(const QString& shiftNumber);
Currency GetShiftAccountInvoiceTotal(const QString& shiftNumber);
Currency GetShiftAccountCreditNoteTotal(const QString& shiftNumber);
Currency GetShiftInHouseInvoiceTotal(const QString& shiftNumber);
Currency GetShiftInHouseCreditNoteTotal(const QString& shiftNumber);
Currency GetShiftContractInHouseInvoiceTotal(const QString& shiftNumber);
Currency GetShiftContractInHouseCreditNoteTotal(const QString& shiftNumber);

} // namespace qb
