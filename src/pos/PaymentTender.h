#pragma once
// The tender panel shared by the accommodation payment and pre-payment windows, without its
// widgets: the fixed lists, what each payment type shows, the rules on the amount received, the
// shift message, and the tender written into the money document.

#include "pos/SaleTender.h"
#include "pos/TenderPanel.h"

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qb {

class clsTransaction;

// What the panel holds when Accept is pressed.
struct PaymentTenderDetails {
    int Kind = 0;   // position in the payment-type list
    QString PaymentNumber;
    QString CardType;
    QString BankType;
    DateTime PaymentDate;
    QString ShiftNumber;
    QString CustCode;
};

// The amount received box of the accommodation window after its own check passed.
struct ReceivedAfterCheck {
    QString Text;
    bool BelowAllocated = false;   // the allocation message is shown and the text is the allocation
};

class PaymentTender {
public:
    // Cash, card, cheque and bank transfer: no payment on account here.
    static QStringList PaymentTypes();
    static QStringList CreditCardTypes() { return SaleTender::CreditCardTypes(); }
    static QStringList BankTypes() { return SaleTender::BankTypes(); }
    // Field 1 and its caption for all but cash; the second caption with the card or bank list.
    static TenderPanelLayout LayoutFor(int kind);

    // The change while the accommodation window's amount is typed; nothing for a text that is no number.
    static std::optional<Currency> ChangeFor(const QString& received, Currency totalAllocated);
    // The accommodation window's amount once the shared amount check has passed: never less
    // than what is allocated.
    static ReceivedAfterCheck AccomReceivedOnLeaving(const QString& checkedText, Currency totalAllocated);
    static QString BelowAllocatedMessage();
    // The pre-payment window takes only an amount above 0.
    static bool PrePaymentAcceptEnabled(const QString& received);
    static QString PrePaymentReceivedOnLeaving(const QString& received) { return TenderPanel::ReceivedOnLeaving(received); }

    static QString NoShiftMessage(const QString& userName);

    // The tender of one money document for `amount`; the other tender amounts stay 0.
    static void WriteTender(clsTransaction& document, const PaymentTenderDetails& details, Currency amount);
};

} // namespace qb
