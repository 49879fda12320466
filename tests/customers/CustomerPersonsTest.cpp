/*
 * Exercises customer persons through collPersons and clsPerson, comparing what the objects hold
 * with what the Persons table stores. Every test begins with a new database and the same four
 * rows, chosen so that codes with an underscore or an apostrophe would expose pattern matching or
 * bad quoting. The tests cover loading and removal, the dirty flag that decides whether Save
 * writes, and the insert of a new person followed by an update.
 */
#include "customers/clsPerson.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CustomerPersonsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM Persons"_s);
        // Zoe has the lower ID but the higher IdNumber, so sorting by either column gives a
        // different order. Columns left out of the insert stay null, which a later test relies on.
        for (const char* values : {"'A_1/001', 'A_1', '900', 'Zoe'", "'A_1/002', 'A_1', '100', 'Adam'",
                                   "'AB1/001', 'AB1', '500', 'Other'", "'O''K/001', 'O''K', '7''7', 'Quote'"})
            ExecuteCompanySql(u"INSERT INTO Persons (ID, CustCode, IdNumber, FirstName) VALUES ("_s +
                              QString::fromLatin1(values) + u')');
    }

    static QString column(const QString& column, const QString& id)
    {
        const db::RecordsetPtr rs =
            CompanyConnection()->openRecordset(u"SELECT "_s + column + u" FROM Persons WHERE ID = ?"_s,
                                               db::CursorType::ForwardOnly, db::LockType::ReadOnly, {Variant(id)});
        const QString v = rs->eof() ? u"<none>"_s : rs->field(0).value().isNull() ? u"<null>"_s : rs->field(0).value().toString();
        rs->close();
        return v;
    }
    static int rows() { return OpenCompanyRecordset(u"SELECT COUNT(*) FROM Persons"_s, db::CursorType::ForwardOnly,
                                                    db::LockType::ReadOnly)->field(0).value().toInt32(); }
};

TEST_F(CustomerPersonsTest, ACodeWithPatternCharactersTouchesOnlyItsOwnPersons)
{
    collPersons persons;
    persons.GetPersons(u"A_1"_s);
    ASSERT_EQ(persons.Count(), 2);
    EXPECT_EQ(persons.Item(1)->FirstName(), u"Adam"_s);   // identity-number order
    EXPECT_EQ(persons.Item(2)->FirstName(), u"Zoe"_s);
    // Read as a pattern, this would match both A_1/001 and A_1/002; the next check shows that
    // letter case is ignored all the same.
    EXPECT_FALSE(clsPerson::PersonsExits(u"A_1/00_"_s));
    EXPECT_TRUE(clsPerson::PersonsExits(u"a_1/001"_s));
    EXPECT_FALSE(clsPerson::IdNumberExists(u"5%"_s));
    EXPECT_TRUE(clsPerson::IdNumberExists(u"500"_s));   // of another customer

    // Position 1 is Adam, since the list follows IdNumber, so the row that goes is A_1/002 and not
    // A_1/001.
    persons.Remove(1);
    EXPECT_EQ(column(u"ID"_s, u"A_1/002"_s), u"<none>"_s);
    EXPECT_EQ(column(u"FirstName"_s, u"AB1/001"_s), u"Other"_s);

    collPersons quoted;
    quoted.GetPersons(u"O'K"_s);
    ASSERT_EQ(quoted.Count(), 1);
    EXPECT_EQ(quoted.Item(1)->IdNumber(), u"7'7"_s);
    quoted.GetPersons(u"O'K"_s);
    EXPECT_EQ(quoted.Count(), 2);
}

TEST_F(CustomerPersonsTest, ALoadedPersonIsWrittenOnlyWhenAValueChanges)
{
    collPersons persons;
    persons.GetPersons(u"AB1"_s);
    const auto p = persons.Item(1);
    // Null columns: today in the dates, nothing in the salary.
    EXPECT_EQ(p->DateOfBirth(), DateTime::fromDate(test::pinnedNow().date()));
    EXPECT_EQ(p->Salary(), Currency());
    EXPECT_FALSE(p->IsDirty());

    // Changing the row directly makes a needless write visible: p still holds "Other", so a Save
    // that wrote would overwrite "Behind".
    ExecuteCompanySql(u"UPDATE Persons SET FirstName = 'Behind' WHERE ID = 'AB1/001'"_s);
    p->setFirstName(u"Other"_s);
    EXPECT_FALSE(p->IsDirty());
    p->Save();
    EXPECT_EQ(column(u"FirstName"_s, u"AB1/001"_s), u"Behind"_s);

    p->setMaritalStatus(2);
    // The index counts from 0, so 2 lands in column RefName3, and index 3 is out of range for
    // RefTel below.
    p->setRefName(2, u"Third ref"_s);
    p->setDateMarried(DateTime::fromDate(QDate(2010, 6, 5), QTime(14, 0)));
    p->Save();
    EXPECT_FALSE(p->IsDirty());
    EXPECT_EQ(column(u"MaritalStatus"_s, u"AB1/001"_s), u"2"_s);
    EXPECT_EQ(column(u"RefName3"_s, u"AB1/001"_s), u"Third ref"_s);
    // Once one value is dirty, Save also writes fields that were not changed, so the held "Other"
    // replaces "Behind".
    EXPECT_EQ(column(u"FirstName"_s, u"AB1/001"_s), u"Other"_s);
    collPersons back;
    back.GetPersons(u"AB1"_s);
    EXPECT_EQ(back.Item(1)->RefName(2), u"Third ref"_s);
    // The 14:00 set above is gone after loading; only the date comes back.
    EXPECT_EQ(back.Item(1)->DateMarried(), DateTime::fromDate(QDate(2010, 6, 5)));
    EXPECT_THROW(back.Item(1)->RefTel(3), Error);

    // A row deleted meanwhile comes back under the same ID.
    ExecuteCompanySql(u"DELETE FROM Persons WHERE ID = 'AB1/001'"_s);
    p->setLastName(u"Again"_s);
    // p was loaded and is not new, yet its row is gone, so Save has to insert it again for the
    // check to find it.
    p->Save();
    EXPECT_EQ(column(u"LastName"_s, u"AB1/001"_s), u"Again"_s);
}

TEST_F(CustomerPersonsTest, ANewPersonIsInsertedOnceAndAnUnsavedOneDeletesNothing)
{
    collPersons persons;
    const auto added = persons.AddNew();
    EXPECT_TRUE(added->IsNew());
    EXPECT_EQ(added->DateOfBirth(), DateTime::fromDate(test::pinnedNow().date()));
    added->setId(u"C9/001"_s);
    added->setCustCode(u"C9"_s);
    added->setSalary(Currency::fromDouble(1234.5));
    added->setIsDefaultPerson(true);
    added->Save();
    added->setTitle(u"Ms"_s);
    // The second Save has to update the row inserted by the first: 4 seeded rows plus 1 make the 5
    // expected below.
    added->Save();
    EXPECT_EQ(rows(), 5);
    EXPECT_EQ(column(u"Title"_s, u"C9/001"_s), u"Ms"_s);
    EXPECT_EQ(column(u"IsDefaultPerson"_s, u"C9/001"_s), u"True"_s);

    const auto unsaved = persons.AddNew();
    // Sharing the ID of the saved person is deliberate: a removal that deleted by ID without
    // regard to the unsaved state would take the C9/001 row and leave 4.
    unsaved->setId(u"C9/001"_s);
    persons.Remove(2);
    EXPECT_EQ(persons.Count(), 1);
    EXPECT_EQ(rows(), 5);

    added->BeginEdit();
    added->setTitle(u"Mrs"_s);
    // Cancelling brings back both the title and the clean flag as they were at BeginEdit, after
    // the last Save.
    added->CancelEdit();
    EXPECT_EQ(added->Title(), u"Ms"_s);
    EXPECT_FALSE(added->IsDirty());
}

} // namespace
} // namespace qb
