#include "EvoAccountCompany.h"
#include "ledgerlink/evolution/InventoryGroupEvo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

class EvoInventoryGroup : public EvoAccountCompany {
protected:
    void SetUp() override
    {
        EvoAccountCompany::SetUp();
        // Sales account 10 gives rate 9 but is closed to sales; purchases account 11 gives rate 4.
        const QString account = u"INSERT INTO Accounts (AccountLink, Account, bAllowOnSales, iSInvTaxTypeID, "_s
                                u"bAllowOnPurchases, iPGRNTaxTypeID) VALUES (%1, '%2', %3, %4, %5, %6)"_s;
        sql(account.arg(10).arg(u"4000"_s).arg(0).arg(9).arg(0).arg(0));
        sql(account.arg(11).arg(u"5000"_s).arg(0).arg(0).arg(-1).arg(4));
        sql(account.arg(12).arg(u"6000 "_s).arg(-1).arg(9).arg(0).arg(0));
        sql(u"INSERT INTO GrpTbl (idGrpTbl, StGroup, Description, SalesAccLink, PurchasesAccLink, CostSalesAccLink, "_s
            u"StockAccLink) VALUES (3, 'PLANT', 'Plant ', 10, 11, 12, 99)"_s);
        sql(u"INSERT INTO GrpTbl (idGrpTbl, StGroup, Description, SalesAccLink) VALUES (5, 'TOOLS', 'Tools', 12)"_s);
    }
};

TEST_F(EvoInventoryGroup, AGroupGivesItsAccountsAndTheirTaxRates)
{
    lib::InventoryGroupEvo g;
    g.LoadFromID(u"3"_s);
    EXPECT_EQ(g.Number(), u"3"_s);
    EXPECT_EQ(g.Desc(), u"Plant"_s);
    EXPECT_EQ(g.SalesAcc(), u"4000"_s);
    EXPECT_EQ(g.EvoSalesTaxType(), 0);  // closed to sales
    EXPECT_EQ(g.SalesTaxType(), -1);
    EXPECT_EQ(g.PurchAcc(), u"5000"_s);
    EXPECT_EQ(g.EvoPurchTaxType(), 4);
    EXPECT_EQ(g.PurchTaxType(), 1);
    EXPECT_EQ(g.COS(), u"6000"_s);
    EXPECT_EQ(g.StockCtl(), QString());  // an account id no account has
    EXPECT_EQ(g.SetDataPath(u"anything"_s), 0);

    // A group without a purchases account keeps what the last one gave; a text that is not a
    // number, or an unknown id, changes nothing.
    g.LoadFromID(u"5"_s);
    EXPECT_EQ(g.EvoSalesTaxType(), 9);
    EXPECT_EQ(g.SalesTaxType(), 2);
    EXPECT_EQ(g.PurchAcc(), u"5000"_s);
    for (const QString& id : {u"abc"_s, QString(), u"77"_s}) {
        g.LoadFromID(id);
        EXPECT_EQ(g.Number(), u"5"_s) << id.toStdString();
    }
    lib::InventoryGroupEvo fresh;
    fresh.LoadFromID(u"5"_s);
    EXPECT_EQ(fresh.PurchAcc(), QString());
    EXPECT_EQ(fresh.EvoPurchTaxType(), 0);
}

} // namespace
} // namespace qb::ledgerlink::test
