#pragma once
// The payment against a work order: how it was paid, when, how much was received and the change,
// and the cash-book entry type of the receipt. It writes nothing; the caller reads the answers.
// Closed in any way but Accept, it reports CancelTrans.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QDialog>

#include <cstdint>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;

class frmWorkOrderPayment : public QDialog {
    Q_OBJECT
public:
    explicit frmWorkOrderPayment(QWidget* parent = nullptr);

    // True from the load until Accept.
    bool CancelTrans = false;
    std::int16_t CBEntryType = 0;
    std::int16_t PaymentType = 0;
    QString CreditCardNumber;
    QString CreditCardType;
    QString ChequeNumber;
    QString BankAccountNumber;
    DateTime PaymentDate;
    QString BankType;
    Currency TotalDue;
    Currency totalPaid;
    Currency TotalChange;
    QString CBDescription;

    void Form_Load();
    void cboPaymentType_Click();
    void btnCBETSelect_Click();
    void txtPaymentReceived_Change();
    void btnAccept_Click();
    void btnCancel_Click();

    QLabel *lblPaymentDue, *lblPaymentType, *lblPaymentDate, *lblPaymentNumber1, *lblPaymentNumber2, *lblCBETH, *lblCBET,
        *lblCBDescription, *lblCBGLAccH, *lblCBAccount, *lblPaymentReceived, *lblChange;
    TextBox *txtPaymentDue, *txtPaymentNumber1, *txtPaymentNumber2, *txtPaymentReceived, *txtChange;
    QComboBox *cboPaymentType, *cboCCType, *cboBankType;
    QDateEdit* dpPaymentDate;
    QGroupBox* frameCashbook;
    QPushButton *btnCBETSelect, *btnAccept, *btnCancel;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void showEntryType(std::int16_t entryType);
};

} // namespace qb
