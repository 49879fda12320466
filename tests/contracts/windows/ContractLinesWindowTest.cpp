/*
 * Drives the contract window frmGroups and its bulk-issue helpers against a company database, with
 * no user present. Most tests load contract 3, switch it to editing, call the click handlers
 * directly, then compare the lists on screen with the stored rows. Dialogs are answered from two
 * sides: modalHook functions act inside the item picker and the bulk-issue dialog, while message
 * boxes are matched against prompts queued before the click that raises them. Serial items become
 * rows in Bookings; non-serial quantities become an LCHVMain row, its movements and a booking line
 * of their own.
 */
#include "contracts/windows/frmGroups.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelTax.h"
#include "core/modGeneral/BranchTable.h"
#include "items/windows/frmSelectItemListView.h"
#include "contracts/ContractBulkIssues.h"
#include "contracts/ContractSideTables.h"
#include "contracts/clsLCHV.h"
#include "contracts/windows/frmAddLCHV.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The SQL below writes this number out as 5, so a change here has to be made in those statements
// too.
constexpr std::int32_t Branch = 5;

// Supplies one contract, number 3 of customer BRI01, with its branch, user and shift. Tariffs and
// items are left to the individual tests, because which of them exist decides what can be added.
class ContractLinesWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the statements after it use the company database and
        // CurrentUser(), and nothing here creates either.
        BookingFixture::SetUp();
        // Pinned to the day the contract starts, so dates and results do not depend on when the
        // tests run.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 4), QTime(9, 0)));
        PastelTax() = std::make_unique<clsPastelTax>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (5, 'Paarl', 'Boland')"_s);
        // The branch list in memory is filled by hand to match the row just inserted; the window
        // can meet the branch through either.
        BranchTable() = {AllBranchesEntry(), BranchEntry{Branch, u"Paarl"_s, u"Boland"_s}};
        // The user's branch is set both in the stored row and on the object in memory, so the two
        // agree whichever is read.
        ExecuteCompanySql(u"UPDATE Users SET BranchID = 5 WHERE UserId = 7"_s);
        CurrentUser()->setBranchID(Branch);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 7, True)"_s);
        // Edit reads the tariff choice again from the customer.
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer, Category, "
                          u"UseItemTariff) VALUES ('BRI01', 'Brink, Pieter', True, '3', True)"_s);
        // Number and ContractID are both 3, and the contract runs from 4 to 8 March 2024. Status
        // 'P' leaves bulk issues deletable; one test changes it to 'O' to see the delete refused.
        ExecuteCompanySql(u"INSERT INTO Groups (Number, Description, Status, DateStart, DateEnd, ClientCode, "
                          u"ClientDescription, BranchID, ContractID, Issued, UseItemTariff, IncrementDate) VALUES (3, "
                          u"'Vol 3', 'P', #4 March 2024#, #8 March 2024#, 'BRI01', 'Brink, Pieter', 5, 3, 'Deliver', "
                          u"True, #4 March 2024#)"_s);
    }
    // The hooks are global and several capture a test's local variables by reference. Left in
    // place, they would be called by a later test after those variables are gone.
    void TearDown() override
    {
        modalHook<frmSelectItemListView>() = nullptr;
        modalHook<frmAddLCHV>() = nullptr;
        clock::unpin();
        PastelTax().reset();
    }
    // Inserts a serial item of category 1 in branch 5. The subcategory is the caller's choice
    // because it decides whether a Categories row gives the item a tariff. item("A1", 5) stores
    // code 'A1', description 'Item A1' and subcategory 5.
    static void item(const QString& code, int subCategory)
    {
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Branch, TaxCode, Disposed, IsKitItem, "
                          u"IsLinkCode, SubhireItem, MonthlyBilledItem, ItemCategoryCode, ItemSubCategoryCode) VALUES "
                          u"('%1', 'Item %1', 'Plant', 5, 1, False, False, False, False, False, 1, %2)"_s.arg(code)
                              .arg(subCategory));
    }
    // GroupNumber has to be set before Form_Load, which loads that contract. The window comes back
    // not yet in editing, so callers go on with btnEdit_Click(true).
    static std::unique_ptr<frmGroups> contract()
    {
        auto w = std::make_unique<frmGroups>();
        w->GroupNumber = 3;
        w->Form_Load();
        return w;
    }
    // The picker stands in for the user: the rows with these codes are selected and accepted.
    static void pick(const QStringList& codes)
    {
        // The codes are captured by value because the hook outlives this call and stays in force
        // for each later Add until it is replaced. A code the picker does not offer is passed over
        // without failing the test. ListItems counts from 1.
        modalHook<frmSelectItemListView>() = [codes](frmSelectItemListView& p) {
            ListView& list = *p.ListItems();
            for (int i = 1; i <= list.ListItemCount(); ++i)
                if (codes.contains(list.ListItems(i)->Text())) {
                    list.setSelectedItem(list.ListItems(i));
                    list.ListItems(i)->setSelected(true);
                }
        };
    }
    // The list's item codes; the first save gave the contract its deposit container line.
    static QStringList lineCodes(frmGroups& w)
    {
        // Column 1 holds the item code, while the row's own Text is the booking number.
        QStringList codes;
        for (int i = 1; i <= w.lvBookings->ListItemCount(); ++i)
            codes << w.lvBookings->ListItems(i)->SubItems(1);
        return codes;
    }
    // Counts over the whole Bookings table, not just contract 3, and leaves out the ZGR deposit
    // containers so that only the added items are counted.
    static int itemLines() { return count(u"SELECT COUNT(*) FROM Bookings WHERE ItemCode NOT LIKE 'ZGR%'"_s); }
};

// Items are added in list order until one has no tariff. A1 and A2 are stored, A3 raises the
// message, and A4 and A5 are not reached although they do have a tariff.
TEST_F(ContractLinesWindowTest, TheFirstItemWithoutATariffEndsTheAdd)
{
    // This tariff applies to customer category 3, which is BRI01's, and item category 1 with
    // subcategory 5. A3 is put in subcategory 6 and so finds none.
    ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, CustomerCategory, ItemCategory, ItemSubCategory, "
                      u"BuyingPrice1) VALUES ('T1', 3, 1, 5, 10)"_s);
    for (const char* code : {"A1", "A2", "A4", "A5"})
        item(QString::fromLatin1(code), 5);
    item(u"A3"_s, 6);
    auto w = contract();
    w->btnEdit_Click(true);
    pick({u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s, u"A5"_s});
    test::prompts().expectMsgBox(u"Item Tariff not setup for this Item"_s).withTitle(u"Quellbay"_s);
    w->btnAddBooking_Click();
    test::prompts().verifyDone();
    // The lines added before the message are kept; the failed item does not undo them. The
    // container line comes first, so the items start at row 2.
    EXPECT_EQ(lineCodes(*w), (QStringList{u"ZGR00001"_s, u"A1"_s, u"A2"_s}));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = 3 AND Category = 'T1'"_s), 2);
    EXPECT_EQ(itemLines(), 2);
    EXPECT_TRUE(w->Editing());

    // An item the contract has is passed over in silence; a new one is added.
    pick({u"A1"_s});
    w->btnAddBooking_Click();
    EXPECT_EQ(itemLines(), 2);
    // The list offered no longer holds the contract's own items: they are booked.
    QStringList offered;
    // This hook only reads the list and selects nothing, so the Add that opens the picker adds no
    // line. Of the five items A1 and A2 are booked, which leaves three.
    modalHook<frmSelectItemListView>() = [&offered](frmSelectItemListView& p) {
        for (int i = 1; i <= p.ListItems()->ListItemCount(); ++i)
            offered << p.ListItems()->ListItems(i)->Text();
    };
    w->btnAddBooking_Click();
    EXPECT_EQ(offered, (QStringList{u"A3"_s, u"A4"_s, u"A5"_s}));
}

// The hook does nothing but set a flag, so a flag that is still false proves the picker was not
// opened.
TEST_F(ContractLinesWindowTest, ABlankCustomerCodeIsRefusedBeforeThePicker)
{
    item(u"A1"_s, 5);
    auto w = contract();
    w->btnEdit_Click(true);
    bool shown = false;
    modalHook<frmSelectItemListView>() = [&shown](frmSelectItemListView&) { shown = true; };
    w->txtCustomerCode->setText(QString());
    test::prompts().expectMsgBox(u"Customer code can not be blank !"_s);
    w->btnAddBooking_Click();
    test::prompts().verifyDone();
    EXPECT_FALSE(shown);
}

// Remove only changes the window's list until Save. Cancel brings the line back with its sub-hire
// untouched, and Save then makes the same removal final.
TEST_F(ContractLinesWindowTest, CancelAfterRemoveKeepsTheLineAndItsSubhire)
{
    ExecuteCompanySql(u"UPDATE Parameter SET CancelReservation = True"_s);
    // The Parameter row was changed directly in the table, so the values held by Parameters() have
    // to be read again before the window uses them.
    Parameters()->Refresh();
    ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, CustomerCategory, ItemCategory, ItemSubCategory, "
                      u"BuyingPrice1) VALUES ('T1', 3, 1, 5, 10)"_s);
    item(u"A1"_s, 5);
    item(u"A2"_s, 5);
    auto w = contract();
    w->btnEdit_Click(true);
    pick({u"A1"_s, u"A2"_s});
    w->btnAddBooking_Click();
    ASSERT_EQ(lineCodes(*w), (QStringList{u"ZGR00001"_s, u"A1"_s, u"A2"_s}));
    // Row 1 is the deposit container, so A1 is row 2. Its Text is the booking number by which the
    // stored line is found.
    const std::int32_t a1 = w->lvBookings->ListItems(2)->Text().toInt();
    ExecuteCompanySql(u"INSERT INTO Subhires ([Number]) VALUES (77)"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 77 WHERE BookingNumber = %1"_s.arg(a1));
    // Add has already stored both lines, so this Cancel ends the editing without taking them away.
    w->btnCancel_Click();

    // The contract shown again offers Remove for its lines.
    w->btnEdit_Click(true);
    EXPECT_TRUE(w->btnRemoveBooking->isEnabled());
    // The deposit container line stays.
    w->lvBookings->setSelectedItem(w->lvBookings->ListItems(1));
    // The trailing space is part of the expected message.
    test::prompts().expectMsgBox(u"Unable to remove! "_s).withTitle(u"Quellbay"_s);
    w->btnRemoveBooking_Click();
    w->lvBookings->setSelectedItem(w->lvBookings->ListItems(2));
    w->btnRemoveBooking_Click();
    EXPECT_EQ(lineCodes(*w), (QStringList{u"ZGR00001"_s, u"A2"_s}));
    // The line has left the list, but its Subhires row must still exist, or Cancel could not
    // restore the line whole.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Subhires"_s), 1);
    w->btnCancel_Click();
    EXPECT_EQ(lineCodes(*w), (QStringList{u"ZGR00001"_s, u"A1"_s, u"A2"_s}));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Subhires"_s), 1);

    // Removed and saved: the line leaves the contract and its sub-hire goes.
    w->btnEdit_Click(true);
    w->lvBookings->setSelectedItem(w->lvBookings->ListItems(2));
    w->btnRemoveBooking_Click();
    w->btnSave_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Subhires"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = 3 AND ItemCode = 'A2'"_s), 1);
    // The removed line is not deleted from Bookings. Its row stays behind, detached from the
    // contract with GroupNumber 0 and marked 'C'.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = 0 AND ItemCode = 'A1' AND Status = 'C'"_s), 1);
    test::prompts().verifyDone();
}

// ---- The Non-Serial tab ----

TEST_F(ContractLinesWindowTest, BulkQuantitiesIssuedFromTheNonSerialTab)
{
    // The barcode is stored in lower case so that the scan at the end, typed in capitals, shows
    // that case is ignored.
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, ItemCategoryCode, ItemSubCategoryCode, Type, Branch, "
                      u"IsLinkCode, IsKitItem, Disposed, Price1, OnRent, Available, InStock, Barcode) VALUES "
                      u"('01005001', 'Scaffold frame', 1, 5, 'Non-Serial', 5, False, False, False, 2.5, 0, 20, 20, "
                      u"'sf-1')"_s);
    auto w = std::make_unique<frmGroups>();
    w->GroupNumber = 3;
    w->Form_Load();
    w->btnEdit_Click(true);

    // Left without an issue: nothing is stored, the grid stays empty.
    modalHook<frmAddLCHV>() = [](frmAddLCHV&) {};
    w->btnAddLCHV_Click();
    // The collection exists once the dialog has been opened, even when nothing was issued, so
    // callers may ask it for its count.
    ASSERT_NE(w->BulkIssues(), nullptr);
    EXPECT_EQ(w->BulkIssues()->Count(), 0);
    EXPECT_EQ(w->cfgLCHV->ListItemCount(), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM LCHVMain"_s), 0);
    // isHidden() tells the button's own state; isVisible() would also be false merely because the
    // window is not on screen.
    EXPECT_TRUE(w->btnReturnLCHV->isHidden());

    // Five issued, marked as sub-hired: the grid row, the bulk line and its sub-hire flag.
    modalHook<frmAddLCHV>() = [](frmAddLCHV& b) {
        // Fills in the dialog as a user would and accepts it. Without the accept call nothing is
        // issued, as the empty hook above shows.
        b.txtItemCode->setText(u"01005001"_s);
        b.txtIssued->setText(u"5"_s);
        b.chkSubhireItem->setChecked(true);
        b.CallBtnAccept();
    };
    w->btnAddLCHV_Click();
    ASSERT_EQ(w->BulkIssues()->Count(), 1);
    ASSERT_EQ(w->cfgLCHV->ListItemCount(), 1);
    EXPECT_EQ(w->cfgLCHV->ListItems(1)->SubItems(1), u"Scaffold frame"_s);
    EXPECT_EQ(w->cfgLCHV->ListItems(1)->SubItems(2), u"5"_s);
    EXPECT_FALSE(w->btnReturnLCHV->isHidden());
    // The bulk issue carries the number of its booking line, and the sub-hire flag is stored under
    // that number rather than under the issue's own id.
    const std::int32_t line = w->BulkIssues()->Item(1)->BookingNum();
    EXPECT_NE(line, 0);
    EXPECT_TRUE(GetNonSerialSubhireItem(line));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM NonSerialSubhires"_s), 1);

    // The scan finds the issue by its item's barcode, whatever the case.
    w->cfgLCHV->setSelectedItem(nullptr);
    w->txtLCHVSearchBarcode->setText(u"SF-1"_s);
    w->txtLCHVSearchBarcode_KeyDown(Qt::Key_Return);
    EXPECT_EQ(w->cfgLCHV->SelectedItem(), w->cfgLCHV->ListItems(1));
}

// Tries the delete three times on the same issue: answered No, refused because of rain days, and
// answered Yes. Only the last may change the tables.
TEST_F(ContractLinesWindowTest, DeleteOnTheNonSerialTabTakesTheIssueItsMovementsAndItsLine)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, ItemCategoryCode, ItemSubCategoryCode, Type, Branch, "
                      u"IsLinkCode, IsKitItem, Disposed, Price1, OnRent, Available, InStock) VALUES "
                      u"('01005001', 'Scaffold frame', 1, 5, 'Non-Serial', 5, False, False, False, 2.5, 0, 20, 20)"_s);
    auto w = contract();
    w->btnEdit_Click(true);
    modalHook<frmAddLCHV>() = [](frmAddLCHV& b) {
        b.txtItemCode->setText(u"01005001"_s);
        b.txtIssued->setText(u"5"_s);
        b.CallBtnAccept();
    };
    w->btnAddLCHV_Click();
    ASSERT_EQ(w->BulkIssues()->Count(), 1);
    EXPECT_FALSE(w->btnDeleteLCHV->isHidden());
    // The tab has to be in front for the screenshot to show the bulk grid.
    w->ssTab1->setCurrentWidget(w->cfgLCHV->parentWidget());
    test::saveScreenshot(*w, u"frmGroups-nonserial"_s);
    // Both numbers are read now because the issue is gone from the collection after the delete,
    // while the last checks still have to look for its rows.
    const std::int32_t mainId = w->BulkIssues()->Item(1)->MainID();
    const std::int32_t line = w->BulkIssues()->Item(1)->BookingNum();
    const QString movements = u"SELECT COUNT(*) FROM LCHVTransactions WHERE MainID = %1"_s.arg(mainId);
    // Shows that there are movements to begin with; otherwise the count of 0 after the delete
    // would prove nothing.
    ASSERT_GT(count(movements), 0);
    const QString lineStored = u"SELECT COUNT(*) FROM Bookings WHERE BookingNumber = %1 AND GroupNumber = 3"_s.arg(line);
    ASSERT_EQ(count(lineStored), 1);

    // Answered No: everything stays.
    w->cfgLCHV->setSelectedItem(w->cfgLCHV->ListItems(1));
    test::prompts().expectMsgBox(u"Are you sure you want to remove LCHV Item '%1' ?"_s.arg(mainId))
        .withTitle(u"Quellbay"_s)
        .answer(ui::vbNo);
    w->btnDeleteLCHV_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM LCHVMain"_s), 1);
    EXPECT_EQ(w->cfgLCHV->ListItemCount(), 1);

    // Rain days on the line refuse the delete.
    for (std::int16_t i = 1; i <= w->CurrentGroup().Reservations().Count(); ++i)
        if (w->CurrentGroup().Reservations().Item(i)->BookingNumber() == line)
            w->CurrentGroup().Reservations().Item(i)->setNumberOfRainDay(Currency::fromInt(1));
    // Only the refusal is queued, with no yes/no question, so the rain days have to be checked
    // before the user is asked to confirm.
    test::prompts().expectMsgBox(u"Unable to remove! - Rain/Off-Hire days must first be removed"_s);
    w->btnDeleteLCHV_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM LCHVMain"_s), 1);
    // The rain days go back to zero on each line, so that the next attempt gets as far as the
    // question.
    for (std::int16_t i = 1; i <= w->CurrentGroup().Reservations().Count(); ++i)
        w->CurrentGroup().Reservations().Item(i)->setNumberOfRainDay(Currency());

    // Yes: the bulk row, its movements and its line go, and the buttons hide.
    test::prompts().expectMsgBox(u"Are you sure you want to remove LCHV Item '%1' ?"_s.arg(mainId)).answer(ui::vbYes);
    w->btnDeleteLCHV_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM LCHVMain"_s), 0);
    EXPECT_EQ(count(movements), 0);
    EXPECT_EQ(count(lineStored), 0);
    EXPECT_EQ(w->BulkIssues()->Count(), 0);
    EXPECT_EQ(w->cfgLCHV->ListItemCount(), 0);
    EXPECT_TRUE(w->btnDeleteLCHV->isHidden());
    EXPECT_TRUE(w->btnReturnLCHV->isHidden());
    EXPECT_TRUE(w->Editing());
    test::prompts().verifyDone();
}

// The same delete on a contract with status 'O' gives a message instead of a question, and both
// the row and the button stay.
TEST_F(ContractLinesWindowTest, DeleteOnTheNonSerialTabRefusedOnAnOnRentContract)
{
    // The issue is written straight to the table before the window loads, with booking number 0,
    // so it has no line of its own.
    ExecuteCompanySql(u"INSERT INTO LCHVMain (MainID, GroupNum, ContractID, BookingNum, ItemCode, Issued, Balance) "
                      u"VALUES (41, 3, 3, 0, '01005001', 2, 2)"_s);
    ExecuteCompanySql(u"UPDATE Groups SET Status = 'O' WHERE Number = 3"_s);
    auto w = contract();
    w->btnEdit_Click(true);
    // Fills the grid from the stored issues, so that there is a row to select.
    w->FillBulkIssues();
    ASSERT_EQ(w->cfgLCHV->ListItemCount(), 1);
    w->cfgLCHV->setSelectedItem(w->cfgLCHV->ListItems(1));
    test::prompts()
        .expectMsgBox(u"The selected LCHV Item cannot be deleted because it is already \r\non Rent."_s)
        .withTitle(u"Delete Cannnot Continue"_s);
    w->btnDeleteLCHV_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM LCHVMain"_s), 1);
    EXPECT_FALSE(w->btnDeleteLCHV->isHidden());
    test::prompts().verifyDone();
}

// Hands over three items at once, each taking another path: a container is skipped, a serial item
// becomes a booking line, and a non-serial one becomes a bulk issue of 1 with its line.
TEST_F(ContractLinesWindowTest, HandedOverItemsBecomeLines)
{
    // The tariff covers subcategory 6, which A1 and ZGR00009 share, so a missing tariff cannot be
    // why the container is left out.
    ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, CustomerCategory, ItemCategory, ItemSubCategory, "
                      u"BuyingPrice1) VALUES ('T1', 3, 1, 6, 10)"_s);
    item(u"A1"_s, 6);
    item(u"ZGR00009"_s, 6);
    ExecuteCompanySql(u"UPDATE Item SET Branch = 6 WHERE Code = 'ZGR00009'"_s);   // not the branch's container
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, ItemCategoryCode, ItemSubCategoryCode, Type, Branch, "
                      u"IsLinkCode, IsKitItem, Disposed, Price1, OnRent, Available, InStock) VALUES "
                      u"('01005001', 'Scaffold frame', 1, 5, 'Non-Serial', 5, False, False, False, 2.5, 0, 20, 20)"_s);
    auto w = contract();
    w->btnEdit_Click(true);
    const DateTime start = DateTime::fromDate(QDate(2024, 3, 5));
    const DateTime end = DateTime::fromDate(QDate(2024, 3, 9));
    // The container stands first, so the other two also prove that skipping it does not end the
    // loop.
    w->ContractItems = {{start, end, u"ZGR00009"_s, u"ZGR00009"_s},
                        {start, end, u"A1"_s, u"A1"_s},
                        {start, end, u"01005001"_s, u"01005001"_s}};
    w->AddSelectedItems();
    // The contract takes its start from the items handed over: it moves from 4 to 5 March, on
    // screen here and in the Groups row checked below.
    EXPECT_EQ(w->dpStartDate->date(), QDate(2024, 3, 5));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE ItemCode = 'ZGR00009'"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE ItemCode = 'A1' AND GroupNumber = 3 AND Category = 'T1' "
                    u"AND ArrivalDate = #5 March 2024#"_s),
              1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM LCHVMain WHERE ItemCode = '01005001' AND Issued = 1 AND GroupNum = 3"_s), 1);
    EXPECT_EQ(w->cfgLCHV->ListItemCount(), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE Number = 3 AND DateStart = #5 March 2024#"_s), 1);
    EXPECT_TRUE(w->Editing());
    // The contract's lines: its deposit container, the serial item and the bulk line.
    EXPECT_EQ(w->lvBookings->ListItemCount(), 3);
}

// A bulk issue needs a contract number to belong to, so Add saves the new contract before it opens
// the dialog.
TEST_F(ContractLinesWindowTest, AddOnAContractNotSavedYetSavesItFirst)
{
    auto w = std::make_unique<frmGroups>();
    // These fields tell Form_Load to start a new contract, so they have to be set before it runs.
    w->NewContract = true;
    w->CreateContract = true;
    w->ClientCode = u"BRI01"_s;
    w->Form_Load();
    w->txtCustomerCode->setText(u"BRI01"_s);
    ASSERT_EQ(w->ContractID, 0);
    bool opened = false;
    // Notes whether the dialog already had a contract number when it opened, which shows that the
    // save came first and not afterwards.
    modalHook<frmAddLCHV>() = [&](frmAddLCHV& b) { opened = b.Contract != 0; };
    w->btnAddLCHV_Click();
    EXPECT_TRUE(opened);
    EXPECT_NE(w->ContractID, 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM LCHVMain"_s), 0);
}

// Calls the helpers directly, without a window: first the barcode search over a collection, then
// the sub-hire flag of a booking line.
TEST_F(ContractLinesWindowTest, TheBarcodeScanTakesTheFirstOfTwoAndTheSubhireFlagIsOneRow)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Barcode) VALUES ('B1', 'abc'), ('B2', 'ABC'), ('B3', 'XYZ')"_s);
    collLCHV issues;
    // The order is reversed on purpose: B3 is at position 1, B2 at 2 and B1 at 3.
    for (const char* code : {"B3", "B2", "B1"})
        issues.AddNew()->setItemCode(QString::fromLatin1(code));
    // Both 'ABC' and 'abc' match. The result is the position of the first in the collection, 2 for
    // B2, and not the order of the Item table, where B1 comes first.
    EXPECT_EQ(MatchingBulkIssue(issues, u"Abc"_s), 2);
    EXPECT_EQ(MatchingBulkIssue(issues, u"xyz"_s), 1);
    // A part of a barcode is no match, and 0 stands for not found, which is free because positions
    // start at 1.
    EXPECT_EQ(MatchingBulkIssue(issues, u"AB"_s), 0);
    EXPECT_EQ(MatchingBulkIssue(issues, QString()), 0);

    EXPECT_FALSE(GetNonSerialSubhireItem(0));
    EXPECT_FALSE(GetNonSerialSubhireItem(12));
    SaveNonSerialSubhire(12, true);
    // Saving the same line again must not add a second row. Clearing the flag later keeps the row
    // too, which is why the final count is 1 and not 0.
    SaveNonSerialSubhire(12, true);
    EXPECT_TRUE(GetNonSerialSubhireItem(12));
    SaveNonSerialSubhire(12, false);
    EXPECT_FALSE(GetNonSerialSubhireItem(12));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM NonSerialSubhires"_s), 1);
}

} // namespace
} // namespace qb
