/*
 * Declares the dialog that joins a sale's data to its controls. The charge list, sale lines and
 * stock details are held by value, while the widgets are raw pointers that start null. The opener
 * fills the public fields, then Form_Load runs, and Form_Activate follows at each activation and
 * may close the window. The handlers are ordinary public methods, so code holding the window can
 * drive a sale by calling them and read the result through the const accessors.
 */
#pragma once
// The shop sale window: charges found in the list or scanned, rung up as sale lines with
// quantities and discounts, paid with one tender by a cash or an account customer, saved as one
// money document and printed as a till slip or an A4 tax invoice, which can be printed again
// until the next sale.

#include "pos/ChargeList.h"
#include "pos/InventoryDetails.h"
#include "pos/SaleLines.h"
#include "pos/SaleSlip.h"
#include "pos/SaleTender.h"

#include <QDialog>

#include <cstdint>
#include <memory>

// Declarations are enough here because the class holds only pointers to these widgets; a source
// file that calls into one must include its Qt header.
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTextEdit;
class QTreeWidget;

namespace qb {

class TextBox;
// May stay incomplete because shared_ptr fixes its deleter when it takes ownership; a unique_ptr
// would need the full type wherever it is destroyed.
class clsPriceMatricesMaster;

// There is no slots section, so connections must use member pointers or lambdas; the string-based
// SLOT() form would not find these handlers at run time.
class frmPOSSales : public QDialog {
    Q_OBJECT
public:
    explicit frmPOSSales(QWidget* parent = nullptr);
    ~frmPOSSales() override;

    // Set by the opener before the window loads.
    bool POSFromContract = false;
    // An opener that sets nothing leaves the code empty and both numbers at 0.
    QString CustomerCode;
    std::int32_t BookingNum = 0;
    std::int32_t GroupNumber = 0;

    void Form_Load();
    // Each time the window becomes active: false when it closes itself (no shift, branch conflict).
    bool Form_Activate();
    void Form_Unload();
    void ClearSale();
    void ShowReservationSearch(bool visible);
    void ArrangeInventoryPanel(bool emptyList);
    void CentreQuantityFrame();
    void FillReportPrinterList();
    void FillPOSPrinterList();
    // Adding the first item to an empty, non-editable QComboBox selects it and emits
    // currentIndexChanged, so a connected handler can run while a list is still being filled.
    void FillSearchByList();
    void FillPaymentTypes();
    void FillCreditCardTypes();
    void FillBankTypes();
    void SetupChargeColumns();
    void SetupSaleLineColumns();
    void LoadCharges();
    void ClearChargeSelection();
    // Static because it reads nothing but the list passed in, so it serves the charge list and the
    // sale lines alike.
    static bool HasSelectedRow(const QTreeWidget& list);

    void btnNew_Click();
    void btnClose_Click();
    void btnCashUp_Click();
    void btnPayout_Click();
    void btnACCCreditNote_Click();
    void btnACCPayment_Click();

    // The charge list.
    void cboSearch_Click();
    void txtSearch_KeyDown();
    void lvAvailableItems_Click();
    void lvAvailableItems_DblClick();
    void StartQuantityEntry(Currency quantity);
    void btnForward_Click();

    // Sale lines.
    void btnQtyAccept_Click();
    void btnQtyCancel_Click();
    void AddSelectedCharges();
    // The line index is 16-bit here but selectedLine() returns an int, so a value passed across is
    // narrowed and must not exceed 32767.
    void ShowLineAmountBox(std::int16_t line);
    void ShowLineCostCodeButton(std::int16_t line);
    void ShowLineRemarkButton(std::int16_t line);
    void RemoveSelectedLine();
    void btnRemark_Click();
    void btnRemarkSerialAccept_Click();
    void btnRemarkSerialCancel_Click();
    void lvSelectedItems_DblClick();
    // Enter in the amount box over the selected line; false when the amount was refused.
    bool txtInclAmount_KeyDown();
    void btnSearchLineCostCode_Click();
    void btnBack_Click();
    void btnRemarks_Click();
    void btnCloseRemarks_Click();

    // Totals and tender.
    void txtDiscount_Change();
    void chkApplyServiceCharge_Click();
    void cboPaymentType_Click();
    void txtPaymentReceived_Change();
    void UpdateChange();
    void btnBrowse_Click();
    void btnCBETSelect_Click();
    void btnCustAdditional_Click();
    void btnCustAdditionalAccept_Click();
    void btnCustAdditionalCancel_Click();
    void txtAgentCode_Change();
    void btnCostCodeZoom_Click();
    void btnHeaderCostCode_Click();

    // Completing and printing.
    void btnAccept_Click();
    void btnReprintReceipt_Click();
    // The stock panel.
    void btnSummary_Click();
    void btnOrders_Click();
    void btnLastPrice_Click();

    // Const, so it can be called at any point to get a fresh figure without altering the sale
    // lines held in this object.
    Currency CalculatePaymentDue() const;
    Currency CalculateServiceChargeDue() const;
    // Not const, unlike the two calculations above, so callers should not assume that asking
    // leaves the window as it was.
    bool CanAcceptSale();

    TillRole Role() const { return m_role; }
    // Can be asked only while the object exists; a dialog deleted on close cannot report its own
    // state.
    bool Unloaded() const { return m_unloaded; }
    // The reference is to the live list, not a snapshot: later changes show through it, and it
    // must not outlive the window.
    const ChargeList& Charges() const { return m_charges; }
    const SaleLines& Lines() const { return m_lines; }
    const QString& LastDocumentNum() const { return mstrLastDocumentNum; }
    const QString& LastInvoiceNum() const { return mstrLastInvoiceNum; }
    std::int32_t LastTransactionId() const { return mlngLastTransactionId; }

    QFrame* FrameSales = nullptr;
    QGroupBox *frameSearch = nullptr, *frameSelectedItem = nullptr, *framePayment = nullptr, *FrameQty = nullptr,
              *frameRemarkSerial = nullptr, *frameRemarks = nullptr, *frameCustAdditional = nullptr,
              *frameCashbook = nullptr, *FrameAgentCode = nullptr, *FrameCostCode = nullptr,
              *FramePastelInvDetails = nullptr, *FrameStore = nullptr, *FrameOrders = nullptr;
    QComboBox *cboSearch = nullptr, *cboPaymentType = nullptr, *cboCreditCardType = nullptr, *cboBankType = nullptr,
              *cboReportPrinter = nullptr, *cboPOSPrinter = nullptr;
    // The empty braces null all five txtCustAddress pointers, whose valid indexes are 0 to 4.
    TextBox *txtSearch = nullptr, *txtItemQty = nullptr, *txtItemDiscount = nullptr, *txtItemDiscountPart = nullptr,
            *txtInclAmount = nullptr, *txtRemarkSerial = nullptr, *txtDiscount = nullptr, *txtDiscountPart = nullptr,
            *txtPaymentDue = nullptr, *txtServiceChargeDue = nullptr, *txtPaymentNumber1 = nullptr,
            *txtPaymentNumber2 = nullptr, *txtPaymentReceived = nullptr, *txtChange = nullptr,
            *txtCustomerDescription2 = nullptr, *txtOrderNumber = nullptr, *txtAgentCode = nullptr,
            *txtHeaderCostCode = nullptr, *txtCustCompany = nullptr, *txtCustAddress[5] = {}, *txtCustTaxCode = nullptr,
            *txtSearchNumber2 = nullptr, *txtOnHand = nullptr, *txtOnOrder = nullptr, *txtSold = nullptr,
            *txtBalance = nullptr, *txtOnSalesOrder = nullptr, *txtOnPurchaseOrder = nullptr;
    QTextEdit* txtRemarks = nullptr;
    // QSpinBox holds whole numbers only, so a quantity such as 1.5 cannot pass through one
    // unchanged.
    QSpinBox *udItemQty = nullptr, *udItemDiscount = nullptr, *udtemDiscountPart = nullptr, *udDiscountPerc = nullptr,
             *udDiscountPart = nullptr;
    QTreeWidget *lvAvailableItems = nullptr, *lvSelectedItems = nullptr;
    QTableWidget* fgStoreSummary = nullptr;
    QCheckBox *chkApplyServiceCharge = nullptr, *chkLastStorePrice = nullptr;
    QLabel *lblUserName = nullptr, *lblShiftNum = nullptr, *lblMultiStore = nullptr, *lblPaymentNumber1 = nullptr,
           *lblPaymentNumber2 = nullptr, *lblPaymentReceived = nullptr, *lblChange = nullptr, *lblOvertype = nullptr,
           *lblServiceCharge = nullptr, *lblCBET = nullptr, *lblCBDescription = nullptr, *lblCBAccount = nullptr,
           *lblRSDescription = nullptr, *lblSearchNumber2 = nullptr, *lblLastPrice = nullptr,
           *lblLastPriceDesc = nullptr, *lblLastDate = nullptr, *lblItem = nullptr, *lblDiscount = nullptr,
           *lblItemDiscount = nullptr;
    QPushButton *btnAccept = nullptr, *btnNew = nullptr, *btnReprintReceipt = nullptr, *btnClose = nullptr,
                *btnCashUp = nullptr, *btnPayout = nullptr, *btnACCCreditNote = nullptr, *btnACCPayment = nullptr,
                *btnForward = nullptr, *btnBack = nullptr, *btnQtyAccept = nullptr, *btnQtyCancel = nullptr,
                *btnRemark = nullptr, *btnRemarks = nullptr, *btnCloseRemarks = nullptr,
                *btnRemarkSerialAccept = nullptr, *btnRemarkSerialCancel = nullptr, *btnBrowse = nullptr,
                *btnCustAdditional = nullptr, *btnCustAdditionalAccept = nullptr, *btnCustAdditionalCancel = nullptr,
                *btnCBETSelect = nullptr, *btnCostCodeZoom = nullptr, *btnHeaderCostCode = nullptr,
                *btnSearchLineCostCode = nullptr, *btnSearchBrowse2 = nullptr, *btnSummary = nullptr,
                *btnOrders = nullptr, *btnLastPrice = nullptr;

protected:
    // Qt calls this only for objects on which the filter was installed; returning true stops the
    // event before the watched widget sees it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Qt can send this more than once, since hiding and showing the window repeats it.
    void showEvent(QShowEvent* event) override;
    // The QDialog version turns Enter into a click on the default button and Esc into reject(), so
    // keys not handled here behave that way only if passed on.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // QDialog's own closeEvent calls reject() on a visible dialog, so this and closeEvent must not
    // keep calling each other.
    void reject() override;

private:
    void buildControls();
    void showCharges();
    void showLines();
    void refreshTotals();
    // The parameter hides the tender() method inside a body that keeps this name; reaching the
    // method there needs this->tender().
    void showTenderFields(Tender tender);
    void ShowDefaultCashbookEntryType(Tender tender);
    void ShowInventoryDetails();
    void FillStoreSummary();
    void freezeCompletedSale();
    void printDocuments(bool reprint);
    SaleDocumentTexts documentTexts() const;
    Currency overallPercentage() const;
    Tender tender() const;
    int selectedChargeRow() const;
    int selectedLine() const;
    bool costCodePerLine() const;
    bool packageLinkLive() const;
    bool serviceChargeOn() const;
    SaleSlip saleSlip() const;
    bool closeWindow();

    TillRole m_role = TillRole::FrontDesk;
    // These value members are destroyed before the QDialog base deletes its child widgets, so a
    // handler triggered during that teardown must not touch them.
    ChargeList m_charges;
    SaleLines m_lines;
    InventoryDetails m_inventory;
    // Starts empty, so it must be assigned before it is dereferenced.
    std::shared_ptr<clsPriceMatricesMaster> mobjPriceMatrices;
    QString mstrMatrixCustomerCode;
    QString mstrMatrixCustomerCategory;
    QString mstrLastDocumentNum;
    QString mstrLastInvoiceNum;
    std::int32_t mlngLastTransactionId = 0;
    // Has no initializer here, so its starting value comes from Currency's default constructor.
    Currency mcurLastDiscountPerc;
    bool mblnCorporateCustomer = false;
    bool m_closeIsCancel = false;   // Esc closes the window once the quantity frame has closed
    bool m_loaded = false;
    bool m_unloaded = false;
    // A plain bool suffices because widgets live on the GUI thread, yet a message box runs a
    // nested event loop, so handlers can still be re-entered.
    bool m_saving = false;
};

} // namespace qb
