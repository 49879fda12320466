#pragma once
// "Recurring Billing": a period's running contract lines in four tabs, one per billing kind, each
// with a check box per row, and the daily-duration run that moves the first tab's contracts on.
// The lists and the run work on MonthEndState; the window maps its boxes onto it.

#include "contracts/MonthEnd/MonthEndBankExport.h"
#include "contracts/MonthEnd/MonthEndRuns.h"
#include "contracts/MonthEnd/MonthEndState.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

namespace qb {

class ListView;
class ListItem;
class TabbedDialog;
class TextBox;

class frmMonthEnd : public QDialog {
    Q_OBJECT
public:
    explicit frmMonthEnd(QWidget* parent = nullptr);
    ~frmMonthEnd() override;

    MonthEndState& State() { return m_state; }

    void Form_Load();
    void Form_Activate();
    void RefreshCurrentTab();
    void txtCurrentDay_Change();
    void cboCurrentMonth_Click();
    void txtCurrentYear_Change();
    void cboBranches_Click();
    void ssTab1_Click();
    void btnContract_Click();
    void lvMonthlyCustomers_ItemCheck(ListItem* item);
    void lvFixedContracts_ColumnClick(int heading);
    void lvMonthlyCustomers_ColumnClick(int heading);
    void chkMonthShowplant_Click();
    void btnClose_Click();
    // The daily-duration run: single access, the options, the month-end lock, the increment.
    void btnUpdateSelectedFixed_Click();
    // The billing runs: monthly contracts, returned split-period contracts, recovery contracts.
    void btnUpdateSelectedMonthly_Click();
    void btnUpdateSelectedSplitPeriod_Click();
    void btnUpdateRecoveryContracts_Click();
    // The bank payment file of the current tab's payments.
    void btnElectronicTenants_Click();
    void btnElectronicSuppliers_Click();
    void ExportElectronicPayments();
    QString ChooseEftFile();
    bool ExportForTenants = false;
    std::vector<ElectronicPaymentEntry> ElectronicPaymentEntries;

    void LoadFixedContractList();
    void LoadSplitPeriodContractList();
    void LoadMonthlyContractList();
    void LoadRecoveryContractList();
    // The lists' rows from the lines the loaders read, every row ticked, and their column widths.
    void FillFixedContractList();
    void FillSplitPeriodList();
    void SizeFixedContractColumns();
    void SizeSplitPeriodColumns();
    void SizeMonthlyCustomerColumns();
    void FillBranchCombo();
    bool IsMonthlyBookingSelected(std::int32_t bookingNumber) const;
    bool IsSplitPeriodBookingSelected(std::int32_t bookingNumber) const;

    // The branch the lists are for (the swatch's colour); 0 while none is chosen.
    std::int32_t BranchId() const { return m_branchId; }

    QLabel* lblBranch = nullptr;
    QComboBox* cboBranches = nullptr;
    QFrame* shapeBranch = nullptr;
    QLabel* lblCurrentDayH = nullptr;
    TextBox* txtCurrentDay = nullptr;
    QWidget* UpDown2 = nullptr;
    QLabel* lblCurrentMonthH = nullptr;
    QComboBox* cboCurrentMonth = nullptr;
    QLabel* lblCurrentYearH = nullptr;
    TextBox* txtCurrentYear = nullptr;
    QWidget* UpDown1 = nullptr;
    QFrame* framePrint = nullptr;
    QLabel* lblPrint = nullptr;
    QComboBox* cboPrinter = nullptr;
    QCheckBox* chkSuppress = nullptr;
    QPushButton* btnElectronicTenants = nullptr;
    QPushButton* btnElectronicSuppliers = nullptr;
    QFrame* frameUpdateStatus = nullptr;
    QFrame* shpTransferStatusBG = nullptr;
    QFrame* frameStatusBar = nullptr;
    QLabel* lblTransferStatusPercEmpty = nullptr;
    QLabel* lblTransferStatusPercFull = nullptr;
    QLabel* lblUpdateMessage = nullptr;
    QTimer* timerUpdatePause = nullptr;
    TabbedDialog* ssTab1 = nullptr;
    QPushButton* btnClose = nullptr;

    QFrame* frameTabFixedContract = nullptr;
    ListView* lvFixedContracts = nullptr;
    QPushButton* btnUpdateSelectedFixed = nullptr;
    QPushButton* btnSelectAllFixedContracts = nullptr;
    QPushButton* btnSelectNoneFixedContracts = nullptr;

    QFrame* frameTabSplitPeriodContracts = nullptr;
    ListView* lvSplitPeriodContracts = nullptr;
    QPushButton* btnUpdateSelectedSplitPeriod = nullptr;
    QPushButton* btnSelectAllSplitPeriodContracts = nullptr;
    QPushButton* btnSelectNoneSplitPeriodContracts = nullptr;

    QFrame* frameTabMonthlyCustomers = nullptr;
    QLabel* lblMonthlyCustomers = nullptr;
    ListView* lvMonthlyCustomers = nullptr;
    QPushButton* btnUpdateSelectedMonthly = nullptr;
    QCheckBox* chkMonthlyFixedPriceIncrease = nullptr;
    QCheckBox* chkMonthShowplant = nullptr;
    QPushButton* btnContract = nullptr;
    QPushButton* btnSelectAllMonthlyContracts = nullptr;
    QPushButton* btnSelectNoneMonthlyContracts = nullptr;

    QFrame* frameTabRecoveryBilling = nullptr;
    ListView* lvRecoveryContracts = nullptr;
    QPushButton* btnUpdateRecoveryContracts = nullptr;
    QPushButton* btnSelectAllRecoveryContracts = nullptr;
    QPushButton* btnSelectNoneRecoveryContracts = nullptr;

    bool ReloadFixedList = false;
    bool ReloadSplitPeriodList = false;
    bool ReloadMonthlyList = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildTabs();
    void monthlyHeadings();
    void syncState();
    void setProgress(int done, int total);
    void repaintPause();
    static void checkAll(ListView* list, bool checked);
    static QSet<std::int32_t> checkedBookings(const ListView* list);
    // Checks the signed-in user's shift; says so and answers false when it is not open.
    bool userShiftOpen();
    // The options dialog and the pre-update list; false when the user goes no further.
    // The options, then the month-end lock (taken: lockTaken set), then the pre-update list;
    // true when the run is to go on.
    bool askRunOptions(bool monthly, bool& lockTaken);
    // Waits for the month-end lock as the increments do; true when this run holds it.
    bool waitForRunLock();
    MonthEndRunHooks runHooks(QString& missingDesigner);
    void showRunEnd(const QString& missingDesigner);

    MonthEndState m_state;
    std::int32_t m_branchId = 0;
    bool m_loaded = false;
    bool m_propagating = false;
};

// Installs the booking chart's "Recurring Billing" opener.
void InstallMonthEndWindow();

} // namespace qb
