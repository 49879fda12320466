/*
 * Runs the service agent and hygiene consumable setup windows through adding, editing, deleting
 * and failing database calls. Both windows show their records in a grid below a header row, so
 * Rows() is one more than the number of records. Modal dialogs are played by hooks: a test
 * installs a function for a dialog type, and it fills and closes the dialog when the window opens
 * it. The tests compare the grid, the window's own list and the table, which must agree after each
 * step.
 */
#include "hygiene/windows/frmSetupHygieneConsumables.h"
#include "hygiene/windows/frmSetupServiceAgent.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/windows/frmAddHygieneConsumables.h"
#include "core/windows/frmAddServiceAgent.h"
#include "hygiene/HygieneFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Helpers for seeding agents, reading a grid and playing the agent dialog. The count, rows and
// refuse calls used by the tests come from the base fixture.
class HygieneSetupWindowsTest : public test::HygieneFixture {
protected:
    static void agent(const char* code, const char* name, bool active)
    {
        ExecuteCompanySql(u"INSERT INTO ServiceAgent (AgentCode, AgentName, IsActive) VALUES ('"_s +
                          QString::fromLatin1(code) + u"', '"_s + QString::fromLatin1(name) + u"', "_s +
                          (active ? u"True"_s : u"False"_s) + u")"_s);
    }
    // The name must be the grid's exact object name, as the found pointer is dereferenced straight
    // away.
    static ctlFlexGrid& grid(QWidget& w, const char* name)
    {
        return *w.findChild<ctlFlexGrid*>(QString::fromLatin1(name));
    }
    // The data rows of the grid, cells joined by "|".
    static QStringList shown(ctlFlexGrid& g)
    {
        // Starts at row 1 to leave out the header. An inactive agent has an empty third cell, so
        // it reads as "C1|Carla|" with nothing after the last bar.
        QStringList out;
        for (int r = 1; r < g.Rows(); ++r)
            out << g.TextMatrix(r, 0) + u'|' + g.TextMatrix(r, 1) + u'|' + g.TextMatrix(r, 2);
        return out;
    }
    // The mark an active agent shows in the third column.
    static QString tick() { return QString(QChar(AgentActiveMark)); }

    // The person in the agent dialog: fills what is given, then Accept or Cancel.
    static void agentDialog(const QString& code, const QString& name, std::optional<bool> active, bool accept)
    {
        // The arguments are captured by copy because the hook runs later, when the window opens
        // the dialog and this helper has long returned. An empty code or name, or no value for
        // active, leaves that field as the dialog loaded it, so the helper can't blank a text.
        // Each call replaces the hook set before.
        modalHook<frmAddServiceAgent>() = [=](frmAddServiceAgent& d) {
            if (!code.isEmpty())
                d.findChild<TextBox*>(u"txtAgentCode"_s)->setText(code);
            if (!name.isEmpty())
                d.findChild<TextBox*>(u"txtAgentName"_s)->setText(name);
            if (active)
                d.findChild<QCheckBox*>(u"chkActive"_s)->setChecked(*active);
            accept ? d.btnAccept_Click() : d.btnCancel_Click();
        };
    }
};

TEST_F(HygieneSetupWindowsTest, AnEmptyListShowsTheHeaderAndEditAndDeleteDoNothing)
{
    frmSetupServiceAgent w;
    EXPECT_EQ(w.windowTitle(), u"Service Agent Setup"_s);
    ctlFlexGrid& g = grid(w, "cfgServiceAgent");
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.TextMatrix(0, 0) + g.TextMatrix(0, 1) + g.TextMatrix(0, 2), u"Agent CodeAgent NameActive"_s);
    // This hook turns any opening of the dialog into a failure. For delete, no message box is
    // scripted, as none is expected without a selected row.
    modalHook<frmAddServiceAgent>() = [](frmAddServiceAgent&) { ADD_FAILURE() << "no dialog without a row"; };
    w.btnEdit_Click();
    w.btnDelete_Click();
    EXPECT_EQ(g.Rows(), 1);
}

// Compares a cancelled and an accepted add, with more agents than the grid can show at once, so
// that scrolling to the new row can be checked too.
TEST_F(HygieneSetupWindowsTest, AddCancelledChangesNothingAndAddAcceptedGoesLastUntilReopened)
{
    agent("B1", "Bongani", true);
    agent("C1", "Carla", false);
    // D10 to D39 make 30 agents, 32 with B1 and C1. The pointer from qPrintable is valid only
    // until the end of the full expression, which covers the call.
    for (int i = 10; i < 40; ++i)
        agent(qPrintable(u"D"_s + QString::number(i)), "More", true);
    frmSetupServiceAgent w;
    w.show();
    ctlFlexGrid& g = grid(w, "cfgServiceAgent");
    EXPECT_EQ(shown(g).mid(0, 2), (QStringList{u"B1|Bongani|"_s + tick(), u"C1|Carla|"_s}));

    agentDialog(u"A1"_s, u"Ayanda"_s, true, false);
    w.btnAdd_Click();
    // 32 agents and the header. After Cancel the grid, the list and the table must all be
    // unchanged, and the last row must still be out of view.
    EXPECT_EQ(g.Rows(), 33);
    EXPECT_EQ(w.rows().Count(), 32);
    EXPECT_EQ(count(u"SELECT * FROM ServiceAgent"_s), 32);
    EXPECT_FALSE(g.RowIsVisible(32));

    agentDialog(u"A1"_s, u"Ayanda"_s, true, true);
    w.btnAdd_Click();
    // The new agent goes to the end although A1 sorts before B1, and the grid scrolls to it at row
    // 33.
    EXPECT_EQ(shown(g).back(), u"A1|Ayanda|"_s + tick());
    EXPECT_EQ(w.rows().Count(), 33);
    EXPECT_TRUE(g.RowIsVisible(33));
    EXPECT_EQ(count(u"SELECT * FROM ServiceAgent WHERE AgentCode = 'A1' AND IsActive = True"_s), 1);

    // A second window reads the table afresh and puts A1 first, so the order by code comes from
    // loading and not from adding.
    frmSetupServiceAgent again;
    EXPECT_EQ(shown(grid(again, "cfgServiceAgent")).front(), u"A1|Ayanda|"_s + tick());
}

TEST_F(HygieneSetupWindowsTest, EditRewritesTheRowWhateverTheDialogsOutcome)
{
    agent("B1", "Bongani", true);
    frmSetupServiceAgent w;
    ctlFlexGrid& g = grid(w, "cfgServiceAgent");
    // Edit works on the selected row; without this line the button would do nothing.
    g.setSelectedRow(1);

    // The dialog gets a new name and loses its active tick, but is cancelled, so neither change
    // may reach the row.
    agentDialog(QString(), u"Typed"_s, false, false);
    w.btnEdit_Click();
    EXPECT_EQ(shown(g), QStringList{u"B1|Bongani|"_s + tick()});

    agentDialog(QString(), QString(), false, true);
    w.btnEdit_Click();
    // The mark is gone and the name is still Bongani, so the text typed in the cancelled dialog
    // was not kept in the record either.
    EXPECT_EQ(shown(g), QStringList{u"B1|Bongani|"_s});
    EXPECT_EQ(count(u"SELECT * FROM ServiceAgent WHERE IsActive = False"_s), 1);

    agentDialog(QString(), QString(), true, true);
    w.btnEdit_Click();
    EXPECT_EQ(shown(g), QStringList{u"B1|Bongani|"_s + tick()});
}

TEST_F(HygieneSetupWindowsTest, DeleteAsksAndYesLeavesNoSelection)
{
    agent("B1", "Bongani", true);
    agent("C1", "Carla", true);
    frmSetupServiceAgent w;
    ctlFlexGrid& g = grid(w, "cfgServiceAgent");
    g.setSelectedRow(2);

    test::prompts().expectMsgBox(u"Are you sure you want to remove 'C1' ?"_s).withTitle(u"Quellbay"_s).answer(ui::vbNo);
    w.btnDelete_Click();
    // After No both agents and the header remain, and the selection stays, so the next press asks
    // about C1 again.
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Question);

    test::prompts().expectMsgBox(u"Are you sure you want to remove 'C1' ?"_s).answer(ui::vbYes);
    w.btnDelete_Click();
    EXPECT_EQ(shown(g), QStringList{u"B1|Bongani|"_s + tick()});
    EXPECT_EQ(w.rows().Count(), 1);
    // The selection is dropped instead of moving to a neighbour, so a second press can't remove B1
    // by accident.
    EXPECT_EQ(g.SelectedRow(), -1);
    EXPECT_EQ(count(u"SELECT * FROM ServiceAgent"_s), 1);
    w.btnDelete_Click();  // no selection: no question
}

// Covers a delete the database refuses and a load from a table that does not exist. Both must end
// in a message, with the grid still showing what the list holds.
TEST_F(HygieneSetupWindowsTest, DatabaseFailuresAreToldAndTheGridKeepsMatchingTheList)
{
    agent("B1", "Bongani", true);
    // The trigger aborts each delete on the table with the text "refused", which the second
    // message box must pass on.
    refuse(u"CREATE TRIGGER refuse BEFORE DELETE ON ServiceAgent BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    frmSetupServiceAgent w;
    ctlFlexGrid& g = grid(w, "cfgServiceAgent");
    g.setSelectedRow(1);
    // Scripted in the order they appear: the question first, then the error once Yes has started
    // the delete.
    test::prompts().expectMsgBox(u"Are you sure you want to remove 'B1' ?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"refused"_s));
    w.btnDelete_Click();
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(w.rows().Count(), 1);
    EXPECT_EQ(count(u"SELECT * FROM ServiceAgent"_s), 1);

    refuse(u"DROP TABLE HygieneConsumables"_s);
    // Must be scripted before the window is built, because the constructor already loads the
    // records and reports the failure. The window still comes up, with the header alone.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"HygieneConsumables"_s));
    frmSetupHygieneConsumables consumables;
    EXPECT_EQ(grid(consumables, "cfgHConsumables").Rows(), 1);
}

TEST_F(HygieneSetupWindowsTest, ConsumablesAreAddedFromAChargeAndDeletedByTheirDescription)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Blocked, Item) VALUES ('SOAP', 'Hand soap', False, "
                      u"False)"_s);
    ExecuteCompanySql(u"INSERT INTO HygieneConsumables (Code, Description, Abbreviation) VALUES ('TOWEL', 'Towels', "
                      u"'TW')"_s);
    frmSetupHygieneConsumables w;
    EXPECT_EQ(w.windowTitle(), u"Hygiene Consumable Setup"_s);
    ctlFlexGrid& g = grid(w, "cfgHConsumables");
    EXPECT_EQ(g.TextMatrix(0, 0) + g.TextMatrix(0, 1) + g.TextMatrix(0, 2), u"CodeDescriptionAbbreviation"_s);
    // Two hooks work nested here: the search button in the consumables dialog opens the selection
    // list, whose hook accepts the first entry before the search returns. Code and description
    // come from that charge; the test types nothing but the abbreviation.
    modalHook<frmSelectAgent>() = [](frmSelectAgent& list) {
        list.lvAgents->setCurrentItem(list.lvAgents->topLevelItem(0));
        list.btnAccept_Click();
    };
    modalHook<frmAddHygieneConsumables>() = [](frmAddHygieneConsumables& d) {
        d.btnSearchCharge_Click();
        d.findChild<TextBox*>(u"txtAbbreviation"_s)->setText(u"SP"_s);
        d.btnAccept_Click();
    };
    w.btnAdd_Click();
    // As with agents, the new record goes last, although SOAP sorts before TOWEL.
    EXPECT_EQ(shown(g), (QStringList{u"TOWEL|Towels|TW"_s, u"SOAP|Hand soap|SP"_s}));

    // Replaces the hook used for adding. The edit changes the description alone, so code and
    // abbreviation must survive.
    modalHook<frmAddHygieneConsumables>() = [](frmAddHygieneConsumables& d) {
        d.findChild<TextBox*>(u"txtDescription"_s)->setText(u"Soap, hands"_s);
        d.btnAccept_Click();
    };
    g.setSelectedRow(2);
    w.btnEdit_Click();
    EXPECT_EQ(shown(g).back(), u"SOAP|Soap, hands|SP"_s);

    // The question names the edited description, where the agent window names the code. Only SOAP
    // may go; TOWEL was not selected.
    test::prompts().expectMsgBox(u"Are you sure you want to remove 'Soap, hands' ?"_s).answer(ui::vbYes);
    w.btnDelete_Click();
    EXPECT_EQ(rows(u"SELECT Code FROM HygieneConsumables"_s), QStringList{u"TOWEL"_s});
}

// Builds both dialogs directly on empty records, without opening them modally, and reads the
// limits of their text boxes. The expected lengths are written out here, so a change to a column's
// width has to be carried into the dialog and into this test.
TEST_F(HygieneSetupWindowsTest, TheDialogBoxesHoldNoMoreThanTheirColumns)
{
    auto agentRecord = std::make_shared<clsServiceAgent>();
    frmAddServiceAgent agentDialog(agentRecord);
    EXPECT_EQ(agentDialog.findChild<TextBox*>(u"txtAgentCode"_s)->maxLength(), 6);
    EXPECT_EQ(agentDialog.findChild<TextBox*>(u"txtAgentName"_s)->maxLength(), 200);
    auto consumable = std::make_shared<clsHygieneConsumables>();
    frmAddHygieneConsumables consumableDialog(consumable);
    EXPECT_EQ(consumableDialog.findChild<TextBox*>(u"txtDescription"_s)->maxLength(), 100);
    EXPECT_EQ(consumableDialog.findChild<TextBox*>(u"txtAbbreviation"_s)->maxLength(), 15);
}

} // namespace
} // namespace qb
