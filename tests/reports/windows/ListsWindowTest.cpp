/*
 * Exercises frmLists, which either lays out a frame of choices for a report type or, for types
 * that need no input, writes the page as soon as setReportType is called. Accept turns the choices
 * into a page, which the fixture reads back so that a test can search it for item codes and
 * headings. An optional callback runs while a page is being opened, that is in the middle of
 * accept, to observe the locked window. The category and sub-category pick lists are answered
 * through modal hooks.
 */
#include "reports/windows/frmLists.h"

#include "bookings/BookingFixture.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/Twips.h"
#include "controls/ctlFlexGrid.h"
#include "controls/ctlSelectGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Printing.h"
#include "core/windows/frmSelect.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Supplies two branches, two item categories and two rates for the tests to choose from, and
// collects the text of each page that is opened.
class ListsWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0)));
        // Colour serves as the branch id: 255 is Durban and 65280 is Benoni, which has no country
        // so that the shorter label gets tested.
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (255, 'Durban', 'RSA'), (65280, 'Benoni', '')"_s);
        LoadBranchTable();
        // Windows therefore start on the entry for all branches unless a test changes the user
        // first.
        CurrentUser()->setBranchID(AllBranchesId);
        ExecuteCompanySql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (3, 'Tents'), (7, 'Chairs')"_s);
        // DEL is a plain charge and ITM is marked as an item; only DEL may appear in the list of
        // charges.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, Item) VALUES ('DEL', 'Delivery', 10, False), "_s
                          u"('ITM', 'Item', 1, True)"_s);
        setDocumentOpener([this](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                pages << QString::fromLocal8Bit(file.readAll());
            // Called from inside the opener, so the window's accept handler has not returned yet.
            if (onOpen)
                onOpen();
        });
    }
    void TearDown() override
    {
        setDocumentOpener({});
        // The hooks capture locals of a test. Clearing them here also covers a test that stops
        // early at a failed assertion.
        modalHook<frmSelectAgent>() = nullptr;
        modalHook<frmSelect>() = nullptr;
        clock::unpin();
        BranchTable().clear();
    }
    static QStringList entries(const QComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    // Gives code and description of each row as one string; list items are counted from 1, unlike
    // combo box entries.
    static QStringList rows(const ListView* list)
    {
        QStringList out;
        for (int i = 1; i <= list->ListItemCount(); ++i)
            out << list->ListItems(i)->Text() + u' ' + list->ListItems(i)->SubItems(1);
        return out;
    }
    QStringList pages;
    // Empty unless a test sets it, hence the check before the call.
    std::function<void()> onOpen;
};

TEST_F(ListsWindowTest, EachTypeLaysOutItsFrameOrWritesItsListHidden)
{
    // One row per report type. A pageHeading marks a type that writes its page at once; a null
    // allCaption means the caption of the radio button is not compared.
    struct Case {
        int type;
        const char* caption;
        const char* frame;   // visible frame; empty for a list written at once
        const char* allCaption;
        bool sortOrder, showUdf;
        const char* pageHeading;
    };
    const Case cases[] = {
        {1, "List Items", "FrameRadio", "All Item Categories", true, true, nullptr},
        {2, "List Charges", "FrameRadio", "All Charges", false, true, nullptr},
        {38, "List Item Prices", "FrameRadio", "All Item Categories", true, false, nullptr},
        {34, "Stock Take Report", "frameItemCounts", nullptr, false, true, nullptr},
        {35, "List Items per Home Branch", "frameItemCounts", nullptr, false, true, nullptr},
        {36, "List Items per Sub-Category", "frameSerialLocation", nullptr, false, true, nullptr},
        {4, "List Item Tariffs", "", nullptr, false, true, "<h1 align = 'center'>List Item Tariffs</h1>"},
        {16, "List Item Links", "", nullptr, false, true, "Items Linked To"},
        {37, "List Kit Items", "", nullptr, false, true, "List Kit Items"},
        {99, "List #", "FrameRadio", nullptr, false, true, nullptr},
    };
    // The link list reads the package's inventory; the company database's own table stands in.
    CompanyConnection()->executeNative(u"CREATE TABLE Inventory (Code TEXT, Description TEXT)"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        pages.clear();
        frmLists window;
        window.setReportType(c.type);
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.caption));
        // Setting the type never shows the window; that is left to the caller.
        EXPECT_FALSE(window.isVisible());
        if (c.pageHeading) {
            ASSERT_EQ(pages.size(), 1);
            EXPECT_TRUE(pages[0].contains(QString::fromUtf8(c.pageHeading)));
            // A list written at once uses no frame, so the layout checks do not apply.
            continue;
        }
        EXPECT_TRUE(pages.isEmpty());
        window.show();
        for (QGroupBox* f : {window.FrameRadio, window.frameItemCounts, window.frameSerialLocation}) {
            // Frames are recognised by object name, and just the one named in the row may be
            // visible. The unknown type 99 falls back to FrameRadio.
            EXPECT_EQ(f->isVisible(), f->objectName() == QString::fromUtf8(c.frame)) << f->objectName().toStdString();
            EXPECT_EQ(f->title(), u"Display On Report"_s);
        }
        QWidget* shown = window.findChild<QGroupBox*>(QString::fromUtf8(c.frame));
        // Whichever frame is used is moved to the same corner, so the window looks alike for each
        // type.
        EXPECT_EQ(shown->pos(), QPoint(px(90), px(90)));
        EXPECT_EQ(window.cboSortOrder->isVisible(), c.sortOrder);
        EXPECT_EQ(window.cboSortOrder->isEnabled(), c.sortOrder);
        if (c.allCaption) {
            EXPECT_EQ(window.radAll->text(), QString::fromUtf8(c.allCaption));
        }
        if (shown == window.FrameRadio) {
            // Compared for FrameRadio only; in rows with another frame the showUdf value has no
            // effect.
            EXPECT_EQ(window.chkShowUDF->isVisible(), c.showUdf);
        }
    }
    pages.clear();
    test::prompts().expectMsgBox(u"No Items were found."_s);
    frmLists kits;
    // With no kits stored, type 8 gives a message in place of a page.
    kits.setReportType(8);
    EXPECT_TRUE(pages.isEmpty());

    frmLists items;
    items.setReportType(1);
    EXPECT_EQ(rows(items.lvSelected), (QStringList{u"3 Tents"_s, u"7 Chairs"_s}));
    EXPECT_EQ(entries(items.cboSortOrder), (QStringList{u"Item Code"_s, u"Branch"_s}));
    frmLists charges;
    charges.setReportType(2);
    EXPECT_EQ(rows(charges.lvSelected), QStringList{u"DEL Delivery"_s});
    frmLists stock;
    stock.setReportType(34);
    EXPECT_EQ(entries(stock.cboItemType),
              (QStringList{u"Serial"_s, u"Non-Serial"_s, u"Hygiene"_s, u"Plant"_s, u"Container"_s, u"Recovery"_s}));
    EXPECT_EQ(stock.cboItemType->currentText(), u"Serial"_s);
    // Types 34 and 35 share a frame but not its meaning: stock take asks for the current branch,
    // the other for the home branch, and only stock take offers the cost price.
    EXPECT_EQ(stock.lblSelectBranch->text(), u"Select Current Branch"_s);
    EXPECT_TRUE(stock.chkDisplayCostPrice->isChecked());
    frmLists homes;
    homes.setReportType(35);
    homes.show();
    EXPECT_EQ(homes.lblSelectBranch->text(), u"Select Home Branch"_s);
    EXPECT_FALSE(homes.chkDisplayCostPrice->isVisible());
}

TEST_F(ListsWindowTest, BranchOfTheUserIsChosenWithItsColour)
{
    // Set before the window is built, because the constructor already chooses the branch; no
    // report type is needed.
    CurrentUser()->setBranchID(65280);
    frmLists window;
    // All branches come first, then Benoni before Durban although Durban was inserted first.
    EXPECT_EQ(entries(window.cboBranch), (QStringList{u"All Branches,  All Branches"_s, u"Benoni"_s, u"Durban,  RSA"_s}));
    EXPECT_EQ(window.cboBranch->currentText(), u"Benoni"_s);
    EXPECT_EQ(window.BranchFillColour(), 65280);
    // The branch number is a colour with red in the lowest byte: 65280 is 255 times 256, so only
    // green is set. Durban's 255 would be pure red.
    EXPECT_EQ(window.shapeBranch->palette().color(QPalette::Window), QColor(0, 255, 0));
    window.cboBranch->setCurrentIndex(2);
    EXPECT_EQ(window.BranchFillColour(), 255);

    CurrentUser()->setBranchID(AllBranchesId);
    frmLists all;
    EXPECT_EQ(all.cboBranch->currentIndex(), 0);
    EXPECT_EQ(all.BranchFillColour(), AllBranchesId);
}

TEST_F(ListsWindowTest, AllGreysTheSelectionAndKeepsTheTicks)
{
    frmLists window;
    window.setReportType(1);
    window.show();
    EXPECT_TRUE(window.radAll->isChecked());
    EXPECT_FALSE(window.lvSelected->isEnabled());
    // Taken while the list is disabled, to compare with the colour after switching away and back.
    const QColor grey = window.lvSelected->palette().color(QPalette::Base);
    window.radSelected->click();
    EXPECT_TRUE(window.lvSelected->isEnabled());
    EXPECT_NE(window.lvSelected->palette().color(QPalette::Base), grey);
    window.lvSelected->ListItems(2)->setChecked(true);
    window.lvSelected->ListItems(2)->setSelected(true);
    // Clicking a row removes its highlight, so only the tick shows what is chosen.
    window.lvSelected_ItemClick(window.lvSelected->ListItems(2));
    EXPECT_FALSE(window.lvSelected->ListItems(2)->Selected());
    window.radAll->click();
    EXPECT_FALSE(window.lvSelected->isEnabled());
    EXPECT_EQ(window.lvSelected->palette().color(QPalette::Base), grey);
    // Choosing all disables the list but does not clear it, so the tick is there again when the
    // user switches back.
    EXPECT_TRUE(window.lvSelected->ListItems(2)->Checked());

    // Selected with category 7 ticked lists only its items.
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, ItemCategoryCode, Disposed, IsLinkCode) VALUES "_s
                      u"('A1', 'Tent', 3, False, False), ('B1', 'Chair', 7, False, False)"_s);
    window.radSelected->click();
    // Row 2, category 7, is still ticked from before, so the chair B1 is listed and the tent A1 of
    // category 3 is not.
    window.btnAccept_Click();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u">B1<"_s));
    EXPECT_FALSE(pages[0].contains(u">A1<"_s));
}

TEST_F(ListsWindowTest, SubCategoryPicks)
{
    // Only category 3 gets a sub-category; category 7 stays without one for the last case.
    ExecuteCompanySql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description) VALUES (3, 12, 'Domes')"_s);
    frmLists window;
    window.setReportType(36);
    QString pickCategory = u"3"_s;
    // Answers the category list: it makes the row with the wanted code current and accepts, or
    // cancels when pickCategory is empty. Codes are compared as numbers, so padding in the row
    // text would not matter.
    modalHook<frmSelectAgent>() = [&pickCategory](frmSelectAgent& list) {
        for (int i = 1; i <= list.lvAgents->ListItemCount(); ++i)
            if (list.lvAgents->ListItems(i)->Text().toInt() == pickCategory.toInt())
                list.lvAgents->setCurrentItem(list.lvAgents->ListItems(i));
        if (pickCategory.isEmpty())
            list.btnCancel_Click();
        else
            list.btnAccept_Click();
    };
    bool chooseSub = true;
    QString caption;
    // Answers the sub-category list that follows and keeps its title, which tells for which
    // category it was opened.
    modalHook<frmSelect>() = [&](frmSelect& select) {
        caption = select.windowTitle();
        if (chooseSub) {
            select.grid()->grid()->setSelectedRow(1);
            select.btnSelect_Click();
        } else {
            select.btnCancel_Click();
        }
    };
    // One click runs both picks in turn, and all four fields are filled from them.
    window.btnSearchItemCategory_Click();
    EXPECT_EQ(window.txtItemCategoryCode->text(), u"3"_s);
    EXPECT_EQ(window.lblItemCategoryH->text(), u"Tents"_s);
    EXPECT_EQ(caption, u"Item Category Tents"_s);
    EXPECT_EQ(window.txtItemSubCategoryCode->text(), u"12"_s);
    EXPECT_EQ(window.lblItemSubCategoryH->text(), u"Domes"_s);

    // A cancelled category pick runs the sub-category pick again for the earlier category; cancelled too, nothing changes.
    pickCategory.clear();
    chooseSub = false;
    // Cleared so that finding the title again proves the sub-category list was opened a second
    // time.
    caption.clear();
    window.btnSearchItemCategory_Click();
    EXPECT_EQ(caption, u"Item Category Tents"_s);
    EXPECT_EQ(window.txtItemCategoryCode->text(), u"3"_s);
    EXPECT_EQ(window.txtItemSubCategoryCode->text(), u"12"_s);

    // A category without sub-categories says so and keeps the fields.
    pickCategory = u"7"_s;
    test::prompts().expectMsgBox(u"No Item Sub-Categories available for selection."_s);
    window.btnSearchItemCategory_Click();
    // The category has already changed to 7 while the sub-category fields still show 12 and Domes
    // from category 3.
    EXPECT_EQ(window.txtItemCategoryCode->text(), u"7"_s);
    EXPECT_EQ(window.txtItemSubCategoryCode->text(), u"12"_s);
    EXPECT_EQ(window.lblItemSubCategoryH->text(), u"Domes"_s);
}

TEST_F(ListsWindowTest, AcceptIsLockedWhileAListRunsAndFreedAfterAFailure)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, InStock, Branch) VALUES ('S1', 'Tent', 'Serial', 2, 255)"_s);
    frmLists window;
    window.setReportType(34);
    window.show();
    // Starts as true, so the false expected below can only come from the callback having run.
    bool buttonsDuring = true;
    QString statusDuring;
    onOpen = [&] {
        // Either button being enabled gives true, so false means both were locked.
        buttonsDuring = window.btnAccept->isEnabled() || window.btnCancel->isEnabled();
        statusDuring = window.lblGenRepH->text();
    };
    window.btnAccept_Click();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_FALSE(buttonsDuring);
    EXPECT_EQ(statusDuring, u"Generating Report..."_s);
    EXPECT_TRUE(pages[0].contains(u"Current Branch - All Branches,  All Branches"_s));
    EXPECT_TRUE(window.btnAccept->isEnabled());
    // The status text is removed and the buttons are released once the page has been written.
    EXPECT_TRUE(window.lblGenRepH->text().isEmpty());

    // A list that fails is reported and leaves the window usable.
    CompanyConnection()->executeNative(u"DROP TABLE Bookings"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"btnAccept_Click: Error "_s));
    window.btnAccept_Click();
    // Still the one page from the first run: the failed list wrote nothing.
    EXPECT_EQ(pages.size(), 1);
    EXPECT_TRUE(window.btnAccept->isEnabled());
    EXPECT_TRUE(window.btnCancel->isEnabled());
    EXPECT_TRUE(window.lblGenRepH->text().isEmpty());
    // Failure has to restore the same state as success: buttons, status text and the ordinary
    // cursor.
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);

    // Sub-category codes that are no numbers are refused with a message.
    frmLists sub;
    sub.setReportType(36);
    // Both code fields are still empty, and empty text is not a number, so accept stops with this
    // message.
    test::prompts().expectMsgBox(u"Please choose an item category and sub-category."_s);
    sub.btnAccept_Click();
    EXPECT_EQ(pages.size(), 1);

    // Cancel and the close box hide the window.
    window.close();
    EXPECT_FALSE(window.isVisible());
    // Hidden is not destroyed: the same window can be shown again, here to try cancel as well.
    window.show();
    window.btnCancel_Click();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ListsWindowTest, HomeBranchesAndChargesTakeTheWindowsChoices)
{
    // Both items stand in branch 255 and differ in home branch, so leaving out 01001B shows that
    // the report filters on HomeBranch and not on Branch.
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, HomeBranch, Branch) VALUES "_s
                      u"('01001A', 'Mop', 'Hygiene', 255, 255), ('01001B', 'Bucket', 'Hygiene', 65280, 255)"_s);
    frmLists homes;
    homes.setReportType(35);
    // Entry 2 is Durban, after all branches and Benoni; in the next line entry 2 of the item types
    // is Hygiene.
    homes.cboBranch->setCurrentIndex(2);
    homes.cboItemType->setCurrentIndex(2);
    homes.btnAccept_Click();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"Items List per Home Branch - Durban,  RSA"_s));
    EXPECT_TRUE(pages[0].contains(u">01001A<"_s));
    EXPECT_FALSE(pages[0].contains(u">01001B<"_s));

    frmLists charges;
    charges.setReportType(2);
    charges.radSelected->click();
    // Selected with nothing ticked still writes a page, but one without any charge; it does not
    // fall back to all.
    charges.btnAccept_Click();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_FALSE(pages[1].contains(u">DEL<"_s));
    charges.lvSelected->ListItems(1)->setChecked(true);
    // The same window runs again with DEL ticked, so the choices are read afresh at each accept.
    charges.btnAccept_Click();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[2].contains(u">DEL<"_s));
}

} // namespace
} // namespace qb
