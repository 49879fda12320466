/*
 * Checks how currencies and their exchange rates are saved, looked up, listed and deleted in a
 * company database. Starting rows are written by SQL through currency() and rate(), or by the Save
 * methods under test, and the outcome is read back with count(), rates() or the collections. SetUp
 * empties both tables and pins the clock to Today, because the tests compare absolute row counts
 * and rely on what counts as today's rate. Two tests install a database trigger that refuses a
 * change, to see what a failure leaves behind.
 */
#include "statements/clsCurrencyExchange.h"
#include "statements/clsExchangeRate.h"
#include "statements/collCurrencyExchange.h"
#include "statements/collExchangeRate.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The day the clock is pinned to; default rate dates and the listing of today's rates are measured
// against it.
const QDate Today(2026, 3, 10);

class CurrencyExchangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        clock::pin(DateTime::fromDate(Today, QTime(9, 0)));
        // The tests count whole tables, so neither may hold rows of its own at the start.
        ExecuteCompanySql(u"DELETE FROM CurrencyExchange"_s);
        ExecuteCompanySql(u"DELETE FROM ExchangeRate"_s);
    }
    // The pin is not part of the fixture object, so without this it would last into later tests.
    void TearDown() override { clock::unpin(); }

    // The values are bound rather than pasted into the SQL, so a code with a quote such as O'K is
    // stored as it stands.
    static void currency(const QString& code, const QString& description, const QString& symbol)
    {
        ExecuteCompanySql(u"INSERT INTO CurrencyExchange (CurrencyCode, Description, Symbol) VALUES (?, ?, ?)"_s,
                          {Variant(code), Variant(description), Variant(symbol)});
    }
    // Two calls with the same code and date give two rows, which the listing test depends on.
    static void rate(const QString& code, const QDate& date, double buy, double sell)
    {
        ExecuteCompanySql(u"INSERT INTO ExchangeRate (FCCode, RateDate, BuyRate, SellRate) VALUES (?, ?, ?, ?)"_s,
                          {Variant(code), Variant(DateTime::fromDate(date)), Variant(buy), Variant(sell)});
    }
    // Reads the first field of the first row without looking whether there is one, so it suits
    // queries such as SELECT COUNT(*) that return exactly one row.
    static int count(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const int n = rs->field(0).value().toInt32();
        rs->close();
        return n;
    }
    // Reads through collExchangeRate and keeps its order, so that a comparison also covers the
    // sorting. An entry looks like "2026-03-10 0.125/7.5", with the buying rate first.
    static QStringList rates(const QString& code)
    {
        collExchangeRate list;
        list.GetExchangeRate(code, false);
        QStringList out;
        for (const auto& r : list)
            out << r->RateDate().toString(u"yyyy-MM-dd"_s) + u' ' + QString::number(r->BuyRate()) + u'/' +
                       QString::number(r->SellRate());
        return out;
    }
};

// Setting a code on a currency also loads its row. There are three outcomes: a known code fills
// the record, an unknown one changes nothing, and an empty one clears code, description and
// symbol. The existence test ignores letter case and loads nothing.
TEST_F(CurrencyExchangeTest, ACurrencyIsLookedUpByItsCodeAndAnUnknownOrEmptyCodeFindsNothing)
{
    currency(u"O'K"_s, u"Dollar's own"_s, u"$'"_s);
    clsCurrencyExchange probe;
    EXPECT_FALSE(probe.CurrencyExchangeExist(QString()));
    EXPECT_FALSE(probe.CurrencyExchangeExist(u"XYZ"_s));
    EXPECT_TRUE(probe.CurrencyExchangeExist(u"o'k"_s));
    EXPECT_TRUE(probe.CurrencyCode().isEmpty()) << "the existence test leaves the record alone";

    clsCurrencyExchange c;
    c.setCurrencyCode(u"O'K"_s);
    EXPECT_EQ(c.Description(), u"Dollar's own"_s);
    EXPECT_EQ(c.Symbol(), u"$'"_s);
    c.setCurrencyCode(u"XYZ"_s);
    EXPECT_EQ(c.CurrencyCode(), u"O'K"_s) << "an unknown code leaves the record as it was";
    c.setCurrencyCode(QString());
    EXPECT_TRUE(c.CurrencyCode().isEmpty());
    EXPECT_TRUE(c.Description().isEmpty());
    EXPECT_TRUE(c.Symbol().isEmpty());
}

TEST_F(CurrencyExchangeTest, ANewCurrencyIsInsertedUnderTheCodeGivenAndAStoredOneUpdatesItsOwnRow)
{
    clsCurrencyExchange c;
    // No row has this code, so the record is not loaded from anything and Save inserts. The key
    // stored is the code given to Save, KES, not this one.
    c.setCurrencyCode(u"NOP"_s);
    c.setDescription(u"Kenyan 'shilling'"_s);
    c.setSymbol(u"K'"_s);
    c.Save(u"KES"_s);
    EXPECT_EQ(c.CurrencyCode(), u"KES"_s);

    clsCurrencyExchange again;
    again.LoadFromId(u"kes"_s);
    EXPECT_EQ(again.Description(), u"Kenyan 'shilling'"_s);
    again.setDescription(u"Kenyan shilling"_s);
    again.Save(u"KES"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CurrencyExchange WHERE Description = 'Kenyan shilling'"_s), 1);
    // One row in all shows that the second Save changed the stored row instead of adding another.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CurrencyExchange"_s), 1);
}

// The row is already there, but c was never loaded from it, so Save tries an insert and the key of
// the table refuses it. The code has to be empty afterwards; otherwise c would pass for the stored
// currency of that name.
TEST_F(CurrencyExchangeTest, ACurrencyTakenMeanwhileIsRefusedByTheKeyAndTheRecordStaysNew)
{
    currency(u"KES"_s, u"first"_s, u"K"_s);
    clsCurrencyExchange c;
    c.setDescription(u"second"_s);
    EXPECT_ANY_THROW(c.Save(u"KES"_s));
    EXPECT_TRUE(c.CurrencyCode().isEmpty());
}

TEST_F(CurrencyExchangeTest, TheListHoldsEveryCurrencyAndKnowsWhichOnesCustomersAreBilledIn)
{
    currency(u"KES"_s, u"Shilling"_s, u"K"_s);
    currency(u"ZMW"_s, u"Kwacha"_s, u"Z"_s);
    // Gives ZMW a rate but no customer, to show that a rate alone does not count as a link. The
    // customer's lower-case kes, on the other hand, does link to KES.
    rate(u"ZMW"_s, Today, 1, 1);
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, FCCode) VALUES ('C1', 'One', 'kes')"_s);
    collCurrencyExchange list;
    list.LoadAll();
    ASSERT_EQ(list.Count(), 2);
    for (const auto& c : list)
        EXPECT_EQ(collCurrencyExchange::IsFCLinkedToCustomer(*c), c->CurrencyCode() == u"KES"_s) << c->CurrencyCode().toStdString();
    // Load adds to what the collection holds: two currencies after LoadAll become four, with each
    // one present twice.
    list.Load();
    EXPECT_EQ(list.Count(), 4) << "a second load appends";
}

// A currency some customer is billed in is refused with false, and its row and rate stay. Of the
// two currencies and three rates written here, deleting O'K takes one currency and two rates,
// which leaves one of each.
TEST_F(CurrencyExchangeTest, DeletingACurrencyTakesItsRatesWithItUnlessACustomerIsBilledInIt)
{
    currency(u"O'K"_s, u"Quoted"_s, u"Q"_s);
    currency(u"KES"_s, u"Shilling"_s, u"K"_s);
    rate(u"O'K"_s, Today, 1, 1);
    rate(u"O'K"_s, Today.addDays(-1), 2, 2);
    rate(u"KES"_s, Today, 3, 3);
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, FCCode) VALUES ('C1', 'One', 'KES')"_s);

    EXPECT_FALSE(collCurrencyExchange::DeleteUnlinkedCurrency(u"KES"_s));
    EXPECT_TRUE(collCurrencyExchange::DeleteUnlinkedCurrency(u"O'K"_s));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CurrencyExchange"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ExchangeRate"_s), 1);
    EXPECT_EQ(rates(u"KES"_s), QStringList{u"2026-03-10 3/3"_s});
}

TEST_F(CurrencyExchangeTest, AFailingRateDeletionKeepsTheCurrency)
{
    currency(u"ZMW"_s, u"Kwacha"_s, u"Z"_s);
    rate(u"ZMW"_s, Today, 1, 1);
    // Makes any deletion of a rate fail, in SQLite's own trigger syntax. The call then has to
    // throw and the currency has to survive, as it must not vanish while its rates remain.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE DELETE ON ExchangeRate "
                                       u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    EXPECT_ANY_THROW(collCurrencyExchange::DeleteUnlinkedCurrency(u"ZMW"_s));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CurrencyExchange"_s), 1);
}

// The new and dirty flags both start out set, and Save clears them. Save does not bring back the
// key of the inserted row, so ERID() is still 0 afterwards.
TEST_F(CurrencyExchangeTest, ARateIsNewAndDirtyUntilSavedAndOnlyARealChangeMakesItDirtyAgain)
{
    clsExchangeRate r;
    EXPECT_TRUE(r.IsNew());
    EXPECT_TRUE(r.IsDirty());
    EXPECT_EQ(r.RateDate(), Today);
    r.setFCCode(u"KES"_s);
    // 0.125, 8 and 7.5 are exact in binary, so the checks for an unchanged value are not blurred
    // by rounding.
    r.setBuyRate(0.125);
    r.setSellRate(8);
    r.Save();
    EXPECT_FALSE(r.IsNew());
    EXPECT_FALSE(r.IsDirty());
    EXPECT_EQ(r.ERID(), 0);

    // The key is fetched through the list, as the saved object does not know it. Item counts from
    // 1.
    collExchangeRate list;
    list.GetExchangeRate(u"KES"_s, false);
    ASSERT_EQ(list.Count(), 1);
    clsExchangeRate loaded;
    loaded.LoadFromERID(list.Item(1)->ERID());
    EXPECT_FALSE(loaded.IsDirty());
    loaded.setFCCode(u"KES"_s);
    loaded.setRateDate(Today);
    loaded.setBuyRate(0.125);
    loaded.setSellRate(8);
    EXPECT_FALSE(loaded.IsDirty()) << "the same values are no change";
    // Change detection compares codes exactly, whereas the lookups ignore letter case.
    loaded.setFCCode(u"kes"_s);
    EXPECT_TRUE(loaded.IsDirty()) << "another letter case is";
    loaded.setFCCode(u"KES"_s);
    loaded.setSellRate(7.5);
    loaded.Save();
    EXPECT_EQ(rates(u"KES"_s), QStringList{u"2026-03-10 0.125/7.5"_s});
}

TEST_F(CurrencyExchangeTest, RatesAreListedNewestFirstWithBothOfOneDateAndTodaysAlone)
{
    rate(u"KES"_s, Today.addDays(-2), 1, 1);
    rate(u"KES"_s, Today, 2, 2);
    rate(u"KES"_s, Today, 3, 3);
    rate(u"ZMW"_s, Today, 9, 9);
    const QStringList all = rates(u"kes"_s);
    ASSERT_EQ(all.size(), 3);
    // Two rates share this date and their order between themselves is left open, so just the dates
    // are compared.
    EXPECT_TRUE(all[0].startsWith(u"2026-03-10"_s) && all[1].startsWith(u"2026-03-10"_s));
    EXPECT_EQ(all[2], u"2026-03-08 1/1"_s);
    collExchangeRate today;
    today.GetExchangeRate(u"KES"_s, true);
    EXPECT_EQ(today.Count(), 2);
    collExchangeRate none;
    none.GetExchangeRate(u"GBP"_s, false);
    EXPECT_EQ(none.Count(), 0);
}

// Once loaded, a null rate can no longer be told from a rate of zero, nor a missing date from
// today's.
TEST_F(CurrencyExchangeTest, NullRatesAndDateLoadAsZeroAndToday)
{
    ExecuteCompanySql(u"INSERT INTO ExchangeRate (FCCode) VALUES ('KES')"_s);
    collExchangeRate list;
    list.GetExchangeRate(u"KES"_s, false);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(1)->RateDate(), Today);
    EXPECT_EQ(list.Item(1)->BuyRate(), 0.0);
    EXPECT_EQ(list.Item(1)->SellRate(), 0.0);
}

TEST_F(CurrencyExchangeTest, AFailedSaveKeepsTheFlagsAndAMissingRowLeavesTheRateNew)
{
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON ExchangeRate "
                                       u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    clsExchangeRate r;
    // No row has this key. The load raises nothing and the rate stays new, so the Save below
    // attempts an insert, which the trigger refuses.
    r.LoadFromERID(4711);
    EXPECT_TRUE(r.IsNew());
    r.setFCCode(u"KES"_s);
    EXPECT_ANY_THROW(r.Save());
    // The flags may change only after the row is written, so that a caller can still see the rate
    // is unsaved.
    EXPECT_TRUE(r.IsNew());
    EXPECT_TRUE(r.IsDirty());
}

} // namespace
} // namespace qb
