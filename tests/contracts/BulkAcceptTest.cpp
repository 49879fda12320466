/*
 * Runs bulk issues and returns through AcceptBulkEntry against a company database and checks the
 * outcome twice, in the row and contract objects and in the tables. A return needs an earlier
 * issue on the same row, so those tests accept an issue first. A trigger that rejects movement
 * inserts shows that a failed accept undoes its work in memory as well as in the database, and
 * that the same entry can then be run again. CreateIssueBooking and RefusedReturnDate are also
 * called directly for their price and date rules.
 */
#include "contracts/BulkAccept.h"
#include "contracts/BulkIssueLine.h"
#include "contracts/BulkIssueDatabase.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "core/CompanySetupRules.h"
#include "core/clsPOSParameter.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }
using test::march;

class BulkAcceptTest : public test::BulkIssueDatabase {
protected:
    // Starts from an issue of 10 and overwrites the return boxes, so the issued quantity stays 10.
    // The arguments are the quantity coming back now, the total returned and what is still out,
    // and the caller must keep them consistent: 4, 4 and 6 add up against the 10. The date is 8
    // March, seven days after the issue.
    static BulkAcceptEntry returnOf(const char* back, const char* returned, const char* balance)
    {
        BulkAcceptEntry e = issueOf("10");
        e.returnText = QString::fromLatin1(back);
        e.returnedText = QString::fromLatin1(returned);
        e.balanceText = QString::fromLatin1(balance);
        e.returnEntered = true;
        e.transDate = march(8);
        return e;
    }
    // ABORT undoes just the failing insert and leaves an open transaction open, so rows written
    // earlier in the accept disappear only if the accept itself rolls back. That is what the
    // failure tests rely on.
    static void failMovements()
    {
        CompanyConnection()->executeNative(u"CREATE TRIGGER NoMovement BEFORE INSERT ON LCHVTransactions BEGIN "
                                           u"SELECT RAISE(ABORT, 'disk full'); END"_s);
    }
    static void allowMovements() { CompanyConnection()->executeNative(u"DROP TRIGGER NoMovement"_s); }
    // Gives one text per item in the order on rent, available, in stock, so "10:10:20" is the
    // master as the fixture creates it.
    static QStringList stock(const char* code)
    {
        return rows(u"SELECT OnRent, Available, InStock FROM Item WHERE Code = '"_s + QString::fromLatin1(code) +
                    u"'"_s);
    }

};

TEST_F(BulkAcceptTest, AnIssueWritesTheRowTheLinkItemTheLineAndTheMovement)
{
    AcceptBulkEntry(*row, *contract, issueOf("10"));

    EXPECT_FALSE(row->IsNew());
    EXPECT_NE(row->MainID(), 0);
    // The link item takes the code after its master's, 01005002 after 01005001. The two then point
    // at each other through LinkCode, and IsLinkCode tells which of them is the link.
    EXPECT_EQ(row->LinkCode(), u"01005002"_s);
    EXPECT_EQ(rows(u"SELECT Issued, Balance, LinkCode, BookingNum FROM LCHVMain"_s),
              QStringList{u"10:10:01005002:%1"_s.arg(row->BookingNum())});
    EXPECT_EQ(rows(u"SELECT LinkCode, IsLinkCode FROM Item WHERE Code = '01005002'"_s),
              QStringList{u"01005001:True"_s});
    EXPECT_EQ(value(u"SELECT LinkCode FROM Item WHERE Code = '01005001'"_s).toString(), u"01005002"_s);

    ASSERT_EQ(contract->Reservations().Count(), 1);
    const auto& line = contract->Reservations().Item(1);
    EXPECT_EQ(line->BookingNumber(), row->BookingNum());
    EXPECT_EQ(line->ItemCode(), u"01005002"_s);
    EXPECT_EQ(line->QtyMain(), cur(10));
    // 1 to 31 March counts as 30 charged days, so the line comes to 10 x 30 x 2.50 = 750.
    EXPECT_EQ(line->DurationCharged(), cur(30));
    EXPECT_EQ(line->PricePerItem(), cur(2.5));
    EXPECT_EQ(line->ItemPrice(), cur(750));
    EXPECT_EQ(line->OHDStatus(), 1);
    EXPECT_EQ(rows(u"SELECT ItemCode, QtyMain, GroupNumber FROM Bookings"_s), QStringList{u"01005002:10:40"_s});

    // The movement of an issue carries the quantity with a price of zero. The charge for the hire
    // stands on the contract line.
    EXPECT_EQ(rows(u"SELECT TransQty, ItemPrice, BookingNum FROM LCHVTransactions"_s),
              QStringList{u"10:0:%1"_s.arg(row->BookingNum())});
    EXPECT_EQ(stock("01005001"), QStringList{u"10:10:20"_s}); // an issue moves no stock here
}

TEST_F(BulkAcceptTest, AnIssueFailingAtTheMovementLeavesNothingAndCanBeRunAgain)
{
    failMovements();
    EXPECT_THROW(AcceptBulkEntry(*row, *contract, issueOf("10")), Error);

    // The objects must go back as well as the tables. The second attempt below uses this same row
    // and contract, and a row that believed it was saved would not be inserted again.
    EXPECT_TRUE(row->IsNew());
    EXPECT_EQ(row->MainID(), 0);
    EXPECT_EQ(contract->Reservations().Count(), 0);
    for (const char* table : {"LCHVMain", "Bookings", "LCHVTransactions"})
        EXPECT_EQ(count(QString::fromLatin1(table)), 0) << table;
    EXPECT_EQ(count(u"Item"_s), 1); // no link item
    EXPECT_EQ(rows(u"SELECT LinkCode FROM Item"_s), QStringList{u"<null>"_s});
    EXPECT_EQ(stock("01005001"), QStringList{u"10:10:20"_s});

    allowMovements();
    AcceptBulkEntry(*row, *contract, issueOf("10"));
    // Exactly one of each proves that the retry found no leftovers from the failed attempt and did
    // not add a second line to the contract.
    EXPECT_EQ(count(u"LCHVMain"_s), 1);
    EXPECT_EQ(count(u"Bookings"_s), 1);
    EXPECT_EQ(contract->Reservations().Count(), 1);
}

// The extra item shares category 1 and sub-category 5 with the master, and with it present no link
// code can be given. The accept must stop before the bulk row or the booking is written.
TEST_F(BulkAcceptTest, AMasterWithoutALinkCodeStopsTheIssueWithNothingWritten)
{
    sql(u"INSERT INTO Item (Code, ItemCategoryCode, ItemSubCategoryCode, Type, IsLinkCode) "
        u"VALUES ('01005AB1', 1, 5, 'Non-Serial', False)"_s);
    // Caught by hand because the test also reads the master's code from the exception. An
    // exception of another type passes through and fails the test.
    try {
        AcceptBulkEntry(*row, *contract, issueOf("10"));
        FAIL() << "issued without a link item";
    } catch (const NoLinkItemCode& e) {
        EXPECT_EQ(e.masterCode, u"01005001"_s);
    }
    EXPECT_TRUE(row->IsNew());
    EXPECT_EQ(count(u"LCHVMain"_s), 0);
    EXPECT_EQ(count(u"Bookings"_s), 0);
}

TEST_F(BulkAcceptTest, TheIssueLineTakesTheMastersLinkItemAndItsSupplierPrice)
{
    sql(u"UPDATE Item SET SuppPriceIncl = 1.2, SuppTax = True WHERE Code = '01005001'"_s);
    // A link item whose master lost its code: repaired and used, no second one made.
    sql(u"INSERT INTO Item (Code, Type, LinkCode, IsLinkCode) VALUES ('01005009', 'Non-Serial', '01005001', True)"_s);
    // Supplier pricing is switched on and not taken from the sub-category, so the 1.2 set on the
    // master is the price expected on the line.
    Parameters()->setUseSupplierPricing(true);
    Parameters()->setGetSuppPriceFromSubCat(false);
    struct Case {
        bool subhireItem;
        int business;
        double supplierPrice;
        double itemPrice;
    } const cases[] = {
        {false, 2, 1.2, 750},
        {true, 2, 0, 750},                                  // a sub-hired item has no supplier price
        {false, company_setup::GasCylinderHire, 1.2, 25}, // cylinders: quantity by unit price
    };
    std::int32_t mainId = 0;
    // Each case gets a fresh row with its own id, but the contract and the items are shared. The
    // first case repairs the master's link and the later ones find it already in place, which is
    // why the item count stays at 2 while the contract ends with 3 lines. The normal price is 10 x
    // 30 x 2.50 = 750; for cylinders it is 10 x 2.50 = 25.
    for (const Case& c : cases) {
        Parameters()->setThisDatabaseManages(c.business);
        clsLCHV issued;
        issued.setMainID(++mainId);
        const auto line = CreateIssueBooking(issued, *contract, {u"01005001"_s, cur(10), c.subhireItem, 40, 0});
        EXPECT_EQ(line->ItemCode(), u"01005009"_s);
        EXPECT_EQ(line->SupplierPrice(), cur(c.supplierPrice)) << c.subhireItem;
        EXPECT_EQ(line->SupplierTax(), c.supplierPrice != 0);
        EXPECT_EQ(line->ItemPrice(), cur(c.itemPrice)) << c.business;
        EXPECT_EQ(issued.BookingNum(), line->BookingNumber());
    }
    EXPECT_EQ(count(u"Item"_s), 2);
    EXPECT_EQ(value(u"SELECT LinkCode FROM Item WHERE Code = '01005001'"_s).toString(), u"01005009"_s);
    EXPECT_EQ(contract->Reservations().Count(), 3);
}

TEST_F(BulkAcceptTest, AReturnMovesStockChargesTheMovementAndPricesWhatIsStillOut)
{
    AcceptBulkEntry(*row, *contract, issueOf("10"));
    AcceptBulkEntry(*row, *contract, returnOf("4", "4", "6"));

    EXPECT_EQ(rows(u"SELECT Issued, Returned, Balance FROM LCHVMain"_s), QStringList{u"10:4:6"_s});
    // The return is stored as a negative quantity, which is how the query finds it beside the
    // issue. From the 1st to the 8th is 7 days, so 4 x 7 x 2.50 = 70.
    EXPECT_EQ(rows(u"SELECT TransQty, HireDays, ItemPrice, TotalAmount FROM LCHVTransactions WHERE TransQty < 0"_s),
              QStringList{u"-4:7:2.5:70"_s});
    const auto& line = contract->Reservations().Item(1);
    EXPECT_EQ(line->QtyMain(), cur(6));
    EXPECT_EQ(line->ItemPrice(), cur(70 + 6 * 30 * 2.5)); // the movement and 6 out to the 31st
    // The 4 returned move from on rent to available, 10 - 4 = 6 and 10 + 4 = 14, while the stock
    // total stays at 20.
    EXPECT_EQ(stock("01005001"), QStringList{u"6:14:20"_s});
    EXPECT_EQ(stock("01005002"), QStringList{u"14:6:20"_s}); // copied from the master, then the other way
}

TEST_F(BulkAcceptTest, AReturnFailingAtTheMovementPutsRowLineAndStockBack)
{
    AcceptBulkEntry(*row, *contract, issueOf("10"));
    const auto& line = contract->Reservations().Item(1);
    BulkAcceptEntry back = returnOf("6", "6", "4");
    // A day adjustment is added so that the test also covers a line field the return changes
    // besides the quantity. It must read zero after the failure and 1 after the retry.
    back.choices.hireDayAdjustment = cur(1);
    failMovements();
    EXPECT_THROW(AcceptBulkEntry(*row, *contract, back), Error);
    EXPECT_EQ(row->Returned(), Currency());
    EXPECT_EQ(line->QtyMain(), cur(10));
    EXPECT_EQ(line->AdjustQTY(), Currency());
    EXPECT_EQ(stock("01005001"), QStringList{u"10:10:20"_s});
    EXPECT_EQ(count(u"AuditLog WHERE ActionPerformed = 15"_s), 0);

    // Run again, the row updates under the quantities it really has.
    allowMovements();
    AcceptBulkEntry(*row, *contract, back);
    EXPECT_EQ(rows(u"SELECT Returned, Balance FROM LCHVMain"_s), QStringList{u"6:4"_s});
    EXPECT_EQ(line->QtyMain(), cur(4));
    EXPECT_EQ(line->AdjustQTY(), cur(1));
    EXPECT_EQ(stock("01005001"), QStringList{u"4:16:20"_s});
}

// The earliest date allowed is the later of two: the increment date, here the 20th, less the days
// of back-dating, and the contract's start. With 3 days the limit is the 17th, so the 16th is
// refused and the 17th is handed back. With 9 days it would be the 11th, but a contract starting
// on the 14th raises it to the 14th. An empty result means the date is accepted.
TEST(BulkReturnDate, BackDatingIsLimitedByTheIncrementDateAndTheContractStart)
{
    struct Case {
        int transDay;
        int backDateReturn;
        int contractStartDay;
        int refusedFrom; // 0 when allowed
    } const cases[] = {
        {20, 0, 1, 0},   // on the increment date
        {19, 0, 1, 20},  // a day before, no back-dating
        {17, 3, 1, 0},   // three days before, three allowed
        {16, 3, 1, 17},  // four days before
        {13, 9, 14, 14}, // never before the contract's start
        {14, 9, 14, 0},
    };
    for (const Case& c : cases) {
        const auto refused = RefusedReturnDate(march(c.transDay), march(20), static_cast<std::int16_t>(c.backDateReturn),
                                               march(c.contractStartDay));
        if (c.refusedFrom == 0)
            EXPECT_FALSE(refused) << c.transDay;
        else
            EXPECT_EQ(refused, march(c.refusedFrom)) << c.transDay;
    }
}

} // namespace
} // namespace qb
