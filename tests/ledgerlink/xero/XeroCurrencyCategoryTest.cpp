/*
 * Checks the smaller Xero classes: currencies, contact groups as customer categories, the group
 * and tax rate readers, and two classes that need no store. The store tests insert rows by SQL,
 * set the context or its credentials, load, and compare. They also pin down what a failed lookup
 * leaves behind, which differs between the classes. The last two tests cover values kept in memory
 * or fixed, and the index ranges that raise an Error.
 */
#include "XeroStoreFixture.h"

#include "ledgerlink/xero/clsAccountUserXero.h"
#include "ledgerlink/xero/clsCurrencyXero.h"
#include "ledgerlink/xero/clsCustCategoryXero.h"
#include "ledgerlink/xero/clsCustSuppParamXero.h"
#include "ledgerlink/xero/store/XeroStoreReaders.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::test {

using XeroCurrencyCategoryTest = XeroStoreFixture;

TEST_F(XeroCurrencyCategoryTest, CurrencyLoadsAndAMissingOneKeepsTheEnumValue)
{
    // The row belongs to another tenant and is still found, because the lookup goes by row number
    // alone. The spaces around the description are trimmed by the load.
    m_store->execute(u"INSERT INTO Currencies (TenantID, Code, Description, xeroEnumValue, Deleted) "
                     "VALUES ('OTHER', 'ZAR', '  South African Rand  ', 161, False)"_s);
    lib::clsCurrencyXero currency;
    EXPECT_EQ(currency.CurrID(), -1);
    currency.SetXeroInfo(m_info);
    currency.LoadFromID(1);
    EXPECT_EQ(currency.CurrID(), 1) << "not filtered by tenant";
    EXPECT_EQ(currency.CurrCode(), u"ZAR"_s);
    EXPECT_EQ(currency.CurrDesc(), u"South African Rand"_s);
    EXPECT_EQ(currency.XeroEnumValue(), 161);

    // A missing currency clears the id, code and description but leaves the enum value of the
    // previous load. Check CurrID() for -1 before using XeroEnumValue().
    currency.LoadFromID(99);
    EXPECT_EQ(currency.CurrID(), -1);
    EXPECT_EQ(currency.CurrCode(), QString());
    EXPECT_EQ(currency.CurrDesc(), QString());
    EXPECT_EQ(currency.XeroEnumValue(), 161);
    EXPECT_EQ(currency.Symbol(), QString());

    // Unlike the contact classes, which find nothing without a context, this one raises.
    lib::clsCurrencyXero noContext;
    EXPECT_THROW(noContext.LoadFromID(1), Error);
}

// A category that is not found leaves the object unchanged, where a currency would be cleared.
// Code is the row number, so the second group inserted is 2.
TEST_F(XeroCurrencyCategoryTest, CategoryByNumberAndByIdAndUnknownUnchanged)
{
    m_store->execute(u"INSERT INTO ContactGroups (TenantID, xeroContactGroupID, GroupName) "
                     "VALUES ('T-1', 'G-TRADE', ' Trade customers ')"_s);
    m_store->execute(u"INSERT INTO ContactGroups (TenantID, xeroContactGroupID, GroupName) "
                     "VALUES ('T-1', 'G-CASH', 'Cash')"_s);
    lib::clsCustCategoryXero category;
    category.SetXeroInfo(m_info);
    category.LoadFromID(1);
    EXPECT_EQ(category.Code, 1);
    EXPECT_EQ(category.Description(), u"Trade customers"_s);
    EXPECT_EQ(category.XeroContactGroupID, u"G-TRADE"_s);

    category.LoadFromXeroID(u"G-CASH"_s);
    EXPECT_EQ(category.Code, 2);
    EXPECT_EQ(category.Description(), u"Cash"_s);

    // The two failing lookups run one after the other, and the values of G-CASH must outlast both.
    category.LoadFromID(42);
    category.LoadFromXeroID(u"G-NONE"_s);
    EXPECT_EQ(category.Code, 2);
    EXPECT_EQ(category.Description(), u"Cash"_s);
    EXPECT_EQ(category.XeroContactGroupID, u"G-CASH"_s);
}

TEST_F(XeroCurrencyCategoryTest, ReadersGiveTheTenantsGroupsAndRates)
{
    for (const char* row : {"('T-1', 'G-A', 'Trade')", "('T-2', 'G-X', 'Other')", "('T-1', 'G-B', 'Cash')"})
        m_store->execute(u"INSERT INTO ContactGroups (TenantID, xeroContactGroupID, GroupName) VALUES "_s +
                         QString::fromLatin1(row));
    lib::xero::XeroContactGroupReader groups;
    groups.SetCredentials(m_info->XeroDBCredentialsInstance);
    const auto read = groups.GetContactGroups(u"T-1"_s);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].id, u"G-B"_s);
    EXPECT_EQ(read[1].name, u"Cash"_s);
    // The number comes from the table and not from the place in the list. The group of T-2 took 2,
    // so G-B is 3 although it is second here.
    EXPECT_EQ(read[1].number, 3);

    // Deleted is stored as -1 here, and the reader has to take that as true as well. The last
    // argument of GetTaxRates decides whether such rates are included.
    m_store->execute(u"INSERT INTO TaxRates (TenantID, taxCode, Name, EffectiveRate, Deleted, IsComponent) "
                     "VALUES ('T-1', 'OLD', 'Old', 14, -1, 0)"_s);
    lib::xero::XeroTaxRateList rates;
    rates.SetCredentials(m_info->XeroDBCredentialsInstance);
    EXPECT_TRUE(rates.GetTaxRates(u"T-1"_s, false, false).empty());
    const auto all = rates.GetTaxRates(u"T-1"_s, false, true);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(all[0].deleted);
    EXPECT_DOUBLE_EQ(all[0].ratePercent, 14);
}

// Save keeps nothing beyond the object: a second one starts with empty numbers. Indexes 0 to 10
// are accepted, and -1 and 11 raise.
TEST(XeroAccountUser, KeepsNumbersInMemoryOnly)
{
    lib::clsAccountUserXero user;
    user.setNextNumber(3, u"INV0042"_s);
    user.Save();
    EXPECT_EQ(user.NextNumber(3), u"INV0042"_s);
    EXPECT_EQ(lib::clsAccountUserXero().NextNumber(3), QString());
    EXPECT_EQ(user.NextNumber(0), QString());
    EXPECT_EQ(user.NextNumber(10), QString());
    EXPECT_THROW(user.NextNumber(11), Error);
    EXPECT_THROW(user.setNextNumber(-1, u"x"_s), Error);
    EXPECT_EQ(user.ID(), 0);
    EXPECT_EQ(user.SetDataPath(u"/any"_s), 0);
}

// The open item default is 0 until Load has run and 1 after it, so the order of calls matters.
// Valid indexes include 2 for open items and 32 for terms, and one step further raises.
TEST(XeroCustSuppDefaults, FixedValuesBeforeAndAfterLoad)
{
    lib::clsCustSuppParamXero defaults;
    EXPECT_EQ(defaults.DefaultOpenItem(1), 0);
    EXPECT_EQ(defaults.DefaultCategory(), u"0"_s);
    defaults.Load();
    EXPECT_EQ(defaults.DefaultOpenItem(1), 1);
    EXPECT_EQ(defaults.DefaultOpenItem(2), 1);
    EXPECT_EQ(defaults.DefaultCategory(), u"0"_s);
    EXPECT_EQ(defaults.DefaultIncExc(2), 0);
    EXPECT_EQ(defaults.TermDays(32), 0);
    EXPECT_THROW(defaults.DefaultOpenItem(3), Error);
    EXPECT_THROW(defaults.TermPercent(33), Error);
    EXPECT_THROW(defaults.Freight(0), Error);
}

} // namespace qb::ledgerlink::test
