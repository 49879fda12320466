// The job card's lines: charges put on and merged, the discounts, the total and the amount editor.

#include "workorders/JobCardLines.h"

#include "core/modGeneral/TaxArithmetic.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The parse result is dereferenced unchecked, so pass only texts that convert to an amount.
Currency money(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

// The price stays text because the lines convert it themselves, which lets a test hand in a price
// such as "ten". The tax code is 1 for each charge made here.
JobCardCharge charge(const QString& code, const QString& price, const QString& serviceChargeItem = u"False"_s)
{
    JobCardCharge c;
    c.code = code;
    c.description = code + u" charge"_s;
    c.price = price;
    c.allowTax = u"True"_s;
    c.taxCode = u"1"_s;
    c.serviceChargeItem = serviceChargeItem;
    return c;
}

// Tax code 1 and the service charge's code 2 at 15 %.
class JobCardLinesTax : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tax table is reached through a global accessor, so it is copied before the changes
        // and put back in TearDown. Otherwise these rates would carry over into later tests in the
        // same process.
        m_saved = TaxTypes();
        // Each code starts at a rate of 0, so tax can enter a result only through the two codes
        // raised below.
        for (int i = 0; i < TaxTypeCount; ++i)
            TaxTypes()[i] = {QString::number(i), {}, u"0"_s, QString::number(i)};
        TaxTypes()[1].TaxPercentage = u"15"_s;
        TaxTypes()[2].TaxPercentage = u"15"_s;
    }
    void TearDown() override { TaxTypes() = m_saved; }
    std::array<TaxType, TaxTypeCount> m_saved;
};

TEST(JobCardLines, NewLineThenMergeByCodeInAnyLetterCase)
{
    JobCardLines lines;
    // 2 x 100.00 is 200.00, and 10.5 % of that is 21.00, which leaves 179.00.
    ASSERT_TRUE(lines.AddChargeLine(charge(u"OIL"_s, u"100.00"_s), money("2"), money("10.5"), u"CC1"_s));
    ASSERT_EQ(lines.count(), 1);
    // This is a reference into the list, so the checks after the merge read the changed line. It
    // stays usable because the merge appends nothing.
    const JobCardLine& line = lines.lines()[0];
    EXPECT_EQ(line.qty, u"X 2"_s);
    EXPECT_EQ(line.code, u"OIL"_s);
    EXPECT_EQ(line.description, u"OIL charge"_s);
    EXPECT_EQ(line.amount, u"179.00"_s);
    EXPECT_EQ(line.discountPerc, u"10.50"_s);
    EXPECT_EQ(line.serviceCharge, u"0"_s);
    EXPECT_EQ(line.customPrice, u"0"_s);
    EXPECT_EQ(line.remark, QString());
    EXPECT_EQ(line.costCode, u"CC1"_s);
    EXPECT_EQ(line.taxCode, u"1"_s);
    EXPECT_EQ(line.allowTax, u"True"_s);

    // Both fields get values other than "0" first. Without that, the checks after the merge could
    // not tell a reset field from a kept one.
    lines.lines()[0].serviceCharge = u"4.00"_s;
    lines.lines()[0].customPrice = u"180.00"_s;
    // 1 x 100.00 without discount is added to 179.00 and makes 279.00. The new percentage replaces
    // 10.50 although the amount still contains the earlier discount, while the first spelling of
    // the code and the first cost code are kept.
    ASSERT_TRUE(lines.AddChargeLine(charge(u"oil"_s, u"100.00"_s), money("1"), Currency(), u"CC2"_s));
    ASSERT_EQ(lines.count(), 1);
    EXPECT_EQ(line.qty, u"X 3"_s);
    EXPECT_EQ(line.amount, u"279.00"_s);
    EXPECT_EQ(line.discountPerc, u"0.00"_s);
    EXPECT_EQ(line.customPrice, u"0"_s);
    EXPECT_EQ(line.serviceCharge, u"4.00"_s);  // the service-charge part stays
    EXPECT_EQ(line.code, u"OIL"_s);
    EXPECT_EQ(line.costCode, u"CC1"_s);
    // The number is read back out of the quantity text "X 3".
    EXPECT_EQ(lines.LineQuantity(0), money("3"));
}

TEST(JobCardLines, MergesIntoTheLastLineOfTheCode)
{
    JobCardLines lines;
    JobCardLine a;
    a.code = u"OIL"_s;
    a.qty = u"X 1"_s;
    a.amount = u"10.00"_s;
    // Two lines share one code, so the search has to choose, and it takes the later one at index
    // 1. That line goes from 1 to 1.5 and from 10.00 to 15.00.
    lines.lines() = {a, a};
    ASSERT_TRUE(lines.AddChargeLine(charge(u"Oil"_s, u"10.00"_s), money("0.5"), Currency(), {}));
    EXPECT_EQ(lines.FindLineByCode(u"oil"_s), 1);
    EXPECT_EQ(lines.lines()[0].qty, u"X 1"_s);
    EXPECT_EQ(lines.lines()[1].qty, u"X 1.5"_s);
    EXPECT_EQ(lines.lines()[1].amount, u"15.00"_s);
    EXPECT_EQ(lines.FindLineByCode(u"GREASE"_s), -1);
}

TEST(JobCardLines, SelectedChargesTakeTheSameQuantityAndDiscount)
{
    JobCardLines lines;
    QList<JobCardCharge> offered{charge(u"A"_s, u"10.00"_s), charge(u"B"_s, u"20.00"_s), charge(u"C"_s, u"30.00"_s)};
    offered[0].selected = true;
    offered[2].selected = true;
    // 2 x 10.00 less 10 % is 18.00 and 2 x 30.00 less 10 % is 54.00, together 72. B is not
    // selected and is passed over.
    ASSERT_TRUE(lines.AddSelectedCharges(offered, u"2.0000"_s, money("10"), {}));
    ASSERT_EQ(lines.count(), 2);
    EXPECT_EQ(lines.lines()[0].amount, u"18.00"_s);
    EXPECT_EQ(lines.lines()[1].code, u"C"_s);
    EXPECT_EQ(lines.lines()[1].amount, u"54.00"_s);
    EXPECT_EQ(lines.CalculateJobCardTotal(Currency()), money("72"));
}

// A text that does not convert changes no line.
TEST(JobCardLines, FailedConversionsChangeNothing)
{
    JobCardLines lines;
    // The good charge stands before the bad one. Adding each charge as soon as it converts would
    // leave A in the list, so the whole selection has to convert first.
    QList<JobCardCharge> offered{charge(u"A"_s, u"10.00"_s), charge(u"B"_s, u"ten"_s)};
    offered[0].selected = offered[1].selected = true;
    EXPECT_FALSE(lines.AddSelectedCharges(offered, u"2"_s, Currency(), {}));
    EXPECT_EQ(lines.count(), 0);
    offered[1].selected = false;
    EXPECT_FALSE(lines.AddSelectedCharges(offered, u"two"_s, Currency(), {}));
    EXPECT_EQ(lines.count(), 0);

    ASSERT_TRUE(lines.AddSelectedCharges(offered, u"2"_s, Currency(), {}));
    // Merging needs the old quantity, and "X ?" gives none, so the charge is refused and the
    // amount stays at 20.00.
    lines.lines()[0].qty = u"X ?"_s;
    EXPECT_FALSE(lines.AddChargeLine(offered[0], money("1"), Currency(), {}));
    EXPECT_EQ(lines.lines()[0].amount, u"20.00"_s);
    EXPECT_EQ(lines.LineQuantity(0), std::nullopt);
    lines.lines()[0].amount = u"abc"_s;
    // One unreadable amount leaves the whole total without a value; it is not counted as zero.
    EXPECT_EQ(lines.CalculateJobCardTotal(Currency()), std::nullopt);
}

TEST(JobCardLines, DiscountPercentageFromTheTwoBoxes)
{
    // The second box holds decimal places, so "5" means .5 and "05" means .05. The result is
    // capped, so 50.5 with a maximum of 50 gives 50, while letters or a minus sign give no value
    // at all.
    struct Case {
        const char* whole;
        const char* fraction;
        std::int32_t max;
        std::optional<Currency> percentage;
    };
    const Case cases[] = {
        {"2", "05", 50, money("2.05")},
        {"2", "5", 50, money("2.5")},
        {"2", "50", 50, money("2.5")},
        {"", "", 50, Currency()},
        {"150", "0", 50, money("50")},    // brought back to the maximum
        {"50", "5", 50, money("50")},
        {"150", "0", 150, money("100")},  // never above 100
        {"150", "0", 0, Currency()},
        {"1a", "0", 50, std::nullopt},
        {"-5", "0", 50, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JobCardLines::DiscountPercentage(QString::fromLatin1(c.whole), QString::fromLatin1(c.fraction), c.max),
                  c.percentage)
            << c.whole << "." << c.fraction << " max " << c.max;
    }
}

TEST(JobCardLines, TotalRoundsEachShareAwayFromZero)
{
    JobCardLines lines;
    EXPECT_EQ(lines.CalculateJobCardTotal(money("50")), Currency());
    // Half of 0.05 is 0.025, which becomes 0.03; rounding half to even would give 0.02.
    ASSERT_TRUE(lines.AddChargeLine(charge(u"A"_s, u"0.05"_s), money("1"), Currency(), {}));
    EXPECT_EQ(lines.CalculateJobCardTotal(money("50")), money("0.03"));
    // Two rounded shares of 0.03 make 0.06, whereas half of the sum 0.10 would be 0.05.
    ASSERT_TRUE(lines.AddChargeLine(charge(u"B"_s, u"0.05"_s), money("1"), Currency(), {}));
    EXPECT_EQ(lines.CalculateJobCardTotal(money("50")), money("0.06"));  // per line, not on the sum
    EXPECT_EQ(lines.lines()[0].amount, u"0.05"_s);                      // the list keeps its amounts
    // The discount itself keeps its third decimal; the rounding belongs to the total.
    EXPECT_EQ(JobCardLines::CalculateDiscountAmount(money("0.05"), money("50")), money("0.025"));
}

TEST_F(JobCardLinesTax, AmountEditorEnterWorksOutTheServiceCharge)
{
    JobCardLines lines;
    ASSERT_TRUE(lines.AddChargeLine(charge(u"SVC"_s, u"100.00"_s, u"True"_s), money("1"), money("5"), {}));
    ASSERT_TRUE(lines.AddChargeLine(charge(u"OIL"_s, u"100.00"_s), money("1"), money("5"), {}));

    // 115 without its 15 % tax is 100, 10 % of that is 10, and with 15 % tax again it is 11.50.
    // The entered amount also becomes the custom price and sets the 5 % discount back to 0.
    ASSERT_TRUE(lines.EnterLineAmount(0, u"115"_s, money("10"), 2));
    const JobCardLine& svc = lines.lines()[0];
    EXPECT_EQ(svc.amount, u"115.00"_s);
    EXPECT_EQ(svc.customPrice, u"115.00"_s);
    EXPECT_EQ(svc.discountPerc, u"0"_s);
    EXPECT_EQ(svc.serviceCharge, u"11.50"_s);

    ASSERT_TRUE(lines.EnterLineAmount(0, u"115"_s, Currency(), 2));
    EXPECT_EQ(svc.serviceCharge, u"0"_s);
    // This charge is not marked as a service charge item, so the same 10 % adds no service charge
    // to it.
    ASSERT_TRUE(lines.EnterLineAmount(1, u"115"_s, money("10"), 2));
    EXPECT_EQ(lines.lines()[1].serviceCharge, u"0"_s);
    EXPECT_EQ(lines.CalculateJobCardTotal(Currency()), money("230"));
}

TEST_F(JobCardLinesTax, AmountEditorLeftByTabChangesOnlyTheAmount)
{
    JobCardLines lines;
    ASSERT_TRUE(lines.AddChargeLine(charge(u"SVC"_s, u"100.00"_s, u"True"_s), money("1"), money("5"), {}));
    ASSERT_TRUE(lines.EnterLineAmount(0, u"115"_s, money("10"), 2));
    // Entering the amount set the discount to "0", so it gets a value again to show that leaving
    // the editor keeps it.
    lines.lines()[0].discountPerc = u"5.00"_s;
    ASSERT_TRUE(lines.LeaveLineAmount(0, u"80"_s));
    const JobCardLine& svc = lines.lines()[0];
    EXPECT_EQ(svc.amount, u"80.00"_s);
    EXPECT_EQ(svc.customPrice, u"115.00"_s);
    EXPECT_EQ(svc.discountPerc, u"5.00"_s);
    EXPECT_EQ(svc.serviceCharge, u"11.50"_s);

    // Blank text counts as zero, unlike a text such as "12x", which is refused.
    ASSERT_TRUE(lines.LeaveLineAmount(0, u"  "_s));
    EXPECT_EQ(svc.amount, u"0.00"_s);
}

TEST_F(JobCardLinesTax, AmountEditorRefusesWhatItCannotRead)
{
    JobCardLines lines;
    ASSERT_TRUE(lines.AddChargeLine(charge(u"SVC"_s, u"100.00"_s, u"True"_s), money("1"), Currency(), {}));
    // This is a copy, not a reference, so it keeps the old values while the calls below work on
    // the line.
    const JobCardLine before = lines.lines()[0];
    EXPECT_FALSE(lines.EnterLineAmount(0, u"12x"_s, money("10"), 2));
    EXPECT_FALSE(lines.LeaveLineAmount(0, u"12x"_s));
    EXPECT_FALSE(lines.EnterLineAmount(0, u"115"_s, money("10"), 100));  // no such tax code
    // A cleared rate counts as unknown, not as 0 %, so the tax cannot be taken out of the amount.
    TaxTypes()[1].TaxPercentage.clear();
    EXPECT_FALSE(lines.EnterLineAmount(0, u"115"_s, money("10"), 2));    // rate of the line unknown
    EXPECT_FALSE(lines.EnterLineAmount(5, u"115"_s, money("10"), 2));
    const JobCardLine& after = lines.lines()[0];
    EXPECT_EQ(after.amount, before.amount);
    EXPECT_EQ(after.customPrice, before.customPrice);
    EXPECT_EQ(after.serviceCharge, before.serviceCharge);
    EXPECT_EQ(after.discountPerc, before.discountPerc);
}

TEST(JobCardLines, RemoveTakesTheLastSelectedLineOnly)
{
    JobCardLines lines;
    for (const char* code : {"A", "B", "C", "D"})
        ASSERT_TRUE(lines.AddChargeLine(charge(QString::fromLatin1(code), u"1.00"_s), money("1"), Currency(), {}));
    // With nothing selected the call returns false and the list stays as it is.
    EXPECT_FALSE(lines.RemoveSelectedLine());
    EXPECT_EQ(lines.count(), 4);
    // A and C are both selected, but only C goes. D moves up to index 2 and A stays, still
    // selected.
    lines.lines()[0].selected = lines.lines()[2].selected = true;
    ASSERT_TRUE(lines.RemoveSelectedLine());
    ASSERT_EQ(lines.count(), 3);
    EXPECT_EQ(lines.lines()[2].code, u"D"_s);
    EXPECT_EQ(lines.lines()[0].code, u"A"_s);
    lines.SetLineRemark(0, u"check filter"_s);
    EXPECT_EQ(lines.lines()[0].remark, u"check filter"_s);
    EXPECT_EQ(lines.lines()[0].amount, u"1.00"_s);
}

} // namespace
} // namespace qb
