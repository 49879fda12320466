// A letting's receipts, credit notes and the property's season tariff.

#include "contracts/PropertyReceipts.h"

#include "bookings/BookingFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class PropertyReceiptsTest : public test::BookingFixture {
protected:
    // Writes a header and the match row that ties it to a letting, both under the same id, so one
    // call gives one payment. The group is pasted unquoted into the SQL, which lets a caller pass
    // NULL as well as a number. The timestamp is the same for every receipt.
    static void receipt(int id, const QString& number, int type, const QString& group, int booking, int amount)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, DocumentNum, TransactionType, GroupNum, "
                          u"CreationTimeStamp) VALUES ("_s +
                          QString::number(id) + u", '"_s + number + u"', "_s + QString::number(type) + u", "_s + group +
                          u", #2024-03-10 09:15:00#)"_s);
        ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionId, Amount) VALUES ("_s +
                          QString::number(booking) + u", "_s + QString::number(id) + u", "_s + QString::number(amount) +
                          u")"_s);
    }
    // Reads the first field of the first row, so the query must return a row, as COUNT(*) without
    // grouping does even on an empty table.
    static int count(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->field(0).value().toInt32();
    }
};

TEST_F(PropertyReceiptsTest, OnlyTheLettingsOwnAccountPaymentsAreListedByDocumentNumber)
{
    // RC0009 is written before RC0002 yet must come second, which shows the sort. A group of 0 and
    // a group of NULL both count as the letting's own payment, while group 12 shuts RC0003 out.
    receipt(1, u"RC0009"_s, 1, u"0"_s, 5, 300);
    receipt(2, u"RC0002"_s, 1, u"NULL"_s, 5, 200);
    receipt(3, u"RC0003"_s, 1, u"12"_s, 5, 900);   // paid for the contract
    receipt(4, u"DP0001"_s, 4, u"0"_s, 5, 500);    // a deposit
    receipt(5, u"RC0004"_s, 1, u"0"_s, 6, 50);     // another letting's
    const std::vector<ReceiptEntry> rows = BookingReceipts(5);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].documentNum, u"RC0002"_s);
    EXPECT_EQ(rows[0].amount, Currency::fromInt(200));
    EXPECT_EQ(rows[0].timeStamp.date(), QDate(2024, 3, 10));
    EXPECT_EQ(rows[1].documentNum, u"RC0009"_s);
    EXPECT_TRUE(BookingReceipts(7).empty());
}

TEST_F(PropertyReceiptsTest, CreditNotesAndTheSeasonTariffUpdatedOrAdded)
{
    ExecuteCompanySql(u"INSERT INTO CreditNoteHistory (ResNum, Amount, [Date], DocumentNum) VALUES "
                      u"(5, -115, #2024-03-12#, 'CN000003')"_s);
    const std::vector<CreditNoteEntry> notes = BookingCreditNotes(5);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].Amount, Currency::fromInt(-115));
    EXPECT_EQ(notes[0].DocumentNum, u"CN000003"_s);
    EXPECT_TRUE(BookingCreditNotes(6).empty());

    // A code that looks like a pattern is a code, not a pattern.
    SetSeasonTariff(u"FL%1"_s, 2, u"WINTER"_s);
    // The same item and season a second time must replace WINTER with SUMMER, not add a row. %1 is
    // also a QString::arg placeholder: put in by chained arg calls, FL%1 with season 2 would turn
    // into FL2, and the exact match on FL%1 below would count nothing.
    SetSeasonTariff(u"FL%1"_s, 2, u"SUMMER"_s);
    SetSeasonTariff(u"FL11"_s, 2, u"OTHER"_s);
    EXPECT_EQ(
        count(u"SELECT COUNT(*) FROM SeasonalPrices WHERE Item = 'FL%1' AND Season = 2 AND Category = 'SUMMER'"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SeasonalPrices"_s), 2);
}

} // namespace
} // namespace qb
