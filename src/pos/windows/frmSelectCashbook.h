#pragma once
// The dialog "Select Payment and Cashbook Account": how a contract refund is paid out and the
// cash-book entry type it is booked under, handed back through its properties; it writes nothing.

#include "contracts/ContractPayouts.h"

#include <QDialog>

#include <cstdint>

class QPushButton;

namespace qb {

class TillTenderPanel;

class frmSelectCashbook : public QDialog {
    Q_OBJECT
public:
    explicit frmSelectCashbook(QWidget* parent = nullptr);
    ~frmSelectCashbook() override;

    // Set by the caller before the dialog loads; read back once it hides.
    bool CancelTrans = false;
    std::int16_t CBEntryType = 0;
    std::int32_t PaymentType = 0;
    QString CreditCardNumber;
    QString CreditCardType;
    QString ChequeNumber;
    QString BankAccountNumber;
    QString BankType;
    QString TotalRefund;
    QString CBDescription;

    void Form_Load();
    void btnAccept_Click();
    void btnCancel_Click();

    TillTenderPanel* tender = nullptr;
    QPushButton *btnAccept = nullptr, *btnCancel = nullptr;

protected:
    // Escape does not leave the dialog: only Accept and Cancel do.
    void reject() override {}
};

// The hire contract window's question: a fresh dialog given the entry type, the tender and the
// total, shown modally, and what it handed back.
TenderDialogResult AskRefundTender(QWidget* parent, std::int16_t entryType, std::int32_t tender, const QString& total);

} // namespace qb
