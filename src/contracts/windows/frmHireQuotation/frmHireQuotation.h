/*
 * Turns events from the Qt widgets and the project's own list and text boxes into calls on one
 * HireQuotationLines object, m_lines, and shows the result back in those same controls. A caller
 * constructs the window, chooses the mode, calls Form_Load, shows it and ends with Form_Unload.
 * Item picks pass through the quantity entry into AddItemLine, and the customer code and category
 * held here belong to the same pricing state. Because handlers share these members, the outcome of
 * one event can depend on those before it.
 */
#pragma once
// The hire quotation window: hire items or point-of-sale charges picked from a list into priced
// lines, for a quoted period and duration (daily, weekly or monthly by QuoteMode), for one
// customer, with line and overall discounts, saved as a numbered quotation. The pricing, totals
// and period rules are HireQuotationLines; this window maps its lists and boxes to them.

#include "contracts/HireQuotationLines.h"
#include "platform/types/Currency.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>

// Only pointers to these types appear below, so names are enough here; a source file that calls a
// control's members has to include its full header.
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qb {

class ListItem;
class ListView;
class TextBox;
class UpDownButtons;
class clsPriceMatricesMaster;
class frmSelectListView;

class frmHireQuotation : public QDialog {
    Q_OBJECT
public:
    // Takes no mode, so a new window starts as daily until its caller changes QuoteMode.
    explicit frmHireQuotation(QWidget* parent = nullptr);
    // Has to be defined in a source file where clsPriceMatricesMaster is complete, because the
    // unique_ptr member deletes one. Defaulting it here would fail to compile wherever only the
    // forward declaration is visible.
    ~frmHireQuotation() override;

    // Set before Form_Load: 0 daily, 1 weekly, 2 monthly.
    std::int32_t QuoteMode = 0;

    // Window events.
    void Form_Load();
    void Form_Activate();
    void Form_Unload();

    // Lists (item set-up, loading and the small procedures over the item list).
    void FillSearchByList();
    void FillPaymentTypeList();
    void FillFilterList();
    void CentreItemDetailsFrame();
    void SetUpSelectedItemsColumns();
    void SetUpAvailableItemsColumns();
    void LoadAvailableItems(int kind);
    void ClearAvailableSelection();
    void ResetAvailableColumnOrder();
    QString GetAvailableSearchKey(int row) const;
    // Static and handed its list, so the same test serves the available and the selected list
    // without touching window state.
    static bool HasSelectedRow(const ListView& list);

    // Search and picks.
    void cboSearch_Click();
    void cboFilter_Click();
    void txtSearch_KeyDown(int keyCode);
    // Returns a row number and, being const, leaves the window's own members alone. Callers have
    // to deal with text that matches nothing, or an empty list, before using the result as a row.
    int FindBestPrefixMatch(const QString& text) const;
    int FindRowByColumn(const QString& text, int column) const;
    void btnBack_Click();
    void btnForward_Click();
    void lvAvailableItems_KeyPress(int keyAscii);
    void lvAvailableItems_DblClick();
    void lvSelectedItems_KeyDown(int keyCode);
    void lvSelectedItems_DblClick();

    // Line entry.
    void BeginLineEntry(Currency quantity);
    void btnQtyAccept_Click();
    void btnQtyCancel_Click();
    void AddSelectedItems();
    // The entry is passed by const reference, so one set of entered values can be applied to
    // several picked rows in turn. The outcome comes back as a value for the caller to examine.
    HireQuotationLines::AddResult AddItemLine(int row, const HireQuotationLines::Entry& entry);
    void RemoveSelectedLine();
    void dpDateStart_Change();
    void dpDateEnd_Change();

    // Amounts, discounts and customer.
    void ShowLineAmountEditor(int row);
    void txtInclAmount_KeyDown(int keyCode);
    bool txtInclAmount_Validate();
    void cboPaymentType_Click();
    void txtPaymentReceived_Change();
    void UpdateChange();
    // Receives the box that changed, so one handler can serve several discount boxes and still
    // tell which holds the new figure.
    void discount_Change(TextBox* box);
    void btnBrowse_Click();
    // The caller supplies the default price. Const does not reach through the unique_ptr, so a
    // lookup may still change the price matrices object itself.
    Currency GetCustomerPrice(const QString& code, Currency defaultPrice) const;

    // Period and duration.
    void dpContractStart_Change();
    void dpContractEnd_Change();
    void chkIsCustomDuration_Click();
    void txtDuration_Change();

    // Totals and saving.
    Currency GetQuotationTotal() const;
    bool CanAcceptQuotation() const;
    // The count is 16 bits wide, so 32767 is the largest value it holds. A wider number is
    // narrowed at the call: 40000 would arrive as -25536, so check the range before converting.
    void ApplyDurationToLines(std::int16_t units);
    void btnAccept_Click();
    void SaveQuotation();

    // New and close.
    void btnNew_Click();
    void btnClose_Click();
    void ResetQuotation();
    void btnRemarks_Click();

    // Stored quotations.
    void btnQuotations_Click();
    void SearchQuotations();
    void LoadSelectedQuotations();
    void FillValidQuotationList(frmSelectListView& picker);

    // Printing.
    void LoadSlipPrinterChoices();
    void LoadReportPrinterChoices();
    void btnQuotationA4_Click();
    void btnDisplayQuotation_Click();
    void PrintQuotationSlip();
    void PrintQuotationSlipGhana();
    void btnCheckAvailability_Click();

    // Zero is the starting value, before any quotation id has been set.
    std::int32_t CurrentQuotationId() const { return m_currentQuotationId; }
    // Refers to the member itself, so a held reference sees later changes and dies with the
    // window; copy the string to keep it longer.
    const QString& PriceCustomerCode() const { return m_priceCustomerCode; }
    const QString& PriceCustomerCategory() const { return m_priceCustomerCategory; }
    // Still readable after the window has closed, as long as the object exists, so a caller can
    // act on it once the modal loop returns.
    bool SignOutOnClose() const { return m_signOutOnClose; }
    // Gives direct write access. Changes made through it bypass the window, so the list and the
    // total shown do not follow by themselves.
    HireQuotationLines& Lines() { return m_lines; }

    // Search group.
    QGroupBox* frameSearch = nullptr;
    // Control pointers start null and must be assigned before any handler uses them. They are
    // plain pointers, so this class's members do not delete the widgets; Qt does that through
    // parent ownership.
    QComboBox* cboSearch = nullptr;
    TextBox* txtSearch = nullptr;
    QComboBox* cboFilter = nullptr;
    ListView* lvAvailableItems = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnForward = nullptr;
    // Lines group.
    QGroupBox* frameSelectedItem = nullptr;
    ListView* lvSelectedItems = nullptr;
    TextBox* txtInclAmount = nullptr;
    // Quantity frame.
    QGroupBox* FrameQty = nullptr;
    QGroupBox* frameDate = nullptr;
    QDateEdit* dpDateStart = nullptr;
    QDateEdit* dpDateEnd = nullptr;
    QLabel* lblDaysHours = nullptr;
    TextBox* txtDaysHours = nullptr;
    UpDownButtons* udDaysHours = nullptr;
    TextBox* txtItemQty = nullptr;
    UpDownButtons* udItemQty = nullptr;
    QLabel* lblItemDiscount = nullptr;
    TextBox* txtItemDiscount = nullptr;
    UpDownButtons* udItemDiscount = nullptr;
    TextBox* txtItemDiscountPart = nullptr;
    UpDownButtons* udtemDiscountPart = nullptr;
    QPushButton* btnQtyAccept = nullptr;
    QPushButton* btnQtyCancel = nullptr;
    // Customer and total group.
    QGroupBox* framePayment = nullptr;
    QLabel* lblPaymentType = nullptr;
    QComboBox* cboPaymentType = nullptr;
    QLabel* lblPaymentNumber1 = nullptr;
    TextBox* txtPaymentNumber1 = nullptr;
    QPushButton* btnBrowse = nullptr;
    QLabel* lblPaymentNumber2 = nullptr;
    TextBox* txtPaymentNumber2 = nullptr;
    QComboBox* cboCreditCardType = nullptr;
    QComboBox* cboBankType = nullptr;
    TextBox* txtTelephone = nullptr;
    QLabel* lblAgentCode = nullptr;
    TextBox* txtAgentCode = nullptr;
    TextBox* txtAgentDescription = nullptr;
    QPushButton* btnSearchAgents = nullptr;
    QLabel* lblOrderNum = nullptr;
    TextBox* txtOrderNum = nullptr;
    QLabel* lblDiscount = nullptr;
    TextBox* txtDiscount = nullptr;
    UpDownButtons* udDiscountPerc = nullptr;
    TextBox* txtDiscountPart = nullptr;
    UpDownButtons* udDiscountPart = nullptr;
    TextBox* txtPaymentDue = nullptr;
    QLabel* lblPaymentReceived = nullptr;
    TextBox* txtPaymentReceived = nullptr;
    QLabel* lblChange = nullptr;
    TextBox* txtChange = nullptr;
    QDateEdit* dpContractStart = nullptr;
    QDateEdit* dpContractEnd = nullptr;
    QGroupBox* fraMonths = nullptr;
    TextBox* txtDuration = nullptr;
    QCheckBox* chkIsCustomDuration = nullptr;
    QLabel* lblMonths = nullptr;
    // Command group.
    QGroupBox* FrameSales = nullptr;
    QPushButton* btnRemarks = nullptr;
    QPlainTextEdit* txtRemarks = nullptr;
    QPushButton* btnEmail = nullptr;
    QPushButton* btnMoveToContract = nullptr;
    QPushButton* btnCheckAvailability = nullptr;
    QPushButton* btnQuotationA4 = nullptr;
    QPushButton* btnDisplayQuotation = nullptr;
    QComboBox* cboPOSPrinter = nullptr;
    QComboBox* cboReportPrinter = nullptr;
    QPushButton* btnQuotations = nullptr;
    // Window buttons and status.
    QPushButton* btnNew = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* lblUserName = nullptr;
    QLabel* lblShiftNum = nullptr;
    QLabel* imgLogo = nullptr;

protected:
    // Qt reports window activation through this event, both when focus arrives and when it leaves.
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Returning true stops the watched control from receiving the event, so keys not handled here
    // must return false or typing in that control breaks.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // QDialog's default key handling calls this for Escape, and its default closeEvent calls it
    // for a visible dialog. Check changes to this or closeEvent against each other.
    void reject() override;

private:
    void buildControls();
    // Without an argument row 0 is requested, so a caller that wants to stay on row 3 has to pass
    // 3.
    void showLines(int selectRow = 0);
    // The total shown and Accept enabled as the lines and customer allow.
    void refreshTotal();
    void setDuration(const QString& text);
    // QDateEdit signals a change when code sets its date as well as when the user does, so writing
    // a period to the boxes can re-enter the date handlers.
    void applyPeriod(const quotation_period::Period& period);
    bool imageLayout() const;
    bool dailyLines() const;
    void unload();
    // Builds a separate row object from the list item, which lets the line rules work without
    // knowing about the list control.
    QuotationAvailableRow availableRow(const ListItem& item) const;
    Currency overallDiscount() const;
    // Qt does not support exceptions leaving an event handler, so work that may throw is best
    // passed in here as the action.
    void runGuarded(const std::function<void()>& action);

    HireQuotationLines m_lines;
    // Null until assigned, and owned by this window alone.
    std::unique_ptr<clsPriceMatricesMaster> m_priceMatrices;
    std::int32_t m_currentQuotationId = 0;
    QString m_priceCustomerCode;
    QString m_priceCustomerCategory;
    bool m_signOutOnClose = false;
    bool m_closeIsCancel = false;
    // Activation can happen many times in one showing, so this has to outlive a single event.
    bool m_activated = false;
    bool m_unloaded = false;
    // Outlives the call that sets it, so it must be cleared on each way out, early returns
    // included.
    bool m_settingPeriod = false;
};

// Loads the window in that mode, shows it modally and unloads it.
void ShowHireQuotation(std::int32_t quoteMode);
// Installs the main window's opener.
void InstallHireQuotationWindow();

} // namespace qb
