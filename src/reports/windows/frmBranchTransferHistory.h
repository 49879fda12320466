#pragma once
// "Branch Transfer History": the transfers of a type to the ticked branches within two days,
// optionally only those that left the user's own branch. Seven rows show the branch list from
// the scroll position; the ticks belong to the branches, not to the rows.

#include "reports/BranchTransferHistory.h"

#include <QDialog>

#include <array>

class QCalendarWidget;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace qb {

class frmBranchTransferHistory : public QDialog {
    Q_OBJECT
public:
    explicit frmBranchTransferHistory(QWidget* parent = nullptr);

    void Form_Load();
    void ShowBranchRows();
    void vScroll1_Change();
    void btnSelectAll_Click();
    void btnSelectNone_Click();
    void chkBranch_MouseUp(int row);
    void btnAccept_Click();
    void btnClose_Click();

    BranchTransferHistory history;

    QLabel* lblTransferTypeH = nullptr;
    QRadioButton* radAll = nullptr;
    QRadioButton* radPermanent = nullptr;
    QRadioButton* radTemporary = nullptr;
    QRadioButton* radMaintenance = nullptr;
    QLabel* lblDateFromH = nullptr;
    QLabel* lblDateToH = nullptr;
    QCalendarWidget* mvDateFrom = nullptr;
    QCalendarWidget* mvDateTo = nullptr;
    QCheckBox* chkOwnBranchOnly = nullptr;
    QLabel* lblBranchHeader = nullptr;
    std::array<QFrame*, BranchTransferHistory::RowCount> ShapeBranch{};
    std::array<QFrame*, BranchTransferHistory::RowCount> ShapeBranchColor{};
    std::array<QLabel*, BranchTransferHistory::RowCount> lblBranchH{};
    std::array<QCheckBox*, BranchTransferHistory::RowCount> chkBranch{};
    QScrollBar* vScroll1 = nullptr;
    QPushButton* btnSelectAll = nullptr;
    QPushButton* btnSelectNone = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void selectAll(bool selected);
};

} // namespace qb
