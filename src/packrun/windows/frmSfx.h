#pragma once
// The welcome page: the product's heading, the package's versions and welcome text.

#include <QWidget>

class QLabel;
class QPushButton;

namespace qb::packrun {

class UpdaterWizard;

class frmSfx : public QWidget {
    Q_OBJECT
public:
    explicit frmSfx(UpdaterWizard& wizard);

    void Form_Load();
    void cmdNext_Click();
    void cmdCancel_Click();

    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* lbWelcome = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    UpdaterWizard& m_wizard;
};

} // namespace qb::packrun
