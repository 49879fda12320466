#pragma once
// The counter window "Deposit Refund": a payment towards the deposit of a hire contract, taken
// with change, on the deposit window's layout; the receipt is saved in one posting over the
// deposit as it then stands, before the drawer, the receipt and the change message.

#include "pos/windows/frmPOSDeposits.h"

namespace qb {

class frmPOSDepositRefund : public frmPOSDeposits {
    Q_OBJECT
public:
    explicit frmPOSDepositRefund(QWidget* parent = nullptr);

    void Form_Load();
    void btnAccept_Click() override;

    const QString& ReceiptDocumentNumber() const { return m_receiptDocumentNumber; }

private:
    void PrintDepositReceipt();

    QString m_receiptDocumentNumber;
};

} // namespace qb
