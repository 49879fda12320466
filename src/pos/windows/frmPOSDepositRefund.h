#pragma once
// The counter window "Deposit Refund": a payment towards the deposit of a hire contract, taken
// with change, on the deposit window's layout with the counter tender; the receipt is saved in
// one posting over the deposit as it then stands, before the drawer, the receipt and the change
// message.

#include "pos/windows/frmPOSDeposits.h"

class QDateEdit;

namespace qb {

class CounterTenderPanel;

class frmPOSDepositRefund : public frmPOSDeposits {
    Q_OBJECT
public:
    explicit frmPOSDepositRefund(QWidget* parent = nullptr);

    void Form_Load();
    void btnAccept_Click() override;

    void txtPaymentReceived_Change();
    bool txtPaymentReceived_Validate();

    const QString& ReceiptDocumentNumber() const { return m_receiptDocumentNumber; }

    CounterTenderPanel* counterTender = nullptr;
    TextBox *txtPaymentDue = nullptr, *txtPaymentReceived = nullptr, *txtChange = nullptr;
    QDateEdit* dpPaymentDate = nullptr;

protected:
    void LoadTenderLists() override;
    void ShowPaymentDue(const QString& due) override;
    void ClearTender() override;
    void EnableTender(bool enabled) override;
    void FocusPaymentReceived() override;
    // The counter's reset button stays off; F3 still resets.
    bool ResetShownWithFields() const override { return false; }

private:
    void buildTender();
    void PrintDepositReceipt();

    QString m_receiptDocumentNumber;
};

} // namespace qb
