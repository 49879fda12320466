/*
 * Saves stock items through the inventory class of each supported Pastel version and checks the
 * raw bytes that reach the item, store and link files. The table from itemVersions gives each
 * class its record lengths and offsets, company() builds a folder with known tax rates, defaults
 * and a group, and allRecords() reads files back without the item classes. An item needs its data
 * path first, then NewInventory or a load, then its members, then Save. The last tests check that
 * item, store record and link are written together or not at all, even when the process is killed.
 */
#include "RecordBytes.h"
#include "RecordFixtures.h"

#include "ledgerlink/pastel/clsInventory.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include "platform/types/Error.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

using lib::ItemRecord;

// One row for each item class. Loops over the table run a test for each layout, and the offsets
// keep the expectations apart from the classes under test.
struct ItemVersion {
    int version;
    std::function<std::unique_ptr<ItemRecord>()> make;
    // Length in bytes of an item record in accprd.dat.
    std::int16_t length;
    std::uint16_t storeLength;
    // Offset of the first tax inclusive selling price in the store record. The prices are doubles
    // in a row, so in version 6 the third one is at 116 + 2 * 8 = 132.
    std::size_t incAt;
    std::size_t parametersLength;
    // Offset in the accprmst.dat record from which the item defaults are counted. In version 6 the
    // discount type lies at 655 + 16 = 671.
    std::size_t perUser;
};

const std::vector<ItemVersion>& itemVersions()
{
    // Static, so that the references byVersion hands out stay valid for the whole run.
    static const std::vector<ItemVersion> v = {
        {6, [] { return std::make_unique<lib::clsInventoryVer06>(); }, 236, 764, 116, 868, 655},
        {7, [] { return std::make_unique<lib::clsInventoryVer07>(); }, 236, 988, 164, 1122, 869},
        {8, [] { return std::make_unique<lib::clsInventoryVer08>(); }, 244, 988, 164, 1154, 891},
        {9, [] { return std::make_unique<lib::clsInventoryVer09>(); }, 244, 988, 164, 1159, 891},
        {10, [] { return std::make_unique<lib::clsInventoryVer10>(); }, 244, 988, 164, 1159, 891},
        {14, [] { return std::make_unique<lib::clsInventoryVer1216>(); }, 276, 988, 164, 1159, 891},
    };
    return v;
}

const ItemVersion& byVersion(int version)
{
    for (const ItemVersion& v : itemVersions())
        if (v.version == version)
            return v;
    // The table has gaps, such as 11. Asking for one ends the test with an exception instead of
    // going on with a wrong layout.
    throw std::logic_error("no such version");
}

// A company with tax types 3 (25 %), 4 (15 %) and 99 (14 %), inventory defaults of discount type
// 3, fixed, physical, not showing quantities, unit "ea", and group "HIR" with tax types 4 and 3.
QString company(const QString& name, const ItemVersion& v)
{
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder c(folder, v.version);
    RecordBytes rates(2757);
    // Rates are stored as hundredths of a percent, two bytes for each tax type: type 3 at 16 + 2 *
    // 3 = 22 holds 2500 for 25 %, and type 99 at 16 + 2 * 99 = 214 holds 1400 for 14 %.
    rates.int16(22, 2500).int16(24, 1500).int16(214, 1400);
    InsertRecords(c.file(u"accprmtx.dat"_s), 2757, {rates.bytes()});
    RecordBytes p(v.parametersLength);
    p.byte(v.perUser + 9, 1).byte(v.perUser + 10, 0).byte(v.perUser + 11, 1).text(v.perUser + 12, "ea  ");
    p.int16(v.perUser + 16, 3);
    InsertRecords(c.file(u"accprmst.dat"_s), static_cast<std::uint16_t>(v.parametersLength), {p.bytes()});
    RecordBytes g(86, ' ');
    // The sales tax type is at 82 and the purchase tax type at 84. They differ, so that a mix-up
    // of the two would show.
    g.text(0, "HIR").int16(82, 4).int16(84, 3);
    InsertRecords(c.file(u"accgrp.dat"_s), 86, {g.bytes()});
    return folder;
}

// Returns the records in the order of key 0. An empty file reaches Eof at once and gives an empty
// vector, which the tests use as proof that nothing was written.
std::vector<ByteArray> allRecords(const QString& path)
{
    std::vector<ByteArray> out;
    lib::clsBtrvAPI client;
    client.OpenConnection(path, QString());
    EXPECT_TRUE(client.Status());
    client.GetFirst(0);
    while (!client.Eof()) {
        out.push_back(client.Record());
        client.GetNext();
    }
    // Closed before returning, so the tests can save to the same file again.
    client.CloseConnection();
    return out;
}

double doubleAt(const ByteArray& r, std::size_t at)
{
    double d = 0;
    // Copied bytewise because the prices need not be aligned: version 6 starts them at 116, which
    // is no multiple of 8.
    std::memcpy(&d, r.bytes.data() + at, sizeof d);
    return d;
}

// Takes exactly n bytes and keeps padding blanks, since the fields have a fixed width and no
// terminator.
QString textAt(const ByteArray& r, std::size_t at, std::size_t n)
{
    return QString::fromLatin1(reinterpret_cast<const char*>(r.bytes.data() + at), static_cast<qsizetype>(n));
}

TEST(ItemRecords, NewItemsTakeTheCompanyDefaults)
{
    for (const ItemVersion& v : itemVersions()) {
        SCOPED_TRACE(v.version);
        auto item = v.make();
        EXPECT_EQ(item->RecordLength(), v.length);
        item->SetDataPath(company(u"item-new-"_s + QString::number(v.version), v));
        item->NewInventory();
        EXPECT_EQ(item->Category(), u"000"_s);
        EXPECT_TRUE(item->AllowTax());
        EXPECT_FALSE(item->Blocked());
        // Version 6 is the one layout where a new item starts without sales commission.
        EXPECT_EQ(item->SalesCommision(), v.version != 6);
        EXPECT_EQ(item->SalesTaxType(), 0);
        EXPECT_EQ(item->PurchTaxType(), 0);
        EXPECT_EQ(item->DiscountType(), 3);
        EXPECT_TRUE(item->Fixed());
        EXPECT_TRUE(item->Physical());
        EXPECT_FALSE(item->ShowQty());
        // The file holds "ea" padded with two blanks, and the item gives it back trimmed.
        EXPECT_EQ(item->UnitSize(), u"ea"_s);
        EXPECT_EQ(item->StoreCode(), QString());
        item->setUserDefNum(1, Currency::fromScaled(123456));
        EXPECT_EQ(item->UserDefNum(1), Currency::fromScaled(123456));
        // Index 1 works for the user defined numbers, while 3 for a text and -1 for a number are
        // out of range and raise.
        EXPECT_EQ(errorOf([&] { item->setUserDefText(3, u"x"_s); }), err::SubscriptOutOfRange);
        EXPECT_EQ(errorOf([&] { (void)item->UserDefNum(-1); }), err::SubscriptOutOfRange);
    }
}

// Three behaviours for the same two supplier members: version 6 keeps them, version 7 raises, and
// version 10 accepts the value but reads back empty. Code that serves several versions cannot rely
// on an error to learn that a value was dropped.
TEST(ItemRecords, MembersALayoutLacksAreRefusedOrIgnored)
{
    lib::clsInventoryVer06 six;
    six.NewInventory();
    six.setLastPurchSupplier(u"SUP001"_s);
    six.setSupplierItemRef(u"REF-9"_s);
    EXPECT_EQ(six.LastPurchSupplier(), u"SUP001"_s);
    EXPECT_EQ(six.SupplierItemRef(), u"REF-9"_s);
    EXPECT_EQ(errorOf([&] { (void)six.GUID(); }), err::MemberNotSupported);

    lib::clsInventoryVer07 seven;
    EXPECT_EQ(errorOf([&] { (void)seven.LastPurchSupplier(); }), err::MemberNotSupported);
    EXPECT_EQ(errorOf([&] { seven.setSupplierItemRef(u"x"_s); }), err::MemberNotSupported);

    lib::clsInventoryVer10 ten;
    ten.NewInventory();
    ten.setLastPurchSupplier(u"SUP001"_s);
    EXPECT_EQ(ten.LastPurchSupplier(), QString());
    EXPECT_EQ(ten.SupplierItemRef(), QString());

    lib::clsInventoryVer1216 later;
    later.NewInventory();
    const QString first = later.GUID();
    later.NewInventory();
    // The id has 32 characters, which is the difference between the item lengths of 276 in version
    // 14 and 244 in version 10. Each NewInventory draws a new one.
    EXPECT_EQ(first.size(), 32);
    EXPECT_NE(later.GUID(), first);
}

TEST(ItemRecords, TaxTypesRecalculateTheVersionsListsUnrounded)
{
    struct Case {
        int version;
        // How many price lists a change of tax type recalculates, which is not how many exist:
        // version 7 has ten lists but recalculates the first three.
        std::int16_t lists;
    };
    for (const Case c : {Case{6, 3}, Case{7, 3}, Case{10, 10}}) {
        SCOPED_TRACE(c.version);
        const ItemVersion& v = byVersion(c.version);
        const QString folder = company(u"item-tax-"_s + QString::number(v.version), v);
        auto item = v.make();
        item->SetDataPath(folder);
        item->NewInventory();
        item->setCode(u"DRILL"_s);
        item->setStoreCode(u"1"_s);
        const std::int16_t lists = v.version == 6 ? 4 : 10;
        for (std::int16_t i = 0; i < lists; ++i)
            item->setSellExcl(i, 100.0 * (i + 1));
        // The prices were entered under tax type 0, so inclusive equalled exclusive until now.
        // Type 3 adds 25 %: the third list goes from 300 to 375, while in version 7 the fourth
        // stays at 400.
        item->setSalesTaxType(3);
        item->Save();
        ByteArray r = allRecords(folder + u"\\accstkst.dat"_s).at(0);
        for (std::int16_t i = 0; i < lists; ++i)
            EXPECT_EQ(doubleAt(r, v.incAt + 8 * static_cast<std::size_t>(i)), i < c.lists ? 125.0 * (i + 1) : 100.0 * (i + 1))
                << i;

        // The three prices are entered before, during and after a spell under type 4, and all end
        // under type 99. Each must come out as 100 plus 14 %, so recalculation starts from the
        // exclusive price and taxes do not pile up.
        item->setSalesTaxType(99);
        item->setSellExcl(0, 100);
        item->setSalesTaxType(4);
        item->setSellExcl(2, 100);
        item->setSalesTaxType(99);
        item->setSellExcl(1, 100);
        item->Save();
        r = allRecords(folder + u"\\accstkst.dat"_s).at(0);
        // Compared exactly, because 1.14 has no exact binary form and 1.14 * 100 gives this value.
        // Rounding to cents before storing would give 114 and fail.
        EXPECT_EQ(doubleAt(r, v.incAt), 113.99999999999999);
        EXPECT_EQ(doubleAt(r, v.incAt + 8), 114.0 / 100.0 * 100.0);
        EXPECT_EQ(doubleAt(r, v.incAt + 16), 114.0 / 100.0 * 100.0);
        EXPECT_EQ(errorOf([&] { item->setSalesTaxType(100); }), err::SubscriptOutOfRange);
        // The new type is stored before its rate is looked up, so the item keeps 100 although the
        // setter raised.
        EXPECT_EQ(item->SalesTaxType(), 100);
    }
}

// Setting a group copies its two tax types into the item and also recalculates the prices. Group
// HIR brings sales type 4 with 15 %, so 1500 becomes 1725.
TEST(ItemRecords, GroupGivesItsTaxTypesAndAMissingGroupGivesNone)
{
    const ItemVersion& v = byVersion(9);
    auto item = v.make();
    item->SetDataPath(company(u"item-group"_s, v));
    item->NewInventory();
    item->setCode(u"DRILL"_s);
    item->setStoreCode(u"1"_s);
    item->setSellExcl(2, 1500);
    item->setGroup(u"HIR"_s);
    EXPECT_EQ(item->Group(), u"HIR"_s);
    EXPECT_EQ(item->SalesTaxType(), 4);
    EXPECT_EQ(item->PurchTaxType(), 3);
    item->Save();
    const ByteArray r = allRecords(item->DataPath() + u"\\accstkst.dat"_s).at(0);
    EXPECT_EQ(doubleAt(r, v.incAt + 16), 1.15 * 1500);
    EXPECT_EQ(textAt(r, 3, 3), u"HIR"_s);

    // An unknown group raises nothing. It resets both tax types to 0 instead of leaving those of
    // the previous group.
    item->setGroup(u"NOP"_s);
    EXPECT_EQ(item->SalesTaxType(), 0);
    EXPECT_EQ(item->PurchTaxType(), 0);
}

TEST(ItemRecords, SavedItemsHoldTheirFieldsAtTheLayoutsOffsets)
{
    QByteArray head;
    for (const ItemVersion& v : itemVersions()) {
        SCOPED_TRACE(v.version);
        const QString folder = company(u"item-save-"_s + QString::number(v.version), v);
        auto item = v.make();
        item->SetDataPath(folder);
        item->NewInventory();
        // Nineteen characters for a field of fifteen. The record holds the category 000 followed
        // by CONCRETE-MIXER-, and the later load with the full code still finds it.
        item->setCode(u"CONCRETE-MIXER-250L"_s);
        item->setDesc(u"Concrete mixer"_s);
        item->setPhysical(true);
        // A raw 1 is neither False nor the -1 that Visual Basic uses for True, so it shows which
        // layouts test for exactly true.
        item->setBlocked(lib::VbBoolean::raw(1));
        item->Save();
        const std::vector<ByteArray> items = allRecords(folder + u"\\accprd.dat"_s);
        ASSERT_EQ(items.size(), 1u);
        const ByteArray& r = items[0];
        ASSERT_EQ(r.bytes.size(), static_cast<std::size_t>(v.length));
        EXPECT_EQ(textAt(r, 0, 18), u"000CONCRETE-MIXER-"_s);
        EXPECT_EQ(r.bytes[78], 1);
        // Versions 8 and 9 write a flag only for exactly true.
        EXPECT_EQ(r.bytes[75], v.version == 8 || v.version == 9 ? 0 : 1);
        // No store was set: no store record.
        EXPECT_TRUE(allRecords(folder + u"\\accstkst.dat"_s).empty());
        if (v.version >= 8) {
            EXPECT_EQ(textAt(r, 227, 1), u"/"_s);
        }
        if (v.version >= 10) {
            // Versions 10 and 14 must agree in their first 225 bytes. The first of them to run
            // supplies the pattern for the other.
            const QByteArray shared(reinterpret_cast<const char*>(r.bytes.data()), 225);
            if (head.isEmpty())
                head = shared;
            EXPECT_EQ(shared, head);
        }
        if (v.version == 14) {
            EXPECT_EQ(textAt(r, 244, 32), item->GUID());
        }

        auto again = v.make();
        again->SetDataPath(folder);
        again->LoadFromCode(u"CONCRETE-MIXER-250L"_s);
        EXPECT_EQ(again->Desc(), u"Concrete mixer"_s);
        // A code that is not found leaves the item as it was, so the code of the earlier load is
        // still there.
        again->LoadFromCode(u"NONE"_s);
        EXPECT_EQ(again->Code(), u"CONCRETE-MIXER-"_s);
    }
}

TEST(ItemRecords, TheStoreRecordIsReadWhenItemAndStoreAreBothKnown)
{
    const ItemVersion& v = byVersion(10);
    const QString folder = company(u"item-store"_s, v);
    RecordBytes s(988, 0);
    // The store code takes three bytes, the group the next three, the item code fifteen from
    // offset 6 and the bin fifteen from offset 21.
    s.text(0, "1  HIR").text(6, "DRILL          ").text(21, "BIN 7          ");
    InsertRecords(folder + u"\\accstkst.dat"_s, 988, {s.bytes()});

    auto item = v.make();
    item->SetDataPath(folder);
    item->NewInventory();
    item->setStoreCode(u"1"_s);
    // The store code alone starts no lookup in version 10, as the item code is still blank.
    // Setting the code completes the pair and brings in bin and group.
    EXPECT_EQ(item->Bin(), QString());
    item->setCode(u"DRILL"_s);
    EXPECT_EQ(item->Bin(), u"BIN 7"_s);
    EXPECT_EQ(item->Group(), u"HIR"_s);

    // Versions 6 and 7 look the store record up under a blank code too.
    const ItemVersion& six = byVersion(6);
    auto old = six.make();
    old->SetDataPath(company(u"item-store-6"_s, six));
    RecordBytes s6(764, 0);
    s6.text(0, "1  HIR").text(6, "               ").text(21, "BIN 0          ");
    InsertRecords(old->DataPath() + u"\\accstkst.dat"_s, 764, {s6.bytes()});
    old->NewInventory();
    old->setStoreCode(u"1"_s);
    EXPECT_EQ(old->Bin(), u"BIN 0"_s);
}

// Key positions count from 1 and record offsets from 0, so the segment {7, 15} is the item code at
// offset 6 and {22, 15} the bin at offset 21. A save that fails on the bin must also take back the
// item record.
TEST(ItemRecords, ANewStoreRecordAndItsLinkAreWrittenWithTheItemOrNotAtAll)
{
    const ItemVersion& v = byVersion(14);
    const QString folder = qb::test::scratchFolder() + u"/item-together"_s;
    const CompanyFolder c(folder, v.version);
    // A second unique key on the bin makes the package refuse a second record of that bin.
    ASSERT_EQ(CreateDataFile(c.file(u"accstkst.dat"_s), 988,
                             {{{1, 3, Modifiable, StringType}, {7, 15, Modifiable, StringType}},
                              {{22, 15, Modifiable, StringType}}},
                             lib::btr::NormalMode),
              lib::btr::Success);
    auto item = v.make();
    item->SetDataPath(folder);
    item->NewInventory();
    item->setCode(u"DRILL"_s);
    item->setStoreCode(u"1"_s);
    item->setBin(u"BIN 7"_s);
    item->Save();
    // The second save must update the three records of the first. Inserting again would raise the
    // counts below or break the unique keys.
    item->Save();
    EXPECT_EQ(allRecords(c.file(u"accprd.dat"_s)).size(), 1u);
    EXPECT_EQ(allRecords(c.file(u"accstkst.dat"_s)).size(), 1u);
    EXPECT_EQ(allRecords(c.file(u"accstklk.dat"_s)).size(), 1u);

    item->NewInventory();
    item->setCode(u"SAW"_s);
    item->setStoreCode(u"1"_s);
    item->setBin(u"BIN 7"_s);
    // SAW is a new item, but its bin is taken in the store file. The counts below stay at 1, so
    // the item record did not survive the refusal.
    EXPECT_EQ(errorOf([&] { item->Save(); }), lib::RecordNotSaved);
    EXPECT_EQ(allRecords(c.file(u"accprd.dat"_s)).size(), 1u);
    EXPECT_EQ(allRecords(c.file(u"accstkst.dat"_s)).size(), 1u);
    EXPECT_EQ(allRecords(c.file(u"accstklk.dat"_s)).size(), 1u);
}

TEST(ItemRecordsWriter, SavesAnItemInAStoreAndWaitsToBeKilled)
{
    // An ordinary run skips this body. It does its work only in the process that the next test
    // starts.
    if (qb::test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the item tests";
    const QString folder = qEnvironmentVariable("QB_TEST_FOLDER");
    lib::clsInventoryVer10 item;
    item.SetDataPath(folder);
    item.NewInventory();
    item.setCode(u"DRILL"_s);
    item.setStoreCode(u"1"_s);
    // The caller's transaction holds the item's own: the item and its store record are written,
    // the end not yet reached.
    lib::RecordTransaction outer;
    ASSERT_TRUE(outer.usable());
    item.Save();
    // Tells the waiting parent that the records are written while the outer transaction is still
    // open. Both sides must use the same name and count.
    ASSERT_TRUE(qb::test::meetAt(folder, u"saved"_s, 2));
    QThread::sleep(60); // killed here
}

// The folder is built with the version 10 layout because the writer uses clsInventoryVer10, and it
// reaches the writer through the environment.
TEST(ItemRecords, AProcessKilledDuringASaveLeavesNeitherItemNorStoreRecord)
{
    const ItemVersion& v = byVersion(10);
    const QString folder = company(u"item-killed"_s, v);
    QProcessEnvironment env;
    env.insert(u"QB_TEST_FOLDER"_s, folder);
    {
        // Leaving this block ends the writer, so the files are read only after its open
        // transaction has lost its process.
        qb::test::HelperProcesses writer(1, u"ItemRecordsWriter.*"_s, env);
        ASSERT_TRUE(qb::test::meetAt(folder, u"saved"_s, 2));
    }
    EXPECT_TRUE(allRecords(folder + u"\\accprd.dat"_s).empty());
    EXPECT_TRUE(allRecords(folder + u"\\accstkst.dat"_s).empty());
    EXPECT_TRUE(allRecords(folder + u"\\accstklk.dat"_s).empty());
}

} // namespace
} // namespace qb::ledgerlink::test
