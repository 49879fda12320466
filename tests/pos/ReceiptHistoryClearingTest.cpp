/*
 * Runs ClearReceiptHistory on a small company database and reads back the receipts, matches,
 * charge payments and booking statuses it leaves. Tests set up bookings with the helpers of
 * ReceiptRecordsFixture, call clear() for a month and compare rows as joined text. New receipts
 * are told from older ones by the shift: clearing books under SFT00003, while received() writes
 * SFT00001. Some tests clear twice, since what the first run leaves behind decides what the second
 * one takes.
 */
#include "pos/ReceiptHistoryClearing.h"

#include "ReceiptRecordsFixture.h"

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "platform/db/Connection.h"

namespace qb::test {
namespace {

class ReceiptHistoryClearingTest : public ReceiptRecordsFixture {
protected:
    void TearDown() override { BusinessType() = m_business; }

    static QList<ClearingFailure> clear(int month = 2, int year = 2024)
    {
        return ClearReceiptHistory(ClearingCutOffDate(month, year));
    }
    static QStringList receipts()
    {
        return rows(u"SELECT BookingNum, ContractNum, Price1, CustCode FROM TransactionHeader WHERE ShiftNumber = "
                    "'SFT00003' ORDER BY ID"_s);
    }

    // Read while the test object is built, before the body can change it, so TearDown can put the
    // shared setting back for the tests that follow.
    std::int32_t m_business = BusinessType();
};

TEST_F(ReceiptHistoryClearingTest, TheCutOffIsTheMonthsLastDay)
{
    // February covers the leap year rule: 2000 divides by 400 and has a 29th, 2100 divides by 100
    // but not by 400 and has none.
    const std::pair<std::pair<int, int>, QDate> cases[] = {
        {{2, 2024}, QDate(2024, 2, 29)}, {{2, 2023}, QDate(2023, 2, 28)}, {{2, 2000}, QDate(2000, 2, 29)},
        {{2, 2100}, QDate(2100, 2, 28)}, {{4, 2024}, QDate(2024, 4, 30)}, {{12, 2024}, QDate(2024, 12, 31)},
    };
    for (const auto& [month, day] : cases)
        EXPECT_EQ(ClearingCutOffDate(month.first, month.second).date(), day) << month.first << "/" << month.second;
}

TEST_F(ReceiptHistoryClearingTest, WhatIsOutstandingIsReceivedMatchedSplitAndMarkedPaid)
{
    // Due is 500 + 200 + 100 = 800, less 650 received, so 150 is booked. Charge A already has 100
    // paid and ends at its full 200; B gets a row of 100.
    booking(1, "500", "29 February 2024", {{"A", "200"}, {"B", "100"}});
    received(1, "650");
    chargePaid(1, "A", "100");
    booking(2, "80", "1 March 2024");   // leaves the day after the cut-off
    // Left long before the cut-off, but status D keeps it out of this run; under self storage,
    // below, a D booking is cleared.
    booking(3, "70", "10 January 2024", {}, "D");
    EXPECT_TRUE(clear().isEmpty());
    EXPECT_EQ(receipts(), QStringList{u"1|0|150|ACME"_s});
    EXPECT_EQ(text(u"SELECT DocumentNum FROM TransactionHeader WHERE ShiftNumber = 'SFT00003'"_s), u"REC00002"_s);
    EXPECT_EQ(rows(u"SELECT ResNum, Amount FROM BookingReceiptMatch ORDER BY Amount"_s),
              (QStringList{u"1|150"_s, u"1|650"_s}));
    EXPECT_EQ(rows(u"SELECT Rate, Amount FROM AdditionalCostsPaymentReceived ORDER BY Rate"_s),
              (QStringList{u"A|200"_s, u"B|100"_s}));
    EXPECT_EQ(status(1), u"B"_s);
    EXPECT_EQ(status(2), u"A"_s);
    EXPECT_EQ(status(3), u"D"_s);

    // The cut-off moves to 31 March and takes in booking 2. Booking 1 now has status B and gets no
    // second receipt.
    EXPECT_TRUE(clear(3, 2024).isEmpty());
    EXPECT_EQ(receipts(), (QStringList{u"1|0|150|ACME"_s, u"2|0|80|ACME"_s}));
}

// Whatever is outstanding is booked, 0 and below as well: 0 settles the booking with a match of
// 0, an overpayment gets its negative receipt and nothing else.
TEST_F(ReceiptHistoryClearingTest, NothingOutstandingAndAnOverpaymentEachGetTheirReceipt)
{
    booking(1, "300");
    received(1, "300");
    booking(2, "300");
    received(2, "320");
    booking(3, "0");
    EXPECT_TRUE(clear().isEmpty());
    EXPECT_EQ(receipts(), (QStringList{u"1|0|0|ACME"_s, u"2|0|-20|ACME"_s, u"3|0|0|ACME"_s}));
    // The subquery leaves out the matches that received() wrote. Booking 2, at 300 - 320 = -20,
    // has none for its new receipt and stays at A.
    EXPECT_EQ(rows(u"SELECT ResNum, Amount FROM BookingReceiptMatch WHERE TransactionId IN (SELECT ID FROM "
                   "TransactionHeader WHERE ShiftNumber = 'SFT00003') ORDER BY ResNum"_s),
              (QStringList{u"1|0"_s, u"3|0"_s}));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM AdditionalCostsPaymentReceived"_s), 0);
    EXPECT_EQ(status(1), u"B"_s);
    EXPECT_EQ(status(2), u"A"_s);
    EXPECT_EQ(status(3), u"B"_s);
}

TEST_F(ReceiptHistoryClearingTest, AContractBookingIsReceivedAgainstItsContract)
{
    booking(1, "90", "29 February 2024", {}, "A", "LEASE", 40);
    clear();
    // The receipt names contract 40 and no booking, yet its match still names booking 1.
    EXPECT_EQ(receipts(), QStringList{u"0|40|90|LEASE"_s});
    EXPECT_EQ(rows(u"SELECT ResNum, Amount FROM BookingReceiptMatch"_s), QStringList{u"1|90"_s});
}

TEST_F(ReceiptHistoryClearingTest, SelfStorageKeepsItsStatusesAndASecondRunBooksReceiptsOfNothing)
{
    BusinessType() = business::SelfStorage;
    booking(1, "90", "29 February 2024", {}, "D");
    booking(2, "60", "29 February 2024", {}, "D", "ACME", 40);   // under a contract: not cleared
    booking(3, "50");
    clear();
    EXPECT_EQ(receipts(), (QStringList{u"1|0|90|ACME"_s, u"3|0|50|ACME"_s}));
    EXPECT_EQ(status(1), u"D"_s);
    EXPECT_EQ(status(3), u"A"_s);
    // The bookings keep their statuses, so they are cleared again: each with a receipt and a match of 0.
    clear();
    EXPECT_EQ(receipts(), (QStringList{u"1|0|90|ACME"_s, u"3|0|50|ACME"_s, u"1|0|0|ACME"_s, u"3|0|0|ACME"_s}));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM BookingReceiptMatch"_s), 4);
}

TEST_F(ReceiptHistoryClearingTest, AFailedBookingIsLeftWholeAndNamedAndARunAgainClearsEachOnce)
{
    for (int b = 1; b <= 4; ++b)
        booking(b, "100", "29 February 2024", {{"A", "50"}});
    // Refuses one insert in the middle of the run: booking 3 has to lose whatever was written for
    // it, while booking 4 after it still goes through.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON BookingReceiptMatch WHEN NEW.ResNum = 3 "
                                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s);
    const QList<ClearingFailure> failed = clear();
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0].BookingNumber, 3);
    EXPECT_TRUE(ClearingFailureText(failed).contains(u"3 - "_s));
    EXPECT_EQ(receipts(), (QStringList{u"1|0|150|ACME"_s, u"2|0|150|ACME"_s, u"4|0|150|ACME"_s}));
    EXPECT_EQ(rows(u"SELECT DocumentNum FROM TransactionHeader ORDER BY ID"_s),
              (QStringList{u"REC00001"_s, u"REC00002"_s, u"REC00003"_s}));   // no gap for the failed one
    EXPECT_EQ(status(3), u"A"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM AdditionalCostsPaymentReceived WHERE ResNum = 3"_s), 0);

    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);
    // Bookings 1, 2 and 4 have status B by now, so this run adds a receipt for booking 3 alone.
    EXPECT_TRUE(clear().isEmpty());
    EXPECT_EQ(receipts().size(), 4);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM BookingReceiptMatch"_s), 4);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE Status = 'B'"_s), 4);
}

} // namespace
} // namespace qb::test
