/*
 * Checks that two bookings of one item can't take the same days, and that a save notices when its
 * row has changed since the copy was loaded. Each fixture test starts from the same five bookings,
 * asks about a period or saves one, and then reads the Bookings table to see what was written.
 * SaveUnlessOverlapping answers 0 when it saved, the colliding booking's number, or
 * BookingChangedElsewhere for a stale copy, where a plain Save throws. Overlap() and the pinned
 * clock are shared settings, so they are set before the call that reads them. The last two tests
 * form a pair of parent and helper processes.
 */
#include "bookings/clsResOverlapChecker.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "core/modStartUp.h"
#include "platform/system/Regional.h"

#include "support/HelperProcesses.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Days fall in March 2024 unless a month is given, so day(5) is 5 March and day(2, 4) is 2 April.
DateTime day(int d, int month = 3) { return DateTime::fromDate(QDate(2024, month, d)); }

class OverlapTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Later tests rely on these rows: 10 holds ITEM from 1 to 5 March, 11 is a cancelled
        // booking of the same item, and the roll-back and collection tests expect five rows in
        // all.
        insertBooking(10, u"ITEM"_s, u"D"_s, u"1 March 2024"_s, u"5 March 2024"_s);
        insertBooking(11, u"ITEM"_s, u"C"_s, u"20 March 2024"_s, u"25 March 2024"_s);
        insertBooking(12, u"LONGITEMCODE123"_s, u"L"_s, u"1 April 2024"_s, u"5 April 2024"_s);
        insertBooking(13, u"AB1"_s, u"P"_s, u"1 May 2024"_s, u"5 May 2024"_s);
        insertBooking(14, u"O'K"_s, u"A"_s, u"1 June 2024"_s, u"5 June 2024"_s);
    }
};

TEST_F(OverlapTest, BothChecksAnswerAlike)
{
    // A number of 0 stands for a booking not yet saved, and a collidesWith of 0 for a free period.
    // Any other number makes the check pass over that booking, so it doesn't collide with its own
    // row.
    struct Case {
        const char* what;
        std::int16_t overlapDays;
        std::int32_t number;
        const char* item;
        DateTime arrival, departure;
        std::int32_t collidesWith;
    };
    // Booking 10 leaves on 5 March. An arrival on the 5th is free with one overlap day and
    // collides with none allowed; an arrival on the 4th collides even with one. With none allowed,
    // a departure on 1 March collides at the other end too. The item code is compared whole and
    // without regard to case, and an underscore or apostrophe in it is a plain character.
    const Case cases[] = {
        {"touching days, one overlap day", 1, 0, "ITEM", day(5), day(9), 0},
        {"touching days, no overlap days", 0, 0, "ITEM", day(5), day(9), 10},
        {"a day into it", 1, 0, "ITEM", day(4), day(9), 10},
        {"ends on its first day", 0, 0, "ITEM", day(1, 2), day(1), 10},
        {"a cancelled booking", 1, 0, "ITEM", day(21), day(23), 0},
        {"the booking itself", 1, 10, "ITEM", day(1), day(5), 0},
        {"another item", 1, 0, "ITEM2", day(2), day(3), 0},
        {"a long item code", 1, 0, "LONGITEMCODE123", day(2, 4), day(3, 4), 12},
        {"its first eight characters", 1, 0, "LONGITEM", day(2, 4), day(3, 4), 0},
        {"an underscore is no wildcard", 0, 0, "A_1", day(1, 5), day(5, 5), 0},
        {"case does not count", 0, 0, "ab1", day(1, 5), day(5, 5), 13},
        {"an apostrophe", 0, 0, "O'K", day(3, 6), day(4, 6), 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Neither check takes the allowance as an argument; both read this shared setting, so it
        // comes first.
        Overlap() = c.overlapDays;
        clsReservation r;
        // Setting a number loads that booking's row, so it has to come before the item and dates,
        // which then replace the loaded ones.
        if (c.number != 0)
            r.setBookingNumber(c.number);
        r.setItemCode(QString::fromLatin1(c.item));
        r.setArrivalDate(c.arrival);
        r.setDepartureDate(c.departure);
        EXPECT_EQ(r.CheckOverlap(), c.collidesWith);
        // The checker answers yes or no where CheckOverlap names the booking, so the two are
        // compared through collidesWith != 0.
        EXPECT_EQ(clsResOverlapChecker().IsOverlappingExistingReservation(c.number, c.arrival, c.departure,
                                                                           QString::fromLatin1(c.item)),
                  c.collidesWith != 0);
    }
}

TEST_F(OverlapTest, ACheckedSaveWritesNothingWhenItCollides)
{
    Overlap() = 1;
    clsReservation r;
    r.setItemCode(u"ITEM"_s);
    r.setArrivalDate(day(3));
    r.setDepartureDate(day(8));
    // 3 to 8 March shares more than the one allowed day with booking 10, so that number comes back
    // and the reservation keeps 0. Arriving on the 5th leaves just the allowed day, and the same
    // object then saves.
    EXPECT_EQ(SaveUnlessOverlapping(r), 10);
    EXPECT_EQ(r.BookingNumber(), 0);
    r.setArrivalDate(day(5));
    EXPECT_EQ(SaveUnlessOverlapping(r), 0);
    EXPECT_NE(r.BookingNumber(), 0);
    // Bookings 10 and 11 and the one that was saved. A row left behind by the refused attempt
    // would make it 4.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE ItemCode = 'ITEM'"_s), 3);
}

TEST_F(OverlapTest, ABookingSavedElsewhereSinceItWasLoadedIsRefused)
{
    Overlap() = 1;
    clsReservation here;
    here.setBookingNumber(10);
    clsReservation there;
    there.setBookingNumber(10);
    there.setRemarks(u"from another workstation"_s);
    // Moving the stamp directly in the table has the same effect on a loaded copy as a save made
    // at another workstation.
    ExecuteCompanySql(u"UPDATE Bookings SET LastModified = #2024-03-14 10:00:00# WHERE BookingNumber = 10"_s);
    here.setDepartureDate(day(6));
    EXPECT_EQ(SaveUnlessOverlapping(here), BookingChangedElsewhere);
    // A refusal must not leave a transaction open on the shared connection, or later writes would
    // fall inside it.
    EXPECT_EQ(CompanyConnection()->transactionDepth(), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE BookingNumber = 10 AND DepartureDate = #2024-03-05#"_s), 1);
    // Loaded again, it saves; and saves again from the same copy.
    here.setBookingNumber(10);
    here.setDepartureDate(day(6));
    EXPECT_EQ(SaveUnlessOverlapping(here), 0);
    here.setDepartureDate(day(7));
    // The save before this one moved the stored stamp, so this passes only if that save also gave
    // the copy its new stamp.
    EXPECT_EQ(SaveUnlessOverlapping(here), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE BookingNumber = 10 AND DepartureDate = #2024-03-07#"_s), 1);
}

// Two saves a clock second apart: the copy loaded after the first is refused once another
// workstation has saved the second, whatever second of the day it is.
TEST_F(OverlapTest, ACopyLoadedOneSecondBeforeAnotherSaveIsAlwaysRefused)
{
    // Stamps are stored as fractions of a day, in which a second is 1/86400 and has no exact
    // binary form. A comparison could therefore hold at one time of day and fail at another, so
    // the test walks through 160 moments instead of trying one.
    Overlap() = 1;
    struct Stretch {
        const char* what;
        QDate date;
        QTime from;
        int seconds;
    };
    // The last two stretches cross midnight on the way: from 23:59:30 the day changes at k = 30,
    // and from 23:59:50 the year changes at k = 10.
    const Stretch stretches[] = {
        {"the small hours", QDate(2024, 3, 14), QTime(0, 0, 0), 40},
        {"the afternoon", QDate(2024, 3, 14), QTime(15, 7, 41), 40},
        {"up to midnight and into the next day", QDate(2024, 3, 14), QTime(23, 59, 30), 60},
        {"across a year's end", QDate(2023, 12, 31), QTime(23, 59, 50), 20},
    };
    for (const Stretch& s : stretches) {
        SCOPED_TRACE(s.what);
        int notRefused = 0;
        const QDateTime first(s.date, s.from);
        for (int k = 0; k < s.seconds; ++k) {
            const QDateTime at = first.addSecs(k);
            clock::pin(DateTime::fromQDateTime(at));
            clsReservation saved;
            saved.setBookingNumber(10);
            // Save(-1) updates the row the object was loaded from. This one stores the stamp of
            // second k, which both stale copies then load before the other workstation saves at k
            // + 1.
            saved.Save(-1);
            clsReservation here;
            here.setBookingNumber(10);
            clsReservation checked;
            checked.setBookingNumber(10);
            clock::pin(DateTime::fromQDateTime(at.addSecs(1)));
            clsReservation there;
            there.setBookingNumber(10);
            there.Save(-1);
            here.setRemarks(u"overwrites"_s);
            checked.setRemarks(u"overwrites"_s);
            bool refused = false;
            try {
                here.Save(-1);
            } catch (const BookingChangedError& e) {
                // A BookingChangedError with any other text leaves refused false, so the round
                // counts as not refused.
                refused = e.description() == u"The booking has been changed by another user since it was loaded."_s;
            }
            // The conflict that Save reports by throwing comes back here as a return value. Each
            // way gets its own stale copy, so the first attempt can't influence the second.
            const bool checkedRefused = SaveUnlessOverlapping(checked) == BookingChangedElsewhere;
            if (!refused || !checkedRefused)
                ++notRefused;
        }
        EXPECT_EQ(notRefused, 0);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE BookingNumber = 10 AND Remarks = 'overwrites'"_s), 0);
    }
    // A copy loaded after the last save saves.
    clsReservation fresh;
    fresh.setBookingNumber(10);
    // The midnight stretch ran on to 00:00:30 on 15 March, so this save happens at a clock second
    // that was used before. Having loaded after the last save is enough for it to pass.
    clock::pin(DateTime::fromQDateTime(QDateTime(QDate(2024, 3, 15), QTime(0, 0, 1))));
    EXPECT_EQ(SaveUnlessOverlapping(fresh), 0);
}

// Another save within the clock second of the load, or within its hundredth, or at the very same
// moment: the copy loaded before it is refused.
TEST_F(OverlapTest, ACopyLoadedInTheSameSecondAsAnotherSaveIsRefused)
{
    Overlap() = 1;
    const auto at = [](int ms) { return DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 30, 5, ms)); };
    struct Case {
        const char* what;
        int loadedAt, otherAt;
    };
    // 500 and 501 ms fall within one hundredth, and 250 and 250 are the same moment, so the clock
    // reading alone can't tell those two saves apart. From 900 to 100 the clock goes backwards,
    // and the copy loaded first must still be refused.
    const Case cases[] = {
        {"the second's start and its end", 0, 999}, {"the middle of the second", 400, 600},
        {"the next millisecond", 500, 501},         {"the same moment", 250, 250},
        {"a clock running behind", 900, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the stamp left by the previous case, so that no case depends on the one before
        // it.
        ExecuteCompanySql(u"UPDATE Bookings SET LastModified = Null WHERE BookingNumber = 10"_s);
        clock::pin(at(c.loadedAt));
        clsReservation saved;
        saved.setBookingNumber(10);
        saved.setRemarks(QString::fromLatin1(c.what));
        saved.Save(-1);
        clsReservation here;
        here.setBookingNumber(10);
        clsReservation checked;
        checked.setBookingNumber(10);
        clock::pin(at(c.otherAt));
        clsReservation there;
        there.setBookingNumber(10);
        there.setRemarks(u"theirs"_s);
        there.Save(-1);
        here.setRemarks(u"overwrites"_s);
        EXPECT_THROW(here.Save(-1), BookingChangedError);
        checked.setRemarks(u"overwrites"_s);
        EXPECT_EQ(SaveUnlessOverlapping(checked), BookingChangedElsewhere);
        // Both refused copies carried 'overwrites', so finding 'theirs' shows that neither of them
        // reached the row.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE BookingNumber = 10 AND Remarks = 'theirs'"_s), 1);
        // The copy that saved last saves again, at the same moment too.
        there.setRemarks(u"theirs again"_s);
        EXPECT_NO_THROW(there.Save(-1));
    }
}

// A window that sets LastModified before the save, as the booking windows do, is still checked
// against the stamp it loaded.
TEST_F(OverlapTest, SettingLastModifiedDoesNotChangeTheStampASaveExpects)
{
    Overlap() = 1;
    clsReservation here;
    here.setBookingNumber(10);
    clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(11, 0)));
    // The setter changes the stamp the object shows, not the one the save compares with the row.
    // Otherwise the save below would expect 11:00, which the row doesn't hold, and be refused.
    here.setLastModified(clock::now());
    EXPECT_EQ(SaveUnlessOverlapping(here), 0);
    clsReservation there;
    there.setBookingNumber(10);
    there.Save(-1);
    here.setLastModified(clock::now());
    EXPECT_EQ(SaveUnlessOverlapping(here), BookingChangedElsewhere);
}

TEST_F(OverlapTest, ADepositFailureIsShownOnceTheCheckedSaveHasRolledBack)
{
    // Without its table the deposit can't be written. The overlap check still passes, because 10
    // to 12 March is free for ITEM, so the save gets as far as the deposit.
    ExecuteCompanySql(u"DROP TABLE Deposits"_s);
    test::prompts()
        .expectMsgBox(ui::TextMatch::contains(u"The following error occurred while saving to the Deposit table :"_s))
        .answer(ui::vbOK);
    clsReservation r;
    r.setItemCode(u"ITEM"_s);
    r.setArrivalDate(day(10));
    r.setDepartureDate(day(12));
    EXPECT_THROW(SaveUnlessOverlapping(r), Error);
    EXPECT_EQ(CompanyConnection()->transactionDepth(), 0);
    EXPECT_EQ(r.BookingNumber(), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), 5);
}

TEST_F(OverlapTest, TheBookingCollectionKeepsTheQueryOrder)
{
    collReservations c;
    c.Find(u"ItemCode = "_s + SqlString(u"ITEM"_s), u"BookingNumber DESC"_s);
    ASSERT_EQ(c.Count(), 2);
    EXPECT_EQ(c.Item(1)->BookingNumber(), 11);
    // Find adds to what the collection already holds: it is now 11, 10, 10, with booking 10 in it
    // twice. FindId returns the first match, at position 2, and nullptr when there is none.
    c.Find(u"BookingNumber = 10"_s, QString());
    ASSERT_EQ(c.Count(), 3);
    EXPECT_EQ(c.FindId(10), c.Item(2));
    EXPECT_EQ(c.FindId(99), nullptr);
    // Positions start at 1 and close up after a removal. That leaves 10, 10, so Item(3) and
    // Remove(0) are both out of range.
    c.Remove(1);
    EXPECT_EQ(c.Item(1)->BookingNumber(), 10);
    EXPECT_THROW(c.Item(3), Error);
    EXPECT_THROW(c.Remove(0), Error);
    collReservations all;
    all.Find(QString(), QString());
    EXPECT_EQ(all.Count(), 5);
}

// A helper of the racing test: in every round, at one moment with the others, books the item
// for that round's week.
TEST(OverlapRacer, BooksTheRoundsWeekWithTheOthers)
{
    // An ordinary run of the test program reaches this test too, with no helper index, and has to
    // pass over it.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the racing test";
    // A helper has none of the fixture's set-up, so it opens the parent's database and sets the
    // user and overlap days itself. The variable names must match those the racing test puts into
    // the environment.
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    CurrentUser() = std::make_shared<clsUser>();
    Overlap() = 1;
    const QString barrier = qEnvironmentVariable("QB_TEST_BARRIER");
    const int parties = qEnvironmentVariableIntValue("QB_TEST_PARTIES");
    const int rounds = qEnvironmentVariableIntValue("QB_TEST_ROUNDS");
    for (int round = 0; round < rounds; ++round) {
        // Holds the helper until all parties have arrived, so that the saves start together. The
        // round number in the name keeps one round's meeting apart from the next.
        ASSERT_TRUE(test::meetAt(barrier, u"go"_s + QString::number(round), parties));
        clsReservation r;
        r.setItemCode(u"RACE"_s);
        // Round 0 books 1 to 5 July and round 3 books 22 to 26 July, so rounds don't collide with
        // each other. The parent's query uses the same sum and has to change with it.
        r.setArrivalDate(day(1 + 7 * round, 7));
        r.setDepartureDate(day(5 + 7 * round, 7));
        // The result is ignored because all but one of the helpers should be refused; the parent
        // judges the round by counting rows.
        SaveUnlessOverlapping(r);
        ASSERT_TRUE(test::meetAt(barrier, u"done"_s + QString::number(round), parties));
    }
}

TEST_F(OverlapTest, WorkstationsRacingToBookOnePeriodKeepOneBooking)
{
    constexpr int helpers = 4;
    constexpr int rounds = 4;
    const QString barrier = test::scratchFolder();
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, barrier);
    // The parent joins each meeting without booking anything, which makes five parties for four
    // helpers.
    env.insert(u"QB_TEST_PARTIES"_s, QString::number(helpers + 1));
    env.insert(u"QB_TEST_ROUNDS"_s, QString::number(rounds));
    test::HelperProcesses racers(helpers, u"OverlapRacer.*"_s, env);
    for (int round = 0; round < rounds; ++round) {
        ASSERT_TRUE(test::meetAt(barrier, u"go"_s + QString::number(round), helpers + 1));
        // The rows can be counted once every helper has finished its save. Expecting exactly 1
        // catches a round in which nobody got the booking as well as one in which two did.
        ASSERT_TRUE(test::meetAt(barrier, u"done"_s + QString::number(round), helpers + 1));
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE ItemCode = 'RACE' AND ArrivalDate = "_s +
                        SqlDate(day(1 + 7 * round, 7))),
                  1)
            << "round " << round;
    }
    racers.finish();
}

} // namespace
} // namespace qb
