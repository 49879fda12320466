/*
 * Tests the Kestra tax setup window against a fresh company database, calling its button handlers
 * directly or sending real mouse events. Each test puts rows in the KestraTax table, opens
 * frmSetupKestraTax and reads back what the list, the three text boxes and the table hold. The
 * window's add/edit dialog is modal, so the person's steps are left in a hook before the click
 * that opens it, and expected message boxes are scripted in the same way beforehand. The
 * connection, the package type, the tax object and the hook are globals, which is why the fixture
 * sets or clears them around each test.
 */
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsPastelTax.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/windows/frmAddKestraTax.h"
#include "core/windows/frmSetupKestraTax.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class SetupKestraTaxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // Zero means no accounting package is linked, the state in which codes may be added and
        // deleted. A test that sets another value relies on this line to put it back for the next
        // one.
        TPInterfaceType() = 0;
    }
    void TearDown() override
    {
        PastelTax().reset();
        // A hook left armed would run its steps in the next dialog of this type, perhaps in
        // another test, so it is dropped here.
        modalHook<frmAddKestraTax>() = nullptr;
    }
    static void addCode(int code, const char* description, int percentage)
    {
        // %1 stands twice, so a row's TaxIndex equals its TaxCode: addCode(7, "Zero", 0) stores 7
        // in both. The description goes between the quotes as given and so must hold no
        // apostrophe.
        ExecuteCompanySql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (%1, '%2', %3, %1)"_s
                              .arg(code)
                              .arg(QString::fromLatin1(description))
                              .arg(percentage));
    }
    template <class T> static T& find(QWidget& w, const char* name)
    {
        T* control = w.findChild<T*>(QString::fromLatin1(name));
        // Throwing with the control's name makes a misspelt or renamed control fail the test with
        // a readable message instead of a null dereference.
        if (!control)
            throw std::runtime_error(name);
        return *control;
    }
    static QStringList rows(frmSetupKestraTax& w)
    {
        QStringList out;
        // List items count from 1. A row reads as code, description and percentage, for example
        // "3|VAT|15".
        auto& list = find<ListView>(w, "lvKestraTax");
        for (int i = 1; i <= list.ListItemCount(); ++i)
            out << list.ListItems(i)->Text() + u'|' + list.ListItems(i)->SubItems(1) + u'|' + list.ListItems(i)->SubItems(2);
        return out;
    }
    // The three text boxes joined in the same form as a list row, so both can be compared with one
    // string. With no code shown the result is "||".
    static QString shown(frmSetupKestraTax& w)
    {
        return find<TextBox>(w, "txtTaxCode").text() + u'|' + find<TextBox>(w, "txtTaxDescription").text() + u'|' +
               find<TextBox>(w, "txtTaxPercentage").text();
    }
    static int count(const QString& sql)
    {
        return OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly)->recordCount();
    }
    // The user's steps in the add/edit dialog once it shows; it is cancelled when they leave it open.
    static void whenShown(frmAddKestraTax&, std::function<void()> steps)
    {
        // The hook belongs to the dialog type, not to the instance passed in, so the next
        // frmAddKestraTax to open takes it. The lambda is mutable because it moves its captured
        // steps out when it runs.
        modalHook<frmAddKestraTax>() = [steps = std::move(steps)](frmAddKestraTax& dialog) mutable {
            // Once only: clearing the hook ends this lambda, so its steps are taken out first.
            const std::function<void()> mine = std::move(steps);
            modalHook<frmAddKestraTax>() = nullptr;
            dialog.show();
            mine();
            // The dialog was shown explicitly, so visibility tells whether the steps ended it. An
            // Accept that went through has hidden it; if it is still up, Cancel closes it so that
            // the modal call can return.
            if (dialog.isVisible())
                dialog.btnCancel_Click();
        };
    }
};

TEST_F(SetupKestraTaxTest, OpensOnTheFirstCodeInNumberOrder)
{
    {
        // The first window lives in its own block, so it is gone before the codes are added and
        // the second one loads from the filled table.
        frmSetupKestraTax empty;
        EXPECT_EQ(empty.windowTitle(), u"Kestra Tax Setup"_s);
        EXPECT_TRUE(rows(empty).isEmpty());
        EXPECT_EQ(empty.Current(), nullptr);
        EXPECT_EQ(shown(empty), u"||"_s);
        EXPECT_FALSE(find<QPushButton>(empty, "btnEdit").isEnabled());
        EXPECT_FALSE(find<QPushButton>(empty, "btnDelete").isEnabled());
    }
    // Inserted as 7 then 3, so the expected order 3, 7 cannot come from insertion order.
    addCode(7, "Zero", 0);
    addCode(3, "VAT", 15);
    frmSetupKestraTax w;
    EXPECT_EQ(rows(w), (QStringList{u"3|VAT|15"_s, u"7|Zero|0"_s}));
    EXPECT_EQ(shown(w), u"3|VAT|15"_s);
    EXPECT_TRUE(find<ListView>(w, "lvKestraTax").ListItems(1)->Selected());
    EXPECT_TRUE(find<QPushButton>(w, "btnEdit").isEnabled());
    // Clearing the code box leaves nothing to edit or delete.
    find<TextBox>(w, "txtTaxCode").setText(QString());
    EXPECT_FALSE(find<QPushButton>(w, "btnEdit").isEnabled());
    EXPECT_FALSE(find<QPushButton>(w, "btnDelete").isEnabled());
}

// With an accounting package linked its tax types are mirrored into the table: no code is added
// or deleted here. Without one, this window is the only place a code can be made.
TEST_F(SetupKestraTaxTest, AddsAndDeletesOnlyWithoutAPackage)
{
    addCode(3, "VAT", 15);
    // Set before the window is built, since the buttons' state is checked straight after opening.
    // Edit stays available with a package linked; Add and Delete do not.
    TPInterfaceType() = 1;
    {
        frmSetupKestraTax linked;
        EXPECT_FALSE(find<QPushButton>(linked, "btnAddNew").isEnabled());
        EXPECT_FALSE(find<QPushButton>(linked, "btnDelete").isEnabled());
        EXPECT_TRUE(find<QPushButton>(linked, "btnEdit").isEnabled());
    }
    TPInterfaceType() = 0;
    frmSetupKestraTax w;
    ASSERT_TRUE(find<QPushButton>(w, "btnAddNew").isEnabled());
    // Armed before btnAddNew_Click, because that call runs the dialog and returns when it is over.
    // The steps may refer to locals of the test for the same reason.
    whenShown(w.EditWindow(), [&] {
        find<TextBox>(w.EditWindow(), "txtTaxCode").setText(u"1"_s);
        find<TextBox>(w.EditWindow(), "txtTaxDescription").setText(u"Exempt"_s);
        find<TextBox>(w.EditWindow(), "txtTaxPercentage").setText(u"0"_s);
        w.EditWindow().btnAccept_Click();
    });
    w.btnAddNew_Click();
    // Code 1 sorts before 3, so the new row comes first in the list rather than last, and the
    // selection and the text boxes follow it there.
    EXPECT_EQ(rows(w), (QStringList{u"1|Exempt|0"_s, u"3|VAT|15"_s}));
    EXPECT_EQ(shown(w), u"1|Exempt|0"_s);
    EXPECT_TRUE(find<ListView>(w, "lvKestraTax").ListItems(1)->Selected());
    // Cancelled: nothing changes.
    whenShown(w.EditWindow(), [] {});
    w.btnAddNew_Click();
    EXPECT_EQ(rows(w).size(), 2);
    EXPECT_EQ(shown(w), u"1|Exempt|0"_s);
}

TEST_F(SetupKestraTaxTest, DeleteRefusesACodeInUse)
{
    addCode(4, "VAT", 15);
    addCode(5, "Lux", 25);
    addCode(6, "Free", 0);
    // The three codes cover the three outcomes: 4 is on a charge and in a booking, 5 is in a
    // booking alone, 6 is used nowhere.
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode) VALUES ('DEL', 'Delivery', True, 4)"_s);
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, TaxCode) VALUES (1, 'A', 4)"_s);
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, TaxCode) VALUES (2, 'A', 5)"_s);
    frmSetupKestraTax w;
    auto& prompts = test::prompts();

    // Linked to a charge and used in a booking: only the charge is told.
    prompts.expectMsgBox(ui::TextMatch::contains(u"cannot be deleted due to it already being linked \r\nto a "_s))
        .withTitle(u"Delete Cannnot Continue"_s);
    // No click is needed first: opening selects row 1, which is code 4.
    w.btnDelete_Click();
    // The argument is the row number, not the code: row 2 is code 5, and row 3 further down is
    // code 6.
    w.lvKestraTax_ItemClick(2);
    prompts.expectMsgBox(ui::TextMatch::contains(u"cannot be deleted due to it already being used\r\nin a "_s))
        .withTitle(u"Delete Cannnot Continue"_s);
    w.btnDelete_Click();
    w.lvKestraTax_ItemClick(3);
    prompts.expectMsgBox(u"Are you sure you want to delete this entry ?"_s).withTitle(u"Confirm Deletion"_s).answer(ui::vbNo);
    w.btnDelete_Click();
    // Answering No leaves all three rows, and code 6 stays selected, so the next btnDelete_Click
    // asks about it again without another click.
    EXPECT_EQ(count(u"SELECT * FROM KestraTax"_s), 3);
    prompts.expectMsgBox(u"Are you sure you want to delete this entry ?"_s).answer(ui::vbYes);
    w.btnDelete_Click();
    EXPECT_EQ(count(u"SELECT * FROM KestraTax WHERE TaxCode = 6"_s), 0);
    EXPECT_EQ(rows(w), (QStringList{u"4|VAT|15"_s, u"5|Lux|25"_s}));
    EXPECT_EQ(w.Codes().Count(), 2);
    // After a delete no neighbouring row is taken up, unlike on opening, where the first one is.
    // The boxes go blank and both buttons are off until a row is picked.
    EXPECT_EQ(shown(w), u"||"_s);
    EXPECT_FALSE(find<QPushButton>(w, "btnEdit").isEnabled());
    EXPECT_FALSE(find<QPushButton>(w, "btnDelete").isEnabled());
}

// Another workstation gives the code to a charge while the confirmation stands: the delete's own
// check finds it, and the code stays.
class LinkWhileAsked : public ui::ScriptedPrompts {
protected:
    int showMessageBox(const ui::MessageBoxRequest& request) override
    {
        // The charge is inserted before the base class gives its answer, so it lands after the
        // window's first check and before the delete. The test on the text keeps the refusal box
        // that follows from inserting it a second time.
        if (request.text.startsWith(u"Are you sure"_s)) {
            // A second connection to the same file plays the other workstation, so the row does
            // not go through the window's own connection.
            const db::ConnectionPtr other = db::openFileDatabase(CompanyConnection()->path(), test::companyDatabasePassword());
            other->execute(u"INSERT INTO Rates (Code, Description, TaxCode) VALUES ('FUEL', 'Fuel', 6)"_s);
        }
        return ScriptedPrompts::showMessageBox(request);
    }
};

TEST_F(SetupKestraTaxTest, DeleteChecksAgainWithTheDelete)
{
    addCode(6, "Free", 0);
    frmSetupKestraTax w;
    auto prompts = std::make_shared<LinkWhileAsked>();
    // This test needs its own prompt object, so it replaces the shared one and must put that back
    // before it ends.
    ui::setPrompts(prompts);
    prompts->expectMsgBox(u"Are you sure you want to delete this entry ?"_s).answer(ui::vbYes);
    prompts->expectMsgBox(ui::TextMatch::contains(u"already being linked"_s)).withTitle(u"Delete Cannnot Continue"_s);
    w.btnDelete_Click();
    prompts->verifyDone();
    // test::prompts() returns a reference to an object owned elsewhere, so the shared pointer gets
    // a deleter that does nothing; the default one would destroy that object.
    ui::setPrompts(std::shared_ptr<ui::PromptService>(&test::prompts(), [](ui::PromptService*) {}));
    EXPECT_EQ(count(u"SELECT * FROM KestraTax WHERE TaxCode = 6"_s), 1);
    EXPECT_EQ(rows(w), QStringList{u"6|Free|0"_s});
}

TEST_F(SetupKestraTaxTest, DoubleClickEditsTheRowAndNotEmptySpace)
{
    addCode(3, "VAT", 15);
    addCode(8, "Old", 10);
    frmSetupKestraTax w;
    w.show();
    auto& list = find<ListView>(w, "lvKestraTax");
    // Mouse events are aimed at positions in the viewport, so the window must be on screen and
    // laid out before any row's rectangle is used.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    int edits = 0;
    // whenShown arms the hook for one dialog, so this is called again before each attempt. The
    // counter shows whether the dialog really opened.
    const auto editOnce = [&] {
        whenShown(w.EditWindow(), [&] {
            ++edits;
            find<TextBox>(w.EditWindow(), "txtTaxDescription").setText(u"New"_s);
            w.EditWindow().btnAccept_Click();
        });
    };
    editOnce();
    // The point is reused after the edit. That works because the edit changes only a description:
    // code 8 is still the second of two rows.
    const QPoint second = list.visualItemRect(list.ListItems(2)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(rows(w), (QStringList{u"3|VAT|15"_s, u"8|New|10"_s}));
    EXPECT_EQ(shown(w), u"8|New|10"_s);

    // Straight after a click on a row, a double click below the last row opens nothing.
    editOnce();
    // Five pixels in from the left and up from the bottom edge, which lies under the two short
    // rows.
    const QPoint below(5, list.viewport()->height() - 5);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, below);
    // The hook is armed again by now, so a dialog opening here would raise the count to 2.
    EXPECT_EQ(edits, 1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, below);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(edits, 1);
    // These steps were not used up and hold references to this test's locals, so they are dropped
    // while those locals still exist.
    modalHook<frmAddKestraTax>() = nullptr;
    w.hide();
}

// A decimal comma on the workstation: the percentage is shown in its form and read back the same,
// so that editing a code keeps its rate.
TEST_F(SetupKestraTaxTest, EditKeepsAFractionalRateUnderADecimalComma)
{
    // Written out because addCode takes a whole percentage and could not store 12.5.
    ExecuteCompanySql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (3, 'Half', 12.5, 3)"_s);
    RegionalSettings r = regional();
    r.decimalSeparator = u',';
    r.thousandsSeparator = u'.';
    setRegional(r);
    frmSetupKestraTax w;
    EXPECT_EQ(shown(w), u"3|Half|12,5"_s);
    whenShown(w.EditWindow(), [&] {
        // Accept follows with nothing typed, so the stored rate depends on reading back the
        // dialog's own text. Taking the comma for a thousands separator would turn 12,5 into 125.
        EXPECT_EQ(find<TextBox>(w.EditWindow(), "txtTaxPercentage").text(), u"12,5"_s);
        w.EditWindow().btnAccept_Click();
    });
    w.btnEdit_Click();
    EXPECT_EQ(OpenCompanyRecordset(u"SELECT TaxPercentage FROM KestraTax"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly)
                  ->field(0)
                  .value()
                  .toCurrency(),
              *Currency::parseStored(u"12.5"));
    w.btnClose_Click();
    // Closing with the button refreshes TaxTypes, which holds the rate with a point although the
    // window showed a comma.
    EXPECT_EQ(TaxTypes()[3].TaxPercentage, u"12.5"_s);
}

TEST_F(SetupKestraTaxTest, CloseRefreshesTheTaxTableAndTheCloseBoxDoesNot)
{
    addCode(3, "VAT", 15);
    // Built before the UPDATE, so TaxTypes still holds "VAT" while the table already says "Sales
    // Tax". The difference shows which way of closing reloads it.
    PastelTax() = std::make_unique<clsPastelTax>();
    ExecuteCompanySql(u"UPDATE KestraTax SET TaxDescription = 'Sales Tax', TaxPercentage = 16"_s);
    {
        frmSetupKestraTax w;
        w.show();
        // Closing the window directly hides it but leaves the old entry in TaxTypes;
        // btnClose_Click below hides it and reloads.
        w.close();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(TaxTypes()[3].TaxDescription, u"VAT"_s);
    }
    frmSetupKestraTax w;
    w.show();
    w.btnClose_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(TaxTypes()[3].TaxDescription, u"Sales Tax"_s);
    EXPECT_EQ(TaxTypes()[3].TaxPercentage, u"16"_s);
}

} // namespace
