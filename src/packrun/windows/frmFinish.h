#pragma once
// The finish page: the package's finish text; Finish cleans up and ends the updater.

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace qb::packrun {

class UpdaterWizard;

class frmFinish : public QWidget {
    Q_OBJECT
public:
    explicit frmFinish(UpdaterWizard& wizard);

    void cmdFinish_Click();

    QFrame* Frame1 = nullptr;
    QLabel* lbFinish = nullptr;
    QPushButton* cmdFinish = nullptr;
};

} // namespace qb::packrun
