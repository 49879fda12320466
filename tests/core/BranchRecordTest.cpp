#include "core/BranchRecord.h"

#include "core/CompanyConnection.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompts.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const DateTime kNow = DateTime::fromDate(QDate(2026, 3, 5), QTime(14, 30, 15));

class BranchRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM Branch"_s);
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('S001', 'Fixit Ltd')"_s);
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('S002', 'Outside Repairs')"_s);
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country, OurBranch, BranchAdjective) "
                          u"VALUES (100, 'Durban', 'Coast', True, 'D')"_s);
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country, OurBranch) VALUES (200, 'Pretoria', 'North', False)"_s);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->setBranchID(100);
    }

    // A new branch that passes every check.
    static BranchRecord newBranch()
    {
        BranchRecord b;
        b.Colour = 0x3366CC;
        b.City = u"Cape Town"_s;
        b.Country = u"West"_s;
        b.CustCode = u"S001"_s;
        b.MultiStoreCode = u"001"_s;
        b.MultiStoreCode2 = u"002"_s;
        return b;
    }

    static std::int32_t scalar(const QString& sql)
    {
        const auto rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const std::int32_t n = rs->eof() || rs->field(0).value().isNull() ? 0 : rs->field(0).value().toInt32();
        rs->close();
        return n;
    }
};

TEST_F(BranchRecordTest, ColourCheckRefusesReservedColoursAndColoursInUse)
{
    for (const std::int32_t reserved : {0, 8421504, 12632256, 11245652}) {
        const auto refusal = CheckBranchColour(reserved);
        ASSERT_TRUE(refusal) << reserved;
        EXPECT_EQ(refusal->Text, u"This colour is reserved for items that are in transit."_s);
        EXPECT_EQ(refusal->Title, u"Reserved Colour"_s);
        EXPECT_EQ(refusal->Icon, ui::vbInformation);
    }
    // A branch's own colour is refused as well: it is in use by that branch.
    const auto used = CheckBranchColour(100);
    ASSERT_TRUE(used);
    EXPECT_EQ(used->Text, u"This colour is already used for the branch in Durban, Coast.  Please a select different one."_s);
    EXPECT_EQ(used->Title, u"Please Select Different Colour"_s);
    EXPECT_FALSE(CheckBranchColour(0x3366CC));
}

TEST_F(BranchRecordTest, SaveChecksRunInOrderAndWriteNothingWhenOneFails)
{
    struct Case {
        const char* name;
        std::function<void(BranchRecord&, BranchSaveRules&)> change;
        QString text;
        int icon;
    };
    const QString reselect = u"Maintenance Supplier Code (Used For All Internal Maintenance) must be reselected to "
                             u"change from Customer to Supplier"_s;
    const std::vector<Case> cases = {
        {"no city", [](BranchRecord& b, BranchSaveRules&) { b.City.clear(); b.Country.clear(); },
         u"Required Field: City"_s, ui::vbInformation},
        {"a blank city is not empty, no branch name",
         [](BranchRecord& b, BranchSaveRules&) { b.City = u" "_s; b.Country.clear(); },
         u"Required Field: Branch"_s, ui::vbInformation},
        {"no maintenance supplier", [](BranchRecord& b, BranchSaveRules&) { b.CustCode.clear(); },
         u"Required Field: Maintenance Supplier"_s, ui::vbInformation},
        {"a customer code as supplier", [](BranchRecord& b, BranchSaveRules&) { b.CustCode = u"CUST01"_s; },
         reselect, ui::vbExclamation},
        {"no multi-store", [](BranchRecord& b, BranchSaveRules&) { b.MultiStoreCode.clear(); },
         u"Required Field: Multi-Store"_s, ui::vbInformation},
        {"no warehouse with Evolution",
         [](BranchRecord& b, BranchSaveRules& r) { b.MultiStoreCode.clear(); r.EvolutionActive = true; },
         u"Required Field: Warehouse"_s, ui::vbInformation},
        {"no maintenance multi-store", [](BranchRecord& b, BranchSaveRules&) { b.MultiStoreCode2.clear(); },
         u"Required Field: Maintenance Multi-Store"_s, ui::vbInformation},
        {"no maintenance warehouse",
         [](BranchRecord& b, BranchSaveRules& r) { b.MultiStoreCode2.clear(); r.EvolutionActive = true; },
         u"Required Field: Maintenance Warehouse"_s, ui::vbInformation},
        {"sync slave", [](BranchRecord&, BranchSaveRules& r) { r.SyncSlave = true; },
         u"Central Database Sync: Edit Branches Not Allowed."_s, ui::vbExclamation},
        {"adjective taken", [](BranchRecord& b, BranchSaveRules&) { b.BranchAdjective = u"D"_s; },
         u"The Customer Code Adjective Must be Unique."_s, ui::vbExclamation},
        {"same city and branch, trimmed",
         [](BranchRecord& b, BranchSaveRules&) { b.City = u"Durban "_s; b.Country = u" Coast"_s; },
         u"A branch has already been added for this Section and Section."_s, ui::vbExclamation},
        {"external maintenance without supplier", [](BranchRecord& b, BranchSaveRules&) { b.SuppMaintOnly = true; },
         u"Maintenance Supplier required."_s, ui::vbExclamation},
        {"adjective forced", [](BranchRecord&, BranchSaveRules& r) { r.ForceCustCodeAdjective = true; },
         u"Customer Code Adjective Required."_s, ui::vbExclamation},
        {"colour taken since it was picked", [](BranchRecord& b, BranchSaveRules&) { b.Colour = 200; },
         u"This colour is already used for the branch in Pretoria, North.  Please a select different one."_s,
         ui::vbInformation},
    };
    for (const Case& c : cases) {
        BranchRecord b = newBranch();
        BranchSaveRules rules;
        c.change(b, rules);
        const auto refusal = SaveBranch(b, rules, kNow);
        ASSERT_TRUE(refusal) << c.name;
        EXPECT_EQ(refusal->Text, c.text) << c.name;
        EXPECT_EQ(refusal->Icon, c.icon) << c.name;
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Branch"_s), 2) << c.name;
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Branch WHERE OurBranch = True"_s), 1) << c.name;
    }
}

TEST_F(BranchRecordTest, CodesThatNeedNoPackageOrNoDuplicateCheckPass)
{
    // Xero or no package: no multi-store codes; an edit may take another branch's name.
    BranchRecord b = newBranch();
    b.MultiStoreCode.clear();
    b.MultiStoreCode2.clear();
    BranchSaveRules xero;
    xero.XeroActive = true;
    EXPECT_FALSE(SaveBranch(b, xero, kNow));

    auto edited = LoadBranch(0x3366CC);
    ASSERT_TRUE(edited);
    edited->City = u"Durban"_s;
    edited->Country = u"Coast"_s;
    edited->BranchAdjective = u"C"_s;
    BranchSaveRules edit;
    edit.EditedColour = 0x3366CC;
    edit.MultiStoreRequired = false;
    EXPECT_FALSE(SaveBranch(*edited, edit, kNow));
    // Its own adjective does not count against it.
    EXPECT_FALSE(SaveBranch(*edited, edit, kNow));
}

TEST_F(BranchRecordTest, AnAddedBranchReadsBackAsEnteredAndReachesTheBranchTable)
{
    BranchRecord b = newBranch();
    b.Address = {u"1 Main Rd"_s, u"O'Brien Park"_s, u"a3"_s, u"a4"_s, u"a5"_s};
    b.Tel = u"021 555"_s;
    b.Fax = u"021 556"_s;
    b.Email = u"ct@example.com"_s;
    b.Website = u"example.com"_s;
    b.IsCashierBranch = true;
    b.IsInvoiceUserBranch = true;
    b.IsMaintenanceBranch = true;
    b.SubHireBranch = 200;
    b.MaintSupplierCode = u"S002"_s;
    b.SuppMaintOnly = true;
    b.CBETCash = 1;
    b.CBETCreditCard = 2;
    b.CBETCheque = 3;
    b.CBETBankTransfer = 4;
    b.PriceSet = 7;
    b.BranchAdjective = u"C"_s;
    b.InventoryCategoryCode = 12;
    b.LinkToSync = true;
    b.City = u" Cape Town"_s;   // written as typed, not trimmed
    ASSERT_FALSE(SaveBranch(b, {}, kNow));

    const auto read = LoadBranch(b.Colour);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->City, b.City);
    EXPECT_EQ(read->Country, b.Country);
    EXPECT_EQ(read->Address, b.Address);
    EXPECT_EQ(read->Tel, b.Tel);
    EXPECT_EQ(read->Fax, b.Fax);
    EXPECT_EQ(read->Email, b.Email);
    EXPECT_EQ(read->Website, b.Website);
    EXPECT_EQ(read->MultiStoreCode, u"001"_s);
    EXPECT_EQ(read->MultiStoreCode2, u"002"_s);
    EXPECT_TRUE(read->IsCashierBranch && read->IsInvoiceUserBranch && read->IsMaintenanceBranch);
    EXPECT_EQ(read->SubHireBranch, 200);
    EXPECT_EQ(read->CustCode, u"S001"_s);
    EXPECT_EQ(read->MaintSupplierCode, u"S002"_s);
    EXPECT_TRUE(read->SuppMaintOnly);
    EXPECT_EQ((std::array{read->CBETCash, read->CBETCreditCard, read->CBETCheque, read->CBETBankTransfer}),
              (std::array<std::int16_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(read->PriceSet, 7);
    EXPECT_EQ(read->BranchAdjective, u"C"_s);
    EXPECT_EQ(read->InventoryCategoryCode, 12);
    EXPECT_TRUE(read->LinkToSync);
    EXPECT_FALSE(read->OurBranch);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Branch WHERE OurBranch = True AND Colour = 100"_s), 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Branch WHERE ChangeTimeStamp = #5 March 2026 14:30:15#"_s), 1);

    // The branch choices offer it straight away.
    bool listed = false;
    for (const BranchEntry& e : BranchTable())
        listed = listed || e.Id == b.Colour;
    EXPECT_TRUE(listed);
    EXPECT_EQ(BranchTable().front().Id, AllBranchesId);
}

TEST_F(BranchRecordTest, OurBranchIsKeptOnOneRowOnly)
{
    BranchRecord b = newBranch();
    b.OurBranch = true;
    ASSERT_FALSE(SaveBranch(b, {}, kNow));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Branch WHERE OurBranch = True"_s), 1);
    EXPECT_EQ(scalar(u"SELECT Colour FROM Branch WHERE OurBranch = True"_s), b.Colour);

    // Saving another branch without the flag leaves it where it is.
    auto pretoria = LoadBranch(200);
    ASSERT_TRUE(pretoria);
    pretoria->CustCode = u"S001"_s;
    BranchSaveRules edit;
    edit.EditedColour = 200;
    edit.MultiStoreRequired = false;
    ASSERT_FALSE(SaveBranch(*pretoria, edit, kNow));
    EXPECT_EQ(scalar(u"SELECT Colour FROM Branch WHERE OurBranch = True"_s), b.Colour);

    // An edit that sets it moves it there.
    pretoria->OurBranch = true;
    ASSERT_FALSE(SaveBranch(*pretoria, edit, kNow));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Branch WHERE OurBranch = True"_s), 1);
    EXPECT_EQ(scalar(u"SELECT Colour FROM Branch WHERE OurBranch = True"_s), 200);
}

TEST_F(BranchRecordTest, AColourChangeMovesTheItemsAndTheMasterFlagsAnEdit)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Branch) VALUES ('IT1', 200)"_s);
    ExecuteCompanySql(u"INSERT INTO Item (Code, Branch) VALUES ('IT2', 100)"_s);
    ExecuteCompanySql(u"INSERT INTO SyncManage (BranchId, Branch) VALUES (100, False)"_s);
    LoadBranchTable();

    auto pretoria = LoadBranch(200);
    ASSERT_TRUE(pretoria);
    pretoria->CustCode = u"S001"_s;
    pretoria->Colour = 300;
    BranchSaveRules edit;
    edit.EditedColour = 200;
    edit.MultiStoreRequired = false;
    edit.SyncMaster = true;
    ASSERT_FALSE(SaveBranch(*pretoria, edit, kNow));
    EXPECT_FALSE(LoadBranch(200));
    ASSERT_TRUE(LoadBranch(300));
    EXPECT_EQ(LoadBranch(300)->City, u"Pretoria"_s);
    EXPECT_EQ(scalar(u"SELECT Branch FROM Item WHERE Code = 'IT1'"_s), 300);
    EXPECT_EQ(scalar(u"SELECT Branch FROM Item WHERE Code = 'IT2'"_s), 100);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM SyncManage WHERE BranchId = 100 AND Branch = True"_s), 1);

    // An add is never flagged.
    ExecuteCompanySql(u"UPDATE SyncManage SET Branch = False"_s);
    BranchSaveRules add;
    add.SyncMaster = true;
    ASSERT_FALSE(SaveBranch(newBranch(), add, kNow));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM SyncManage WHERE Branch = True"_s), 0);
}

TEST_F(BranchRecordTest, StoredValuesReadAsTheWindowShowsThem)
{
    CompanyConnection()->executeNative(u"INSERT INTO Branch (Colour, City) VALUES (400, 'Null Town')"_s);
    const auto b = LoadBranch(400);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Country, QString());
    EXPECT_FALSE(b->OurBranch || b->LinkToSync || b->SuppMaintOnly);
    EXPECT_EQ(b->PriceSet, -1);
    EXPECT_FALSE(LoadBranch(12345));

    const std::vector<std::pair<QString, int>> sets = {
        {u"00"_s, 0}, {u"0"_s, 0}, {u"1"_s, 1}, {u"10"_s, 10}, {u"-1"_s, -1}, {u""_s, -1}, {u"x"_s, -1}, {u"11"_s, -1}};
    for (const auto& [stored, position] : sets)
        EXPECT_EQ(PriceSetPosition(stored), position) << stored.toStdString();

    EXPECT_EQ(BranchAdjectiveKey('a'), 'A');
    EXPECT_EQ(BranchAdjectiveKey(' '), 0);
    EXPECT_EQ(BranchAdjectiveKey('7'), '7');
    EXPECT_TRUE(BranchAdjectiveIsNumber(u"7"_s));
    EXPECT_FALSE(BranchAdjectiveIsNumber(u"A"_s));
    EXPECT_FALSE(BranchAdjectiveIsNumber(QString()));
}

TEST_F(BranchRecordTest, ListEntriesAreTrimmedByCityThenBranchAndTheSyncLinkWritesOneColumn)
{
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country, Tel) VALUES (300, ' Durban ', ' Bay ', '031')"_s);
    const auto entries = LoadBranchListEntries();
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].City, u"Durban"_s);
    EXPECT_EQ(entries[0].Country, u"Bay"_s);
    EXPECT_EQ(entries[1].Country, u"Coast"_s);
    EXPECT_EQ(entries[2].Colour, 200);

    EXPECT_EQ(SaveBranchLinkToSync(300, true), 1);
    const auto b = LoadBranch(300);
    EXPECT_TRUE(b->LinkToSync);
    EXPECT_EQ(b->Tel, u"031"_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Branch WHERE ChangeTimeStamp IS NOT NULL"_s), 0);
    EXPECT_EQ(SaveBranchLinkToSync(999, true), 0);
}

} // namespace
} // namespace qb
