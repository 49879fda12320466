#pragma once
// "Arrears Manager": one long-term contract's arrears arrangement, its invoiced and paid bookings
// dragged onto calendar months with an amount each, written by Accept.

#include "contracts/ArrearsArrangement.h"

#include <QDialog>

#include <cstdint>
#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace qb {

class ctlFlexGrid;
class frmInput;

class frmArrearsManager : public QDialog {
    Q_OBJECT
public:
    // Set before Load.
    std::int32_t ContractNum = 0;

    explicit frmArrearsManager(QWidget* parent = nullptr);
    ~frmArrearsManager() override;
    void Load();

    void btnAdd_Click();
    void dpMonth_Validate(bool& cancel);
    void lvBookings_ItemCheck(QTreeWidgetItem* row);
    // The dragged booking (list row index from 0) dropped on the grid's selected month.
    void AllocateBookingToMonth(int booking);
    void fgMonths_DblClick();
    void btnRemove_Click();
    void btnAccept_Click();
    void btnCancel_Click();
    void ShowItem(int item);
    const ArrearsArrangement& Arrangement() const { return m_arrears; }

    QLabel* lblItemCode = nullptr;
    QScrollBar* hscollItems = nullptr;
    QTreeWidget* lvBookings = nullptr;
    QLabel* lblArrears = nullptr;
    ctlFlexGrid* fgMonths = nullptr;
    QDateEdit* dpMonth = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnRemove = nullptr;
    QLineEdit* txtUnallocatedAmount = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitBookingsList();
    void InitMonthsGrid();
    void OpenMonth(int month);
    void FormatMonthsGrid();
    void FormatMonthGrid();
    void ShowMonths();
    void ShowMonthEntries(int month);
    void ShowItemBookings(int item);
    void showUnallocated();
    bool CanRemoveSelection() const;
    void refreshRemove();
    Currency shownAmount(int booking) const;
    int RowAtY(float y) const;

    ArrearsArrangement m_arrears;
    std::unique_ptr<frmInput> m_input;
    int m_currentItem = 0;
    int m_openMonth = -1;
    bool m_monthView = false;
    bool m_settingChecks = false;
};

} // namespace qb
