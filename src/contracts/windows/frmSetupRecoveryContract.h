#pragma once
// A hire contract as a monthly recovery contract: how many months it runs from the first of its
// first month to the end of its last, stored in RecoveryContracts by the contract identifier, and
// how many of them the month-end runs have completed.

#include "contracts/RecoverySchedule.h"

#include <QDialog>

#include <cstdint>
#include <memory>

class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;

namespace qb {

class ListView;
class clsGroupReservation;

class frmSetupRecoveryContract : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupRecoveryContract(QWidget* parent = nullptr);
    ~frmSetupRecoveryContract() override;

    // Set first: loads the contract and the stored schedule.
    void setGroupNumber(std::int32_t number);
    void setCustomerCode(const QString& code);
    void setCustomerDesc(const QString& description);
    void setReadOnly(bool readOnly);
    // The window's copy of the contract, with the dates Accept set on it.
    clsGroupReservation& Contract() { return *m_contract; }
    const DateTime& dateStart() const { return m_schedule.dateStart; }
    const DateTime& dateEnd() const { return m_schedule.dateEnd; }

    void dpDateStart_Change();
    void dpDateEnd_Change();
    void txtMonthsDuration_Change();
    void udMonthsDuration_Change();
    void btnAccept_Click();

    QLabel* lblCustomerCode;
    QLabel* lblCustomerDesc;
    QGroupBox* Frame1;
    QLineEdit* txtMonthsDuration;
    QScrollBar* udMonthsDuration;
    QDateEdit* dpDateStart;
    QDateEdit* dpDateEnd;
    QFrame* shpDateStart;
    QFrame* shpDateEnd;
    QGroupBox* Frame2;
    ListView* lvContractItems;
    QProgressBar* progMonths;
    QLabel* lblProgMonths;
    QPushButton* btnAccept;

private:
    void LoadRecoveryContract(std::int32_t number);
    void SetupItemColumns();
    void SetControlsEnabled(bool enabled);
    // The controls show the schedule's values, without their own change events.
    void showSchedule();

    std::unique_ptr<clsGroupReservation> m_contract;
    RecoverySchedule m_schedule;
};

// Opens the window modally for the hire contract (saved, so that it has a contract identifier)
// and gives the start date it last accepted.
DateTime OpenSetupRecoveryContract(QWidget* parent, std::int32_t groupNumber, const QString& customerCode,
                                   const QString& customerDesc, bool readOnly);

} // namespace qb
