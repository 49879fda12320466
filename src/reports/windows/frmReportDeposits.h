#pragma once
// "List Deposits": one of the seven contract deposit listings for a branch, written as a page and
// shown in the browser. The window stays open for further listings.

#include "reports/DepositReportPages.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qb {

class frmReportDeposits : public QDialog {
    Q_OBJECT
public:
    enum Option { Raised, Liability, Applied, Refunded, Paid, InvoicedNotApplied, DepletedDeposit, OptionCount };

    explicit frmReportDeposits(QWidget* parent = nullptr);

    void Form_Load();
    void FillBranchList();
    void cboBranches_Click();
    void radOption_Click(int index);
    void chkHistoricData_Click();
    void dpBetweenDateStart_Change();
    void dpBetweenDateEnd_Change();
    void btnAccept_Click();
    void btnCancel_Click();

    int SelectedOption() const;
    DepositReportChoices Choices() const;

    // The chosen branch's id, shown as the swatch's colour.
    std::int32_t BranchId = 0;
    // Set while a page is built (Accept is disabled meanwhile).
    bool Busy = false;

    QGroupBox* frameOptions = nullptr;
    std::array<QRadioButton*, OptionCount> radOption{};
    QGroupBox* frameBetweenDates = nullptr;
    QLabel* lblDateStart = nullptr;
    QDateEdit* dpBetweenDateStart = nullptr;
    QLabel* lblDateEnd = nullptr;
    QDateEdit* dpBetweenDateEnd = nullptr;
    QCheckBox* chkHistoricData = nullptr;
    QLabel* lblBranch = nullptr;
    QFrame* shapeBranch = nullptr;
    QComboBox* cboBranches = nullptr;
    QLabel* lblReportDescription = nullptr;
    QLabel* lblProcessing = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    bool runWriter(int option);
    QDate m_start;
    QDate m_end;
};

} // namespace qb
