/*
 * Reads and writes the prices of one stock item in one warehouse through clsMultiStoreTrnEvoVer6.
 * A warehouse linked with prices of its own uses those; otherwise the prices are the item's,
 * stored under warehouse 0. Price slots count the price lists in the order of their ids from 0,
 * and the last test checks that the inventory defaults name the lists in that same order. The
 * fixture sets up the item DRILL, four warehouses and one link, and the tests compare the stored
 * prices and the number of links after Save.
 */
#include "EvoAccountCompany.h"
#include "ledgerlink/evolution/clsInventoryParametersEvoVer6.h"
#include "ledgerlink/evolution/clsMultiStoreTrnEvoVer6.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

class EvoWarehouseRecord : public EvoAccountCompany {
protected:
    void SetUp() override
    {
        EvoAccountCompany::SetUp();
        sql(u"INSERT INTO StkItem (StockLink, Code, Description_1, iItemGroupID, LastGRVCost) "_s
            u"VALUES (1, 'DRILL', 'Drill', 6, 42.5)"_s);
        sql(u"INSERT INTO GrpTbl (idGrpTbl, StGroup, Description) VALUES (6, 'TOOLS', 'Tools')"_s);
        // Code and name share one value. The flags make MAIN the default warehouse and let DBN add
        // new stock by itself, which leaves JHB and CPT as ordinary ones.
        const QString warehouse = u"INSERT INTO WhseMst (WhseLink, Code, Name, DefaultWhse, AddNewStock) "_s
                                  u"VALUES (%1, '%2', '%2', %3, %4)"_s;
        sql(warehouse.arg(1).arg(u"MAIN"_s).arg(-1).arg(0));
        sql(warehouse.arg(2).arg(u"JHB"_s).arg(0).arg(0));
        sql(warehouse.arg(3).arg(u"CPT"_s).arg(0).arg(0));
        sql(warehouse.arg(4).arg(u"DBN"_s).arg(0).arg(-1));
        // Johannesburg keeps the drill at its own prices.
        sql(u"INSERT INTO WhseStk (IdWhseStk, WHWhseID, WHStockLink, bUseItemPricing) VALUES (1, 2, 1, 0)"_s);
        // Inserted out of order so that the slots must follow the ids: slot 0 is list 2, slot 1 is
        // list 5 and slot 2 is list 7.
        for (const int list : {7, 2, 5})
            sql(u"INSERT INTO _etblPriceListName (IDPriceListName, cDescription) VALUES (%1, 'List %1')"_s.arg(list));
        price(2, 0, 100, 115);
        price(5, 0, 90, 103.5);
        price(7, 0, 80, 92);
        price(2, 2, 120, 138);
    }
    // Warehouse 0 holds the item's general price; another number holds the price of that
    // warehouse.
    void price(int list, int warehouse, double excl, double incl)
    {
        sql(u"INSERT INTO _etblPriceListPrices (IDPriceListPrices, iPriceListNameID, iStockID, iWarehouseID, "_s
            u"fExclPrice, fInclPrice) VALUES (%1, %2, 1, %3, %4, %5)"_s.arg(++m_prices)
                .arg(list)
                .arg(warehouse)
                .arg(excl)
                .arg(incl));
    }
    QString stored(int list, int warehouse) { return storedPrice(1, list, warehouse); }
    // Counts the links between items and warehouses. The fixture starts with one.
    int contexts()
    {
        const db::RecordsetPtr rs = m_company->openRecordset(u"SELECT COUNT(*) FROM WhseStk"_s);
        const int n = rs->field(0).value().toInt32();
        rs->close();
        return n;
    }
    int m_prices = 0;
};

TEST_F(EvoWarehouseRecord, AWarehouseWithoutTheItemTakesTheItemsPrices)
{
    lib::clsMultiStoreTrnEvoVer6 r;
    // Set before loading to show that a load fills just the slots that have a price and leaves
    // slot 3 alone.
    r.setSellExcl(3, 5);
    r.setStoreCode(u"cpt"_s);
    r.LoadFromCode(u"cpt"_s, u"NONE"_s);
    EXPECT_EQ(r.ItemCode(), QString());  // an unknown item changes nothing
    r.LoadFromCode(u"cpt"_s, u"DRILL"_s);
    // With no link in Cape Town the code stays as it was typed; the linked warehouse in the next
    // test gives back its stored spelling, JHB.
    EXPECT_EQ(r.StoreCode(), u"cpt"_s);
    EXPECT_EQ(r.EvoWHContext(), nullptr);
    EXPECT_EQ(r.InvGroup(), u"6"_s);
    EXPECT_EQ(r.LastPurchAmount(), 42.5);
    EXPECT_EQ(r.SellExcl(0), 100);
    EXPECT_EQ(r.SellExcl(1), 90);
    EXPECT_EQ(r.SellExcl(2), 80);
    EXPECT_EQ(r.SellExcl(3), 5);   // past the item's last price
    EXPECT_EQ(r.SellInc(0), 0);    // inclusive prices are not read

    r.CalculateSellInc(0, qb::Currency::fromInt(15));
    EXPECT_DOUBLE_EQ(r.SellInc(0), 115);
    // A rate of zero copies the exclusive price. That is why Save later replaces list 5's
    // inclusive 103.5 with 90.
    r.CalculateSellInc(1, qb::Currency());
    EXPECT_EQ(r.SellInc(1), 90);
    expectError([&] { r.CalculateSellInc(10, qb::Currency()); }, 9, "slot 10");
    expectError([&] { r.SellExcl(-1); }, 9, "slot -1");

    // Saving keeps the item in Cape Town at the item's prices.
    r.setSellExcl(2, 85);
    r.Save();
    // Save added the missing link for CPT, so there are now two.
    EXPECT_EQ(contexts(), 2);
    EXPECT_EQ(stored(2, 0), u"100/115"_s);
    EXPECT_EQ(stored(5, 0), u"90/90"_s);
    EXPECT_EQ(stored(7, 0), u"85/92"_s);  // the inclusive price was not computed: it is kept
}

TEST_F(EvoWarehouseRecord, AWarehouseWithItsOwnPricesIsReadAndWritten)
{
    lib::clsMultiStoreTrnEvoVer6 r;
    r.setStoreCode(u"jhb"_s);
    r.LoadFromCode(u"jhb"_s, u"DRILL"_s);
    EXPECT_EQ(r.StoreCode(), u"JHB"_s);
    ASSERT_NE(r.EvoWHContext(), nullptr);
    EXPECT_EQ(r.SellExcl(0), 120);
    // Johannesburg has no price of its own in list 5, and the slot stays 0 instead of falling back
    // to the item's 90.
    EXPECT_EQ(r.SellExcl(1), 0);
    r.setSellExcl(0, 130);
    r.CalculateSellInc(0, qb::Currency::fromInt(15));
    r.Save();
    // 130 plus 15 percent is 149.5. The price goes to warehouse 2, while the item's own price in
    // list 2 stays as it was.
    EXPECT_EQ(stored(2, 2), u"130/149.5"_s);
    EXPECT_EQ(stored(5, 2), u"none"_s);  // never loaded, set or computed
    EXPECT_EQ(stored(2, 0), u"100/115"_s);
    EXPECT_EQ(contexts(), 1);
}

TEST_F(EvoWarehouseRecord, OnlyWarehousesThatDoNotTakeItemsThemselvesAreLinked)
{
    // No warehouse, the default one, one that adds stock itself and an unknown one: none gets a
    // link, yet the price that was set is still saved for the item. List 5 gets 95 and keeps its
    // inclusive 103.5, as none was computed.
    for (const QString& store : {QString(), u"MAIN"_s, u"DBN"_s, u"NOWHERE"_s}) {
        lib::clsMultiStoreTrnEvoVer6 r;
        r.setStoreCode(store);
        r.setItemCode(u"DRILL"_s);
        r.setInvGroup(u"x"_s);
        r.setSellExcl(1, 95);
        r.Save();
        EXPECT_EQ(contexts(), 1) << store.toStdString();
        EXPECT_EQ(stored(5, 0), u"95/103.5"_s) << store.toStdString();
        EXPECT_EQ(stored(2, 0), u"100/115"_s) << store.toStdString();
    }
    lib::clsMultiStoreTrnEvoVer6 r;
    r.setItemCode(u"NONE"_s);
    EXPECT_ANY_THROW(r.Save());
}

TEST_F(EvoWarehouseRecord, OnlyTheFirstTenPricesAreRead)
{
    // Nine more lists make twelve. Slot 3 is list 10, so slot 9, the last one read, is list 16
    // with price 16.
    for (int list = 10; list < 19; ++list) {
        sql(u"INSERT INTO _etblPriceListName (IDPriceListName, cDescription) VALUES (%1, 'L')"_s.arg(list));
        price(list, 0, list, list);
    }
    lib::clsMultiStoreTrnEvoVer6 r;
    r.LoadFromCode(QString(), u"DRILL"_s);
    EXPECT_EQ(r.SellExcl(9), 16);
}

TEST_F(EvoWarehouseRecord, InventoryDefaultsNameThePriceLists)
{
    lib::clsInventoryParametersEvoVer6 p;
    p.Load();
    EXPECT_EQ(p.RegimeDescription(0), u"List 2"_s);
    EXPECT_EQ(p.RegimeDescription(2), u"List 7"_s);
    // Slots 3 to 9 are valid but have no list, so they read as empty; index 10 is out of range and
    // raises error 9.
    EXPECT_EQ(p.RegimeDescription(3), QString());
    EXPECT_EQ(p.RegimeDescription(9), QString());
    EXPECT_EQ(p.DftGroup(), u"0"_s);
    EXPECT_TRUE(p.DefaultPhysical());
    EXPECT_FALSE(p.DefaultFixed());
    expectError([&] { p.RegimeDescription(10); }, 9, "index 10");
}

} // namespace
} // namespace qb::ledgerlink::test
