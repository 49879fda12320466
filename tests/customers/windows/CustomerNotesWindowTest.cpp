/*
 * Tests the note dialog and the list of a customer's notes, centred on the rule that a note
 * belongs to the user who wrote it. The current user's ID is compared with the note's author: the
 * author may edit and delete, others may only read. The list opens the dialog for a new note, and
 * a hook fills it in and accepts or cancels. Results are checked in the grid, in the collection
 * behind it and in the table, since all three must agree.
 */
#include "customers/windows/frmAddCustomerNote.h"

#include "controls/ctlFlexGrid.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "customers/clsCustomerNote.h"
#include "customers/windows/frmSetupCustomerNote.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CustomerNotesWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM CustomerNotes"_s);
        ExecuteCompanySql(u"DELETE FROM Users"_s);
        ExecuteCompanySql(u"INSERT INTO Users (UserID, UserName) VALUES (12, 'ann')"_s);
        ExecuteCompanySql(u"INSERT INTO Users (UserID, UserName) VALUES (13, 'ben')"_s);
        // A date between # signs is read with the month first, so this is 1 February 2024. The
        // note belongs to Ben, user 13.
        ExecuteCompanySql(u"INSERT INTO CustomerNotes (ClientCode, UserId, CustomerNote, NoteDate) VALUES "_s
                          u"('ACME01', 13, 'Ben wrote this', #2/1/2024#)"_s);
        CurrentUser() = std::make_shared<clsUser>();
        // Ann is the current user, so Ben's note is somebody else's unless a test changes the ID.
        CurrentUser()->setId(12);
        // A new note takes its date from this clock. The pin must be released in TearDown, or it
        // would hold for later tests as well.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 5)));
    }
    void TearDown() override { clock::unpin(); }

    static QString one(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString v = rs->eof() ? u"<none>"_s : rs->field(0).value().toString();
        rs->close();
        return v;
    }
    // Loads the customer's notes afresh and returns the first; items count from 1. The shared
    // pointer keeps the note alive after the local collection is gone.
    static std::shared_ptr<clsCustomerNote> storedNote()
    {
        collCustomerNote notes;
        notes.GetCustomerNote(u"ACME01"_s);
        return notes.Item(1);
    }
};

TEST_F(CustomerNotesWindowTest, AnotherUsersNoteIsOnlyShownAndAcceptStoresNothing)
{
    frmAddCustomerNote dialog;
    dialog.CustomerNote = storedNote();
    dialog.Form_Load();
    EXPECT_EQ(dialog.windowTitle(), u"View Customer Note"_s);
    EXPECT_TRUE(dialog.txtNote->isReadOnly());
    EXPECT_FALSE(dialog.txtClientCode->isEnabled());
    // Equal limits leave the note's own date as the only one that can be picked.
    EXPECT_EQ(dialog.dtpNoteDate->minimumDate(), QDate(2024, 2, 1));
    EXPECT_EQ(dialog.dtpNoteDate->maximumDate(), QDate(2024, 2, 1));
    // Read-only stops a user's typing but not a call from code. The text really changes here, so
    // it is up to Accept to store nothing.
    dialog.txtNote->setPlainText(u"changed"_s);
    dialog.btnAccept_Click();
    EXPECT_EQ(one(u"SELECT CustomerNote FROM CustomerNotes"_s), u"Ben wrote this"_s);
    EXPECT_EQ(dialog.CustomerNote->CustomerNote(), u"Ben wrote this"_s);
}

TEST_F(CustomerNotesWindowTest, TheAuthorEditsAndCancelLeavesTheNoteAsItWas)
{
    // Makes Ben, the note's author, the current user.
    CurrentUser()->setId(13);
    const auto note = storedNote();
    {
        frmAddCustomerNote dialog;
        dialog.CustomerNote = note;
        dialog.Form_Load();
        EXPECT_EQ(dialog.windowTitle(), u"Edit Customer Note"_s);
        dialog.txtNote->setPlainText(u"draft"_s);
        dialog.btnCancel_Click();
        // The typed text stays in the dialog until Accept. The shared note is unchanged after
        // Cancel, so the same object can be opened again below.
        EXPECT_EQ(note->CustomerNote(), u"Ben wrote this"_s);
    }
    frmAddCustomerNote dialog;
    dialog.CustomerNote = note;
    dialog.Form_Load();
    dialog.txtNote->setPlainText(u"Ben wrote more"_s);
    dialog.btnAccept_Click();
    EXPECT_EQ(one(u"SELECT CustomerNote FROM CustomerNotes"_s), u"Ben wrote more"_s);
    EXPECT_EQ(one(u"SELECT UserId FROM CustomerNotes"_s), u"13"_s);
}

TEST_F(CustomerNotesWindowTest, TheListAddsNotesOnlyForASavedCustomerAndDropsAnAddCancelled)
{
    // Without a ClientCode there is no customer to attach a note to: Add is unavailable and the
    // grid holds only its heading.
    frmSetupCustomerNote unsaved;
    unsaved.Form_Load();
    EXPECT_FALSE(unsaved.btnAdd->isEnabled());
    EXPECT_EQ(unsaved.cfgCustomerNote->Rows(), 1);

    frmSetupCustomerNote list;
    list.ClientCode = u"ACME01"_s;
    list.Form_Load();
    EXPECT_EQ(list.windowTitle(), u"Setup Customer Note"_s);
    ASSERT_EQ(list.cfgCustomerNote->Rows(), 2);
    EXPECT_EQ(list.cfgCustomerNote->TextMatrix(0, 3), u"Note"_s);
    EXPECT_EQ(list.cfgCustomerNote->TextMatrix(1, 0), u"ACME01"_s);
    // The table stores user 13; the grid shows the name found for that ID in Users.
    EXPECT_EQ(list.cfgCustomerNote->TextMatrix(1, 2), u"ben"_s);
    EXPECT_EQ(list.cfgCustomerNote->TextMatrix(1, 3), u"Ben wrote this"_s);

    modalHook<frmAddCustomerNote>() = [](frmAddCustomerNote& d) {
        d.txtNote->setPlainText(u"Never kept"_s);
        d.btnCancel_Click();
    };
    list.btnAdd_Click();
    // A cancelled note must be gone from all three places: the grid, the collection and the table.
    EXPECT_EQ(list.cfgCustomerNote->Rows(), 2);
    EXPECT_EQ(list.Notes().Count(), 1);
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM CustomerNotes"_s), u"1"_s);

    // Runs inside btnAdd_Click. The new note already carries the pinned date and the list's
    // customer code before anything is typed.
    modalHook<frmAddCustomerNote>() = [](frmAddCustomerNote& d) {
        EXPECT_EQ(d.windowTitle(), u"Add Customer Note"_s);
        EXPECT_EQ(d.dtpNoteDate->date(), QDate(2024, 3, 5));
        EXPECT_EQ(d.txtClientCode->text(), u"ACME01"_s);
        d.txtNote->setPlainText(u"Ann's note"_s);
        d.btnAccept_Click();
    };
    list.btnAdd_Click();
    modalHook<frmAddCustomerNote>() = nullptr;
    // The newest note is last here, not first as a new load shows it.
    ASSERT_EQ(list.cfgCustomerNote->Rows(), 3);
    EXPECT_EQ(list.cfgCustomerNote->TextMatrix(2, 3), u"Ann's note"_s);
    // The grid has scrolled down to the new row, which would otherwise be out of sight in a long
    // list.
    EXPECT_EQ(list.cfgCustomerNote->TopRow(), 2);
    // The note is stored under Ann, the current user. Its apostrophe is doubled only in the query
    // text; the stored note has a single one.
    EXPECT_EQ(one(u"SELECT UserId FROM CustomerNotes WHERE CustomerNote = 'Ann''s note'"_s), u"12"_s);
}

TEST_F(CustomerNotesWindowTest, OnlyTheAuthorDeletesANote)
{
    // 1 March is later than Ben's 1 February, and a load puts the newest note first, so Ann's note
    // is row 1 and Ben's is row 2.
    ExecuteCompanySql(u"INSERT INTO CustomerNotes (ClientCode, UserId, CustomerNote, NoteDate) VALUES "_s
                      u"('ACME01', 12, 'Ann wrote this', #3/1/2024#)"_s);
    frmSetupCustomerNote list;
    list.ClientCode = u"ACME01"_s;
    list.Form_Load();
    ASSERT_EQ(list.cfgCustomerNote->Rows(), 3);
    // With no row selected the handler must return quietly: no message has been scripted at this
    // point, and both notes are still there below.
    list.btnDelete_Click();   // no row clicked
    list.cfgCustomerNote->setSelectedRow(2);   // Ben's, older
    test::prompts().expectMsgBox(u"Only creator of a customer note can delete this note"_s).answer(ui::vbOK);
    list.btnDelete_Click();
    EXPECT_EQ(test::prompts().recorded().back().title, u"Invalid User"_s);
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM CustomerNotes"_s), u"2"_s);

    list.cfgCustomerNote->setSelectedRow(1);
    // The date is taken from the grid as it is shown there, so the expected question does not
    // depend on the date format. It must be read before the deletion removes the row.
    const QString date = list.cfgCustomerNote->TextMatrix(1, 1);
    test::prompts().expectMsgBox(u"Are you sure you want to remove entry of  '"_s + date + u"' ?"_s).answer(ui::vbYes);
    list.btnDelete_Click();
    EXPECT_EQ(one(u"SELECT CustomerNote FROM CustomerNotes"_s), u"Ben wrote this"_s);
    // The row leaves the grid as well, and Ben's note moves up from row 2 to row 1.
    ASSERT_EQ(list.cfgCustomerNote->Rows(), 2);
    EXPECT_EQ(list.cfgCustomerNote->TextMatrix(1, 3), u"Ben wrote this"_s);
}

TEST_F(CustomerNotesWindowTest, ANoteWhoseStoredAuthorChangedMeanwhileIsNotDeleted)
{
    // The author is 12 while the notes are loaded and 13 afterwards, so the collection and the
    // table disagree.
    ExecuteCompanySql(u"UPDATE CustomerNotes SET UserId = 12"_s);
    collCustomerNote notes;
    notes.GetCustomerNote(u"ACME01"_s);
    ExecuteCompanySql(u"UPDATE CustomerNotes SET UserId = 13"_s);
    // User 12 matches the loaded note but not the stored one, so the deletion is refused and the
    // note stays in the collection too. User 13 below is the opposite case. Both authors must
    // match before a row goes.
    EXPECT_FALSE(notes.RemoveIfWrittenBy(1, 12));
    EXPECT_EQ(notes.Count(), 1);
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM CustomerNotes"_s), u"1"_s);
    EXPECT_FALSE(notes.RemoveIfWrittenBy(1, 13));   // the list's own author is another
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM CustomerNotes"_s), u"1"_s);
}

TEST_F(CustomerNotesWindowTest, TheListFirstShowsWhole)
{
    frmSetupCustomerNote list;
    list.ClientCode = u"ACME01"_s;
    list.Form_Load();
    test::checkFirstSize(list, u"frmSetupCustomerNote"_s);
}

} // namespace
} // namespace qb
