// A hygiene company's master lists. From the chart's Edit menu, "Service Agents": the agent AG1
// added as active and listed last; its edit cancelled leaves it as it was; its delete answered No
// keeps it. "Hygiene Consumables": a consumable added from the charge DEL with a short name, then
// its description edited.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// The company made an ablution hire company that prints its own hygiene slips (no window of the
// first day sets the kind of business), as the later hygiene journeys also start.
void queueHygieneCompany(Journey& j)
{
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart of a hygiene company"), [&j](QWidget& w) {
        ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET ThisDatabaseManages = 6, PrintHygieneSlips = True"));
        Parameters()->setThisDatabaseManages(6);
        Parameters()->setPrintHygieneSlips(true);
        j.click(w, QStringLiteral("Refresh"));
    });
}

QString lastRow(Journey& j, QWidget& w)
{
    const QStringList rows = j.rowsShown(w);
    return rows.isEmpty() ? QString() : rows.back();
}

TEST(Journeys, HygieneLists)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("hygiene-lists"));
    auto& prompts = test::prompts();
    queueFirstDaySetUp(j);
    queueHygieneCompany(j);

    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the agents"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Service Agents")});
    });
    j.when(QStringLiteral("frmSetupServiceAgent"), QStringLiteral("no agents yet"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Service Agent Setup"));
        j.screenshot(w, QStringLiteral("no agents yet"));
        j.click(w, QStringLiteral("Add"));
    });
    j.when(QStringLiteral("frmAddServiceAgent"), QStringLiteral("new agent"), [&](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtAgentCode")), QStringLiteral("AG1"));
        j.typeInto(j.find(w, QStringLiteral("txtAgentName")), QStringLiteral("Sipho Dlamini"));
        j.click(j.find(w, QStringLiteral("chkActive")));
        j.screenshot(w, QStringLiteral("agent typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupServiceAgent"), QStringLiteral("agent listed"), [&](QWidget& w) {
        EXPECT_TRUE(lastRow(j, w).startsWith(QStringLiteral("AG1 | Sipho Dlamini | "))) << lastRow(j, w).toStdString();
        EXPECT_FALSE(lastRow(j, w).endsWith(QStringLiteral("| ")));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM ServiceAgent WHERE AgentCode = 'AG1' AND "
                                              "IsActive = True"))
                      .toInt32(),
                  1);
        j.screenshot(w, QStringLiteral("agent listed"));
        j.clickCell(w, QStringLiteral("AG1"));
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddServiceAgent"), QStringLiteral("agent to edit"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Edit Service Agent"));
        QWidget& name = j.find(w, QStringLiteral("txtAgentName"));
        static_cast<QLineEdit&>(name).selectAll();
        j.typeInto(name, QStringLiteral("Someone Else"));
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmSetupServiceAgent"), QStringLiteral("edit cancelled"), [&](QWidget& w) {
        EXPECT_TRUE(lastRow(j, w).startsWith(QStringLiteral("AG1 | Sipho Dlamini | "))) << lastRow(j, w).toStdString();
        prompts.expectMsgBox("Are you sure you want to remove 'AG1' ?").withTitle("Quellbay").answer(ui::vbNo);
        j.clickCell(w, QStringLiteral("AG1"));
        j.click(w, QStringLiteral("Delete"));
    });
    j.when(QStringLiteral("frmSetupServiceAgent"), QStringLiteral("delete answered No"), [&](QWidget& w) {
        EXPECT_EQ(j.rowsShown(w).size(), 1);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM ServiceAgent")).toInt32(), 1);
        j.screenshot(w, QStringLiteral("agent kept"));
        j.click(w, QStringLiteral("Close"));
    });

    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the consumables"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Hygiene Consumables")});
    });
    j.when(QStringLiteral("frmSetupHygieneConsumables"), QStringLiteral("no consumables yet"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Hygiene Consumable Setup"));
        j.click(w, QStringLiteral("Add"));
    });
    j.when(QStringLiteral("frmAddHygieneConsumables"), QStringLiteral("new consumable"), [&](QWidget& w) {
        j.click(j.find(w, QStringLiteral("btnSearchCharge")));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("charges"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("charges to choose"));
        j.clickCell(w, QStringLiteral("DEL"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmAddHygieneConsumables"), QStringLiteral("charge chosen"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCode"))), QStringLiteral("DEL"));
        j.typeInto(j.find(w, QStringLiteral("txtAbbreviation")), QStringLiteral("DLV"));
        j.screenshot(w, QStringLiteral("consumable typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupHygieneConsumables"), QStringLiteral("consumable listed"), [&](QWidget& w) {
        EXPECT_TRUE(lastRow(j, w).startsWith(QStringLiteral("DEL | "))) << lastRow(j, w).toStdString();
        EXPECT_TRUE(lastRow(j, w).endsWith(QStringLiteral(" | DLV")));
        j.clickCell(w, QStringLiteral("DEL"));
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddHygieneConsumables"), QStringLiteral("consumable to edit"), [&](QWidget& w) {
        QWidget& description = j.find(w, QStringLiteral("txtDescription"));
        static_cast<QLineEdit&>(description).selectAll();
        j.typeInto(description, QStringLiteral("Hand towels"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupHygieneConsumables"), QStringLiteral("consumable edited"), [&](QWidget& w) {
        EXPECT_EQ(lastRow(j, w), QStringLiteral("DEL | Hand towels | DLV"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Description FROM HygieneConsumables WHERE Code = 'DEL'")).toString(),
                  QStringLiteral("Hand towels"));
        j.screenshot(w, QStringLiteral("consumable edited"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
}

} // namespace
} // namespace qb::journey
