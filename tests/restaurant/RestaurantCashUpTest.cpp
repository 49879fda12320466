// The restaurant shift cash-up: what refuses it, the summary and the report, the items of a
// transaction, the money count's figures and closing the shift.

#include "TableSittingsFixture.h"

#include "restaurant/RestaurantCashUp.h"

#include "transactions/clsTransactionShift.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// Works on two open shifts of different users, where SFT00007 is the beginning of SFT000071.
// Comparing only the start of the number would mix their documents, and several tests put an order
// in the longer one to show that this does not happen.
class RestaurantCashUpTest : public TableSittingsTest {
protected:
    void SetUp() override
    {
        TableSittingsTest::SetUp();
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00007', 3, True), "
                          "('SFT000071', 4, True)"_s);
    }
    // A document of the shift: order type, number, open, amount, account, in-house and group parts.
    static void document(std::int32_t id, std::int32_t type, std::int32_t number, bool open, const char* price,
                         const char* account = "0", const char* inHouse = "0", const char* group = "0",
                         const char* shift = "SFT00007")
    {
        // The number fills all four number columns through %4, so each order type finds it in the
        // column it uses. Price2 is fixed at 1, which gives every document a gratuity of 1. The
        // last arg() call fills %5 to %9 together, in that order, so the shift comes last although
        // it stands early in the statement.
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (Id, ShiftNumber, Status, OrderType, TableNum, "
                                         "TakeAwayNum, DeliveryNumber, BarSaleNum, Price1, Price2, AccountAmount, "
                                         "InHouseAmount, GroupAmount) VALUES (%1, '%9', %2, %3, %4, %4, %4, %4, %5, 1, "
                                         "%6, %7, %8)")
                              .arg(id)
                              .arg(SqlBoolean(open))
                              .arg(type)
                              .arg(number)
                              .arg(QString::fromLatin1(price), QString::fromLatin1(account), QString::fromLatin1(inHouse),
                                   QString::fromLatin1(group), QString::fromLatin1(shift)));
    }
};

TEST_F(RestaurantCashUpTest, WhatRefusesTheCashUp)
{
    // A shift that kept no order (an empty take-away accepted is not saved) has nothing open.
    ShiftSummary none = RestaurantCashUp::BuildCashUpSummary(u"SFT00007"_s);
    EXPECT_FALSE(none.Refused);
    EXPECT_TRUE(none.Refusal.isEmpty());
    EXPECT_TRUE(none.Rows.empty());
    EXPECT_EQ(none.ShiftTotal, Currency());

    // Types 0, 2, -1 and 1 are a table, a bar sale, a take-away and a delivery, as the captions
    // show. Only document 3 is open at first, so it alone can be the cause of the refusal.
    document(1, 0, 3, false, "10");
    document(2, 2, 9, false, "20");
    document(3, -1, 4, true, "30");
    document(4, 0, 5, false, "40");
    // Another shift whose number starts the same is not this shift's.
    document(5, 0, 6, true, "50", "0", "0", "0", "SFT000071");
    ShiftSummary open = RestaurantCashUp::BuildCashUpSummary(u"SFT00007"_s);
    EXPECT_TRUE(open.Refused);
    EXPECT_EQ(open.Refusal, u"Take Away ID: 4 is still active, Cash Up the take away and try again"_s);

    // An open order of a type without a caption still refuses the cash-up but gives no text.
    // Callers therefore have to test Refused and not whether Refusal is empty.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET OrderType = 7 WHERE Id = 3"_s);
    ShiftSummary silent = RestaurantCashUp::BuildCashUpSummary(u"SFT00007"_s);
    EXPECT_TRUE(silent.Refused);
    EXPECT_TRUE(silent.Refusal.isEmpty());

    ExecuteCompanySql(u"UPDATE TransactionHeader SET Status = False WHERE Id = 3"_s);
    ShiftSummary ok = RestaurantCashUp::BuildCashUpSummary(u"SFT00007"_s);
    ASSERT_FALSE(ok.Refused);
    ASSERT_EQ(ok.Rows.size(), 4u);
    // 10 + 20 + 30 + 40 = 100; the 50 of SFT000071 stays out. The gratuity is 1 from each of the
    // four documents.
    EXPECT_EQ(ok.ShiftTotal, Currency::fromInt(100));
    EXPECT_EQ(ok.Gratuity, Currency::fromInt(4));
    EXPECT_EQ(ok.Rows[1].Caption, u"Bar Sale ID: 9"_s);
    // The document of type 7 keeps its row and counts in the total, only without a caption.
    EXPECT_TRUE(ok.Rows[2].Caption.isEmpty());
}

TEST_F(RestaurantCashUpTest, TheShiftReportListsTheUsersOwnOpenOnesToo)
{
    // This order is still open. It would refuse a cash-up, but the report lists it and adds it in:
    // 12.5 + 7.5 = 20.
    document(1, 0, 3, true, "12.5");
    document(2, 1, 8, false, "7.5");
    document(3, 0, 6, false, "50", "0", "0", "0", "SFT000071");
    const ShiftSummary report = RestaurantCashUp::BuildShiftReport(u"SFT00007"_s, 3);
    ASSERT_EQ(report.Rows.size(), 2u);
    EXPECT_EQ(report.Rows[0].Caption, u"Table: 3"_s);
    EXPECT_EQ(report.Rows[1].Caption, u"Delivery: 8"_s);
    EXPECT_EQ(report.ShiftTotal, Currency::fromInt(20));
    // SFT00007 belongs to user 3, so the same shift asked for as user 4 gives no rows.
    EXPECT_TRUE(RestaurantCashUp::BuildShiftReport(u"SFT00007"_s, 4).Rows.empty());
}

TEST_F(RestaurantCashUpTest, ItemsAreCountedByCharge)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ('A', 'Apple'), ('B', 'Bread')"_s);
    // The A lines do not stand together, yet they have to come out as one entry of 3. GONE has no
    // row in Rates and is left out of the list.
    for (const char* code : {"A", "A", "B", "A", "GONE"})
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate) VALUES (1, '"_s + QString::fromLatin1(code) + u"')"_s);
    EXPECT_EQ(RestaurantCashUp::TransactionItems(1), (QStringList{u"x3 A - Apple"_s, u"x1 B - Bread"_s}));
    EXPECT_TRUE(RestaurantCashUp::TransactionItems(2).isEmpty());
}

TEST_F(RestaurantCashUpTest, TheMoneyCountIsGivenTheCashPart)
{
    // The summary is filled by hand, as the figures come from it alone and not from stored
    // documents.
    ShiftSummary s;
    s.ShiftTotal = Currency::fromInt(100);
    s.AccountTotal = Currency::fromInt(30);
    s.InHouseTotal = Currency::fromInt(10);
    s.GroupTotal = Currency::fromInt(5);
    const MoneyCountFigures shown = RestaurantCashUp::MoneyCountAmounts(s, false);
    EXPECT_EQ(shown.ShiftTotal, 100.0f);
    // What was not paid in cash is taken off: 100 - 30 - 10 - 5 = 55.
    EXPECT_EQ(shown.ShiftTotalCash, 55.0f);
    // Hiding sets both shift totals to 0, while the account and group amounts are still given.
    const MoneyCountFigures hidden = RestaurantCashUp::MoneyCountAmounts(s, true);
    EXPECT_EQ(hidden.ShiftTotal, 0.0f);
    EXPECT_EQ(hidden.ShiftTotalCash, 0.0f);
    EXPECT_EQ(hidden.AccountAmount, 30.0f);
    EXPECT_EQ(hidden.GroupAmount, 5.0f);
}

TEST_F(RestaurantCashUpTest, ClosingChecksAgainForOpenOrdersAndStoresTheTotal)
{
    document(1, 0, 3, false, "60");
    document(2, -1, 4, true, "40");
    clsTransactionShift shift;
    shift.LoadFromId(u"SFT00007"_s);
    // CloseShift() answers with the reason for refusing, or with an empty text once the shift is
    // closed. A refusal must leave both the object and the stored row open.
    EXPECT_EQ(RestaurantCashUp::CloseShift(shift, Currency::fromInt(-2)),
              u"Take Away ID: 4 is still active, Cash Up the take away and try again"_s);
    EXPECT_TRUE(shift.Status());
    EXPECT_EQ(count(u"SELECT * FROM TransactionShift WHERE ShiftNumber = 'SFT00007' AND Status = True"_s), 1);

    ExecuteCompanySql(u"UPDATE TransactionHeader SET Status = False WHERE Id = 2"_s);
    // The same shift object can be closed after the refusal, once the take-away is settled.
    EXPECT_TRUE(RestaurantCashUp::CloseShift(shift, Currency::fromInt(-2)).isEmpty());
    EXPECT_FALSE(shift.Status());
    // ShiftTotal comes from the documents, 60 + 40 = 100, and ShortOver is the amount passed in,
    // here 2 short.
    EXPECT_EQ(count(u"SELECT * FROM TransactionShift WHERE ShiftNumber = 'SFT00007' AND Status = False AND "
                    "ShiftTotal = 100 AND ShortOver = -2"_s),
              1);
    // The shift with the longer number must not be closed along with it.
    EXPECT_EQ(count(u"SELECT * FROM TransactionShift WHERE ShiftNumber = 'SFT000071' AND Status = True"_s), 1);
}

} // namespace
} // namespace qb::test
