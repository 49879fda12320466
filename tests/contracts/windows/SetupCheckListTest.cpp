/*
 * Tests the window where the questions of the contract check list are added, edited and deleted.
 * The tests call the button handlers directly, queue the answers to their questions, and compare
 * the grid with what is stored. Questions are numbered from 1 without gaps, and contract answers
 * refer to them by that number, so a deletion has to renumber both together.
 */
#include "contracts/windows/frmSetupCheckList.h"

#include "bookings/BookingFixture.h"
#include "contracts/CheckListSetup.h"
#include "controls/ctlFlexGrid.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class SetupCheckListTest : public test::BookingFixture {
protected:
    // Runs one complete addition. The type is a position in the combo box: 0 gives Check / Tick, 1
    // Memo and 2 Date. The question and the closing message are queued before accepting, as both
    // come up during that call.
    static void add(frmSetupCheckList& w, const QString& text, int type)
    {
        w.btnAddNew_Click();
        w.txtDesc->setText(text);
        w.cboDataTypes->setCurrentIndex(type);
        test::prompts().expectMsgBox(u"Add New Item: "_s + text + u" ?"_s).answer(ui::vbYes);
        test::prompts().expectMsgBox(u"Update Complete."_s);
        w.btnFrameAccept_Click();
    }
    // Joins the three columns of each row with bars, leaving out the heading row. A blank row
    // therefore reads as two bars, and the grid keeps one at its end even when the list is empty.
    static QStringList rows(const frmSetupCheckList& w)
    {
        QStringList out;
        for (int r = 1; r < w.FgChecklist->Rows(); ++r)
            out << w.FgChecklist->TextMatrix(r, 0) + u"|"_s + w.FgChecklist->TextMatrix(r, 1) + u"|"_s +
                       w.FgChecklist->TextMatrix(r, 2);
        return out;
    }
};

TEST_F(SetupCheckListTest, AnEmptyListAddsFromOneAndRefusesEditAndDelete)
{
    frmSetupCheckList w;
    EXPECT_EQ(rows(w), QStringList{u"||"_s});
    test::prompts().expectMsgBox(u"Please a Checklist Item to Edit."_s);
    w.btnEdit_Click();
    test::prompts().expectMsgBox(u"Please select a Checklist Item to Delete."_s);
    w.btnDelete_Click();

    // An empty description is refused before the question is asked, and the frame remains usable
    // for the next try.
    w.btnAddNew_Click();
    test::prompts().expectMsgBox(u"The Description field may not be Empty."_s);
    w.btnFrameAccept_Click();
    // No to the question leaves the frame open with what was typed.
    w.txtDesc->setText(u"Keys"_s);
    test::prompts().expectMsgBox(u"Add New Item: Keys ?"_s).answer(ui::vbNo);
    w.btnFrameAccept_Click();
    EXPECT_FALSE(w.FrameEdit->isHidden());
    EXPECT_EQ(w.txtDesc->text(), u"Keys"_s);
    w.btnFrameCancel_Click();

    // The apostrophe is there on purpose: it would end an SQL text early if it were pasted in
    // unescaped.
    add(w, u"Tenant's keys"_s, 0);
    add(w, u"Meter read on"_s, 2);
    EXPECT_EQ(rows(w), (QStringList{u"1|Tenant's keys|Check / Tick"_s, u"2|Meter read on|Date"_s, u"||"_s}));
    // The selection follows the addition and rests on the new row 2, not on the blank one below
    // it.
    EXPECT_EQ(w.FgChecklist->Row(), 2);
    EXPECT_TRUE(w.btnAddNew->isEnabled());

    w.SelectRow(1);
    w.btnEdit_Click();
    // Changes the type alone; the stored description must come through the edit untouched.
    w.cboDataTypes->setCurrentIndex(1);
    test::prompts().expectMsgBox(u"Apply Changes?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Update Complete."_s);
    w.btnFrameAccept_Click();
    EXPECT_EQ(LoadCheckListSetup().front().dataType, 1);
    EXPECT_EQ(LoadCheckListSetup().front().description, u"Tenant's keys"_s);
    w.show();
    test::saveScreenshot(w, u"frmSetupCheckList"_s);
}

// Deleting question 2 of 4: the higher questions close the gap and every contract's answers move
// with their own question.
TEST_F(SetupCheckListTest, DeletingAnItemKeepsEachAnswerWithItsQuestion)
{
    for (const char* q : {"One", "Two", "Three", "Four"})
        AddCheckListSetupItem(QString::fromLatin1(q), 1);
    // Contracts 7 and 8 answer all four questions, giving 8 rows. Each text repeats its question's
    // number, so an answer that ends up under the wrong question is easy to see.
    for (int id = 1; id <= 4; ++id)
        for (int contract : {7, 8})
            ExecuteCompanySql(u"INSERT INTO ContractCheckList (ContractID, CheckListID, ChkListMemo) VALUES (?, ?, ?)"_s,
                              {Variant(contract), Variant(id), Variant(u"answer "_s + QString::number(id))});
    frmSetupCheckList w;
    w.SelectRow(2);
    test::prompts().expectMsgBox(u"Delete: Two ?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Update Successful."_s);
    w.btnDelete_Click();
    // Three and Four move down from 3 and 4 to 2 and 3, and the selection goes back to row 1.
    EXPECT_EQ(rows(w), (QStringList{u"1|One|Memo"_s, u"2|Three|Memo"_s, u"3|Four|Memo"_s, u"||"_s}));
    EXPECT_EQ(w.FgChecklist->Row(), 1);
    // Joins on the new numbers. If the questions were renumbered without the answers, Three would
    // be paired with the answer to Two or Four.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT s.Description, c.ChkListMemo FROM ContractCheckList c INNER JOIN ContractCheckListSetup s "
        u"ON s.ID = c.CheckListID WHERE c.ContractID = 8 ORDER BY s.ID"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QStringList pairs;
    for (; !rs->eof(); rs->moveNext())
        pairs << rs->field(0).value().toString() + u"="_s + rs->field(1).value().toString();
    rs->close();
    EXPECT_EQ(pairs, (QStringList{u"One=answer 1"_s, u"Three=answer 3"_s, u"Four=answer 4"_s}));
    // The deleted question takes one answer from both contracts, so 8 - 2 = 6 rows remain.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ContractCheckList"_s), 6);
}

} // namespace
} // namespace qb
