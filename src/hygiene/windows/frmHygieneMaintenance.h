#pragma once
// "Hygiene Maintanance", the hygiene service workbench of one branch: the visits due, the next
// visits, the visits out with agents (with their consumables) and the captured visits awaiting
// completion, by site or by item. The branch is the signed-in user's, fixed while the window is
// open; the area and the tab's options filter every list, read afresh at each fill.

#include "hygiene/WorkbenchFilter.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace qb {

class ListView;

class frmHygieneMaintenance : public QDialog {
    Q_OBJECT
public:
    explicit frmHygieneMaintenance(QWidget* parent = nullptr);

    void Form_Load();
    void Form_Activate();
    void ssTab1_Click();
    void cboAreas_Click();
    void btnSearch_Click();
    void tmrBlink_Timer();
    void btnNSInstruction_Click();
    void btnBrowseSiteNumber_Click();
    // Issuing and re-printing service instructions, and the search of earlier ones.
    void btnReorderSites_Click();
    void btnPrintServiceInstruction_Click();
    void PrintServiceInstructions();
    void IssueServiceInstructions();
    void btnRePrintServiceInstruction_Click();
    void btnSearchBatch_Click();
    void btnSearchSI_Click();
    void btnSearchDate_Click();
    void btnRemoveService_Click();
    void btnServiceDueDateChange_Click();
    void btnChangeServiceDate_Click();
    void btnCancelOnService_Click();
    // Instructions and site notes for due visits; capturing slips; completing captured visits.
    void btnServiceInstruction_Click();
    void btnAddConsumables_Click();
    void btnCompleteService_Click();
    void ChooseSearchOption(QRadioButton* option);
    void ReloadCurrentTab();

    void CollectAndFillServiceDue();
    void FillNextServiceList();
    void FillOnServiceList();
    void FillOnServiceConsumablesList();
    void FillUpdateServiceList();

    WorkbenchFilter CurrentFilter() const;
    bool IsAllAreasSelected() const;
    bool HasOverdueServices = false;

    QComboBox* cboBranches = nullptr;
    QFrame* shapeBranch = nullptr;
    QComboBox* cboAreas = nullptr;
    QLineEdit* txtServiceAgent = nullptr;
    QPushButton* btnSearch = nullptr;
    QTabWidget* ssTab1 = nullptr;
    QLabel* lblOverdueService = nullptr;
    QTimer* tmrBlink = nullptr;
    QComboBox* cboPrinter = nullptr;
    QPushButton* btnCancel = nullptr;

    // Service Due
    ListView* lvServiceDue = nullptr;
    QRadioButton* radSitesSelect = nullptr;
    QRadioButton* radItemSelect = nullptr;
    QRadioButton* radReprint = nullptr;
    QRadioButton* radShowAll = nullptr;
    QRadioButton* radShowDay = nullptr;
    QLabel* lblDateSearch2 = nullptr;
    QDateEdit* dpServiceDue = nullptr;
    QGroupBox* frameShowAll = nullptr;
    QGroupBox* frameSearchReprint = nullptr;
    QRadioButton* radSearchBatch = nullptr;
    QRadioButton* radSearchNumber = nullptr;
    QRadioButton* radDate = nullptr;
    QLabel* lblBatchNumber = nullptr;
    QLineEdit* txtBatchNumber = nullptr;
    QPushButton* btnSearchBatch = nullptr;
    QLabel* lblSearchNumber = nullptr;
    QLineEdit* txtSINumber = nullptr;
    QPushButton* btnSearchSI = nullptr;
    QLabel* lblDateSearch = nullptr;
    QDateEdit* dpSearchDate = nullptr;
    QPushButton* btnSearchDate = nullptr;
    QPushButton* btnServiceInstruction = nullptr;
    QPushButton* btnReorderSites = nullptr;
    QPushButton* btnPrintServiceInstruction = nullptr;
    QPushButton* btnRePrintServiceInstruction = nullptr;
    QPushButton* btnRemoveService = nullptr;
    QPushButton* btnServiceDueDateChange = nullptr;
    QDateEdit* dtServiceDueDateChange = nullptr;
    QPushButton* btnSelectAll = nullptr;
    QPushButton* btnSelectNone = nullptr;
    // On Service
    ListView* lvOnService = nullptr;
    QRadioButton* radOSSitesSelect = nullptr;
    QRadioButton* radOSItemSelect = nullptr;
    QRadioButton* radOSDetails = nullptr;
    QRadioButton* radOSConsumables = nullptr;
    QCheckBox* chkOSDateFilter = nullptr;
    QDateEdit* dtOSDateFilter = nullptr;
    QCheckBox* chkOSDriver = nullptr;
    QCheckBox* chkHideCaptured = nullptr;
    QPushButton* btnOSSelectAll = nullptr;
    QPushButton* btnOSSelectNone = nullptr;
    QPushButton* btnAddConsumables = nullptr;
    QPushButton* btnCancelOnService = nullptr;
    QPushButton* btnChangeServiceDate = nullptr;
    QDateEdit* dtChangeDate = nullptr;
    // Update Service
    ListView* lvUpdateService = nullptr;
    QRadioButton* radUSSitesSelect = nullptr;
    QRadioButton* radUSItemSelect = nullptr;
    QPushButton* btnUSSelectAll = nullptr;
    QPushButton* btnUSSelectNone = nullptr;
    QPushButton* btnCompleteService = nullptr;
    // Next Service
    ListView* lvNextService = nullptr;
    QRadioButton* radNSSiteSelect = nullptr;
    QRadioButton* radNSItemSelect = nullptr;
    QRadioButton* radNSShowAll = nullptr;
    QRadioButton* radNSShowDay = nullptr;
    QRadioButton* radNSSite = nullptr;
    QLabel* lblNSDateSelect = nullptr;
    QDateEdit* dpNSServiceDue = nullptr;
    QLineEdit* txtSiteNumber = nullptr;
    QPushButton* btnBrowseSiteNumber = nullptr;
    QPushButton* btnNSInstruction = nullptr;
    QPushButton* btnNSSelectAll = nullptr;
    QPushButton* btnNSSelectNone = nullptr;
    // Service History: kept, never filled
    ListView* lvServiceHistory = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildControls();
    void ConnectHandlers();
    void LoadBranchList();
    void LoadAreaList();
    void FillPrinters();
    void RefreshShownTab();
    void OnServiceRefresh();
    void ShowDueView(bool byItem);
    void ConnectServiceInstructionHandlers();
    void ConnectServiceMoveHandlers();
    void ConnectServiceSlipHandlers();
    template <typename Fill>
    void Guarded(ListView& list, Fill fill);

    std::optional<std::int32_t> m_branchId;  // the signed-in user's, when the branch table has it
    bool m_loading = false;
};

// Creates the window, shows it modally (through its modal hook) and unloads it when it closes.
void ShowHygieneMaintenance(QWidget* parent = nullptr);

} // namespace qb
