// The reference data pulled from the central database: branches, item categories and
// sub-categories, suppliers with their details, and specials.

#include "branches/SyncFixture.h"

#include "branches/SyncPulls.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The pulls are called directly here rather than through a whole run, so the fixture opens the
// central connection that they read from.
class SyncPullsTest : public test::SyncDatabases {
protected:
    void SetUp() override
    {
        test::SyncDatabases::SetUp();
        OpenSyncDatabase();
        // A fatal failure in SetUp keeps the test body from running, so no pull is tried without a
        // central connection.
        ASSERT_NE(SyncConnection(), nullptr);
    }
};

TEST_F(SyncPullsTest, BranchesAddedUnlinkedWithTheCentralIdAndFoundAgain)
{
    // The three central changes cover a new branch, a changed one and one where only the link
    // differs. LinkToSync belongs to the company side: 100 stays True though the centre says
    // False, 200 stays False though it says True, and the new 400 arrives as False.
    central->execute(u"INSERT INTO Branch (Colour, City, Country, ID, LinkToSync, Tel) VALUES (400, 'Paarl', 'RSA', 7, True, '021')"_s);
    central->execute(u"UPDATE Branch SET City = 'Cape Town CBD', LinkToSync = False, Tel = NULL WHERE Colour = 100"_s);
    central->execute(u"UPDATE Branch SET LinkToSync = True WHERE Colour = 200"_s);
    // A local value must give way even to a central NULL, so '999' ends as <null>.
    ExecuteCompanySql(u"UPDATE Branch SET Tel = '999' WHERE Colour = 100"_s);
    SyncBranches();
    // The second pull has to find 400 by what the first one stored. If it did not, the branch
    // would be added twice.
    SyncBranches();
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT Colour, City, ID, LinkToSync, Tel FROM Branch ORDER BY Colour"_s),
              (QStringList{u"100|Cape Town CBD|1|True|<null>"_s, u"200|Durban|2|False|<null>"_s,
                           u"300|Workshop|3|False|<null>"_s, u"400|Paarl|7|False|021"_s}));
    // Every other column is the central row's.
    const QString others = u"SELECT City, Country, Colour, OurBranch, MultiStoreCode, ChangeTimeStamp FROM Branch ORDER BY ID"_s;
    // LinkToSync is left out of this comparison because the two sides are meant to differ in it.
    EXPECT_EQ(rows(*CompanyConnection(), others), rows(*central, others));
}

TEST_F(SyncPullsTest, CategoriesSubCategoriesAndSpecialsTakeTheCentralKeys)
{
    central->execute(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (12, 'Pumps')"_s);
    central->execute(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description) VALUES "
                     "(12, 1, 'Diesel'), (12, 2, 'Petrol')"_s);
    central->execute(u"INSERT INTO Specials (Id, Description) VALUES (30, 'Winter')"_s);
    // Category 3 exists only here and must survive, as the pull adds and updates but does not
    // remove. Sub-category 12/1 exists on both sides and must be overwritten, while 12/2 is new.
    ExecuteCompanySql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (3, 'Local')"_s);
    ExecuteCompanySql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description) VALUES (12, 1, 'Old')"_s);
    for (int pass = 0; pass < 2; ++pass) {
        SyncItemCategories();
        SyncItemSubCategories();
        SyncSpecials();
    }
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT ItemCategoryCode, Description FROM ItemCategory ORDER BY 1"_s),
              (QStringList{u"3|Local"_s, u"12|Pumps"_s}));
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT ItemCategoryCode, ItemSubCategoryCode, Description FROM ItemSubCategory ORDER BY 2"_s),
              (QStringList{u"12|1|Diesel"_s, u"12|2|Petrol"_s}));
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT Id, Description FROM Specials"_s), (QStringList{u"30|Winter"_s}));
}

TEST_F(SyncPullsTest, SuppliersKeptInThePackageBothWaysWithTheirDetails)
{
    // Only a supplier with both flags set is taken, so S2 and S3 stay out. The doubled quote is
    // SQL for the number O'B, which checks that an apostrophe survives the lookups.
    central->execute(u"INSERT INTO SupplierMaster (Number, Description, ToPastel, UpdatePastel) VALUES "
                     "('S1', 'Both', True, True), ('S2', 'To only', True, False), ('S3', 'Update only', False, True), "
                     "('O''B', 'Apostrophe', True, True)"_s);
    // S2 has details but is not itself pulled, so its details must not arrive either.
    central->execute(u"INSERT INTO SupplierDetails (Code, LinkedCust) VALUES ('S1', 'C1'), ('S2', 'C2'), ('O''B', 'CB')"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('O''B', 'Local name')"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierDetails (Code, LinkedCust) VALUES ('O''B', 'old')"_s);
    SyncSuppliersIn();
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT Number, Description FROM SupplierMaster ORDER BY Number"_s),
              (QStringList{u"O'B|Apostrophe"_s, u"S1|Both"_s}));
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT Code, LinkedCust FROM SupplierDetails ORDER BY Code"_s),
              (QStringList{u"O'B|CB"_s, u"S1|C1"_s}));
}

} // namespace
} // namespace qb
