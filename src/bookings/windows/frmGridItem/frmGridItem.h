#pragma once
// The booking chart: items as rows, the days of four years as columns, each booking line a bar in
// its status colour. One painted grid panel with painted header and row-label strips; nothing is
// a widget per bar, row, line or header. Positions are twips, as everywhere in the chart.

#include "bookings/ChartBars.h"
#include "bookings/ChartGeometry.h"
#include "bookings/ChartRows.h"
#include "bookings/ChartSettings.h"
#include "platform/types/DateTime.h"

#include <QRect>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPainter;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QPlainTextEdit;
class QScrollBar;
class QTimer;

namespace qb {

class MenuArray;
struct ChartMenuTables;
struct MenuCommand;
enum class BookingDocument;
class clsGroupReservation;
class clsReminderParameter;
class clsReservation;
class clsSubhire;
struct SupplierContact;

class frmGridItem : public QWidget {
    Q_OBJECT
public:
    // Loads the window: timers, settings, date range, menus and rights, the item rows, and the
    // loading window whose timer starts the first fill.
    explicit frmGridItem(QWidget* parent = nullptr);
    ~frmGridItem() override;

    // Public operations.
    void LoadItems(std::int16_t pintItemSort);
    void FindBookingOnGrid(std::int32_t plngResNum);
    void JumpToDate(const QDate& date);
    void RefreshGrid();
    void ReloadGrid();
    std::int16_t GridWidth() const { return m_geo.GridWidth(); }
    void setGridWidth(std::int16_t days);
    void setLoggedIn(bool loggedIn);
    // Unloads from code: saves the settings and releases everything (the close box is refused).
    void Unload();
    bool Unloaded() const { return m_unloaded; }

    // Procedures of the chart.
    void DrawBookings();
    void RefreshChangedBookings();
    void LoadBookingBar(std::int32_t bookingNumber);
    void RedrawBookingBars(bool unload);
    // In view as the last redraw found it: its row shown and a day of it among the columns shown.
    bool IsBarInView(std::int32_t bar) const;
    // The bar is no longer drawn until a redraw finds it in view again.
    void UnloadBarLabel(std::int32_t bar);
    void SetVisibleDays(std::int16_t days);
    void ScrollToRow(std::int32_t row);
    void ShowItemSearch();
    void HighlightBooking(std::int32_t bar);

    // The current bar: selection, summary panel and hover tip.
    bool SelectBar(std::int32_t bar);
    void FillCurrentDetails(std::int32_t bar);
    void ClearCurrentDetails();
    void BuildHoverTip(std::int32_t x, std::int32_t bar);
    void PlaceHoverTip(std::int32_t x, std::int32_t bar);
    void RefreshHoverTip();
    void HideTooltip();
    void RemoveBookingBar(std::int32_t bar);
    // The panel's booking and sub-hire views; the options show while the booking has a sub-hire.
    void ShowPanelModeOptions();
    void HidePanelModeOptions();
    // F7: the other view, while the options show.
    void SwitchPanelView();
    void ShowSubhireDetails();
    // The strip naming the current booking's contract.
    void ShowContractStrip();
    void HideContractStrip();
    // The supplier of that code; null when none has it.
    std::shared_ptr<SupplierContact> FindSupplier(const QString& supplierCode) const;
    clsReservation& CurrentReservation() const { return *m_currentReservation; }
    clsGroupReservation& CurrentGroup() const { return *m_currentGroup; }

    // The bar menu and the booking's status changes.
    void ShowBookingMenu(std::int32_t bar);
    void mnuButtonContextStatus_Click(int index);
    bool ChangeBookingStatus(const QString& statusText, std::int32_t bar, const QString& notes);
    bool CheckOdometerReadings(std::int32_t bookingNumber);
    // Tests prepare the menu without popping it up.
    void setBarMenuHeld(bool held) { m_barMenuHeld = held; }
    // The bar menu's general commands, its Contract submenu and the contract's status changes.
    void mnuButtonContext_Click(int index);
    void mnuButtonContextGroupDetails_Click();
    void FillGroupSelectMenu();
    void mnuButtonContextGroupAddSelect_Click(int index);
    void mnuButtonContextGroupStatus_Click(int index);
    void mnuButtonContextDocumentsSupplierStatements_Click();
    void ShowBookingDetails();
    void DeselectBooking();
    // Posting and reversing the booking's invoices.
    void mnuButtonContextUpdate_Click(int index);
    void mnuButtonContextUnupdate_Click(int index);
    void UpdateBookingInvoices(bool noQuestion);
    QString UnupdateBookingInvoice();
    bool IsSubhireInvoiced(std::int32_t subhireNumber) const;

    // The item row menu.
    void mnuItemContext_Click(int index);
    void mnuItemContextBranch_Click(int index);
    // The sync and rights rules of editing the row's item (the sync refusal is shown).
    bool MayEditRowItem();
    // Edits the row's item in the item window and writes what was kept into the row.
    void EditRowItem();
    // Hides the legend's box and check box of that entry; an index outside the legend does nothing.
    void HideLegendEntry(int index);

    // Mouse handling over bars: x and y in twips inside the bar (or the grid panel).
    void lblButton_MouseMove(std::int32_t bar, Qt::MouseButtons buttons, std::int32_t x, std::int32_t y);
    void lblButton_MouseDown(std::int32_t bar, Qt::MouseButton button, std::int32_t x, std::int32_t y);
    void lblButton_MouseUp(std::int32_t bar, Qt::MouseButton button, std::int32_t x, std::int32_t y);
    // Outside the stretch zone: View Details.
    void lblButton_DblClick(std::int32_t bar);
    void frameGrid_MouseMove(Qt::MouseButtons buttons, std::int32_t x, std::int32_t y);
    void frameGrid_MouseDown(Qt::MouseButton button, std::int32_t x, std::int32_t y);
    // The bar under a point of the grid panel (twips); 0 when none.
    std::int32_t BarAt(QPoint twips) const;
    bool ShowsStretchPointer() const { return m_stretchPointer; }
    // A stretch's follow-up: the sub-hire takes the booking's dates and item; a vehicle's
    // insurance quantity and free kilometres follow its charged days.
    void UpdateSubhireFromBooking(std::int32_t subhireNumber, const QString& itemCode, const DateTime& start,
                                  const DateTime& end);
    void UpdateVehicleExtras(Currency chargedDays);
    std::int32_t StretchLabel() const { return m_stretchBar; }

    // Handlers.
    void hScroll1_Change();
    void vScroll1_Change();
    void dpDateStart_Change();
    void dpDateEnd_Change();
    void btnFindBooking_Click();
    void btnRefresh_Click();
    void btnNewReservation_Click();
    void chkLegend_Click(int index);
    void viewOption_Click(ViewOption option);
    void imgAniOpenClose_Click();
    // A press on row label index (0 for the top row on screen).
    void lblDown_MouseDown(std::int32_t index, Qt::MouseButton button);
    void cboTooltipInfo_Click();
    void tmrFirstPopulate_Timer();
    void tmrItemDesc_Timer();
    void tmrRefresh_Timer();
    void mnuFile_Click(int index);
    void mnuSetup_Click(int index);
    void mnuHelp_Click(int index);
    void Form_Activate();
    void PrintScreenshot();
    // The main menus, dispatched by index through their tables.
    void mnuEdit_Click(int index);
    void mnuEditMaintenance_Click(int index);
    void mnuItemProfitLoss_Click();
    void mnuModify_Click(int index);
    void mnuPriceUpdate_Click(int index);
    void mnuProcess_Click(int index);
    void mnuSetupInterfaces_Click(int index);
    QString GetOpenCashierShift() const;
    QString GetOpenInvoiceUserShift() const;
    void MarkSettledContractsPaid();
    void PurgeOrphanCustomerData();
    void RecalculateContainerDeposits();
    // The summary panel's five field labels: the booking's, or the supplier's for a subhire.
    void SetUserFieldCaptions();
    void SetSupplierFieldCaptions();
    void SetInterfaceTicks();
    // After the company set-up was accepted without a restart.
    void CompanySetupAccepted();
    void RebuildBranchMenu();
    // The window's keys ahead of its controls: VB key codes, shift 1 Shift, 2 Ctrl, 4 Alt.
    void Form_KeyDown(int keyCode, int shift);
    void Form_KeyPress(int keyAscii);
    void tmrPause_Timer();
    // The document commands of the bar menu, also run by their Ctrl keys.
    void mnuButtonContextDocumentsDeliveryNote_Click();
    void mnuButtonContextDocumentsRentalAgreement_Click();
    void mnuButtonContextDocumentsInvoice_Click();
    void mnuButtonContextDocumentsGeneralReservation_Click();
    void mnuButtonContextDocumentsConfirmationOfReservation_Click();
    void mnuButtonContextDocumentsConsolidatedInvoice_Click();
    void mnuButtonContextDocumentsDepartGroupStatement_Click();
    void mnuButtonContextDocumentsWordDocumentsDocument_Click(int index);
    void mnuButtonContextDocumentsCustomerStatememts_Click();
    void mnuButtonContextDocumentsFormsDesigner_Click(int index);
    void mnuButtonContextDocumentsAccessPermit_Click();
    void mnuButtonContextDocumentsDepartStatement_Click();
    // The booking document routines by business type, and the custom layouts.
    void ShowVehicleDocument(const QString& title);
    void ShowRoomDocument(const QString& title);
    void ShowStandardDocument(const QString& title);
    void ShowPropertyDocument(const QString& title);
    void ShowStandardInvoice();
    void ShowCustomLayout(const QString& caption, const QString& path);
    void FillDocumentMenus();
    void FillFormsDesignerMenu();
    void FillWordDocumentsMenu();
    // An entry of the Reports menu or of one of its submenus, by the menu's name.
    void mnuReports_Click(const QString& menu, int index);
    // The reports the chart writes itself.
    void WriteNoticedBookingsReport();
    void mnuReportsDuplicates_Click();
    void mnuReportsReadings_Click(int index);
    void WriteInvalidChargeCodesReport();
    void ShowSupplierListing();

    // Settings.
    void LoadGridSettings();
    void ReadRowCount();
    void SaveGridSettings();

    QTimer* tmrFirstPopulate = nullptr;
    QTimer* tmrItemDesc = nullptr;
    QTimer* tmrPause = nullptr;
    QTimer* tmrRefresh = nullptr;

    // What the tests read.
    const ChartGeometry& Geometry() const { return m_geo; }
    const ChartRows& ItemRows() const { return m_rows; }
    const ChartBars& BookingBars() const { return m_bars; }
    ChartLegend& Legend() { return m_legend; }
    std::int32_t CurrentButton() const { return m_currentButton; }
    std::int32_t CurrentItemRow() const { return m_currentItemRow; }
    std::int32_t SelectedBar() const { return m_selectedBar; }
    ViewOption View() const { return m_view; }
    std::int16_t RefreshTicks() const { return m_refreshTicks; }
    bool ItemDescClosing() const { return m_itemDescClosing; }
    // The bars drawn at the last redraw (in view), and of those the ones shown (legend ticked).
    const std::vector<std::int32_t>& DrawnBars() const { return m_drawn; }
    bool BarShown(std::int32_t bar) const;
    QRect BarRect(std::int32_t bar) const;   // twips on the grid panel
    BarCaption BarCaptionOf(std::int32_t bar) const;
    QString RowLabel(std::int32_t i) const;  // label i of the rows on screen
    // Row label i's tip at x twips (a warning icon's, else the item's description) and its caption
    // in the description panel.
    QString RowLabelTip(std::int32_t i, std::int32_t x) const;
    QString ItemDescCaption(std::int32_t i) const;
    // The item pop-up of the current row, shown modally beside its label.
    void ShowItemPopup();
    QString HeaderCaption(std::int32_t k) const;
    std::pair<std::int32_t, std::int32_t> HeaderColours(std::int32_t k) const;   // text, back
    QString CurrentItemText() const;
    MenuArray& Menu(const QString& name) const;
    // The rows shown as last read from the settings, before a load limits them.
    void setRowsWanted(std::int16_t rows) { m_rowsWanted = rows; }
    QString DateStartTip() const;
    QString DateEndTip() const;

    QWidget* frameGrid = nullptr;
    QWidget* frameAcross = nullptr;
    QWidget* frameDown = nullptr;
    QFrame* frameHolderTop = nullptr;
    QFrame* frameHolderBottom = nullptr;
    QFrame* frameItemDesc = nullptr;
    QFrame* frameRefreshing = nullptr;
    QScrollBar* hScroll1 = nullptr;
    QScrollBar* vScroll1 = nullptr;
    QDateEdit* dpDateStart = nullptr;
    QDateEdit* dpDateEnd = nullptr;
    QLineEdit* txtCurrentItem = nullptr;
    QPushButton* btnFindBooking = nullptr;
    QPushButton* btnRefresh = nullptr;
    QPushButton* btnNewReservation = nullptr;
    QPushButton* btnSearchItems = nullptr;
    QPushButton* imgAniOpenClose = nullptr;
    QComboBox* cboTooltipInfo = nullptr;
    QFrame* frameTooltip = nullptr;
    std::array<QCheckBox*, ChartLegend::EntryCount> chkLegend{};
    std::array<QFrame*, ChartLegend::EntryCount> shpLegend{};
    QMenuBar* menuBar = nullptr;

    // The summary panel.
    QFrame* frameCurrentDetails = nullptr;
    QRadioButton* radCurrentReservation = nullptr;
    QRadioButton* radCurrentSubhire = nullptr;
    QPlainTextEdit* txtCurrentButton = nullptr;
    QLineEdit* txtTelephone = nullptr;
    QLineEdit* txtFax = nullptr;
    QLineEdit* txtMobile = nullptr;
    QPlainTextEdit* txtUDF = nullptr;
    std::array<QLabel*, 5> lblUDF{};
    // Invoice, receipt, forfeit, refund, deposit paid, credit note, balance.
    std::array<QLabel*, 7> lblMoney{};
    std::array<QLineEdit*, 7> txtMoney{};
    QFrame* frameLocked = nullptr;
    QLabel* lblGroupLocked = nullptr;
    QLabel* lblGroupDescription = nullptr;
    // The hover tip.
    QFrame* frameTooltipCustomer = nullptr;
    QFrame* frameTooltipDriver = nullptr;
    QLabel* lblToolTipText = nullptr;
    QLabel* lblTooltipStatus = nullptr;
    QLabel* lblCustInv = nullptr;
    QLabel* lblSuppInv = nullptr;
    QLabel* lblChangeOverH = nullptr;
    QLabel* lblChangeOver = nullptr;
    QLabel* lblTooltipDriver1 = nullptr;
    QLabel* lblTooltipDriverLic1 = nullptr;
    QLabel* lblTooltipDriverID1 = nullptr;
    QLabel* lblTooltipDriverPassport1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shown maximised in the main window's work area: its frame no longer follows its content.
    bool m_fillsWorkArea = false;
    void createControls();
    void createMenus();
    void SetupMenusAndCaptions();
    void ShowInterfaceMenus();
    void HideMenusForXero();
    void ApplyMenuRights();
    void FillBranchMenu();
    std::vector<MenuCommand> editCommands();
    std::vector<MenuCommand> editMaintenanceCommands();
    std::vector<MenuCommand> setupCommands();
    std::vector<MenuCommand> interfaceCommands();
    std::vector<MenuCommand> helpCommands();
    std::vector<MenuCommand> modifyCommands();
    std::vector<MenuCommand> priceUpdateCommands();
    std::vector<MenuCommand> processCommands();
    void hideUnbuiltEntries();
    // After the sub-hire's document is un-updated: its commission journal taken back.
    void reverseCommission(clsSubhire& subhire);
    void installKeyPreview();
    // The window sees a key before the control it reached, which gets it too.
    void previewKey(QObject* watched, QKeyEvent& event);
    void createDocumentMenus();
    void createReportMenus();
    void hideUnbuiltReports();
    void applyReportProfile();
    void runBookingDocument(BookingDocument document);
    void showCustomLayoutOf(const QString& title, bool vehicle);
    void CreateGridTimers();
    void ScrollToDate();
    void DrawGrid();
    void ArrangeGridFrames();
    // The grid laid out again for the window's size and what stands above it, bars redrawn.
    void relayOut();
    void setDatePickers();
    ChartBars::Context barContext() const;
    ChartRowsContext rowContext() const;
    ViewOption labelMode() const;
    void createSummaryControls();
    void setFieldCaptions(bool supplierFields);
    void ArrangeUserFields();
    void createBarMenu();
    bool barMenuTargetExists(int entry) const;
    Currency depositKeptPercent() const;
    QString reservationWordLower() const;
    // A save refused as overlapping: the booking and its bar go back as stored; the user may refresh.
    void overlapRefused(std::int32_t bookingNumber);
    void ShowBookingFigures(std::int32_t bar);
    void endStretch(std::int32_t bar, std::int32_t x);
    void restoreStoredSpan(std::int32_t bar);
    void paintGrid(QWidget& panel);
    void DrawBookingBar(QPainter& p, std::int32_t bar);
    void paintHeaders(QWidget& panel);
    void paintRowLabels(QWidget& panel);
    std::int32_t panelWidthTwips() const;
    void setScrollValue(QScrollBar* bar, int value);

    ChartGeometry m_geo;
    ChartRows m_rows;
    ChartBars m_bars;
    ChartLegend m_legend;
    std::unique_ptr<clsReminderParameter> m_reminders;
    std::vector<std::int32_t> m_drawn;
    std::int32_t m_currentButton = 0;
    std::unique_ptr<clsReservation> m_currentReservation;
    std::unique_ptr<clsGroupReservation> m_currentGroup;
    std::int32_t m_stretchBar = 0;       // the bar whose right edge is dragged
    std::int32_t m_stretchWidth = 0;     // its width meanwhile, twips
    bool m_stretchPointer = false;       // the west-east pointer is shown
    bool m_pressOnGrid = false;
    bool m_barMenuHeld = false;
    std::int32_t m_currentItemRow = 0;
    std::int32_t m_selectedBar = 0;
    ViewOption m_view = ViewOption::Code;
    ViewOption m_filterOption = ViewOption::Code;
    std::int16_t m_refreshTicks = 0;
    std::int16_t m_rowsWanted = 12;
    bool m_syncingPickers = false;
    bool m_itemDescClosing = false;
    bool m_fullLoadRunning = false;
    bool m_unloaded = false;
    bool m_loading = true;
    std::vector<std::unique_ptr<MenuArray>> m_menus;
    std::vector<std::pair<QString, std::int32_t>> m_branchEntries;
    std::array<QRadioButton*, 8> m_viewButtons{};
    std::vector<std::int32_t> m_groupAddTags;   // contract number of each Add To Contract entry
    std::shared_ptr<clsSubhire> m_currentSubhire;        // the sub-hire view's, kept between bars
    std::shared_ptr<SupplierContact> m_currentSupplier;  // its supplier; null when none has the code
    std::shared_ptr<ChartMenuTables> m_menuTables;
};

// Opens the chart as a child of the main window (creating it once), as the sign-in and the
// main window's chart command do; installs the chart behind the seams that reach it.
void InstallBookingChart();
// The loaded chart, or null.
frmGridItem* BookingChart();

} // namespace qb
