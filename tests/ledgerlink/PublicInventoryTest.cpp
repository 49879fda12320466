/*
 * Checks how one public inventory object answers under each accounting link. A test writes the
 * link to the registry, makes a lib::Inventory, gives it a data path and then loads by code or
 * from raw bytes. For Pastel the version bytes in the company folder decide the record length.
 * Members that belong to another link must ignore writes and answer fixed values, which two shared
 * helpers check.
 */
#include "RecordBytes.h"
#include "RecordFixtures.h"
#include "evolution/EvoAccountCompany.h"

#include "ledgerlink/Inventory.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

const QString LinkKey = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;

// The values stay in the registry after a test ends, so a test sets the link it needs before it
// makes the object.
void linkTo(const char* evoInt, const char* xeroInt)
{
    SetRegistryValue(HKEY_CURRENT_USER, LinkKey, u"EvoInt"_s, QLatin1String(evoInt));
    SetRegistryValue(HKEY_CURRENT_USER, LinkKey, u"EvoVer"_s, u"7"_s);
    SetRegistryValue(HKEY_CURRENT_USER, LinkKey, u"XeroInt"_s, QLatin1String(xeroInt));
}

// A company of the system record's Version bytes with the item files of the version.
QString newerCompany(const QString& name, int filesOf, std::vector<std::uint8_t> versionBytes)
{
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder c(folder, filesOf);
    // Any system record already in the folder goes first, so that the version comes from the bytes
    // passed in.
    QFile::remove(folder + u"/accprmsy.dat"_s);
    NewerCompany(folder, versionBytes);
    return folder;
}

// What the members of the other links answer, and that their lets change nothing.
void expectNoEvolutionMembers(lib::Inventory& i)
{
    // The setters run before the reads, so a kept value would show: 4 is written and -1 must still
    // come back.
    i.SetEvoBranchContext(3);
    i.setEvoSalesTaxType(4);
    i.setEvoPurchTaxType(4);
    EXPECT_EQ(i.EvoQtyInSalesUOM(5, true), -1);
    EXPECT_EQ(i.EvoQtyInPurchaseUOM(5, true), -1);
    EXPECT_FALSE(i.EvoWHContextExists(u"JHB"_s));
    EXPECT_EQ(i.EvoSalesTaxType(), -1);
    EXPECT_EQ(i.EvoPurchTaxType(), -1);
    EXPECT_EQ(i.EvoStockUnitQtyOnHand(true), 0);
    EXPECT_EQ(i.EvoStockUnitQtyWIP(false), 0);
    EXPECT_EQ(i.EvoStockUnitQtySource(), u"-1"_s);
    EXPECT_FALSE(i.EvoIsWarehouseTracked());
    EXPECT_FALSE(i.EvoIsUOMItem());
    EXPECT_EQ(i.EvoStockUnitCode(), QString());
    EXPECT_EQ(i.EvoSalesUOMCode(), QString());
}

void expectNoXeroMembers(lib::Inventory& i)
{
    // The same order as above: 9 and 200 are written first, and the reads must still be empty.
    i.setXeroSalesPrice(Currency::fromInt(9));
    i.setXeroAllowSales(true);
    i.setXeroSalesAccount(u"200"_s);
    EXPECT_EQ(i.XeroSalesPrice(), Currency());
    EXPECT_FALSE(i.XeroAllowSales());
    EXPECT_EQ(i.XeroSalesAccount(), QString());
    EXPECT_EQ(i.XeroCostPrice(), Currency());
    EXPECT_EQ(i.XeroPurchaseDesc(), QString());
}

TEST(PublicInventory, PastelTakesTheClassOfTheCompanysVersionAndRelease)
{
    linkTo("0", "0");
    struct Case {
        int filesOf;
        std::vector<std::uint8_t> bytes;
        std::int16_t length;
    };
    // The second and third cases share their files and first version byte. Only the second byte
    // differs, 0x41 against 0xC0, and that moves the length from 244 to 276.
    const Case cases[] = {{10, {0x20}, 244}, {11, {0x78, 0x41}, 244}, {11, {0x78, 0xC0}, 276}, {14, {0x8C}, 276},
                          {19, {0xBE}, 276}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        lib::Inventory i;
        // No class is chosen until SetDataPath has run, so even a plain read raises an error.
        EXPECT_EQ(errorOf([&] { (void)i.Code(); }), err::ObjectNotSet);
        i.SetDataPath(newerCompany(u"inv-class-"_s + QString::number(n++), c.filesOf, c.bytes));
        EXPECT_EQ(i.RecordLength(), c.length);
        expectNoEvolutionMembers(i);
        expectNoXeroMembers(i);
    }
}

TEST(PublicInventory, PastelItemsInAStoreReadAndSaveThroughTheFacade)
{
    linkTo("0", "0");
    const QString folder = newerCompany(u"inv-store"_s, 14, {0x8C});
    // The fill is zero, so the blanks that pad the code and the bin are written out. The 4 at
    // offset 52 is read back below as the reorder level.
    RecordBytes store(988, 0);
    store.text(0, "1  HIR").text(6, "DRILL          ").text(21, "BIN 7          ").int32(52, 4);
    InsertRecords(folder + u"\\accstkst.dat"_s, 988, {store.bytes()});
    RecordBytes drill(276, ' ');
    // The code starts at offset 3, after 000. The three 16-bit fields are zeroed because two
    // blanks would read as 0x2020, which is 8224.
    drill.text(0, "000DRILL").text(18, "Drill").int16(73, 0).byte(78, 1).int16(83, 0).int16(85, 0);
    InsertRecords(folder + u"\\accprd.dat"_s, 276, {drill.bytes()});

    lib::Inventory i;
    i.SetDataPath(folder);
    // A store set before the load was read for no item.
    i.setStoreCode(u"1"_s);
    i.LoadFromCode(u"DRILL"_s);
    EXPECT_EQ(i.Desc(), u"Drill"_s);
    EXPECT_EQ(i.Bin(), QString());
    // With an item loaded, the same store code now finds the store record and fills the bin and
    // the reorder level.
    i.setStoreCode(u"1"_s);
    EXPECT_EQ(i.Bin(), u"BIN 7"_s);
    EXPECT_EQ(i.ReorderLevel(), 4);
    EXPECT_EQ(i.LastPurchSupplier(), QString());

    i.setSellExcl(0, 100);
    i.setBin(u"BIN 8"_s);
    i.setPhysical(true);
    i.Save();
    // A second object has to read the files, so these values prove the save and not just the
    // memory of the first.
    lib::Inventory again;
    again.SetDataPath(folder);
    again.LoadFromCode(u"DRILL"_s);
    again.setStoreCode(u"1"_s);
    EXPECT_EQ(again.Bin(), u"BIN 8"_s);
    EXPECT_EQ(again.SellExcl(0), 100);
    EXPECT_TRUE(again.Physical());

    // Raw records of the file's length fill the item.
    ByteArray raw(1, drill.bytes());
    // Offset 18 is the first letter of the description, so Drill becomes Brill. No code is loaded
    // here, so the name can only come from the bytes.
    raw.bytes[18] = 'B';
    lib::Inventory listed;
    listed.SetDataPath(folder);
    listed.LoadFromByteArray(raw);
    EXPECT_EQ(listed.Desc(), u"Brill"_s);
}

TEST(PublicInventory, XeroAnswersFixedValuesForTheStoreAndTaxMembers)
{
    linkTo("0", "1");
    lib::Inventory i;
    i.SetDataPath(u"ignored"_s);
    // Ten bytes match neither Pastel record length, yet the call must pass quietly under Xero.
    i.LoadFromByteArray(ByteArray(1, std::vector<std::uint8_t>(10)));
    i.setStoreCode(u"1"_s);
    i.setBin(u"B"_s);
    i.setSellExcl(0, 5);
    i.setLastPurchAmount(5);
    i.setSalesTaxType(3);
    EXPECT_EQ(i.StoreCode(), QString());
    EXPECT_EQ(i.Bin(), QString());
    EXPECT_EQ(i.Group(), QString());
    EXPECT_EQ(i.SellExcl(0), -1);
    EXPECT_EQ(i.LastPurchAmount(), -1);
    EXPECT_EQ(i.MaximumLevel(), -1);
    EXPECT_EQ(i.ReorderLevel(), -1);
    EXPECT_EQ(i.SalesTaxType(), -1);
    EXPECT_EQ(i.PurchTaxType(), -1);
    EXPECT_EQ(i.SupplierItemRef(), QString());
    expectNoEvolutionMembers(i);
    // The setter that the other links ignore keeps its value here.
    i.setXeroSalesAccount(u"200"_s);
    EXPECT_EQ(i.XeroSalesAccount(), u"200"_s);
    i.setBlocked(true);
    EXPECT_TRUE(i.Blocked());
    EXPECT_EQ(errorOf([&] { (void)i.RecordLength(); }), err::MemberNotSupported);
    linkTo("0", "0");
}

// Gives the Evolution company fixture a suite name of its own and adds no setup.
class PublicInventoryEvo : public EvoAccountCompany {};

TEST_F(PublicInventoryEvo, EvolutionPassesTheUnitsOnAndHasNoRecordLength)
{
    for (const auto& [id, code] : {std::pair{1, "EACH"}, std::pair{3, "BOX"}})
        sql(u"INSERT INTO _etblUnits (idUnits, cUnitCode) VALUES (%1, '%2')"_s.arg(id).arg(QLatin1String(code)));
    // The stocking and purchase units are 1 and the selling unit is 3, so EACH and BOX would show
    // up a mix-up of stocking and selling.
    sql(u"INSERT INTO StkItem (StockLink, Code, Description_1, ItemActive, ServiceItem, bUOMItem, WhseItem, "_s
        u"iUOMStockingUnitID, iUOMDefSellUnitID, iUOMDefPurchaseUnitID, QtyOnHand) VALUES (1, 'DRILL', 'Drill', -1, 0, "_s
        u"-1, -1, 1, 3, 1, 12)"_s);
    lib::Inventory i;
    i.SetDataPath(u"ignored"_s);
    i.LoadFromCode(u"DRILL"_s);
    EXPECT_EQ(i.Desc(), u"Drill"_s);
    EXPECT_TRUE(i.EvoIsUOMItem());
    EXPECT_EQ(i.EvoStockUnitCode(), u"EACH"_s);
    EXPECT_EQ(i.EvoSalesUOMCode(), u"BOX"_s);
    EXPECT_EQ(i.EvoStockUnitQtyOnHand(true), 12);
    EXPECT_EQ(i.EvoStockUnitQtySource(), u"INVENTORY"_s);
    EXPECT_EQ(errorOf([&] { (void)i.RecordLength(); }), err::MemberNotSupported);
    // A result of 0 from errorOf means that nothing was raised.
    EXPECT_EQ(errorOf([&] { i.LoadFromByteArray(ByteArray(1, std::vector<std::uint8_t>(10))); }), 0);
    expectNoXeroMembers(i);
}

} // namespace
} // namespace qb::ledgerlink::test
