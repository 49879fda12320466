#pragma once
// The work-order window: one work order, new or stored, with its type, branch, customer or
// supplier, item, technician, dates and figures, locked by status, type, branch and settings.
// It works on the caller's work order, never a copy; Accept and Cancel hide it.

#include "workorders/WorkOrderDocumentFrame.h"
#include "workorders/WorkOrderWindowRules.h"
#include "workorders/crWorksOrder.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QCheckBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;

namespace qb {

class ComboBox;
class ListView;
class TextBox;
class clsWorkOrder;
class frmSelectItemListView;

class frmAddWorkOrder : public QDialog {
    Q_OBJECT
public:
    explicit frmAddWorkOrder(QWidget* parent = nullptr);
    ~frmAddWorkOrder() override;

    // Set before Form_Load.
    void setWorkOrder(clsWorkOrder& workOrder) { m_workOrder = &workOrder; }
    bool IsCashCustomer = false;

    void Form_Load();
    void Form_Activate();

    void LoadWorkOrderTypes();
    void LoadBranchList();
    void LoadReportPrinterList();
    void LoadPOSPrinterList();
    void ShowWorkOrder();
    void ApplyStatusLocks();

    void SetTransactionColumns();
    void SetReceiptColumns();
    void LoadTransactions();
    void LoadReceipts();

    void cboWOType_Click();
    void cboBranches_Click();
    void chkQuote_Click();
    void txtQuantity_Change();

    // False when nothing was saved (a figure not a number, or a database failure, each shown).
    bool SaveWorkOrder();
    void SaveExternalItem();
    bool ExternalItemExists();
    void SetItemOnHireMaintenance(const QString& itemCode, bool inMaintenance);

    void btnAccept_Click();
    void btnCancel_Click();
    void btnJobCard_Click();
    void btnBlankJobCard_Click();
    void btnQuotationAccepted_Click();
    void lvJobCards_DblClick();
    bool AuthoriseSupervisor();

    void btnSelectCustomer_Click();
    void btnSupplierSearch_Click();
    void btnSearchItem_Click();
    void btnSelectServiceAgent_Click();
    void LoadInternalItemList(frmSelectItemListView& list);
    void LoadExternalItemList(frmSelectItemListView& list);

    void btnPayment_Click();
    void ProcessPayment();
    void btnReceipt_Click();

    void btnCreditNote_Click();
    void btnDisplay_Click();
    void btnInvoiceA4_Click();
    void btnDisplayJobCard_Click();
    void btnDisplayCurrentJobCard_Click();
    void btnDisplayWorkOrder_Click();
    void btnDisplayQuotation_Click();
    void btnQuotationA4_Click();

    std::int32_t shapeBranchColour() const { return m_branchColour; }
    WorkOrderSettings Settings() const;

    TextBox *txtWONumber, *txtCustomerCode, *txtCustomerDesc, *txtPhone, *txtEmail, *txtItemCode, *txtItemDescription,
        *txtQuantity, *txtSupplierCode, *txtServiceAgent, *txtPlantNumber, *txtOrderNum, *txtQuoteCost;
    ComboBox *cboBranches, *cboWOType, *cboPOSPrinter, *cboReportPrinter;
    QFrame* shapeBranch;
    QDateEdit *dpWODate, *dpDateDue, *dpDateStart, *dpDateEnd;
    QTimeEdit *dpTimeStart, *dpTimeEnd;
    QPlainTextEdit *txtWODescription, *txtComments;
    QCheckBox *chkServiceDue, *chkRepair, *chkQuote, *chkMultipleInvoices;
    QGroupBox *frameAction, *frameInOut, *frameFinancial;
    QLabel *lblItemCodeTo, *lblSupplierDesc, *lblServiceAgentDescription, *lblStatus, *lblCurrentJob,
        *lblMultipleJobCards, *lblProgressDiscount, *lblProgressTax, *lblProgressTotal, *lblInvoiceDiscount,
        *lblInvoiceTax, *lblInvAmount, *lblWOTotal, *lblPaid, *lblDue, *lblPlantNumber;
    ListView *lvJobCards, *lvReceipt;
    QPushButton *btnAccept, *btnCancel, *btnJobCard, *btnQuotationAccepted, *btnBlankJobCard, *btnPayment, *btnReceipt,
        *btnCreditNote, *btnDisplay, *btnInvoiceA4, *btnDisplayQuotation, *btnQuotationA4, *btnDisplayWorkOrder,
        *btnDisplayJobCard, *btnDisplayCurrentJobCard, *btnSelectCustomer, *btnSearchItem, *btnSupplierSearch,
        *btnSelectServiceAgent;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void reject() override;

private:
    void buildControls();
    void connectHandlers();
    void applyChanges(const ControlChanges& changes);
    void applyTypeEffect(const WorkOrderWindowRules::TypeEffect& effect);
    void setBranchColour(std::int32_t colour);
    void selectUserBranch();
    // Runs a handler; an error is shown and the window goes on.
    void guarded(const std::function<void()>& handler);
    bool checkCustomerAndOrder();
    // The external placeholder refused, then the save that numbers a new work order.
    bool saveForHandOver(bool& wasNew);
    void refreshAfterJobCard(bool wasNew);
    void updatePaymentButton(const QString& type);
    void updateQuotationButtons();
    WorkOrderDocumentContext documentContext() const;
    std::int32_t selectedDocumentId() const;
    void showCreditFigures();
    WorkOrderSupplierTexts supplierTexts() const;
    // The invoice guards of the slip and A4 invoice buttons.
    bool invoiceChosen();

    clsWorkOrder* m_workOrder = nullptr;
    std::int32_t m_branchColour = 0;
    bool m_loading = false;
};

} // namespace qb
