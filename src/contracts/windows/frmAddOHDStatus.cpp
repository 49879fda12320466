/*
 * Edits one status object in place: the constructor fills the fields from it, Accept writes them
 * back and saves, and Cancel undoes the edit. The status with id 1 is treated as built in, and
 * both its flags are shown and stored as off.
 */
#include "contracts/windows/frmAddOHDStatus.h"

#include "contracts/clsOHDStatus.h"
#include "controls/ControlHelpers.h"
#include "controls/WindowSize.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

frmAddOHDStatus::frmAddOHDStatus(std::shared_ptr<clsOHDStatus> status, QWidget* parent)
    : QDialog(parent), OHDStatus(std::move(status))
{
    setObjectName(u"frmAddOHDStatus"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());
    txtOHDSID = textBox(this, "txtOHDSID");
    txtOHDSID->setReadOnly(true);
    txtOHDSID->setFocusPolicy(Qt::NoFocus);
    txtOHDStatus = textBox(this, "txtOHDStatus", 25);
    txtOHDStatus->setMinimumWidth(220);
    chkAutoAddOHD = check(this, "chkAutoAddOHD", u"Auto Increment Off-Hire Day"_s);
    chkBlock = check(this, "chkBlock", u"Block from Displaying for Selection"_s);
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    btnAccept->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label(this, "lblOHDSID", u"Off-Hire Day ID"_s), 0, 0);
    grid->addWidget(txtOHDSID, 0, 1);
    grid->addWidget(label(this, "lblOHDStatus", u"Status"_s), 1, 0);
    grid->addWidget(txtOHDStatus, 1, 1);
    grid->addWidget(chkAutoAddOHD, 2, 1);
    grid->addWidget(chkBlock, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 4, 0, 1, 2);

    txtOHDStatus->onGotFocus = [this] { SelectAllText(*txtOHDStatus); };
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    // Remembered for the life of the dialog, because btnCancel_Click must call CancelEdit in just
    // the cases where BeginEdit is called below.
    m_add = OHDStatus->IsNew();
    setWindowTitle(m_add ? u"Add Off-Hire Day Status"_s : u"Edit Off-Hire Day Status"_s);
    if (!m_add)
        OHDStatus->BeginEdit();
    txtOHDSID->setText(QString::number(OHDStatus->OHDSId()));
    txtOHDStatus->setText(OHDStatus->OHDStatus());
    chkBlock->setChecked(OHDStatus->Block());
    // A stored status opens with its own flag, so an edit does not turn it on unasked.
    chkAutoAddOHD->setChecked(m_add || OHDStatus->AutoAddOHD());
    // Clears both boxes whatever was read above. Only the block box is disabled, so
    // btnAccept_Click forces both flags to false again for this id.
    const bool builtIn = OHDStatus->OHDSId() == 1;
    if (builtIn) {
        chkAutoAddOHD->setChecked(false);
        chkBlock->setChecked(false);
    }
    chkBlock->setEnabled(!builtIn);
    SetFirstSize(*this);
}

void frmAddOHDStatus::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The focus is set from the event loop, once the show event is done. The text box is the
    // timer's context object, so the call is dropped if the box is destroyed first.
    QTimer::singleShot(0, txtOHDStatus, [box = txtOHDStatus] { box->setFocus(); });
}

void frmAddOHDStatus::btnAccept_Click()
{
    const QString text = txtOHDStatus->text();
    if (text.isEmpty()) {
        ui::prompts().msgBox(u"Off-Hire Day Status is a required field."_s, ui::vbExclamation, u"Roomstack"_s);
        txtOHDStatus->setFocus();
        return;
    }
    // Copied before the setters run, since they write straight into the object shared with the
    // caller.
    const clsOHDStatus before = *OHDStatus;
    const bool builtIn = OHDStatus->OHDSId() == 1;
    OHDStatus->setOHDStatus(text);
    OHDStatus->setAutoAddOHD(!builtIn && chkAutoAddOHD->checkState() != Qt::Unchecked);
    OHDStatus->setBlock(!builtIn && chkBlock->checkState() != Qt::Unchecked);
    try {
        OHDStatus->Save();
    } catch (const std::exception& e) {
        // Nothing was stored: the status stays as it was and the dialog open.
        *OHDStatus = before;
        reportError(e);
        return;
    }
    accept();
}

void frmAddOHDStatus::btnCancel_Click()
{
    if (!m_add)
        OHDStatus->CancelEdit();
    QDialog::reject();
}

// Escape and closing the window arrive here and so undo the edit too. btnCancel_Click names
// QDialog::reject explicitly, because a plain reject() would come back to this override and
// recurse.
void frmAddOHDStatus::reject() { btnCancel_Click(); }

} // namespace qb
