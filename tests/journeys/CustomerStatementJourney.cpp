// The provisional customer statement as the office asks for it: from the customer window,
// preset with the customer and its billing interval, and from Reports > Customer for this
// month on screen. The customer has no documents, so nothing is shown and the window stays ready.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "platform/system/Regional.h"
#include "statements/StatementSelection.h"
#include "support/ScriptedPromptsFixture.h"

#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// Runs the provisional statement twice for the same customer, once with the window preset from the
// customer's own window and once from the menu with the fields typed. Both runs go through one
// helper, which picks the screen as printer, accepts and checks the finished state. The expected
// customer code and billing interval are read from the company database while the steps run,
// because the customer is first created by a queued step. Each window is closed again before the
// next step looks for the one beneath it.
QString firstCustomerCode()
{
    return companyValue(QStringLiteral("SELECT [Number] FROM CustomerMaster WHERE Description = 'Brink, Pieter'"))
        .toString();
}

// Accept on screen: nothing to state, and the window is ready for another run.
void acceptOnScreen(Journey& j, QWidget& w, const QString& what)
{
    // The output is chosen anew in each run, since the second run starts from a newly opened
    // window.
    j.choose(j.find(w, QStringLiteral("cboReportPrinter")), QStringLiteral("Screen Print"));
    j.screenshot(w, what);
    j.click(w, QStringLiteral("Accept"));
    test::prompts().verifyDone();
    // This text is how the run is known to have ended, as a customer without documents gives no
    // page to look at.
    EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblProcessing"))), QStringLiteral("Process Completed...."));
    // The button's name is added to the message, so that a failure tells which of the two stayed
    // disabled.
    for (const char* button : {"btnAccept", "btnClose"})
        EXPECT_TRUE(j.find(w, QString::fromLatin1(button)).isEnabled()) << button;
    j.screenshot(w, what + QStringLiteral(" run"));
}

// The steps capture by reference, which holds because program.start runs them before the journey
// object goes out of scope.
TEST(Journeys, CustomerStatement)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("customer-statement"));
    queueFirstDaySetUp(j);
    j.inMain(QStringLiteral("customers"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Edit Customers")); });
    queueContractCustomer(j);
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer listed"), [&](QWidget& w) {
        // The search goes by description with the first two letters, and the full name then picks
        // the row.
        searchCustomers(j, w, QStringLiteral("Br"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("customer to edit"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("customer window"));
        j.click(w, QStringLiteral("Provisional Customer Statement"));
    });
    j.when(QStringLiteral("frmCustomerStatement"), QStringLiteral("preset statement"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Provisional Customer Statement"));
        // From and To both hold the one code, so the preset range covers just this customer.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtFrom"))), firstCustomerCode());
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtTo"))), firstCustomerCode());
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblFromDesc"))), QStringLiteral("Brink, Pieter"));
        // The interval the customer is stored with, so the preset finds it.
        const std::int32_t interval =
            companyValue(QStringLiteral("SELECT BillingInterval FROM CustomerMaster WHERE Description = 'Brink, Pieter'"))
                .toInt32();
        // Without this check an unknown interval could give an empty entry, and the comparison
        // below would pass on two empty texts.
        EXPECT_FALSE(BillingIntervalEntry(interval).isEmpty());
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboBillingInteval"))), BillingIntervalEntry(interval));
        acceptOnScreen(j, w, QStringLiteral("from the customer window"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("customer after the statement"), [&](QWidget& w) {
        // The windows are left in the reverse order of opening: statement, customer, browser, then
        // the chart with its menu.
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("browser closed"), [&](QWidget& w) {
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the statement"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Customer"), QStringLiteral("Customer Statement")});
    });
    j.when(QStringLiteral("frmCustomerStatement"), QStringLiteral("statement from the menu"), [&](QWidget& w) {
        // Opened from the menu there is no customer to preset, so From must be empty; this sets
        // the second run apart from the first.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtFrom"))), QString());
        // The month name is taken in English whatever the machine's language, for example "March"
        // for month 3.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboMonthFrom"))),
                  QLocale(QLocale::English).standaloneMonthName(clock::today().month()));
        // The same code goes into both ends of the range, which repeats by hand what the customer
        // window preset.
        j.typeInto(j.find(w, QStringLiteral("txtFrom")), firstCustomerCode());
        j.typeInto(j.find(w, QStringLiteral("txtTo")), firstCustomerCode());
        acceptOnScreen(j, w, QStringLiteral("from the menu"));
        j.click(w, QStringLiteral("Close"));
    });
    // An empty step still has to find the main window, so the journey counts as finished only once
    // the chart is back.
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
