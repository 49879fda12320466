// A hire line on the chart opened as "Hire Details": found by its number, its supplier price
// changed and accepted, and shown again as entered when it is opened once more, with the payment
// taken against it in its receipt history.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/clsReservation.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// Finds the booking on the chart by its number; the find dialog then opens its details.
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

TEST(Journeys, HireLine)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("hire-line"));
    auto number = std::make_shared<std::int32_t>(0);

    queueFirstDaySetUp(j);
    // The hire contract window that makes lines is not built yet: the line is seeded through the
    // booking record, with the company's supplier pricing on.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the line"), [&](QWidget& w) {
        ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET UseSupplierPricing = True"));
        Parameters()->setUseSupplierPricing(true);
        clsReservation line;
        const QDate today = clock::today();
        line.setItemCode(QStringLiteral("TRL1"));
        line.setClientCode(QStringLiteral("BRI01"));
        line.setClientDescription(QStringLiteral("Brink, Pieter"));
        line.setStatus(QStringLiteral("L"));
        line.setArrivalDate(DateTime::fromDate(today));
        line.setDepartureDate(DateTime::fromDate(today.addDays(3)));
        line.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
        line.setDepartureTime(DateTime::fromTime(QTime(17, 0)));
        line.setQtyMain(Currency::fromInt(1));
        line.setDurationCharged(Currency::fromInt(4));
        line.setItemPrice(Currency::fromInt(1000));
        // The line carries its item's own tax code, as a line made in the contract window does.
        const Variant itemTax = companyValue(QStringLiteral("SELECT TaxCode FROM Item WHERE Code = 'TRL1'"));
        line.setTaxCode(itemTax.isNull() ? std::int16_t{0} : itemTax.toInt16());
        line.setSupplierPrice(Currency::fromInt(40));
        line.Save();
        *number = line.BookingNumber();
        ASSERT_GT(*number, 0);
        j.click(w, QStringLiteral("Refresh"));
    });
    findBooking(j, number, QStringLiteral("chart with the line"));
    j.when(QStringLiteral("frmDetailsRoom"), QStringLiteral("hire details"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Hire Details"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtBookingNumber"))), QString::number(*number));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboItems"))), QStringLiteral("TRL1"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboStatus"))), QStringLiteral("On Rent"));
        j.screenshot(w, QStringLiteral("general"));
        j.clickTab(w, QStringLiteral("Financial"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPriceIncl"))), QStringLiteral("1000.00"));
        j.screenshot(w, QStringLiteral("financial"));
        j.clickTab(w, QStringLiteral("General"));
        // A stored line keeps its period and price; with supplier pricing its supplier price stays open.
        QWidget& price = j.find(w, QStringLiteral("txtSupplierPriceIncl"));
        static_cast<QLineEdit&>(price).selectAll();
        j.typeInto(price, QStringLiteral("55"));
        j.screenshot(w, QStringLiteral("changed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after accept"), [&](QWidget&) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT SupplierPrice FROM Bookings WHERE BookingNumber = ") +
                               QString::number(*number))
                      .toCurrency(),
                  Currency::fromInt(55));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM AuditLog WHERE ActionPerformed = 22 AND "
                                              "BookingNumber = ") +
                               QString::number(*number))
                      .toInt32(),
                  1);
        // No window takes a payment on a line yet: the receipt is seeded as the till writes it.
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (DocumentNum, TransactionType, PaymentType, "
                                         "BookingNum, Price1, CreationTimeStamp) VALUES ('REC0001', 1, 1, ?, 400, ?)"),
                          {Variant(*number), Variant(clock::now())});
    });
    findBooking(j, number, QStringLiteral("chart to reopen"));
    j.when(QStringLiteral("frmDetailsRoom"), QStringLiteral("hire details reopened"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtSupplierPriceIncl"))), QStringLiteral("55.00"));
        j.screenshot(w, QStringLiteral("reopened"));
        j.clickTab(w, QStringLiteral("Financial"));
        auto* receipts = dynamic_cast<ctlFlexGrid*>(&j.find(w, QStringLiteral("fgReceipts")));
        ASSERT_NE(receipts, nullptr);
        ASSERT_EQ(receipts->Rows(), 2);
        EXPECT_EQ(receipts->TextMatrix(1, 0), QStringLiteral("REC0001"));
        EXPECT_EQ(receipts->TextMatrix(1, 1), QStringLiteral("Res Payment"));
        EXPECT_EQ(receipts->TextMatrix(1, 2), QStringLiteral("400.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblReceiptTotal"))), QStringLiteral("400.00"));
        j.screenshot(w, QStringLiteral("receipts"));
        // The statement of the line: its price, the total due, the payment and what is still due.
        j.clickTab(w, QStringLiteral("Quick View"));
        auto* summary = dynamic_cast<ctlFlexGrid*>(&j.find(w, QStringLiteral("fgQuickView")));
        ASSERT_NE(summary, nullptr);
        QStringList descriptions;
        for (std::int32_t i = 1; i < summary->Rows(); ++i)
            descriptions << summary->TextMatrix(i, 1);
        EXPECT_TRUE(descriptions.contains(QStringLiteral("TOTAL DUE :")));
        EXPECT_TRUE(descriptions.contains(QStringLiteral("REC0001 - Res Payment")));
        EXPECT_TRUE(descriptions.contains(QStringLiteral("CURRENT DUE :")));
        j.screenshot(w, QStringLiteral("quick view"));
        j.click(w, QStringLiteral("Cancel"));
    });
    j.inMain(QStringLiteral("chart at the end"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
