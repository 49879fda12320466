// What the customers owe, as the office asks for it after an invoiced contract: Reports >
// Customer > Customer Outstanding Balances for the contract's customer to "zzz" on screen, then
// the Kestra aging and the item history through the report selection.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "platform/system/Regional.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// Seeds an invoiced contract and one extra booking for a customer, then asks for three customer
// reports and closes each in the viewer. The steps are queued in the order the windows are
// expected, and nothing runs until the program is started. Each report takes a menu step on the
// chart, a step in its options window and then the shared viewer step. The business type has to be
// set before the menus are used, because a later menu entry carries a vehicle hire caption.
void showAndClose(Journey& j, const QString& what)
{
    // The title is captured by value because the step runs long after this function has returned;
    // the journey is captured by reference and outlives its steps.
    j.when(QStringLiteral("frmCRViewer"), what, [&j, what](QWidget& w) {
        j.screenshot(w, what);
        j.pressEscape(w);
    });
}

TEST(Journeys, CustomerBalances)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("customer-balances"));
    queueFirstDaySetUp(j);
    // A vehicle hire company: its chart offers the customer money reports.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("vehicle hire"), [&](QWidget&) {
        BusinessType() = business::VehicleHire;
        // The captions are built again after the business type is set, replacing those made before
        // the change. The entry "Vehicle History" further down depends on it.
        Captions() = std::make_unique<clsCaptions>();
    });
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("the invoiced contract"), [&](QWidget& w) {
        openAnnasShift();
        seedInvoicedContractRecords();
        seedContractInvoice();
        // Billed at month end, as the customer window stores it; and a booking of its own, invoiced
        // this month at 450.00, for the aging.
        ExecuteCompanySql(QStringLiteral("UPDATE CustomerMaster SET BillingInterval = 0 WHERE [Number] = 'KAYA01'"));
        // The four markers are filled in order: arrival three days ago, departure yesterday, then
        // both creation stamps three days ago. Arrival to departure is two days, matching the
        // DurationCharged of 2. ClientCode ties the booking to the same customer as the contract,
        // so both count towards one balance.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, PricePerItem, Status, "
                                         "ClientCode, ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, "
                                         "DepartureTime, CreationTimestamp, Invoiced, DurationCharged, "
                                         "WebCreationTimeStamp, GroupNumber, QtyTotal, TaxCode) VALUES (3, 'TRL1', 450, "
                                         "450, 'R', 'KAYA01', 'Kaya Builders', ?, #08:00:00#, ?, #17:00:00#, ?, True, 2, "
                                         "?, 0, 1, 0)"),
                          {Variant(DateTime::fromDate(clock::today().addDays(-3))),
                           Variant(DateTime::fromDate(clock::today().addDays(-1))),
                           Variant(DateTime::fromDate(clock::today().addDays(-3))),
                           Variant(DateTime::fromDate(clock::today().addDays(-3)))});
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Customer"), QStringLiteral("Customer Outstanding Balances")});
    });
    j.when(QStringLiteral("frmCustomerAgeInput"), QStringLiteral("outstanding balances"), [&](QWidget& w) {
        // Comparing addresses proves that the box beside the label is this very control, not
        // merely one with the same text.
        EXPECT_EQ(&j.boxBeside(w, QStringLiteral("From Customer :")), &j.find(w, QStringLiteral("txtFrom")));
        EXPECT_EQ(&j.boxBeside(w, QStringLiteral("To Customer :")), &j.find(w, QStringLiteral("txtTo")));
        j.typeInto(j.find(w, QStringLiteral("txtFrom")), QStringLiteral("KAYA01"));
        // An upper end that sorts after ordinary customer codes, so the range starts at KAYA01 and
        // is open behind it.
        j.typeInto(j.find(w, QStringLiteral("txtTo")), QStringLiteral("zzz"));
        // Has to agree with the BillingInterval of 0 stored for KAYA01 above.
        j.choose(j.find(w, QStringLiteral("cboBillingInteval")), QStringLiteral("On Month End"));
        // Sends the report to the viewer window, which the next queued step waits for.
        j.choose(j.find(w, QStringLiteral("cboReportPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("outstanding balances options"));
        j.click(w, QStringLiteral("Accept"));
    });
    showAndClose(j, QStringLiteral("outstanding balances"));
    j.when(QStringLiteral("frmCustomerAgeInput"), QStringLiteral("balances done"), [&](QWidget& w) {
        // The options window is still there once the viewer has closed, and must be ready for
        // another run.
        EXPECT_TRUE(j.find(w, QStringLiteral("btnAccept")).isEnabled());
        j.click(w, QStringLiteral("Close"));
    });

    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the aging"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Customer"), QStringLiteral("Kestra Aging")});
    });
    j.when(QStringLiteral("frmReportHistory"), QStringLiteral("aging options"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("aging options"));
        // The aging is accepted with the options as they come up; only a screenshot is taken
        // before.
        j.click(w, QStringLiteral("Accept"));
    });
    // After this viewer the next step expects the chart, with no click on Close in the options
    // window as the item history has.
    showAndClose(j, QStringLiteral("kestra aging"));

    // The item caption of a vehicle hire company.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the item history"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Customer"), QStringLiteral("Vehicle History")});
    });
    j.when(QStringLiteral("frmReportHistory"), QStringLiteral("item history options"), [&](QWidget& w) {
        // The same code at both ends narrows the history to one customer.
        j.typeInto(j.find(w, QStringLiteral("txtFrom")), QStringLiteral("KAYA01"));
        j.typeInto(j.find(w, QStringLiteral("txtTo")), QStringLiteral("KAYA01"));
        j.screenshot(w, QStringLiteral("item history options"));
        j.click(w, QStringLiteral("Accept"));
    });
    showAndClose(j, QStringLiteral("item history"));
    j.when(QStringLiteral("frmReportHistory"), QStringLiteral("item history done"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    // A last step with nothing to do: the journey is complete only once it gets back to the main
    // window.
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
