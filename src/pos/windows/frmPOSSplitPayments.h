#pragma once
// The account receipt window "P A Y M E N T S": one account customer's open contracts and
// invoices with their unallocated funds, the payment taken now spread over them by ticking,
// typing or automatically, and Accept saving one numbered receipt and printing its slip.

#include "pos/AccountReceipt.h"
#include "pos/OpenDocumentRows.h"
#include "pos/ReceiptAllocation.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <exception>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qb {

class TextBox;

class frmPOSSplitPayments : public QDialog {
    Q_OBJECT
public:
    static constexpr int DisplayRows = OpenDocumentRows::PageRows;

    explicit frmPOSSplitPayments(QWidget* parent = nullptr);
    ~frmPOSSplitPayments() override;

    // Set by the opener before the window loads.
    QString ClientCode;
    QString ClientDescription;
    bool CancelTrans = false;

    void Form_Load();
    // Each time the window becomes active: false when it closed itself (no open shift).
    bool Form_Activate();
    void btnCancel_Click();
    void chkExcludeOnRent_Click();
    // Any sort option clicked.
    void SortDocumentRows();

    void FillPrinterList();
    void FillPaymentTypes();
    void FillCreditCardTypes();
    void FillBankTypes();
    void ResetTenderPanel();
    void ClearRowDisplay();
    void ShowDocumentRows(int first, int last);

    // Allocation.
    void ShowAllocationTotals();
    void ClearAllocations();
    void radManualAllocation_Click();
    void radAutoAllocation_Click();
    void chkAllocate_Click(int index);
    void txtAllocation_Change(int index);
    void btnNext_Click();
    void btnBack_Click();

    // Tender.
    void cboPaymentType_Click();
    void btnCBETSelect_Click();
    void txtPaymentReceived_GotFocus();
    // False when leaving the box is refused.
    bool txtPaymentReceived_Validate();
    void txtPaymentReceived_Change();
    void chkChange_Click();

    void btnAccept_Click();

    const OpenDocumentRows& Documents() const { return m_documents; }
    const QString& ReceiptNumber() const { return mstrReceiptNumber; }
    std::int32_t UnallocatedTransId() const { return mlngUnallocatedTransId; }

    QLabel *lblUserName = nullptr, *lblShiftNum = nullptr, *lblCustomerDescription = nullptr,
           *lblPaymentNumber1 = nullptr, *lblPaymentNumber2 = nullptr, *lblCBET = nullptr,
           *lblCBDescription = nullptr, *lblCBAccount = nullptr;
    std::array<QLabel*, DisplayRows> lblNbr{}, lblContract{}, lblVolume{}, lblStatus{}, lblDateEnd{},
        lblVolumeTotal{}, lblPayments{}, lblCreditNote{}, lblDue{}, lblUnAlloc{}, lblReceipt{}, lblBalance{};
    std::array<TextBox*, DisplayRows> txtAllocation{};
    std::array<QCheckBox*, DisplayRows> chkAllocate{};
    QLabel *lblTotalInvoice = nullptr, *lblTotalPay = nullptr, *lblTotalCreditNote = nullptr, *lblTotalDue = nullptr,
           *lblTotalAllocated = nullptr, *lblTotalUnallocatedAllocated = nullptr,
           *lblTotalReceivedAllocated = nullptr, *lblTotalNewBalance = nullptr;
    QGroupBox *frameAllocation = nullptr, *frameSort = nullptr, *framePrint = nullptr, *frameCashbook = nullptr,
              *framePayment = nullptr;
    QCheckBox *chkExcludeOnRent = nullptr, *chkChange = nullptr;
    QRadioButton *radManualAllocation = nullptr, *radAutoAllocation = nullptr, *RadChecked = nullptr,
                 *radAllocation = nullptr, *radDateEnd = nullptr, *radStatus = nullptr, *radVolume = nullptr,
                 *radContract = nullptr;
    QComboBox *cboPrinter = nullptr, *cboPaymentType = nullptr, *cboCCType = nullptr, *cboBankType = nullptr;
    TextBox *txtUnallocatedAmount = nullptr, *txtUnallocatedRemain = nullptr, *txtPaymentReceived = nullptr,
            *txtPaymentRemain = nullptr, *txtChange = nullptr, *txtPaymentDue = nullptr,
            *txtPaymentNumber1 = nullptr, *txtPaymentNumber2 = nullptr;
    QDateEdit* dpPaymentDate = nullptr;
    QPushButton *btnAccept = nullptr, *btnCancel = nullptr, *btnNext = nullptr, *btnBack = nullptr,
                *btnCBETSelect = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void buildControls();
    void buildDocumentGrid(QWidget* parent, QGridLayout* grid);
    void buildTenderPanel(QWidget* parent);
    void ShowDefaultCashbookEntryType(int tender);
    void syncAllocation();
    void showNotAllocated(const NotAllocated& free);
    // The row shown in display row index; -1 when it shows none.
    int shownRow(int index) const;
    void showDisplayRow(int index, const OpenDocumentRow& row);
    AccountReceiptInput receiptInput() const;
    void PrintReceiptSlip();
    void reportError(const std::exception& e);

    OpenDocumentRows m_documents;
    ReceiptAllocation m_allocation{m_documents.rows()};
    QString mstrReceiptNumber;
    std::int32_t mlngUnallocatedTransId = 0;
    QList<int> m_shown;   // the rows in the display rows, top down
};

} // namespace qb
