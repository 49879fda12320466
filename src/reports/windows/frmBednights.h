#pragma once
// The occupancy report window: a period, the items (all, or those ticked) and the booking statuses
// to count. Accept shows the bednights or unitnights report, or for vehicle hire the fleet
// activity report, in the report viewer; the window stays open for another run.

#include "items/collItems.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qb {

class ListView;

class frmBednights : public QDialog {
    Q_OBJECT
public:
    explicit frmBednights(QWidget* parent = nullptr);

    void Form_Load();
    void btnAccept_Click();
    void btnClose_Click();
    void radOne_Click();
    void radMany_Click();
    void dpDateStart_Change();
    void dpDateEnd_Change();
    // The ticked statuses as the inside of an IN list ("'C', 'A'"); empty when none is ticked.
    QString GetStatusFilter() const;

    static constexpr int LegendLines = 8;
    QGroupBox* frameMain = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* radBed = nullptr;
    QRadioButton* radUnit = nullptr;
    QGroupBox* frameStatus = nullptr;
    std::array<QCheckBox*, LegendLines> chkLegend{};
    std::array<QFrame*, LegendLines> shpLegend{};
    std::array<QLabel*, LegendLines> lblLegend{};
    QGroupBox* frameSelected = nullptr;
    QRadioButton* radOne = nullptr;
    QRadioButton* radMany = nullptr;
    ListView* lvItems = nullptr;
    QLabel* lblStartDate = nullptr;
    QDateEdit* dpDateStart = nullptr;
    QLabel* lblEndDate = nullptr;
    QDateEdit* dpDateEnd = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void SetupWindow();
    void showLine(int line, int statusIndex);
    void RunBednightsReport();
    void RunFleetActivityReport();
    collItems tickedItems() const;

    collItems m_items;
    // The status table entry each line carries; -1 for a hidden line.
    std::array<int, LegendLines> m_lineStatus{};
};

} // namespace qb
