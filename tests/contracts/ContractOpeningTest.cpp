/*
 * Runs two decision functions over tables of cases. DecideContractOpening turns a request into a
 * contract number and a set of flags, and asks a callback for the latest number when the request
 * calls for it. DecideRateHeading picks the heading of the rate column from contract flags, a
 * fixed-term unit and a duration. Each row carries its own inputs, so rows do not depend on their
 * order.
 */
#include "contracts/ContractLineList.h"
#include "contracts/ContractOpening.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(ContractOpening, EachCallerRoadOpensItsMode)
{
    struct Case {
        const char* name;
        ContractOpeningRequest request;
        // number is the GroupNumber expected in the result, while fresh is what the lookup
        // callback returns. The create row sets fresh to 40 and still expects 0, so a stray lookup
        // result would show up.
        std::int32_t number, fresh;
        bool startNew, create, fromBooking, stored, picker, asked;
    };
    // The request values are positional: contract number, booking number, then the new, create and
    // search switches. A field inserted in the middle of the struct would shift them.
    const std::vector<Case> cases = {
        {"nothing set: the branch's latest", {}, 40, 40, false, false, false, true, false, true},
        {"nothing set, the branch has none", {}, 0, 0, false, false, false, false, false, true},
        {"a number: that contract", {12, 0, false, false, false}, 12, 40, false, false, false, true, false, false},
        {"search: the picker over the latest", {0, 0, false, false, true}, 40, 40, false, false, false, true, true, true},
        {"create ignores the number given", {12, 0, true, true, false}, 0, 40, true, true, false, false, false, false},
        {"new without create shows nothing", {0, 0, true, false, false}, 0, 40, false, false, false, false, false, false},
        // Cancel goes back to the latest contract, so its number is kept.
        {"a booking without NewContract", {0, 77, false, false, false}, 40, 40, true, false, true, false, false, true},
        {"a booking with NewContract", {0, 77, true, false, false}, 0, 40, true, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool asked = false;
        // The callback records that it ran, which separates a skipped lookup from one that
        // returned 0. Contract 12 must open without it; booking 77 without NewContract must call
        // it.
        const ContractOpening o = DecideContractOpening(c.request, [&] {
            asked = true;
            return c.number == 0 && c.fresh == 0 ? 0 : c.fresh;
        });
        EXPECT_EQ(o.GroupNumber, c.number);
        EXPECT_EQ(o.StartNew, c.startNew);
        EXPECT_EQ(o.CreateSetUp, c.create);
        EXPECT_EQ(o.FromBooking, c.fromBooking);
        EXPECT_EQ(o.ShowStored, c.stored);
        EXPECT_EQ(o.OpenPicker, c.picker);
        EXPECT_EQ(asked, c.asked);
    }
}

TEST(ContractLineList, TheRateHeadingFollowsTheBillingKind)
{
    struct Case {
        const char* name;
        RateHeadingInputs in;
        QString expected;
    };
    // The arrival month is fixed at 31 days, so for a monthly billed contract a duration of 31
    // gives Rate PM and one of 10 gives Rate PD.
    const auto in = [](bool container, bool billed, bool recovery, bool fixedRate, bool fixedTerm, int unit,
                       double duration) {
        RateHeadingInputs r;
        r.MonthlyContainer = container;
        r.MonthlyBilled = billed;
        r.MonthlyRecovery = recovery;
        r.MonthlyFixedRate = fixedRate;
        r.FixedTerm = fixedTerm;
        r.FixedTermUnit = static_cast<std::int16_t>(unit);
        r.DurationCharged = duration;
        r.DaysInArrivalMonth = 31;
        return r;
    };
    // A fixed term goes by its unit and not by the duration: 3 days at unit 2 still read Rate PM.
    const std::vector<Case> cases = {
        {"monthly billed, a whole month", in(false, true, false, false, false, 0, 31), u"Rate PM"_s},
        {"monthly billed, part of a month", in(false, true, false, false, false, 0, 10), u"Rate PD"_s},
        {"container with the fixed monthly rate", in(true, false, false, true, false, 0, 31), u"Rate PM"_s},
        {"container without it: by fixed term", in(true, false, false, false, true, 1, 31), u"RatePW"_s},
        {"recovery, a whole month", in(false, false, true, false, false, 0, 31), u"Rate PM"_s},
        {"fixed term per month", in(false, false, false, false, true, 2, 3), u"Rate PM"_s},
        {"fixed term per day", in(false, false, false, false, true, 0, 3), u"Rate PD"_s},
        {"an unknown unit keeps the heading", in(false, false, false, false, true, 7, 3), u"kept"_s},
        {"plain contract", in(false, false, false, false, false, 0, 3), u"Rate PD"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument is the heading to fall back on; unit 7 matches no known unit and
        // returns it unchanged.
        EXPECT_EQ(DecideRateHeading(c.in, u"kept"_s), c.expected);
    }
}

} // namespace
} // namespace qb
