#include "accounting/windows/frmSetupEvolution/frmSetupEvolution.h"

#include "accounting/EvolutionSetupAccept.h"
#include "accounting/windows/AccountingWindowsInstall.h"
#include "accounting/windows/frmSetupEvolution/SetupLookups.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "platform/ui/Prompts.h"

#include <QCloseEvent>
#include <QTabWidget>

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

void frmSetupEvolution::cmdAccept_Click()
{
    readBoxes();
    try {
        const std::optional<SetupRefusal> refusal = AcceptEvolutionSetup(m_state.values, m_state);
        if (refusal) {
            // The POS check may have filled the warehouse boxes.
            showWarehouseRows();
            ui::prompts().msgBox(refusal->message, ui::vbOKOnly | ui::vbExclamation, u"Quellbay"_s);
            ShowRefusedBox(*tabMain, findChild<QWidget*>(refusal->box));
            return;
        }
    } catch (const std::exception& e) {
        codedialog::reportError(e);
        return;
    }
    // The window goes first; its opener then signs the user out and reloads.
    done(QDialog::Accepted);
}

void frmSetupEvolution::cmdCancel_Click() { done(QDialog::Rejected); }

void frmSetupEvolution::accept() {}

void frmSetupEvolution::closeEvent(QCloseEvent* event)
{
    event->ignore();
    cmdCancel_Click();
}

void ShowSetupEvolution()
{
    bool accepted = false;
    {
        frmSetupEvolution window(MainWindow());
        window.Form_Load();
        showModal(window);
        accepted = window.result() == QDialog::Accepted;
    }
    // Unloaded first: the reload then finds the booking chart in front and closes it as well.
    if (accepted)
        SignOutAndReload();
}

} // namespace qb
