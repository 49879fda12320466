#pragma once
// The money movements of a booking's or contract's deposit, posted to the linked package: paid,
// applied to the invoice, refunded with a part forfeited. Pastel Partner takes journal or
// cashbook lines under the deposit entry types, Evolution journal-batch, cashbook and standard
// transaction lines; Xero takes one cash-up transaction per movement through the Xero calls.
// One object serves one money document.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class clsCustomer;
class clsJournalHelper;

class clsDepositUpdate {
public:
    // Copies the deposit control account of the deposit parameters.
    clsDepositUpdate();
    ~clsDepositUpdate();
    clsDepositUpdate(const clsDepositUpdate&) = delete;
    clsDepositUpdate& operator=(const clsDepositUpdate&) = delete;

    // Loads the booking's group and customer; an unknown booking leaves them as they were.
    void setReservationNumber(std::int32_t value);
    // Loads the contract's customer.
    void setContractNumber(std::int32_t value);
    void setUpdateDate(const DateTime& value) { m_updateDate = value; }
    void setDocumentNumber(const QString& value) { m_documentNumber = value; }
    void setPaymentType(std::int16_t value) { m_paymentType = value; }
    std::int16_t CBEntryType() const { return m_cbEntryType; }
    void setCBEntryType(std::int16_t value) { m_cbEntryType = value; }
    void setAmountPaid(Currency value) { m_amountPaid = value; }
    std::int32_t XeroTranSourceID() const { return m_xeroTranSourceId; }
    void setXeroTranSourceID(std::int32_t value) { m_xeroTranSourceId = value; }
    const QString& XeroTranSourceDocNumber() const { return m_xeroTranSourceDocNumber; }
    void setXeroTranSourceDocNumber(const QString& value) { m_xeroTranSourceDocNumber = value; }
    const QString& XeroTranShiftNumber() const { return m_xeroTranShiftNumber; }
    void setXeroTranShiftNumber(const QString& value) { m_xeroTranShiftNumber = value; }

    // Why the last Evolution or Xero posting failed; empty when it went through.
    const QString& ErrorMessage() const { return m_errorMessage; }
    // "0", or the text of the Pastel Partner line the package refused (the later lines of that
    // posting are then not sent).
    const QString& Status() const { return m_status; }

    // Nothing on a Xero link: the shift posting calls the Xero postings there.
    // On Evolution, filedLines of its lines, from the first, are in the company already.
    void Paid(Currency amount, std::int32_t packageUserId, const QString& cashOnHandAccount, const QString& reference,
              int filedLines = 0);
    // With the control account's line filed already (a posting cut short between the two lines),
    // only the customer's line is sent.
    void Apply(Currency amount, std::int32_t packageUserId, bool controlLineFiled = false);
    // On Evolution, filedLines of its lines, from the first, are in the company already.
    void Refund(Currency refund, Currency forfeit, std::int32_t packageUserId, int filedLines = 0);

    void PaidXero(Currency amount);
    void ApplyXero(Currency amount);
    // Only a refund without a forfeit is posted: a forfeit needs its forfeiture invoice.
    void RefundXero(Currency refund, Currency forfeit);

    // "ND" and the contract group in at least six digits.
    QString DepositReference() const;

    // The last Pastel Partner line of a movement as the package files it (every movement of one
    // contract shares its account, reference and description kind): how a posting cut short
    // after the package took it finds it again.
    struct FiledLine {
        std::int16_t entryType = 0;
        std::int16_t packageUser = 0;
        QString account;
        QString reference;
        QString description;
        Currency amount;
    };
    FiledLine PaidLine(Currency amount) const;
    FiledLine AppliedLine(Currency amount) const;
    FiledLine AppliedControlLine(Currency amount) const;
    FiledLine RefundLine(Currency refund, Currency forfeit) const;

private:
    struct PastelLine {
        QString kind;         // 1
        QString account;      // 7
        QString reference;    // 8
        QString description;
        Currency amount;
    };
    enum class XeroKind { Paid = 1, Applied = 2, Refund = 3 };

    const clsCustomer& customer() const;
    PastelLine line(const QString& kind, const QString& account, const QString& description, Currency amount) const;
    PastelLine paidLine(Currency amount) const;
    PastelLine appliedControlLine(Currency amount) const;
    PastelLine appliedCustomerLine(Currency amount) const;
    PastelLine refundLine(Currency refund, Currency forfeit) const;
    FiledLine filed(const PastelLine& line, std::int16_t entryType) const;
    // False when the package refused the line; its text is then the Status.
    bool PostDepositLine(const PastelLine& line, std::int16_t entryType);
    void postXero(XeroKind kind, Currency amount);
    QString evolutionAccountCode() const;
    DateTime updateDay() const;

    std::int32_t m_reservationNumber = 0;
    std::int32_t m_contractNumber = 0;
    std::int32_t m_groupNumber = 0;
    QString m_itemCode;
    DateTime m_updateDate;
    QString m_documentNumber;
    std::int16_t m_paymentType = 0;
    std::int16_t m_cbEntryType = 0;
    Currency m_amountPaid;
    std::int32_t m_xeroTranSourceId = 0;
    QString m_xeroTranSourceDocNumber;
    QString m_xeroTranShiftNumber;
    QString m_errorMessage;
    QString m_status = QStringLiteral("0");
    QString m_controlAccount;  // 7
    std::unique_ptr<clsCustomer> m_customer;
};

} // namespace qb
