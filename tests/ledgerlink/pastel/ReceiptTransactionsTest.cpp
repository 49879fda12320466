/*
 * Checks how a customer's receipts are picked out of accrecpt.dat and read under the two record
 * layouts, and the request that carries the selection. The fixtures write raw records at each
 * layout's offsets, and the class under test has to find the same fields again. SetDataPath comes
 * before a load; each load replaces what the collection held, so one object can serve several
 * accounts and folders in turn.
 */
#include "ledgerlink/RecordBytes.h"
#include "ledgerlink/RecordFixtures.h"

#include "ledgerlink/pastel/history/ReceiptTransactions.h"

#include "platform/types/Error.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

// Makes the empty company, with the extra files that its version has beyond the catalogue. Version
// 6 gets none and serves as the version without a receipt layout.
QString receiptCompany(const QString& name, int version)
{
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder company(folder, version);
    if (version == 8)
        Touch(folder, "acctrnsn.dat");
    if (version == 9)
        Touch(folder, "accgaap.dat");
    if (version >= 10) {
        QFile::remove(folder + u"/accprmsy.dat"_s);
        NewerCompany(folder, {0x78, 0x20});
    }
    return folder;
}

// One receipt as the tests describe it, before receiptRow() places it in a layout.
struct Receipt {
    std::int32_t key;
    char kind;
    const char* account;
    const char* number;
    double amount;
    double discount;
};

// Builds one 94-byte record. From version 9 on, the fields from the kind onwards stand six bytes
// further: kind 13 or 19, account 14 or 20, date 23 or 29, text 28 or 34, amount 70 or 76. The old
// layout has no discount, so that value is dropped for it.
std::vector<std::uint8_t> receiptRow(int version, const Receipt& r)
{
    const bool old = version <= 8;
    // Filled with spaces, so short texts read back padded to their field's width, as in "RC1" with
    // five spaces.
    RecordBytes b(94, ' ');
    b.int32(0, r.key).text(4, r.number).byte(old ? 13 : 19, static_cast<std::uint8_t>(r.kind));
    b.text(old ? 14 : 20, r.account).text(old ? 28 : 34, "Cash receipt");
    const ByteArray date = lib::DateToPastelDate(QDate(2024, 5, 2));
    for (std::size_t i = 0; i < 4; ++i)
        b.byte((old ? 23 : 29) + i, date.bytes[i]);
    std::vector<std::uint8_t> bytes = b.bytes();
    // Copied as bytes because offsets 70, 76 and 84 are not aligned for a double.
    std::memcpy(bytes.data() + (old ? 70 : 76), &r.amount, 8);
    if (!old)
        std::memcpy(bytes.data() + 84, &r.discount, 8);
    return bytes;
}

void addReceipts(const QString& folder, int version, const std::vector<Receipt>& receipts)
{
    std::vector<std::vector<std::uint8_t>> rows;
    for (const Receipt& r : receipts)
        rows.push_back(receiptRow(version, r));
    InsertRecords(folder + u"\\accrecpt.dat"_s, 94, rows);
}

TEST(ReceiptTransactions, TheCustomersReceiptsInKeyOrderByLayout)
{
    struct Case {
        int version;
        double discount; // read back
    };
    for (const Case& c : {Case{8, 0.0}, Case{11, 2.5}}) {
        SCOPED_TRACE(c.version);
        const QString folder = receiptCompany(u"r%1"_s.arg(c.version), c.version);
        // Written out of key order, and with three rows that must be left out: number 2 has kind
        // C, number 4 an account that merely begins with C01, number 5 another account. Numbers 1
        // and 3 remain, in that order.
        addReceipts(folder, c.version,
                    {{3, 'D', "C01", "RC3", 30.0, 2.5}, {1, 'D', "C01", "RC1", 10.0, 2.5},
                     {2, 'C', "C01", "RC2", 20.0, 2.5}, {4, 'D', "C011", "RC4", 40.0, 2.5},
                     {5, 'D', "C02", "RC5", 50.0, 2.5}});
        lib::ReceiptTransactions receipts;
        EXPECT_EQ(receipts.Count(), 0);
        EXPECT_EQ(receipts.SetDataPath(folder), 0);
        receipts.LoadAllReceiptTransactionsForCustomer(u"C01"_s);
        ASSERT_EQ(receipts.Count(), 2);
        const auto first = receipts.Item(1);
        EXPECT_EQ(first->ReceiptNumber(), u"RC1     "_s);
        EXPECT_EQ(first->GDC(), u"D"_s);
        EXPECT_EQ(first->AccountNumber(), u"C01    "_s);
        EXPECT_EQ(first->ReceiptDate(), QDate(2024, 5, 2));
        EXPECT_EQ(first->Description(), u"Cash receipt"_s.leftJustified(40));
        EXPECT_EQ(first->AmountDue(), 10.0);
        EXPECT_EQ(first->Discount(), c.discount);
        EXPECT_EQ(first->RecordLength(), 94);
        EXPECT_EQ(receipts.Item(2)->ReceiptNumber(), u"RC3     "_s);
        // Items count from 1, so with two receipts held, 3 is the first index past the end.
        EXPECT_EQ(errorOf([&] { receipts.Item(3); }), err::SubscriptOutOfRange);

        // A second load gives the same receipts, not twice as many.
        receipts.LoadAllReceiptTransactionsForCustomer(u"C01"_s);
        EXPECT_EQ(receipts.Count(), 2);
        receipts.LoadAllReceiptTransactionsForCustomer(u"C011"_s);
        ASSERT_EQ(receipts.Count(), 1);
        EXPECT_EQ(receipts.Item(1)->AmountDue(), 40.0);
        // Eight characters, one more than the account field holds. Nothing matches, and the
        // receipt of the previous load is gone too.
        receipts.LoadAllReceiptTransactionsForCustomer(u"C011XXXX"_s);
        EXPECT_EQ(receipts.Count(), 0);
    }
}

TEST(ReceiptTransactions, TheRequestCarriesTheKindAndTheAccount)
{
    lib::ReceiptTransaction receipt;
    receipt.SelectReceiptLayout(9);
    // The request takes 38 bytes at the head of a 102-byte buffer: 8 of heading with the count of
    // two conditions, 8 for the kind (one byte at offset 19), 14 for the account (seven bytes at
    // offset 20, padded with spaces) and 8 that end with the record length, 94.
    const ByteArray r = lib::ReceiptTransactions::BuildReceiptRequest(u"UC"_s, receipt, u"D"_s, u"C01"_s, 94);
    ASSERT_EQ(r.bytes.size(), 102u);
    const std::vector<std::uint8_t> head(r.bytes.begin(), r.bytes.begin() + 38);
    const std::vector<std::uint8_t> expected = {38, 0, 'U', 'C', 0, 0, 2, 0,
                                                0, 1, 0, 19, 0, 1, 1, 'D',
                                                0, 7, 0, 20, 0, 1, 0, 'C', '0', '1', ' ', ' ', ' ', ' ',
                                                1, 0, 1, 0, 94, 0, 0, 0};
    EXPECT_EQ(head, expected);
    receipt.SelectReceiptLayout(7);
    const ByteArray old = lib::ReceiptTransactions::BuildReceiptRequest(u"EG"_s, receipt, u"D"_s, u"C01"_s, 94);
    // Bytes 11 and 19 are the low bytes of the two conditions' offsets. They move to 13 and 14,
    // where receiptRow() puts the fields for the old layout.
    EXPECT_EQ(*old.at(11), 13);
    EXPECT_EQ(*old.at(19), 14);
}

TEST(ReceiptTransactions, FailuresAndEmptyFiles)
{
    // Version 6 has no receipt layout: the load fails and holds nothing.
    const QString six = receiptCompany(u"six"_s, 6);
    lib::ReceiptTransactions receipts;
    receipts.SetDataPath(six);
    EXPECT_EQ(errorOf([&] { receipts.LoadAllReceiptTransactionsForCustomer(u"C01"_s); }), err::ObjectNotSet);
    EXPECT_EQ(receipts.Count(), 0);
    // An empty file and a folder without the file give no receipts and no error.
    receipts.SetDataPath(receiptCompany(u"empty"_s, 11));
    receipts.LoadAllReceiptTransactionsForCustomer(u"C01"_s);
    EXPECT_EQ(receipts.Count(), 0);
    const QString gone = receiptCompany(u"gone"_s, 9);
    QFile::remove(gone + u"/accrecpt.dat"_s);
    receipts.SetDataPath(gone);
    receipts.LoadAllReceiptTransactionsForCustomer(u"C01"_s);
    EXPECT_EQ(receipts.Count(), 0);
    // No layout was selected for this receipt, so reading a field raises an error instead of
    // giving zero.
    lib::ReceiptTransaction none;
    EXPECT_EQ(errorOf([&] { none.AmountDue(); }), err::ObjectNotSet);
}

} // namespace
} // namespace qb::ledgerlink::test
