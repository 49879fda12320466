#pragma once
// A month and a year, then either the page of outstanding customer balances (OperationType 1) or
// the clearing run of the customer receipt history (2). Set OperationType, call Form_Load and
// Form_Activate (false: the window closed itself), then show it modally.

#include <QDialog>

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

// The warning shown when the signed-in user has no open shift.
QString NoOpenShiftText(const QString& userName);

class frmReportClearCustHistory : public QDialog {
    Q_OBJECT
public:
    explicit frmReportClearCustHistory(QWidget* parent = nullptr);

    void setOperationType(std::int32_t value) { m_operationType = static_cast<std::int16_t>(value); }

    void Form_Load();
    bool Form_Activate();
    void FillReportMonthList();
    void ArrangeOperationLayout();
    void btnAccept_Click();
    void btnClose_Click();

    // The chosen month (1 to 12) and year.
    int ChosenMonth() const;
    int ChosenYear() const;

    QGroupBox* fraMonth;
    QLabel *lblClear, *lblMonth, *lblYear, *lblSort;
    QComboBox *cboMonth, *cboYear, *cboSort;
    QPushButton *btnAccept, *btnClose;

private:
    std::int16_t m_operationType = 0;
};

void ShowReportClearCustHistory(std::int32_t operationType);

} // namespace qb
