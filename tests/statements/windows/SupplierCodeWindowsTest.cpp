/*
 * Drives the supplier category and supplier service windows against a company database file and
 * checks both what the widgets show and what the tables hold afterwards. Some tests build a window
 * and call its handlers directly; the others go through OpenSupplierCategories or
 * OpenSupplierServices, where a modalHook callback plays the user while the call is still running.
 * Message boxes are scripted through test::prompts() ahead of the click that raises them. The
 * windows and the helpers share CompanyConnection(), so rows inserted by a test are the ones a
 * window loads.
 */
#include "statements/windows/SupplierCodeWindows.h"
#include "statements/windows/frmSupplierCategories.h"
#include "statements/windows/frmSupplierServices.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Every test starts on a fresh database with the three supplier code tables empty and ends with
// both window hooks cleared, so no test depends on what another one stored or hooked.
class SupplierCodeWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // The tests compare whole tables and exact row counts, so rows that came with the fresh
        // database would upset them.
        for (const char* table : {"SupplierCategories", "SupplierServices", "SupplierCategoriesServices"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
    }
    void TearDown() override
    {
        // The hooks outlive a test, and several of the lambdas capture its local variables by
        // reference. One left in place could be called later with those variables gone.
        modalHook<frmSupplierCategories>() = nullptr;
        modalHook<frmSupplierServices>() = nullptr;
    }
    static void insert(const QString& table, const QString& code, const QString& name)
    {
        // A table name cannot be bound as a parameter, so it is joined into the text, while the
        // two values are bound. They go in as given, which lets a test plant padded codes such as
        // " EL ".
        ExecuteCompanySql(u"INSERT INTO "_s + table + u" (Code, Description) VALUES (?, ?)"_s,
                          {Variant(code), Variant(name)});
    }
    static QStringList stored(const QString& table)
    {
        // Ordering by Code makes the result independent of the order of insertion. Nothing is
        // trimmed here, so a stray blank written by a window shows up in the comparison as "PL
        // |Plumbers".
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Code, Description FROM "_s + table + u" ORDER BY Code"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList out;
        for (; !rs->eof(); rs->moveNext())
            out << rs->value(u"Code"_s).toString() + u'|' + rs->value(u"Description"_s).toString();
        rs->close();
        return out;
    }
    static QStringList listed(const ListView* list)
    {
        QStringList out;
        // List rows are counted from 1 and SubItems(1) is the second column. The rows keep the
        // order of the list itself, so a caller that cannot rely on that order sorts the result
        // first.
        for (int i = 1; i <= list->ListItemCount(); ++i)
            out << list->ListItems(i)->Text() + u'|' + list->ListItems(i)->SubItems(1);
        return out;
    }
    static QStringList items(const QComboBox& box)
    {
        QStringList out;
        for (int i = 0; i < box.count(); ++i)
            out << box.itemText(i);
        return out;
    }
    // The supplier window's service list: the two commands, then the services.
    static void fillServiceList(QComboBox& box, const QStringList& services)
    {
        // The commands take indexes 0 and 1, so the first service sits at index 2. The indexes and
        // counts expected in the tests below build on this.
        box.addItems({u"Add To List..."_s, u"Remove From List..."_s});
        box.addItems(services);
    }
    // Checks the state in which nothing is being typed. Pass rows as false for an empty list: Add
    // stays on offer, but Edit and Delete need a row to work on. The captions matter because the
    // same two buttons read Save and Cancel during an entry.
    static void expectBrowsing(const SupplierCodeListWindow& w, bool rows)
    {
        EXPECT_EQ(w.cmdAdd->text(), u"&Add"_s);
        EXPECT_EQ(w.cmdEdit->text(), u"&Edit"_s);
        EXPECT_FALSE(w.cmdDelete->isHidden());
        EXPECT_EQ(w.cmdEdit->isEnabled(), rows);
        EXPECT_EQ(w.cmdDelete->isEnabled(), rows);
        EXPECT_FALSE(w.txtCode->isEnabled());
        EXPECT_FALSE(w.txtDesc->isEnabled());
    }
    static void expectWarning(const QString& text)
    {
        // Call this before the click: the box is answered while the handler is still running, so
        // the expectation has to be waiting by then.
        test::prompts().expectMsgBox(text).withTitle("Required Field");
    }
    static void expectLastIcon(ui::Icon icon)
    {
        // Calling back() on an empty list is undefined, hence the assertion first. A failed ASSERT
        // leaves only this helper; the calling test carries on.
        ASSERT_FALSE(test::prompts().recorded().empty());
        EXPECT_EQ(test::prompts().recorded().back().icon, icon);
    }
};

TEST_F(SupplierCodeWindowsTest, CategorySetUpAddsEditsAndCancels)
{
    frmSupplierCategories w;
    // The flag is set ahead of Form_Load, and the checks after loading find the set-up frame shown
    // and the pick frame hidden.
    w.setAddNewCategory(true);
    w.Form_Load();
    test::checkFirstSize(w, u"frmSupplierCategories"_s);
    EXPECT_EQ(w.windowTitle(), u"Supplier Categories"_s);
    EXPECT_FALSE(w.fraSetup->isHidden());
    EXPECT_TRUE(w.fraPick->isHidden());
    EXPECT_EQ(w.lvwCategoryAdd->ColumnHeaderText(1), u"Code"_s);
    EXPECT_EQ(w.lvwCategoryAdd->ColumnHeaderText(2), u"Description"_s);
    expectBrowsing(w, false);
    EXPECT_TRUE(w.txtCode->text().isEmpty());
    EXPECT_EQ(w.txtCode->maxLength(), 15);
    EXPECT_EQ(w.txtDesc->maxLength(), 50);

    // Adding: the required fields, then a code in use, are refused and the state stays adding.
    w.cmdAdd_Click();
    EXPECT_EQ(w.cmdAdd->text(), u"&Save"_s);
    EXPECT_EQ(w.cmdEdit->text(), u"&Cancel"_s);
    EXPECT_TRUE(w.cmdEdit->isEnabled());
    EXPECT_TRUE(w.cmdDelete->isHidden());
    EXPECT_TRUE(w.txtCode->isEnabled() && w.txtDesc->isEnabled());
    EXPECT_TRUE(w.txtCode->hasFocus());
    expectWarning(u"Code is a required field"_s);
    w.cmdAdd_Click();
    expectLastIcon(ui::Icon::Exclamation);
    // The padded code gets past the first check, so the next refusal is about the description. The
    // blanks stay in the box and are dealt with on saving.
    w.txtCode->setText(u" PL "_s);
    expectWarning(u"Description is a required field"_s);
    w.cmdAdd_Click();
    expectLastIcon(ui::Icon::Exclamation);
    EXPECT_TRUE(w.txtDesc->hasFocus());
    w.txtDesc->setText(u"  Plumbers "_s);
    w.cmdAdd_Click();
    // Both values were typed with blanks around them, " PL " and "  Plumbers ", and are stored
    // without them. The row count going from none to one also turns Edit and Delete on.
    EXPECT_EQ(stored(u"SupplierCategories"_s), QStringList{u"PL|Plumbers"_s});
    expectBrowsing(w, true);
    EXPECT_EQ(w.txtCode->text(), u"PL"_s);

    // One handler serves both steps: this click starts an entry, and the next one, with the
    // caption at Save, tries to store it.
    w.cmdAdd_Click();
    w.txtCode->setText(u"PL"_s);
    w.txtDesc->setText(u"Pipes"_s);
    expectWarning(u"Code already in use."_s);
    w.cmdAdd_Click();
    expectLastIcon(ui::Icon::Exclamation);
    EXPECT_EQ(w.cmdAdd->text(), u"&Save"_s);
    // A refused save must not cost the user the typed text, nor touch the row already stored under
    // the same code.
    EXPECT_EQ(w.txtDesc->text(), u"Pipes"_s);
    EXPECT_EQ(stored(u"SupplierCategories"_s), QStringList{u"PL|Plumbers"_s});

    // Cancel discards what was typed and shows the first row again.
    w.cmdEdit_Click();
    expectBrowsing(w, true);
    EXPECT_EQ(w.txtCode->text(), u"PL"_s);
    EXPECT_EQ(w.txtDesc->text(), u"Plumbers"_s);
    EXPECT_EQ(w.lvwCategoryAdd->ListItemCount(), 1);

    // Editing changes only the description of the row selected in the list.
    insert(u"SupplierCategories"_s, u"EL"_s, u"Electricians"_s);
    // The row was inserted behind the window's back, so the list has to be read again before it
    // can be selected.
    w.LoadCategories();
    // The order of the list is not taken for granted; the row is found by its code.
    ListItem* el = w.lvwCategoryAdd->ListItems(1)->Text() == u"EL"_s ? w.lvwCategoryAdd->ListItems(1)
                                                                      : w.lvwCategoryAdd->ListItems(2);
    w.lvwCategoryAdd->setSelectedItem(el);
    // The handler is called by hand in place of a user's click, and the text boxes then show the
    // row that was handed to it.
    w.SetupList_ItemClick(el);
    EXPECT_EQ(w.txtDesc->text(), u"Electricians"_s);
    w.cmdEdit_Click();
    EXPECT_EQ(w.cmdAdd->text(), u"&Save"_s);
    EXPECT_FALSE(w.txtCode->isEnabled());
    EXPECT_TRUE(w.txtDesc->isEnabled());
    EXPECT_TRUE(w.txtDesc->hasFocus());
    EXPECT_EQ(w.txtDesc->selectedText(), u"Electricians"_s);
    // A disabled box still accepts setText, so this puts a wrong code in place that a user could
    // not type. The save must go by the selected row, not by this box.
    w.txtCode->setText(u"ZZ"_s);   // the code is never changed
    w.txtDesc->setText(u" Wiring  "_s);
    w.cmdAdd_Click();
    EXPECT_EQ(stored(u"SupplierCategories"_s), (QStringList{u"EL|Wiring"_s, u"PL|Plumbers"_s}));
    expectBrowsing(w, true);
}

TEST_F(SupplierCodeWindowsTest, ServiceDeleteAsksFirstAndLeavesTheLinkRows)
{
    insert(u"SupplierServices"_s, u"PL"_s, u"Plumbing"_s);
    // The link row holds "PL " with a trailing blank while the service itself is stored as "PL".
    // The exact text is compared at the end, so the test would notice the row being deleted or
    // rewritten.
    ExecuteCompanySql(u"INSERT INTO SupplierCategoriesServices (SuppCode, CategoryCode, ServiceCode) VALUES (?, ?, ?)"_s,
                      {Variant(u"S1"_s), Variant(u"C "_s), Variant(u"PL "_s)});
    // Set from inside the hook to prove that the window was opened. It is only compared with null
    // afterwards, since the window need not exist once the call returns.
    frmSupplierServices* seen = nullptr;
    modalHook<frmSupplierServices>() = [&](frmSupplierServices& w) {
        seen = &w;
        w.show();
        test::checkGeometry(w, u"frmSupplierServices"_s);
        test::saveScreenshot(w, u"frmSupplierServices"_s);
        EXPECT_EQ(w.windowTitle(), u"Supplier Services"_s);
        EXPECT_TRUE(w.fraPick->isHidden());
        EXPECT_EQ(listed(w.lvwServices), QStringList{u"PL|Plumbing"_s});
        test::prompts().expectMsgBox("Sure you want to delete the current entry?").withTitle("Delete?").answer(ui::vbNo);
        w.cmdDelete_Click();
        EXPECT_EQ(test::prompts().recorded().back().buttons, ui::Buttons::YesNo);
        expectLastIcon(ui::Icon::Question);
        // Answering No leaves the service stored. The second round answers Yes, after which the
        // list is empty, the boxes are blank and only Add is left.
        EXPECT_EQ(stored(u"SupplierServices"_s).size(), 1);
        test::prompts().expectMsgBox("Sure you want to delete the current entry?").answer(ui::vbYes);
        w.cmdDelete_Click();
        expectBrowsing(w, false);
        EXPECT_TRUE(w.txtCode->text().isEmpty() && w.txtDesc->text().isEmpty());
    };
    // No box to fill, no supplier code and no removal: this combination opens the window for
    // maintaining the services. The hook runs within this call, so the table can be checked right
    // after it.
    OpenSupplierServices(nullptr, nullptr, QString(), false);
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(stored(u"SupplierServices"_s).isEmpty());
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ServiceCode FROM SupplierCategoriesServices"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->value(u"ServiceCode"_s).toString(), u"PL "_s);
    rs->close();
}

TEST_F(SupplierCodeWindowsTest, AFailingWriteIsShownAndTheWindowKeepsItsState)
{
    frmSupplierServices w;
    w.Form_Load();
    w.cmdAdd_Click();
    w.txtCode->setText(u"PL"_s);
    w.txtDesc->setText(u"Plumbing"_s);
    // The table is dropped only after the window has loaded and the entry has been typed, so the
    // save is the first step to meet the missing table.
    ExecuteCompanySql(u"DROP TABLE SupplierServices"_s);
    // Matching just a part of the text keeps the test free of the wording of the database error.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Error"_s));
    w.cmdAdd_Click();
    expectLastIcon(ui::Icon::Critical);
    // Still Save, with the code kept and its box open: after the message the user can try again
    // without retyping.
    EXPECT_EQ(w.cmdAdd->text(), u"&Save"_s);
    EXPECT_EQ(w.txtCode->text(), u"PL"_s);
    EXPECT_TRUE(w.txtCode->isEnabled());
}

TEST_F(SupplierCodeWindowsTest, TheCategoryPickWritesTheChosenEntryIntoTheBox)
{
    QLineEdit box;
    box.setText(u"OLD - Old"_s);
    // First round: the category table is empty, so there is nothing to accept and the box must
    // keep its old text after Close.
    modalHook<frmSupplierCategories>() = [](frmSupplierCategories& w) {
        EXPECT_TRUE(w.fraSetup->isHidden());
        EXPECT_EQ(w.lvwCategory->ListItemCount(), 0);
        EXPECT_FALSE(w.cmdAccept->isEnabled());
        w.lvwCategory_DblClick();   // nothing to pick: the window stays
        EXPECT_EQ(w.result(), 0);
        w.cmdClose_Click();
    };
    OpenSupplierCategories(nullptr, &box);
    EXPECT_EQ(box.text(), u"OLD - Old"_s);

    // Stored with blanks on both sides, yet the list has to show "EL" and the box has to end up
    // with "EL - Electricians", so code and description are each trimmed.
    insert(u"SupplierCategories"_s, u" EL "_s, u" Electricians "_s);
    insert(u"SupplierCategories"_s, u"PL"_s, u"Plumbers"_s);
    bool accepted = false;
    modalHook<frmSupplierCategories>() = [&](frmSupplierCategories& w) {
        w.show();
        test::checkGeometry(w, u"frmSupplierCategories_pick"_s);
        test::saveScreenshot(w, u"frmSupplierCategories_pick"_s);
        EXPECT_FALSE(w.lblSelect->isHidden());
        EXPECT_EQ(w.lvwCategory->ListItemCount(), 2);
        EXPECT_EQ(w.lvwCategory->SelectedItem(), w.lvwCategory->ListItems(1));
        EXPECT_TRUE(w.cmdAccept->isEnabled());
        ListItem* el = w.lvwCategory->ListItems(1)->Text() == u"EL"_s ? w.lvwCategory->ListItems(1)
                                                                       : w.lvwCategory->ListItems(2);
        // A real mouse event is sent instead of calling the handler, which also tests that the
        // list's double-click is connected. The rectangle is in viewport coordinates, so the event
        // must go to the viewport, and the window is shown first so that the row has a place.
        const QRect cell = w.lvwCategory->visualItemRect(el);
        QTest::mouseDClick(w.lvwCategory->viewport(), Qt::LeftButton, {}, cell.center());
        accepted = w.result() == QDialog::Accepted;
    };
    OpenSupplierCategories(nullptr, &box);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(box.text(), u"EL - Electricians"_s);
}

TEST_F(SupplierCodeWindowsTest, AddingServicesListsOnlyThoseNotListedAndAppendsThem)
{
    insert(u"SupplierServices"_s, u"EL"_s, u"Electrical"_s);
    insert(u"SupplierServices"_s, u"PL"_s, u"Plumbing"_s);
    insert(u"SupplierServices"_s, u"RF"_s, u"Roofing"_s);
    QComboBox services;
    // Two blanks follow the code here, while the table holds plain "PL". The window must see them
    // as the same service and offer only EL and RF out of the three.
    fillServiceList(services, {u"PL  - Plumbing"_s});
    bool closed = false;
    modalHook<frmSupplierServices>() = [&](frmSupplierServices& w) {
        w.show();
        test::checkGeometry(w, u"frmSupplierServices_add"_s);
        test::saveScreenshot(w, u"frmSupplierServices_add"_s);
        EXPECT_EQ(w.windowTitle(), u"Add Services To Suppliers List"_s);
        EXPECT_TRUE(w.fraSetup->isHidden());
        QStringList pick = listed(w.lvwSelectServices);
        pick.sort();
        // Compared after sorting because the list's own order is not fixed. If this fails, the
        // assertion leaves the hook at once, before the clicks that need two rows.
        ASSERT_EQ(pick, (QStringList{u"EL|Electrical"_s, u"RF|Roofing"_s}));
        const QString first = w.lvwSelectServices->ListItems(1)->Text();
        w.cmdSelect_Click();
        EXPECT_EQ(services.count(), 4);
        // Two commands and PL made three entries, so the first pick lands at index 3 and the
        // second brings the count to 5. Which service comes first depends on the list, so the
        // expected text is built from the code read before the click.
        EXPECT_EQ(services.itemText(3), CodeEntry(first, first == u"EL"_s ? u"Electrical"_s : u"Roofing"_s));
        EXPECT_EQ(w.lvwSelectServices->ListItemCount(), 1);
        EXPECT_TRUE(w.cmdSelect->isEnabled());
        w.cmdSelect_Click();
        EXPECT_EQ(services.count(), 5);
        EXPECT_FALSE(w.cmdSelect->isEnabled());
        EXPECT_EQ(w.result(), 0);
        // A double-click on the emptied list closes the window.
        QTest::mouseDClick(w.lvwSelectServices->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        // QDialog::Rejected is 0, the value result() had before the double-click, so it is the
        // hidden window that shows it really closed.
        closed = w.result() == QDialog::Rejected && !w.isVisible();
    };
    OpenSupplierServices(nullptr, &services, u"S1"_s, false);
    EXPECT_TRUE(closed);
    // Only the first three entries have a known order. They must be unchanged, which shows that
    // the picks were added at the end.
    EXPECT_EQ(items(services).mid(0, 3), (QStringList{u"Add To List..."_s, u"Remove From List..."_s, u"PL  - Plumbing"_s}));
}

TEST_F(SupplierCodeWindowsTest, RemovingServicesTakesTheFirstMatchingEntry)
{
    QComboBox services;
    // Two entries share the code PL on purpose, to see which of them goes when the second one is
    // picked.
    fillServiceList(services, {u"PL - Plumbing"_s, u"EL - Electrical"_s, u"PL - Pipes"_s});
    modalHook<frmSupplierServices>() = [&](frmSupplierServices& w) {
        EXPECT_EQ(w.windowTitle(), u"Remove Services From Suppliers List"_s);
        // The code is the text before the dash with its blank kept, so "PL - Plumbing" is listed
        // as "PL " and "Plumbing".
        EXPECT_EQ(listed(w.lvwSelectServices), (QStringList{u"PL |Plumbing"_s, u"EL |Electrical"_s, u"PL |Pipes"_s}));
        // Row 3 is PL with Pipes. The box is searched by code and loses its first PL entry,
        // Plumbing, while the list loses the row that was picked, Pipes.
        w.lvwSelectServices->setSelectedItem(w.lvwSelectServices->ListItems(3));
        w.cmdSelect_Click();
        EXPECT_EQ(items(services),
                  (QStringList{u"Add To List..."_s, u"Remove From List..."_s, u"EL - Electrical"_s, u"PL - Pipes"_s}));
        EXPECT_EQ(listed(w.lvwSelectServices), (QStringList{u"PL |Plumbing"_s, u"EL |Electrical"_s}));
        w.cmdClose_Click();
    };
    OpenSupplierServices(nullptr, &services, u"S1"_s, true);
    // The table was empty all along, so the rows offered for removal came from the box alone, and
    // removing one stored nothing.
    EXPECT_TRUE(stored(u"SupplierServices"_s).isEmpty());

    // Only the two commands: nothing to remove, and Select closes.
    QComboBox bare;
    fillServiceList(bare, {});
    bool closed = false;
    modalHook<frmSupplierServices>() = [&](frmSupplierServices& w) {
        EXPECT_FALSE(w.cmdSelect->isEnabled());
        w.cmdSelect_Click();
        closed = w.result() == QDialog::Rejected;
    };
    OpenSupplierServices(nullptr, &bare, u"S1"_s, true);
    EXPECT_TRUE(closed);
    // Both commands are still in the box, so they were neither offered as services nor removed.
    EXPECT_EQ(bare.count(), 2);
}

} // namespace
} // namespace qb
