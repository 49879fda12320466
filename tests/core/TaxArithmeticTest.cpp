#include "core/modGeneral/TaxArithmetic.h"

#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

constexpr std::int16_t Vat = 1;        // 15 per cent
constexpr std::int16_t Undefined = 7;  // no tax type behind the code

Currency cur(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

class TaxArithmeticTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Filled as the accounting side fills it: every entry has a percentage.
        for (std::size_t i = 0; i < TaxTypes().size(); ++i)
            TaxTypes()[i] = {QString::number(i), QString(), u"0"_s, u"0"_s};
        TaxTypes()[0].TaxDescription = u"Tax Type 0"_s;
        TaxTypes()[Vat] = {u"1"_s, u"VAT"_s, u"15"_s, u"1"_s};
        TaxTypes()[2] = {u"2"_s, u"Half"_s, u"50"_s, u"2"_s};
    }

    static QString convert(const Variant& amount, std::int16_t code, bool inclusive)
    {
        return ConvertTaxInclusion(amount, code, inclusive);
    }
};

TEST_F(TaxArithmeticTest, ConvertsBetweenInclusiveAndExclusive)
{
    struct Case { Variant amount; std::int16_t code; bool inclusive; const char* expected; };
    const Case cases[] = {
        {Variant(std::int32_t(100)), Vat, true, "86.9565"},
        // 100 x 1.15 is just below 115 in floating point; the conversion to currency makes it 115.
        {Variant(std::int32_t(100)), Vat, false, "115"},
        {Variant(u"86.9565"_s), Vat, false, "100"},   // 99.999975 rounds up
        {Variant(-100.0), Vat, true, "-86.9565"},
        {Variant(cur("0.0001")), Vat, true, "0.0001"},
        // Rate 0 gives the amount itself, rounded to four decimals (a half to the even digit).
        {Variant(u"1234.5"_s), 0, true, "1234.5"},
        {Variant(12.34565), Undefined, false, "12.3456"},
        {Variant(cur("0.0003")), 2, true, "0.0002"},    // 0.0002 exactly
        {Variant(cur("0.0001")), 2, false, "0.0002"},   // 0.00015: a half, to the even digit
        {Variant(cur("0.0003")), 2, false, "0.0004"},   // 0.00045: a half, to the even digit
    };
    for (const Case& c : cases)
        EXPECT_EQ(convert(c.amount, c.code, c.inclusive), QString::fromLatin1(c.expected))
            << c.amount.debugString().toStdString() << " code " << c.code << " inclusive " << c.inclusive;
}

TEST_F(TaxArithmeticTest, AddsAndRemovesTaxAndPercentages)
{
    EXPECT_EQ(AddTax(Currency::fromInt(100), Vat), u"115"_s);
    EXPECT_EQ(AddTax(Currency::fromInt(-100), Vat), u"-115"_s);
    EXPECT_EQ(AddTax(cur("86.9565"), Vat), u"100"_s);   // the tax 13.043475 rounds up
    EXPECT_EQ(AddTax(cur("12.3456"), 0), u"12.3456"_s);
    EXPECT_EQ(AddTax(cur("0.0001"), 2), u"0.0001"_s);   // the tax 0.00005 rounds to the even 0

    EXPECT_EQ(AddPercentage(Currency::fromInt(200), cur("12.5")), u"225"_s);
    EXPECT_EQ(AddPercentage(Currency::fromInt(-200), cur("12.5")), u"-225"_s);
    EXPECT_EQ(AddPercentage(cur("0.0005"), cur("50")), u"0.0007"_s);   // 0.00025 to the even 0.0002

    // Not rounded to currency: the text of the double.
    EXPECT_EQ(RemoveTax(Currency::fromInt(115), Vat), u"100"_s);
    EXPECT_EQ(RemoveTax(Currency::fromInt(100), Vat), u"86.9565217391304"_s);
    EXPECT_EQ(RemoveTax(Currency::fromInt(-100), Vat), u"-86.9565217391304"_s);
    EXPECT_EQ(RemoveTax(cur("12.3456"), Undefined), u"12.3456"_s);
}

// Amounts follow the workstation's decimal separator; the table's percentages keep their one
// fixed form, so that a decimal comma neither breaks nor misreads them.
TEST_F(TaxArithmeticTest, FollowsTheRegionalDecimalSeparator)
{
    RegionalSettings r = regional();
    r.decimalSeparator = u',';
    r.thousandsSeparator = u'.';
    setRegional(r);
    TaxTypes()[3].TaxPercentage = TaxPercentageText(cur("12,5"));
    EXPECT_EQ(TaxTypes()[3].TaxPercentage, u"12.5"_s);
    EXPECT_EQ(TaxRate(3), 12.5);
    r.thousandsSeparator = u' ';
    setRegional(r);

    EXPECT_EQ(AddTax(Currency::fromInt(10), 3), u"11,25"_s);
    EXPECT_EQ(convert(Variant(u"11,25"_s), 3, true), u"10"_s);
    EXPECT_EQ(convert(Variant(u"1 000"_s), Vat, false), u"1150"_s);   // no thousands separator
    EXPECT_EQ(RemoveTax(Currency::fromInt(100), Vat), u"86,9565217391304"_s);
}

TEST_F(TaxArithmeticTest, ErrorsReachTheCallerAndLeaveTheFlag)
{
    auto errorNumber = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const Error& e) {
            return e.number();
        }
        return 0;
    };
    bool inclusive = true;
    EXPECT_EQ(errorNumber([&] { ConvertTaxInclusion(Variant(1.0), 100, inclusive); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorNumber([&] { ConvertTaxInclusion(Variant(1.0), -1, inclusive); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorNumber([&] { AddTax(Currency::fromInt(1), 100); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorNumber([&] { RemoveTax(Currency::fromInt(1), -1); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorNumber([&] { ConvertTaxInclusion(Variant(u"ten"_s), Vat, inclusive); }), err::TypeMismatch);
    EXPECT_EQ(errorNumber([&] { ConvertTaxInclusion(Variant::null(), Vat, inclusive); }), 94);
    EXPECT_EQ(errorNumber([&] { ConvertTaxInclusion(Variant(1e16), Vat, inclusive); }), err::Overflow);
    // 100 times the amount is formed as currency, so a large amount overflows there.
    EXPECT_EQ(errorNumber([&] { ConvertTaxInclusion(Variant(cur("900000000000000")), Vat, inclusive); }),
              err::Overflow);
    EXPECT_TRUE(inclusive);

    TaxTypes()[4].TaxPercentage = u"fifteen"_s;
    EXPECT_EQ(errorNumber([&] { AddTax(Currency::fromInt(1), 4); }), err::TypeMismatch);

    // An unfilled table holds no percentage at all.
    TaxTypes() = {};
    EXPECT_EQ(errorNumber([&] { AddTax(Currency::fromInt(1), 0); }), err::TypeMismatch);
    EXPECT_EQ(errorNumber([&] { RemoveTax(Currency::fromInt(1), Vat); }), err::TypeMismatch);
    inclusive = false;
    EXPECT_EQ(errorNumber([&] { ConvertTaxInclusion(Variant(1.0), 0, inclusive); }), err::TypeMismatch);
    EXPECT_FALSE(inclusive);
}

} // namespace
} // namespace qb
