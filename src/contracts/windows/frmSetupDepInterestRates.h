#pragma once
// The deposit interest rate periods: add a period, change percentages and dates; dates on or
// before the latest contract deposit settlement stay fixed. Accept rewrites the table.

#include "contracts/DepositInterestRateSetup.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;
class QWidget;

namespace qb {

class ctlFlexGrid;

class frmSetupDepInterestRates : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupDepInterestRates(QWidget* parent = nullptr);

    void chkUseDepInterestRates_Click();
    // Makes grid row `row` (from 1) the edit row and places the editors on it.
    void SelectRow(std::int32_t row);
    // Refuses (cancel) a percentage that does not read as a number.
    void cboPercentage_Validate(bool& cancel);
    void dpStartDate_Change();
    void dpEndDate_Change();
    void btnAdd_Click();
    void btnAccept_Click();
    void btnCancel_Click();

    const std::vector<InterestRatePeriod>& Periods() const { return m_periods; }
    std::int16_t EditRow() const { return m_editRow; }
    DateTime LockDate() const { return m_lockDate; }

    QCheckBox* chkUseDepInterestRates = nullptr;
    QGroupBox* frameDepositInterestRates = nullptr;
    QWidget* pictureBackGround = nullptr;
    ctlFlexGrid* flexInterestRates = nullptr;
    QComboBox* cboPercentage = nullptr;
    QDateEdit* dpStartDate = nullptr;
    QDateEdit* dpEndDate = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void fillGrid();
    void setLimits(QDateEdit& picker, const DateLimits& limits);

    std::vector<InterestRatePeriod> m_periods;
    std::int16_t m_editRow = 0;
    DateTime m_lockDate;
    bool m_placing = false;
};

} // namespace qb
