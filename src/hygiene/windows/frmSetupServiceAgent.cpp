#include "hygiene/windows/frmSetupServiceAgent.h"

#include "platform/system/Globals.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const globals::ResetRegistrar reset([] {
    modalHook<frmSetupServiceAgent>() = nullptr;
    modalHook<frmAddServiceAgent>() = nullptr;
});

} // namespace

frmSetupServiceAgent::frmSetupServiceAgent(QWidget* parent)
    : CodeSetupWindow(parent, {u"frmSetupServiceAgent"_s, u"Service Agent Setup"_s, u"cfgServiceAgent"_s, 6585,
                                  // The code column a little wider than the design's 1000 and the name
                                  // narrower, so that "Agent Code" shows whole in this platform's font.
                                  {1150, 4350, 800}, {u"Agent Code"_s, u"Agent Name"_s, u"Active"_s}, true})
{
}

void ShowSetupServiceAgent(QWidget* parent)
{
    frmSetupServiceAgent window(parent);
    showModal(window);
}

} // namespace qb
