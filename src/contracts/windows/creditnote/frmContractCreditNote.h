#pragma once
// The contract credit note: the lines of a volume's contract invoice eleven to a page, what the
// user gives back line by line or in total, and on Accept the credit note saved with the contract
// carrying it (and the refund paid at the till where the branch has no cashiers), then printed.
// The caller reads the results from the public members after the window has closed.

#include "contracts/creditnote/ContractCreditNote.h"
#include "contracts/windows/creditnote/CreditNoteLineRow.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;

class frmContractCreditNote : public QDialog, public CreditNoteHeadings, public CreditNoteTotalLabels,
                              public CreditNoteTenderControls {
    Q_OBJECT
public:
    static constexpr int RowsPerPage = 11;

    explicit frmContractCreditNote(QWidget* parent = nullptr);
    ~frmContractCreditNote() override;

    // Set before Form_Load; kept by reference.
    void setContractToCreditNote(clsGroupReservation& contract) { m_contract = &contract; }

    bool CancelTrans = true;
    QString CNNumber;
    Currency CNAmount;
    DateTime CNDate;
    bool CNIsRefundDue = false;
    Currency CNRefundAmount;
    QDate ContractEnd;
    bool NewContractEnd = false;
    bool ContractEndChanged = false;
    bool MoveContract() const;

    // The opening; a failure shows the system's message and leaves CancelTrans True.
    // False when the opening failed (the message was shown).
    bool Form_Load();
    void Form_Activate();

    void btnNext_Click();
    void btnBack_Click();
    void txtAllocation_Change(int index);
    void txtAllocationQty_Change(int index);
    void txtAllocation_Validate(int index, bool& cancel);
    void txtAllocationQty_Validate(int index, bool& cancel);
    void chkAllocate_Click(int index);
    void chkRefundAll_Click();
    void chkMoveContract_Click();
    void chkNewContractEnd_Click();
    void btnAccept_Click();
    void btnCancel_Click();
    void btnReprint_Click();
    void cboPaymentType_Click();
    void btnCBETSelect_Click();

    void ClearRowsPage();
    void ShowRowsPage(int first, int last);
    void ShowDefaultCashbookEntryType(int paymentType);

    const ContractCreditNote* CreditNote() const { return m_note.get(); }
    std::int32_t SavedCreditNoteId() const { return m_savedId; }
    const QString& RefundReceiptNumber() const { return m_refundReceipt; }

    std::array<QLabel*, RowsPerPage> lblNbr{}, lbRateCode{}, lblDescription{}, lblLineCostCode{}, lblStore{},
        lblTaxPerc{}, lblQTY{}, lblInclAmount{}, lblPrevCNInclAmount{}, lblPrevCNQTY{}, lblLineInclBalance{},
        lblLineBalanceQTY{}, lblNewTotal{};
    std::array<TextBox*, RowsPerPage> txtAllocation{}, txtAllocationQty{};
    std::array<QCheckBox*, RowsPerPage> chkAllocate{};
    QPushButton *btnBack, *btnNext;
    QLabel *lblInvoiceTotal, *lblPaid, *lblDue, *lblCreditNote, *lblRefundH, *lblRefund;
    QCheckBox *chkRefundAll, *chkMoveContract, *chkNewContractEnd;
    QGroupBox* frameContractEnd;
    QDateEdit* dpContractEnd;
    QGroupBox* frameCashbook;
    QComboBox *cboReportPrinter, *cboPOSPrinter;
    QLabel *lblCBET, *lblCBDescription, *lblCBAccount;
    QPushButton *btnCBETSelect, *btnAccept, *btnCancel, *btnReprint;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void showTotals();
    void showOpeningTotals();
    void showMoneyLine();
    void applyEdit(int index, const RowEdit& edit);
    InvoiceLineRow* rowAt(int index);
    void lockWindow();
    void printCreditNote();
    RefundTender tender() const;
    void fillPrinters(QComboBox& box, int workstationPrinter);
    void finish();

    clsGroupReservation* m_contract = nullptr;
    std::unique_ptr<ContractCreditNote> m_note;
    std::int32_t m_savedId = 0;
    QString m_refundReceipt;
    bool m_hidingDone = false;
};

// The contract window's "Credit Note": the reprint window first, then the branch and shift
// checks, then the credit note. Empty when nothing was accepted (or its save was refused: then
// nothing was stored). An accepted credit note is stored with the contract carrying it and its
// new end; the caller shows it and moves the contract when asked.
std::optional<ContractCreditNoteResult> ShowContractCreditNote(clsGroupReservation& contract, QWidget* parent = nullptr);

} // namespace qb
