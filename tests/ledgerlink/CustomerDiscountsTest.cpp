/*
 * Checks special prices, one at a time by account and item, and as a list for one account or for
 * all. The fixtures lay out raw records byte by byte in accdisc.dat, so the library's reading is
 * tested against known offsets, and one saved record is read back raw. The last test makes a write
 * fail in the middle of saving a list through the record manager's observer, which is shared by
 * the library and has to be removed again.
 */
#include "RecordBytes.h"
#include "RecordFixtures.h"

#include "ledgerlink/pastel/CustomerDiscounts.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include "platform/types/Error.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

constexpr std::uint16_t DiscountLength = 97;

// A special price: the account, the item, the first break's quantity, price and price with tax.
RecordBytes specialPrice(const char* account, const char* item, double qty, double price, double incl)
{
    // Zero bytes make the numbers not set here read as 0, but the key needs blanks: account at 0
    // to 5, item at 6 to 20. Three quantities start at 21, three prices at 45, the four expiry
    // bytes at 69 and three prices with tax at 73, which ends the record at 73 + 3 * 8 = 97.
    RecordBytes r(DiscountLength, 0);
    r.text(0, "                     ").text(0, account).text(6, item);
    // Copies the eight bytes of the double as they lie in memory, without reading it through a
    // pointer of another type.
    const auto put = [&r](std::size_t at, double v) {
        std::uint8_t b[8];
        std::memcpy(b, &v, 8);
        for (std::size_t i = 0; i < 8; ++i)
            r.byte(at + i, b[i]);
    };
    put(21, qty);
    put(45, price);
    put(73, incl);
    return r;
}

QString companyWithPrices(const QString& name, const std::vector<RecordBytes>& records)
{
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder company(folder, 14);
    std::vector<std::vector<std::uint8_t>> rows;
    for (const RecordBytes& r : records)
        rows.push_back(r.bytes());
    InsertRecords(company.file(u"accdisc.dat"_s), DiscountLength, rows);
    return folder;
}

// Account and item of each item, as "C1/X".
QStringList keysOf(const lib::CustomerDiscounts& list)
{
    QStringList keys;
    for (std::int16_t i = 0; i < list.Count(); ++i)
        keys << list.Item(i)->AccountCode() + u'/' + list.Item(i)->ItemCode();
    return keys;
}

QString threeAccounts(const QString& name)
{
    // Inserted out of key order, so a sorted result has to come from the key. The blank that pads
    // C1 sorts before the 0 of C10, which gives C1/X, C1/Y, C10/X, C2/X.
    return companyWithPrices(name, {specialPrice("C2", "X", 1, 20, 23), specialPrice("C1", "Y", 1, 11, 12.65),
                                    specialPrice("C1", "X", 5, 10, 11.5), specialPrice("C10", "X", 1, 30, 34.5)});
}

TEST(CustomerDiscount, FieldsKeyAndExpiryBytes)
{
    const QString folder = threeAccounts(u"disc1"_s);
    lib::CustomerDiscount d;
    EXPECT_EQ(d.RecordLength(), DiscountLength);
    d.SetDataPath(folder);
    d.LoadFromID(u"C1"_s, u"X"_s);
    EXPECT_EQ(d.AccountCode(), u"C1"_s) << "\"C1\", four blanks, \"X\" and fourteen blanks";
    EXPECT_EQ(d.ItemCode(), u"X"_s);
    EXPECT_DOUBLE_EQ(d.Qty(0), 5);
    EXPECT_DOUBLE_EQ(d.Price(0), 10);
    EXPECT_DOUBLE_EQ(d.InclPrice(0), 11.5);
    EXPECT_DOUBLE_EQ(d.Price(2), 0);
    // The breaks are numbered 0 to 2, so these are the nearest indexes outside the range on either
    // side.
    for (std::int16_t bad : {std::int16_t{-1}, std::int16_t{3}}) {
        EXPECT_EQ(errorOf([&] { d.Qty(bad); }), err::SubscriptOutOfRange);
        EXPECT_EQ(errorOf([&] { d.setPrice(bad, 1); }), err::SubscriptOutOfRange);
        EXPECT_EQ(errorOf([&] { d.InclPrice(bad); }), err::SubscriptOutOfRange);
    }
    d.LoadFromID(u"C1"_s, u"NONE"_s);
    EXPECT_EQ(d.ItemCode(), u"X"_s) << "a key without a record leaves the fields";

    // A changed item code saves under the new key; the record it came from stays.
    d.setItemCode(u"Z"_s);
    d.setExpDate(QDate(2024, 3, 15));
    d.Save();
    lib::clsBtrvAPI client;
    client.OpenConnection(folder + u"\\accdisc.dat"_s, QString());
    ASSERT_TRUE(client.GetEqual(u"C1    Z              "_s, 0));
    // A copy taken before the connection closes; the expiry pointer below points into it.
    const ByteArray stored = client.Record();
    client.CloseConnection();
    const std::uint8_t* expiry = stored.at(stored.lower + 69);
    // Day, month, then the year with its low byte first: 232 + 7 * 256 = 2024.
    EXPECT_EQ(std::vector<std::uint8_t>(expiry, expiry + 4), (std::vector<std::uint8_t>{15, 3, 232, 7}));
    lib::CustomerDiscount back;
    back.SetDataPath(folder);
    back.LoadFromID(u"C1"_s, u"Z"_s);
    EXPECT_EQ(back.ExpDate(), QDate(2024, 3, 15));
    back.LoadFromID(u"C1"_s, u"X"_s);
    EXPECT_EQ(back.ItemCode(), u"X"_s);
    EXPECT_NE(back.ExpDate(), QDate(2024, 3, 15));
}

TEST(CustomerDiscounts, LoadsAllAccountsOrOneExactlyInKeyOrder)
{
    const QString folder = threeAccounts(u"disc2"_s);
    lib::CustomerDiscounts list;
    list.SetDataPath(folder);
    list.setAccountCode(u"KEEP"_s);
    list.Load(QString());
    EXPECT_EQ(keysOf(list), (QStringList{u"C1/X"_s, u"C1/Y"_s, u"C10/X"_s, u"C2/X"_s}));
    EXPECT_EQ(list.AccountCode(), u"KEEP"_s) << "an empty account leaves the list's account";

    // C10/X follows C1/Y in the key and begins with the same two characters, yet belongs to
    // another account and must be left out.
    list.Load(u"C1"_s);
    EXPECT_EQ(keysOf(list), (QStringList{u"C1/X"_s, u"C1/Y"_s}));
    EXPECT_EQ(list.AccountCode(), u"C1"_s);
    EXPECT_EQ(errorOf([&] { list.Item(2); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { list.Item(-1); }), err::SubscriptOutOfRange);

    // The account is compared as given: case counts and a trailing blank is not trimmed. An
    // account without records empties the list, unlike a file that does not open.
    for (const QString& none : {u"c1"_s, u"C1 "_s, u"C9"_s}) {
        list.Load(none);
        EXPECT_EQ(list.Count(), 0) << none.toStdString();
    }
    list.Load(u"C2"_s);
    list.SetDataPath(qb::test::scratchFolder() + u"/nowhere"_s);
    list.Load(QString());
    EXPECT_EQ(keysOf(list), (QStringList{u"C2/X"_s})) << "a file that does not open leaves the list";
}

TEST(CustomerDiscounts, SaveWritesEveryItemOrNone)
{
    const QString folder = threeAccounts(u"disc3"_s);
    // Loads a new list on each call, because the items of the list being saved already hold the
    // doubled prices.
    const auto pricesOnFile = [&folder] {
        lib::CustomerDiscounts l;
        l.SetDataPath(folder);
        l.Load(QString());
        std::vector<double> prices;
        for (std::int16_t i = 0; i < l.Count(); ++i)
            prices.push_back(l.Item(i)->Price(0));
        return prices;
    };
    lib::CustomerDiscounts list;
    list.SetDataPath(folder);
    list.Load(QString());
    for (std::int16_t i = 0; i < list.Count(); ++i)
        list.Item(i)->setPrice(0, list.Item(i)->Price(0) * 2);

    // The third write is refused: none of the four prices changes.
    int updates = 0;
    lib::setRecordManagerObserver([&updates](const lib::RecordManagerCall& c) {
        // The operation is tested first, so calls other than updates do not raise the count. By
        // the third update two prices have already gone through, and those must not remain on file
        // either.
        if (c.operation == lib::btr::Update && ++updates == 3)
            throw Error(lib::RecordNotSaved, u"refused"_s, u"test"_s);
    });
    EXPECT_EQ(errorOf([&] { list.Save(); }), lib::RecordNotSaved);
    // The observer refers to the local count, so it must be gone before the test returns.
    lib::setRecordManagerObserver({});
    std::uint8_t block[lib::btr::PositionBlockSize] = {};
    std::uint8_t key[lib::btr::MaxKeyLength + 1] = {};
    std::uint32_t length = 0;
    lib::BTRCALL(lib::btr::Reset, block, nullptr, &length, key, 0, 0); // closes the file the throw left open
    EXPECT_EQ(pricesOnFile(), (std::vector<double>{10, 11, 30, 20}));

    // The failed save left the doubled prices in the items, so the same list can be saved again
    // without setting them anew: 10, 11, 30, 20 become 20, 22, 60, 40.
    list.Save();
    EXPECT_EQ(pricesOnFile(), (std::vector<double>{20, 22, 60, 40}));
}

} // namespace
} // namespace qb::ledgerlink::test
