#pragma once
// The amounts of the restaurant's payment window, free of widgets: service charge, gratuity, the
// four tenders, the amount due, the amount received and the change; whether the payment may be
// accepted, what accepting writes into the order, and the account receipt of an on-account order
// paid in part at the counter.

#include "platform/types/Currency.h"
#include "transactions/clsTransaction.h"

#include <QString>

namespace qb {

enum class Tender { Cash, CreditCard, Cheque, Voucher };

// The card and cheque details typed beside the tenders.
struct TenderDetails {
    QString CreditCardType;
    QString CreditCardNumber;
    QString ChequeNumber;
};

class RestaurantPayment {
public:
    // The amounts of the order as the window opens on it. serviceChargePercent is the company's
    // percentage; serviceChargeTaxRate the tax percentage of the service-charge charge. An order
    // on the membership cash account must be paid in full.
    RestaurantPayment(clsTransaction& order, Currency serviceChargePercent, double serviceChargeTaxRate,
                      const QString& membershipAccount);

    // A numeric text as an amount; anything else, and a number out of the currency's range, is 0.
    static Currency Amount(const QString& text);

    // Whether the service-charge row and its remove button are shown.
    bool ServiceChargeShown() const { return m_serviceChargeShown; }
    // Whether CANCEL is offered and the tenders may be typed as the window opens.
    bool CancelEnabled() const { return m_cancelEnabled; }
    bool TendersEnabled() const { return m_tendersEnabled; }

    // The gratuity typed; false when it was refused (nothing due and no lines) and the box is to
    // show "0.00" again.
    bool SetGratuity(const QString& text);
    void SetTender(Tender tender, const QString& text);
    // Takes the service charge off the order at once (kept even when the payment is cancelled).
    void RemoveServiceCharge();

    bool CanAcceptPayment() const;
    bool IsCashPaymentComplete() const;
    bool IsAccountPaymentValid() const;
    // Writes the amounts into the order; an on-account order paid in part gets its receipt.
    void ApplyPayment(const TenderDetails& details, const QString& shiftNumber);
    const TransactionPtr& ReceiptTransaction() const { return m_receipt; }

    // The description line's addition for the order's payment type.
    QString PaymentDescription() const;

    Currency TransactionTotal() const { return m_transactionTotal; }
    Currency DiscountTotal() const { return m_discountTotal; }
    Currency ServiceCharge() const { return m_serviceCharge; }
    Currency ServiceChargeExclTax() const { return m_serviceChargeExclTax; }
    Currency Gratuity() const { return m_gratuity; }
    Currency PaymentDue() const { return m_paymentDue; }
    Currency PaymentReceived() const { return m_paymentReceived; }
    Currency Change() const { return m_change; }

private:
    Currency NonCash() const { return m_creditCard + m_cheque + m_voucher; }
    void CalculatePaymentReceived();
    void CalculateChange();
    void WriteTenders(clsTransaction& t, const TenderDetails& details) const;
    void CreateReceiptTransaction(const TenderDetails& details, const QString& shiftNumber);

    clsTransaction& m_order;
    QString m_membershipAccount;
    bool m_hasLines = false;
    bool m_serviceChargeShown = false;
    bool m_cancelEnabled = true;
    bool m_tendersEnabled = true;
    Currency m_transactionTotal;
    Currency m_discountTotal;
    Currency m_taxTotal;
    Currency m_serviceCharge;
    Currency m_serviceChargeExclTax;
    Currency m_gratuity;
    Currency m_paymentDue;
    Currency m_cash;
    Currency m_creditCard;
    Currency m_cheque;
    Currency m_voucher;
    Currency m_paymentReceived;
    Currency m_change;
    TransactionPtr m_receipt;
};

} // namespace qb
