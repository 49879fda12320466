// A deposit taken on a hire contract and refunded, as the counter drives it: the deposit is
// raised on the contract's deposit tab and paid in the till window the contract opens, the rest
// of the account settled by card in the contract payment window, and the deposit paid back in
// total by the administrator in cash, chosen in the refund tender dialog, with each slip on
// screen. The toolbar opens both till windows too.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/AccountingObjects.h"
#include "core/BranchDetails.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// Reads the dynamic Qt property "filled" of the named shape, the sign the deposit tab gives for
// raised, paid and refunded. A widget without that property yields an invalid QVariant, which
// toBool() turns into false, so a shape never set reads the same as an empty one.
bool filled(Journey& j, QWidget& w, const QString& marker) { return j.find(w, marker).property("filled").toBool(); }

// Queues the whole counter story as steps, each tied to the window it waits for, and runs none of
// them until program.start(j) at the end. The steps share the company database and the contract
// seeded in the first main-window step, so their order matters: raise 250, pay it in cash, settle
// 450 by card, then pay the 250 back. After each money step the check is made twice, in the stored
// TransactionHeader row and in what the contract window shows.
TEST(Journeys, ContractDepositTakenAndRefunded)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("contract-money"));
    // Held by reference because later steps announce the message boxes they are about to cause.
    auto& prompts = test::prompts();

    queueFirstDaySetUp(j);
    // The contract's customer is an account customer: the company allows deposits on those.
    queueCompanySetUp(j, [&](QWidget&, const CompanyControl& reach) {
        j.click(reach(QStringLiteral("chkAllowCorporateCustDep")));
    });
    // Queued after the company set-up, so the deposit setting is already changed when the branch
    // user signs in.
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("shift and contract"), [&](QWidget& w) {
        // INSERT ... SELECT takes the UserId from the Users row, so the shift belongs to whatever
        // id that user was given; with no such user it would insert nothing and raise no SQL
        // error.
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionShift (ShiftNumber, UserId, Status) SELECT 'SFT00001', "
                                         "UserId, True FROM Users WHERE UserName = 'anna'"));
        // Anna runs the branch: an administrator, who may pay a deposit back.
        ExecuteCompanySql(QStringLiteral("UPDATE Users SET Profile = 0 WHERE UserName = 'anna'"));
        // The UPDATE changes only the stored row. The object of the user already signed in is set
        // to the same profile, so that the running program and the database agree.
        CurrentUser()->setProfile(QStringLiteral("0"));
        seedOnRentContract();
        // Account payments are posted under cash-book entry types: cash 1, card 2.
        ExecuteCompanySql(QStringLiteral("DELETE FROM CashbookEntryType"));
        // The table is emptied first, so these two rows are the only entry types. Their numbers
        // must match the CBETCash and CBETCreditCard values set below: the refund is later
        // expected to show entry type 1 with the description "Cash Takings".
        ExecuteCompanySql(QStringLiteral("INSERT INTO CashbookEntryType (EntryType, Description, DC, CBAcc) VALUES "
                                         "(1, 'Cash Takings', 'D', '8400001'), (2, 'Card Takings', 'D', '8400002')"));
        CurrentBranchDetails().CBETCash = 1;
        CurrentBranchDetails().CBETCreditCard = 2;
        // The parameter object may not exist yet at this point; it is created only when missing,
        // because the setter below dereferences it, and an existing one keeps its other settings.
        if (!PastelParameters())
            PastelParameters() = std::make_unique<clsPastelParameter>();
        PastelParameters()->setUseCBAccPayments(true);
        j.toolbar(w, QStringLiteral("Contract - Edit"));
    });
    j.when(QStringLiteral("frmSelectContract"), QStringLiteral("contract picker"), [&](QWidget& w) {
        // Nothing is picked: the contract window then opens on the branch's last contract, here
        // the seeded one, which the till windows show as number 1.
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("deposit raised"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Edit"));
        j.clickTab(w, QStringLiteral("Deposits"));
        // Checked before the click as well as after it, so that the filled shape further down is
        // proved to come from raising the deposit and not from the seeded data.
        EXPECT_FALSE(filled(j, w, QStringLiteral("shpDepositRaised")));
        j.screenshot(w, QStringLiteral("nothing raised"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Deposit Amount :")), QStringLiteral("250"));
        j.click(j.find(w, QStringLiteral("btnDepRaise")));
        EXPECT_TRUE(filled(j, w, QStringLiteral("shpDepositRaised")));
        // The deposit row hangs on reservation 2, while the contract itself is group 1; the same
        // pair comes back as BookingNum = 2 and GroupNum = 1 once the deposit is paid.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Deposits WHERE ResNum = 2 AND Raised = True AND "
                                              "Amount = 250"))
                      .toInt32(),
                  1);
        j.screenshot(w, QStringLiteral("raised"));

        // The deposit is paid at the till, in the window the contract opens for it.
        j.click(w, QStringLiteral("Pay Deposit"));
    });
    j.when(QStringLiteral("frmPOSDeposits"), QStringLiteral("deposit at the till"), [&](QWidget& w) {
        // Opened from the contract, the window must arrive already loaded with its number,
        // customer and the 250.00 raised. Opened from the toolbar near the end of the test, the
        // same box is empty.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtSearchNumber1"))), QStringLiteral("1"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCustomerDescription2"))), QStringLiteral("KAYA01 - Kaya Builders"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtRaised"))), QStringLiteral("250.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("250.00"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Payment Received :")), QStringLiteral("250"));
        j.choose(j.find(w, QStringLiteral("cboPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("deposit window"));
        j.click(w, QStringLiteral("<F2> - Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("deposit slip"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("deposit slip"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("deposit paid"), [&](QWidget& w) {
        // Counting with every condition in the WHERE clause and expecting exactly 1 catches both a
        // missing row and a deposit posted twice.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 3 AND "
                                              "Price1 = 250 AND CashAmount = 250 AND GroupNum = 1 AND BookingNum = 2"))
                      .toInt32(),
                  1);
        j.clickTab(w, QStringLiteral("Deposits"));
        EXPECT_TRUE(filled(j, w, QStringLiteral("shpDepositPaid")));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtDepPaidAmount"))), QStringLiteral("250.00"));
        // Nothing has been refunded yet: this box shows the amount that can be paid back, so it
        // equals the 250.00 just paid.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtDepRefundAmount"))), QStringLiteral("250.00"));
        j.screenshot(w, QStringLiteral("paid"));

        j.clickTab(w, QStringLiteral("Payment"));
        j.click(w, QStringLiteral("Recalculate Totals"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("450.00"));
        j.screenshot(w, QStringLiteral("payment tab"));
        j.click(w, QStringLiteral("Contract Payment"));
    });
    j.when(QStringLiteral("frmPOSDepartures"), QStringLiteral("contract payment at the till"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtSearchNumber"))), QStringLiteral("1"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtSearchDescription"))), QStringLiteral("KAYA01 - Kaya Builders"));
        const QStringList account = j.rowsShown(w, QStringLiteral("lvAccountView"));
        EXPECT_TRUE(account.join(u'\n').contains(QStringLiteral("TRL1"))) << account.join(u'\n').toStdString();
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("450.00"));
        j.choose(j.find(w, QStringLiteral("cboPaymentType")), QStringLiteral("Credit Card"));
        // No amount is typed in this window: once the card is chosen, the received box must
        // already hold the full 450.00 due.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentReceived"))), QStringLiteral("450.00"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Credit Card Number :")), QStringLiteral("4111 0000"));
        j.choose(j.find(w, QStringLiteral("cboPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("contract payment window"));
        // The box has to be expected before the click that raises it. Only part of its text is
        // matched; 450 received against 450 due leaves a change of 0.00.
        prompts.expectMsgBox(ui::TextMatch::contains(QStringLiteral(" change : 0.00")));
        j.click(w, QStringLiteral("<F2> - Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("contract payment slip"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("contract payment slip"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("contract paid"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 1 AND "
                                              "Price1 = 450 AND CreditCardAmount = 450 AND GroupNum = 1"))
                      .toInt32(),
                  1);
        j.click(w, QStringLiteral("Recalculate Totals"));
        // The 450.00 due earlier less the 450 paid by card. The deposit is still held at this
        // point and is paid back separately below.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("0.00"));
        j.screenshot(w, QStringLiteral("payment tab paid"));

        // The refund asks how it is paid out: cash.
        j.clickTab(w, QStringLiteral("Deposits"));
        // Both questions are queued in the order they are asked, ahead of the single click that
        // leads to them; a Yes to each is what lets the tender dialog of the next step open.
        prompts.expectMsgBox(QStringLiteral("Pay Out the Deposit in total?")).answer(ui::vbYes);
        prompts.expectMsgBox(QStringLiteral("The Deposit Payout can not be reversed. Are you sure?")).answer(ui::vbYes);
        j.click(j.find(w, QStringLiteral("btnDepRefund")));
    });
    j.when(QStringLiteral("frmSelectCashbook"), QStringLiteral("refund tender"), [&](QWidget& w) {
        // Offered as the deposit was paid: cash under its entry type.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("-250.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboPaymentType"))), QStringLiteral("Cash"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCBET"))), QStringLiteral("1"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCBDescription"))), QStringLiteral("Cash Takings"));
        j.screenshot(w, QStringLiteral("refund tender"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("refund slip"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("refund slip"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("deposit refunded"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 6 AND "
                                              "Price1 = -250 AND GroupNum = 1 AND CBEntryType = 1"))
                      .toInt32(),
                  1);
        EXPECT_TRUE(filled(j, w, QStringLiteral("shpDepositRefund")));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblRJrnlDesc2"))),
                  QStringLiteral("8410 (Daily Takings Control Account)"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblRJrnlAmount2"))), QStringLiteral("250.00"));
        j.screenshot(w, QStringLiteral("refunded"));
        // Cancel is clicked only while it is showing, so the step can go on to Close whether or
        // not the window still offers it.
        if (j.find(w, QStringLiteral("btnCancel")).isVisible())
            j.click(w, QStringLiteral("Cancel"));
        j.click(w, QStringLiteral("Close"));
    });
    // The toolbar opens the same till windows, empty until a contract is picked.
    j.inMain(QStringLiteral("toolbar deposits"),
             [&](QWidget& w) { j.toolbar(w, QStringLiteral("POS"), QStringLiteral("Deposits")); });
    j.when(QStringLiteral("frmPOSDeposits"), QStringLiteral("deposits from the toolbar"), [&](QWidget& w) {
        EXPECT_TRUE(shownText(j.find(w, QStringLiteral("txtSearchNumber1"))).isEmpty());
        // With no contract loaded there is nothing to post, so Accept must stay disabled.
        EXPECT_FALSE(j.find(w, QStringLiteral("btnAccept")).isEnabled());
        j.screenshot(w, QStringLiteral("deposits from the toolbar"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("toolbar payments"),
             [&](QWidget& w) { j.toolbar(w, QStringLiteral("POS"), QStringLiteral("Payments")); });
    j.when(QStringLiteral("frmPOSDepartures"), QStringLiteral("payments from the toolbar"), [&](QWidget& w) {
        EXPECT_TRUE(shownText(j.find(w, QStringLiteral("txtSearchNumber"))).isEmpty());
        EXPECT_FALSE(j.find(w, QStringLiteral("btnAccept")).isEnabled());
        j.screenshot(w, QStringLiteral("payments from the toolbar"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    // The queued steps run inside this call. They capture the locals of the test by reference,
    // which is sound because the test's scope outlives the call, and failed() has something to
    // report only after it returns.
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
