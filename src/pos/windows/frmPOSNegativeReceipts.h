#pragma once
// The till window "Contract/POS Payment Reversal": a contract or account receipt picked from the
// receipts not yet reversed is taken back whole, as negative receipts or as contract refunds
// paid out in cash or by cheque or transfer, each with its slip.

#include "pos/windows/ReceiptReversalWindow.h"

namespace qb {

class frmPOSNegativeReceipts : public ReceiptReversalWindow {
    Q_OBJECT
public:
    explicit frmPOSNegativeReceipts(QWidget* parent = nullptr);

    void Form_Load();
    void btnSearchBrowse_Click();
    void radResPayment_Click();
    void radResDeposit_Click();
    void radResOverpayment_Click();
    void btnAccept_Click();
    void EnableReversalOptions(bool enable) override;

    // The texts of the refusals this window adds.
    static QString UnapplyDepositMessage();

    QRadioButton *radResPayment = nullptr, *radResDeposit = nullptr;

private:
    // False, after its message, when Xero overpayments of the receipt are still allocated.
    bool CheckXeroOverpayments();
};

} // namespace qb
