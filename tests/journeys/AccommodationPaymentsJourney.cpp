// A property company's tenant pays at the till: anna, her shift open, takes "POS" > "Accommodation
// Payments", finds the tenant's invoiced letting, allocates 100.00 of 150.00 cash and gives the
// change; then "Pre Payments" takes 250.00 by card for the tenant, and back in the payment window
// the tenant's letting shows those 250.00 as unallocated funds.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"
#include "journeys/ViewerPage.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// Serves as booking number, as the cell text to click in the lists and as the key of the matched
// receipts.
constexpr std::int32_t Letting = 7101;

// Letting 7101 of the first day's customer on TRL1 from the first of the month to tomorrow,
// invoiced at 350.00 and unpaid.
void seedInvoicedLetting()
{
    // Adds the tenant if the set-up has not already done so, which keeps the name unique for the
    // lookup below.
    if (companyValue(QStringLiteral("SELECT COUNT(*) FROM CustomerMaster WHERE Description = 'Brink, Pieter'")).toInt32() == 0)
        ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description) VALUES ('BRI01', 'Brink, Pieter')"));
    // Read back because a tenant made by the set-up may have a number other than BRI01.
    const QString tenant =
        companyValue(QStringLiteral("SELECT Number FROM CustomerMaster WHERE Description = 'Brink, Pieter'")).toString();
    // Arrival on the first and departure tomorrow keep the letting at least one day long, even
    // when the test runs on the first of a month.
    const QDate first(clock::today().year(), clock::today().month(), 1);
    // The values fill the question marks in order: booking number, tenant, arrival, departure,
    // creation and web creation. A price of 350 with nothing received or deposited leaves 350.00
    // due.
    ExecuteCompanySql(
        QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, HourTotalAmount, TaxCode, ReceiptTotal, "
                       "DepositPaid, RefundTotal, ForfeitTotal, Status, ClientCode, ClientDescription, ArrivalDate, "
                       "ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, Invoiced, InvoiceNum, "
                       "DurationCharged, WebCreationTimeStamp, GroupNumber, ContractID, PricePerItem, QtyMain) VALUES "
                       "(?, 'TRL1', 350, 0, 0, 0, 0, 0, 0, 'A', ?, 'Brink, Pieter', ?, #08:00:00#, ?, #08:00:00#, ?, "
                       "True, 'INV000101', 30, ?, 0, 0, 0, 1)"),
        {Variant(Letting), Variant(tenant), Variant(DateTime::fromDate(first)),
         Variant(DateTime::fromDate(clock::today().addDays(1))), Variant(DateTime::fromDate(first)),
         Variant(DateTime::fromDate(first))});
}

// Reservation mode, the letting chosen from the unpaid lettings.
void queueFindLetting(Journey& j, const QString& what)
{
    // Queues two steps, because the search button opens the list as a second window. The lambdas
    // run long after this function has returned, so they capture the journey, which outlives them,
    // and not the text parameter.
    j.when(QStringLiteral("frmPOSAccomPayments"), what, [&j](QWidget& w) {
        j.click(w, QStringLiteral("Reservation"));
        j.click(j.find(w, QStringLiteral("btnSearchBrowse")));
    });
    j.when(QStringLiteral("frmSelectAgent"), what + QStringLiteral(" list"), [&j](QWidget& w) {
        j.screenshot(w, QStringLiteral("unpaid lettings"));
        j.clickCell(w, QString::number(Letting));
        j.click(w, QStringLiteral("Accept"));
    });
}

// Total of the receipts matched to the letting, which is what has really been paid off it, leaving
// out change and unallocated funds.
Currency matched()
{
    return companyValue(QStringLiteral("SELECT SUM(Amount) FROM BookingReceiptMatch WHERE ResNum = %1").arg(Letting))
        .toCurrency();
}

TEST(Journeys, AccommodationPayments)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("accommodation-payments"));
    auto& prompts = test::prompts();

    // From here to the end the steps are merely queued, in the order their windows are expected;
    // they run inside program.start. The locals they capture by reference are still alive then, as
    // start is called from this same function.
    queueFirstDaySetUp(j);
    queuePropertyCompany(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("accommodation payments"), [&](QWidget& w) {
        // The shift and the letting must exist before the menu opens the window: its first step
        // checks the shift number, and the next one looks for the letting.
        openAnnasShift();
        seedInvoicedLetting();
        j.toolbar(w, QStringLiteral("POS"), QStringLiteral("Accommodation Payments"));
    });
    j.when(QStringLiteral("frmPOSAccomPayments"), QStringLiteral("payment window"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Account Payments"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNumber"))), QStringLiteral("SFT00001"));
        j.screenshot(w, QStringLiteral("empty"));
    });
    queueFindLetting(j, QStringLiteral("letting to find"));
    j.when(QStringLiteral("frmPOSAccomPayments"), QStringLiteral("letting shown"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCustDesc"))), QStringLiteral("Brink, Pieter"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("350.00"));
        const QStringList rows = j.rowsShown(w, QStringLiteral("fgBookings"));
        EXPECT_TRUE(rows.join(u'\n').contains(u"350.00")) << rows.join(u'\n').toStdString();
        // Of 150 received, 100 goes to the letting, so 150 - 100 = 50.00 is shown as change.
        j.typeInto(j.boxBeside(w, QStringLiteral("Payment Received :")), QStringLiteral("150"));
        j.click(j.find(w, QStringLiteral("chkChange")));
        j.clickCell(w, QString::number(Letting), true);
        j.typeInto(j.find(w, QStringLiteral("txtAllocatedAmount")), QStringLiteral("100"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtChange"))), QStringLiteral("50.00"));
        j.screenshot(w, QStringLiteral("allocated"));
        // Both boxes come up while Accept is being handled, so both are queued before the click,
        // in the order they appear.
        prompts.expectMsgBox(QStringLiteral("Print failed."));
        prompts.expectMsgBox(ui::TextMatch::contains(QStringLiteral(" change : 50.00"))).withTitle(QStringLiteral("Quellbay"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("payment receipt"), [&](QWidget& w) {
        expectShown(w, {"Payment Received :", "150.00", "Amount Paid :", "100.00", "Change :", "50.00"});
        j.screenshot(w, QStringLiteral("payment receipt"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmPOSAccomPayments"), QStringLiteral("payment saved"), [&](QWidget& w) {
        // The letting is credited with the 100 allocated and not the 150 handed over; the 50 given
        // back is kept in the transaction header.
        EXPECT_EQ(matched(), Currency::fromInt(100));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ChangeAmount FROM TransactionHeader WHERE TransactionType = 1"))
                      .toCurrency(),
                  Currency::fromInt(50));
        // Saving clears the customer, which is why the letting has to be searched for again later.
        EXPECT_TRUE(shownText(j.find(w, QStringLiteral("txtCustCode"))).isEmpty());
        j.screenshot(w, QStringLiteral("payment saved"));
        // The payment window is met again after the pre-payment window closes, and the search for
        // the letting is repeated there.
        j.click(w, QStringLiteral("Pre Payments"));
    });
    j.when(QStringLiteral("frmPOSPrePayments"), QStringLiteral("pre-payment window"), [&](QWidget& w) {
        j.click(j.find(w, QStringLiteral("btnCustomerBrowse")));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("tenant to pay in advance"), [&](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("Br"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmPOSPrePayments"), QStringLiteral("pre-payment by card"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCustDescription"))), QStringLiteral("Brink, Pieter"));
        // The payment type is chosen before the card's number and type are filled in.
        j.choose(j.find(w, QStringLiteral("cboPaymentType")), QStringLiteral("Credit Card"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Credit Card Number :")), QStringLiteral("5500"));
        j.choose(j.find(w, QStringLiteral("cboCreditCardType")), QStringLiteral("MasterCard"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Payment Received :")), QStringLiteral("250"));
        j.screenshot(w, QStringLiteral("pre-payment"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("pre-payment receipt"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("pre-payment receipt"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmPOSPrePayments"), QStringLiteral("pre-payment saved"), [&](QWidget& w) {
        // A pre-payment names no letting, so the full 250 is kept as unallocated funds of the
        // customer.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT SUM(Amount) FROM CustomerUnallocatedFunds")).toCurrency(),
                  Currency::fromInt(250));
        j.click(w, QStringLiteral("Close"));
    });
    queueFindLetting(j, QStringLiteral("letting again"));
    j.when(QStringLiteral("frmPOSAccomPayments"), QStringLiteral("funds shown"), [&](QWidget& w) {
        // The two equal amounts have different sources. The funds are the 250 paid in advance; the
        // amount due is 350 - 100 = 250, so the advance has not been set against the letting.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtUnallocatedAmount"))), QStringLiteral("250.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("250.00"));
        j.screenshot(w, QStringLiteral("funds shown"));
        j.click(w, QStringLiteral("Close"));
    });
    // Does nothing itself, but the journey has to get back to the main window to reach it.
    j.inMain(QStringLiteral("chart at the end"), [&](QWidget&) {});
    // Runs the queued steps; the check for a failed journey has a meaning only after it.
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
