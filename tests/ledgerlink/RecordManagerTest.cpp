#include "PeopleFile.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

namespace btr = lib::btr;

class RecordManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = qb::test::scratchFolder();
        path = folder + u"\\people.dat"_s;
        ASSERT_EQ(CreateDataFile(path, PeopleLength, PeopleKeys()), btr::Success);
        ASSERT_EQ(file.open(path), btr::Success);
        // Physical order A1..A5; by name BROWN A4, JONES A2, SMITH A1 A3 A5; by group and code
        // (-1 A2) (-1 A5) (2 A1) (2 A3) (256 A4).
        for (const Bytes& r : {Person("A1", "SMITH", 2), Person("A2", "JONES", -1), Person("A3", "SMITH", 2),
                               Person("A4", "BROWN", 256), Person("A5", "SMITH", -1)})
            ASSERT_EQ(file.insert(r), btr::Success);
    }
    void TearDown() override { file.close(); }

    static Bytes GroupKey(std::int16_t group, const char* code)
    {
        Bytes k(8, ' ');
        k[0] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(group) & 0xFF);
        k[1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(group) >> 8);
        std::memcpy(k.data() + 2, code, std::strlen(code));
        return k;
    }

    QString folder;
    QString path;
    RawFile file;
};

TEST_F(RecordManagerTest, ReadsFollowEachKeyAndThePhysicalOrder)
{
    struct Step {
        std::int16_t op;
        std::int8_t key;
        Bytes value;
        std::int16_t status;
        const char* code; // the record then current
    };
    const std::vector<Step> steps = {
        {btr::GetEqual, 1, Text("SMITH", 10), 0, "A1"},   // the first of the duplicates
        {btr::GetNext, 1, {}, 0, "A3"},                   // duplicates in the order they came
        {btr::GetNext, 1, {}, 0, "A5"},
        {btr::GetNext, 1, {}, btr::EndOfFile, "A5"},      // the position stays on the last
        {btr::GetPrevious, 1, {}, 0, "A3"},
        {btr::GetPrevious, 1, {}, 0, "A1"},
        {btr::GetPrevious, 1, {}, 0, "A2"},
        {btr::GetEqual, 0, Text("A4", 6), 0, "A4"},
        {btr::GetEqual, 0, Text("ZZ", 6), btr::KeyNotFound, "A4"},
        {btr::GetGreaterOrEqual, 0, Text("A3", 6), 0, "A3"},
        {btr::GetGreaterOrEqual, 0, Text("A35", 6), 0, "A4"},
        {btr::GetGreaterOrEqual, 0, Text("B", 6), btr::EndOfFile, "A4"},
        {btr::GetFirst, 2, {}, 0, "A2"},                  // negative groups first
        {btr::GetNext, 2, {}, 0, "A5"},
        {btr::GetNext, 2, {}, 0, "A1"},
        {btr::GetNext, 2, {}, 0, "A3"},
        {btr::GetNext, 2, {}, 0, "A4"},                   // 256 after 2
        {btr::GetEqual, 2, GroupKey(2, "A3"), 0, "A3"},
        {btr::GetLast, 2, {}, 0, "A4"},
        {btr::GetPrevious, 2, {}, 0, "A3"},
        {btr::GetFirst, 1, {}, 0, "A4"},
        {btr::GetLast, 0, {}, 0, "A5"},
        {btr::StepFirst, 0, {}, 0, "A1"},
        {btr::StepNext, 0, {}, 0, "A2"},
        {btr::StepLast, 0, {}, 0, "A5"},
        {btr::StepNext, 0, {}, btr::EndOfFile, "A5"},
        {btr::StepPrevious, 0, {}, 0, "A4"},
        {btr::GetFirst, 7, {}, btr::InvalidKeyNumber, "A4"},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        EXPECT_EQ(file.call(s.op, s.key, s.value), s.status) << "step " << i;
        EXPECT_EQ(file.code(), QString::fromLatin1(s.code)) << "step " << i;
    }
    // A key-only read positions and returns the key without touching the data buffer.
    file.record.assign(PeopleLength, 0xEE);
    EXPECT_EQ(file.call(btr::GetEqualKeyOnly, 1, Text("JONES", 10)), btr::Success);
    EXPECT_EQ(file.record, Bytes(PeopleLength, 0xEE));
    EXPECT_EQ(file.call(btr::GetNext, 1), btr::Success);
    EXPECT_EQ(file.code(), u"A1"_s);
    // The key of the record read comes back in the key buffer.
    EXPECT_EQ(Bytes(file.returnedKey.begin(), file.returnedKey.begin() + 10), Text("SMITH", 10));
}

TEST_F(RecordManagerTest, WritesKeepTheKeysAndReportTheirStatus)
{
    // An update after a get equal moves the record on the key it changes.
    ASSERT_EQ(file.call(btr::GetEqual, 0, Text("A4", 6)), btr::Success);
    file.record = Person("A4", "ZULU", 256);
    EXPECT_EQ(file.call(btr::Update, 0), btr::Success);
    EXPECT_EQ(file.call(btr::GetLast, 1), btr::Success);
    EXPECT_EQ(file.code(), u"A4"_s);

    // Duplicates of a unique key are refused, by insert and by update.
    EXPECT_EQ(file.insert(Person("A2", "NEW", 9)), btr::DuplicateKey);
    ASSERT_EQ(file.call(btr::GetEqual, 0, Text("A5", 6)), btr::Success);
    file.record = Person("A1", "SMITH", -1);
    EXPECT_EQ(file.call(btr::Update, 0), btr::DuplicateKey);
    file.record = Person("A6", "SMITH", 2); // unique on the code, and on group and code
    EXPECT_EQ(file.call(btr::Update, 0), btr::Success);

    // A delete leaves the position where the record was.
    ASSERT_EQ(file.call(btr::GetEqual, 0, Text("A2", 6)), btr::Success);
    EXPECT_EQ(file.bare(btr::Delete), btr::Success);
    EXPECT_EQ(file.call(btr::GetNext, 0), btr::Success);
    EXPECT_EQ(file.code(), u"A3"_s);
    EXPECT_EQ(file.call(btr::GetEqual, 0, Text("A2", 6)), btr::KeyNotFound);

    // Stat: the record length first, then the number of keys and records.
    Bytes stat(1936, 0);
    std::uint32_t length = 1936;
    std::uint8_t key[256] = {};
    ASSERT_EQ(lib::BTRCALL(btr::Stat, file.pos, stat.data(), &length, key, 255, 0), btr::Success);
    EXPECT_EQ(stat[0] | (stat[1] << 8), PeopleLength);
    EXPECT_EQ(stat[4], 3);
    EXPECT_EQ(stat[6], 4);

    // A read-only open refuses writes.
    RawFile reader;
    ASSERT_EQ(reader.open(path, btr::ReadOnlyMode), btr::Success);
    EXPECT_EQ(reader.insert(Person("B1", "X", 0)), btr::AccessDenied);
    reader.close();
}

TEST_F(RecordManagerTest, FilesAreFoundByThePackagesPaths)
{
    RawFile other;
    // Quotes dropped, backslashes, a name in another case.
    EXPECT_EQ(other.open(u"\""_s + folder + u"\\PEOPLE.DAT\""_s), btr::Success);
    EXPECT_EQ(other.call(btr::GetFirst, 0), btr::Success);
    EXPECT_EQ(other.code(), u"A1"_s);
    EXPECT_EQ(other.close(), btr::Success);
    EXPECT_EQ(other.close(), btr::FileNotOpen);
    EXPECT_EQ(other.call(btr::GetFirst, 0), btr::FileNotOpen);

    EXPECT_EQ(other.open(folder + u"\\missing.dat"_s), btr::FileNotFound);
    // An empty folder names no file, not one at the root.
    EXPECT_EQ(other.open(u"\\people.dat"_s), btr::FileNotFound);
    EXPECT_EQ(CreateDataFile(folder + u"\\People.dat"_s, PeopleLength, PeopleKeys()), btr::FileExists);

    // A file that is not one of ours.
    QFile foreign(folder + u"/foreign.dat"_s);
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("Btrieve page of another engine");
    foreign.close();
    EXPECT_EQ(other.open(folder + u"\\foreign.dat"_s), btr::NotARecordFile);

    // Bad layout blocks are refused at create.
    EXPECT_EQ(CreateDataFile(folder + u"\\bad.dat"_s, 10, {{{8, 6, 0, StringType}}}), btr::InvalidKeyPosition);
    EXPECT_EQ(CreateDataFile(folder + u"\\bad.dat"_s, 0, {{{1, 1, 0, StringType}}}), btr::InvalidRecordLength);
    EXPECT_FALSE(QFile::exists(folder + u"/bad.dat"_s));
}

// A closed file is kept open for its next open; what is then read is the file as it stands on
// disk, and a closed file can be made anew.
TEST_F(RecordManagerTest, AClosedFileIsReadAsItNowStands)
{
    file.close();
    ASSERT_EQ(CountRecords(path), 5);

    // Replaced by another file of one record under its name.
    const QString other = folder + u"\\other.dat"_s;
    ASSERT_EQ(CreateDataFile(other, PeopleLength, PeopleKeys()), btr::Success);
    RawFile o;
    ASSERT_EQ(o.open(other), btr::Success);
    ASSERT_EQ(o.insert(Person("B1", "GREEN", 1)), btr::Success);
    ASSERT_EQ(o.close(), btr::Success);
    ASSERT_TRUE(QFile::remove(folder + u"/people.dat"_s));
    ASSERT_TRUE(QFile::rename(folder + u"/other.dat"_s, folder + u"/people.dat"_s));
    RawFile again;
    ASSERT_EQ(again.open(path), btr::Success);
    EXPECT_EQ(again.call(btr::GetFirst, 0), btr::Success);
    EXPECT_EQ(again.code(), u"B1"_s);
    // Held, it is in use; closed, it is made anew.
    EXPECT_EQ(CreateDataFile(path, PeopleLength, PeopleKeys(), 0), btr::FileInUse);
    ASSERT_EQ(again.close(), btr::Success);
    EXPECT_EQ(CreateDataFile(path, PeopleLength, PeopleKeys(), 0), btr::Success);
    EXPECT_EQ(CountRecords(path), 0);
}

TEST(RecordManagerKeys, CaseBlindDescendingAndNullKeysOrderAsDeclared)
{
    const QString path = qb::test::scratchFolder() + u"\\keys.dat"_s;
    // Key 0: the code, ignoring case; key 1: a descending number with duplicates; key 2: a
    // null key (all blanks leave the record off it).
    constexpr std::uint16_t NoCase = 0x0400;
    constexpr std::uint16_t Descending = 0x0040;
    constexpr std::uint16_t NullKey = 0x0008;
    ASSERT_EQ(CreateDataFile(path, PeopleLength,
                             {{{1, 6, NoCase, StringType}},
                              {{17, 2, Duplicates | Descending, IntegerType}},
                              {{7, 10, Duplicates | NullKey, StringType}}}),
              btr::Success);
    RawFile f;
    ASSERT_EQ(f.open(path), btr::Success);
    // Null keys take blanks as their null value only when told; here the null value is 0.
    Bytes a = Person("abc", "", 5);
    std::fill(a.begin() + 6, a.begin() + 16, 0);
    ASSERT_EQ(f.insert(a), btr::Success);
    ASSERT_EQ(f.insert(Person("ABD", "N", -3)), btr::Success);
    EXPECT_EQ(f.insert(Person("ABC", "M", 1)), btr::DuplicateKey);

    ASSERT_EQ(f.call(btr::GetEqual, 0, Text("ABC", 6)), btr::Success);
    EXPECT_EQ(f.code(), u"abc"_s);
    ASSERT_EQ(f.call(btr::GetFirst, 1), btr::Success);
    EXPECT_EQ(f.code(), u"abc"_s); // 5 before -3, descending
    ASSERT_EQ(f.call(btr::GetFirst, 2), btr::Success);
    EXPECT_EQ(f.code(), u"ABD"_s);
    EXPECT_EQ(f.call(btr::GetNext, 2), btr::EndOfFile);
    f.close();
}

} // namespace
} // namespace qb::ledgerlink::test
