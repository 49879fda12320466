/*
 * Drives the contract check list window against the fixture's company database. Questions come
 * from ContractCheckListSetup, answers are stored per contract in ContractCheckList, and the
 * window keeps them as lines in memory between loading and saving. The tests get their window from
 * open(), change controls, call the handlers directly, and then look at the controls, the lines,
 * the table or the report. A message box has to be scripted before the handler that raises it is
 * called.
 */
#include "contracts/windows/frmCheckList.h"

#include "bookings/BookingFixture.h"
#include "controls/ctlFlexGrid.h"
#include "core/modGeneral/Printing.h"
#include "core/modStartUp.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CheckListTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The edit stamp is later compared with clock::now(), which works only while the time
        // stands still. The 9:15 also lets a test show that a saved date drops its time.
        clock::pin(DateTime::fromDate(QDate(2024, 6, 3), QTime(9, 15)));
        // One question of each DataType: 0 shows a check box alone, 1 a check box with a text box,
        // 2 a date picker alone.
        ExecuteCompanySql(u"INSERT INTO ContractCheckListSetup (ID, Description, DataType) VALUES "
                          u"(1, 'Lease signed', 0), (2, 'Deposit', 1), (3, 'Inspected', 2)"_s);
    }
    void TearDown() override
    {
        clock::unpin();
        // The opener set by the report test captures a local variable by reference, so it must not
        // outlive that test.
        setDocumentOpener(nullptr);
    }

    // ContractID has to be set before Load, which reads the answers of that contract.
    static std::unique_ptr<frmCheckList> open(std::int32_t contract = 5)
    {
        auto f = std::make_unique<frmCheckList>();
        f->ContractID = contract;
        f->Load();
        return f;
    }
    // k is the index of the editor set, not of the line; the two differ once the grid has
    // scrolled. setChecked does not emit Qt's clicked signal, so the click handler is called by
    // hand.
    static void tick(frmCheckList& f, int k, bool on)
    {
        f.chkChecklist[static_cast<std::size_t>(k)]->setChecked(on);
        f.chkChecklist_Click(k);
    }
};

TEST_F(CheckListTest, NewContractSavesEveryQuestionAndReopensWithTheAnswers)
{
    auto f = open();
    ASSERT_EQ(f->EditorSets(), 3);
    EXPECT_FALSE(f->chkChecklist[0]->isChecked());
    EXPECT_TRUE(f->chkChecklist[1]->isVisibleTo(f.get()) && f->txtChecklist[1]->isVisibleTo(f.get()));
    EXPECT_FALSE(f->chkChecklist[2]->isVisibleTo(f.get()));
    EXPECT_TRUE(f->DTPicker1[2]->isVisibleTo(f.get()));
    EXPECT_EQ(f->FgChecklist->TextMatrix(0, 3), QString());
    EXPECT_EQ(f->FgChecklist->TextMatrix(0, 4), QString());

    test::prompts().expectMsgBox(u"Save Successful"_s);
    f->btnSave_Click();
    // Unanswered questions are stored too, one row for each, with user 0.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ContractCheckList WHERE ContractID = 5 AND UserID = 0"_s), 3);

    // An edit: the grid keeps the loaded user and stamp until reopened; the date keeps no time.
    f = open();
    tick(*f, 0, true);
    f->txtChecklist[1]->setText(u"R 500 paid"_s);
    f->DTPicker1[2]->setDate(QDate(2024, 5, 20));
    EXPECT_TRUE(f->IsChanged());
    EXPECT_EQ(f->FgChecklist->TextMatrix(0, 3), QString());
    // The line in memory has its new user at once, while column 3 of the grid stays blank until
    // the window is reopened.
    EXPECT_EQ(f->Lines()[0].UserID, 7);
    test::prompts().expectMsgBox(u"Save Successful"_s);
    f->btnSave_Click();
    // Added after the save, so on reopening this question has no stored answer and must still get
    // a line.
    ExecuteCompanySql(u"INSERT INTO ContractCheckListSetup (ID, Description, DataType) VALUES (4, 'Keys', 0)"_s);

    f = open();
    const auto& lines = f->Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[0].YesNo);
    EXPECT_EQ(lines[1].Memo, u"R 500 paid"_s);
    EXPECT_EQ(lines[2].DateValue.toDate(), DateTime::fromDate(QDate(2024, 5, 20)));
    EXPECT_EQ(f->DTPicker1[2]->date(), QDate(2024, 5, 20));
    EXPECT_EQ(f->FgChecklist->TextMatrix(0, 3), u"Ann"_s);
    EXPECT_EQ(f->FgChecklist->TextMatrix(1, 4), EditStampText(clock::now(), false));
    EXPECT_FALSE(lines[3].YesNo);  // the new question, unanswered
    EXPECT_EQ(f->FgChecklist->TextMatrix(3, 3), QString());
    test::prompts().expectMsgBox(u"Save Successful"_s);
    f->btnSave_Click();
    // Three rows were there and one question was new: the save updates the three and inserts one,
    // giving 4 and not 7.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ContractCheckList WHERE ContractID = 5"_s), 4);
}

TEST_F(CheckListTest, AnswersOfASecondWindowSurviveASave)
{
    auto first = open();
    auto second = open();
    tick(*first, 0, true);
    second->txtChecklist[1]->setText(u"Paid"_s);
    test::prompts().expectMsgBox(u"Save Successful"_s);
    first->btnSave_Click();
    test::prompts().expectMsgBox(u"Save Successful"_s);
    second->btnSave_Click();
    // A copy, because the window returned by open() is destroyed at the end of this statement.
    const auto lines = open()->Lines();
    EXPECT_TRUE(lines[0].YesNo);
    EXPECT_EQ(lines[1].Memo, u"Paid"_s);
}

TEST_F(CheckListTest, CloseAsksAboutEditsAndSavesOnYes)
{
    auto f = open();
    tick(*f, 0, true);
    test::prompts().expectMsgBox(u"Save changes ?"_s).answer(ui::vbNo);
    f->btnCancel_Click();
    // Zero rows also shows that loading alone writes nothing to the table.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ContractCheckList"_s), 0);

    f = open();
    f->btnCancel_Click();  // nothing edited: no question
    tick(*f, 0, true);
    test::prompts().expectMsgBox(u"Save changes ?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Save Successful"_s);
    f->btnCancel_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ContractCheckList WHERE ChkListYesNo = True"_s), 1);
}

TEST_F(CheckListTest, EighteenEditorSetsFollowTheRowsAsTheGridScrolls)
{
    // With the three from SetUp this makes 25 questions, more than the 18 editor sets. %1 occurs
    // twice and takes the id in both places; the type is id % 3, so ID 4 gets type 1.
    for (int id = 4; id <= 25; ++id)
        ExecuteCompanySql(u"INSERT INTO ContractCheckListSetup (ID, Description, DataType) VALUES (%1, 'Q%1', %2)"_s
                              .arg(id)
                              .arg(id % 3));
    auto f = open();
    f->resize(900, 700);
    EXPECT_EQ(f->EditorSets(), 18);
    tick(*f, 0, true);  // line 0
    f->FgChecklist->setTopRow(3);
    f->FgChecklist_Scroll();
    // Set 0 now lies on line 3 (ID 4, a memo line) and shows its editors, unticked.
    EXPECT_TRUE(f->txtChecklist[0]->isVisibleTo(f.get()));
    EXPECT_FALSE(f->chkChecklist[0]->isChecked());
    tick(*f, 0, true);
    EXPECT_TRUE(f->Lines()[3].YesNo);
    f->FgChecklist->setTopRow(0);
    f->FgChecklist_Scroll();
    EXPECT_TRUE(f->chkChecklist[0]->isChecked());
    EXPECT_FALSE(f->txtChecklist[0]->isVisibleTo(f.get()));
    test::prompts().expectMsgBox(u"Save changes ?"_s).answer(ui::vbNo);
    f->btnCancel_Click();
}

TEST_F(CheckListTest, ReportShowsTheLinesInMemory)
{
    TempFolder() = test::scratchFolder() + u'/';
    QString opened;
    setDocumentOpener([&opened](const QString& path) { opened = path; });
    auto f = open();
    f->Property = u"A1 - Flat"_s;
    f->Customer = u"C1 - Customer"_s;
    tick(*f, 0, true);
    f->btnReport_Click();
    QFile file(opened);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromLocal8Bit(file.readAll());
    EXPECT_TRUE(page.contains(u"Item: A1 - Flat"_s));
    // The tick and the user's name are in the report although the answers were not saved.
    EXPECT_TRUE(page.contains(u"Checked></font></td>\r\n<td align = 'left'><font size='3'>Ann</font>"_s));
    test::prompts().expectMsgBox(u"Save changes ?"_s).answer(ui::vbNo);
    f->btnCancel_Click();
}

} // namespace
} // namespace qb
