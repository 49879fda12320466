/*
 * Opens the Kestra variant of the Pastel set-up window: the base constructor takes the kind,
 * build() lays the tabs out for it, then Form_Load, showModal and Form_Unload run in that order.
 */
#include "accounting/windows/frmSetupPastel/frmSetupKestra.h"

#include "accounting/windows/AccountingWindowsInstall.h"
#include "controls/ModalHook.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Globals.h"

namespace qb {

namespace {

const globals::ResetRegistrar reset([] { modalHook<frmSetupKestra>() = nullptr; });

} // namespace

frmSetupKestra::frmSetupKestra(QWidget* parent) : frmSetupPastel(SetupWindowKind::Kestra, parent)
{
    build();
}

void ShowSetupKestra()
{
    frmSetupKestra window(MainWindow());
    window.Form_Load();
    showModal(window);
    window.Form_Unload();
}

} // namespace qb
