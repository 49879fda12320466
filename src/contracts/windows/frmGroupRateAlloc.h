#pragma once
// "Group Additional Cost Allocation Manager": the cost lines of a contract and of its bookings
// side by side, moved between them with the two arrow buttons; Accept saves, Cancel drops it all.

#include "contracts/GroupRateAllocation.h"

#include <QDialog>

#include <array>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace qb {

class ListView;

class frmGroupRateAlloc : public QDialog {
    Q_OBJECT
public:
    explicit frmGroupRateAlloc(QWidget* parent = nullptr);
    ~frmGroupRateAlloc() override;

    std::int32_t GroupNum = 0;
    // Loads the contract of GroupNum and fills the window.
    void Form_Load();
    GroupRateAllocation& Allocation() const { return *m_allocation; }

    void lblChild_Click(int index);
    void btnToChild_Click();
    void btnToGroup_Click();
    void btnAccept_Click();
    void btnCancel_Click();
    void FillGroupRates();
    void ShowGroupTotals();
    void FillChildRates(int position);
    void ShowChildTotals(int position);

    std::vector<QPushButton*> lblChild;
    std::vector<QLabel*> ImageChildLock;
    QLabel* lblGroup = nullptr;
    QLabel* ImageGroupLock = nullptr;
    QFrame* PictureGroupBackground = nullptr;
    QFrame* PictureReservationDetails = nullptr;
    ListView* lvGroupRates = nullptr;
    ListView* lvChildRates = nullptr;
    QLabel* lblRental = nullptr;
    QLabel* lblRoomRentalTotal = nullptr;
    QLabel* lblGroupAddCostsTotal = nullptr;
    QLabel* lblGroupDepositRefundTotal = nullptr;
    QLabel* lblGroupForfeitTotal = nullptr;
    QLabel* lblGroupReceiptTotal = nullptr;
    QLabel* lblGroupCurrentDueTotal = nullptr;
    QLabel* lblResRentalTotal = nullptr;
    QLabel* lblResDepositRefundTotal = nullptr;
    QLabel* lblResDepositForfeitTotal = nullptr;
    QLabel* lblChildAddCostsTotal = nullptr;
    QLabel* lblChildReceiptTotal = nullptr;
    QLabel* lblChildCurrentDueTotal = nullptr;
    QLabel* lblLegendUnupdated = nullptr;
    QLabel* lblLegendUpdated = nullptr;
    QPushButton* btnToGroup = nullptr;
    QPushButton* btnToChild = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void ArrangeChildPanels();
    static void fillRates(ListView& list, class AddCostCollection& costs);
    static std::set<int> selectedRows(const ListView& list);

    std::unique_ptr<GroupRateAllocation> m_allocation;
    QVBoxLayout* m_stack = nullptr;
    QScrollArea* m_scroll = nullptr;
    std::array<QLabel*, 2> m_legend{};
};

// Opens the allocation of the contract's cost lines; the booking chart's bar menu calls it.
void ShowGroupRateAllocation(std::int32_t groupNumber);

} // namespace qb
