#include "shifts/windows/ShiftWindowsInstall.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "core/windows/MainWindowTargets.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "shifts/windows/frmPOSSupervisor.h"

#include <exception>

namespace qb {

namespace {
const globals::ResetRegistrar reset([] { modalHook<frmPOSSupervisor>() = nullptr; });
} // namespace

void InstallShiftWindows()
{
    mainWindowTargets().posSupervisor = [] {
        frmPOSSupervisor window(ProgramMainWindow());
        // A reading that cannot be taken is reported and the window is not shown.
        try {
            window.Form_Load();
        } catch (const std::exception& e) {
            const auto* error = dynamic_cast<const Error*>(&e);
            ui::prompts().msgBox(error ? error->description() : QString::fromUtf8(e.what()), ui::vbCritical,
                                 QStringLiteral("Quellbay"));
            return;
        }
        showModal(window);
    };
}

} // namespace qb
