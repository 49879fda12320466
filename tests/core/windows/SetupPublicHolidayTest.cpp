/*
 * Tests the public holiday setup window: its grid, the list behind it and the PublicHolidays table
 * must agree through adding, editing, deleting and reopening. Opening the window renumbers the
 * stored holidays by date, and the tests compare stored() with rows() to see that table and grid
 * follow. What happens in the add/edit dialog is fixed beforehand by a modal hook, so willAccept,
 * willCancel or mustNotOpen has to come before the click it is meant for. Questions are answered
 * through scripted prompts.
 */
#include "core/windows/frmSetupPublicHoliday.h"

#include "controls/ctlFlexGrid.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPublicHoliday.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modStartUp.h"
#include "controls/ModalHook.h"
#include "core/windows/CoreWindowsInstall.h"
#include "controls/TextBox.h"
#include "core/windows/frmAddPublicHoliday.h"
#include "core/windows/frmSetupCompanyHire.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QDateEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class SetupPublicHolidayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }

    static void insert(int id, const QDate& date, const QString& description)
    {
        // The helpers turn the values into SQL literals, so a name with an apostrophe such as
        // "Workers' Day" can be stored. The ID is given explicitly so that tests can start from
        // numbers that are out of date order.
        ExecuteCompanySql(u"INSERT INTO PublicHolidays (ID, HolidayDate, Description) VALUES ("_s + SqlNumber(id) +
                          u", "_s + SqlDate(DateTime::fromDate(date)) + u", "_s + SqlString(description) + u")"_s);
    }
    // The stored holidays as "id date description", by date.
    static QStringList stored()
    {
        QStringList rows;
        // Sorted by date and not by ID, with the ID at the front of each string, so a test can see
        // whether the numbers follow the dates.
        const auto rs = OpenCompanyRecordset(u"SELECT * FROM PublicHolidays ORDER BY HolidayDate"_s,
                                             db::CursorType::Static, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            rows << u"%1 %2 %3"_s.arg(rs->value(u"ID"_s).toInt32())
                        .arg(rs->value(u"HolidayDate"_s).toDate().date().toString(u"yyyy-MM-dd"_s))
                        .arg(rs->value(u"Description"_s).toString());
        return rows;
    }
    static ctlFlexGrid* grid(frmSetupPublicHoliday& w) { return w.findChild<ctlFlexGrid*>(u"cfgPublicHoliday"_s); }
    static QPushButton* button(frmSetupPublicHoliday& w, const char* name)
    {
        return w.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // The grid's rows below the headings, cells joined by "|".
    static QStringList rows(frmSetupPublicHoliday& w)
    {
        QStringList out;
        ctlFlexGrid* g = grid(w);
        // Row 0 holds the headings, so a grid without holidays has one row and gives an empty list
        // here.
        for (int r = 1; r < g->Rows(); ++r)
            out << g->TextMatrix(r, 0) + u'|' + g->TextMatrix(r, 1) + u'|' + g->TextMatrix(r, 2);
        return out;
    }

    // The person in the add/edit dialog: a date and a name, then Accept; or Cancel after typing.
    static void willAccept(const QDate& date, const QString& description)
    {
        // Captured by copy, since the hook runs after this function has returned. Unlike a
        // one-time script, it does not clear itself and stays until another one replaces it.
        modalHook<frmAddPublicHoliday>() = [=](frmAddPublicHoliday& d) {
            d.findChild<QDateEdit*>(u"dtpHolidayDate"_s)->setDate(date);
            d.findChild<TextBox*>(u"txtDescription"_s)->setText(description);
            d.btnAccept_Click();
        };
    }
    static void willCancel()
    {
        modalHook<frmAddPublicHoliday>() = [](frmAddPublicHoliday& d) {
            // The text is typed before Cancel so that a cancelled dialog which still passed on its
            // contents would show up in the grid or the table.
            d.findChild<TextBox*>(u"txtDescription"_s)->setText(u"Typed then dropped"_s);
            d.btnCancel_Click();
        };
    }
    static void mustNotOpen()
    {
        // Also replaces any hook set earlier in the test. ADD_FAILURE records the failure and lets
        // the test run on.
        modalHook<frmAddPublicHoliday>() = [](frmAddPublicHoliday&) { ADD_FAILURE() << "the dialog opened"; };
    }
};

TEST_F(SetupPublicHolidayTest, OpeningNumbersTheHolidaysByDateAndListsThemInThatOrder)
{
    // By date the IDs 7, 3, 9 become 2, 1, 3: New Year was 3 and turns into 1, March was 7 and
    // turns into 2, Workers' Day was 9 and turns into 3.
    insert(7, QDate(2024, 3, 1), u"March"_s);
    insert(3, QDate(2024, 1, 1), u"New Year"_s);
    insert(9, QDate(2024, 5, 1), u"Workers' Day"_s);

    frmSetupPublicHoliday w;
    EXPECT_EQ(w.windowTitle(), u"Public Holiday Setup"_s);
    // Read from the database, so the new numbers are shown to be written back by opening the
    // window, not just displayed.
    EXPECT_EQ(stored(), (QStringList{u"1 2024-01-01 New Year"_s, u"2 2024-03-01 March"_s,
                                     u"3 2024-05-01 Workers' Day"_s}));
    ctlFlexGrid* g = grid(w);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Cols(), 3);
    EXPECT_EQ(g->TextMatrix(0, 0), u"ID"_s);
    EXPECT_EQ(g->TextMatrix(0, 1), u"Date"_s);
    EXPECT_EQ(g->TextMatrix(0, 2), u"Description"_s);
    EXPECT_EQ(rows(w), (QStringList{u"1|01/01/2024|New Year"_s, u"2|01/03/2024|March"_s,
                                    u"3|01/05/2024|Workers' Day"_s}));
    // Filling the grid leaves the current cell on the last row. That is not a selection: Edit and
    // Delete still do nothing until a row is selected.
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(g->Col(), 1);
    // The window is not shown in these tests, so isVisible() would be false for every button.
    // isHidden() tells whether the button itself was hidden.
    EXPECT_FALSE(button(w, "btnAdd")->isHidden());
}

TEST_F(SetupPublicHolidayTest, AnEmptyTableOpensWithTheHeadingsAlone)
{
    frmSetupPublicHoliday w;
    EXPECT_EQ(grid(w)->Rows(), 1);
    // With no holiday to act on, neither button may open the dialog.
    mustNotOpen();
    w.btnEdit_Click();
    w.btnDelete_Click();
}

TEST_F(SetupPublicHolidayTest, ACancelledAddLeavesGridListAndTableAsTheyWere)
{
    insert(1, QDate(2024, 12, 25), u"Christmas"_s);
    frmSetupPublicHoliday w;
    willCancel();
    w.btnAdd_Click();
    EXPECT_EQ(rows(w), QStringList{u"1|25/12/2024|Christmas"_s});
    EXPECT_EQ(stored(), QStringList{u"1 2024-12-25 Christmas"_s});

    // The dropped holiday left the list too: the next one added is the second row and edits as such.
    willAccept(QDate(2024, 12, 26), u"Boxing Day"_s);
    w.btnAdd_Click();
    EXPECT_EQ(rows(w), (QStringList{u"1|25/12/2024|Christmas"_s, u"2|26/12/2024|Boxing Day"_s}));
    // Grid rows and list members are matched by position. Had the cancelled holiday stayed in the
    // list, row 2 would lead to it and not to Boxing Day.
    grid(w)->setSelectedRow(2);
    willAccept(QDate(2024, 12, 26), u"Day of Goodwill"_s);
    w.btnEdit_Click();
    EXPECT_EQ(stored(), (QStringList{u"1 2024-12-25 Christmas"_s, u"2 2024-12-26 Day of Goodwill"_s}));
}

TEST_F(SetupPublicHolidayTest, AHolidayAddedBeforeTheOthersStaysLastUntilTheNextOpening)
{
    insert(1, QDate(2024, 6, 16), u"Youth Day"_s);
    insert(2, QDate(2024, 8, 9), u"Women's Day"_s);
    {
        frmSetupPublicHoliday w;
        willAccept(QDate(2024, 1, 1), u"New Year"_s);
        w.btnAdd_Click();
        // The new holiday takes the next number, 3, and is appended although its date is the
        // earliest, so the rows already shown keep their places and numbers.
        EXPECT_EQ(rows(w), (QStringList{u"1|16/06/2024|Youth Day"_s, u"2|09/08/2024|Women's Day"_s,
                                        u"3|01/01/2024|New Year"_s}));
        EXPECT_EQ(grid(w)->Row(), 3);
    }
    // First by date, yet still numbered 3: adding does not renumber the others.
    EXPECT_EQ(stored().first(), u"3 2024-01-01 New Year"_s);
    // A new window renumbers by date, so New Year goes from 3 to 1, Youth Day from 1 to 2 and
    // Women's Day from 2 to 3.
    frmSetupPublicHoliday again;
    EXPECT_EQ(rows(again), (QStringList{u"1|01/01/2024|New Year"_s, u"2|16/06/2024|Youth Day"_s,
                                        u"3|09/08/2024|Women's Day"_s}));
}

TEST_F(SetupPublicHolidayTest, EditRewritesTheRowFromTheHolidayWhetherAcceptedOrCancelled)
{
    insert(1, QDate(2024, 3, 21), u"Human Rights"_s);
    insert(2, QDate(2024, 4, 27), u"Freedom"_s);
    frmSetupPublicHoliday w;

    // No row has been selected yet, so this click must end before the dialog.
    mustNotOpen();
    w.btnEdit_Click();

    grid(w)->setSelectedRow(2);
    willAccept(QDate(2024, 4, 29), u"Freedom Day"_s);
    w.btnEdit_Click();
    EXPECT_EQ(rows(w), (QStringList{u"1|21/03/2024|Human Rights"_s, u"2|29/04/2024|Freedom Day"_s}));
    EXPECT_EQ(stored(), (QStringList{u"1 2024-03-21 Human Rights"_s, u"2 2024-04-29 Freedom Day"_s}));

    grid(w)->setSelectedRow(1);
    willCancel();
    w.btnEdit_Click();
    // The grid row is written again after Cancel too, from the holiday itself, so the text typed
    // in the dialog must not appear in it.
    EXPECT_EQ(rows(w).first(), u"1|21/03/2024|Human Rights"_s);
    EXPECT_EQ(stored().first(), u"1 2024-03-21 Human Rights"_s);
}

TEST_F(SetupPublicHolidayTest, DeleteAsksWithTheCurrentNumberAndRemovesExactlyThatHoliday)
{
    // Opening turns 10, 20, 30 into 1, 2, 3 by date, which makes row 2 Freedom. The question must
    // name the new number 2, not the stored 20.
    insert(30, QDate(2024, 9, 24), u"Heritage"_s);
    insert(10, QDate(2024, 1, 1), u"New Year"_s);
    insert(20, QDate(2024, 4, 27), u"Freedom"_s);
    frmSetupPublicHoliday w;

    w.btnDelete_Click();   // nothing selected: no question
    grid(w)->setSelectedRow(2);
    test::prompts()
        .expectMsgBox(u"Are you sure you want to remove ID '2' ?"_s)
        .withTitle(u"Quellbay"_s)
        .answer(ui::vbNo);
    w.btnDelete_Click();
    // One heading row and three holidays: No removed nothing.
    EXPECT_EQ(grid(w)->Rows(), 4);
    EXPECT_EQ(stored().size(), 3);
    const ui::RecordedPrompt& asked = test::prompts().recorded().back();
    EXPECT_EQ(asked.icon, ui::Icon::Question);
    EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);

    test::prompts().expectMsgBox(u"Are you sure you want to remove ID '2' ?"_s).answer(ui::vbYes);
    w.btnDelete_Click();
    // The holidays left keep their numbers, so from here row and ID differ: row 2 holds ID 3.
    EXPECT_EQ(rows(w), (QStringList{u"1|01/01/2024|New Year"_s, u"3|24/09/2024|Heritage"_s}));
    EXPECT_EQ(stored(), (QStringList{u"1 2024-01-01 New Year"_s, u"3 2024-09-24 Heritage"_s}));

    // The grid's rows still match the list's members after the removal.
    grid(w)->setSelectedRow(2);
    // Row 2 must ask about ID 3. Taking the row number for the ID would ask about 2, which no
    // longer exists.
    test::prompts().expectMsgBox(u"Are you sure you want to remove ID '3' ?"_s).answer(ui::vbYes);
    w.btnDelete_Click();
    grid(w)->setSelectedRow(1);
    test::prompts().expectMsgBox(u"Are you sure you want to remove ID '1' ?"_s).answer(ui::vbYes);
    w.btnDelete_Click();
    EXPECT_EQ(grid(w)->Rows(), 1);
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(SetupPublicHolidayTest, NinetyNineHolidaysTakeOneMoreAndAHundredHideAdd)
{
    // Days 1 to 99 run from 1 January to 8 April 2024, so the one added below, dated 2025, is also
    // the last by date.
    for (int day = 0; day < 99; ++day)
        insert(day + 1, QDate(2024, 1, 1).addDays(day), u"Day %1"_s.arg(day + 1));
    {
        frmSetupPublicHoliday w;
        EXPECT_FALSE(button(w, "btnAdd")->isHidden());
        willAccept(QDate(2025, 1, 1), u"The hundredth"_s);
        w.btnAdd_Click();
        // One heading row and a hundred holidays.
        EXPECT_EQ(grid(w)->Rows(), 101);
        EXPECT_EQ(grid(w)->TextMatrix(100, 0), u"100"_s);
        // A click at 100 does nothing.
        mustNotOpen();
        // The same window is still open, so this click checks the limit in the handler itself and
        // does not depend on the button being hidden.
        w.btnAdd_Click();
        EXPECT_EQ(grid(w)->Rows(), 101);
    }
    frmSetupPublicHoliday again;
    EXPECT_TRUE(button(again, "btnAdd")->isHidden());
    mustNotOpen();
    // The handler is called directly, past the hidden button, and must still refuse.
    again.btnAdd_Click();
    EXPECT_EQ(stored().size(), 100);
}

TEST_F(SetupPublicHolidayTest, TheHireSettingsButtonOpensTheListModally)
{
    // The hire settings window is built further down, after these shared objects are in place.
    BusinessType() = 1;
    Captions() = std::make_unique<clsCaptions>();
    Parameters() = std::make_shared<clsParameters>();
    POSParameter() = std::make_unique<clsPOSParameter>();
    insert(4, QDate(2024, 12, 16), u"Reconciliation"_s);
    InstallCoreWindows();

    frmSetupCompanyHire settings;
    QStringList seen;
    // Runs while the holiday window is open. The rows are copied out because that window is
    // finished with when the click returns, and btnClose_Click ends the modal call.
    modalHook<frmSetupPublicHoliday>() = [&](frmSetupPublicHoliday& w) {
        seen = rows(w);
        EXPECT_EQ(w.parentWidget(), &settings);
        w.btnClose_Click();
    };
    settings.btnSetupHolidays_Click();
    // The holiday was stored as ID 4 and shows as 1, so opening through the settings button
    // renumbers as well.
    EXPECT_EQ(seen, QStringList{u"1|16/12/2024|Reconciliation"_s});
}

} // namespace
