#pragma once
// The counter window "Arrears Payments": one customer payment spread over the monthly arrears of
// a long-term contract's bookings, tendered and printed as a receipt.

#include "pos/ArrearsAllocation.h"

#include <QDate>
#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace qb {

class CounterTenderPanel;
class TextBox;
class ctlFlexGrid;

class frmPOSArrears : public QDialog {
    Q_OBJECT
public:
    explicit frmPOSArrears(QWidget* parent = nullptr);
    ~frmPOSArrears() override;

    void Form_Load();
    // False when the window closed itself (no open shift).
    bool Form_Activate();
    void btnBrowseContract_Click();
    // The contract picked: its number, customer code and description.
    void ChooseContract(const QString& contract, const QString& customerCode, const QString& customerDescription);
    void cboMonths_Click();
    void fgMonths_ItemClick(int row);
    void fgMonths_DblClick();
    void txtAmount_Change();
    // False keeps the focus in the box.
    bool txtAmount_Validate();
    void txtPaymentReceived_Change();
    bool txtPaymentReceived_Validate();
    void btnAccept_Click();
    void btnReprint_Click();

    void ShowMonths();
    void ShowMonthBookings(int month);
    void ResetTender();
    void EnableEntry(bool enabled);
    void EnableTenderFields(bool enabled);

    int ViewMode() const { return m_viewMode; }
    const ArrearsAllocation& Arrears() const { return m_arrears; }

    TextBox *txtContractNum = nullptr, *txtCustCode = nullptr, *txtCustDesc = nullptr, *txtAmount = nullptr,
            *txtUnallocatedAmount = nullptr, *txtPaymentReceived = nullptr, *txtPaymentDue = nullptr;
    QPushButton *btnBrowseContract = nullptr, *btnAccept = nullptr, *btnReprint = nullptr, *btnClose = nullptr;
    QComboBox* cboMonths = nullptr;
    QFrame *frameLeftPanel = nullptr, *frameBottomPanel = nullptr;
    ctlFlexGrid* fgMonths = nullptr;
    CounterTenderPanel* tender = nullptr;
    QLabel *lblShiftNumber = nullptr, *lblUserName = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void SetMonthsLayout();
    void SetBookingsLayout();
    void FillMonthList();
    void PrintArrearsReceipt();
    // The booking of the grid's selected row in the month of the combo box.
    int selectedBooking() const;

    ArrearsAllocation m_arrears;
    QDate m_paidOn;   // the day of the saved receipt, which a reprint keeps
    int m_viewMode = 0;
    bool m_firstActivation = true;
};

} // namespace qb
