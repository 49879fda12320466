/*
 * Runs the dependants collection and the single dependant record against a company database file
 * set up anew for each test. Edits, additions and removals are made on a loaded collection in
 * memory, then the table is read back with plain SQL to see what a save wrote. Both tests count on
 * the three rows inserted beforehand: two for one person and one for a person with a very similar
 * ID.
 */
#include "customers/clsDependant.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class PersonDependantsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM Dependants"_s);
        // A_1/001 holds an underscore, which in an SQL LIKE pattern stands for one character of
        // any kind. A load matching by pattern would take AB1/001 as well and give three
        // dependants, not two.
        for (const char* values : {"'A_1/001', 'Ann', 7", "'A_1/001', 'Ben', 9", "'AB1/001', 'Other', 30"})
            ExecuteCompanySql(u"INSERT INTO Dependants (PersonId, FirstName, Age) VALUES ("_s +
                              QString::fromLatin1(values) + u')');
    }

    static QStringList stored()
    {
        // Ordering by Id gives the rows in the order they were stored, so the expected lists below
        // depend on it. A null relationship is written as empty text, as in "AB1/001|Other|".
        QStringList out;
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT PersonId, FirstName, Relationship FROM Dependants ORDER BY Id"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            out << rs->value(u"PersonId"_s).toString() + u'|' + rs->value(u"FirstName"_s).toString() + u'|' +
                       (rs->value(u"Relationship"_s).isNull() ? QString() : rs->value(u"Relationship"_s).toString());
        return out;
    }
};

TEST_F(PersonDependantsTest, APersonsDependantsLoadAndSaveWithTheirRemovals)
{
    collDependants dependants;
    dependants.setPersonId(u"A_1/001"_s);
    ASSERT_EQ(dependants.Count(), 2);
    EXPECT_EQ(dependants.Dependant(1)->FirstName(), u"Ann"_s);
    EXPECT_EQ(dependants.Item(2)->Age(), 9);

    auto added = std::make_shared<clsDependant>();
    added->setFirstName(u"Cleo"_s);
    added->setRelationship(u"Brother's child"_s);
    dependants.Add(added);
    dependants.Item(1)->setRelationship(u"Daughter"_s);
    dependants.Remove(2);   // its row goes at the save
    // Neither the addition nor the removal has reached the table yet: Ann, Ben and Other are still
    // its three rows.
    EXPECT_EQ(stored().size(), 3);
    // With an empty argument the person ID set at the load is kept, so Cleo is stored under
    // A_1/001.
    dependants.Save(QString());
    EXPECT_NE(added->Id(), 0);
    EXPECT_EQ(stored(), (QStringList{u"A_1/001|Ann|Daughter"_s, u"AB1/001|Other|"_s,
                                     u"A_1/001|Cleo|Brother's child"_s}));

    // Saved twice, the new dependant is still one row; under a new person's ID only the rows
    // added since take it.
    auto later = std::make_shared<clsDependant>();
    later->setFirstName(u"Dan"_s);
    dependants.Add(later);
    dependants.Save(u"NEW/002"_s);
    EXPECT_EQ(stored(), (QStringList{u"A_1/001|Ann|Daughter"_s, u"AB1/001|Other|"_s,
                                     u"A_1/001|Cleo|Brother's child"_s, u"NEW/002|Dan|"_s}));

    dependants.setPersonId(QString());
    EXPECT_EQ(dependants.Count(), 0);
    EXPECT_TRUE(dependants.PersonId().isEmpty());
}

TEST_F(PersonDependantsTest, SettingAnIdLoadsThatDependant)
{
    collDependants dependants;
    dependants.setPersonId(u"AB1/001"_s);
    const std::int32_t id = dependants.Item(1)->Id();
    clsDependant d;
    d.setId(id);
    EXPECT_EQ(d.FirstName(), u"Other"_s);
    EXPECT_EQ(d.Age(), 30);
    // No row has this ID. The record must then fall back to ID 0 and empty fields and not go on
    // showing Other.
    d.setId(id + 1000);
    EXPECT_EQ(d.Id(), 0);
    EXPECT_TRUE(d.FirstName().isEmpty());

    // Removing one never saved records nothing.
    dependants.Add(std::make_shared<clsDependant>());
    dependants.Remove(2);
    dependants.Save(QString());
    EXPECT_EQ(stored().size(), 3);
}

} // namespace
} // namespace qb
