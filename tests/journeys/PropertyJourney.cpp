// A letting of a property opened from the chart as "Reservation Details": the tenant made and
// chosen through the customer search, a key tag allocated and the rent typed in and accepted, the
// owner's sub-hire made by the save; opened once more, the letting is shown again and its invoice
// is updated.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/clsReservation.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace qb::journey {
namespace {

// Opens the letting by its booking number, in one step on the chart and one in the find window.
// The shared pointer is copied into the second step, which reads the number when it runs, long
// after this call has returned.
void findLetting(Journey& j, const std::shared_ptr<std::int32_t>& number, const QString& what)
{
    j.when(QStringLiteral("frmGridItem"), what, [&j](QWidget& w) { j.click(w, QStringLiteral("Find")); });
    j.when(QStringLiteral("frmFind"), what + QStringLiteral(" find"), [&j, number](QWidget& w) {
        auto& kind = j.find(w, QStringLiteral("cboSearchBy"));
        // Chosen by position rather than by caption; the first entry has to be the search by
        // booking number.
        j.choose(kind, static_cast<QComboBox&>(kind).itemText(0));
        j.typeInto(j.find(w, QStringLiteral("txtSearchNumber")), QString::number(*number));
        j.click(w, QStringLiteral("Search"));
    });
}

// Steps are queued in the order the user would meet the windows, and a window that comes back,
// such as the customer browser, gets a step of its own for each visit. Nothing runs before
// program.start, so values made by one step reach later ones through captured locals.
TEST(Journeys, Property)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("property"));
    // Stays 0 until the first chart step has saved the letting.
    auto number = std::make_shared<std::int32_t>(0);

    queueFirstDaySetUp(j);
    // The company's set-up: access control on, and its invoices numbered, so that the letting's
    // invoice has a number.
    queueCompanySetUp(j, [&](QWidget& w, const CompanyControl& reach) {
        // The set-up's controls are reached through the function handed to this step, not looked
        // up in the window directly.
        j.click(reach(QStringLiteral("radUseAccessControl")));
        j.screenshot(w, QStringLiteral("invoice numbers"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the letting"), [&](QWidget& w) {
        // Set before the captions are made, so that they are built for property management.
        BusinessType() = business::PropertyManagement;
        Captions() = std::make_unique<clsCaptions>();
        // The item is marked as sub-hired from MNT01 before the letting exists. The save under
        // test relies on this to make the owner's sub-hire, which is checked after Accept.
        ExecuteCompanySql(QStringLiteral("UPDATE Item SET SubHireItem = True, SupplierCode = 'MNT01' WHERE Code = 'TRL1'"));
        // No client and no price are set here: the tenant and the rent are to come from the
        // windows.
        clsReservation letting;
        const QDate today = clock::today();
        letting.setItemCode(QStringLiteral("TRL1"));
        letting.setStatus(QStringLiteral("A"));
        letting.setArrivalDate(DateTime::fromDate(today));
        letting.setDepartureDate(DateTime::fromDate(today.addDays(30)));
        letting.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
        letting.setDepartureTime(DateTime::fromTime(QTime(8, 0)));
        letting.setDurationCharged(Currency::fromInt(30));
        // The booking number is read only after Save, and must then be above 0.
        letting.Save();
        *number = letting.BookingNumber();
        // On failure this returns from the lambda alone, so the refresh is skipped but the queued
        // steps remain.
        ASSERT_GT(*number, 0);
        j.click(w, QStringLiteral("Refresh"));
    });
    findLetting(j, number, QStringLiteral("chart with the letting"));
    j.when(QStringLiteral("frmDetailsProperty"), QStringLiteral("reservation details"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Reservation Details"));
        // Number and item together show that the search opened the seeded letting and not another
        // one.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtBookingNumber"))), QString::number(*number));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtItem"))), QStringLiteral("TRL1"));
        j.click(w, QStringLiteral("Search <F5>"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("tenants"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add New <F6>"));
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("new tenant"), [&](QWidget& w) {
        typeFirstCustomer(j, w);
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("tenant listed"), [&](QWidget& w) {
        // "Br" is enough to find the new customer by description, since Brink begins with it; the
        // cell is then picked by its full text.
        searchCustomers(j, w, QStringLiteral("Br"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmDetailsProperty"), QStringLiteral("tenant chosen"), [&](QWidget& w) {
        // The program gives the tenant's code, so it is only required to be there, while the
        // description must match exactly.
        EXPECT_FALSE(shownText(j.find(w, QStringLiteral("txtCustCode"))).isEmpty());
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCustDescription"))), QStringLiteral("Brink, Pieter"));
        // The letting was seeded with clock::today(), so this fixed text holds only while that
        // clock gives 15 March 2024 and dates are shown day first.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("dpResDateStart"))), QStringLiteral("15/03/2024"));
        j.screenshot(w, QStringLiteral("general"));
        j.clickTab(w, QStringLiteral("Allocated Tags"));
        j.click(w, QStringLiteral("Add Tag"));
    });
    j.when(QStringLiteral("frmAddTagNew"), QStringLiteral("new tag"), [&](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtTagNum")), QStringLiteral("T1001"));
        j.typeInto(j.find(w, QStringLiteral("txtTagHolderDesc")), QStringLiteral("Pieter Brink"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmDetailsProperty"), QStringLiteral("tag allocated"), [&](QWidget& w) {
        // Checks the list in the window, before anything is accepted; the stored allocation is
        // checked later, on the chart.
        EXPECT_TRUE(j.rowsShown(w, QStringLiteral("lvTagAllocation")).join(u'|').contains(u"T1001"));
        j.screenshot(w, QStringLiteral("tags"));
        j.clickTab(w, QStringLiteral("Financial"));
        QWidget& rent = j.find(w, QStringLiteral("txtPriceIncl"));
        // Selected first, so that the typed rent replaces the shown price instead of being added
        // to it.
        static_cast<QLineEdit&>(rent).selectAll();
        j.typeInto(rent, QStringLiteral("4600"));
        j.screenshot(w, QStringLiteral("financial"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after accept"), [&](QWidget& w) {
        // The shared tail of the queries on this booking. It begins with a space because a column
        // name is put directly before it.
        const QString where = QStringLiteral(" FROM Bookings WHERE BookingNumber = ") + QString::number(*number);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ClientDescription") + where).toString(),
                  QStringLiteral("Brink, Pieter"));
        // The tag is looked up by its number and the booking's together, so a tag allocated to
        // another letting would not pass.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT TagHolderDesc FROM TagAllocation WHERE TagNum = 'T1001' "
                                              "AND ResNum = ") +
                               QString::number(*number))
                      .toString(),
                  QStringLiteral("Pieter Brink"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ItemPrice") + where).toCurrency(), Currency::fromInt(4600));
        // The booking holds the number of the sub-hire made by the save; it must be above 0 and is
        // the key for the next query.
        const std::int32_t subhire = companyValue(QStringLiteral("SELECT SubhireNum") + where).toInt32();
        EXPECT_GT(subhire, 0);
        // Number is a reserved word in the database's SQL, hence the brackets. The expected
        // supplier is the one given to the item in the first chart step.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT SupplierCode FROM Subhires WHERE [Number] = ") +
                               QString::number(subhire))
                      .toString(),
                  QStringLiteral("MNT01"));
        j.screenshot(w, QStringLiteral("chart"));
    });
    findLetting(j, number, QStringLiteral("chart to reopen"));
    j.when(QStringLiteral("frmDetailsProperty"), QStringLiteral("reservation details reopened"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCustDescription"))), QStringLiteral("Brink, Pieter"));
        j.clickTab(w, QStringLiteral("Financial"));
        // The 4600 typed earlier comes back with two decimals, now read from the saved letting.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPriceIncl"))), QStringLiteral("4600.00"));
        EXPECT_FALSE(shownText(j.find(w, QStringLiteral("txtSubhireNum"))).isEmpty());
        j.screenshot(w, QStringLiteral("reopened"));
        // Both prompts are scripted before the click, because they come up while the click is
        // being handled: first the question, answered with Yes, then the notice of success.
        test::prompts().expectMsgBox(QStringLiteral("Update invoice ?")).answer(ui::vbYes);
        test::prompts().expectMsgBox(QStringLiteral("Invoice update successful."));
        j.click(w, QStringLiteral("Update Invoice"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the invoice"), [&](QWidget& w) {
        const QString where = QStringLiteral(" FROM Bookings WHERE BookingNumber = ") + QString::number(*number);
        EXPECT_TRUE(companyValue(QStringLiteral("SELECT Invoiced") + where).toBool());
        // The number itself is left open; that there is one depends on the invoice numbering from
        // the company's set-up.
        EXPECT_FALSE(companyValue(QStringLiteral("SELECT InvoiceNum") + where).toString().isEmpty());
        j.screenshot(w, QStringLiteral("chart invoiced"));
    });
    findLetting(j, number, QStringLiteral("chart to open the invoiced letting"));
    j.when(QStringLiteral("frmDetailsProperty"), QStringLiteral("invoiced letting"), [&](QWidget& w) {
        // An invoiced letting no longer offers the update, so the button must be hidden when the
        // window opens again.
        EXPECT_TRUE(j.find(w, QStringLiteral("btnUpdateInv")).isHidden());
        j.screenshot(w, QStringLiteral("invoiced"));
        // Left by Cancel, as this visit only looks at the letting and changes nothing.
        j.click(w, QStringLiteral("Cancel"));
    });
    j.inMain(QStringLiteral("chart at the end"), [&](QWidget&) {});
    // Starts the program and works through the steps queued above; the locals they refer to are
    // still alive during this call.
    program.start(j);
    // Reports what the journey itself recorded as failed, beside the checks made inside the steps.
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
