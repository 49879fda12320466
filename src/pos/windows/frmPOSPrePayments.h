#pragma once
// "Pre-Payments": money a customer pays in advance, kept as the customer's unallocated funds.

#include <QDialog>
#include <QString>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;

class frmPOSPrePayments : public QDialog {
    Q_OBJECT
public:
    explicit frmPOSPrePayments(QWidget* parent = nullptr);

    void Form_Load();
    // The open-shift check of every activation; the window stays open without a shift.
    void Form_Activate();
    void btnCustomerBrowse_Click();
    void cboPaymentType_Click();
    void txtPaymentReceived_Change();
    void txtPaymentReceived_LostFocus();
    void btnAccept_Click();
    void ClearPrePaymentForm();
    void EnableTenderFields(bool enable);

    QLabel* lblCustCodeH;
    TextBox* txtCustCode;
    QLabel* lblCustDescriptionH;
    TextBox* txtCustDescription;
    QPushButton* btnCustomerBrowse;
    QLabel* lblShiftNumber;
    QComboBox* cboPaymentType;
    QLabel* lblPaymentNumber1H;
    TextBox* txtPaymentNumber1;
    QLabel* lblPaymentNumber2H;
    QComboBox* cboCreditCardType;
    QComboBox* cboBankType;
    QDateEdit* dpPaymentDate;
    TextBox* txtPaymentReceived;
    QPushButton* btnAccept;
    QPushButton* btnClose;

    QString ShiftNumber;
    QString DocumentNumber;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateAccept();
};

// Opens the window modally.
void ShowPrePayments(QWidget* parent);

} // namespace qb
