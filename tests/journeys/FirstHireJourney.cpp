// The first hire of a new company, as the README's Quick start names its steps, from the delivered
// database: the first day's set-up, the document numbers and the first user; the till's four charge
// codes (Accept asks for the hygiene one too); a supervisor who opens his shift with the cashier in
// it; a customer with no deposit, a contract with one line put on rent, returned that afternoon and
// paid in cash at its finalising, then invoiced; the cashier's count and cash-up, and the
// supervisor's.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// The three helpers below are meant to be called inside a step: the functions here only queue
// work, and the database holds nothing to compare until the steps before have run. Amounts are
// compared as exact doubles, which holds for `2 * hire()` as well because doubling a double is
// exact.
double money(const QString& sql) { return companyValue(sql).toDouble(); }
int rows(const QString& sql) { return companyValue(sql).toInt32(); }
// Gives the two-decimal text the windows show, sign included and without a thousands separator:
// 250 becomes "250.00", -250 becomes "-250.00", 0 becomes "0.00".
QString amount(double value) { return QString::number(value, 'f', 2); }
// Signed out: the main window offers the sign-in again.
bool loginOffered(QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); }

// Setup > Company POS: Accept asks for a charge in every code frame, the hygiene one included;
// the first day's charge serves for all four.
void queueTillChargeCodes(Journey& j)
{
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("till settings"),
           [&j](QWidget& w) { j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Company POS")}); });
    // Queues two steps for one code frame: press its picker in the settings window, then take
    // "DEL" from the list that opens. The steps run after `pick` has returned, so they copy the
    // picker's name; a reference to it would dangle by then. `j` may be held by reference because
    // the test keeps it alive until the run is over.
    const auto pick = [&j](const QString& picker) {
        j.when(QStringLiteral("frmSetupCompanyPOS"), QStringLiteral("pick for ") + picker,
               [&j, picker](QWidget& w) { j.click(j.find(w, picker)); });
        j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("charge for ") + picker, [&j](QWidget& w) {
            j.clickCell(w, QStringLiteral("DEL"));
            j.click(w, QStringLiteral("Accept"));
        });
    };
    pick(QStringLiteral("btnLateReturn"));
    pick(QStringLiteral("btnReplacement"));
    // Accept is pressed on purpose with only two of the four codes chosen, which brings up the
    // prompt checked in the next step. The repair code is still open too, yet the prompt names the
    // hygiene one.
    j.when(QStringLiteral("frmSetupCompanyPOS"), QStringLiteral("two codes"), [&j](QWidget& w) {
        j.screenshot(w, QStringLiteral("late return and replacement"));
        j.click(w, QStringLiteral("Accept"));
    });
    // This prompt is a window of the program, so it gets a step of its own, unlike the message
    // boxes that are scripted through `expectMsgBox`. After Ok the settings window is expected
    // again, for the two remaining picks.
    j.when(QStringLiteral("frmPOSDialogBox"), QStringLiteral("hygiene code asked"), [&j](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPrompt"))), QStringLiteral("Hygiene Service Charge Code required."));
        j.click(w, QStringLiteral("Ok"));
    });
    pick(QStringLiteral("btnHygieneCode"));
    pick(QStringLiteral("btnRepair"));
    j.when(QStringLiteral("frmSetupCompanyPOS"), QStringLiteral("four codes"), [&j](QWidget& w) {
        // Streaming `box` into the check names the text box that differs, as the line number alone
        // would not tell which of the four it was.
        for (const char* box : {"txtLateReturnCode", "txtReplacementCode", "txtRepairCode", "txtHygieneCode"})
            EXPECT_EQ(shownText(j.find(w, QString::fromLatin1(box))), QStringLiteral("DEL")) << box;
        j.screenshot(w, QStringLiteral("four charge codes"));
        // The expectation is set before the click, because the message box comes up while Accept
        // is being handled. The same order is kept at every scripted box in this journey.
        test::prompts().expectMsgBox(QStringLiteral("The program has to be restarted before some changes will take effect."));
        j.click(w, QStringLiteral("Accept"));
    });
    j.inMain(QStringLiteral("till settings saved"), [](QWidget&) {
        // All four conditions stand in one WHERE, so a count of 1 means a single row holds every
        // code.
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM POSParameter WHERE LateReturnRateCode = 'DEL' AND "
                                      "ReplacementRateCode = 'DEL' AND RepairRateCode = 'DEL' AND "
                                      "HygieneServiceRateCode = 'DEL'")),
                  1);
    });
}

// Setup > Users / Passwords: the supervisor "sam" of the branch, with the permission type
// "Supervisor Cashup". The cashier logs off; his sign-in opens "Supervisor Shift Cashup", where he
// opens his shift with anna in it and leaves. Anna signs in again.
void queueSupervisorShiftWithAnna(Journey& j)
{
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("users for the supervisor"),
           [&j](QWidget& w) { j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Users / Passwords")}); });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("users"), [&j](QWidget& w) { j.click(w, QStringLiteral("Add")); });
    j.when(QStringLiteral("frmAddUser"), QStringLiteral("supervisor"), [&j](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("User Name")), QStringLiteral("sam"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Password")), QStringLiteral("sam1"));
        j.typeInto(j.boxBeside(w, QStringLiteral("First Name")), QStringLiteral("Sam"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Last Name")), QStringLiteral("Nel"));
        // The branch is written here with two spaces after the comma.
        j.choose(j.boxBeside(w, QStringLiteral("Branch")), QStringLiteral("Stellenbosch,  Winelands"));
        // The permission type sits on a tab of its own, so the tab is brought up before its box is
        // looked for.
        j.clickTab(w, QStringLiteral("Permissions"));
        j.choose(j.boxBeside(w, QStringLiteral("Permission Type")), QStringLiteral("Supervisor Cashup"));
        j.screenshot(w, QStringLiteral("supervisor typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("supervisor listed"), [&j](QWidget& w) {
        // Reads the table as soon as the list is back, so a user who was not stored shows up here
        // and not only later at his sign-in.
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM Users WHERE UserName = 'sam'")), 1);
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("cashier logs off for the supervisor"),
           [&j](QWidget& w) { j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")}); });
    // No window name is given; the `loginOffered` condition decides when the step is due. The main
    // window is there before and after a log-off, so its presence alone would not show that the
    // cashier is out.
    j.whenReady(QString(), QStringLiteral("signed out for the supervisor"), loginOffered,
                [&j](QWidget& w) { j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")}); });
    // Only the password is filled in. That the sign-in was the supervisor's shows in the next
    // step, which expects his own window and checks its title.
    j.when(QStringLiteral("frmAuth"), QStringLiteral("supervisor signs in"), [&j](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtPassword")), QStringLiteral("sam1"));
        j.click(w, QStringLiteral("Log In"));
    });
    j.when(QStringLiteral("frmShiftReceipt"), QStringLiteral("supervisor opens his shift"), [&j](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Supervisor Shift Cashup"));
        // The order matters: the shift is opened, anna's row is selected, Add User acts on that
        // selection, and Accept stores the shift. The number SUP00001 is read in the same step,
        // straight after Accept.
        j.click(w, QStringLiteral("Supervisor Open Shift"));
        j.clickCell(w, QStringLiteral("anna (Front Desk)"));
        j.click(w, QStringLiteral("Add User"));
        j.screenshot(w, QStringLiteral("anna in the shift"));
        j.click(w, QStringLiteral("Accept"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNum"))), QStringLiteral("SUP00001"));
        j.screenshot(w, QStringLiteral("supervisor shift open"));
        // Closing this window also ends his session: the next step waits for the sign-in to be
        // offered again, with no Log Off in between.
        j.click(w, QStringLiteral("Close"));
    });
    j.whenReady(QString(), QStringLiteral("supervisor left"), loginOffered,
                [&j](QWidget& w) { j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")}); });
    // Anna has to be back before the contract is queued, since the payment and the invoice are to
    // fall into her shift SFT00001.
    queueSignIn(j, QStringLiteral("cashier back"));
}

// The contract's one line, priced for the days it was out.
double hire()
{
    // Sums over every booking of TRL1, which equals the line's price only while the journey books
    // the item once; a second booking would shift all the figures compared below. The query runs
    // anew at each call, so the result follows the booking as it is priced.
    return money(QStringLiteral("SELECT SUM(ItemPrice) FROM Bookings WHERE ItemCode = 'TRL1'"));
}

// The tool bar's "Contract Cash - New / Edit": the customer added with "No Deposit Required", a
// contract at its site with TRL1, saved; on rent in the morning, back in the afternoon, paid in cash at the
// finalising and invoiced by "Update".
void queueFirstContract(Journey& j)
{
    // The steps capture `prompts` by reference. That binds to the object the reference names and
    // not to this local, so they can still use it after the function has returned.
    auto& prompts = test::prompts();
    j.inMain(QStringLiteral("new contract"),
             [&j](QWidget& w) { j.toolbar(w, QStringLiteral("Contract Cash - New / Edit")); });
    // The callback runs in the new customer's window. Turning the deposit off keeps any deposit
    // out of the payment, so that the amounts due and received can be compared with the hire
    // alone.
    queueContractCustomer(j, [&j](QWidget& w) {
        EXPECT_TRUE(j.button(w, QStringLiteral("Deposit Required")).isChecked()) << "a new customer's default";
        j.click(w, QStringLiteral("No Deposit Required"));
        j.screenshot(w, QStringLiteral("customer without deposit"));
    });
    queueNewContractAtSite(j);
    j.when(QStringLiteral("frmGroups"), QStringLiteral("new contract"), [&j](QWidget& w) {
        j.clickTab(w, QStringLiteral("Hire Item"));
        j.click(w, QStringLiteral("Add New <F3>"));
    });
    j.when(QStringLiteral("frmSelectItemListView"), QStringLiteral("trailer"), [&j](QWidget& w) {
        j.clickCell(w, QStringLiteral("TRL1"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("line added"), [&j](QWidget& w) {
        EXPECT_TRUE(j.rowsShown(w, QStringLiteral("lvBookings")).join(u'\n').contains(QStringLiteral("TRL1")));
        j.click(w, QStringLiteral("Save"));
        // Checked between Save and Edit, so the single booking is known to be stored before it is
        // put on rent. It is also what lets `hire()` stand for one line.
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM Bookings WHERE ItemCode = 'TRL1'")), 1);
        j.screenshot(w, QStringLiteral("contract saved"));
        j.click(w, QStringLiteral("Edit"));
        j.click(w, QStringLiteral("On Rent <F8>"));
        j.click(w, QStringLiteral("Apply Selection <F2>"));
    });
    // The on rent, return and finalise dialogs share the window name frmDateSelection. The steps
    // meet them in the order they are queued, and the title check in each one tells which dialog
    // is really open.
    j.when(QStringLiteral("frmDateSelection"), QStringLiteral("on rent date"), [&j](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("On Rent Date"));
        j.screenshot(w, QStringLiteral("on rent date"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("on rent"), [&j](QWidget& w) {
        // The status reads "L" while the trailer is out and "A" once it is returned and paid,
        // which the later step checks.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Status FROM Bookings WHERE ItemCode = 'TRL1'")).toString(),
                  QStringLiteral("L"));
        j.screenshot(w, QStringLiteral("on rent"));
        // It comes back in the afternoon, after its time out: one day.
        clock::pin(DateTime::fromDate(clock::today(), QTime(16, 0)));
        // The clock is moved before Return is pressed, as the return dialog is accepted without
        // typing a date or time. Nothing in this journey sets it back, so the payment, the invoice
        // and the cash-ups follow with the clock pinned.
        j.click(w, QStringLiteral("Return <F10>"));
        j.click(w, QStringLiteral("Select All<F5>"));
        j.click(w, QStringLiteral("Apply Selection <F2>"));
    });
    j.when(QStringLiteral("frmDateSelection"), QStringLiteral("return date"), [&j](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Select Return Date"));
        j.screenshot(w, QStringLiteral("return date"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmDateSelection"), QStringLiteral("finalise"), [&j](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Finalise Contract"));
        // Guards the checks that follow. Were the hire priced at zero, the amount due, the
        // payment, the invoice and the shift totals would all agree at 0.00 and prove nothing.
        EXPECT_GT(hire(), 0.0);
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblTotalDue"))), amount(hire()));
        j.screenshot(w, QStringLiteral("finalise"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmPOSDepartures"), QStringLiteral("paid in cash"), [&j, &prompts](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), amount(hire()));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboPaymentType"))), QStringLiteral("Cash"));
        // The cast is unchecked, so the box beside this label has to be a line edit. Its text is
        // selected first so that the typed amount replaces what the box holds and is not added to
        // it.
        auto& received = static_cast<QLineEdit&>(j.boxBeside(w, QStringLiteral("Payment Received :")));
        received.selectAll();
        j.typeInto(received, amount(hire()));
        j.screenshot(w, QStringLiteral("cash payment"));
        // Exactly the amount due is paid, hence change of 0.00. Only that part of the message is
        // matched; the rest of its text is left open.
        prompts.expectMsgBox(ui::TextMatch::contains(QStringLiteral(" change : 0.00")));
        j.click(w, QStringLiteral("<F2> - Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("payment slip"), [&j](QWidget& w) {
        j.screenshot(w, QStringLiteral("payment slip"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("returned and paid"), [&j, &prompts](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Status FROM Bookings WHERE ItemCode = 'TRL1'")).toString(),
                  QStringLiteral("A"));
        // Adds up every row of this type in the database, so it equals the hire only while the
        // journey has taken a single payment.
        EXPECT_EQ(money(QStringLiteral("SELECT SUM(CashAmount) FROM TransactionHeader WHERE TransactionType = 1")), hire());
        j.screenshot(w, QStringLiteral("returned and paid"));
        j.click(w, QStringLiteral("Save"));
        j.screenshot(w, QStringLiteral("saved, to be invoiced"));
        // Two boxes are scripted for one click, in the order they appear: the question, answered
        // with Yes, then the message that the update is done.
        prompts.expectMsgBox(QStringLiteral("Update Contract invoice ?")).answer(ui::vbYes);
        prompts.expectMsgBox(QStringLiteral("Contract invoice update completed successfully."));
        j.click(w, QStringLiteral("Update"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("invoiced"), [&j](QWidget& w) {
        // Numbered by the invoice adjective and the contract's number.
        EXPECT_EQ(money(QStringLiteral("SELECT Price1 FROM TransactionHeader WHERE TransactionType = 14 AND "
                                       "DocumentNum = 'TI000001'")),
                  hire());
        j.screenshot(w, QStringLiteral("invoiced"));
        // The button has to exist in the window but may be hidden, so it is pressed only when
        // visible. Either way Close is what ends the contract window.
        if (j.find(w, QStringLiteral("btnCancel")).isVisible())
            j.click(w, QStringLiteral("Cancel"));
        j.click(w, QStringLiteral("Close"));
    });
    // The customer browser is still open beneath the contract and has to be closed before the
    // steps go on in the main window.
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customers after the contract"),
           [&j](QWidget& w) { j.click(w, QStringLiteral("Close")); });
}

// POS > Shift Cash Up: the shift total counts the invoice and its payment, the till should hold the
// payment; counted exactly, the shift is cashed up.
void queueCashierCashUp(Journey& j)
{
    j.inMain(QStringLiteral("cashier's cash-up"),
             [&j](QWidget& w) { j.toolbar(w, QStringLiteral("POS"), QStringLiteral("Shift Cash Up")); });
    j.when(QStringLiteral("frmPOSCashUp"), QStringLiteral("shift to count"), [&j](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNumberDesc"))), QStringLiteral("SFT00001"));
        // With a hire of 250.00 the shift total is 500.00, the invoice plus its payment. The
        // shortage is counted less expected: nothing is counted yet, so 0.00 - 250.00 gives
        // -250.00.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtShiftTotal"))), amount(2 * hire()));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtShortage"))), amount(-hire()));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShortageMadeOf"))),
                  QStringLiteral("Counted 0.00 less expected ") + amount(hire()));
        j.choose(j.find(w, QStringLiteral("ComboTransactionType")), QStringLiteral("All Transactions"));
        j.screenshot(w, QStringLiteral("shift to count"));
        j.click(w, QStringLiteral("Money Count"));
    });
    j.when(QStringLiteral("frmMoneyCount"), QStringLiteral("money count"), [&j](QWidget& w) {
        // The hire in 50.00 notes.
        auto& notes = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtQty2")));
        j.click(notes);
        notes.selectAll();
        // `QString::number` writes no trailing zeros, so a hire of 250 types "5" for 250 / 50. The
        // quantity is whole only while the hire is a multiple of 50; another price for the item
        // would need other notes as well.
        j.typeInto(notes, QString::number(hire() / 50));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCashAmount"))), amount(hire()));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftTotalCashAmount"))), amount(hire()));
        j.screenshot(w, QStringLiteral("counted"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmPOSCashUp"), QStringLiteral("counted"), [&j](QWidget& w) {
        // The count accepted in the money window has come back here: 250.00 counted less 250.00
        // expected leaves 0.00.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtShortage"))), amount(0));
        // One `arg` call fills both places, because it replaces every occurrence of the lowest
        // numbered marker: "Counted 250.00 less expected 250.00".
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShortageMadeOf"))),
                  QStringLiteral("Counted %1 less expected %1").arg(amount(hire())));
        j.screenshot(w, QStringLiteral("nothing short"));
        j.click(w, QStringLiteral("Cash Up"));
        // The status is read in the same step, before Close, while the window still shows the
        // shift just cashed up. The supervisor's steps need it closed.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftStatus"))), QStringLiteral("CLOSED"));
        j.screenshot(w, QStringLiteral("cashed up"));
        j.click(w, QStringLiteral("Close"));
    });
}

// The cashier logs off; the supervisor signs in and cashes the closed shift up.
void queueSupervisorCashUp(Journey& j)
{
    auto& prompts = test::prompts();
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("cashier logs off"),
           [&j](QWidget& w) { j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")}); });
    j.whenReady(QString(), QStringLiteral("signed out for the cash-up"), loginOffered,
                [&j](QWidget& w) { j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")}); });
    j.when(QStringLiteral("frmAuth"), QStringLiteral("supervisor back"), [&j](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtPassword")), QStringLiteral("sam1"));
        j.click(w, QStringLiteral("Log In"));
    });
    j.when(QStringLiteral("frmShiftReceipt"), QStringLiteral("supervisor cash-up"), [&j, &prompts](QWidget& w) {
        // The row is selected first; the total beside it and the cash-up below both concern the
        // selected shift. It must show the same doubled hire the cashier saw.
        j.clickCell(w, QStringLiteral("SFT00001"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftTotal"))), amount(2 * hire()));
        j.screenshot(w, QStringLiteral("closed shift"));
        // The cash-up asks twice, and both questions are answered with Yes, in this order.
        prompts.expectMsgBox(QStringLiteral("Batch Shift selected.Continue Cashup?")).answer(ui::vbYes);
        prompts.expectMsgBox(QStringLiteral("Continue Cashup?")).answer(ui::vbYes);
        j.click(w, QStringLiteral("Supervisor Shift Cashup"));
        // The outcome is read from the result rows, where the shift number and its result stand as
        // neighbouring cells joined by " | ". On a mismatch the whole list is printed.
        const QStringList results = j.rowsShown(w, QStringLiteral("FgImportStatus"));
        EXPECT_TRUE(results.join(u'\n').contains(QStringLiteral("SFT00001 | Successful"))) << results.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("supervisor cashed up"));
        // The first Close puts away only the results, as the window is still read afterwards; the
        // second one leaves the window and with it the supervisor's session.
        j.click(w, QStringLiteral("Close"));
        // Every shift under his cashed up, his own shift closes too.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNum"))), QString());
        j.screenshot(w, QStringLiteral("supervisor shift closed"));
        j.click(w, QStringLiteral("Close"));
    });
    // Reaching this step is itself the check: it becomes due only when the sign-in is offered
    // again.
    j.whenReady(QString(), QStringLiteral("supervisor signed out"), loginOffered,
                [&j](QWidget& w) { j.screenshot(w, QStringLiteral("signed out")); });
}

// Everything is queued first and run by `start`, so the order of the calls is the order of the
// day. The company's numbers and the branch user come before the till codes, the supervisor's
// shift takes anna in before she handles money, and her own cash-up precedes his. Moving a call
// breaks the windows and numbers the next steps expect.
TEST(Journeys, FirstHire)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("first-hire"));

    queueFirstDaySetUp(j);
    // The empty function means this journey adds nothing to the company set-up beyond the numbered
    // series.
    queueCompanySetUp(j, {});
    queueBranchUserSignIn(j);
    queueTillChargeCodes(j);
    queueSupervisorShiftWithAnna(j);
    queueFirstContract(j);
    queueCashierCashUp(j);
    queueSupervisorCashUp(j);
    // Compares what was stored once everyone has signed out, apart from what the windows showed.
    // For a hire of 250: invoice 250, shift total 500, cash 250, short or over 0, customer balance
    // 0.
    j.inMain(QStringLiteral("the day's figures"), [](QWidget&) {
        const double invoice = money(QStringLiteral("SELECT Price1 FROM TransactionHeader WHERE TransactionType = 14"));
        EXPECT_EQ(invoice, hire());
        // The shift total adds the invoice to its payment; the till held the payment alone.
        EXPECT_EQ(money(QStringLiteral("SELECT ShiftTotal FROM TransactionShift WHERE ShiftNumber = 'SFT00001'")), 2 * invoice);
        // Unlike the check after the payment, this one goes by shift and not by type, so any
        // further cash booked under the shift would show here.
        EXPECT_EQ(money(QStringLiteral("SELECT SUM(CashAmount) FROM TransactionHeader WHERE ShiftNumber = 'SFT00001'")), invoice);
        EXPECT_EQ(money(QStringLiteral("SELECT ShortOver FROM TransactionShift WHERE ShiftNumber = 'SFT00001'")), 0.0);
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'SFT00001' AND "
                                      "CashUpStatus = True")),
                  1);
        // The customer's code is looked up through the booking, so the test need not know it. The
        // balance is back to zero because the payment covers the invoice in full.
        EXPECT_EQ(money(QStringLiteral("SELECT Balance FROM CustomerAccount WHERE Code = (SELECT ClientCode FROM "
                                       "Bookings WHERE ItemCode = 'TRL1')")),
                  0.0);
    });
    // Runs the queued steps. Failed EXPECTs do not stop a step, so later checks still report; the
    // journey's own failure state is asked for separately afterwards.
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
