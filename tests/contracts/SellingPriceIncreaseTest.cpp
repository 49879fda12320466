/*
 * Checks the selling price increase from the bare arithmetic up to the stored tables and the HTML
 * report. The first test calls PriceIncrease::apply directly; the later ones insert rows, run
 * UpdatePriceList or ReportPriceList over a price list and read the columns back through money().
 * The increase is applied to the tax-inclusive price, and the exclusive price is worked back from
 * the result with the row's tax entry. The work order tests build on the same fixture for its SQL
 * helper and step callback. Many expected figures rest on tax entry 1 being 15 %, so that 115
 * splits into 100 and 15.
 */
#include "contracts/SellingPriceIncrease.h"

#include "bookings/BookingFixture.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"

#include <QFile>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

// The parse result is dereferenced unchecked, so the text must be an amount that Currency::parse
// accepts.
Currency cur(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

class SellingPriceIncreaseTest : public test::BookingFixture {
protected:
    // Rounding is off by default, so a test that names just a percentage gets the plain increase:
    // 10 turns 100 into 110.
    static PriceIncrease increase(const char* percent, bool rounding = false, const char* roundTo = "0")
    {
        return PriceIncrease{IncreasePercentOf(QString::fromLatin1(percent)), rounding, cur(roundTo)};
    }
    // Reads the first column of the first row, so the query has to match at least one row; with
    // several, the rest are ignored.
    static Currency money(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const Currency v = rs->field(0).value().toCurrency();
        rs->close();
        return v;
    }
    std::vector<std::int32_t> progress;
    // Appends to progress in call order. Google Test builds a new fixture object for each test, so
    // the list starts out empty.
    StepProgress step = [this](std::int32_t n) { progress.push_back(n); };
};

// Rounding goes up to the next multiple of the rounding amount: 99.99 + 15 % is 114.9885 and
// becomes 115, 10.20 becomes 11 with a step of 1, and 102 + 10 % is 112.20 and becomes 115, not
// the nearer 110. An amount already on a multiple stays put, as 11 does.
TEST_F(SellingPriceIncreaseTest, TheIncreaseRule)
{
    struct Case {
        const char* old;
        const char* percent;
        bool rounding;
        const char* roundTo;
        const char* newPrice;
        bool writes;
        bool lists;
    };
    // At 0.04 % the price 10 becomes 10.004, which differs but is still 10.00 in cents, so it is
    // listed and not written. At 0.00001 % the change is lost in the precision of Currency and
    // neither holds. A new price of 0, whether from -100 % or from an old price of 0, is neither
    // written nor listed.
    const std::vector<Case> cases{
        {"100", "10", false, "0", "110", true, true},
        {"99.99", "15", true, "0.5", "115", true, true},
        {"10.20", "0", true, "1", "11", true, true},
        {"11", "0", true, "1", "11", false, false},
        {"10", "0.04", false, "0", "10.004", false, true},
        {"10", "0.00001", false, "0", "10", false, false},
        {"100", "-100", false, "0", "0", false, false},
        {"0", "10", false, "0", "0", false, false},
        {"102", "10", true, "5", "115", true, true},
        // Rounding ticked without a rounding amount rounds nothing.
        {"10", "10", true, "0", "11", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.old) + " + " + c.percent + "%");
        const PriceIncrease::Result r = increase(c.percent, c.rounding, c.roundTo).apply(Variant(cur(c.old)), Variant(1));
        EXPECT_EQ(r.newPrice, cur(c.newPrice));
        EXPECT_EQ(r.writes(), c.writes);
        EXPECT_EQ(r.lists(), c.lists);
    }
    // The exclusive price comes from the rounded price: 115 / 1.15 is 100, whereas the unrounded
    // 114.9885 / 1.15 would give 99.99. The second argument picks the tax entry.
    const PriceIncrease::Result worked = increase("15", true, "0.5").apply(Variant(cur("99.99")), Variant(1));
    EXPECT_EQ(worked.newExcl, cur("100"));
    // A null price reads as 0.
    EXPECT_FALSE(increase("10").apply(Variant::null(), Variant::null()).lists());
}

TEST_F(SellingPriceIncreaseTest, ChargesGetTheirRateMarkupAndTimeStamp)
{
    // Pinned so that the stored time stamp can be compared exactly further down. The date literals
    // there are month first, so #5/6/2024# is 6 May.
    clock::pin(DateTime::fromDate(QDate(2024, 5, 6), QTime(9, 30)));
    // The doubled quote stores the code A's, so the update has to find a row whose key contains an
    // apostrophe. The markups start at 1 and 7, which the run must replace.
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, CostPrice, Markup, TaxCode, Item, ChangeTimeStamp) "
                      u"VALUES ('A''s', 'Apostrophe', 100, 50, 1, 1, False, #1/1/2020#), "
                      u"('FREE', 'No cost', 100, 0, 7, 1, False, #1/1/2020#), "
                      u"('ITEMROW', 'An item', 100, 50, 1, 1, True, #1/1/2020#)"_s);
    // Two of the three rows count: ITEMROW has Item set and is passed over, as its unchanged Rate
    // of 100 confirms below.
    EXPECT_EQ(UpdatePriceList(pricelists::Charges(), increase("15"), step), 2);
    EXPECT_EQ(money(u"SELECT Rate FROM Rates WHERE Code = 'A''s'"_s), cur("115"));
    // The new rate of 115 is 100 without tax; against a cost of 50 the markup is (100 - 50) / 50,
    // or 100 %.
    EXPECT_EQ(money(u"SELECT Markup FROM Rates WHERE Code = 'A''s'"_s), cur("100"));
    // A cost of 0 gives nothing to divide by, so the markup is set to 0 in place of the stored 7.
    EXPECT_EQ(money(u"SELECT Markup FROM Rates WHERE Code = 'FREE'"_s), cur("0"));
    EXPECT_EQ(money(u"SELECT Rate FROM Rates WHERE Code = 'ITEMROW'"_s), cur("100"));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Rates WHERE ChangeTimeStamp = #5/6/2024 09:30:00#"_s), 2);
    // The callback first gets the number of rows and then -1 for each row handled, so the values
    // add up to 0.
    EXPECT_EQ(progress, (std::vector<std::int32_t>{2, -1, -1}));
}

TEST_F(SellingPriceIncreaseTest, MatrixPricesFollowTheirChargesTax)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode, Item) VALUES ('R', 'Charge', 1, 1, False)"_s);
    // The stored exclusive prices 1 and 0 do not fit the inclusive ones, so a result derived from
    // them would stand out.
    ExecuteCompanySql(u"INSERT INTO CustomerCategoryRatePrices (CustomerCategory, RateCode, ExclUnitPrice, "
                      u"InclUnitPrice) VALUES (1, 'R', 1, 57.5), (2, 'GONE', 0, 10)"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerRatePrices (CustomerCode, RateCode, ExclUnitPrice, InclUnitPrice) "
                      u"VALUES ('C1', 'R', 0, 115)"_s);
    UpdatePriceList(pricelists::CustomerCategoryRatePrices(), increase("10"), step);
    UpdatePriceList(pricelists::CustomerRatePrices(), increase("10"), step);
    // 57.50 + 10 % is 63.25, and 63.25 / 1.15 is 55. The tax entry is found through RateCode in
    // Rates.
    EXPECT_EQ(money(u"SELECT InclUnitPrice FROM CustomerCategoryRatePrices WHERE CustomerCategory = 1"_s), cur("63.25"));
    EXPECT_EQ(money(u"SELECT ExclUnitPrice FROM CustomerCategoryRatePrices WHERE CustomerCategory = 1"_s), cur("55"));
    // A price whose charge is gone is converted with tax entry 0.
    EXPECT_EQ(money(u"SELECT ExclUnitPrice FROM CustomerCategoryRatePrices WHERE CustomerCategory = 2"_s), cur("11"));
    EXPECT_EQ(money(u"SELECT InclUnitPrice FROM CustomerRatePrices"_s), cur("126.5"));
}

TEST_F(SellingPriceIncreaseTest, ItemAndSubCategoryColumnsAndTheirReportPage)
{
    // Price2 is 0 and PricePerQty is NULL, so the lists also meet prices with nothing to increase.
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Price1, Price2, Price3, PricePerQty, TaxCode) VALUES "
                      u"('TENT', 'Tent <big>', 115, 0, 10, NULL, 1)"_s);
    ExecuteCompanySql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description, Price, "
                      u"PricePerWeek, PricePerMonth, PricePerHour, TaxCode) VALUES (1, 5, 'Small', 115, 100, 0, 0, 1)"_s);
    const std::vector<PriceList> items = pricelists::Items();
    ASSERT_EQ(items.size(), 4u);
    const std::vector<PriceReportRow> day = ReportPriceList(items[0], increase("10"), step);
    ASSERT_EQ(day.size(), 1u);
    // After code and description come old and new exclusive price, old and new tax, then old and
    // new inclusive price. The description is escaped, so the angle brackets in an item's name
    // show as text.
    EXPECT_EQ(PriceTableCells(day[0]).join(QString()),
              u"<td align = 'left'><font size = 2>TENT</font></td>"
              u"<td align = 'left'><font size = 2>Tent &lt;big&gt;</font></td>"
              u"<td align = 'right'><font size = 2>100.00</font></td><td align = 'right'><font size = 2>110.00</font></td>"
              u"<td align = 'right'><font size = 2>15.00</font></td><td align = 'right'><font size = 2>16.50</font></td>"
              u"<td align = 'right'><font size = 2>115.00</font></td><td align = 'right'><font size = 2>126.50</font></td>"_s);
    EXPECT_TRUE(ReportPriceList(items[1], increase("10"), step).empty());
    // 10.00 and 0.04 % is listed but not written.
    EXPECT_EQ(ReportPriceList(items[2], increase("0.04"), step).size(), 1u);
    for (const PriceList& l : items)
        UpdatePriceList(l, increase("10"), step);
    // One increase from the stored 115. The reports above left the table alone: had 0.04 % been
    // stored in Price3, it would now be 11.0044 and not 11.
    EXPECT_EQ(money(u"SELECT Price1 FROM Item"_s), cur("126.5"));
    EXPECT_EQ(money(u"SELECT Price2 FROM Item"_s), cur("0"));
    EXPECT_EQ(money(u"SELECT Price3 FROM Item"_s), cur("11"));

    const std::vector<PriceList> subs = pricelists::SubCategories();
    const std::vector<PriceReportRow> subDay = ReportPriceList(subs[0], increase("10"), step);
    ASSERT_EQ(subDay.size(), 1u);
    // Category 1 and sub-category 5 are padded to two and three digits and joined.
    EXPECT_EQ(subDay[0].code, u"01005"_s);
    EXPECT_EQ(subs[1].titleWords, u"ITEM SUB-CATEGORY PER WEEK"_s);
    for (const PriceList& l : subs)
        UpdatePriceList(l, increase("10", true, "5"), step);
    // 115 + 10 % is 126.50, raised to the next multiple of 5. The weekly 100 becomes 110, already
    // a multiple, and stays there.
    EXPECT_EQ(money(u"SELECT Price FROM ItemSubCategory"_s), cur("130"));
    EXPECT_EQ(money(u"SELECT PricePerWeek FROM ItemSubCategory"_s), cur("110"));

    // The row in day was read before the updates, so the page shows the old prices. The checks
    // below use fixed line numbers, which shift if the head of the page gains or loses a line.
    const QString path = WriteReportPage(items[0].titleWords, u"10"_s, PriceTableColumns(), {PriceTableCells(day[0])});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(file.readAll()).split(u"\r\n"_s);
    EXPECT_EQ(lines[0], u"<html><title>SELLING PRICE PRE-UPDATE REPORT: HIRE ITEMS PER DAY</title><body>"_s);
    EXPECT_EQ(lines[3], u"<h4 align = 'center'><font color = 'DarkBlue'><font size = 1 face ='Arial'>INCREASE: "
                        u"10.0000%</font></h4>"_s);
    EXPECT_EQ(lines[7], u"<td align = 'left' width = '12%' bgcolor = 'darkblue'><b><font size = 2 color = "
                        u"'White'>CODE</font></b></td>"_s);
    // One row of headings and one of data.
    EXPECT_EQ(lines.count(u"<tr>"_s), 2);
}

} // namespace

namespace {

// Sets up six work orders that differ in type, status and discount, so that a single update run
// meets lines that are repriced next to lines that must keep their amounts.
class WorkOrderPricesTest : public SellingPriceIncreaseTest {
protected:
    void SetUp() override
    {
        SellingPriceIncreaseTest::SetUp();
        // R: 115 including 15 % tax.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode, AllowTax, Item) VALUES "
                          u"('R', 'Labour', 115, 1, True, False)"_s);
        ExecuteCompanySql(u"INSERT INTO WorkOrderHeader (Number, Status, WOType, DiscountPerc) VALUES "
                          u"(1, 'Workshop', 'Internal', 0), (2, 'Workshop', 'Supplier', 0), (3, 'Workshop', 'External', 10), "
                          u"(4, 'Workshop', '', 0), (5, 'Completed', 'External', 0), (6, 'Workshop', 'External', 0)"_s);
        // The arguments are pasted into the SQL as they stand, so the numbers must be valid SQL
        // literals. Discount starts at 1 in each row, which tells a rewritten 0 or 11.5 from an
        // untouched amount.
        auto line = [](int wo, const char* code, const char* qty, const char* price, const char* perc,
                       const char* custom) {
            ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, RateCode, QTY, PriceIncl, Discount, "
                              u"DiscountPerc, CustomAmount, TaxCode) VALUES ("_s +
                              QString::number(wo) + u", '"_s + QString::fromLatin1(code) + u"', "_s +
                              QString::fromLatin1(qty) + u", "_s + QString::fromLatin1(price) + u", 1, "_s +
                              QString::fromLatin1(perc) + u", "_s + QString::fromLatin1(custom) + u", 1)"_s);
        };
        line(1, "R", "2", "1", "10", "0");
        line(2, "R", "1", "1", "0", "0");
        line(3, "R", "1", "1", "0", "0");
        line(4, "R", "1", "50", "0", "0");
        line(5, "R", "1", "1", "0", "0");
        line(6, "R", "1", "77", "0", "5");
        line(6, "GONE", "1", "33", "0", "0");
    }
    Currency of(const QString& column, const QString& where)
    {
        return money(u"SELECT "_s + column + u" FROM WorkOrderLines WHERE "_s + where);
    }
};

TEST_F(WorkOrderPricesTest, LinesArePricedByTheirWorkOrdersTypeAndTotalsRewritten)
{
    // Six of the seven lines are reported; the line of the completed order 5 is left out.
    const std::vector<QStringList> report = ReportWorkOrderPrices(step);
    EXPECT_EQ(report.size(), 6u);
    // The 3 matches the lines of orders 1, 2 and 3. Those of orders 4 and 6 are reported but not
    // repriced.
    EXPECT_EQ(UpdateWorkOrderPrices(step), 3);
    // Internal: 2 x (100 - 10 %), no tax.
    EXPECT_EQ(of(u"PriceIncl"_s, u"WorkOrderCode = 1"_s), cur("180"));
    // The line's 10 % is already inside the 180, so no separate discount amount is kept.
    EXPECT_EQ(of(u"Discount"_s, u"WorkOrderCode = 1"_s), cur("0"));
    EXPECT_EQ(money(u"SELECT TaxAmount FROM WorkOrderHeader WHERE Number = 1"_s), cur("0"));
    EXPECT_EQ(of(u"PriceIncl"_s, u"WorkOrderCode = 2"_s), cur("115"));
    EXPECT_EQ(money(u"SELECT TaxAmount FROM WorkOrderHeader WHERE Number = 2"_s), cur("15"));
    // External with the work order's 10 %: 115 less 11.50.
    EXPECT_EQ(of(u"PriceIncl"_s, u"WorkOrderCode = 3"_s), cur("103.5"));
    EXPECT_EQ(of(u"Discount"_s, u"WorkOrderCode = 3"_s), cur("11.5"));
    EXPECT_EQ(money(u"SELECT DiscountAmount FROM WorkOrderHeader WHERE Number = 3"_s), cur("11.5"));
    // A work order of no known type, a completed one, a custom line and a line whose charge is gone
    // keep their amounts; the last work order's total counts its stored amounts.
    EXPECT_EQ(of(u"PriceIncl"_s, u"WorkOrderCode = 4"_s), cur("50"));
    EXPECT_EQ(of(u"PriceIncl"_s, u"WorkOrderCode = 5"_s), cur("1"));
    EXPECT_EQ(of(u"PriceIncl"_s, u"RateCode = 'GONE'"_s), cur("33"));
    // 77 for the custom line plus 33 for the line without a charge.
    EXPECT_EQ(money(u"SELECT TotalAmount FROM WorkOrderHeader WHERE Number = 6"_s), cur("110"));
    // Order 6 has two lines and the test does not fix their order, so the custom one may be in
    // either of the last two rows.
    EXPECT_TRUE(report[4][2].contains(u"CUSTOM - Labour"_s) || report[5][2].contains(u"CUSTOM - Labour"_s));
}

} // namespace
