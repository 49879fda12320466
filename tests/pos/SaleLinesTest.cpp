/*
 * Tests the list of lines rung up in a sale and the sums taken from it, without the database
 * fixture. Charges enter through AddSaleLine, which settles price, discount, merging and service
 * charge; CalculatePaymentDue then totals the stored lines under a set of options. Matrix prices
 * come through a callback the fixture installs, and the service-charge rule has to be set before a
 * line is added. Line numbers passed to SaleLines count from 1, while lines() is indexed from 0.
 */
#include "pos/SaleLines.h"
#include "pos/SaleTotals.h"

#include "pos/PosFixture.h"

#include <map>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::money;

ChargeRow charge(const char* code, const char* rate, const char* taxCode = "0", bool serviceCharge = false,
                 bool serial = false)
{
    ChargeRow row;
    row.text(ChargeRow::Code) = QString::fromUtf8(code);
    row.text(ChargeRow::Description) = u"Charge "_s + QString::fromUtf8(code);
    row.text(ChargeRow::RateIncl) = QString::fromUtf8(rate);
    row.text(ChargeRow::AllowTax) = u"True"_s;
    row.text(ChargeRow::TaxCode) = QString::fromUtf8(taxCode);
    row.text(ChargeRow::ServiceChargeItem) = serviceCharge ? u"True"_s : u"False"_s;
    // Excl repeats the inclusive rate even for a taxed charge. The 10.00 expected for DIN below is
    // 10 % of 115 / 1.15, so the base of the service charge is not taken from this text.
    row.text(ChargeRow::Excl) = QString::fromUtf8(rate);
    row.text(ChargeRow::ForceSerialNumber) = serial ? u"True"_s : u"False"_s;
    return row;
}

class SaleLinesTest : public ::testing::Test {
protected:
    SaleLinesTest()
    {
        // The callback looks in m_matrix when a price is asked for, so a test can fill the map
        // after construction. -1 means no price, which keeps 0 usable as a real one.
        m_lines.setBestPrice([this](const QString& code) {
            const auto it = m_matrix.find(code);
            return it == m_matrix.end() ? Currency::fromInt(-1) : it->second;
        });
    }
    test::TaxTable m_tax;
    std::map<QString, Currency> m_matrix;
    SaleLines m_lines;
};

TEST_F(SaleLinesTest, AddingCharges)
{
    // These prices replace the rate of 9.00: two MAT come to 15.00 and one ZERO to 0.00. NONE is
    // not in the map and keeps its own 4.00.
    m_matrix = {{u"MAT"_s, money("7.50")}, {u"ZERO"_s, money("0")}};
    const struct {
        const char* what;
        // A merged line adds up amounts already discounted: 10.00 plus 2 x 10.00 less 10 % is
        // 28.00. Amounts end in whole cents, so 2 x 9.99 less 10 %, which is 17.982, becomes
        // 17.98.
        std::vector<std::tuple<ChargeRow, const char*, const char*>> adds;  // charge, quantity, discount %
        std::vector<std::pair<const char*, const char*>> lines;               // row text, Price Incl
    } cases[] = {
        {"a charge added twice merges",
         {{charge("A", "10.00"), "1", "0"}, {charge("A", "10.00"), "2", "10"}},
         {{"X 3", "28.00"}}},
        {"the code is matched without regard to case",
         {{charge("a", "10.00"), "1", "0"}, {charge("A", "10.00"), "1.5", "0"}},
         {{"X 2.5", "25.00"}}},
        {"serial charges stay apart",
         {{charge("S", "50.00", "0", false, true), "1", "0"}, {charge("S", "50.00", "0", false, true), "1", "0"}},
         {{"X 1", "50.00"}, {"X 1", "50.00"}}},
        {"a matrix price of -1 is no price", {{charge("NONE", "4.00"), "2", "0"}}, {{"X 2", "8.00"}}},
        {"a matrix price applies, 0 included",
         {{charge("MAT", "9.00"), "2", "0"}, {charge("ZERO", "9.00"), "1", "0"}},
         {{"X 2", "15.00"}, {"X 1", "0.00"}}},
        {"2 x 9.99 at 10 %", {{charge("P", "9.99"), "2", "10"}}, {{"X 2", "17.98"}}},
        {"a negative quantity is added as typed", {{charge("N", "5.00"), "-1", "0"}}, {{"X -1", "-5.00"}}},
    };
    for (const auto& c : cases) {
        m_lines.clear();
        for (const auto& [row, qty, perc] : c.adds)
            m_lines.AddSaleLine(row, money(qty), money(perc));
        // A wrong count ends the test here, so the loop below cannot index past the last line.
        ASSERT_EQ(m_lines.count(), static_cast<int>(c.lines.size())) << c.what;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(m_lines.lines().at(int(i)).qty, QString::fromUtf8(c.lines[i].first)) << c.what;
            EXPECT_EQ(m_lines.lines().at(int(i)).priceIncl, QString::fromUtf8(c.lines[i].second)) << c.what;
        }
    }
    // The lines of the last case are still in place; the quantity is read back as a number from
    // the text "X -1".
    EXPECT_EQ(m_lines.GetLineQuantity(1), Currency::fromInt(-1));
}

TEST(SaleDiscountBoxes, WholeAndFraction)
{
    // The fraction box holds the digits after the point, so "5" means .5 while "05" means .05. An
    // empty whole part counts as 0.
    const struct {
        const char *whole, *fraction, *perc;
    } cases[] = {{"10", "5", "10.5"}, {"10", "05", "10.05"}, {"10", "50", "10.5"}, {"0", "0", "0"}, {"", "0", "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(DiscountPercentage(QString::fromUtf8(c.whole), QString::fromUtf8(c.fraction)), money(c.perc))
            << c.whole << "." << c.fraction;
    // Text that is not a number yields no value at all, which a caller can tell apart from a
    // discount of 0.
    EXPECT_FALSE(DiscountPercentage(u"1a"_s, u"0"_s));
}

TEST_F(SaleLinesTest, ServiceChargeOfALine)
{
    // 115.00 holds 15 % tax, so it is 100.00 without it, and 10 % of that is 10.00. Taxing the
    // service charge adds 15 % of the 10.00 and gives 11.50.
    const ChargeRow dinner = charge("DIN", "115.00", "1", true);
    const struct {
        const char* percentage;
        bool taxOnServiceCharge;
        bool item;
        const char* serviceCharge;
    } cases[] = {
        {"10", false, true, "10.00"},
        {"10", true, true, "11.50"},  // the service-charge charge's own tax code 1: 15 %
        {"0", false, true, "0"},
        {"10", false, false, "0"},
    };
    for (const auto& c : cases) {
        m_lines.clear();
        // The rule goes in before the line, because AddSaleLine works out the service charge and
        // stores it as text. Where none applies the text is "0", not "0.00".
        m_lines.setServiceChargeRule({money(c.percentage), c.taxOnServiceCharge, 1});
        ChargeRow row = dinner;
        row.text(ChargeRow::ServiceChargeItem) = c.item ? u"True"_s : u"False"_s;
        m_lines.AddSaleLine(row, money("1"), money("0"));
        EXPECT_EQ(m_lines.lines().at(0).serviceCharge, QString::fromUtf8(c.serviceCharge))
            << c.percentage << " " << c.taxOnServiceCharge << " " << c.item;
    }
    // A changed amount carries its service charge along.
    m_lines.clear();
    m_lines.setServiceChargeRule({money("10"), false, 1});
    m_lines.AddSaleLine(dinner, money("1"), money("0"));
    // 57.50 / 1.15 is 50.00, so the stored service charge has to drop from 10.00 to 5.00.
    m_lines.SetLineAmount(1, money("57.50"));
    EXPECT_EQ(m_lines.lines().at(0).priceIncl, u"57.50"_s);
    EXPECT_EQ(m_lines.lines().at(0).serviceCharge, u"5.00"_s);
}

TEST_F(SaleLinesTest, ServiceChargeOfTheSale)
{
    EXPECT_EQ(m_lines.CalculateServiceChargeDue(money("10.5")), Currency());
    SaleLine a, b;
    a.serviceCharge = u"10.00"_s;
    b.serviceCharge = u"5.00"_s;
    m_lines.lines() = {a, b};
    // 15.00 less 10.5 % is 13.425: the overall discount lowers the service charge too, and the
    // result is not rounded to cents.
    EXPECT_EQ(m_lines.CalculateServiceChargeDue(money("10.5")), money("13.425"));
}

TEST_F(SaleLinesTest, RemovingALineLeavesTheTotalsOfASaleWithoutIt)
{
    m_lines.AddSaleLine(charge("A", "10.00"), money("1"), money("0"));
    m_lines.AddSaleLine(charge("B", "20.00"), money("1"), money("0"));
    m_lines.RemoveLine(1);
    ASSERT_EQ(m_lines.count(), 1);
    EXPECT_EQ(m_lines.lines().at(0).code, u"B"_s);
    EXPECT_EQ(CalculatePaymentDue(m_lines, {}), money("20"));
    // A line number past the end is ignored rather than treated as an error.
    m_lines.RemoveLine(5);
    EXPECT_EQ(m_lines.count(), 1);
}

// Builds a finished line directly, so that the totals can be tested on chosen Excl and
// service-charge texts without AddSaleLine working them out.
SaleLine priced(const char* amount, const char* taxCode = "0", bool serviceItem = false, const char* excl = "0",
                const char* serviceCharge = "0")
{
    SaleLine line;
    line.qty = u"X 1"_s;
    line.priceIncl = QString::fromUtf8(amount);
    line.taxCode = QString::fromUtf8(taxCode);
    line.serviceChargeItem = serviceItem ? u"True"_s : u"False"_s;
    line.excl = QString::fromUtf8(excl);
    line.serviceCharge = QString::fromUtf8(serviceCharge);
    return line;
}

TEST_F(SaleLinesTest, PaymentDue)
{
    m_lines.lines() = {priced("100.00"), priced("50.00")};
    EXPECT_EQ(CalculatePaymentDue(m_lines, {.overallPerc = money("10.5")}), money("134.25"));

    // A service-charge line of 115.00 incl. (100 excl., 10.00 service charge) and a plain one.
    m_lines.lines() = {priced("115.00", "1", true, "100", "10.00"), priced("20.00")};
    SaleTotalsInput in{.overallPerc = money("0"), .serviceChargePerc = money("10"), .applyServiceCharge = true};
    // 115 + 10 + 20 = 145. With the service charge switched off the 10 drops out and 135 remains.
    EXPECT_EQ(CalculatePaymentDue(m_lines, in), money("145"));
    in.applyServiceCharge = false;
    EXPECT_EQ(CalculatePaymentDue(m_lines, in), money("135"));
    // Ghana: the service charge bears the line's tax; nothing is added on top.
    in.ghanaVat = true;
    in.applyServiceCharge = true;
    in.overallPerc = money("10");
    // The 126.50 is 115.00 plus the service charge of 10.00 with its 15 % tax, 11.50. Switched
    // off, the sum is 135 less 10 %, or 121.5.
    EXPECT_EQ(CalculatePaymentDue(m_lines, in), money("131.85"));  // (126.50 + 20) less 10 %
    in.applyServiceCharge = false;
    EXPECT_EQ(CalculatePaymentDue(m_lines, in), money("121.5"));
}

TEST(SaleLineColumns, CostCodesPerLineMoveExcl)
{
    SaleLine line;
    line.qty = u"X 1"_s;
    line.costCode = u"CC1"_s;
    line.excl = u"100"_s;
    // The cost code sits at index 10 and pushes Excl to 11. fromCells has to get the same flag the
    // cells were made with, or it would read Excl from the wrong column.
    const QStringList with = line.cells(true);
    ASSERT_EQ(with.size(), 12);
    EXPECT_EQ(with.at(10), u"CC1"_s);
    EXPECT_EQ(with.at(11), u"100"_s);
    const QStringList without = line.cells(false);
    ASSERT_EQ(without.size(), 11);
    EXPECT_EQ(without.at(10), u"100"_s);
    EXPECT_EQ(SaleLine::fromCells(with, true).excl, u"100"_s);
    EXPECT_EQ(SaleLine::fromCells(without, false).excl, u"100"_s);
    EXPECT_EQ(SaleLine::Headers(true).at(10), u"Cost Code"_s);
    EXPECT_EQ(SaleLine::Headers(false).at(10), u"Excl"_s);
}

} // namespace
} // namespace qb
