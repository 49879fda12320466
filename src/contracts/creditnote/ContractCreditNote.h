#pragma once
// A credit note against a contract volume's invoice: the invoice lines with what earlier credit
// notes gave back, this credit note's allocation line by line, its totals, the rules of
// accepting it, and the save: the refund paid at the till (when there is one), the account
// adjustments, the credit-note number, the document with its lines, the two history rows and the
// contract carrying the credit note in one write transaction. Nothing here shows a message or a
// window.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qb {

class clsGroupReservation;
class collTransactionLines;

// One line of the credited invoice.
struct InvoiceLineRow {
    std::int16_t LineNo = 0;
    QString RateCode;
    QString Description;
    QString LineCostCode;
    QString MultiStoreCode;
    Currency TaxPerc;
    Currency InvoiceQty;
    Currency InvoiceInclAmount;
    Currency AllocInclAmount;
    Currency AllocQty;
    bool IsQtyLine = false;
    Currency NewInclTotal;
    bool IsAllocated = false;
    Currency PrevCNInclAmount;
    Currency PrevCNQty;
    Currency BalanceInclAmount;
    Currency BalanceQty;
    std::int16_t TaxCode = 0;
    // The charge is a hire item of type "Non-Serial" (a quantity line whose amount may be typed).
    bool IsNonSerial = false;
};

// What a row's boxes show after the user's edit.
struct RowEdit {
    QString amountText;
    QString quantityText;
    QString newTotalText;
    bool ticked = false;
};

// An amount typed in a row: capped at the balance; a negative amount counts as 0.
RowEdit AllocateAmount(InvoiceLineRow& row, Currency amount);
// A quantity typed in a quantity line's row: capped at the balance quantity, the amount follows.
RowEdit AllocateQuantity(InvoiceLineRow& row, Currency quantity);
// The shortest decimal text of a value (3, 2.5).
QString PlainNumber(Currency value);
// The value formatted "0.00".
QString TwoDecimals(Currency value);

// The accept step's contract rules and shift checks, in their order.
struct AcceptInput {
    bool moveTicked = false;
    Currency adjustedIncl;          // the contract after this credit note
    bool newEndTicked = false;
    QDate pickerDate;
    QDate contractEnd;
    std::int32_t volume = 0;
    bool cnInclEmpty = false;       // no invoice: nothing was ever totalled
    bool creditsSomething = false;
    bool cashierBranch = false;
    bool invoiceUserBranch = false;
    std::function<std::int32_t()> lastVolume;       // highest 'R' or 'A' volume of the contract
    std::function<QString()> cashierShift;
    std::function<QString()> invoiceUserShift;
};

struct AcceptDecision {
    enum class Outcome { Proceed, Refused, Silent, NothingToCredit };
    Outcome outcome = Outcome::Proceed;
    QString message;
    bool warningIcon = false;       // else the information icon
    bool clearNewEnd = false;       // a move clears "Change Contract End"
    bool newContractEnd = false;
    QDate contractEnd;
    QString cashierShift;
    QString invoiceUserShift;
};

// The end date is only taken once every rule has passed, so one refusal does not refuse every
// later Accept of the window.
AcceptDecision CheckAccept(const AcceptInput& input);

// Where the refund and the credit note go, by the first case that applies.
struct SavePlan {
    QString shift;                  // "-1": the signed-in user's own shift
    bool refundDue = false;         // left to a cashier
    bool payAtTill = false;
    Currency refundAmount;          // CNRefundAmount, positive
};
struct SavePlanInput {
    bool corporate = false;
    bool moveTicked = false;
    Currency refundFigure;          // lblRefund: below 0 when money goes back
    bool cashierBranch = false;
    bool invoiceUserBranch = false;
    bool xero = false;
    QString cashierShift;
    QString invoiceUserShift;
};
SavePlan PlanSave(const SavePlanInput& input);

// The refund at the till after the contract's unused deposit: the (negative) amount to pay,
// or covered when the deposit covers it all.
struct RefundAtTillPlan {
    Currency pay;                   // negative; 0 when covered
    bool covered = false;
};
RefundAtTillPlan PlanRefundAtTill(Currency refundFigure, Currency depositPaid, Currency depositRefunded,
                                  bool depositApplied);

// The tender of the refund document.
struct RefundTender {
    std::int16_t position = 0;      // 0 Cash, 1 Credit Card, 2 Cheque, 3 Bank Transfer
    QString number;                 // card, cheque or bank account number
    QString cardType;
    QString bankType;
    std::int16_t cashbookEntryType = 0;
    QString tenderText;             // the list's text, for the receipt
    QString cashbookDescription;
    QString printer;                // the receipt's printer
};

struct CreditNoteTotals {
    Currency invoiceExcl, invoiceTax, invoiceIncl;
    Currency prevExcl, prevIncl;
    Currency creditExcl, creditIncl;
    Currency contractExcl, contractIncl;
    bool refreshed = false;         // an allocation has been made since opening
};

// What an accepted credit note hands back to the contract window.
struct ContractCreditNoteResult {
    QString CNNumber;
    Currency CNAmount;
    DateTime CNDate;
    bool CNIsRefundDue = false;
    bool MoveContract = false;
    Currency CNRefundAmount;
    bool NewContractEnd = false;
    QDate ContractEnd;
    // The new end was taken: the volume was still the contract's last closed one.
    bool ContractEndChanged = false;
    // With MoveContract: the number of the new volume the contract moved to with the credit note.
    std::int32_t NewVolume = 0;
};

// The contract's credit-note fields after an accepted credit note: the number appended (", "
// between numbers, cut to 100 characters), the amount added, the date and the refund-due flag
// replaced; a refund paid at the till (not left to a cashier, no move) goes on the deposit
// container line's credit-note refund and off its receipts. The contract is not saved here.
void ApplyContractCreditNote(clsGroupReservation& contract, const ContractCreditNoteResult& result);

// The credit note carried into the contract and the contract saved, inside the caller's
// transaction: ApplyContractCreditNote, and a new end (not with a move) taken only while the
// volume is the contract's last closed one, closing the newest volume on rent and giving every
// line the new end (ContractEndChanged says whether it was); with MoveContract the contract then
// moves to a new volume (NewVolume) in the same transaction. A contract saved elsewhere since it
// was loaded is the optimistic-update error. A failure leaves the contract object as it was.
void StoreCreditNoteOnContract(clsGroupReservation& contract, ContractCreditNoteResult& result);

class ContractCreditNote {
public:
    explicit ContractCreditNote(clsGroupReservation& contract);

    clsGroupReservation& Contract() { return m_contract; }

    // The opening: the invoice (false when the volume has none), the earlier credit notes and the
    // amounts of the summary.
    bool LoadContractInvoice();
    void LoadPreviousCreditNotes();
    void LoadAmounts(bool corporate);
    std::int32_t FindContractInvoiceId() const;

    std::vector<InvoiceLineRow>& Rows() { return m_rows; }
    const std::vector<InvoiceLineRow>& Rows() const { return m_rows; }
    std::int16_t InvoiceRowCount() const { return m_rowCount; }
    const QString& CreditedInvoiceNumber() const { return m_invoiceNumber; }
    const DateTime& InvoiceDate() const { return m_invoiceDate; }
    const CreditNoteTotals& Totals() const { return m_totals; }

    bool IsCorporateCustomer() const { return m_corporate; }
    Currency InvoiceTotal() const { return m_totals.invoiceIncl; }
    Currency ContractAmountPaid() const { return m_amountPaid; }
    Currency AmountDue() const { return m_amountDue; }
    Currency CNAmount() const { return m_cnAmount; }

    // Recomputes this credit note's totals and the money line.
    void RefreshCreditNoteTotals();
    const QString& RefundCaption() const { return m_refundCaption; }
    Currency RefundFigure() const { return m_refundFigure; }

    // "Refund Contract in Total" ticked or unticked.
    void RefundAll(bool ticked);
    bool CreditsSomething() const;
    bool AnyAllocated() const;

    // The credit note's lines, negative, in the order of the rows.
    std::shared_ptr<collTransactionLines> BuildCreditNoteLines() const;

    struct SaveResult {
        std::int32_t id = 0;
        QString number;
        Currency amount;            // negative
        DateTime date;
        QString refundNumber;       // the refund paid at the till
        Currency refundPaid;        // positive
        ContractCreditNoteResult onContract;   // as the contract took it
    };
    // One write transaction: the refund paid at the till (pay below 0), the account adjustments,
    // the credit-note number, the document and its lines, History and CreditNoteHistory, and the
    // contract carrying the credit note (StoreCreditNoteOnContract). onContract gives the refund
    // due, the move, the refund to carry and the new end; a refund paid at the till is carried at
    // what was paid. The earlier credit notes are read again inside it: an allocation above what is
    // left on a line (credited meanwhile elsewhere) is the optimistic-update error, as is a contract
    // saved elsewhere since it was loaded. A failure writes nothing and leaves the contract object
    // as it was.
    SaveResult Save(const QString& shift, const DateTime& creditNoteDate, Currency pay, const RefundTender& tender,
                    const ContractCreditNoteResult& onContract);

    // The refund receipt on the till layout, showing what was paid.
    void PrintRefundSlip(const QString& receiptNumber, Currency paid, const DateTime& paymentDate,
                         const RefundTender& tender);

    // Open shifts of the user's branch: empty, the shift number, or the plural word.
    static QString FindCashierShift();
    static QString FindInvoiceUserShift();
    // The highest 'R' or 'A' volume of the contract; 0 when none.
    std::int32_t LastClosedVolume() const;

private:
    void addInvoiceRow(const class clsTransactionLine& line);
    void computePrevious(std::vector<InvoiceLineRow>& rows, Currency& prevExcl, Currency& prevIncl) const;
    std::int32_t saveRefund(Currency pay, const DateTime& date, const RefundTender& tender, QString& number);

    clsGroupReservation& m_contract;
    std::vector<InvoiceLineRow> m_rows;
    std::int16_t m_rowCount = 0;
    QString m_invoiceNumber;
    DateTime m_invoiceDate;
    CreditNoteTotals m_totals;
    bool m_corporate = false;
    Currency m_amountPaid;
    Currency m_amountDue;
    Currency m_cnAmount;
    QString m_refundCaption = QStringLiteral("Refund Due");
    Currency m_refundFigure;
};

} // namespace qb
