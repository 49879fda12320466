#pragma once
// "Supervisor Shift Cashup": the signed-in supervisor's desk for the user shifts under the
// supervisor shift, listed by till location with their totals and invoice dates; the money
// documents of the selected shift; the users under the supervisor shift; and closing, cancelling
// and re-opening user shifts. Every way out signs the supervisor out, once.

#include "shifts/CashUpPosting.h"
#include "shifts/ImportStatus.h"
#include "shifts/ShiftSupport.h"
#include "shifts/SupervisorUsers.h"
#include "shifts/ShiftWindowState.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace qb {

class clsRate;
class clsTransactionShift;
class ctlFlexGrid;
class ShiftTransactionCommands;

class frmShiftReceipt : public QDialog {
    Q_OBJECT
public:
    explicit frmShiftReceipt(QWidget* parent = nullptr);
    ~frmShiftReceipt() override;

    // Links stray shifts, loads the supervisor shift and fills the lists; database errors reach
    // the caller.
    void Form_Load();
    // Releases the window's objects and signs out; runs once, whichever way the window closes.
    void Form_Unload();

    // Handlers.
    void cboLocation_Click();
    void cboShift_Click();
    void FgShift_SelChange();
    void FgShift_MouseUp(int button, int shift, float x, float y);
    void FgShift_Scroll();
    void dpInvoice_Change(int index);
    void btnClose_Click();
    void mnuLogOff_Click();
    void mnuReportsShiftHistory_Click();
    // The till pay-outs; the shift window stays open.
    void mnuPOSPayouts_Click();
    void btnCloseShift_Click();
    void btnOpenShift_Click();
    void btnOpenSuperShift_Click();
    void btnEditSuperShift_Click();
    void btnSelect_Click();
    void btnUnselect_Click();
    void btnAccept_Click();
    void btnCloseUserFrame_Click();
    void btnCloseStatus_Click();
    void btnShiftCashup_Click();
    void btnCloseImport_Click();
    // The documents the last cash-up of this window posted, as a page.
    void ShowImportedDocuments();
    void btnCheckCustomers_Click();
    void mnuReportsItemsNotLInkedToPastelCode_Click();
    void mnuStockValidationReport_Click();
    void mnuStockVSEvoStockReport_Click();
    void Command1_Click();

    // Procedures other commands of the window call.
    void FillLocationList();
    void FillShiftList(const QString& location);
    void FormatShiftGrid();
    void HighlightShiftRow();
    void FormatTransactionGrid();
    void FillShiftTransactions();
    void LayoutTransactionColumns();
    void ClearTransactionGrid();
    void FillAvailableUsers();
    void FillSelectedUsers();
    void EnableShiftCommands(bool on);
    void EnableSupervisorCommands(bool on);
    void CloseSupervisorShiftIfCashedUp();
    void PlaceShiftEndPickers();
    void StepSupervisorProgress(std::int16_t count);
    // The cash-up's view of the shift list: its rows, the scope option and the selected row.
    CashUpShiftChoice CashUpShifts() const;
    void PrepareImportStatusList(const CashUpShiftChoice& shifts);
    // The import bar sized to the shift's lines, then at 0 while the shift posts and full after.
    void PrepareImportProgress(const QString& shiftNumber);
    void ShowImportProgress(bool shiftDone);
    void ShowShiftImportResult(const CashUpShiftResult& result);
    ctlFlexGrid* FgImportStatus() const { return m_fgImportStatus; }
    const std::vector<CashUpAuditRecord>& CashUpAuditList() const { return m_cashUpAudit; }
    void setCashUpAuditList(std::vector<CashUpAuditRecord> audit) { m_cashUpAudit = std::move(audit); }

    ShiftWindowState& State() { return m_state; }
    Currency ShiftListTotal() const { return m_shiftListTotal; }
    bool ReportCancelRequested = false;

    ctlFlexGrid* FgShift() const { return m_fgShift; }
    ctlFlexGrid* FgHeader() const { return m_fgHeader; }
    ctlFlexGrid* FgUsers() const { return m_fgUsers; }
    ctlFlexGrid* FgSelectedUsers() const { return m_fgSelectedUsers; }
    QMenu* mnuShiftOptions() const { return m_mnuShiftOptions; }
    // The details frame, the transaction menu and their commands.
    ShiftTransactionCommands* TransactionCommands() const { return m_transactionCommands; }

protected:
    void done(int result) override;

private:
    friend class ShiftTransactionCommands;
    friend class ShiftMenuCommands;
    void BuildControls();
    void LoadPrinterChoices();
    void SetStatusLabelColours();
    void LoadShiftEndPickers();
    void SetUserRows(ctlFlexGrid& grid, const std::vector<SupervisorUserRow>& rows);
    void MoveUser(ctlFlexGrid& from, ctlFlexGrid& to);
    void RemoveGridRow(std::int32_t row, ctlFlexGrid& grid);
    void FitGridWidthToColumns(ctlFlexGrid& grid, std::int32_t columns);
    void ShowSupervisorButtons();
    void ReloadShiftList();
    QString SelectedShiftCell(int column) const;
    void SetOpenFlagOfSelectedRow(const QString& flag);
    void SetUserShiftButtons(bool open);

    ShiftTransactionCommands* m_transactionCommands = nullptr;
    ShiftWindowState m_state;
    Currency m_shiftListTotal;
    std::int32_t m_previousTransactionRow = 1;
    std::shared_ptr<clsRate> m_rate;
    std::shared_ptr<clsTransactionShift> m_transactionShift;
    bool m_unloaded = false;
    bool m_signedOut = false;
    // A fill is not entered again: a selection that arrives meanwhile waits for it.
    bool m_filling = false;
    bool m_selectionPending = false;
    std::int32_t m_rightClickRow = -1;
    ProgressValues m_generalProgress;
    ProgressValues m_importProgress;

    QMenuBar* m_menuBar = nullptr;
    QMenu* m_mnuShiftOptions = nullptr;
    QAction* m_mnuCloseShift = nullptr;
    QAction* m_mnuReopenShift = nullptr;
    QAction* m_mnuShiftOptionsRecon = nullptr;
    QComboBox* m_cboLocation = nullptr;
    QComboBox* m_cboShift = nullptr;
    QComboBox* m_cboPrinter = nullptr;
    QLabel* m_lblFgHeader = nullptr;
    QLabel* m_lblUser = nullptr;
    QLabel* m_lblShiftNum = nullptr;
    QLabel* m_lblShiftTotal = nullptr;
    QLabel* m_lblInterface = nullptr;
    ctlFlexGrid* m_fgShift = nullptr;
    ctlFlexGrid* m_fgHeader = nullptr;
    ctlFlexGrid* m_fgUsers = nullptr;
    ctlFlexGrid* m_fgSelectedUsers = nullptr;
    std::array<QDateEdit*, 16> m_dpInvoice{};
    QPushButton* m_btnShiftCashup = nullptr;
    QPushButton* m_btnOpenSuperShift = nullptr;
    QPushButton* m_btnEditSuperShift = nullptr;
    QPushButton* m_btnCloseShift = nullptr;
    QPushButton* m_btnOpenShift = nullptr;
    QPushButton* m_btnClose = nullptr;
    QGroupBox* m_frameSelectUser = nullptr;
    QGroupBox* m_frameImport = nullptr;
    QProgressBar* m_prgSupervisorGeneral = nullptr;
    QProgressBar* m_prgImport = nullptr;
    QRadioButton* m_optBatch = nullptr;
    QRadioButton* m_optSingle = nullptr;
    ctlFlexGrid* m_fgImportStatus = nullptr;
    QPushButton* m_btnCloseImport = nullptr;
    ImportStatusList m_importStatus;
    std::vector<CashUpAuditRecord> m_cashUpAudit;
};

} // namespace qb
