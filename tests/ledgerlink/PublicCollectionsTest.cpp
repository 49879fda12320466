/*
 * Loads the package's lists of currencies, users, stock items and customer categories from small
 * record files or a Xero store, and checks their order, lookups and errors. Each list test sets
 * the registry link first, writes its records, points the list at the folder or the Xero context
 * and only then loads. The registry is shared by the whole process, so a test must not rely on
 * what the one before it left. Two further tests cover the branch filter's SQL text and the
 * creation of objects through the built shared library.
 */
#include "RecordBytes.h"
#include "RecordFixtures.h"
#include "xero/XeroStoreFixture.h"

#include "ledgerlink/LedgerAccounts.h"
#include "ledgerlink/PackageCollections.h"
#include "ledgerlink/PackageDefaults.h"
#include "ledgerlink/pastel/records/clsByteArrayBuilder.h"

#include "core/LoadLedgerlink.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"
#include "support/BuiltFiles.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

// Rewrites all three values, so a link chosen by an earlier test cannot remain half in force. With
// "0" for both arguments the lists read Pastel files, and "1" as the second turns them to Xero;
// EvoVer stays at 7 either way.
void linkTo(const char* evoInt, const char* xeroInt)
{
    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, QLatin1String(evoInt));
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoVer"_s, u"7"_s);
    SetRegistryValue(HKEY_CURRENT_USER, key, u"XeroInt"_s, QLatin1String(xeroInt));
}

// A version 6 company whose file holds the records.
QString companyWith(const QString& name, const QString& file, std::uint16_t length, const std::vector<RecordBytes>& records)
{
    // The name gives each test its own folder. The local CompanyFolder ends with this function,
    // while the files it made are still needed by the caller, which loads from the returned path.
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder company(folder, 6);
    std::vector<std::vector<std::uint8_t>> rows;
    for (const RecordBytes& r : records)
        rows.push_back(r.bytes());
    InsertRecords(company.file(file), length, rows);
    return folder;
}

TEST(PackageLists, BranchClausesAndRequestSizes)
{
    using F = lib::EnumEvoBranchFilter;
    const QString c = u"StkItem_iBranchID"_s;
    EXPECT_EQ(lib::BranchClause(c, F::AllBranches, 4), QString());
    EXPECT_EQ(lib::BranchClause(c, F::BranchOnly, 0), QString()) << "branch 0 loads every item";
    EXPECT_EQ(lib::BranchClause(c, F::BranchOnly, 4), u" WHERE StkItem_iBranchID = 4"_s);
    EXPECT_EQ(lib::BranchClause(c, F::GlobalOnly, 4), u" WHERE StkItem_iBranchID IS NULL OR StkItem_iBranchID = 0"_s);
    EXPECT_EQ(lib::BranchClause(c, F::GlobalAndBranchOnly, 4),
              u" WHERE StkItem_iBranchID IS NULL OR StkItem_iBranchID = 0 OR StkItem_iBranchID = 4"_s);
    EXPECT_EQ(lib::BranchClause(c, F::GlobalAndBranchOnly, 0),
              u" WHERE StkItem_iBranchID IS NULL OR StkItem_iBranchID = 0"_s);
    // By the sum shown in the items test, where a record of 236 bytes takes 242: 63998 / (600 + 6)
    // is 105.6, rounded down to 105.
    EXPECT_EQ(lib::RecordsPerRequest(600), 105);
}

TEST(PackageLists, CurrenciesWithADescriptionOnly)
{
    // An unloaded list answers null for position 1, whereas the loaded list below raises an error
    // for a position past its end.
    linkTo("0", "0");
    lib::Currencies empty;
    EXPECT_EQ(empty.GetCurrencyItemByIndex(1), nullptr);

    RecordBytes euro(253, ' ');
    euro.int16(0, 3).text(2, "Euro").byte(252, 0);
    // Has a number, 4, but only spaces where the description belongs, so it tests that the
    // description alone decides whether a row is kept.
    RecordBytes blank(253, ' ');
    blank.int16(0, 4);
    RecordBytes dollar(253, ' ');
    dollar.int16(0, 5).text(2, "Dollar").byte(252, 1);
    lib::Currencies currencies;
    currencies.SetDataPath(companyWith(u"cur"_s, u"accfcurr.dat"_s, 253, {euro, blank, dollar}));
    currencies.LoadAllCurrencies();
    currencies.LoadAllCurrencies();
    ASSERT_EQ(currencies.Count(), 2) << "the blank one left out; a second load starts afresh";
    EXPECT_EQ(currencies.GetCurrencyItemByIndex(2)->CurrDesc(), u"Dollar"_s);
    // Text is looked up as the currency's number and not as a position: "3" finds Euro, which
    // stands at position 1, and the skipped number 4 gives null.
    EXPECT_EQ(currencies.Item(Variant(u"3"_s))->CurrDesc(), u"Euro"_s);
    EXPECT_EQ(currencies.Item(Variant(u"4"_s)), nullptr);
    EXPECT_EQ(errorOf([&] { currencies.GetCurrencyItemByIndex(3); }), err::SubscriptOutOfRange);
}

// The numbers run from 10 to 129, so the kept hundred are 10 to 109 and position p must hold 9 +
// p. The file is written in shuffled order, which means the order of reading cannot give the right
// answer by itself; the fixed seed repeats the same shuffle on each run.
TEST(PackageLists, UsersKeepTheHundredLowestNumbersInOrder)
{
    linkTo("0", "0");
    std::vector<int> numbers(120);
    std::iota(numbers.begin(), numbers.end(), 10);
    std::shuffle(numbers.begin(), numbers.end(), std::mt19937(7));
    std::vector<RecordBytes> users;
    for (const int n : numbers) {
        RecordBytes r(706, ' ');
        // The number is a single byte at offset 8, so the test's highest, 129, still fits. The
        // description is 200 - n, which falls as the number rises: user 109 reads "91", and a sort
        // by description would show.
        r.byte(8, static_cast<std::uint8_t>(n)).text(9, QByteArray::number(200 - n).constData());
        users.push_back(r);
    }
    lib::AccountUsers list;
    list.SetDataPath(companyWith(u"users"_s, u"accuser.dat"_s, 706, users));
    list.LoadAllAccUsers();
    ASSERT_EQ(list.Count(), 100);
    for (std::int32_t p = 1; p <= 100; ++p)
        ASSERT_EQ(list.Item(Variant(p))->ID(), 9 + p) << p;
    EXPECT_EQ(list.FindId(u"109"_s)->Description(), u"91"_s);
    EXPECT_EQ(list.FindId(u"110"_s), nullptr);
}

TEST(PackageLists, PastelItemsLoadAlikeTwiceAndSortBothWays)
{
    linkTo("0", "0");
    std::vector<RecordBytes> items;
    for (const char* code : {"b", "A", "c"}) {
        RecordBytes r(236, ' ');
        r.text(3, code);
        items.push_back(r);
    }
    lib::InventoryColl list;
    list.SetDataPath(companyWith(u"items"_s, u"accprd.dat"_s, 236, items));
    std::vector<std::vector<std::uint8_t>> requests;
    // Keeps the first 16 bytes of each extended read, enough for the request's header and its one
    // field.
    lib::setRecordManagerObserver([&requests](const lib::RecordManagerCall& c) {
        if (c.operation == lib::btr::GetNextExtended)
            requests.push_back(std::vector<std::uint8_t>(c.data.begin(), c.data.begin() + 16));
    });
    list.LoadAllInventoryItems();
    // Removed before the second load, so only the first is recorded, and before the local vector
    // that the observer refers to goes out of scope.
    lib::setRecordManagerObserver({});
    // Length 16, "UC", no rejects or terms, 264 records (63998 / 242), one field: the whole record.
    ASSERT_FALSE(requests.empty());
    // Numbers are stored low byte first: 8, 1 is 8 + 1 * 256 = 264 records, and 236, 0 is the
    // length of the field, which starts at offset 0.
    EXPECT_EQ(requests.front(), (std::vector<std::uint8_t>{16, 0, 'U', 'C', 0, 0, 0, 0, 8, 1, 1, 0, 236, 0, 0, 0}));
    list.LoadAllInventoryItems();
    ASSERT_EQ(list.Count(), 3);
    const auto codes = [&list] {
        QStringList out;
        for (const auto& i : list.NewEnum())
            out << i->Code();
        return out.join(u',');
    };
    // True sorts downwards and false upwards. The file order b, A, c matches neither result, so a
    // sort that did nothing would fail both checks.
    list.Sort(true);
    EXPECT_EQ(codes(), u"c,b,A"_s);
    list.Sort(false);
    EXPECT_EQ(codes(), u"A,b,c"_s);
    EXPECT_EQ(list.FindId(u"B"_s)->Code(), u"b"_s) << "keys without regard to case";
    EXPECT_EQ(list.Item(Variant(u"z"_s)), nullptr);
}

TEST(PackageLists, CategoriesFailOnAnAbsentItem)
{
    linkTo("0", "0");
    RecordBytes trade(32, ' ');
    trade.int16(0, 2).text(2, "Trade");
    lib::CustomerCategories list;
    list.SetDataPath(companyWith(u"cats"_s, u"accdcat.dat"_s, 32, {trade}));
    list.LoadAllCategories();
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(Variant(u"2"_s))->Description(), u"Trade"_s);
    // The two lookups treat a missing number differently: FindId answers null, while Item raises
    // an error. Item's error also depends on the argument's type, since text "7" is an unknown key
    // but the integer 2 is a position past the only entry.
    EXPECT_EQ(list.FindId(u"7"_s), nullptr);
    EXPECT_EQ(errorOf([&] { list.Item(Variant(u"7"_s)); }), err::InvalidProcedureCall);
    EXPECT_EQ(errorOf([&] { list.Item(Variant(2)); }), err::SubscriptOutOfRange);
}

template <class T>
bool makes()
{
    return CreateLedgerlinkObject<T>() != nullptr;
}

TEST(PackageLists, TheLibrarysEntryMakesEachByItsClassId)
{
    linkTo("0", "0");
    // The library must be in place before it is loaded, and both steps are asserted because no
    // object below can be made without it.
    ASSERT_TRUE(qb::test::linkBuiltFile(u"libledgerlink.so"_s));
    ASSERT_TRUE(LoadLedgerlink());
    EXPECT_TRUE(makes<lib::AccountUser>());
    EXPECT_TRUE(makes<lib::GLAccount>());
    EXPECT_TRUE(makes<lib::GLAccounts>());
    EXPECT_TRUE(makes<lib::TransactionType>());
    EXPECT_TRUE(makes<lib::TransactionTypes>());
    EXPECT_TRUE(makes<lib::CustomerCategory>());
    EXPECT_TRUE(makes<ledgerlink::_CustSuppParam>());
    EXPECT_TRUE(makes<lib::InventoryParameters>());
    EXPECT_TRUE(makes<ledgerlink::_CostCode>());
    EXPECT_TRUE(makes<lib::InventoryColl>());
    EXPECT_TRUE(makes<lib::CustomerCategories>());
    EXPECT_TRUE(makes<ledgerlink::_Currencies>());
    EXPECT_TRUE(makes<lib::AccountUsers>());
    EXPECT_TRUE(makes<lib::Currency>());
    EXPECT_TRUE(makes<ledgerlink::EvolutionLists>());
    // This form returns an untyped pointer, so the object has to be cast back to its class before
    // it can be deleted.
    void* currency = CreateLedgerlinkObject("{e804b439-27a3-4b3e-8016-a9f091541b45}", "_Currency");
    EXPECT_NE(currency, nullptr) << "class ids without regard to case";
    delete static_cast<lib::Currency*>(currency);
}

// The link is switched after the base set-up and put back to Pastel afterwards, since the registry
// values outlast the test.
class XeroPackageLists : public XeroStoreFixture {
protected:
    void SetUp() override
    {
        XeroStoreFixture::SetUp();
        linkTo("0", "1");
    }
    void TearDown() override { linkTo("0", "0"); }
};

TEST_F(XeroPackageLists, CategoriesAreTheTenantsGroupsAndCurrenciesItsLiveOnes)
{
    m_store->execute(u"INSERT INTO ContactGroups (TenantID, xeroContactGroupID, GroupName) "
                     "VALUES ('T-1', 'G-TRADE', 'Trade')"_s);
    // A group of another tenant; the count of 1 below shows that the load filters by the tenant in
    // the Xero context.
    m_store->execute(u"INSERT INTO ContactGroups (TenantID, xeroContactGroupID, GroupName) "
                     "VALUES ('T-2', 'G-OTHER', 'Other')"_s);
    lib::CustomerCategories categories;
    EXPECT_EQ(errorOf([&] { categories.LoadAllCategories(); }), err::ObjectNotSet) << "no Xero context";
    categories.SetXeroInfo(m_info);
    categories.LoadAllCategories();
    ASSERT_EQ(categories.Count(), 1);
    const auto trade = categories.Item(Variant(1));
    EXPECT_EQ(trade->Description(), u"Trade"_s);
    EXPECT_EQ(trade->XeroContactGroupID(), u"G-TRADE"_s);

    m_store->execute(u"INSERT INTO Currencies (TenantID, Code, Description, xeroEnumValue, Deleted) "
                     "VALUES ('T-1', 'ZAR', 'Rand', 161, False)"_s);
    // Same tenant but marked deleted, so only the rand may appear in the list.
    m_store->execute(u"INSERT INTO Currencies (TenantID, Code, Description, xeroEnumValue, Deleted) "
                     "VALUES ('T-1', 'GBP', 'Pound', 40, True)"_s);
    lib::Currencies currencies;
    currencies.SetXeroInfo(m_info);
    currencies.LoadAllCurrencies();
    ASSERT_EQ(currencies.Count(), 1);
    const auto rand = currencies.GetCurrencyItemByIndex(1);
    EXPECT_EQ(rand->XeroCurrCode(), u"ZAR"_s);
    EXPECT_EQ(rand->CurrCode(), rand->XeroCurrID());
    EXPECT_EQ(rand->VarianceAccount(), QString());
    EXPECT_EQ(rand->XeroEnumValue(), 161);

    // On a Xero link the user list loads as empty and needs no context, unlike the categories
    // above.
    lib::AccountUsers users;
    users.LoadAllAccUsers();
    EXPECT_EQ(users.Count(), 0);
}

} // namespace
} // namespace qb::ledgerlink::test
