/*
 * Checks a list window that finds rows as the user types and, for one charge caption with scanning
 * on, by barcode. Charges builds a three-row list and hooks the modal run, so Display returns and
 * a test can go on to call handlers and read rows. Two kinds of state are followed apart: the
 * current row, which SelectedItem returns, and the selected flags, of which several may be set.
 * Scanning is set before Display, which decides between the two modes.
 */
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/frmSelectListView.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace qb;

namespace {

// A charge list as the additional-cost editor builds it: code, description, barcode.
struct Charges {
    // Has to stay the first member: members are initialised in the order declared, and the three
    // pointers below look up children of this window by object name.
    frmSelectListView window;
    QLineEdit* search = window.findChild<QLineEdit*>(QStringLiteral("txtSearch"));
    QComboBox* searchBy = window.findChild<QComboBox*>(QStringLiteral("cboSortOrder"));
    QPushButton* accept = window.findChild<QPushButton*>(QStringLiteral("btnAccept"));
    int shown = 0;

    explicit Charges(const QString& caption = QStringLiteral("Select Charge"))
    {
        window.setWindowTitle(caption);
        window.setMultiSelect(true);
        window.AddColumnHeader(QStringLiteral("Code"), 1500, 0);
        window.AddColumnHeader(QStringLiteral("Description"), 3000, 0);
        window.AddColumnHeader(QStringLiteral("Barcode"), 1500, 1);
        add("BROOM", "Broom hire", "6001");
        add("BAR", "Crow bar", "6002");
        // 600 is the beginning of both other barcodes, which lets a test tell an exact match from
        // a partial one.
        add("BRICK", "Brick saw", "600");
        // Display runs this hook instead of waiting for a user, and shown counts the runs. The
        // hook holds this and is replaced by the next Charges, so it counts for the last one
        // built.
        modalHook<frmSelectListView>() = [this](frmSelectListView&) { ++shown; };
    }
    void add(const char* code, const char* description, const char* barcode)
    {
        ListItem* item = window.AddListItem(QString::fromLatin1(code));
        item->setSubItems(1, QString::fromLatin1(description));
        item->setSubItems(2, QString::fromLatin1(barcode));
    }
    QString current() const { return window.SelectedItem() ? window.SelectedItem()->Text() : QStringLiteral("<none>"); }
    // Counts the selected flags, not the current row, so a search that leaves an old selection
    // behind shows up as 2 or more.
    int selectedCount() const
    {
        int n = 0;
        for (int i = 1; i <= window.ListItemCount(); ++i)
            n += window.ListItems(i)->Selected() ? 1 : 0;
        return n;
    }
    void pressEnter()
    {
        // 13 is the carriage return. The handler is called directly, with no key event sent to the
        // search box.
        std::int16_t key = 13;
        window.txtSearch_KeyPress(key);
    }
};

class SelectListViewTest : public ::testing::Test {
protected:
    // scanning() writes through Parameters(), so that object must exist before a test body runs.
    // Tests that depend on the setting then turn it on or off themselves.
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
    }
    static void scanning(bool on) { Parameters()->setContractBarcodeScanning(on); }
};

} // namespace

TEST(SelectListViewSearch, TheLongestCommonBeginningWinsAndTheEarlierRowKeepsATie)
{
    const QStringList cells = {"BAR", "BRICK", "BROOM"};
    struct Case {
        const char* search;
        bool barcode;
        int row;
    };
    // BR shares two letters with both BRICK and BROOM, so the earlier row, 1, wins. BRICKLAYER is
    // longer than any cell but still shares five letters with BRICK. With barcode true the whole
    // text must agree, letter case aside: brick finds row 1, BRI finds none.
    const std::vector<Case> cases = {
        {"BR", false, 1},     {"bro", false, 2},   {"  ", false, -1},  {"", false, -1},
        {"x", false, -1},     {"BRICKLAYER", false, 1}, {"ba", false, 0}, {"brick", true, 1},
        {"BRI", true, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmSelectListView::FindBestRow(cells, QString::fromLatin1(c.search), c.barcode), c.row) << c.search;
}

TEST_F(SelectListViewTest, LoadsWithAcceptDisabledAndSortsByTheSearchColumn)
{
    scanning(false);
    Charges c(QStringLiteral("Available Items"));
    EXPECT_FALSE(c.accept->isEnabled());
    // The rows were added as BROOM, BAR, BRICK, so BAR in front shows that the list sorts by code
    // even before Display.
    EXPECT_EQ(c.window.ListItems(1)->Text(), QStringLiteral("BAR"));
    // Sort order counts columns from 0, so 1 is Description. It sets both the entry the combo box
    // starts on and the order of the rows: Brick saw, Broom hire, Crow bar.
    c.window.setSortOrder(1);
    c.window.Display();
    EXPECT_EQ(c.shown, 1);
    EXPECT_EQ(c.searchBy->count(), 3);
    EXPECT_EQ(c.searchBy->currentIndex(), 1);
    EXPECT_EQ(c.window.ListItems(1)->Text(), QStringLiteral("BRICK"));   // "Brick saw" first
    EXPECT_FALSE(c.window.BarcodeMode());
}

TEST_F(SelectListViewTest, TypingMakesTheBestRowCurrentWithoutEnablingAccept)
{
    scanning(false);
    Charges c;
    c.window.Display();
    c.search->setText(QStringLiteral("BR"));
    EXPECT_EQ(c.current(), QStringLiteral("BRICK"));
    EXPECT_EQ(c.selectedCount(), 1);
    c.search->setText(QStringLiteral("BRO"));
    EXPECT_EQ(c.current(), QStringLiteral("BROOM"));
    EXPECT_EQ(c.selectedCount(), 1);
    // Q shares no beginning with a code, so the row found last stays current instead of being
    // cleared.
    c.search->setText(QStringLiteral("Q"));
    EXPECT_EQ(c.current(), QStringLiteral("BROOM"));
    EXPECT_FALSE(c.accept->isEnabled());
    // A click in the list enables Accept; the searches above must not have done so.
    c.window.lvGrid_ItemClick();
    EXPECT_TRUE(c.accept->isEnabled());
    // Enter outside barcode mode accepts nothing.
    c.window.show();
    c.pressEnter();
    EXPECT_TRUE(c.window.isVisible());
    // Accept hides the window but keeps its rows, so the caller can still read the choice
    // afterwards.
    c.window.btnAccept_Click();
    EXPECT_FALSE(c.window.isVisible());
    EXPECT_EQ(c.current(), QStringLiteral("BROOM"));
}

TEST_F(SelectListViewTest, CancelClearsTheChosenRowAndTheCloseBoxKeepsIt)
{
    scanning(false);
    Charges c(QStringLiteral("Available Categories"));
    c.window.Display();
    c.search->setText(QStringLiteral("BAR"));
    c.window.show();
    // Closing leaves the current row for the caller, while Cancel below sets it to none. A caller
    // must therefore test SelectedItem for null and can't tell a close from an accept by it.
    c.window.close();
    EXPECT_FALSE(c.window.isVisible());
    EXPECT_EQ(c.current(), QStringLiteral("BAR"));
    c.window.show();
    c.window.btnCancel_Click();
    EXPECT_FALSE(c.window.isVisible());
    EXPECT_EQ(c.window.SelectedItem(), nullptr);
}

TEST_F(SelectListViewTest, AMultiSelectListKeepsTheSelectedRowsForTheCaller)
{
    scanning(false);
    Charges c(QStringLiteral("Available Items"));
    c.window.Display();
    // Rows 1 and 3 are BAR and BROOM. Neither the click nor the double-click handler may cut the
    // selection down to one row.
    c.window.ListItems(1)->setSelected(true);
    c.window.ListItems(3)->setSelected(true);
    c.window.lvGrid_ItemClick();
    c.window.lvGrid_DblClick();
    EXPECT_EQ(c.selectedCount(), 2);
    // A search clears the other selections of a multi-select list.
    c.search->setText(QStringLiteral("BRI"));
    EXPECT_EQ(c.selectedCount(), 1);
    EXPECT_TRUE(c.window.ListItems(2)->Selected());
}

TEST_F(SelectListViewTest, BarcodeModeAcceptsAnExactScanOnEnter)
{
    // Barcode mode needs both this setting and the caption Select Charge, which Charges uses by
    // default.
    scanning(true);
    Charges c;
    c.window.setSortOrder(1);   // not used while scanning is on
    c.window.Display();
    EXPECT_EQ(c.searchBy->currentText(), QStringLiteral("Barcode"));
    ASSERT_TRUE(c.window.BarcodeMode());
    c.window.ListItems(1)->setSelected(true);
    c.window.show();

    // 6001 is the exact barcode of BROOM, yet no row becomes current until Enter is pressed.
    c.search->setText(QStringLiteral("6001"));
    EXPECT_EQ(c.window.SelectedItem(), nullptr);   // typing changes nothing
    // No row has 6009, so Enter must leave the window open for another scan.
    c.search->setText(QStringLiteral("6009"));
    c.pressEnter();
    EXPECT_TRUE(c.window.isVisible());
    c.search->setText(QStringLiteral("600"));
    // Sends a real key event, so the link from the search box to the handler is tested too. 600
    // picks BRICK alone, since 6001 and 6002 merely begin with it.
    QTest::keyClick(c.search, Qt::Key_Return);
    EXPECT_FALSE(c.window.isVisible());
    EXPECT_EQ(c.current(), QStringLiteral("BRICK"));
    EXPECT_EQ(c.selectedCount(), 1);
}

TEST_F(SelectListViewTest, OtherChargeCaptionsNeverScan)
{
    scanning(true);
    // The setting is on as in the test above, and the caption alone makes the difference. The
    // combo box also stays on entry 0 although sort order 2 was asked for.
    Charges c(QStringLiteral("Select Item Charge"));
    c.window.setSortOrder(2);
    c.window.Display();
    EXPECT_EQ(c.searchBy->currentIndex(), 0);
    EXPECT_FALSE(c.window.BarcodeMode());
}

TEST_F(SelectListViewTest, AddNewAreaReloadsTheAreasTable)
{
    ExecuteCompanySql(QStringLiteral("INSERT INTO Areas (Code, Description) VALUES ('NTH', 'North')"));
    int setups = 0;
    // The callback runs in place of the setup window and adds a second area while the button
    // handler waits. It captures setups by reference, so another test that uses the button has to
    // install its own.
    frmSelectListView::setAreasSetupWindow([&setups] {
        ++setups;
        ExecuteCompanySql(QStringLiteral("INSERT INTO Areas (Code, Description) VALUES ('EST', 'East')"));
    });
    frmSelectListView window;
    window.setWindowTitle(QStringLiteral("Available areas"));
    window.AddColumnHeader(QStringLiteral("Code"), 1500, 0);
    window.AddColumnHeader(QStringLiteral("Description"), 5500, 0);
    // OLD is in the list but not in the table. Its absence later shows that the list was emptied
    // and read again after the callback, which is also how EST gets in, sorted ahead of NTH.
    window.AddListItem(QStringLiteral("OLD"));
    window.btnAddArea_Click();
    EXPECT_EQ(setups, 1);
    ASSERT_EQ(window.ListItemCount(), 2);
    EXPECT_EQ(window.ListItems(1)->Text(), QStringLiteral("EST"));
    EXPECT_EQ(window.ListItems(2)->SubItems(1), QStringLiteral("North"));
    EXPECT_EQ(window.SelectedItem(), nullptr);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Available areas"));
}

TEST(SelectListView, TheWindowTakesTheMainWindowsIcon)
{
    QMainWindow main;
    // The name and icon are set before the list window is built, because the window must have its
    // icon as soon as it is constructed.
    main.setObjectName(QStringLiteral("frmMDIMain"));
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    main.setWindowIcon(QIcon(pixmap));
    frmSelectListView window;
    // Compared as images, since QPixmap has no equality operator.
    EXPECT_EQ(window.windowIcon().pixmap(16, 16).toImage(), pixmap.toImage());
}

TEST(SelectListView, CallersReachTheListToSizeTheirColumns)
{
    frmSelectListView window;
    window.resize(600, 400);
    // The public pointer and the named child must be the same widget, so that callers measure the
    // list they are about to fill.
    ASSERT_EQ(window.lvGrid, window.findChild<ListView*>(QStringLiteral("lvGrid")));
    window.lvGrid->resize(560, 300);
    const float quarter = window.lvGrid->Width() / 4;
    // With a width of 0 the near check below could pass without proving anything.
    ASSERT_GT(quarter, 0.0f);
    window.AddColumnHeader(QStringLiteral("Code"), quarter, 0);
    EXPECT_NEAR(window.lvGrid->ColumnHeaderWidth(1), quarter, 15.0f);
}
