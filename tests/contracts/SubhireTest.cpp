/*
 * Runs the sub-hire record, its cost lines and the cross-hire price collection against a company
 * database file. The fixture opens a fresh file as the shared CompanyConnection, pins the clock
 * and sets the tax table before each test, so the record objects and the tests' own SQL work on
 * the same data. Tests write through one object and read back through another object or through a
 * scalar query. The concurrent saving test starts helper processes that run the SubhireSaver test;
 * path, password and barrier folder reach them through environment variables, and their results
 * come back as printed lines.
 */
#include "contracts/clsSubhire.h"
#include "contracts/collCrossHireMatrices.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <iostream>
#include <set>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

class SubhireTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // January 31 is chosen because new sub-hires take their default dates from the clock, and
        // a month on from here has to be clamped.
        clock::pin(DateTime::fromDate(QDate(2024, 1, 31), QTime(10, 0)));
        // Percentages are held as text. With every other entry at zero, inclusive and exclusive
        // amounts agree unless a test picks entry 2.
        for (TaxType& t : TaxTypes())
            t.TaxPercentage = u"0"_s;
        TaxTypes()[2].TaxPercentage = u"14"_s;
    }
    // The pinned time is process-wide and would otherwise carry over into the next test.
    void TearDown() override { clock::unpin(); }

    // Returns the first column of the first row as a whole number. An empty result gives -1, which
    // cannot be mistaken for a count of 0.
    static int scalar(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const int n = rs->eof() ? -1 : rs->field(0).value().toInt32();
        rs->close();
        return n;
    }
};

TEST_F(SubhireTest, ClearedRecordAndFirstNumber)
{
    clsSubhire s;
    // Id 0 gives a cleared record with its defaults instead of looking up a row.
    s.LoadFromId(0);
    EXPECT_TRUE(s.IsNew());
    EXPECT_EQ(s.Number(), 0);
    EXPECT_EQ(s.dateStart().date(), QDate(2024, 1, 31));
    // One calendar month on, clamped to the month's end.
    EXPECT_EQ(s.dateEnd().date(), QDate(2024, 2, 29));
    // The charged duration is not the plain difference of the dates, which lie 29 days apart.
    EXPECT_EQ(s.DurationCharged(), Currency::fromInt(31));
    EXPECT_EQ(s.GroupNum(), u"0"_s);
    EXPECT_EQ(s.AddCosts().Count(), 0);
    s.Save();
    EXPECT_EQ(s.Number(), 1);
    EXPECT_FALSE(s.IsNew());

    clsSubhire missing;
    // An unknown number raises nothing: the record comes back cleared and new, and 99 is not kept
    // as its number.
    missing.LoadFromId(99);
    EXPECT_TRUE(missing.IsNew());
    EXPECT_EQ(missing.Number(), 0);
}

TEST_F(SubhireTest, EveryValueSurvivesSaveAndLoad)
{
    clsSubhire s;
    // Apostrophes run through nearly all the texts, so a value put into the SQL without quoting
    // would break the statement or come back changed.
    s.setSupplierCode(u"O'Brien"_s);
    s.setContact(u"Pat O'Neill"_s);
    s.setRemarks(u"It's here"_s);
    s.setInvNum(u"INV'1"_s);
    s.setOrderNum(u"ORD'2"_s);
    s.setOwnItem(u"IT'EM"_s);
    s.setPriceListCode(u"05012"_s);
    s.setReservationNum(u"R'9"_s);
    s.setSerialNum(u"S'N"_s);
    s.setCommissionInvNum(u"C'1"_s);
    s.setInvoiceNum(u"D'1"_s);
    s.setGroupNum(u"42"_s);
    s.setDateStart(DateTime::fromDate(QDate(2024, 3, 1)));
    s.setDateEnd(DateTime::fromDate(QDate(2024, 3, 4)));
    // The charged duration is stored by itself: 2.5 must survive although the dates are three days
    // apart.
    s.setDurationCharged(cur(2.5));
    s.setPrice(cur(115));
    s.setSellingPrice(cur(1380));
    s.setBuyPerDayExcl(cur(100));
    s.setBuyPerHourExcl(cur(12.5));
    s.setBuyTaxCode(1);
    s.setAmountDue(cur(77.7));
    s.setChargeSaturdayHalf(true);
    s.setChargeHoliday(true);
    s.setBuyPerHour(true);
    s.setOverride(true);
    s.setPaidInFull(true);
    s.setInvoiced(true);
    s.AddCosts().AddAddCost(0, u"R'1"_s, std::int16_t{1}, cur(10), u"a 'cost'"_s);
    s.Save();

    clsSubhire back;
    // Assigning the number loads that row, which is why IsNew turns false without a call to
    // LoadFromId.
    back.setNumber(s.Number());
    EXPECT_FALSE(back.IsNew());
    EXPECT_EQ(back.SupplierCode(), u"O'Brien"_s);
    EXPECT_EQ(back.Contact(), u"Pat O'Neill"_s);
    EXPECT_EQ(back.Remarks(), u"It's here"_s);
    EXPECT_EQ(back.InvNum(), u"INV'1"_s);
    EXPECT_EQ(back.OrderNum(), u"ORD'2"_s);
    EXPECT_EQ(back.OwnItem(), u"IT'EM"_s);
    EXPECT_EQ(back.ReservationNum(), u"R'9"_s);
    EXPECT_EQ(back.SerialNum(), u"S'N"_s);
    EXPECT_EQ(back.CommissionInvNum(), u"C'1"_s);
    EXPECT_EQ(back.InvoiceNum(), u"D'1"_s);
    EXPECT_EQ(back.GroupNum(), u"42"_s);
    EXPECT_EQ(back.dateEnd().date(), QDate(2024, 3, 4));
    EXPECT_EQ(back.DurationCharged(), cur(2.5));
    EXPECT_EQ(back.SellingPrice(), cur(1380));
    EXPECT_EQ(back.BuyPerHourExcl(), cur(12.5));
    EXPECT_EQ(back.BuyTaxCode(), 1);
    EXPECT_EQ(back.AmountDue(), cur(77.7));
    EXPECT_TRUE(back.ChargeSaturdayHalf() && back.ChargeHoliday() && back.BuyPerHour() && back.Override() &&
                back.PaidInFull() && back.Invoiced());
    // The flags that were left unset are checked too, so a value written to a neighbouring column
    // shows up.
    EXPECT_FALSE(back.ChargeSaturday() || back.ChargeSunday() || back.ChargeRainDay());
    ASSERT_EQ(back.AddCosts().Count(), 1);
    EXPECT_EQ(back.AddCosts().Item(0).Remarks(), u"a 'cost'"_s);

    // Assigning another number replaces every value.
    back.setNumber(0);
    EXPECT_EQ(back.SupplierCode(), QString());
}

TEST_F(SubhireTest, GroupNumberIsWrittenOnlyAsAWholeNumber)
{
    clsSubhire s;
    // The group number is text in the record but goes into the SQL as a number, so anything else
    // has to be refused before a statement runs. The refused save leaves the number at 0 and the
    // table empty.
    s.setGroupNum(u"1; DELETE FROM Subhires"_s);
    EXPECT_THROW(s.Save(), Error);
    EXPECT_EQ(s.Number(), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Subhires"_s), 0);
}

TEST_F(SubhireTest, GivenNumbersAndTheNextNumber)
{
    clsSubhire twelve;
    twelve.Save(12);
    clsSubhire s;
    s.Save(57);
    EXPECT_EQ(s.Number(), 57);
    clsSubhire next;
    next.Save();
    // The next number follows the highest one in use: after 12 and 57 it is 58, not the free 1 and
    // not the row count plus one.
    EXPECT_EQ(next.Number(), 58);

    // A loaded sub-hire saved under another number writes that row and leaves its own.
    clsSubhire moved;
    moved.setNumber(12);
    moved.setSupplierCode(u"S2"_s);
    moved.Save(57);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Subhires WHERE SupplierCode = 'S2' AND Number = 57"_s), 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Subhires WHERE Number = 12 AND SupplierCode = ''"_s), 1);
}

TEST_F(SubhireTest, AnUpdateOfAMissingRowRaises)
{
    clsSubhire s;
    s.Save(5);
    // The row goes away behind the object's back. The record still counts as saved, so both saves
    // below are updates that find no row, and they must raise instead of passing in silence, even
    // when a new number is given.
    ExecuteCompanySql(u"DELETE FROM Subhires"_s);
    EXPECT_THROW(s.Save(), Error);
    EXPECT_THROW(s.Save(40), Error);
}

TEST_F(SubhireTest, AFailedCostLineLeavesNoRow)
{
    clsSubhire s;
    s.AddCosts().AddAddCost(0, u"R1"_s, std::int16_t{1}, cur(10), QString());
    // Without its table the cost line cannot be written, so the save as a whole has to fail and
    // take the sub-hire row with it.
    CompanyConnection()->executeNative(u"DROP TABLE SubhireAdditionalCosts"_s);
    EXPECT_THROW(s.Save(), Error);
    EXPECT_TRUE(s.IsNew());
    // The number goes back to 0 and the record stays new, so a later save starts again as a first
    // save.
    EXPECT_EQ(s.Number(), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Subhires"_s), 0);
    // A number the caller gave stays with the record.
    EXPECT_THROW(s.Save(9), Error);
    EXPECT_EQ(s.Number(), 9);
}

// Uses plain TEST and not the fixture, whose SetUp would open a fresh database in each process
// instead of the one they share.
TEST(SubhireSaver, SavesNewSubhiresWithTheOthers)
{
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the concurrent saving test";
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    for (TaxType& t : TaxTypes())
        t.TaxPercentage = u"0"_s;
    // Waits until four processes have arrived, so that their saves really overlap. The 4 must
    // match the number of helpers started below.
    ASSERT_TRUE(test::meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"start"_s, 4));
    for (int i = 0; i < 20; ++i) {
        clsSubhire s;
        s.AddCosts().AddAddCost(0, u"R1"_s, std::int16_t{1}, cur(10), QString());
        // A save that loses the race is printed and not treated as a failure here; the parent test
        // counts these lines and decides how many are acceptable.
        try {
            s.Save();
            std::cout << "subhire " << s.Number() << std::endl;
        } catch (const Error& e) {
            std::cout << "error " << e.number() << " " << e.description().toStdString() << std::endl;
        }
    }
}

TEST_F(SubhireTest, WorkstationsSavingAtOnceNeverShareANumber)
{
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, test::scratchFolder());
    test::HelperProcesses savers(4, u"SubhireSaver.*"_s, env);
    // A multiset keeps duplicates, so comparing its size with that of a set built from it reveals
    // a number given out twice.
    std::multiset<int> numbers;
    int errors = 0;
    QStringList printed;
    for (const QStringList& output : savers.finish())
        for (const QString& line : output) {
            printed << line;
            // The prefix "subhire " is eight characters long, which is where the number starts.
            // Changing the helper's output means changing this too.
            if (line.startsWith(u"subhire "_s))
                numbers.insert(line.mid(8).toInt());
            else if (line.startsWith(u"error"_s))
                ++errors;
        }
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size()) << "a number twice";
    // Four helpers with 20 saves each make 80 attempts, and each must end as a number or as an
    // error.
    EXPECT_EQ(static_cast<int>(numbers.size()) + errors, 80);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Subhires"_s), static_cast<int>(numbers.size()));
    // Every saved sub-hire has its cost line; a lost race leaves neither.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM SubhireAdditionalCosts"_s), static_cast<int>(numbers.size()));
    // Some lost races are tolerated, at most 7 of the 80. The printed lines go into the failure
    // message to show what went wrong.
    EXPECT_LT(errors, 8) << printed.join(u"\n"_s).toStdString();
}

TEST_F(SubhireTest, InvoiceTotalsDeductMaintenance)
{
    clsSubhire s;
    s.setPrice(cur(100));
    s.setDurationCharged(cur(2.5));
    s.Save(3);
    auto line = std::make_shared<clsAddCost>();
    line->setAddCostType(InHouseChargeLine);
    line->setAmount(cur(57));
    line->setExcl(cur(50));
    // Added after the save, so the line exists only in memory: the totals take cost lines from the
    // object but repairs from the database.
    s.AddCosts().Add(line);
    // The cost names the damage's row (Number), not its running number within the item.
    ExecuteCompanySql(u"INSERT INTO Damages ([Number], DamageID, Description) VALUES (57, 1, 'Dent')"_s);
    const int damage = scalar(u"SELECT Number FROM Damages"_s);
    ASSERT_EQ(damage, 57);
    // The Null amount must count as nothing and not spoil the sum: 20 + 10.5 = 30.5.
    for (const char* amount : {"20", "10.5", "Null"})
        ExecuteCompanySql(u"INSERT INTO MaintenanceCosts (DamageID, SubhireNum, Amount) VALUES (%1, 3, %2)"_s.arg(damage).arg(
            QString::fromLatin1(amount)));
    // Another sub-hire's repair does not count.
    ExecuteCompanySql(u"INSERT INTO MaintenanceCosts (DamageID, SubhireNum, Amount) VALUES (%1, 4, 1000)"_s.arg(damage));
    EXPECT_EQ(s.GetMaintenanceTotal(), cur(30.5));
    // Price times duration is 100 x 2.5 = 250. Inclusive: 250 + 57 - 30.5 = 276.5. Exclusive: 250
    // + 50 - 30.5 = 269.5, as the zero tax percentage leaves the price unchanged.
    EXPECT_EQ(s.GetInvoiceInclTotal(), cur(276.5));
    EXPECT_EQ(s.GetInvoiceExclTotal(), cur(269.5));
    EXPECT_EQ(s.PriceExcl(), cur(100));
}

class CrossHirePriceTest : public SubhireTest {
protected:
    // Builds a price without any mark. Save acts on the marks for new, changed and removed, so
    // callers must set one before anything is written.
    static CrossHirePricePtr price(const QString& supplier, const QString& code)
    {
        auto p = std::make_shared<clsCrossHireMatrices>();
        p->setSupplierCode(supplier);
        p->setRateCode(code);
        return p;
    }
};

TEST_F(CrossHirePriceTest, CollectionLoadsASuppliersPrices)
{
    collCrossHireMatrices none;
    none.GetItemPrices(u"NOBODY"_s);
    EXPECT_EQ(none.Count(), 0);
    // Items count from 1 here, unlike the cost lines of a sub-hire, which count from 0.
    EXPECT_THROW(none.Item(1), Error);

    for (const QString& code : {u"05012"_s, u"05013"_s}) {
        CrossHirePricePtr p = price(u"O'Hara"_s, code);
        p->setIsNew(true);
        // All four decimals have to come back unrounded.
        p->setDailyPrice(cur(86.9565));
        p->setChargeSaturdayHalf(true);
        p->setTaxCode(u"1"_s);
        p->Save();
    }
    price(u"OTHER"_s, u"05012"_s)->Save(); // no mark: nothing written
    collCrossHireMatrices c;
    c.GetItemPrices(u"O'Hara"_s);
    ASSERT_EQ(c.Count(), 2);
    EXPECT_EQ(c.Item(1)->SupplierCode(), u"O'Hara"_s);
    EXPECT_EQ(c.Item(1)->DailyPrice(), cur(86.9565));
    EXPECT_TRUE(c.Item(2)->ChargeSaturdayHalf());
    EXPECT_EQ(c.Item(2)->TaxCode(), u"1"_s);
    EXPECT_FALSE(c.Item(1)->IsNew());
    c.GetItemPrices(u"O'Hara"_s);
    // Loading adds to what the collection holds and does not clear it first: 2 + 2 = 4.
    EXPECT_EQ(c.Count(), 4);
}

TEST_F(CrossHirePriceTest, APairKeepsOneRow)
{
    CrossHirePricePtr p = price(u"S1"_s, u"05012"_s);
    p->setIsNew(true);
    p->Save();
    // Removed and added again in one sitting: the second insert updates the row.
    p->setDailyPrice(cur(50));
    p->Save();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM SupplierItemPrices"_s), 1);
    EXPECT_EQ(scalar(u"SELECT DailyBuyingPriceExcl FROM SupplierItemPrices"_s), 50);

    // Switches from the insert path to the update path, which needs the changed mark.
    p->setIsNew(false);
    p->setChanged(true);
    p->setHourlyPrice(cur(7));
    p->Save();
    EXPECT_EQ(scalar(u"SELECT HourlyBuyingPriceExcl FROM SupplierItemPrices"_s), 7);
    // The changed mark is not cleared here first; removal must delete the row all the same.
    p->setRemoved(true);
    p->Save();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM SupplierItemPrices"_s), 0);
}

TEST_F(CrossHirePriceTest, AStoredPriceWithoutTaxCodeReadsEmpty)
{
    // The tax code and the prices are left out of the row, and must load as empty text and a zero
    // amount.
    ExecuteCompanySql(u"INSERT INTO SupplierItemPrices (SupplierCode, RateCode, BuyPerHour, ChargeSaturdays, "
                      u"ChargeSundays, ChargeRainDays, ChargeHolidays, SaturdayHalfDay) VALUES ('S1', '01001', True, "
                      u"False, False, False, False, False)"_s);
    collCrossHireMatrices c;
    c.GetItemPrices(u"S1"_s);
    ASSERT_EQ(c.Count(), 1);
    EXPECT_EQ(c.Item(1)->TaxCode(), QString());
    EXPECT_TRUE(c.Item(1)->BuyPerHour());
    EXPECT_EQ(c.Item(1)->HourlyPrice(), Currency());
}

} // namespace
} // namespace qb
