/*
 * Checks the date rules of the cash-up: shift ends and payment dates must lie in the Pastel
 * financial year or in an open Evolution period, and foreign-currency documents need a rate for
 * their day. A PeriodChecks object is built for one accounting interface and one agent. Its
 * payment-date checks fill PaymentDateFaults(), which the pages and MovePaymentDatesIntoPeriod()
 * build on, so a check has to run before them. Pastel periods come from the AccParameters row,
 * Evolution periods from FixedLedger through the library's factory. The static questions need no
 * object and heed the global XeroInterface() setting.
 */
#include "ShiftsFixture.h"

#include "FakeCashUpPackage.h"
#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "shifts/PeriodChecks.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// Midnight unless an hour is given. Several cases turn on whether a later time still counts as the
// same day.
DateTime at(int y, int m, int d, int hour = 0)
{
    return DateTime::fromDate(QDate(y, m, d), QTime(hour, 0));
}

// Expected texts and grid cells are made with Variant's own conversion, so the tests do not spell
// out a date format.
QString shown(const DateTime& date)
{
    return Variant(date).toString();
}

// Evolution periods March to May 2024: April blocked for everybody, May for agent 5 only.
class FixedLedger : public ledgerlink::LedgerParametersEvo {
protected:
    // A row carries the last day of its period but not the first. The tests still expect 1 March
    // 2024 as the start of the first period, so that date has to be worked out. No row covers June
    // 2024, and a date without a period counts as blocked.
    std::optional<std::vector<PeriodRow>> readPeriodRows() override
    {
        return std::vector<PeriodRow>{{101, at(2024, 3, 31), false, 7},
                                      {102, at(2024, 4, 30), true, 7},
                                      {103, at(2024, 5, 31), false, 7}};
    }
    // NoRow leaves the decision to the period's own flag: agent 9 may use May, agent 5 may not.
    // April stays blocked for both, although neither is denied it here.
    AgentPermission readAgentPermission(std::int32_t periodId, std::int32_t agentId) override
    {
        return periodId == 103 && agentId == 5 ? AgentPermission::Denied : AgentPermission::NoRow;
    }
};

class PeriodChecksTest : public ShiftsFixture {
protected:
    // The Pastel year March 2024 to February 2025 in twelve periods; a thirteenth stands after it.
    static void fillYear()
    {
        QString names = u"ID, NumPeriodsThis"_s;
        QString values = u"'1', 12"_s;
        for (int n = 1; n <= 13; ++n) {
            // Period n starts n - 1 months after 1 March 2024 and ends the day before the next one
            // starts: n = 12 gives 1 to 28 February 2025. n = 13 gives March 2025, which
            // NumPeriodsThis = 12 keeps out of the year.
            const QDate start = QDate(2024, 3, 1).addMonths(n - 1);
            names += u", PerStartThis%1, PerEndThis%1"_s.arg(n);
            values += u", "_s + SqlDate(DateTime::fromDate(start)) + u", "_s +
                      SqlDate(DateTime::fromDate(start.addMonths(1).addDays(-1)));
        }
        ExecuteCompanySql(u"INSERT INTO AccParameters ("_s + names + u") VALUES ("_s + values + u")"_s);
    }
    static std::int32_t paid(const QString& shiftNumber, const DateTime& date, bool cashedUp = false, int type = 0,
                             const QString& customer = {})
    {
        // The document number holds characters with a meaning in HTML, so the page test can see
        // that they are escaped. An empty customer stands for a document without one.
        return document(shiftNumber, type, 1, "10", "0",
                        u", PaymentDate, SupervisorCashupStatus, CustCode, DocumentNum, InvoiceNum"_s,
                        u", "_s + SqlDateTime(date) + u", "_s + SqlBoolean(cashedUp) + u", "_s + SqlString(customer) +
                            u", 'D<&>', 'INV1'"_s);
    }
    // This is an update, so the shift must have been inserted first; for an unknown number it
    // changes nothing.
    static void ended(const QString& shiftNumber, const DateTime& end)
    {
        ExecuteCompanySql(u"UPDATE TransactionShift SET ShiftEnd = "_s + SqlDateTime(end) + u" WHERE ShiftNumber = "_s +
                          SqlString(shiftNumber));
    }
    static void linkEvolution()
    {
        ledgerlink::Factory factory;
        // Builds a new reader on each request; they all give the same fixed periods.
        factory.ledgerParametersEvo = [] { return std::make_unique<FixedLedger>(); };
        ledgerlink::setFactory(factory);
    }
    static DateTime paymentDate(std::int32_t id)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT PaymentDate FROM TransactionHeader WHERE ID = ?"_s,
                                                         {Variant(id)}, db::CursorType::ForwardOnly,
                                                         db::LockType::ReadOnly);
        // Read from the table, because the fault list would show just the intended date and not
        // what was written. The id must belong to an existing document.
        const DateTime d = rs->value(u"PaymentDate"_s).toDate();
        rs->close();
        return d;
    }
};

TEST_F(PeriodChecksTest, PastelPaymentDatesOutsideTheYearAreListedAndMoved)
{
    // The same object is asked before and after the year is filled in, so an empty first answer
    // must not be kept.
    PeriodChecks checks(CashUpInterface::Pastel, 0);
    EXPECT_TRUE(checks.PastelPeriodRangeStart().isZero());   // no financial year yet
    EXPECT_TRUE(checks.PastelPeriodRangeEnd().isZero());
    fillYear();
    EXPECT_EQ(checks.PastelPeriodRangeStart(), at(2024, 3, 1));
    EXPECT_EQ(checks.PastelPeriodRangeEnd(), at(2025, 2, 28));   // period 12, not 13

    shift(u"S1"_s, 7, false);
    shift(u"S2"_s, 7, true);
    shift(u"S3"_s, 7, false);
    paid(u"S1"_s, at(2024, 3, 1));                              // first day of the year
    // The range end is midnight of this day, so the comparison has to go by day: 14:00 on 28
    // February is still inside the year.
    paid(u"S1"_s, at(2025, 2, 28, 14));                         // last day, later than its midnight
    const std::int32_t late = paid(u"S1"_s, at(2025, 3, 1, 9));
    paid(u"S2"_s, at(2026, 1, 1));                              // open shift
    paid(u"S3"_s, at(2023, 1, 1), true);                        // already cashed up
    // One hour before the year begins. Dates too early move to its first day, dates too late to
    // its last.
    const std::int32_t early = paid(u"S3"_s, at(2024, 2, 29, 23));
    const std::int32_t changed = paid(u"S3"_s, at(2025, 6, 1));

    // Every closed shift, whatever the single-shift option.
    ASSERT_TRUE(checks.HasPaymentDatesOutOfPeriod(threeShiftGrid(false, 0)));
    const auto& faults = checks.PaymentDateFaults();
    // Stops the test here if the count is wrong, as the lines below index into the list.
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0].TransId, late);
    EXPECT_EQ(faults[0].NewPaymentDate, at(2025, 2, 28));
    EXPECT_EQ(faults[1].TransId, early);
    EXPECT_EQ(faults[1].NewPaymentDate, at(2024, 3, 1));
    EXPECT_EQ(faults[2].TransId, changed);

    const QString page = checks.PaymentDatesOutOfPeriodPage().lines().join(u"\n"_s);
    EXPECT_TRUE(page.contains(u"<head><title>Payment dates out of Period</title></head>"_s));
    EXPECT_TRUE(page.contains(u"<b>Payment Dates out of Period</b>"_s));
    EXPECT_TRUE(page.contains(u"Current Period range: "_s + shown(at(2024, 3, 1)) + u" - "_s + shown(at(2025, 2, 28))));
    EXPECT_TRUE(page.contains(u"<td>D&lt;&amp;&gt;</td>\n<td>INV1</td>\n<td>"_s + QString::number(late) + u"</td>\n<td>"_s +
                              shown(at(2025, 3, 1, 9)) + u"</td>\n<td>"_s + shown(at(2025, 2, 28)) + u"</td>"_s))
        << page.toStdString();

    // A document another workstation changed since the check keeps its own date.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET PaymentDate = #1 July 2024# WHERE ID = "_s + QString::number(changed));
    // Two of the three faults are moved. The third was listed with 1 June 2025 but now holds 1
    // July 2024, so it is passed over.
    EXPECT_EQ(checks.MovePaymentDatesIntoPeriod(), 2);
    EXPECT_EQ(paymentDate(late), at(2025, 2, 28));
    EXPECT_EQ(paymentDate(early), at(2024, 3, 1));
    EXPECT_EQ(paymentDate(changed), at(2024, 7, 1));

    // A fresh check comes out empty and clears the old list: two documents were moved, and 1 July
    // 2024 lies inside the year anyway.
    EXPECT_FALSE(checks.HasPaymentDatesOutOfPeriod(threeShiftGrid(false, 0)));
    EXPECT_TRUE(checks.PaymentDateFaults().empty());
}

TEST_F(PeriodChecksTest, PastelShiftEndsFromTheGridOrTheShift)
{
    fillYear();
    shift(u"S1"_s, 7, false);
    shift(u"S3"_s, 7, false);
    ended(u"S1"_s, at(2024, 6, 1, 17));
    // Two days after the year's last day, 28 February 2025, so the stored end alone fails the
    // check.
    ended(u"S3"_s, at(2025, 3, 2, 8));
    PeriodChecks checks(CashUpInterface::Pastel, 0);
    CashUpShiftChoice grid = threeShiftGrid(false, 0);
    EXPECT_TRUE(checks.HasShiftEndOutsidePastelPeriods(grid));
    // The text in the grid wins over the end stored with the shift. At 23:00 on the last day it is
    // still inside, again judged by day.
    grid.Rows[2].EndDateCell = shown(at(2025, 2, 28, 23));   // the supervisor moved the end
    EXPECT_FALSE(checks.HasShiftEndOutsidePastelPeriods(grid));

    // With Xero nothing is read and nothing fails.
    ExecuteCompanySql(u"DROP TABLE AccParameters"_s);
    PeriodChecks xero(CashUpInterface::Xero, 0);
    // Emptying the cell brings back the stored end of 2 March 2025, which failed under Pastel;
    // with Xero it must not matter.
    grid.Rows[2].EndDateCell = QString();
    EXPECT_FALSE(xero.HasShiftEndOutsidePastelPeriods(grid));
    EXPECT_FALSE(xero.HasPaymentDatesOutOfPeriod(grid));
    EXPECT_FALSE(xero.HasShiftEndInBlockedEvoPeriod(grid));
    EXPECT_FALSE(xero.HasPaymentDatesInBlockedEvoPeriods(grid));
    EXPECT_TRUE(xero.PastelPeriodRangeEnd().isZero());
}

TEST_F(PeriodChecksTest, EvolutionBlockedPeriodsForEverybodyAndForTheAgent)
{
    linkEvolution();
    shift(u"S1"_s, 7, false);
    shift(u"S3"_s, 7, false);
    ended(u"S1"_s, at(2024, 3, 20));
    ended(u"S3"_s, at(2024, 5, 3));
    paid(u"S1"_s, at(2024, 3, 10));
    const std::int32_t april = paid(u"S1"_s, at(2024, 4, 10));   // blocked for everybody
    // Inserted before the May document on purpose: the faults are expected in the order april,
    // june, may, which is not the order of their dates.
    const std::int32_t june = paid(u"S3"_s, at(2024, 6, 2));     // in no period
    const std::int32_t may = paid(u"S3"_s, at(2024, 5, 15));     // blocked for agent 5 only

    PeriodChecks other(CashUpInterface::Evolution, 9);
    ASSERT_TRUE(other.HasPaymentDatesInBlockedEvoPeriods(threeShiftGrid(true, -1)));
    // Agent 9 gets the April and June documents. May is open to this agent, so the S3 shift end of
    // 3 May passes as well.
    EXPECT_EQ(other.PaymentDateFaults().size(), 2u);
    EXPECT_FALSE(other.HasShiftEndInBlockedEvoPeriod(threeShiftGrid(true, -1)));

    PeriodChecks agent(CashUpInterface::Evolution, 5);
    // For agent 5 the May document joins the list, which makes three faults.
    ASSERT_TRUE(agent.HasPaymentDatesInBlockedEvoPeriods(threeShiftGrid(true, -1)));
    const auto& faults = agent.PaymentDateFaults();
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0].TransId, april);
    EXPECT_EQ(faults[1].TransId, june);
    EXPECT_EQ(faults[2].TransId, may);
    // The first period open to the agent ends in March: the new date can lie before the document's.
    for (const PaymentDateFault& f : faults)
        EXPECT_EQ(f.NewPaymentDate, at(2024, 3, 1));

    // The message names the first open period of the user, not the blocked one.
    prompts()
        .expectMsgBox(u"Shift End Date in a BLOCKED period. \r\nPlease change the shift end date to the next open date "
                      u"\r\nbetween "_s +
                      shown(at(2024, 3, 1)) + u" and "_s + shown(at(2024, 3, 31)) + u"."_s)
        .withTitle(u"Quellbay"_s);
    EXPECT_TRUE(agent.HasShiftEndInBlockedEvoPeriod(threeShiftGrid(true, -1)));

    // The window's own questions read the periods each time.
    EXPECT_TRUE(PeriodChecks::EvoPeriodBlockedGlobal(at(2024, 6, 2)));
    // May is open when no agent is named; the next line asks about the same day for agent 5 and
    // gets the opposite answer.
    EXPECT_FALSE(PeriodChecks::EvoPeriodBlockedGlobal(at(2024, 5, 2)));
    EXPECT_TRUE(PeriodChecks::EvoPeriodBlockedAgent(at(2024, 5, 2), 5));
    // Gives the last day of the open period, whereas the faults above were given its first day.
    EXPECT_EQ(PeriodChecks::EvoNextOpenPeriodForAgent(5), at(2024, 3, 31));
    EXPECT_TRUE(PeriodChecks::DateNotInBlockedPeriodEVO(at(2024, 5, 2)));
    EXPECT_FALSE(PeriodChecks::DateNotInBlockedPeriodEVO(at(2024, 4, 2)));
    // With Xero on, the questions are answered without regard to the periods.
    // DateNotInBlockedPeriodEVO() then gives false just as the two blocked questions do, so it is
    // not simply their opposite.
    XeroInterface() = true;
    EXPECT_FALSE(PeriodChecks::EvoPeriodBlockedGlobal(at(2024, 6, 2)));
    EXPECT_FALSE(PeriodChecks::EvoPeriodBlockedAgent(at(2024, 5, 2), 5));
    EXPECT_TRUE(PeriodChecks::EvoNextOpenPeriodForAgent(5).isZero());
    EXPECT_FALSE(PeriodChecks::DateNotInBlockedPeriodEVO(at(2024, 5, 2)));
}

TEST_F(PeriodChecksTest, UnreadablePeriodsAreBlockedForTheWindowAndStopTheCheck)
{
    // No Evolution library on this workstation: the periods cannot be read.
    EXPECT_TRUE(PeriodChecks::EvoPeriodBlockedGlobal(at(2024, 3, 10)));
    shift(u"S1"_s, 7, false);
    paid(u"S1"_s, at(2024, 3, 10));
    PeriodChecks checks(CashUpInterface::Evolution, 5);
    // The check throws instead of returning a result, so unreadable periods cannot pass for a
    // shift without faults.
    EXPECT_THROW(checks.HasPaymentDatesInBlockedEvoPeriods(threeShiftGrid(true, -1)), std::exception);
}

TEST_F(PeriodChecksTest, ForeignCurrencyDocumentsWithoutARate)
{
    // USDC has both a currency code and a number. NOCODE has a code but the number 0, and it is
    // the number that keeps it off the list.
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, FCCode, CurrencyCode) VALUES ('HOME', '', 0), "
                      u"('USDC', 'USD', 2), ('NOCODE', 'EUR', 0)"_s);
    // The one rate there is holds for 15 March 2024 alone; it does not carry over to the 16th.
    ExecuteCompanySql(u"INSERT INTO ExchangeRate (FCCode, RateDate, BuyRate, SellRate) VALUES ('USD', #15 March 2024#, "
                      u"18.5, 18.9)"_s);
    shift(u"S1"_s, 7, false);
    paid(u"S1"_s, at(2024, 3, 15), false, 0, u"USDC"_s);       // a rate on the day
    // Differs from the document above in its day and type, and is the one expected fault. Those
    // below fall on the same day without a rate, so it must be their type or customer that exempts
    // them.
    const std::int32_t missing = paid(u"S1"_s, at(2024, 3, 16), false, 17, u"USDC"_s);
    paid(u"S1"_s, at(2024, 3, 16), false, 1, u"USDC"_s);       // a receipt is not looked at
    paid(u"S1"_s, at(2024, 3, 16), false, 0, u"NOCODE"_s);     // CurrencyCode 0: never listed
    paid(u"S1"_s, at(2024, 3, 16), false, 0, u"HOME"_s);
    paid(u"S1"_s, at(2024, 3, 16), false, 7);                 // no customer

    PeriodChecks checks(CashUpInterface::Evolution, 5);
    ASSERT_TRUE(checks.HasPaymentDatesWithoutExchangeRate(threeShiftGrid(false, 0)));
    ASSERT_EQ(checks.PaymentDateFaults().size(), 1u);
    EXPECT_EQ(checks.PaymentDateFaults()[0].TransId, missing);
    // There is no better date to offer, so the fault repeats the document's own, and the page
    // leaves out the new-date column and the period range.
    EXPECT_EQ(checks.PaymentDateFaults()[0].NewPaymentDate, at(2024, 3, 16));   // its own date
    const QStringList page = checks.PaymentDatesWithoutExchangeRatePage().lines();
    // On the list, contains() looks for a whole line equal to this text. The two checks below join
    // the lines first, so they find the words anywhere on the page.
    EXPECT_TRUE(page.contains(u"<head><title>Payment Dates Without Exchange Rate</title></head>"_s));
    EXPECT_FALSE(page.join(QString()).contains(u"New Payment Date"_s));
    EXPECT_FALSE(page.join(QString()).contains(u"Current Period range"_s));
}

} // namespace
} // namespace qb::test
