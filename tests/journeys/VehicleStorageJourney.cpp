// A vehicle hire and a storage booking opened from the chart as "Reservation Details": the
// customer, the rental fee and a driver typed into the vehicle hire, the customer and the price
// into the storage booking, each accepted and shown on the chart again.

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
        j.typeInto(j.find(w, QStringLiteral("txtCustCode")), QStringLiteral("BRI01"));
        j.typeInto(j.find(w, QStringLiteral("txtCustDescription")), QStringLiteral("Brink, Pieter"));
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
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ClientCode") + where).toString(), QStringLiteral("BRI01"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ItemPrice") + where).toCurrency(), Currency::fromInt(1350));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Driver1Desc") + where).toString(), QStringLiteral("Anna Brink"));
        j.screenshot(w, QStringLiteral("chart with the hire"));
        *storage = seedLine(business::SelfStorage, QStringLiteral("P"), 10, 30);
        ASSERT_GT(*storage, 0);
        j.click(w, QStringLiteral("Refresh"));
    });
    findBooking(j, storage, QStringLiteral("chart with the storage booking"));
    j.when(QStringLiteral("frmDetailsStorage"), QStringLiteral("storage booking"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtBookingNumber"))), QString::number(*storage));
        j.typeInto(j.find(w, QStringLiteral("txtCustCode")), QStringLiteral("BRI01"));
        j.typeInto(j.find(w, QStringLiteral("txtCustDescription")), QStringLiteral("Brink, Pieter"));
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
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ClientCode") + where).toString(), QStringLiteral("BRI01"));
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
