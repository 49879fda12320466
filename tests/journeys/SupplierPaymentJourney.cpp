// The owner of a let property paid from the tenant's payment: an invoiced letting whose owner's
// invoice is on the sub-hire, opened from the chart; "Make Supplier Payment" shows the payable
// amount, 250.00 is paid with a reference and then the rest, which pays the owner in full; the
// quick-view tabs are read, and the letting, opened again, shows the payments.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/clsReservation.h"
#include "contracts/clsSubhire.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "support/ScriptedPromptsFixture.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// The tenant paid 4,600.00 for the month; the owner invoiced 4,000.00 on the sub-hire.
void seedInvoicedLetting(std::int32_t& number)
{
    // The item has to be marked as sub-hired and tied to the supplier, matching the code and item
    // set on the sub-hire below.
    ExecuteCompanySql(QStringLiteral("UPDATE Item SET SubHireItem = True, SupplierCode = 'MNT01' WHERE Code = 'TRL1'"));
    // One date serves both records, so the sub-hire and the letting cover the same thirty days.
    const QDate today = clock::today();
    clsSubhire owner;
    owner.setSupplierCode(QStringLiteral("MNT01"));
    owner.setOwnItem(QStringLiteral("TRL1"));
    owner.setDateStart(DateTime::fromDate(today));
    owner.setDateEnd(DateTime::fromDate(today.addDays(30)));
    owner.setPrice(Currency::fromInt(4000));
    // A duration of 1 at a price of 4000 makes the owner's invoice 4000.00, the payable amount the
    // journey expects to see first.
    owner.setDurationCharged(Currency::fromInt(1));
    owner.setInvoiced(true);
    owner.setInvoiceNum(QStringLiteral("OWN-0001"));
    // The sub-hire is saved before the letting, which stores its number as the link between the
    // two.
    owner.Save();
    clsReservation letting;
    letting.setItemCode(QStringLiteral("TRL1"));
    letting.setClientCode(QStringLiteral("TEN01"));
    letting.setClientDescription(QStringLiteral("Brink, Pieter"));
    // The letting starts with status B; the journey later expects F, once the owner has been paid
    // in full.
    letting.setStatus(QStringLiteral("B"));
    letting.setArrivalDate(DateTime::fromDate(today));
    letting.setDepartureDate(DateTime::fromDate(today.addDays(30)));
    letting.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
    letting.setDepartureTime(DateTime::fromTime(QTime(8, 0)));
    letting.setDurationCharged(Currency::fromInt(1));
    letting.setItemPrice(Currency::fromInt(4600));
    letting.setSubhireNum(owner.Number());
    letting.setInvoiced(true);
    letting.setInvoiceNum(QStringLiteral("INV-0001"));
    letting.Save();
    // The booking number is read after Save and handed back through the reference, for the
    // searches and queries that follow.
    number = letting.BookingNumber();
    // The receipt is written in two rows that share the id 9001: the header here and, below, the
    // match that sets 4600 against the booking. That equals the letting's price of 4600 for a
    // duration of 1, so the tenant owes nothing.
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (Id, DocumentNum, TransactionType, GroupNum, "
                                     "PaymentDate, BookingNum) VALUES (9001, 'REC-0001', 1, 0, ?, ?)"),
                      {Variant(DateTime::fromDate(today)), Variant(number)});
    ExecuteCompanySql(QStringLiteral("INSERT INTO BookingReceiptMatch (ResNum, TransactionID, Amount) VALUES (?, 9001, 4600)"),
                      {Variant(number)});
}

// No accounting package is linked: each payment is recorded and says that it was not posted.
void pay(Journey& j, QWidget& w, const QString& amount, const QString& reference, const QString& button)
{
    // The expected message is registered before the click, because it comes up while the click is
    // being handled. Each call registers one message for its one payment.
    test::prompts().expectMsgBox(ui::TextMatch::contains(QStringLiteral("not posted to the accounting package")));
    QWidget& box = j.find(w, QStringLiteral("txtPaymentAmount"));
    // Selecting the old text makes the typed amount replace it instead of being added to it.
    static_cast<QLineEdit&>(box).selectAll();
    // An empty amount leaves the box alone, for the button that pays whatever is still payable.
    if (!amount.isEmpty())
        j.typeInto(box, amount);
    j.typeInto(j.find(w, QStringLiteral("txtRefNum")), reference);
    j.click(w, button);
}

TEST(Journeys, SupplierPayment)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("supplier-payment"));
    // The booking number is not known while the steps are queued, so they share this holder. It
    // contains 0 until the seeding step fills it, and later steps read it when they run.
    auto number = std::make_shared<std::int32_t>(0);

    queueFirstDaySetUp(j);
    queuePropertyCompany(j);
    // Seeding happens inside a step because the company it writes to is created by the steps
    // queued before it.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the letting"), [&](QWidget& w) {
        seedInvoicedLetting(*number);
        // A failed ASSERT leaves only this lambda, so Refresh is not clicked, but the test
        // function itself goes on.
        ASSERT_GT(*number, 0);
        // The rows were written behind the chart's back, so it must be reloaded before the letting
        // can be found on it.
        j.click(w, QStringLiteral("Refresh"));
    });
    queueFindBooking(j, number, QStringLiteral("chart with the letting"));
    j.when(QStringLiteral("frmDetailsProperty"), QStringLiteral("invoiced letting"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Financial"));
        j.screenshot(w, QStringLiteral("financial"));
        j.click(w, QStringLiteral("Make Supplier Payment"));
    });
    j.when(QStringLiteral("frmSupplierPayment"), QStringLiteral("payable amount"), [&](QWidget& w) {
        // The payable amount is the owner's 4000.00, not the 4600.00 received from the tenant.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblPayableAmount"))), QStringLiteral("4000.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblReservationNumber"))), QString::number(*number));
        j.screenshot(w, QStringLiteral("general"));
        pay(j, w, QStringLiteral("250"), QStringLiteral("EFT-001"), QStringLiteral("Make Payment"));
    });
    // The payment window stays open after a payment, so the same window is awaited again under a
    // new label. 4000.00 less 250.00 leaves 3750.00.
    j.when(QStringLiteral("frmSupplierPayment"), QStringLiteral("paid in part"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblPayableAmount"))), QStringLiteral("3750.00"));
        j.screenshot(w, QStringLiteral("paid in part"));
        pay(j, w, QString(), QStringLiteral("EFT-002"), QStringLiteral("Make Payment Of Payable Amount"));
    });
    j.when(QStringLiteral("frmSupplierPayment"), QStringLiteral("paid in full"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblPayableAmount"))), QStringLiteral("0.00"));
        j.clickTab(w, QStringLiteral("Payment Details"));
        const QStringList paid = j.rowsShown(w, QStringLiteral("fgSupplierPayments"));
        EXPECT_TRUE(paid.join(u'|').contains(QStringLiteral("EFT-001")));
        // No amount was typed for the second payment, so finding 3750.00 here shows that the
        // button took the remaining balance.
        EXPECT_TRUE(paid.join(u'|').contains(QStringLiteral("3750.00")));
        EXPECT_TRUE(j.rowsShown(w, QStringLiteral("fgCustomerPayments")).join(u'|').contains(QStringLiteral("REC-0001")));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblSupplierPaymentDue"))), QStringLiteral("0.00"));
        j.screenshot(w, QStringLiteral("payment details"));
        // The tab's name is built from the program's own captions, so the step follows the wording
        // in use for a reservation; the sub-hire tab below works the same way.
        j.clickTab(w, Captions()->ReservationCaption() + QStringLiteral(" Details"));
        EXPECT_TRUE(j.rowsShown(w, QStringLiteral("fgReservationQuickview")).join(u'|').contains(QStringLiteral("TOTAL DUE")));
        j.screenshot(w, QStringLiteral("reservation quick view"));
        j.clickTab(w, Captions()->SubhireCaption() + QStringLiteral(" Details"));
        EXPECT_TRUE(j.rowsShown(w, QStringLiteral("lvSubhireQuickview")).join(u'|').contains(QStringLiteral("4000.00")));
        j.screenshot(w, QStringLiteral("sub-hire quick view"));
        // The sub-hire is reached through the booking that refers to it. The text begins with a
        // space because it is appended directly to the selected column's name.
        const QString subhire = QStringLiteral(" FROM Subhires WHERE [Number] = (SELECT SubhireNum FROM Bookings WHERE "
                                               "BookingNumber = ") + QString::number(*number) + QStringLiteral(")");
        EXPECT_TRUE(companyValue(QStringLiteral("SELECT PaidInFull") + subhire).toBool());
        // Full payment shows in two places: the sub-hire is flagged as paid and the booking's
        // status has moved from B to F.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Status FROM Bookings WHERE BookingNumber = ") +
                               QString::number(*number))
                      .toString(),
                  QStringLiteral("F"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmDetailsProperty"), QStringLiteral("letting after the payments"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("after the payments"));
        j.click(w, QStringLiteral("Cancel"));
    });
    // The letting is looked up from the chart again, so the payment window is built anew from
    // stored data.
    queueFindBooking(j, number, QStringLiteral("chart to reopen"));
    j.when(QStringLiteral("frmDetailsProperty"), QStringLiteral("letting reopened"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Financial"));
        j.click(w, QStringLiteral("Make Supplier Payment"));
    });
    j.when(QStringLiteral("frmSupplierPayment"), QStringLiteral("payments shown again"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Payment Details"));
        // Exactly two rows are expected, 250.00 and 3750.00, which add up to the total of 4000.00
        // checked next.
        EXPECT_EQ(j.rowsShown(w, QStringLiteral("fgSupplierPayments")).size(), 2);
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblTotalPaid"))), QStringLiteral("4000.00"));
        j.screenshot(w, QStringLiteral("reopened"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmDetailsProperty"), QStringLiteral("letting closed"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.inMain(QStringLiteral("chart at the end"), [&](QWidget&) {});
    // All the queued steps run within this call, so the check for a failed journey has to come
    // after it.
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
