/*
 * Checks how a cashier's shift is opened, numbered, saved and loaded, and how a collection of
 * transaction lines adds up. Each shift test puts rows into the company database with plain SQL,
 * runs the shift code, then compares both the object in memory and the rows left behind. Tests
 * that depend on the time pin the clock before the first shift call and unpin it at the end. The
 * last test works on line objects in memory and stores nothing.
 */
#include "transactions/clsTransactionShift.h"
#include "transactions/modPOS.h"

#include "TransactionsFixture.h"

#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "platform/system/Regional.h"
#include "transactions/clsTransactionLine.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::TransactionsTest;

// Walks user 0 through one sequence of states, so the steps depend on their order: no supervisor,
// attached to supervisor 9, shift started, shift taken up again, shift closed but not cashed up.
TEST_F(TransactionsTest, TheCashiersShiftIsTakenUpOrStartedUnderTheSupervisorShift)
{
    // User 0 is the signed-in user of the fixture.
    EXPECT_EQ(GetUserSupervisorId(0), 0);
    // Status False is the open state for a supervisor shift here, the opposite of
    // TransactionShift, where an open row has Status True.
    ExecuteCompanySql(u"INSERT INTO TransactionSupervisorShift ([Number], UserID, Status) VALUES ('SUP00003', 9, False)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionSupervisorChild (SupervisorId, UserId) VALUES (9, 0)"_s);
    // A closed shift of another user. It supplies the highest number in the table, so user 0 gets
    // SFT00042, and it must not count as user 0's own closed shift in the check below.
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00041', 5, False)"_s);
    EXPECT_EQ(GetUserSupervisorId(0), 9);
    EXPECT_FALSE(HasClosedShiftUnderOpenSupervisorShift(0));

    OpenUserShift();
    // Fatal on purpose: the next lines dereference the active shift.
    ASSERT_NE(CurrentUser()->ActiveShift(), nullptr);
    EXPECT_EQ(CurrentUser()->ActiveShift()->ShiftNumber(), u"SFT00042"_s);
    EXPECT_EQ(CurrentUser()->ActiveShift()->SuperVisorShiftNumber(), u"SUP00003"_s);
    // Starting a shift stores PastelBeforeUpdate as True, whereas a plain SaveShift of a new shift
    // leaves it False, as a later test shows.
    EXPECT_EQ(count(u"SELECT * FROM TransactionShift WHERE UserId = 0 AND Status = True AND "_s
                    u"SuperVisorShiftNumber = 'SUP00003' AND PastelBeforeUpdate = True"_s),
              1);

    // The open shift is taken up again, not started twice.
    clsTransactionShift again;
    again.OpenShift();
    EXPECT_EQ(again.ShiftNumber(), u"SFT00042"_s);
    // One row is user 5's and one is user 0's; a third would mean OpenShift had started a new
    // shift beside the open one.
    EXPECT_EQ(count(u"SELECT * FROM TransactionShift"_s), 2);

    // Closed and not cashed up, under the open supervisor shift: a second shift is refused.
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False, CashUpStatus = False WHERE UserId = 0"_s);
    EXPECT_TRUE(HasClosedShiftUnderOpenSupervisorShift(0));
    // A supervisor shift number holding a wildcard matches only itself.
    ExecuteCompanySql(u"UPDATE TransactionShift SET SuperVisorShiftNumber = 'SUP0000_' WHERE UserId = 0"_s);
    // Read as a pattern, SUP0000_ would match SUP00003, because the underscore stands for any one
    // character. False shows that the two numbers are compared literally.
    EXPECT_FALSE(HasClosedShiftUnderOpenSupervisorShift(0));
}

} // namespace
} // namespace qb

namespace qb {
namespace {

using test::TransactionsTest;

// Returns the number given to user 0 when the table holds just the listed shifts. The rows belong
// to user 3 and are closed, so OpenShift finds nothing to take up and has to start a new shift.
// The table is emptied first, which keeps one case from raising the number of the next.
QString openedAfter(const QStringList& stored)
{
    ExecuteCompanySql(u"DELETE FROM TransactionShift"_s);
    for (const QString& number : stored)
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('"_s + number +
                          u"', 3, False)"_s);
    clsTransactionShift shift;
    shift.OpenShift();
    return shift.ShiftNumber();
}

TEST_F(TransactionsTest, ANewShiftTakesTheNumberAfterTheHighestOfAllUsers)
{
    // The digits are five wide. After 99999 they start again at 00001 and the last letter moves
    // on, so SFT99999 is followed by SFU00001. The last case stores 10 before 4 and expects 11:
    // the highest number counts, not the latest row.
    const struct {
        QStringList stored;
        const char* next;
    } cases[] = {
        {{}, "SFT00001"},
        {{u"SFT00041"_s}, "SFT00042"},
        {{u"SFT00099"_s}, "SFT00100"},
        {{u"SFT99999"_s}, "SFU00001"},
        {{u"SFT00010"_s, u"SFT00004"_s}, "SFT00011"},   // user 3's shifts, opened for user 0
    };
    // The stored numbers are added to the failure message, since the cases share one line and
    // could not be told apart otherwise.
    for (const auto& c : cases)
        EXPECT_EQ(openedAfter(c.stored), QString::fromUtf8(c.next)) << c.stored.join(u' ').toStdString();
}

TEST_F(TransactionsTest, AnOpenedShiftShowsItsNewRow)
{
    clock::pin(DateTime::fromDate(QDate(2024, 3, 5), QTime(14, 3, 9)));
    clsTransactionShift shift;
    // Values left over in the object before opening. OpenShift must replace them with those of the
    // new row, hence the zero ShortOver and empty InvoiceNum expected below.
    shift.setShortOver(Currency::fromInt(5));
    shift.setInvoiceNum(u"INV1"_s);
    shift.OpenShift();
    EXPECT_EQ(shift.ShiftNumber(), u"SFT00001"_s);
    EXPECT_EQ(shift.UserId(), 0);
    EXPECT_TRUE(shift.Status());
    EXPECT_FALSE(shift.CashupStatus());
    EXPECT_EQ(shift.ShiftTotal(), Currency());
    EXPECT_EQ(shift.ShortOver(), Currency());
    EXPECT_TRUE(shift.InvoiceNum().isEmpty());
    // The end of a new shift holds the date alone, while the start keeps the time to the second.
    EXPECT_EQ(shift.ShiftEnd(), DateTime::fromDate(QDate(2024, 3, 5)));
    EXPECT_EQ(shift.ShiftStart(), DateTime::fromDate(QDate(2024, 3, 5), QTime(14, 3, 9)));
    // Attached to no supervisor with an open shift: the row has no supervisor shift.
    EXPECT_TRUE(shift.SuperVisorShiftNumber().isEmpty());
    EXPECT_EQ(count(u"SELECT * FROM TransactionShift WHERE ShiftNumber = 'SFT00001' AND SupervisorShiftNumber = '' "_s
                    u"AND CashUpStatus = False AND ShiftStart = #5 March 2024 14:03:09#"_s),
              1);
    // User 0 has the open shift just started; user 4 has none and gets an empty text, not an
    // error.
    EXPECT_EQ(clsTransactionShift::GetUserShiftNumber(0), u"SFT00001"_s);
    EXPECT_TRUE(clsTransactionShift::GetUserShiftNumber(4).isEmpty());
    // The checks above are all EXPECT, which carry on after a failure. An ASSERT would return from
    // the test before this call.
    clock::unpin();
}

// SaveShift decides between insert and update by whether the shift number is already stored, and
// LoadFromId finds the row by that same number.
TEST_F(TransactionsTest, AShiftIsSavedAndLoadedByItsNumberAlone)
{
    clock::pin(DateTime::fromDate(QDate(2024, 3, 5), QTime(9, 0)));
    const Currency total = *Currency::parse(u"123456.78"_s);
    clsTransactionShift shift;
    shift.setShiftNumber(u"SFT00001"_s);
    shift.setUserId(7);
    shift.setStatus(false);
    shift.setShiftStart(DateTime::fromDate(QDate(2024, 3, 4), QTime(8, 30)));
    shift.setShiftEnd(DateTime::fromDate(QDate(2024, 3, 4), QTime(17, 15)));
    shift.setShiftTotal(total);
    shift.setShortOver(*Currency::parse(u"-0.25"_s));
    shift.setSuperVisorShiftNumber(u"SUP00002"_s);
    shift.setLocation(4);
    shift.SaveShift();   // not stored yet: inserted, the posting flags left to the table
    EXPECT_EQ(count(u"SELECT * FROM TransactionShift WHERE ShiftNumber = 'SFT00001' AND InvoiceNum = '' AND "_s
                    u"PastelBeforeUpdate = False"_s),
              1);

    // Sets the flag behind the object's back. If the update wrote this column, the next save would
    // turn it back to False.
    ExecuteCompanySql(u"UPDATE TransactionShift SET PastelBeforeUpdate = True WHERE ShiftNumber = 'SFT00001'"_s);
    shift.setInvoiceNum(u"INV000004"_s);
    shift.setCashupStatus(true);
    shift.SaveShift();   // stored: updated, the posting flag kept
    EXPECT_EQ(count(u"SELECT * FROM TransactionShift"_s), 1);
    EXPECT_EQ(count(u"SELECT * FROM TransactionShift WHERE InvoiceNum = 'INV000004' AND CashUpStatus = True AND "_s
                    u"PastelBeforeUpdate = True"_s),
              1);

    clsTransactionShift loaded;
    loaded.LoadFromId(u"SFT00001"_s);
    EXPECT_EQ(loaded.ShiftTotal(), total);   // the cents survive the round trip
    EXPECT_EQ(loaded.ShortOver(), *Currency::parse(u"-0.25"_s));
    EXPECT_EQ(loaded.UserId(), 7);
    EXPECT_EQ(loaded.Location(), 4);
    EXPECT_EQ(loaded.SuperVisorShiftNumber(), u"SUP00002"_s);
    EXPECT_EQ(loaded.ShiftEnd(), DateTime::fromDate(QDate(2024, 3, 4), QTime(17, 15)));
    EXPECT_TRUE(loaded.CashupStatus());

    // An unknown number, and one whose wildcard would match the stored shift, change nothing.
    for (const QString& other : {u"SFT00002"_s, u"SFT0000_"_s}) {
        // User 9 is a marker that differs from the stored user 7, so any field copied from a
        // wrongly matched row would show.
        clsTransactionShift untouched;
        untouched.setUserId(9);
        untouched.LoadFromId(other);
        EXPECT_EQ(untouched.UserId(), 9) << other.toStdString();
        EXPECT_TRUE(untouched.ShiftNumber().isEmpty());
    }

    // An open shift without an end reads today's date as its end.
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00002', 8, True)"_s);
    clsTransactionShift open;
    open.LoadFromId(u"SFT00002"_s);
    EXPECT_TRUE(open.Status());
    // The clock stands at 9:00, yet the end reads as midnight: it is the date without the time.
    EXPECT_EQ(open.ShiftEnd(), DateTime::fromDate(QDate(2024, 3, 5)));
    clock::unpin();
}

TEST_F(TransactionsTest, LineCollectionTotalsAndLookUps)
{
    auto lines = std::make_shared<collTransactionLines>();
    // An empty collection is valid: totals are zero, a search gives null and Clear does nothing
    // harmful.
    EXPECT_EQ(lines->GetInclTotal(), Currency());
    EXPECT_EQ(lines->FindId(0), nullptr);
    lines->Clear();
    const TransactionLinePtr first = lines->AddLine(line(u"BEER"_s, "115.00"));
    lines->AddLine(line(u"BEER"_s, "57.50"));
    // At 15 % the lines are 100.00 + 15.00 and 50.00 + 7.50, giving 150.00 without tax and 22.50
    // tax.
    EXPECT_EQ(lines->GetInclTotal(), money("172.50"));
    EXPECT_EQ(lines->GetExclTotal(), money("150.00"));
    EXPECT_EQ(lines->GetTaxTotal(), money("22.50"));
    EXPECT_EQ(lines->GetTaxTotalAmount(), money("22.50"));
    // New lines all have id 0: the first is found.
    EXPECT_EQ(lines->FindId(0), first);
    // A sub-line counts in the collection that holds its line.
    first->Lines().AddLine(line(u"FEE"_s, "5.00", false))->setDiscount(money("1.00"));
    // 172.50 plus the sub-line's 5.00. The sub-line enters the totals but not Count, which is 3
    // further down after one more line is added.
    EXPECT_EQ(lines->GetInclTotal(), money("177.50"));
    EXPECT_EQ(lines->GetDiscountTotal(), money("1.00"));
    EXPECT_EQ(lines->FindId(0), first);

    const auto rate = std::make_shared<test::FixedRate>(u"X"_s, false);
    rate->setRateIncl(money("10.00"));
    // The amount is passed in and kept as given; it is not worked out as 3 x 10.00.
    lines->Add(rate, 3, money("25.00"));
    ASSERT_EQ(lines->Count(), 3);
    EXPECT_EQ(lines->Item(3)->Rate(), rate);
    EXPECT_EQ(lines->Item(3)->Qty(), Currency::fromInt(3));
    EXPECT_EQ(lines->Item(3)->InclAmount(), money("25.00"));
    lines->Remove(1);
    // Positions start at 1 and close up after a removal, so the former second line is now first.
    EXPECT_EQ(lines->Item(1)->InclAmount(), money("57.50"));
    lines->Clear();
    EXPECT_EQ(lines->Count(), 0);
}

} // namespace
} // namespace qb
