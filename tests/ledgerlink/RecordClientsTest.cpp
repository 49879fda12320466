#include "PeopleFile.h"

#include "ledgerlink/pastel/records/clsBtrvAPI.h"
#include "ledgerlink/pastel/records/clsBtrvDataAdapter.h"

#include "platform/types/Error.h"
#include "support/TestEnvironment.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

namespace btr = lib::btr;
using lib::clsBtrvAPI;
using lib::clsBtrvDataAdapter;

// The calls that reach the record manager while the object lives.
class CallLog {
public:
    CallLog()
    {
        lib::setRecordManagerObserver([this](const lib::RecordManagerCall& c) { calls.push_back(c); });
    }
    ~CallLog() { lib::setRecordManagerObserver({}); }
    CallLog(const CallLog&) = delete;
    CallLog& operator=(const CallLog&) = delete;
    const lib::RecordManagerCall& last() const { return calls.back(); }
    std::vector<lib::RecordManagerCall> calls;
};

class RecordClients : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = qb::test::scratchFolder() + u"/Company Folder"_s; // a path with a blank
        QDir().mkpath(folder);
        path = folder + u"\\people.dat"_s;
        ASSERT_EQ(CreateDataFile(path, PeopleLength, PeopleKeys()), btr::Success);
        RawFile f;
        ASSERT_EQ(f.open(path), btr::Success);
        for (const Bytes& r : {Person("A1", "SMITH", 2), Person("A2", "JONES", -1), Person("A3", "BROWN", 5)})
            ASSERT_EQ(f.insert(r), btr::Success);
        f.close();
        emptyPath = folder + u"\\empty.dat"_s;
        ASSERT_EQ(CreateDataFile(emptyPath, PeopleLength, PeopleKeys()), btr::Success);
    }

    static QString code(const ByteArray& record) { return CodeOf(record.at(1)); }

    QString folder;
    QString path;
    QString emptyPath;
};

TEST_F(RecordClients, AdapterOpensOnceAndKeepsItsFlags)
{
    clsBtrvDataAdapter a;
    EXPECT_FALSE(a.Status());
    EXPECT_TRUE(a.Eof());
    EXPECT_TRUE(a.DataFilePath().isEmpty());
    EXPECT_TRUE(a.Record().empty());
    // Reads before a successful open fail before the record manager is called.
    std::int16_t key = 0;
    EXPECT_THROW(a.GetEqual(u"A1    "_s, key), Error);
    a.CloseConnection(); // never opened: nothing changes
    EXPECT_FALSE(a.Status());

    a.OpenConnection(folder + u"\\missing.dat"_s, QString());
    EXPECT_FALSE(a.Status());
    EXPECT_EQ(a.LastStatus(), btr::FileNotFound);
    a.setDataFilePath(emptyPath); // a stored text only
    a.OpenConnection(path, QString());
    ASSERT_TRUE(a.Status());
    EXPECT_EQ(a.Record(), ByteArray::zeros(1, PeopleLength));

    try {
        a.OpenConnection(emptyPath, QString());
        ADD_FAILURE() << "a second open must raise";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 80000);
        EXPECT_EQ(e.description(), u"The file is already open."_s);
        EXPECT_EQ(e.source(), u"Ledgerlink"_s);
    }
    a.GetFirst(0); // the first file stays open and usable
    EXPECT_EQ(code(a.Record()), u"A1"_s);
    a.CloseConnection();
    EXPECT_FALSE(a.Status());
    EXPECT_TRUE(a.Eof());
    EXPECT_EQ(code(a.Record()), u"A1"_s); // the buffer stays after close

    // Opened again on another file: at end of file on a file without records.
    a.OpenConnection(emptyPath, QString());
    ASSERT_TRUE(a.Status());
    a.GetLast(0);
    EXPECT_TRUE(a.Eof()); // 9 on GetLast leaves EOF as it was
    a.GetFirst(0);
    EXPECT_TRUE(a.Eof());
    a.CloseConnection();
}

TEST_F(RecordClients, AdapterScansOnTheKeyOfItsLastGetFirst)
{
    clsBtrvDataAdapter a;
    a.OpenConnection(path, QString());
    ASSERT_TRUE(a.Status());

    // Record by record: EOF stays false after the last record and turns on the next read.
    std::vector<QString> codes;
    a.GetFirst(0);
    while (!a.Eof()) {
        codes.push_back(code(a.Record()));
        a.GetNext();
    }
    EXPECT_EQ(codes, (std::vector<QString>{u"A1"_s, u"A2"_s, u"A3"_s}));

    // GetNext after GetEqual on key 1 goes on by key 0, the key of the last GetFirst.
    a.GetFirst(0);
    std::int16_t nameKey = 1;
    ASSERT_TRUE(a.GetEqual(u"BROWN     "_s, nameKey));
    EXPECT_EQ(nameKey, 1);
    EXPECT_EQ(code(a.Record()), u"A3"_s);
    a.GetNext();
    EXPECT_TRUE(a.Eof()); // A3 is the last code
    a.GetFirst(1);
    std::int16_t codeKey = 0;
    ASSERT_TRUE(a.GetEqual(u"A1    "_s, codeKey));
    a.GetNext(); // by name, after SMITH: the end
    EXPECT_TRUE(a.Eof());

    // A missing key: false, EOF and the buffer as they were.
    a.GetFirst(0);
    const ByteArray before = a.Record();
    EXPECT_FALSE(a.GetEqual(u"ZZ    "_s, codeKey));
    EXPECT_FALSE(a.Eof());
    EXPECT_EQ(a.Record(), before);

    // A failing GetFirst still sets the key of later reads; a failing GetLast does not.
    CallLog log;
    a.GetFirst(9);
    a.GetNext();
    EXPECT_EQ(log.last().keyNumber, 9);
    EXPECT_TRUE(a.Eof()); // any failing read ends a scan
    a.GetFirst(0);
    a.GetLast(8);
    a.GetNext();
    EXPECT_EQ(log.last().keyNumber, 0);
    a.CloseConnection();
}

TEST_F(RecordClients, AdapterWritesAndKeepsTheirStatus)
{
    clsBtrvDataAdapter a;
    a.OpenConnection(path, QString());
    ASSERT_TRUE(a.Status());
    ByteArray empty;
    EXPECT_THROW(a.Insert(empty), Error);
    ByteArray shortRecord(1, Bytes(10, ' '));
    EXPECT_THROW(a.Insert(shortRecord), Error);

    ByteArray dup(1, Person("A1", "AGAIN", 0));
    a.Insert(dup);
    EXPECT_EQ(a.LastStatus(), btr::DuplicateKey);
    ByteArray fresh(1, Person("B1", "NEW", 0));
    a.Insert(fresh);
    EXPECT_EQ(a.LastStatus(), btr::Success);

    std::int16_t key = 0;
    ASSERT_TRUE(a.GetEqual(u"A2    "_s, key));
    ByteArray changed(1, Person("A2", "CHANGED", -1));
    a.Update(changed);
    EXPECT_EQ(a.LastStatus(), btr::Success);
    ASSERT_TRUE(a.GetEqual(u"A2    "_s, key));
    EXPECT_EQ(lib::AnsiText::fromBytes(a.Record().at(7), 10).trimmed(), u"CHANGED"_s);
    a.CloseConnection();

    // The public owner name travels as given with its zero byte.
    CallLog log;
    a.OpenConnection(path, u"OWNERNAME"_s);
    EXPECT_EQ(log.calls.front().dataLength, 10u);
    Bytes sentPath = lib::AnsiText::toBytes(path);
    sentPath.push_back(0);
    EXPECT_EQ(log.calls.front().key, sentPath);
    a.CloseConnection();
}

TEST_F(RecordClients, ApiSendsWhatItsMembersSay)
{
    CallLog log;
    clsBtrvAPI api;
    EXPECT_TRUE(api.Eof());
    // On a closed instance nothing is sent.
    EXPECT_FALSE(api.GetGreaterOrEqual(u"A1    "_s, 0));
    EXPECT_FALSE(api.Exists(u"A1    "_s, 0));
    api.Insert(ByteArray(1, Person("X1", "X", 0)));
    api.Update(ByteArray(1, Person("X1", "X", 0)));
    EXPECT_TRUE(log.calls.empty());

    // Both paths empty: the open fails.
    api.OpenConnection(QString(), QString());
    EXPECT_FALSE(api.Status());
    // A path held before opens; the owner name is cut to 8 and the path quoted.
    api.setDataFilePath(path);
    api.OpenConnection(QString(), u"LONGOWNERNAME"_s);
    ASSERT_TRUE(api.Status());
    const lib::RecordManagerCall& open = log.calls.at(1);
    EXPECT_EQ(open.operation, btr::Open);
    EXPECT_EQ(open.data, lib::AnsiText::toBytes(u"LONGOWNE"_s));
    const Bytes quoted = lib::AnsiText::toBytes(u"\""_s + path + u"\""_s);
    ASSERT_EQ(open.keyLength, 255);
    EXPECT_EQ(Bytes(open.key.begin(), open.key.begin() + static_cast<std::ptrdiff_t>(quoted.size())), quoted);
    EXPECT_EQ(open.key.at(quoted.size()), 0);
    EXPECT_EQ(api.Record(), ByteArray::zeros(1, PeopleLength));

    EXPECT_TRUE(api.Exists(u"A2    "_s, 0));
    EXPECT_EQ(log.last().operation, btr::GetEqualKeyOnly);
    EXPECT_EQ(api.Record(), ByteArray::zeros(1, PeopleLength)); // a key-only read leaves the buffer

    // GetNext follows the last positioning (GetGreaterOrEqual here), not GetEqual's key.
    ASSERT_TRUE(api.GetGreaterOrEqual(u"A2    "_s, 0));
    ASSERT_TRUE(api.GetEqual(u"SMITH     "_s, 1));
    api.GetNext();
    EXPECT_EQ(log.last().keyNumber, 0);
    EXPECT_EQ(code(api.Record()), u"A2"_s);
    api.GetNext();
    EXPECT_EQ(code(api.Record()), u"A3"_s);
    api.GetNext();
    EXPECT_TRUE(api.Eof());
    api.GetPrevious(); // a good read does not turn EOF off
    EXPECT_TRUE(api.Eof());
    EXPECT_FALSE(api.GetGreaterOrEqual(u"ZZ    "_s, 0));
    EXPECT_TRUE(api.Eof());

    api.StepLast(2);
    EXPECT_FALSE(api.Eof());
    EXPECT_EQ(code(api.Record()), u"A3"_s);
    api.StepPrevious(0);
    EXPECT_EQ(code(api.Record()), u"A2"_s);
    api.StepFirst(0);
    api.StepNext(0);
    EXPECT_EQ(code(api.Record()), u"A2"_s);

    // Writes keep their status, so that a refused one can be told.
    api.Insert(ByteArray(1, Person("A1", "AGAIN", 0)));
    EXPECT_EQ(api.LastStatus(), btr::DuplicateKey);
    api.Insert(ByteArray(1, Person("A9", "NINE", 0)));
    EXPECT_EQ(api.LastStatus(), btr::Success);
    api.CloseConnection();
    EXPECT_FALSE(api.Status());
}

TEST_F(RecordClients, ApiScansEndOnEveryFailingStatus)
{
    clsBtrvAPI api;
    api.OpenConnection(emptyPath, QString());
    ASSERT_TRUE(api.Status());
    EXPECT_EQ(api.RecordCount(), 0u);
    // A fresh instance reads nothing from an empty file.
    int read = 0;
    api.GetFirst(0);
    while (!api.Eof() && read < 10) {
        ++read;
        api.GetNext();
    }
    EXPECT_EQ(read, 0);
    api.CloseConnection();

    api.OpenConnection(path, QString());
    EXPECT_EQ(api.RecordCount(), 3u) << "the open's statistics";
    api.GetFirst(0);
    ASSERT_FALSE(api.Eof());
    // The file closed under the scan (another client's stop): status 3 ends it.
    clsBtrvDataAdapter other;
    other.StopOperation();
    api.GetNext();
    EXPECT_EQ(api.LastStatus(), btr::FileNotOpen);
    EXPECT_TRUE(api.Eof());
}

TEST_F(RecordClients, KeysOfAnyLengthAndAFailedStatCloseCleanly)
{
    // A 200-byte key, written back by every read: the key buffers hold it.
    const QString wide = folder + u"\\wide.dat"_s;
    ASSERT_EQ(CreateDataFile(wide, 210, {{{1, 200, 0, StringType}}}), btr::Success);
    clsBtrvAPI api;
    api.OpenConnection(wide, QString());
    ASSERT_TRUE(api.Status());
    ByteArray r = ByteArray::zeros(1, 210);
    std::fill(r.at(1), r.at(1) + 200, static_cast<std::uint8_t>('W'));
    api.Insert(r);
    ASSERT_EQ(api.LastStatus(), btr::Success);
    EXPECT_TRUE(api.GetEqual(QString(200, u'W'), 0));
    api.CloseConnection();
    clsBtrvDataAdapter a;
    a.OpenConnection(wide, QString());
    std::int16_t key = 0;
    EXPECT_TRUE(a.GetEqual(QString(200, u'W'), key));
    a.CloseConnection();

    // A file whose statistics do not fit the stat buffer (121 key segments): both clients
    // close it again and count the open as failed.
    const QString many = folder + u"\\many.dat"_s;
    KeyDefinition segments;
    for (std::uint16_t i = 1; i <= 121; ++i)
        segments.push_back({i, 1, 0, StringType});
    ASSERT_EQ(CreateDataFile(many, 130, {segments}), btr::Success);
    CallLog log;
    clsBtrvAPI api2;
    api2.OpenConnection(many, QString());
    EXPECT_FALSE(api2.Status());
    EXPECT_EQ(log.last().operation, btr::Close);
    clsBtrvDataAdapter a2;
    a2.OpenConnection(many, QString());
    EXPECT_FALSE(a2.Status());
    EXPECT_TRUE(a2.Record().empty());
    EXPECT_EQ(log.last().operation, btr::Close);
    a2.OpenConnection(path, QString()); // not left half open
    EXPECT_TRUE(a2.Status());
    a2.CloseConnection();
}

} // namespace
} // namespace qb::ledgerlink::test
