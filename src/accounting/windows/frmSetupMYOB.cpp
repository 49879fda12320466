#include "accounting/windows/frmSetupMYOB.h"

#include "controls/ControlHelpers.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "platform/ui/Prompts.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

frmSetupMYOB::frmSetupMYOB(QWidget* parent) : QDialog(parent)
{
    using namespace codedialog;
    setObjectName(u"frmSetupMYOB"_s);
    setWindowTitle(u"MYOB Interface"_s);
    setWindowIcon(MainWindowIcon());

    lblCompanyPath = label(this, "lblCompanyPath", u"Company Path"_s);
    txtCompanyPath = textBox(this, "txtCompanyPath");
    txtCompanyPath->setMinimumWidth(300);
    btnSearchCompany = button(this, "btnSearchCompany", QString());
    btnSearchCompany->setToolTip(u"Select Company"_s);
    const frmMDIMain* main = MainWindow();
    btnSearchCompany->setIcon(main ? main->ImageListCommon.value(u"Search"_s) : Picture(u"Search"_s));
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    for (QPushButton* b : {btnSearchCompany, btnAccept, btnCancel})
        b->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblCompanyPath, 0, 0);
    grid->addWidget(txtCompanyPath, 0, 1);
    grid->addWidget(btnSearchCompany, 0, 2);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 1, 0, 1, 3);

    txtCompanyPath->onGotFocus = [this] { SelectAllText(*txtCompanyPath); };
    connect(btnSearchCompany, &QPushButton::clicked, this, [this] { btnSearchCompany_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    SetFirstSize(*this, 7200, 1500);
}

void frmSetupMYOB::btnSearchCompany_Click()
{
    ui::FileDialogRequest request;
    request.filter = u"MYOB Data File (*.MYO) |*.MYO"_s;
    request.flags = ui::cdlOFNFileMustExist | ui::cdlOFNPathMustExist | ui::cdlOFNHideReadOnly;
    const QString chosen = ui::prompts().openFile(request);
    if (!chosen.isEmpty())
        txtCompanyPath->setText(chosen);
}

void frmSetupMYOB::btnAccept_Click() { done(QDialog::Accepted); }

void frmSetupMYOB::btnCancel_Click() { done(QDialog::Rejected); }

// Enter presses no button.
void frmSetupMYOB::accept() {}

void frmSetupMYOB::closeEvent(QCloseEvent* event)
{
    event->ignore();
    btnCancel_Click();
}

} // namespace qb
