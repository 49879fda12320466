/*
 * Shows one branch with its city and country locked, and lets the user change a single flag. The
 * colour is the branch's key: setBranchColour stores it and fills the controls, ShowModal runs the
 * window, and Accept saves the tick under that stored colour. Set the colour before showing, then
 * read Accept() once the window has closed.
 */
#include "core/windows/frmAddBranchSync.h"

#include "controls/ModalHook.h"
#include "platform/system/Globals.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/BranchRecord.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

namespace {
const globals::ResetRegistrar reset([] { modalHook<frmAddBranchSync>() = nullptr; });
}

frmAddBranchSync::frmAddBranchSync(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAddBranchSync"_s);
    setWindowTitle(u"Branch Synchronization"_s);
    setModal(true);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());
    txtCity = textBox(this, "txtCity");
    txtCountry = textBox(this, "txtCountry");
    txtCity->setLocked(true);
    txtCountry->setLocked(true);
    chkLinkToSync = check(this, "chkLinkToSync", u"Synchronization To External Master Database"_s);
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    // Qt makes a dialog's push buttons auto-default, so Enter in a field would press one of them;
    // with both off, it neither saves nor closes.
    btnAccept->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label(this, "lblCity", u"City"_s), 0, 0);
    grid->addWidget(txtCity, 0, 1);
    grid->addWidget(label(this, "lblCountry", u"Branch"_s), 1, 0);
    grid->addWidget(txtCountry, 1, 1);
    grid->addWidget(chkLinkToSync, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 3, 0, 1, 2);

    connect(btnAccept, &QPushButton::clicked, this, &frmAddBranchSync::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmAddBranchSync::btnCancel_Click);
    SetFirstSize(*this, 5505, 2400);
}

void frmAddBranchSync::setBranchColour(std::int32_t colour)
{
    // Cleared before the early returns, so a reused window cannot report its previous save, even
    // for colour 0.
    m_accept = false;
    m_branchColour = colour;
    if (colour == 0)
        return;
    setWindowTitle(u"Edit Branch"_s);
    const std::optional<BranchRecord> branch = LoadBranch(colour);
    if (!branch)
        return;
    txtCity->setText(branch->City);
    txtCountry->setText(branch->Country);
    chkLinkToSync->setChecked(branch->LinkToSync);
}

void frmAddBranchSync::ShowModal() { showModal(*this); }

void frmAddBranchSync::btnAccept_Click()
{
    // A failed save is reported and leaves the window open with the tick as set, so the user can
    // retry; m_accept turns true after the write has succeeded.
    try {
        SaveBranchLinkToSync(m_branchColour, chkLinkToSync->isChecked());
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    m_accept = true;
    hide();
}

// hide() ends the modal loop without setting a dialog result, so m_accept tells the two buttons
// apart.
void frmAddBranchSync::btnCancel_Click() { hide(); }

} // namespace qb
