#include "packrun/windows/frmInstall.h"

#include "core/cUnzip.h"
#include "core/modStartUp.h"
#include "packrun/PackageInstall.h"
#include "packrun/UpdaterRun.h"
#include "packrun/WizardSteps.h"
#include "packrun/windows/UpdaterWizard.h"
#include "packrun/windows/frmFinish.h"
#include "packrun/windows/frmSfx.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace qb::packrun {

using wizardpage::px;

frmInstall::frmInstall(UpdaterWizard& wizard) : m_wizard(wizard)
{
    wizardpage::setUpPage(*this, "frmInstall");
    wizardpage::addBanner(*this, QStringLiteral("Ready to install Upgrade"));

    frDetails = new QFrame(this);
    frDetails->setObjectName(QStringLiteral("frDetails"));
    frDetails->setGeometry(px(300), px(1500), width() - px(600), px(1500));
    frDetails->setVisible(false);
    Label2 = new QLabel(QStringLiteral("Processing"), frDetails);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(0, 0, frDetails->width(), px(255));
    Progress = new QProgressBar(frDetails);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setGeometry(0, px(360), frDetails->width(), px(330));
    Progress->setTextVisible(false);
    lbFileName = new QLabel(frDetails);
    lbFileName->setObjectName(QStringLiteral("lbFileName"));
    lbFileName->setGeometry(0, px(840), frDetails->width(), px(255));

    cmdBack = wizardpage::rowButton(*this, "cmdBack", QStringLiteral("< &Back"), 0);
    cmdNext = wizardpage::rowButton(*this, "cmdNext", QStringLiteral("&Update"), 1);
    cmdCancel = wizardpage::rowButton(*this, "cmdCancel", QStringLiteral("&Cancel"), 2);
    cmdNext->setDefault(true);
    connect(cmdBack, &QPushButton::clicked, this, &frmInstall::cmdBack_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmInstall::cmdNext_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmInstall::cmdCancel_Click);
}

void frmInstall::cmdBack_Click()
{
    hide();
    m_wizard.welcome().show();
}

void frmInstall::cmdNext_Click()
{
    InstallPackageFiles();
}

void frmInstall::cmdCancel_Click()
{
    LeaveUpdater();
}

void frmInstall::InstallPackageFiles()
{
    if (updater().installing || updater().ended)
        return;
    try {
        frDetails->setVisible(true);
        Progress->setMaximum(updater().package.EntryCount);
        Progress->setMinimum(0);
        InstallHooks hooks;
        hooks.beforeEntry = [this](const QString& name) {
            QCoreApplication::processEvents();
            if (!updater().ended)
                lbFileName->setText(name);
        };
        hooks.afterEntry = [this](int written) { Progress->setValue(written); };
        if (!RunInstallation(hooks))
            return;
        hide();
        m_wizard.finish().show();
    } catch (const UpdaterEnd&) {
        EndUpdater();
    } catch (const std::exception& e) {
        ShowUntrappedError(e);
        EndUpdater();
    }
}

void frmInstall::UnzipArchive(const QString& archive, const QString& folder)
{
    cUnzip unzip;
    unzip.setOverwriteExisting(true);
    unzip.setZipFile(archive);
    unzip.UnzipFolder = folder;
    unzip.setPromptToOverwrite(false);
    unzip.Unzip();
}

} // namespace qb::packrun
