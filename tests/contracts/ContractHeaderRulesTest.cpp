/*
 * Exercises the rules behind a contract's header: date changes, billing boxes, status buttons,
 * billing month dates and weekend or holiday charging. The rules are called as plain functions
 * that take a filled-in struct or a few values and return an outcome, so the tests open no window
 * and set up no database. The larger rule sets run from tables whose rows are named in failures
 * through SCOPED_TRACE. Base inputs come from storedMarch, userClick and OffHireFixture, and a
 * case changes just the fields it turns on.
 */
#include "contracts/BillingModeRules.h"
#include "contracts/ChargingOptionRules.h"
#include "contracts/ContractHeaderRules.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Gives a contract stored as 4 to 20 March 2024 with no date moved yet, because Start and End
// repeat the stored values. A test then moves one date, and a refusal can be recognised by the
// stored one coming back.
DateChange storedMarch()
{
    DateChange c;
    c.StoredStart = QDate(2024, 3, 4);
    c.StoredEnd = QDate(2024, 3, 20);
    c.StoredIncrement = QDate(2024, 3, 10);
    c.Start = c.StoredStart;
    c.End = c.StoredEnd;
    c.HasLines = true;
    c.BillingMonth = 3;
    c.BillingYear = 2024;
    return c;
}

// Runs StartDateChanged once per row on a freshly built March contract. Accepted plain rows keep
// the end at 20 March and pull a start of 25 March back to it, while monthly rows whose start
// stays in March 2024 move the end to the 31st.
TEST(ContractHeaderRulesTest, StartDateRulesByBillingKind)
{
    const QDate moved(2024, 3, 8);
    const struct {
        const char* name;
        BillingKind kind;
        bool user, onRent, bulk;
        QDate start;
        // Both dates are needed because a refusal may still alter one: monthly hire with priced
        // bulk gets its start back as 4 March, yet its end becomes 31 March, not the stored 20
        // March.
        QDate wantStart, wantEnd;
        bool reprice;
        const char* message;  // start of the first message; "" none
    } cases[] = {
        {"on rent by the user put back", BillingKind::Plain, true, true, false, moved, {2024, 3, 4}, {2024, 3, 20}, false, "Date NOT Changed! Item on Rent."},
        {"on rent by the window passes", BillingKind::Plain, false, true, false, moved, moved, {2024, 3, 20}, true, ""},
        {"plain reprices", BillingKind::Plain, true, false, false, moved, moved, {2024, 3, 20}, true, ""},
        {"plain with priced bulk refused", BillingKind::Plain, true, false, true, moved, {2024, 3, 4}, {2024, 3, 20}, false, "Changing Start and/or End Date"},
        {"after the end becomes the end", BillingKind::Plain, true, false, false, {2024, 3, 25}, {2024, 3, 20}, {2024, 3, 20}, true, ""},
        {"monthly hire other month put back", BillingKind::MonthlyHire, true, false, false, {2024, 2, 27}, {2024, 3, 4}, {2024, 3, 20}, false, ""},
        {"monthly hire other year left", BillingKind::MonthlyHire, true, false, false, {2023, 3, 8}, {2023, 3, 8}, {2024, 3, 20}, false, ""},
        {"monthly hire same month ends at month end", BillingKind::MonthlyHire, true, false, false, moved, moved, {2024, 3, 31}, true, ""},
        {"monthly hire with priced bulk refused", BillingKind::MonthlyHire, true, false, true, moved, {2024, 3, 4}, {2024, 3, 31}, false, "Changing Start and/or End Date"},
        {"monthly recovery with priced bulk refused", BillingKind::MonthlyRecovery, true, false, true, moved, {2024, 3, 4}, {2024, 3, 31}, false, "Changing Start and/or End Date"},
        {"monthly container reprices despite bulk", BillingKind::MonthlyContainer, true, false, true, moved, moved, {2024, 3, 31}, true, ""},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        DateChange c = storedMarch();
        c.Kind = t.kind;
        c.UserChange = t.user;
        c.LineOnRent = t.onRent;
        c.PricedBulkMovements = t.bulk;
        c.Start = t.start;
        const DateOutcome out = StartDateChanged(c);
        EXPECT_EQ(out.Start, t.wantStart);
        EXPECT_EQ(out.End, t.wantEnd);
        EXPECT_EQ(out.Reprice, t.reprice);
        if (*t.message) {
            // Ends the test here on an empty list, since front() on an empty container is
            // undefined.
            ASSERT_FALSE(out.Messages.empty());
            EXPECT_TRUE(out.Messages.front().Text.startsWith(QString::fromUtf8(t.message)));
        } else {
            EXPECT_TRUE(out.Messages.empty());
        }
    }
}

// The table above compares only the opening words of this refusal; here the whole text and the
// icon are pinned, and the increment date must return to the stored 10 March together with the
// start.
TEST(ContractHeaderRulesTest, BulkRefusalPutsBackTheIncrementDateAndShowsItsSecondLine)
{
    DateChange c = storedMarch();
    c.PricedBulkMovements = true;
    c.UserChange = true;
    c.Start = QDate(2024, 3, 8);
    const DateOutcome out = StartDateChanged(c);
    ASSERT_EQ(out.Messages.size(), 1U);
    EXPECT_EQ(out.Messages[0].Icon, HeaderIcon::Warning);
    EXPECT_EQ(out.Messages[0].Text,
              u"Changing Start and/or End Date not allowed due to LCHV returns made.\nIt is however possible to remove "
              u"the LCHV transactions to allow changing the Start and/or End Date."_s);
    EXPECT_EQ(out.Increment, QDate(2024, 3, 10));
}

// Calls EndDateChanged repeatedly on one struct with a few fields changed in between. Flags left
// set carry over to the next call, so the order of the steps matters.
TEST(ContractHeaderRulesTest, EndBeforeStartBecomesTheStartWithTheMessageOnlyForTheUser)
{
    DateChange c = storedMarch();
    c.HasLines = false;
    c.End = QDate(2024, 3, 1);
    DateOutcome out = EndDateChanged(c);
    EXPECT_EQ(out.End, c.Start);
    EXPECT_TRUE(out.Messages.empty());
    c.UserChange = true;
    out = EndDateChanged(c);
    EXPECT_EQ(out.End, c.Start);
    ASSERT_EQ(out.Messages.size(), 1U);
    EXPECT_EQ(out.Messages[0].Text, EndBeforeStartMessage());

    // On rent: the stored end comes back; with bulk movements the increment date is left.
    c = storedMarch();
    c.UserChange = true;
    c.LineOnRent = true;
    c.End = QDate(2024, 3, 22);
    out = EndDateChanged(c);
    EXPECT_EQ(out.End, c.StoredEnd);
    EXPECT_FALSE(out.Reprice);
    // Has to be cleared before the bulk case, because an on-rent line would itself bring back the
    // stored end and hide whether the bulk rule works.
    c.LineOnRent = false;
    c.PricedBulkMovements = true;
    out = EndDateChanged(c);
    EXPECT_EQ(out.End, c.StoredEnd);
    // The refused end of 22 March turns up here, not the stored 10 March, unlike a refused start,
    // which does restore the stored increment date.
    EXPECT_EQ(out.Increment, QDate(2024, 3, 22));
    c.PricedBulkMovements = false;
    out = EndDateChanged(c);
    EXPECT_TRUE(out.Reprice);
}

// The flags after the status are positional and easy to swap. For Confirmed the second must be
// true, and the last two work as a pair: removal is refused when the third is false while the
// fourth is true. Provisional allows removal with the second and third both false, and On Rent
// refuses both buttons even with the first three true.
TEST(ContractHeaderRulesTest, StatusButtons)
{
    EXPECT_TRUE(StatusChoiceButtons(u"Provisional"_s, true, false, false, true).RemoveLine);
    // Confirmed: a paid line deposit needs a shift.
    EXPECT_FALSE(StatusChoiceButtons(u"Confirmed"_s, true, true, false, true).RemoveLine);
    EXPECT_TRUE(StatusChoiceButtons(u"Confirmed"_s, true, true, true, true).RemoveLine);
    EXPECT_TRUE(StatusChoiceButtons(u"Confirmed"_s, true, true, false, false).RemoveLine);
    EXPECT_FALSE(StatusChoiceButtons(u"Confirmed"_s, true, false, true, false).RemoveLine);
    const StatusButtons onRent = StatusChoiceButtons(u"On Rent"_s, true, true, true, false);
    EXPECT_FALSE(onRent.AddLine || onRent.RemoveLine);
    // No value means the text is not a number: empty text and 1O, typed with a letter O, both give
    // none, while the leading space in the last case is accepted.
    EXPECT_FALSE(DiscountValue(u""_s).has_value());
    EXPECT_FALSE(DiscountValue(u"1O"_s).has_value());
    EXPECT_EQ(DiscountValue(u" 12.5"_s), 12.5);
}

BillingOptionChange userClick(bool ticked, std::vector<BillingLine> lines = {})
{
    BillingOptionChange c;
    c.Ticked = ticked;
    c.UserChange = true;
    c.Lines = std::move(lines);
    c.CustomerCodeEntered = true;
    return c;
}

// The checks share one signature, so a row can hold a function pointer beside its input. Clashing
// items put the box back, a clash with fixed term or day limits gives Stopped, and a customer not
// set up clears the box. The on-rent rule differs by box: monthly hire is refused even when the
// box equals its stored state, while monthly container and fixed term accept that.
TEST(ContractHeaderRulesTest, BillingRefusalTable)
{
    const BillingLine onRent{u"TRL1"_s, u"L"_s, u"Trailer"_s};
    const BillingLine plain{u"TRL1"_s, u"D"_s, u"Trailer"_s};
    const BillingLine container{u"CON1"_s, u"D"_s, u"Container"_s};
    const BillingLine recovery{u"REC1"_s, u"D"_s, u"Recovery"_s};
    // Its category is Trailer, yet it must not count as one: the accepted recovery row holds it
    // beside a recovery item and would otherwise be refused for containing other items.
    const BillingLine depositLine{u"ZGR001"_s, u"D"_s, u"Trailer"_s};
    using Check = BillingRefusal (*)(const BillingOptionChange&);
    // Takes the input by value and hands back the edited copy, which lets a row set extra fields
    // inside the table. The second parameter is auto because every lambda has its own type.
    const auto with = [](BillingOptionChange c, auto change) { change(c); return c; };
    const struct {
        const char* name;
        Check check;
        BillingOptionChange change;
        BillingVerdict verdict;
        const char* message;
    } cases[] = {
        {"hire on rent refused even when stored ticked", CheckMonthlyHire, with(userClick(true, {onRent}), [](auto& c) { c.Stored = true; }), BillingVerdict::PutBack, "NOT Changed! Item on Rent."},
        {"hire cleared on rent refused", CheckMonthlyHire, userClick(false, {onRent}), BillingVerdict::PutBack, "NOT Changed! Item on Rent."},
        {"hire on rent by the window passes", CheckMonthlyHire, with(userClick(true, {onRent}), [](auto& c) { c.UserChange = false; }), BillingVerdict::Accepted, ""},
        {"hire with a container item", CheckMonthlyHire, userClick(true, {container}), BillingVerdict::PutBack, "NOT Changed! Container And Recovery"},
        {"hire with the deposit line only", CheckMonthlyHire, userClick(true, {depositLine, plain}), BillingVerdict::Accepted, ""},
        {"hire with fixed term", CheckMonthlyHire, with(userClick(true), [](auto& c) { c.FixedTermTicked = true; }), BillingVerdict::Stopped, "Monthly Billed not supported"},
        {"hire with day limits", CheckMonthlyHire, with(userClick(true), [](auto& c) { c.DayLimitRateOn = true; }), BillingVerdict::Stopped, "Not supported if Day Limit"},
        {"hire customer not set up", CheckMonthlyHire, with(userClick(true), [](auto& c) { c.CustomerQualifies = false; }), BillingVerdict::Cleared, "Customer must first be setup as a Monthly Billed"},
        {"hire no customer code cleared silently", CheckMonthlyHire, with(userClick(true), [](auto& c) { c.CustomerQualifies = false; c.CustomerCodeEntered = false; }), BillingVerdict::Cleared, ""},
        {"container on rent same as stored accepted", CheckMonthlyContainer, with(userClick(true, {onRent}), [](auto& c) { c.Stored = true; }), BillingVerdict::Accepted, ""},
        {"container on rent differs", CheckMonthlyContainer, userClick(true, {onRent}), BillingVerdict::PutBack, "NOT Changed! Item on Rent."},
        {"container with a plain item", CheckMonthlyContainer, userClick(true, {plain}), BillingVerdict::PutBack, "NOT Changed! Only Container Items"},
        {"container cleared with container items", CheckMonthlyContainer, with(userClick(false, {container}), [](auto& c) { c.Stored = true; }), BillingVerdict::PutBack, "NOT Changed! Container Items Selected"},
        {"container customer not set up", CheckMonthlyContainer, with(userClick(true, {container}), [](auto& c) { c.CustomerQualifies = false; }), BillingVerdict::Cleared, "Customer must first be setup as a Monthly Container"},
        {"recovery with a plain item", CheckMonthlyRecovery, userClick(true, {recovery, plain}), BillingVerdict::PutBack, "NOT Changed! Only Recovery Items"},
        {"recovery cleared with recovery items", CheckMonthlyRecovery, with(userClick(false, {recovery}), [](auto& c) { c.Stored = true; }), BillingVerdict::PutBack, "NOT Changed! Recovery Items Selected"},
        {"recovery with fixed term", CheckMonthlyRecovery, with(userClick(true), [](auto& c) { c.FixedTermTicked = true; }), BillingVerdict::Stopped, "Monthly Recovery not supported"},
        {"recovery with day limits", CheckMonthlyRecovery, with(userClick(true), [](auto& c) { c.DayLimitRateOn = true; }), BillingVerdict::Stopped, "Not supported if Day Limit"},
        {"recovery accepted", CheckMonthlyRecovery, userClick(true, {recovery, depositLine}), BillingVerdict::Accepted, ""},
        {"fixed term on rent differs", CheckFixedTermOnRent, userClick(true, {onRent}), BillingVerdict::PutBack, "NOT Changed! Item on Rent."},
        {"fixed term on rent same as stored", CheckFixedTermOnRent, with(userClick(true, {onRent}), [](auto& c) { c.Stored = true; }), BillingVerdict::Accepted, ""},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        const BillingRefusal r = t.check(t.change);
        EXPECT_EQ(r.Verdict, t.verdict);
        if (*t.message)
            EXPECT_TRUE(r.Message.startsWith(QString::fromUtf8(t.message))) << r.Message.toStdString();
        else
            EXPECT_TRUE(r.Message.isEmpty()) << r.Message.toStdString();
    }
    BillingOptionChange c = userClick(true);
    c.MonthlyHireTicked = c.MonthlyRecoveryTicked = true;
    const std::vector<QString> shown = FixedTermConflicts(c);
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[1], u"Fixed Term Contract not supported if Monthly Recovery is active"_s);
    // The first argument switches the rule on: 4 against 3 is put back and 3 against 3 passes,
    // while with the switch off a year of 2025 against 2024 passes too.
    EXPECT_EQ(CheckMonthChoice(true, 4, 3).Verdict, BillingVerdict::PutBack);
    EXPECT_EQ(CheckMonthChoice(true, 3, 3).Verdict, BillingVerdict::Accepted);
    EXPECT_EQ(CheckYearChoice(false, 2025, 2024).Verdict, BillingVerdict::Accepted);
    EXPECT_EQ(CheckFixedTermUnit(true, 2, 1).Verdict, BillingVerdict::PutBack);
}

// The three values in braces stand for hire, container and recovery, in that order, and the first
// argument names the box just ticked. With hire and recovery both set, ticking recovery loses
// recovery and keeps hire, so the earlier choice wins over the later one.
TEST(ContractHeaderRulesTest, MonthlyBoxesExcludeOneAnother)
{
    // The box just ticked is cleared when another monthly box is ticked.
    EXPECT_FALSE(ExcludeMonthly(BillingKind::MonthlyRecovery, {true, false, true}).Recovery);
    EXPECT_TRUE(ExcludeMonthly(BillingKind::MonthlyRecovery, {true, false, true}).Hire);
    EXPECT_FALSE(ExcludeMonthly(BillingKind::MonthlyHire, {true, true, false}).Hire);
    EXPECT_TRUE(ExcludeMonthly(BillingKind::MonthlyHire, {true, true, false}).Container);
    EXPECT_FALSE(ExcludeMonthly(BillingKind::MonthlyContainer, {false, true, true}).Container);
    const MonthlyBoxes alone = ExcludeMonthly(BillingKind::MonthlyContainer, {false, true, false});
    EXPECT_TRUE(alone.Container);
}

TEST(ContractHeaderRulesTest, BillingMonthDatesAndYearText)
{
    const QDate today(2024, 2, 14);
    BillingMonthDates d = BillingMonthSetUp(2, 2024, today, true);
    EXPECT_EQ(d.Start, today);
    EXPECT_EQ(d.End, QDate(2024, 2, 29));
    // January is not the month of today, so the start is the first of the month even with the last
    // argument true; the call after it gets 1 February by turning that argument off.
    d = BillingMonthSetUp(1, 2024, today, true);
    EXPECT_EQ(d.Start, QDate(2024, 1, 1));
    d = BillingMonthSetUp(2, 2024, today, false);
    EXPECT_EQ(d.Start, QDate(2024, 2, 1));
    EXPECT_EQ(YearBoxText(u"20x"_s), u"2024"_s);
    EXPECT_EQ(YearBoxText(u"2025.6"_s), u"2026"_s);
}

// Answers the holiday and off-hire questions from two in-memory containers. The functions handed
// out by lookups read them through this, so entries added later are still seen, and the fixture
// must stay alive and in place for as long as the lookups are used.
struct OffHireFixture {
    std::set<QDate> holidays;
    // booking, day -> (rain days, other off-hire days)
    std::map<std::pair<int, QDate>, std::pair<double, double>> offHire;
    DayChargingLookups lookups()
    {
        DayChargingLookups l;
        l.IsPublicHoliday = [this](const QDate& d) { return holidays.count(d) != 0; };
        // The supplier flag chooses the second count, without it the first. A booking and day with
        // no entry give 0.0, written as a double so that both returns deduce the same type.
        l.OffHireDays = [this](std::int32_t b, const QDate& d, bool supplier) {
            const auto it = offHire.find({b, d});
            if (it == offHire.end())
                return 0.0;
            return supplier ? it->second.second : it->second.first;
        };
        return l;
    }
};

// Each row records one off-hire day for booking 7 and asks whether the charging setting may
// change. A refusal needs a day within the line's dates that is charged under the row's rules and
// has a count of the kind that matters; half a day is enough.
TEST(ContractHeaderRulesTest, OffHireCheckTable)
{
    // 1 to 14 June 2026: Sunday 7th, Saturday 13th, Wednesday 10th.
    const DayChargingLine line{7, u"TRL1"_s, {2026, 6, 1}, {2026, 6, 14}, true, true};
    const QDate sunday(2026, 6, 7), saturday(2026, 6, 13), wednesday(2026, 6, 10);
    DayChargingRules itemLevel;
    itemLevel.SundayItemLevel = itemLevel.SaturdayItemLevel = true;
    const struct {
        const char* name;
        DayKind kind;
        DayChargingRules rules;
        QDate offDay;
        std::pair<double, double> counts;  // rain, other off-hire
        // A holiday on a Wednesday blocks under empty rules, but one on a Sunday blocks only if
        // Sundays are charged.
        bool holiday;
        DayChargingLine line;
        bool allowed;
    } cases[] = {
        {"rain day on a charged Sunday", DayKind::Sunday, itemLevel, sunday, {1, 0}, false, line, false},
        {"rain day on an uncharged Sunday", DayKind::Sunday, itemLevel, sunday, {1, 0}, false, {7, u"TRL1"_s, {2026, 6, 1}, {2026, 6, 14}, false, true}, true},
        {"supplier pricing: rain status does not block", DayKind::Sunday, [&] { auto r = itemLevel; r.UseSupplierPricing = true; return r; }(), sunday, {1, 0}, false, line, true},
        {"supplier pricing: other status blocks", DayKind::Sunday, [&] { auto r = itemLevel; r.UseSupplierPricing = true; return r; }(), sunday, {0, 1}, false, line, false},
        {"Wednesday holiday whatever the weekend rules", DayKind::PublicHoliday, DayChargingRules{}, wednesday, {1, 0}, true, line, false},
        {"Sunday holiday with Sundays not charged", DayKind::PublicHoliday, DayChargingRules{}, sunday, {1, 0}, true, line, true},
        {"Sunday holiday with Sundays charged", DayKind::PublicHoliday, itemLevel, sunday, {1, 0}, true, line, false},
        {"Saturday charged at contract level", DayKind::Saturday, [] { DayChargingRules r; r.SaturdayContractLevel = r.ContractChargeSaturday = true; return r; }(), saturday, {1, 0}, false, line, false},
        {"Saturday always charged", DayKind::Saturday, [] { DayChargingRules r; r.IncrementSaturday = true; return r; }(), saturday, {0.5, 0}, false, line, false},
        {"off-hire day outside the line", DayKind::Sunday, itemLevel, QDate(2026, 6, 21), {1, 0}, false, line, true},
        {"deposit-container line ignored", DayKind::Sunday, itemLevel, sunday, {1, 0}, false, {7, u"ZGR0007"_s, {2026, 6, 1}, {2026, 6, 14}, true, true}, true},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        OffHireFixture f;
        if (t.holiday)
            f.holidays.insert(t.offDay);
        f.offHire[{7, t.offDay}] = t.counts;
        EXPECT_EQ(CanChangeDayCharging(t.kind, {t.line}, t.rules, f.lookups()), t.allowed);
    }
    EXPECT_EQ(DayChargingRefusalMessage(DayKind::Sunday),
              u"Setting Can Not be Changed. Sunday Set as Off-Hire/Rain Day. Off-Hire/Rain Day Must be Removed Before "
              u"Changing the Setting."_s);
}

} // namespace
} // namespace qb
