// A vehicle hire and a storage booking opened from the chart as "Reservation Details": the
// vehicle's customer made and chosen through Search <F5>, the rental fee and a driver typed in and
// accepted; opened again, the hire is termed and its invoice updated. The storage booking takes
// the same customer through its search and a typed price; each is shown on the chart again.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/clsReservation.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace qb::journey {
namespace {

void findBooking(Journey& j, const std::shared_ptr<std::int32_t>& number, const QString& what)
{
    j.when(QStringLiteral("frmGridItem"), what, [&j](QWidget& w) { j.click(w, QStringLiteral("Find")); });
    j.when(QStringLiteral("frmFind"), what + QStringLiteral(" find"), [&j, number](QWidget& w) {
        auto& kind = j.find(w, QStringLiteral("cboSearchBy"));
        j.choose(kind, static_cast<QComboBox&>(kind).itemText(0));
        j.typeInto(j.find(w, QStringLiteral("txtSearchNumber")), QString::number(*number));
        j.click(w, QStringLiteral("Search"));
    });
}

// The long-term contract window that makes these lines is not built yet: the line is seeded as a
// record of the business type the company is switched to.
std::int32_t seedLine(std::int32_t businessType, const QString& status, int fromDay, int days)
{
    BusinessType() = businessType;
    Captions() = std::make_unique<clsCaptions>();
    clsReservation line;
    const QDate today = clock::today();
    line.setItemCode(QStringLiteral("TRL1"));
    line.setStatus(status);
    line.setArrivalDate(DateTime::fromDate(today.addDays(fromDay)));
    line.setDepartureDate(DateTime::fromDate(today.addDays(fromDay + days)));
    line.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
    line.setDepartureTime(DateTime::fromTime(QTime(8, 0)));
    line.setDurationCharged(Currency::fromInt(days));
    line.setPriceCalculation(3);
    line.Save();
    return line.BookingNumber();
}

// A key pressed where the focus is in the window.
void press(QWidget& window, Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && window.isAncestorOf(focus) ? focus : &window, key);
}

void retype(Journey& j, QWidget& box, const QString& text)
{
    static_cast<QLineEdit&>(box).selectAll();
    j.typeInto(box, text);
}

TEST(Journeys, VehicleAndStorage)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("vehicle-storage"));
    auto vehicle = std::make_shared<std::int32_t>(0);
    auto storage = std::make_shared<std::int32_t>(0);

    queueFirstDaySetUp(j);
    // The company's set-up: access control on and its invoices numbered, so that the hire's
    // invoice has a number.
    queueCompanySetUp(j, [&](QWidget&, const CompanyControl& reach) {
        j.click(reach(QStringLiteral("radUseAccessControl")));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the hire"), [&](QWidget& w) {
        *vehicle = seedLine(business::VehicleHire, QStringLiteral("P"), 0, 3);
        ASSERT_GT(*vehicle, 0);
        j.click(w, QStringLiteral("Refresh"));
    });
    findBooking(j, vehicle, QStringLiteral("chart with the hire"));
    j.when(QStringLiteral("frmDetailsVehicle"), QStringLiteral("vehicle hire"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Reservation Details"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtBookingNumber"))), QString::number(*vehicle));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboItems"))), QStringLiteral("TRL1"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtDurationChargedCopy"))), QStringLiteral("3"));
        j.typeInto(j.find(w, QStringLiteral("txtOrderNum")), QStringLiteral("PO 77"));
        press(w, Qt::Key_F5);
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customers"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add New <F6>"));
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("new customer"), [&](QWidget& w) {
        typeFirstCustomer(j, w);
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer listed"), [&](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("Br"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmDetailsVehicle"), QStringLiteral("customer chosen"), [&](QWidget& w) {
        EXPECT_FALSE(shownText(j.find(w, QStringLiteral("txtCustCode"))).isEmpty());
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCustDescription"))), QStringLiteral("Brink, Pieter"));
        j.screenshot(w, QStringLiteral("vehicle general"));
        j.clickTab(w, QStringLiteral("Financial"));
        retype(j, j.boxBeside(w, QStringLiteral("Rental Charge Per Day")), QStringLiteral("450"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblPriceIncl"))), QStringLiteral("1350.00"));
        j.screenshot(w, QStringLiteral("vehicle financial"));
        j.clickTab(w, QStringLiteral("Additional Drivers"));
        j.typeInto(j.find(w, QStringLiteral("txtDriver1Desc")), QStringLiteral("Anna Brink"));
        j.typeInto(j.find(w, QStringLiteral("txtDriver1Licence")), QStringLiteral("DL 55021"));
        j.clickTab(w, QStringLiteral("Quick View"));
        j.screenshot(w, QStringLiteral("vehicle summary"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the hire"), [&](QWidget& w) {
        const QString where = QStringLiteral(" FROM Bookings WHERE BookingNumber = ") + QString::number(*vehicle);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ClientDescription") + where).toString(),
                  QStringLiteral("Brink, Pieter"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ItemPrice") + where).toCurrency(), Currency::fromInt(1350));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Driver1Desc") + where).toString(), QStringLiteral("Anna Brink"));
        j.screenshot(w, QStringLiteral("chart with the hire"));
    });
    findBooking(j, vehicle, QStringLiteral("chart to return the vehicle"));
    j.when(QStringLiteral("frmDetailsVehicle"), QStringLiteral("vehicle returned"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCustDescription"))), QStringLiteral("Brink, Pieter"));
        EXPECT_TRUE(j.find(w, QStringLiteral("btnUpdateInv")).isHidden());
        retype(j, j.find(w, QStringLiteral("txtKMIn")), QStringLiteral("420"));
        j.choose(j.find(w, QStringLiteral("cboStatus")), QStringLiteral("Termed"));
        EXPECT_FALSE(j.find(w, QStringLiteral("btnUpdateInv")).isHidden());
        j.screenshot(w, QStringLiteral("vehicle termed"));
        test::prompts().expectMsgBox(QStringLiteral("Update invoice ?")).answer(ui::vbYes);
        test::prompts().expectMsgBox(QStringLiteral("Invoice update successful."));
        j.click(w, QStringLiteral("Update Invoice"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the invoice"), [&](QWidget& w) {
        const QString where = QStringLiteral(" FROM Bookings WHERE BookingNumber = ") + QString::number(*vehicle);
        EXPECT_TRUE(companyValue(QStringLiteral("SELECT Invoiced") + where).toBool());
        EXPECT_FALSE(companyValue(QStringLiteral("SELECT InvoiceNum") + where).toString().isEmpty());
        EXPECT_EQ(companyValue(QStringLiteral("SELECT KMIn") + where).toInt32(), 420);
        j.screenshot(w, QStringLiteral("chart invoiced"));
        *storage = seedLine(business::SelfStorage, QStringLiteral("P"), 10, 30);
        ASSERT_GT(*storage, 0);
        // The mouse leaves the bar over the empty grid on its way to Refresh, and the bar's tip goes.
        QWidget& grid = j.find(w, QStringLiteral("frameGrid"));
        const QPointF empty(grid.width() - 4, 4);
        QMouseEvent move(QEvent::MouseMove, empty, grid.mapToGlobal(empty), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&grid, &move);
        j.click(w, QStringLiteral("Refresh"));
    });
    findBooking(j, storage, QStringLiteral("chart with the storage booking"));
    j.when(QStringLiteral("frmDetailsStorage"), QStringLiteral("storage booking"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtBookingNumber"))), QString::number(*storage));
        j.click(w, QStringLiteral("Search <F5>"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("storage customers"), [&](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("Br"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmDetailsStorage"), QStringLiteral("storage customer chosen"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCustDescription"))), QStringLiteral("Brink, Pieter"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Vehicle Reg No.")), QStringLiteral("CA 123-456"));
        j.screenshot(w, QStringLiteral("storage general"));
        j.clickTab(w, QStringLiteral("Financial"));
        retype(j, j.boxBeside(w, QStringLiteral("Price (Incl)")), QStringLiteral("900"));
        j.screenshot(w, QStringLiteral("storage financial"));
        j.clickTab(w, QStringLiteral("Total Costs Summary"));
        j.screenshot(w, QStringLiteral("storage summary"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the storage booking"), [&](QWidget& w) {
        const QString where = QStringLiteral(" FROM Bookings WHERE BookingNumber = ") + QString::number(*storage);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ClientDescription") + where).toString(),
                  QStringLiteral("Brink, Pieter"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ItemPrice") + where).toCurrency(), Currency::fromInt(900));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT UserDefined1") + where).toString(), QStringLiteral("CA 123-456"));
        j.screenshot(w, QStringLiteral("chart"));
    });
    j.inMain(QStringLiteral("chart at the end"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
