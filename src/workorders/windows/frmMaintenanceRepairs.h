#pragma once
// Records a supplier work order for one item and lists the item's work orders. Damage mode:
// the item's open damages are chosen and each gets a line with its share of the quoted amount.
// Service mode: one charge is chosen as the service, numbered within the item. The caller sets
// Services and GetItem, loads the window and shows it modally; nothing is read back.

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

namespace qb {

class ListView;
class TextBox;

class frmMaintenanceRepairs : public QDialog {
    Q_OBJECT
public:
    explicit frmMaintenanceRepairs(QWidget* parent = nullptr);

    // Set before the load.
    bool Services = false;
    QString GetItem;
    std::int32_t Code = 0;        // the work order recorded last

    void Form_Load();
    void btnFind_Click();
    void btnRate_Click();
    void btnRecord_Click();
    // A click on a row of the work-order list (1 is the first row).
    void lvwWork_Click(int row);
    void lvwWork_ColumnClick(int column);
    void chkMulti_MouseDown();
    void chkOne_MouseDown();
    void txtSupplier_Change();
    void txtCost_LostFocus();
    void btnCancel_Click();

    // The charge chosen as the service; empty until one is chosen.
    const QString& ChosenRate() const { return m_rateCode; }

    QLabel* lblItem = nullptr;
    QLabel* lblCode = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDesc = nullptr;
    QLabel* lblReg = nullptr;
    QLabel* lblRegi = nullptr;
    QLabel* lblSupplier = nullptr;
    TextBox* txtSupplier = nullptr;
    QPushButton* btnFind = nullptr;
    QFrame* shpSupplier = nullptr;
    QLabel* lblSupplierDesc = nullptr;
    QLabel* lblDueDate = nullptr;
    QDateEdit* dtpDueDate = nullptr;
    QLabel* lblCost = nullptr;
    TextBox* txtCost = nullptr;
    ListView* lvwRepairs = nullptr;
    QCheckBox* chkOne = nullptr;
    QCheckBox* chkMulti = nullptr;
    QTableWidget* grdServices = nullptr;
    QPushButton* btnRate = nullptr;
    QLabel* lblWork = nullptr;
    ListView* lvwWork = nullptr;
    QLabel* lblAll = nullptr;
    QLabel* lblActive = nullptr;
    QLabel* lblHistoric = nullptr;
    QLabel* lblTotal = nullptr;
    TextBox* txtTotal = nullptr;
    QFrame* Shape5 = nullptr;
    QLabel* lblComeBack = nullptr;
    QPushButton* btnRecord = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void ArrangeForMode();
    void SetupServiceGrid();
    void LoadOpenDamages();
    void LoadItemWorkOrders();
    void placeRateButton();

    QString m_rateCode;
};

// What the list hands the work-order update window to open one work order.
struct OneWorkOrderUpdate {
    std::int32_t WorkOrderNum = 0;
    bool Service = false;
    QString SupplierName;
};

// Shows the work-order update window on one work order; while empty, a click only reloads the list.
std::function<void(const OneWorkOrderUpdate& request)>& maintenanceUpdateOneWorkOrder();

// Opens the window on an item, in service mode when `services` is true.
std::function<void(const QString& itemCode, bool services)>& serviceWorkOrders();

void InstallMaintenanceRepairs();

} // namespace qb
