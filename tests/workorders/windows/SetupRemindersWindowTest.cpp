/*
 * Checks how the reminder setup window shows the stored ReminderParameter row, how its tick boxes
 * enable the fields beside them, and what Accept, Cancel and the close box leave in the table.
 * SetUp empties that table and supplies two reminder descriptions, so a test starts without a
 * stored row unless it saves one itself. The tests work the window through clicks and handlers,
 * then read the result back through a new clsReminderParameter or a row count.
 */
#include "workorders/windows/frmSetupReminders.h"

#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsReminderParameter.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/ui/ScriptedPrompts.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The window keeps its controls in arrays with one element per block, so the enum values are
// turned into plain indexes here.
constexpr int Service = static_cast<int>(ReminderBlock::Service);
constexpr int ContractEnd = static_cast<int>(ReminderBlock::ContractEnd);
constexpr int Udf1 = static_cast<int>(ReminderBlock::UDFReminder1);
constexpr int Udf2 = static_cast<int>(ReminderBlock::UDFReminder2);

class SetupRemindersWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // The row is removed so that the window has to fall back on its defaults.
        ExecuteCompanySql(u"DELETE FROM ReminderParameter"_s);
        Parameters() = std::make_shared<clsParameters>();
        // The spaces around "Road Tax" are deliberate: the labels checked below must show the
        // description trimmed. Description 0 belongs to block Udf1 and description 1 to Udf2.
        Parameters()->setItemUDFReminderDesc(0, u"  Road Tax  "_s);
        Parameters()->setItemUDFReminderDesc(1, u"Roadworthy"_s);
    }
    void TearDown() override
    {
        Parameters().reset();
        CompanyConnection().reset();
    }

    // Counts the stored rows: 0 shows that nothing was saved, 1 that Accept added the row.
    static int storedRows()
    {
        const auto rs = OpenCompanyRecordset(u"SELECT * FROM ReminderParameter"_s, db::CursorType::Static,
                                             db::LockType::ReadOnly);
        const int n = rs->recordCount();
        rs->close();
        return n;
    }
};

TEST_F(SetupRemindersWindowTest, NoRowOpensAllOffAndGreyedAndAcceptAddsIt)
{
    frmSetupReminders w;
    test::checkFirstSize(w, u"frmSetupReminders"_s);
    EXPECT_EQ(w.windowTitle(), u"Reminder Setup"_s);
    for (int i = 0; i < ReminderBlockCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(w.chkWarnFor[i]->isChecked());
        EXPECT_EQ(w.txtLeadTime[i]->text(), u"0"_s);
        EXPECT_FALSE(w.txtLeadTime[i]->isEnabled());
        EXPECT_FALSE(w.lblRemindMe[i]->isEnabled());
        EXPECT_FALSE(w.lblPriorTo[i]->isEnabled());
        EXPECT_TRUE(w.lblWarnFor[i]->isEnabled());
        EXPECT_TRUE(w.chkWarnFor[i]->isEnabled());
        // The contract end block is the only one whose frame is hidden, though its controls exist
        // and start with the same defaults.
        EXPECT_EQ(w.frames[i]->isVisible(), i != ContractEnd);
    }
    EXPECT_EQ(w.lblPriorTo[Service]->text(), u"Rental Days prior to service being due"_s);
    EXPECT_EQ(w.lblWarnFor[Udf1]->text(), u"       Notify me when a Road Tax is to take place "_s);
    EXPECT_EQ(w.lblPriorTo[Udf1]->text(), u"days prior to Road Tax"_s);
    EXPECT_EQ(w.lblPriorTo[Udf2]->text(), u"days prior to Roadworthy"_s);

    // Ticking enables the block's label, box and trailing label; unticking greys them, the number kept.
    QTest::mouseClick(w.chkWarnFor[Udf1], Qt::LeftButton);
    EXPECT_TRUE(w.txtLeadTime[Udf1]->isEnabled());
    EXPECT_TRUE(w.lblRemindMe[Udf1]->isEnabled());
    EXPECT_TRUE(w.lblPriorTo[Udf1]->isEnabled());
    EXPECT_FALSE(w.txtLeadTime[Udf2]->isEnabled());
    w.txtLeadTime[Udf1]->setText(u"7"_s);
    QTest::mouseClick(w.chkWarnFor[Udf1], Qt::LeftButton);
    EXPECT_FALSE(w.txtLeadTime[Udf1]->isEnabled());
    EXPECT_EQ(w.txtLeadTime[Udf1]->text(), u"7"_s);

    w.btnAccept_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(storedRows(), 1);
    // The 7 is saved even though the block was unticked again. The tick and the number are stored
    // independently.
    EXPECT_EQ(clsReminderParameter().DaysWarningForUDFReminder1(), 7);
}

TEST_F(SetupRemindersWindowTest, AcceptRoundsKeepsTheHiddenBlockAndShowsWhatWasStored)
{
    {
        // The row is written in a scope of its own before the window is created. It includes
        // contract end values, which the window has no visible controls for.
        clsReminderParameter stored;
        stored.setWarnForContractEnd(true);
        stored.setDaysWarningForContractEnd(14);
        stored.setWarnForService(true);
        stored.setDistanceWarningForService(500);
        stored.Save();
    }
    frmSetupReminders w;
    w.show();
    EXPECT_TRUE(w.chkWarnFor[Service]->isChecked());
    EXPECT_EQ(w.txtLeadTime[Service]->text(), u"500"_s);
    EXPECT_TRUE(w.txtLeadTime[Service]->isEnabled());
    w.chkWarnFor[Udf1]->click();
    // Halves round to the even number: 2.5 is stored as 2 and 3.5 as 4. Plain rounding up would
    // give 3 for the first.
    w.txtLeadTime[Udf1]->setText(u"2.5"_s);
    w.txtLeadTime[Udf2]->setText(u"3.5"_s);
    w.btnAccept_Click();
    const clsReminderParameter saved;
    EXPECT_TRUE(saved.WarnForUDFReminder1());
    EXPECT_EQ(saved.DaysWarningForUDFReminder1(), 2);
    EXPECT_FALSE(saved.WarnForUDFReminder2());
    EXPECT_EQ(saved.DaysWarningForUDFReminder2(), 4);
    // The window does not show this block, so Accept must write back the values it loaded and not
    // clear them.
    EXPECT_TRUE(saved.WarnForContractEnd());
    EXPECT_EQ(saved.DaysWarningForContractEnd(), 14);
    EXPECT_EQ(saved.DistanceWarningForService(), 500);
}

TEST_F(SetupRemindersWindowTest, RefusedLeadTimesKeepTheFocusAndSaveNothing)
{
    const struct {
        int block;
        // The text "ab" is no number. 40000 and 99999 are numbers but too large for the field, and
        // get the same message.
        QString text;
    } refused[] = {{Udf1, u"ab"_s}, {Service, u"40000"_s}, {Service, u"99999"_s}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text.toStdString());
        frmSetupReminders w;
        w.show();
        // A control can report the focus only in an active window, so the window is activated
        // first.
        QApplication::setActiveWindow(&w);
        w.chkWarnFor[c.block]->click();
        TextBox* box = w.txtLeadTime[c.block];
        box->setFocus();
        box->setText(c.text);
        test::prompts().expectMsgBox("Only numeric values can be entered into this field").withTitle("Invalid Input");
        w.btnAccept_Click();
        EXPECT_TRUE(w.isVisible());
        // The refused text is left selected, ready to be typed over.
        EXPECT_EQ(box->selectedText(), c.text);
        // Pending events are handled first, so the check sees where the focus finally ends up.
        QApplication::processEvents();
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(storedRows(), 0);
    }
    // A blank box left becomes 0.
    frmSetupReminders w;
    w.txtLeadTime[Udf2]->clear();
    EXPECT_TRUE(w.txtLeadTime[Udf2]->runValidate());
    EXPECT_EQ(w.txtLeadTime[Udf2]->text(), u"0"_s);
}

TEST_F(SetupRemindersWindowTest, CloseBoxAndCancelSaveNothingAndAFailingSaveKeepsTheWindow)
{
    frmSetupReminders w;
    w.show();
    w.chkWarnFor[Udf1]->click();
    bool cancel = false;
    // The close box cancels the unload and hides the window instead, so the same window can be
    // shown again.
    w.Form_QueryUnload(cancel, 0);
    EXPECT_TRUE(cancel);
    EXPECT_FALSE(w.isVisible());
    w.show();
    w.btnCancel_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(storedRows(), 0);

    w.show();
    // With the table gone the save must fail. The window then stays open with its entries, so the
    // user loses nothing.
    ExecuteCompanySql(u"DROP TABLE ReminderParameter"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"no such table"_s));
    w.btnAccept_Click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.chkWarnFor[Udf1]->isChecked());
}

} // namespace
} // namespace qb
