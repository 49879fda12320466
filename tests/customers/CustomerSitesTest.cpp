/*
 * Loads, edits, saves and removes delivery sites through the collection and its members, and
 * compares their state with the rows of CustDeliveryAddresses. The members keep track of being new
 * or changed, and that decides whether a save inserts, updates or writes nothing. Every test
 * starts from the same three rows, two for C1 and one for C2. Sites load in order of name, so
 * Annex is item 1 and Main Yard item 2, and the tests rely on those positions.
 */
#include "customers/clsCustDelivAddress.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CustomerSitesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM CustDeliveryAddresses"_s);
        // The spaces around Dock Road are there to be trimmed by the load.
        ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, CustDelivCode, Site, DelAddress1, "
                          u"DeliverySequence) VALUES ('C1/001', 'C1', '001', 'Main Yard', ' Dock Road ', 3)"_s);
        ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, CustDelivCode, Site) "
                          u"VALUES ('C1/002', 'C1', '002', 'Annex')"_s);
        // Shares the site code 001 with a C1 row, so a load that did not go by client would pick
        // it up.
        ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, CustDelivCode, Site) "
                          u"VALUES ('C2/001', 'C2', '001', 'Other')"_s);
    }

    static QString site(const QString& id)
    {
        // The ID is joined into the SQL as it stands, so it must not contain an apostrophe.
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Site FROM CustDeliveryAddresses WHERE ID = '"_s + id + u"'"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString v = rs->eof() ? u"<none>"_s : rs->field(0).value().toString();
        rs->close();
        return v;
    }
};

TEST_F(CustomerSitesTest, SitesLoadInOrderOfTheirNames)
{
    collCustDelivAddress sites;
    sites.GetCustDelivAddress(u"C1"_s);
    ASSERT_EQ(sites.Count(), 2);
    EXPECT_EQ(sites.Item(1)->Site(), u"Annex"_s);
    EXPECT_EQ(sites.Item(2)->Id(), u"C1/001"_s);
    EXPECT_EQ(sites.Item(2)->DelAddress(0), u"Dock Road"_s);
    EXPECT_EQ(sites.Item(2)->DeliverySequence(), 3);
    EXPECT_FALSE(sites.Item(1)->IsNew());
    EXPECT_FALSE(sites.Item(1)->IsDirty());
    // Address lines count from 0 to 4 while items count from 1, so 5 is the first bad line and 3
    // the first bad item.
    EXPECT_THROW(sites.Item(2)->DelAddress(5), Error);
    EXPECT_THROW(sites.Item(3), Error);

    // A second load adds to the members already held: two become four.
    sites.GetCustDelivAddress(u"C1"_s);
    EXPECT_EQ(sites.Count(), 4);
    collCustDelivAddress none;
    none.GetCustDelivAddress(u"NOBODY"_s);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(none.begin(), none.end());
}

TEST_F(CustomerSitesTest, SaveWritesOnlyAChangedSite)
{
    collCustDelivAddress sites;
    sites.GetCustDelivAddress(u"C1"_s);
    const auto main = sites.Item(2);
    // Written behind the record's back: a save without a change must not put the old name back.
    ExecuteCompanySql(u"UPDATE CustDeliveryAddresses SET Site = 'Renamed' WHERE ID = 'C1/001'"_s);
    // The same text as the record holds, so it does not count as a change even though the row now
    // differs.
    main->setSite(u"Main Yard"_s);
    main->Save();
    EXPECT_EQ(site(u"C1/001"_s), u"Renamed"_s);

    // CancelEdit returns the record to its state at BeginEdit, including the unchanged mark, so
    // the save that follows leaves Renamed in the table.
    main->BeginEdit();
    main->setSite(u"Changed"_s);
    main->setDelAddress(4, u"Line 5"_s);
    EXPECT_TRUE(main->IsDirty());
    main->CancelEdit();
    EXPECT_EQ(main->Site(), u"Main Yard"_s);
    EXPECT_FALSE(main->IsDirty());
    main->Save();
    EXPECT_EQ(site(u"C1/001"_s), u"Renamed"_s);

    // The apostrophe must survive the save and the trailing spaces must not. The new name still
    // sorts after Annex, which keeps the site at item 2.
    main->setSite(u"O'Brien's Yard  "_s);
    main->Save();
    EXPECT_FALSE(main->IsDirty());
    collCustDelivAddress again;
    again.GetCustDelivAddress(u"C1"_s);
    EXPECT_EQ(again.Item(2)->Site(), u"O'Brien's Yard"_s);
}

TEST_F(CustomerSitesTest, ANewSiteIsInsertedOnceThenUpdated)
{
    collCustDelivAddress sites;
    const auto added = sites.AddNew();
    EXPECT_TRUE(added->IsNew());
    EXPECT_TRUE(added->ClientCode().isEmpty());
    added->setId(u"ABCDEF/003"_s);
    added->setClientCode(u"ABCDEF"_s);
    added->setSite(u"Depot"_s);
    EXPECT_FALSE(added->CustDelivAddressLinkedToContract());
    // Saving through the collection inserts the row and clears the new mark, so the member's later
    // saves work on that row.
    sites.Save(*added);
    EXPECT_FALSE(added->IsNew());
    EXPECT_TRUE(clsCustDelivAddress::CustDelivAddressExits(u"ABCDEF/003"_s));
    // An underscore stands for any one character in a LIKE pattern and would then match
    // ABCDEF/003, so the lookup has to be exact.
    EXPECT_FALSE(clsCustDelivAddress::CustDelivAddressExits(u"ABCDEF/00_"_s));
    added->Save();
    added->setSite(u"Depot 2"_s);
    added->Save();
    EXPECT_EQ(site(u"ABCDEF/003"_s), u"Depot 2"_s);
}

TEST_F(CustomerSitesTest, ASiteThatAContractNamesIsNotRemoved)
{
    // The contract names the site by its full ID, and this link is what holds back the removal.
    ExecuteCompanySql(u"INSERT INTO Groups (Number, SiteNumber) VALUES (500, 'C1/001')"_s);
    collCustDelivAddress sites;
    sites.GetCustDelivAddress(u"C1"_s);
    sites.AddNew();
    EXPECT_TRUE(sites.Item(2)->CustDelivAddressLinkedToContract());
    // The refusal raises nothing; it shows only in the unchanged count and the row still stored.
    sites.Remove(2);
    EXPECT_EQ(sites.Count(), 3);
    EXPECT_EQ(site(u"C1/001"_s), u"Main Yard"_s);

    // Taken from the end first, since removing item 1 moves the later members down one place.
    sites.Remove(3);   // never saved: only the member goes
    sites.Remove(1);
    ASSERT_EQ(sites.Count(), 1);
    EXPECT_EQ(sites.Item(1)->Id(), u"C1/001"_s);
    EXPECT_EQ(site(u"C1/002"_s), u"<none>"_s);
    // Neither the refused removal nor the completed ones may leave a transaction open on the
    // shared connection.
    EXPECT_EQ(CompanyConnection()->transactionDepth(), 0);
}

} // namespace
} // namespace qb
