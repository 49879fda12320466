/*
 * Runs the month-end continuation of hire contracts against a real database: the continuation
 * under a new contract, the daily extension in place and the monthly roll-over. Each call gets the
 * run's dates and failure lists through a shared state object and takes one contract through in a
 * single transaction. A contract with nothing to continue is listed with a reason, while a failing
 * step is also logged, shown to the user and rolled back. The last test lets two processes
 * continue the same contract at once.
 */
#include "contracts/MonthEnd/MonthEndContinuation.h"

#include "MonthEndDatabase.h"
#include "contracts/MonthEnd/MonthEndState.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::cur;
using test::day;

// The state lives as long as one test and its failure lists grow with each call, so a test that
// counts the entries of a later call must clear them first.
class ContinuationTest : public test::MonthEndDatabase {
protected:
    MonthEndState state;

    // Sets both dates alike, as the continuation compares line ends with the billing date.
    void runOn(const DateTime& date)
    {
        state.PeriodDate = date;
        state.PeriodEndDate = date;
    }
    // The 31 March worked example: container 1001, three units of TRL1 on 1002, nothing on 1003.
    std::int32_t workedExample()
    {
        const std::int32_t c = contract(u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
        line(1001, c, u"ZGR01"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
        line(1002, c, u"TRL1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31), 3, 100);
        line(1003, c, u"TRL1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31), 0, 100);
        return c;
    }
};

// From 1 to 31 March counts as 30 days here, so the old line is charged 30 x 3 x 100 = 9000. The
// new contract starts on the same 31 March, and its line opens with one day, 1 x 3 x 100 = 300.
TEST_F(ContinuationTest, TheWorkedExampleEndsEveryLineAndContinuesTheContainerAndTheLineWithUnits)
{
    const std::int32_t c = workedExample();
    runOn(day(2024, 3, 31));
    EXPECT_TRUE(ContinueReservation(state, *booking(1001)));

    const std::int32_t n = newestContract();
    // Without this check a run that created nothing would compare the old contract with itself
    // further down.
    ASSERT_NE(n, c);
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE [Number] = "_s + SqlNumber(c)), u"A"_s);
    EXPECT_EQ(rows(u"SELECT Status, DateStart, DateEnd FROM Groups WHERE [Number] = "_s + SqlNumber(n)),
              QStringList{u"L:31/03/2024:01/04/2024"_s});

    // The March charge on the old line: 30 days of three units at 100.
    const auto old = booking(1002);
    EXPECT_EQ(old->Status(), u"A"_s);
    // The units leave the old line once it is closed; they stand on the new line, so the stock out
    // on hire is not counted twice.
    EXPECT_EQ(old->QtyMain(), Currency());
    EXPECT_EQ(old->DurationCharged(), cur(30));
    EXPECT_EQ(old->ItemPrice(), cur(9000));

    // The container and the continued line under the new contract, 31 March to 1 April.
    EXPECT_EQ(rows(u"SELECT ItemCode, Status, ArrivalDate, DepartureDate, DurationCharged, ItemPrice, QtyMain "_s
                   u"FROM Bookings WHERE GroupNumber = "_s + SqlNumber(n) + u" ORDER BY BookingNumber"_s),
              (QStringList{u"ZGR01:L:31/03/2024:01/04/2024:2:0:1"_s, u"TRL1:L:31/03/2024:01/04/2024:1:300:3"_s}));
    // The contract names its container line, which is the lowest booking number and so the first
    // one created under it.
    EXPECT_EQ(value(u"SELECT BookingContainer FROM Groups WHERE [Number] = "_s + SqlNumber(n)).toInt32(),
              value(u"SELECT MIN(BookingNumber) FROM Bookings WHERE GroupNumber = "_s + SqlNumber(n)).toInt32());

    state.SortIncrementFailures();
    const QString cn = QString::number(c);
    EXPECT_EQ(reasons(state),
              (QStringList{cn + u": Qty = 0"_s, cn + u": Current HI Total : 3 <> New HI Total: 2"_s}));
}

TEST_F(ContinuationTest, ASecondRunOfTheSameDateFindsTheContractReturnedAndContinuesNothingTwice)
{
    workedExample();
    runOn(day(2024, 3, 31));
    const auto container = booking(1001);
    ASSERT_TRUE(ContinueReservation(state, *container));
    const int contracts = count(u"Groups"_s);
    const int bookings = count(u"Bookings"_s);
    // The first run has left entries of its own, such as the one for the line without units, and
    // they would spoil the count below.
    state.ClearFailureLists();

    // The caller still holds the line it loaded before the first run.
    EXPECT_TRUE(ContinueReservation(state, *container));
    EXPECT_EQ(count(u"Groups"_s), contracts);
    EXPECT_EQ(count(u"Bookings"_s), bookings);
    ASSERT_EQ(state.BookingFailureCount(), 1);
    EXPECT_TRUE(state.BookingFailures[0].Reason.startsWith(u"Returned: 31/03/2024"_s));
}

// A contract in status P or C puts its lines to P, and one in status A puts them to A. No new
// contract is made, yet the call returns true: the mismatch is listed for somebody to look at and
// is not a failed step.
TEST_F(ContinuationTest, AContractNotRunningGivesItsLinesItsStatus)
{
    const struct {
        const char* contract;
        const char* lines;
    } cases[] = {{"P", "P"}, {"C", "P"}, {"A", "A"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.contract);
        const std::int32_t c = contract(QString::fromLatin1(k.contract), day(2024, 3, 1), day(2024, 3, 31));
        // Ten times the contract number keeps the booking numbers of the three cases apart in the
        // one database.
        const std::int32_t first = c * 10;
        line(first, c, u"ZGR01"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
        line(first + 1, c, u"TRL1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31), 2, 100);
        runOn(day(2024, 3, 31));
        state.ClearFailureLists();
        EXPECT_TRUE(ContinueReservation(state, *booking(first)));
        EXPECT_EQ(text(u"SELECT Status FROM Bookings WHERE BookingNumber = "_s + SqlNumber(first + 1)),
                  QString::fromLatin1(k.lines));
        ASSERT_EQ(state.BookingFailureCount(), 1);
        EXPECT_TRUE(state.BookingFailures[0].Reason.endsWith(u" --Please verify Contract Volume Status--"_s));
    }
}

TEST_F(ContinuationTest, ALineEndingOffTheBillingDateOrAContractWithoutItsContainerContinuesNothing)
{
    // Departure the day before the billing date: listed, not continued.
    const std::int32_t c = contract(u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
    line(1001, c, u"ZGR01"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
    line(1002, c, u"TRL1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 30), 1, 100);
    runOn(day(2024, 3, 31));
    EXPECT_TRUE(ContinueReservation(state, *booking(1001)));
    EXPECT_TRUE(reasons(state).contains(QString::number(c) + u": DepartureDate : 30/03/2024 <> 31/03/2024"_s));
    // The count still being one shows that the line ending on the 30th got no successor.
    EXPECT_EQ(count(u"Bookings WHERE ItemCode = 'TRL1'"_s), 1);

    // A contract whose container line has moved on: no line is put under contract 0.
    state.ClearFailureLists();
    const std::int32_t d = contract(u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
    // This container already runs to 1 April, so it is not continued and there is no new contract
    // for the other line. The line must then stay where it is, and its contract stays in status L.
    line(2001, d, u"ZGR01"_s, u"L"_s, day(2024, 3, 1), day(2024, 4, 1));
    line(2002, d, u"TRL1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31), 1, 100);
    EXPECT_TRUE(ContinueReservation(state, *booking(2001)));
    EXPECT_EQ(count(u"Bookings WHERE GroupNumber = 0"_s), 0);
    EXPECT_TRUE(reasons(state).contains(QString::number(d) + u": No value given for new Contract Volume"_s));
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE [Number] = "_s + SqlNumber(d)), u"L"_s);
}

// The deposit's 500 leaves the old container line together with its part of the receipts: 800 -
// 500 = 300 stay there and 500 arrive on the new line.
TEST_F(ContinuationTest, TheDepositAndItsDocumentsMoveToTheNewContainerLine)
{
    const std::int32_t c = workedExample();
    sql(u"INSERT INTO Deposits (ResNum, Amount, Raised, Applied, Refunded, AmountPaid, RefundAmount, ForfeitPerc) "_s
        u"VALUES (1001, 500, True, False, False, 500, 0, 10)"_s);
    sql(u"UPDATE Bookings SET DepositPaid = 500, ReceiptTotal = 800 WHERE BookingNumber = 1001"_s);
    int id = 1;
    // Types 3, 4, 5, 6 and 17 go with the deposit and type 1 does not. The type 4 row is stored
    // without a contract, to show that its booking number changes while its contract stays 0.
    for (const int type : {3, 4, 5, 6, 17, 1})
        sql(u"INSERT INTO TransactionHeader (Id, BookingNum, GroupNum, TransactionType) VALUES ("_s +
            SqlNumber(id++) + u", 1001, "_s + SqlNumber(type == 4 ? 0 : c) + u", "_s + SqlNumber(type) + u")"_s);
    runOn(day(2024, 3, 31));
    ASSERT_TRUE(ContinueReservation(state, *booking(1001)));

    const std::int32_t n = newestContract();
    const std::int32_t z = value(u"SELECT BookingContainer FROM Groups WHERE [Number] = "_s + SqlNumber(n)).toInt32();
    EXPECT_EQ(rows(u"SELECT Amount, Raised, AmountPaid FROM Deposits WHERE ResNum = "_s + SqlNumber(z)),
              QStringList{u"500:True:500"_s});
    // The old deposit row is kept but emptied, so the same money cannot be claimed from both
    // lines.
    EXPECT_EQ(rows(u"SELECT Raised, AmountPaid, ForfeitPerc FROM Deposits WHERE ResNum = 1001"_s),
              QStringList{u"False:0:0"_s});
    EXPECT_EQ(rows(u"SELECT ReceiptTotal, DepositPaid FROM Bookings WHERE BookingNumber = 1001"_s),
              QStringList{u"300:0"_s});
    EXPECT_EQ(rows(u"SELECT ReceiptTotal, DepositPaid FROM Bookings WHERE BookingNumber = "_s + SqlNumber(z)),
              QStringList{u"500:500"_s});
    // The deposit documents follow the line (one without contract keeps none); a sale stays.
    EXPECT_EQ(rows(u"SELECT TransactionType, BookingNum, GroupNum FROM TransactionHeader ORDER BY Id"_s),
              (QStringList{u"3:"_s + QString::number(z) + u":"_s + QString::number(n),
                           u"4:"_s + QString::number(z) + u":0"_s,
                           u"5:"_s + QString::number(z) + u":"_s + QString::number(n),
                           u"6:"_s + QString::number(z) + u":"_s + QString::number(n),
                           u"17:"_s + QString::number(z) + u":"_s + QString::number(n),
                           u"1:1001:"_s + QString::number(c)}));
}

TEST_F(ContinuationTest, DepositDocumentsThatCannotMoveRollTheContractBackUnderTheirOwnLogRow)
{
    const std::int32_t c = workedExample();
    sql(u"INSERT INTO Deposits (ResNum, Amount, Raised, Applied, Refunded, AmountPaid, RefundAmount, ForfeitPerc) "_s
        u"VALUES (1001, 500, True, False, False, 500, 0, 10)"_s);
    // With the table renamed, the step that moves the documents fails, while the steps on the
    // other tables can still work.
    CompanyConnection()->executeNative(u"ALTER TABLE TransactionHeader RENAME TO MovedAway"_s);
    const int contracts = count(u"Groups"_s);
    runOn(day(2024, 3, 31));
    test::prompts().expectMsgBox(ui::TextMatch::any());
    EXPECT_FALSE(ContinueReservation(state, *booking(1001)));
    EXPECT_EQ(count(u"Groups"_s), contracts);
    // The deposit has its 500 back, so its transfer belongs to the same transaction as the new
    // contract and is undone with it.
    EXPECT_EQ(rows(u"SELECT AmountPaid FROM Deposits WHERE ResNum = 1001"_s), QStringList{u"500"_s});
    // The log row is present after the rollback, so it must be written outside the transaction
    // that is undone. It carries the number 57 of the failing step and not the general 75 that
    // another failure gets below.
    EXPECT_EQ(rows(u"SELECT ErrorNumber, ReferenceNumber, ReferenceType, Description FROM ErrorLog"_s),
              QStringList{u"57:1001:BookingNum on TransactionHeader :Not Changed"_s});
    EXPECT_EQ(state.BookingFailures.back().Number, c);
}

TEST_F(ContinuationTest, AFailingStepRollsTheContractBackAndIsListedLoggedAndShown)
{
    const std::int32_t c = workedExample();
    // Turns the line into one for the bulk item, so that the tax code is reached through the item
    // linked to it and not through the line's own item.
    sql(u"UPDATE Bookings SET ItemCode = 'BLK1' WHERE BookingNumber = 1002"_s);
    // A tax code the tax table does not hold, on the linked item.
    sql(u"UPDATE Item SET TaxCode = 7 WHERE Code = 'TRL1'"_s);
    // Code 7 exists but has no percentage, which must stop the contract; reading it as zero would
    // charge the line without tax.
    TaxTypes()[7].TaxPercentage.clear();
    const int contracts = count(u"Groups"_s);
    const int bookings = count(u"Bookings"_s);
    runOn(day(2024, 3, 31));
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"is not in the tax table"_s));
    EXPECT_FALSE(ContinueReservation(state, *booking(1001)));

    EXPECT_EQ(count(u"Groups"_s), contracts);
    EXPECT_EQ(count(u"Bookings"_s), bookings);
    // The line is still running with its old status, so the contract can be continued again once
    // the tax table is put right.
    EXPECT_EQ(text(u"SELECT Status FROM Bookings WHERE BookingNumber = 1002"_s), u"L"_s);
    ASSERT_EQ(state.BookingFailureCount(), 1);
    EXPECT_EQ(state.BookingFailures[0].Number, c);
    EXPECT_EQ(rows(u"SELECT ErrorNumber, ReferenceNumber, ReferenceType, Description FROM ErrorLog"_s),
              QStringList{u"75:1001:Hire Number :ContinueReservation"_s});
}

// ---- Daily extension ----

TEST_F(ContinuationTest, TheExtensionWorkedExampleChargesHalfTheSaturday)
{
    // 16 March 2024 is a Saturday, so with this setting the added day counts half.
    Parameters()->setSaturdayHalfDay(true);
    const std::int32_t c = contract(u"L"_s, day(2024, 3, 1), day(2024, 3, 15));
    line(1001, c, u"ZGR01"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 15));
    line(1002, c, u"TRL1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 15), 2, 100);
    sql(u"UPDATE Bookings SET DurationCharged = 10, ItemPrice = 500 WHERE BookingNumber = 1002"_s);
    sql(u"UPDATE Bookings SET DurationCharged = 14 WHERE BookingNumber = 1001"_s);
    runOn(day(2024, 3, 15));
    EXPECT_TRUE(ContinueDailyReservation(state, *booking(1001)));

    // 10 + 0.5 = 10.5 days, and the half day for two units at 100 adds 100 to the price of 500.
    // The new price is the old one plus the added part; 10.5 days worked out afresh would give
    // 2100.
    EXPECT_EQ(rows(u"SELECT Status, DepartureDate, IncrementDate, DurationCharged, ItemPrice FROM Bookings "_s
                   u"WHERE BookingNumber = 1002"_s),
              QStringList{u"L:16/03/2024:16/03/2024:10.5:600"_s});
    // The container line counts the Saturday as a whole day, 14 to 15, and stays without a price.
    EXPECT_EQ(rows(u"SELECT DepartureDate, DurationCharged, ItemPrice FROM Bookings WHERE BookingNumber = 1001"_s),
              QStringList{u"16/03/2024:15:0"_s});
    // An extension moves the end of the existing contract and creates no other.
    EXPECT_EQ(text(u"SELECT DateEnd FROM Groups WHERE [Number] = "_s + SqlNumber(c)), u"16/03/2024"_s);

    // The same date again extends nothing.
    state.ClearFailureLists();
    // The line now ends on 16 March and no longer on the run's date. A repeated run therefore
    // finds nothing to extend and adds an entry instead of a further half day.
    EXPECT_TRUE(ContinueDailyReservation(state, *booking(1001)));
    EXPECT_EQ(text(u"SELECT DurationCharged FROM Bookings WHERE BookingNumber = 1002"_s), u"10.5"_s);
    EXPECT_EQ(state.BookingFailureCount(), 1);
}

TEST_F(ContinuationTest, AnExtensionClosesALineWithEverythingReturnedAndAdvancesItsSubhire)
{
    const std::int32_t c = contract(u"L"_s, day(2024, 3, 1), day(2024, 3, 15));
    line(1001, c, u"ZGR01"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 15));
    line(1002, c, u"BLK1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 15), 0, 100);
    line(1003, c, u"TRL1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 15), 1, 100);
    // Two units out on 1002, both returned on the run's date.
    sql(u"UPDATE Bookings SET InProcess = 2 WHERE BookingNumber = 1002"_s);
    // Two units were issued and none is booked as returned yet; the unprocessed movement of -2
    // below is what brings the balance to nothing.
    sql(u"INSERT INTO LCHVMain (MainID, GroupNum, BookingNum, ItemCode, Issued, Returned, Balance, LinkCode, InProcess) "_s
        u"VALUES (1, "_s + SqlNumber(c) + u", 1002, 'TRL1', 2, 0, 2, 'BLK1', 2)"_s);
    sql(u"INSERT INTO LCHVTransactions (MainID, BookingNum, TransDate, TransQty, Processed) "_s
        u"VALUES (1, 1002, #15 March 2024#, -2, False)"_s);
    // 1003 is served by sub-hire 5, which charges no Saturdays: 16 March is one.
    sql(u"INSERT INTO Subhires ([Number], DateStart, DateEnd, DurationCharged, ChargeHoliday, ChargeRainDay, "_s
        u"ChargeSunday, ChargeSaturday, ChargeSaturdayHalf) VALUES (5, #1 March 2024#, #15 March 2024#, 14, True, "_s
        u"True, True, True, False)"_s);
    sql(u"UPDATE Bookings SET SubhireNum = 5 WHERE BookingNumber = 1003"_s);
    runOn(day(2024, 3, 15));
    EXPECT_TRUE(ContinueDailyReservation(state, *booking(1001)));

    EXPECT_EQ(rows(u"SELECT Status, DepartureDate, DurationCharged, InProcess FROM Bookings WHERE BookingNumber = 1002"_s),
              QStringList{u"A:15/03/2024:0:0"_s});
    // Marking the movement as processed and raising the returned count belong together: a movement
    // left open would be counted again by the next run.
    EXPECT_EQ(rows(u"SELECT Processed FROM LCHVTransactions WHERE BookingNum = 1002"_s), QStringList{u"True"_s});
    EXPECT_EQ(rows(u"SELECT Returned, InProcess FROM LCHVMain WHERE MainID = 1"_s), QStringList{u"2:0"_s});
    // The sub-hire's end moves with the line it serves, from 15 to 16 March, and its duration
    // rises from 14 to 14.5.
    EXPECT_EQ(rows(u"SELECT DateEnd, DurationCharged FROM Subhires WHERE [Number] = 5"_s),
              QStringList{u"16/03/2024:14.5"_s});
}

// ---- Monthly roll-over ----

class RollOverTest : public ContinuationTest {
protected:
    // The state counts months from 0, so March is stored as 2. The last day is found as the first
    // of the next month less one day, which gives 29 for February 2024 and also works for
    // December.
    void month(int m, int y)
    {
        state.CurrentMonth = static_cast<std::int16_t>(m - 1);
        state.CurrentYearText = QString::number(y);
        const QDate last = QDate(y, m, 1).addMonths(1).addDays(-1);
        state.PeriodDate = state.PeriodEndDate = DateTime::fromDate(last);
    }
};

// The cases cover a leap February, the change of year and a plain February. A monthly contract
// counts both its first and its last day, so February 2024 is 29 days and March 31.
TEST_F(RollOverTest, AMonthlyContractRollsIntoTheWholeNextMonth)
{
    const struct {
        int month, year;
        const char* start;
        const char* end;
        int ending, next;
    } cases[] = {{2, 2024, "01/03/2024", "31/03/2024", 29, 31},
                 {12, 2023, "01/01/2024", "31/01/2024", 31, 31},
                 {2, 2023, "01/03/2023", "31/03/2023", 28, 31}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.start);
        month(k.month, k.year);
        const DateTime first = DateTime::fromDate(QDate(k.year, k.month, 1));
        const std::int32_t c = contract(u"L"_s, first, state.PeriodEndDate, true);
        const std::int32_t b = c * 10;
        line(b, c, u"ZGR01"_s, u"L"_s, first, state.PeriodEndDate);
        line(b + 1, c, u"TRL1"_s, u"L"_s, first, state.PeriodEndDate, 2, 10);
        // The price follows this amount and not the days: 300 for each of two units is 600, for a
        // month of 29 or of 31 days alike.
        sql(u"UPDATE Bookings SET MonthlyFixedAmount = 300 WHERE BookingNumber = "_s + SqlNumber(b + 1));
        // Only the number is filled in, so the call must read the rest of the contract from the
        // database.
        clsGroupReservation g;
        g.setNumber(c);
        ASSERT_TRUE(ContinueMonthlyContract(state, g));

        const std::int32_t n = newestContract();
        EXPECT_EQ(rows(u"SELECT Status, DateStart, DateEnd FROM Groups WHERE [Number] = "_s + SqlNumber(n)),
                  QStringList{u"L:"_s + QString::fromLatin1(k.start) + u":"_s + QString::fromLatin1(k.end)});
        EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE [Number] = "_s + SqlNumber(c)), u"A"_s);
        EXPECT_EQ(rows(u"SELECT Status, DurationCharged, QtyMain FROM Bookings WHERE BookingNumber = "_s +
                       SqlNumber(b + 1)),
                  QStringList{u"A:"_s + QString::number(k.ending) + u":0"_s});
        // The monthly amount for two units; the line arrives and departs at eight.
        EXPECT_EQ(rows(u"SELECT ArrivalDate, ArrivalTime, DepartureDate, DurationCharged, ItemPrice FROM Bookings "_s
                       u"WHERE ItemCode = 'TRL1' AND GroupNumber = "_s + SqlNumber(n)),
                  QStringList{QString::fromLatin1(k.start) + u":08:00:00:"_s + QString::fromLatin1(k.end) + u":"_s +
                              QString::number(k.next) + u":600"_s});
        // Rolled over once: a second call lists the contract and writes nothing.
        const int contracts = count(u"Groups"_s);
        state.ClearFailureLists();
        // Unlike the continuation by container line, which returns true for a contract already
        // returned, the roll-over returns false here and still lists it.
        EXPECT_FALSE(ContinueMonthlyContract(state, g));
        EXPECT_EQ(count(u"Groups"_s), contracts);
        EXPECT_EQ(state.BookingFailureCount(), 1);
    }
}

TEST_F(RollOverTest, AFixedRateContainerTakesThePriceIncreaseAndAThirdPriceOfZeroGivesZero)
{
    Parameters()->setMonthlyFixedRate(true);
    sql(u"UPDATE Item SET Type = 'Container' WHERE Code = 'TRL1'"_s);
    // With the increase on, the item's third price replaces the amount, the line price and the
    // price per item: 450 for all three. A third price of 0 still sets the first two to 0, but the
    // price per item keeps its 300. With the increase off the third price is ignored.
    const struct {
        bool increase;
        double price3;
        const char* expected; // MonthlyFixedAmount:ItemPrice:PricePerItem
    } cases[] = {{true, 450, "450:450:450"}, {true, 0, "0:0:300"}, {false, 450, "300:300:300"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.expected);
        sql(u"UPDATE Item SET Price3 = "_s + SqlNumber(k.price3) + u" WHERE Code = 'TRL1'"_s);
        month(2, 2024);
        state.MonthlyFixedPriceIncrease = k.increase;
        const std::int32_t c = contract(u"L"_s, day(2024, 2, 1), day(2024, 2, 29));
        // Here the contract is marked by its container flag, as the contract call above is given
        // no fifth argument.
        sql(u"UPDATE Groups SET MonthlyContainer = True WHERE [Number] = "_s + SqlNumber(c));
        const std::int32_t b = c * 10;
        line(b, c, u"ZGR01"_s, u"L"_s, day(2024, 2, 1), day(2024, 2, 29));
        line(b + 1, c, u"TRL1"_s, u"L"_s, day(2024, 2, 1), day(2024, 2, 29), 1, 300);
        sql(u"UPDATE Bookings SET MonthlyFixedAmount = 300 WHERE BookingNumber = "_s + SqlNumber(b + 1));
        clsGroupReservation g;
        g.setNumber(c);
        ASSERT_TRUE(ContinueMonthlyContract(state, g));
        EXPECT_EQ(rows(u"SELECT MonthlyFixedAmount, ItemPrice, PricePerItem FROM Bookings WHERE ItemCode = 'TRL1' "_s
                       u"AND GroupNumber = "_s + SqlNumber(newestContract())),
                  QStringList{QString::fromLatin1(k.expected)});
    }
}

// The line says four units at 3, and its two bulk records hold two units each. The old charge is
// the sum over the records, 30 x 2 x 3 = 180 each, so 360.
TEST_F(RollOverTest, ABulkLineTakesItsVolumeTotalAndAnAppliedDepositStaysBehind)
{
    month(3, 2024);
    const std::int32_t c = contract(u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
    line(1001, c, u"ZGR01"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
    line(1002, c, u"BLK1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31), 4, 3);
    // Two bulk records on the line: two new records under two new numbers.
    for (const int id : {70000, 70001})
        sql(u"INSERT INTO LCHVMain (MainID, ClientCode, GroupNum, BookingNum, ItemCode, Invoice, Issued, Returned, "_s
            u"Balance, LinkCode, InProcess) VALUES ("_s +
            SqlNumber(id) + u", 'C1', "_s + SqlNumber(c) + u", 1002, "_s + (id == 70000 ? u"'TRL1'"_s : u"'TRL2'"_s) +
            u", '', 2, 0, 2, 'BLK1', 0)"_s);
    // A deposit already applied holds no money to move.
    sql(u"INSERT INTO Deposits (ResNum, Amount, Raised, Applied, Refunded, AmountPaid, RefundAmount, ForfeitPerc) "_s
        u"VALUES (1001, 500, True, True, False, 500, 0, 10)"_s);
    // A document of type 3 would move with a live deposit. This one must stay on 1001, because the
    // applied deposit does not move.
    sql(u"INSERT INTO TransactionHeader (Id, BookingNum, GroupNum, TransactionType) VALUES (1, 1001, "_s +
        SqlNumber(c) + u", 3)"_s);
    clsGroupReservation g;
    g.setNumber(c);
    ASSERT_TRUE(ContinueMonthlyContract(state, g));

    const std::int32_t n = newestContract();
    EXPECT_EQ(rows(u"SELECT ItemCode, Issued, Balance FROM LCHVMain WHERE GroupNum = "_s + SqlNumber(n) +
                   u" ORDER BY MainID"_s),
              (QStringList{u"TRL1:2:2"_s, u"TRL2:2:2"_s}));
    // Counting distinct numbers matters here: two records sharing one number would pass the check
    // on their contents above.
    EXPECT_EQ(value(u"SELECT COUNT(DISTINCT MainID) FROM LCHVMain WHERE GroupNum = "_s + SqlNumber(n)).toInt32(), 2);
    // 30 days of two units at 3 on each record.
    EXPECT_EQ(text(u"SELECT ItemPrice FROM Bookings WHERE BookingNumber = 1002"_s), u"360"_s);
    EXPECT_EQ(rows(u"SELECT BookingNum FROM TransactionHeader"_s), QStringList{u"1001"_s});
    EXPECT_EQ(rows(u"SELECT Applied, AmountPaid FROM Deposits WHERE ResNum = 1001"_s), QStringList{u"True:500"_s});
    const std::int32_t z = value(u"SELECT BookingContainer FROM Groups WHERE [Number] = "_s + SqlNumber(n)).toInt32();
    // The new container line starts without a deposit, as the 500 was used on the old contract.
    EXPECT_EQ(rows(u"SELECT DepositPaid FROM Bookings WHERE BookingNumber = "_s + SqlNumber(z)), QStringList{u"0"_s});
}

} // namespace
} // namespace qb

namespace qb {
namespace {

using test::day;

// Sets up contracts with bulk units in order to test a failure late in a contract's continuation,
// when its other rows have already been written.
class VolumeFailureTest : public test::MonthEndDatabase {
protected:
    MonthEndState state;

    // A contract of 31 March with five bulk units out on its BLK1 line (bulk record first x 1000).
    std::int32_t bulkContract(std::int32_t first)
    {
        const std::int32_t c = contract(u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
        line(first, c, u"ZGR01"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
        line(first + 1, c, u"BLK1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31), 5, 2);
        // Multiplying by 1000 puts these record numbers at 100000 and above, clear of the lower
        // range from which the tests expect new numbers to be drawn.
        sql(u"INSERT INTO LCHVMain (MainID, ClientCode, GroupNum, BookingNum, ItemCode, Invoice, Issued, Returned, "_s
            u"Balance, LinkCode, InProcess) VALUES ("_s +
            SqlNumber(first * 1000) + u", 'C1', "_s + SqlNumber(c) + u", "_s + SqlNumber(first + 1) +
            u", 'TRL1', '', 5, 0, 5, 'BLK1', 0)"_s);
        return c;
    }
    int newBulkRows(std::int32_t contractNumber)
    {
        return value(u"SELECT COUNT(*) FROM LCHVMain WHERE GroupNum = "_s + SqlNumber(contractNumber)).toInt32();
    }
};

// Each contract has a transaction of its own. The two already continued keep their result, the
// third goes back whole, and repeating it after the cause is gone gives exactly one successor.
TEST_F(VolumeFailureTest, AFailureAtTheThirdContractsVolumeLeavesItUntouchedAndASecondRunContinuesItOnce)
{
    state.PeriodDate = state.PeriodEndDate = day(2024, 3, 31);
    const std::int32_t first = bulkContract(100);
    const std::int32_t second = bulkContract(200);
    const std::int32_t third = bulkContract(300);
    ASSERT_TRUE(ContinueReservation(state, *booking(100)));
    ASSERT_TRUE(ContinueReservation(state, *booking(200)));
    EXPECT_EQ(newBulkRows(newestContract()), 1);

    // Every bulk number the third contract could draw is taken.
    const std::int32_t drawn = value(u"SELECT MAX(MainID) FROM LCHVMain WHERE MainID < 100000"_s).toInt32();
    // Takes the 101 numbers after the last one drawn, which leaves the third contract none to use.
    // Contract 0 marks these rows so that they can be deleted together later.
    for (std::int32_t id = drawn + 1; id <= drawn + 101; ++id)
        sql(u"INSERT INTO LCHVMain (MainID, GroupNum, BookingNum) VALUES ("_s + SqlNumber(id) + u", 0, 0)"_s);
    const int contracts = count(u"Groups"_s);
    const int bookings = count(u"Bookings"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"No free bulk record number"_s));
    EXPECT_FALSE(ContinueReservation(state, *booking(300)));
    EXPECT_EQ(count(u"Groups"_s), contracts);
    EXPECT_EQ(count(u"Bookings"_s), bookings);
    // The line still has its status and its five units, and its bulk record still has its balance
    // of 5, though the failure came while the volume was being moved.
    EXPECT_EQ(rows(u"SELECT Status, QtyMain FROM Bookings WHERE BookingNumber = 301"_s), QStringList{u"L:5"_s});
    EXPECT_EQ(rows(u"SELECT Balance FROM LCHVMain WHERE MainID = 300000"_s), QStringList{u"5"_s});
    // This step logs the contract's number, whereas the general failure above logs the container's
    // booking number.
    EXPECT_EQ(rows(u"SELECT ErrorNumber, ReferenceNumber, ReferenceType FROM ErrorLog"_s),
              QStringList{u"70:"_s + QString::number(third) + u":Contract vol on LCHVMain "_s});
    EXPECT_EQ(state.BookingFailures.back().Number, third);
    for (const std::int32_t done : {first, second})
        EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE [Number] = "_s + SqlNumber(done)), u"A"_s);

    sql(u"DELETE FROM LCHVMain WHERE GroupNum = 0"_s);
    // The booking is loaded again and continues normally, which shows that the failed attempt left
    // nothing behind that would make the contract look returned.
    ASSERT_TRUE(ContinueReservation(state, *booking(300)));
    const std::int32_t n = newestContract();
    EXPECT_EQ(rows(u"SELECT Issued, Balance FROM LCHVMain WHERE GroupNum = "_s + SqlNumber(n)), QStringList{u"5:5"_s});
    // The old record is closed by booking all five units as returned, while a new record carries
    // five issued on the new contract.
    EXPECT_EQ(rows(u"SELECT Returned, Balance FROM LCHVMain WHERE MainID = 300000"_s), QStringList{u"5:0"_s});
    // Three running contracts, one successor for each original: the failed attempt did not leave a
    // fourth.
    EXPECT_EQ(count(u"Groups WHERE ContractID = 0 AND Status = 'L'"_s), 3);
    // The closing movement carries March's 30 days of five units at 2.
    EXPECT_EQ(rows(u"SELECT TransQty, HireDays, TotalAmount FROM LCHVTransactions WHERE MainID = 300000"_s),
              QStringList{u"-5:30:300"_s});
    EXPECT_EQ(text(u"SELECT ItemPrice FROM Bookings WHERE BookingNumber = 301"_s), u"300"_s);
}

} // namespace
} // namespace qb

#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <iostream>

namespace qb {
namespace {

// Plays one workstation in a process of its own. It reports its outcome as a line of text and
// makes no check on it, because only the parent can judge both results together.
TEST(MonthEndWorkstation, ContinuesTheContractWithTheOther)
{
    // An ordinary test run reaches this test as well; without a helper index there is no shared
    // database to open and no partner to meet.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the two-workstation continuation test";
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    // Both processes need the same date for the run, whatever the real day is, so the clock is
    // fixed to the billing date.
    clock::pin(DateTime::fromDate(QDate(2024, 3, 31), QTime(9, 0)));
    // This test has no fixture, and the globals of the parent do not reach another process, so
    // parameters, captions, tax rates and user are built here.
    Parameters() = std::make_shared<clsParameters>();
    Parameters()->setIncrementSunday(true);
    Parameters()->setIncrementSaturday(true);
    Parameters()->setIncrementHoliday(true);
    POSParameter() = std::make_unique<clsPOSParameter>();
    Captions() = std::make_unique<clsCaptions>();
    for (TaxType& t : TaxTypes())
        t.TaxPercentage = u"0"_s;
    TaxTypes()[1].TaxPercentage = u"15"_s;
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
    MonthEndState state;
    state.PeriodDate = state.PeriodEndDate = test::day(2024, 3, 31);
    clsReservation container;
    // The container is loaded before the meeting point, so both stations hold the line as it was
    // before either of them continued it. Loading it afterwards could let the slower one see the
    // finished work and miss the race.
    container.LoadFromId(1001);
    ASSERT_TRUE(test::meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"start"_s, 2));
    const bool ok = ContinueReservation(state, container);
    // Result and reasons go on one line that begins with the outcome, since the parent picks out
    // whole lines by that beginning.
    std::cout << (ok ? "ok" : "failed");
    for (const FailureEntry& e : state.BookingFailures)
        std::cout << " | " << e.Reason.toStdString();
    std::cout << std::endl;
    clock::unpin();
}

// Whichever station is first continues the contract; the other must notice this from the database,
// although the line it loaded says otherwise.
TEST_F(ContinuationTest, TwoWorkstationsContinuingOneContractContinueItOnce)
{
    workedExample();
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, test::scratchFolder());
    test::HelperProcesses stations(2, u"MonthEndWorkstation.*"_s, env);
    QStringList results;
    // The output also holds the test framework's own lines, which begin with a bracket, so the two
    // lower-case words pick out just the stations' results.
    for (const QStringList& output : stations.finish())
        for (const QString& line : output)
            if (line.startsWith(u"ok"_s) || line.startsWith(u"failed"_s))
                results << line;
    // Both stations must have reported; a process that broke off early would leave the row counts
    // below without meaning.
    ASSERT_EQ(results.size(), 2) << results.join(u'\n').toStdString();
    // The old contract and one new one make two. The three old lines with the continued container
    // and the one line with units make five bookings; a double continuation would give more.
    EXPECT_EQ(count(u"Groups"_s), 2);
    EXPECT_EQ(count(u"Bookings"_s), 5);
    // The one that came second found the contract returned.
    EXPECT_EQ(results.filter(u"Returned: 31/03/2024"_s).size(), 1) << results.join(u'\n').toStdString();
}

} // namespace
} // namespace qb
