/*
 * Checks the rules behind the actions on a contract's item lines: rain days, deposits before going
 * on rent, provisional status, moved dates and hire details. The rules are free functions that
 * take plain values or a loaded line and return a plan, a date set or a refusal text, where an
 * empty text means the action is allowed. When several refusals could apply, the first in a fixed
 * order wins, so many cases set up more than one reason at once. Only the rain day plans use the
 * contract supplied by the database fixture.
 */
#include "contracts/BulkIssueDatabase.h"
#include "contracts/ItemActionRules.h"

#include "bookings/clsReservation.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::march;

class ItemActionRulesTest : public test::BulkIssueDatabase {
protected:
    // Flattens a plan to one "weekday day quantity notes status" line per row, such as "Sat 2 0.5
    // storm 1", so a whole plan compares in one expectation and in row order.
    static QStringList texts(const RainDayPlan& plan)
    {
        QStringList out;
        for (const RainDayRow& r : plan.rows)
            out << u"%1 %2 %3 %4"_s.arg(r.day.date().toString(u"ddd d"_s), r.quantity.toString(), r.notes)
                       .arg(r.status);
        return out;
    }
};

TEST_F(ItemActionRulesTest, MonthlyAndFixedRateContractsTakeNoRainDays)
{
    // The boxes are filled by position. The first row ticks the first two boxes and gets the
    // container text; the second ticks the second and third and gets the billed text, so earlier
    // boxes win. The final number matters only with the fourth box ticked: 1 and 2 refuse, 0 does
    // not, and 2 without the box is ignored.
    const struct {
        ContractBillingBoxes boxes;
        const char* refusal;
    } cases[] = {
        {{true, true, false, false, 0}, "Monthly Container - Rain Day / Off Hire Day not available."},
        {{false, true, true, false, 0}, "Monthly Billed - Rain Day / Off Hire Day not available."},
        {{false, false, true, false, 0}, "Monthly Recovery - Rain Day / Off Hire Day not available."},
        {{false, false, false, true, 1}, "Fixed Date Contract - Per Week - Rain Day / Off Hire Day not available."},
        {{false, false, false, true, 2}, "Fixed Date Contract - Per Month - Rain Day / Off Hire Day not available."},
        {{false, false, false, true, 0}, ""},
        {{false, false, false, false, 2}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RainDayRefusal(c.boxes), QString::fromLatin1(c.refusal));
}

// Friday 1 March to Monday 4 March with half-day Saturdays: the dialog proposes 3.5 days.
TEST_F(ItemActionRulesTest, ARangeWritesADayARowWithTheHalfSaturday)
{
    Parameters()->setSaturdayHalfDay(true);
    clsReservation line;
    line.setArrivalNotes(u"Gate"_s);
    // Friday 1, Saturday a half, Sunday 1 and Monday 1 make the 3.5 days. The status 3 and the
    // date 9 March play no part in a range: the rows keep their own days and status 1.
    RainDayChoice c{march(1), march(4), true, Currency::fromDouble(3.5), u"storm"_s, 3, march(9)};
    RainDayPlan plan = PlanRainDays(line, *contract, c, true);
    EXPECT_EQ(texts(plan), (QStringList{u"Fri 1 1 storm 1"_s, u"Sat 2 0.5 storm 1"_s, u"Sun 3 1 storm 1"_s,
                                        u"Mon 4 1 storm 1"_s}));
    EXPECT_TRUE(plan.rainDay);
    // The line takes the last day of the range as its rain day date.
    EXPECT_EQ(plan.rainDayDate, march(4));
    // The note is added once for each of the four days, after the text the line already had.
    EXPECT_EQ(plan.arrivalNotes.count(u" - storm"_s), 4);
    EXPECT_TRUE(plan.arrivalNotes.startsWith(u"Gate, "_s));

    // A removed range is negative and stays on status 1, whatever the supplier pricing.
    c.adding = false;
    plan = PlanRainDays(line, *contract, c, true);
    EXPECT_EQ(texts(plan), (QStringList{u"Fri 1 -1 storm 1"_s, u"Sat 2 -0.5 storm 1"_s, u"Sun 3 -1 storm 1"_s,
                                        u"Mon 4 -1 storm 1"_s}));
    // A removal also clears the rain day mark and its date on the line.
    EXPECT_FALSE(plan.rainDay);
    EXPECT_TRUE(plan.rainDayDate.isZero());
}

TEST_F(ItemActionRulesTest, ASingleDayRemovalTakesTheStatusOnlyUnderSupplierPricing)
{
    clsReservation line;
    RainDayChoice c{march(5), march(5), false, Currency::fromDouble(0.5), u"pump"_s, 3, march(6)};
    // With supplier pricing, the removal is booked on the choice's last date, Wednesday 6, with
    // its status 3 and a "Remove: " prefix. Without it the row stays on Tuesday 5 with status 1
    // and the plain note.
    EXPECT_EQ(texts(PlanRainDays(line, *contract, c, true)), QStringList{u"Wed 6 -0.5 Remove: pump 3"_s});
    EXPECT_EQ(texts(PlanRainDays(line, *contract, c, false)), QStringList{u"Tue 5 -0.5 pump 1"_s});
    c.adding = true;
    const RainDayPlan added = PlanRainDays(line, *contract, c, true);
    // Adding ignores the supplier status and date even with supplier pricing on.
    EXPECT_EQ(texts(added), QStringList{u"Tue 5 0.5 pump 1"_s});
    EXPECT_EQ(added.rainDayDate, march(5));
}

TEST_F(ItemActionRulesTest, OnRentDepositChecksInTheirOrder)
{
    // One set of facts is changed step by step, so each expectation builds on the values set
    // before it.
    OnRentDepositFacts f;
    f.depositRequired = true;
    EXPECT_EQ(OnRentDepositRefusal(f), u"Deposit or Open Cheque Required"_s);
    f.depositRaised = true;
    f.forceSuggestedDeposit = true;
    f.depositAmount = Currency::fromInt(99);
    f.suggestedDeposit = Currency::fromInt(100);
    EXPECT_EQ(OnRentDepositRefusal(f), u"Deposit Raised less than Suggested Deposit"_s);
    // The limit is inclusive: 99 against a suggested 100 is refused, exactly 100 passes.
    f.depositAmount = Currency::fromInt(100);
    EXPECT_EQ(OnRentDepositRefusal(f), QString());
    f.openCheque = true;
    f.bankName = u"Capitec"_s;
    f.accountNumber = u"1234"_s;
    // A cheque number of "0" counts as not filled in, so the bank details are refused although all
    // three fields hold text.
    f.chequeNumber = u"0"_s;
    EXPECT_EQ(OnRentDepositRefusal(f), u"Bank Name, Account Number and ChequeNumber Required"_s);
    f.chequeNumber = u"77"_s;
    EXPECT_EQ(OnRentDepositRefusal(f), QString());
    // Without a required deposit the bank details are not checked either, even with the open
    // cheque still ticked and the bank name empty.
    f.depositRequired = false;
    f.bankName.clear();
    EXPECT_EQ(OnRentDepositRefusal(f), QString());
}

TEST_F(ItemActionRulesTest, ProvisionalStatusesAndTheOverrideCode)
{
    // No amount gives P; a single cent is enough for D.
    EXPECT_EQ(ProvisionalStatus(Currency()), u"P"_s);
    EXPECT_EQ(ProvisionalStatus(Currency::fromDouble(0.01)), u"D"_s);
    for (const char* s : {"L", "C"})
        EXPECT_TRUE(ProvisionalLineRefusal(QString::fromLatin1(s), false).isEmpty());
    for (const char* s : {"A", "P", "D"})
        EXPECT_EQ(ProvisionalLineRefusal(QString::fromLatin1(s), false),
                  u"Only Contract Status On Rent can be set to Provisional or Confirmed."_s);
    // The second argument lifts the status restriction, so a line on A that was refused above now
    // passes.
    EXPECT_TRUE(ProvisionalLineRefusal(u"A"_s, true).isEmpty());
    // An unset code never matches, not even an empty answer.
    EXPECT_FALSE(StatusOverrideMatches(QString(), QString()));
    // The shorter text also differs in case, and a partial match like this is not accepted.
    EXPECT_FALSE(StatusOverrideMatches(u"7Q2x"_s, u"7Q2X1"_s));
    EXPECT_TRUE(StatusOverrideMatches(u"7Q2X1"_s, u"7Q2X1"_s));
}

TEST_F(ItemActionRulesTest, AMovedLineKeepsItsLength)
{
    // 4 to 8 March spans four days, so a start on the 11th ends on the 15th, and the increment
    // date follows the new departure.
    const MovedLineDates m = MoveLineDates(march(4), march(8), march(11));
    EXPECT_EQ(m.arrival, march(11));
    EXPECT_EQ(m.departure, march(15));
    EXPECT_EQ(m.increment, march(15));
    // A one-day line stays one day, and the 9:00 on the target is dropped so that the dates remain
    // whole days.
    const MovedLineDates one = MoveLineDates(march(4), march(4), DateTime::fromDate(QDate(2024, 3, 11), QTime(9, 0)));
    EXPECT_EQ(one.arrival, march(11));
    EXPECT_EQ(one.departure, march(11));
    EXPECT_EQ(one.increment, march(11));
}

TEST_F(ItemActionRulesTest, HireDetailsOpenOnlyForReturnedUninvoicedItemLines)
{
    // Rows are built to show the order of the checks. ZGR00001 is a Container like BOX1, but its
    // code is tested first and gives the deposit text. Status comes next, then the invoice number,
    // then the type, where Container is refused while Serial, Hygiene and Non-Serial pass.
    const struct {
        const char* code;
        const char* status;
        const char* invoice;
        const char* type;
        const char* refusal;
    } cases[] = {
        {"ZGR00001", "A", "", "Container", "Deposit Container Not Available For Selection"},
        {"TRL1", "L", "", "Serial", "Only Returned Status Available For Selection"},
        {"TRL1", "A", "INV12", "Serial", "Invoiced Items Not Available For Selection"},
        {"BOX1", "A", "", "Container", "Only for Serial Items"},
        {"TRL1", "A", "", "Serial", ""},
        {"HYG1", "A", "", "Hygiene", ""},
        {"SCF1", "A", "", "Non-Serial", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HireChangeRefusal(QString::fromLatin1(c.code), QString::fromLatin1(c.status),
                                    QString::fromLatin1(c.invoice), QString::fromLatin1(c.type)),
                  QString::fromLatin1(c.refusal))
            << c.code << " " << c.status;
}

} // namespace
} // namespace qb
