/*
 * Checks how unposted quantities of stock items are kept in accprdq.dat, where an item has one
 * main record and one for each store used. A temporary version-19 company is built from raw record
 * bytes, the updater is run on it, and the result is read back through fresh record objects or by
 * counting rows. The last test goes through the UnpostedRecord wrapper instead, whose behaviour
 * depends on the company's version and on the EvoInt registry value.
 */
#include "RecordBytes.h"
#include "RecordFixtures.h"

#include "ledgerlink/pastel/clsUnposted.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

const QString LinkKey = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;

// A version-19 company with the physical item DRILL, the service item DELIVERY and, when asked,
// the records of DRILL already holding 2 (main) and 1 (store 1).
QString company19(const QString& name, bool withRecords = false)
{
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder c(folder, 19);
    QFile::remove(folder + u"/accprmsy.dat"_s);
    NewerCompany(folder, {0xBE, 0x20});
    RecordBytes drill(276, ' ');
    // Byte 78 separates the two items: 1 marks the physical one, 0 the service one. The code
    // itself follows three leading digits.
    drill.text(0, "000DRILL").byte(78, 1);
    RecordBytes delivery(276, ' ');
    delivery.text(0, "000DELIVERY").byte(78, 0);
    InsertRecords(c.file(u"accprd.dat"_s), 276, {drill.bytes(), delivery.bytes()});
    if (withRecords) {
        RecordBytes main(42, 0);
        // Fills only the 15 characters of the item code. The three store bytes after it stay NUL,
        // which is what makes this the main record.
        main.text(0, "DRILL          ");
        const double two = 2, one = 1, seven = 7;
        std::vector<std::uint8_t> m = main.bytes();
        // The batch quantity is a double at byte 18 and the sales-order quantity one at byte 26.
        std::memcpy(m.data() + 18, &two, 8);
        std::memcpy(m.data() + 26, &seven, 8);
        RecordBytes store(42, 0);
        store.text(0, "DRILL          1  ");
        std::vector<std::uint8_t> s = store.bytes();
        std::memcpy(s.data() + 18, &one, 8);
        InsertRecords(c.file(u"accprdq.dat"_s), 42, {m, s});
    }
    return folder;
}

struct Quantities {
    double main;
    double store;
    double salesOrder;
};

// Reads each record with its own object, so nothing left from the main record can pass for the
// store's. An empty store code selects the main record.
Quantities quantities(const QString& folder)
{
    lib::clsUnpostedVer19 r;
    r.SetDataPath(folder);
    r.LoadFromCode(u"DRILL"_s, QString());
    Quantities q{r.BatchQty(), 0, r.SalesOrder()};
    lib::clsUnpostedVer19 s;
    s.SetDataPath(folder);
    s.LoadFromCode(u"DRILL"_s, u"1"_s);
    q.store = s.BatchQty();
    return q;
}

// Walks key 0 from first to last; an empty file is at its end at once and gives 0.
int countRecords(const QString& path)
{
    lib::clsBtrvAPI client;
    client.OpenConnection(path, QString());
    int n = 0;
    client.GetFirst(0);
    while (!client.Eof()) {
        ++n;
        client.GetNext();
    }
    client.CloseConnection();
    return n;
}

TEST(UnpostedQuantities, ALineMovesTheMainAndStoreRecordsByItsSizeInTheFlagsDirection)
{
    const QString folder = company19(u"unposted-move"_s, true);
    lib::clsUnpostedUpdaterVer19 u;
    u.SetDataPath(folder);
    // The sign of the quantity is ignored and the flag decides: -5 with true adds 5, so main goes
    // from 2 to 7 and store 1 from 1 to 6. The blanks around both codes must not stop the match.
    u.UpdateUnpostedBatchQty(u" 1 "_s, u" DRILL "_s, -5, true);
    Quantities q = quantities(folder);
    EXPECT_EQ(q.main, 7);
    EXPECT_EQ(q.store, 6);
    EXPECT_EQ(q.salesOrder, 7);
    u.UpdateUnpostedBatchQty(u"1"_s, u"DRILL"_s, -5, false);
    // A blank store touches the main record alone. After the line above took 5 from each (main 2,
    // store 1), this one leaves main at 2 - 3 = -1 and the store at 1.
    u.UpdateUnpostedBatchQty(u"  "_s, u"DRILL"_s, 3, false);
    q = quantities(folder);
    EXPECT_EQ(q.main, -1);
    EXPECT_EQ(q.store, 1);
    // Still the two original records, so the lines updated them and inserted none.
    EXPECT_EQ(countRecords(folder + u"\\accprdq.dat"_s), 2);
}

TEST(UnpostedQuantities, AFirstLineInsertsBothRecordsWithTrimmedCodes)
{
    const QString folder = company19(u"unposted-first"_s);
    lib::clsUnpostedUpdaterVer19 u;
    u.SetDataPath(folder);
    u.UpdateUnpostedBatchQty(u"1"_s, u"DRILL"_s, 5, false);
    const Quantities q = quantities(folder);
    EXPECT_EQ(q.main, -5);
    EXPECT_EQ(q.store, -5);
    lib::clsUnpostedVer19 main;
    main.SetDataPath(folder);
    main.LoadFromCode(u"DRILL"_s, QString());
    EXPECT_EQ(main.ItemCode(), u"DRILL"_s.leftJustified(15));
    // The main record's store code is three NULs, while a real store code is padded with blanks.
    EXPECT_EQ(main.StoreCode(), QString(3, QChar(0)));
    lib::clsUnpostedVer19 store;
    store.SetDataPath(folder);
    store.LoadFromCode(u"DRILL"_s, u"1"_s);
    EXPECT_EQ(store.StoreCode(), u"1  "_s);
}

TEST(UnpostedQuantities, MissingOrNonPhysicalItemsChangeNothing)
{
    const QString folder = company19(u"unposted-none"_s);
    lib::clsUnpostedUpdaterVer19 u;
    u.SetDataPath(folder);
    u.UpdateUnpostedBatchQty(u"1"_s, u"DELIVERY"_s, 5, true);
    u.UpdateUnpostedBatchQty(u"1"_s, u"NOSUCH"_s, 5, true);
    // DRIL is only the beginning of DRILL and must not match it.
    u.UpdateUnpostedBatchQty(u"1"_s, u"DRIL"_s, 5, true);
    EXPECT_EQ(countRecords(folder + u"\\accprdq.dat"_s), 0);
}

// A key of 15 characters leaves the store bytes NUL and makes a main record; one of 18 names a
// store too.
std::vector<std::uint8_t> unposted(const char* key, double batch)
{
    RecordBytes r(42, 0);
    r.text(0, key);
    std::vector<std::uint8_t> b = r.bytes();
    std::memcpy(b.data() + 18, &batch, 8);
    return b;
}

TEST(UnpostedQuantities, ARefusedStoreRecordLeavesTheMainRecordUnchanged)
{
    const QString folder = company19(u"unposted-refused"_s);
    // A second unique key on the batch quantity: raising the store record to SAW's 2 is refused.
    const QString file = folder + u"\\accprdq.dat"_s;
    // Key positions count from 1, so position 19 is byte 18, where the batch quantity starts.
    ASSERT_EQ(CreateDataFile(file, 42, {{{1, 18, Modifiable, StringType}}, {{19, 8, Modifiable, StringType}}},
                             lib::btr::NormalMode),
              lib::btr::Success);
    InsertRecords(file, 42,
                  {unposted("DRILL          ", 4), unposted("DRILL          1  ", 1), unposted("SAW            ", 2)});
    lib::clsUnpostedUpdaterVer19 u;
    u.SetDataPath(folder);
    // The store record would go from 1 to 2, the value SAW already holds. The main record could
    // have gone to 5, so finding it still at 4 shows the two change together or not at all.
    EXPECT_EQ(errorOf([&] { u.UpdateUnpostedBatchQty(u"1"_s, u"DRILL"_s, 1, true); }), lib::RecordNotSaved);
    const Quantities q = quantities(folder);
    EXPECT_EQ(q.main, 4);
    EXPECT_EQ(q.store, 1);
}

TEST(UnpostedQuantities, TheWrapperServesOnlyVersion19OffEvolution)
{
    SetRegistryValue(HKEY_CURRENT_USER, LinkKey, u"EvoInt"_s, u"0"_s);
    const QString v19 = company19(u"unposted-wrap"_s, true);
    lib::UnpostedRecord r;
    r.SetDataPath(v19);
    r.LoadFromCode(u"DRILL"_s, u"1"_s);
    EXPECT_EQ(r.BatchQty(), 1);

    const QString v10 = qb::test::scratchFolder() + u"/unposted-v10"_s;
    const CompanyFolder c10(v10, 10);
    QFile::remove(v10 + u"/accprmsy.dat"_s);
    NewerCompany(v10, {0x20});
    lib::UnpostedRecord other;
    other.SetDataPath(v10);
    // For version 10 the setters, Save and getters have no effect and raise no error: the code
    // stays empty, the quantity 0 and the file without records.
    other.setItemCode(u"DRILL"_s);
    other.setBatchQty(4);
    other.Save(true);
    EXPECT_EQ(other.ItemCode(), QString());
    EXPECT_EQ(other.BatchQty(), 0);
    EXPECT_EQ(countRecords(v10 + u"\\accprdq.dat"_s), 0);

    // The same version-19 company that was served above is now ignored, because the switch is on.
    SetRegistryValue(HKEY_CURRENT_USER, LinkKey, u"EvoInt"_s, u"1"_s);
    lib::UnpostedRecord evolution;
    evolution.SetDataPath(v19);
    evolution.LoadFromCode(u"DRILL"_s, u"1"_s);
    evolution.setBatchQty(9);
    evolution.Save(false);
    EXPECT_EQ(evolution.BatchQty(), 0);
    SetRegistryValue(HKEY_CURRENT_USER, LinkKey, u"EvoInt"_s, u"0"_s);
    // Read with the version-19 class directly, not the wrapper, to prove that the 9 never reached
    // the file.
    EXPECT_EQ(quantities(v19).store, 1);
}

} // namespace
} // namespace qb::ledgerlink::test
