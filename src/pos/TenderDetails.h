#pragma once
// The tender section of the counter payment windows (arrears and contract deposit receipts),
// without its widgets: the three lists, what a change of payment type shows and clears, and the
// amount field and references the tender writes onto the money document.

#include "pos/SaleTender.h"
#include "pos/TenderPanel.h"
#include "pos/TillPosting.h"

#include "platform/types/Currency.h"

#include <QString>
#include <QStringList>

namespace qb {

class clsTransaction;

// Where the two windows' copies of the section differ.
struct TenderDetailsOptions {
    bool fillersEmptyFirst = false;  // the deposit window's fillers empty their list first
    bool banksFirst = false;         // the arrears window fills banks, card types, then payment types

    static TenderDetailsOptions Arrears() { return {false, true}; }
    static TenderDetailsOptions Deposit() { return {true, false}; }
};

class TenderDetails {
public:
    explicit TenderDetails(TenderDetailsOptions options = {}) : m_options(options) {}

    // Cash, card, cheque and transfer only: no account tender at the counter.
    static QStringList PaymentTypes();
    static QStringList CardTypes() { return SaleTender::CreditCardTypes(); }
    static QStringList BankTypes() { return SaleTender::BankTypes(); }
    static QString FirstCaption() { return QStringLiteral("Payment Number 1 :"); }
    static QString SecondCaption() { return QStringLiteral("Payment Number 2 :"); }

    // A list's items after one of the fillers ran over what it held.
    QStringList LoadPaymentTypes(const QStringList& held) const { return fill(held, PaymentTypes()); }
    QStringList LoadCardTypes(const QStringList& held) const { return fill(held, CardTypes()); }
    QStringList LoadBanks(const QStringList& held) const { return fill(held, BankTypes()); }
    const TenderDetailsOptions& Options() const { return m_options; }

    // The payment type was set (by the user or the window): fields shown, captions, and the
    // references started afresh.
    void PaymentTypeChange(int index);
    // Back to cash with every reference emptied.
    void Reset() { PaymentTypeChange(0); }

    void SetPaymentNumber(const QString& text) { m_input.PaymentNumber = text; }
    // The card type and bank are the text in their lists, picked or typed.
    void SetCardType(const QString& text) { m_input.CardType = text; }
    void SetBank(const QString& text) { m_input.BankType = text; }

    int PaymentType() const { return m_input.Tender; }
    const TenderPanelLayout& Layout() const { return m_layout; }
    const TillTenderInput& Input() const { return m_input; }

    // PaymentType 0 whatever the tender; the amount in the tender's one amount field.
    static void WriteTender(clsTransaction& document, const TillTenderInput& tender, Currency amount);

private:
    QStringList fill(const QStringList& held, const QStringList& items) const
    {
        return m_options.fillersEmptyFirst ? items : held + items;
    }

    TenderDetailsOptions m_options;
    TenderPanelLayout m_layout{false, false, false, false, FirstCaption(), SecondCaption()};
    TillTenderInput m_input{0, QString(), CardTypes().constFirst(), BankTypes().constFirst(), 0};
};

} // namespace qb
