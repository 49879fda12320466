// The contracts' check-list questions set up from the chart's Setup menu: two questions added,
// one deleted, and the list opened again showing what is left.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qb::journey {
namespace {

// The steps below are queued in the order the windows are expected to come up, and
// program.start(j) at the end plays them. Their order is the scenario itself: a step moved or left
// out shifts every later one against the window it expects.
TEST(Journeys, CheckListSetup)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("checklist-setup"));
    auto& prompts = test::prompts();

    queueFirstDaySetUp(j);
    // Check lists belong to a property company's contracts (no window sets the business type).
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart of a property company"), [&](QWidget& w) {
        // The business type is set before the captions are built anew, so that the new captions
        // are made under property management. Refresh then lets the open chart pick up the change.
        BusinessType() = business::PropertyManagement;
        Captions() = std::make_unique<clsCaptions>();
        j.click(w, QStringLiteral("Refresh"));
    });
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the check list"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Checklist")});
    });
    // Calling add only queues a visit to the list window; the typing happens when that step runs.
    // The question and type are captured by value because add has returned by then, while j and
    // prompts are locals of the test and outlive the steps.
    const auto add = [&](const QString& question, const QString& type, const QString& what) {
        j.when(QStringLiteral("frmSetupCheckList"), what, [&j, &prompts, question, type](QWidget& w) {
            j.click(w, QStringLiteral("Add New"));
            j.typeInto(j.find(w, QStringLiteral("txtDesc")), question);
            j.choose(j.find(w, QStringLiteral("cboDataTypes")), type);
            // Both message boxes are announced before Accept is clicked, since the click itself
            // raises them. For the first question the text is "Add New Item: Keys handed over ?",
            // with the space before the question mark.
            prompts.expectMsgBox(QStringLiteral("Add New Item: ") + question + QStringLiteral(" ?")).answer(ui::vbYes);
            prompts.expectMsgBox(QStringLiteral("Update Complete."));
            j.click(w, QStringLiteral("Accept"));
        });
    };
    add(QStringLiteral("Keys handed over"), QStringLiteral("Check / Tick"), QStringLiteral("empty list"));
    add(QStringLiteral("Meter reading"), QStringLiteral("Memo"), QStringLiteral("one question"));
    // The list was opened once from the menu and is closed only in this step, so both additions
    // and the deletion happen in the same open window.
    j.when(QStringLiteral("frmSetupCheckList"), QStringLiteral("two questions"), [&](QWidget& w) {
        const QStringList rows = j.rowsShown(w, QStringLiteral("FgChecklist"));
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const QString& r) { return r.contains(u"Meter reading"); }))
            << rows.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("two questions"));
        // The row is picked first, because Delete acts on the chosen question and names it in its
        // prompt.
        j.clickCell(w, QStringLiteral("Keys handed over"));
        prompts.expectMsgBox(QStringLiteral("Delete: Keys handed over ?")).answer(ui::vbYes);
        prompts.expectMsgBox(QStringLiteral("Update Successful."));
        j.click(w, QStringLiteral("Delete"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the check list again"), [&](QWidget& w) {
        // Two questions added and one deleted leave a count of 1. The remaining question was added
        // second, yet it is expected under ID 1.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM ContractCheckListSetup")).toInt32(), 1);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Description FROM ContractCheckListSetup WHERE ID = 1")).toString(),
                  QStringLiteral("Meter reading"));
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Checklist")});
    });
    j.when(QStringLiteral("frmSetupCheckList"), QStringLiteral("one question left"), [&](QWidget& w) {
        const QStringList rows = j.rowsShown(w, QStringLiteral("FgChecklist"));
        EXPECT_TRUE(rows.join(u'\n').contains(u"Meter reading")) << rows.join(u'\n').toStdString();
        EXPECT_FALSE(rows.join(u'\n').contains(u"Keys handed over"));
        j.screenshot(w, QStringLiteral("one question left"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("chart at the end"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
