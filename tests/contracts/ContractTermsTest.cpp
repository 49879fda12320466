/*
 * Checks the contract's terms that reach its bookings and deposit: merging fixed costs into
 * booking and sub-hire lines, choosing the next deposit move and its dates, storing cost lines
 * after a failed save, and the sub-hire collection. The merge tests work on collections in memory
 * and compare them as text, the deposit tests call plain functions with tables of cases, and the
 * last two fixtures go through the database.
 */
#include "contracts/ContractDepositMoves.h"
#include "contracts/ContractFixedCostMerge.h"

#include "bookings/AddCostCollections.h"
#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsContract.h"
#include "contracts/clsContractItem.h"
#include "contracts/clsPeriod.h"
#include "contracts/clsSubhire.h"
#include "contracts/collSubhires.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

class FixedCostMergeTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode) VALUES ('INS', 'Insurance', 10, 0), "
                          u"('CLN', 'Cleaning', 20, 0)"_s);
        // Three kinds of line to merge: a charge with remarks, a pure text line of type 1 without
        // a rate code, and a charge without remarks.
        fixed.AddAddCost(0, u"INS"_s, 2, cur(50), u"monthly"_s);
        fixed.AddAddCost(1, QString(), 1, Currency(), u"Keys at the gate"_s);
        fixed.AddAddCost(0, u"CLN"_s, 1, cur(30), QString());
    }
    // Writes each line as type:code:quantity:amount:remarks, so one comparison covers content and
    // order, and a text line shows an empty code as in 1::1:0:Keys at the gate.
    static QStringList lines(const AddCostCollection& costs)
    {
        QStringList out;
        for (const AddCostPtr& l : costs)
            out << QString::number(l->AddCostType()) + u":"_s + l->RateCode() + u":"_s + l->Qty().toString() + u":"_s +
                       l->Amount().toString() + u":"_s + l->Remarks();
        return out;
    }
    collContractAddCosts fixed;
};

TEST_F(FixedCostMergeTest, EachChargeStandsOnceAndASecondRunChangesNothing)
{
    collReservationAddCosts booking;
    // A hand-made line stays; a line of the same charge is brought to the contract's values.
    booking.AddAddCost(0, u"INS"_s, cur(1), cur(5), u"old"_s);
    booking.AddAddCost(0, u"INS"_s, cur(1), cur(6), u"old too"_s);
    MergeFixedCosts(fixed, booking);
    const QStringList once = lines(booking);
    // Both INS lines take the contract's values, because the merge updates every line of the
    // charge and not just the first. What the booking lacks is appended in the contract's order.
    EXPECT_EQ(once, (QStringList{u"0:INS:2:50:monthly"_s, u"0:INS:2:50:monthly"_s, u"1::1:0:Keys at the gate"_s,
                                 u"0:CLN:1:30:"_s}));
    // The text line is recognised as well; otherwise each save would add it again.
    MergeFixedCosts(fixed, booking);
    EXPECT_EQ(lines(booking), once);
}

TEST_F(FixedCostMergeTest, ALineOfAnotherTypeBlocksNewLinesButChargesAreStillUpdated)
{
    collReservationAddCosts booking;
    // Type 2 is neither of the types the contract's lines have. Its presence keeps INS and the
    // text line out, so the count stays at 2, yet CLN still goes from 1 to 30.
    booking.AddAddCost(2, QString(), cur(1), cur(1), u"service"_s);
    booking.AddAddCost(0, u"CLN"_s, cur(1), cur(1), QString());
    MergeFixedCosts(fixed, booking);
    EXPECT_EQ(lines(booking).size(), 2);
    EXPECT_EQ(booking.AddCost(1)->Amount(), cur(30));
}

TEST_F(FixedCostMergeTest, SubhireLinesTakeWholeQuantitiesAndRemarksByText)
{
    collContractSHAddCosts shFixed;
    shFixed.Add(std::make_shared<clsAddCost>());
    shFixed.AddCost(0)->setAddCostType(0);
    shFixed.AddCost(0)->setRateCode(u"INS"_s);
    // 2.5 and 3.5 both lie on a half, which shows the rounding of new lines: it goes to the even
    // number, so they become 2 and 4.
    shFixed.AddCost(0)->setQty(cur(2.5));
    shFixed.Add(std::make_shared<clsAddCost>());
    shFixed.AddCost(1)->setAddCostType(0);
    shFixed.AddCost(1)->setRateCode(u"CLN"_s);
    shFixed.AddCost(1)->setQty(cur(3.5));
    collSubhireAddCosts subhire;
    MergeSubhireFixedCosts(shFixed, subhire);
    ASSERT_EQ(subhire.Count(), 2);
    EXPECT_EQ(subhire.AddCost(0)->Qty(), cur(2));
    EXPECT_EQ(subhire.AddCost(1)->Qty(), cur(4));
    // An updated line keeps the quantity as it is.
    MergeSubhireFixedCosts(shFixed, subhire);
    EXPECT_EQ(subhire.AddCost(0)->Qty(), cur(2.5));
    EXPECT_EQ(subhire.Count(), 2);
}

TEST(ContractDepositMovesTest, OneMovePerSaveTheFirstTheRowLacks)
{
    using M = ContractDepositMove;
    // The three flags stand for raised, applied and refunded, in the window and in the stored row.
    // With raised and applied ticked but nothing stored, the first save gives Raise; once the row
    // has that step, the next gives Apply. Equal flags give None.
    struct Case {
        DepositSteps window, stored;
        M move;
    } cases[] = {
        {{false, false, false}, {false, false, false}, M::None},
        {{true, false, false}, {false, false, false}, M::Raise},
        {{true, false, false}, {true, false, false}, M::None},
        {{true, true, false}, {false, false, false}, M::Raise},
        {{true, true, false}, {true, false, false}, M::Apply},
        {{true, false, true}, {true, false, false}, M::Refund},
        {{true, true, false}, {true, true, false}, M::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextContractDepositMove(c.window, c.stored), c.move);
}

TEST(ContractDepositMovesTest, WhatAnOpenDepositOffers)
{
    const QDate today(2026, 3, 25);
    // A refund needs some payment, applying needs the full amount: 400 of 1000 allows only the
    // refund. Neither is offered when the earliest possible date lies after today.
    struct Case {
        double amount, paid;
        QDate earliest;
        bool refund, apply;
    } cases[] = {
        {1000, 0, {2026, 3, 1}, false, false},
        {1000, 400, {2026, 3, 1}, true, false},
        {1000, 1000, {2026, 3, 1}, true, true},
        // The interest is rolled past today: no date could be chosen.
        {1000, 1000, {2026, 4, 1}, false, false},
    };
    for (const Case& c : cases) {
        const OpenDepositOffer offer = OfferForOpenDeposit(cur(c.amount), cur(c.paid), c.earliest, today);
        EXPECT_EQ(offer.refund, c.refund) << c.paid;
        EXPECT_EQ(offer.apply, c.apply) << c.paid;
    }
}

TEST(ContractDepositMovesTest, TheEarliestDateAndTheFirstPayment)
{
    const std::vector<QDate> two{{2026, 3, 5}, {2026, 3, 20}};
    // The later of two dates wins: one month after the given date, or the last payment. From 1
    // February that is 20 March, since 1 March is earlier; from 1 March it is 1 April.
    EXPECT_EQ(EarliestDepositMoveDate({2026, 2, 1}, two), QDate(2026, 3, 20));
    EXPECT_EQ(EarliestDepositMoveDate({2026, 3, 1}, two), QDate(2026, 4, 1));
    // Without payments only the added month counts, here across the turn of the year.
    EXPECT_EQ(EarliestDepositMoveDate({1899, 12, 1}, {}), QDate(1900, 1, 1));
    EXPECT_EQ(FirstPaymentText(two, u"dd/MM/yyyy"_s), u"(First Payment Date : 05/03/2026)"_s);
    // The text appears only when there are several payments; a single one gives an empty string.
    EXPECT_TRUE(FirstPaymentText({{2026, 3, 5}}, u"dd/MM/yyyy"_s).isEmpty());
    // Interest is added and the deduction taken off: 1000 + 22.5 - 100 = 922.5.
    EXPECT_EQ(ShownRefund(cur(1000), cur(22.5), cur(100)), cur(922.5));
    EXPECT_EQ(AmountOrZero(u"12.50"_s), cur(12.5));
    // Text that is no number counts as zero and raises no error.
    EXPECT_EQ(AmountOrZero(u"abc"_s), Currency());
}

class ContractCostLinesSaveTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2026, 3, 10), QTime(9, 0)));
        ExecuteCompanySql(u"INSERT INTO Item (Code, Type) VALUES ('CAB1', 'H')"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode) VALUES ('INS', 'Insurance', 10, 0)"_s);
    }
    void TearDown() override { clock::unpin(); }
};

// A save that fails after the cost lines were written leaves them to be inserted again, once.
TEST_F(ContractCostLinesSaveTest, CostLinesAreStoredOnceAfterAFailedFirstSave)
{
    clsContract contract;
    contract.setCustomerCode(u"C1"_s);
    contract.setdateStart(DateTime::fromDate(QDate(2026, 3, 1)));
    contract.setdateEnd(DateTime::fromDate(QDate(2026, 5, 31)));
    contract.AddContractItem(u"CAB1"_s, 0, Currency::fromInt(100));
    // One cost line on the contract is copied to the booking of each month, so March to May should
    // end with 1 contract row and 3 booking rows.
    contract.ContractFixedAddCosts().AddAddCost(0, u"INS"_s, 1, cur(10), QString());
    contract.MakeReservations();
    EXPECT_THROW(contract.Save([] { throw Error(5, u"escalations refused"_s, u"test"_s); }), Error);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ContractAdditionalCosts"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationAdditionalCosts"_s), 0);
    contract.Save();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ContractAdditionalCosts WHERE ContractNum = 1"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationAdditionalCosts WHERE RateCode = 'INS'"_s), 3);
}

class SubhireCollectionTest : public test::BookingFixture {};

TEST_F(SubhireCollectionTest, FindAppendsAndFindIdGivesTheFirst)
{
    for (const auto& [number, supplier] : {std::pair{11, "S1"}, std::pair{12, "S2"}, std::pair{13, "S1"}})
        ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode) VALUES (?, ?)"_s,
                          {Variant(number), Variant(QString::fromLatin1(supplier))});
    collSubhires list;
    // The list is ordered by number, so it starts with 11 and 13.
    list.Find(u"SupplierCode = 'S1'"_s, u"[Number]"_s);
    ASSERT_EQ(list.Count(), 2);
    // An empty condition selects all three rows. They are added behind the two already there,
    // duplicates included, which makes 5.
    list.Find(QString(), QString());
    ASSERT_EQ(list.Count(), 5);
    EXPECT_EQ(list.Item(1)->Number(), 11);
    EXPECT_EQ(list.Item(2)->Number(), 13);
    // Number 11 is held twice: the first one added is found.
    EXPECT_EQ(list.FindId(11), list.Item(1));
    EXPECT_EQ(list.FindId(99), nullptr);
    // Positions count from 1 and stop at 5; a wrong position throws, while an unknown number in
    // FindId just gives null.
    EXPECT_THROW(list.Item(6), Error);
    list.Remove(1);
    EXPECT_EQ(list.Item(1)->Number(), 13);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    // Saving an empty list must be harmless.
    list.Save();
}

} // namespace
} // namespace qb
