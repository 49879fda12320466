// The hire contract window from the toolbar: "Contract - Edit" opens the contract picker over the
// branch's latest contract; with the picker closed the window shows it (none yet on the first
// day) and closes again.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

TEST(Journeys, ContractFromTheToolbar)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("contract"));
    queueFirstDaySetUp(j);
    j.inMain(QStringLiteral("toolbar"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Contract - Edit")); });
    j.when(QStringLiteral("frmSelectContract"), QStringLiteral("contract picker"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("picker"));
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("contract window"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Contract Details"));
        j.screenshot(w, QStringLiteral("no contract yet"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("back on the main window"), [&](QWidget&) {});
    program.start(j);
}

} // namespace
} // namespace qb::journey
