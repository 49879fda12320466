#pragma once
// The till's credit-note payout: a customer, one of its credit notes (an unlinked one may be
// linked to an open invoice), the amount available, the payout with its tender and date, and on
// Accept the refund document saved with the credit note, the invoice and the customer's balance,
// its slip printed and the cash drawer opened.

#include "contracts/windows/creditnote/CreditNoteLineRow.h"
#include "pos/CreditNotePayout.h"
#include "pos/RefundTenderPanel.h"
#include "pos/windows/RefundTenderControls.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;

class frmPOSCreditNotePayOut : public QDialog, public CreditNoteTenderControls, public RefundCashbookControls {
    Q_OBJECT
public:
    explicit frmPOSCreditNotePayOut(QWidget* parent = nullptr);
    ~frmPOSCreditNotePayOut() override;

    bool CancelTrans = false;

    void Form_Load();
    // False: no open shift, the window closes.
    bool Form_Activate();
    void btnSelectCustomer_Click();
    void btnSelect_Click();
    void btnAccept_Click();
    void btnCancel_Click();
    void btnCBETSelect_Click();
    void cboPaymentType_Click();
    void txtPayoutAmount_Change();

    const CreditNotePayout& Payout() const { return m_payout; }

    QLabel *lblCustomerDescription, *lblCNNumber, *lblUserName, *lblShiftNum;
    TextBox *txtAvailable, *txtPayoutAmount;
    QComboBox* cboPOSPrinter;
    QPushButton *btnSelectCustomer, *btnSelect, *btnAccept, *btnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ResetPayoutSelection();
    void selectCreditNote();
    void accept();
    void showAvailable();

    CreditNotePayout m_payout;
    RefundTenderPanel m_tender = RefundTenderPanel::CreditNote();
    bool m_cashbook = false;
};

} // namespace qb
