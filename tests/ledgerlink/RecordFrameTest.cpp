/*
 * Tests the record frame through a small record class laid over the people file: loading by key,
 * saving as update or insert, the error of a save that writes nothing, and the bytes behind flags
 * and dates. Each fixture test starts from a fresh file holding the single record A1. Two further
 * tests run only as helper processes: one holds the file in a transaction, the other saves the
 * same codes as its twin. Parent and helpers keep step through named meetings in the company
 * folder, and the parent then counts the records.
 */
#include "PeopleFile.h"

#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/pastel/PastelRecord.h"

#include "platform/types/Error.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

// A record class of the people file: code (the key), name, group, number, then a flag byte, a
// date, a flag of code 21 and four bytes of rest.
class PersonRecord : public lib::PastelRecord {
public:
    // Each descriptor call fills the next slot, so the order here fixes the indexes the accessors
    // use: 0 code, 1 name, 2 group, 4 first flag, 5 date, 6 second flag. The widths 6, 10, 2, 4,
    // 1, 4, 1 and 4 put the fields at bytes 0, 6, 16, 18, 22, 23, 27 and 28, 32 bytes in all. A
    // changed width moves every field after it.
    PersonRecord() : PastelRecord(u"people.dat"_s, 0, 0)
    {
        lib::FieldTable table(8);
        std::int16_t i = 0;
        lib::SetFieldDescriptor(table, 0, 6, i);
        lib::SetFieldDescriptor(table, 0, 10, i);
        lib::SetFieldDescriptor(table, 1, 2, i);
        lib::SetFieldDescriptor(table, 1, 4, i);
        lib::SetFieldDescriptor(table, 7, 1, i);
        lib::SetFieldDescriptor(table, 21, 4, i);
        lib::SetFieldDescriptor(table, 21, 1, i);
        lib::SetFieldDescriptor(table, 0, 4, i);
        setTable(std::move(table));
    }
    // The key is compared over its full six characters, so "A1" has to be sent as "A1" and four
    // blanks.
    bool LoadFromID(const QString& code) { return loadByKey(code.leftJustified(6, u' ')); }
    void NewPerson() { clearFields(); }
    QString Code() const { return text(0); }
    void setCode(const QString& v) { setText(0, v); }
    QString Name() const { return text(1); }
    void setName(const QString& v) { setText(1, v); }
    std::int16_t Group() const { return value<std::int16_t>(2); }
    void setGroup(std::int16_t v) { setValue(2, v); }
    bool Active() const { return flag(4); }
    void setActive(bool v) { setFlag(4, v); }
    QDate Joined() const { return date(5); }
    void setJoined(const QDate& v) { setDate(5, v); }
    bool Member() const { return flag(6); }
    void setMember(bool v) { setFlag(6, v); }
};

class RecordFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = qb::test::scratchFolder() + u"/Company"_s;
        QDir().mkpath(folder);
        path = folder + u"\\people.dat"_s;
        ASSERT_EQ(CreateDataFile(path, PeopleLength, PeopleKeys()), lib::btr::Success);
        RawFile f;
        ASSERT_EQ(f.open(path), lib::btr::Success);
        ASSERT_EQ(f.insert(Person("A1", "SMITH", 2)), lib::btr::Success);
        f.close();
        // The record class knows only the file name; the folder has to be set before a load or
        // save can find the file.
        person.SetDataPath(folder);
    }

    QString folder;
    QString path;
    PersonRecord person;
};

TEST_F(RecordFrame, LoadKeepsTheFieldsWhenNothingIsFound)
{
    EXPECT_EQ(person.RecordLength(), PeopleLength);
    ASSERT_TRUE(person.LoadFromID(u"A1"_s));
    EXPECT_EQ(person.Name(), u"SMITH"_s);
    EXPECT_EQ(person.Group(), 2);
    EXPECT_FALSE(person.LoadFromID(u"ZZ"_s));
    EXPECT_EQ(person.Code(), u"A1"_s);
    EXPECT_EQ(person.Name(), u"SMITH"_s);
    // A folder that does not exist makes the load return false rather than raise, and a value set
    // before it survives.
    PersonRecord elsewhere;
    elsewhere.SetDataPath(folder + u"/missing"_s);
    elsewhere.setName(u"KEPT"_s);
    EXPECT_FALSE(elsewhere.LoadFromID(u"A1"_s));
    EXPECT_EQ(elsewhere.Name(), u"KEPT"_s);
    // From bytes read elsewhere, opening no file.
    elsewhere.LoadFromByteArray(ByteArray(1, Person("B7", "BYTES", -4)));
    EXPECT_EQ(elsewhere.Code(), u"B7"_s);
    EXPECT_EQ(elsewhere.Group(), -4);
}

TEST_F(RecordFrame, SaveUpdatesOrInsertsByThePaddedKey)
{
    ASSERT_TRUE(person.LoadFromID(u"A1"_s));
    person.setName(u"SMITHERSONIAN"_s); // cut to its ten characters
    person.Save();
    EXPECT_EQ(CountRecords(path), 1);
    // Reads back through a second object, so that the name comes from the file and not from the
    // fields just saved.
    PersonRecord back;
    back.SetDataPath(folder);
    ASSERT_TRUE(back.LoadFromID(u"A1"_s));
    EXPECT_EQ(back.Name(), u"SMITHERSON"_s);

    // "A" is another key than "A1": inserted.
    person.NewPerson();
    EXPECT_EQ(person.Name(), QString());
    person.setCode(u"A"_s);
    person.setName(u"NEW"_s);
    person.Save();
    EXPECT_EQ(CountRecords(path), 2);
    ASSERT_TRUE(back.LoadFromID(u"A"_s));
    EXPECT_EQ(back.Name(), u"NEW"_s);
    ASSERT_TRUE(back.LoadFromID(u"A1"_s));
    EXPECT_EQ(back.Name(), u"SMITHERSON"_s);
}

TEST_F(RecordFrame, ASaveThatWritesNothingRaises)
{
    PersonRecord lost;
    lost.SetDataPath(folder + u"/missing"_s);
    lost.setCode(u"X1"_s);
    try {
        lost.Save();
        ADD_FAILURE() << "a save without its file must raise";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), lib::RecordNotSaved);
        EXPECT_EQ(e.source(), u"Ledgerlink"_s);
        EXPECT_TRUE(e.description().startsWith(u"The record could not be saved."_s));
        EXPECT_TRUE(e.description().contains(u"people.dat"_s));
    }
    // The failed save leaves the object's path as it was set.
    EXPECT_TRUE(lost.DataPath().endsWith(u"missing"_s));
}

// Helper for the refused save. It inserts H1 inside a transaction, reports "held", and keeps the
// transaction open until the parent has tried its own save. The abort then takes H1 out again.
TEST(RecordFrameHolder, HoldsThePeopleFileInATransaction)
{
    if (qb::test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the record frame tests";
    const QString folder = qEnvironmentVariable("QB_TEST_FOLDER");
    RawFile f;
    ASSERT_EQ(f.open(folder + u"\\people.dat"_s), lib::btr::Success);
    // Begin and abort go through an object that has opened no file; the transaction still covers
    // the insert made through the other one.
    RawFile none;
    ASSERT_EQ(none.bare(lib::btr::BeginTransaction), lib::btr::Success);
    ASSERT_EQ(f.insert(Person("H1", "HELD", 1)), lib::btr::Success);
    ASSERT_TRUE(qb::test::meetAt(folder, u"held"_s, 2));
    // Waits with a longer limit than the other meetings, since the parent's save runs in between.
    ASSERT_TRUE(qb::test::meetAt(folder, u"tried"_s, 2, 60000));
    none.bare(lib::btr::AbortTransaction);
    f.close();
}

TEST_F(RecordFrame, ASaveRefusedByAnotherProcessRaises)
{
    QProcessEnvironment env;
    env.insert(u"QB_TEST_FOLDER"_s, folder);
    qb::test::HelperProcesses holder(1, u"RecordFrameHolder.*"_s, env);
    ASSERT_TRUE(qb::test::meetAt(folder, u"held"_s, 2));
    person.setCode(u"N1"_s);
    // Stays 0 if the save raises nothing. The number is checked only after the holder has been
    // released, so that a wrong result does not leave it waiting.
    std::int32_t number = 0;
    try {
        person.Save();
    } catch (const Error& e) {
        number = e.number();
    }
    EXPECT_TRUE(qb::test::meetAt(folder, u"tried"_s, 2));
    // The holder has to end before the count: only then is its insert undone, leaving A1 alone in
    // the file.
    holder.finish();
    EXPECT_EQ(number, lib::RecordNotSaved);
    EXPECT_EQ(CountRecords(path), 1);
}

// The meeting "go" takes the savers and the parent, hence kSavers + 1 on both sides.
constexpr int kSavers = 2;
constexpr int kCodes = 15;

TEST(RecordFrameSaver, SavesTheSameNewCodes)
{
    if (qb::test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the record frame tests";
    const QString folder = qEnvironmentVariable("QB_TEST_FOLDER");
    PersonRecord p;
    p.SetDataPath(folder);
    ASSERT_TRUE(qb::test::meetAt(folder, u"go"_s, kSavers + 1));
    for (int i = 0; i < kCodes; ++i) {
        p.setCode(u"C"_s + QString::number(i));
        p.setGroup(static_cast<std::int16_t>(qb::test::helperIndex()));
        // Both processes save C0 to C14 without loading first. Whichever comes second on a code
        // must still succeed, as the code is already there by then.
        ASSERT_NO_THROW(p.Save());
    }
}

TEST_F(RecordFrame, TwoProcessesSavingOneNewCodeWriteOneRecord)
{
    QProcessEnvironment env;
    env.insert(u"QB_TEST_FOLDER"_s, folder);
    qb::test::HelperProcesses savers(kSavers, u"RecordFrameSaver.*"_s, env);
    ASSERT_TRUE(qb::test::meetAt(folder, u"go"_s, kSavers + 1));
    savers.finish();
    // 15 codes and the A1 of the fixture make 16 records; a code written twice would give more, a
    // lost one fewer.
    EXPECT_EQ(CountRecords(path), kCodes + 1);
}

TEST_F(RecordFrame, FlagsAndDatesInTheirBytes)
{
    ASSERT_TRUE(person.LoadFromID(u"A1"_s));
    EXPECT_FALSE(person.Active());
    person.setActive(true);
    person.setMember(true);
    person.setJoined(QDate(2020, 3, 1));
    person.Save();
    RawFile f;
    ASSERT_EQ(f.open(path), lib::btr::Success);
    // Reads the stored bytes directly, past the record class, so that a matching mistake in its
    // setters and getters cannot hide.
    ASSERT_EQ(f.call(lib::btr::GetEqual, 0, Text("A1", 6)), lib::btr::Success);
    f.close();
    // Byte 22 is the first flag, 23 to 26 the date and 27 the second flag. 1 March 2020 is stored
    // as day 1, month 3 and the year low byte first: 228 + 7 * 256 = 2020.
    EXPECT_EQ(Bytes(f.record.begin() + 22, f.record.begin() + 28), (Bytes{1, 1, 3, 228, 7, 1}));
    // Any byte but 0 reads as true.
    Bytes raw = f.record;
    // The two flags are changed on either side of the date, which must still read the same.
    raw[22] = 0;
    raw[27] = 2;
    PersonRecord back;
    back.LoadFromByteArray(ByteArray(1, raw));
    EXPECT_FALSE(back.Active());
    EXPECT_TRUE(back.Member());
    EXPECT_EQ(back.Joined(), QDate(2020, 3, 1));
}

TEST(RecordStamp, DayFirstWithSeconds)
{
    // Day and month differ and the single digits show the padding: 5 March gives 05/03, and
    // 9:07:03 gives 09:07:03.
    EXPECT_EQ(lib::RecordStamp(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3))), u"05/03/2024 09:07:03"_s);
}

} // namespace
} // namespace qb::ledgerlink::test
