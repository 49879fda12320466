// A contract payment taken back at the till: the payment is taken by card through the contract's
// "Contract Payment", then reversed from the toolbar's "POS" > "Receipt Refund", the receipt picked
// from its list and accepted, with the negative receipt slip on screen and the contract's payment
// due back to what it was. The contract receipt refund window, which no command opens, is shown
// through its opener on the same contract and refunds a further receipt in cash.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "controls/ControlHelpers.h"
#include "core/modDataAccess.h"
#include "platform/system/Regional.h"
#include "pos/windows/frmPOSOverpayment.h"
#include "support/ScriptedPromptsFixture.h"

#include <QMetaObject>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// Builds the whole journey as a queue of steps, each tied to a window's object name, and runs it
// with one call to start at the end. Two shared strings carry results between steps: the amount
// due read before paying, and the receipt number read from the database after it. Later steps
// compare against those rather than fixed values, so the order of the queue matters. Checks look
// both at what the windows show and, through the count helper here, at the rows left in
// TransactionHeader.
int documents(const QString& where)
{
    return companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE ") + where).toInt32();
}

TEST(Journeys, ReceiptReversedAndRefunded)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("receipt-reversal"));
    auto& prompts = test::prompts();
    // Both strings are empty while the queue is built and are filled by steps that run later, so
    // they may be dereferenced only inside the steps. The amount is set at "payment due" and the
    // receipt number at "contract paid".
    auto due = std::make_shared<QString>();
    auto receipt = std::make_shared<QString>();

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("shift and contract"), [&](QWidget& w) {
        openAnnasShift();
        seedOnRentContract();
        j.toolbar(w, QStringLiteral("Contract - Edit"));
    });
    // The picker is dismissed without a choice, and the next step goes on in frmGroups, where Edit
    // is clicked before the Payment tab is used.
    j.when(QStringLiteral("frmSelectContract"), QStringLiteral("contract picker"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("payment due"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Edit"));
        j.clickTab(w, QStringLiteral("Payment"));
        j.click(w, QStringLiteral("Recalculate Totals"));
        *due = shownText(j.find(w, QStringLiteral("txtPaymentDue")));
        // With nothing owing, the later check for 0.00 after payment would pass without proving
        // that the payment had any effect.
        EXPECT_NE(*due, QStringLiteral("0.00"));
        j.screenshot(w, QStringLiteral("payment due"));
        j.click(w, QStringLiteral("Contract Payment"));
    });
    j.when(QStringLiteral("frmPOSDepartures"), QStringLiteral("contract payment"), [&](QWidget& w) {
        j.choose(j.find(w, QStringLiteral("cboPaymentType")), QStringLiteral("Credit Card"));
        // The payment window must propose the whole amount owing. The step types no amount itself,
        // so the zero change expected below also rests on this value.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentReceived"))), *due);
        j.typeInto(j.boxBeside(w, QStringLiteral("Credit Card Number :")), QStringLiteral("4111 0000"));
        j.choose(j.find(w, QStringLiteral("cboPrinter")), QStringLiteral("Screen Print"));
        // The message is expected before the click that raises it. Only a part of its text is
        // matched, the change of 0.00 that follows from paying exactly what was due.
        prompts.expectMsgBox(ui::TextMatch::contains(QStringLiteral(" change : 0.00")));
        j.click(w, QStringLiteral("<F2> - Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("contract payment slip"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("contract payment slip"));
        j.pressEscape(w);
    });
    // Type 1 rows are the receipts, and the query takes the one on contract 1. This has to run
    // before the further receipt is inserted near the end, because from then on two rows would fit
    // the condition.
    j.when(QStringLiteral("frmGroups"), QStringLiteral("contract paid"), [&](QWidget& w) {
        *receipt = companyValue(QStringLiteral("SELECT DocumentNum FROM TransactionHeader WHERE TransactionType = 1 "
                                               "AND GroupNum = 1"))
                       .toString();
        // The prefix matters later: the number of the negative receipt is worked out by cutting
        // off these three letters.
        EXPECT_TRUE(receipt->startsWith(QStringLiteral("REC"))) << receipt->toStdString();
        j.click(w, QStringLiteral("Recalculate Totals"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("0.00"));
        // Cancel is clicked only if the form is showing it after the recalculation, so the step
        // gets to Close in either state.
        if (j.find(w, QStringLiteral("btnCancel")).isVisible())
            j.click(w, QStringLiteral("Cancel"));
        j.click(w, QStringLiteral("Close"));
    });

    j.inMain(QStringLiteral("receipt refund"),
             [&](QWidget& w) { j.toolbar(w, QStringLiteral("POS"), QStringLiteral("Receipt Refund")); });
    j.when(QStringLiteral("frmPOSNegativeReceipts"), QStringLiteral("reversal window"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Contract/POS Payment Reversal"));
        // No receipt has been picked yet, so there is nothing to accept.
        EXPECT_FALSE(j.find(w, QStringLiteral("btnAccept")).isEnabled());
        j.screenshot(w, QStringLiteral("reversal window"));
        j.click(j.find(w, QStringLiteral("btnSearchBrowse")));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("receipts"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("receipts to choose"));
        // The number is read when the step runs, by which time "contract paid" has filled it in.
        j.clickCell(w, *receipt);
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmPOSNegativeReceipts"), QStringLiteral("receipt picked"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCustCode"))), QStringLiteral("KAYA01"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCustDesc"))), QStringLiteral("Kaya Builders"));
        const QStringList rows = j.rowsShown(w, QStringLiteral("fgTransactions"));
        // A failed ASSERT returns from this step's lambda only, not from the test. It protects the
        // rows[0] access below and also skips the Accept click when the list is not the single
        // receipt expected.
        ASSERT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
        EXPECT_TRUE(rows[0].contains(*receipt)) << rows[0].toStdString();
        // The reversal covers the full payment, so it equals the amount first read as due.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentReversalAmount"))), *due);
        j.choose(j.find(w, QStringLiteral("cboPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("receipt picked"));
        // Both messages are lined up before Accept, in the order they appear: the question,
        // answered with Yes, and then the confirmation.
        prompts.expectMsgBox(QStringLiteral("Would you like to proceed with the processing?")).answer(ui::vbYes);
        prompts.expectMsgBox(QStringLiteral("Payment Reversal Created Successfully.")).withTitle(QStringLiteral("Successful"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("negative receipt slip"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("negative receipt slip"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmPOSNegativeReceipts"), QStringLiteral("reversed"), [&](QWidget& w) {
        // The negative receipt keeps the five digits of the original under another prefix, so
        // REC00012 would give NEC00012.
        const QString negative = QStringLiteral("NEC") + receipt->mid(3, 5);
        // The reversal is a new document of type 10 on the same contract; the original receipt row
        // stays in the table.
        EXPECT_EQ(documents(QStringLiteral("TransactionType = 10 AND DocumentNum = '") + negative +
                            QStringLiteral("' AND GroupNum = 1")),
                  1);
        // The original receipt is marked with LinkTrans -1. The count is not narrowed to one
        // contract or number, so it relies on no other type 1 row carrying that mark.
        EXPECT_EQ(documents(QStringLiteral("TransactionType = 1 AND LinkTrans = -1")), 1);
        // After a reversal the window stays open but is emptied, with neither the receipt number
        // nor its row left behind.
        EXPECT_TRUE(shownText(j.find(w, QStringLiteral("txtTrnNum"))).isEmpty());
        EXPECT_TRUE(j.rowsShown(w, QStringLiteral("fgTransactions")).isEmpty());
        j.screenshot(w, QStringLiteral("reversed"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("contract again"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Contract - Edit")); });
    j.when(QStringLiteral("frmSelectContract"), QStringLiteral("contract picker again"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("payment due again"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Edit"));
        j.clickTab(w, QStringLiteral("Payment"));
        j.click(w, QStringLiteral("Recalculate Totals"));
        // Recalculating must bring back the very amount read before the payment, which shows that
        // the reversed receipt no longer counts towards the contract.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), *due);
        j.screenshot(w, QStringLiteral("payment due again"));
        if (j.find(w, QStringLiteral("btnCancel")).isVisible())
            j.click(w, QStringLiteral("Cancel"));
        j.click(w, QStringLiteral("Close"));
    });

    // A further receipt on the contract, refunded through the window a caller opens.
    j.inMain(QStringLiteral("refund opened"), [&](QWidget&) {
        // The receipt is written straight to the table, with 120 as price, cash amount and split
        // total alike. GroupNum 1 puts it on the contract used above, and LinkTrans 0 keeps it
        // apart from the reversed receipt, which has -1. Both placeholders take today's date.
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (TransactionType, DocumentNum, CustCode, Price1, "
                                         "CashAmount, BookingNum, GroupNum, LinkTrans, SplitReceiptTotal, "
                                         "IsSplitPayment, CBEntryType, PaymentType, ShiftNumber, PaymentDate, CreationTimeStamp) VALUES "
                                         "(1, 'REC09001', 'KAYA01', 120, 120, 2, 1, 0, 120, True, 0, 0, 'SFT00001', ?, ?)"),
                          {Variant(DateTime::fromDate(clock::today())), Variant(DateTime::fromDate(clock::today()))});
        // The queued call lets this step return first, and the opener then runs from the event
        // loop. Called directly, it would hold the step until it returned, while the next steps
        // still have to work in the windows it brings up. The 1 is the contract number.
        QMetaObject::invokeMethod(
            ProgramMainWindow(), [] { ShowContractReceiptRefund(ProgramMainWindow(), 1); }, Qt::QueuedConnection);
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("contract receipts"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("contract receipts"));
        j.clickCell(w, QStringLiteral("REC09001"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmPOSOverpayment"), QStringLiteral("refund window"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Contract Refund to Unallocated"));
        // The receipt was already chosen in the list that came up first, so browsing for another
        // is switched off here.
        EXPECT_FALSE(j.find(w, QStringLiteral("btnSearchBrowse")).isEnabled());
        // This is the 120 inserted above, shown with two decimals.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentReversalAmount"))), QStringLiteral("120.00"));
        j.choose(j.find(w, QStringLiteral("cboPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("refund window"));
        prompts.expectMsgBox(QStringLiteral("Would you like to proceed with the processing?")).answer(ui::vbYes);
        prompts.expectMsgBox(QStringLiteral("Payment Reversal Created Successfully.")).withTitle(QStringLiteral("Successful"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("refund slip"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("refund slip"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmPOSOverpayment"), QStringLiteral("refunded"), [&](QWidget& w) {
        // This window stores its refund as type 18 with the amount negated, 120 becoming -120,
        // where the reversal window wrote a type 10 document with a NEC number.
        EXPECT_EQ(documents(QStringLiteral("TransactionType = 18 AND DocumentNum = 'PRN00001' AND Price1 = -120")), 1);
        j.screenshot(w, QStringLiteral("refunded"));
        j.click(w, QStringLiteral("Close"));
    });
    // The step does nothing itself; it closes the queue on the main window, after the refund
    // window has been told to close.
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    // The steps hold references to the locals above, so the queue has to be run before this
    // function returns.
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
