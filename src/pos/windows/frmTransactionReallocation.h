#pragma once
// Moving a payment to another party: a customer's receipt to another customer's booking
// (TransRealloType 0), or a deposit payment (TransID) to another reservation's or contract's
// deposit (any other type). Set Code, TransID and TransRealloType, call Form_Load and show it
// modally; Accept writes and closes the window.

#include "pos/PaymentReallocation.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

class ListView;

class frmTransactionReallocation : public QDialog {
    Q_OBJECT
public:
    explicit frmTransactionReallocation(QWidget* parent = nullptr);

    QString Code;
    std::int32_t TransID = 0;
    std::int32_t TransRealloType = 0;

    void Form_Load();
    void SetUpLists();
    void LoadAccountPayments();
    void PickCustomer(int which);
    void LoadUnpaidBookings();
    void LoadDepositPayment();
    void PickDepositTarget();
    void btnCode_Click();
    void btnNewCode_Click();
    void btnAccept_Click();
    void btnCancel_Click();

    bool DepositForm() const { return TransRealloType != 0; }
    bool ContractPayment() const { return m_contract; }

    QLabel *lblHeading1, *lblHeading2, *lblHeading3, *lblHeading4, *lblHeading5, *lblHeading6;
    QLabel *lblCodeDescription, *lblNewCodeDescription;
    QLineEdit *txtCode, *txtNewCode;
    QPushButton *btnCode, *btnNewCode, *btnAccept, *btnCancel;
    ListView* lvwTransactions[2];

private:
    void selectFirst(ListView& list);
    void addDepositRow(ListView& list, const DepositRow& row, Currency last);

    QString m_customer;
    bool m_contract = false;
    QList<AccountPaymentRow> m_payments;
};

void ShowTransactionReallocation(const QString& code, std::int32_t transId, std::int32_t type);

} // namespace qb
