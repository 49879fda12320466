#pragma once
// The contract projected daily income dialog: a report date, a branch (or all), the moment of the
// projection (day start or day end) and a destination. Accept runs the report of that moment and
// shows or prints it; the dialog stays open for another run.

#include <QDialog>

#include <cstdint>

class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qb {

class frmContractDailyIncome : public QDialog {
    Q_OBJECT
public:
    explicit frmContractDailyIncome(QWidget* parent = nullptr);

    // The swatch's colour before a branch is chosen; no branch has it.
    static constexpr std::int32_t NoBranchColour = -2147483638;

    void Form_Load();
    void FillBranchList();
    void FillPrinterList();
    void cboBranch_Click();
    void radToday_Click();
    void radTomorrow_Click();
    void btnAccept_Click();
    void btnCancel_Click();

    // The id the swatch holds: Accept passes it as the branch.
    std::int32_t BranchColour() const { return m_branchColour; }

    QGroupBox* frameSelectDates = nullptr;
    QLabel* lblStartDate = nullptr;
    QDateEdit* dpDateStart = nullptr;
    QRadioButton* radToday = nullptr;
    QRadioButton* radTomorrow = nullptr;
    QGroupBox* frameBranch = nullptr;
    QLabel* lblBranch = nullptr;
    QComboBox* cboBranch = nullptr;
    QFrame* shapeBranch = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
    QGroupBox* frameReportPrint = nullptr;
    QLabel* lblReportPrint = nullptr;
    QComboBox* cboReportPrinter = nullptr;

private:
    void setSwatch(std::int32_t colour);

    std::int32_t m_branchColour = NoBranchColour;
};

} // namespace qb
