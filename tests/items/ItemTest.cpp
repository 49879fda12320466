/*
 * Follows an item record through loading, saving and copying, together with the two rows that go
 * with it: its charge row in Rates and its vehicle details. Save inserts or updates depending on
 * whether the given code is the one the object already holds, and writes all of these rows or
 * none. The whole-record test is driven by the column list macro, so a column added there is
 * covered without touching the test.
 */
#include "items/clsItem.h"

#include "ItemsDatabase.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItemDetailsVehicle.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/ScriptedPromptsFixture.h"

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }
DateTime at(int y, int m, int d, int h = 0, int min = 0) { return DateTime::fromDate(QDate(y, m, d), QTime(h, min)); }

// Sets the business type before each test, because AllowTax is read from the item only under that
// type. A test that needs the company setting changes it after this.
class ItemTest : public test::ItemsDatabase {
protected:
    void SetUp() override
    {
        ItemsDatabase::SetUp();
        BusinessType() = 32;   // property management: the item's own tax flag is read
    }

    // Gives the number of the Error that f throws, or 0 when it throws nothing. Exceptions of
    // another type pass through and fail the test.
    static int errorNumber(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const Error& e) {
            return e.number();
        }
        return 0;
    }
};

// Every column a value of its own, unlike the reset value; dates with a time of day that the
// calendar-date columns drop.
void fillDistinct(clsItem& item)
{
    // One counter serves all columns, so two columns swapped in a statement come back with each
    // other's values and are noticed.
    int i = 0;
    auto next = [&i] { return ++i; };
#define FILL_Text(name, reset) item.set##name(u"T"_s + QString::number(next()));
// The leading blanks are part of the value and must come back unchanged.
#define FILL_Plain(name, reset) item.set##name(u"  Plain "_s + QString::number(next()));
// A Boolean cannot be unique, so it is turned away from its reset value. A column that was never
// written or read would then differ.
#define FILL_Bool(name, reset) item.set##name(!(reset));
#define FILL_TaxFlag(name, reset) item.set##name(!(reset));
#define FILL_Int16(name, reset) item.set##name(std::int16_t(next()));
// Starts above what 16 bits can hold, so a value cut down to a short would show.
#define FILL_Int32(name, reset) item.set##name(100000 + next());
#define FILL_Money(name, reset) item.set##name(cur(next() + 0.1234));
// The remainder keeps the day from 1 to 28: a counter of 30 gives 30 % 28 + 1 = 3.
#define FILL_Day(name, reset) item.set##name(at(2023, 1, next() % 28 + 1, 9, 45));
// The counter is the minute here, and QTime accepts only 0 to 59.
#define FILL_Stamp(name, reset) item.set##name(at(2023, 2, 3, 14, next()));
#define FILL(kind, name, column, reset) FILL_##kind(name, reset)
// Array columns expand to nothing, since the loops below fill and compare them by index.
#define FILL_ARRAY(name)
    // Expands to one setter call per column. A new kind in the list needs both a FILL_ and a SAME_
    // macro.
    QB_ITEM_COLUMNS(FILL, FILL_ARRAY)
    item.setTaxCode(1);   // a real entry of the tax table
    for (std::int16_t n = 0; n < 10; ++n)
        item.setPrice(n, cur(10 * n + 0.5));
    for (std::int16_t n = 0; n < 5; ++n)
        item.setUserDefined(n, u"UDF"_s + QString::number(n));
}

TEST_F(ItemTest, EveryColumnSurvivesASaveAndALoad)
{
    clsItem item;
    fillDistinct(item);
    item.Save(u"RT001"_s);
    EXPECT_EQ(item.Code(), u"RT001"_s);

    clsItem loaded;
    // Loaded in lower case on purpose: the row is found and the code takes its stored spelling.
    loaded.LoadFromId(u"rt001"_s);
    EXPECT_EQ(loaded.Code(), u"RT001"_s);   // as stored
#define SAME_Text(name) EXPECT_EQ(loaded.name(), item.name()) << #name;
#define SAME_Plain(name) EXPECT_EQ(loaded.name(), item.name()) << #name;
#define SAME_Bool(name) EXPECT_EQ(loaded.name(), item.name()) << #name;
#define SAME_TaxFlag(name) EXPECT_EQ(loaded.name(), item.name()) << #name;
#define SAME_Int16(name) EXPECT_EQ(loaded.name(), item.name()) << #name;
#define SAME_Int32(name) EXPECT_EQ(loaded.name(), item.name()) << #name;
#define SAME_Money(name) EXPECT_EQ(loaded.name(), item.name()) << #name;
// The time of 9:45 set above must be gone, so only the date is expected back.
#define SAME_Day(name) EXPECT_EQ(loaded.name(), DateTime::fromDate(item.name().date())) << #name;
#define SAME_Stamp(name) EXPECT_EQ(loaded.name(), item.name()) << #name;
#define SAME(kind, name, column, reset) SAME_##kind(name)
    QB_ITEM_COLUMNS(SAME, FILL_ARRAY)
    for (std::int16_t n = 0; n < 10; ++n)
        EXPECT_EQ(loaded.Price(n), cur(10 * n + 0.5)) << n;
    for (std::int16_t n = 0; n < 5; ++n)
        EXPECT_EQ(loaded.UserDefined(n), u"UDF"_s + QString::number(n)) << n;

    // Booleans as Jet's -1 and 0; a calendar date without its time.
    EXPECT_EQ(stored(u"SELECT Disposed FROM Item"_s).toInt32(), -1);
    // ShowOnGrid resets to True, so the filled item holds False and the row must hold 0.
    EXPECT_EQ(stored(u"SELECT ShowOnGrid FROM Item"_s).toInt32(), 0);
    // In the stored number the fraction is the time of day, so it must equal its own floor.
    EXPECT_EQ(stored(u"SELECT DateOfPurchase FROM Item"_s).toDouble(),
              std::floor(stored(u"SELECT DateOfPurchase FROM Item"_s).toDouble()));

    // An update writes every column back.
    loaded.setNotes(u"changed"_s);
    loaded.setDisposed(false);
    loaded.Save(QString());
    EXPECT_EQ(rows(u"SELECT Code, Notes, Disposed FROM Item"_s), QStringList{u"RT001:changed:False"_s});
}

TEST_F(ItemTest, ANewObjectAndALoadWithoutARowHoldTheResetRecord)
{
    clsItem item;
    EXPECT_TRUE(item.Code().isEmpty());
    EXPECT_TRUE(item.AllowTax());
    EXPECT_TRUE(item.ShowOnGrid());
    EXPECT_EQ(item.WebImageUpdate(), u"Y"_s);
    EXPECT_EQ(item.DateOfPurchase(), DateTime::fromDate(clock::today()));
    // This date resets to the empty DateTime, unlike the purchase date, which resets to today.
    EXPECT_EQ(item.CountDate(), DateTime());
    // An exact comparison, which counts on the clock giving the same moment twice.
    EXPECT_EQ(item.ChangeTimeStamp(), clock::now());

    sql(u"INSERT INTO Item (Code, Description, Notes) VALUES ('A1', 'Drill', 'n')"_s);
    // Setting a code loads its row, just as LoadFromId does. The two differ when there is no row:
    // LoadFromId resets the other values and keeps the old code, while setCode takes on the new
    // one.
    item.setCode(u"a1"_s);
    EXPECT_EQ(item.Code(), u"A1"_s);
    EXPECT_EQ(item.Notes(), u"n"_s);
    item.LoadFromId(u"NONE"_s);
    EXPECT_EQ(item.Code(), u"A1"_s);   // the code stays
    EXPECT_TRUE(item.Notes().isEmpty());
    item.setCode(u"NONE"_s);
    EXPECT_EQ(item.Code(), u"NONE"_s);
}

TEST_F(ItemTest, NullColumnsLoadAsTheirEmptyValuesAndANullDescriptionAsEmptyText)
{
    // The columns not named here are the Null ones. The blanks around Serial are trimmed on
    // loading.
    sql(u"INSERT INTO Item (Code, Type, Manufacturer) VALUES ('N1', ' Serial ', Null)"_s);
    clsItem item;
    item.LoadFromId(u"N1"_s);
    EXPECT_EQ(item.Description(), QString());
    EXPECT_EQ(item.ItemType(), u"Serial"_s);
    EXPECT_EQ(item.DateOfPurchase(), DateTime::fromDate(clock::today()));
    // A Null stamp loads as today without a time, while a new object has the current moment.
    EXPECT_EQ(item.ChangeTimeStamp(), DateTime::fromDate(clock::today()));
    // Null loads as False although the reset value is True, so a loaded row does not fall back on
    // the reset record.
    EXPECT_FALSE(item.ShowOnGrid());
    EXPECT_EQ(item.Price(9), Currency());
}

TEST_F(ItemTest, SavingUnderTheOwnCodeUpdatesAndUnderAnotherInsertsACopy)
{
    clsItem item;
    item.setDescription(u"Mixer"_s);
    item.Save(u"M1"_s);
    item.setDescription(u"Mixer 2"_s);
    item.Save(u"M1"_s);
    // An empty code means the object's own, so this updates M1 once more.
    item.Save(QString());
    // M1 is left as it is, and the object stands for M2 from here on.
    item.Save(u"M2"_s);
    EXPECT_EQ(item.Code(), u"M2"_s);
    EXPECT_EQ(rows(u"SELECT Code, Description FROM Item ORDER BY Code"_s),
              (QStringList{u"M1:Mixer 2"_s, u"M2:Mixer 2"_s}));

    // Only the case differs: another code, so an insert, which the key refuses; nothing changes.
    EXPECT_EQ(errorNumber([&] { item.Save(u"m2"_s); }), err::AdoFail);
    EXPECT_EQ(item.Code(), u"M2"_s);
    EXPECT_EQ(count(u"Item"_s), 2);
    // Each inserted item brought its charge row, and the refused insert left no third one.
    EXPECT_EQ(count(u"Rates"_s), 2);
}

TEST_F(ItemTest, TheChargeRowIsMadeOnceAndKeepsItsOwnColumns)
{
    TaxTypes()[3].TaxPercentage = u"14"_s;
    clsItem item;
    item.setDescription(u"Scaffold"_s);
    item.setPastelCode(u"P-1"_s);
    item.setTaxCode(3);
    item.setAllowTax(false);
    item.Save(u"S1"_s);
    // The charge's AllowTax is True although the item's own is False, so the flag is not copied.
    // The line ends in a colon because MultiStoreCode is empty text.
    EXPECT_EQ(rows(u"SELECT Code, Description, PastelCode, Rate, AllowTax, TaxCode, PhysicalQty, Item, CostPrice, "
                   u"Markup, MultiStoreCode FROM Rates"_s),
              QStringList{u"S1:Scaffold:P-1:0:True:3:1:True:0:0:"_s});
    EXPECT_EQ(value(u"SELECT ChangeTimeStamp FROM Rates"_s).toDate(), clock::now());

    // Changed behind the object's back, to show that a later save renews the description and
    // leaves the cost price and markup alone.
    sql(u"UPDATE Rates SET Markup = 12.5, CostPrice = 40"_s);
    item.setDescription(u"Scaffold tower"_s);
    item.Save(QString());
    EXPECT_EQ(rows(u"SELECT Description, CostPrice, Markup FROM Rates"_s), QStringList{u"Scaffold tower:40:12.5"_s});
}

TEST_F(ItemTest, AllowTaxIsTheCompanySettingExceptInPropertyManagement)
{
    sql(u"INSERT INTO Item (Code, Description, AllowTax) VALUES ('T1', 'Flat', False)"_s);
    clsItem item;
    item.LoadFromId(u"T1"_s);
    EXPECT_FALSE(item.AllowTax());

    BusinessType() = 2;
    Parameters()->setTaxAllow(true);
    item.LoadFromId(u"T1"_s);
    EXPECT_TRUE(item.AllowTax());
    // The save writes the value in use, so the False in the row is replaced by the company's True.
    item.Save(QString());
    EXPECT_EQ(value(u"SELECT AllowTax FROM Item"_s).toBool(), true);
}

TEST_F(ItemTest, PricesWithoutTaxGoThroughTheItemsTaxEntryAndIndexesAreChecked)
{
    TaxTypes()[2].TaxPercentage = u"14"_s;
    clsItem item;
    item.setTaxCode(2);
    item.setPrice(4, cur(114));
    // At 14 percent, 114 / 1.14 = 100. The setter below goes the other way, 100 * 1.14 = 114.
    EXPECT_EQ(item.PriceExcl(4), cur(100));
    item.setPriceExcl(0, cur(100));
    EXPECT_EQ(item.Price(0), cur(114));

    // Prices run from 0 to 9 and the user fields from 0 to 4. An index outside, below zero
    // included, raises the error and changes no slot.
    EXPECT_EQ(errorNumber([&] { item.Price(10); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorNumber([&] { item.setPrice(-1, cur(1)); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorNumber([&] { item.UserDefined(5); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorNumber([&] { item.setPriceExcl(10, cur(1)); }), err::SubscriptOutOfRange);
}

TEST_F(ItemTest, ACodeHoldingPatternCharactersMatchesOnlyItself)
{
    sql(u"INSERT INTO Item (Code, Description) VALUES ('AB', 'Other')"_s);
    sql(u"INSERT INTO Item (Code, Description) VALUES ('A%', 'Percent')"_s);
    sql(u"INSERT INTO Rates (Code, Description) VALUES ('AB', 'Other')"_s);
    // As patterns, A_ would match both rows and A% would match AB. Neither is such a match here,
    // though case is still ignored, as a% shows.
    EXPECT_FALSE(clsItem::ItemExist(u"A_"_s));
    EXPECT_FALSE(clsItem::RateExist(u"A%"_s));
    EXPECT_TRUE(clsItem::ItemExist(u"a%"_s));

    clsItem item;
    item.LoadFromId(u"A%"_s);
    EXPECT_EQ(item.Description(), u"Percent"_s);
    item.setDescription(u"Changed"_s);
    item.Save(QString());
    EXPECT_EQ(rows(u"SELECT Code, Description FROM Item ORDER BY Description"_s),
              (QStringList{u"A%:Changed"_s, u"AB:Other"_s}));
    // The update found no charge for A% and made one, and the row of AB was not taken for it.
    EXPECT_EQ(rows(u"SELECT Code, Description FROM Rates ORDER BY Code"_s),
              (QStringList{u"A%:Changed"_s, u"AB:Other"_s}));
}

TEST_F(ItemTest, AFailedSaveLeavesNothingWritten)
{
    // The vehicle details are the last row written: make that insert fail.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON ItemDetailsVehicle "
                                       u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    clsItem item;
    item.setDescription(u"Van"_s);
    // Calling Details() makes the record that the save then tries to insert, and so reaches the
    // trigger.
    item.Details().setTyre(u"Michelin"_s);
    EXPECT_NE(errorNumber([&] { item.Save(u"V1"_s); }), 0);
    // The object must not take on a code that was never stored, or the next save would look like
    // an update. The details stay new for the same reason.
    EXPECT_TRUE(item.Code().isEmpty());
    EXPECT_EQ(count(u"Item"_s), 0);
    EXPECT_EQ(count(u"Rates"_s), 0);
    EXPECT_TRUE(item.Details().isNew());

    // An update whose row has gone is reported, and no charge row follows.
    sql(u"INSERT INTO Item (Code, Description) VALUES ('G1', 'Gone')"_s);
    clsItem gone;
    gone.LoadFromId(u"G1"_s);
    sql(u"DELETE FROM Item"_s);
    EXPECT_EQ(errorNumber([&] { gone.Save(QString()); }), err::AdoFail);
    EXPECT_EQ(count(u"Rates"_s), 0);
}

TEST_F(ItemTest, TheVehicleDetailsAreMadeOnFirstUseAndSavedWithTheItem)
{
    clsItem item;
    item.setDescription(u"Truck"_s);
    item.Details().setTyre(u"O'Brien radial"_s);
    item.Details().setDateSold(at(2022, 6, 30));
    item.Save(u"TR1"_s);
    // The details were given no code here: they take it from the item as it is saved.
    EXPECT_EQ(rows(u"SELECT Code, Tyre FROM ItemDetailsVehicle"_s), QStringList{u"TR1:O'Brien radial"_s});
    EXPECT_EQ(value(u"SELECT DateSold FROM ItemDetailsVehicle"_s).toDate(), at(2022, 6, 30));

    clsItem again;
    again.LoadFromId(u"TR1"_s);
    EXPECT_EQ(again.Details().Tyre(), u"O'Brien radial"_s);
    EXPECT_FALSE(again.Details().isNew());
    // The details came from the stored row, so this save updates it and adds no second one.
    again.Details().setCurrentKM(cur(1234.5));
    again.Save(QString());
    EXPECT_EQ(value(u"SELECT CurrentKM FROM ItemDetailsVehicle"_s).toCurrency(), cur(1234.5));
    EXPECT_EQ(count(u"ItemDetailsVehicle"_s), 1);
}

TEST_F(ItemTest, AFailingChargeCheckNeverCountsAsFree)
{
    // Without its table the check cannot run. It must raise an error, because an answer of false
    // would mean that the code is free.
    CompanyConnection()->executeNative(u"DROP TABLE Rates"_s);
    EXPECT_NE(errorNumber([] { clsItem::RateExist(u"X1"_s); }), 0);
}

} // namespace
} // namespace qb
