/*
 * Declares a dialog that keeps its payment data in one PayableItems member, while its widgets are
 * public pointers and its event handlers public methods that other code can call directly.
 * Handlers and Show methods share a small state next to that model: the grid view in use, the
 * current item, the last grid mouse button and whether the allocation is valid. Const accessors
 * expose the model and part of this state without letting a caller change it. ShowAccomPayments is
 * the free function that opens the window.
 */
#pragma once
// "Account Payments": a customer's payment against a reservation, a contract's invoiced bookings
// or, for self storage, the customer's open storage bookings, shown one booked item at a time in a
// grid with three views, allocated line by line and tendered.

#include "pos/PayableItems.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>

// Forward declarations are enough because the class holds these widgets by pointer; a source file
// that calls into them needs the full headers.
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace qb {

class TextBox;
class ctlFlexGrid;

class frmPOSAccomPayments : public QDialog {
    Q_OBJECT
public:
    explicit frmPOSAccomPayments(QWidget* parent = nullptr);
    ~frmPOSAccomPayments() override;

    void Form_Load();
    // False when the window closed itself (no open shift).
    bool Form_Activate();
    void radContract_Click();
    void radReservation_Click();
    void btnSearchBrowse_Click();
    void btnItemBack_Click();
    void btnItemForward_Click();
    void btnReset_Click();
    void cboBookings_Click();
    void fgBookings_ItemClick(int row);
    void fgBookings_MouseDown(int button);
    void fgBookings_VScroll();
    void fgBookings_DblClick();
    void mnuDetails_Click();
    void mnuReceipts_Click();
    void txtAllocatedAmount_Change();
    // Returns nothing, so unlike txtPaymentReceived_Validate it cannot tell its caller to keep the
    // focus in the box.
    void txtAllocatedAmount_Validate();
    void txtAllocatedAmount_LostFocus();
    void btnUnallocatedAmountDown_Click();
    void btnUnallocatedAmountUp_Click();
    void btnUnallocatedFunds_Click();
    void cboPaymentType_Click();
    void txtPaymentReceived_Change();
    // False keeps the focus in the box.
    bool txtPaymentReceived_Validate();
    void btnAccept_Click();
    void cmdPrePayments_Click();

    void ApplyBusinessTypeOptions();
    void FormatBookingGrid();
    void LoadAccount();
    void ShowItem(int item);
    // The grid methods come in pairs: ShowItemBookings, ShowBookingCharges and ShowBookingReceipts
    // take the indexes of what to show, while the matching Layout methods take no data.
    void ShowItemBookings(int item);
    void ShowBookingCharges(int item, int booking);
    void ShowBookingReceipts(int item, int booking);
    void LayoutBookingsView();
    void LayoutChargesView();
    void LayoutReceiptsView();
    void FillBookingList(int item);
    void ShowAllocationEditor(int row, int col, const QString& text);
    void SetPaymentControlsEnabled(bool enabled);
    void ClearPaymentControls();
    void ResetWindow();

    // Refers to the dialog's own member, so the reference is valid only while the dialog exists
    // and follows later changes to the model.
    const PayableItems& Model() const { return m_model; }
    std::int32_t GridView() const { return m_gridView; }
    int CurrentItem() const { return m_currentItem; }
    // Also a reference to a member; copy the string if it has to outlive the window.
    const QString& DocumentNumber() const { return m_documentNumber; }

    // The widget pointers start as null, so nothing may use them before the controls have been
    // created.
    QFrame *frameLeftPanel = nullptr, *frameSearch = nullptr, *frameNavigate = nullptr, *frameBottomPanel = nullptr;
    QRadioButton *radContract = nullptr, *radReservation = nullptr;
    QLabel *lblSearchNumber = nullptr, *lblCustCode = nullptr, *lblCustDesc = nullptr, *lblUserName = nullptr,
           *lblShiftNumber = nullptr, *lblItemDescription = nullptr, *lblReservationNumber = nullptr,
           *lblPaymentNumber1 = nullptr, *lblPaymentNumber2 = nullptr;
    TextBox *txtSearchNumber = nullptr, *txtCustCode = nullptr, *txtCustDesc = nullptr, *txtAllocatedAmount = nullptr,
            *txtPaymentNumber1 = nullptr, *txtPaymentNumber2 = nullptr, *txtPaymentReceived = nullptr,
            *txtChange = nullptr, *txtPaymentDue = nullptr, *txtUnallocatedAmount = nullptr;
    QPushButton *btnSearchBrowse = nullptr, *btnItemBack = nullptr, *btnItemForward = nullptr,
                *btnUnallocatedAmountDown = nullptr, *btnUnallocatedAmountUp = nullptr,
                *btnUnallocatedFunds = nullptr, *btnAccept = nullptr, *btnReset = nullptr, *btnClose = nullptr,
                *cmdPrePayments = nullptr;
    QComboBox *cboBookings = nullptr, *cboPaymentType = nullptr, *cboCCType = nullptr, *cboBankType = nullptr;
    QDateEdit* dpPaymentDate = nullptr;
    QCheckBox* chkChange = nullptr;
    ctlFlexGrid* fgBookings = nullptr;
    QMenu* mnuPopup = nullptr;
    QAction *mnuDetails = nullptr, *mnuReceipts = nullptr;

    // Stands in for the pop-up menu in tests; null shows the menu.
    std::function<void(QMenu&)> popupHook;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void chooseMode(QRadioButton* chosen, QRadioButton* other);
    int currentBooking() const;
    // The pointer is to const, so a booking cannot be changed through it.
    const PayableBooking* booking() const;
    Currency amountIn(const TextBox* box) const;
    void setFunds(const FundsBoxes& boxes);
    FundsBoxes funds() const;
    // The amount frmInput returns between min and max, nothing when cancelled.
    std::optional<Currency> askAmount(Currency max, const QString& initial);
    void printSlip();

    PayableItems m_model;
    // Starts as None, which keeps a window that has shown nothing yet distinct from one with a
    // view in its grid.
    std::int32_t m_gridView = gridview::None;
    int m_currentItem = 0;
    bool m_detailedOpenItem = false;
    int m_lastGridButton = 0;
    bool m_allocationValid = true;
    // Starts true so that the first activation can be told from later ones.
    bool m_firstActivation = true;
    QString m_documentNumber;
};

// Opens the window modally.
void ShowAccomPayments(QWidget* parent);

} // namespace qb
