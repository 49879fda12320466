/*
 * Drives the till windows without a person at the screen, by calling their event handlers directly
 * or by hooking the point where a window would be shown modally. The touch prompt tests need no
 * database; the others use a fixture with a new company database and a made-up workstation. User,
 * parameters, tax table, shift number and printers are global state that the tests fill before
 * opening a window. Modal hooks are global too and are emptied again at the end of the tests that
 * set them.
 */
#include "transactions/windows/frmPOSDebitNote.h"
#include "transactions/windows/frmRestSplitBills.h"
#include "transactions/windows/frmSetupPrinters.h"
#include "transactions/windows/modPOSWindows.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmInput.h"
#include "controls/frmPOSDialogBox.h"
#include "core/CompanyConnection.h"
#include "core/WorkstationSettings.h"
#include "core/clsParameters.h"
#include "core/clsPastelTax.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modGeneral/Workstation.h"
#include "core/modStartUp.h"
#include "core/windows/MainWindowTargets.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(TouchPrompt, TwentyCharactersAtMostAndSpaceAndBackspace)
{
    frmRestSplitBills w;
    w.Prompt = u"Table name"_s;
    // The text is exactly twenty characters, so the prompt opens at its limit: typing keys are
    // disabled, while backspace (37) stays enabled. One backspace gives 19 and enables them; the
    // space brings it back to 20 and disables them again.
    w.UserInput = u"T- 45678901234567890"_s.left(20);
    w.Form_Load();
    EXPECT_EQ(w.lblPrompt->text(), u"Table name"_s);
    EXPECT_FALSE(w.Key(0)->isEnabled());
    EXPECT_FALSE(w.Key(36)->isEnabled());
    EXPECT_TRUE(w.Key(37)->isEnabled());
    w.bgButtons_ItemClick(37);
    EXPECT_TRUE(w.Key(0)->isEnabled());
    EXPECT_EQ(w.InputText().size(), 19);
    w.bgButtons_ItemClick(36);   // the "_" key types a space
    EXPECT_TRUE(w.InputText().endsWith(u' '));
    EXPECT_FALSE(w.Key(10)->isEnabled());
    // Key 39 accepts, which copies the typed text back to UserInput with its trailing space kept.
    w.bgButtons_ItemClick(39);
    EXPECT_EQ(w.UserInput, w.InputText());

    frmRestSplitBills empty;
    empty.Form_Load();
    // Backspace on an empty text must leave it empty, so that the two keys after it give exactly
    // "b3".
    empty.bgButtons_ItemClick(37);   // backspace on nothing
    empty.bgButtons_ItemClick(11);
    empty.bgButtons_ItemClick(3);
    EXPECT_EQ(empty.InputText(), u"b3"_s);
}

TEST(TouchPrompt, ACancelledPromptGivesTheEmptyText)
{
    // The hook gets the window with the default text already loaded. Key 38 cancels, and the
    // caller then receives an empty text instead of the default "Table 4".
    modalHook<frmRestSplitBills>() = [](frmRestSplitBills& w) {
        EXPECT_EQ(w.InputText(), u"Table 4"_s);
        w.bgButtons_ItemClick(38);
    };
    EXPECT_EQ(POSInputPrompt(u"Name"_s, u"Table 4"_s), QString());
    // Key 12 types c after the default x and key 39 accepts, so the caller gets "xc".
    modalHook<frmRestSplitBills>() = [](frmRestSplitBills& w) {
        w.bgButtons_ItemClick(12);
        w.bgButtons_ItemClick(39);
    };
    EXPECT_EQ(POSInputPrompt(u"Name"_s, u"x"_s), u"xc"_s);
    modalHook<frmRestSplitBills>() = {};
}

class TransactionWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // Replaces the questions put to the real machine with fixed answers, so results don't
        // depend on the computer running the tests. The printer carries the suffix Windows gives
        // to printers redirected into a remote session; the setup window is expected to list it as
        // plain "Slip".
        WorkstationSystem system;
        system.computerName = [] { return u"TILL1"_s; };
        system.remoteSession = [] { return false; };
        system.installedPrinters = [] { return QStringList{u"Slip (redirected 4)"_s}; };
        setWorkstationSystem(system);
    }
};

TEST_F(TransactionWindows, APrinterSetupThatCannotBeSavedStaysOpenAndWritesNothing)
{
    WorkstationPrinters() = {u"G"_s, u"P"_s, u"D"_s, QString()};
    frmSetupPrinters w;
    w.Form_Load();
    EXPECT_EQ(w.lblComputerName->text(), u"Win Computer Name :"_s);
    EXPECT_EQ(w.cboPOSPrinters->currentText(), u"P"_s);
    EXPECT_EQ(w.cboNU1Printers->count(), 1);
    EXPECT_EQ(w.cboNU1Printers->itemText(0), u"Slip"_s);
    // The window must really be shown, otherwise isVisible could not tell staying open from having
    // closed.
    w.show();

    test::prompts().expectMsgBox(u"Computer Location required"_s).withTitle(u"Quellbay"_s);
    w.btnAccept_Click();
    EXPECT_TRUE(w.isVisible());

    // A failing row save leaves the registry untouched.
    w.txtLocation->setText(u"Front desk"_s);
    w.chkUseTerminalServices->setChecked(true);
    // Dropping the table makes the row save fail although the location is now filled in. The
    // ticked box would store another value, so reading "0" afterwards shows that the registry
    // write was not reached.
    ExecuteCompanySql(u"DROP TABLE WorkstationSetup"_s);
    test::prompts().expectMsgBox(ui::TextMatch()).withTitle(u"Quellbay"_s);
    w.btnAccept_Click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ReadWorkstationValue(u"UseTerminalServices"_s), u"0"_s);
    EXPECT_EQ(WorkstationPrinters()[1], u"P"_s);
}

TEST_F(TransactionWindows, ThePrinterSetupOpensWhole)
{
    WorkstationPrinters() = {u"G"_s, u"P"_s, u"D"_s, QString()};
    frmSetupPrinters w;
    w.Form_Load();
    test::checkFirstSize(w, u"frmSetupPrinters"_s);
}

TEST_F(TransactionWindows, TheDebitNoteAndTouchPromptWindowsOpenWhole)
{
    PastelTax() = std::make_unique<clsPastelTax>();
    CurrentUser() = std::make_shared<clsUser>();
    Parameters() = std::make_shared<clsParameters>();
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, CostPrice, PayoutItem, Item, Blocked) "_s
                      u"VALUES ('BEER', 'Beer', True, 1, 10, True, False, False)"_s);
    frmPOSDebitNote note;
    note.Form_Load();
    // The total under the selected lines has no caption of its own in the design.
    test::checkFirstSize(note, u"frmPOSDebitNote"_s, {}, {u"txtPayoutAmount"_s});
    frmRestSplitBills prompt;
    prompt.Prompt = u"Table name"_s;
    prompt.Form_Load();
    test::checkFirstSize(prompt, u"frmRestSplitBills"_s);
}

TEST_F(TransactionWindows, TheDebitNoteWindowRefusesWithoutAShiftAndBuildsItsLines)
{
    PastelTax() = std::make_unique<clsPastelTax>();
    // Entry 1 at 15 % is the one BEER points to, which turns its cost price of 10 into the 11.50
    // expected in the item list.
    TaxTypes()[0].TaxPercentage = u"0"_s;
    TaxTypes()[1].TaxPercentage = u"15"_s;
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, CostPrice, PayoutItem, Item, Blocked) "_s
                      u"VALUES ('BEER', 'Beer', True, 1, 10, True, False, False)"_s);
    CurrentUser() = std::make_shared<clsUser>();
    Parameters() = std::make_shared<clsParameters>();
    Parameters()->setNextSuppInvNum(u"AB123456"_s);

    frmPOSDebitNote w;
    w.Form_Load();
    // ListItems and EditLinePrice count from 1, whereas Note().Lines() and the combo boxes count
    // from 0.
    ASSERT_EQ(w.lvSelectItems->ListItemCount(), 1);
    EXPECT_EQ(w.lvSelectItems->ListItems(1)->SubItems(2), u"11.50"_s);
    EXPECT_EQ(w.cboFilter->itemText(1), u"POS Items"_s);
    EXPECT_EQ(w.cboSearchBy->itemText(0), u"Code"_s);
    EXPECT_FALSE(w.btnAccept->isEnabled());

    test::prompts().expectMsgBox(u"'' , no shift has been opened yet.\n\nPlease consult your supervisor for further information."_s)
        .withTitle(u"Quellbay"_s);
    // Form_Activate goes by the current shift number: empty gives the message and false, a number
    // gives true.
    CurrentShiftNumber() = QString();
    EXPECT_FALSE(w.Form_Activate());
    CurrentShiftNumber() = u"SFT00001"_s;
    EXPECT_TRUE(w.Form_Activate());

    // The line takes its store from the quantity prompt's store box, which only a supervisor sees.
    EXPECT_FALSE(w.QuantityPrompt().txtMultiStoreCode->isVisibleTo(&w.QuantityPrompt()));
    w.QuantityPrompt().txtMultiStoreCode->setText(u"002"_s);
    // Stands in for asking the user, so the quantity prompt need not be opened; its store box is
    // still read, which is why the text is set beforehand. Three at 11.50 make 34.50.
    w.askQuantity = [] { return 3; };
    w.lvSelectItems->ListItems(1)->setSelected(true);
    w.btnSelect_Click();
    ASSERT_EQ(w.Note().Lines().size(), 1u);
    EXPECT_EQ(w.Note().Lines()[0].multiStore, u"002"_s);
    ASSERT_EQ(w.lvSelectedItems->ListItemCount(), 1);
    EXPECT_EQ(w.lvSelectedItems->ListItems(1)->Text(), u"X 3"_s);
    EXPECT_EQ(w.lvSelectedItems->ListItems(1)->SubItems(3), u"34.50"_s);
    EXPECT_EQ(w.txtPayoutAmount->text(), u"34.50"_s);
    EXPECT_FALSE(w.btnAccept->isEnabled());   // no supplier yet

    w.EditLinePrice(1);
    // The amount typed is for the whole line, not for one piece: the quantity stays 3 and the line
    // becomes 10.00.
    w.txtInclAmount->setText(u"10"_s);
    w.txtInclAmount_Enter();
    EXPECT_EQ(w.lvSelectedItems->ListItems(1)->SubItems(3), u"10.00"_s);
    EXPECT_EQ(w.txtPayoutAmount->text(), u"10.00"_s);

    // Taking one of the three away scales the edited amount instead of going back to the list
    // price: 10.00 / 3 * 2 = 6.67.
    w.askQuantity = [] { return 1; };
    w.lvSelectedItems->ListItems(1)->setSelected(true);
    w.btnDeSelect_Click();
    EXPECT_EQ(w.lvSelectedItems->ListItems(1)->Text(), u"X 2"_s);
    EXPECT_EQ(w.lvSelectedItems->ListItems(1)->SubItems(3), u"6.67"_s);

    // The search marks the best match.
    w.txtSearchFor->setText(u"be"_s);
    w.txtSearchFor_Change();
    EXPECT_TRUE(w.lvSelectItems->ListItems(1)->Selected());
}

TEST_F(TransactionWindows, TheMainWindowsDebitNoteEntryOpensTheWindow)
{
    // Fills in the main window's debit note entry, so it has to run before that entry is checked
    // and called below.
    InstallTransactionWindows();
    CurrentUser() = std::make_shared<clsUser>();
    Parameters() = std::make_shared<clsParameters>();
    // One digit shorter than the number in the test before; it has to be turned down with a
    // message before the debit note window opens.
    Parameters()->setNextSuppInvNum(u"AB12345"_s);
    bool shown = false;
    modalHook<frmPOSDialogBox>() = [&shown](frmPOSDialogBox& box) {
        shown = box.PosPrompt.startsWith(u"Next Supplier Invoice Number incorrect."_s);
        box.btnOk_Click();
    };
    modalHook<frmPOSDebitNote>() = [](frmPOSDebitNote&) { ADD_FAILURE() << "shown despite the failed check"; };
    // The signed-in user's open shift.
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 0, True)"_s);
    ASSERT_TRUE(static_cast<bool>(mainWindowTargets().posDebitNote));
    mainWindowTargets().posDebitNote();
    EXPECT_TRUE(shown);
    // This hook refers to the local variable shown, so it must not outlive the test.
    modalHook<frmPOSDialogBox>() = {};
    modalHook<frmPOSDebitNote>() = {};
}

TEST_F(TransactionWindows, TheRestaurantShiftStartsOnlyUnderASupervisorShift)
{
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
    // Makes a new user object and loads it again, so that a start sees what the database holds now
    // and not what an earlier attempt left in memory.
    const auto signIn = [] {
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
    };
    signIn();
    QStringList messages;
    modalHook<frmPOSDialogBox>() = [&messages](frmPOSDialogBox& box) {
        messages << box.PosPrompt;
        EXPECT_EQ(box.PosMsgPicture, 4);
        box.btnOk_Click();
    };
    int shown = 0;
    // Takes the place of the restaurant window and counts its openings. The shift must already be
    // active at this moment. A failing ASSERT_NE leaves just this lambda, and the test body goes
    // on.
    RestaurantWindowOpener() = [&shown] {
        ++shown;
        ASSERT_NE(CurrentUser()->ActiveShift(), nullptr);
    };
    StartRestaurantShift();
    EXPECT_EQ(messages, QStringList{u"You must be a part of a supervisor shift to start your shift."_s});
    EXPECT_EQ(shown, 0);

    ExecuteCompanySql(u"INSERT INTO TransactionSupervisorShift ([Number], UserID, Status) VALUES ('SUP00001', 9, False)"_s);
    // Ties user 7 to supervisor 9, whose shift is added above; with both rows in place the next
    // start is accepted.
    ExecuteCompanySql(u"INSERT INTO TransactionSupervisorChild (SupervisorId, UserId) VALUES (9, 7)"_s);
    signIn();
    StartRestaurantShift();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(messages.size(), 1);
    // The user has the shift while the window is open and no longer after the call returns, yet
    // its row stays in the table, as the query below shows.
    EXPECT_EQ(CurrentUser()->ActiveShift(), nullptr);
    const db::RecordsetPtr shift = OpenCompanyRecordset(u"SELECT * FROM TransactionShift"_s, db::CursorType::Static,
                                                        db::LockType::ReadOnly);
    ASSERT_EQ(shift->recordCount(), 1);
    EXPECT_EQ(shift->value(u"ShiftNumber"_s).toString(), u"SFT00001"_s);

    // The shift is closed but not cashed up: one shift per supervisor shift.
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False, CashUpStatus = False"_s);
    signIn();
    StartRestaurantShift();
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1], u"One shift per supervisor shift allowed. You can request the supervisor to re-open your shift again."_s);
    modalHook<frmPOSDialogBox>() = {};
}

} // namespace
} // namespace qb
