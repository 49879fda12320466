// A vehicle booking's rental agreement from its bar on the chart: on the plain layout, on a logo
// layout, then, once the workstation prints on pre-printed stationery, on that layout; each shows
// the booking's customer, vehicle, kilometres and charges. The booking is seeded as a record.

#include "journeys/ChartBarMenu.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"
#include "journeys/ViewerPage.h"

#include "bookings/ChartSettings.h"
#include "controls/frmCRViewer.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

TEST(Journeys, VehicleDocuments)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("vehicle-documents"));

    queueFirstDaySetUp(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before vehicle hire"), [&](QWidget&) {
        const DateTime from = DateTime::fromDate(clock::today());
        const DateTime to = DateTime::fromDate(clock::today().addDays(3));
        ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, Address1, Telephone) "
                                         "VALUES ('KAYA01', 'Kaya Builders', '4 Loop Road', '021 555 0101')"));
        ExecuteCompanySql(QStringLiteral("UPDATE Item SET Registration = 'CA 123-456', Manufacturer = 'Toyota' "
                                         "WHERE Code = 'TRL1'"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, PricePerItem, "
                                         "Status, ClientCode, ClientDescription, ArrivalDate, ArrivalTime, "
                                         "DepartureDate, DepartureTime, CreationTimestamp, Invoiced, DurationCharged, "
                                         "WebCreationTimeStamp, GroupNumber, QtyMain, QtyTotal, TaxCode, TaxPerc, "
                                         "KMOut, KMIn, KMFree) VALUES (1, 'TRL1', 750, 250, 'A', 'KAYA01', "
                                         "'Kaya Builders', ") +
                          SqlDate(from) + QStringLiteral(", #08:00:00#, ") + SqlDate(to) +
                          QStringLiteral(", #17:00:00#, ") + SqlDate(from) + QStringLiteral(", False, 3, ") +
                          SqlDate(from) +
                          QStringLiteral(", 0, 1, 1, 1, 15, 41000, 41350, 100)"));
        ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET BranchID = (SELECT Branch FROM Item WHERE Code = 'TRL1')"));
        BusinessType() = business::VehicleHire;
        Captions() = std::make_unique<clsCaptions>();
        InvoiceLayout() = 0;
    });
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart for the plain agreement"), [&](QWidget& w) {
        chooseOnFirstBar(j, w, {QStringLiteral("Documents"), QStringLiteral("Rental Agreement <Ctrl+R>")});
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("plain agreement in the preview"), [&](QWidget& w) {
        expectShown(w, {"RENTAL AGREEMENT", "Kaya Builders", "CA 123-456", "41000", "41350", "350", "750.00"});
        j.screenshot(w, QStringLiteral("plain rental agreement"));
        screenshotPageEnd(j, w, QStringLiteral("plain rental agreement, its charges"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart for the logo agreement"), [&](QWidget& w) {
        InvoiceLayout() = 5;
        chooseOnFirstBar(j, w, {QStringLiteral("Documents"), QStringLiteral("Rental Agreement <Ctrl+R>")});
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("logo agreement in the preview"), [&](QWidget& w) {
        expectShown(w, {"RENTAL AGREEMENT", "PERMANENT ADDRESS", "Kaya Builders", "CA 123-456", "350", "750.00"});
        j.screenshot(w, QStringLiteral("logo rental agreement"));
        screenshotPageEnd(j, w, QStringLiteral("logo rental agreement, its declaration"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart for the pre-printed agreement"), [&](QWidget& w) {
        InvoiceLayout() = 8;
        chooseOnFirstBar(j, w, {QStringLiteral("Documents"), QStringLiteral("Rental Agreement <Ctrl+R>")});
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("pre-printed agreement in the preview"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Invoice"));
        expectShown(w, {"RENTAL AGREEMENT", "Kaya Builders", "CA 123-456", "41000", "41350", "350", "ACCOUNT CODE :", "R750.00"});
        j.screenshot(w, QStringLiteral("pre-printed rental agreement"));
        screenshotPageEnd(j, w, QStringLiteral("pre-printed rental agreement, its charges"));
        j.pressEscape(w);
    });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
