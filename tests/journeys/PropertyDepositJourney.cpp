// A letting's tenant deposit along the main road: raised on the Deposit tab and saved, paid at the
// till, then applied and stated on the Total Costs Summary.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/clsReservation.h"
#include "core/AccountingObjects.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// Queues two steps, one on the chart and one in the find window, both named after what. The number
// is passed as a pointer because the steps are queued while it is still 0; it is read only when
// the second step runs.
void findLetting(Journey& j, const std::shared_ptr<std::int32_t>& number, const QString& what)
{
    j.when(QStringLiteral("frmGridItem"), what, [&j](QWidget& w) { j.click(w, QStringLiteral("Find")); });
    j.when(QStringLiteral("frmFind"), what + QStringLiteral(" find"), [&j, number](QWidget& w) {
        auto& kind = j.find(w, QStringLiteral("cboSearchBy"));
        // The first kind of search is taken by its position, so the test does not depend on its
        // wording. It has to be the one that searches by booking number.
        j.choose(kind, static_cast<QComboBox&>(kind).itemText(0));
        j.typeInto(j.find(w, QStringLiteral("txtSearchNumber")), QString::number(*number));
        j.click(w, QStringLiteral("Search"));
    });
}

// Reads the indicator's dynamic property. A widget that has no such property yields an invalid
// value, which reads as false.
bool filled(Journey& j, QWidget& w, const QString& marker) { return j.find(w, marker).property("filled").toBool(); }

// Reads one column of the booking's deposit straight from the database, so the checks see what was
// saved and not what a window shows. The column name goes into the SQL as it is.
Variant depositValue(const QString& column, std::int32_t booking)
{
    return companyValue(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Deposits WHERE ResNum = ") +
                        QString::number(booking));
}

// The body first queues all steps and runs them only in program.start at the end. The steps
// capture locals by reference, which holds because start runs them before the test returns.
TEST(Journeys, PropertyDeposit)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("property-deposit"));
    auto number = std::make_shared<std::int32_t>(0);

    queueFirstDaySetUp(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the letting"), [&](QWidget& w) {
        // The business type is set before the captions are built anew, so the new object is made
        // with property management in force.
        BusinessType() = business::PropertyManagement;
        Captions() = std::make_unique<clsCaptions>();
        // The deposit accounts of the company's settings.
        if (ExecuteCompanySql(QStringLiteral("UPDATE DepositParameter SET ControlAcc = '8400', DueAcc = '8410'")) == 0)
            ExecuteCompanySql(QStringLiteral("INSERT INTO DepositParameter (ControlAcc, DueAcc) VALUES ('8400', '8410')"));
        // Load comes after the two accounts are written, so that settings already held in memory
        // take them up.
        if (DepositParameters())
            DepositParameters()->Load();
        // The till's shift is opened elsewhere: the user's open shift is seeded.
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES "
                                         "('SFT00001', %1, True)")
                              .arg(CurrentUser()->Id()));
        // The contract window that makes lettings is not built yet: the letting is seeded, reserved.
        clsReservation letting;
        const QDate today = clock::today();
        letting.setItemCode(QStringLiteral("TRL1"));
        letting.setClientCode(QStringLiteral("BRI01"));
        letting.setClientDescription(QStringLiteral("Brink, Pieter"));
        letting.setStatus(QStringLiteral("P"));
        letting.setArrivalDate(DateTime::fromDate(today));
        letting.setDepartureDate(DateTime::fromDate(today.addDays(30)));
        letting.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
        letting.setDepartureTime(DateTime::fromTime(QTime(8, 0)));
        // Agrees with the dates above: from today to today plus 30 days, at 8:00 on both, is 30
        // days charged.
        letting.setDurationCharged(Currency::fromInt(30));
        letting.setItemPrice(Currency::fromInt(4600));
        letting.setPriceCalculation(3);
        letting.Save();
        *number = letting.BookingNumber();
        // A failed ASSERT leaves only this lambda, not the test: the chart is then not refreshed,
        // while the later steps stay queued.
        ASSERT_GT(*number, 0);
        // The letting was saved behind the chart's back, so the chart is refreshed before the next
        // step searches in it.
        j.click(w, QStringLiteral("Refresh"));
    });
    findLetting(j, number, QStringLiteral("chart with the letting"));
    j.when(QStringLiteral("frmDetailsProperty"), QStringLiteral("deposit to raise"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Deposit"));
        EXPECT_FALSE(filled(j, w, QStringLiteral("shpDepositRaised")));
        QWidget& amount = j.find(w, QStringLiteral("txtDepAmount"));
        // Typing replaces a selection; without it the 500 would be joined to whatever the field
        // already shows.
        static_cast<QLineEdit&>(amount).selectAll();
        j.typeInto(amount, QStringLiteral("500"));
        j.screenshot(w, QStringLiteral("deposit typed"));
        j.click(j.find(w, QStringLiteral("btnDepRaise")));
        EXPECT_TRUE(filled(j, w, QStringLiteral("shpDepositRaised")));
        // isHidden tells whether the button itself was hidden, and does not turn true merely
        // because a parent is out of sight.
        EXPECT_TRUE(j.find(w, QStringLiteral("btnDepRaise")).isHidden());
        j.screenshot(w, QStringLiteral("deposit raised"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The deposit is checked once the chart is back, after Accept: the 500 typed in the window
    // must now stand in the table as raised.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the raise"), [&](QWidget&) {
        EXPECT_TRUE(depositValue(QStringLiteral("Raised"), *number).toBool());
        EXPECT_EQ(depositValue(QStringLiteral("Amount"), *number).toCurrency(), Currency::fromInt(500));
        // The tenant pays the deposit at the till.
        ExecuteCompanySql(QStringLiteral("UPDATE Deposits SET AmountPaid = 500 WHERE ResNum = %1").arg(*number));
    });
    // The payment was written by SQL alone, so the letting is opened again for its window to show
    // it.
    findLetting(j, number, QStringLiteral("chart to reopen"));
    j.when(QStringLiteral("frmDetailsProperty"), QStringLiteral("deposit paid"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Deposit"));
        EXPECT_TRUE(filled(j, w, QStringLiteral("shpDepositPaid")));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtDepPaidAmount"))), QStringLiteral("500.00"));
        EXPECT_FALSE(j.find(w, QStringLiteral("btnDepRefund")).isHidden());
        j.screenshot(w, QStringLiteral("deposit paid"));
        j.click(j.find(w, QStringLiteral("btnDepApply")));
        EXPECT_TRUE(filled(j, w, QStringLiteral("shpDepositApplied")));
        // The 8400 is the ControlAcc seeded in the first chart step; the account's name is shown
        // beside it.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblJrnlDesc1"))), QStringLiteral("8400 (Deposits Control Account)"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblJrnlAmount2"))), QStringLiteral("500.00"));
        j.screenshot(w, QStringLiteral("deposit applied"));
        j.clickTab(w, QStringLiteral("Total Costs Summary"));
        const QStringList rows = j.rowsShown(w, QStringLiteral("fgQuickView"));
        // The rows are joined into one text, so a single search covers the whole grid; the text is
        // printed if the check fails.
        EXPECT_TRUE(rows.join(u'|').contains(u"TOTAL DUE")) << rows.join(u'|').toStdString();
        // Only the start of the wording is checked, so what follows the dash may vary.
        EXPECT_TRUE(rows.join(u'|').contains(u"Deposit Applied - "));
        j.screenshot(w, QStringLiteral("summary"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the apply"), [&](QWidget& w) {
        EXPECT_TRUE(depositValue(QStringLiteral("Applied"), *number).toBool());
        // Applying the deposit sets its mark but must leave the amount paid at 500.
        EXPECT_EQ(depositValue(QStringLiteral("AmountPaid"), *number).toCurrency(), Currency::fromInt(500));
        j.screenshot(w, QStringLiteral("chart"));
    });
    j.inMain(QStringLiteral("chart at the end"), [&](QWidget&) {});
    // The queued steps run here, and the call returns when the journey is done.
    program.start(j);
    // The EXPECT checks within the steps report for themselves; this one covers failures the
    // journey records, such as a program that ends during its start-up.
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
