#pragma once
// The interest roll window: shows the month the roll covers; Accept rolls it. The caller loads
// it, asks IsRollPossible, shows it modally and unloads it; closing it only hides it.

#include "contracts/clsContractDepIntMgr.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;

namespace qb {

class frmDepositInterestManager : public QDialog {
    Q_OBJECT
public:
    explicit frmDepositInterestManager(QWidget* parent = nullptr);
    ~frmDepositInterestManager() override;

    bool IsRollPossible(QString& reason) const;

    void btnAccept_Click();
    void btnCancel_Click();

    QLabel* lblImportInterestAccruedH = nullptr;
    QLabel* lblInterestRollMonth = nullptr;
    QLabel* lblImportWarning = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<clsContractDepIntMgr> m_manager;
};

} // namespace qb
