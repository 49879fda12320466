/*
 * Exercises a window that keeps a table of area codes, comparing its grid with the database behind
 * it. Each test starts from a new database with two areas, drives the window by calling its click
 * and mouse handlers, and reads the stored rows back with a separate query. Expected message boxes
 * are scripted before the click that raises them. CurrentRow counts data rows from 1, with 0 for
 * no selection, and decides whether Edit and Delete are enabled.
 */
#include "core/windows/frmSetupAreas.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "controls/TextBox.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class SetupAreasTest : public ::testing::Test {
protected:
    // WEST is inserted before EAST so that a grid showing EAST first proves the sort by code
    // rather than insertion order.
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        for (const char* values : {"'WEST', 'West Coast'", "'EAST', 'East Coast'"})
            ExecuteCompanySql(u"INSERT INTO Areas (Code, Description) VALUES ("_s + QString::fromLatin1(values) + u")"_s);
    }

    // The pointers are found inside w, so w must remain the first member. They belong to the
    // window and are valid only as long as it is.
    struct Window {
        frmSetupAreas w;
        QTableWidget* grid = w.findChild<QTableWidget*>(u"flexAreas"_s);
        TextBox* code = w.findChild<TextBox*>(u"txtCode"_s);
        TextBox* description = w.findChild<TextBox*>(u"txtDescription"_s);
        Window()
        {
            w.resize(600, 400);
            w.show();
        }
        QPushButton* button(const char* name) { return w.findChild<QPushButton*>(QString::fromLatin1(name)); }
        // isHidden reports the button's own hidden state, so the answer does not depend on whether
        // its parent is on screen.
        bool shown(const char* name) { return !button(name)->isHidden(); }
        // Rows count from 1 here to match CurrentRow, while QTableWidget counts from 0; columns
        // count from 0 in both. A cell without an item reads as empty text.
        QString cell(int row, int column) const
        {
            const QTableWidgetItem* item = grid->item(row - 1, column);
            return item ? item->text() : QString();
        }
        // A press in the middle of a data row (1 is the first).
        void press(int row) { w.flexAreas_MouseDown(grid->rowViewportPosition(row - 1) + grid->rowHeight(row - 1) / 2); }
        // Only the first column's item is examined, and it must exist, so call this for filled
        // rows.
        bool painted(int row) const
        {
            return grid->item(row - 1, 0)->background().color() == w.palette().color(QPalette::Highlight);
        }
    };

    // The explicit ORDER BY keeps the result independent of insertion order, so tests can compare
    // whole lists or take the last entry.
    static QStringList stored()
    {
        QStringList rows;
        const auto rs = OpenCompanyRecordset(u"SELECT * FROM Areas ORDER BY Code"_s, db::CursorType::ForwardOnly,
                                             db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            rows << rs->value(u"Code"_s).toString() + u"|"_s + rs->value(u"Description"_s).toString();
        return rows;
    }
};

TEST_F(SetupAreasTest, LoadsTheAreasInCodeOrderWithNothingSelected)
{
    Window f;
    EXPECT_EQ(f.w.windowTitle(), u"Area Setup"_s);
    ASSERT_EQ(f.grid->rowCount(), 2);
    EXPECT_EQ(f.grid->horizontalHeaderItem(0)->text(), u"Code"_s);
    EXPECT_EQ(f.grid->horizontalHeaderItem(1)->text(), u"Description"_s);
    EXPECT_EQ(f.cell(1, 0), u"EAST"_s);
    EXPECT_EQ(f.cell(2, 1), u"West Coast"_s);
    EXPECT_EQ(f.w.CurrentRow(), 0);
    EXPECT_FALSE(f.button("btnEdit")->isEnabled());
    EXPECT_FALSE(f.button("btnDelete")->isEnabled());
    EXPECT_FALSE(f.shown("btnSave"));
    EXPECT_EQ(f.code->maxLength(), 8);
    EXPECT_EQ(f.description->maxLength(), 50);

    // Below the last row nothing is selected.
    f.w.flexAreas_MouseDown(f.grid->rowViewportPosition(1) + 3 * f.grid->rowHeight(1));
    // The press landed three row heights below the top of the second row, past the end of the
    // data, which gives row 0 and not the nearest row.
    EXPECT_EQ(f.w.CurrentRow(), 0);
    EXPECT_FALSE(f.button("btnEdit")->isEnabled());
    f.press(2);
    EXPECT_EQ(f.w.CurrentRow(), 2);
    EXPECT_TRUE(f.painted(2));
    // Selecting another row must also take the highlight off the previous one.
    f.press(1);
    EXPECT_TRUE(f.painted(1));
    EXPECT_FALSE(f.painted(2));
    EXPECT_TRUE(f.button("btnDelete")->isEnabled());
}

TEST_F(SetupAreasTest, AddingAnAreaChecksItAndKeepsItAtTheEnd)
{
    Window f;
    // Add appends an empty third row and makes it current. The grid stays disabled until the entry
    // is saved or cancelled, so the selection cannot move away from the row being edited.
    f.w.btnAdd_Click();
    EXPECT_EQ(f.w.CurrentRow(), 3);
    EXPECT_FALSE(f.grid->isEnabled());
    EXPECT_FALSE(f.shown("btnAdd"));
    EXPECT_TRUE(f.shown("btnSave"));
    EXPECT_FALSE(f.code->isHidden());
    EXPECT_FALSE(f.code->Locked());

    f.code->setText(u"   "_s);
    test::prompts().expectMsgBox(u"Code is a required field."_s).withTitle(u"Quellbay"_s);
    f.w.btnSave_Click();
    // Spaces are removed from the code before the duplicate check, and case is ignored: "e ast"
    // becomes "east" and collides with EAST. The box keeps the stripped text, still in lower case.
    f.code->setText(u"e ast"_s);
    f.description->setText(u"Again"_s);
    test::prompts().expectMsgBox(u"Area code already exists."_s);
    f.w.btnSave_Click();
    EXPECT_EQ(f.code->text(), u"east"_s);
    // This code passes as CEN1, so the save gets as far as the blank description.
    f.code->setText(u"CEN 1"_s);
    f.description->setText(u"  "_s);
    test::prompts().expectMsgBox(u"Description is a required field."_s);
    f.w.btnSave_Click();
    // The description loses only its outer spaces, as the inner one in "West Coast" shows, while a
    // code loses inner spaces too.
    f.description->setText(u"  Central  "_s);
    f.w.btnSave_Click();

    EXPECT_TRUE(f.grid->isEnabled());
    EXPECT_TRUE(f.code->isHidden());
    EXPECT_EQ(f.cell(3, 0), u"CEN1"_s);
    EXPECT_EQ(f.cell(3, 1), u"Central"_s);
    // The new area stays selected at the end of the grid, although CEN1 sorts first in the stored
    // list. The sorted position appears only when a window loads the table again.
    EXPECT_EQ(f.w.CurrentRow(), 3);
    EXPECT_TRUE(f.button("btnEdit")->isEnabled());
    EXPECT_EQ(stored(), (QStringList{u"CEN1|Central"_s, u"EAST|East Coast"_s, u"WEST|West Coast"_s}));

    Window reopened;
    EXPECT_EQ(reopened.cell(1, 0), u"CEN1"_s);
}

TEST_F(SetupAreasTest, EditingKeepsTheCodeAndCancelKeepsTheOldTexts)
{
    Window f;
    f.press(2);
    f.w.btnEdit_Click();
    // The code identifies the stored row, so an edit may change only the description.
    EXPECT_TRUE(f.code->Locked());
    EXPECT_EQ(f.code->text(), u"WEST"_s);
    EXPECT_EQ(f.description->text(), u"West Coast"_s);
    f.description->setText(u"Changed"_s);
    f.w.btnCancel_Click();
    EXPECT_EQ(f.cell(2, 1), u"West Coast"_s);
    EXPECT_EQ(f.w.CurrentRow(), 2);

    f.w.btnEdit_Click();
    // The apostrophe checks that the text survives being written to the database, where a bare
    // quote would end an SQL literal.
    f.description->setText(u"O'Brien's Coast"_s);
    f.w.btnSave_Click();
    EXPECT_EQ(f.cell(2, 1), u"O'Brien's Coast"_s);
    EXPECT_EQ(stored().last(), u"WEST|O'Brien's Coast"_s);

    f.w.btnAdd_Click();
    // Cancelling an add drops the appended row and clears the selection, unlike cancelling an
    // edit, which left row 2 selected.
    f.w.btnCancel_Click();
    EXPECT_EQ(f.grid->rowCount(), 2);
    EXPECT_EQ(f.w.CurrentRow(), 0);
    EXPECT_FALSE(f.button("btnEdit")->isEnabled());
}

TEST_F(SetupAreasTest, DeleteAsksFirstAndTheLastAreaLeavesTheHeaderAlone)
{
    Window f;
    f.press(1);
    const QString question = u"You have chosen to remove area 'EAST'.\r\n\r\nDo you wish to continue?"_s;
    // Answering No must leave the row in place and still selected, because the second Delete
    // follows without another press.
    test::prompts().expectMsgBox(question).answer(ui::vbNo);
    f.w.btnDelete_Click();
    EXPECT_EQ(f.grid->rowCount(), 2);
    test::prompts().expectMsgBox(question).answer(ui::vbYes);
    f.w.btnDelete_Click();
    EXPECT_EQ(f.grid->rowCount(), 1);
    EXPECT_EQ(f.w.CurrentRow(), 0);
    EXPECT_FALSE(f.button("btnDelete")->isEnabled());
    // A deletion clears the selection, so a new press is needed. Row 1 is now WEST, which has
    // moved up.
    f.press(1);
    test::prompts().expectMsgBox(u"You have chosen to remove area 'WEST'.\r\n\r\nDo you wish to continue?"_s)
        .answer(ui::vbYes);
    f.w.btnDelete_Click();
    EXPECT_EQ(f.grid->rowCount(), 0);
    // Emptying the grid must keep its two columns, or the headings would vanish with the last
    // area.
    EXPECT_EQ(f.grid->columnCount(), 2);
    EXPECT_TRUE(stored().isEmpty());
}

} // namespace
