/*
 * Drives the contract window's kit tab, and a few buttons around it, against company tables filled
 * by each test. A test stores its items, opens contract 3 in edit mode, installs hooks that play
 * the user's part in the modal pickers, and mostly calls the click handlers directly. The list
 * behind KitLines is the state they share: picked items, kit groups and quotations are appended to
 * it, the grid shows one page of it, and saving a kit group or updating the contract reads it.
 * Hooks and scripted answers must be in place before the click that needs them.
 */
#include "contracts/windows/frmGroups.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "controls/frmSelectListView.h"
#include "core/AccountingWorkstation.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelTax.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/StatusTable.h"
#include "customers/windows/frmSetupCustDelivAddress.h"
#include "items/windows/frmSelectItemListView.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The SQL in SetUp repeats this value as a literal 5, so both have to change together.
constexpr std::int32_t Branch = 5;

// Provides provisional contract 3 of customer BRI01, running from 4 to 8 March 2024, with the
// clock pinned to its first morning. The helpers store items, open the contract for editing and
// read the grid by row.
class ContractKitTabTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 4), QTime(9, 0)));
        PastelTax() = std::make_unique<clsPastelTax>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (5, 'Paarl', 'Boland')"_s);
        BranchTable() = {AllBranchesEntry(), BranchEntry{Branch, u"Paarl"_s, u"Boland"_s}};
        ExecuteCompanySql(u"UPDATE Users SET BranchID = 5 WHERE UserId = 7"_s);
        CurrentUser()->setBranchID(Branch);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 7, True)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer, Category, "
                          u"UseItemTariff) VALUES ('BRI01', 'Brink, Pieter', True, '3', True)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, Description, Status, DateStart, DateEnd, ClientCode, "
                          u"ClientDescription, BranchID, ContractID, Issued, UseItemTariff, IncrementDate) VALUES (3, "
                          u"'Vol 3', 'P', #4 March 2024#, #8 March 2024#, 'BRI01', 'Brink, Pieter', 5, 3, 'Deliver', "
                          u"True, #4 March 2024#)"_s);
        // This tariff row matches the customer's category 3 and the item category 1 with
        // sub-category 5 that item() uses by default. An item of another sub-category needs its
        // own row, as the update test adds for 6.
        ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, CustomerCategory, ItemCategory, ItemSubCategory, "
                          u"BuyingPrice1) VALUES ('T1', 3, 1, 5, 10)"_s);
        // Records the path instead of opening a document. The lambda holds this fixture, so
        // TearDown has to drop it before the fixture is destroyed.
        setDocumentOpener([this](const QString& path) { shown << path; });
    }
    void TearDown() override
    {
        // A hook is kept per dialog type beyond the test that set it, and some capture that test's
        // locals by reference, so a later test must not find them.
        modalHook<frmSelectItemListView>() = nullptr;
        modalHook<frmSelectAgent>() = nullptr;
        modalHook<frmSelectListView>() = nullptr;
        setDocumentOpener(nullptr);
        XeroInterface() = false;
        clock::unpin();
        PastelTax().reset();
    }
    // Stores an item with 20 available and 20 in stock; the update test relies on that 20 when it
    // asks for 30. Type decides whether the kit tab lets a quantity be typed.
    static void item(const QString& code, const QString& type = u"Serial"_s, int branch = Branch, int subCategory = 5)
    {
        // The two-argument arg fills %1 and %2 in one pass, so a percent sign in a code is not
        // taken for a placeholder; branch and sub-category then fill %3 and %4. For A01 the
        // description becomes Item A01.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Branch, TaxCode, Disposed, IsKitItem, "
                          u"IsLinkCode, SubhireItem, MonthlyBilledItem, ItemCategoryCode, ItemSubCategoryCode, Price1, "
                          u"Available, InStock, OnRent) VALUES ('%1', 'Item %1', '%2', %3, 1, False, False, False, "
                          u"False, False, 1, %4, 2.5, 20, 20, 0)"_s.arg(code, type)
                              .arg(branch)
                              .arg(subCategory));
    }
    // Edit is switched on after the load, since the tests go on to change the contract.
    static std::unique_ptr<frmGroups> contract()
    {
        auto w = std::make_unique<frmGroups>();
        w->GroupNumber = 3;
        w->Form_Load();
        w->btnEdit_Click(true);
        return w;
    }
    // Installs a hook that selects the rows whose text is among the codes. The codes are captured
    // by value because the hook runs later, at the click. A code the picker does not list is
    // skipped silently, so callers check the resulting line count.
    static void pick(const QStringList& codes)
    {
        modalHook<frmSelectItemListView>() = [codes](frmSelectItemListView& p) {
            ListView& list = *p.ListItems();
            for (int i = 1; i <= list.ListItemCount(); ++i)
                if (codes.contains(list.ListItems(i)->Text())) {
                    // SelectedItem names one row and ends up on the last match, while setSelected
                    // marks each match, which is what a pick of several items needs.
                    list.setSelectedItem(list.ListItems(i));
                    list.ListItems(i)->setSelected(true);
                }
        };
    }
    static QString nbr(frmGroups& w, int row) { return w.KitRowAt(row).lblNbr->text(); }
    static QString code(frmGroups& w, int row) { return w.KitRowAt(row).lblKitItem->text(); }
    // The colour is read by name from a dynamic property; a widget that was never painted gives an
    // empty string.
    static QString paintOf(QWidget* w) { return w->property("kitPaint").toString(); }
    // A report that cannot be opened gives an empty string, so the text checks fail instead of the
    // read.
    static QString reportText()
    {
        QFile f(TempReportPath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Paths passed to the document opener, in order; its size tells how many reports were
    // displayed.
    QStringList shown;
};

// Follows thirteen picked lines through paging, typing, duplicates, replacing and removing. Lines
// are numbered from 0 and a page holds eleven, so 0 to 10 fill the first page and 11 and 12 the
// second.
TEST_F(ContractKitTabTest, PickedItemsFillThePagesAndOnlyABulkQuantityIsTyped)
{
    QStringList codes;
    // Padding to two digits gives A01 to A12, so order by text equals order by number and B1 comes
    // last, at index 12.
    for (int i = 1; i <= 12; ++i)
        codes << u"A%1"_s.arg(i, 2, 10, QLatin1Char('0'));
    for (const QString& c : codes)
        item(c);
    item(u"B1"_s, u"Non-Serial"_s);
    auto w = contract();
    pick(codes + QStringList{u"B1"_s});
    w->btnAddKitItem_Click();
    // Asserted rather than expected, because the code below reads index 12.
    ASSERT_EQ(w->KitLines().Count(), 13);
    EXPECT_EQ(w->KitLineCount, 13);
    // Add moves on to the last page: lines 11 and 12.
    EXPECT_EQ(nbr(*w, 0), u"11"_s);
    EXPECT_EQ(code(*w, 1), u"B1"_s);
    EXPECT_TRUE(nbr(*w, 2).isEmpty());
    // Once the list has lines, its source can no longer be switched.
    EXPECT_FALSE(w->radKitGroup->isEnabled());
    // These references name grid rows, not lines. Row 1 is B1 only while the second page is shown,
    // so they are not used after the paging below.
    const frmGroups::KitRow& serial = w->KitRowAt(0);
    const frmGroups::KitRow& bulk = w->KitRowAt(1);
    EXPECT_TRUE(serial.txtKitItemQty->isReadOnly());
    EXPECT_EQ(paintOf(serial.txtKitItemQty), u"green"_s);
    EXPECT_FALSE(bulk.txtKitItemQty->isReadOnly());
    EXPECT_EQ(bulk.lblKitBranch->text(), u"Paarl, Boland"_s);
    EXPECT_FALSE(w->KitRowAt(2).chkAllocate->isEnabled());

    bulk.txtKitItemQty->setText(u"2.5"_s);
    w->txtKitItemQty_Change(1);
    // Index 12 is B1: eleven lines on the first page plus row 1 of the second. The typed text goes
    // straight into the list.
    EXPECT_EQ(w->KitLines().at(12).Qty, Currency::parse(u"2.5").value());
    bulk.txtKitItemQty->setText(QString());
    test::prompts().expectMsgBox(u"Numerical value required!"_s).withTitle(u"Quellbay"_s);
    w->txtKitItemQty_Change(1);
    test::prompts().verifyDone();
    EXPECT_TRUE(w->txtKitItemQty_Validate(1));
    // The box is now empty but the line still holds 2.5, because rejected text does not reach the
    // list.
    EXPECT_EQ(w->KitLines().at(12).Qty, Currency::parse(u"2.5").value());
    bulk.txtKitItemQty->setText(u"3"_s);
    w->txtKitItemQty_Change(1);

    w->btnStart_Click();
    EXPECT_EQ(nbr(*w, 0), u"0"_s);
    EXPECT_EQ(nbr(*w, 10), u"10"_s);
    w->btnNext_Click();
    EXPECT_EQ(nbr(*w, 0), u"11"_s);

    // A live line's item again: refused.
    pick({u"A01"_s});
    test::prompts().expectMsgBox(u"Existing Item."_s).withTitle(u"Quellbay"_s);
    w->btnAddKitItem_Click();
    test::prompts().verifyDone();
    EXPECT_EQ(w->KitLines().Count(), 13);

    // One tick makes Add a Replace; a second turns it back.
    w->btnStart_Click();
    w->KitRowAt(0).chkAllocate->setChecked(true);
    EXPECT_EQ(w->btnAddKitItem->text(), u"Replace Item"_s);
    w->KitRowAt(1).chkAllocate->setChecked(true);
    EXPECT_EQ(w->btnAddKitItem->text(), u"Add Item"_s);
    // Back to exactly one tick, so the next Add click is a Replace again and asks first.
    w->KitRowAt(1).chkAllocate->setChecked(false);
    test::prompts()
        .expectMsgBox(u"Selected Item will be replaced by newly selected Item! Continue?"_s)
        .answer(ui::vbNo);
    w->btnAddKitItem_Click();
    // Declining the replacement also clears the tick, which turns the button back to Add Item.
    EXPECT_FALSE(w->KitRowAt(0).chkAllocate->isChecked());
    EXPECT_EQ(w->btnAddKitItem->text(), u"Add Item"_s);

    // Replaced: the old line stays on its page, painted black.
    item(u"A13"_s);
    w->KitRowAt(0).chkAllocate->setChecked(true);
    test::prompts()
        .expectMsgBox(u"Selected Item will be replaced by newly selected Item! Continue?"_s)
        .answer(ui::vbYes);
    QString caption;
    // Written out instead of using pick() because the title is wanted too: the same dialog carries
    // another caption when replacing. A13 is not on the list yet, so it is not refused as an
    // existing item.
    modalHook<frmSelectItemListView>() = [&caption](frmSelectItemListView& p) {
        caption = p.windowTitle();
        ListView& list = *p.ListItems();
        for (int i = 1; i <= list.ListItemCount(); ++i)
            if (list.ListItems(i)->Text() == u"A13"_s) {
                list.setSelectedItem(list.ListItems(i));
                list.ListItems(i)->setSelected(true);
            }
    };
    w->btnAddKitItem_Click();
    test::prompts().verifyDone();
    EXPECT_EQ(caption, u"Available Replace Items (Contract)"_s);
    // Thirteen lines plus the replacement. The old line is only flagged Removed, so the indexes of
    // the other lines do not move.
    ASSERT_EQ(w->KitLines().Count(), 14);
    EXPECT_TRUE(w->KitLines().at(0).Removed);
    // Goes back to the first page, where the replaced line sits in row 0.
    w->btnStart_Click();
    EXPECT_EQ(paintOf(w->KitRowAt(0).txtKitDesc), u"black"_s);
    EXPECT_EQ(code(*w, 0), u"A01"_s);

    // Remove marks the ticked line.
    w->KitRowAt(2).chkAllocate->setChecked(true);
    w->btnRemoveKitItem_Click();
    // Row 2 of the first page is index 2 of the list. The line can still be read there, as
    // removing only sets the flag.
    EXPECT_TRUE(w->KitLines().at(2).Removed);
    EXPECT_EQ(paintOf(w->KitRowAt(2).lblKitBranch), u"black"_s);

    // The kit page must be the current tab and the window shown before its geometry is checked,
    // since Qt does not lay out a hidden tab page reliably.
    w->ssTab1->setCurrentWidget(w->findChild<QWidget*>(u"frameKitItems"_s));
    w->show();
    test::checkGeometry(*w, u"frmGroups-kit"_s, {u"txtSearch"_s});
    test::saveScreenshot(*w, u"frmGroups-kit"_s);
}

// Takes one list through loading, saving under three codes, the discard questions and a failing
// save. Lines flagged Removed stay in the list and in its count, but are not written.
TEST_F(ContractKitTabTest, KitGroupsAreLoadedAfterPickedItemsAndSavedWhole)
{
    for (const char* c : {"A01", "A02", "A03"})
        item(QString::fromLatin1(c));
    ExecuteCompanySql(u"INSERT INTO KitItemHeader (Code, Description) VALUES ('K1', 'Scaffold set'), "
                      u"('K2', 'Other set')"_s);
    // K1 stores A03 before A02 so that the order by item code seen below cannot come from the
    // order of insertion.
    ExecuteCompanySql(u"INSERT INTO KitItemLines (HeaderCode, ItemCode, Qty) VALUES ('K1', 'A03', 1), "
                      u"('K1', 'A02', 2), ('K2', 'A01', 5)"_s);
    auto w = contract();
    pick({u"A01"_s});
    w->btnAddKitItem_Click();
    QString kind;
    // Stands in for the user's choice by filling Code and Description, and notes which kind of
    // list the window asked for.
    modalHook<frmSelectAgent>() = [&kind](frmSelectAgent& list) {
        kind = list.ItemType.value();
        list.Code = u"K1"_s;
        list.Description = u"Scaffold set"_s;
    };
    w->btnSelectKitGroup_Click();
    EXPECT_EQ(kind, u"KitItems"_s);
    // The picked A01 stays first and the two lines of K1 follow it.
    ASSERT_EQ(w->KitLines().Count(), 3);
    EXPECT_EQ(code(*w, 0), u"A01"_s);
    EXPECT_EQ(code(*w, 1), u"A02"_s);   // the kit's lines by item code
    EXPECT_EQ(w->KitLines().at(1).Qty, Currency::fromInt(2));
    EXPECT_EQ(w->txtKitGroupCodeDesc->text(), u"Scaffold set"_s);
    EXPECT_FALSE(w->btnSelectKitGroup->isEnabled());
    EXPECT_FALSE(w->txtKitGroupCode->isEnabled());

    // Saved under another group's code: that group's lines are replaced.
    w->txtKitGroupCode->setText(u"K2"_s);
    w->txtKitGroupCodeDesc->setText(QString());
    test::prompts().expectMsgBox(u"Please enter the Kit Group Code And Description before saving."_s);
    w->btnSaveKitGroup_Click();
    w->txtKitGroupCodeDesc->setText(u"Renamed"_s);
    // Flags A01, so the save below has A02 and A03 left to write.
    w->KitLines().at(0).Removed = true;
    test::prompts().expectMsgBox(u"Kit Group Saved."_s).withTitle(u"Quellbay"_s);
    w->btnSaveKitGroup_Click();
    test::prompts().verifyDone();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM KitItemHeader WHERE Code = 'K2' AND Description = 'Renamed'"_s), 1);
    // A02 and A03 replace the old A01 line of K2, which is why A01 counts 0 below. K1, where the
    // two lines came from, keeps its own two.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM KitItemLines WHERE HeaderCode = 'K2'"_s), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM KitItemLines WHERE HeaderCode = 'K2' AND ItemCode = 'A01'"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM KitItemLines WHERE HeaderCode = 'K1'"_s), 2);
    EXPECT_FALSE(w->KitLines().Changed);
    // With Changed false the method returns true without a prompt, so no answer is scripted.
    EXPECT_TRUE(w->KitChangesDiscarded());   // nothing to ask

    // Every line removed, under a code with an apostrophe: the header stays with no lines.
    ExecuteCompanySql(u"INSERT INTO KitItemLines (HeaderCode, ItemCode, Qty) VALUES ('O''Brien', 'A01', 1)"_s);
    for (int i = 0; i < w->KitLines().Count(); ++i)
        w->KitLines().at(i).Removed = true;
    w->txtKitGroupCode->setText(u"O'Brien"_s);
    test::prompts().expectMsgBox(u"Kit Group Saved."_s);
    w->btnSaveKitGroup_Click();
    // No header existed for this code, only a line, so the save creates the header and deletes the
    // line. The doubled quote in SQL stands for the single one typed in the box.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM KitItemHeader WHERE Code = 'O''Brien'"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM KitItemLines WHERE HeaderCode = 'O''Brien'"_s), 0);
    // Two lines each for K1 and K2; a delete reaching beyond O'Brien's lines would lower this.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM KitItemLines"_s), 4);

    // The user's Cancel asks about changes not saved; No keeps them.
    w->KitLines().Changed = true;
    test::prompts().expectMsgBox(u"Kit Group Changes Not Applied or Saved! Continue?"_s).answer(ui::vbNo);
    // False tells the caller not to go on, and all three lines are kept, flagged ones included.
    EXPECT_FALSE(w->KitChangesDiscarded());
    EXPECT_EQ(w->KitLines().Count(), 3);

    // Clear Grid asks only about changes not saved.
    w->KitLines().Changed = true;
    test::prompts().expectMsgBox(u"Changes Not Applied or Saved! Continue?"_s).answer(ui::vbNo);
    w->btnClearKitGroup_Click();
    EXPECT_EQ(w->KitLines().Count(), 3);
    // Changed survives the No above, so the second click asks again; Yes then empties the list.
    test::prompts().expectMsgBox(u"Changes Not Applied or Saved! Continue?"_s).answer(ui::vbYes);
    w->btnClearKitGroup_Click();
    test::prompts().verifyDone();
    EXPECT_EQ(w->KitLines().Count(), 0);
    EXPECT_TRUE(nbr(*w, 0).isEmpty());
    // An empty list frees the choice of source again, both the kit group button and the quotation
    // option.
    EXPECT_TRUE(w->btnSelectKitGroup->isEnabled());
    EXPECT_TRUE(w->radQuotation->isEnabled());

    // A save that fails is reported, not announced, and leaves no kit group behind.
    pick({u"A01"_s});
    w->btnAddKitItem_Click();
    w->txtKitGroupCode->setText(u"K3"_s);
    w->txtKitGroupCodeDesc->setText(u"Third"_s);
    // Without the lines table the save cannot complete. The count of 0 for K3 below shows that the
    // header does not stay behind on its own.
    ExecuteCompanySql(u"DROP TABLE KitItemLines"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Error "_s));
    // Goes through the button's signal, as a user's click does, instead of calling the handler. Qt
    // ignores click() on a disabled button, so it must be enabled here.
    w->btnSaveKitGroup->click();
    test::prompts().verifyDone();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM KitItemHeader WHERE Code = 'K3'"_s), 0);
    EXPECT_TRUE(w->btnSelectKitGroup->isEnabled());
}

// A single bad line keeps the whole list out of the contract, and the problems of all lines come
// in one report. Once they are corrected, the same list is imported in one go.
TEST_F(ContractKitTabTest, UpdateToContractReportsEveryProblemOrImportsTheWholeList)
{
    // Serial items of their own sub-category, so that the bulk item's link code follows its own.
    ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, CustomerCategory, ItemCategory, ItemSubCategory, "
                      u"BuyingPrice1) VALUES ('T6', 3, 1, 6, 10)"_s);
    item(u"A01"_s, u"Serial"_s, Branch, 6);
    item(u"X01"_s, u"Serial"_s, 6, 6);   // another branch
    // The code starts with 01 and 005, in line with the category 1 and sub-category 5 that item()
    // gives it.
    item(u"01005001"_s, u"Non-Serial"_s);
    auto w = contract();
    w->btnUpdateToContract_Click();   // nothing to update: nothing asked, nothing shown
    pick({u"A01"_s, u"01005001"_s});
    w->btnAddKitItem_Click();
    // A kit group brings an item of another branch, which the picker never offers.
    ExecuteCompanySql(u"INSERT INTO KitItemHeader (Code, Description) VALUES ('K1', 'Set')"_s);
    ExecuteCompanySql(u"INSERT INTO KitItemLines (HeaderCode, ItemCode, Qty) VALUES ('K1', 'X01', 1)"_s);
    modalHook<frmSelectAgent>() = [](frmSelectAgent& list) { list.Code = u"K1"_s; };
    w->btnSelectKitGroup_Click();
    // By code, 01005001 comes before A01, and the kit group's X01 is appended, so the bulk item is
    // index 0, A01 is 1 and X01 is 2. The lines below depend on these positions.
    ASSERT_EQ(w->KitLines().Count(), 3);
    test::prompts()
        .expectMsgBox(u"Available Stock less than Item quantity required.\r\n\r\nDo you wish to continue?"_s)
        .answer(ui::vbNo);
    w->KitLines().at(0).Qty = Currency::fromInt(30);   // 20 available
    w->btnUpdateToContract_Click();
    test::prompts().verifyDone();
    // One document for two different problems, and none from the earlier update of an empty list.
    ASSERT_EQ(shown.size(), 1);
    const QString report = reportText();
    EXPECT_TRUE(report.contains(u"<td width = 100><font size = 2>X01</font></td>"_s));
    EXPECT_TRUE(report.contains(u"Item branch not the same as User branch"_s));
    EXPECT_TRUE(report.contains(u"Available Stock less than Kit Item quantity required"_s));
    // Codes starting with ZGR are left out of the count because the contract's deposit container
    // line may be there.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = 3 AND ItemCode NOT LIKE 'ZGR%'"_s), 0);

    // The other branch's line removed and the bulk quantity in stock: the list goes in whole.
    w->KitLines().at(2).Removed = true;
    w->KitLines().at(0).Qty = Currency::fromInt(3);
    test::prompts().expectMsgBox(u"Kit Group Updated to Contract"_s).withTitle(u"Quellbay"_s);
    w->btnUpdateToContract_Click();
    test::prompts().verifyDone();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = 3 AND ItemCode = 'A01'"_s), 1);
    // The bulk item goes to LCHVMain with its quantity of 3, while the serial A01 above becomes a
    // row in Bookings.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM LCHVMain WHERE GroupNum = 3 AND ItemCode = '01005001' AND Issued = 3"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE ItemCode = 'X01'"_s), 0);
    EXPECT_TRUE(w->Editing());
    // Reads the window's own list, to show that it was refreshed and not just the table.
    QStringList listed;
    for (int i = 1; i <= w->lvBookings->ListItemCount(); ++i)
        listed << w->lvBookings->ListItems(i)->SubItems(1);
    EXPECT_TRUE(listed.contains(u"A01"_s));
    // A kit-group list stays on the tab after the update.
    EXPECT_EQ(w->KitLines().Count(), 3);
}

// Imports two quotations at once and follows their items, extra costs and dates into the contract.
// Unlike a kit group, the list is emptied after the update.
TEST_F(ContractKitTabTest, QuotationsAreAppendedAndImportedIntoTheContract)
{
    item(u"A01"_s);
    item(u"A02"_s);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, TaxCode, Rate) VALUES ('DEL', 'Delivery', 1, 50)"_s);
    // Quotations 1 and 2 have WONumber 0 and are offered; 3 has 7 and is not. Their dates, 11 to
    // 15 March, differ from the contract's 4 to 8 March, so a date taken over can be seen.
    ExecuteCompanySql(u"INSERT INTO QuotationHeader (ID, WONumber, CustCode, CustDescription, DiscountPerc, "
                      u"ContractStart, ContractEnd, HireQuotationUnit) VALUES (1, 0, 'BRI01', 'Brink, Pieter', 5, "
                      u"#11 March 2024#, #15 March 2024#, 0), (2, 0, 'BRI01', 'Brink, Pieter', 0, #11 March 2024#, "
                      u"#15 March 2024#, 1), (3, 7, 'WO', 'Work order', 0, #11 March 2024#, #15 March 2024#, 0)"_s);
    ExecuteCompanySql(u"INSERT INTO QuotationLines (QuotationID, RateCode, LineQty, IsItem, UnitAmountInc) VALUES "
                      u"(1, 'A01', 3, True, 99), (1, 'DEL', 1, False, 40), (2, 'A02', 1, True, 80), "
                      u"(2, 'DEL', 2, False, 40)"_s);
    auto w = contract();
    w->radQuotation->click();
    // The window's rules run again (a date changed) and keep the source's buttons as chosen.
    w->SetEndDateEditable();
    EXPECT_FALSE(w->btnSelectQuote->isHidden());
    EXPECT_TRUE(w->btnSelectKitGroup->isHidden());
    QStringList offered;
    // Records what is offered and selects every row. The first row is made the current one last,
    // so the code 2 expected below does not come from the current row.
    modalHook<frmSelectListView>() = [&offered](frmSelectListView& list) {
        for (int i = 1; i <= list.ListItemCount(); ++i) {
            offered << list.ListItems(i)->Text();
            list.ListItems(i)->setSelected(true);
        }
        list.List()->setSelectedItem(list.ListItems(1));
    };
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Import of Quotation - "_s)).withTitle(u"Quellbay"_s);
    w->btnSelectQuote_Click();
    EXPECT_EQ(offered, (QStringList{u"1"_s, u"2"_s}));   // hire quotations only
    // Two lines from each quotation, in order: A01, DEL, A02, DEL.
    ASSERT_EQ(w->KitLines().Count(), 4);
    EXPECT_EQ(w->txtKitGroupCode->text(), u"2"_s);
    // Moved from the contract's own 4 March to the start date of the quotations.
    EXPECT_EQ(w->dpStartDate->date(), QDate(2024, 3, 11));
    EXPECT_FALSE(w->btnSelectQuote->isEnabled());
    // Index 1 is DEL, stored with IsItem False, and such a line gets the type POS.
    EXPECT_EQ(w->KitLines().at(1).ItemType, u"POS"_s);

    // The price questions come in list order, one for each item line; the two DEL lines raise
    // none.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Item A01 master price "_s)).answer(ui::vbYes);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Item A02 master price "_s)).answer(ui::vbNo);
    test::prompts().expectMsgBox(u"Quotation Updated to Contract"_s);
    w->btnUpdateToContract_Click();
    test::prompts().verifyDone();
    // The quotation line asks for 3, but the serial item is booked with a quantity of 1. After the
    // Yes, its price is the quoted 99.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = 3 AND ItemCode = 'A01' AND QtyMain = 1 AND "
                    u"PricePerItem = 99"_s),
              1);
    // The DEL lines of both quotations become one cost row: 1 + 2 = 3 at 40 each gives 120.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM GroupAdditionalCosts WHERE Qty = 3 AND Amount = 120"_s), 1);
    // The contract keeps one quotation number, that of the second one imported.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE Number = 3 AND QuotationNumber = 2"_s), 1);
    EXPECT_EQ(w->KitLines().Count(), 0);   // the tab is cleared
    EXPECT_TRUE(w->btnSelectQuote->isEnabled());
}

// Walks through the three outcomes of the cancel button: refused for a paid deposit, carried out,
// and refused for a line besides the container.
TEST_F(ContractKitTabTest, CancelContractTakesOnlyAContractWithNothingButItsContainer)
{
    item(u"A01"_s);
    auto w = contract();
    w->btnSave_Click();   // the first save gives the contract its deposit container line
    w->btnEdit_Click(true);
    // Asserted because Item(1) is used below; this collection counts from 1.
    ASSERT_EQ(w->CurrentGroup().Reservations().Count(), 1);

    // Confirmed with a paid deposit not refunded: refused, nothing saved.
    w->cboStatus->setCurrentIndex(w->cboStatus->findText(StatusText(u"D"_s)));
    w->CurrentGroup().Reservations().Item(1)->setDepositPaid(Currency::fromInt(100));
    test::prompts()
        .expectMsgBox(u"Payments have been received for one or more deposits.\rIn order to change the group status to '"_s +
                      StatusText(u"C"_s) + u"', the deposits must first be refunded."_s)
        .withTitle(u"Quellbay"_s);
    w->btnCancelContract_Click();
    test::prompts().verifyDone();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE Number = 3 AND Status = 'P'"_s), 1);
    // Clears the deposit, which was set in memory only, so that it cannot be the reason for a
    // refusal in the next case.
    w->CurrentGroup().Reservations().Item(1)->setDepositPaid(Currency());

    // Provisional: cancelled and saved, Edit off.
    w->cboStatus->setCurrentIndex(w->cboStatus->findText(StatusText(u"P"_s)));
    // No prompt is scripted: this cancel asks nothing and saves by itself.
    w->btnCancelContract_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE Number = 3 AND Status = 'C'"_s), 1);
    EXPECT_FALSE(w->btnEdit->isEnabled());

    // One line besides the container: refused.
    auto other = std::make_shared<clsReservation>();
    // The extra line exists only in the window's collection, so the check goes by the loaded
    // lines, not by the Bookings table.
    other->setItemCode(u"A01"_s);
    w->CurrentGroup().Reservations().Add(other);
    test::prompts().expectMsgBox(u"Please remove all Items in order to cancel the contract"_s).withTitle(u"Quellbay"_s);
    w->btnCancelContract_Click();
    test::prompts().verifyDone();
}

// Browsing for a site does two things: it fills in the chosen site and books the items waiting in
// ContractItems. The hook notes the client code, to show that the search is limited to the
// contract's customer.
TEST_F(ContractKitTabTest, TheSiteSearchTakesTheChosenSiteAndTheHandedOverItems)
{
    item(u"A01"_s);
    auto w = contract();
    QString client;
    modalHook<frmSetupCustDelivAddress>() = [&client](frmSetupCustDelivAddress& sites) {
        client = sites.ClientCode;
        sites.SiteID = u"S7"_s;
        sites.Site = u"Farm road"_s;
    };
    // One item waits for the contract's own dates; it is booked when the site search returns, not
    // here.
    w->ContractItems.push_back({DateTime::fromDate(QDate(2024, 3, 4)), DateTime::fromDate(QDate(2024, 3, 8)),
                                u"A01"_s, u"A01"_s});
    w->btnBrowseSiteNumber_Click();
    EXPECT_EQ(client, u"BRI01"_s);
    EXPECT_EQ(w->txtSiteNumber->text(), u"S7"_s);
    EXPECT_EQ(w->txtSiteDescription->text(), u"Farm road"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = 3 AND ItemCode = 'A01'"_s), 1);
    // The handed-over items are taken once.
    w->btnBrowseSiteNumber_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = 3 AND ItemCode = 'A01'"_s), 1);
    // TearDown does not clear this dialog's hook, and the hook refers to the local client, so it
    // is dropped before that goes out of scope.
    modalHook<frmSetupCustDelivAddress>() = nullptr;
}

// The same window is clicked with the flag on and then off, so the setting is read at each click
// and not when the window loads.
TEST_F(ContractKitTabTest, TheAgentSearchIsOffWithXero)
{
    auto w = contract();
    bool opened = false;
    modalHook<frmSelectAgent>() = [&opened](frmSelectAgent& list) {
        opened = true;
        list.Code = u"AG1"_s;
        list.Description = u"Agent One"_s;
    };
    XeroInterface() = true;
    w->btnSearchAgents_Click();
    // The picker is not even opened, which tells this apart from a choice that was made and then
    // dropped.
    EXPECT_FALSE(opened);
    XeroInterface() = false;
    w->btnSearchAgents_Click();
    EXPECT_EQ(w->txtAgentCode->text(), u"AG1"_s);
    EXPECT_EQ(w->txtAgentDescription->text(), u"Agent One"_s);
    // The choice reaches the contract object as well as the text boxes.
    EXPECT_EQ(w->CurrentGroup().AgentCode(), u"AG1"_s);
}

} // namespace
} // namespace qb
