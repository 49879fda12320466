#pragma once
// The job card of one work order: its charges found and put on it, priced and discounted, and on
// Accept the job card or the quotation saved. The window works on the caller's work order and
// changes it in memory; the caller reads CancelTrans once the window has hidden itself.

#include "workorders/ChargeSearch.h"
#include "workorders/JobCardLines.h"
#include "workorders/JobCardMode.h"
#include "workorders/JobCardSave.h"
#include "workorders/StoreStockSummary.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QTimeEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTreeWidget;

namespace qb {

class TextBox;
class clsItem;
class clsWorkOrder;

class frmJobCard : public QDialog {
    Q_OBJECT
public:
    explicit frmJobCard(QWidget* parent = nullptr);
    ~frmJobCard() override;

    // Must be set before Form_Load.
    void setWorkOrder(clsWorkOrder& workOrder);
    bool CancelTrans = false;
    QString ShiftNumber;
    // The document number of the last invoicing from this window.
    QString InvoiceNumber;

    void Form_Load();
    // The first activation; the window runs it itself when first shown.
    void Form_Activate();
    void ResetJobCardEntry();
    void LoadJobCardLines();
    void LoadQuotationLines();

    void BuildChargeListColumns();
    void BuildLineListColumns();
    void FillSearchModeList();
    void CentreQuantityFrame();
    // The charge list's columns back in their own order.
    void ResetChargeListColumns();
    // The package's figures of the charge, hidden when no charge is offered.
    void SetupInventoryDetails(bool noCharges);
    // The editors below the lines take the line's amount or remark.
    void EditLineAmount(int line);
    void EditLineRemark(int line);
    void cboSearch_Click();
    // Enter in the search box.
    void txtSearch_KeyDown();
    void lvAvailableItems_Click();
    void OfferSelectedCharge(Currency quantity);
    void btnForward_Click();
    void btnBack_Click();
    void btnQtyAccept_Click();
    void btnQtyCancel_Click();
    void txtDiscount_Change();
    // Enter in the amount editor on the current line.
    void txtInclAmount_KeyDown();
    void btnSummary_Click();
    void btnOrders_Click();
    void btnAccept_Click();
    void btnClose_Click();
    // Invoicing of a completed job card, and of the part done of a multi-invoice work order.
    void btnUpdate_Click();
    void btnUpdateJobCard_Click();
    void btnCostCodeZoom_Click();
    void cboUnit_Click();
    // False keeps the focus in the box.
    bool txtServiceInterval_Validate();

    // The payment panels stay hidden: the reset's Cash layout and the change are all that run.
    void cboPaymentType_Click();
    void CalculateChange();
    void txtPaymentReceived_LostFocus();
    void FillPOSPrinterList();
    void FillReportPrinterList();

    // A supervisor signs in for the override; the window's user stays signed in.
    bool AuthoriseSupervisor();
    // The credit check of a customer work order; false refuses the save.
    bool CheckCreditLimit();

    const JobCardModeState& Mode() const { return m_mode; }
    const JobCardLines& Lines() const { return m_lines; }
    const ChargeSearch& Charges() const { return m_search; }
    const StoreStockSummary& Stock() const { return m_stock; }

    QFrame* FrameSales;
    QGroupBox *frameSearch, *FramePastelInvDetails, *frameSelectedItem, *FrameQty, *frameDiscount, *frameInOut,
        *FrameAgentCode, *FrameStore, *FrameOrders, *framePayment, *framePaymentDetails, *framePOSPrint,
        *frameReportPrint;
    QComboBox *cboSearch, *cboUnit, *cboPaymentType, *cboCreditCardType, *cboBankType, *cboPOSPrinter,
        *cboReportPrinter;
    TextBox *txtSearch, *txtOnHand, *txtOnOrder, *txtSold, *txtBalance, *txtInclAmount, *txtRemark, *txtPaymentDue,
        *txtItemQty, *txtItemDiscount, *txtItemDiscountPart, *txtDiscount, *txtDiscountPart, *txtServiceInterval,
        *txtAgentCode, *txtPaymentReceived, *txtChange, *txtOnSalesOrder, *txtOnPurchaseOrder, *txtPaymentNumber1,
        *txtPaymentNumber2;
    QTreeWidget *lvAvailableItems, *lvSelectedItems;
    QTableWidget* fgStoreSummary;
    QLabel *lblMultiStore, *lblPaymentDue, *lblShiftNum, *lblItem, *lblUnit, *lblPaymentNumber1, *lblPaymentNumber2,
        *lblPaymentReceived, *lblChange;
    QDateEdit* dpDateEnd;
    QTimeEdit* dpTimeEnd;
    QCheckBox* chkServiced;
    QPushButton *btnOrders, *btnSummary, *btnForward, *btnBack, *btnQtyAccept, *btnQtyCancel, *btnUpdateJobCard,
        *btnAccept, *btnUpdate, *btnClose, *btnCostCodeZoom, *btnBrowse, *btnPayDetailAccept, *btnPayDetailCancel;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void buildControls();
    void applyMode();
    void showLines();
    void showCharges();
    void showTotal();
    void showStockFigures();
    void showStoreSummary();
    void closeQuantityFrame();
    std::optional<Currency> overallPercentage() const;
    JobCardTotals totals() const;
    bool saveAccepted();

    clsWorkOrder* m_workOrder = nullptr;
    std::unique_ptr<clsItem> m_item;
    JobCardLines m_lines;
    ChargeSearch m_search;
    StoreStockSummary m_stock;
    std::unique_ptr<JobCardSave> m_save;
    JobCardModeState m_mode;
    bool m_activated = false;
};

} // namespace qb
