#include "XeroStoreFixture.h"

#include "ledgerlink/xero/store/XeroStoreReaders.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::test {

using XeroOrganisationListTest = XeroStoreFixture;

TEST_F(XeroOrganisationListTest, AClientIdListsItsOrganisationsInStoreOrderAndAnUnknownOneNone)
{
    addClientTenant(u"CID-1"_s, u"T-B"_s, u"Beta Hire"_s);
    addClientTenant(u"CID-2"_s, u"T-X"_s, u"Other client"_s);
    addClientTenant(u"CID-1"_s, u"T-A"_s, u"Alpha Hire"_s);
    addClientTenant(u"CID-1"_s, u"T-C"_s, u"Beta Hire"_s);
    addTenant(u"T-OLD"_s, u"No client"_s, true);

    lib::xero::XeroOrganisationCache cache;
    cache.Connect(m_info->XeroDBCredentialsInstance);
    const auto list = cache.ListOrganisations(u"CID-1"_s);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Id, u"T-B"_s);
    EXPECT_EQ(list[1].Id, u"T-A"_s);
    EXPECT_EQ(list[1].Name, u"Alpha Hire"_s);
    EXPECT_EQ(list[2].Id, u"T-C"_s);
    EXPECT_EQ(list[2].Name, u"Beta Hire"_s);
    EXPECT_TRUE(cache.ListOrganisations(u"CID-9"_s).empty());
    EXPECT_TRUE(cache.ListOrganisations(QString()).empty());

    const auto one = cache.GetOrganisation(u"T-A"_s);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->Id, u"T-A"_s);
}

} // namespace qb::ledgerlink::test
