/*
 * Drives the dialogs that maintain coded records by calling their button handlers directly against
 * a fresh company database. Apart from the tax dialog, each takes a shared record: a new one opens
 * it for adding, a loaded or saved one for editing. The tests then check both that record and the
 * rows SQL finds. Messages are scripted through test::prompts(), and an expectation has to be
 * queued before the call that raises it. The tax dialog runs modally inside AddNew or
 * EditKestraTax, so its steps are queued beforehand with whenShown.
 */
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "hygiene/clsHygieneConsumables.h"
#include "core/clsKestraTax.h"
#include "core/clsMenuCategory.h"
#include "core/clsPublicHoliday.h"
#include "hygiene/clsServiceAgent.h"
#include "core/modDataAccess.h"
#include "controls/TextBox.h"
#include "core/windows/frmAddHygieneConsumables.h"
#include "core/windows/frmAddKestraTax.h"
#include "core/windows/frmAddMenuCategory.h"
#include "core/windows/frmAddPublicHoliday.h"
#include "core/windows/frmAddServiceAgent.h"
#include "controls/ModalHook.h"
#include "controls/frmSelectAgent.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class CodeDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection is a global shared by the dialogs and the helpers, so replacing it here
        // keeps rows inserted by one test from being counted in the next.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }
    template <class T> static T* find(QWidget& w, const char* name)
    {
        // findChild matches on object name and type together, so a control that was renamed or
        // given another class comes back null. The expectation is not fatal and the callers
        // dereference the result, so the printed name is the clue to look for.
        T* control = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    static TextBox* text(QWidget& w, const char* name) { return find<TextBox>(w, name); }
    static int count(const QString& sql)
    {
        // The number of rows is the answer here, hence the static cursor; where a test only reads
        // one row it opens a forward-only one.
        return OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly)->recordCount();
    }
};

// Walks through the checks of Accept in their order: empty code, code taken, empty name. Each
// refusal leaves the same dialog open, so the next step corrects just one field.
TEST_F(CodeDialogsTest, ServiceAgentAddRefusesATakenCodeThenSaves)
{
    ExecuteCompanySql(u"INSERT INTO ServiceAgent (AgentCode, AgentName, IsActive) VALUES ('AG1', 'First', True)"_s);
    auto agent = std::make_shared<clsServiceAgent>();
    frmAddServiceAgent dialog(agent);
    EXPECT_EQ(dialog.windowTitle(), u"Add Service Agent"_s);
    TextBox* code = text(dialog, "txtAgentCode");
    TextBox* name = text(dialog, "txtAgentName");
    EXPECT_TRUE(code->isEnabled());

    test::prompts().expectMsgBox(u"Code is required in field."_s).withTitle(u"Quellbay"_s);
    dialog.btnAccept_Click();
    // Keys are sent one at a time to exercise the box's key handling: a and g become capitals, the
    // space and the apostrophe are dropped, which leaves AG1, the code of the row inserted above.
    for (const char key : {'a', 'g', ' ', '1', '\''})
        code->typeKey(key);
    EXPECT_EQ(code->text(), u"AG1"_s);
    // The name is still empty at this point, yet only the taken code is reported, so the lookup in
    // the table has to come before the name check.
    test::prompts().expectMsgBox(u"Code already in use."_s);
    dialog.btnAccept_Click();
    EXPECT_TRUE(agent->IsNew());
    code->setText(u"AG2"_s);
    test::prompts().expectMsgBox(u"Name is a required field."_s);
    dialog.btnAccept_Click();
    // The name box drops the apostrophe too, but keeps case and spaces: O, ', K and a space give
    // "OK " with its trailing space, and the query below looks for it untrimmed.
    for (const char key : {'O', '\'', 'K', ' '})
        name->typeKey(key);
    EXPECT_EQ(name->text(), u"OK "_s);
    find<QCheckBox>(dialog, "chkActive")->setChecked(true);
    dialog.btnAccept_Click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(agent->IsNew());
    EXPECT_EQ(count(u"SELECT * FROM ServiceAgent WHERE AgentCode = 'AG2' AND AgentName = 'OK ' AND IsActive = True"_s),
              1);
}

TEST_F(CodeDialogsTest, ServiceAgentEditKeepsTheCodeAndCancelRestores)
{
    ExecuteCompanySql(u"INSERT INTO ServiceAgent (AgentCode, AgentName, IsActive) VALUES ('AG1', 'First', True)"_s);
    auto agent = std::make_shared<clsServiceAgent>();
    // Loading from a row is what makes the record count as existing, and with that the dialog
    // opens in edit mode. The recordset is a temporary that lives until the end of this statement,
    // long enough for the reference passed.
    agent->GetServiceAgent(*OpenCompanyRecordset(u"SELECT * FROM ServiceAgent"_s, db::CursorType::ForwardOnly,
                                                 db::LockType::ReadOnly));
    {
        frmAddServiceAgent dialog(agent);
        EXPECT_EQ(dialog.windowTitle(), u"Edit Service Agent"_s);
        EXPECT_FALSE(text(dialog, "txtAgentCode")->isEnabled());
        EXPECT_EQ(text(dialog, "txtAgentName")->text(), u"First"_s);
        text(dialog, "txtAgentName")->setText(u"Typed"_s);
        dialog.btnCancel_Click();
    }
    // The record is shared between the dialog and its caller, so text typed before Cancel must not
    // stay behind in it.
    EXPECT_EQ(agent->AgentName(), u"First"_s);
    frmAddServiceAgent dialog(agent);
    text(dialog, "txtAgentName")->setText(u"Second"_s);
    dialog.btnAccept_Click();  // no existence test in edit mode
    EXPECT_EQ(count(u"SELECT * FROM ServiceAgent WHERE AgentName = 'Second'"_s), 1);
}

TEST_F(CodeDialogsTest, MenuCategoryAddAndEdit)
{
    auto category = std::make_shared<clsMenuCategory>();
    frmAddMenuCategory dialog(category);
    EXPECT_EQ(dialog.windowTitle(), u"Add Menu Category"_s);
    EXPECT_EQ(text(dialog, "txtCode")->maxLength(), 6);
    EXPECT_EQ(text(dialog, "txtDescription")->maxLength(), 40);
    // Code and description are both empty, but only one message is scripted: Accept stops at the
    // first check that fails.
    test::prompts().expectMsgBox(u"Code is required field."_s);
    dialog.btnAccept_Click();
    text(dialog, "txtCode")->setText(u"DRK"_s);
    test::prompts().expectMsgBox(u"Description is a required field."_s);
    dialog.btnAccept_Click();
    // Three spaces pass as a description. The check refuses empty text only, and the query below
    // expects the spaces to be stored as typed.
    text(dialog, "txtDescription")->setText(u"   "_s);
    find<QCheckBox>(dialog, "chkExtra")->setChecked(true);
    dialog.btnAccept_Click();
    EXPECT_FALSE(category->IsNew());
    EXPECT_EQ(count(u"SELECT * FROM MenuCategories WHERE Code = 'DRK' AND Description = '   ' AND IsExtra = True"_s), 1);

    // The record just saved is no longer new, so handing the same object to another dialog is
    // enough to open it for editing with the code box disabled.
    frmAddMenuCategory edit(category);
    EXPECT_EQ(edit.windowTitle(), u"Edit Menu Category"_s);
    EXPECT_FALSE(text(edit, "txtCode")->isEnabled());
    text(edit, "txtDescription")->setText(u"Drinks"_s);
    edit.btnAccept_Click();
    EXPECT_EQ(count(u"SELECT * FROM MenuCategories WHERE Description = 'Drinks'"_s), 1);
}

TEST_F(CodeDialogsTest, HygieneConsumableTakesItsCodeFromAChosenCharge)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Blocked, Item) VALUES ('SOAP', 'Hand soap', False, "
                      u"False)"_s);
    bool choose = false;
    // The hook plays the user whenever the pick list is opened. It reads choose by reference, so
    // one hook serves both the closed list and the chosen charge.
    modalHook<frmSelectAgent>() = [&](frmSelectAgent& list) {
        EXPECT_EQ(list.ItemType, u"Rate"_s);
        if (!choose) {
            list.btnCancel_Click();
            return;
        }
        list.lvAgents->setCurrentItem(list.lvAgents->topLevelItem(0));
        list.btnAccept_Click();
    };
    auto consumable = std::make_shared<clsHygieneConsumables>();
    frmAddHygieneConsumables dialog(consumable);
    EXPECT_EQ(dialog.windowTitle(), u"Add Hygiene Consumable"_s);
    // The dialog is not shown in this test, so isVisible would be false for its children whatever
    // their state; isHidden tells whether the button itself was hidden.
    EXPECT_FALSE(find<QPushButton>(dialog, "btnSearchCharge")->isHidden());
    EXPECT_TRUE(text(dialog, "txtCode")->Locked());
    // Typed before a charge is chosen, to show later that the choice fills the code and the
    // description but leaves the abbreviation alone.
    text(dialog, "txtAbbreviation")->setText(u"SP"_s);

    test::prompts().expectMsgBox(u"Code is required in field."_s);
    dialog.btnAccept_Click();
    dialog.btnSearchCharge_Click();  // the list closed without a charge
    EXPECT_TRUE(text(dialog, "txtCode")->text().isEmpty());
    choose = true;
    dialog.btnSearchCharge_Click();
    EXPECT_EQ(text(dialog, "txtCode")->text(), u"SOAP"_s);
    EXPECT_EQ(text(dialog, "txtDescription")->text(), u"Hand soap"_s);
    EXPECT_EQ(text(dialog, "txtAbbreviation")->text(), u"SP"_s);
    dialog.btnAccept_Click();
    EXPECT_FALSE(consumable->IsNew());
    EXPECT_EQ(count(u"SELECT * FROM HygieneConsumables WHERE Code = 'SOAP' AND Abbreviation = 'SP'"_s), 1);

    frmAddHygieneConsumables edit(consumable);
    EXPECT_EQ(edit.windowTitle(), u"Edit Hygiene Consumable"_s);
    EXPECT_TRUE(find<QPushButton>(edit, "btnSearchCharge")->isHidden());
}

// One row for each case: SOAP is neither blocked nor an item and is listed, OLD fails on Blocked
// and HIRE on Item. ItemType has to be set before Form_Load, which fills the list by it.
TEST_F(CodeDialogsTest, TheChargePickListOffersChargesThatAreNeitherBlockedNorItems)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Blocked, Item) VALUES ('SOAP', 'Soap', False, False)"_s);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Blocked, Item) VALUES ('OLD', 'Old', True, False)"_s);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Blocked, Item) VALUES ('HIRE', 'Hire', False, True)"_s);
    frmSelectAgent list;
    list.ItemType = u"Rate"_s;
    list.Form_Load();
    // An assertion that ends the test, because topLevelItem(0) is null on an empty list and the
    // next line dereferences it.
    ASSERT_EQ(list.lvAgents->topLevelItemCount(), 1);
    EXPECT_EQ(list.lvAgents->topLevelItem(0)->text(0), u"SOAP"_s);
}

TEST_F(CodeDialogsTest, PublicHolidaysAreNumberedAndKeptOffEachOthersDates)
{
    auto first = std::make_shared<clsPublicHoliday>();
    {
        frmAddPublicHoliday dialog(first);
        EXPECT_EQ(dialog.windowTitle(), u"Add Public Holiday"_s);
        EXPECT_EQ(text(dialog, "txtID")->text(), u"0"_s);
        EXPECT_FALSE(text(dialog, "txtID")->isEnabled());
        EXPECT_EQ(find<QDateEdit>(dialog, "dtpHolidayDate")->date(), QDate(2024, 3, 15));
        test::prompts().expectMsgBox(u"Description is a required field."_s);
        dialog.btnAccept_Click();
        text(dialog, "txtDescription")->setText(u"Ides"_s);
        dialog.btnAccept_Click();
    }
    EXPECT_EQ(first->Id(), 1);
    // ID 7 leaves a gap after 1, so the number given to the next holiday shows how it is derived.
    // The month is written as a word, which leaves no doubt about the order of day and month.
    ExecuteCompanySql(u"INSERT INTO PublicHolidays (ID, HolidayDate, Description) VALUES (7, #25 December 2024#, "
                      u"'Christmas')"_s);

    auto second = std::make_shared<clsPublicHoliday>();
    frmAddPublicHoliday dialog(second);
    // The date is not touched before this Accept: a new dialog starts on 15 March 2024, the day
    // the first holiday was just saved with, so the two collide.
    test::prompts().expectMsgBox(u"Duplicate Date"_s).withTitle(u"Quellbay"_s);
    text(dialog, "txtDescription")->setText(u"Again"_s);
    dialog.btnAccept_Click();
    find<QDateEdit>(dialog, "dtpHolidayDate")->setDate(QDate(2024, 4, 1));
    dialog.btnAccept_Click();
    // The next number is the highest one plus one, 7 + 1 = 8; counting the two rows would have
    // given 3.
    EXPECT_EQ(second->Id(), 8);

    // Edited without moving: saved; moved onto Christmas: refused.
    frmAddPublicHoliday edit(first);
    EXPECT_EQ(edit.windowTitle(), u"Edit Public Holiday"_s);
    text(edit, "txtDescription")->setText(u"Ides of March"_s);
    edit.btnAccept_Click();
    // The holiday's own date is in the table already, so the duplicate test has to leave out the
    // record being edited, or no holiday could be saved without moving it.
    EXPECT_EQ(count(u"SELECT * FROM PublicHolidays WHERE ID = 1 AND Description = 'Ides of March'"_s), 1);
    frmAddPublicHoliday move(first);
    find<QDateEdit>(move, "dtpHolidayDate")->setDate(QDate(2024, 12, 25));
    test::prompts().expectMsgBox(u"Duplicate Date"_s);
    move.btnAccept_Click();
    move.btnCancel_Click();
    EXPECT_EQ(first->HolidayDate().date(), QDate(2024, 3, 15));
}

// The tax dialog shows itself modally: the user's steps run once it is up.
void whenShown(frmAddKestraTax& dialog, std::function<void()> steps)
{
    // A timer of zero fires once an event loop runs, which here is the modal loop of the dialog,
    // so this must be called before AddNew or EditKestraTax. With the dialog as context the
    // callback is dropped if the dialog is destroyed first. Cancelling a dialog that is still
    // visible ends the modal loop; otherwise a step that failed to close it would hang the run.
    QTimer::singleShot(0, &dialog, [&dialog, steps = std::move(steps)] {
        steps();
        if (dialog.isVisible())
            dialog.btnCancel_Click();
    });
}

TEST_F(CodeDialogsTest, OwnTaxCodeAddChecksTheCode)
{
    frmAddKestraTax dialog;
    QPushButton* accept = find<QPushButton>(dialog, "btnAccept");
    TextBox* code = text(dialog, "txtTaxCode");
    EXPECT_FALSE(accept->isEnabled());
    whenShown(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), u"Add Kestra Tax"_s);
        EXPECT_EQ(code->text(), u"0"_s);
        EXPECT_TRUE(accept->isEnabled());
        test::prompts().expectMsgBox(u"Tax Code range from 1 to 99"_s).withTitle(u"Quellbay"_s);
        dialog.btnAccept_Click();
        // The code is checked while it changes as well as on Accept: this message belongs to
        // setText(100), the next one to the click.
        test::prompts().expectMsgBox(u"Tax Code range from 1 to 99"_s);
        code->setText(u"100"_s);
        test::prompts().expectMsgBox(u"Tax Code range from 1 to 99"_s);
        dialog.btnAccept_Click();
        test::prompts().expectMsgBox(u"Numerical value required!"_s);
        code->setText(QString());
        test::prompts().expectMsgBox(u"Numerical value required!"_s);
        code->typeKey('a');
        EXPECT_EQ(code->text(), u"A"_s);
        // The code is rounded to a whole number with halves going to the even neighbour: 12.5
        // gives 12 here, and 13.5 gives 14 in the second round.
        code->setText(u"12.5"_s);
        text(dialog, "txtTaxDescription")->setText(u"Standard"_s);
        text(dialog, "txtTaxPercentage")->setText(u"abc"_s);
        test::prompts().expectMsgBox(u"Numerical value required!"_s);
        dialog.btnAccept_Click();
        text(dialog, "txtTaxPercentage")->setText(u"15"_s);
        dialog.btnAccept_Click();
    });
    const std::shared_ptr<clsKestraTax> added = dialog.AddNew();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->TaxCode(), 12);
    // A new tax code gets its own number as TaxIndex, here 12 for both.
    EXPECT_EQ(count(u"SELECT * FROM KestraTax WHERE TaxCode = 12 AND TaxIndex = 12 AND TaxPercentage = 15"_s), 1);

    // The same dialog again: a fresh record, and the code is now taken.
    whenShown(dialog, [&] {
        EXPECT_EQ(code->text(), u"0"_s);
        code->setText(u"12"_s);
        // Queued after the text is set, so typing a taken code raises nothing; the table is asked
        // only on Accept.
        test::prompts().expectMsgBox(u"A Tax code with the specified code already exists."_s).withTitle(u"Quellbay"_s);
        dialog.btnAccept_Click();
        code->setText(u"13.5"_s);
        text(dialog, "txtTaxPercentage")->setText(u"0"_s);
        dialog.btnAccept_Click();
    });
    const std::shared_ptr<clsKestraTax> second = dialog.AddNew();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->TaxCode(), 14);

    // No steps at all: whenShown cancels the dialog itself, AddNew returns null and the table
    // keeps its two rows.
    whenShown(dialog, [] {});
    EXPECT_EQ(dialog.AddNew(), nullptr);
    EXPECT_EQ(count(u"SELECT * FROM KestraTax"_s), 2);
}

TEST_F(CodeDialogsTest, OwnTaxCodeEditLocksTheCodeAndCancelKeepsTheRecord)
{
    // TaxIndex 3 differs from the code 5 on purpose, so the last query can show that an edit
    // leaves the index as it was.
    ExecuteCompanySql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (5, 'Old', "
                      u"10, 3)"_s);
    auto record = std::make_shared<clsKestraTax>();
    // Only the code is set. The rest has to come from the table row, which "Old" after the
    // cancelled edit confirms.
    record->setTaxCode(5);
    frmAddKestraTax dialog;
    whenShown(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), u"Edit Kestra Tax"_s);
        EXPECT_TRUE(text(dialog, "txtTaxCode")->Locked());
        EXPECT_EQ(dialog.focusWidget(), text(dialog, "txtTaxDescription"));
        text(dialog, "txtTaxDescription")->setText(u"Changed"_s);
        dialog.btnCancel_Click();
    });
    EXPECT_EQ(dialog.EditKestraTax(record), nullptr);
    EXPECT_EQ(record->TaxDescription(), u"Old"_s);

    whenShown(dialog, [&] {
        text(dialog, "txtTaxDescription")->setText(u"New"_s);
        dialog.btnAccept_Click();  // no existence test in edit mode
    });
    // The result tells the outcome: the caller's own record after Accept, null after Cancel.
    EXPECT_EQ(dialog.EditKestraTax(record), record);
    EXPECT_EQ(record->TaxDescription(), u"New"_s);
    EXPECT_EQ(count(u"SELECT * FROM KestraTax WHERE TaxCode = 5 AND TaxDescription = 'New' AND TaxIndex = 3"_s), 1);
    EXPECT_EQ(dialog.TaxCode(), u"5"_s);
}

} // namespace
