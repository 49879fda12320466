#pragma once
// Follow-up of repair work orders: an item and one of its work orders are chosen, its lines shown
// with their costs; the supplier's invoice, the total cost, the completion and the quality of the
// service are entered and saved, lines added or removed, and a completed work order can give rise
// to a come-back. Set Active and DisplayAllWO (or, for one work order, DisplayAllWO false with
// WorkOrderNum and Service), call Form_Load and show it modally.

#include "workorders/RepairUpdateState.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;

namespace qb {

class ListView;
class TextBox;

class frmMaintenanceUpdate : public QDialog {
    Q_OBJECT
public:
    explicit frmMaintenanceUpdate(QWidget* parent = nullptr);

    bool Active = true;
    bool DisplayAllWO = true;
    // One-work-order mode: the work order shown, and whether it records a service.
    std::int32_t WorkOrderNum = 0;
    bool Service = false;

    void Form_Load();
    void ResetWindow();
    void LoadItemCodes();
    void LoadRepairLines(bool loadHeader);

    void cboCode_Click();
    void cboWork_Click();
    void lvwRepairs_ItemClick();
    // Validation of the cost box, then the lines' costs; false when the text is not a number.
    bool txtCost_Leave();
    void txtRemark_Validate();
    void cboServiceQuality_Validate();
    void cmdSaveUpdate_Click();
    // The chosen work order's A4 document on the workstation's report printer.
    void cmdPrint_Click();
    void cmdHeaderDelete_Click();
    void cmdLineDelete_Click();
    void cmdLineInsert_Click();
    void chkComeBack_Click();
    void cmdAccept_Click();
    void cmdClose_Click();
    void cmdCancel_Click();

    std::int32_t shownNumber() const { return m_state.number(); }
    std::int16_t chosenServiceQuality() const { return m_serviceQuality; }
    bool comeBackMode() const { return m_comeBack; }
    const RepairUpdateState& state() const { return m_state; }

    QGroupBox* fraSelect = nullptr;
    QLabel* lblCode = nullptr;
    QComboBox* cboCode = nullptr;
    QLabel* lblWork = nullptr;
    QComboBox* cboWork = nullptr;
    QGroupBox* fraMain = nullptr;
    ListView* lvwRepairs = nullptr;
    QGroupBox* shpSupplier = nullptr;
    QLabel* lblSupplierName = nullptr;
    QLabel* lblSuppName = nullptr;
    QLabel* lblInvoice = nullptr;
    TextBox* txtInvoice = nullptr;
    QLabel* lblInvDate = nullptr;
    QDateEdit* dpInvDate = nullptr;
    QLabel* lblCost = nullptr;
    TextBox* txtCost = nullptr;
    QLabel* lblDateCompleted = nullptr;
    QDateEdit* dtpDateCompleted = nullptr;
    QLabel* lblTimeCompleted = nullptr;
    QTimeEdit* dtpTimeCompleted = nullptr;
    QLabel* lblServiceQuality = nullptr;
    QComboBox* cboServiceQuality = nullptr;
    QLabel* lblRemark = nullptr;
    QPlainTextEdit* txtRemark = nullptr;
    QCheckBox* chkComeBack = nullptr;
    QPushButton* cmdHeaderDelete = nullptr;
    QPushButton* cmdLineDelete = nullptr;
    QPushButton* cmdLineInsert = nullptr;
    QGroupBox* fraComeBack = nullptr;
    ListView* lvwComeBack = nullptr;
    QLabel* lblRemarks = nullptr;
    QPlainTextEdit* txtRemarks = nullptr;
    QLabel* lblDueDate = nullptr;
    QDateEdit* dtpDueDate = nullptr;
    QPushButton* cmdAccept = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdSaveUpdate = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void showWorkOrder(std::int32_t number);
    void setEditing(bool enabled);
    void BillOutstandingLines();
    void RecordSupplierInvoice();
    void OpenLinePanel();
    void ArrangeLinePanel();
    // The open damages of the shown work order's item (not of the item filter, which can be "All").
    void LoadUnrepairedDamages();
    void addPanelRows(const QList<PanelRow>& rows);
    std::int32_t CreateComeBackWorkOrder(const QList<std::int32_t>& damageIds);
    void closeLinePanel();
    int selectedRow() const;

    RepairUpdateState m_state;
    std::int16_t m_serviceQuality = 0;
    bool m_comeBack = false;
    bool m_goOn = true;
    bool m_selectingAgain = false;
};

} // namespace qb
