#pragma once
// The work-order credit note: one invoice's lines eleven to a page, what the user credits line by
// line, and on Accept the shift checks, the confirmation and the credit note saved. The caller
// reads CancelTrans after the window has closed; closing it any other way than Accept cancels.

#include "workorders/WorkOrderCreditNote.h"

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

class frmWOCreditNote : public QDialog {
    Q_OBJECT
public:
    static constexpr int RowsPerPage = 11;

    explicit frmWOCreditNote(QWidget* parent = nullptr);

    QString ClientCode;
    QString ClientDescription;
    std::int32_t TransID = 0;
    bool CancelTrans = false;

    // The opening sequence; an error is shown and leaves nothing to accept.
    void Form_Load();

    void btnNext_Click();
    void btnBack_Click();
    void txtAllocation_Change(int index);
    void txtAllocationQty_Change(int index);
    void chkAllocate_Click(int index);
    void chkRefundAll_Click();
    void cboPaymentType_Click();
    void btnAccept_Click();
    void btnCancel_Click();
    void ClearLineRows();
    void ShowLinePage(int first, int last);

    const WorkOrderCreditNote& CreditNote() const { return m_note; }
    std::int32_t SavedCreditNoteId() const { return m_savedId; }

    QLabel *lblCustomerDescription, *lblItemDescription, *lblInvoiceDetails;
    QGroupBox* frameMain;
    std::array<QLabel*, RowsPerPage> lblNbr{}, lbRateCode{}, lblDescription{}, lblLineCostCode{}, lblStore{},
        lblTaxPerc{}, lblQTY{}, lblInclAmount{}, lblPrevCNInclAmount{}, lblPrevCNQTY{}, lblLineInclBalance{},
        lblBalanceQTY{}, lblNewTotal{};
    std::array<TextBox*, RowsPerPage> txtAllocation{}, txtAllocationQty{};
    std::array<QCheckBox*, RowsPerPage> chkAllocate{};
    QPushButton *btnBack, *btnNext;
    QLabel* lblCNIncl;
    QLabel *lblInvoiceTotal, *lblTotalReceived, *lblCreditNote, *lblDue, *lblRefundH, *lblRefund;
    QGroupBox* frameBottomPanel;
    QDateEdit* dpPaymentDate;
    QComboBox *cboPaymentType, *cboCCType, *cboBankType, *cboPOSPrinter, *cboReportPrinter;
    QLabel *lblPaymentNumber1, *lblPaymentNumber2;
    TextBox *txtPaymentNumber1, *txtPaymentNumber2;
    QCheckBox* chkRefundAll;
    QPushButton *btnAccept, *btnCancel;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void LoadReportPrinters();
    void LoadPOSPrinters();
    void LoadBankTypes();
    void LoadCardTypes();
    void LoadPaymentTypes();
    void showCaptions();
    void loadPrinters(QComboBox& box, int workstationPrinter);
    void applyEdit(int index, const CreditRowEdit& edit);
    int entryOf(int index) const;
    void finish();

    WorkOrderCreditNote m_note;
    std::int32_t m_savedId = 0;
    bool m_finished = false;
};

} // namespace qb
