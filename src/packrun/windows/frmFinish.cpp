#include "packrun/windows/frmFinish.h"

#include "packrun/WizardSteps.h"
#include "packrun/windows/UpdaterWizard.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace qb::packrun {

using wizardpage::px;

frmFinish::frmFinish(UpdaterWizard& /*wizard*/)
{
    wizardpage::setUpPage(*this, "frmFinish");
    wizardpage::addBanner(*this, QStringLiteral("Install Finished"));
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(px(300), px(1200), width() - px(600), height() - px(1200) - px(800));
    lbFinish = new QLabel(Frame1);
    lbFinish->setObjectName(QStringLiteral("lbFinish"));
    lbFinish->setGeometry(Frame1->rect());
    lbFinish->setWordWrap(true);
    lbFinish->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdFinish = wizardpage::rowButton(*this, "cmdFinish", QStringLiteral("&Finish"), 2);
    cmdFinish->setDefault(true);
    connect(cmdFinish, &QPushButton::clicked, this, &frmFinish::cmdFinish_Click);
}

void frmFinish::cmdFinish_Click()
{
    LeaveUpdater();
}

} // namespace qb::packrun
