/*
 * Writes small delivery-address files into scratch folders, points a DeliveryAddresses list at
 * each and checks which records a load brings back and in what order. Each folder comes from
 * company, which stores the records that address makes, and goes to SetDataPath before the load.
 * One test pins the bytes of the request that filters on the blank code. The closing tests use no
 * files and drive KeyedCollection and CombSort through positions counted from 1.
 */
#include "RecordBytes.h"
#include "RecordFixtures.h"

#include "ledgerlink/modLedgerlink/KeyedCollection.h"
#include "ledgerlink/pastel/DeliveryAddresses.h"
#include "ledgerlink/pastel/PastelRecord.h"

#include "platform/types/Error.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

// The record starts as blanks, so a short number such as "A1" is padded to its six bytes, and a
// code of three spaces marks a default address.
RecordBytes address(std::size_t length, const char* number, const char* code, const char* contact)
{
    RecordBytes r(length, ' ');
    r.text(0, number).text(6, code).text(14, contact);
    return r;
}

QString company(const QString& name, int version, std::uint16_t length, const std::vector<RecordBytes>& records)
{
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder c(folder, version);
    std::vector<std::vector<std::uint8_t>> rows;
    for (const RecordBytes& r : records)
        rows.push_back(r.bytes());
    // One transaction: a write each would take a disk flush each.
    lib::RecordTransaction writes;
    InsertRecords(c.file(u"accdeliv.dat"_s), length, rows);
    EXPECT_EQ(writes.commit(), lib::btr::Success);
    return folder;
}

std::vector<QString> numbers(const lib::DeliveryAddresses& list)
{
    std::vector<QString> out;
    for (const auto& a : list.NewEnum())
        out.push_back(a->Number());
    return out;
}

TEST(DefaultDeliveryAddresses, OnlyBlankCodesInKeyOrderAndEveryBatch)
{
    // 500 customers: more than two replies of 217, each with its default and one other address.
    std::vector<RecordBytes> records;
    // Counting down inserts "0499" first and "0000" last, so a sorted result must come from the
    // key and not from insertion. Four digits make text order match number order; unpadded, "10"
    // would sort before "9".
    for (int i = 499; i >= 0; --i) {
        const QByteArray n = QByteArray::number(i).rightJustified(4, '0');
        records.push_back(address(288, n.constData(), "   ", "Own"));
        records.push_back(address(288, n.constData(), "D01", "Other"));
    }
    records.push_back(address(288, "ONLYD", "D02", "None"));
    const QString folder = company(u"defaults"_s, 9, 288, records);

    lib::DeliveryAddresses list;
    EXPECT_EQ(list.SetDataPath(folder), 0);
    list.LoadAllDefaultDeliveryAddresses();
    // Three replies are needed, 217 + 217 + 66 = 500. The assertion stops the test on a mismatch,
    // since front() on an empty vector is undefined.
    ASSERT_EQ(list.Count(), 500);
    const std::vector<QString> got = numbers(list);
    EXPECT_EQ(got.front(), u"0000"_s);
    EXPECT_EQ(got.back(), u"0499"_s) << "the file's key order";
    EXPECT_TRUE(std::is_sorted(got.begin(), got.end()));
    // Positions start at 1 and the numbers at 0000, so item 3 is customer 0002; "Own" shows its
    // blank-code record was taken.
    EXPECT_EQ(list.Item(Variant(std::int32_t{3}))->Contact(), u"Own"_s);
    EXPECT_EQ(list.Item(Variant(std::int32_t{3}))->DataPath(), folder);

    // The walk over the same reads meets the same addresses, its one record loaded afresh for
    // each, across the batches.
    std::vector<QString> walked;
    list.eachDefaultAddress([&](const lib::clsDeliveryAddresses& a) {
        walked.push_back(a.Number());
        EXPECT_EQ(a.Contact(), u"Own"_s);
        EXPECT_EQ(a.DataPath(), folder);
    });
    EXPECT_EQ(walked, got);

    list.LoadAllDefaultDeliveryAddresses();
    EXPECT_EQ(list.Count(), 500) << "a second load replaces";

    EXPECT_EQ(errorOf([&] { list.Item(Variant(std::int32_t{0})); }), err::InvalidProcedureCall);
    EXPECT_EQ(errorOf([&] { list.Item(Variant(std::int32_t{501})); }), err::InvalidProcedureCall);
}

TEST(DefaultDeliveryAddresses, EmptyAndMissingFilesAndTheLongLayout)
{
    lib::DeliveryAddresses list;
    // Only non-blank codes: the replies hold no record.
    list.SetDataPath(company(u"nodefaults"_s, 9, 288, {address(288, "A1", "D01", "x"), address(288, "B1", "D02", "y")}));
    list.LoadAllDefaultDeliveryAddresses();
    EXPECT_EQ(list.Count(), 0);

    list.SetDataPath(company(u"emptyaddresses"_s, 9, 288, {}));
    list.LoadAllDefaultDeliveryAddresses();
    EXPECT_EQ(list.Count(), 0) << "an empty file";

    list.SetDataPath(qb::test::scratchFolder() + u"/noaddresses"_s);
    list.LoadAllDefaultDeliveryAddresses();
    EXPECT_EQ(list.Count(), 0) << "no file";

    // The 860-byte layout: only the first 50 characters of the e-mail address travel.
    RecordBytes longer = address(860, "C1", "   ", "Carol");
    const std::string email = std::string(50, 'e') + "@example.com";
    // The 62 characters start at byte 228; bytes 228 to 277 are kept and "@example.com" is
    // dropped.
    longer.text(228, email.c_str());
    list.SetDataPath(company(u"longlayout"_s, 14, 860, {longer}));
    list.LoadAllDefaultDeliveryAddresses();
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(Variant(std::int32_t{1}))->Email(), QString(50, u'e'));
}

TEST(DefaultDeliveryAddresses, TheRequestOfTheBlankCode)
{
    const ByteArray r = lib::DeliveryAddresses::BuildDefaultAddressFilter(u"UC"_s, 288);
    // The buffer is sized for the reply, not for the 26-byte request: a 2-byte count, then 217
    // records of 288 bytes with 6 bytes of header each, so 2 + 217 * 294 = 63800.
    ASSERT_EQ(r.bytes.size(), 63800u);
    const std::vector<std::uint8_t> head(r.bytes.begin(), r.bytes.begin() + 26);
    // Low byte first: length 26, "UC", reject limit 0, one term; type 0 for text, length 3, offset
    // 6, comparison 1 for equal, 0 as no term follows, three blanks; then 217 records and one
    // field of 0x0120 = 288 bytes from offset 0.
    const std::vector<std::uint8_t> expected{26, 0, 'U', 'C', 0, 0, 1, 0, 0, 3, 0, 6, 0, 1, 0, ' ', ' ', ' ',
                                             217, 0, 1, 0, 0x20, 0x01, 0, 0};
    EXPECT_EQ(head, expected);
}

struct Named {
    QString code;
};

TEST(KeyedCollection, PositionsKeysWithoutCaseAndTheirErrors)
{
    lib::KeyedCollection<Named> store;
    store.Add(std::make_shared<Named>(Named{u"b1"_s}), u"b1"_s);
    store.Add(std::make_shared<Named>(Named{u"A1"_s}), u"A1"_s);
    store.Add(std::make_shared<Named>(Named{u"c1"_s}), u"c1"_s);
    EXPECT_EQ(errorOf([&] { store.Add(std::make_shared<Named>(), u"a1"_s); }), err::DuplicateKey);
    EXPECT_EQ(store.Count(), 3);
    EXPECT_EQ(store.byKey(u"C1"_s)->code, u"c1"_s);
    EXPECT_EQ(store.find(u"zz"_s), nullptr);
    EXPECT_EQ(errorOf([&] { store.byKey(u"ZZ"_s); }), err::InvalidProcedureCall);
    EXPECT_EQ(errorOf([&] { store.at(4); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { store.removeKey(u"ZZ"_s); }), err::InvalidProcedureCall);

    // The first callback answers whether the member at i belongs after the one at j; the second
    // swaps them, key and member together, so b1, A1, c1 becomes A1, b1, c1.
    lib::CombSort(store.Count(), [&](std::int32_t i, std::int32_t j) {
        return store.at(i)->code.compare(store.at(j)->code, Qt::CaseInsensitive) > 0;
    }, [&](std::int32_t i, std::int32_t j) { store.exchange(i, j); });
    EXPECT_EQ(store.at(1)->code, u"A1"_s);
    EXPECT_EQ(store.at(2)->code, u"b1"_s);
    EXPECT_EQ(store.byKey(u"a1"_s)->code, u"A1"_s) << "each keeps its key";
    // Removal closes the gap, so c1 moves from position 3 to 2, and it frees the key for the Add
    // below.
    store.removeKey(u"B1"_s);
    EXPECT_EQ(store.at(2)->code, u"c1"_s);
    store.Add(std::make_shared<Named>(Named{u"b1"_s}), u"B1"_s);
    EXPECT_EQ(store.Count(), 3);
}

TEST(KeyedCollection, CombSortGapsAndOrders)
{
    // The gaps of 20 members, and every order of a larger list sorted both ways.
    std::vector<std::int32_t> gaps;
    // A comparison that is never true asks for no swap, so each gap gets a single pass, and noting
    // j - i where i is 1 records that gap once.
    lib::CombSort(20, [&](std::int32_t i, std::int32_t j) {
        if (i == 1)
            gaps.push_back(j - i);
        return false;
    }, [](std::int32_t, std::int32_t) {});
    EXPECT_EQ(gaps, (std::vector<std::int32_t>{14, 11, 8, 6, 4, 3, 2, 1}));

    std::vector<int> values;
    for (int i = 0; i < 300; ++i)
        values.push_back((i * 7919) % 301);
    for (bool descending : {false, true}) {
        std::vector<int> v = values;
        // Positions start at 1 and the vector at 0, hence the - 1 in both callbacks.
        lib::CombSort(static_cast<std::int32_t>(v.size()), [&](std::int32_t i, std::int32_t j) {
            return descending ? v[i - 1] < v[j - 1] : v[i - 1] > v[j - 1];
        }, [&](std::int32_t i, std::int32_t j) { std::swap(v[i - 1], v[j - 1]); });
        std::vector<int> expected = values;
        std::sort(expected.begin(), expected.end());
        if (descending)
            std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(v, expected);
    }
}

} // namespace
} // namespace qb::ledgerlink::test
