#pragma once
// The install page: Update writes the packed files, the progress shown entry by entry.

#include <QWidget>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

namespace qb::packrun {

class UpdaterWizard;

class frmInstall : public QWidget {
    Q_OBJECT
public:
    explicit frmInstall(UpdaterWizard& wizard);

    void cmdBack_Click();
    // Update: the installation, which ends by showing the finish page. Pressed again while it
    // runs, it does nothing.
    void cmdNext_Click();
    void cmdCancel_Click();
    void InstallPackageFiles();
    // Extracts every entry of the archive into the folder, replacing files without asking.
    void UnzipArchive(const QString& archive, const QString& folder);

    QFrame* frDetails = nullptr;
    QProgressBar* Progress = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lbFileName = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    UpdaterWizard& m_wizard;
};

} // namespace qb::packrun
