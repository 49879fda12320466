/*
 * Drives the contract window through its keys, buttons and list, and checks both what the window
 * then shows and what the database holds. The fixture stores one contract with two lines, pins the
 * clock and fills the global settings; a test then changes rows or settings by SQL or setter,
 * opens the window or refreshes an open one, and acts on it. Message boxes are scripted before the
 * step that raises them, and dialogs and print previews are answered through hooks. These hooks
 * and settings are shared by the whole process, so they have to be put back after a test.
 */
#include "contracts/windows/frmGroups.h"

#include "bookings/BookingFixture.h"
#include "bookings/ChartSettings.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/ContractDocumentFactory.h"
#include "contracts/ReturnRules.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/frmDateSelection.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelTax.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Workstation.h"
#include "platform/report/CrystalReport.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The SQL texts below write this number as a plain 5, so a change here has to be made there too.
constexpr std::int32_t Branch = 5;

// A confirmed contract 8 of the user's branch: line 101 confirmed, 102 on rent and delivered.
class ContractWindowActionsTest : public test::BookingFixture {
protected:
    // The base fixture goes first, because the lines after it already use the company database and
    // the current user. The branch is then set in four places that have to agree: its table row,
    // the branch list in memory, the stored user and the logged-in user. If they differed,
    // commands would meet the branch conflict that one of the tests provokes on purpose.
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Three days after the lines' end date of 9 March, so that nothing shown or stored depends
        // on the day the tests run.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 12), QTime(9, 0)));
        PastelTax() = std::make_unique<clsPastelTax>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (5, 'Paarl', 'Boland')"_s);
        BranchTable() = {AllBranchesEntry(), BranchEntry{Branch, u"Paarl"_s, u"Boland"_s}};
        ExecuteCompanySql(u"UPDATE Users SET BranchID = 5 WHERE UserId = 7"_s);
        CurrentUser()->setBranchID(Branch);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 7, True)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer) "
                          u"VALUES ('C1', 'Customer', True)"_s);
        // RainDayItem makes both bookings rain-day lines, as both are of this item; the rain day
        // list relies on it.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, RainDayItem) VALUES ('TRL1', 'Box trailer', 'Serial', True)"_s);
        group(u"D"_s);
        // The last argument puts the line on contract 8, the number that group() writes.
        insertBooking(101, u"TRL1"_s, u"D"_s, u"1 March 2024"_s, u"9 March 2024"_s, 8);
        insertBooking(102, u"TRL1"_s, u"L"_s, u"1 March 2024"_s, u"9 March 2024"_s, 8);
        ExecuteCompanySql(u"UPDATE Bookings SET Issued = 'Deliver' WHERE BookingNumber = 102"_s);
    }
    // Runs also when an ASSERT has ended a test early, so a hook or previewer that captured the
    // test's local variables does not stay installed for the next test.
    void TearDown() override
    {
        modalHook<frmDateSelection>() = nullptr;
        report::setPreviewer({});
        ContractDocumentFactory::Clear();
        // The printer names are process-wide too; the document test replaces all four.
        WorkstationPrinters() = {QString(), QString(), QString(), u"Screen Print"_s};
        POSParameter().reset();
        PastelTax().reset();
        clock::unpin();
    }

    // Rewrites the contract's row with another status and leaves its bookings alone. Extra is the
    // inside of a SET clause, such as "InvoiceNum = 'INV9'". It needs no WHERE, because the DELETE
    // before it leaves this one row in the table. A window that is already open has to be
    // refreshed to show the change.
    static void group(const QString& status, const QString& extra = QString())
    {
        ExecuteCompanySql(u"DELETE FROM Groups"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, Description, Status, DateStart, DateEnd, ClientCode, "
                          u"ClientDescription, BranchID, ContractID, OrderNum, Issued) VALUES (8, 'Vol 8', '%1', "
                          u"#1 March 2024#, #9 March 2024#, 'C1', 'Customer', 5, 8, 'PO1', 'Deliver')"_s.arg(status));
        if (!extra.isEmpty())
            ExecuteCompanySql(u"UPDATE Groups SET "_s + extra);
    }

    // Loads the window without showing it. The tests therefore ask isHidden, which tells whether a
    // control itself was hidden; isVisible would be false for all controls of a window that is not
    // on screen.
    static std::unique_ptr<frmGroups> opened()
    {
        auto w = std::make_unique<frmGroups>();
        w->GroupNumber = 8;
        w->Form_Load();
        return w;
    }
    // Counts the ticked rows. List items are numbered from 1, so the loop runs up to and including
    // the count.
    static int ticked(const ListView& list)
    {
        int n = 0;
        for (int i = 1; i <= list.ListItemCount(); ++i)
            n += list.ListItems(i)->Checked() ? 1 : 0;
        return n;
    }
    // Gives the first column of the rows in list order, which here is the booking number as text.
    // Comparing the whole list checks content, order and count at once.
    static QStringList rows(const ListView& list)
    {
        QStringList out;
        for (int i = 1; i <= list.ListItemCount(); ++i)
            out << list.ListItems(i)->Text();
        return out;
    }
};

TEST_F(ContractWindowActionsTest, TheKeysChooseTheActionsAndTheirLines)
{
    auto w = opened();
    ListView& list = *w->lvBookings;
    EXPECT_EQ(w->cboItemAction->currentText(), u"Hire Item"_s);
    EXPECT_EQ(rows(list), (QStringList{u"101"_s, u"102"_s}));
    EXPECT_FALSE(list.CheckBoxes());

    w->Form_KeyDown(Qt::Key_F8);
    EXPECT_EQ(w->cboItemAction->currentText(), u"Action - On Rent"_s);
    EXPECT_EQ(rows(list), QStringList{u"101"_s});
    EXPECT_EQ(ticked(list), 1);
    EXPECT_TRUE(list.CheckBoxes());
    EXPECT_TRUE(w->btnApplySelection->isEnabled());
    EXPECT_TRUE(w->btnSelect[0]->isEnabled());
    // F6 clears the ticks and F5 sets them. Starting from a ticked list, F6 has to come first, or
    // neither key would be seen to change anything.
    w->Form_KeyDown(Qt::Key_F6);
    EXPECT_EQ(ticked(list), 0);
    w->Form_KeyDown(Qt::Key_F5);
    EXPECT_EQ(ticked(list), 1);

    w->Form_KeyDown(Qt::Key_F9);
    EXPECT_EQ(rows(list), QStringList{u"102"_s});
    EXPECT_EQ(ticked(list), 1);   // delivered lines come ticked
    // The button of the current action is marked green; the next action has to take the mark away
    // again.
    EXPECT_TRUE(w->btnDeliver->styleSheet().contains(u"#00ff00"_s));
    w->Form_KeyDown(Qt::Key_F7);
    EXPECT_TRUE(w->btnDeliver->styleSheet().isEmpty());
    EXPECT_EQ(rows(list), QStringList{u"101"_s});
    EXPECT_EQ(ticked(list), 0);

    // F1 is not the display key.
    w->Form_KeyDown(Qt::Key_F1);
    EXPECT_EQ(w->cboItemAction->currentText(), u"Action - Move Contract"_s);
}

// The keys as a user presses them: into whatever control of the window has the focus, and again
// once a dialog over the window has closed, without a click to give the window the keyboard back.
TEST_F(ContractWindowActionsTest, TheFunctionKeysReachTheWindowFromEveryControl)
{
    // On rent, so that Rain Day and Return are accepted; on a confirmed contract the keys would
    // bring up refusals instead.
    group(u"L"_s);
    auto w = opened();
    w->btnEdit_Click(true);
    // Unlike in the other tests, the window is really shown and active. The keys go to the
    // application's focus widget, and there is none without an active window.
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    ListView& list = *w->lvBookings;
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    // Brings the control's tab page to the front before focusing it, since a control on a hidden
    // page cannot take the focus. A composite control may hand the focus to a child, so a focused
    // descendant counts as success too.
    const auto focusOn = [&](QWidget* control) {
        for (int page = 0; page < w->ssTab1->count(); ++page)
            if (w->ssTab1->widget(page)->isAncestorOf(control))
                w->ssTab1->setCurrentIndex(page);
        control->setFocus();
        QWidget* focus = QApplication::focusWidget();
        return focus == control || control->isAncestorOf(focus);
    };
    int returnDialogs = 0;
    modalHook<frmDateSelection>() = [&](frmDateSelection& d) {
        EXPECT_EQ(d.windowTitle(), u"Select Return Date"_s);
        ++returnDialogs;
        d.CancelTrans = true;
    };
    // Return stands last on purpose: the checks after the loop need the return list on screen.
    const struct {
        Qt::Key key;
        const char16_t* action;
    } choices[] = {{Qt::Key_F8, u"Action - On Rent"},   {Qt::Key_F9, u"Action - Deliver"},
                   {Qt::Key_F11, u"Action - Rain Day"}, {Qt::Key_F7, u"Action - Move Contract"},
                   {Qt::Key_F10, u"Action - Return"}};
    // The last entry is the view inside the cost grid, the child that receives the keys there.
    // findChild gives null if there is none, which the loop checks before using it.
    QWidget* const controls[] = {w->lvBookings, w->cboItemAction, w->txtOrderNum,
                                 w->fgAddCosts->findChild<QAbstractItemView*>()};
    for (QWidget* control : controls) {
        ASSERT_NE(control, nullptr);
        SCOPED_TRACE(control->objectName().toStdString());
        ASSERT_TRUE(focusOn(control));
        for (const auto& c : choices) {
            press(c.key);
            EXPECT_EQ(w->cboItemAction->currentText(), QString::fromUtf16(c.action));
        }
        // The return list: line 102 is out.
        EXPECT_EQ(rows(list), QStringList{u"102"_s});
        press(Qt::Key_F5);
        EXPECT_EQ(ticked(list), 1);
        press(Qt::Key_F6);
        EXPECT_EQ(ticked(list), 0);
        // Ticks the line again after F6, so that F2 has something to apply.
        press(Qt::Key_F5);
        // The counter runs on over the four controls, so the difference is checked: one press of
        // F2 opens one dialog, not two through a key handled twice.
        const int before = returnDialogs;
        test::prompts().expectMsgBox(QString::fromUtf16(ReturnDateCancelledMessage));
        press(Qt::Key_F2);
        test::prompts().verifyDone();
        EXPECT_EQ(returnDialogs, before + 1);
        // The cancelled return leads back to the start action, so the next control begins from the
        // same state.
        EXPECT_EQ(w->cboItemAction->currentText(), u"Hire Item"_s);
    }

    // A dialog over the window closes: the next key is the window's.
    QDialog over(w.get());
    // Fires inside the event loop that exec starts, as exec does not return until the dialog is
    // closed.
    QTimer::singleShot(0, &over, [&] { over.accept(); });
    over.exec();
    // The window system gives the activation back in its own time, so this waits for up to two
    // seconds rather than checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->isActiveWindow(); }, 2000));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    press(Qt::Key_F10);
    EXPECT_EQ(w->cboItemAction->currentText(), u"Action - Return"_s);
    w->hide();
}

// "Remove <F4>" takes lines off only where lines are added: not from an action's list, and not from
// a contract on rent, whose lines go back by their return.
TEST_F(ContractWindowActionsTest, RemoveIsOfferedOnlyWhereLinesAreAdded)
{
    auto w = opened();
    w->btnEdit_Click(true);
    EXPECT_TRUE(w->btnAddBooking->isEnabled());
    EXPECT_TRUE(w->btnRemoveBooking->isEnabled());
    w->btnOnRent->click();
    ASSERT_EQ(rows(*w->lvBookings), QStringList{u"101"_s});
    EXPECT_FALSE(w->btnRemoveBooking->isEnabled());

    // The first window stays open with what it loaded; the second one reads the row with the new
    // status.
    group(u"L"_s);
    auto onRent = opened();
    onRent->btnEdit_Click(true);
    EXPECT_EQ(rows(*onRent->lvBookings), (QStringList{u"101"_s, u"102"_s}));
    EXPECT_FALSE(onRent->btnAddBooking->isEnabled());
    EXPECT_FALSE(onRent->btnRemoveBooking->isEnabled());
    // As every action's ending shows the lines again.
    onRent->FillContractLines();
    EXPECT_FALSE(onRent->btnRemoveBooking->isEnabled());
    onRent->lvBookings->setSelectedItem(onRent->lvBookings->ListItems(2));
    QTest::keyClick(onRent->lvBookings, Qt::Key_F4);
    EXPECT_EQ(rows(*onRent->lvBookings), (QStringList{u"101"_s, u"102"_s}));
}

// An action that is refused, or that finds no line, must not leave the window halfway: the box
// returns to Hire Item, all lines are listed again, and tick boxes and the apply button are off.
TEST_F(ContractWindowActionsTest, RefusedAndEmptyActionsGoBackToHireItem)
{
    auto w = opened();
    ListView& list = *w->lvBookings;
    test::prompts().expectMsgBox(u"Rain Day only allowed for ON RENT Contracts."_s);
    w->Form_KeyDown(Qt::Key_F11);
    EXPECT_EQ(w->cboItemAction->currentText(), u"Hire Item"_s);
    EXPECT_EQ(rows(list), (QStringList{u"101"_s, u"102"_s}));
    EXPECT_FALSE(list.CheckBoxes());
    EXPECT_FALSE(w->btnApplySelection->isEnabled());

    // Allowed on a confirmed contract by the setting: every rain-day line that is not returned.
    POSParameter()->setAllowRainDayProvisional(true);
    w->Form_KeyDown(Qt::Key_F11);
    EXPECT_EQ(rows(list), (QStringList{u"101"_s, u"102"_s}));

    // A return list with nothing to return: the message and the full list again.
    ExecuteCompanySql(u"UPDATE Bookings SET InProcess = 1 WHERE BookingNumber = 102"_s);
    w->RefreshContractView();
    test::prompts().expectMsgBox(u"No Items present for selection."_s);
    w->Form_KeyDown(Qt::Key_F10);
    EXPECT_EQ(w->cboItemAction->currentText(), u"Hire Item"_s);
    EXPECT_EQ(list.ListItemCount(), 2);

    group(u"C"_s);
    w->RefreshContractView();
    test::prompts().expectMsgBox(u"Only allowed for ON RENT Contracts."_s);
    // Chooses the action in the box itself instead of by key; the same check of the contract's
    // status has to catch it. The box stands at Hire Item here, so the index really changes.
    w->cboItemAction->setCurrentIndex(5);
    EXPECT_EQ(w->cboItemAction->currentText(), u"Hire Item"_s);
}

// Follows the contract through viewing, editing, cancelling and being invoiced. Edit and Close
// exclude each other: while editing, Save is offered and Close is not, and Cancel turns this
// round.
TEST_F(ContractWindowActionsTest, TheStatesReachTheControls)
{
    auto w = opened();
    EXPECT_TRUE(w->btnEdit->isEnabled());
    EXPECT_FALSE(w->cboItemAction->isEnabled());
    EXPECT_TRUE(w->btnClose->isEnabled());
    EXPECT_TRUE(w->btnUnupdate->isHidden());
    w->btnEdit_Click(true);
    ASSERT_TRUE(w->Editing());
    EXPECT_FALSE(w->btnSave->isHidden());
    EXPECT_TRUE(w->btnSave->isEnabled());
    EXPECT_FALSE(w->btnClose->isEnabled());
    EXPECT_TRUE(w->cboItemAction->isEnabled());
    // Line 102 is on rent: the billing kind of the contract stays as it is.
    EXPECT_FALSE(w->chkMonthlyBilled->isEnabled());
    EXPECT_FALSE(w->frameHireDay->isEnabled());
    EXPECT_FALSE(w->dpStartDate->isHidden());
    w->btnCancel_Click();
    EXPECT_FALSE(w->Editing());
    EXPECT_TRUE(w->btnClose->isEnabled());

    group(u"A"_s, u"InvoiceNum = 'INV9'"_s);
    w->RefreshContractView();
    EXPECT_FALSE(w->btnEdit->isEnabled());
    // "Credit Note" needs its window.
    EXPECT_FALSE(w->btnUnupdate->isHidden());
    // The function behind the button is kept and put back, because it is shared with the tests
    // that follow.
    const auto installed = contractCreditNoteWindows().CreditNote;
    contractCreditNoteWindows().CreditNote = nullptr;
    w->RefreshContractView();
    EXPECT_TRUE(w->btnUnupdate->isHidden());
    contractCreditNoteWindows().CreditNote = installed;
    w->RefreshContractView();
    EXPECT_FALSE(w->btnUnupdate->isHidden());
    EXPECT_FALSE(w->btnReportInvoice->isHidden());
    EXPECT_TRUE(w->btnPOSPayment->isEnabled());
    EXPECT_TRUE(w->btnRefundCharge->isEnabled());
}

// The recovery tick lives in two places, a flag on the contract and a row in RecoveryContracts.
// Unticking and saving must remove the row, and ticking and saving must write it again.
TEST_F(ContractWindowActionsTest, ThePaymentHistoryAndTheRecoveryRow)
{
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, DocumentNum, BookingNum, TransactionType, CreationTimeStamp, "
                      u"Price1, GroupNum, PaymentType) VALUES (1, 'REC1', 101, 1, #2 March 2024#, 120, 8, 0)"_s);
    group(u"D"_s, u"MonthlyRecovery = True"_s);
    ExecuteCompanySql(u"INSERT INTO RecoveryContracts (ContractNumber) VALUES (8)"_s);
    auto w = opened();
    // The grid keeps one row without any receipt, as the end of this test shows, so one receipt
    // makes two rows and stands in row 1.
    ASSERT_EQ(w->FlexReceipts->Rows(), 2);
    EXPECT_EQ(w->FlexReceipts->TextMatrix(1, 0), u"REC1"_s);
    EXPECT_EQ(w->FlexReceipts->TextMatrix(1, 1), u"120.00"_s);
    EXPECT_EQ(w->FlexReceipts->TextMatrix(1, 2), u"Payment"_s);
    EXPECT_TRUE(w->chkMonthlyRecovery->isChecked());
    EXPECT_FALSE(w->frameMonth->isHidden());

    w->btnEdit_Click(true);
    w->chkMonthlyRecovery->setChecked(false);
    w->btnSave_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM RecoveryContracts"_s), 0);

    // A save that fails writes no recovery row either.
    w->btnEdit_Click(true);
    w->chkMonthlyRecovery->setChecked(true);
    // The trigger is in the database's own SQL, hence executeNative. It aborts updates of Groups
    // with the text "disk full", which has to come through in the message.
    CompanyConnection()->executeNative(
        u"CREATE TRIGGER refuse_group BEFORE UPDATE ON Groups BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"disk full"_s));
    w->btnSave_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM RecoveryContracts"_s), 0);
    CompanyConnection()->executeNative(u"DROP TRIGGER refuse_group"_s);
    // Edit and tick are set once more, so this save does not depend on what the failed one left in
    // the window.
    w->btnEdit_Click(true);
    w->chkMonthlyRecovery->setChecked(true);
    w->btnSave_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM RecoveryContracts WHERE ContractNumber = 8"_s), 1);

    // A new contract empties the history.
    w->btnAdd_Click();
    EXPECT_EQ(w->FlexReceipts->Rows(), 1);
}

// Reads the printed texts from the previewer instead of a printer. The texts are cleared between
// prints, so that an empty list proves the last button printed nothing.
TEST_F(ContractWindowActionsTest, TheDocumentButtonsPrintTheChosenLayout)
{
    RegisterHireDocuments();
    QString caption;
    QStringList texts;
    report::setPreviewer([&](const report::PreviewRequest& request) {
        caption = request.caption;
        texts = request.report->layoutPages().texts();
    });
    // The first name is preselected for reports and the second for the till. Neither is used: the
    // report box is moved to "Screen Print", which leads to the previewer.
    WorkstationPrinters() = {u"Office"_s, u"Till"_s, u"PDF"_s, u"Demo"_s};
    auto w = opened();
    EXPECT_EQ(w->cboReportPrinter->count(), 3);
    EXPECT_EQ(w->cboReportPrinter->currentText(), u"Office"_s);
    EXPECT_EQ(w->cboPOSPrinter->currentText(), u"Till"_s);
    w->cboReportPrinter->setCurrentIndex(0);   // "Screen Print"

    w->btnPrintContract_Click();
    EXPECT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.contains(u"HIRE CONTRACT"_s)) << texts.join(u'|').toStdString();

    // A layout not installed is told; an unknown stationery prints the standard layout.
    texts.clear();
    Parameters()->setUseGhanaVAT(true);
    test::prompts().expectMsgBox(u"The document layout \"crConsInvoiceCustomGhana\" is not installed."_s);
    w->btnReportInvoice_Click();
    Parameters()->setUseGhanaVAT(false);
    EXPECT_TRUE(texts.isEmpty());
    // Put back right after the print, since TearDown does not reset this global.
    InvoicePreprint() = 3;
    w->btnPrintContract_Click();
    InvoicePreprint() = 0;
    EXPECT_TRUE(texts.contains(u"HIRE CONTRACT"_s)) << texts.join(u'|').toStdString();
    texts.clear();

    // Another branch's contract is not printed here.
    ExecuteCompanySql(u"UPDATE Groups SET BranchID = 6"_s);
    w->RefreshContractView();
    test::prompts().expectMsgBox(u"Operation not allowed. Branch conflict."_s);
    w->btnPrintContract_Click();
    EXPECT_TRUE(texts.isEmpty());
}

// A scan flips the tick of the matching line, so two scans of one code give 0, 1 and 0 ticks
// again. The first scan is in small letters against the stored BC-7, which shows that case does
// not matter.
TEST_F(ContractWindowActionsTest, TheReturnListsBarcodeScanReversesTheTick)
{
    Parameters()->setContractBarcodeScanning(true);
    ExecuteCompanySql(u"UPDATE Item SET Barcode = 'BC-7' WHERE Code = 'TRL1'"_s);
    auto w = opened();
    EXPECT_TRUE(w->txtSearchBarcode->isHidden());
    w->Form_KeyDown(Qt::Key_F10);
    ASSERT_EQ(rows(*w->lvBookings), QStringList{u"102"_s});
    EXPECT_EQ(ticked(*w->lvBookings), 0);
    EXPECT_FALSE(w->txtSearchBarcode->isHidden());
    w->txtSearchBarcode->setText(u"bc-7"_s);
    // 13 is the Enter key, with which the entry is taken. The box is empty afterwards, ready for
    // the next code.
    w->txtSearchBarcode_KeyPress(13);
    EXPECT_EQ(ticked(*w->lvBookings), 1);
    EXPECT_TRUE(w->txtSearchBarcode->text().isEmpty());
    w->txtSearchBarcode->setText(u"BC-7"_s);
    w->txtSearchBarcode_KeyPress(13);
    EXPECT_EQ(ticked(*w->lvBookings), 0);
    // Another action hides the entry again.
    w->Form_KeyDown(Qt::Key_F8);
    EXPECT_TRUE(w->txtSearchBarcode->isHidden());
}

TEST_F(ContractWindowActionsTest, ANewContractForACustomerTakesTheCompanysHireDays)
{
    // Set before the window loads, which reads them then. Sunday is switched on for contracts and
    // ticked by default; Saturday is left alone and serves as the counter-check.
    Parameters()->setSundayContractLevel(true);
    Parameters()->setSunDFCnt(true);
    Parameters()->setThisDatabaseManages(1);
    POSParameter()->setAllowFixedTermContract(false);
    auto w = std::make_unique<frmGroups>();
    w->NewContract = true;
    w->CreateContract = true;
    w->ClientCode = u"C1"_s;
    w->CustDelivCode = u"C1/001"_s;
    // Load and activation are called by hand, in the order in which a shown window would get them.
    w->Form_Load();
    w->Form_Activate();
    EXPECT_FALSE(w->frameHireDay->isHidden());
    EXPECT_TRUE(w->chkSunday->isEnabled());
    EXPECT_TRUE(w->chkSunday->isChecked());
    EXPECT_FALSE(w->chkSaturday->isEnabled());
    EXPECT_TRUE(w->DefaultChargeSunday);
    EXPECT_FALSE(w->DefaultChargeSaturday);
    EXPECT_TRUE(w->chkMonthlyBilled->isHidden());   // not a container business
    EXPECT_TRUE(w->chkFixedTerm->isHidden());       // fixed terms are not allowed
    // Clearing for another new contract keeps the customer the window was opened for.
    w->ClearContractFields();
    EXPECT_EQ(w->ClientCode, u"C1"_s);
    EXPECT_EQ(w->txtSiteNumber->text(), u"C1/001"_s);
    EXPECT_EQ(w->txtCustomerCode->text(), u"C1"_s);
    EXPECT_EQ(w->txtBookingContainer->text(), u"0"_s);
}

} // namespace
} // namespace qb
