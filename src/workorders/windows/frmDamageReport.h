#pragma once
// The options of the maintenance listings: period, kind of work order, branch and hire items,
// and the printer; it runs the listing by customer or supplier or by hire item and stays open
// for further runs until Close.

#include <QDialog>

#include <cstdint>
#include <memory>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qb {

class ListView;
class collItems;
class crMaintenanceListing;

class frmDamageReport : public QDialog {
    Q_OBJECT
public:
    explicit frmDamageReport(QWidget* parent = nullptr);
    ~frmDamageReport() override;

    void Form_Load();
    void cboBranch_Click();
    void optAll_Click();
    void optOne_Click();
    void dpDateStart_Change();
    void dpDateEnd_Change();
    void btnAcceptCustomer_Click();
    void btnAcceptItem_Click();
    void btnCancel_Click();

    // The branch chosen last: its Branch.Colour.
    std::int32_t BranchId() const { return m_branchId; }

    QLabel* lblBranch = nullptr;
    QComboBox* cboBranch = nullptr;
    QLabel* shapeBranch = nullptr;
    QGroupBox* fraSelected = nullptr;
    QRadioButton* optAll = nullptr;
    QRadioButton* optOne = nullptr;
    QLabel* lblStartDate = nullptr;
    QDateEdit* dpDateStart = nullptr;
    QLabel* lblEndDate = nullptr;
    QDateEdit* dpDateEnd = nullptr;
    ListView* lvItems = nullptr;
    QGroupBox* fraType = nullptr;
    QRadioButton* radAllWorkOrders = nullptr;
    QRadioButton* radInternalWO = nullptr;
    QRadioButton* radExternalWO = nullptr;
    QRadioButton* radSupplierWO = nullptr;
    QLabel* lblReportPrint = nullptr;
    QComboBox* cboReportPrinter = nullptr;
    QPushButton* btnAcceptCustomer = nullptr;
    QPushButton* btnAcceptItem = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    // The title bar's close hides the window, which ends its modal display.
    void closeEvent(QCloseEvent* event) override;

private:
    void runListing(crMaintenanceListing& listing);

    std::int32_t m_branchId = 0;
    std::shared_ptr<collItems> m_items;
};

// Opens the window modally, as the chart's report menu does.
void OpenDamageReport(QWidget* parent);

} // namespace qb
