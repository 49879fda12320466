/*
 * Checks a long-term contract from its dates to its stored bookings. The first tests cover the
 * plain rules: cutting a span into calendar months, raising amounts and keeping periods in order.
 * The others build a clsContract, usually 15 months long, let MakeReservations give each period a
 * booking and, for a sub-hired item, a sub-hire, then save, reload and change it. They hold that
 * invoiced bookings stay untouched, that dropped bookings are released and not deleted, and that a
 * refused save leaves nothing behind and can be repeated.
 */
#include "contracts/ContractPeriods.h"
#include "contracts/clsContract.h"
#include "contracts/clsSubhire.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }
DateTime day(int y, int m, int d) { return DateTime::fromDate(QDate(y, m, d)); }

TEST(ContractPeriodsTest, CalendarMonthCuts)
{
    using P = std::vector<std::pair<QDate, QDate>>;
    // Only the first and last period can be shorter than their month. February ends on the 29th in
    // 2012, and a start one day after the end gives no period.
    struct Case {
        QDate start, end;
        P periods;
    } cases[] = {
        {{2010, 1, 15}, {2010, 3, 14},
         {{{2010, 1, 15}, {2010, 1, 31}}, {{2010, 2, 1}, {2010, 2, 28}}, {{2010, 3, 1}, {2010, 3, 14}}}},
        {{2012, 2, 10}, {2012, 3, 14}, {{{2012, 2, 10}, {2012, 2, 29}}, {{2012, 3, 1}, {2012, 3, 14}}}},
        {{2010, 5, 10}, {2010, 5, 20}, {{{2010, 5, 10}, {2010, 5, 20}}}},
        {{2010, 5, 21}, {2010, 5, 20}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContractPeriodDates(c.start, c.end), c.periods) << c.start.toString().toStdString();
    EXPECT_EQ(MonthDayCount(2012, 2), 29);
    EXPECT_EQ(MonthDayCount(2011, 12), 31);
}

TEST(ContractPeriodsTest, EscalationStepsOfBothRules)
{
    // The item's own walk: a rise rounded to cents, halves away from zero.
    EXPECT_EQ(EscalatedAmount(cur(333.33), cur(10)), cur(366.66));
    // 0.15 and 10 % make 0.165, exactly half a cent, which goes up.
    EXPECT_EQ(EscalatedAmount(cur(0.15), cur(10)), cur(0.17));
    // The rule for bookings the contract makes: the month after the escalation month rises.
    struct Case {
        // The escalation month is March and the first year 2010. March 2010 still costs 1000 and
        // April 1100; the second rise comes in April 2011 and builds on the first, 1100 x 1.1 =
        // 1210.
        QDate date;
        double amount;
    } cases[] = {{{2010, 1, 15}, 1000}, {{2010, 3, 1}, 1000}, {{2010, 4, 1}, 1100},
                 {{2011, 1, 1}, 1100},  {{2011, 3, 1}, 1100}, {{2011, 4, 1}, 1210}};
    for (const Case& c : cases)
        EXPECT_EQ(PeriodAmount(cur(1000), 3, cur(10), c.date, 2010), cur(c.amount)) << c.date.toString().toStdString();
    // Month 0: every month is past it.
    EXPECT_EQ(PeriodAmount(cur(1000), 0, cur(10), QDate(2010, 1, 1), 2010), cur(1100));
    // Steps are held to four decimals, the sum is not rounded to cents.
    EXPECT_EQ(PeriodAmount(cur(33.33), 1, cur(3), QDate(2010, 2, 1), 2010), cur(34.3299));
}

TEST(ContractPeriodsTest, PeriodsKeepDateOrderAndReuse)
{
    collPeriods periods;
    periods.AddPeriod(day(2011, 1, 1), day(2011, 1, 31));
    periods.AddPeriod(day(2011, 2, 1), day(2011, 2, 28));
    // Added after February, yet it must come first: positions count from 1 by date, not by order
    // of adding.
    const PeriodPtr dec = periods.AddPeriod(day(2010, 12, 20), day(2010, 12, 31));
    const PeriodPtr mar = periods.AddPeriod(day(2011, 3, 1), day(2011, 3, 31));
    EXPECT_EQ(periods.Period(1), dec);
    EXPECT_EQ(periods.Period(4), mar);
    // Start matching January and end matching February: the later one.
    EXPECT_EQ(periods.GetPeriod(day(2011, 1, 1), day(2011, 2, 28)), periods.Period(3));
    // These days lie within January but share neither its first nor its last day, and the lookup
    // compares just those two dates.
    EXPECT_EQ(periods.GetPeriod(day(2011, 1, 2), day(2011, 1, 30)), nullptr);
    EXPECT_THROW(periods.Period(5), Error);
}

// Fixes today at 10 January 2010, since a new contract takes its default dates from the clock, and
// releases the clock afterwards. CAB1 is a plain item; SUB1 is sub-hired from supplier SUPP, so
// its periods need a sub-hire besides the booking.
class ContractTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2010, 1, 10), QTime(9, 0)));
        ExecuteCompanySql(u"INSERT INTO Item (Code, Type) VALUES ('CAB1', 'H')"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Type, SubHireItem, SupplierCode) VALUES ('SUB1', 'H', True, 'SUPP')"_s);
    }
    void TearDown() override { clock::unpin(); }

    // Gives the first field of the first row, or -1 when there is no row, which keeps an empty
    // result apart from a count of 0.
    static int scalar(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const int n = rs->eof() ? -1 : rs->field(0).value().toInt32();
        rs->close();
        return n;
    }

    // The long example: 15 January 2010 to 14 March 2011, 1000.00 rising 10 % in March.
    static void fill(clsContract& c, const QString& code = u"CAB1"_s)
    {
        c.setCustomerCode(u"CUST"_s);
        c.setdateStart(day(2010, 1, 15));
        c.setdateEnd(day(2011, 3, 14));
        // The 3 is the escalation month. The percentage is not part of this call and has to be set
        // on the item afterwards.
        c.AddContractItem(code, 3, cur(1000));
        c.ContractItems().Item(1)->setEscalationPercentage(cur(10));
    }
    // The vector counts from 0, while items count from 1. It is a snapshot to be fetched again
    // after the dates change, but the periods in it are the contract's own objects.
    static std::vector<PeriodPtr> periods(const clsContract& c, int item = 1)
    {
        std::vector<PeriodPtr> out;
        for (const PeriodPtr& p : *c.ContractItems().Item(item)->Periods())
            out.push_back(p);
        return out;
    }
};

TEST_F(ContractTest, EscalationWalkSkipsInvoicedBookings)
{
    clsContractItem item;
    item.setInitialAmount(cur(1000));
    item.setEscalationMonth(3);
    item.setEscalationPercentage(cur(10));
    // Gives 24 full months, with January 2010 as period 1; periods 3 and 15 are the two Marches.
    for (const auto& [s, e] : ContractPeriodDates(QDate(2010, 1, 1), QDate(2011, 12, 31))) {
        const PeriodPtr p = item.Periods()->AddPeriod(DateTime::fromDate(s), DateTime::fromDate(e));
        p->setReservation(std::make_shared<clsReservation>());
    }
    const auto at = [&item](int i) { return item.Periods()->Period(i)->Reservation(); };
    // Either mark alone protects a booking: April has just the flag, May just an invoice number.
    // Their prices of 1 and 2 would show any overwriting.
    at(4)->setInvoiced(true);
    at(5)->setInvoiceNum(u"INV"_s);
    at(4)->setItemPrice(cur(1));
    at(5)->setItemPrice(cur(2));
    item.ApplyEscalation();
    EXPECT_EQ(at(2)->ItemPrice(), cur(1000));
    // This walk raises the price in the escalation month itself, whereas PeriodAmount waits for
    // the month after it.
    EXPECT_EQ(at(3)->ItemPrice(), cur(1100));
    EXPECT_EQ(at(4)->ItemPrice(), cur(1));
    EXPECT_EQ(at(5)->ItemPrice(), cur(2));
    // The walk carries its own running amount past the skipped bookings. Had it continued from the
    // 2 in May, February 2011 could not be 1100, nor March 1210.
    EXPECT_EQ(at(14)->ItemPrice(), cur(1100));
    EXPECT_EQ(at(15)->ItemPrice(), cur(1210));
    EXPECT_TRUE(item.HasUpdatedReservationsOrSubhires());

    // A first period in the escalation month is raised at once; an invoiced sub-hire counts.
    clsContractItem march;
    march.setSubhireInitialAmount(cur(1000));
    march.setSubhireEscalationMonth(3);
    march.setSubhireEscalationPercentage(cur(10));
    const PeriodPtr p = march.Periods()->AddPeriod(DateTime::fromDate(QDate(2010, 3, 1)),
                                                   DateTime::fromDate(QDate(2010, 3, 31)));
    p->setSubhire(std::make_shared<clsSubhire>());
    march.ApplySubhireEscalation();
    EXPECT_EQ(p->Subhire()->Price(), cur(1100));
    // The new price does not count as an update; the answer changes only when the sub-hire is
    // invoiced.
    EXPECT_FALSE(march.HasUpdatedReservationsOrSubhires());
    p->Subhire()->setInvoiced(true);
    EXPECT_TRUE(march.HasUpdatedReservationsOrSubhires());
}

TEST_F(ContractTest, NewAndMissingContractsGetTheDefaults)
{
    clsContract c;
    EXPECT_EQ(c.dateStart(), day(2010, 1, 10));
    // Three months after the pinned day.
    EXPECT_EQ(c.dateEnd(), day(2010, 4, 10));
    // One bit for each month, twelve in all: 4095 = 2^12 - 1, so by default no month is left out.
    EXPECT_EQ(c.ContractMonths(), 4095);
    clsContract missing;
    // Loading a number without a row raises no error, and the object keeps the number. Save
    // therefore takes it for a stored contract and tries an update.
    missing.LoadFromId(42);
    EXPECT_EQ(missing.Id(), 42);
    EXPECT_TRUE(missing.CustomerCode().isEmpty());
    // An update that finds no row is refused.
    EXPECT_THROW(missing.Save(), Error);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Contracts"_s), 0);
}

TEST_F(ContractTest, ItemsAndFieldsSurviveSaveAndLoad)
{
    clsContract c;
    fill(c);
    c.AddContractItem(u"CAB1"_s, 5, cur(1));  // already there: nothing
    c.AddContractItem(u"SUB1"_s, 0, cur(250));
    // Removing a code the contract does not have is ignored.
    c.RemoveContractItem(u"NONE"_s);
    c.setPaymentDay(25);
    // The apostrophe checks that the text is stored as a value and not as part of the SQL.
    c.SetOrderNum(u"O'1"_s);
    c.Save();
    EXPECT_EQ(c.Id(), 1);
    clsContract back;
    back.LoadFromId(1);
    EXPECT_EQ(back.CustomerCode(), u"CUST"_s);
    EXPECT_EQ(back.dateEnd(), day(2011, 3, 14));
    EXPECT_EQ(back.PaymentDay(), 25);
    EXPECT_EQ(back.OrderNum(), u"O'1"_s);
    ASSERT_EQ(back.ContractItems().Count(), 2);
    EXPECT_EQ(back.ContractItems().Item(1)->EscalationPercentage(), cur(10));
    EXPECT_EQ(back.ContractItems().Item(2)->InitialAmount(), cur(250));
    // No bookings were made, so these periods come from the loaded dates alone: January 2010 to
    // March 2011 is 15 months.
    EXPECT_EQ(periods(back).size(), 15u);
    clsContract second;
    second.Save();
    EXPECT_EQ(second.Id(), 2);
}

TEST_F(ContractTest, MovingTheStartReleasesAndStretchesPeriods)
{
    clsContract c;
    c.setdateStart(day(2010, 1, 15));
    c.setdateEnd(day(2010, 3, 14));
    c.AddContractItem(u"CAB1"_s, 0, cur(100));
    c.MakeReservations();
    c.Save();
    // Noted before the move, because afterwards the contract has no January period left to ask.
    const std::int32_t january = periods(c)[0]->Reservation()->BookingNumber();
    const auto february = periods(c)[1]->Reservation();

    // January falls away and February is shortened. Its booking stays the same object and only
    // gets the later arrival date, so the booking number and its history are kept.
    c.setdateStart(day(2010, 2, 10));
    ASSERT_EQ(periods(c).size(), 2u);
    EXPECT_EQ(periods(c)[0]->StartDate(), day(2010, 2, 10));
    EXPECT_EQ(periods(c)[0]->Reservation(), february);
    EXPECT_EQ(february->ArrivalDate(), day(2010, 2, 10));
    c.Save();
    // The January booking is still on file, but without its contract, with status C and a remark
    // that tells where it came from.
    clsReservation released;
    released.LoadFromId(january);
    EXPECT_EQ(released.ContractID(), 0);
    EXPECT_EQ(released.Status(), u"C"_s);
    EXPECT_TRUE(released.Remarks().endsWith(u"Removed from Contract 1."_s));

    // A short December and a full January are put in front of the two periods already there, which
    // makes four.
    c.setdateStart(day(2009, 12, 20));
    ASSERT_EQ(periods(c).size(), 4u);
    EXPECT_EQ(periods(c)[0]->EndDate(), day(2009, 12, 31));
    EXPECT_EQ(periods(c)[1]->StartDate(), day(2010, 1, 1));
    EXPECT_EQ(periods(c)[1]->EndDate(), day(2010, 1, 31));
}

TEST_F(ContractTest, BookingsOfThePeriodsArePricedAndLinked)
{
    clsContract c;
    fill(c);
    c.AddContractItem(u"SUB1"_s, 0, cur(500));
    c.ContractItems().Item(2)->setSubhireInitialAmount(cur(300));
    c.MakeReservations();
    const auto ps = periods(c);
    ASSERT_EQ(ps.size(), 15u);
    EXPECT_EQ(ps[0]->Reservation()->ArrivalDate(), day(2010, 1, 15));
    EXPECT_EQ(ps[14]->Reservation()->DepartureDate(), day(2011, 3, 14));
    // Index 2 is March 2010 and still at 1000; the rise comes in April, index 3. Index 14 is March
    // 2011, one month before the second rise.
    EXPECT_EQ(ps[2]->Reservation()->ItemPrice(), cur(1000));
    EXPECT_EQ(ps[3]->Reservation()->ItemPrice(), cur(1100));
    EXPECT_EQ(ps[14]->Reservation()->ItemPrice(), cur(1100));
    EXPECT_EQ(ps[0]->Reservation()->DurationCharged(), cur(1));
    // Only SUB1 is marked as a sub-hire item, so CAB1's periods have a booking alone.
    EXPECT_EQ(ps[0]->Subhire(), nullptr);
    ASSERT_NE(periods(c, 2)[0]->Subhire(), nullptr);
    EXPECT_EQ(periods(c, 2)[0]->Subhire()->SupplierCode(), u"SUPP"_s);
    EXPECT_EQ(periods(c, 2)[0]->Subhire()->Price(), cur(300));

    // A second call changes nothing.
    const auto first = ps[0]->Reservation();
    c.MakeReservations();
    EXPECT_EQ(periods(c)[0]->Reservation(), first);
    EXPECT_TRUE(c.ReleasedBookings().empty());

    c.Save();
    // 15 months for each of two items make 30 bookings, and SUB1's half of them carry a sub-hire
    // number.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Bookings WHERE ContractID = 1"_s), 30);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Bookings WHERE ContractID = 1 AND SubhireNum > 0"_s), 15);
    // The link is the number the sub-hire drew in this save.
    EXPECT_EQ(periods(c, 2)[0]->Reservation()->SubhireNum(), periods(c, 2)[0]->Subhire()->Number());

    // Reloaded, every period finds its stored booking and sub-hire.
    clsContract back;
    back.LoadFromId(1);
    EXPECT_EQ(periods(back)[0]->Reservation()->BookingNumber(), first->BookingNumber());
    EXPECT_EQ(periods(back, 2)[5]->Subhire()->Number(), periods(c, 2)[5]->Subhire()->Number());
    // Saving what was just loaded must update the stored rows; inserting them again would give 60.
    back.Save();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Bookings"_s), 30);

    // A start move keeps the price.
    back.setdateStart(day(2010, 1, 10));
    EXPECT_EQ(periods(back)[0]->Reservation()->ArrivalDate(), day(2010, 1, 10));
    EXPECT_EQ(periods(back)[0]->Reservation()->ItemPrice(), cur(1000));
}

TEST_F(ContractTest, ContractMonthsChooseThePeriodsBooked)
{
    clsContract c;
    fill(c);
    c.MakeReservations();
    c.Save();
    // 65 is 1 + 64, bits 0 and 6. Among the 15 periods that leaves January 2010, July 2010 and
    // January 2011, so 3 stay booked and 12 are released.
    c.SetContractMonths(65);  // January and July
    int booked = 0;
    for (const PeriodPtr& p : periods(c))
        if (p->Reservation()) {
            ++booked;
            EXPECT_TRUE(p->StartDate().date().month() == 1 || p->StartDate().date().month() == 7);
        }
    EXPECT_EQ(booked, 3);
    EXPECT_EQ(c.ReleasedBookings().size(), 12u);
    c.SetContractMonths(0);
    for (const PeriodPtr& p : periods(c))
        EXPECT_EQ(p->Reservation(), nullptr);
    c.Save();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Bookings WHERE ContractID = 1"_s), 0);
}

TEST_F(ContractTest, InvoicedBookingsGuardTheDatesAndOrderNumber)
{
    clsContract c;
    fill(c);
    c.MakeReservations();
    c.Save();
    // February's booking is invoiced directly in the table, so the contract has to be loaded again
    // to know of it.
    const std::int32_t feb = periods(c)[1]->Reservation()->BookingNumber();
    ExecuteCompanySql(u"UPDATE Bookings SET Invoiced = True, InvoiceNum = 'INV1', OrderNum = 'OLD' WHERE BookingNumber = "_s +
                      QString::number(feb));

    clsContract back;
    back.LoadFromId(1);
    back.setdateStart(day(2010, 1, 15));  // the same date is accepted
    // One day's move is refused although the invoiced booking is February's and not January's.
    // FAIL leaves the test at once, so a setter that accepts the date is reported as a failure.
    try {
        back.setdateStart(day(2010, 1, 16));
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 23013);
        EXPECT_EQ(e.source(), u"clsContract"_s);
    }
    // 27 February would cut into the invoiced month. The message names the earliest end still
    // allowed, and further down that very date is accepted.
    try {
        back.setdateEnd(day(2010, 2, 27));
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 23012);
        EXPECT_EQ(e.description(), u"The contract end date cannot be set to before 28/02/2010\r\n due to reservations "
                                   u"already being invoiced up to that date."_s);
    }
    // A refused date changes nothing.
    EXPECT_EQ(back.dateEnd(), day(2011, 3, 14));
    back.setdateEnd(day(2010, 2, 28));
    EXPECT_EQ(periods(back).size(), 2u);

    // The new number goes to January's booking but not to the invoiced one, which keeps what its
    // invoice was made with.
    back.SetOrderNum(u"NEW"_s);
    EXPECT_EQ(periods(back)[1]->Reservation()->OrderNum(), u"OLD"_s);
    EXPECT_EQ(periods(back)[0]->Reservation()->OrderNum(), u"NEW"_s);
}

TEST_F(ContractTest, ACollidingPeriodRefusesTheWholeSave)
{
    // A booking outside the contract that takes CAB1 for three days in the middle of the June
    // period.
    clsReservation other;
    other.setItemCode(u"CAB1"_s);
    other.setStatus(u"D"_s);
    other.setArrivalDate(day(2010, 6, 10));
    other.setDepartureDate(day(2010, 6, 12));
    other.Save();
    const int before = scalar(u"SELECT COUNT(*) FROM Bookings"_s);

    clsContract c;
    fill(c);
    c.MakeReservations();
    try {
        c.Save();
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), contract_error::PeriodBookingOverlap);
        // The message names the item and the first day of the contract's period, not the dates of
        // the other booking.
        EXPECT_TRUE(e.description().contains(u"CAB1"_s));
        EXPECT_TRUE(e.description().contains(u"01/06/2010"_s));
    }
    // The object is unsaved again as well, so it does not claim a number that has no row.
    EXPECT_EQ(c.Id(), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Contracts"_s), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM ContractItems"_s), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Bookings"_s), before);
}

TEST_F(ContractTest, ASaveRolledBackCanBeRetried)
{
    // The sub-hired item collides in June: by then every CAB1 booking, and SUB1's sub-hires and
    // bookings up to May, have drawn numbers that the rollback takes back.
    clsReservation other;
    other.setItemCode(u"SUB1"_s);
    other.setStatus(u"D"_s);
    other.setArrivalDate(day(2010, 6, 10));
    other.setDepartureDate(day(2010, 6, 12));
    other.Save();
    clsContract c;
    fill(c);
    c.AddContractItem(u"SUB1"_s, 0, cur(500));
    c.MakeReservations();
    EXPECT_THROW(c.Save(), Error);
    // If the numbers stayed in memory, the retry would try to update rows the rollback has
    // removed. Number 0 and IsNew make it insert them.
    EXPECT_EQ(periods(c)[0]->Reservation()->BookingNumber(), 0);
    EXPECT_EQ(periods(c, 2)[0]->Subhire()->Number(), 0);
    EXPECT_TRUE(periods(c, 2)[0]->Subhire()->IsNew());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Subhires"_s), 0);

    ExecuteCompanySql(u"DELETE FROM Bookings WHERE BookingNumber = "_s + QString::number(other.BookingNumber()));
    c.Save();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Bookings WHERE ContractID = 1"_s), 30);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Subhires"_s), 15);
    // The join counts only bookings whose sub-hire number leads to an existing row of SUB1, so a
    // link left over from the failed attempt would show up as fewer than 15.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Bookings INNER JOIN Subhires ON Bookings.SubhireNum = Subhires.Number "
                     u"WHERE Subhires.OwnItem = 'SUB1'"_s),
              15);

    // A stored contract whose save rolls back keeps its bookings as loaded: the retry updates them.
    clsContract back;
    back.LoadFromId(1);
    // March is filled up to its end and 1 to 20 April becomes a sixteenth period, so the two items
    // should end with 32 bookings, two of them leaving on 20 April.
    back.setdateEnd(day(2011, 4, 20));
    // Put in after the load, in the middle of CAB1's new April period, so that the save fails on
    // the part that was added.
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, Status, ArrivalDate, DepartureDate, Invoiced) "
                      u"VALUES (900, 'CAB1', 'D', #18 April 2011#, #19 April 2011#, False)"_s);
    EXPECT_THROW(back.Save(), Error);
    ExecuteCompanySql(u"DELETE FROM Bookings WHERE BookingNumber = 900"_s);
    back.Save();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Bookings WHERE ContractID = 1"_s), 32);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Bookings WHERE ContractID = 1 AND DepartureDate = #20 April 2011#"_s), 2);
}

TEST_F(ContractTest, AnotherWorkstationsChangeRefusesTheSave)
{
    clsContract c;
    fill(c);
    c.MakeReservations();
    c.Save();
    clsContract one, two;
    // Both copies are read before either is saved, as on two workstations with the same contract
    // open.
    one.LoadFromId(1);
    two.LoadFromId(1);
    // The change is on an item and not on the contract's own fields, yet it still makes the other
    // copy out of date.
    one.ContractItems().Item(1)->setInitialAmount(cur(900));
    one.Save();
    one.Save();  // its own save does not count as a change
    two.setCustomerCode(u"OTHER"_s);
    EXPECT_THROW(two.Save(), Error);
    // The refused copy wrote nothing: the customer is the old one and the first copy's amount
    // stands.
    clsContract back;
    back.LoadFromId(1);
    EXPECT_EQ(back.CustomerCode(), u"CUST"_s);
    EXPECT_EQ(back.ContractItems().Item(1)->InitialAmount(), cur(900));
}

// A booking written by an older program or by hand carries no change stamp: the contract still
// loads, and a save of it still goes through.
TEST_F(ContractTest, BookingsWithoutAChangeStampStillLoadAndSave)
{
    clsContract c;
    fill(c);
    c.MakeReservations();
    c.Save();
    ExecuteCompanySql(u"UPDATE Bookings SET LastModified = NULL WHERE ContractID = 1"_s);
    ExecuteCompanySql(u"UPDATE Contracts SET OrderNum = NULL"_s);
    clsContract back;
    ASSERT_NO_THROW(back.LoadFromId(1));
    ASSERT_EQ(periods(back).size(), 15u);
    EXPECT_NE(periods(back)[0]->Reservation(), nullptr);
    // A real change, so that the last reload can tell a save that wrote from one that merely
    // raised no error.
    back.ContractItems().Item(1)->setInitialAmount(cur(900));
    EXPECT_NO_THROW(back.Save());
    clsContract again;
    again.LoadFromId(1);
    EXPECT_EQ(again.ContractItems().Item(1)->InitialAmount(), cur(900));
}

TEST_F(ContractTest, CancelDetachesUninvoicedBookings)
{
    clsContract c;
    fill(c);
    c.MakeReservations();
    c.Save();
    // Cancel writes to the database by itself; no Save follows. The 15 bookings stay on file with
    // status C but lose their link to the contract.
    c.Cancel();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Bookings WHERE ContractID = 1"_s), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Bookings WHERE Status = 'C'"_s), 15);
    clsContract back;
    back.LoadFromId(1);
    EXPECT_TRUE(back.IsCancelled());
    // The periods are built again on loading but find no booking to attach.
    for (const PeriodPtr& p : periods(back))
        EXPECT_EQ(p->Reservation(), nullptr);
}

} // namespace
} // namespace qb
