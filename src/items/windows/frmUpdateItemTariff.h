#pragma once
// "Update Item Tariff": rewrites every numeric tariff's description from the categories its code
// names, one progress step per tariff.

#include <QDialog>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

namespace qb {

class frmUpdateItemTariff : public QDialog {
    Q_OBJECT
public:
    explicit frmUpdateItemTariff(QWidget* parent = nullptr);
    ~frmUpdateItemTariff() override;

    void btnStart_Click();
    void btnClose_Click();

    QLabel* lblUpdate = nullptr;
    QLabel* lblProgress = nullptr;
    QProgressBar* prgSupervisorGeneral = nullptr;
    QPushButton* btnStart = nullptr;
    QPushButton* btnClose = nullptr;
    QFrame* shpBackGround = nullptr;

private:
    void setRunning(bool running);
};

// "Update Item Tariff", shown modally over the parent.
void OpenUpdateItemTariff(QWidget* parent);

} // namespace qb
