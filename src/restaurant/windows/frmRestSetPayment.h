#pragma once
// The touch window "SALES CASH UP" in which an order is paid once its method is chosen: total,
// discount, service charge, gratuity, the tenders typed on the keypad, the amount due, received
// and the change. ACCEPT writes the payment into the order (and builds the account receipt of an
// on-account order paid in part); ACCEPT and CANCEL only hide the window.

#include "restaurant/RestaurantPayment.h"
#include "transactions/clsTransaction.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

class ctlTSButton;
class ctlTSKeyPad;

class frmRestSetPayment : public QDialog {
    Q_OBJECT
public:
    explicit frmRestSetPayment(QWidget* parent = nullptr);
    ~frmRestSetPayment() override;

    void setTransaction(const TransactionPtr& order) { mobjTransaction = order; }
    bool Accept() const { return m_accept; }
    TransactionPtr ReceiptTransaction() const;
    const RestaurantPayment* Payment() const { return m_payment.get(); }

    void Form_Load();
    void txtGratuity_Change();
    void txtTender_Change(QLineEdit* box);
    void btnRemove_Click();
    void btnDrawer_Click();
    void btnCancel_Click();
    void btnAccept_Click();

    QPushButton* btnMain = nullptr;
    QWidget* frameDescription = nullptr;
    QLabel* lblDescription = nullptr;
    QWidget* picPaymentDetails = nullptr;
    QLabel* lblTrnTotal = nullptr;
    QLabel* lblDiscount = nullptr;
    QLabel* lblServiceChargeH = nullptr;
    QLabel* lblServiceCharge = nullptr;
    QLineEdit* txtGratuity = nullptr;
    QLabel* lblPaymentDue = nullptr;
    QLabel* lblPaymentReceived = nullptr;
    QLabel* lblChange = nullptr;
    QWidget* framePayNow = nullptr;
    QLineEdit* txtCashAmount = nullptr;
    QLineEdit* txtCreditCardAmount = nullptr;
    QComboBox* cboCreditCardType = nullptr;
    QLineEdit* txtCreditCardNumber = nullptr;
    QLineEdit* txtChequeAmount = nullptr;
    QLineEdit* txtChequeNumber = nullptr;
    QLineEdit* txtVoucherAmount = nullptr;
    ctlTSKeyPad* bgKeyPad = nullptr;
    ctlTSButton* btnAccept = nullptr;
    ctlTSButton* btnCancel = nullptr;
    ctlTSButton* btnDrawer = nullptr;
    ctlTSButton* btnRemove = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The close box and Escape are CANCEL, and only while CANCEL is offered.
    void reject() override;

private:
    void ApplyPaymentWindowStyle();
    void LoadCreditCardTypes();
    void ShowPaymentTotals();
    void ShowAmounts();

    TransactionPtr mobjTransaction;
    std::unique_ptr<RestaurantPayment> m_payment;
    bool m_accept = false;
    bool m_loading = false;
    // The box that took the focus and has not had its touch yet.
    QLineEdit* m_touched = nullptr;
};

} // namespace qb
