/*
 * Takes one item through the permanent notes window: load, pick the group, move the item across,
 * append a note, try one that is too long, and save. The contract and group are set after
 * Form_Load, and the item is listed once the group is known. Notes are edited in the list first
 * and reach HygieneItemMessage only on accept.
 */
#include "hygiene/windows/frmHygieneMessage.h"

#include "controls/ListView.h"
#include "core/modDataAccess.h"
#include "hygiene/HygieneFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class HygieneMessageWindowTest : public test::HygieneFixture {};

TEST_F(HygieneMessageWindowTest, ANoteTypedForAnItemIsSavedOnAccept)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description) VALUES ('T1', 'Towel')"_s);
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, GroupNumber, ItemCode) VALUES (1, 40, 'T1')"_s);
    ExecuteCompanySql(u"INSERT INTO HygieneItemMessage (ContractID, GroupNumber, ItemCode, Notes) VALUES (0, 40, 'T1', "
                      "'Old')"_s);
    frmHygieneMessage w;
    EXPECT_EQ(w.windowTitle(), u"Hygiene Contract Item Permanent Notes"_s);
    w.Form_Load();
    w.setContractID(0);
    w.setGroupNumber(40);
    ASSERT_EQ(w.lvAvailableItems->ListItemCount(), 1);
    EXPECT_EQ(w.lvAvailableItems->ColumnHeaderText(3), u"Notes"_s);
    w.txtNoteAdded->setPlainText(u"typed"_s);
    w.lvAvailableItems->setSelectedItem(w.lvAvailableItems->ListItems(1));
    w.lvAvailableItems_Click();
    EXPECT_EQ(w.txtNoteAdded->toPlainText(), u"Old"_s);  // the row's note replaces the typing

    w.btnSelectAllItems_Click();
    w.btnForward_Click();
    ASSERT_EQ(w.lvSelectedItems->ListItemCount(), 1);
    w.txtNoteToAdd->setPlainText(u"Gate 12"_s);
    // Allocating appends to the existing note on a new line, so Old becomes Old, a CRLF and Gate
    // 12, and both text boxes are emptied.
    w.btnAllocate_Click();
    EXPECT_EQ(w.lvAvailableItems->ListItems(1)->SubItems(2), u"Old\r\nGate 12"_s);
    EXPECT_TRUE(w.txtNoteToAdd->toPlainText().isEmpty() && w.txtNoteAdded->toPlainText().isEmpty());

    // At 300 characters the override is refused with a message naming the item, and the listed
    // note stays as it was.
    w.txtNoteAdded->setPlainText(QString(300, u'x'));
    test::prompts().expectMsgBox(ContractItemNotes::TooLongMessage(u"T1"_s));
    w.btnOverride_Click();
    EXPECT_EQ(w.lvAvailableItems->ListItems(1)->SubItems(2), u"Old\r\nGate 12"_s);

    test::prompts().expectMsgBox(QString::fromLatin1(NotesSavedMessage));
    w.btnAccept_Click();
    EXPECT_EQ(rows(u"SELECT Notes FROM HygieneItemMessage WHERE GroupNumber = 40"_s), QStringList{u"Old\r\nGate 12"_s});
}

} // namespace
} // namespace qb
