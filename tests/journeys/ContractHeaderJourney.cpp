// The hire contract header as the counter changes it: a stored contract is edited, made a monthly
// hire contract (its dates become the billing month), moved to another billing month, which
// reprices its line, and saved.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// A confirmed contract of the branch with one line, for a customer billed monthly: no built
// window makes contract lines or monthly billing details yet.
void seedContract()
{
    // Both ends count, so today to today plus 6 is a hire of seven days. That agrees with the line
    // seeded below: DurationCharged 7 at 250 a day gives its price of 1750.
    const QString from = SqlDate(DateTime::fromDate(clock::today()));
    const QString to = SqlDate(DateTime::fromDate(clock::today().addDays(6)));
    ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, Address1, IsCorporateCustomer) "
                                     "VALUES ('KAYA01', 'Kaya Builders', '4 Loop Road', True)"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMonthlyBillingDetails (Number) VALUES ('KAYA01')"));
    // The row is built by a SELECT on Users so that it takes the BranchID of anna, whatever number
    // the set up gave her branch. With no user 'anna' the statement would insert nothing, so
    // seeding must wait until she exists.
    ExecuteCompanySql(QStringLiteral("INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, "
                                     "ClientDescription, BranchID, ContractID, OrderNum, Issued, SiteNumber) SELECT 1, "
                                     "'Kaya site', 'D', ") +
                      from + QStringLiteral(", ") + to +
                      QStringLiteral(", 'KAYA01', 'Kaya Builders', BranchID, 1, 'PO-9', 'Deliver', 'S1' FROM Users "
                                     "WHERE UserName = 'anna'"));
    // GroupNumber 1 ties this line to the contract above. Its arrival and departure repeat the
    // contract's dates, so before the edit header and line agree.
    ExecuteCompanySql(QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, PricePerItem, Status, "
                                     "ClientCode, ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, "
                                     "DepartureTime, CreationTimestamp, Invoiced, DurationCharged, "
                                     "WebCreationTimeStamp, GroupNumber, QtyTotal, TaxCode, Issued) VALUES (1, 'TRL1', "
                                     "1750, 250, 'D', 'KAYA01', 'Kaya Builders', ") +
                      from + QStringLiteral(", #08:00:00#, ") + to + QStringLiteral(", #17:00:00#, ") + from +
                      QStringLiteral(", False, 7, ") + from + QStringLiteral(", 1, 1, 1, 'Deliver')"));
}

// The defaults matter: a row that isn't found leaves monthly false and the dates invalid, and an
// invalid QDate equals none of the dates the test expects.
struct StoredHeader {
    bool monthly = false;
    QDate start;
    QDate end;
    QDate lineArrival;
};

// Reads the company database and not the window, so the test can tell what has been stored from
// what is merely shown. Call it again after each change, since the result is a snapshot.
StoredHeader storedHeader()
{
    StoredHeader h;
    db::RecordsetPtr rs = OpenCompanyRecordset(QStringLiteral("SELECT MonthlyBilled, DateStart, DateEnd FROM Groups "
                                                              "WHERE [Number] = 1"),
                                               db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof()) {
        // Fields are taken by position and follow the column order of the SELECT; a column added
        // in the middle shifts the ones after it.
        h.monthly = rs->field(0).value().toBool();
        h.start = rs->field(1).value().toDate().date();
        h.end = rs->field(2).value().toDate().date();
    }
    // Closed before the same pointer is given the recordset of the second query.
    rs->close();
    rs = OpenCompanyRecordset(QStringLiteral("SELECT ArrivalDate FROM Bookings WHERE BookingNumber = 1"),
                              db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof())
        h.lineArrival = rs->field(0).value().toDate().date();
    rs->close();
    return h;
}

// The steps are all handed to the journey first and run from program.start(j). They capture the
// dates by reference, which works because these locals live until the test ends.
TEST(Journeys, ContractHeaderBillingModeAndDates)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("contract-header"));
    const QDate today = clock::today();
    // With today at 18 March this is 1 March, and the month before starts on 1 February. In
    // January, addMonths(-1) goes back to 1 December of the previous year, so the expected dates
    // cross the year too.
    const QDate monthStart(today.year(), today.month(), 1);
    // The month before this one, chosen in the billing month list.
    const QDate earlier = monthStart.addMonths(-1);
    // The list entry is chosen by its text, so the month name is made in English whatever the
    // locale of the machine.
    const QString earlierName = QLocale(QLocale::English).monthName(earlier.month());

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("shift and contract"), [&](QWidget& w) {
        // The shift is inserted for anna's own UserId, looked up by name, and both it and the
        // contract are in place before the toolbar opens the contract window.
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionShift (ShiftNumber, UserId, Status) SELECT 'SFT00001', "
                                         "UserId, True FROM Users WHERE UserName = 'anna'"));
        seedContract();
        j.toolbar(w, QStringLiteral("Contract - Edit"));
    });
    j.when(QStringLiteral("frmSelectContract"), QStringLiteral("contract picker"), [&](QWidget& w) {
        // Cancelling the picker leaves the contract window on the branch's latest contract, which
        // is the seeded one.
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("header edited"), [&](QWidget& w) {
        // Proves that the seeded contract is the one loaded before anything on it is changed.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtGroupDescription"))), QStringLiteral("Kaya site"));
        j.click(w, QStringLiteral("Edit"));
        j.screenshot(w, QStringLiteral("editing"));
        // Monthly hire: the contract runs over its start month and is repriced and stored.
        j.click(j.find(w, QStringLiteral("chkMonthlyBilled")));
        // The cast isn't checked at run time, so the named controls must be QDateEdits. Both
        // references are kept for the whole step, and date() read later gives the dates after the
        // next change.
        auto& start = static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpStartDate")));
        auto& end = static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpEndDate")));
        EXPECT_EQ(start.date(), monthStart);
        EXPECT_EQ(end.date(), QDate(today.year(), today.month(), today.daysInMonth()));
        // Save hasn't been clicked yet: ticking the box must already have written the flag.
        EXPECT_TRUE(storedHeader().monthly);
        j.screenshot(w, QStringLiteral("monthly hire"));
        // Another billing month moves both dates and reprices the line over them.
        j.choose(j.find(w, QStringLiteral("cboCurrentMonth")), earlierName);
        // The start goes back one month from monthStart, and the end must be that month's own last
        // day: from March to February it is the 28th or 29th, not the 31st.
        EXPECT_EQ(start.date(), earlier);
        EXPECT_EQ(end.date(), QDate(earlier.year(), earlier.month(), earlier.daysInMonth()));
        j.screenshot(w, QStringLiteral("billing month"));
        j.click(w, QStringLiteral("Save"));
        const StoredHeader h = storedHeader();
        EXPECT_TRUE(h.monthly);
        EXPECT_EQ(h.start, earlier);
        EXPECT_EQ(h.end, QDate(earlier.year(), earlier.month(), earlier.daysInMonth()));
        // The line was seeded as arriving today, so finding it on the first of the earlier month
        // shows that the new dates reached the line and not just the header.
        EXPECT_EQ(h.lineArrival, earlier);
        j.screenshot(w, QStringLiteral("saved"));
        j.click(w, QStringLiteral("Close"));
    });
    // An empty step, which asks only that the journey gets back to the main window after the
    // contract is closed.
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
