#pragma once
// A credit note against a work-order invoice, without its window: the invoice's lines with what
// earlier credit notes took off each, this credit note's amount and quantity per line, the totals
// the window shows (by the names of its captions), and the save. Nothing here shows a message.

#include "platform/types/Currency.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace qb {

class clsTransactionLine;
class collTransactionLines;

struct CreditLine {
    std::int16_t Nbr = 0;
    QString RateCode;
    QString Description;
    QString LineCostCode;
    QString Store;
    Currency TaxPerc;
    Currency Qty;
    Currency InclAmount;
    Currency Allocation;
    Currency AllocationQty;
    bool POSItem = false;
    Currency NewTotal;
    bool Allocate = false;
    Currency PrevCNInclAmount;
    Currency PrevCNQty;
    Currency LineInclBalance;
    Currency BalanceQty;
    std::int16_t TaxCode = 0;
};

// What a row's controls show after the user's edit of its amount, quantity or tick.
struct CreditRowEdit {
    QString amount;
    QString quantity;
    QString newTotal;
    bool ticked = false;
};

// Another workstation credited the invoice while this credit note was open.
class CreditNoteAlreadyGenerated : public std::runtime_error {
public:
    CreditNoteAlreadyGenerated() : std::runtime_error("Credit Note already generated") {}
};

// The credit on a charge is more than what is left of the invoice's lines of that charge once
// the stored credit notes are taken off; what() is the message for the user.
class CreditNoteExceedsBalance : public std::runtime_error {
public:
    explicit CreditNoteExceedsBalance(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The shift a credit note is saved on: "-1" for the signed-in user's own.
QString CreditNoteShift(bool accountCustomer, bool cashierBranch, bool invoiceUserBranch, const QString& cashierShift,
                        const QString& invoiceUserShift);

class WorkOrderCreditNote {
public:
    std::int32_t TransID = 0;
    QString ClientCode;
    bool IsAccountCustomer = false;

    std::vector<CreditLine> CreditLines;
    std::int16_t LineCount = 0;
    QString InvoiceNumber;
    std::int32_t InvoiceTableNum = 0;
    std::int32_t InvoiceBarSaleNumber = 0;
    QString InvoiceOrderNumber;
    Currency InvoiceIncl, InvoiceExcl, InvoiceTax;
    Currency InvoiceReceived;
    Currency InvoiceOutstanding;
    Currency InvoiceCreditNoteAmount;
    Currency TotalCredited;
    Currency AmountDue;

    void AddInvoiceLine(const clsTransactionLine& line);
    // False, loading nothing, when there is no invoice to credit (TransID 0).
    bool LoadInvoice();
    void LoadPreviousCreditNotes();
    void CalculateCreditTotals();
    // Every line credited with all that is left on it.
    void AllocateAll();

    // The user's edits of a row (entry nbr), from the texts its boxes hold; the entry and the
    // totals follow. A line with nothing left to credit only gives "0.00" back to the box edited.
    CreditRowEdit AmountEdited(int nbr, const QString& amountText, const QString& quantityText);
    CreditRowEdit QuantityEdited(int nbr, const QString& amountText, const QString& quantityText);
    // The tick follows whether the line has an amount; the totals are not recalculated.
    CreditRowEdit TickClicked(int nbr, bool ticked, const QString& amountText, const QString& newTotalText);

    std::shared_ptr<collTransactionLines> BuildCreditNoteLines() const;
    // One write transaction: the number taken and NextCNNum advanced, the invoice's credited amount
    // raised, the customer's balance lowered, the document and its lines. A credit note linked to
    // the invoice since it was opened is CreditNoteAlreadyGenerated, a credit past what the stored
    // credit notes left of a charge's lines CreditNoteExceedsBalance; any failure writes nothing.
    std::int32_t SaveCreditNote(const QString& shiftNumber, const QDate& creditNoteDate);
    // Raises the stored CreditNoteAmount by the amount, whatever was stored meanwhile.
    void UpdateInvoiceCreditAmount(Currency amount);

    // The texts of the window's captions, by control name; empty for one not set yet.
    QString Caption(const QString& name) const { return m_captions.value(name); }
    const QHash<QString, QString>& Captions() const { return m_captions; }

private:
    void setCaption(const QString& name, const QString& text) { m_captions.insert(name, text); }
    CreditLine* entry(int nbr);
    // Inside the save's transaction: every charge's credit within what the stored credit notes left.
    void checkAgainstStoredCredits() const;

    QHash<QString, QString> m_captions;
    // The credit notes already linked to the invoice when it was opened.
    QSet<std::int32_t> m_knownLinked;
};

} // namespace qb
