/*
 * Checks the stored-quotation functions: purging, listing, splitting a discount, working out a
 * duration, reading lines back and choosing a page layout. Tests on the fixture get a fresh
 * company database and a clock pinned to 31 March 2024. Those that need stored data write it
 * through quotation(), which saves a header and then its lines, and then look at the returned rows
 * or count records with SQL. The duration cases fill a header in memory only, and the layout cases
 * need neither database nor clock.
 */
#include "contracts/StoredQuotations.h"
#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

DateTime date(int y, int m, int d) { return DateTime::fromDate(QDate(y, m, d)); }

// Reads the first field of the first record without testing for an empty result, so it suits
// queries such as SELECT COUNT(*) that return a row even when nothing matches.
std::int32_t count(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t n = rs->field(0).value().toInt32();
    rs->close();
    return n;
}

class StoredQuotationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        clock::pin(DateTime::fromDate(QDate(2024, 3, 31), QTime(10, 0)));
    }
    // Without this the pinned time would stay in force for later tests in the same process.
    void TearDown() override { clock::unpin(); }

    // A quotation saved on that day with `lines` lines.
    std::int32_t quotation(const DateTime& saved, int mode = 0, int woNumber = 0, int lines = 1, int branch = 1,
                           const QString& cust = u"C1"_s)
    {
        clsQuotationHeader h;
        h.setQuotationDate(saved);
        h.setHireQuotationUnit(static_cast<std::int16_t>(mode));
        h.setWONumber(woNumber);
        h.setBranchID(branch);
        h.setCustCode(cust);
        h.setCustDescription(cust + u" Hire"_s);
        // The header goes first because each line below stores h.Id() as its QuotationID.
        h.Save();
        for (int i = 0; i < lines; ++i) {
            clsQuotationLines l;
            l.setQuotationID(h.Id());
            l.setWONumber(woNumber);
            // Numbering the rate codes R1, R2 and so on lets a test tell the lines apart and check
            // their order.
            l.setRateCode(u"R%1"_s.arg(i + 1));
            l.setLineQty(Currency::fromDouble(2));
            l.setAmountInc(Currency::fromDouble(150));
            l.setDays(Currency::fromDouble(3));
            l.setTaxCode(1);
            l.setIsItem(true);
            l.setItemType(u"Serial"_s);
            l.Save();
        }
        return h.Id();
    }
};

TEST_F(StoredQuotationsTest, PurgeDeletesExpiredHireQuotationsWithTheirLinesOnly)
{
    // With 30 days counted back from 31 March the limit is 1 March. The quotation of 29 February
    // is 31 days old and goes, the one of 1 March is exactly 30 days old and stays. The January
    // one is far older but carries work order number 77, which keeps it.
    const std::int32_t feb = quotation(date(2024, 2, 29), 0, 0, 2);
    const std::int32_t mar1 = quotation(date(2024, 3, 1), 1);
    const std::int32_t workOrder = quotation(date(2024, 1, 5), 0, 77);

    // A period of 0 days means no purge at all. Taken as a limit it would have removed all three,
    // since each is dated before 31 March.
    stored_quotations::PurgeExpired(0, QDate(2024, 3, 31));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM QuotationHeader"_s), 3);

    stored_quotations::PurgeExpired(30, QDate(2024, 3, 31));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM QuotationHeader WHERE ID = %1"_s.arg(feb)), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM QuotationLines WHERE QuotationID = %1"_s.arg(feb)), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM QuotationHeader WHERE ID = %1"_s.arg(mar1)), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM QuotationLines WHERE QuotationID = %1"_s.arg(mar1)), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM QuotationHeader WHERE ID = %1"_s.arg(workOrder)), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM QuotationLines WHERE QuotationID = %1"_s.arg(workOrder)), 1);
}

TEST_F(StoredQuotationsTest, ValidListHoldsTheModesQuotationsOfEveryBranchById)
{
    // Only a and b should be listed. DAILY has mode 0 and WO has a work order number, so both drop
    // out, while b shows that a quotation of branch 2 is not filtered away.
    const std::int32_t a = quotation(date(2024, 3, 20), 1, 0, 0, 1, u"A"_s);
    quotation(date(2024, 3, 20), 0, 0, 0, 1, u"DAILY"_s);
    const std::int32_t b = quotation(date(2024, 3, 21), 1, 0, 0, 2, u"B"_s);
    quotation(date(2024, 3, 21), 1, 9, 0, 1, u"WO"_s);

    const auto rows = stored_quotations::ValidQuotations(1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Id, QString::number(a));
    EXPECT_EQ(rows[0].CustCode, u"A"_s);
    EXPECT_EQ(rows[0].CustDescription, u"A Hire"_s);
    EXPECT_EQ(rows[1].Id, QString::number(b));
}

TEST_F(StoredQuotationsTest, DiscountSplitsAtThePoint)
{
    // The part after the point has two digits: 12.05 keeps its leading zero as "05", 12.5 is
    // filled up to "50", and 0 gives "00" rather than an empty box.
    const std::pair<double, std::pair<const char*, const char*>> cases[] = {
        {12.05, {"12", "05"}}, {12.5, {"12", "50"}}, {7.5, {"7", "50"}}, {0, {"0", "00"}}};
    for (const auto& [perc, boxes] : cases) {
        const auto split = stored_quotations::SplitDiscount(Currency::fromDouble(perc));
        EXPECT_EQ(split.Whole, QLatin1String(boxes.first)) << perc;
        EXPECT_EQ(split.Part, QLatin1String(boxes.second)) << perc;
    }
}

TEST_F(StoredQuotationsTest, ReloadedDurationByMode)
{
    struct Case {
        int mode;
        bool imageLayout;
        bool custom;
        DateTime start, end;
        double duration;
        const char* text;
        DateTime expectedEnd;
    };
    // Mode 1 counts weeks and rounds up: 1 to 11 March is 10 days, so 2 weeks, and the end moves
    // to 15 March. Exactly 7 days stays 1 week. A custom duration returns the stored 3 and leaves
    // the end alone. In mode 2 both spans are 30 days and count as 1. Mode 0 with the image layout
    // counts days between the dates, with 1 as the result for a single day; without that layout
    // the stored 5 wins over the 3 days between the dates.
    const Case cases[] = {
        {1, false, false, date(2024, 3, 1), date(2024, 3, 11), 0, "2", date(2024, 3, 15)},
        {1, false, false, date(2024, 3, 1), date(2024, 3, 8), 0, "1", date(2024, 3, 8)},
        {1, false, true, date(2024, 3, 1), date(2024, 3, 11), 3, "3", date(2024, 3, 11)},
        {2, false, false, date(2024, 1, 1), date(2024, 1, 31), 0, "1", date(2024, 1, 31)},
        {2, false, false, date(2024, 1, 15), date(2024, 2, 14), 0, "1", date(2024, 2, 14)},
        {0, true, false, date(2024, 3, 4), date(2024, 3, 4), 0, "1", date(2024, 3, 4)},
        {0, true, false, date(2024, 3, 4), date(2024, 3, 7), 0, "3", date(2024, 3, 7)},
        {0, false, false, date(2024, 3, 4), date(2024, 3, 7), 5, "5", date(2024, 3, 7)},
    };
    for (const Case& c : cases) {
        clsQuotationHeader h;
        h.setContractStart(c.start);
        h.setContractEnd(c.end);
        h.setIsCustomDuration(c.custom);
        h.setDuration(Currency::fromDouble(c.duration));
        const auto got = stored_quotations::Duration(c.mode, c.imageLayout, h);
        EXPECT_EQ(got.Duration, QLatin1String(c.text)) << c.mode << ' ' << c.end.date().toString().toStdString();
        EXPECT_EQ(got.End.date(), c.expectedEnd.date()) << c.mode;
    }
}

TEST_F(StoredQuotationsTest, LinesComeBackAsListRowsInStoredOrder)
{
    // The expected texts follow from what quotation() stores: quantity 2 becomes "X 2", the 3 days
    // become the duration and the flag becomes "True". No service charge is set there, so that
    // column must be empty.
    const std::int32_t id = quotation(date(2024, 3, 20), 0, 0, 2);
    const auto rows = stored_quotations::LineRows(id);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Qty, u"X 2"_s);
    EXPECT_EQ(rows[0].Code, u"R1"_s);
    EXPECT_EQ(rows[1].Code, u"R2"_s);
    EXPECT_EQ(rows[0].PriceIncl, u"150.00"_s);
    EXPECT_EQ(rows[0].Duration, u"3"_s);
    EXPECT_EQ(rows[0].TaxCode, u"1"_s);
    EXPECT_EQ(rows[0].IsItem, u"True"_s);
    EXPECT_EQ(rows[0].Type, u"Serial"_s);
    EXPECT_TRUE(rows[0].ServiceCharge.isEmpty());
}

TEST(QuotationLayoutChoice, FirstRuleThatAppliesWins)
{
    using stored_quotations::QuotationLayout;
    struct Case {
        bool ghana, images;
        int preprint;
        bool exclUnit;
        QuotationLayout expected;
    };
    // The rows run in order of precedence. Ghana beats images, and images beat the preprint
    // setting. After that only preprint 2 selects the custom layout; 0, 1 and values outside the
    // range such as 3 and -1 fall back to the standard one. exclUnit then picks the unit variant
    // of whichever was chosen.
    const Case cases[] = {
        {true, true, 2, true, QuotationLayout::Ghana},          {false, true, 2, true, QuotationLayout::Images},
        {false, false, 0, false, QuotationLayout::Standard},    {false, false, 1, false, QuotationLayout::Standard},
        {false, false, 0, true, QuotationLayout::StandardUnit}, {false, false, 1, true, QuotationLayout::StandardUnit},
        {false, false, 2, false, QuotationLayout::Custom},      {false, false, 2, true, QuotationLayout::CustomUnit},
        {false, false, 3, false, QuotationLayout::Standard},    {false, false, -1, true, QuotationLayout::StandardUnit},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stored_quotations::ChooseA4Layout(c.ghana, c.images, c.preprint, c.exclUnit), c.expected)
            << c.ghana << c.images << c.preprint << c.exclUnit;
}

} // namespace
} // namespace qb
