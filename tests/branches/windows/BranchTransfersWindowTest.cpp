/*
 * Drives the branch transfer windows as a user would, by calling their event handlers directly,
 * and checks the lists, the visible buttons and the rows written to the database. The main window
 * lists outbound and inbound transfers; adding an item opens the item picker and then the input
 * window for quantity and type, and confirming stores the chosen rows. Where a message is due, its
 * text is registered before the step that raises it. Hooks answer for the two inner windows in the
 * confirm test, while other tests open those windows on their own.
 */
#include "branches/windows/frmBranchTransferInput.h"
#include "branches/windows/frmBranchTransfers.h"
#include "branches/windows/frmBranchTransferItemSelect.h"
#include "controls/ModalHook.h"
#include "workorders/windows/WorkOrderWindowsInstall.h"

#include "branches/BranchesFixture.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "branches/ConfirmTransfers.h"
#include "branches/TransferLists.h"
#include "core/modGeneral/Workstation.h"
#include "items/clsItem.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class BranchTransfersWindowTest : public test::BranchesDatabase {
protected:
    void SetUp() override
    {
        BranchesDatabase::SetUp();
        // The printer list is shared state that the windows read on loading, so it has to be set
        // before Form_Load. The fourth entry matters: the printing test replaces it with "Screen
        // Print" and then finds a single choice in the printer box.
        WorkstationPrinters() = {u"Office"_s, u"POS"_s, u"PDF"_s, u"Printer"_s};
        item(u"TRL1"_s, u"Trailer"_s);
        transfer(1, CapeTown, Durban, u"On Transfer"_s, QDate(2024, 4, 1));
        // The number on this inbound row serves two tests: it is what a search for 7 finds, and
        // being the highest number stored it makes the next printed note STR00008.
        transfer(2, Durban, CapeTown, u"On Transfer"_s, QDate(2024, 4, 1), u"DocumentNumber"_s, u"'STR00007'"_s);
    }
    // Looks a control up by its object name and gives null if there is none of that name and type.
    // Callers use the result unchecked, so renaming a control in a window means renaming it here
    // too.
    template <class W> static W* child(QWidget& window, const char* name)
    {
        return window.findChild<W*>(QString::fromLatin1(name));
    }
    static ListView* list(QWidget& w, const char* name) { return child<ListView>(w, name); }
    // Asks isHidden() because most tests never show the window. isVisible() would then be false
    // for all its controls, whereas isHidden() tells whether the window's code has hidden this
    // one.
    static bool shown(QWidget& w, const char* name) { return !child<QWidget>(w, name)->isHidden(); }
};

TEST_F(BranchTransfersWindowTest, OpensOnTheUsersBranchWithItsOpenTransfers)
{
    frmBranchTransfers w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Branch Transfers"_s);
    EXPECT_EQ(child<QComboBox>(w, "cboBranches")->currentText(), u"Cape Town,  RSA"_s);
    EXPECT_FALSE(child<QComboBox>(w, "cboBranches")->isEnabled());
    EXPECT_EQ(child<QComboBox>(w, "cboPrinter")->currentText(), u"Office"_s);
    EXPECT_EQ(child<QComboBox>(w, "cboTransferAction")->currentIndex(), 0);
    ListView* out = list(w, "lvTransfers");
    // List rows are counted from 1, and SubItems(1) is the branch column. In the outbound list it
    // holds the receiver, in the inbound list below the sender, which is why both read Durban.
    ASSERT_EQ(out->ListItemCount(), 1);
    EXPECT_EQ(out->ListItems(1)->SubItems(1), u"Durban, RSA"_s);
    EXPECT_TRUE(out->ListItems(1)->font(3).bold());
    EXPECT_FALSE(out->ListItems(1)->font(0).bold());
    ASSERT_EQ(list(w, "lvTransfersIN")->ListItemCount(), 1);
    EXPECT_EQ(list(w, "lvTransfersIN")->ListItems(1)->SubItems(1), u"Durban, RSA"_s);
    EXPECT_FALSE(shown(w, "btnAddItems"));
    EXPECT_FALSE(shown(w, "frameHistory"));
    EXPECT_TRUE(shown(w, "btnSelectAllTransfers"));

    // New Transfer empties the outbound list and offers Add items.
    w.btnNewTRF_Click();
    // Starting a transfer puts the outbound list to a second use: it now collects the items chosen
    // for the new transfer instead of showing stored ones.
    EXPECT_EQ(out->ListItemCount(), 0);
    EXPECT_TRUE(shown(w, "btnAddItems"));
    EXPECT_TRUE(shown(w, "btnConfirmTransfer"));
    // F7 goes back; F5 shows the history while the frame is hidden.
    w.Form_KeyDown(Qt::Key_F7, false);
    EXPECT_EQ(out->ListItemCount(), 1);
    w.Form_KeyDown(Qt::Key_F5, false);
    // Entry 3 of the action box is the history and entry 0 the open transfers the window starts
    // with. Other tests rely on the same two positions.
    EXPECT_EQ(child<QComboBox>(w, "cboTransferAction")->currentIndex(), 3);
}

TEST_F(BranchTransfersWindowTest, EachWindowFirstShowsWholeOnTheScreen)
{
    // The table holds functions and not windows, so each window is built only when its turn comes
    // and is gone before the next one is made.
    const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> windows[] = {
        {"frmBranchTransfers", [] { return std::make_unique<frmBranchTransfers>(); }},
        {"frmBranchTransferItemSelect", [] { return std::make_unique<frmBranchTransferItemSelect>(); }},
        {"frmBranchTransferInput", [] { return std::make_unique<frmBranchTransferInput>(); }},
    };
    for (const auto& [name, make] : windows) {
        SCOPED_TRACE(name);
        const std::unique_ptr<QWidget> w = make();
        test::checkFirstSize(*w, QString::fromLatin1(name));
    }
}

TEST_F(BranchTransfersWindowTest, TheTransferBranchRefusesAllBranchesAndItsOwn)
{
    frmBranchTransfers w;
    w.Form_Load();
    auto* box = child<QComboBox>(w, "cboTransferBranch");
    // As the user picks an entry.
    const auto to = [&](int index) {
        box->setCurrentIndex(index);
        w.cboTransferBranch_Click();
    };
    test::prompts().expectMsgBox(u"All Branches can not be selected. "_s).withTitle(u"Quellbay"_s);
    to(0);
    // A refused choice leaves the box with nothing selected (-1) and does not go back to the
    // earlier entry. Entry 0 is All Branches and entry 1 is Cape Town, the user's own branch.
    EXPECT_EQ(box->currentIndex(), -1);
    test::prompts().expectMsgBox(u"Same Branch can not be selected. "_s);
    to(1);
    EXPECT_EQ(box->currentIndex(), -1);
    to(2);   // Durban
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_FALSE(w.SyncTransfer());
    // The flag follows from the branch chosen together with this parameter, and is worked out when
    // a branch is picked. Durban is therefore picked a second time after the parameter changes.
    Parameters()->setSyncSlave(true);
    to(2);   // Durban is not linked for synchronisation
    EXPECT_TRUE(w.SyncTransfer());
}

TEST_F(BranchTransfersWindowTest, SearchByNoteNumber)
{
    frmBranchTransfers w;
    w.Form_Load();
    auto* box = child<TextBox>(w, "txtTRFNumber");
    ListView* out = list(w, "lvTransfers");
    test::prompts().expectMsgBox(u"Please enter number"_s);
    w.btnSearchTRF_Click();
    box->setText(u"abc"_s);
    test::prompts().expectMsgBox(u"Please enter a numerical value"_s);
    w.btnSearchTRF_Click();
    box->setText(u"7"_s);
    w.btnSearchTRF_Click();
    ASSERT_EQ(out->ListItemCount(), 1);
    // 7 is searched as STR00007 and finds row 2, which was sent from Durban. The result goes into
    // the outbound list whatever the direction, and the action box is cleared because the list no
    // longer shows one of its actions.
    EXPECT_EQ(out->ListItems(1)->Text(), u"2"_s);
    EXPECT_EQ(child<QComboBox>(w, "cboTransferAction")->currentIndex(), -1);
    EXPECT_TRUE(shown(w, "btnReprintTRFNote"));
    EXPECT_TRUE(box->text().isEmpty());
    // A well-formed number that no transfer bears gets a message of its own, different from those
    // for empty or non-numeric text. The box was emptied by the search before, so it is filled
    // anew.
    box->setText(u"123456"_s);
    test::prompts().expectMsgBox(u"No Matching Transfer Number Found"_s);
    w.btnSearchTRF_Click();
}

TEST_F(BranchTransfersWindowTest, PrintingANoteNumbersTheTickedRows)
{
    WorkstationPrinters() = {u"Office"_s, u"POS"_s, u"PDF"_s, u"Screen Print"_s};
    frmBranchTransfers w;
    w.Form_Load();
    EXPECT_EQ(child<QComboBox>(w, "cboPrinter")->count(), 1);
    // Ticking a row from code does not stand for the user's click, so the handler is called as
    // well; it is what brings up the print button.
    list(w, "lvTransfers")->ListItems(1)->setChecked(true);
    w.lvTransfers_ItemCheck();
    EXPECT_TRUE(shown(w, "btnPrintTN"));
    // The digit 4 of the keypad does nothing; that of the main keyboard prints.
    w.Form_KeyDown(Qt::Key_4, true);
    // The second argument tells whether the key came from the keypad. The number must still be
    // Null here, or the later check could not show which of the two key presses had stored it.
    EXPECT_TRUE(stored(u"TransferHistory"_s, u"DocumentNumber"_s, u"ID = 1"_s).isNull());
    w.Form_KeyDown(Qt::Key_4, false);
    EXPECT_EQ(stored(u"TransferHistory"_s, u"DocumentNumber"_s, u"ID = 1"_s).toString(), u"STR00008"_s);
    EXPECT_TRUE(shown(w, "frameHistory"));
}

TEST_F(BranchTransfersWindowTest, AcceptingTheTickedInboundRowMovesItsItem)
{
    // TRL2 stands at Durban and is bound for branch 100, so the move can be seen in its Branch
    // field. Row 2 is pointed at this item instead of the one the fixture gave it.
    item(u"TRL2"_s, u"Trailer two"_s, u"Serial"_s, Durban);
    ExecuteCompanySql(u"UPDATE Item SET TransferBranch = 100 WHERE Code = 'TRL2'"_s);
    ExecuteCompanySql(u"UPDATE TransferHistory SET ItemCode = 'TRL2' WHERE ID = 2"_s);
    frmBranchTransfers w;
    w.Form_Load();
    list(w, "lvTransfersIN")->ListItems(1)->setChecked(true);
    w.lvTransfersIN_ItemCheck();
    EXPECT_TRUE(shown(w, "btnAcceptTrf"));
    w.btnAcceptTrf_Click();
    EXPECT_EQ(stored(u"Item"_s, u"Branch"_s, u"Code = 'TRL2'"_s).toInt32(), CapeTown);
    EXPECT_EQ(stored(u"TransferHistory"_s, u"Status"_s, u"ID = 2"_s).toString(), u"Completed"_s);
    // Accepting also reloads the inbound list. The completed row leaves it, and with nothing left
    // to tick the button goes too.
    EXPECT_EQ(list(w, "lvTransfersIN")->ListItemCount(), 0);
    EXPECT_FALSE(shown(w, "btnAcceptTrf"));
}

TEST_F(BranchTransfersWindowTest, ConfirmStopsAtACancelledWorkOrderAndGoesOnWithoutRepeats)
{
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('SUP1', 'Workshop Ltd')"_s);
    ExecuteCompanySql(u"UPDATE Branch SET CustCode = 'SUP1' WHERE Colour = 100"_s);
    item(u"TRL2"_s, u"Trailer two"_s);
    item(u"TRL3"_s, u"Trailer three"_s);
    // Four picks but only three types: "trl1" repeats TRL1 in another case and is refused before
    // the input window opens. The lists must keep matching the number of windows opened, as
    // takeFirst() may not be called on an empty list.
    QStringList picks{u"TRL1"_s, u"trl1"_s, u"TRL2"_s, u"TRL3"_s};
    QStringList types{MaintenanceTransfer, PermanentTransfer, MaintenanceTransfer};
    modalHook<frmBranchTransferItemSelect>() = [&](frmBranchTransferItemSelect& picker) {
        picker.ItemCode = picks.takeFirst();
    };
    modalHook<frmBranchTransferInput>() = [&](frmBranchTransferInput& input) {
        input.TransferQty = u"1"_s;
        input.TransferType = types.takeFirst();
        input.ReturnDate = EmptyTransferDate();
    };
    int orders = 0;
    bool cancelThird = true;
    // Called for maintenance transfers only, so its second call is for TRL3, the third item.
    // Numbers follow the count of calls: TRL1 gets 41, the cancelled call uses up 42, and the
    // repeat for TRL3 gets 43.
    workOrderInput() = [&](TransferWorkOrder& request) {
        ++orders;
        request.CancelTrans = cancelThird && orders == 2;
        request.WONumber = 40 + orders;
    };

    frmBranchTransfers w;
    w.Form_Load();
    w.btnNewTRF_Click();
    auto* to = child<QComboBox>(w, "cboTransferBranch");
    to->setCurrentIndex(2);
    w.cboTransferBranch_Click();
    w.btnAddItems_Click();
    test::prompts().expectMsgBox(u"Item already selected for transfer"_s);
    w.btnAddItems_Click();
    w.btnAddItems_Click();
    w.btnAddItems_Click();
    ListView* chosen = list(w, "lvTransfers");
    ASSERT_EQ(chosen->ListItemCount(), 3);

    test::prompts().expectMsgBox(u"Operation cancelled ."_s);
    w.btnConfirmTransfer_Click();
    // Ids 1 and 2 belong to the fixture. TRL1 and TRL2 were stored before the cancelled work order
    // stopped the run, and they stay stored.
    EXPECT_EQ(count(u"TransferHistory"_s, u"ID > 2"_s), 2);
    EXPECT_EQ(stored(u"TransferHistory"_s, u"WONumber"_s, u"ID = 3"_s).toInt32(), 41);
    // A permanent transfer asks for no work order, so its number remains 0.
    EXPECT_EQ(stored(u"TransferHistory"_s, u"WONumber"_s, u"ItemCode = 'TRL2'"_s).toInt32(), 0);
    // Rows already stored have left the list. This is what keeps a second confirm from writing
    // TRL1 and TRL2 again.
    ASSERT_EQ(chosen->ListItemCount(), 1);
    EXPECT_EQ(chosen->ListItems(1)->SubItems(3), u"TRL3"_s);

    cancelThird = false;
    w.btnConfirmTransfer_Click();
    EXPECT_EQ(count(u"TransferHistory"_s, u"ID > 2"_s), 3);
    EXPECT_EQ(stored(u"TransferHistory"_s, u"WONumber"_s, u"ItemCode = 'TRL3'"_s).toInt32(), 43);
    EXPECT_EQ(child<QComboBox>(w, "cboTransferAction")->currentIndex(), 0);
    // The function refers to local variables of this test, so it must be removed before they go
    // out of scope.
    workOrderInput() = nullptr;
}

TEST_F(BranchTransfersWindowTest, ThePickerSearchesSortsAndChooses)
{
    for (const char* code : {"AB1", "ab2", "AC3"})
        item(QString::fromLatin1(code), u"Item "_s + QString::fromLatin1(code));
    frmBranchTransferItemSelect picker;
    picker.Form_Load();
    EXPECT_EQ(picker.windowTitle(), u"Branch Transfer Item Select"_s);
    ListView* items = list(picker, "lvItemSelect");
    // Three items from this test plus TRL1 of the fixture.
    ASSERT_EQ(items->ListItemCount(), 4);
    // Nothing selected: Select leaves the picker as it was.
    picker.btnSelect_Click();
    EXPECT_TRUE(picker.ItemCode.isEmpty());
    // Changing the text is enough to start the search. Both AB1 and ab2 begin with "ab", and the
    // first one is selected.
    child<TextBox>(picker, "txtSearch")->setText(u"ab"_s);
    ASSERT_NE(items->SelectedItem(), nullptr);
    EXPECT_EQ(items->SelectedItem()->Text(), u"AB1"_s);
    picker.btnSelect_Click();
    EXPECT_EQ(picker.ItemCode, u"AB1"_s);
    EXPECT_FALSE(picker.Cancel);

    const auto codes = [&] {
        QStringList out;
        for (int i = 1; i <= items->ListItemCount(); ++i)
            out << items->ListItems(i)->Text();
        return out;
    };
    // Columns are counted from 0. The first click sorts ascending without regard to case, and a
    // click on the same column turns the order round. Sorting also sets the search box to that
    // column, so 0 selects the code and 2 the description.
    picker.lvItemSelect_ColumnClick(0);
    EXPECT_EQ(codes(), (QStringList{u"AB1"_s, u"ab2"_s, u"AC3"_s, u"TRL1"_s}));
    picker.lvItemSelect_ColumnClick(0);
    EXPECT_EQ(codes(), (QStringList{u"TRL1"_s, u"AC3"_s, u"ab2"_s, u"AB1"_s}));
    EXPECT_EQ(child<QComboBox>(picker, "cboSearchBy")->currentIndex(), 0);
    picker.lvItemSelect_ColumnClick(2);   // another column sorts ascending
    EXPECT_EQ(codes().first(), u"AB1"_s);
    EXPECT_EQ(child<QComboBox>(picker, "cboSearchBy")->currentText(), u"Description"_s);
    picker.btnClose_Click();
    EXPECT_TRUE(picker.Cancel);
}

TEST_F(BranchTransfersWindowTest, OverdueTransfersAreMarkedReturned)
{
    // Overdue needs all of these together: a temporary transfer, completed, still in process, with
    // its return date in the past.
    transfer(3, CapeTown, Durban, u"Completed"_s, QDate(2024, 1, 5), u"InProcess"_s, u"True"_s);
    ExecuteCompanySql(u"UPDATE TransferHistory SET TransferType = 'Temporary Transfer', ReturnDate = #1 April 2024# "
                      u"WHERE ID = 3"_s);
    frmBranchTransfers w;
    w.Form_Load();
    EXPECT_FALSE(shown(w, "btnReturnedTRF"));
    w.radOverDueTRF_Click();
    ListView* out = list(w, "lvTransfers");
    ASSERT_EQ(out->ListItemCount(), 1);
    EXPECT_EQ(out->ListItems(1)->Text(), u"3"_s);
    EXPECT_EQ(out->ListItems(1)->foreground(1).color(), QColor(Qt::red));
    EXPECT_TRUE(shown(w, "btnReturnedTRF"));
    out->ListItems(1)->setChecked(true);
    // The handler works from the ticks in the list itself, so no item-check event is needed before
    // it. Ending the process is all it writes here that is checked; the window then moves on to
    // the history.
    w.btnReturnedTRF_Click();
    EXPECT_FALSE(stored(u"TransferHistory"_s, u"InProcess"_s, u"ID = 3"_s).toBool());
    EXPECT_EQ(child<QComboBox>(w, "cboTransferAction")->currentIndex(), 3);
    EXPECT_FALSE(shown(w, "btnReturnedTRF"));

    // A change of month turns "View all" off and refreshes the action: the new transfer's list empties.
    w.radAllMonths_Click();
    w.btnNewTRF_Click();
    // A row is put in by hand, since the new transfer's list starts empty and its clearing could
    // not be seen otherwise.
    out->AddListItem(u"TRL1"_s);
    // No handler is called here: the box itself reports the new index. QComboBox does so only when
    // the index really changes.
    child<QComboBox>(w, "cboCurrentMonth")->setCurrentIndex(2);
    EXPECT_FALSE(child<QRadioButton>(w, "radAllMonths")->isChecked());
    EXPECT_EQ(out->ListItemCount(), 0);
}

// Tests the input window on its own, without the hook that replaces it in the confirm test. The
// parameter for permanent transfers is set to false for each test, as it decides which type is
// preselected and whether a message appears on loading.
class TransferInputTest : public BranchTransfersWindowTest {
protected:
    void SetUp() override
    {
        BranchTransfersWindowTest::SetUp();
        Parameters()->setOnlyPermanentBranchTransfers(false);
    }
    // Reads the item from the database at the time of the call, so rows must be inserted and
    // updated before it.
    std::shared_ptr<clsItem> loaded(const QString& code)
    {
        auto it = std::make_shared<clsItem>();
        it->LoadFromId(code);
        return it;
    }
};

TEST_F(TransferInputTest, ASerialItemNeedsOnlyAType)
{
    frmBranchTransferInput d;
    d.BranchTo = Durban;
    d.ItemToBranch = loaded(u"TRL1"_s);
    d.Form_Load();
    EXPECT_EQ(d.windowTitle(), u"Trailer"_s);
    // A serial item is a single piece: the quantity is fixed at 1 and no receiving code has to be
    // chosen, so both controls are out of use.
    EXPECT_FALSE(child<TextBox>(d, "txtQty")->isEnabled());
    EXPECT_TRUE(child<ListView>(d, "lvBranchToCodes")->isHidden());
    EXPECT_EQ(child<QComboBox>(d, "cboTransferType")->currentText(), u"Temporary Transfer"_s);
    child<QDateEdit>(d, "dtpReturnDate")->setDate(QDate(2024, 4, 30));
    d.btnAccept_Click();
    EXPECT_FALSE(d.CancelTrans);
    EXPECT_EQ(d.TransferQty, u"1"_s);
    EXPECT_EQ(d.TransferType, u"Temporary Transfer"_s);
    EXPECT_EQ(d.ReturnDate.date(), QDate(2024, 4, 30));
    EXPECT_TRUE(d.BranchToCode.isEmpty());
}

TEST_F(TransferInputTest, ABulkItemTakesAQuantityAboveNoughtAndTheLastTickedCode)
{
    item(u"BLK1"_s, u"Chairs"_s, u"Non-Serial"_s);
    item(u"BLK2"_s, u"Chairs"_s, u"Non-Serial"_s, Durban);
    item(u"BLK3"_s, u"Chairs"_s, u"Non-Serial"_s, Durban);
    // All items get the same category and subcategory. BLK2 and BLK3, which stand at Durban, are
    // then listed as possible receiving codes for BLK1.
    ExecuteCompanySql(u"UPDATE Item SET ItemCategoryCode = 4, ItemSubCategoryCode = 2"_s);
    // The only-permanent company: the permanent move is announced when the type is preselected.
    Parameters()->setOnlyPermanentBranchTransfers(true);
    test::prompts().expectMsgBox(u"This item will be permanently moved from your branch"_s);
    frmBranchTransferInput d;
    d.BranchTo = Durban;
    d.ItemToBranch = loaded(u"BLK1"_s);
    d.Form_Load();
    auto* codes = child<ListView>(d, "lvBranchToCodes");
    ASSERT_EQ(codes->ListItemCount(), 2);
    // The checks run in order: first the receiving code, then the quantity. Each refused accept
    // must leave the results unset, which the empty TransferType shows further down.
    test::prompts().expectMsgBox(u"Please select transfer to code."_s);
    d.btnAccept_Click();
    codes->ListItems(1)->setChecked(true);
    codes->ListItems(2)->setChecked(true);
    auto* qty = child<TextBox>(d, "txtQty");
    // Typed through key events, because setText would go round any filter on the keys. The letters
    // leave the field at 0, which is then refused as a quantity.
    QTest::keyClicks(qty, u"abc"_s);
    EXPECT_EQ(qty->text(), u"0"_s);
    test::prompts().expectMsgBox(u"The transfer quantity must be more than 0."_s);
    d.btnAccept_Click();
    EXPECT_TRUE(d.TransferType.isEmpty());
    qty->setText(u"5"_s);
    d.btnAccept_Click();
    EXPECT_EQ(d.TransferQty, u"5"_s);
    // Both codes are ticked but one can be returned, and the later row wins: BLK3 over BLK2.
    EXPECT_EQ(d.BranchToCode, u"BLK3"_s);
    EXPECT_EQ(d.TransferType, u"Permanent Transfer"_s);
    // A permanent transfer has no return date, and 1 June 1905 is handed back in its place.
    EXPECT_EQ(d.ReturnDate.date(), QDate(1905, 6, 1));
}

TEST_F(TransferInputTest, TheCloseBoxCountsAsCancel)
{
    frmBranchTransferInput d;
    d.BranchTo = Durban;
    d.ItemToBranch = loaded(u"TRL1"_s);
    d.Form_Load();
    d.show();
    // close() sends the same event as the box in the title bar, so no button handler has a part in
    // setting the flag.
    d.close();
    EXPECT_TRUE(d.CancelTrans);
}

} // namespace
} // namespace qb
