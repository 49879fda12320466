/*
 * Tests how settlement discount bands are loaded, saved and edited in a grid, with two tables
 * behind them: one scale for the company and one per customer. GetLines fills a list, the code -1
 * naming the company scale; the flags IsNew, Changed and Removed on a band then decide what
 * SaveAll writes. DiscountScaleGrid works on such a list in place, so an edit in a cell shows up
 * in the band objects and their flags. The stored rows are read back by SQL from tables that SetUp
 * has emptied.
 */
#include "statements/DiscountScaleGrid.h"
#include "statements/clsSettlementDiscount.h"
#include "statements/collSettlementDiscount.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class SettlementDiscountTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM SetupSettlementDiscount"_s);
        ExecuteCompanySql(u"DELETE FROM CustomerSettlementDiscount"_s);
    }
    static void companyBand(int from, int to)
    {
        ExecuteCompanySql(u"INSERT INTO SetupSettlementDiscount (DaysFrom, DaysTo) VALUES (?, ?)"_s,
                          {Variant(from), Variant(to)});
    }
    static void customerBand(const QString& customer, int from, int to, double perc)
    {
        ExecuteCompanySql(u"INSERT INTO CustomerSettlementDiscount (CustCode, DaysFrom, DaysTo, Perc) VALUES (?, ?, ?, ?)"_s,
                          {Variant(customer), Variant(from), Variant(to), Variant(perc)});
    }
    static QStringList company()
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM SetupSettlementDiscount ORDER BY DaysFrom"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList out;
        for (; !rs->eof(); rs->moveNext())
            out << rs->value(u"DaysFrom"_s).toString() + u'-' + rs->value(u"DaysTo"_s).toString();
        rs->close();
        return out;
    }
    static QStringList customer(const QString& code)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT * FROM CustomerSettlementDiscount WHERE CustCode = ? ORDER BY DaysFrom"_s, {Variant(code)},
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList out;
        // One band reads as 0-30@2. Going through Currency keeps at most four decimals.
        for (; !rs->eof(); rs->moveNext())
            out << rs->value(u"DaysFrom"_s).toString() + u'-' + rs->value(u"DaysTo"_s).toString() + u'@' +
                       rs->value(u"Perc"_s).toCurrency().toString();
        rs->close();
        return out;
    }
    static std::shared_ptr<collSettlementDiscount> lines(const QString& code)
    {
        auto l = std::make_shared<collSettlementDiscount>();
        l->GetLines(code);
        return l;
    }
};

TEST_F(SettlementDiscountTest, TheCompanyBandsAreReadInOrderOfTheirFirstDay)
{
    companyBand(31, 60);
    companyBand(0, 30);
    const auto l = lines(u"-1"_s);
    ASSERT_EQ(l->Count(), 2);
    EXPECT_EQ(l->Item(1)->DaysFrom(), 0);
    EXPECT_EQ(l->Item(1)->OldDaysTo(), 30);
    EXPECT_EQ(l->Item(2)->FormType(), u"Company"_s);
    EXPECT_FALSE(l->Item(2)->IsNew());
    // C1 has no bands of its own, so it is given the two of the company; once those are deleted,
    // both lists come back empty.
    EXPECT_EQ(lines(u"C1"_s)->Count(), 2);
    ExecuteCompanySql(u"DELETE FROM SetupSettlementDiscount"_s);
    EXPECT_EQ(lines(u"-1"_s)->Count(), 0);
    EXPECT_EQ(lines(u"C1"_s)->Count(), 0);
}

TEST_F(SettlementDiscountTest, ACustomerWithoutBandsStartsFromTheCompanyBandsAtZeroAndKeepsThemOnceStored)
{
    companyBand(0, 30);
    companyBand(31, 60);
    // Another customer's band must not count as C1's own, or C1 would not fall back on the company
    // bands.
    customerBand(u"OTHER"_s, 0, 10, 5);
    const auto l = lines(u"C1"_s);
    ASSERT_EQ(l->Count(), 2);
    for (const auto& band : *l) {
        EXPECT_EQ(band->CustCode(), u"C1"_s);
        EXPECT_EQ(band->Discount(), Currency());
        EXPECT_TRUE(band->IsNew());
        EXPECT_EQ(band->FormType(), u"Customer"_s);
    }
    l->SaveAll();
    // With the company bands gone, the next load can find two bands only in C1's own rows, and it
    // finds them under the lower-case code too.
    ExecuteCompanySql(u"DELETE FROM SetupSettlementDiscount"_s);
    EXPECT_EQ(customer(u"C1"_s), (QStringList{u"0-30@0"_s, u"31-60@0"_s}));
    const auto own = lines(u"c1"_s);
    ASSERT_EQ(own->Count(), 2);
    EXPECT_FALSE(own->Item(1)->IsNew());
}

TEST_F(SettlementDiscountTest, SavingWritesByTheFlagsAndASecondSaveWritesNothing)
{
    companyBand(0, 30);
    companyBand(0, 30);
    companyBand(31, 60);
    customerBand(u"C1"_s, 0, 30, 2);
    customerBand(u"C2"_s, 0, 30, 2);
    auto scale = lines(u"-1"_s);
    // Two stored bands with the same days: one band's save writes both.
    scale->Item(1)->setDaysTo(20);
    scale->Item(1)->setChanged(true);
    scale->Item(3)->setRemoved(true);
    // A band that is both new and removed has no stored row, so it is neither inserted nor
    // deleted. An insert would show up below as a third row.
    auto added = std::make_shared<clsSettlementDiscount>();
    added->setFormType(u"Company"_s);
    added->setIsNew(true);
    added->setRemoved(true);
    scale->Add(added);
    scale->SaveAll();
    EXPECT_EQ(company(), (QStringList{u"0-20"_s, u"0-20"_s}));
    EXPECT_FALSE(scale->HasPendingChanges());
    // The old days catch up with the new ones after a save, so the band again matches its stored
    // row.
    EXPECT_EQ(scale->Item(1)->OldDaysTo(), 20);
    scale->SaveAll();
    EXPECT_EQ(company(), (QStringList{u"0-20"_s, u"0-20"_s}));

    auto c1 = lines(u"C1"_s);
    c1->Item(1)->setRemoved(true);
    c1->SaveAll();
    EXPECT_TRUE(customer(u"C1"_s).isEmpty());
    EXPECT_EQ(customer(u"C2"_s), QStringList{u"0-30@2"_s}) << "the same band of another customer stays";
}

TEST_F(SettlementDiscountTest, OnlyTheExactCompanyFormTypeMakesACompanyBandAndPercentagesKeepFourDecimals)
{
    clsSettlementDiscount band;
    // The spelling differs from Company in its first letter alone, which is enough to send the
    // band to the customer table.
    band.setFormType(u"company"_s);
    band.setIsNew(true);
    band.setCustCode(u"C1"_s);
    band.setDaysTo(7);
    band.setDiscount(Currency::fromDouble(2.123456));
    band.Save();
    EXPECT_TRUE(company().isEmpty());
    EXPECT_EQ(customer(u"C1"_s), QStringList{u"0-7@2.1235"_s});
}

TEST_F(SettlementDiscountTest, AFailedSaveStoresNoBandAndKeepsEveryFlag)
{
    companyBand(0, 30);
    auto scale = lines(u"-1"_s);
    scale->Item(1)->setDaysTo(10);
    scale->Item(1)->setChanged(true);
    auto added = std::make_shared<clsSettlementDiscount>();
    added->setFormType(u"Company"_s);
    added->setIsNew(true);
    added->setDaysFrom(11);
    added->setDaysTo(20);
    scale->Add(added);
    // The trigger refuses inserts but not updates. The change from 0-30 to 0-10 could therefore go
    // through alone, yet the table must still hold 0-30 afterwards: SaveAll stores both bands or
    // neither.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON SetupSettlementDiscount "
                                       u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    EXPECT_ANY_THROW(scale->SaveAll());
    EXPECT_EQ(company(), QStringList{u"0-30"_s});
    // The flags and old days stay as they were, so the list still knows what is unsaved and the
    // save can be repeated.
    EXPECT_TRUE(scale->Item(1)->Changed());
    EXPECT_EQ(scale->Item(1)->OldDaysTo(), 30);
    EXPECT_TRUE(added->IsNew());
}

// The grid rules.

TEST_F(SettlementDiscountTest, AddProposesTheDayAfterTheLastBand)
{
    DiscountScaleGrid grid(true);
    // An empty scale begins with 0 to 1. After the last day is set to 30, the next band begins at
    // 30 + 1 = 31 and ends at 32.
    EXPECT_EQ(grid.AddBand(), 1);
    EXPECT_EQ(grid.CellText(1, 0), u"0"_s);
    EXPECT_EQ(grid.CellText(1, 1), u"0"_s);
    EXPECT_EQ(grid.CellText(1, 2), u"1"_s);
    grid.CellChanged(1, 2, u"30"_s);
    EXPECT_EQ(grid.AddBand(), 2);
    // Column 0 is a row label counted from 0; columns 1 and 2 hold the first and last day.
    EXPECT_EQ(grid.CellText(2, 0), u"1"_s);
    EXPECT_EQ(grid.CellText(2, 1), u"31"_s);
    EXPECT_EQ(grid.CellText(2, 2), u"32"_s);
    const clsSettlementDiscount& line = grid.LineOfRow(2);
    EXPECT_TRUE(line.IsNew());
    EXPECT_EQ(line.OldDaysFrom(), 31);
    EXPECT_EQ(line.Discount(), Currency());
}

TEST_F(SettlementDiscountTest, TheScaleMustRunInOrderWithoutGaps)
{
    const QString less = u"Days To can't be less than Days From"_s;
    const QString gaps = u"Gaps in scale not allowed, all scales must also be in order!"_s;
    // A scale may start above day 0, but a band must begin the day after the one before it ends:
    // 32 after 30 leaves a gap, and 0 after 60 is out of order. In the third case 31 follows 30
    // and 21 follows 20, so the only fault is 31 to 20 itself. A band of a single day, 0 to 0,
    // passes.
    const std::vector<std::pair<std::vector<std::pair<int, int>>, QString>> cases = {
        {{{5, 30}, {31, 60}}, QString()},
        {{{0, 30}, {32, 60}}, gaps},
        {{{0, 30}, {31, 20}, {21, 60}}, less},
        {{{31, 60}, {0, 30}}, gaps},
        {{{0, 0}}, QString()},
    };
    for (const auto& [bands, refusal] : cases) {
        auto l = std::make_shared<collSettlementDiscount>();
        for (const auto& [from, to] : bands) {
            auto band = std::make_shared<clsSettlementDiscount>();
            band->setFormType(u"Company"_s);
            band->setDaysFrom(from);
            band->setDaysTo(to);
            l->Add(band);
        }
        DiscountScaleGrid grid(true);
        grid.SetLines(l);
        EXPECT_EQ(grid.CheckScale().value_or(QString()), refusal) << bands.front().first << '-' << bands.back().second;
    }
}

TEST_F(SettlementDiscountTest, AfterARemovalEachRowStillEditsTheBandItShows)
{
    companyBand(0, 10);
    companyBand(11, 20);
    companyBand(21, 30);
    DiscountScaleGrid grid(true);
    grid.SetLines(lines(u"-1"_s));
    // The row disappears from the grid, but the band stays in the list marked Removed, so that a
    // later save can delete its stored row. From here grid row 2 stands for list item 3, the band
    // 21-30, and row numbers no longer equal item numbers.
    grid.RemoveBand(2);
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.CellText(2, 0), u"1"_s);
    grid.CellChanged(2, 1, u"12"_s);
    EXPECT_EQ(grid.Lines().Item(3)->DaysFrom(), 12);
    EXPECT_TRUE(grid.Lines().Item(3)->Changed());
    EXPECT_TRUE(grid.Lines().Item(2)->Removed());
    EXPECT_FALSE(grid.Lines().Item(2)->Changed());
}

TEST_F(SettlementDiscountTest, TypedTextReachesTheBandOnlyAsANumber)
{
    DiscountScaleGrid grid(false);
    auto l = std::make_shared<collSettlementDiscount>();
    auto band = std::make_shared<clsSettlementDiscount>();
    band->setFormType(u"Customer"_s);
    band->setDaysTo(30);
    l->Add(band);
    grid.SetLines(l);

    // Typing is checked in two stages: CellChanged passes over text that is not a number, and
    // CellLeft refuses it and returns the text the cell should show.
    grid.CellChanged(1, 2, u"3x"_s);
    EXPECT_EQ(band->DaysTo(), 30);
    EXPECT_FALSE(band->Changed());
    const auto refused = grid.CellLeft(1, 2, u"3x"_s);
    EXPECT_TRUE(refused.refused);
    EXPECT_EQ(refused.text, u"30"_s) << "the band's value is put back";
    EXPECT_EQ(grid.CellLeft(1, 2, u"2.5"_s).text, u"2"_s) << "halves go to the even day";
    EXPECT_TRUE(grid.CellLeft(1, 2, u"99999999999"_s).refused);

    // Column 3 holds the percentage, rounded to four decimals on its way into the band: 2.12346
    // becomes 2.1235.
    grid.CellChanged(1, 3, u"2.12346"_s);
    EXPECT_EQ(band->Discount(), Currency::fromDouble(2.1235));
    EXPECT_TRUE(band->Changed());
    EXPECT_EQ(grid.CellText(1, 3), u"2.1235"_s);
    EXPECT_EQ(grid.CellLeft(1, 3, u"2.5"_s).text, u"2.5"_s) << "a percentage keeps its decimals";
}

} // namespace
} // namespace qb
