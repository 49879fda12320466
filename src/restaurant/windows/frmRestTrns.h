/*
 * Declares the front end's main window, where four kinds of view share one button grid and one set
 * of handlers. The view buttons and the new-order buttons pass a TableSummary constant to ShowView
 * or NewOrder, so a view is chosen by number rather than by a class of its own. Filling splits in
 * two: tables go through FillTableButtons, while the other three views go through
 * FillOrderButtons. The window owns its TableSummary by value, and outside code can only read it,
 * through Summary().
 */
#pragma once
// "Table Summary": the restaurant and bar front end's home screen for the whole of a shift. One
// button grid shows the tables with their sittings, or the open take-aways, deliveries or bar
// sales of the user's shift; around it the view buttons, the user and the commands.

#include "restaurant/TableSummary.h"
#include "restaurant/collActiveUsers.h"

#include "controls/clsButton.h"

#include <QDialog>
#include <QMap>
#include <QPixmap>
#include <cstdint>
#include <memory>

class QLabel;

namespace qb {

// Names alone are enough here because the header only holds pointers to these classes; code that
// calls their members must include the full headers.
class ctlTSButton;
class ctlTSButtonGrid;

class frmRestTrns : public QDialog {
    Q_OBJECT
public:
    explicit frmRestTrns(QWidget* parent = nullptr);
    ~frmRestTrns() override;

    void Form_Load();
    void Form_Activate();
    void Form_Unload();

    // The four view handlers differ only in the constant they pass, so a change to how views
    // switch belongs in ShowView.
    void btnTableSittings_Click() { ShowView(TableSummary::Tables); }
    void btnTakeAways_Click() { ShowView(TableSummary::TakeAways); }
    void btnDeliveries_Click() { ShowView(TableSummary::Deliveries); }
    void btnBarSales_Click() { ShowView(TableSummary::BarSales); }
    void btnViewToggle_Click();
    void bgTSGrid_ItemClick(std::int16_t index);
    // Starting an order works the same way for the three order kinds; tables have no such handler
    // here.
    void btnNewTakeaway_Click() { NewOrder(TableSummary::TakeAways); }
    void btnNewDelivery_Click() { NewOrder(TableSummary::Deliveries); }
    void btnNewBarSale_Click() { NewOrder(TableSummary::BarSales); }
    void btnTableTransfer_Click();
    void btnShiftReport_Click();
    void btnCashUp_Click();
    void btnLogout_Click();

    // The reference points into the window itself, so it must not be kept after the window is
    // destroyed.
    const TableSummary& Summary() const { return m_summary; }

    // The control pointers start null and are public, so code outside the class can reach and
    // press them directly.
    QWidget* frameMain = nullptr;
    QWidget* frameTop = nullptr;
    ctlTSButton* btnTableSittings = nullptr;
    ctlTSButton* btnTakeAways = nullptr;
    ctlTSButton* btnDeliveries = nullptr;
    ctlTSButton* btnBarSales = nullptr;
    QLabel* imgKestraLogo = nullptr;
    QWidget* frameUserDetails = nullptr;
    QLabel* lblUserName = nullptr;
    QWidget* frameMiddle = nullptr;
    QWidget* frameSittings = nullptr;
    ctlTSButtonGrid* bgTSGrid = nullptr;
    QWidget* frameBottom = nullptr;
    ctlTSButton* btnCashUp = nullptr;
    ctlTSButton* btnShiftReport = nullptr;
    ctlTSButton* btnNewTakeaway = nullptr;
    ctlTSButton* btnNewDelivery = nullptr;
    ctlTSButton* btnNewBarSale = nullptr;
    ctlTSButton* btnViewToggle = nullptr;
    ctlTSButton* btnTableTransfer = nullptr;
    ctlTSButton* btnLogout = nullptr;
    // imgPOSImages: the pictures of the view buttons and of Logout, by key.
    QMap<QString, QPixmap> imgPOSImages;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A request to close hides the window, which ends the restaurant display.
    void closeEvent(QCloseEvent* event) override;

private:
    void InitialiseAppearance();
    void ArrangeControls();
    void LoadActiveSittings();
    void LoadTableNumbers();
    void BuildTableList();
    void ReloadTables();
    std::shared_ptr<collTransactions> LoadShiftOrders(std::int32_t orderType);
    void ShowView(std::int32_t view);
    void FillTableButtons();
    void FillOrderButtons(std::int32_t view);
    // These three names only fix the view number; the work is in FillOrderButtons.
    void FillTakeAwayButtons() { FillOrderButtons(TableSummary::TakeAways); }
    void FillDeliveryButtons() { FillOrderButtons(TableSummary::Deliveries); }
    void FillBarSaleButtons() { FillOrderButtons(TableSummary::BarSales); }
    // All three forward the order alone, so AddOrderButton is not told by its caller which view it
    // serves.
    void AddTakeAwayButton(const clsTransaction& order) { AddOrderButton(order); }
    void AddDeliveryButton(const clsTransaction& order) { AddOrderButton(order); }
    void AddBarSaleButton(const clsTransaction& order) { AddOrderButton(order); }
    void AddOrderButton(const clsTransaction& order);
    // A free table is given by its number, while the two formats for occupied tables take the
    // sitting.
    void FormatFreeTableButton(std::int16_t table, clsButton& button);
    void FormatOwnTableButton(const clsTableSitting& sitting, clsButton& button);
    void FormatOtherTableButton(const clsTableSitting& sitting, clsButton& button);
    const collActiveUsers& GetActiveUsers();
    void RefreshOtherTableCaptions();

    void NewOrder(std::int32_t view);
    void TableButtonPressed(std::int16_t index);
    void OrderButtonPressed(std::int32_t view, std::int16_t index);
    void ShowOrder(const TransactionPtr& order);
    void ShowTableSitting(const TableSittingPtr& sitting);
    void ShowShiftCashUp(bool cashUp);
    ActiveUserPtr SelectTransferUser();
    void TransferSitting(clsTableSitting& sitting, const QString& shiftNumber);
    void SetFreeTablesEnabled(bool enabled);
    // Only the summary's record is changed here; the button grid is not touched by this call.
    void RemoveActiveSitting(std::int16_t table) { m_summary.RemoveActiveSitting(table); }
    ctlTSButton* viewButton(std::int32_t view) const;

    TableSummary m_summary;
    // Starts empty, so it must be filled before it is dereferenced.
    std::shared_ptr<collActiveUsers> m_activeUsers;
    bool m_arranged = false;
};

} // namespace qb
