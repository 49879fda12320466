/*
 * Supplies the window name, title, grid name, column widths and headings for consumables, and
 * leaves the grid's behaviour to CodeSetupWindow.
 */
#include "hygiene/windows/frmSetupHygieneConsumables.h"

#include "platform/system/Globals.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Clears the hook of the add dialog too, since this window opens it.
const globals::ResetRegistrar reset([] {
    modalHook<frmSetupHygieneConsumables>() = nullptr;
    modalHook<frmAddHygieneConsumables>() = nullptr;
});

} // namespace

frmSetupHygieneConsumables::frmSetupHygieneConsumables(QWidget* parent)
    : CodeSetupWindow(parent, {u"frmSetupHygieneConsumables"_s, u"Hygiene Consumable Setup"_s, u"cfgHConsumables"_s, 7585,
                                  {1500, 4300, 1500}, {u"Code"_s, u"Description"_s, u"Abbreviation"_s}, false})
{
}

void ShowSetupHygieneConsumables(QWidget* parent)
{
    // A local object, so the window is destroyed once showModal returns.
    frmSetupHygieneConsumables window(parent);
    showModal(window);
}

} // namespace qb
