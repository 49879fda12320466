// A long-term contract's booking line opened from the chart in a contract-management company: the
// order number and the price typed, the deposit and summary tabs looked at, accepted, and opened
// again showing what was entered.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/clsReservation.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// The long-term contract window that makes these lines is another's: the contract and its line
// are seeded as records, in a contract-management company.
std::int32_t seedContractLine()
{
    // The business type comes before the captions, so that they are built for contract management.
    BusinessType() = business::ContractManagement;
    Captions() = std::make_unique<clsCaptions>();
    // The contract is stored before the line that refers to it by 77. Its own order number, C-77,
    // differs from the PO 7781 typed on the line later, so the two cannot be mistaken for each
    // other in the checks.
    ExecuteCompanySql(QStringLiteral("INSERT INTO Contracts (Id, CustomerCode, OrderNum) VALUES (77, 'BRI01', 'C-77')"));
    clsReservation line;
    // The line covers the whole current month, whatever day the test runs. In a 30-day month the
    // departure is the 1st plus 29 days, which is the 30th; adding the full 30 would run into the
    // next month.
    const QDate first(clock::today().year(), clock::today().month(), 1);
    line.setItemCode(QStringLiteral("TRL1"));
    line.setClientCode(QStringLiteral("BRI01"));
    line.setClientDescription(QStringLiteral("Brink, Pieter"));
    line.setStatus(QStringLiteral("D"));
    line.setContractID(77);
    line.setArrivalDate(DateTime::fromDate(first));
    line.setDepartureDate(DateTime::fromDate(first.addDays(first.daysInMonth() - 1)));
    line.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
    line.setDepartureTime(DateTime::fromTime(QTime(8, 0)));
    // One charged unit at 1150 gives the line a price that differs from the 2300 typed later, so
    // an edit that was not stored would show up.
    line.setDurationCharged(Currency::fromInt(1));
    line.setItemPrice(Currency::fromInt(1150));
    line.setPriceCalculation(3);
    // The line is saved before its booking number is read, since the journey uses that number to
    // find the stored record again.
    line.Save();
    return line.BookingNumber();
}

void retype(Journey& j, QWidget& box, const QString& text)
{
    // With the old text selected, the typing replaces the price already in the box instead of
    // being added to it. The box must really be a QLineEdit, because static_cast does not check
    // the type.
    static_cast<QLineEdit&>(box).selectAll();
    j.typeInto(box, text);
}

void findLine(Journey& j, QWidget& w, std::int32_t number)
{
    // The search kind is taken by position, as the first entry of the list, so the first entry
    // must be the one that searches by booking number. Kind and number are both set before Search
    // is clicked.
    auto& kind = j.find(w, QStringLiteral("cboSearchBy"));
    j.choose(kind, static_cast<QComboBox&>(kind).itemText(0));
    j.typeInto(j.find(w, QStringLiteral("txtSearchNumber")), QString::number(number));
    j.click(w, QStringLiteral("Search"));
}

// The seeded line's booking number ties the steps together: it finds the line on the chart, checks
// the window that opens, and selects the record in the database after Accept.
TEST(Journeys, ContractBooking)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("contract-booking"));
    // The number is known only once the seeding step has run, long after the later steps were
    // queued. They share this holder and read it when they run; 0 means that no line has been
    // seeded yet.
    auto line = std::make_shared<std::int32_t>(0);

    queueFirstDaySetUp(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the contract line"), [&](QWidget& w) {
        *line = seedContractLine();
        // A failed ASSERT leaves only this lambda, so Refresh is not clicked, but the steps queued
        // after it stay in place.
        ASSERT_GT(*line, 0);
        j.click(w, QStringLiteral("Refresh"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart with the contract line"),
           [&j](QWidget& w) { j.click(w, QStringLiteral("Find")); });
    j.when(QStringLiteral("frmFind"), QStringLiteral("find the contract line"),
           [&](QWidget& w) { findLine(j, w, *line); });
    j.when(QStringLiteral("frmDetailsContract"), QStringLiteral("contract booking"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Reservation Details"));
        // These three values show that the search opened the seeded line, before anything is typed
        // into it.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtBookingNumber"))), QString::number(*line));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtItem"))), QStringLiteral("TRL1"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblContractNum"))), QStringLiteral("77"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Order Number")), QStringLiteral("PO 7781"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Remarks")), QStringLiteral("Keys at the gate"));
        j.screenshot(w, QStringLiteral("contract general"));
        j.clickTab(w, QStringLiteral("Financial"));
        retype(j, j.boxBeside(w, QStringLiteral("Price (Incl)")), QStringLiteral("2300"));
        // The seeded duration charged is 1, so the invoice total is expected to equal the new
        // price, 2300.00, while the window is still open and nothing has been accepted.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblInvoiceTotal"))), QStringLiteral("2300.00"));
        j.screenshot(w, QStringLiteral("contract financial"));
        j.clickTab(w, QStringLiteral("Deposit"));
        j.screenshot(w, QStringLiteral("contract deposit"));
        j.clickTab(w, QStringLiteral("Quick View"));
        j.screenshot(w, QStringLiteral("contract summary"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the contract line"), [&](QWidget& w) {
        // This tail is shared by the three queries below and begins with a space, so that it can
        // follow a column name directly.
        const QString where = QStringLiteral(" FROM Bookings WHERE BookingNumber = ") + QString::number(*line);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT OrderNum") + where).toString(), QStringLiteral("PO 7781"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ItemPrice") + where).toCurrency(), Currency::fromInt(2300));
        // The contract number was not edited, so it must still be 77 after the window has written
        // the line back.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ContractID") + where).toInt32(), 77);
        j.click(w, QStringLiteral("Find"));
    });
    j.when(QStringLiteral("frmFind"), QStringLiteral("find the line again"), [&](QWidget& w) { findLine(j, w, *line); });
    // This visit types nothing and leaves by Cancel; it only reads back what the first visit
    // stored. The price was typed as 2300 and is expected with two decimals.
    j.when(QStringLiteral("frmDetailsContract"), QStringLiteral("contract booking reopened"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Order Number"))), QStringLiteral("PO 7781"));
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Remarks"))), QStringLiteral("Keys at the gate"));
        j.screenshot(w, QStringLiteral("reopened general"));
        j.clickTab(w, QStringLiteral("Financial"));
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Price (Incl)"))), QStringLiteral("2300.00"));
        j.screenshot(w, QStringLiteral("reopened financial"));
        j.click(w, QStringLiteral("Cancel"));
    });
    j.inMain(QStringLiteral("chart at the end"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
