// What a week's contract earned per item: after the invoiced contract of Kaya Builders,
// Reports > Customer > Customer - Due per Item (Invoiced) with the customer chosen in the browser
// and the contract's week shows the trailer's rent per day; Reports > Suppliers > Supplier
// (Manufacturer) - Due per Item (Price and Insurance) for all sites shows the supplier's price with
// the insurance. The contract, its invoice and the trailer's hire line on it are seeded, and the
// company works with supplier pricing.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"
#include "journeys/ViewerPage.h"

#include "core/modDataAccess.h"
#include "platform/system/Regional.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// The start of the period picked on the start's calendar: a week down per arrow down, a day on per
// arrow right, Enter to take it.
void pickStart(Journey& j, QWidget& w, const QDate& date)
{
    auto& start = static_cast<QDateEdit&>(j.find(w, QStringLiteral("DTPickerStart")));
    QTest::mouseClick(&start, Qt::LeftButton, Qt::NoModifier, QPoint(start.width() - 6, start.height() / 2));
    QApplication::processEvents();
    QCalendarWidget* calendar = start.calendarWidget();
    if (!calendar || !calendar->isVisible()) {
        j.fail(QStringLiteral("the start date's calendar did not open"));
        return;
    }
    QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : calendar;
    const qint64 days = start.date().daysTo(date);
    for (qint64 i = 0; i < days / 7; ++i)
        QTest::keyClick(keys, Qt::Key_Down);
    for (qint64 i = 0; i < days % 7; ++i)
        QTest::keyClick(keys, Qt::Key_Right);
    QTest::keyClick(keys, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(start.date(), date);
    EXPECT_EQ(static_cast<QDateEdit&>(j.find(w, QStringLiteral("DTPickerEnd"))).date(), clock::today());
}

TEST(Journeys, PriceHistory)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("price-history"));
    const QDate weekStart = clock::today().addDays(-7);

    queueFirstDaySetUp(j);
    // The due-per-item reports come with supplier pricing, a company setting no window sets yet;
    // the sign-in that follows reloads the company with it.
    j.inMain(QStringLiteral("supplier pricing"), [&](QWidget&) {
        ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET UseSupplierPricing = True"));
    });
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("invoiced contract"), [&](QWidget& w) {
        openAnnasShift();
        seedInvoicedContractRecords();
        seedContractInvoice();
        // The trailer's week on the invoice, and what the supplier is due for it.
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount) SELECT ID, "
                                         "'TRL1', 1, 700 FROM TransactionHeader WHERE DocumentNum = 'INV000001'"));
        ExecuteCompanySql(QStringLiteral("UPDATE TransactionHeader SET InvoiceNum = 'INV000001' WHERE DocumentNum = "
                                         "'INV000001'"));
        ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET MonthlyBilled = False, MonthlyContainer = False, "
                                         "FixedTerm = False, MonthlyRecovery = False, SupplierPrice = 60, Insurance = 5, "
                                         "SiteDescription = 'Kaya site' WHERE GroupNumber = 1"));
        ExecuteCompanySql(QStringLiteral("UPDATE Item SET Manufacturer = 'Venter' WHERE Code = 'TRL1'"));
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Customer"), QStringLiteral("Customer - Due per Item (Invoiced)")});
    });
    j.when(QStringLiteral("frmCustPriceHistory"), QStringLiteral("customer options"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Customer Price History"));
        j.screenshot(w, QStringLiteral("opened"));
        j.click(j.find(w, QStringLiteral("btnCustomer")));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer to report on"), [&](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("K"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Kaya Builders"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmCustPriceHistory"), QStringLiteral("customer chosen"), [&](QWidget& w) {
        EXPECT_EQ(static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtCustomer"))).text(), QStringLiteral("KAYA01"));
        EXPECT_EQ(static_cast<QLabel&>(j.find(w, QStringLiteral("lblCustomer"))).text(), QStringLiteral("Kaya Builders"));
        pickStart(j, w, weekStart);
        j.screenshot(w, QStringLiteral("the contract's week"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("rent per item"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Customer - Rent Per Item"));
        expectShown(w, {"Customer KAYA01 Due per Item Price - Invoiced", "TRL1", "INV000001", "100.00", "700.00"});
        j.screenshot(w, QStringLiteral("rent per item"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmCustPriceHistory"), QStringLiteral("ready for another run"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("supplier menu"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Suppliers"),
                   QStringLiteral("Supplier (Manufacturer) - Due per Item (Price and Insurance)")});
    });
    j.when(QStringLiteral("frmSupplierPriceHistory"), QStringLiteral("supplier options"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Supplier Price and Insurance History"));
        j.choose(j.find(w, QStringLiteral("cboSite")), QStringLiteral("All Sites"));
        EXPECT_EQ(static_cast<QComboBox&>(j.find(w, QStringLiteral("cboManufacturer"))).currentText(),
                  QStringLiteral("All Manufacturers"));
        pickStart(j, w, weekStart);
        j.screenshot(w, QStringLiteral("all sites"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("price and insurance"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Supplier - Due Price Per Item"));
        expectShown(w, {"Supplier Due per Item Price and Insurance - Invoiced", "All Manufacturers", "All Sites", "TRL1",
                        "Kaya site", "60.00", "5.00", "455.00"});
        j.screenshot(w, QStringLiteral("price and insurance"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmSupplierPriceHistory"), QStringLiteral("closed"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
