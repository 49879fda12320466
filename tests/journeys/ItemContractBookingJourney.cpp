// A hire item's booking opened from the chart as "Reservation Details": first while the company
// forces agent commission (Accept held without an agent, left by Cancel), then with the customer's
// earlier hire taken over through "Browse", the days charged and the price typed on the Financial
// tab, a delivery address on the General tab, the summary looked at, accepted and shown on the
// chart again.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/clsReservation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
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

// The long-term contract window that makes these lines is not built yet: the line is seeded as a
// record of a hire item company, with the customer the contract would have given it.
std::int32_t seedLine(int fromDay, int days, bool chargeSunday = false)
{
    BusinessType() = business::DudivuraHire;
    Captions() = std::make_unique<clsCaptions>();
    clsReservation line;
    const QDate today = clock::today();
    line.setItemCode(QStringLiteral("TRL1"));
    line.setClientCode(QStringLiteral("BRI01"));
    line.setClientDescription(QStringLiteral("Brink, Pieter"));
    line.setStatus(QStringLiteral("P"));
    line.setArrivalDate(DateTime::fromDate(today.addDays(fromDay)));
    line.setDepartureDate(DateTime::fromDate(today.addDays(fromDay + days)));
    line.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
    line.setDepartureTime(DateTime::fromTime(QTime(8, 0)));
    line.setDurationCharged(Currency::fromInt(days));
    line.setChargeSunday(chargeSunday);
    line.Save();
    return line.BookingNumber();
}

void retype(Journey& j, QWidget& box, const QString& text)
{
    static_cast<QLineEdit&>(box).selectAll();
    j.typeInto(box, text);
}

TEST(Journeys, ItemBooking)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("item-booking"));
    auto& prompts = test::prompts();
    auto hire = std::make_shared<std::int32_t>(0);
    auto earlier = std::make_shared<std::int32_t>(0);

    queueFirstDaySetUp(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the hire"), [&](QWidget& w) {
        *earlier = seedLine(-20, 2, true);
        *hire = seedLine(2, 3);
        ASSERT_GT(*hire, 0);
        j.click(w, QStringLiteral("Refresh"));
    });
    const auto findHire = [&](const QString& step, bool agentForced) {
        j.when(QStringLiteral("frmGridItem"), step, [&j, agentForced](QWidget& w) {
            // The company's setting that no booking goes without an agent.
            Parameters()->setForceAgentCommission(agentForced);
            j.click(w, QStringLiteral("Find"));
        });
        j.when(QStringLiteral("frmFind"), QStringLiteral("find the hire"), [&](QWidget& w) {
            auto& kind = j.find(w, QStringLiteral("cboSearchBy"));
            j.choose(kind, static_cast<QComboBox&>(kind).itemText(0));
            j.typeInto(j.find(w, QStringLiteral("txtSearchNumber")), QString::number(*hire));
            // A stored hire still says where its full window lives.
            prompts.expectMsgBox(QStringLiteral("Not functional!!! Refer to frmDetailsRoom"));
            j.click(w, QStringLiteral("Search"));
        });
    };
    findHire(QStringLiteral("chart with the hire"), true);
    j.when(QStringLiteral("frmDetailsItem"), QStringLiteral("hire under forced commission"), [&](QWidget& w) {
        EXPECT_FALSE(j.find(w, QStringLiteral("btnAccept")).isEnabled());
        j.screenshot(w, QStringLiteral("accept held without an agent"));
        j.click(w, QStringLiteral("Cancel"));
    });
    findHire(QStringLiteral("chart, commission no longer forced"), false);
    j.when(QStringLiteral("frmDetailsItem"), QStringLiteral("hire item booking, browsing"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Reservation Details"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtBookingNumber"))), QString::number(*hire));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboItems"))), QStringLiteral("TRL1"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCustCode"))), QStringLiteral("BRI01"));
        EXPECT_TRUE(j.find(w, QStringLiteral("btnAccept")).isEnabled());
        j.click(w, QStringLiteral("Browse"));
    });
    j.whenReady(
        QStringLiteral("frmClientHistory"), QStringLiteral("the customer's earlier hire"),
        [&j](QWidget& w) { return !j.rowsShown(w).isEmpty(); },
        [&](QWidget& w) {
        EXPECT_EQ(j.rowsShown(w).size(), 1);
        j.clickCell(w, QString::number(*earlier));
        j.screenshot(w, QStringLiteral("history"));
        j.click(w, QStringLiteral("Accept"));
        });
    j.when(QStringLiteral("frmDetailsItem"), QStringLiteral("hire item booking"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("Order Number")), QStringLiteral("PO 7781"));
        j.typeInto(j.find(w, QStringLiteral("txtDelivAddress0")), QStringLiteral("12 Dorp Street"));
        j.screenshot(w, QStringLiteral("hire general"));
        j.clickTab(w, QStringLiteral("Financial"));
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Duration Charged"))), QStringLiteral("3"));
        retype(j, j.boxBeside(w, QStringLiteral("Price (Incl)")), QStringLiteral("750"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblInvoiceTotal"))), QStringLiteral("750.00"));
        j.screenshot(w, QStringLiteral("hire financial"));
        j.clickTab(w, QStringLiteral("Total Costs Summary"));
        j.screenshot(w, QStringLiteral("hire summary"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the hire"), [&](QWidget& w) {
        const QString where = QStringLiteral(" FROM Bookings WHERE BookingNumber = ") + QString::number(*hire);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT OrderNum") + where).toString(), QStringLiteral("PO 7781"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ItemPrice") + where).toCurrency(), Currency::fromInt(750));
        // The earlier hire's Sunday charging came along through "Browse".
        EXPECT_TRUE(companyValue(QStringLiteral("SELECT ChargeSunday") + where).toBool());
        EXPECT_EQ(companyValue(QStringLiteral("SELECT DeliveryAddress1") + where).toString(),
                  QStringLiteral("12 Dorp Street"));
        j.screenshot(w, QStringLiteral("chart"));
    });
    j.inMain(QStringLiteral("chart at the end"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
