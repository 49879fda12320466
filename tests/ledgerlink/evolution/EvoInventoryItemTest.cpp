/*
 * Runs an Evolution inventory item against a seeded company and compares what the object reports
 * with what ends up in the tables. SetUp stores two items, two warehouses, two price lists and two
 * user fields, and the tests then load, change and save through one object while reading the rows
 * back with item() and prices(). The order of calls matters throughout: a load or NewInventory
 * gives the object something to work on, a store code then switches the source of the quantities,
 * and prices are written according to what was touched since the load.
 */
#include "EvoAccountCompany.h"
#include "ledgerlink/evolution/clsInventoryEvoVer6.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

class EvoInventoryItem : public EvoAccountCompany {
protected:
    void SetUp() override
    {
        // The base has to be set up first, because the inserts below go into the company it
        // provides.
        EvoAccountCompany::SetUp();
        // Units 1 and 3 differ in case alone, which lets the tests tell an exact comparison of
        // unit codes from one that ignores case.
        for (const auto& [id, code] : {std::pair{1, "EACH"}, std::pair{2, "BOX"}, std::pair{3, "each"}})
            sql(u"INSERT INTO _etblUnits (idUnits, cUnitCode) VALUES (%1, '%2')"_s.arg(id).arg(QLatin1String(code)));
        // DRILL counts in units: stocked in EACH, sold in "each", bought in EACH.
        sql(u"INSERT INTO StkItem (StockLink, Code, Description_1, ItemActive, ServiceItem, bUOMItem, WhseItem, "_s
            u"TTInv, TTGrv, iUOMStockingUnitID, iUOMDefSellUnitID, iUOMDefPurchaseUnitID, QtyOnHand, QtyFree, "_s
            u"ucIIHireClass, ucIIDeposit) VALUES (1, 'DRILL', 'Drill ', -1, 0, -1, -1, 4, 9, 1, 3, 1, 12.34565, 2, "_s
            u"' A ', 250.5)"_s);
        // HAMMER is the opposite of DRILL: inactive, a service, without units and not tracked by
        // warehouse.
        sql(u"INSERT INTO StkItem (StockLink, Code, Description_1, ItemActive, ServiceItem, bUOMItem, WhseItem) "_s
            u"VALUES (2, 'HAMMER', 'Hammer', 0, -1, 0, 0)"_s);
        sql(u"INSERT INTO WhseMst (WhseLink, Code, Name) VALUES (2, 'JHB', 'Johannesburg')"_s);
        sql(u"INSERT INTO WhseMst (WhseLink, Code, Name) VALUES (3, 'CPT', 'Cape Town')"_s);
        // DRILL has a row for JHB and none for CPT, so the two codes cover a found and a missing
        // warehouse link.
        sql(u"INSERT INTO WhseStk (IdWhseStk, WHWhseID, WHStockLink, bUseItemPricing, QtyOnHand) "_s
            u"VALUES (1, 2, 1, -1, 5)"_s);
        // This row contradicts HAMMER's WhseItem of 0 on purpose; the flag has to win over it.
        sql(u"INSERT INTO WhseStk (IdWhseStk, WHWhseID, WHStockLink, bUseItemPricing, QtyOnHand) "_s
            u"VALUES (2, 2, 2, -1, 7)"_s);
        // The last value is the field type: 0 is read back through UserDefText and 2 through
        // UserDefNum. Positions count per type, so ucIIDeposit is number 0 although it is the
        // second row here.
        const QString field = u"INSERT INTO _rtblUserDict (idUserDict, cTableName, cFieldName, iPageIndex, "_s
                              u"iFieldType) VALUES (%1, 'STKITEM', '%2', 0, %3)"_s;
        sql(field.arg(1).arg(u"ucIIHireClass"_s).arg(0));
        sql(field.arg(2).arg(u"ucIIDeposit"_s).arg(2));
        // The price slots of the object follow these lists: slot 0 is list 2 and slot 1 is list 5,
        // so a slot number is not a list id.
        for (const int list : {2, 5})
            sql(u"INSERT INTO _etblPriceListName (IDPriceListName, cDescription) VALUES (%1, 'L')"_s.arg(list));
        // Both stored prices agree with a rate of 15 %: 100 gives 115 here, and 90 gives 103.5 in
        // list 5.
        sql(u"INSERT INTO _etblPriceListPrices (IDPriceListPrices, iPriceListNameID, iStockID, iWarehouseID, "_s
            u"fExclPrice, fInclPrice) VALUES (1, 2, 1, 0, 100, 115)"_s);
        sql(u"INSERT INTO _etblPriceListPrices (IDPriceListPrices, iPriceListNameID, iStockID, iWarehouseID, "_s
            u"fExclPrice, fInclPrice) VALUES (2, 5, 1, 0, 90, 103.5)"_s);
        // Invoice default 4 is a real tax id, while 0 for goods received stands for no default; a
        // new item shows how both are resolved.
        sql(u"INSERT INTO StDfTbl (iINVTaxTypeID, iGRVTaxTypeID, StDfTbl_iBranchID) VALUES (4, 0, NULL)"_s);
    }
    // Reads one column of an item straight from the table, past the object under test. A missing
    // item gives an empty Variant, which is how a test sees that nothing was saved. Both arguments
    // go into the SQL text as they are, so they must be plain names.
    Variant item(const QString& code, const QString& column)
    {
        const db::RecordsetPtr rs =
            m_company->openRecordset(u"SELECT %1 FROM StkItem WHERE Code = '%2'"_s.arg(column, code));
        const Variant v = rs->eof() ? Variant() : rs->field(0).value();
        rs->close();
        return v;
    }
    // Item 1 is DRILL; the text is the exclusive and the inclusive price, as in 100/115.
    QString prices(int list) { return storedPrice(1, list, 0); }
};

TEST_F(EvoInventoryItem, AFreshOrUnknownItemHasNothingToSave)
{
    lib::clsInventoryEvoVer6 i;
    EXPECT_EQ(i.Code(), QString());
    EXPECT_EQ(i.StockUnitQtyOnHand(false), 0);
    EXPECT_EQ(i.StockUnitQtySource(), QString());
    // An absent tax type reads as -1, whereas absent quantities read as 0.
    EXPECT_EQ(i.EvoSalesTaxType(), -1);
    EXPECT_EQ(i.SalesTaxType(), -1);
    i.LoadFromCode(u"NONE"_s);
    EXPECT_EQ(i.Code(), QString());
    // The failed look-up left no item behind, so there is nothing to write and Save raises instead
    // of inserting an empty row.
    expectError([&] { i.Save(); }, 91, "unknown");
    i.setStoreCode(u"JHB"_s);  // without a code nothing loads
    EXPECT_EQ(i.StockUnitQtySource(), QString());
    // Setting a value without an item raises nothing and is dropped, as the next read shows.
    i.setLastPurchSupplier(u"ACME"_s);
    EXPECT_EQ(i.LastPurchSupplier(), QString());
    expectError([&] { i.UserDefText(3); }, 9, "UserDefText(3)");
}

TEST_F(EvoInventoryItem, LoadReadsTheItemAndTheWarehouseQuantities)
{
    lib::clsInventoryEvoVer6 i;
    i.LoadFromCode(u"DRILL"_s);
    EXPECT_EQ(i.Code(), u"DRILL"_s);
    EXPECT_EQ(i.Desc(), u"Drill"_s);
    EXPECT_TRUE(i.Physical());
    EXPECT_FALSE(i.Blocked());
    EXPECT_TRUE(i.AllowTax());
    EXPECT_EQ(i.EvoSalesTaxType(), 4);
    // The Evolution id and the plain tax type are separate numberings: id 4 reads as sales type 1,
    // and id 9 as purchase type 2.
    EXPECT_EQ(i.SalesTaxType(), 1);
    EXPECT_EQ(i.EvoPurchTaxType(), 9);
    EXPECT_EQ(i.PurchTaxType(), 2);
    EXPECT_EQ(i.UnitSize(), u"EACH"_s);
    EXPECT_EQ(i.UnitSizeSell(), u"each"_s);
    EXPECT_TRUE(i.IsUOMItem());
    // The stored text is ' A ', so the blanks around it are dropped on reading.
    EXPECT_EQ(i.UserDefText(0), u"A"_s);
    // A position without a dictionary row that still lies in range reads as empty rather than
    // raising, unlike position 3 above.
    EXPECT_EQ(i.UserDefText(1), QString());
    EXPECT_EQ(i.UserDefNum(0), qb::Currency::fromDouble(250.5));

    EXPECT_EQ(i.StockUnitQtySource(), u"INVENTORY"_s);
    EXPECT_DOUBLE_EQ(i.StockUnitQtyOnHand(false), 12.34565);
    EXPECT_DOUBLE_EQ(i.StockUnitQtyOnHand(true), 12.3456);  // the half goes to the even digit
    EXPECT_EQ(i.StockUnitQtyFree(false), 2);
    // Setting the store code reloads the quantities at once, so the 5 of the JHB row replaces the
    // 12.34565 of the item.
    i.setStoreCode(u"JHB"_s);
    EXPECT_EQ(i.StockUnitQtySource(), u"WAREHOUSE"_s);
    EXPECT_EQ(i.StockUnitQtyOnHand(false), 5);
    EXPECT_TRUE(i.WarehouseContextExists(u"JHB"_s));
    // The question concerns the code passed in, not the store code set on the item, which is still
    // JHB here.
    EXPECT_FALSE(i.WarehouseContextExists(u"CPT"_s));
    i.setStoreCode(u"CPT"_s);
    // Without a row for the warehouse there is no fall back to the item's own quantities; -1 marks
    // them as unknown, with rounding or without.
    EXPECT_EQ(i.StockUnitQtySource(), u"NOT FOUND"_s);
    for (const double q : {i.StockUnitQtyFree(false), i.StockUnitQtyOnHand(true), i.StockUnitQtyWIP(false)})
        EXPECT_EQ(q, -1);

    // An item that is not tracked by warehouse has no warehouse link, whatever the rows say.
    i.LoadFromCode(u"HAMMER"_s);
    EXPECT_TRUE(i.Blocked());
    EXPECT_FALSE(i.Physical());
    EXPECT_FALSE(i.WarehouseContextExists(u"JHB"_s));
}

TEST_F(EvoInventoryItem, QuantitiesConvertToTheSalesAndPurchaseUnits)
{
    lib::clsInventoryEvoVer6 i;
    i.LoadFromCode(u"DRILL"_s);
    // "each" differs from EACH in case only, so the conversions are asked, and a unit has none to
    // itself.
    EXPECT_EQ(i.ConvertQtyToSalesUOM(3, false), -1);
    // Stock and purchase unit are both EACH, so the quantity comes back unchanged without a
    // conversion being needed.
    EXPECT_EQ(i.ConvertQtyToPurchaseUOM(1.23456, false), 1.23456);
    // Rounding keeps four decimals: 1.23456 becomes 1.2346.
    EXPECT_DOUBLE_EQ(i.ConvertQtyToPurchaseUOM(1.23456, true), 1.2346);
    i.LoadFromCode(u"HAMMER"_s);
    EXPECT_EQ(i.ConvertQtyToSalesUOM(3, false), -1);
    EXPECT_EQ(i.SalesUOMCode(), QString());
}

// Only the prices loaded, set or computed since the load are written: slot 1 keeps its stored
// inclusive price, and a price list never touched keeps its row.
TEST_F(EvoInventoryItem, SaveWritesTheTouchedPricesAtTheItemsRates)
{
    lib::clsInventoryEvoVer6 i;
    i.LoadFromCode(u"DRILL"_s);
    // The inclusive price is worked out here, while the item still has its 15 % rate: 100 gives
    // 115.
    i.setSellExcl(0, 100);
    i.setSalesTaxType(0);  // the first rate of 0 %: the inclusive price stays as computed
    EXPECT_EQ(i.EvoSalesTaxType(), 9);
    i.Save();
    EXPECT_EQ(prices(2), u"100/115"_s);
    EXPECT_EQ(item(u"DRILL"_s, u"TTInv"_s).toInt32(), 9);
    // One sales tax type feeds two columns, the invoice one and the credit note one.
    EXPECT_EQ(item(u"DRILL"_s, u"TTCrn"_s).toInt32(), 9);

    i.setEvoSalesTaxType(4);
    // Back at 15 %, 80 gives 92 for list 5.
    i.setSellExcl(1, 80);
    i.Save();
    EXPECT_EQ(prices(2), u"100/115"_s);
    EXPECT_EQ(prices(5), u"80/92"_s);

    // A new object has no touched prices from earlier saves, so list 2 changes to 110 and 126.5
    // while list 5 keeps 80 and 92.
    lib::clsInventoryEvoVer6 fresh;
    fresh.LoadFromCode(u"DRILL"_s);
    fresh.setSellExcl(0, 110);
    fresh.Save();
    EXPECT_EQ(prices(2), u"110/126.5"_s);
    EXPECT_EQ(prices(5), u"80/92"_s);

    // An unknown sales rate is refused when it is set, but an unknown purchase rate is accepted,
    // reads as -1 and is replaced on saving.
    expectError([&] { i.setEvoSalesTaxType(77); }, 91, "sales rate 77");
    i.setEvoPurchTaxType(77);
    EXPECT_EQ(i.PurchTaxType(), -1);
    i.Save();  // without a purchase rate the zero rate is written
    EXPECT_EQ(item(u"DRILL"_s, u"TTGrv"_s).toInt32(), 9);
}

TEST_F(EvoInventoryItem, ANewItemTakesTheDefaultsAndDropsTheStoreCode)
{
    lib::clsInventoryEvoVer6 i;
    i.LoadFromCode(u"DRILL"_s);
    // An item and a store code are set first so that the checks below prove NewInventory clears
    // them.
    i.setStoreCode(u"CPT"_s);
    i.NewInventory();
    EXPECT_EQ(i.StoreCode(), QString());
    // NONE means a new item, which differs from the empty text before a load and from NOT FOUND
    // for a missing warehouse row.
    EXPECT_EQ(i.StockUnitQtySource(), u"NONE"_s);
    EXPECT_EQ(i.StockUnitQtyOnHand(false), 0);
    EXPECT_TRUE(i.Physical());
    EXPECT_TRUE(i.SalesCommision());
    EXPECT_EQ(i.EvoSalesTaxType(), 4);  // the branch's invoice default
    EXPECT_EQ(i.EvoPurchTaxType(), 9);  // none: the zero rate
    EXPECT_EQ(i.UnitSizeSell(), u"each"_s);

    i.setCode(u"SAW"_s);
    i.setDesc(u"Saw"_s);
    i.setUserDefText(0, u"B"_s);
    i.setUserDefNum(0, qb::Currency::fromInt(75));
    i.Save();
    EXPECT_EQ(item(u"SAW"_s, u"Description_1"_s).toString(), u"Saw"_s);
    EXPECT_EQ(item(u"SAW"_s, u"TTInv"_s).toInt32(), 4);
    EXPECT_EQ(item(u"SAW"_s, u"ucIIHireClass"_s).toString(), u"B"_s);
    EXPECT_EQ(item(u"SAW"_s, u"ucIIDeposit"_s).toDouble(), 75);
    EXPECT_FALSE(item(u"SAW"_s, u"WhseItem"_s).toBool());
    // The two rows are those of SetUp: saving without a store code adds no warehouse link.
    const db::RecordsetPtr rs = m_company->openRecordset(u"SELECT COUNT(*) FROM WhseStk"_s);
    EXPECT_EQ(rs->field(0).value().toInt32(), 2);
    rs->close();

    // Linked to a warehouse once a store code is set.
    i.setStoreCode(u"CPT"_s);
    i.Save();
    EXPECT_TRUE(i.WarehouseContextExists(u"CPT"_s));
    EXPECT_TRUE(item(u"SAW"_s, u"WhseItem"_s).toBool());
}

TEST_F(EvoInventoryItem, AFailingPriceWriteLeavesTheNewItemUnsaved)
{
    // In SQLite, ABORT undoes just the failing statement and leaves the transaction open, so the
    // item row disappears only if Save itself rolls back. The price 13 is a marker that the
    // trigger looks for.
    m_company->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON _etblPriceListPrices "_s
                             u"WHEN NEW.fExclPrice = 13 BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    lib::clsInventoryEvoVer6 i;
    i.NewInventory();
    i.setCode(u"SAW"_s);
    i.setSellExcl(0, 13);
    EXPECT_ANY_THROW(i.Save());
    EXPECT_TRUE(item(u"SAW"_s, u"Code"_s).isEmpty());
    // The same object is saved again, so the failure must also leave it ready to insert the item.
    i.setSellExcl(0, 14);
    i.Save();
    EXPECT_EQ(item(u"SAW"_s, u"Code"_s).toString(), u"SAW"_s);
}

TEST_F(EvoInventoryItem, MembersNeverExchangedSurviveASaveAndALoad)
{
    lib::clsInventoryEvoVer6 i;
    i.LoadFromCode(u"DRILL"_s);
    i.setCategory(u"Tools"_s);
    i.setBarcode(u"600123"_s);
    i.setPicture(u"drill.png"_s);
    i.setFixed(true);
    i.setShowQty(true);
    i.setDiscountType(2);
    i.setGUID(u"{1}"_s);
    i.setAllowTax(false);
    i.Save();
    // The load goes into the same object, which keeps the values set above instead of clearing
    // them.
    i.LoadFromCode(u"DRILL"_s);
    EXPECT_EQ(i.Category(), u"Tools"_s);
    EXPECT_EQ(i.Barcode(), u"600123"_s);
    EXPECT_EQ(i.Picture(), u"drill.png"_s);
    EXPECT_TRUE(i.Fixed());
    EXPECT_TRUE(i.ShowQty());
    EXPECT_EQ(i.DiscountType(), 2);
    EXPECT_EQ(i.GUID(), u"{1}"_s);
    // AllowTax is the exception: it was set to false, and the load turns it back to true.
    EXPECT_TRUE(i.AllowTax());
}

} // namespace
} // namespace qb::ledgerlink::test
