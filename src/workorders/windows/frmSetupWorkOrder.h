#pragma once
// The released work orders of the user's branch, or at a maintenance branch of the workshop,
// filtered by status: searched as the user types, sorted by a header click, added, edited,
// cancelled while still new, and looked up across branches. The chart loads it, shows it modally
// and unloads it once it has hidden itself.

#include "workorders/WorkOrderListSearch.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class ListView;
class TextBox;
class clsWorkOrder;
class collWorkOrder;

class frmSetupWorkOrder : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupWorkOrder(QWidget* parent = nullptr);
    ~frmSetupWorkOrder() override;

    void Form_Load();
    // The branch check of every activation: a user under "All Branches" is told and the window
    // unloads itself.
    void Form_Activate();
    void cboStatus_Click();
    void cboSearchBy_Click();
    void txtSearch_GotFocus();
    void txtSearch_Change();
    // column: 1 for the first.
    void lvContracts_ColumnClick(int column);
    void lvContracts_DblClick();
    void btnAdd_Click();
    void btnEdit_Click();
    void btnDelete_Click();
    void btnBranchLocation_Click();
    void btnClose_Click();

    // The list column the search box searches, 0 for the first.
    std::int16_t SearchColumn() const { return m_searchColumn; }
    // The list as last refreshed.
    collWorkOrder& WorkOrders() { return *m_workOrders; }

    QGroupBox* frameStatus = nullptr;
    QComboBox* cboStatus = nullptr;
    QGroupBox* FrameRadio = nullptr;
    QComboBox* cboSearchBy = nullptr;
    QGroupBox* FrameSearch = nullptr;
    QLabel* lblSearchFor = nullptr;
    TextBox* txtSearch = nullptr;
    ListView* lvContracts = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnBranchLocation = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* Label6 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void RefreshList();
    // The work order of the selected row; null when no row is selected.
    clsWorkOrder* SelectedWorkOrder();
    void showHeaderPictures();
    // A modal window of this one has closed: the window is active again.
    void reactivated();
    // Runs a handler; an error it raises is shown and gives false.
    template <class F> bool guarded(const char* routine, F&& handler);

    std::unique_ptr<collWorkOrder> m_workOrders;
    std::int16_t m_searchColumn = 0;
    ColumnHeaderSort m_headerSort;
};

} // namespace qb
