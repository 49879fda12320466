// A till credit note of a whole invoice, on a company numbered in its own set-up: after the first
// day's set-up the company's number series are typed on Setup > Company, anna is made the
// branch's dedicated cashier and sam opens his supervisor shift with anna under it; her sign-in
// opens her till shift. The first day's customer is made in the customer window and buys one
// delivery on account at the till. Then "POS" > "POS Credit Note from Invoice" loads that invoice,
// "Refund Invoice in Total" credits all of it, and Accept saves the credit note and shows its slip;
// the window, the slip and the stored rows agree.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"
#include "journeys/SupervisorSetUp.h"
#include "journeys/ViewerPage.h"

#include "core/modDataAccess.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// The customer's number is looked up by name instead of being written into the journey, so the
// checks hold whatever number the program gave. It is called inside the steps, after the customer
// has been saved; a call made while queueing would come too early.
QString customerCode()
{
    return companyValue(QStringLiteral("SELECT Number FROM CustomerMaster WHERE Description = 'Brink, Pieter'")).toString();
}

// Runs a query for one amount and gives it as text with two decimals, so 115 becomes "115.00". The
// stored amounts can then be compared exactly, in the same form as the windows show them.
QString money(const QString& sql) { return companyValue(sql).toCurrency().toFixed(2); }

// The toolbar's customer browser: the first day's customer made in its window.
void queueCustomer(Journey& j)
{
    // The queue functions of this file return before their steps are played. Their lambdas
    // therefore hold references only to objects that outlive the call, above all the journey owned
    // by the test, and never to a local variable of the function.
    j.inMain(QStringLiteral("customers"), [&j](QWidget& w) { j.toolbar(w, QStringLiteral("Edit Customers")); });
    queueContractCustomer(j);
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer made"), [&j](QWidget& w) {
        EXPECT_FALSE(customerCode().isEmpty());
        j.pressEscape(w);
    });
}

// "POS": one delivery (115.00 with its tax) on account to the new customer, its two slips shown.
void queueAccountSale(Journey& j)
{
    auto& prompts = test::prompts();
    // The till's list of charges has to hold something before the search is typed, so the first
    // sale step waits for this instead of merely for the window to appear.
    const auto charges = [&j](QWidget& w) { return !j.rowsShown(w, QStringLiteral("lvAvailableItems")).isEmpty(); };
    j.inMain(QStringLiteral("till"), [&j](QWidget& w) {
        // The delivery charge is sold at the till.
        ExecuteCompanySql(QStringLiteral("UPDATE Rates SET POSItem = True, ShopItem = True WHERE Code = 'DEL'"));
        j.toolbar(w, QStringLiteral("POS"));
    });
    j.whenReady(QStringLiteral("frmPOSSales"), QStringLiteral("sale window"), charges, [&j](QWidget& w) {
        // The shift number shows that the sale runs in anna's own till shift, opened by her
        // sign-in. The sale and the credit note are later looked up under the same number.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNum"))), QStringLiteral("SFT00001"));
        QWidget& search = j.find(w, QStringLiteral("txtSearch"));
        j.typeInto(search, QStringLiteral("DEL"));
        j.pressEnter(search);
        j.click(j.find(w, QStringLiteral("btnForward")));
    });
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("one delivery"), [&j](QWidget& w) {
        auto& quantity = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtItemQty")));
        // The text standing in the box is selected first, so that the typed 1 takes its place and
        // is not added to it.
        quantity.selectAll();
        j.typeInto(quantity, QStringLiteral("1"));
        j.click(j.find(w, QStringLiteral("btnQtyAccept")));
    });
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("on account"), [&j](QWidget& w) {
        j.choose(j.find(w, QStringLiteral("cboPaymentType")), QStringLiteral("Account"));
        j.click(j.find(w, QStringLiteral("btnBrowse")));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("buying customer"), [&j](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("Br"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("account sale ready"), [&j, &prompts](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentNumber1"))), customerCode());
        // One delivery costs 100.00 and carries 15.00 tax, so 115.00 is due. These three amounts
        // come back in the window, the slip and the rows of the credit note.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("115.00"));
        // The slips are sent to the screen, not to a printer. They open in the viewer window that
        // the next two steps wait for; with another choice those steps would have nothing to
        // close.
        j.choose(j.find(w, QStringLiteral("cboPOSPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("account sale ready"));
        prompts.expectMsgBox(QStringLiteral("Customer change : 0.00"));
        j.click(w, QStringLiteral("<F2> - Accept"));
    });
    for (const char* slip : {"first account slip", "second account slip"}) {
        // The slip's title is copied into the lambda because the loop has ended when the step
        // runs. What is copied is a pointer to a string literal, which lives as long as the
        // program.
        j.when(QStringLiteral("frmCRViewer"), QString::fromLatin1(slip), [&j, slip](QWidget& w) {
            j.screenshot(w, QString::fromLatin1(slip));
            j.pressEscape(w);
        });
    }
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("account sale saved"), [&j](QWidget& w) {
        EXPECT_EQ(money(QStringLiteral("SELECT Price1 FROM TransactionHeader WHERE TransactionType = 0 AND PaymentType = 1 "
                                       "AND InvoiceNum = 'IN000001' AND ShiftNumber = 'SFT00001'")),
                  QStringLiteral("115.00"));
        // The sale on account raises the customer's balance from nothing to 115.00. The credit
        // note has to bring it back to 0.00, so this is the starting point for the last check.
        EXPECT_EQ(money(QStringLiteral("SELECT Balance FROM CustomerAccount WHERE Code = '%1'").arg(customerCode())),
                  QStringLiteral("115.00"));
        j.click(w, QStringLiteral("Close"));
    });
}

// The whole invoice credited from the toolbar: the window, its slip and the stored rows.
void queueWholeInvoiceCredited(Journey& j)
{
    auto& prompts = test::prompts();
    j.inMain(QStringLiteral("credit note from invoice"), [&j](QWidget& w) {
        j.toolbar(w, QStringLiteral("POS"), QStringLiteral("POS Credit Note from Invoice"));
    });
    j.when(QStringLiteral("frmPOSCreditNote"), QStringLiteral("credit note window"),
           [&j](QWidget& w) { j.click(w, QStringLiteral("Select Customer")); });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer to credit"), [&j](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("Br"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("invoice to credit"), [&j](QWidget& w) {
        const QStringList rows = j.rowsShown(w);
        ASSERT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
        // A row is given as its columns joined by " | ", and section() counts them from 0. Section
        // 1 is the second column, the invoice number, and section 3 without an end takes the
        // fourth column and all that follow: 115.00, two amounts of 0.00, and 115.00 again.
        EXPECT_EQ(rows.first().section(QStringLiteral(" | "), 1, 1), QStringLiteral("IN000001"));
        EXPECT_EQ(rows.first().section(QStringLiteral(" | "), 3), QStringLiteral("115.00 | 0.00 | 0.00 | 115.00"));
        j.screenshot(w, QStringLiteral("invoice to credit"));
        j.clickCell(w, QStringLiteral("IN000001"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmPOSCreditNote"), QStringLiteral("invoice loaded"), [&j, &prompts](QWidget& w) {
        // A short reader for the many labels below. It refers to the window passed to this step,
        // so it must not be kept beyond it. Since it reads afresh on each call, the same helper
        // serves before and after the refund box is ticked.
        const auto shown = [&j, &w](const char* name) { return shownText(j.find(w, QString::fromLatin1(name))); };
        EXPECT_EQ(shown("lblItemDescription"), QStringLiteral("I N V O I C E - IN000001"));
        EXPECT_EQ(shown("lbRateCode_0"), QStringLiteral("DEL"));
        EXPECT_EQ(shown("lblInclAmount_0"), QStringLiteral("115.00"));
        EXPECT_EQ(shown("lblInvoiceExcl"), QStringLiteral("100.00"));
        EXPECT_EQ(shown("lblInvoiceTax"), QStringLiteral("15.00"));
        EXPECT_EQ(shown("lblInvoiceIncl"), QStringLiteral("115.00"));
        j.screenshot(w, QStringLiteral("invoice loaded"));
        // Ticking the box allocates the whole line at once: the allocation becomes 115.00, the
        // credit note 100.00 plus 15.00 tax, and what is left of the invoice 115.00 - 115.00 =
        // 0.00. These are checked before Accept, so a wrong sum shows up here and not first in the
        // stored rows.
        j.click(j.find(w, QStringLiteral("chkRefundAll")));
        EXPECT_EQ(shown("txtAllocation_0"), QStringLiteral("115.00"));
        EXPECT_EQ(shown("lblCNExcl"), QStringLiteral("100.00"));
        EXPECT_EQ(shown("lblCNTax"), QStringLiteral("15.00"));
        EXPECT_EQ(shown("lblCNIncl"), QStringLiteral("115.00"));
        EXPECT_EQ(shown("lblAdjustedIncl"), QStringLiteral("0.00"));
        j.choose(j.find(w, QStringLiteral("cboPOSPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("whole invoice credited"));
        prompts.expectMsgBox(QStringLiteral("Would you like to proceed with the Credit Note processing?"))
            .answer(ui::vbYes);
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("credit note slip"), [&j](QWidget& w) {
        expectShown(w, {"TAX CREDIT NOTE", "CN000001", "-115.00", "-15.00"});
        j.screenshot(w, QStringLiteral("credit note slip"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmPOSCreditNote"), QStringLiteral("credit note saved"), [&j](QWidget& w) {
        // The shared tail of the queries, with a leading space so that it can follow a column name
        // directly. It is also placed inside brackets below, as the inner query that finds the
        // credit note's ID for its lines.
        const QString note = QStringLiteral(" FROM TransactionHeader WHERE TransactionType = 7 AND DocumentNum = 'CN000001'");
        EXPECT_EQ(money(QStringLiteral("SELECT Price1") + note), QStringLiteral("-115.00"));
        EXPECT_EQ(money(QStringLiteral("SELECT TaxAmount") + note), QStringLiteral("-15.00"));
        // The signs differ on purpose: the note's price and tax are stored as negative amounts,
        // while Outstanding is positive. The invoice's CreditNoteAmount is positive too.
        EXPECT_EQ(money(QStringLiteral("SELECT Outstanding") + note), QStringLiteral("115.00"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ShiftNumber") + note).toString(), QStringLiteral("SFT00001"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT CustCode") + note).toString(), customerCode());
        // The credit note points back to its invoice by the row's ID, not by the invoice number,
        // so the expected value is looked up from IN000001.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT LinkTrans") + note).toInt32(),
                  companyValue(QStringLiteral("SELECT ID FROM TransactionHeader WHERE InvoiceNum = 'IN000001'")).toInt32());
        EXPECT_EQ(money(QStringLiteral("SELECT SUM(InclAmount) FROM TransactionLines WHERE TransID = (SELECT ID") + note +
                        QStringLiteral(")")),
                  QStringLiteral("-115.00"));
        EXPECT_EQ(money(QStringLiteral("SELECT CreditNoteAmount FROM TransactionHeader WHERE InvoiceNum = 'IN000001'")),
                  QStringLiteral("115.00"));
        EXPECT_EQ(money(QStringLiteral("SELECT Balance FROM CustomerAccount WHERE Code = '%1'").arg(customerCode())),
                  QStringLiteral("0.00"));
        // The first note took CN000001, so the series must now stand at CN000002. The stored text
        // is trimmed, so padding around the number makes no difference.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT NextCNNum FROM Parameter")).toString().trimmed(),
                  QStringLiteral("CN000002"));
        // Accept must be off once the note is saved, so the same window cannot credit the invoice
        // a second time. Cancel is then the way out.
        EXPECT_FALSE(j.find(w, QStringLiteral("btnAccept")).isEnabled());
        j.screenshot(w, QStringLiteral("credit note saved"));
        j.click(w, QStringLiteral("Cancel"));
    });
}

// The order of the queued parts matters. The number series are set before any document is
// numbered, anna is a cashier before the supervisor opens his shift with her, and the customer
// exists before the sale. The credit note comes last because it needs the saved invoice.
TEST(Journeys, TillCreditNote)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("till-credit-note"));
    queueFirstDaySetUp(j);
    queueCompanySetUp(j, {});
    queueBranchUserSignIn(j);
    queueAnnaCashier(j);
    queueSupervisorSignIn(j);
    queueSupervisorShift(j);
    queueCustomer(j);
    queueAccountSale(j);
    queueWholeInvoiceCredited(j);
    // A step that does nothing, queued for the main window: the journey is complete only when the
    // program is back there after the credit note window closes.
    j.inMain(QStringLiteral("done"), [](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
