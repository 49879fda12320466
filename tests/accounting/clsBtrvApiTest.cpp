/*
 * Drives clsBtrvApi against a small keyed data file and checks which record is current after each
 * call and what Status, Eof and Record then report. The fixture creates a file of three 20-byte
 * records, and each test opens its own clsBtrvApi on that path. A keyed read, GetFirst or GetLast
 * sets the position and the key, and GetNext and GetPrevious move from there, so the order of
 * calls decides every expected record.
 */
#include "accounting/clsBtrvApi.h"

#include "ledgerlink/RecordFixtures.h"
#include "ledgerlink/support/CompanyFolder.h"

#include "core/LoadLedgerlink.h"
#include "platform/types/Error.h"
#include "support/BuiltFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

using ledgerlink::test::errorOf;

constexpr std::uint16_t kLength = 20;

// A record: the 4-character code (key 0), the 4-character group (key 1, duplicates), a name.
std::vector<std::uint8_t> row(const char* code, const char* group, const char* name)
{
    // The blanks pad a short name: "Beta" fills bytes 8 to 11, and 12 to 19 stay spaces. A name
    // may have at most 12 characters, since its copy is not bounded. Code and group are read as
    // exactly 4 characters, hence "G1  " with its two spaces.
    std::vector<std::uint8_t> r(kLength, ' ');
    std::copy_n(code, 4, r.begin());
    std::copy_n(group, 4, r.begin() + 4);
    std::copy(name, name + std::strlen(name), r.begin() + 8);
    return r;
}

QString codeOf(const ledgerlink::ByteArray& record)
{
    // Records count their elements from 1, so at(1) is the first byte of the code. The length is
    // passed because no terminator follows the code.
    return QString::fromLatin1(reinterpret_cast<const char*>(record.at(1)), 4);
}

class BtrvApi : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The library has to be linked before it can be loaded. A failed ASSERT in SetUp makes
        // gtest skip the test body.
        ASSERT_TRUE(linkBuiltFile(u"libledgerlink.so"_s));
        ASSERT_TRUE(ledgerlink::LoadLedgerlink());
        m_path = scratchFolder() + u"\\accgrp.dat"_s;
        using namespace ledgerlink::test;
        // Key positions count from 1: {1, 4} covers bytes 0 to 3 of row() and {5, 4} covers bytes
        // 4 to 7. Key 1 needs Duplicates because two records share the group G1.
        ASSERT_EQ(CreateDataFile(m_path, kLength,
                                 {{{1, 4, Modifiable, StringType}}, {{5, 4, Duplicates | Modifiable, StringType}}}),
                  0);
        // The codes go in as B, A, C, so a walk that returns A, B, C follows the key and not the
        // order of insertion.
        InsertRecords(m_path, kLength,
                      {row("B002", "G1  ", "Beta"), row("A001", "G2  ", "Alpha"), row("C003", "G1  ", "Gamma")});
    }

    QString m_path;
};

TEST_F(BtrvApi, BeforeTheOpenReadsDoNothingAndKeyedReadsRaiseTheSubscriptError)
{
    clsBtrvApi api;
    api.GetFirst(0);
    api.GetNext();
    api.GetPrevious();
    api.GetLast(0);
    EXPECT_TRUE(api.Eof());
    EXPECT_FALSE(api.Status());
    EXPECT_TRUE(api.Record().empty());
    EXPECT_EQ(errorOf([&] { api.GetEqual(u"A001"_s, 0); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { api.GetGreaterOrEqual(u"A001"_s, 0); }), err::SubscriptOutOfRange);

    // After a close the buffer exists: the keyed reads answer false.
    api.OpenConnection(m_path, QString());
    ASSERT_TRUE(api.Status());
    api.CloseConnection();
    EXPECT_FALSE(api.Status());
    EXPECT_FALSE(api.GetEqual(u"A001"_s, 0));
    EXPECT_EQ(api.Record().bytes.size(), kLength);
}

TEST_F(BtrvApi, WalksInKeyOrderAndSetsEofPastTheEnds)
{
    clsBtrvApi api;
    api.setDataFilePath(m_path);
    // No path is passed here, so the open relies on the one given to setDataFilePath.
    api.OpenConnection(QString(), u"owner"_s);
    ASSERT_TRUE(api.Status());
    EXPECT_EQ(api.DataFilePath(), m_path);
    ASSERT_EQ(api.Record().lower, 1);
    ASSERT_EQ(api.Record().upper(), kLength);

    QStringList codes;
    // Eof is tested before each record is taken; it turns true when GetNext steps past C003.
    for (api.GetFirst(0); !api.Eof(); api.GetNext())
        codes << codeOf(api.Record());
    EXPECT_EQ(codes, (QStringList{u"A001"_s, u"B002"_s, u"C003"_s}));
    api.GetFirst(0);
    EXPECT_FALSE(api.Eof());

    // Greater or equal positions on the next key; the walk back ends before the first.
    EXPECT_TRUE(api.GetGreaterOrEqual(u"B000"_s, 0));
    // B000 sorts after A001 and before B002, so the read lands on B002.
    EXPECT_EQ(codeOf(api.Record()), u"B002"_s);
    api.GetPrevious();
    EXPECT_EQ(codeOf(api.Record()), u"A001"_s);
    api.GetPrevious();
    EXPECT_TRUE(api.Eof());
    EXPECT_FALSE(api.GetGreaterOrEqual(u"D000"_s, 0));

    api.GetLast(0);
    EXPECT_EQ(codeOf(api.Record()), u"C003"_s);
    api.CloseConnection();
    EXPECT_FALSE(api.Status());
    EXPECT_TRUE(api.Eof());
}

TEST_F(BtrvApi, AMissingKeyKeepsThePositionAndAFoundOneSetsTheKeyThatTheWalkFollows)
{
    clsBtrvApi api;
    api.OpenConnection(m_path, QString());
    // By the group key: B002 (G1), C003 (G1), A001 (G2).
    api.GetFirst(1);
    ASSERT_EQ(codeOf(api.Record()), u"B002"_s);
    EXPECT_FALSE(api.GetEqual(u"ZZZZ"_s, 0));
    EXPECT_FALSE(api.Eof());
    EXPECT_EQ(codeOf(api.Record()), u"B002"_s);
    api.GetNext();
    EXPECT_EQ(codeOf(api.Record()), u"C003"_s);

    // Found on key 0: the walk then follows key 0.
    EXPECT_TRUE(api.GetEqual(u"A001"_s, 0));
    api.GetNext();
    EXPECT_EQ(codeOf(api.Record()), u"B002"_s);
    // And back on key 1.
    EXPECT_TRUE(api.GetEqual(u"G1  "_s, 1));
    // Of the two records in group G1, the read lands on the first, B002, which leaves C003 for the
    // next step.
    EXPECT_EQ(codeOf(api.Record()), u"B002"_s);
    api.GetNext();
    EXPECT_EQ(codeOf(api.Record()), u"C003"_s);
    api.GetNext();
    EXPECT_EQ(codeOf(api.Record()), u"A001"_s);
    api.GetNext();
    EXPECT_TRUE(api.Eof());
    api.CloseConnection();
}

TEST_F(BtrvApi, RecordIsACopyAndWritesTakeTheRecordFromElementOne)
{
    clsBtrvApi api;
    api.OpenConnection(m_path, QString());
    api.GetEqual(u"A001"_s, 0);
    ledgerlink::ByteArray copy = api.Record();
    // The bytes vector counts from 0, so index 8 is the first letter of the name, outside both
    // keys.
    copy.bytes[8] = 'X';
    EXPECT_EQ(api.Record().bytes[8], 'A');

    // The changed copy written over the record, and a new record inserted.
    api.Update(copy);
    // The first argument is the lower bound, 1, the same as that of the records which Record
    // returns.
    ledgerlink::ByteArray added(1, row("D004", "G3  ", "Delta"));
    api.Insert(added);
    api.GetEqual(u"A001"_s, 0);
    EXPECT_EQ(api.Record().bytes[8], 'X');
    EXPECT_TRUE(api.GetEqual(u"D004"_s, 0));
    api.CloseConnection();

    // A reset closes the files of the process.
    api.OpenConnection(m_path, QString());
    api.Reset();
    EXPECT_FALSE(api.Status());
}

} // namespace
} // namespace qb::test
