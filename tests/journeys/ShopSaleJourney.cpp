// The shop counter: anna signs in with her till shift open and opens the sale window from the
// toolbar's "POS". The delivery charge is found by its code and by the start of its description,
// taken twice at 15 % off, paid with 200.00 cash and accepted: the till slip is shown on screen
// and the sale is a money document of the receipt series. Then a second sale goes on account to
// a seeded account customer picked in the customer browser, with its two slips. The customer
// pays 100.00 of that invoice at the counter through "Account Payments", and the POS preferences
// keep an option ticked. Last the toolbar's "POS" > "POS Credit Note from Invoice" credits that
// invoice by quantity (a cash sale carries no customer, so no credit note can find it): Accept
// shows the credit-note slip and raises the invoice's credited amount; once the customer is an
// account customer the same invoice, paid in part, is refused with the page of its receipts.
// Money then leaves the till through "POS" > "Payouts Supplier / Credit Notes": a refund of one
// pay-out charge to the cash-sales account and a payment on account to the first day's supplier
// picked from the supplier list, each with its slip; and the credit note is paid out in part
// through the credit-note pay-out window, its slip shown.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/windows/MainWindowTargets.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTreeWidget>

#include <memory>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// The charge sold at the counter, the options of the till, and an account customer.
void seedShop()
{
    // The delivery charge itself comes from the first day's set-up; these flags mark it as an item
    // for the till and the shop.
    ExecuteCompanySql(QStringLiteral("UPDATE Rates SET POSItem = True, ShopItem = True WHERE Code = 'DEL'"));
    // A ceiling of 20 % leaves room for the 15 % discount typed in the first sale. The rate codes
    // for late returns, replacement, repair and hygiene service all point to DEL, the one charge
    // this seeding works with.
    ExecuteCompanySql(QStringLiteral("UPDATE POSParameter SET Discount = True, MaxDiscountPerc = 20, "
                                     "POSToSlipPrinter = True, LateReturnRateCode = 'DEL', ReplacementRateCode = 'DEL', "
                                     "RepairRateCode = 'DEL', HygieneServiceRateCode = 'DEL'"));
    // The UPDATE went to the table by SQL, so the till's options are renewed before the sale
    // window relies on them.
    RenewPOSParameter();
    ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, Address1, CreditLimit) VALUES "
                                     "('KAYA01', 'Kaya Builders', '4 Loop Road', 0)"));
    // Starts the account at 0, so the balance after the account sale must be exactly the 115.00 of
    // that sale.
    ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerAccount (Code, Balance) VALUES ('KAYA01', 0)"));
    // Fixes the next numbers, because later steps look documents up by them: the account sale
    // becomes INV000010 and its credit note CN000001.
    ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET NextCustInvNum = 'INV000010', NextCNNum = 'CN000001'"));
    // Must follow the UPDATE above, so that the parameters in memory carry the new numbers.
    Parameters()->Refresh();
}

// The quantity frame after the forward button: the quantity and the line discount typed.
void queueQuantity(Journey& j, const QString& what, const QString& qty, const QString& discount)
{
    // The texts are captured by value: the callers pass temporaries that are gone by the time the
    // step runs. The journey is captured by reference, since it belongs to the test and lives
    // until the run is over.
    j.when(QStringLiteral("frmPOSSales"), what, [&j, qty, discount, what](QWidget& w) {
        auto& quantity = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtItemQty")));
        // The field may already hold a quantity; with its text selected, the typed one replaces
        // it. The discount below is handled the same way.
        quantity.selectAll();
        j.typeInto(quantity, qty);
        auto& lineDiscount = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtItemDiscount")));
        lineDiscount.selectAll();
        j.typeInto(lineDiscount, discount);
        j.screenshot(w, what);
        j.click(j.find(w, QStringLiteral("btnQtyAccept")));
    });
}

// "Account Payments": Kaya Builders chosen in the browser pays 100.00 cash of the invoice of the
// account sale, allocated automatically; the receipt slip on screen, the invoice's outstanding
// amount lowered.
void queueAccountReceipt(Journey& j)
{
    // This customer is added just before the window opens and gets no documents, which gives the
    // payment window an empty case to show.
    j.inMain(QStringLiteral("account payments"), [&j](QWidget& w) {
        ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, CreditLimit) VALUES "
                                         "('ORT01', 'Orange River Tours', 0)"));
        j.toolbar(w, QStringLiteral("POS"), QStringLiteral("Account Payments"));
    });
    // A customer without a document first: nothing is listed, not even an undated row.
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer without documents"), [&j](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("Orange"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Orange River Tours"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmPOSSplitPayments"), QStringLiteral("nothing to pay"), [&j](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCustomerDescription"))),
                  QStringLiteral("ORT01 - Orange River Tours"));
        // The first row's labels must be blank, the date included: a missing date must not be
        // shown as some default date.
        for (const char* name : {"lblNbr_0", "lblContract_0", "lblDateEnd_0"})
            EXPECT_EQ(shownText(j.find(w, QString::fromLatin1(name))), QString()) << name;
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("0.00"));
        j.screenshot(w, QStringLiteral("nothing to pay"));
        // Cancelling leads back to the customer browser, which is why the next step waits for that
        // window again without a new toolbar click.
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("paying customer"), [&j](QWidget& w) {
        // The payment only picks a customer: adding and editing are not offered here.
        EXPECT_FALSE(j.find(w, QStringLiteral("btnAddNew")).isEnabled());
        searchCustomers(j, w, QStringLiteral("Ka"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Kaya Builders"));
        // Checked after a row has been chosen, when there is a customer that could be edited; the
        // button has to stay disabled even then.
        EXPECT_FALSE(j.find(w, QStringLiteral("btnEdit")).isEnabled());
        j.screenshot(w, QStringLiteral("paying customer chosen"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    // The invoice is still fully open at 115.00. Receiving 100.00 and allocating it automatically
    // puts the whole amount on this single invoice: 115.00 - 100.00 leaves a balance of 15.00, and
    // 0.00 of the payment remains to be allocated.
    j.when(QStringLiteral("frmPOSSplitPayments"), QStringLiteral("receipt window"), [&j](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCustomerDescription"))),
                  QStringLiteral("KAYA01 - Kaya Builders"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblContract_0"))), QStringLiteral("INV000010"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblDue_0"))), QStringLiteral("115.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("115.00"));
        j.screenshot(w, QStringLiteral("receipt window"));
        auto& received = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtPaymentReceived")));
        // The click comes before selectAll, because clicking into a line edit sets the cursor and
        // would drop a selection made earlier.
        j.click(received);
        received.selectAll();
        j.typeInto(received, QStringLiteral("100"));
        j.click(w, QStringLiteral("Auto Allocate"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtAllocation_0"))), QStringLiteral("100.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblBalance_0"))), QStringLiteral("15.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentRemain"))), QStringLiteral("0.00"));
        j.choose(j.find(w, QStringLiteral("cboPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("receipt allocated"));
        // The answer is registered before the click that raises the question, since the box
        // appears while "Accept" is being handled.
        test::prompts().expectMsgBox(QStringLiteral("Would you like to proceed with the processing?")).answer(ui::vbYes);
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("receipt slip"), [&j](QWidget& w) {
        j.screenshot(w, QStringLiteral("receipt slip"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("receipt saved"), [&j](QWidget& w) {
        // PaymentType 1 picks out the account sale. Its outstanding amount must have dropped in
        // the table too, not just on screen: 115 - 100 = 15.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Outstanding FROM TransactionHeader WHERE InvoiceNum = 'INV000010' "
                                              "AND PaymentType = 1"))
                      .toDouble(),
                  15.0);
        // The receipt is a document of its own. It shares the REC prefix with the cash sale, so
        // TransactionType 2 and the customer code tell the two apart.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 2 AND "
                                              "CustCode = 'KAYA01' AND DocumentNum LIKE 'REC%' AND Price1 = 100"))
                      .toInt32(),
                  1);
        // The browser is back after the receipt, as it was after the cancelled payment; Escape
        // closes it so that the journey can return to the main window.
        j.pressEscape(w);
    });
}

// The credit note against the account sale, then its refusal once the customer is an account
// customer.
void queueCreditNote(Journey& j)
{
    // Held jointly by the document opener and the steps, since this function returns before any of
    // them runs.
    auto pages = std::make_shared<QStringList>();
    // A reference to the object that test::prompts() hands out, not a local copy, so the steps can
    // still use it after this function has returned.
    auto& prompts = test::prompts();
    j.inMain(QStringLiteral("credit note from invoice"), [&j, pages](QWidget& w) {
        // Installed before the window opens and left in place through both attempts, so it records
        // whatever documents the whole credit-note sequence sends out.
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
        j.toolbar(w, QStringLiteral("POS"), QStringLiteral("POS Credit Note from Invoice"));
    });
    j.when(QStringLiteral("frmPOSCreditNote"), QStringLiteral("credit note window"),
           [&j](QWidget& w) { j.click(w, QStringLiteral("Select Customer")); });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer to credit"), [&j](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("Ka"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Kaya Builders"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    // The picker window frmSelectAgent serves for choosing documents: invoices here, credit notes
    // in the pay-out further down.
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("invoice to credit"), [&j](QWidget& w) {
        j.screenshot(w, QStringLiteral("invoice to credit"));
        j.clickCell(w, QStringLiteral("INV000010"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmPOSCreditNote"), QStringLiteral("invoice loaded"), [&j, &prompts](QWidget& w) {
        // The caption is letter-spaced, so the expected text needs the same blanks between its
        // letters.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblItemDescription"))), QStringLiteral("I N V O I C E - INV000010"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lbRateCode_0"))), QStringLiteral("DEL"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblTotalReceived"))), QStringLiteral("100.00"));
        auto& qty = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtAllocationQty_0")));
        j.click(qty);
        qty.selectAll();
        // Crediting a quantity of 1 yields the full 115.00 of the line. Of the invoice 15.00 was
        // still unpaid, so 115.00 - 15.00 = 100.00 is due back, which is just what the customer
        // had paid. The window shows this refund as a negative amount.
        j.typeInto(qty, QStringLiteral("1"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtAllocation_0"))), QStringLiteral("115.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCNIncl"))), QStringLiteral("115.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblRefundH"))), QStringLiteral("Cash Refund Due"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblRefund"))), QStringLiteral("-100.00"));
        j.choose(j.find(w, QStringLiteral("cboPOSPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("credit note ready"));
        prompts.expectMsgBox(QStringLiteral("Would you like to proceed with the Credit Note processing?"))
            .answer(ui::vbYes);
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("credit note slip"), [&j](QWidget& w) {
        j.screenshot(w, QStringLiteral("credit note slip"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmPOSCreditNote"), QStringLiteral("credit note saved"), [&j, &prompts](QWidget& w) {
        // The invoice is matched with TransactionType 0 and must now carry the credited 115
        // itself, beside the separate row written for the credit note.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT CreditNoteAmount FROM TransactionHeader WHERE InvoiceNum = "
                                              "'INV000010' AND TransactionType = 0"))
                      .toDouble(),
                  115.0);
        // The credit note keeps a negative price but a positive outstanding amount: 115 can still
        // be paid out against it. The pay-out at the end of queuePayouts draws on this figure.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 7 AND "
                                              "CustCode = 'KAYA01' AND Price1 = -115 AND Outstanding = 115"))
                      .toInt32(),
                  1);
        // Once saved, "Accept" is disabled, so the same credit note can't be posted a second time.
        EXPECT_FALSE(j.find(w, QStringLiteral("btnAccept")).isEnabled());
        j.screenshot(w, QStringLiteral("credit note saved"));
        // The flag is changed only after the first credit note has been saved, because the same
        // invoice was accepted without it and must be refused with it. It stays set for the rest
        // of the journey.
        ExecuteCompanySql(QStringLiteral("UPDATE CustomerMaster SET IsCorporateCustomer = True WHERE Number = 'KAYA01'"));
        j.click(j.find(w, QStringLiteral("btnNew")));
        // Matches a part of the message, not the full text. It is registered here although the box
        // belongs to the invoice picked in the next step, so it is waiting when the refusal comes.
        prompts.expectMsgBox(ui::TextMatch::contains(QStringLiteral("Payment/s received for this Invoice.")))
            .answer(ui::vbOK);
        // After "New" the invoice is picked directly, without choosing the customer again: the
        // next window is the document picker and not the customer browser.
        j.click(w, QStringLiteral("Select Invoice"));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("invoice again"), [&j](QWidget& w) {
        j.clickCell(w, QStringLiteral("INV000010"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmPOSCreditNote"), QStringLiteral("account invoice refused"), [&j, pages](QWidget& w) {
        EXPECT_FALSE(j.find(w, QStringLiteral("btnAccept")).isEnabled());
        EXPECT_TRUE(shownText(j.find(w, QStringLiteral("lblCustomerDescription"))).startsWith(QStringLiteral("A C C O U N T")));
        j.screenshot(w, QStringLiteral("account invoice refused"));
        // Exactly one page: the first credit note went to the on-screen slip viewer and sent
        // nothing to the opener, so the page recorded here is the refusal's list of receipts. The
        // assertion also protects first() below.
        ASSERT_EQ(pages->size(), 1);
        EXPECT_TRUE(pages->first().contains(QStringLiteral("<td>INV000010</td>")));
        // Renders the recorded page for the picture; closing the credit-note window doesn't depend
        // on it.
        QTextBrowser browser;
        browser.setObjectName(QStringLiteral("TempReport"));
        browser.resize(900, 500);
        browser.setHtml(pages->first());
        j.screenshot(browser, QStringLiteral("linked receipts"));
        j.click(w, QStringLiteral("Cancel"));
    });
    // Removes the recorder, so documents opened by later steps no longer go to this list.
    j.inMain(QStringLiteral("credit notes done"), [](QWidget&) { setDocumentOpener(nullptr); });
}

// A slip on screen, pictured and closed.
void queueSlipShown(Journey& j, const QString& what)
{
    // Queued directly after the step that accepts a document with "Screen Print" chosen, because
    // the viewer comes up next and has to be closed before the till's window can go on. The name
    // is captured by value, as it outlives the caller's temporary.
    j.when(QStringLiteral("frmCRViewer"), what, [&j, what](QWidget& w) {
        j.screenshot(w, what);
        j.pressEscape(w);
    });
}

// The pay-out charge moved in through the quantity prompt with its proposed quantity of 1.
void queuePayoutLine(Journey& j, const QString& what)
{
    // The filter is switched first so that the REFUND charge, seeded as a pay-out item, can be
    // found in the list. The select button then brings up the quantity prompt handled by the next
    // step.
    j.when(QStringLiteral("frmPOSPayouts"), what, [&j](QWidget& w) {
        j.choose(j.find(w, QStringLiteral("cboFilter")), QStringLiteral("Payout Items"));
        j.clickCell(w, QStringLiteral("REFUND"));
        j.click(j.find(w, QStringLiteral("btnSelect")));
    });
    j.when(QStringLiteral("frmInput"), what + QStringLiteral(" quantity"), [&j, what](QWidget& w) {
        // The prompt's own proposal is accepted untouched, so the line comes to 1 x 115.00.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtInput"))), QStringLiteral("1"));
        j.screenshot(w, what + QStringLiteral(" quantity"));
        j.click(w, QStringLiteral("Accept"));
    });
}

// "Payouts Supplier / Credit Notes": a cash refund to the cash-sales account, then a supplier paid
// on account; both slips on screen.
void queuePayouts(Journey& j)
{
    auto& prompts = test::prompts();
    j.inMain(QStringLiteral("payouts"), [&j](QWidget& w) {
        // The charge is marked as a pay-out item and not as an ordinary one, and its rate of 115
        // is the amount expected in both pay-outs.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, Item, "
                                         "PayoutItem, Blocked) VALUES ('REFUND', 'Goodwill refund', True, 1, 115, "
                                         "False, True, False)"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, CreditLimit) VALUES "
                                         "('CASH01', 'Cash Sales', 0)"));
        // Fixes the supplier document number that the supplier payment is looked up by afterwards;
        // the refresh below makes it known to the running program.
        ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET NextSuppInvNum = 'SI000001'"));
        Parameters()->Refresh();
        // PastelParameters() gives access to the owning pointer itself, which may still be empty
        // at this point. An object is created in that case; one that already exists is kept, with
        // just the two accounts changed.
        if (!PastelParameters())
            PastelParameters() = std::make_unique<clsPastelParameter>();
        // Both accounts are set in memory and must be there before the window opens: it starts
        // with the purchase account MNT01, and the "Cash Sales Account" button is to switch to
        // CASH01.
        PastelParameters()->setCashSalesAcc(QStringLiteral("CASH01"));
        PastelParameters()->setCashPurchaseAcc(QStringLiteral("MNT01"));
        j.toolbar(w, QStringLiteral("POS"), QStringLiteral("Payouts Supplier / Credit Notes"));
    });
    j.when(QStringLiteral("frmPOSPayouts"), QStringLiteral("payout window"), [&j](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCashSearchCode"))), QStringLiteral("MNT01"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboPaymentType"))), QStringLiteral("Supplier Cash"));
        j.screenshot(w, QStringLiteral("payout window"));
        j.click(w, QStringLiteral("Cash Sales Account"));
        // The button changes the payment type along with the account, from "Supplier Cash" to
        // "Cash"; the refund is stored under that type.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboPaymentType"))), QStringLiteral("Cash"));
    });
    queuePayoutLine(j, QStringLiteral("refund line"));
    j.when(QStringLiteral("frmPOSPayouts"), QStringLiteral("refund ready"), [&j](QWidget& w) {
        // value(0) gives an empty string for an empty list, so a missing line shows up as a failed
        // comparison and not as an invalid access. The section keeps the first four columns and
        // leaves the others out of the check.
        EXPECT_EQ(j.rowsShown(w, QStringLiteral("lvSelectedItems")).value(0).section(QStringLiteral(" | "), 0, 3),
                  QStringLiteral("X 1 | REFUND | Goodwill refund | 115.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPayoutAmount"))), QStringLiteral("115.00"));
        j.choose(j.find(w, QStringLiteral("cboPOSPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("refund ready"));
        j.click(w, QStringLiteral("Accept"));
    });
    queueSlipShown(j, QStringLiteral("refund slip"));
    j.when(QStringLiteral("frmPOSPayouts"), QStringLiteral("refund saved"), [&j](QWidget& w) {
        // The refund is stored with TransactionType 7, as the credit note was, so the cash-sales
        // customer and the number PAO00001 identify it. The amount is negative because money
        // leaves the till, and it is booked to anna's open shift.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 7 AND "
                                              "PaymentType = 0 AND CustCode = 'CASH01' AND DocumentNum = 'PAO00001' "
                                              "AND Price1 = -115 AND ShiftNumber = 'SFT00001'"))
                      .toInt32(),
                  1);
        EXPECT_FALSE(j.find(w, QStringLiteral("btnAccept")).isEnabled());
        j.screenshot(w, QStringLiteral("refund saved"));
        // The same window is reused: "New" starts a fresh pay-out after the saved one, then the
        // supplier side is chosen and its browse button opens the supplier list for the next step.
        j.click(w, QStringLiteral("New"));
        j.click(w, QStringLiteral("Supplier (Account)"));
        j.click(j.find(w, QStringLiteral("btnAccSuppBrowse")));
    });
    j.when(QStringLiteral("frmSuppliers"), QStringLiteral("supplier to pay"), [&j](QWidget& w) {
        j.clickCell(w, QStringLiteral("MNT01"));
        j.click(w, QStringLiteral("Select"));
    });
    queuePayoutLine(j, QStringLiteral("supplier line"));
    j.when(QStringLiteral("frmPOSPayouts"), QStringLiteral("supplier payout ready"), [&j](QWidget& w) {
        // Choosing MNT01 in the list must bring its name along, and the payment type must now be
        // the account one, not the "Supplier Cash" the window opened with.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtAccSuppDesc"))), QStringLiteral("Cape Trailer Repairs"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboPaymentType"))), QStringLiteral("Supplier Acc"));
        j.choose(j.find(w, QStringLiteral("cboPOSPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("supplier payout ready"));
        j.click(w, QStringLiteral("Accept"));
    });
    queueSlipShown(j, QStringLiteral("supplier slip"));
    j.when(QStringLiteral("frmPOSPayouts"), QStringLiteral("supplier paid"), [&j](QWidget& w) {
        // Here the supplier code takes the customer's place. SI000001 is the number fixed at the
        // start of the pay-outs, and PaymentType 8 sets this row apart from the cash refund.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 7 AND "
                                              "PaymentType = 8 AND SuppCode = 'MNT01' AND InvoiceNum = 'SI000001' AND "
                                              "DocumentNum = 'SDN00001'"))
                      .toInt32(),
                  1);
        // The pay-out window is closed first, since the next step needs the main window.
        j.click(w, QStringLiteral("Close"));
    });

    // The credit note of the account invoice, paid out in part.
    j.inMain(QStringLiteral("credit note payout"), [](QWidget&) { mainWindowTargets().posCreditNotePayOut(); });
    // The pay-out asks for the customer and then for the credit note, through the same two pickers
    // that the credit note itself used.
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("credit note customer"), [&j](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("Ka"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Kaya Builders"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("credit note to pay out"), [&j](QWidget& w) {
        j.screenshot(w, QStringLiteral("credit note to pay out"));
        // CN000001 is the number seeded in seedShop and used up by queueCreditNote, so this list
        // has the entry only if that part has run before.
        j.clickCell(w, QStringLiteral("CN000001"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmPOSCreditNotePayOut"), QStringLiteral("credit note payout"), [&j, &prompts](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCNNumber"))), QStringLiteral("CN000001"));
        auto& amount = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtPayoutAmount")));
        j.click(amount);
        amount.selectAll();
        // Typing 40 over the selected proposal makes this a partial pay-out, so that a remainder
        // can be checked afterwards.
        j.typeInto(amount, QStringLiteral("40"));
        j.choose(j.find(w, QStringLiteral("cboPOSPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("credit note payout"));
        prompts.expectMsgBox(QStringLiteral("Would you like to proceed with the processing?")).answer(ui::vbYes);
        j.click(w, QStringLiteral("Accept"));
    });
    queueSlipShown(j, QStringLiteral("credit note payout slip"));
    j.when(QStringLiteral("frmPOSCreditNotePayOut"), QStringLiteral("credit note paid out"), [&j](QWidget& w) {
        // 115 outstanding on the credit note less the 40 paid out leaves 75.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Outstanding FROM TransactionHeader WHERE InvoiceNum = 'CN000001' "
                                              "AND TransactionType = 7"))
                      .toDouble(),
                  75.0);
        // The pay-out also gets a row of its own, with TransactionType 18, beside the lowered
        // amount on the credit note.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 18 AND "
                                              "CustCode = 'KAYA01'"))
                      .toInt32(),
                  1);
        j.screenshot(w, QStringLiteral("credit note paid out"));
        j.click(w, QStringLiteral("Cancel"));
    });
}

// Setup > "Company POS": an option ticked and accepted is shown ticked when the window opens again.
void queuePosPreferences(Journey& j)
{
    j.inMain(QStringLiteral("pos preferences"),
             [&j](QWidget& w) { j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Company POS")}); });
    j.when(QStringLiteral("frmSetupCompanyPOS"), QStringLiteral("preferences"), [&j](QWidget& w) {
        auto& option = static_cast<QCheckBox&>(j.find(w, QStringLiteral("chkOverrideForceChange")));
        // The option has to start unticked; otherwise the click would clear it, and finding it
        // ticked later would prove nothing about saving.
        EXPECT_FALSE(option.isChecked());
        j.click(option);
        j.screenshot(w, QStringLiteral("preferences"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.inMain(QStringLiteral("pos preferences again"),
             [&j](QWidget& w) { j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Company POS")}); });
    // Opened anew from the menu, the window shows what "Accept" stored. It is left with "Cancel",
    // so this visit changes nothing.
    j.when(QStringLiteral("frmSetupCompanyPOS"), QStringLiteral("preferences kept"), [&j](QWidget& w) {
        EXPECT_TRUE(static_cast<QCheckBox&>(j.find(w, QStringLiteral("chkOverrideForceChange"))).isChecked());
        j.screenshot(w, QStringLiteral("preferences kept"));
        j.click(w, QStringLiteral("Cancel"));
    });
}

// One continuous story on a single company: each part builds on documents left by the parts before
// it, so the queue order can't be changed freely. The sales are queued here and the later parts by
// the helper functions above.
TEST(Journeys, ShopSale)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("shop-sale"));
    auto& prompts = test::prompts();
    // Tells whether the list of charges has been filled. whenReady uses it to hold the first step
    // back, because searching an empty list would find no charge.
    const auto charges = [&j](QWidget& w) { return !j.rowsShown(w, QStringLiteral("lvAvailableItems")).isEmpty(); };

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("shift and shop"), [&](QWidget& w) {
        openAnnasShift();
        seedShop();
        j.toolbar(w, QStringLiteral("POS"));
    });
    j.whenReady(QStringLiteral("frmPOSSales"), QStringLiteral("sale window"), charges, [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNum"))), QStringLiteral("SFT00001"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCustomerDescription2"))), QStringLiteral("Cash Customer"));
        // find returns a plain QWidget, and static_cast does no check at run time, so the name
        // must belong to a widget of exactly this kind. The same goes for the line edits and the
        // check box elsewhere.
        auto& list = static_cast<QTreeWidget&>(j.find(w, QStringLiteral("lvAvailableItems")));
        QWidget& search = j.find(w, QStringLiteral("txtSearch"));
        j.typeInto(search, QStringLiteral("DEL"));
        j.pressEnter(search);
        // Stops the step when nothing was found, as the next line would go through a null pointer.
        ASSERT_TRUE(list.currentItem());
        EXPECT_EQ(list.currentItem()->text(0), QStringLiteral("DEL"));
        j.choose(j.find(w, QStringLiteral("cboSearch")), QStringLiteral("Description"));
        // Lower case on purpose: "de" must match the start of "Delivery", so the search by
        // description ignores case.
        j.typeInto(search, QStringLiteral("de"));
        j.pressEnter(search);
        EXPECT_EQ(list.currentItem()->text(0), QStringLiteral("DEL"));
        j.screenshot(w, QStringLiteral("delivery found"));
        // The quantity frame belongs to the sale window itself, so the step that fills it waits
        // for frmPOSSales again.
        j.click(j.find(w, QStringLiteral("btnForward")));
    });
    // 2 x 115.00 = 230.00, less 15 % (34.50), gives the 195.50 expected in the next step.
    queueQuantity(j, QStringLiteral("two at fifteen percent"), QStringLiteral("2"), QStringLiteral("15"));
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("cash received"), [&](QWidget& w) {
        EXPECT_EQ(j.rowsShown(w, QStringLiteral("lvSelectedItems")).value(0).section(QStringLiteral(" | "), 0, 3),
                  QStringLiteral("X 2 | DEL | Delivery | 195.50"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("195.50"));
        auto& received = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtPaymentReceived")));
        received.selectAll();
        j.typeInto(received, QStringLiteral("200.00"));
        // 200.00 received - 195.50 due = 4.50 change; the same figure must appear in the message
        // shown on accepting.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtChange"))), QStringLiteral("4.50"));
        j.choose(j.find(w, QStringLiteral("cboPOSPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("cash sale ready"));
        prompts.expectMsgBox(QStringLiteral("Customer change : 4.50"));
        j.click(w, QStringLiteral("<F2> - Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("till slip"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("till slip"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("cash sale saved"), [&](QWidget& w) {
        // Looked up after the slip has been closed. The REC number, the discounted price and the
        // shift are checked in one query, so a single wrong value brings the count to 0.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 0 AND "
                                              "PaymentType = 0 AND DocumentNum LIKE 'REC%' AND Price1 = 195.5 AND "
                                              "ShiftNumber = 'SFT00001'"))
                      .toInt32(),
                  1);
        EXPECT_TRUE(j.find(w, QStringLiteral("btnReprintReceipt")).isEnabled());
        j.screenshot(w, QStringLiteral("cash sale completed"));
        // The window stays open for the second sale; "New" clears the finished one, and the charge
        // is searched for afresh.
        j.click(w, QStringLiteral("<F3> - New"));
        QWidget& search = j.find(w, QStringLiteral("txtSearch"));
        j.typeInto(search, QStringLiteral("DEL"));
        j.pressEnter(search);
        j.click(j.find(w, QStringLiteral("btnForward")));
    });
    // Without a discount the line costs the plain 115.00 that the receipt, the credit note and the
    // pay-out later reckon with.
    queueQuantity(j, QStringLiteral("one on account"), QStringLiteral("1"), QStringLiteral("0"));
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("account tender"), [&](QWidget& w) {
        j.choose(j.find(w, QStringLiteral("cboPaymentType")), QStringLiteral("Account"));
        // With "Account" chosen, the sale can't be accepted until a customer is known, so the
        // button must be disabled until the browser has supplied one.
        EXPECT_FALSE(j.find(w, QStringLiteral("btnAccept")).isEnabled());
        j.click(j.find(w, QStringLiteral("btnBrowse")));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("account customer"), [&](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("Ka"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Kaya Builders"));
        j.screenshot(w, QStringLiteral("account customer"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("account sale ready"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentNumber1"))), QStringLiteral("KAYA01"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentNumber2"))), QStringLiteral("Kaya Builders"));
        j.choose(j.find(w, QStringLiteral("cboPOSPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("account sale ready"));
        // No cash changes hands, yet the change message still comes up, with 0.00, and has to be
        // expected like the one for the cash sale.
        prompts.expectMsgBox(QStringLiteral("Customer change : 0.00"));
        j.click(w, QStringLiteral("<F2> - Accept"));
    });
    // A sale on account prints two slips, one viewer after the other, so two steps are queued for
    // the same window. The captured pointer refers to a string literal and stays valid after the
    // loop.
    for (const char* slip : {"first account slip", "second account slip"}) {
        j.when(QStringLiteral("frmCRViewer"), QString::fromUtf8(slip), [&j, slip](QWidget& w) {
            j.screenshot(w, QString::fromUtf8(slip));
            j.pressEscape(w);
        });
    }
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("account sale saved"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE PaymentType = 1 AND "
                                              "CustCode = 'KAYA01' AND DocumentNum LIKE 'NAS%' AND InvoiceNum = 'INV000010' AND "
                                              "Price1 = 115"))
                      .toInt32(),
                  1);
        // The account's balance rises from the seeded 0 by the full 115.00, separately from the
        // document row checked above.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Balance FROM CustomerAccount WHERE Code = 'KAYA01'")).toDouble(),
                  115.0);
        j.screenshot(w, QStringLiteral("account sale completed"));
        j.click(w, QStringLiteral("Close"));
    });
    // The order matters for the figures: the receipt of 100.00 must exist before the credit note,
    // which expects that amount as received and refunds it, and the credit note must exist before
    // the pay-outs, which draw 40.00 from it. The preferences come last and depend on none of
    // these.
    queueAccountReceipt(j);
    queueCreditNote(j);
    queuePayouts(j);
    queuePosPreferences(j);
    // An empty step that still has to reach the main window, so the journey doesn't end while the
    // preferences window is open.
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
    // Beyond the expectations inside the steps, the journey keeps its own failed state, and this
    // line makes the test fail on it.
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
