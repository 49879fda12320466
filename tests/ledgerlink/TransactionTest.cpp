/*
 * Exercises record-manager transactions on data files that are also opened directly as SQLite
 * databases. A transaction is begun, ended or aborted through a handle that has no file open,
 * while other handles insert, update and delete inside it; the outcome is then checked by counting
 * records again by path or through Stat. RecordManagerWriter and RecordManagerNumberTaker are the
 * child halves of two tests: they skip themselves in an ordinary run and do their work only when
 * started through HelperProcesses. Parent and children share a folder passed in QB_TEST_FOLDER and
 * keep in step by meeting at a named point there.
 */
#include "PeopleFile.h"

#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <set>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

namespace btr = lib::btr;

// The operation is sent through a RawFile that never opened anything, so the transaction belongs
// to no single file: handles opened before it and during it both take part. end() and
// abortTransaction() work the same way.
std::int16_t begin()
{
    RawFile none;
    return none.bare(btr::BeginTransaction);
}

std::int16_t end()
{
    RawFile none;
    return none.bare(btr::EndTransaction);
}

std::int16_t abortTransaction()
{
    RawFile none;
    return none.bare(btr::AbortTransaction);
}

// Returns void because the ASSERT macros need that. Both files start empty, so the counts in the
// tests are simply the inserts that survived.
void makeFiles(const QString& folder)
{
    ASSERT_EQ(CreateDataFile(folder + u"\\one.dat"_s, PeopleLength, PeopleKeys()), btr::Success);
    ASSERT_EQ(CreateDataFile(folder + u"\\two.dat"_s, PeopleLength, PeopleKeys()), btr::Success);
}

TEST(RecordManagerTransaction, AbortLeavesNothingInAnyFileTouched)
{
    const QString folder = qb::test::scratchFolder();
    makeFiles(folder);
    RawFile one;
    RawFile two;
    ASSERT_EQ(one.open(folder + u"\\one.dat"_s), btr::Success);
    ASSERT_EQ(two.open(folder + u"\\two.dat"_s), btr::Success);
    // Written before the transaction starts, so this is the state the abort has to bring back.
    ASSERT_EQ(one.insert(Person("K1", "KEPT", 1)), btr::Success);

    ASSERT_EQ(begin(), btr::Success);
    // A second begin is refused and leaves the first transaction running; the later abort still
    // finds it.
    EXPECT_EQ(begin(), btr::TransactionActive);
    ASSERT_EQ(one.insert(Person("T1", "GONE", 1)), btr::Success);
    ASSERT_EQ(two.insert(Person("T2", "GONE", 1)), btr::Success);
    // A file opened inside the transaction takes part too.
    ASSERT_EQ(CreateDataFile(folder + u"\\three.dat"_s, PeopleLength, PeopleKeys()), btr::Success);
    RawFile three;
    ASSERT_EQ(three.open(folder + u"\\three.dat"_s), btr::Success);
    ASSERT_EQ(three.insert(Person("T3", "GONE", 1)), btr::Success);
    // The handle is closed before the abort on purpose: the insert made through it must be undone
    // all the same.
    three.close();
    // Update acts on the handle's current record, so K1 has to be found first.
    ASSERT_EQ(one.call(btr::GetEqual, 0, Text("K1", 6)), btr::Success);
    one.record = Person("K1", "CHANGED", 1);
    ASSERT_EQ(one.call(btr::Update, 0), btr::Success);
    // K1 and the uncommitted T1 make two. The update of K1 adds none.
    EXPECT_EQ(CountRecords(folder + u"\\one.dat"_s), 2); // the transaction sees its own writes
    ASSERT_EQ(abortTransaction(), btr::Success);
    EXPECT_EQ(abortTransaction(), btr::NoTransaction);

    EXPECT_EQ(CountRecords(folder + u"\\one.dat"_s), 1);
    EXPECT_EQ(CountRecords(folder + u"\\two.dat"_s), 0);
    EXPECT_EQ(CountRecords(folder + u"\\three.dat"_s), 0);
    // The buffer still holds CHANGED from the update, so the record is read again before its name,
    // at byte 6, is compared.
    ASSERT_EQ(one.call(btr::GetEqual, 0, Text("K1", 6)), btr::Success);
    EXPECT_EQ(CodeOf(one.record.data() + 6), u"KEPT"_s);

    // Ended, both writes stay.
    ASSERT_EQ(begin(), btr::Success);
    ASSERT_EQ(one.insert(Person("T1", "KEPT", 1)), btr::Success);
    ASSERT_EQ(two.insert(Person("T2", "KEPT", 1)), btr::Success);
    ASSERT_EQ(end(), btr::Success);
    EXPECT_EQ(CountRecords(folder + u"\\one.dat"_s), 2);
    EXPECT_EQ(CountRecords(folder + u"\\two.dat"_s), 1);
    one.close();
    two.close();
}

// The transaction's files share the connection of the first that opens; one removed from disk
// while still held must not stop the others' writes, nor keep their record of the commit outside
// their folder.
TEST(RecordManagerTransaction, AFileGoneFromDiskWhileHeldLeavesTheOthersWritable)
{
    const QString folder = qb::test::scratchFolder();
    makeFiles(folder);
    ASSERT_EQ(CreateDataFile(folder + u"\\a-gone.dat"_s, PeopleLength, PeopleKeys()), btr::Success);
    RawFile gone;
    RawFile one;
    RawFile two;
    // Opened before the other two, so that the file about to vanish is the first one held.
    ASSERT_EQ(gone.open(folder + u"\\a-gone.dat"_s), btr::Success);
    ASSERT_EQ(one.open(folder + u"\\one.dat"_s), btr::Success);
    ASSERT_EQ(two.open(folder + u"\\two.dat"_s), btr::Success);
    ASSERT_TRUE(QFile::remove(folder + u"/a-gone.dat"_s));

    ASSERT_EQ(begin(), btr::Success);
    ASSERT_EQ(one.insert(Person("T1", "KEPT", 1)), btr::Success);
    ASSERT_EQ(two.insert(Person("T2", "KEPT", 1)), btr::Success);
    ASSERT_EQ(end(), btr::Success);
    EXPECT_EQ(CountRecords(folder + u"\\one.dat"_s), 1);
    EXPECT_EQ(CountRecords(folder + u"\\two.dat"_s), 1);

    // Only the removed file held open: the transaction still begins and a file opened in it writes.
    one.close();
    two.close();
    // The handles on one.dat and two.dat are closed by now, so this transaction starts with the
    // missing file as the only one open.
    ASSERT_EQ(begin(), btr::Success);
    ASSERT_EQ(one.open(folder + u"\\one.dat"_s), btr::Success);
    ASSERT_EQ(one.insert(Person("T3", "KEPT", 1)), btr::Success);
    ASSERT_EQ(end(), btr::Success);
    EXPECT_EQ(CountRecords(folder + u"\\one.dat"_s), 2);
    const QStringList left = QDir(folder).entryList(QDir::Files);
    // entryList sorts by name, so a plain list comparison works. A journal or a re-created
    // a-gone.dat would show up as an extra entry.
    EXPECT_EQ(left, (QStringList{u"one.dat"_s, u"two.dat"_s})) << "no journal left beside the files";
    one.close();
    gone.close();
}

// Reads the record count from bytes 6 to 9 of the Stat reply, lowest byte first: 2C 01 00 00 gives
// 44 + 256 = 300. A failed call gives 0xFFFFFFFF, which none of the small expected counts can
// equal.
std::uint32_t statCount(RawFile& f)
{
    Bytes stat(1936, 0);
    std::uint32_t length = 1936;
    std::uint8_t key[256] = {};
    if (lib::BTRCALL(btr::Stat, f.pos, stat.data(), &length, key, 255, 0) != btr::Success)
        return 0xFFFFFFFF;
    return static_cast<std::uint32_t>(stat[6] | (stat[7] << 8) | (stat[8] << 16) | (stat[9] << 24));
}

// The count a file's statistics give follows every way the file changes: this handle's writes,
// another handle's, another connection's commit (as another workstation's), a transaction's.
TEST(RecordManagerTransaction, TheRecordCountFollowsEveryWriteToTheFile)
{
    const QString folder = qb::test::scratchFolder();
    makeFiles(folder);
    RawFile one;
    RawFile again;
    ASSERT_EQ(one.open(folder + u"\\one.dat"_s), btr::Success);
    ASSERT_EQ(again.open(folder + u"\\one.dat"_s), btr::Success);
    EXPECT_EQ(statCount(one), 0u);
    // Asked twice with no write between, so a repeated question must give the same answer before
    // the first insert changes it.
    EXPECT_EQ(statCount(one), 0u);
    ASSERT_EQ(one.insert(Person("A1", "ONE", 1)), btr::Success);
    EXPECT_EQ(statCount(one), 1u);
    ASSERT_EQ(again.insert(Person("A2", "TWO", 1)), btr::Success);
    EXPECT_EQ(statCount(one), 2u);

    sqlite3* other = nullptr;
    // Goes to the database without the record manager, which therefore gets no call telling it of
    // the change. Without the CREATE flag a wrong path fails instead of making a new file.
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(folder + u"/one.dat"_s).constData(), &other, SQLITE_OPEN_READWRITE,
                              nullptr),
              SQLITE_OK);
    // Only the data column is copied, so the new row has a null k0. That is how the DELETE below
    // finds this row alone and brings the count from 3 back to 2.
    ASSERT_EQ(sqlite3_exec(other, "INSERT INTO btrieve_record (data) SELECT data FROM btrieve_record LIMIT 1", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(statCount(one), 3u) << "another connection's commit";
    ASSERT_EQ(sqlite3_exec(other, "DELETE FROM btrieve_record WHERE k0 IS NULL", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(statCount(one), 2u);

    ASSERT_EQ(begin(), btr::Success);
    ASSERT_EQ(one.insert(Person("A3", "THREE", 1)), btr::Success);
    EXPECT_EQ(statCount(one), 3u) << "the transaction sees its own insert";
    ASSERT_EQ(abortTransaction(), btr::Success);
    // The insert counted as 3 a moment ago is gone again, so a count seen inside the transaction
    // must not outlive its abort.
    EXPECT_EQ(statCount(one), 2u);
    ASSERT_EQ(begin(), btr::Success);
    ASSERT_EQ(one.insert(Person("A3", "THREE", 1)), btr::Success);
    ASSERT_EQ(end(), btr::Success);
    EXPECT_EQ(statCount(again), 3u);
    ASSERT_EQ(one.call(btr::GetEqual, 0, Text("A1", 6)), btr::Success);
    // Delete removes the record the GetEqual above made current; the drop from 3 to 2 is then read
    // through the other handle.
    ASSERT_EQ(one.bare(btr::Delete), btr::Success);
    EXPECT_EQ(statCount(again), 2u);
    one.close();
    again.close();
}

TEST(RecordManagerWriter, WritesTwoFilesAndWaitsToBeKilled)
{
    if (qb::test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the transaction tests";
    const QString folder = qEnvironmentVariable("QB_TEST_FOLDER");
    RawFile one;
    RawFile two;
    ASSERT_EQ(one.open(folder + u"\\one.dat"_s), btr::Success);
    ASSERT_EQ(two.open(folder + u"\\two.dat"_s), btr::Success);
    ASSERT_EQ(begin(), btr::Success);
    ASSERT_EQ(one.insert(Person("H1", "HELPER", 1)), btr::Success);
    ASSERT_EQ(two.insert(Person("H2", "HELPER", 1)), btr::Success);
    // Met only after both inserts, so the parent cannot kill this process before the writes it
    // wants undone have been made. The two parties are this helper and the parent.
    ASSERT_TRUE(qb::test::meetAt(folder, u"written"_s, 2));
    // Keeps the transaction open while the parent acts; returning would let the test finish by
    // itself.
    QThread::sleep(60); // killed here, before the transaction ends
}

TEST(RecordManagerTransaction, AProcessKilledInATransactionLeavesNeitherWrite)
{
    const QString folder = qb::test::scratchFolder();
    makeFiles(folder);
    QProcessEnvironment env;
    env.insert(u"QB_TEST_FOLDER"_s, folder);
    {
        qb::test::HelperProcesses writer(1, u"RecordManagerWriter.*"_s, env);
        ASSERT_TRUE(qb::test::meetAt(folder, u"written"_s, 2));
        // Leaving the scope kills the helper.
    }
    // The helper never reached end(), so neither H1 nor H2 may be counted.
    EXPECT_EQ(CountRecords(folder + u"\\one.dat"_s), 0);
    EXPECT_EQ(CountRecords(folder + u"\\two.dat"_s), 0);
    // The files take writes again.
    RawFile one;
    ASSERT_EQ(one.open(folder + u"\\one.dat"_s), btr::Success);
    // Uses the dead helper's key H1, which shows that neither a lock nor a leftover key stands in
    // the way.
    EXPECT_EQ(one.insert(Person("H1", "AFTER", 1)), btr::Success);
    one.close();
}

// Shared by the helper and the parent's check: two helpers of 25 rounds take 50 numbers.
constexpr int kRounds = 25;

// The counter record "N": the next number as a 32-bit value.
TEST(RecordManagerNumberTaker, TakesNumbersInTransactions)
{
    if (qb::test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the transaction tests";
    const QString folder = qEnvironmentVariable("QB_TEST_FOLDER");
    RawFile counter;
    ASSERT_EQ(counter.open(folder + u"\\one.dat"_s), btr::Success);
    // Three parties, the two helpers and the parent, so the helpers start their loops together and
    // compete for the counter.
    ASSERT_TRUE(qb::test::meetAt(folder, u"go"_s, 3));
    for (int i = 0; i < kRounds; ++i) {
        // The transaction starts before the read. Were the number read first, both processes could
        // see the same value and each store the same successor.
        ASSERT_EQ(begin(), btr::Success);
        ASSERT_EQ(counter.call(btr::GetEqual, 0, Text("N", 6)), btr::Success);
        // The number sits in bytes 18 to 21, lowest byte first.
        const std::int32_t next = counter.record[18] | (counter.record[19] << 8) | (counter.record[20] << 16) |
                                  (counter.record[21] << 24);
        counter.record = Person("N", "COUNTER", 0, next + 1);
        ASSERT_EQ(counter.call(btr::Update, 0), btr::Success);
        ASSERT_EQ(end(), btr::Success);
        // Standard output is the way back to the parent, and a number is reported only once its
        // transaction has ended well.
        std::printf("taken %d\n", next);
    }
    std::fflush(stdout);
    counter.close();
}

TEST(RecordManagerTransaction, TwoProcessesTakingTheNextNumberGetDifferentNumbers)
{
    const QString folder = qb::test::scratchFolder();
    makeFiles(folder);
    {
        RawFile counter;
        ASSERT_EQ(counter.open(folder + u"\\one.dat"_s), btr::Success);
        // The first number to be taken is 1, so 50 takes must yield exactly 1 to 50.
        ASSERT_EQ(counter.insert(Person("N", "COUNTER", 0, 1)), btr::Success);
        counter.close();
    }
    QProcessEnvironment env;
    env.insert(u"QB_TEST_FOLDER"_s, folder);
    qb::test::HelperProcesses takers(2, u"RecordManagerNumberTaker.*"_s, env);
    ASSERT_TRUE(qb::test::meetAt(folder, u"go"_s, 3));
    std::set<int> numbers;
    int taken = 0;
    for (const QStringList& lines : takers.finish())
        for (const QString& line : lines)
            if (line.startsWith(u"taken "_s)) {
                // Skips the six characters of "taken ", so "taken 17" adds 17.
                numbers.insert(line.mid(6).toInt());
                ++taken;
            }
    EXPECT_EQ(taken, 2 * kRounds);
    // The set drops duplicates while `taken` counts them, so equal totals mean no number was given
    // twice. With 1 lowest and 50 highest, none was skipped either.
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(2 * kRounds));
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 2 * kRounds);
}

} // namespace
} // namespace qb::ledgerlink::test
