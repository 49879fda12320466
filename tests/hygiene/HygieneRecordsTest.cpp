/*
 * Runs one set of tests against two record classes and their lists, consumables and service
 * agents, then adds a few tests for what just one of them has. A side struct maps the shared
 * operations to each class's own method names, so a typed test names no column. The usual path is
 * to seed rows by plain SQL, load them through a list, change a record and read it back through a
 * new list, so that the stored row is checked and not the object in memory.
 */
#include "hygiene/collHygieneConsumables.h"
#include "hygiene/collServiceAgent.h"

#include "core/modGeneral/SqlText.h"
#include "hygiene/HygieneFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// What the tests need to drive either record class the same way: its code and its main text.
struct Consumables {
    using Record = clsHygieneConsumables;
    using List = collHygieneConsumables;
    static void setCode(Record& r, const QString& v) { r.setCode(v); }
    static QString code(const Record& r) { return r.Code(); }
    static void setText(Record& r, const QString& v) { r.setDescription(v); }
    static QString text(const Record& r) { return r.Description(); }
    static bool exists(const QString& code) { return Record::CodeExists(code); }
    static void load(List& list) { list.GetDescription(); }
    static void create(Record& r) { r.CreateConsumable(); }
    // Writes the row without going through Save, so the test data does not depend on the code
    // under test. SqlString supplies the quotes, as the text around it has none.
    static void seed(const QString& code, const QString& text)
    {
        ExecuteCompanySql(u"INSERT INTO HygieneConsumables (Code, Description, Abbreviation) VALUES ("_s + SqlString(code) +
                          u", "_s + SqlString(text) + u", 'AB')"_s);
    }
    static QString table() { return u"HygieneConsumables"_s; }
    // Column order matters: the tests compare a whole row as its values joined by a bar.
    static QString all() { return u"SELECT Code, Description, Abbreviation FROM HygieneConsumables ORDER BY Code"_s; }
};

struct Agents {
    using Record = clsServiceAgent;
    using List = collServiceAgent;
    static void setCode(Record& r, const QString& v) { r.setAgentCode(v); }
    static QString code(const Record& r) { return r.AgentCode(); }
    static void setText(Record& r, const QString& v) { r.setAgentName(v); }
    static QString text(const Record& r) { return r.AgentName(); }
    static bool exists(const QString& code) { return Record::AgentCodeExists(code); }
    static void load(List& list) { list.GetServiceAgent(); }
    static void create(Record& r) { r.CreateServiceAgent(); }
    static void seed(const QString& code, const QString& text)
    {
        ExecuteCompanySql(u"INSERT INTO ServiceAgent (AgentCode, AgentName, IsActive) VALUES ("_s + SqlString(code) +
                          u", "_s + SqlString(text) + u", True)"_s);
    }
    static QString table() { return u"ServiceAgent"_s; }
    static QString all() { return u"SELECT AgentCode, AgentName, IsActive FROM ServiceAgent ORDER BY AgentCode"_s; }
};

// The base class depends on the template parameter, so the tests reach its members through this->.
template <class Side> class HygieneRecordsTest : public test::HygieneFixture {
protected:
    using Record = typename Side::Record;
    using List = typename Side::List;
    // Loads a new list on each call, so the answer shows what is stored now. The code is compared
    // case-sensitively, and null means no such row; a caller that dereferences the result at once
    // relies on the row being there. The shared pointer keeps the record alive after the list is
    // gone.
    static std::shared_ptr<Record> loaded(const QString& code)
    {
        List list;
        Side::load(list);
        for (const auto& r : list)
            if (Side::code(*r) == code)
                return r;
        return nullptr;
    }
};

using Sides = ::testing::Types<Consumables, Agents>;
TYPED_TEST_SUITE(HygieneRecordsTest, Sides);

TYPED_TEST(HygieneRecordsTest, ANewRecordIsDirtyAndInsertsEvenWithNothingSet)
{
    typename TypeParam::Record record;
    EXPECT_TRUE(record.IsNew());
    EXPECT_TRUE(record.IsDirty());
    record.Save();
    EXPECT_FALSE(record.IsNew());
    EXPECT_FALSE(record.IsDirty());
    const QStringList stored = this->rows(TypeParam::all());
    ASSERT_EQ(stored.size(), 1);
    // Three empty columns give two bars; for an agent the third column is the active flag, which
    // reads False when it was not set.
    EXPECT_TRUE(stored[0] == u"||"_s || stored[0] == u"||False"_s) << stored[0].toStdString();
}

TYPED_TEST(HygieneRecordsTest, OnlyADifferentValueDirtiesAndAnotherCaseIsStored)
{
    TypeParam::seed(u"GEL"_s, u"Gel"_s);
    // The lookup ignores case but compares the whole code: gel finds GEL, GE does not.
    EXPECT_TRUE(TypeParam::exists(u"gel"_s));
    EXPECT_FALSE(TypeParam::exists(u"GE"_s));
    const auto record = this->loaded(u"GEL"_s);
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->IsDirty());
    TypeParam::setCode(*record, u"GEL"_s);
    TypeParam::setText(*record, u"Gel"_s);
    EXPECT_FALSE(record->IsDirty());
    // Gel and GEL differ in case alone, and that must still count as a change, or the correction
    // would not be saved.
    TypeParam::setText(*record, u"GEL"_s);
    EXPECT_TRUE(record->IsDirty());
    record->Save();
    EXPECT_FALSE(record->IsDirty());
    EXPECT_EQ(TypeParam::text(*this->loaded(u"GEL"_s)), u"GEL"_s);
}

TYPED_TEST(HygieneRecordsTest, ACodeHoldingAWildcardMatchesOnlyItself)
{
    TypeParam::seed(u"GEL"_s, u"Gel"_s);
    // These are the wildcards of SQL LIKE patterns and of the Access dialect. Matched as a
    // pattern, G% or G* would also hit GEL, so saving or deleting the one row would change the
    // other.
    for (const QString& wild : {u"%"_s, u"_"_s, u"["_s, u"*"_s, u"?"_s}) {
        const QString code = u"G"_s + wild;
        SCOPED_TRACE(code.toStdString());
        EXPECT_FALSE(TypeParam::exists(code));
        TypeParam::seed(code, u"Wild"_s);
        EXPECT_TRUE(TypeParam::exists(code));
        const auto record = this->loaded(code);
        ASSERT_TRUE(record);
        TypeParam::setText(*record, u"Changed"_s);
        record->Save();
        EXPECT_EQ(TypeParam::text(*this->loaded(u"GEL"_s)), u"Gel"_s);
        EXPECT_EQ(TypeParam::text(*this->loaded(code)), u"Changed"_s);
        record->Delete();
        EXPECT_FALSE(TypeParam::exists(code));
        EXPECT_TRUE(TypeParam::exists(u"GEL"_s));
    }
}

TYPED_TEST(HygieneRecordsTest, AnApostropheRoundTrips)
{
    typename TypeParam::Record record;
    TypeParam::setCode(record, u"O'B"_s);
    TypeParam::setText(record, u"O'Brien"_s);
    record.Save();
    EXPECT_TRUE(TypeParam::exists(u"O'B"_s));
    const auto back = this->loaded(u"O'B"_s);
    ASSERT_TRUE(back);
    EXPECT_EQ(TypeParam::text(*back), u"O'Brien"_s);
}

TYPED_TEST(HygieneRecordsTest, CancelEditRestoresTheSnapshotEveryTime)
{
    TypeParam::seed(u"A1"_s, u"First"_s);
    const auto record = this->loaded(u"A1"_s);
    record->BeginEdit();
    // Two rounds after a single BeginEdit: cancelling must leave the snapshot in place for the
    // next cancel.
    for (int round = 0; round < 2; ++round) {
        TypeParam::setText(*record, u"Typed"_s);
        EXPECT_TRUE(record->IsDirty());
        record->CancelEdit();
        EXPECT_EQ(TypeParam::text(*record), u"First"_s);
        EXPECT_FALSE(record->IsDirty());
        EXPECT_FALSE(record->IsNew());
    }
    // Clearing keeps the flags.
    TypeParam::create(*record);
    EXPECT_TRUE(TypeParam::code(*record).isEmpty());
    EXPECT_FALSE(record->IsNew());
}

TYPED_TEST(HygieneRecordsTest, ListsLoadInCodeOrderAndRemoveWritesOnlyForStoredEntries)
{
    typename TypeParam::List empty;
    TypeParam::load(empty);
    EXPECT_EQ(empty.Count(), 0);

    TypeParam::seed(u"B"_s, u"Bee"_s);
    TypeParam::seed(u"a"_s, u"Ay"_s);
    typename TypeParam::List list;
    TypeParam::load(list);
    ASSERT_EQ(list.Count(), 2);
    // Positions start at 1. The order ignores case, since by character value B (66) would come
    // before a (97).
    EXPECT_EQ(TypeParam::code(*list.Item(1)), u"a"_s);
    TypeParam::load(list);
    EXPECT_EQ(list.Count(), 4);  // a loader run twice holds every row twice

    const auto fresh = list.AddNew();
    EXPECT_TRUE(fresh->IsNew());
    EXPECT_EQ(list.Count(), 5);
    // The entry at 5 is new and has no row, so the table keeps its two.
    list.Remove(5);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(this->count(u"SELECT * FROM "_s + TypeParam::table()), 2);
    // The list holds a, B, a, B here, so this deletes the stored row of B; its second copy stays
    // in the list.
    list.Remove(2);
    EXPECT_EQ(this->count(u"SELECT * FROM "_s + TypeParam::table()), 1);
    EXPECT_THROW(list.Item(4), Error);
}

TYPED_TEST(HygieneRecordsTest, AFailedSaveOrDeleteLeavesRecordAndListAsTheyWere)
{
    // The trigger makes the database itself refuse the insert. The record must keep both flags, so
    // that the repeated Save below still inserts the row.
    this->refuse(u"CREATE TRIGGER refuse BEFORE INSERT ON "_s + TypeParam::table() +
                 u" BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    typename TypeParam::Record record;
    TypeParam::setCode(record, u"X1"_s);
    EXPECT_THROW(record.Save(), std::exception);
    EXPECT_TRUE(record.IsNew());
    EXPECT_TRUE(record.IsDirty());
    this->refuse(u"DROP TRIGGER refuse"_s);
    record.Save();
    EXPECT_TRUE(TypeParam::exists(u"X1"_s));

    this->refuse(u"CREATE TRIGGER refuse BEFORE DELETE ON "_s + TypeParam::table() +
                 u" BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    typename TypeParam::List list;
    TypeParam::load(list);
    // The row has to go before the list entry does; otherwise a refused delete would leave a
    // stored row that the list no longer shows.
    EXPECT_THROW(list.Remove(1), std::exception);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(TypeParam::exists(u"X1"_s));
}


class HygieneRecordTest : public test::HygieneFixture {};

TEST_F(HygieneRecordTest, AgentActiveFlagIsStoredAndClearedByCreate)
{
    clsServiceAgent agent;
    agent.setAgentCode(u"AG1"_s);
    agent.setIsActive(true);
    agent.Save();
    agent.setIsActive(true);
    EXPECT_FALSE(agent.IsDirty());
    agent.setIsActive(false);
    agent.Save();
    EXPECT_EQ(rows(Agents::all()), QStringList{u"AG1||False"_s});
    agent.setIsActive(true);
    agent.CreateServiceAgent();
    EXPECT_FALSE(agent.IsActive());
    EXPECT_TRUE(agent.IsDirty());  // the flags stay as they were
}

TEST_F(HygieneRecordTest, ConsumableDescriptionByCode)
{
    Consumables::seed(u"SOAP"_s, u"Hand soap"_s);
    // This lookup also ignores case and takes a wildcard literally: SO% does not find SOAP.
    EXPECT_EQ(clsHygieneConsumables::GetDescription(u"soap"_s), u"Hand soap"_s);
    EXPECT_EQ(clsHygieneConsumables::GetDescription(u"SO%"_s), QString());
}

} // namespace
} // namespace qb
