#include "accounting/PackageItemImport.h"

#include "ledgerlink/RecordBytes.h"
#include "ledgerlink/RecordFixtures.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"
#include "ledgerlink/support/CompanyFolder.h"

#include "core/AccountingLink/LedgerlinkEntry.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/LoadLedgerlink.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "ledgerlink/evolution/sdk/EvoCompanySchema.h"
#include "platform/system/RegistryStore.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/BuiltFiles.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency money(const char* text) { return *Currency::parseStored(QString::fromLatin1(text)); }

// ---- The form's values ------------------------------------------------------------------------

InvImportRecord hireItem(const char* type, bool subhire)
{
    InvImportRecord r;
    r.IsItemRecord = true;
    r.Code = u"DRILL-HAMMER-0001-XL"_s;   // 20 characters
    r.Description = u"  Hammer drill, heavy duty, with case and two chisels, 1500 W"_s;
    r.Price = money("123.456");
    r.PlantNumber = u"PL123456"_s;
    r.ItemType = QString::fromLatin1(type);
    r.SubhireItem = subhire;
    return r;
}

TEST(PackageItemForm, CostCodeBoxFollowsTheItemTypeSubHireAndCompanySetting)
{
    struct Case {
        const char* name;
        const char* type;
        bool subhire;
        bool force;
        bool checked, enabled, frameShown;
    };
    const Case cases[] = {
        {"serial, own", "Serial", false, true, true, false, true},
        {"serial, sub-hired", "Serial", true, true, false, false, false},
        {"non-serial, sub-hired", "Non-Serial", true, true, false, false, false},
        {"non-serial, own: left as loaded", "Non-Serial", false, true, false, true, true},
        {"setting off", "Serial", false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InvImportFields f = FillFromImportObj(hireItem(c.type, c.subhire), true, c.force);
        EXPECT_TRUE(f.CreateCostCodeVisible);
        EXPECT_EQ(f.CreateCostCodeChecked, c.checked);
        EXPECT_EQ(f.CreateCostCodeEnabled, c.enabled);
        EXPECT_EQ(f.CostCodeFrameShown, c.frameShown);
        EXPECT_FALSE(f.PhysicalItem) << "a hire item is a service item";
        EXPECT_EQ(f.CCCode, u"PL123"_s);
    }
}

TEST(PackageItemForm, TextsAreCutToTheBoxesAndTheChargeTakesItsOwnCodeAndKind)
{
    const InvImportFields item = FillFromImportObj(hireItem("Serial", false), true, true);
    EXPECT_EQ(item.InvCode, u"DRILL-HAMMER-00"_s);
    // Cut to 40, then trimmed: the leading blanks count towards the 40.
    EXPECT_EQ(item.InvDescription, u"Hammer drill, heavy duty, with case an"_s);
    EXPECT_EQ(item.CCDescription, u"  Hammer drill, heavy duty, wi"_s);
    EXPECT_EQ(item.SellingPrice1, u"123.46"_s);

    InvImportRecord charge;
    charge.Code = u"BEER"_s;
    charge.Description = u"Beer"_s;
    charge.Price = money("12.5");
    for (bool physical : {true, false}) {
        charge.PhysicalItem = physical;
        const InvImportFields f = FillFromImportObj(charge, false, true);
        EXPECT_FALSE(f.CreateCostCodeVisible);
        EXPECT_FALSE(f.CreateCostCodeChecked);
        EXPECT_FALSE(f.CostCodeFrameShown);
        EXPECT_EQ(f.PhysicalItem, physical);
        EXPECT_EQ(f.CCCode, u"BEER"_s);
        EXPECT_EQ(f.SellingPrice1, u"12.50"_s);
    }
}

TEST(PackageItemForm, AcceptNeedsCodeDescriptionAndATickedCostCodesTexts)
{
    struct Case {
        const char* code;
        const char* desc;
        bool cost;
        const char* ccCode;
        const char* ccDesc;
        bool enabled;
    };
    const Case cases[] = {
        {"A", "Drill", false, "", "", true},   {"", "Drill", false, "", "", false},
        {"A", "   ", false, "", "", false},    {"A", "Drill", true, "", "Drill", false},
        {"A", "Drill", true, "C1", "  ", false}, {"A", "Drill", true, "C1", "Drill", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InvImportAcceptEnabled(QString::fromLatin1(c.code), QString::fromLatin1(c.desc), c.cost,
                                         QString::fromLatin1(c.ccCode), QString::fromLatin1(c.ccDesc)),
                  c.enabled)
            << c.code << "|" << c.desc << "|" << c.cost << "|" << c.ccCode << "|" << c.ccDesc;
}

TEST(PackageItemForm, GroupEntriesTaxTypesAndWriteBack)
{
    EXPECT_EQ(InventoryGroupEntry(u"HIR"_s, u"Hire items"_s), u"HIR   -   Hire items"_s);
    EXPECT_EQ(InventoryGroupCodeOf(u"HIR   -   Hire items"_s), u"HIR"_s);
    EXPECT_EQ(InventoryGroupCodeOf(u"HIR"_s), u"HIR"_s);

    TaxTypes()[4].TaxIndex = u"7"_s;
    InvImportRecord r;
    r.TaxCode = 4;
    r.AllowTax = true;
    EXPECT_EQ(PackageItemTaxType(r, false), 4);
    EXPECT_EQ(PackageItemTaxType(r, true), 7);
    r.AllowTax = false;
    EXPECT_EQ(PackageItemTaxType(r, false), 0);
    EXPECT_EQ(PackageItemTaxType(r, true), 0);

    struct Case {
        const char* name;
        bool item, subhire, cost;
        std::optional<QString> costCode, trust, ccTrust;
    };
    const Case cases[] = {
        {"charge", false, false, true, std::nullopt, std::nullopt, std::nullopt},
        {"item", true, false, false, std::nullopt, std::nullopt, std::nullopt},
        {"item with cost code", true, false, true, u"CC1"_s, std::nullopt, std::nullopt},
        {"sub-hired", true, true, false, std::nullopt, u"INV1"_s, std::nullopt},
        {"sub-hired with cost code", true, true, true, u"CC1"_s, u"INV1"_s, u"CC1"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InvImportRecord rec;
        rec.IsItemRecord = c.item;
        rec.SubhireItem = c.subhire;
        const InvImportWriteBack w = WriteBackCodes(rec, u"INV1"_s, c.cost, u"CC1"_s);
        EXPECT_EQ(w.PastelCode, u"INV1"_s);
        EXPECT_EQ(w.PastelCostCode, c.costCode);
        EXPECT_EQ(w.PasRentalIncomeTrust, c.trust);
        EXPECT_EQ(w.PasCCTrust, c.ccTrust);
    }
}

// ---- The package ------------------------------------------------------------------------------

// The oldest layout: a company folder without any later version's marker files reads as it.
constexpr int CompanyVersion = 6;
constexpr std::uint16_t ParametersLength = 868;
constexpr std::size_t PerUser = 655;

// A Pastel Partner company read by a user with UsePastel, through the built library.
class PackageItemRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString build = qEnvironmentVariable("QB_PROGRAM_BUILD_FOLDER");
        ASSERT_TRUE(test::linkBuiltFile(QDir(build).filePath(u"libledgerlink.so"_s),
                                QDir(test::programFolder()).filePath(u"libledgerlink.so"_s)));
        ASSERT_TRUE(ledgerlink::LoadLedgerlink());
        ASSERT_TRUE(test::copyFolder(build + u"/DDF"_s, test::programFolder() + u"/DDF"_s));

        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"INSERT INTO Users (UserName, Password, Inactive, Active, TagCode, Permission, UsePastel, "
                          "MultiStoreCode) VALUES ('Anna', 'x', False, True, '0', '1', True, '001')"_s);
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(UserId) AS Id FROM Users"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(rs->value(u"Id"_s).toInt16());
        PervasiveEngineAvailable() = true;
        UsePastelInterface() = true;
        TPInterfaceType() = 1;
        PastelCompanyVersion() = CompanyVersion;
        PastelFields() = std::make_unique<clsPastelFields>();

        m_folder = test::scratchFolder() + u"/company"_s;
        const ledgerlink::test::CompanyFolder company(m_folder, CompanyVersion);
        ledgerlink::test::RecordBytes rates(2757);
        rates.int16(22, 2500).int16(24, 1500);
        ledgerlink::test::InsertRecords(company.file(u"accprmtx.dat"_s), 2757, {rates.bytes()});
        ledgerlink::test::RecordBytes p(ParametersLength);
        p.byte(PerUser + 9, 1).byte(PerUser + 10, 0).byte(PerUser + 11, 1).text(PerUser + 12, "ea  ");
        p.int16(PerUser + 16, 3);
        ledgerlink::test::InsertRecords(company.file(u"accprmst.dat"_s), ParametersLength, {p.bytes()});
        ledgerlink::test::RecordBytes g(86, ' ');
        g.text(0, "HIR").int16(82, 4).int16(84, 3);
        ledgerlink::test::InsertRecords(company.file(u"accgrp.dat"_s), 86, {g.bytes()});
        PastelPath() = m_folder;
    }
    void TearDown() override { PastelFields().reset(); }

    // The package's item with the figures of one store, as the library reads them.
    std::unique_ptr<ledgerlink::Inventory> packageItem(const QString& code, const QString& store) const
    {
        auto item = ledgerlink::CreateLedgerlinkObject<ledgerlink::Inventory>();
        item->SetDataPath(m_folder);
        item->LoadFromCode(code);
        item->setStoreCode(store);
        return item;
    }
    // The package's records of the item's stores.
    std::int32_t storeRecordCount() const
    {
        std::int32_t n = 0;
        ledgerlink::lib::clsBtrvAPI client;
        client.OpenConnection(m_folder + u"\\accstkst.dat"_s, QString());
        for (client.GetFirst(0); !client.Eof(); client.GetNext())
            ++n;
        client.CloseConnection();
        return n;
    }

    static InvImportRecord beer()
    {
        InvImportRecord r;
        r.Code = u"BEER"_s;
        r.Description = u"Beer"_s;
        r.InventoryCategoryCode = 7;
        r.AllowTax = true;
        r.TaxCode = 1;
        r.CostPrice = money("8.25");
        r.barcode = u"6001234567890"_s;
        return r;
    }
    static PackageItemEntries beerForm()
    {
        PackageItemEntries f;
        f.InvCode = u"BEER"_s;
        f.InvDescription = u"Beer 340 ml"_s;
        f.SellingPrice1 = u"15.00"_s;
        f.PhysicalItem = true;
        f.GroupEntry = InventoryGroupEntry(u"HIR"_s, u"Hire"_s);
        return f;
    }

    QString m_folder;
};

// The charge's item made under the user's store, then linked to every store: the user's own store
// saved a second time, the cost sent on creation only.
TEST_F(PackageItemRuns, AChargesItemIsMadeThenLinkedToEachStore)
{
    EXPECT_FALSE(PackageItemChecks::InventoryCodeExists(u"BEER"_s));
    CreatePackageItem(beerForm(), beer(), false, u"001"_s);
    EXPECT_TRUE(PackageItemChecks::InventoryCodeExists(u"BEER"_s));
    EXPECT_FALSE(PackageItemChecks::InventoryCodeExists(u"BEE"_s));

    InvImportRecord later = beer();
    later.CostPrice = money("9");
    for (const char* store : {"001", "002"})
        LinkItemToStore(beerForm(), later, false, QString::fromLatin1(store));

    EXPECT_EQ(storeRecordCount(), 2);
    for (const char* store : {"001", "002"}) {
        SCOPED_TRACE(store);
        const auto item = packageItem(u"BEER"_s, QString::fromLatin1(store));
        EXPECT_EQ(item->Code(), u"BEER"_s);
        EXPECT_EQ(item->Desc(), u"Beer 340 ml"_s);
        EXPECT_EQ(item->Category(), u"007"_s);
        EXPECT_EQ(item->Barcode(), u"6001234567890"_s);
        EXPECT_EQ(item->Group(), u"HIR"_s);
        EXPECT_TRUE(item->Physical());
        EXPECT_EQ(item->SalesTaxType(), 1) << "the record's tax code, not the group's";
        EXPECT_EQ(item->PurchTaxType(), 1);
        EXPECT_DOUBLE_EQ(item->SellExcl(0), 15.0);
    }
    EXPECT_DOUBLE_EQ(packageItem(u"BEER"_s, u"001"_s)->LastPurchAmount(), 8.25) << "the created item's cost stays";
    EXPECT_DOUBLE_EQ(packageItem(u"BEER"_s, u"002"_s)->LastPurchAmount(), 9.0)
        << "a store without a cost takes the charge's";
}

TEST_F(PackageItemRuns, AHireItemSendsNoPurchaseFieldsAndAnUntaxedRecordTaxTypeZero)
{
    InvImportRecord drill = beer();
    drill.IsItemRecord = true;
    drill.AllowTax = false;
    PackageItemEntries form = beerForm();
    form.InvCode = u"DRILL"_s;
    form.PhysicalItem = false;
    CreatePackageItem(form, drill, true, u"001"_s);
    EXPECT_EQ(storeRecordCount(), 1);
    const auto item = packageItem(u"DRILL"_s, u"001"_s);
    EXPECT_EQ(item->Code(), u"DRILL"_s);
    EXPECT_DOUBLE_EQ(item->LastPurchAmount(), 0.0);
    EXPECT_EQ(item->Barcode(), QString());
    EXPECT_FALSE(item->Physical());
    EXPECT_EQ(item->SalesTaxType(), 0);
    EXPECT_EQ(item->PurchTaxType(), 0);
}

// The package's fixed-width code field holds "BEER" padded to 15: the code as entered finds it.
TEST_F(PackageItemRuns, AHeldCodeOrCostCodeBlocksEverything)
{
    CreatePackageItem(beerForm(), beer(), false, u"001"_s);
    CreatePackageCostCode(u"CC2"_s, u"Held"_s);
    const auto localCostCodes = [] {
        return OpenCompanyRecordset(u"SELECT COUNT(*) AS n FROM CostCodes"_s, db::CursorType::ForwardOnly,
                                    db::LockType::ReadOnly)
            ->value(u"n"_s)
            .toInt32();
    };
    InvImportRecord drill = beer();
    drill.IsItemRecord = true;
    PackageItemEntries form = beerForm();

    EXPECT_EQ(ValidateAndCreate(form, drill, true, PackageCostCodeEntries{u"CC1"_s, u"New"_s}, u"001"_s),
              PackageItemOutcome::CodeTaken);
    EXPECT_FALSE(PackageItemChecks::CostCodeExists(u"CC1"_s));

    form.InvCode = u"DRILL"_s;
    EXPECT_EQ(ValidateAndCreate(form, drill, true, PackageCostCodeEntries{u"CC2"_s, u"Again"_s}, u"001"_s),
              PackageItemOutcome::CostCodeTaken);
    EXPECT_FALSE(PackageItemChecks::InventoryCodeExists(u"DRILL"_s)) << "not even the item is made";
    EXPECT_EQ(localCostCodes(), 0);

    EXPECT_EQ(ValidateAndCreate(form, drill, true, PackageCostCodeEntries{u"CC3"_s, u"Drills"_s}, u"001"_s),
              PackageItemOutcome::Created);
    EXPECT_TRUE(PackageItemChecks::InventoryCodeExists(u"DRILL"_s));
    EXPECT_TRUE(PackageItemChecks::CostCodeExists(u"CC3"_s));
    EXPECT_EQ(localCostCodes(), 1);
    EXPECT_EQ(storeRecordCount(), 2);
}

TEST_F(PackageItemRuns, TheLocalCopyOfACostCodeIsAddedOrRenamed)
{
    SaveLocalCostCode(u"A_1"_s, u"First"_s);
    SaveLocalCostCode(u"B%"_s, u"Second"_s);
    SaveLocalCostCode(u"A_1"_s, u"Renamed"_s);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Code, Description FROM CostCodes ORDER BY Code"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QStringList rows;
    for (; !rs->eof(); rs->moveNext())
        rows << rs->value(u"Code"_s).toString() + u'=' + rs->value(u"Description"_s).toString();
    EXPECT_EQ(rows, (QStringList{u"A_1=Renamed"_s, u"B%=Second"_s}));
}

// On the stand-in Evolution company a code's wildcards match only themselves.
TEST_F(PackageItemRuns, EvolutionCodesAreFoundByTheCodeItself)
{
    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"1"_s);
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoVer"_s, u"7"_s);
    EvolutionInterface() = true;
    EvolutionVersion() = 7;
    PastelFields() = std::make_unique<clsPastelFields>();
    const QString evo = test::scratchFolder() + u"/evo"_s;
    QDir().mkpath(evo);
    const db::ConnectionPtr company = ledgerlink::lib::evo::CreateEvoCompanyDatabase(evo, u"Rentals"_s, u"pw"_s);
    ledgerlink::lib::evo::CreateEvoCommonDatabase(evo, u"EvoCommon"_s, u"pw"_s);
    const std::unique_ptr<ledgerlink::PastelEvolutionConnector> connector = ledgerlink::NewPastelEvolutionConnector();
    connector->EvoCommonConnString = connector->CompanyConnString = u"Server=%1; User Id=sa; Password=pw; "_s.arg(evo);
    connector->EvoCommonDBName = u"EvoCommon"_s;
    connector->CompanyDBName = u"Rentals"_s;
    ASSERT_EQ(connector->ConnectPastelEvolution(), QString());
    int link = 0;
    for (const char* code : {"B%", "BXY", "A_1", "LCD"})
        company->execute(u"INSERT INTO StkItem (StockLink, Code, Description_1, ItemActive) VALUES (?, ?, 'x', -1)"_s,
                         {Variant(++link), Variant(QString::fromLatin1(code))});
    for (const char* code : {"P_1", "LC"})
        company->execute(u"INSERT INTO Project (ProjectLink, ProjectCode, ProjectName, ActiveProject) "
                         "VALUES (?, ?, 'x', -1)"_s,
                         {Variant(++link), Variant(QString::fromLatin1(code))});

    struct Case {
        const char* code;
        bool item, costCode;
    };
    const Case cases[] = {
        {"B%", true, false}, {"b%", true, false}, {"BX%", false, false}, {"B", false, false},
        {"A_1", true, false}, {"AX1", false, false}, {"LCD", true, false}, {"P_1", false, true},
        {"PX1", false, false}, {"LC", false, true}, {"O'B", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(PackageItemChecks::InventoryCodeExists(QString::fromLatin1(c.code)), c.item);
        EXPECT_EQ(PackageItemChecks::CostCodeExists(QString::fromLatin1(c.code)), c.costCode);
    }

    // Evolution takes no bar code, and the tax table's package index as both tax types.
    // The package's second tax type (its rate of id 12) stands for the record's tax code 1.
    TaxTypes()[1].TaxIndex = u"2"_s;
    company->execute(u"INSERT INTO TaxRate (idTaxRate, Code, Description, TaxRate) VALUES (11, 'E', 'Exempt', 0)"_s);
    company->execute(u"INSERT INTO TaxRate (idTaxRate, Code, Description, TaxRate) VALUES (12, 'S', 'VAT', 15)"_s);
    company->execute(u"INSERT INTO GrpTbl (idGrpTbl, StGroup, Description) VALUES (3, 'HIR', 'Hire')"_s);
    PackageItemEntries form = beerForm();
    form.InvCode = u"LAGER"_s;
    form.GroupEntry = InventoryGroupEntry(u"3"_s, u"Hire"_s);   // Evolution's groups go by their id
    CreatePackageItem(form, beer(), false, QString());
    const auto item = ledgerlink::CreateLedgerlinkObject<ledgerlink::Inventory>();
    item->SetDataPath(PastelPath());
    item->LoadFromCode(u"LAGER"_s);
    EXPECT_EQ(item->Code(), u"LAGER"_s);
    EXPECT_EQ(item->Barcode(), QString());
    EXPECT_EQ(item->SalesTaxType(), 2);
    EXPECT_EQ(item->PurchTaxType(), 2);
    EvolutionInterface() = false;
}

} // namespace
} // namespace qb
