/*
 * Drives the payment terms list window and its add/edit dialog against a company database,
 * comparing what the list shows with what the table holds. The dialog opens from the list window's
 * buttons, so a test first puts a function in modalHook, and that function plays the user while
 * btnAdd_Click or btnEdit_Click is still running. Message boxes are scripted through
 * test::prompts(), and each one has to be queued before the click that raises it. The connection
 * and the hook are global: the fixture replaces the first before each test and clears the second
 * after it.
 */
#include "statements/windows/frmAddPaymentTerms.h"
#include "statements/windows/frmSetupPaymentTerms.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "statements/clsPaymentTerms.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class PaymentTermsWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This must come first, because the SQL helpers below work on the global company
        // connection. Emptying the table afterwards lets the tests compare complete lists.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM PaymentTerms"_s);
    }
    // The hook outlives the test, so a function left in it would also run for a dialog opened by
    // the next one.
    void TearDown() override { modalHook<frmAddPaymentTerms>() = nullptr; }
    static void terms(const QString& code, const QString& description)
    {
        ExecuteCompanySql(u"INSERT INTO PaymentTerms (PTCode, Description) VALUES (?, ?)"_s,
                          {Variant(code), Variant(description)});
    }
    // Rows come back in code order, while the list window keeps its own order, so this and
    // listed() may differ for the same data.
    static QStringList stored()
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM PaymentTerms ORDER BY PTCode"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList out;
        for (; !rs->eof(); rs->moveNext())
            out << rs->value(u"PTCode"_s).toString() + u'|' + rs->value(u"Description"_s).toString();
        rs->close();
        return out;
    }
    static QStringList listed(const ListView& list)
    {
        QStringList out;
        // List items count from 1. An entry with neither code nor description comes out as a bare
        // "|".
        for (int i = 1; i <= list.ListItemCount(); ++i)
            out << list.ListItems(i)->Text() + u'|' + list.ListItems(i)->SubItems(1);
        return out;
    }
    // Sends the text one key at a time, so the box's own key handling decides what is let in.
    static void type(TextBox& box, const QString& text)
    {
        for (const QChar c : text)
            box.typeKey(static_cast<std::int16_t>(c.unicode()));
    }
};

TEST_F(PaymentTermsWindowsTest, ACodeIsTypedUpperCaseWithoutBlanksOrApostrophesAndAnExistingOneIsRefused)
{
    terms(u"C2"_s, u"Stored"_s);
    frmSetupPaymentTerms w;
    EXPECT_FALSE(w.btnDelete->isEnabled());
    modalHook<frmAddPaymentTerms>() = [](frmAddPaymentTerms& d) {
        EXPECT_EQ(d.windowTitle(), u"Add Payment Terms"_s);
        EXPECT_TRUE(d.txtPTCode->isEnabled());
        test::prompts().expectMsgBox("Code is required in field.").withTitle("Roomstack");
        d.btnAccept_Click();
        // The blanks and the apostrophe are dropped, c becomes C, and the x after two characters
        // is not taken, which leaves C2, the code already stored.
        type(*d.txtPTCode, u"c ' 2x"_s);
        EXPECT_EQ(d.txtPTCode->text(), u"C2"_s);
        d.txtDescription->setText(u"Pay \"now\" or 'later'"_s);
        EXPECT_EQ(d.txtDescription->text(), u"Pay now or later"_s);
        test::prompts().expectMsgBox("Code already in use.").withTitle("Roomstack");
        d.btnAccept_Click();
        d.txtPTCode->setText(u"c3"_s);
        test::prompts().expectMsgBox("Code already in use.").withTitle("Roomstack");
        // C3 is stored only after the list was filled, so the refusal shows that accepting looks
        // at the table and not at the listed entries. It also shows that c3 matches C3.
        terms(u"C3"_s, u"Taken meanwhile"_s);
        d.btnAccept_Click();
        d.txtPTCode->setText(u"C4"_s);
        d.txtDescription->clear();
        test::prompts().expectMsgBox("Description is a required field.").withTitle("Roomstack");
        d.btnAccept_Click();
        d.txtDescription->setText(u"Four"_s);
        d.btnAccept_Click();
    };
    w.btnAdd_Click();
    EXPECT_EQ(stored(), (QStringList{u"C2|Stored"_s, u"C3|Taken meanwhile"_s, u"C4|Four"_s}));
    // C3 is in the table but not here: adding appends the new entry and does not reload the list.
    EXPECT_EQ(listed(*w.lvPaymentTerms), (QStringList{u"C2|Stored"_s, u"C4|Four"_s}));
}

TEST_F(PaymentTermsWindowsTest, ACancelledEditRestoresTheDescriptionAndAnUnsavedEntryReopensInAddMode)
{
    terms(u"C1"_s, u"Old"_s);
    frmSetupPaymentTerms w;
    w.btnEdit_Click();   // nothing selected: nothing opens
    modalHook<frmAddPaymentTerms>() = [](frmAddPaymentTerms& d) {
        EXPECT_EQ(d.windowTitle(), u"Edit Payment Terms"_s);
        EXPECT_FALSE(d.txtPTCode->isEnabled());
        d.txtDescription->setText(u"Changed"_s);
        d.btnCancel_Click();
    };
    w.lvPaymentTerms->setSelectedItem(w.lvPaymentTerms->ListItems(1));
    w.btnEdit_Click();
    // The dialog held "Changed" when it was cancelled, so the entry must be back at its old text.
    EXPECT_EQ(listed(*w.lvPaymentTerms), QStringList{u"C1|Old"_s});

    modalHook<frmAddPaymentTerms>() = [](frmAddPaymentTerms& d) { d.btnCancel_Click(); };
    w.btnAdd_Click();
    // A cancelled add leaves its blank entry in the list, and the next step picks exactly that
    // one.
    EXPECT_EQ(listed(*w.lvPaymentTerms), (QStringList{u"C1|Old"_s, u"|"_s}));
    modalHook<frmAddPaymentTerms>() = [](frmAddPaymentTerms& d) {
        EXPECT_EQ(d.windowTitle(), u"Add Payment Terms"_s);
        EXPECT_TRUE(d.txtPTCode->isEnabled());
        type(*d.txtPTCode, u"a1"_s);
        d.txtDescription->setText(u"Later"_s);
        d.btnAccept_Click();
    };
    w.lvPaymentTerms->setSelectedItem(w.lvPaymentTerms->ListItems(2));
    w.btnEdit_Click();
    EXPECT_EQ(listed(*w.lvPaymentTerms), (QStringList{u"C1|Old"_s, u"A1|Later"_s})) << "kept at the end until reopened";
    EXPECT_EQ(stored(), (QStringList{u"A1|Later"_s, u"C1|Old"_s}));
}

TEST_F(PaymentTermsWindowsTest, AFailedSaveIsToldAndTheRecordStaysAsItWas)
{
    auto record = std::make_shared<clsPaymentTerms>();
    frmAddPaymentTerms d(record);
    // Makes the insert itself fail, after the dialog's own checks on code and description have
    // passed.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON PaymentTerms "
                                       u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    d.txtPTCode->setText(u"C1"_s);
    d.txtDescription->setText(u"One"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"refused"_s));
    d.btnAccept_Click();
    // The test shares this record with the dialog. After the failed insert it must still count as
    // new and have no code, although the box holds C1.
    EXPECT_TRUE(record->IsNew());
    EXPECT_TRUE(record->PTCode().isEmpty());
}

TEST_F(PaymentTermsWindowsTest, TheWindowsFitTheirContent)
{
    terms(u"C1"_s, u"Thirty days"_s);
    frmSetupPaymentTerms w;
    test::checkFirstSize(w, u"frmSetupPaymentTerms"_s);
    frmAddPaymentTerms d(std::make_shared<clsPaymentTerms>());
    test::checkFirstSize(d, u"frmAddPaymentTerms"_s);
}

} // namespace
} // namespace qb
