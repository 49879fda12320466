#pragma once
// "Branch Transfer Report": the items moved from one branch to another in a period, given as two
// dates or as a month of a year. The window stays open for further reports.

#include "platform/types/DateTime.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace qb {

class frmReportItemTransferByDate : public QDialog {
    Q_OBJECT
public:
    explicit frmReportItemTransferByDate(QWidget* parent = nullptr);

    void Form_Load();
    void LoadBranchLists();
    void radOption_Click(int index);
    void DTPickerStart_Change();
    void DTPickerEnd_Change();
    void cboBranchFrom_Click();
    void cboBranchTo_Click();
    void btnAccept_Click();
    void btnCancel_Click();
    void WriteTransferReport();

    // The branch ids the swatches hold; 0 while no branch is chosen.
    std::int32_t BranchFromId() const { return m_branchFrom; }
    std::int32_t BranchToId() const { return m_branchTo; }

    DateTime ReportStartDate;
    DateTime ReportEndDate;

    std::array<QRadioButton*, 2> radOption{};
    QGroupBox* frameSpecDates = nullptr;
    QLabel* lblDateStart = nullptr;
    QLabel* lblDateEnd = nullptr;
    QDateEdit* DTPickerStart = nullptr;
    QDateEdit* DTPickerEnd = nullptr;
    QGroupBox* FrameByMonth = nullptr;
    QLabel* lblMonth = nullptr;
    QLabel* lblYear = nullptr;
    QComboBox* cboMonth = nullptr;
    QLineEdit* txtYear = nullptr;
    std::array<QToolButton*, 2> udYear{};
    QLabel* lblBranchFrom = nullptr;
    QComboBox* cboBranchFrom = nullptr;
    QFrame* shapeBranchFrom = nullptr;
    QLabel* lblBranchTo = nullptr;
    QComboBox* cboBranchTo = nullptr;
    QFrame* shapeBranchTo = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void setSwatch(QFrame* swatch, std::int32_t& id, int listIndex);

    std::int32_t m_branchFrom = 0;
    std::int32_t m_branchTo = 0;
};

} // namespace qb
