#pragma once
// The tender panel of the till's refund and pay-out windows without its widgets: how the money
// leaves the till (payment type, card, cheque or bank details, the cash-book entry type), kept to
// the types the pay-out kind allows, and what it hands to the money document. The credit-note
// windows carry it with the first four types, no kind and no cash-book part.

#include "core/BranchDetails.h"
#include "pos/SaleTender.h"

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

class clsTransaction;

enum class PayoutKind { None, CashSalesAccount, Account, SupplierCash, SupplierAccount };

class RefundTenderPanel {
public:
    // cashbookPosting: account payments are posted through the cash book and Xero is not active.
    RefundTenderPanel(BranchDetails branch, bool cashbookPosting);
    // The credit-note windows' panel: Cash to Bank Transfer, fields always shown, no cash book.
    static RefundTenderPanel CreditNote(BranchDetails branch = {});

    QStringList PaymentTypeTexts() const;
    static QStringList CardTypeTexts() { return SaleTender::CreditCardTypes(); }
    static QStringList BankTypeTexts() { return SaleTender::BankTypes(); }

    void SetKind(PayoutKind kind) { m_kind = kind; }
    PayoutKind Kind() const { return m_kind; }

    // The payment-type list moved to index; a type the kind does not allow moves it on to the
    // kind's own type (as the list's Click would run again).
    void ApplyPaymentType(int index);
    void ShowTenderCashbookEntry(int index);
    // A pick from the list of receipt entry types; an empty code leaves the panel as it was.
    void ChooseCashbookEntryType(const QString& code, const QString& account, const QString& description);
    // Numbers emptied, the first card type and bank, the date today.
    void ClearTender();

    int PaymentTypeIndex() const { return m_index; }
    // Which number fields show, with their captions (both empty: hidden).
    const TenderFieldCaptions& Fields() const { return m_fields; }
    bool CardListShown() const { return m_index == 1 && !m_fields.first.isEmpty(); }
    bool BankListShown() const { return m_index == 3 && !m_fields.first.isEmpty(); }
    const QString& CBET() const { return m_cbet; }
    const QString& CBDescription() const { return m_cbDescription; }
    const QString& CBAccount() const { return m_cbAccount; }
    bool CBETSelectEnabled() const { return m_cbetSelectEnabled; }
    bool PaymentTypeEnabled() const { return m_paymentTypeEnabled; }

    QString PaymentNumber;
    int CardTypeIndex = 0;
    int BankTypeIndex = 0;
    QString CardTypeText;     // the card list's text: an entry or what was typed
    QString BankTypeText;
    DateTime PaymentDate;

    // The document's entry type, date, tender details, amount field and payment type.
    void ApplyTo(clsTransaction& document, Currency amount) const;

private:
    void resetNumbers();

    BranchDetails m_branch;
    bool m_cashbookPosting = false;
    bool m_creditNote = false;
    PayoutKind m_kind = PayoutKind::None;
    int m_index = -1;
    TenderFieldCaptions m_fields;
    QString m_cbet = QStringLiteral("0");
    QString m_cbDescription;
    QString m_cbAccount;
    bool m_cbetSelectEnabled = false;
    bool m_paymentTypeEnabled = true;
};

} // namespace qb
