/*
 * Checks that store records and inventory groups are found by padded keys, keep their last values
 * when a key is missing, and reach the data files in the right byte layout. Most store tests run
 * over a table of layouts: they build a company folder, insert a record whose fields all differ,
 * load it through the store object, change or save it, and read the raw file back with a separate
 * client. Reading the file apart from the object shows what was really written. Saving a new store
 * and item pair must also add one link record, and a refused save must add none.
 */
#include "RecordBytes.h"
#include "RecordFixtures.h"

#include "ledgerlink/pastel/InventoryGroup.h"
#include "ledgerlink/pastel/clsMultiStoreTrn.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include "platform/types/Error.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

using lib::StoreRecord;

// A store object of each layout, with its record length and the offset of its inclusive prices.
struct StoreVersion {
    int version;
    std::function<std::unique_ptr<StoreRecord>()> make;
    std::uint16_t length;
    // The exclusive prices start at byte 84 with eight bytes each, and the inclusive ones follow:
    // four lists give 84 + 32 = 116, ten give 84 + 80 = 164.
    std::size_t incAt;
};

const std::vector<StoreVersion>& storeVersions()
{
    // Some tests take entries by position, [0] for layout 6, [2] for 8 and [4] for 10, so a new
    // entry belongs at the end.
    static const std::vector<StoreVersion> v = {
        {6, [] { return std::make_unique<lib::clsMultiStoreTrnVer06>(); }, 764, 116},
        {7, [] { return std::make_unique<lib::clsMultiStoreTrnVer07>(); }, 988, 164},
        {8, [] { return std::make_unique<lib::clsMultiStoreTrnVer08>(); }, 988, 164},
        {9, [] { return std::make_unique<lib::clsMultiStoreTrnVer09>(); }, 988, 164},
        {10, [] { return std::make_unique<lib::clsMultiStoreTrnVer10>(); }, 988, 164},
    };
    return v;
}

QString newCompany(const QString& name, int version)
{
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    // The company object is destroyed on return while the callers go on to open its files by path,
    // so the files have to outlast it.
    CompanyFolder company(folder, version);
    return folder;
}

std::vector<ByteArray> allRecords(const QString& path)
{
    std::vector<ByteArray> out;
    lib::clsBtrvAPI client;
    client.OpenConnection(path, QString());
    EXPECT_TRUE(client.Status());
    client.GetFirst(0);
    // Records come in the order of key 0, and an empty file ends the loop at once, which gives an
    // empty list.
    while (!client.Eof()) {
        out.push_back(client.Record());
        client.GetNext();
    }
    client.CloseConnection();
    return out;
}

QString textAt(const ByteArray& r, std::size_t at, std::size_t n)
{
    // Offsets here count from 0, while the array may start at another index, so its lower bound is
    // added.
    return QString::fromLatin1(reinterpret_cast<const char*>(r.at(static_cast<std::int32_t>(r.lower + at))),
                               static_cast<qsizetype>(n));
}

double doubleAt(const ByteArray& r, std::size_t at)
{
    double d = 0;
    // The prices start at byte 84, which is no multiple of eight, so the value is copied out
    // instead of being read through a double pointer.
    std::memcpy(&d, r.at(static_cast<std::int32_t>(r.lower + at)), sizeof d);
    return d;
}

// A record of the store and item with every numeric field set to a value of its own.
RecordBytes fullStoreRecord(std::size_t length, const char* store, const char* item)
{
    // The blanks go in before the store and item texts, so that a short code such as "1" leaves
    // its field padded to full width. Without them the zero fill would remain and the key would
    // not match.
    RecordBytes r(length, 0);
    r.text(0, "   ").text(3, "G01").text(6, "               ").text(21, "BIN 7          ");
    r.text(0, store).text(6, item);
    for (std::size_t at = 36; at < 44; ++at)
        r.byte(at, static_cast<std::uint8_t>(at));
    r.int32(52, 12).int32(56, 40);
    // These eight bytes get a pattern of their own instead of a double: 148 % 16 and 260 % 16 are
    // both 4, so they run from 0xA4 to 0xAB in either length.
    const std::size_t bytesAt = length == 764 ? 148 : 260;
    for (std::size_t at = 44; at + 8 <= length; at += 8) {
        // Byte 52 starts the two reorder integers set above, and a double written there would
        // overwrite both.
        if (at == 52 || at == bytesAt)
            continue;
        // Each double tells its own offset, so a field read from the wrong place shows where it
        // came from: 84.25 is the one at byte 84. A quarter is exact in binary, so plain equality
        // works.
        const double d = static_cast<double>(at) + 0.25;
        std::uint8_t b[8];
        std::memcpy(b, &d, 8);
        for (std::size_t i = 0; i < 8; ++i)
            r.byte(at + i, b[i]);
    }
    for (std::size_t at = bytesAt; at < bytesAt + 8; ++at)
        r.byte(at, static_cast<std::uint8_t>(0xA0 + at % 16));
    return r;
}

TEST(StoreRecords, KeyPadsStoreAndItemAndLoadFindsTheRecordInEveryLayout)
{
    // Three characters of store and fifteen of item make the 18-character key.
    EXPECT_EQ(StoreRecord::Key(u"1"_s, u"ABC"_s), u"1  ABC            "_s);
    for (const StoreVersion& v : storeVersions()) {
        SCOPED_TRACE(v.version);
        const QString folder = newCompany(u"store-load-"_s + QString::number(v.version), v.version);
        InsertRecords(folder + u"\\accstkst.dat"_s, v.length, {fullStoreRecord(v.length, "1", "ABC").bytes()});
        auto store = v.make();
        store->SetDataPath(folder);
        store->LoadFromCode(u"1"_s, u"ABC"_s);
        // The codes, the group and the bin come back without the blanks that pad them in the
        // record.
        EXPECT_EQ(store->StoreCode(), u"1"_s);
        EXPECT_EQ(store->itemCode(), u"ABC"_s);
        EXPECT_EQ(store->group(), u"G01"_s);
        EXPECT_EQ(store->Bin(), u"BIN 7"_s);
        EXPECT_EQ(store->LastPurchAmount(), 44.25);
        EXPECT_EQ(store->ReorderLevel(), 12);
        EXPECT_EQ(store->MaximumLevel(), 40);
        EXPECT_EQ(store->SellExcl(0), 84.25);
        // A pair without a record leaves the last one in place.
        store->LoadFromCode(u"1"_s, u"ABD"_s);
        EXPECT_EQ(store->itemCode(), u"ABC"_s);
    }
}

TEST(StoreRecords, PriceListsEndAtTheLayoutsLastList)
{
    for (const StoreVersion& v : storeVersions()) {
        SCOPED_TRACE(v.version);
        auto store = v.make();
        // Lists count from 0, so the last index is 3 where the layout has four prices and 9 where
        // it has ten.
        const std::int16_t last = v.version == 6 ? 3 : 9;
        EXPECT_EQ(errorOf([&] { store->setSellExcl(last, 1.5); }), 0);
        EXPECT_EQ(store->SellExcl(last), 1.5);
        for (std::int16_t bad : {std::int16_t(last + 1), std::int16_t(-1)}) {
            EXPECT_EQ(errorOf([&] { store->setSellExcl(bad, 1); }), 9);
            EXPECT_EQ(errorOf([&] { (void)store->SellExcl(bad); }), 9);
            // The tax calculation checks the list number by the same limits as the getter and
            // setter.
            EXPECT_EQ(errorOf([&] { store->CalculateSellInc(bad, Currency()); }), 9);
        }
    }
}

TEST(StoreRecords, InclusivePricesAreUnroundedAndReachTheFileOnSave)
{
    for (const StoreVersion& v : {storeVersions()[0], storeVersions()[4]}) {
        SCOPED_TRACE(v.version);
        const QString folder = newCompany(u"store-inc-"_s + QString::number(v.version), v.version);
        auto store = v.make();
        store->SetDataPath(folder);
        store->setStoreCode(u"1"_s);
        store->setItemCode(u"ABC"_s);
        store->setSellExcl(0, 80);
        store->setSellExcl(1, 80);
        store->setSellExcl(2, 80);
        // The second argument is a percentage added to the exclusive price: 80 with 25 % gives
        // 100, and an empty amount leaves 80.
        store->CalculateSellInc(0, Currency::fromInt(25));
        store->CalculateSellInc(1, Currency());
        store->CalculateSellInc(2, Currency::fromInt(15));
        store->Save();
        const ByteArray r = allRecords(folder + u"\\accstkst.dat"_s).at(0);
        EXPECT_EQ(doubleAt(r, v.incAt), 100.0);
        EXPECT_EQ(doubleAt(r, v.incAt + 8), 80.0);
        // 115 / 100 has no exact double, so the expected value repeats the division and the
        // multiplication instead of naming a rounded price.
        EXPECT_EQ(doubleAt(r, v.incAt + 16), 115.0 / 100.0 * 80.0);
    }
}

TEST(StoreRecords, SaveUpdatesAnExistingPairAndInsertsANewOneWithOneLink)
{
    for (const StoreVersion& v : {storeVersions()[0], storeVersions()[2]}) {
        SCOPED_TRACE(v.version);
        const QString folder = newCompany(u"store-save-"_s + QString::number(v.version), v.version);
        const QString stock = folder + u"\\accstkst.dat"_s;
        const QString links = folder + u"\\accstklk.dat"_s;
        InsertRecords(stock, v.length, {fullStoreRecord(v.length, "1", "ABC").bytes()});

        auto store = v.make();
        store->SetDataPath(folder);
        store->LoadFromCode(u"1"_s, u"ABC"_s);
        store->setBin(u"SHELF"_s);
        store->Save();
        EXPECT_EQ(allRecords(stock).size(), 1u);
        // Updating a pair already on file must not add a link.
        EXPECT_TRUE(allRecords(links).empty());
        EXPECT_EQ(textAt(allRecords(stock).at(0), 21, 15), u"SHELF          "_s);

        // A new store code turns the loaded record into a pair not yet on file, so the first save
        // inserts it. The second save finds that pair and updates it, which is why one link is
        // expected and not two.
        store->setStoreCode(u"2"_s);
        store->Save();
        store->Save();
        EXPECT_EQ(allRecords(stock).size(), 2u);
        const std::vector<ByteArray> written = allRecords(links);
        ASSERT_EQ(written.size(), 1u);
        EXPECT_EQ(written[0].bytes.size(), 18u);
        // The link is the 18-character key alone, with the same padding as in the stock record.
        EXPECT_EQ(textAt(written[0], 0, 18), u"2  ABC            "_s);
    }
}

TEST(StoreRecords, ARecordReadAndSavedComesBackByteForByte)
{
    for (const StoreVersion& v : storeVersions()) {
        SCOPED_TRACE(v.version);
        const QString folder = newCompany(u"store-same-"_s + QString::number(v.version), v.version);
        const QString stock = folder + u"\\accstkst.dat"_s;
        const RecordBytes original = fullStoreRecord(v.length, "1", "ABC");
        InsertRecords(stock, v.length, {original.bytes()});
        auto store = v.make();
        store->SetDataPath(folder);
        store->LoadFromCode(u"1"_s, u"ABC"_s);
        store->Save();
        const ByteArray r = allRecords(stock).at(0);
        // Comparing all bytes also covers the stretches that hold byte patterns instead of
        // numbers; a save that rebuilt the record from known fields alone would lose them.
        EXPECT_EQ(r.bytes, original.bytes());
        EXPECT_EQ(doubleAt(r, v.length - 8), static_cast<double>(v.length - 8) + 0.25);
    }
}

TEST(StoreRecords, ANewObjectSavedWritesZerosAndBlanks)
{
    const QString folder = newCompany(u"store-new"_s, 9);
    lib::clsMultiStoreTrnVer09 store;
    store.SetDataPath(folder);
    store.setStoreCode(u"2"_s);
    store.setItemCode(u"NEW"_s);
    store.Save();
    const ByteArray r = allRecords(folder + u"\\accstkst.dat"_s).at(0);
    ASSERT_EQ(r.bytes.size(), 988u);
    // Store, blank group, item, blank bin.
    EXPECT_EQ(textAt(r, 0, 36), u"2  "_s + u"   "_s + u"NEW"_s.leftJustified(15) + QString(15, u' '));
    // Everything after the bin, the last text field, must be zero bytes and not blanks.
    for (std::size_t at = 36; at < 988; ++at)
        ASSERT_EQ(r.bytes[at], 0) << at;
}

TEST(StoreRecords, ARefusedStoreRecordRaisesAndWritesNoLink)
{
    // A second unique key on the bin makes the package refuse a second record of that bin.
    const QString folder = qb::test::scratchFolder() + u"/store-refused"_s;
    CompanyFolder company(folder, 10);
    const QString stock = company.file(u"accstkst.dat"_s);
    // Key positions count from 1, unlike the offsets used elsewhere here: 1, 7 and 22 are the
    // store at byte 0, the item at 6 and the bin at 21.
    ASSERT_EQ(CreateDataFile(stock, 988,
                             {{{1, 3, Modifiable, StringType}, {7, 15, Modifiable, StringType}},
                              {{22, 15, Modifiable, StringType}}},
                             lib::btr::NormalMode),
              lib::btr::Success);
    InsertRecords(stock, 988, {fullStoreRecord(988, "1", "ABC").bytes()});
    lib::clsMultiStoreTrnVer10 store;
    store.SetDataPath(folder);
    store.setStoreCode(u"2"_s);
    store.setItemCode(u"ABC"_s);
    store.setBin(u"BIN 7"_s);
    // Store 2 with ABC is a new pair, so the save tries an insert; only the shared bin makes it
    // fail.
    EXPECT_EQ(errorOf([&] { store.Save(); }), lib::RecordNotSaved);
    EXPECT_EQ(allRecords(stock).size(), 1u);
    EXPECT_TRUE(allRecords(company.file(u"accstklk.dat"_s)).empty());
}

RecordBytes groupRecord(const char* number, const char* desc, std::int16_t salesTax, std::int16_t purchTax)
{
    // The blank fill pads every text that is shorter than its field, which the lookup by number
    // relies on.
    RecordBytes r(86, ' ');
    r.text(0, number).text(3, desc).text(33, "1000").text(40, "2000000").text(54, "3000/01");
    r.int16(82, salesTax).int16(84, purchTax);
    return r;
}

TEST(InventoryGroups, LoadsByTheNumberPaddedToThreeAndReturnsWholeFields)
{
    const QString folder = newCompany(u"groups"_s, 10);
    // Thirty characters fill the description from byte 3 up to the account at byte 33, so a length
    // that is one off would show.
    const char* longDesc = "Hire equipment, heavy and long";
    InsertRecords(folder + u"\\accgrp.dat"_s, 86,
                  {groupRecord("5", "Five", 1, 2).bytes(), groupRecord("05", "Oh five", 3, 4).bytes(),
                   groupRecord("A", longDesc, 5, 6).bytes()});
    lib::InventoryGroup group;
    // Before a load the number is three NUL characters, not three blanks.
    EXPECT_EQ(group.Number(), QString(3, QChar(0)));
    EXPECT_EQ(group.SalesTaxType(), 0);
    EXPECT_EQ(group.SetDataPath(folder), 0);

    group.LoadFromID(u"5"_s);
    EXPECT_EQ(group.Desc().trimmed(), u"Five"_s);
    EXPECT_EQ(group.SalesTaxType(), 1);
    // "5" and "05" are different keys once padded on the right; the number isn't read as a
    // numeral.
    group.LoadFromID(u"05"_s);
    EXPECT_EQ(group.Number(), u"05 "_s);
    EXPECT_EQ(group.PurchTaxType(), 4);
    EXPECT_EQ(group.SalesAcc(), u"1000   "_s);
    EXPECT_EQ(group.Adjustment(), u"3000/01"_s);

    // There is no group 9, so the group loaded before stays in place.
    group.LoadFromID(u"9"_s);
    EXPECT_EQ(group.Number(), u"05 "_s);
    EXPECT_EQ(group.Desc().trimmed(), u"Oh five"_s);

    group.LoadFromID(u"A"_s);
    EXPECT_EQ(group.Number(), u"A  "_s);
    EXPECT_EQ(group.Desc(), QString::fromLatin1(longDesc));
    EXPECT_EQ(group.PurchTaxType(), 6);
}

} // namespace
} // namespace qb::ledgerlink::test
