/*
 * Tests price update runs at two levels. PriceRules calls the rounding, mark-up, store and
 * percentage functions directly, needing nothing but two entries in the global tax table.
 * PriceRuns builds a company database and a folder of binary Pastel records, runs the updates and
 * their reports, then reads the results back through SQL or by reloading the special-price list.
 * Both fixtures work through process-wide state such as TaxTypes(), CompanyConnection() and
 * PastelPath(), which SetUp fills before a test body starts. Within a PriceRuns test the runs
 * build on each other, so the order of the steps is part of the expected figures.
 */
#include "accounting/ChargeCostUpdate.h"
#include "accounting/CostPriceUpdate.h"
#include "accounting/CustomerPriceUpdate.h"
#include "accounting/PriceMatricesUpdate.h"
#include "accounting/PriceUpdateRules.h"
#include "accounting/SellingPriceUpdate.h"

#include "ledgerlink/RecordBytes.h"
#include "ledgerlink/RecordFixtures.h"
#include "ledgerlink/support/CompanyFolder.h"

#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/LoadLedgerlink.h"
#include "core/clsParameters.h"
#include "core/clsPastelTax.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "ledgerlink/evolution/sdk/EvoCompanySchema.h"
#include "ledgerlink/pastel/CustomerDiscounts.h"
#include "core/AccountingLink.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/BuiltFiles.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using ledgerlink::test::RecordBytes;

// Goes through the stored-text parser so that expected amounts don't pass through a double. The
// result is dereferenced unchecked, so the text has to be a number parseStored accepts.
Currency money(const char* text) { return *Currency::parseStored(QString::fromLatin1(text)); }

// ---- The shared rules -------------------------------------------------------------------------

class PriceRules : public ::testing::Test {
protected:
    // Fills the global tax table by hand, so these tests need no database. Index 1 carries 15 %
    // and index 0 carries 0 %; the price figures below depend on the 15.
    void SetUp() override
    {
        TaxTypes()[1].TaxPercentage = u"15"_s;
        TaxTypes()[0].TaxPercentage = u"0"_s;
    }
    // Builds a charge in memory with tax code 1, hence 15 % tax. The rate is the current inclusive
    // price; it matters where a new price is compared with it, and defaults to 0 elsewhere.
    static PricedCharge charge(const char* cost, const char* markup, const char* rate = "0")
    {
        PricedCharge c;
        c.Code = u"BEER"_s;
        c.CostPrice = money(cost);
        c.Markup = money(markup);
        c.Rate = money(rate);
        c.TaxCode = 1;
        return c;
    }
};

TEST_F(PriceRules, RoundingCentsStepsAndMarkups)
{
    // Halves go away from zero on both sides: 10.125 gives 10.13 and -2.345 gives -2.35. The first
    // call passes a double and the next two pass Currency.
    EXPECT_EQ(PriceCents(10.125), money("10.13"));
    EXPECT_EQ(PriceCents(money("-2.345")), money("-2.35"));
    EXPECT_EQ(PriceCents(money("2.344")), money("2.34"));
    struct Step {
        const char* value;
        const char* step;
        const char* rounded;
    };
    // Rounding goes up to the next multiple of the step, not to the nearest one: 20.01 becomes
    // 20.50. An amount already on a multiple stays put, and a step of 0 switches rounding off.
    for (const Step& s : {Step{"18.98", "0.50", "19.00"}, Step{"20.01", "0.50", "20.50"}, Step{"19.00", "0.50", "19.00"},
                          Step{"17.50", "0.50", "17.50"}, Step{"18.98", "0", "18.98"}}) {
        SCOPED_TRACE(s.value);
        EXPECT_EQ(RoundUpToStep(money(s.value), money(s.step)), money(s.rounded));
    }
    // (16.52 - 11.00) / 11.00 is 50.18 %. A cost of 0 has no meaningful mark-up, so the next line
    // expects 0 rather than a division by zero.
    EXPECT_EQ(MarkupOver(money("16.52"), money("11.00")), money("50.18"));
    EXPECT_EQ(MarkupOver(money("5.00"), Currency()), Currency());
    // 16.50 * 1.15 = 18.975, which rounds to 18.98; the way back is 19.00 / 1.15 = 16.52. Each
    // direction rounds to the cent, so converting there and back need not return the same amount.
    EXPECT_EQ(InclusiveOf(money("16.50"), 1), money("18.98"));
    EXPECT_EQ(ExclusiveOf(money("19.00"), 1), money("16.52"));
    // The list of sets counts from 0 while the set names count from 01, so index 4 is set 05.
    EXPECT_EQ(SellInclColumn(SellingPriceSets().at(4)), u"SellIncl05"_s);
    EXPECT_EQ(SellExclColumn(u"05"_s), u"SellExcl05"_s);
    EXPECT_EQ(SellingPriceSets().size(), 10);
    EXPECT_EQ(SellingPriceSets().last(), u"10"_s);
}

TEST_F(PriceRules, StoreChoiceAndPercentageChecks)
{
    // The second setting counts only when the first is true: with the first false the answer is
    // NoStores even though the second is true.
    EXPECT_EQ(StoreModeOfSettings(false, true), StoreMode::NoStores);
    EXPECT_EQ(StoreModeOfSettings(true, true), StoreMode::SettingsStore);
    EXPECT_EQ(StoreModeOfSettings(true, false), StoreMode::AllStores);
    // CheckStoreChoice also changes its argument. In NoStores mode it replaces whatever store was
    // selected with 001, so callers can rely on SelectedStore afterwards.
    StoreChoice none{StoreMode::NoStores, u"xyz"_s};
    EXPECT_EQ(CheckStoreChoice(none), std::nullopt);
    EXPECT_EQ(none.SelectedStore, u"001"_s);
    // An empty store is an error in the two modes that need one particular store, with a different
    // message for each. AllStores accepts it, since each charge brings its own store.
    StoreChoice settings{StoreMode::SettingsStore, QString()};
    EXPECT_EQ(CheckStoreChoice(settings), NoSettingsStore);
    StoreChoice picked{StoreMode::PickedStore, QString()};
    EXPECT_EQ(CheckStoreChoice(picked), NoPickedStore);
    StoreChoice all{StoreMode::AllStores, QString()};
    EXPECT_EQ(CheckStoreChoice(all), std::nullopt);

    struct Typed {
        const char* text;
        bool acceptable;
    };
    // Acceptable means the text may stand in the entry field while it is being typed. A lone minus
    // sign passes because a negative number starts that way, yet PercentageOfText below gives no
    // value for it.
    for (const Typed& t : {Typed{"-", true}, Typed{"-5", true}, Typed{"12.5", true}, Typed{"-a", false},
                           Typed{"", false}, Typed{"x", false}}) {
        SCOPED_TRACE(t.text);
        EXPECT_EQ(PercentageTextAcceptable(QLatin1String(t.text)), t.acceptable);
    }
    EXPECT_EQ(PercentageOfText(u"-"_s), std::nullopt);
    EXPECT_EQ(PercentageOfText(u"7.5"_s), std::optional<double>(7.5));
}

TEST_F(PriceRules, ChargeCostFiguresByOption)
{
    // One row holds the entries of a run, the charge before it and the four figures expected after
    // it. The amounts are text so that money() can turn them into exact values.
    struct Case {
        const char* name;
        double costPercent, markupEntry;
        bool useDefault, roundCost, roundSelling;
        const char *step, *defaultMarkup;
        const char *cost, *markup;
        const char *newCost, *newMarkup, *newExcl, *newIncl;
    };
    // In "selling rounded" the cost becomes 11.00, 50 % gives 16.50 and tax 18.98, which the step
    // lifts to 19.00. The exclusive price and mark-up are then worked back from 19.00 as 16.52 and
    // 50.18. In "cost rounded first" 10.10 plus 10 % is 11.11, lifted to 11.50 before the mark-up
    // is applied: 17.25 and 19.84. A negative entry or a default of 0 keeps the charge's own 20 %,
    // whereas an entry of 0 or more replaces it.
    const Case cases[] = {
        {"plain", 10, 50, false, false, false, "0", "0", "10.00", "20", "11.00", "50.00", "16.50", "18.98"},
        {"selling rounded", 10, 50, false, false, true, "0.50", "0", "10.00", "20", "11.00", "50.18", "16.52", "19.00"},
        {"step 0 rounds nothing", 10, 50, false, true, true, "0", "0", "10.00", "20", "11.00", "50.00", "16.50", "18.98"},
        {"cost rounded first", 10, 50, false, true, false, "0.50", "0", "10.10", "20", "11.50", "50.00", "17.25", "19.84"},
        {"negative entry keeps the mark-up", 10, -5, false, false, false, "0", "0", "10.00", "20", "11.00", "20.00",
         "13.20", "15.18"},
        {"default of 0 keeps the mark-up", 10, 50, true, false, false, "0", "0", "10.00", "20", "11.00", "20.00",
         "13.20", "15.18"},
        {"default mark-up", 10, 50, true, false, false, "0", "30", "10.00", "20", "11.00", "30.00", "14.30", "16.45"},
        {"cost 0 with rounding", -100, 50, false, false, true, "0.50", "0", "10.00", "20", "0.00", "0.00", "0.00",
         "0.00"},
        {"mark-up of -100", 0, 0, false, false, false, "0", "0", "10.00", "-100", "10.00", "-100.00", "0.00", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChargeCostInputs in;
        in.CostPercent = c.costPercent;
        in.MarkupEntry = c.markupEntry;
        in.UseDefaultMarkup = c.useDefault;
        in.RoundCostPrice = c.roundCost;
        in.RoundSellingPrice = c.roundSelling;
        in.RoundingStep = money(c.step);
        in.DefaultMarkup = money(c.defaultMarkup);
        const ChargeCostFigures f = ChargeCostFiguresOf(charge(c.cost, c.markup), in);
        EXPECT_EQ(f.NewCost, money(c.newCost));
        EXPECT_EQ(f.NewMarkup, money(c.newMarkup));
        EXPECT_EQ(f.NewExclusive, money(c.newExcl));
        EXPECT_EQ(f.NewInclusive, money(c.newIncl));
    }
}

TEST_F(PriceRules, CostPriceFiguresAndTheEvolutionUnitCost)
{
    // comparesCost tells the two packages apart: when true, a charge whose cost is already the new
    // cost is not taken; when false, it is taken regardless.
    struct Case {
        const char* name;
        const char *cost, *markup, *newCost, *step;
        bool comparesCost, taken;
        const char *excl, *incl, *newMarkup;
    };
    // With a step of 0.50, cost 12.00 plus 25 % is 15.00, or 17.25 with tax, lifted to 17.50.
    // Taking the tax off gives 15.22, and (15.22 - 12.00) / 12.00 is the new mark-up of 26.83. A
    // new cost of 0 or a mark-up of -100 makes the selling price 0, and such a charge is not
    // taken.
    const Case cases[] = {
        {"no step", "10.00", "25", "12.00", "0", true, true, "15.00", "17.25", "25.00"},
        {"step 0.50", "10.00", "25", "12.00", "0.50", true, true, "15.22", "17.50", "26.83"},
        {"equal cost on the Pastel path", "12.00", "25", "12.00", "0", true, false, "15.00", "0", "0"},
        {"equal cost on the Evolution path", "12.00", "25", "12.00", "0", false, true, "15.00", "17.25", "25.00"},
        {"new cost 0", "10.00", "25", "0", "0", true, false, "0", "0", "0"},
        {"mark-up -100", "10.00", "-100", "12.00", "0", true, false, "0", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CostPriceFigures f = CostPriceFiguresOf(charge(c.cost, c.markup), money(c.newCost), money(c.step),
                                                      c.comparesCost);
        EXPECT_EQ(f.Taken, c.taken);
        EXPECT_EQ(f.NewExclusive, money(c.excl));
        // The inclusive price and mark-up are compared for taken charges alone. The exclusive
        // price is worked out before that decision: the equal-cost Pastel row still yields 15.00
        // while Taken is false.
        if (c.taken) {
            EXPECT_EQ(f.NewInclusive, money(c.incl));
            EXPECT_EQ(f.NewMarkup, money(c.newMarkup));
        }
    }
    // The purchase cost is divided by the number of sales units it covers: 24 over 12 is 2.00. A
    // cost of 0 is 0 even with a factor of 0; any other cost with a factor of 0 or less has no
    // answer.
    EXPECT_EQ(EvolutionUnitCost(24.0, 12.0), std::optional<Currency>(money("2.00")));
    EXPECT_EQ(EvolutionUnitCost(0.0, 0.0), std::optional<Currency>(Currency()));
    EXPECT_EQ(EvolutionUnitCost(24.0, 0.0), std::nullopt);
    EXPECT_EQ(EvolutionUnitCost(24.0, -1.0), std::nullopt);
}

TEST_F(PriceRules, SellingPriceChangeAndCategoryCodes)
{
    const PricedCharge c = charge("10.00", "0", "11.50");
    // Two things mean no change: an exclusive price of 0, even beside a real inclusive one, and an
    // inclusive price equal to the charge's current rate of 11.50.
    EXPECT_EQ(SellingPriceChangeOf(c, money("23.00"), Currency()), std::nullopt);
    EXPECT_EQ(SellingPriceChangeOf(c, money("11.50"), money("10.00")), std::nullopt);
    // The mark-up comes from the exclusive price over the cost: (20.00 - 10.00) / 10.00 is 100 %.
    // The charge with cost 0 below still gets its new price, with a mark-up of 0.
    const std::optional<SellingPriceChange> change = SellingPriceChangeOf(c, money("23.00"), money("20.00"));
    ASSERT_TRUE(change);
    EXPECT_EQ(change->NewMarkup, money("100.00"));
    EXPECT_EQ(SellingPriceChangeOf(charge("0", "0", "1"), money("23.00"), money("20.00"))->NewMarkup, Currency());

    // Category codes have two forms, 05 as shown and 5 as a key. The flag of CategoryKeyOf chooses
    // between them, and a key in the wrong form would miss the stored rows.
    EXPECT_EQ(ShownCategoryCode(u"5"_s), std::optional<QString>(u"05"_s));
    EXPECT_EQ(ShownCategoryCode(QString()), std::nullopt);
    EXPECT_EQ(ShownCategoryCode(u"x"_s), std::nullopt);
    EXPECT_EQ(CategoryKeyOf(u"05"_s, false), u"5"_s);
    EXPECT_EQ(CategoryKeyOf(u"05"_s, true), u"05"_s);
    // The number in front of the dash is what counts. Category 0 is a real answer, distinct from
    // the empty result given for text that is no number.
    EXPECT_EQ(CategoryOfListText(u"05 - Retail"_s), std::optional<std::int32_t>(5));
    EXPECT_EQ(CategoryOfListText(u"0 - No category"_s), std::optional<std::int32_t>(0));
    EXPECT_EQ(CategoryOfListText(u"xx - Bad"_s), std::nullopt);
    // Even a change of 0 % rounds to the cent, so 10.125 becomes 10.13. With -10 %, 12.34 gives
    // 11.106 and so 11.11.
    EXPECT_EQ(NewSpecialPrice(10.125, 0), money("10.13"));
    EXPECT_EQ(NewSpecialPrice(100.0, 7.5), money("107.50"));
    EXPECT_EQ(NewSpecialPrice(12.34, -10), money("11.11"));
    EXPECT_EQ(NewSpecialPrice(12.34, -100), Currency());
}

// ---- Runs on a company database and a Pastel Partner 8 company ---------------------------------

constexpr std::uint16_t StoreLength = 988;
// Byte length of a special-price record. specialPrice builds its buffer to this size and specials
// hands the same figure to InsertRecords, so the two have to stay in step.
constexpr std::uint16_t DiscountLength = 97;

// Copies the double's bytes unchanged, in the byte order of the machine running the test. memcpy
// avoids reading the value through a pointer of another type, and bytewise writing lets it sit at
// any offset, aligned or not.
void putDouble(RecordBytes& r, std::size_t at, double v)
{
    std::uint8_t b[8];
    std::memcpy(b, &v, 8);
    for (std::size_t i = 0; i < 8; ++i)
        r.byte(at + i, b[i]);
}

// A store record of an item: the last purchase amount and the prices of sets 1 and 5.
std::vector<std::uint8_t> storeRecord(const char* store, const char* item, double lastPurchase, double incl1,
                                      double excl1, double incl5 = 0, double excl5 = 0)
{
    // The text fields are filled with blanks first and the codes laid over them, so a short code
    // ends in blanks instead of the buffer's zero bytes.
    RecordBytes r(StoreLength, 0);
    r.text(0, "   ").text(0, store).text(6, "               ").text(6, item);
    putDouble(r, 44, lastPurchase);
    // Prices lie in two runs of 8-byte doubles, exclusive from 84 and inclusive from 164. Set n is
    // 8 * (n - 1) further on, which puts set 5 at 116 and 196.
    putDouble(r, 84, excl1);
    putDouble(r, 164, incl1);
    putDouble(r, 84 + 8 * 4, excl5);
    putDouble(r, 164 + 8 * 4, incl5);
    return r.bytes();
}

// Builds one customer's special price for one item. The account at 0 and the item at 6 share one
// blanked area that ends where the first number starts, at 21. Prices per break follow one another
// from 45, so the second is at 53; the inclusive price of the first break is at 73.
std::vector<std::uint8_t> specialPrice(const char* account, const char* item, double price, double incl)
{
    RecordBytes r(DiscountLength, 0);
    r.text(0, "                     ").text(0, account).text(6, item);
    putDouble(r, 21, 1);
    putDouble(r, 45, price);
    putDouble(r, 73, incl);
    putDouble(r, 53, 99);   // the second break's price stays as it is
    return r.bytes();
}

// Holds everything a run needs: the loaded library, a fresh database, a user and a version 8
// company folder. The helpers write the input and read back what a run left on disk.
class PriceRuns : public ::testing::Test {
protected:
    // A failed ASSERT here ends SetUp and keeps the test body from running, so no test goes on
    // without its library or table definitions. The library has to be linked into the program
    // folder before LoadLedgerlink is called.
    void SetUp() override
    {
        const QString build = qEnvironmentVariable("QB_PROGRAM_BUILD_FOLDER");
        ASSERT_TRUE(test::linkBuiltFile(QDir(build).filePath(u"libledgerlink.so"_s),
                                QDir(test::programFolder()).filePath(u"libledgerlink.so"_s)));
        ASSERT_TRUE(ledgerlink::LoadLedgerlink());
        ASSERT_TRUE(test::copyFolder(build + u"/DDF"_s, test::programFolder() + u"/DDF"_s));

        // The connection comes first because run() and OpenCompanyRecordset work on the company
        // database. The tax row goes in before clsPastelTax is constructed, so it is there however
        // early that object reads it.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        run(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (1, 'VAT', 15, 1)"_s);
        PastelTax() = std::make_unique<clsPastelTax>();
        run(u"INSERT INTO Users (UserName, Password, Inactive, Active, TagCode, Permission, UsePastel) "
            "VALUES ('Anna', 'x', False, True, '0', '1', True)"_s);
        // The insert doesn't report the number the new user received, so the highest UserId is
        // taken as Anna's. That holds because the database is fresh and nothing else adds users.
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(UserId) AS Id FROM Users"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(rs->value(u"Id"_s).toInt16());
        PervasiveEngineAvailable() = true;
        UsePastelInterface() = true;
        PastelCompanyVersion() = 8;
        PastelFields() = std::make_unique<clsPastelFields>();

        m_folder = test::scratchFolder() + u"/company"_s;
        ledgerlink::test::CompanyFolder company(m_folder, 8);
        PastelPath() = m_folder;
        // Kept for the whole test so that stores and specials can ask it for the path of a data
        // file in the same folder PastelPath() points to.
        m_company = std::make_unique<ledgerlink::test::CompanyFolder>(company);
    }
    // Clears the global tax and field objects and the document opener, so the next test starts
    // with its own.
    void TearDown() override
    {
        PastelTax().reset();
        PastelFields().reset();
        setDocumentOpener(nullptr);
    }

    // Adds the records to the store file of the test company. Records are addressed by store and
    // item, so a test gives one per pair.
    void stores(const std::vector<std::vector<std::uint8_t>>& records)
    {
        ledgerlink::test::InsertRecords(m_company->file(u"accstkst.dat"_s), StoreLength, records);
    }
    void specials(const std::vector<std::vector<std::uint8_t>>& records)
    {
        ledgerlink::test::InsertRecords(m_company->file(u"accdisc.dat"_s), DiscountLength, records);
    }
    static void run(const QString& sql) { ExecuteCompanySql(sql); }
    // A charge: its package code, store, cost, mark-up and price; a counter (bar) charge unless hire.
    static void charge(const char* code, const char* pastelCode, const char* store, const char* cost,
                       const char* markup, const char* rate, bool hire = false, bool counter = true,
                       bool blocked = false, int category = 0)
    {
        // The amounts go into the SQL unquoted and must be plain numbers. The first arg call fills
        // %1 to %6, the second %7 to %9 and the last %10, since each takes the lowest markers
        // still open. The description ends in <b> on purpose: a report has to escape it, which the
        // selling price test checks.
        run(u"INSERT INTO Rates (Code, Description, PastelCode, MultiStoreCode, CostPrice, Markup, Rate, TaxCode, "
            "Item, BarItem, Blocked, InventoryCategoryCode) VALUES ('%1', '%1 <b>', '%2', '%3', %4, %5, %6, 1, %7, %8, "
            "%9, %10)"_s.arg(QLatin1String(code), QLatin1String(pastelCode), QLatin1String(store), QLatin1String(cost),
                             QLatin1String(markup), QLatin1String(rate))
                .arg(hire ? u"True"_s : u"False"_s, counter ? u"True"_s : u"False"_s, blocked ? u"True"_s : u"False"_s)
                .arg(category));
    }
    // Reads the charge afresh from the database as cost|mark-up|rate, with trailing zeros dropped:
    // 34.50 shows as 34.5.
    static QString figures(const char* code)
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT CostPrice, Markup, Rate FROM Rates WHERE Code = ?"_s,
                                 {Variant(QString::fromLatin1(code))}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->value(u"CostPrice"_s).toCurrency().toString() + u'|' + rs->value(u"Markup"_s).toCurrency().toString() +
               u'|' + rs->value(u"Rate"_s).toCurrency().toString();
    }
    // The first cells of each body row (the code cells), in order.
    static QStringList rowCodes(const QStringList& lines)
    {
        // A body row is recognised by a <tr> line followed by a cell written in exactly this
        // spacing, so a change to the report's HTML text can empty the result. The code is what
        // stands between the second > and the next <.
        QStringList codes;
        for (int i = 0; i + 1 < lines.size(); ++i)
            if (lines[i] == u"<tr>"_s && lines[i + 1].startsWith(u"<td align = 'left'><font size = 2>"_s))
                codes << lines[i + 1].section(u'>', 2).section(u'<', 0, 0);
        return codes;
    }

    // The first-break prices of the special prices, in key order, to the cent.
    std::vector<double> firstBreakPrices() const
    {
        // Loads the list from the data folder on every call, so it shows what was written to file
        // and not what a run still holds in memory. Rounding to the cent lets the tests compare
        // doubles for equality.
        ledgerlink::lib::CustomerDiscounts list;
        list.SetDataPath(m_folder);
        list.Load(QString());
        std::vector<double> prices;
        for (std::int32_t i = 0; i < list.Count(); ++i)
            prices.push_back(std::round(list.Item(i)->Price(0) * 100) / 100);
        return prices;
    }

    QString m_folder;
    std::unique_ptr<ledgerlink::test::CompanyFolder> m_company;
};

TEST_F(PriceRuns, SellingPricesFromTheChosenSetAndStore)
{
    // ZERO has an inclusive price in set 01 but an exclusive one of 0. SAME has set 01 prices
    // alone, so the set 05 run passes it over for having no price, and the set 01 run because its
    // price is already 11.50.
    stores({storeRecord("001", "COLA", 0, 23.00, 20.00, 34.50, 30.00), storeRecord("001", "ZERO", 0, 9.00, 0),
            storeRecord("002", "COLA", 0, 46.00, 40.00), storeRecord("001", "SAME", 0, 11.50, 10.00)});
    charge("COLA1", "COLA", "001", "10", "0", "11.50");
    charge("COLA2", "COLA", "002", "0", "0", "11.50");
    charge("COLAH", "COLA", "001", "10", "0", "11.50", true);          // a hire item
    charge("COLAX", "COLA", "001", "10", "0", "11.50", false, false);  // no counter flag
    charge("ZERO", "ZERO", "001", "5", "0", "5.75");
    charge("SAME", "SAME", "001", "5", "7", "11.50");

    // Set 05, no stores: every counter charge of the item takes store 001's price.
    SellingPriceInputs in{{StoreMode::NoStores, u"001"_s}, u"05"_s};
    const QStringList report = SellingPriceReportLines(in);
    EXPECT_EQ(rowCodes(report), (QStringList{u"COLA1"_s, u"COLA2"_s}));
    EXPECT_TRUE(report.contains(u"<td align = 'left'><font size = 2>COLA1 &lt;b&gt;</font></td>"_s));
    const PriceRunResult result = RunSellingPriceUpdate(in);
    EXPECT_EQ(result.Written, 2);
    EXPECT_TRUE(result.Skipped.empty());
    // COLA1 costs 10 and now sells at 30.00 exclusive, a mark-up of 200. COLA2 belongs to store
    // 002 but gets the same 34.50, as NoStores ignores a charge's own store; its cost of 0 leaves
    // the mark-up at 0.
    EXPECT_EQ(figures("COLA1"), u"10|200|34.5"_s);
    EXPECT_EQ(figures("COLA2"), u"0|0|34.5"_s);
    for (const char* untouched : {"COLAH", "COLAX"})
        EXPECT_EQ(figures(untouched), u"10|0|11.5"_s) << untouched;
    EXPECT_EQ(figures("ZERO"), u"5|0|5.75"_s);
    EXPECT_EQ(figures("SAME"), u"5|7|11.5"_s);
    // A second run changes nothing and its report lists nothing.
    EXPECT_EQ(RunSellingPriceUpdate(in).Written, 0);
    EXPECT_TRUE(rowCodes(SellingPriceReportLines(in)).isEmpty());

    // All stores, set 01: each charge from its own store's record.
    SellingPriceInputs all{{StoreMode::AllStores, QString()}, u"01"_s};
    EXPECT_EQ(RunSellingPriceUpdate(all).Written, 2);
    EXPECT_EQ(figures("COLA1"), u"10|100|23"_s);
    EXPECT_EQ(figures("COLA2"), u"0|0|46"_s);
    // One picked store: only that store's charges.
    run(u"UPDATE Rates SET Rate = 1"_s);
    // The rates were set to 1 first because both charges already carried their set 01 prices and a
    // run would have found nothing to write. COLA1 staying at 1 shows that store 001 was left out.
    SellingPriceInputs picked{{StoreMode::PickedStore, u"002"_s}, u"01"_s};
    EXPECT_EQ(RunSellingPriceUpdate(picked).Written, 1);
    EXPECT_EQ(figures("COLA1"), u"10|100|1"_s);
    EXPECT_EQ(figures("COLA2"), u"0|0|46"_s);
}

TEST_F(PriceRuns, CostPricesByStoreModeWithTheirReport)
{
    // The four costs of COLA and SAME differ by store, so a figure tells which record it came
    // from. The 30.00 under a blank store must not turn up on any charge, not even on the one
    // without a store.
    stores({storeRecord("001", "COLA", 12.00, 0, 0), storeRecord("002", "COLA", 20.00, 0, 0),
            storeRecord("   ", "COLA", 30.00, 0, 0), storeRecord("001", "SAME", 10.00, 0, 0)});
    charge("COLA1", "COLA", "001", "10", "25", "14.95", false, true, true);   // blocked: taken all the same
    charge("COLA2", "COLA", "002", "10", "25", "14.95");
    charge("NOSTORE", "COLA", "", "10", "25", "14.95");
    charge("SAME", "SAME", "001", "10", "25", "14.95");

    // NoStores takes store 001's cost for all charges, so COLA2 and NOSTORE are listed at 12.00
    // too. SAME already costs 10.00 and is left out.
    CostPriceInputs in;
    in.Store = {StoreMode::NoStores, u"001"_s};
    in.RoundingStep = money("0.50");
    const QStringList report = CostPriceReportLines(in);
    EXPECT_EQ(rowCodes(report), (QStringList{u"COLA1"_s, u"COLA2"_s, u"NOSTORE"_s}));
    // The row of 14.95: last cost, new cost, mark-up, new mark-up, SEL excl, NEW SEL, TAX, NEW TAX, SEL incl, NEW SEL i.
    const int row = static_cast<int>(report.indexOf(u"<td align = 'left'><font size = 2>COLA1</font></td>"_s));
    ASSERT_GT(row, 0);
    QStringList amounts;
    for (int i = row + 4; i < row + 14; ++i)
        amounts << report[i].section(u'>', 2).section(u'<', 0, 0);
    EXPECT_EQ(amounts, (QStringList{u"10.00"_s, u"12.00"_s, u"25.00"_s, u"26.83"_s, u"13.00"_s, u"15.22"_s, u"1.95"_s,
                                    u"2.28"_s, u"14.95"_s, u"17.50"_s}));
    EXPECT_EQ(report[row + 3], u"<td align ='left'><font size =  2>001</font></td>"_s);

    // Neither box ticked: the cost alone.
    EXPECT_EQ(UpdateCostPrices(in).Written, 3);
    EXPECT_EQ(figures("COLA1"), u"12|25|14.95"_s);
    EXPECT_EQ(figures("SAME"), u"10|25|14.95"_s);

    // All stores, both boxes: each charge from its own store; a charge without a store never.
    run(u"UPDATE Rates SET CostPrice = 10"_s);
    // Putting the costs back to 10 makes the charges differ from their records again. With the
    // step cleared, COLA1 goes from 12 to 15.00 and 17.25, COLA2 from 20 to 25.00 and 28.75, and
    // the mark-up stays at 25.
    in.Store = {StoreMode::AllStores, QString()};
    in.UpdateSellingPrice = true;
    in.UpdateMarkup = true;
    in.RoundingStep = Currency();
    EXPECT_EQ(rowCodes(CostPriceReportLines(in)), (QStringList{u"COLA1"_s, u"COLA2"_s}));
    EXPECT_EQ(UpdateCostPrices(in).Written, 2);
    EXPECT_EQ(figures("COLA1"), u"12|25|17.25"_s);
    EXPECT_EQ(figures("COLA2"), u"20|25|28.75"_s);
    EXPECT_EQ(figures("NOSTORE"), u"10|25|14.95"_s);
}

TEST_F(PriceRuns, AnInputEditedDuringARunChangesNothingOfThatRun)
{
    stores({storeRecord("001", "COLA", 12.00, 23.00, 20.00), storeRecord("001", "TEA", 12.00, 23.00, 20.00)});
    charge("COLA", "COLA", "001", "10", "25", "14.95");
    charge("TEA", "TEA", "001", "10", "25", "14.95");
    CostPriceInputs cost;
    cost.Store = {StoreMode::NoStores, u"001"_s};
    // The user ticks "Update Selling Price" and picks another store while the first record runs.
    const PriceRunResult result = UpdateCostPrices(cost, [&cost](std::int32_t count) {
        if (count == -1) {
            cost.UpdateSellingPrice = true;
            cost.Store.SelectedStore = u"002"_s;
        }
    });
    EXPECT_EQ(result.Written, 2);
    EXPECT_EQ(figures("COLA"), u"12|25|14.95"_s);
    EXPECT_EQ(figures("TEA"), u"12|25|14.95"_s);

    SellingPriceInputs selling{{StoreMode::NoStores, u"001"_s}, u"01"_s};
    // These records have no set 05 prices, so a run that picked up the edited set would pass
    // charges over and write fewer than 2. TEA costs 12 after the cost run, hence a mark-up of (20
    // - 12) / 12, or 66.67.
    EXPECT_EQ(RunSellingPriceUpdate(selling, [&selling](std::int32_t) { selling.PriceSet = u"05"_s; }).Written, 2);
    EXPECT_EQ(figures("TEA"), u"12|66.67|23"_s);
}

TEST_F(PriceRuns, ChargesChangedMeanwhileOrWithAnUnknownTaxCodeAreSkippedAndListed)
{
    charge("A", "A", "", "10", "50", "1");
    charge("B", "B", "", "10", "50", "1");
    charge("T", "T", "", "10", "50", "1");
    // charge() gives every row tax code 1, so the code outside the tax table has to be set
    // afterwards.
    run(u"UPDATE Rates SET TaxCode = 120 WHERE Code = 'T'"_s);
    ChargeCostInputs in;
    in.CostPercent = 10;
    // This selection is a snapshot. Its old figures are what WriteChargeIfUnchanged compares with
    // the database before writing.
    const std::vector<PricedCharge> read = ChargeCostSelection(in);
    ASSERT_EQ(read.size(), 3U);
    // Another workstation changes B after the run read it.
    run(u"UPDATE Rates SET CostPrice = 99 WHERE Code = 'B'"_s);
    // The three new amounts are in the order rate, mark-up, cost, the reverse of what figures()
    // prints: 1, 2, 3 comes back as 3|2|1. For B the cost no longer matches the snapshot, so
    // nothing is written and the other workstation's 99 survives.
    EXPECT_TRUE(WriteChargeIfUnchanged(read[0], {money("1"), money("2"), money("3")}));
    EXPECT_FALSE(WriteChargeIfUnchanged(read[1], {money("1"), money("2"), money("3")}));
    EXPECT_EQ(figures("A"), u"3|2|1"_s);
    EXPECT_EQ(figures("B"), u"99|50|1"_s);

    // UpdateCharges reads the charges anew, so B with its cost of 99 is written now along with A.
    // T is skipped whole: not even its cost changes, and the result names it with the reason.
    const PriceRunResult result = UpdateCharges(in);
    EXPECT_EQ(result.Written, 2);
    ASSERT_EQ(result.Skipped.size(), 1U);
    EXPECT_EQ(result.Skipped[0].Code, u"T"_s);
    EXPECT_EQ(result.Skipped[0].Reason, TaxCodeOutsideTable);
    EXPECT_EQ(figures("T"), u"10|50|1"_s);
    EXPECT_TRUE(SkippedChargesText(result.Skipped).contains(u"T: its tax code is not in the tax table"_s));
}

TEST_F(PriceRuns, ChargeCostRunsTwiceAndByCategory)
{
    charge("BAR", "", "", "10", "0", "1", false, true, false, 3);
    charge("NONE", "", "", "10", "0", "1", false, true, false, 0);
    charge("HIRE", "", "", "10", "0", "1", true, true, false, 3);
    ChargeCostInputs in;
    in.CostPercent = 10;
    // Without a category the run covers both counter charges and leaves the hire item out. A
    // second run starts from the costs the first one wrote, so the percentage compounds: 10 to 11
    // to 12.10, and 12.10 with tax is 13.92.
    EXPECT_EQ(UpdateCharges(in).Written, 2);
    EXPECT_EQ(UpdateCharges(in).Written, 2);
    EXPECT_EQ(figures("BAR"), u"12.1|0|13.92"_s);
    EXPECT_EQ(figures("HIRE"), u"10|0|1"_s);
    // Category 0 is a choice of its own, not the same as leaving the category unset: it narrows
    // the report to NONE and drops BAR of category 3.
    in.Category = 0;
    in.ShowFullReport = false;
    const QStringList report = ChargeCostReportLines(in);
    EXPECT_EQ(rowCodes(report), QStringList{u"NONE"_s});
    EXPECT_TRUE(report.contains(u"<td align = 'right'><font size = 2>10.00</font></td>"_s));
}

TEST_F(PriceRuns, PriceMatricesOfACategoryWrittenOnceAndCleared)
{
    // HALF has an exclusive price but an inclusive one of 0. It also starts with a stored row of 1
    // and 2, so the test can tell an untouched row from a rewritten one. OFF is blocked and must
    // get no row.
    stores({storeRecord("001", "COLA", 0, 23.00, 20.00), storeRecord("002", "COLA", 0, 46.00, 40.00),
            storeRecord("001", "HALF", 0, 0, 5.00)});
    charge("COLA1", "COLA", "001", "10", "0", "11.50");
    charge("COLA2", "COLA", "002", "10", "0", "11.50");
    charge("HALF", "HALF", "001", "10", "0", "11.50");
    charge("OFF", "COLA", "001", "10", "0", "11.50", false, true, true);
    run(u"INSERT INTO CustomerCategoryRatePrices (CustomerCategory, RateCode, ExclUnitPrice, InclUnitPrice) "
        "VALUES ('5', 'HALF', 1, 2)"_s);

    // The key is 5 and not 05, matching the form in which the row above was stored.
    PriceMatricesInputs in{CategoryKeyOf(u"05"_s, false), {StoreMode::AllStores, QString()}, u"01"_s};
    // The report lists an inclusive price of 0 that the update passes over.
    EXPECT_EQ(rowCodes(PriceMatricesReportLines(in)), (QStringList{u"COLA1"_s, u"HALF"_s, u"COLA2"_s}));
    // Run twice on purpose: the second run must replace the rows of the first, leaving one per
    // category and charge instead of duplicates.
    UpdatePriceMatrices(in);
    UpdatePriceMatrices(in);
    // Reads the table afresh at each call, one text per row as category/code/exclusive/inclusive.
    // Ordering by code keeps the comparison independent of the order of writing.
    const auto rows = [] {
        QStringList out;
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT CustomerCategory, RateCode, ExclUnitPrice, InclUnitPrice FROM CustomerCategoryRatePrices "
            "ORDER BY RateCode"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            out << rs->value(u"CustomerCategory"_s).toString() + u'/' + rs->value(u"RateCode"_s).toString() + u'/' +
                       rs->value(u"ExclUnitPrice"_s).toCurrency().toString() + u'/' +
                       rs->value(u"InclUnitPrice"_s).toCurrency().toString();
        return out;
    };
    // Store 002's charge never takes store 001's price; the blocked charge has no row.
    EXPECT_EQ(rows(), (QStringList{u"5/COLA1/20/23"_s, u"5/COLA2/40/46"_s, u"5/HALF/1/2"_s}));
    // Clearing takes out all rows of the category, including HALF's, which no update had written.
    ClearPriceMatrices(u"5"_s);
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(PriceRuns, SpecialPricesByScopeAndItem)
{
    // In key order these are C1 COLA, C1 TEA, C2 COLA and C~3 COLA; the lists of four prices below
    // follow that order. The customers are inserted the other way round, yet the report lists C1
    // first.
    specials({specialPrice("C1", "COLA", 10.125, 11.64), specialPrice("C1", "TEA", 20, 23),
              specialPrice("C2", "COLA", 30, 34.5), specialPrice("C~3", "COLA", 40, 46)});
    run(u"INSERT INTO CustomerMaster (Number, Description, Category) VALUES ('C2', 'Two', 0)"_s);
    run(u"INSERT INTO CustomerMaster (Number, Description, Category) VALUES ('C1', 'One', 4)"_s);
    CustomerPriceInputs in;
    in.DataPath = m_folder;
    in.Percentage = 0;
    // 0 % rounds to the cent; "~" accounts never taken.
    const QStringList report = ReportAllCustomerPrices(in);
    EXPECT_EQ(rowCodes(report), (QStringList{u"C1"_s, u"C1"_s, u"C2"_s}));
    // The count is of prices handled, not of prices that differ: 20 and 30 stay the same at 0 %
    // and still count.
    EXPECT_EQ(UpdateAllCustomerPrices(in), 3);
    EXPECT_EQ(firstBreakPrices(), (std::vector<double>{10.13, 20, 30, 40}));

    // -100 % for the "No category" customers, one item only.
    in.Percentage = -100;
    in.Category = 0;
    in.ItemCode = u"COLA"_s;
    EXPECT_EQ(UpdateCategoryCustomerPrices(in), 1);
    EXPECT_EQ(firstBreakPrices(), (std::vector<double>{10.13, 20, 0, 40}));
    // A category without customers changes nothing.
    in.Category = 9;
    EXPECT_EQ(UpdateCategoryCustomerPrices(in), 0);
    // One customer, 10 %.
    in.Percentage = 10;
    in.ItemCode.reset();
    in.CustomerCode = u"C1"_s;
    EXPECT_EQ(UpdateSingleCustomerPrices(in), 2);
    EXPECT_EQ(firstBreakPrices(), (std::vector<double>{11.14, 22, 0, 40}));
    // The second break and the inclusive price are written back as they were.
    ledgerlink::lib::CustomerDiscounts list;
    list.SetDataPath(m_folder);
    list.Load(QString());
    // Item(2) is C2's COLA. Its first-break price went to 0 while the inclusive price and the
    // second break kept their values, so an update rewrites the whole record but alters one
    // figure.
    EXPECT_DOUBLE_EQ(list.Item(2)->InclPrice(0), 34.5);
    EXPECT_DOUBLE_EQ(list.Item(2)->Price(1), 99);

    // Without a special-price file the list is empty: nothing changes, nothing fails.
    in.DataPath = test::scratchFolder() + u"/nowhere"_s;
    EXPECT_EQ(UpdateAllCustomerPrices(in), 0);
    EXPECT_TRUE(rowCodes(ReportAllCustomerPrices(in)).isEmpty());
}

// The Evolution path on the stand-in Evolution company: one Inventory per charge, its last
// purchase cost per sales unit, every charge written whatever its cost, blocked ones when asked.
TEST_F(PriceRuns, CostPricesFromTheEvolutionItems)
{
    // The Evolution switch is held both in the registry and in EvolutionInterface(). Both are set
    // here and put back at the end, because other tests in the same process expect the Pastel
    // path.
    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"1"_s);
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoVer"_s, u"7"_s);
    EvolutionInterface() = true;
    const QString evo = test::scratchFolder() + u"/evo"_s;
    QDir().mkpath(evo);
    const db::ConnectionPtr company = ledgerlink::lib::evo::CreateEvoCompanyDatabase(evo, u"Rentals"_s, u"pw"_s);
    ledgerlink::lib::evo::CreateEvoCommonDatabase(evo, u"EvoCommon"_s, u"pw"_s);
    const std::unique_ptr<ledgerlink::PastelEvolutionConnector> connector = ledgerlink::NewPastelEvolutionConnector();
    connector->EvoCommonConnString = connector->CompanyConnString = u"Server=%1; User Id=sa; Password=pw; "_s.arg(evo);
    connector->EvoCommonDBName = u"EvoCommon"_s;
    connector->CompanyDBName = u"Rentals"_s;
    ASSERT_EQ(connector->ConnectPastelEvolution(), QString());
    for (const auto& [id, code] : {std::pair{1, "EACH"}, std::pair{3, "BOX"}})
        company->execute(u"INSERT INTO _etblUnits (idUnits, cUnitCode) VALUES (%1, '%2')"_s.arg(id).arg(QLatin1String(code)));
    // One BOX, unit 3, holds 12 EACH, unit 1. BEER is bought by the box and sold singly, so its 24
    // per box becomes 2.00 per sales unit. ODD is sold in unit 9, which has no conversion row.
    company->execute(u"INSERT INTO _etblUnitConversion (idUnitConversion, iUnitAID, fUnitAQty, iUnitBID, fUnitBQty) "
                     "VALUES (1, 3, 1, 1, 12)"_s);
    company->execute(u"INSERT INTO StkItem (StockLink, Code, Description_1, ItemActive, ServiceItem, bUOMItem, WhseItem, "
                     "iUOMStockingUnitID, iUOMDefSellUnitID, iUOMDefPurchaseUnitID, LastGRVCost) VALUES (1, 'BEER', "
                     "'Beer', -1, 0, -1, 0, 3, 1, 3, 24)"_s);
    company->execute(u"INSERT INTO StkItem (StockLink, Code, Description_1, ItemActive, ServiceItem, bUOMItem, WhseItem, "
                     "LastGRVCost) VALUES (2, 'WINE', 'Wine', -1, 0, 0, 0, 12)"_s);
    company->execute(u"INSERT INTO StkItem (StockLink, Code, Description_1, ItemActive, ServiceItem, bUOMItem, WhseItem, "
                     "iUOMStockingUnitID, iUOMDefSellUnitID, iUOMDefPurchaseUnitID, LastGRVCost) VALUES (3, 'ODD', "
                     "'Odd', -1, 0, -1, 0, 3, 9, 3, 24)"_s);
    charge("BEER", "BEER", "", "1", "25", "1");
    charge("WINE", "WINE", "", "12", "25", "1");                           // equal cost: written all the same
    charge("OLD", "WINE", "", "5", "25", "1", false, true, true);          // blocked
    charge("ODD", "ODD", "", "5", "25", "1");                              // no conversion to its sales unit
    charge("GONE", "NOSUCH", "", "5", "25", "1");                          // unknown to the package

    CostPriceInputs in;
    in.Evolution = true;
    in.UpdateSellingPrice = true;
    // BEER at 2.00 plus 25 % is 2.50, and 2.88 with tax. WINE has no units of measure, so its 12
    // is used as it stands.
    PriceRunResult result = UpdateCostPrices(in);
    EXPECT_EQ(figures("BEER"), u"2|25|2.88"_s);
    EXPECT_EQ(figures("WINE"), u"12|25|17.25"_s);
    EXPECT_EQ(figures("OLD"), u"5|25|1"_s);
    EXPECT_EQ(figures("GONE"), u"5|25|1"_s);
    // BEER and WINE were written. ODD is reported as skipped for want of a factor, while GONE,
    // whose code matches no item, is passed over without an entry.
    EXPECT_EQ(result.Written, 2);
    ASSERT_EQ(result.Skipped.size(), 1U);
    EXPECT_EQ(result.Skipped[0].Code, u"ODD"_s);
    EXPECT_EQ(result.Skipped[0].Reason, NoConversionFactor);
    // OLD draws on the WINE item too, so once blocked charges are included it moves from 5 to 12
    // and its price to 17.25. ODD and GONE stay out of the report.
    in.IncludeBlocked = true;
    EXPECT_EQ(rowCodes(CostPriceReportLines(in)), (QStringList{u"BEER"_s, u"WINE"_s, u"OLD"_s}));
    result = UpdateCostPrices(in);
    EXPECT_EQ(figures("OLD"), u"12|25|17.25"_s);
    EvolutionInterface() = false;
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"0"_s);
}

} // namespace
} // namespace qb
