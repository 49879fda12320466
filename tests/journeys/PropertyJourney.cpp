// A letting of a property opened from the chart as "Reservation Details": the tenant and the rent
// typed in and accepted, the owner's sub-hire made by the save, and the letting shown again when
// it is opened once more.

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

void findLetting(Journey& j, const std::shared_ptr<std::int32_t>& number, const QString& what)
{
    j.when(QStringLiteral("frmGridItem"), what, [&j](QWidget& w) { j.click(w, QStringLiteral("Find")); });
    j.when(QStringLiteral("frmFind"), what + QStringLiteral(" find"), [&j, number](QWidget& w) {
        auto& kind = j.find(w, QStringLiteral("cboSearchBy"));
        j.choose(kind, static_cast<QComboBox&>(kind).itemText(0));
        j.typeInto(j.find(w, QStringLiteral("txtSearchNumber")), QString::number(*number));
        j.click(w, QStringLiteral("Search"));
    });
}

TEST(Journeys, Property)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("property"));
    auto number = std::make_shared<std::int32_t>(0);

    queueFirstDaySetUp(j);
    // The first day makes an equipment-hire company and the long-term contract window that makes
    // lettings is not built yet: the company is switched to property management, the trailer is
    // let for its owner, the supplier of the first day, and the letting is seeded as a record.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the letting"), [&](QWidget& w) {
        BusinessType() = business::PropertyManagement;
        Captions() = std::make_unique<clsCaptions>();
        ExecuteCompanySql(QStringLiteral("UPDATE Item SET SubHireItem = True, SupplierCode = 'MNT01' WHERE Code = 'TRL1'"));
        clsReservation letting;
        const QDate today = clock::today();
        letting.setItemCode(QStringLiteral("TRL1"));
        letting.setStatus(QStringLiteral("A"));
        letting.setArrivalDate(DateTime::fromDate(today));
        letting.setDepartureDate(DateTime::fromDate(today.addDays(30)));
        letting.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
        letting.setDepartureTime(DateTime::fromTime(QTime(8, 0)));
        letting.setDurationCharged(Currency::fromInt(30));
        letting.Save();
        *number = letting.BookingNumber();
        ASSERT_GT(*number, 0);
        j.click(w, QStringLiteral("Refresh"));
    });
    findLetting(j, number, QStringLiteral("chart with the letting"));
    j.when(QStringLiteral("frmDetailsProperty"), QStringLiteral("reservation details"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Reservation Details"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtBookingNumber"))), QString::number(*number));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtItem"))), QStringLiteral("TRL1"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Tenant Code")), QStringLiteral("BRI01"));
        j.typeInto(j.find(w, QStringLiteral("txtCustDescription")), QStringLiteral("Brink, Pieter"));
        j.screenshot(w, QStringLiteral("general"));
        j.clickTab(w, QStringLiteral("Financial"));
        QWidget& rent = j.find(w, QStringLiteral("txtPriceIncl"));
        static_cast<QLineEdit&>(rent).selectAll();
        j.typeInto(rent, QStringLiteral("4600"));
        j.screenshot(w, QStringLiteral("financial"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after accept"), [&](QWidget& w) {
        const QString where = QStringLiteral(" FROM Bookings WHERE BookingNumber = ") + QString::number(*number);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ClientCode") + where).toString(), QStringLiteral("BRI01"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ItemPrice") + where).toCurrency(), Currency::fromInt(4600));
        const std::int32_t subhire = companyValue(QStringLiteral("SELECT SubhireNum") + where).toInt32();
        EXPECT_GT(subhire, 0);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT SupplierCode FROM Subhires WHERE [Number] = ") +
                               QString::number(subhire))
                      .toString(),
                  QStringLiteral("MNT01"));
        j.screenshot(w, QStringLiteral("chart"));
    });
    findLetting(j, number, QStringLiteral("chart to reopen"));
    j.when(QStringLiteral("frmDetailsProperty"), QStringLiteral("reservation details reopened"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCustCode"))), QStringLiteral("BRI01"));
        j.clickTab(w, QStringLiteral("Financial"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPriceIncl"))), QStringLiteral("4600.00"));
        EXPECT_FALSE(shownText(j.find(w, QStringLiteral("txtSubhireNum"))).isEmpty());
        j.screenshot(w, QStringLiteral("reopened"));
        j.click(w, QStringLiteral("Cancel"));
    });
    j.inMain(QStringLiteral("chart at the end"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
