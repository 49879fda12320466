/*
 * Totals a shift's money documents by kind, driven by one table of rules. GetShiftTypeTotal turns
 * a single rule into a query, plus a second one where voids are deducted; GetShiftTypeTotals folds
 * all the rules into one statement and reads the voids with another. Both build their filters from
 * the same rule texts, so a change to a rule reaches both. The enumerators of shiftTotal are
 * positions in the table and in the returned array, and the named functions at the end only pick a
 * position.
 */
#include "shifts/modPrintTransactions/ShiftTypeTotals.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A null payment type or supplier code fails every one of these comparisons, as it should.
constexpr const char* kCashPayment = "AND PaymentType NOT IN (1, 2, 3, 4, 5)";

// Row order must match the enumerators of shiftTotal, since a total is found by position alone. A
// row too many does not compile, but a missing one does: the last entry is then zero-filled with
// null texts. Types 0 and 7 are divided further by payment type, and payment types 4 and 5 of
// those fall under no rule. Each condition starts with AND because it is appended to an existing
// filter.
const std::array<ShiftTypeTotalRule, shiftTotal::Count> kRules = {{
    {"GetShiftContractPaymentsTotal", "Price1", 1, "", true},
    {"GetShiftAccountPaymentsTotal", "Price1", 2, "", true},
    {"GetShiftDepositsPaidTotal", "Price1", 3, "", true},
    {"GetShiftUnallocatedFundsTotal", "Price1", 8, "AND Price1 > 0", true},
    {"GetShiftNegativeReceiptsTotal", "Price1", 10, "", false},
    {"GetShiftRefundableChargeRefundTotal", "Price1", 11, "", false},
    {"GetShiftContractRefundCashTotal", "Price1", 18, "", false},
    {"GetShiftContractRefundBankTotal", "Price1", 19, "", false},
    {"GetShiftDepositForfeitInvoiceTotal", "Price1", 17, "", false},
    {"GetShiftDepositRefundTotal", "Price1", 6, "", false},
    {"GetShiftGridInvoiceTotal", "Price1", 12, "", false},
    {"GetShiftGridCreditNoteTotal", "Price1", 13, "", false},
    {"GetShiftContractInvoiceTotal", "Price1", 14, "", false},
    {"GetShiftContractCreditNoteTotal", "Price1", 15, "", false},
    {"GetShiftRefundableChargeInvoiceTotal", "Price1", 16, "", false},
    {"GetShiftRefundableChargeJournalTotal", "Price2", 16, "", false},
    {"GetShiftCashInvoiceTotal", "Price1", 0, kCashPayment, false},
    {"GetShiftCashCreditNoteTotal", "Price1", 7, "AND SuppCode = '' AND PaymentType NOT IN (1, 2, 3, 4, 5)", false},
    {"GetShiftCashSupplierPaymentsTotal", "Price1", 7,
     "AND SuppCode <> '' AND PaymentType NOT IN (1, 2, 3, 4, 5, 8)", false},
    {"GetShiftAccountInvoiceTotal", "Price1", 0, "AND PaymentType = 1", false},
    {"GetShiftAccountCreditNoteTotal", "Price1", 7, "AND PaymentType = 1", false},
    {"GetShiftInHouseInvoiceTotal", "Price1", 0, "AND PaymentType = 2", false},
    {"GetShiftInHouseCreditNoteTotal", "Price1", 7, "AND PaymentType = 2", false},
    {"GetShiftContractInHouseInvoiceTotal", "Price1", 0, "AND PaymentType = 3", false},
    {"GetShiftContractInHouseCreditNoteTotal", "Price1", 7, "AND PaymentType = 3", false},
}};

// Expects SQL with exactly one placeholder, for the shift number. A SUM over no rows still returns
// one row, holding null, so a shift without documents gets past the eof test and that null goes to
// readMoney.
Currency sum(const QString& sql, const QString& shiftNumber)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(sql, {Variant(shiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const Currency total = rs->eof() ? Currency() : fields::readMoney(rs->field(0).value());
    rs->close();
    return total;
}

} // namespace

// The span looks into the static table, so it stays valid while the program runs and nothing is
// copied.
std::span<const ShiftTypeTotalRule> ShiftTypeTotalRules() { return kRules; }

// Count is one past the last rule and must not be passed as a kind.
Currency GetShiftTypeTotal(ShiftTypeTotalKind kind, const QString& shiftNumber)
{
    return GetShiftTypeTotal(kRules[kind], shiftNumber);
}

// Voids are matched by type and by the shift that recorded them; the rule's extra conditions do
// not apply to them. Take payments of 100 and 40 in one shift. If the 40 is voided in the same
// shift, the total is 140 - 40 = 100. If it is voided in the next, this shift keeps 140 and the
// next one's total drops by 40.
Currency GetShiftTypeTotal(const ShiftTypeTotalRule& rule, const QString& shiftNumber)
{
    const QString type = QString::number(rule.type);
    // The column name and conditions are spliced in as SQL text, so a rule must be built from
    // constants; only the shift number is bound.
    Currency result = sum(u"SELECT SUM("_s + QLatin1StringView(rule.amount) +
                              u") AS Total FROM TransactionHeader WHERE ShiftNumber = ? AND TransactionType = "_s +
                              type + u" "_s + QLatin1StringView(rule.conditions),
                          shiftNumber);
    // The shift in which a void was recorded is what counts, whichever shift holds the document.
    if (rule.voidsDeducted)
        result -= sum(u"SELECT SUM(TransactionDeletedPayments.Amount) AS Total FROM TransactionDeletedPayments "
                      u"INNER JOIN TransactionHeader ON TransactionDeletedPayments.TransId = TransactionHeader.ID "
                      u"WHERE TransactionDeletedPayments.ShiftNum = ? AND TransactionHeader.TransactionType = "_s +
                          type,
                      shiftNumber);
    return result;
}

// Gives the same figures as calling GetShiftTypeTotal for each rule, with two statements in place
// of 29: one for each of the 25 rules and one more for each of the four that deduct voids.
std::array<Currency, shiftTotal::Count> GetShiftTypeTotals(const QString& shiftNumber)
{
    // Each rule becomes one column. AccountInvoice, for example, gives SUM(IIF(TransactionType = 0
    // AND PaymentType = 1, Price1, 0)). A comparison with null is not true, so IIF yields 0 and
    // the document drops out, as it would under WHERE.
    QStringList sums;
    for (const ShiftTypeTotalRule& rule : kRules)
        sums << u"SUM(IIF(TransactionType = "_s + QString::number(rule.type) + u" "_s +
                    QLatin1StringView(rule.conditions) + u", "_s + QLatin1StringView(rule.amount) + u", 0))"_s;
    std::array<Currency, shiftTotal::Count> totals;
    db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT "_s + sums.join(u", "_s) +
                                                   u" FROM TransactionHeader WHERE ShiftNumber = ?"_s,
                                               {Variant(shiftNumber)}, db::CursorType::ForwardOnly,
                                               db::LockType::ReadOnly);
    // The columns were added in rule order, so field i belongs to rule i and no names are needed.
    if (!rs->eof())
        for (std::size_t i = 0; i < totals.size(); ++i)
            totals[i] = fields::readMoney(rs->field(static_cast<int>(i)).value());
    rs->close();

    // Voids recorded in this shift, summed by document type. Types whose rules do not deduct voids
    // are loaded as well and simply not used.
    QHash<std::int32_t, Currency> voids;
    rs = OpenCompanyRecordset(
        u"SELECT TransactionHeader.TransactionType, SUM(TransactionDeletedPayments.Amount) FROM "
        u"TransactionDeletedPayments INNER JOIN TransactionHeader ON TransactionDeletedPayments.TransId = "
        u"TransactionHeader.ID WHERE TransactionDeletedPayments.ShiftNum = ? GROUP BY TransactionHeader.TransactionType"_s,
        {Variant(shiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // GROUP BY returns each type once, so insert replaces nothing.
    for (; !rs->eof(); rs->moveNext())
        voids.insert(fields::readInt32(rs->field(0).value()), fields::readMoney(rs->field(1).value()));
    rs->close();
    // A type without voids in the shift has no entry, and value() then gives a zero amount to
    // subtract.
    for (std::size_t i = 0; i < totals.size(); ++i)
        if (kRules[i].voidsDeducted)
            totals[i] -= voids.value(kRules[i].type);
    return totals;
}

using namespace shiftTotal;
// Selects the overload that takes a position in the table, and so runs a query on each call. Code
// that needs many totals for one shift is better served by GetShiftTypeTotals.
constexpr auto total = [](ShiftTypeTotalKind kind, const QString& s) { return GetShiftTypeTotal(kind, s); };

// clang-format off
Currency GetShiftContractPaymentsTotal(const QString& s) { return total(ContractPayments, s); }
Currency GetShiftAccountPaymentsTotal(const QString& s) { return total(AccountPayments, s); }
Currency GetShiftDepositsPaidTotal(const QString& s) { return total(DepositsPaid, s); }
// Counts only documents with a positive Price1, the same limit the reconciliation page sets for
// its rows.
Currency GetShiftUnallocatedFundsTotal(const QString& s) { return total(UnallocatedFunds, s); }
Currency GetShiftNegativeReceiptsTotal(const QString& s) { return total(NegativeReceipts, s); }
Currency GetShiftRefundableChargeRefundTotal(const QString& s) { return total(RefundableChargeRefund, s); }
// Cash and bank refunds are told apart by transaction type, 18 and 19, not by payment type.
Currency GetShiftContractRefundCashTotal(const QString& s) { return total(ContractRefundCash, s); }
Currency GetShiftContractRefundBankTotal(const QString& s) { return total(ContractRefundBank, s); }
Currency GetShiftDepositForfeitInvoiceTotal(const QString& s) { return total(DepositForfeitInvoice, s); }
Currency GetShiftDepositRefundTotal(const QString& s) { return total(DepositRefund, s); }
Currency GetShiftGridInvoiceTotal(const QString& s) { return total(GridInvoice, s); }
Currency GetShiftGridCreditNoteTotal(const QString& s) { return total(GridCreditNote, s); }
Currency GetShiftContractInvoiceTotal(const QString& s) { return total(ContractInvoice, s); }
Currency GetShiftContractCreditNoteTotal(const QString& s) { return total(ContractCreditNote, s); }
Currency GetShiftRefundableChargeInvoiceTotal(const QString& s) { return total(RefundableChargeInvoice, s); }
// Reads the same type 16 documents as the RefundableChargeInvoice total, but sums their Price2
// instead of Price1.
Currency GetShiftRefundableChargeJournalTotal(const QString& s) { return total(RefundableChargeJournal, s); }
Currency GetShiftCashInvoiceTotal(const QString& s) { return total(CashInvoice, s); }
Currency GetShiftCashCreditNoteTotal(const QString& s) { return total(CashCreditNote, s); }
// Leaves out payment type 8 as well as 1 to 5, which the other two cash totals do not.
Currency GetShiftCashSupplierPaymentsTotal(const QString& s) { return total(CashSupplierPayments, s); }
Currency GetShiftAccountInvoiceTotal(const QString& s) { return total(AccountInvoice, s); }
// Credit notes share type 7 with supplier payments; payment type 1 is what puts a document here,
// whatever its supplier code.
Currency GetShiftAccountCreditNoteTotal(const QString& s) { return total(AccountCreditNote, s); }
Currency GetShiftInHouseInvoiceTotal(const QString& s) { return total(InHouseInvoice, s); }
Currency GetShiftInHouseCreditNoteTotal(const QString& s) { return total(InHouseCreditNote, s); }
// Differs from the InHouse totals only in payment type, 3 instead of 2, so no document is counted
// in both.
Currency GetShiftContractInHouseInvoiceTotal(const QString& s) { return total(ContractInHouseInvoice, s); }
Currency GetShiftContractInHouseCreditNoteTotal(const QString& s) { return total(ContractInHouseCreditNote, s); }
// clang-format on

} // namespace qb
