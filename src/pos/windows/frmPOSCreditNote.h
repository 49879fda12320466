#pragma once
// The till's credit note against a point-of-sale invoice: a customer, then one of its invoices,
// the invoice's lines eleven to a page with what earlier credit notes took, what this credit note
// takes line by line or in total, its totals and refund decision, and on Accept the credit note
// saved with the invoice's credited amount and the customer's balance, then printed for a cash
// customer. An account customer's invoice with receipts is refused with the list of them.

#include "contracts/windows/creditnote/CreditNoteLineRow.h"
#include "pos/CreditNoteAllocation.h"
#include "pos/CreditNoteLines.h"
#include "pos/RefundTenderPanel.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;

class frmPOSCreditNote : public QDialog, public CreditNoteHeadings, public CreditNoteTotalLabels,
                         public CreditNoteTenderControls {
    Q_OBJECT
public:
    static constexpr int RowsPerPage = CreditNoteLines::PageRows;

    explicit frmPOSCreditNote(QWidget* parent = nullptr);
    ~frmPOSCreditNote() override;

    bool CancelTrans = false;
    QString ClientCode;
    QString ClientDescription;

    void Form_Load();
    void btnSelectCustomer_Click();
    void btnSelect_Click();
    void btnNext_Click();
    void btnBack_Click();
    void btnNew_Click();
    void btnCancel_Click();
    void btnAccept_Click();
    void cboPaymentType_Click();
    void txtAllocation_Change(int index);
    void txtAllocationQty_Change(int index);
    void txtAllocation_Validate(int index, bool& cancel);
    void txtAllocationQty_Validate(int index, bool& cancel);
    void chkAllocate_Click(int index);
    void chkRefundAll_Click();

    const CreditNoteLines& Lines() const { return m_lines; }
    bool IsAccountCustomer() const { return m_accountCustomer; }
    std::int32_t CreditNoteId() const { return m_creditNoteId; }
    const QString& CreditNoteNumber() const { return m_creditNoteNumber; }

    std::array<CreditNoteLineRow, RowsPerPage> Rows{};
    QLabel *lblInvoiceTotal, *lblTotalReceived, *lblCreditNote, *lblDue, *lblRefundH, *lblRefund;
    QCheckBox* chkRefundAll;
    QComboBox *cboReportPrinter, *cboPOSPrinter;
    QPushButton *btnSelectCustomer, *btnSelect, *btnBack, *btnNext, *btnNew, *btnAccept, *btnCancel;

private:
    void ClearLines();
    void LoadInvoice();
    void ResetCreditNote();
    void ClearLinePage();
    void ShowLinePage(int first, int last);
    void RecalculateTotals();
    void PrintCreditNote();
    void selectInvoice();
    void accept();
    CreditNoteLine* lineAt(int row);
    AllocationRow shownRow(int index) const;
    void entry(int index, bool quantity);
    void validate(int index, bool quantity, bool& cancel);
    std::optional<int> shownLine(int row) const;

    CreditNoteLines m_lines;
    RefundTenderPanel m_tender = RefundTenderPanel::CreditNote();
    bool m_accountCustomer = false;
    std::int32_t m_creditNoteId = 0;
    QString m_creditNoteNumber;
    QString m_creditNoteShiftNumber;
};

} // namespace qb
