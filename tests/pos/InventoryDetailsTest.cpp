/*
 * Checks the price a customer last paid for a charge and the stock figures shown for it.
 * SelectCharge sets the charge that the later calls work on, so it has to come first. The sales
 * are inserted after that selection and are still found, because ShowLastPrice looks them up when
 * called.
 */
#include "pos/InventoryDetails.h"

#include "core/modGeneral/SqlText.h"
#include "pos/PosFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class InventoryDetailsTest : public test::PosFixture {
protected:
    // One sale is a header and a line joined by the same id; the customer and date sit on the
    // header, the charge code, price and store on the line.
    static void sale(int id, const char* customer, const char* code, const char* amount, const char* store, QDate date)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, CustCode, PaymentDate) VALUES ("_s + QString::number(id) +
                          u", '"_s + QString::fromUtf8(customer) + u"', "_s + SqlDate(DateTime::fromDate(date)) + u")"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount, MultiStoreCode) VALUES ("_s +
                          QString::number(id) + u", '"_s + QString::fromUtf8(code) + u"', 1, "_s +
                          QString::fromUtf8(amount) + u", '"_s + QString::fromUtf8(store) + u"')"_s);
    }
};

TEST_F(InventoryDetailsTest, LastPriceOfTheCustomer)
{
    InventoryDetails details;
    details.SelectCharge(u"DEL"_s, u"Delivery"_s, QString());
    auto last = details.ShowLastPrice(u"ACC001"_s, false);
    EXPECT_EQ(last.price, u"N/A"_s);
    EXPECT_EQ(last.description, u"Delivery"_s);
    EXPECT_TRUE(last.date.isEmpty());

    sale(1, "ACC001", "DEL", "12.5", "MAIN", QDate(2024, 6, 3));
    sale(2, "ACC001", "DEL", "14", "NORTH", QDate(2024, 6, 4));
    sale(3, "OTHER", "DEL", "9", "MAIN", QDate(2024, 6, 5));
    // With false the sale in store MAIN answers, 12.50 of 3 June. With true the later sale in
    // NORTH counts too and gives 14.00. The sale of 5 June is the newest but belongs to another
    // customer.
    last = details.ShowLastPrice(u"ACC001"_s, false);
    EXPECT_EQ(last.price, u"12.50"_s);
    EXPECT_EQ(last.date, u"3 June 2024"_s);
    last = details.ShowLastPrice(u"ACC001"_s, true);
    EXPECT_EQ(last.price, u"14.00"_s);

    // The charge code is a key: a code holding a wildcard finds only itself.
    details.SelectCharge(u"D%"_s, u"Wild"_s, QString());
    // Read as a pattern, D% would match DEL and return 14.00.
    EXPECT_EQ(details.ShowLastPrice(u"ACC001"_s, true).price, u"N/A"_s);
}

TEST_F(InventoryDetailsTest, WithoutAPackageCodeTheFiguresAreDashes)
{
    InventoryDetails details;
    details.SelectCharge(u"DEL"_s, u"Delivery"_s, QString());
    details.ShowInventoryDetails();
    EXPECT_EQ(details.OnHand(), u"-"_s);
    EXPECT_EQ(details.Balance(), u"-"_s);
}

} // namespace
} // namespace qb
