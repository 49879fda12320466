// A hire line's deposit as its Deposits tab shows it along the main road: raised, then paid at the
// till, then refunded with a tenth forfeited. A stored line's tab takes no input, so each stage
// is recorded as the windows that make it do (the contract window raises, the till takes the
// payment, the refund is recorded with the booking) and the line is opened again to read it.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/clsReservation.h"
#include "core/AccountingObjects.h"
#include "core/modDataAccess.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// Queues two steps instead of acting at once: Find on the chart, then the search in the find
// dialog. The number is shared through a pointer because it is still 0 when the steps are queued;
// it is read when the dialog step runs, after the seeding step has stored the saved line's number.
void findBooking(Journey& j, const std::shared_ptr<std::int32_t>& number, const QString& what)
{
    j.when(QStringLiteral("frmGridItem"), what, [&j](QWidget& w) { j.click(w, QStringLiteral("Find")); });
    j.when(QStringLiteral("frmFind"), what + QStringLiteral(" find"), [&j, number](QWidget& w) {
        auto& kind = j.find(w, QStringLiteral("cboSearchBy"));
        // The kind of search is picked by position, so its wording does not matter, but the first
        // entry has to be the one that searches by number, since the number goes into
        // txtSearchNumber.
        j.choose(kind, static_cast<QComboBox&>(kind).itemText(0));
        j.typeInto(j.find(w, QStringLiteral("txtSearchNumber")), QString::number(*number));
        j.click(w, QStringLiteral("Search"));
    });
}

// A marker without the property gives an invalid QVariant, whose toBool is false, so it reads as
// not filled.
bool filled(Journey& j, QWidget& w, const QString& marker) { return j.find(w, marker).property("filled").toBool(); }

// Puts the booking number in place of %1, so 12 turns "WHERE ResNum = %1" into "WHERE ResNum =
// 12".
QString sql(const QString& text, std::int32_t number) { return text.arg(number); }

TEST(Journeys, HireLineDeposit)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("hire-line-deposit"));
    auto number = std::make_shared<std::int32_t>(0);

    queueFirstDaySetUp(j);
    // The insert follows only when the update reports 0 rows, so the accounts are set whether or
    // not the table had a row. The accounts 8400 and 8410 and the 10 percent come back in the
    // checks of the later steps.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the line"), [&](QWidget& w) {
        // The deposit accounts of the company's settings.
        if (ExecuteCompanySql(QStringLiteral("UPDATE DepositParameter SET ControlAcc = '8400', DueAcc = '8410', "
                                             "DepositDefaultPerc = 10")) == 0)
            ExecuteCompanySql(QStringLiteral("INSERT INTO DepositParameter (ControlAcc, DueAcc, DepositDefaultPerc) "
                                             "VALUES ('8400', '8410', 10)"));
        // The settings were written by SQL, past the object already loaded, so that object has to
        // read them again.
        if (DepositParameters())
            DepositParameters()->Load();
        // The contract window that raises a line's deposit is not built yet: the line is seeded
        // with its deposit raised for 100.00.
        clsReservation line;
        const QDate today = clock::today();
        line.setItemCode(QStringLiteral("TRL1"));
        line.setClientCode(QStringLiteral("BRI01"));
        line.setClientDescription(QStringLiteral("Brink, Pieter"));
        line.setStatus(QStringLiteral("P"));
        line.setArrivalDate(DateTime::fromDate(today.addDays(7)));
        line.setDepartureDate(DateTime::fromDate(today.addDays(10)));
        line.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
        line.setDepartureTime(DateTime::fromTime(QTime(17, 0)));
        line.setQtyMain(Currency::fromInt(1));
        // From 08:00 on day 7 to 17:00 on day 10 the hire touches days 7, 8, 9 and 10, which are
        // the 4 charged.
        line.setDurationCharged(Currency::fromInt(4));
        line.setItemPrice(Currency::fromInt(1000));
        // The deposit is raised before Save so that it is stored with the line. The later steps
        // update the Deposits row by ResNum; with no such row those updates would change nothing
        // and the paid and refunded checks would fail.
        line.Deposit().Raise(Currency::fromInt(100), DateTime::fromDate(today));
        line.Save();
        *number = line.BookingNumber();
        // A failed ASSERT returns from this step's lambda, so the chart is then not refreshed.
        ASSERT_GT(*number, 0);
        j.click(w, QStringLiteral("Refresh"));
    });
    findBooking(j, number, QStringLiteral("chart with the line"));
    j.when(QStringLiteral("frmDetailsRoom"), QStringLiteral("deposit raised"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Deposits"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboStatus"))), QStringLiteral("Provisional"));
        EXPECT_TRUE(filled(j, w, QStringLiteral("shpDepositRaised")));
        // Raised and paid are told apart by their two markers, so the second must still be empty
        // here.
        EXPECT_FALSE(filled(j, w, QStringLiteral("shpDepositPaid")));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtDepAmount"))), QStringLiteral("100.00"));
        j.screenshot(w, QStringLiteral("raised"));
        j.click(w, QStringLiteral("Cancel"));
    });
    // The payment touches two tables that must agree: the booking's own total with its status, and
    // the deposit record. Status 'D' is what the tab then shows as "Confirmed", where 'P' showed
    // as "Provisional".
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the raise"), [&](QWidget&) {
        // The deposit is paid at the till, which confirms the line.
        ExecuteCompanySql(sql(QStringLiteral("UPDATE Bookings SET DepositPaid = 100, Status = 'D' "
                                             "WHERE BookingNumber = %1"),
                              *number));
        ExecuteCompanySql(sql(QStringLiteral("UPDATE Deposits SET AmountPaid = 100 WHERE ResNum = %1"), *number));
    });
    findBooking(j, number, QStringLiteral("chart to see the payment"));
    j.when(QStringLiteral("frmDetailsRoom"), QStringLiteral("deposit paid"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Deposits"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboStatus"))), QStringLiteral("Confirmed"));
        EXPECT_TRUE(filled(j, w, QStringLiteral("shpDepositPaid")));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtDepPaidAmount"))), QStringLiteral("100.00"));
        // Ready to refund with the company's default forfeit.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtDepForfeitPerc"))), QStringLiteral("10"));
        // Ten percent of the 100.00 paid is forfeited, 10.00, which leaves 90.00 to refund.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtDepForfeitAmount"))), QStringLiteral("10.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtDepRefundAmount"))), QStringLiteral("90.00"));
        j.screenshot(w, QStringLiteral("paid"));
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the payment"), [&](QWidget&) {
        // The refund as it is stored with the booking, with its money document.
        ExecuteCompanySql(sql(QStringLiteral("UPDATE Deposits SET Refunded = True, RefundAmount = 90, "
                                             "ForfeitAmount = 10, ForfeitPerc = 10, DateCompleted = ? "
                                             "WHERE ResNum = %1"),
                              *number),
                          {Variant(DateTime::fromDate(clock::today()))});
        // The booking's totals repeat the split of the deposit record, 90 + 10 = 100, and the
        // money document below carries the 90 handed back.
        ExecuteCompanySql(sql(QStringLiteral("UPDATE Bookings SET RefundTotal = 90, ForfeitTotal = 10 "
                                             "WHERE BookingNumber = %1"),
                              *number));
        ExecuteCompanySql(sql(QStringLiteral("INSERT INTO TransactionHeader (DocumentNum, TransactionType, PaymentType, "
                                             "BookingNum, Price1) VALUES ('DRF0001', 6, 1, %1, 90)"),
                              *number));
    });
    findBooking(j, number, QStringLiteral("chart to see the refund"));
    j.when(QStringLiteral("frmDetailsRoom"), QStringLiteral("deposit refunded"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Deposits"));
        EXPECT_TRUE(filled(j, w, QStringLiteral("shpDepositRefund")));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblRJrnlDesc1"))), QStringLiteral("8400 (Deposit Control Account)"));
        // The first journal line carries the whole deposit of 100.00, not the 90.00 refunded; the
        // forfeited 10.00 stands on the third line.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblRJrnlAmount1"))), QStringLiteral("100.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblRJrnlDesc2"))),
                  QStringLiteral("8410 (Deposit Refund Due Account)"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblRJrnlAmount3"))), QStringLiteral("10.00"));
        // Just the label's fixed beginning is checked, not the number after it.
        EXPECT_TRUE(shownText(j.find(w, QStringLiteral("lblRefTransactionNumber")))
                        .startsWith(QStringLiteral("Transaction Number : ")));
        j.screenshot(w, QStringLiteral("refunded"));
        j.click(w, QStringLiteral("Cancel"));
    });
    // Nothing is left to check; the step makes the journey end back in the main window once the
    // details are closed.
    j.inMain(QStringLiteral("chart at the end"), [&](QWidget&) {});
    // The steps queued above run here. They hold references to locals of this test, so the run has
    // to happen before the test function returns.
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
