#pragma once
// The touch window in which a waiter builds one restaurant order: the menu as buttons, the lines
// grouped by charge, the selected line's extras and removals, the line actions under the
// company's supervision rules, the kitchen and bar slips, the bill, and Accept, which keeps the
// order open. The window works on the order it is given and leaves it to its caller.

#include "restaurant/OrderLineActions.h"
#include "restaurant/RestaurantOrder.h"
#include "restaurant/collGroupTrnLines.h"
#include "transactions/clsTransaction.h"

#include <QDialog>
#include <QMap>
#include <QPixmap>

#include <cstdint>
#include <memory>

class QLabel;

namespace qb {

class clsCustomer;
class collMenuCategoryList;
class collRates;
class ctlFlexGrid;
class ctlTSButton;
class ctlTSButtonGrid;
class ctlTSFlexGrid;
class frmRestSetPayment;

class frmRestTrn : public QDialog, public BillGridSink {
    Q_OBJECT
public:
    explicit frmRestTrn(QWidget* parent = nullptr);
    ~frmRestTrn() override;

    // A settled order's bill and receipt, read back from the database.
    void PrintBillAndReceipt(std::int32_t transactionId);
    // The order, kept by reference; set before loading.
    void setTransaction(const TransactionPtr& order) { mobjTransaction = order; }

    void Form_Load();
    void Form_Activate();
    void Form_Unload();

    // Handlers.
    void fgGroups_SelectionChanged();
    void fgPreparations_MouseDown(float y);
    void btnScrollUp_Click();
    void btnScrollDown_Click();
    void btnAddItem_Click();
    void btnBrowseComponent_Click();
    void btnAddComponent_Click();
    void btnSubComponent_Click();
    void btnNextTransactionLine_Click();
    void btnPreviousTransactionLine_Click();
    void bgItems_ItemClick(std::int16_t index);
    void btnDelete_Click();
    void btnNoCharge_Click();
    void btnNoChargeAll_Click();
    void btnDiscount_Click();
    void btnPrintBill_Click();
    void btnAccept_Click();
    void btnPrintKitchen_Click() { SendToKitchenOrBar(false); }
    void btnPrintBar_Click() { SendToKitchenOrBar(true); }
    void btnPrintGroup_Click();
    void btnDrawer_Click();
    void btnPaymentMethod_Click();
    void btnCashUp_Click();

    // The grid of line groups and the total, as the line actions tell them what changed.
    void AddGroup(int group) override;
    void RefreshGroup(int group) override;
    void RemoveGroup(int group) override;
    void RemoveTransactionLine(int group) override;
    void RefreshOrderTotal() override;

    // Read by tests and the journey.
    std::int32_t EntryMode() const { return m_state.EntryMode; }
    std::int32_t MenuLevel() const { return m_state.MenuLevel; }
    std::int32_t ComponentOperator() const { return m_state.ComponentOperator; }
    std::int16_t SelectedPreparation() const { return static_cast<std::int16_t>(m_state.SelectedPreparation); }
    const collGroupTrnLines& Groups() const { return mobjGroupTrnLines; }

    QWidget* picMain = nullptr;
    QWidget* picTop = nullptr;
    QWidget* picBottom = nullptr;
    QWidget* picCenterLeft = nullptr;
    QWidget* picCenterCenter = nullptr;
    QWidget* picCenterRight = nullptr;
    QWidget* picTransactionLines = nullptr;
    QWidget* frameOrderType = nullptr;
    QLabel* lblOrderNumber = nullptr;
    QLabel* lblOrderDescription = nullptr;
    QLabel* imgOrder = nullptr;
    ctlTSButton* btnAddItem = nullptr;
    ctlTSButton* btnBrowseComponent = nullptr;
    ctlTSButton* btnAddComponent = nullptr;
    ctlTSButton* btnSubComponent = nullptr;
    ctlTSButtonGrid* bgItems = nullptr;
    ctlTSFlexGrid* fgGroups = nullptr;
    ctlTSButton* btnScrollUp = nullptr;
    ctlTSButton* btnScrollDown = nullptr;
    ctlTSButton* btnDelete = nullptr;
    ctlTSButton* btnNoCharge = nullptr;
    ctlTSButton* btnNoChargeAll = nullptr;
    QLabel* lblTotal = nullptr;
    QWidget* picTransactionLine = nullptr;
    QWidget* picTransactionLineHeader = nullptr;
    QLabel* lblTransactionLineDescription = nullptr;
    QLabel* lblTransactionLineInclAmount = nullptr;
    ctlFlexGrid* fgPreparations = nullptr;
    QWidget* picTransactionLineFooter = nullptr;
    QWidget* picTransactionLinesScroll = nullptr;
    QLabel* lblTransactionLinesScroll = nullptr;
    QLabel* lblTransactionLinesScrollProgress = nullptr;
    ctlTSButton* btnPreviousTransactionLine = nullptr;
    ctlTSButton* btnNextTransactionLine = nullptr;
    ctlTSButton* btnAccept = nullptr;
    ctlTSButton* btnPaymentMethod = nullptr;
    ctlTSButton* btnDiscount = nullptr;
    ctlTSButton* btnPrintKitchen = nullptr;
    ctlTSButton* btnPrintBar = nullptr;
    ctlTSButton* btnPrintGroup = nullptr;
    ctlTSButton* btnPrintBill = nullptr;
    ctlTSButton* btnDrawer = nullptr;
    ctlTSButton* btnCashUp = nullptr;
    // The order-type pictures, by key.
    QMap<QString, QPixmap> imgPOSImages;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The close box hides the window without saving; the caller unloads it.
    void closeEvent(QCloseEvent* event) override;

private:
    void ReadChangedOrder();
    void LoadOrderLines();
    void LoadCustomer();
    void RefreshLineButtons();
    void RefreshScrollIndicator();
    void MarkGroupsPrinted(const collGroupTrnLines& groups);
    void SendToKitchenOrBar(bool bar);
    void showComponentOperator();
    // Saves the order and shows the number a new order got.
    void SaveOrder();
    bool AuthoriseSupervisor();
    void PrintTheBill();
    OrderLineActions Actions();

    // Settling.
    void ShowPaymentWindow(frmRestSetPayment& payment);
    void SettleOrder();
    // The line groups again from the order's lines, after a settlement put them back.
    void RegroupOrderLines();

    // Header, style and layout.
    void ApplyWindowStyle();
    void ShowOrderHeader();
    void RefreshOrderDisplay();
    void LayoutOrderWindow();
    void ShowTenderCaption();
    void SelectGroupLine(std::int16_t line);
    void SelectPreparationRow(std::int16_t row);

    // Menu buttons.
    void LoadMenuCategoryButtons();
    void LoadMenuItemButtons(const QString& categoryCode);
    void EnterItemMode();
    void EnterComponentMode();

    // Line panel.
    TransactionLinesPtr GetSelectedGroup() const;
    TransactionLinePtr GetSelectedTransactionLine() const;
    void ShowTransactionLine(const clsTransactionLine& line);
    void FillPreparationGrid(const collPreparations& preparations);
    std::int16_t GetPreparationRowAt(float y) const;
    void SetPreparationRowColour(std::int16_t row, std::int32_t colour);
    void SetPreparationRowFont(std::int16_t row, bool italic, bool bold);
    void SetUpPreparationGrid();

    TransactionPtr mobjTransaction;
    collGroupTrnLines mobjGroupTrnLines;
    std::shared_ptr<collMenuCategoryList> mobjMenuCategoryList;
    std::shared_ptr<collRates> mobjMenuItems;
    std::shared_ptr<clsCustomer> mobjCustomer;
    // The account receipt the payment window built, kept for the settlement.
    TransactionPtr mobjReceiptTransaction;
    // Entry mode, menu level, component operator and the highlighted preparation row.
    RestaurantOrder m_state;
};

} // namespace qb
