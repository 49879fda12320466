// A running booking's statement from its bar on the chart: Documents > "Reservation Statement"
// opens the viewer on the provisional statement, with the booking's charge, the payment taken for
// it and the balance still owed. The booking and the payment are seeded as records.

#include "journeys/ChartBarMenu.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"
#include "journeys/ViewerPage.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// Writes a customer, a booking and a payment straight into the company database, refreshes the
// chart and opens the statement from the booking's bar. The amounts seeded in the first chart step
// decide the figures looked for in the viewer step, so the two must be changed together. The
// records go in after the first day's set-up, when the chart with the item is on screen.
TEST(Journeys, DepartureStatement)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("departure-statement"));

    queueFirstDaySetUp(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart with the item"), [&](QWidget& w) {
        // The booking runs from today to three days on, so its bar lies at the current date; 3
        // days at 250 make the 750 stored as the item price.
        const DateTime from = DateTime::fromDate(clock::today());
        const DateTime to = DateTime::fromDate(clock::today().addDays(3));
        ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, Address1, Address2) "
                                         "VALUES ('KAYA01', 'Kaya Builders', '4 Loop Road', 'Springs')"));
        // The column list and the values must keep the same order, as the dates are spliced in
        // between. The invoice number, the order number and the item code are looked for again in
        // the viewer.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, PricePerItem, "
                                         "Status, ClientCode, ClientDescription, ArrivalDate, ArrivalTime, "
                                         "DepartureDate, DepartureTime, CreationTimestamp, Invoiced, DurationCharged, "
                                         "WebCreationTimeStamp, GroupNumber, QtyMain, QtyTotal, TaxCode, TaxPerc, "
                                         "InvoiceNum, OrderNum) VALUES (1, 'TRL1', 750, 250, 'A', 'KAYA01', "
                                         "'Kaya Builders', ") +
                          SqlDate(from) + QStringLiteral(", #08:00:00#, ") + SqlDate(to) +
                          QStringLiteral(", #17:00:00#, ") + SqlDate(from) + QStringLiteral(", False, 3, ") +
                          SqlDate(from) + QStringLiteral(", 0, 1, 1, 1, 15, 'INV000007', 'PO-88')"));
        // A payment of 300.00 taken at the counter for the booking: money taken in is stored negative.
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (DocumentNum, TransactionType, PaymentType, "
                                         "BookingNum, Price1, Price2, PaymentDate) VALUES ('RC000012', 1, 1, 1, "
                                         "-300, 0, ") + SqlDate(from) + QStringLiteral(")"));
        ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET CompanyName = 'Winelands Hire', Address1 = '12 Dorp "
                                         "Street', Tel = '021 887 0000'"));
        // The records were written behind the chart's back, so it has to read them before there is
        // a bar to click.
        j.click(w, QStringLiteral("Refresh"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart with the booking"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("booking on the chart"));
        // The first bar is the seeded booking, the one booking this journey inserts.
        chooseOnFirstBar(j, w, {QStringLiteral("Documents"), QStringLiteral("Reservation Statement")});
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("statement in the viewer"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Departure Statement"));
        // The 750.00 includes 15% tax: 750 x 15 / 115 = 97.83, which leaves 652.17 before tax. The
        // payment is listed as stored, -300.00, and also appears as 300.00; 750.00 - 300.00 leaves
        // 450.00 owing.
        expectShown(w, {"Provisional Statement", "Kaya Builders", "INV000007", "TRL1", "PO-88", "750.00",
                        "97.83", "652.17", "Reservation Payment", "RC000012", "-300.00", "300.00", "450.00"});
        j.screenshot(w, QStringLiteral("provisional statement"));
        // A second picture shows the end of the page, which the first may not reach.
        screenshotPageEnd(j, w, QStringLiteral("provisional statement, its end"));
        j.pressEscape(w);
    });
    program.start(j);
    // Checked after the program has ended, so that a failure noted by the journey itself also
    // fails the test.
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
